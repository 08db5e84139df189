#pragma once

#include <string>

class TMessageDispatch;

// Place and look of a control in the window's client area, in pixels at 96 dpi.
struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The sender of an event: a control, or the form itself.
class TObject {
public:
    virtual ~TObject() = default;
};

// What a view draws for a control.
enum class TControlKind { Edit, Label, Button, UpDown, List };

// What every control has: its name, place, font size, states and tab position.
// A view (the Qt window) reads these to draw the control.
class TControl : public TObject {
public:
    TControl(std::string name, TMessageDispatch& dispatch)
        : name_(std::move(name)), dispatch_(dispatch) {}
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name_; }
    virtual TControlKind Kind() const = 0;

    TBounds Bounds;
    int FontHeight = 11; // character height in pixels
    bool Visible = true;
    bool Enabled = true;
    int TabOrder = -1; // -1: not a tab stop
    std::string Hint;  // tool tip; empty for none
    // What a screen reader says the control is: the caption of its label.
    std::string AccessibleName;

protected:
    TMessageDispatch& Dispatch() { return dispatch_; }

private:
    std::string name_;
    TMessageDispatch& dispatch_;
};
