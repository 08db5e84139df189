/*
 * Drives the real window over a TfrmZelvan form: clicks, keystrokes and renders reach widgets
 * found by object name, and results are read back from both the Qt widgets and the form's own
 * fields. The QtWindow fixture counts every run of Button5's OnClick as a prefix derivation, shows
 * the window, and drops the messages raised so far, so each test sees only its own boxes. Two
 * plain tests check ReadableTextColor against a luminance contrast ratio and the real
 * QtPlatformServices message box. The QtExport fixture uses services that record editor launches
 * and boxes, runs each test inside a fresh folder, and restores the working directory afterwards.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "QtPlatformServices.h"
#include "RecordingServices.h"
#include "SubnetListView.h"
#include "TestFiles.h"
#include "Unit1.h"
#include "UpDownArrows.h"
#include "ZelvanWindow.h"

namespace {

// The real window over recording services, shown, with the prefix
// derivations counted.
class QtWindow : public ::testing::Test {
protected:
    QtWindow() {
        // The old handler is copied before it is replaced, so the wrapper can count and then still
        // run the real derivation.
        const auto derivation = form.Button5.OnClick;
        form.Button5.OnClick = [this, derivation](TObject& sender) {
            ++prefixDerivations;
            derivation(sender);
        };
        // Clearing after show() discards any boxes raised by construction or showing.
        window.show();
        services.Messages.clear();
    }

    // EXPECT rather than ASSERT: a missing widget records a failure naming it, and nullptr is
    // returned to the caller.
    template <typename Widget> Widget* Find(const char* name) {
        auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Pastes an address and a prefix, then clicks 计算.
    void Calculate(const TIPQuad& address, const char* prefix) {
        // The address and prefix are written through the form's fields, not typed, but the click
        // goes through the real Qt button.
        TfrmZelvan::WriteQuad(form.AddressFields(), address);
        form.Edit5.SetText(prefix);
        QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    }

    // Sends a key event carrying a character, as the platform delivers it.
    static void SendCharacter(QWidget* widget, int key, Qt::KeyboardModifiers modifiers,
                              QChar text) {
        // Only the press is sent, with its text given directly, so a control character such as 22
        // can travel with its key.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(text));
        QApplication::sendEvent(widget, &press);
    }

    // Declaration order is construction order: the form needs the services and the window needs
    // the form.
    TRecordingServices services;
    TfrmZelvan form{services};
    ZelvanWindow window{form};
    int prefixDerivations = 0;
};

TEST_F(QtWindow, OpensWithTheDefaultResultAndLayout) {
    EXPECT_EQ(window.size(), QSize(999, 455));
    EXPECT_FALSE(window.windowIcon().pixmap(32).isNull()) << "the desktop icon, drawn from SVG";
    EXPECT_EQ(Find<QLineEdit>("Edit5")->geometry(), QRect(347, 72, 57, 26));
    EXPECT_EQ(Find<QLineEdit>("edtGBit4")->geometry(), QRect(269, 412, 57, 26));
    EXPECT_EQ(Find<QPushButton>("Button1")->geometry(), QRect(426, 72, 61, 27));
    EXPECT_EQ(Find<QLineEdit>("edtGBit4")->text(), "255");
    EXPECT_FALSE(Find<QLineEdit>("edtNetBit1")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("Button5")->isVisible());
    EXPECT_EQ(Find<QToolButton>("SpeedButton1")->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Find<QLabel>("lblIPtype")->text(), "192.168.1.0  是 C 类IP地址  缺省子网掩码");
    EXPECT_EQ(Find<QLabel>("lblIPtype")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(Find<QPushButton>("Button4")->toolTip(),
              "可以直接输入子网掩码,计算掩码内可用的主机地址和掩码位\n不考虑输入的IP地址类型");
    EXPECT_TRUE(Find<QPushButton>("Button1")->toolTip().isEmpty());
}

TEST_F(QtWindow, ListShowsFourCaptionedColumnsAndEditsCaptionsInPlace) {
    SubnetListView* list = window.ListView();
    const QStringList captions = {"网络地址", "开始地址", "结束地址", "广播地址"};
    ASSERT_EQ(list->Header()->count(), 4);
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(list->Header()->model()->headerData(column, Qt::Horizontal).toString(),
                  captions[column]);
        EXPECT_EQ(list->Header()->sectionSize(column), 120);
    }
    list->grab();
    // The pair reads as first row and one past the last painted row: {0, 10} means rows 0 to 9.
    // The last-row test below relies on the same reading.
    EXPECT_EQ(list->PaintedRows(), (std::pair<std::uint64_t, std::uint64_t>{0, 10}));

    // F2 on the current row: the editor is tall enough for its text.
    list->setFocus();
    // Sections are 120 wide, so x 300 falls in the third column. y is two row heights plus 3, so
    // the click lands in row 2.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(300, list->RowHeight() * 2 + 3));
    EXPECT_EQ(list->CurrentRow(), 2U) << "a click in any column selects the row";
    QTest::keyClick(list, Qt::Key_F2);
    QLineEdit* editor = list->CaptionEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_GE(editor->height(), editor->sizeHint().height());
    EXPECT_EQ(editor->text(), "192.168.3.0");
    QTest::keyClicks(editor, "edited|x");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(form.ipListView.Row(2)[0], "edited|x") << "captions take any text";
    EXPECT_EQ(list->CaptionEditor(), nullptr);

    // A slow second click on the current row edits too; Escape gives it up.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(400, list->RowHeight() * 2 + 3));
    QTRY_VERIFY(list->CaptionEditor() != nullptr);
    QTest::keyClicks(list->CaptionEditor(), "lost");
    QTest::keyClick(list->CaptionEditor(), Qt::Key_Escape);
    EXPECT_EQ(list->CaptionEditor(), nullptr);
    EXPECT_EQ(form.ipListView.Row(2)[0], "edited|x");
}

TEST_F(QtWindow, TheLargestListShowsItsLastRow) {
    SubnetListView* list = window.ListView();
    form.edtSubCount.SetText("16777216");
    Calculate({"10", "0", "0", "0"}, "32");
    ASSERT_EQ(form.ipListView.RowCount(), 16777216U);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->CurrentRow(), 16777215U);
    list->grab();
    EXPECT_EQ(list->PaintedRows().second, 16777216U) << "the last row is in sight";
    EXPECT_EQ(form.ipListView.Row(16777215)[3], "10.255.255.255");
    QTest::keyClick(list, Qt::Key_Home);
    list->grab();
    EXPECT_EQ(list->PaintedRows().first, 0U);
}

// Grid lines stay one device pixel wide and visible at fractional scales.
TEST_F(QtWindow, ListKeepsItsGridLinesWhenScaled) {
    SubnetListView* list = window.ListView();
    const QColor grid = list->palette().color(QPalette::Mid);
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        // The image is sized in device pixels and its ratio set, so render() paints logical
        // coordinates scaled. pixel() below reads device pixels, hence x and y are scaled too.
        const QSize size = list->viewport()->size() * scale;
        QImage image(size, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        list->viewport()->render(&image);
        // Down a column inside the first cell, one grid line per row boundary.
        const int x = static_cast<int>(60 * scale);
        int lines = 0;
        bool onLine = false;
        for (int y = 0; y < static_cast<int>(list->RowHeight() * 9 * scale); ++y) {
            const bool isGrid = image.pixel(x, y) == grid.rgb();
            // Only the rising edge of an exact grid-colour run is counted, so a line two device
            // pixels thick still counts once.
            lines += isGrid && !onLine ? 1 : 0;
            onLine = isGrid;
        }
        EXPECT_EQ(lines, 9) << "the lines below the first nine rows";
    }
}

TEST_F(QtWindow, EveryFieldTellsAScreenReaderWhatItIs) {
    struct Case {
        const char* widget;
        const char* name;
    } const cases[] = {
        {"edtIPBit1", "IP地址 第1段"},  {"edtSubBit2", "子网掩码 第2段"},
        {"edtGBit4", "广播地址 第4段"}, {"Edit5", "掩码位"},
        {"edtAvaAddr", "可用地址"},     {"edtSubCount", "要显示的子网数量"},
        {"UpDown1", "掩码位 增减"},     {"ipListView", "子网列表"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Find<QWidget>(c.widget)->accessibleName(), c.name) << c.widget;
    EXPECT_EQ(Find<QPushButton>("Button5")->focusPolicy(), Qt::NoFocus);
}

TEST_F(QtWindow, ALongTypeSentenceIsShortenedWithItsWholeTextAsToolTip) {
    // The /8 sentence for this address is expected not to fit. The label must then end in U+2026,
    // stay inside the window, and carry the whole sentence as tooltip and accessible name.
    Calculate({"192", "168", "100", "100"}, "8");
    auto* label = Find<QLabel>("lblIPtype");
    const QString sentence = QString::fromStdString(form.lblIPtype.Caption());
    EXPECT_LE(label->geometry().right(), window.width());
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_EQ(label->toolTip(), sentence);
    EXPECT_EQ(label->accessibleName(), sentence);

    // Back at /24 the sentence fits, so it shows in full and the tooltip is cleared.
    form.Edit5.SetText("24");
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(label->text(), "192.168.100.100  是 C 类IP地址  缺省子网掩码");
    EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST(ReadableTextColor, KeepsBlueOnLightAndLightensItOnDark) {
    const QColor blue(0, 0, 255);
    EXPECT_EQ(ReadableTextColor(blue, QColor(240, 240, 240)), blue);
    // This is the sRGB relative-luminance contrast ratio. It ranges from 1 for equal colours up to
    // 21 for black on white.
    const auto contrast = [](const QColor& a, const QColor& b) {
        const auto luminance = [](const QColor& c) {
            const auto f = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * f(c.redF()) + 0.7152 * f(c.greenF()) + 0.0722 * f(c.blueF());
        };
        const double x = luminance(a);
        const double y = luminance(b);
        return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
    };
    for (const QColor dark :
         {QColor(0x20, 0x20, 0x20), QColor(0x35, 0x35, 0x35), QColor(Qt::black)}) {
        const QColor shown = ReadableTextColor(blue, dark);
        EXPECT_GE(contrast(shown, dark), 4.5) << dark.name().toStdString();
        EXPECT_GT(shown.blueF(), shown.redF()) << "still blue";
    }
}

TEST_F(QtWindow, ReturnOnAFocusedButtonClicksIt) {
    form.edtIPBit4.SetText("77");
    form.Edit5.SetText("26");
    auto* calculate = Find<QPushButton>("Button1");
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key_Return);
    // 77 in a /26 falls in the 64-address block starting at 64.
    EXPECT_EQ(form.edtNetBit4.Text(), "64");

    form.Edit5.SetText("24");
    // Had Return in the field run the calculation, /24 would have set the network octet to 0.
    QTest::keyClick(Find<QLineEdit>("edtIPBit4"), Qt::Key_Return);
    EXPECT_EQ(form.edtNetBit4.Text(), "64") << "Return in a field runs nothing";
}

TEST_F(QtWindow, FieldMenuShowsNoDeadShortcutsAndItsActionsEditTheField) {
    QLineEdit* prefix = Find<QLineEdit>("Edit5");
    prefix->setFocus();
    prefix->selectAll();
    QApplication::clipboard()->setText("28");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            prefix->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(prefix, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        // A tab in an action's text or a set shortcut would advertise a key binding in the menu.
        EXPECT_FALSE(action->text().contains(QLatin1Char('\t'))) << action->text().toStdString();
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
        if (action->text().startsWith(QStringLiteral("粘贴"))) // Qt's own Chinese text
            paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(form.Edit5.Text(), "28");
    // A /28 has 16 addresses; minus network and broadcast, 14 are usable.
    EXPECT_EQ(form.edtAvaAddr.Text(), "14") << "the menu's paste runs the derivation";
}

TEST_F(QtWindow, KeyFilterOnRealWidgetsDiscardsNonDigits) {
    QLineEdit* octet = Find<QLineEdit>("edtIPBit4");
    octet->setFocus();
    octet->selectAll();
    // Only the digits 1, 2 and 3 survive, in typing order.
    QTest::keyClicks(octet, "a1-.x2 3");
    EXPECT_EQ(octet->text(), "123");
    EXPECT_EQ(form.edtIPBit4.Text(), "123");
    QTest::keyClick(octet, '4');
    EXPECT_EQ(octet->text(), "123") << "three digits at most";

    QApplication::clipboard()->setText("99");
    SendCharacter(octet, Qt::Key_V, Qt::ControlModifier, QChar(22));
    EXPECT_EQ(octet->text(), "123") << "Ctrl+V arrives as character 22 and is discarded";

    QTest::keyClick(octet, Qt::Key_Backspace);
    QTest::keyClick(octet, Qt::Key_Home);
    QTest::keyClick(octet, Qt::Key_Delete);
    // From "123" with the cursor at the end, Backspace leaves "12". Home and Delete then remove
    // the "1".
    EXPECT_EQ(octet->text(), "2") << "backspace, Home and Delete keep their effect";
}

TEST_F(QtWindow, PasteBypassesTheFilterAndReachesTheField) {
    QLineEdit* prefix = Find<QLineEdit>("Edit5");
    prefix->selectAll();
    QApplication::clipboard()->setText("x");
    // paste() inserts without key events, so the key filter never sees the "x". The derivation
    // then fails and reports the conversion error as a box.
    prefix->paste();
    EXPECT_EQ(form.Edit5.Text(), "x");
    ASSERT_EQ(services.Messages.size(), 1U);
    EXPECT_EQ(services.Messages[0].Text, "'x' is not a valid integer value.");
}

TEST_F(QtWindow, TypingIntoThePrefixRunsTheDerivationOncePerKeystroke) {
    QLineEdit* prefix = Find<QLineEdit>("Edit5");
    prefix->setFocus();
    prefix->selectAll();
    // With the text selected, '2' replaces it and '8' appends, giving 28: mask octet 256 - 16 =
    // 240 and 14 usable hosts.
    QTest::keyClick(prefix, '2');
    QTest::keyClick(prefix, '8');
    EXPECT_EQ(prefixDerivations, 2);
    EXPECT_EQ(form.edtAvaAddr.Text(), "14");
    EXPECT_EQ(Find<QLineEdit>("edtSubBit4")->text(), "240");
}

TEST_F(QtWindow, UpDownStepsThePrefixOnceWithinItsRange) {
    auto* arrows = Find<UpDownArrows>("UpDown1");
    // The default prefix is 24, so one up step gives 25 and one derivation.
    QTest::mouseClick(arrows->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>("Edit5")->text(), "25");
    EXPECT_EQ(prefixDerivations, 1);

    QLineEdit* prefix = Find<QLineEdit>("Edit5");
    prefix->setFocus();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(prefix, Qt::Key_Up);
    EXPECT_EQ(prefix->text(), "32");
    // From 25, seven presses reach 32 and each derives once (1 + 7 = 8). The remaining three
    // presses change nothing and derive nothing.
    EXPECT_EQ(prefixDerivations, 8) << "no step beyond 32";
}

TEST_F(QtWindow, OperationTextsLongerThanTheMaxLengthShowInFull) {
    // Text set from code is not cut to the three characters the field accepts from typing.
    form.edtIPBit1.SetText("12345");
    EXPECT_EQ(Find<QLineEdit>("edtIPBit1")->text(), "12345");
}

TEST_F(QtWindow, ButtonsRunTheirOperations) {
    form.edtIPBit4.SetText("77");
    form.Edit5.SetText("26");
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>("edtNetBit4")->text(), "64");
    // Rows start at the current /26 network, .64, so row 1 is the next block at .128.
    EXPECT_EQ(form.ipListView.Row(1)[0], "192.168.1.128");

    form.edtAvaAddr.SetText("1000");
    QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton);
    // 1000 hosts need /22, which has 1022 usable addresses; /23 would give only 510.
    EXPECT_EQ(Find<QLineEdit>("Edit5")->text(), "22");

    form.edtSubBit3.SetText("255");
    form.edtSubBit4.SetText("224");
    QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>("Edit5")->text(), "27");
    form.edtSubBit1.SetText("0");
    QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton);
    ASSERT_EQ(services.Messages.size(), 1U);
    EXPECT_EQ(services.Messages[0].Title, "错误");
    services.Messages.clear();

    struct Case {
        const char* address;
        const char* wanted;
        const char* prefix;
        const char* title;
    } const cases[] = {
        {"192", "4", "26", nullptr}, {"192", "257", "26", "提示"}, {"224", "4", "26", "提示"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        form.edtIPBit1.SetText(c.address);
        form.edtSetsubNet.SetText(c.wanted);
        QTest::mouseClick(Find<QPushButton>("Button6"), Qt::LeftButton);
        EXPECT_EQ(Find<QLineEdit>("Edit5")->text(), c.prefix);
        if (c.title) {
            ASSERT_EQ(services.Messages.size(), 1U);
            EXPECT_EQ(services.Messages[0].Title, c.title);
        } else {
            EXPECT_TRUE(services.Messages.empty());
            EXPECT_EQ(form.ipListView.RowCount(), 4U);
        }
        services.Messages.clear();
    }
}

TEST_F(QtWindow, NoteButtonShowsItsBox) {
    QTest::mouseClick(Find<QToolButton>("SpeedButton1"), Qt::LeftButton);
    ASSERT_EQ(services.Messages.size(), 1U);
    EXPECT_EQ(services.Messages[0].Title, "提示");
}

TEST(QtPlatformServices, ShowsAModalBoxWithTitleIconAndText) {
    // ShowMessageBox blocks in the box's own modal loop, so the timer must start before the call
    // in order to inspect and accept the box from inside. 100 polls at 10 ms bound the wait to
    // about a second.
    QtPlatformServices services;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString button;
    // Looks for the box from inside its own event loop; when none appears in
    // a second, every dialog is closed, so the test fails instead of hanging.
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            button = box->button(QMessageBox::Ok)->text();
            box->accept();
            poll.stop();
        } else if (++polls == 100) {
            poll.stop();
            ADD_FAILURE() << "no modal message box appeared";
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(widget))
                    dialog->reject();
            }
        }
    });
    poll.start(10);
    services.ShowMessageBox("line one\r\nline two", "错误", TMessageIcon::Error);
    EXPECT_EQ(button, "确定") << "Qt's own texts in Chinese";
    EXPECT_EQ(title, "错误");
    // The CR LF line break is shown as a single newline.
    EXPECT_EQ(text, "line one\nline two");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

} // namespace

namespace {

// The Qt services, but the editor's launch is only recorded.
class RecordingQtServices : public QtPlatformServices {
public:
    // Only the editor launch and the message boxes are replaced; progress dialogs and everything
    // else stay Qt's own.
    void OpenInTextEditor(const std::string& path) override { Opened.push_back(path); }
    void ShowMessageBox(const std::string& text, const std::string&, TMessageIcon) override {
        Boxes.push_back(text);
    }
    std::vector<std::string> Opened;
    std::vector<std::string> Boxes;
};

// The window with its real services, exporting into a folder of its own.
class QtExport : public ::testing::Test {
protected:
    // previous_ is declared before folder_, so the old directory is saved before the folder
    // exists. The constructor body runs after every member is built, so the folder is there to
    // enter.
    QtExport() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.Path());
        // Dialogs get the window as parent, which lets the tests find the progress dialog with
        // window.findChild.
        services.SetParentWindow(&window);
        window.show();
    }
    // The destructor body runs before the members are destroyed, so the directory is restored
    // while folder_ still exists.
    ~QtExport() override { std::filesystem::current_path(previous_); }

    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::filesystem::path previous_;
    TTestFolder folder_{"qt-export"};
    RecordingQtServices services;
    TfrmZelvan form{services};
    ZelvanWindow window{form};
};

TEST_F(QtExport, AShortExportShowsNoProgressAndOpensTheFile) {
    bool dialogSeen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        dialogSeen = dialogSeen || window.findChild<QProgressDialog*>() != nullptr;
    });
    // Polling every millisecond during the click would catch even a briefly shown progress dialog.
    watch.start(1);
    QTest::mouseClick(window.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    EXPECT_FALSE(dialogSeen);
    EXPECT_EQ(ReadFileBytes("ipList.txt").size(), 534U);
    EXPECT_EQ(services.Opened, std::vector<std::string>{"ipList.txt"});
}

// A failure on the worker thread reaches the window's own error box.
TEST_F(QtExport, AFailedExportShowsItsReasonAndOpensNothing) {
    // A directory at the export path makes the write fail. The box ends with the path and the
    // system's reason.
    std::filesystem::create_directory("ipList.txt");
    QTest::mouseClick(window.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    ASSERT_EQ(services.Boxes.size(), 1U);
    EXPECT_TRUE(services.Boxes[0].ends_with("ipList.txt\". Is a directory.")) << services.Boxes[0];
    EXPECT_TRUE(services.Opened.empty());
}

// A long export runs off the event loop: its progress shows at once, the
// window keeps handling events, and closing it cancels the export.
TEST_F(QtExport, ClosingTheWindowDuringALongExportCancelsIt) {
    // The old contents must survive a cancelled export untouched.
    std::ofstream("ipList.txt") << "old";
    form.edtIPBit1.SetText("10");
    form.Edit5.SetText("32");
    form.edtSubCount.SetText("16777216");
    form.Button1.UserClick();
    ASSERT_EQ(form.ipListView.RowCount(), 16777216U);

    bool progressShown = false;
    int ticks = 0;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        ++ticks; // the event loop runs while the rows are written
        auto* dialog = window.findChild<QProgressDialog*>();
        progressShown = progressShown || (dialog && dialog->isVisible());
        // Closing through the QWindow handle takes the same path as a window manager's close
        // request.
        if (ticks == 5) // as the window manager asks it: through the platform window
            window.windowHandle()->close();
    });
    during.start(10);
    // The click returns only when the export has ended or been cancelled. Ticks counted during it
    // show that the event loop kept running.
    QTest::mouseClick(window.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    during.stop();

    EXPECT_GE(ticks, 5);
    EXPECT_TRUE(progressShown);
    // QTRY_VERIFY gives the close time to be processed before the window is checked as hidden.
    QTRY_VERIFY(!window.isVisible());
    EXPECT_EQ(ReadFileBytes("ipList.txt"), "old");
    // Only the original file may remain in the folder after the cancel.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"ipList.txt"}) << "no temporary file left";
    EXPECT_TRUE(services.Opened.empty());
}

} // namespace
