#pragma once

#include <QWidget>

class QToolButton;
class TUpDown;

// Small vertical up and down arrows that step the form's up-down control.
class UpDownArrows : public QWidget {
    Q_OBJECT

public:
    UpDownArrows(TUpDown& upDown, QWidget* parent);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

private:
    QToolButton* up_;
    QToolButton* down_;
};
