/*
 * Builds one Qt widget per control of the TfrmZelvan form, each placed at the control's pixel
 * bounds with a font of its pixel height, and connects the user's actions back to the form. The
 * constructor runs BuildControl for every control, dispatching on its kind, and then SetTabOrder,
 * which finds the widgets again by object name, so Place must name each widget first. Labels
 * render again through a callback stored on their control, text colours are corrected for contrast
 * by ReadableTextColor, and showEvent tells the form each time the window is shown.
 */
#include "ZelvanWindow.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <cmath>
#include <map>

#include "FieldLineEdit.h"
#include "Messages.h"
#include "QtPlatformServices.h"
#include "SubnetListView.h"
#include "Unit1.h"
#include "UpDownArrows.h"

namespace {

// Tahoma where the system has it; otherwise a sans-serif of similar width
// that also carries the Chinese glyphs, so every caption fits its place.
QString FormFontFamily() {
    // The static local is initialised on the first call only, so the font database is searched
    // once per process.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString& candidate :
             {QStringLiteral("Tahoma"), QStringLiteral("Microsoft YaHei"),
              QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")}) {
            if (families.contains(candidate))
                return candidate;
        }
        // When none of the candidates is installed, Qt's font matching falls back using the
        // SansSerif style hint that FormFont sets.
        return QStringLiteral("Tahoma");
    }();
    return family;
}

QFont FormFont(int pixelHeight) {
    QFont font(FormFontFamily());
    font.setStyleHint(QFont::SansSerif);
    // A pixel size, not a point size, keeps text heights tied to the fixed pixel layout whatever
    // the screen's DPI.
    font.setPixelSize(pixelHeight);
    return font;
}

void Place(QWidget& widget, const TControl& control) {
    // SetTabOrder later finds this widget by this object name.
    widget.setObjectName(QString::fromStdString(control.Name()));
    widget.setFont(FormFont(control.FontHeight));
    widget.setGeometry(control.Bounds.Left, control.Bounds.Top, control.Bounds.Width,
                       control.Bounds.Height);
    widget.setVisible(control.Visible);
    // A control hidden at build time also loses its focus policy, so it stays out of keyboard
    // focus even if it is shown later.
    if (!control.Visible)
        widget.setFocusPolicy(Qt::NoFocus);
    if (!control.Hint.empty())
        widget.setToolTip(ToDisplayText(control.Hint));
    if (!control.AccessibleName.empty())
        widget.setAccessibleName(QString::fromStdString(control.AccessibleName));
}

