#include "FieldLineEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "Edit.h"
#include "UpDown.h"

namespace {

// Keys that type no character of their own keep their usual effect, though
// some platforms attach a control character to them.
bool IsEditingKey(int key) {
    return key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

} // namespace

FieldLineEdit::FieldLineEdit(TEdit& field, QWidget* parent) : QLineEdit(parent), field_(field) {
    setObjectName(QString::fromStdString(field.Name()));
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setEnabled(field.Enabled);
    setReadOnly(field.ReadOnly);
    ShowFieldText();
    ApplyLengthLimit();
    field_.OnTextShown = [this] { ShowFieldText(); };
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        field_.SetText(text.toStdString());
        ApplyLengthLimit();
    });
}

// The max length limits what the user adds, never what an operation wrote:
// an overlong text is shown whole and may only get shorter.
void FieldLineEdit::ApplyLengthLimit() {
    const auto limit = field_.MaxLength > 0 ? std::max<qsizetype>(field_.MaxLength, text().size())
                                            : qsizetype{32767};
    setMaxLength(static_cast<int>(limit));
}

void FieldLineEdit::ShowFieldText() {
    const QString text = QString::fromStdString(field_.Text());
    if (text == this->text())
        return;
    setMaxLength(32767); // so that setText does not cut the text
    setText(text);
    ApplyLengthLimit();
}

void FieldLineEdit::keyPressEvent(QKeyEvent* event) {
    if (stepper_ && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        stepper_->Step(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && !IsEditingKey(event->key())) {
        // Only single ASCII characters can pass the filter (digits, backspace
        // and carriage return); anything else is discarded outright.
        const bool ascii = typed.size() == 1 && typed.front().unicode() < 128;
        const char key =
            ascii ? field_.FilterKey(static_cast<char>(typed.front().unicode())) : '\0';
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// The standard menu, whose actions edit the field as typing would (each
// change becomes the field's text), without the key names beside them: the
// key filter discards Ctrl+C, Ctrl+V and Ctrl+X, so showing them would
// promise what the keys do not do.
void FieldLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        const QString text = action->text();
        const auto tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0)
            action->setText(text.left(tab));
        action->setShortcut({});
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}
