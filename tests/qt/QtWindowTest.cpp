#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include "QtPlatformServices.h"
#include "RecordingServices.h"
#include "Unit1.h"
#include "UpDownArrows.h"
#include "ZelvanWindow.h"

namespace {

// The real window over recording services, shown, with the prefix
// derivations counted.
class QtWindow : public ::testing::Test {
protected:
    QtWindow() {
        const auto derivation = form.Button5.OnClick;
        form.Button5.OnClick = [this, derivation](TObject& sender) {
            ++prefixDerivations;
            derivation(sender);
        };
        window.show();
        services.Messages.clear();
    }

    template <typename Widget> Widget* Find(const char* name) {
        auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Sends a key event carrying a character, as the platform delivers it.
    static void SendCharacter(QWidget* widget, int key, Qt::KeyboardModifiers modifiers,
                              QChar text) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(text));
        QApplication::sendEvent(widget, &press);
    }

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
    QTreeView* list = window.ListView();
    const auto* model = list->model();
    ASSERT_EQ(model->columnCount(), 4);
    const QStringList captions = {"网络地址", "开始地址", "结束地址", "广播地址"};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), captions[column]);
        EXPECT_EQ(list->columnWidth(column), 120);
    }
    EXPECT_EQ(model->rowCount(), 10);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    ASSERT_TRUE(list->model()->setData(model->index(2, 0), "edited"));
    EXPECT_EQ(form.ipListView.Row(2)[0], "edited");
}

TEST_F(QtWindow, KeyFilterOnRealWidgetsDiscardsNonDigits) {
    QLineEdit* octet = Find<QLineEdit>("edtIPBit4");
    octet->setFocus();
    octet->selectAll();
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
    EXPECT_EQ(octet->text(), "2") << "backspace, Home and Delete keep their effect";
}

TEST_F(QtWindow, PasteBypassesTheFilterAndReachesTheField) {
    QLineEdit* prefix = Find<QLineEdit>("Edit5");
    prefix->selectAll();
    QApplication::clipboard()->setText("x");
    prefix->paste();
    EXPECT_EQ(form.Edit5.Text(), "x");
    ASSERT_EQ(services.Messages.size(), 1U);
    EXPECT_EQ(services.Messages[0].Text, "'x' is not a valid integer value.");
}

TEST_F(QtWindow, TypingIntoThePrefixRunsTheDerivationOncePerKeystroke) {
    QLineEdit* prefix = Find<QLineEdit>("Edit5");
    prefix->setFocus();
    prefix->selectAll();
    QTest::keyClick(prefix, '2');
    QTest::keyClick(prefix, '8');
    EXPECT_EQ(prefixDerivations, 2);
    EXPECT_EQ(form.edtAvaAddr.Text(), "14");
    EXPECT_EQ(Find<QLineEdit>("edtSubBit4")->text(), "240");
}

TEST_F(QtWindow, UpDownStepsThePrefixOnceWithinItsRange) {
    auto* arrows = Find<UpDownArrows>("UpDown1");
    QTest::mouseClick(arrows->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>("Edit5")->text(), "25");
    EXPECT_EQ(prefixDerivations, 1);

    QLineEdit* prefix = Find<QLineEdit>("Edit5");
    prefix->setFocus();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(prefix, Qt::Key_Up);
    EXPECT_EQ(prefix->text(), "32");
    EXPECT_EQ(prefixDerivations, 8) << "no step beyond 32";
}

TEST_F(QtWindow, OperationTextsLongerThanTheMaxLengthShowInFull) {
    form.edtIPBit1.SetText("12345");
    EXPECT_EQ(Find<QLineEdit>("edtIPBit1")->text(), "12345");
}

TEST_F(QtWindow, ButtonsRunTheirOperations) {
    form.edtIPBit4.SetText("77");
    form.Edit5.SetText("26");
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>("edtNetBit4")->text(), "64");
    EXPECT_EQ(window.ListView()->model()->index(1, 0).data().toString(), "192.168.1.128");

    form.edtAvaAddr.SetText("1000");
    QTest::mouseClick(Find<QPushButton>("Button3"), Qt::LeftButton);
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
            EXPECT_EQ(window.ListView()->model()->rowCount(), 4);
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
    QtPlatformServices services;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Looks for the box from inside its own event loop; when none appears in
    // a second, every dialog is closed, so the test fails instead of hanging.
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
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
    services.MessageBox("line one\r\nline two", "错误", TMessageIcon::Error);
    EXPECT_EQ(title, "错误");
    EXPECT_EQ(text, "line one\nline two");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

} // namespace