// The WCAG contrast ratio of two colours (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& color) {
        const auto channel = [](double value) {
            // This linearises an sRGB channel; for example, 0.5 becomes ((0.5 + 0.055) /
            // 1.055)^2.4, about 0.214.
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
               0.0722 * channel(color.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

QColor ReadableTextColor(const QColor& wanted, const QColor& background) {
    constexpr double Readable = 4.5;
    QColor color = wanted;
    // On a dark background the colour is lightened step by step, keeping its hue.
    const QColor towards = background.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    // Each step mixes the original colour a further 5% towards the target, measured from the
    // original rather than from the last step, and the loop stops at the first step that reaches
    // 4.5. At step 20 the result is the target itself, which is returned even if it still falls
    // short, as on a mid-grey background.
    for (int step = 1; step <= 20 && ContrastRatio(color, background) < Readable; ++step) {
        const double share = step / 20.0;
        color = QColor::fromRgbF(
            static_cast<float>(wanted.redF() + (towards.redF() - wanted.redF()) * share),
            static_cast<float>(wanted.greenF() + (towards.greenF() - wanted.greenF()) * share),
            static_cast<float>(wanted.blueF() + (towards.blueF() - wanted.blueF()) * share));
    }
    return color;
}

namespace {} // namespace

ZelvanWindow::ZelvanWindow(TfrmZelvan& form, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      form_(form) {
    setObjectName(QStringLiteral("frmZelvan"));
    // The title's bytes are read as UTF-8 with an explicit length, so no terminator is needed.
    setWindowTitle(QString::fromUtf8(Messages::ApplicationTitle.data(),
                                     static_cast<qsizetype>(Messages::ApplicationTitle.size())));
    setWindowIcon(QIcon(QStringLiteral(":/ipsubnet.svg")));
    setFixedSize(TfrmZelvan::ClientWidth, TfrmZelvan::ClientHeight);
    setFont(FormFont(11));
    QPalette palette = this->palette();
    // The window is filled with the Button colour; autoFillBackground makes Qt paint it.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    // Widgets are created in the form's control order, so where two overlap, the later one is
    // drawn on top.
    for (TControl* control : form_.Controls())
        BuildControl(*control);
    SetTabOrder();

    // The window is centred in the primary screen's available area, and keeps its default position
    // when there is no primary screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void ZelvanWindow::BuildControl(TControl& control) {
    switch (control.Kind()) {
    case TControlKind::Edit:
        BuildEdit(static_cast<TEdit&>(control));
        break;
    case TControlKind::Label:
        BuildLabel(static_cast<TLabel&>(control));
        break;
    case TControlKind::Button:
        BuildButton(static_cast<TButton&>(control));
        break;
    case TControlKind::UpDown: {
        auto* arrows = new UpDownArrows(static_cast<TUpDown&>(control), this);
        Place(*arrows, control);
        break;
    }
    case TControlKind::List:
        // The list widget is kept for ListView(); if the form had two lists, the last one built
        // would be kept.
        listView_ = new SubnetListView(static_cast<TListView&>(control), this);
        Place(*listView_, control);
        break;
    }
}

void ZelvanWindow::BuildEdit(TEdit& edit) {
    auto* widget = new FieldLineEdit(edit, this);
    Place(*widget, edit);
    // Only the edit that UpDown1 names as its Associate gets the stepper.
    if (&edit == form_.UpDown1.Associate)
        widget->SetStepper(&form_.UpDown1);
}

void ZelvanWindow::BuildLabel(TLabel& labelControl) {
    TLabel* label = &labelControl; // captured by the caption's follower below
    auto* widget = new QLabel(this);
    Place(*widget, *label);
    // A FontColor of 0 keeps the palette's text colour. Any other value goes through
    // QColor::fromRgb, which ignores its alpha byte, and is then made readable against the label's
    // window colour.
    if (label->FontColor != 0) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, ReadableTextColor(QColor::fromRgb(label->FontColor),
                                                                 palette.color(QPalette::Window)));
        widget->setPalette(palette);
    }
    // A sentence wider than the room up to the window's edge is shortened
    // with an ellipsis; its tool tip and accessible name keep it whole.
    const auto show = [this, widget, label] {
        const QString text = ToDisplayText(label->Caption());
        widget->setText(text);
        // A label without AutoSize keeps its placed geometry and full text, and its tool tip and
        // accessible name are not touched here.
        if (!label->AutoSize)
            return;
        widget->adjustSize();
        // The room is the window's width minus the label's left edge, less a 4-pixel margin: a
        // 500-pixel window and a label at x 300 leave 196 pixels.
        const int room = width() - widget->x() - 4;
        // Multi-line captions are never shortened, because elidedText works on a single line.
        if (widget->width() > room && !text.contains(QLatin1Char('\n'))) {
            widget->setText(widget->fontMetrics().elidedText(text, Qt::ElideRight, room));
            widget->setToolTip(text);
            widget->adjustSize();
        } else {
            // This clears a tool tip left by an earlier shortened caption; it also replaces any
            // Hint tool tip that Place set.
            widget->setToolTip({});
        }
        widget->setAccessibleName(text);
    };
    // The caption is shown once now; storing the lambda lets the form show it again whenever it
    // changes.
    show();
    label->OnCaptionShown = show;
}

void ZelvanWindow::BuildButton(TButton& buttonControl) {
    TButton* button = &buttonControl;
    QAbstractButton* widget = nullptr;
    // A control that takes focus becomes an auto-default push button. Any other becomes a tool
    // button that never takes focus, so clicking it leaves focus where it was.
    if (button->TakesFocus) {
        // Return on a focused button clicks it, as on Windows.
        auto* pushButton = new QPushButton(this);
        pushButton->setAutoDefault(true);
        widget = pushButton;
    } else {
        widget = new QToolButton(this);
        widget->setFocusPolicy(Qt::NoFocus);
    }
    widget->setText(QString::fromStdString(button->Caption));
    Place(*widget, *button);
    // The lambda holds the TButton pointer, which must outlive the widget.
    connect(widget, &QAbstractButton::clicked, this, [button] { button->UserClick(); });
}

void ZelvanWindow::SetTabOrder() {
    // The ordered map gives ascending TabOrder when iterated. If two controls share a TabOrder,
    // the later one's widget replaces the earlier one's.
    std::map<int, QWidget*> byTabOrder;
    const auto add = [&](const TControl& control) {
        // Controls with a negative TabOrder, and hidden or disabled ones, are left out of the
        // chain.
        if (control.TabOrder < 0 || !control.Visible || !control.Enabled)
            return;
        // A control with no widget of its name, such as an unbuilt kind, is skipped without a gap
        // in the chain.
        if (auto* widget = findChild<QWidget*>(QString::fromStdString(control.Name())))
            byTabOrder[control.TabOrder] = widget;
    };
    for (const TControl* control : form_.Controls())
        add(*control);
    QWidget* previous = nullptr;
    for (const auto& [order, widget] : byTabOrder) {
        // Linking each consecutive pair forms the whole chain; the orders 1, 3 and 7 give 1→3→7.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void ZelvanWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The base handling runs first, then the form is told the window is on screen.
    form_.WindowShown();
}
