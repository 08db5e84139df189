// The window's own events: creation, first show, the key filter, the prefix
// field's change and the note button.
#include "Messages.h"
#include "Unit1.h"

void TfrmZelvan::FormCreate(TObject&) {
    FillClassTable();
}

void TfrmZelvan::FormShow(TObject&) {
    Button1.Click();
}

void TfrmZelvan::WindowShown() {
    if (shown_)
        return;
    shown_ = true;
    dispatch_.Deliver([this] { FormShow(*this); });
}

void TfrmZelvan::edtIPBit1KeyPress(TObject&, char& Key) {
    constexpr char backspace = 8;
    constexpr char carriageReturn = 13;
    const bool passes = Key == backspace || Key == carriageReturn || (Key >= '0' && Key <= '9');
    if (!passes)
        Key = 0;
}

// Every change of the prefix length recomputes what follows from it.
void TfrmZelvan::Edit5Change(TObject&) {
    Button5.Click();
}

void TfrmZelvan::SpeedButton1Click(TObject&) {
    Services().ShowMessageBox(std::string(Messages::SubnetNote), std::string(Messages::NoticeTitle),
                              TMessageIcon::Information);
}
