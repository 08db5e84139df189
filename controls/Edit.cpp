/*
 * SetText counts every write and, on a real change, notifies the view before delivering the change
 * event. TypeKey filters a key and edits through SetText.
 */
#include "Edit.h"

#include "MessageDispatch.h"

void TEdit::SetText(std::string text) {
    ++writes_;
    if (text == text_)
        return;
    text_ = std::move(text);
    if (OnTextShown)
        OnTextShown();
    if (OnChange)
        Dispatch().Deliver([this] { OnChange(*this); });
}

char TEdit::FilterKey(char key) {
    if (OnKeyPress)
        OnKeyPress(*this, key);
    return key;
}

void TEdit::TypeKey(char key) {
    if (!CanType())
        return;
    key = FilterKey(key);
    constexpr char backspace = 8;
    constexpr char carriageReturn = 13;
    if (key == 0 || key == carriageReturn)
        return;
    if (key == backspace) {
        if (!text_.empty())
            SetText(text_.substr(0, text_.size() - 1));
        return;
    }
    // With MaxLength 3 and "abc", a fourth key is dropped, but backspace above still works.
    if (MaxLength > 0 && text_.size() >= static_cast<std::size_t>(MaxLength))
        return;
    SetText(text_ + key);
}
