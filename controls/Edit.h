#pragma once

#include <cstdint>
#include <functional>

#include "Control.h"

// A single-line edit field.
class TEdit : public TControl {
public:
    using TControl::TControl;
    TControlKind Kind() const override { return TControlKind::Edit; }

    const std::string& Text() const { return text_; }

    // Replaces the text. Only when the new text differs from the old does the
    // change event fire, at once, inside this call; it runs through the
    // window's dispatch, so a failure in it is shown there and this call still
    // returns normally.
    void SetText(std::string text);

    // Every write counts, also of the text the field already holds, so a
    // front end can tell which fields an operation wrote.
    std::uint64_t WriteCount() const { return writes_; }

    // One character typed by the user: the key filter sees it first and may
    // discard it (by setting it to 0). Backspace removes the last character,
    // carriage return does nothing, any other character is appended while the
    // text is shorter than MaxLength.
    void TypeKey(char key);

    // Runs the key filter on a typed character; returns the character the field
    // should act on, 0 when it is to be discarded.
    char FilterKey(char key);

    bool CanType() const { return Enabled && !ReadOnly; }

    int MaxLength = 0; // 0: no limit. Limits typing only; SetText stores any text.
    bool ReadOnly = false;

    std::function<void(TObject&, char&)> OnKeyPress;
    std::function<void(TObject&)> OnChange;

    // Lets a view follow the text; runs before the change event.
    std::function<void()> OnTextShown;

private:
    std::string text_;
    std::uint64_t writes_ = 0;
};
