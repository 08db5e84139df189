#pragma once

#include "Control.h"

class TEdit;

// Up and down arrows bound to an edit field. Each step writes the new position
// into the field as its text.
class TUpDown : public TControl {
public:
    using TControl::TControl;
    TControlKind Kind() const override { return TControlKind::UpDown; }

    int Min = 0;
    int Max = 100;
    int Position = 0;
    TEdit* Associate = nullptr;

    // One step by the user (+1 up, -1 down). It starts from the number the
    // field holds when it holds one, else from Position, and stops at Min and
    // Max without wrapping.
    void Step(int delta);
};
