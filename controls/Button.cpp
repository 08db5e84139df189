/*
 * Click calls the handler directly; UserClick routes it through the dispatch.
 */
#include "Button.h"

#include "MessageDispatch.h"

void TButton::Click() {
    if (OnClick)
        OnClick(*this);
}

void TButton::UserClick() {
    Dispatch().Deliver([this] { Click(); });
}
