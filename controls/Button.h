#pragma once

#include <functional>

#include "Control.h"

// A push button (or a speed button, which takes no focus).
class TButton : public TControl {
public:
    using TControl::TControl;
    TControlKind Kind() const override { return TControlKind::Button; }

    std::string Caption;
    bool TakesFocus = true;

    // The click handler; takes the control that raised the click.
    std::function<void(TObject&)> OnClick;

    // Runs the click handler at once, visible or not, enabled or not. A failure
    // in it reaches the caller: this is how one operation invokes another.
    void Click();

    // A click by the user: the handler runs through the window's dispatch, which
    // shows any failure.
    void UserClick();
};
