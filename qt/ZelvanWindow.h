#pragma once

#include <QWidget>

class SubnetListView;
class QColor;

// `wanted`, or a lighter (on a dark background) or darker shade of it, that
// reaches a contrast of 4.5:1 with `background`.
QColor ReadableTextColor(const QColor& wanted, const QColor& background);
class TfrmZelvan;
class TControl;
class TEdit;
class TLabel;
class TButton;

// Draws the calculator form with Qt Widgets at its fixed pixel layout and
// forwards the user's actions into it: one widget per control, named after it.
class ZelvanWindow : public QWidget {
    Q_OBJECT

public:
    explicit ZelvanWindow(TfrmZelvan& form, QWidget* parent = nullptr);

    SubnetListView* ListView() const { return listView_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One widget for each control the form describes, by its kind.
    void BuildControl(TControl& control);
    void BuildEdit(TEdit& edit);
    void BuildLabel(TLabel& label);
    void BuildButton(TButton& button);
    void SetTabOrder();

    TfrmZelvan& form_;
    SubnetListView* listView_ = nullptr;
};
