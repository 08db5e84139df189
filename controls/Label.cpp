#include "Label.h"

void TLabel::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    if (OnCaptionShown)
        OnCaptionShown();
}
