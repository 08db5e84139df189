/*
 * Builds two stacked arrow buttons with no margins or spacing, whose clicks step the TUpDown by +1
 * and -1; the widget takes the control's name as its object name.
 */
#include "UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "UpDown.h"

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding a button down repeats its clicked signal, so the value keeps stepping.
    button->setAutoRepeat(true);
    // Clicking an arrow leaves keyboard focus wherever it was.
    button->setFocusPolicy(Qt::NoFocus);
    // Ignored size policies let the layout split the placed height between the two arrows whatever
    // their size hints are.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

} // namespace

UpDownArrows::UpDownArrows(TUpDown& upDown, QWidget* parent)
    : QWidget(parent), up_(MakeArrow(Qt::UpArrow, this)), down_(MakeArrow(Qt::DownArrow, this)) {
    setObjectName(QString::fromStdString(upDown.Name()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    // The lambdas hold upDown by reference, so the TUpDown must outlive this widget.
    connect(up_, &QToolButton::clicked, this, [&upDown] { upDown.Step(1); });
    connect(down_, &QToolButton::clicked, this, [&upDown] { upDown.Step(-1); });
}
