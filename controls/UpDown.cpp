#include "UpDown.h"

#include <algorithm>
#include <string>

#include "Edit.h"
#include "IntegerText.h"

void TUpDown::Step(int delta) {
    int start = Position;
    if (Associate) {
        try {
            start = std::clamp(StrToInt(Associate->Text()), Min, Max);
        } catch (const EConvertError&) {
            // The field holds no number: step from the last position.
        }
    }
    Position = std::clamp(start + delta, Min, Max);
    if (Associate)
        Associate->SetText(std::to_string(Position));
}
