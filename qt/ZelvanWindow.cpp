#include "ZelvanWindow.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeView>
#include <map>

#include "FieldLineEdit.h"
#include "Messages.h"
#include "QtPlatformServices.h"
#include "SubnetTableModel.h"
#include "Unit1.h"
#include "UpDownArrows.h"

namespace {

// Tahoma where the system has it; otherwise a sans-serif of similar width
// that also carries the Chinese glyphs, so every caption fits its place.
QString FormFontFamily() {
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString& candidate :
             {QStringLiteral("Tahoma"), QStringLiteral("Microsoft YaHei"),
              QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")}) {
            if (families.contains(candidate))
                return candidate;
        }
        return QStringLiteral("Tahoma");
    }();
    return family;
}

QFont FormFont(int pixelHeight) {
    QFont font(FormFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

void Place(QWidget& widget, const TControl& control) {
    widget.setObjectName(QString::fromStdString(control.Name()));
    widget.setFont(FormFont(control.FontHeight));
    widget.setGeometry(control.Bounds.Left, control.Bounds.Top, control.Bounds.Width,
                       control.Bounds.Height);
    widget.setVisible(control.Visible);
    if (!control.Hint.empty())
        widget.setToolTip(ToDisplayText(control.Hint));
}

} // namespace

ZelvanWindow::ZelvanWindow(TfrmZelvan& form, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      form_(form) {
    setWindowTitle(QString::fromUtf8(Messages::ApplicationTitle.data(),
                                     static_cast<qsizetype>(Messages::ApplicationTitle.size())));
    setWindowIcon(QIcon(QStringLiteral(":/ipsubnet.svg")));
    setFixedSize(TfrmZelvan::ClientWidth, TfrmZelvan::ClientHeight);
    setFont(FormFont(11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    BuildEdits();
    BuildLabels();
    BuildButtons();
    BuildList();
    SetTabOrder();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void ZelvanWindow::BuildEdits() {
    for (TEdit* edit : form_.Edits()) {
        auto* widget = new FieldLineEdit(*edit, this);
        Place(*widget, *edit);
        if (edit == form_.UpDown1.Associate)
            widget->SetStepper(&form_.UpDown1);
    }
    auto* arrows = new UpDownArrows(form_.UpDown1, this);
    Place(*arrows, form_.UpDown1);
}

void ZelvanWindow::BuildLabels() {
    for (TLabel* label : form_.Labels()) {
        auto* widget = new QLabel(this);
        Place(*widget, *label);
        if (label->FontColor != 0) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::WindowText, QColor::fromRgb(label->FontColor));
            widget->setPalette(palette);
        }
        const auto show = [widget, label] {
            widget->setText(ToDisplayText(label->Caption()));
            if (label->AutoSize)
                widget->adjustSize();
        };
        show();
        label->OnCaptionShown = show;
    }
}

void ZelvanWindow::BuildButtons() {
    for (TButton* button : form_.Buttons()) {
        QAbstractButton* widget = nullptr;
        if (button->TakesFocus) {
            widget = new QPushButton(this);
            static_cast<QPushButton*>(widget)->setAutoDefault(false);
        } else {
            widget = new QToolButton(this);
            widget->setFocusPolicy(Qt::NoFocus);
        }
        widget->setText(QString::fromStdString(button->Caption));
        Place(*widget, *button);
        connect(widget, &QAbstractButton::clicked, this, [button] { button->UserClick(); });
    }
}

void ZelvanWindow::BuildList() {
    TListView& list = form_.ipListView;
    listView_ = new QTreeView(this);
    Place(*listView_, list);
    listView_->setModel(new SubnetTableModel(list, listView_));
    listView_->setRootIsDecorated(false);
    listView_->setUniformRowHeights(true);
    listView_->setItemsExpandable(false);
    listView_->setSortingEnabled(false);
    listView_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView_->setEditTriggers(QAbstractItemView::SelectedClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::DoubleClicked);
    listView_->header()->setStretchLastSection(false);
    for (std::size_t column = 0; column < list.Columns.size(); ++column)
        listView_->setColumnWidth(static_cast<int>(column), list.Columns[column].Width);
}

void ZelvanWindow::SetTabOrder() {
    std::map<int, QWidget*> byTabOrder;
    const auto add = [&](const TControl& control) {
        if (control.TabOrder < 0 || !control.Visible || !control.Enabled)
            return;
        if (auto* widget = findChild<QWidget*>(QString::fromStdString(control.Name())))
            byTabOrder[control.TabOrder] = widget;
    };
    for (const TEdit* edit : form_.Edits())
        add(*edit);
    for (const TButton* button : form_.Buttons())
        add(*button);
    add(form_.ipListView);
    QWidget* previous = nullptr;
    for (const auto& [order, widget] : byTabOrder) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void ZelvanWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    form_.WindowShown();
}
