/*
 * Stores a label's caption, counting every call and notifying any caption listener.
 */
#include "Label.h"

void TLabel::SetCaption(std::string caption) {
    ++writes_;
    caption_ = std::move(caption);
    if (OnCaptionShown)
        OnCaptionShown();
}
