#pragma once

#include <QWidget>

class QTreeView;
class TfrmZelvan;

// Draws the calculator form with Qt Widgets at its fixed pixel layout and
// forwards the user's actions into it: one widget per control, named after it.
class ZelvanWindow : public QWidget {
    Q_OBJECT

public:
    explicit ZelvanWindow(TfrmZelvan& form, QWidget* parent = nullptr);

    QTreeView* ListView() const { return listView_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildEdits();
    void BuildLabels();
    void BuildButtons();
    void BuildList();
    void SetTabOrder();

    TfrmZelvan& form_;
    QTreeView* listView_ = nullptr;
};
