#pragma once

#include <cstdint>
#include <functional>

#include "Control.h"

class TLabel : public TControl {
public:
    using TControl::TControl;
    TControlKind Kind() const override { return TControlKind::Label; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // Every write counts, as with TEdit::WriteCount.
    std::uint64_t WriteCount() const { return writes_; }

    bool AutoSize = true;
    std::uint32_t FontColor = 0; // 0xRRGGBB; 0 is the system's window-text colour

    // Lets a view follow the caption.
    std::function<void()> OnCaptionShown;

private:
    std::string caption_;
    std::uint64_t writes_ = 0;
};
