#pragma once

#include <QLineEdit>

class TEdit;
class TUpDown;

// A Qt line edit showing one of the form's edit fields. Typed characters pass
// the field's key filter first; edits by the user (typing, deleting, pasting)
// become the field's text, which runs its change event. Texts written by
// operations are shown in full, whatever the field's max length.
class FieldLineEdit : public QLineEdit {
    Q_OBJECT

public:
    FieldLineEdit(TEdit& field, QWidget* parent);

    // Lets the Up and Down keys step an up-down bound to this field.
    void SetStepper(TUpDown* upDown) { stepper_ = upDown; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowFieldText();
    void ApplyLengthLimit();

    TEdit& field_;
    TUpDown* stepper_ = nullptr;
};
