// The installer's message box and window helpers.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "installer_helpers.h"
#include "installer_state.h"
#include "installer_test_helpers.h"
#include "message_window.h"

namespace {

using kvi::frmMsg;
using kvi::Installer;

// Exercises the installer's message box and the helpers around it: amount conversion, painted
// frames and window centring. The box takes its input from the shared Installer() state, so a box
// is made by filling MsgText, MsgTitle and MsgOptions, constructing the form and then calling
// LayOut(). A click or key writes the answer to MsgResult and the typed amounts to InputAmount and
// InputAmount2 in that same state, where the tests read them. Positions are compared in pixels, at
// 15 twips to the pixel.
class InstallerMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        kvi::ResetInstaller();
        // Makes the pointer jump to the focused button, which the test of QCursor::pos() below
        // relies on. It comes after the reset so that the reset cannot undo it.
        Installer().SnapMouse = true;
    }
    // A laid-out box for the text and flags; the width and height in twips.
    std::unique_ptr<frmMsg> Box(const QString& text, int flags) {
        // The layout is worked out from these shared fields, so they are filled before LayOut()
        // runs. A second call overwrites them, yet a box laid out earlier keeps its geometry and
        // can still be measured against the new one.
        Installer().MsgText = text;
        Installer().MsgTitle = "Title";
        Installer().MsgOptions = flags;
        auto box = std::make_unique<frmMsg>();
        box->LayOut();
        return box;
    }
    static QList<QPushButton*> Shown(frmMsg& box) {
        QList<QPushButton*> out;
        // isHidden() looks at the button's own flag. isVisible() would be false for all of them
        // here, because the box is laid out but often not yet shown.
        for (QPushButton* b : box.cmdButton)
            if (!b->isHidden()) out << b;
        return out;
    }
};

TEST_F(InstallerMessageTest, ShortMessageGetsTheLeastWidthPlusTheIconsShare) {
    struct Case {
        int flags;
        int width;
    };
    // 2445 twips, and for an icon (its width + 15, + 20 for the stop sign) pixels more.
    const Case cases[] = {{0x1, 2445 / 15},
                          {0x101, 163 + 32 + 15},
                          {0x201, 163 + 32 + 20},
                          {0x401, 163 + 42 + 15},
                          {0x301, 163 + 32 + 15}};
    // For 0x201 the sum is 163 + 32 + 20 = 215 pixels, for 0x401 it is 163 + 42 + 15 = 220.
    for (const Case& c : cases) {
        auto box = Box("Short.", c.flags);
        EXPECT_EQ(box->width(), c.width) << std::hex << c.flags;
        const QList<QPushButton*> shown = Shown(*box);
        ASSERT_EQ(shown.size(), 1);
        // The OK button sits centred (within the rounding of the row).
        const int centre = shown[0]->x() + shown[0]->width() / 2;
        EXPECT_NEAR(centre, box->width() / 2, 4) << std::hex << c.flags;
        EXPECT_EQ(box->picDisplay->isVisibleTo(box.get()), (c.flags & 0x700) != 0);
        if (c.flags & 0x700) {
            // The right margin is 15 pixels for the stop sign too, so its 5 extra pixels fall on
            // the left: it starts at 215 - 15 - 32 = 168, the other icons at 163.
            EXPECT_EQ(box->picDisplay->x() + box->picDisplay->width(), box->width() - 15);
        }
    }
}

TEST_F(InstallerMessageTest, LongLineWrapsAt5000TwipsAndTheBoxGrowsDown) {
    // Height of one line in the current font, the measure for the boxes below; fixed pixel heights
    // would depend on the fonts installed.
    auto one = Box("word", 0x1);
    const QString longText = QString("a rather long line of words ").repeated(12);
    auto box = Box(longText, 0x1);
    // Integer division: 5000 / 15 gives 333 pixels, which is why the window width below starts
    // from 333 x 15 = 4995 twips and not from 5000.
    EXPECT_EQ(box->lblMsg->width(), 5000 / 15);
    EXPECT_TRUE(box->lblMsg->wordWrap());
    EXPECT_EQ(box->width(), 420);  // (333 x 15 + 1300) / 15, rounded
    EXPECT_GT(box->lblMsg->height(), 3 * one->lblMsg->height());
    EXPECT_GT(box->height(), one->height() + 2 * one->lblMsg->height());
    // Carriage returns break lines.
    auto lines = Box("one\rtwo\rthree", 0x1);
    // Three lines must be taller than two single-line labels; the bound is loose because a label's
    // height need not be an exact multiple of its line height.
    EXPECT_GT(lines->lblMsg->height(), 2 * one->lblMsg->height());
}

TEST_F(InstallerMessageTest, StopIconOKIsDefaultHoldsFocusAndAnswersOne) {
    // Each way of answering needs a box of its own, since the answer closes it.
    for (const bool byEnter : {true, false}) {
        auto box = Box("Stop here.", 0x201);
        EXPECT_FALSE(box->picDisplay->pixmap().isNull());
        box->show();
        // Focus arrives only once the window has been activated, which takes a turn of the event
        // loop.
        QApplication::processEvents();
        QPushButton* ok = box->cmdButton[0];
        EXPECT_TRUE(ok->isDefault());
        EXPECT_TRUE(ok->hasFocus());
        // Cleared so that the 1 expected below has to come from this press and not from the round
        // before.
        Installer().MsgResult = 0;
        if (byEnter)
            kvi_test::PressKey(ok, Qt::Key_Return);
        else
            kvi_test::ClickAt(ok, ok->rect().center());
        EXPECT_EQ(Installer().MsgResult, 1);
        EXPECT_FALSE(box->isVisible());
    }
}

TEST_F(InstallerMessageTest, IconFlagsShowOnlyTheFirstIcon) {
    struct Case {
        int flags;
        QSize icon;
    };
    const Case cases[] = {{0x101, {32, 32}}, {0x201, {32, 32}}, {0x401, {42, 40}},
                          {0x301, {32, 32}}, {0x701, {32, 32}}, {0x601, {32, 32}}};
    // The information hand wins over the stop sign, the stop sign over the question mark.
    const QImage info = Box("x", 0x101)->picDisplay->pixmap().toImage();
    // Both 0x100 and 0x200 give a 32 x 32 icon, so size cannot tell them apart and the pictures
    // themselves are compared.
    const QImage stop = Box("x", 0x201)->picDisplay->pixmap().toImage();
    for (const Case& c : cases) {
        auto box = Box("x", c.flags);
        EXPECT_EQ(box->picDisplay->size(), c.icon) << std::hex << c.flags;
        const QImage shown = box->picDisplay->pixmap().toImage();
        // Tested in the order of precedence: 0x701 has all three bits and must show the 0x100
        // icon, 0x601 lacks that bit and must show the 0x200 one. For 0x401 the size of 42 x 40 is
        // enough.
        if (c.flags & 0x100) {
            EXPECT_EQ(shown, info) << std::hex << c.flags;
        } else if (c.flags & 0x200) {
            EXPECT_EQ(shown, stop) << std::hex << c.flags;
        }
    }
}

TEST_F(InstallerMessageTest, InputBoxesFollowTheirFlags) {
    struct Case {
        int flags;
        bool first;
        bool second;
    };
    // 0x40 brings up the first input box and 0x80 the second, but 0x80 counts only together with
    // 0x40: 0x81 shows neither.
    const Case cases[] = {
        {0x1, false, false}, {0x41, true, false}, {0xC1, true, true}, {0x81, false, false}};
    for (const Case& c : cases) {
        auto box = Box("Amount?", c.flags);
        EXPECT_EQ(box->txtInput[0]->isVisibleTo(box.get()), c.first) << std::hex << c.flags;
        EXPECT_EQ(box->txtInput[1]->isVisibleTo(box.get()), c.second) << std::hex << c.flags;
        const int labelBottom = box->lblMsg->y() + box->lblMsg->height();
        const int gap = c.first ? 13 : 0;
        // The input box starts right at the label's bottom and moves the buttons down by 13
        // pixels, so they stand 38 pixels below the label with it and 25 without.
        EXPECT_EQ(box->cmdButton[0]->y(), labelBottom + gap + 25) << std::hex << c.flags;
        if (c.first) {
            EXPECT_EQ(box->txtInput[0]->y(), labelBottom);
        }
    }
    // Two boxes stand on the first and second thirds of the window.
    auto two = Box("Two amounts?", 0xC1);
    // The input boxes are 81 pixels wide, so adding half of that gives the centre. Dividing by 2.0
    // and 3.0 keeps the fractions, and the tolerance of 1 takes up the rounding to whole pixels.
    EXPECT_NEAR(two->txtInput[0]->x() + 81 / 2.0, two->width() / 3.0, 1);
    EXPECT_NEAR(two->txtInput[1]->x() + 81 / 2.0, 2 * two->width() / 3.0, 1);
}

TEST_F(InstallerMessageTest, ButtonsAnswerAndInputsGiveAmounts) {
    struct Case {
        int button;
        int answer;
    };
    // Index in cmdButton and the answer it gives: OK 1, Yes 6, No 7, Cancel 2. Help has no answer
    // of its own and gives 1, as OK does.
    const Case cases[] = {{0, 1}, {1, 6}, {2, 7}, {3, 2}, {4, 1}};
    for (const Case& c : cases) {
        // 0x1F turns on all five buttons and 0xC0 both input boxes.
        auto box = Box("Pick", 0x1F | 0xC0);
        box->txtInput[0]->setText("12.5");
        box->txtInput[1]->setText("abc");
        box->show();
        Installer().MsgResult = 0;
        box->cmdButton[static_cast<std::size_t>(c.button)]->click();
        EXPECT_EQ(Installer().MsgResult, c.answer) << c.button;
        // Amounts are whole numbers of ten-thousandths: 12.5 x 10000 = 125000. A text without a
        // number counts as 0.
        EXPECT_EQ(Installer().InputAmount, 125000);
        EXPECT_EQ(Installer().InputAmount2, 0);
    }
    // The row runs OK, Yes, No, Cancel, Help from left to right, 7 pixels apart.
    auto box = Box("Pick", 0x1F);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(box->cmdButton[static_cast<std::size_t>(i)]->x() -
                      box->cmdButton[static_cast<std::size_t>(i - 1)]->x(),
                  57 + 7);
}

TEST_F(InstallerMessageTest, DefaultButtonComesFromTheFlagWordAndThePointerFollowsTheFocus) {
    // Yes, No, the 0x400 icon, and 0x2000 to make cmdButton[2], the No button, the default.
    auto box = Box("Replace?", 0x2 | 0x4 | 0x400 | 0x2000);
    box->show();
    QApplication::processEvents();
    QPushButton* no = box->cmdButton[2];
    EXPECT_TRUE(no->hasFocus());
    EXPECT_TRUE(no->isDefault());
    EXPECT_EQ(QCursor::pos(), no->mapToGlobal(no->rect().center()));
    // Shift+Tab goes back from No to Yes, and the pointer has to move along with the focus.
    kvi_test::PressKey(no, Qt::Key_Backtab, Qt::ShiftModifier);
    QPushButton* yes = box->cmdButton[1];
    EXPECT_TRUE(yes->hasFocus());
    EXPECT_EQ(QCursor::pos(), yes->mapToGlobal(yes->rect().center()));
    // Escape does not close the box: it has no cancel button and no close box.
    kvi_test::PressKey(yes, Qt::Key_Escape);
    EXPECT_TRUE(box->isVisible());
    // Without OK shown, a default value of 0 names no button.
    auto none = Box("x", 0x2);
    // A null result is a regular outcome here, so callers have to allow for it.
    EXPECT_EQ(none->DefaultButton(), nullptr);
}

TEST_F(InstallerMessageTest, BoxWithoutButtonsEnds15PixelsBelowItsText) {
    auto plain = Box("Notice", 0);
    EXPECT_EQ(plain->height(), plain->lblMsg->y() + plain->lblMsg->height() + 15);
    auto input = Box("Notice", 0x40);
    // The input box adds its 13 pixels before the margin: 13 + 15 = 28 below the label.
    EXPECT_EQ(input->height(), input->lblMsg->y() + input->lblMsg->height() + 13 + 15);
}

TEST_F(InstallerMessageTest, AmountTextsConvert) {
    struct Case {
        const char* text;
        std::int64_t amount;
        bool error;
    };
    // Text that does not begin with a number is 0 without an error, while a number followed by
    // other characters, or one too large, such as 1e999, gives 0 and records an error.
    const Case cases[] = {{"", 0, false},           {"0", 0, false},     {"12", 120000, false},
                          {"-3.25", -32500, false}, {".5", 5000, false}, {"abc", 0, false},
                          {"12x", 0, true},         {"1e999", 0, true}};
    for (const Case& c : cases) {
        // An error text stays until it is cleared, so one left by an earlier row would make a good
        // row look failed.
        Installer().LastErrorText.clear();
        EXPECT_EQ(kvi::CurrencyConversion(c.text), c.amount) << c.text;
        EXPECT_EQ(!Installer().LastErrorText.isEmpty(), c.error) << c.text;
        if (c.error) {
            EXPECT_TRUE(Installer().LastErrorText.endsWith(
                "\r occurred, at: Currency conversion function"));
        }
    }
}

TEST(InstallerHelpersTest, InsetFrameRingsLieJustOutsideTheRectangle) {
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&image);
        // After the ring count come left, width, top and height, in that order: columns 240 to 340
        // and rows 300 to 320. The first ring therefore lies on column 239, row 299, column 340
        // and row 320, and the second one pixel further out.
        kvi::DrawInsetFrame(p, 2, 240, 100, 300, 20);
    }
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
    EXPECT_EQ(image.pixel(260, 320), white);          // bottom line of the first ring
    EXPECT_EQ(image.pixel(238, 310), grey);           // left line of the second ring
    EXPECT_EQ(image.pixel(239, 310), grey);           // left line of the first ring
    EXPECT_EQ(image.pixel(340, 310), white);          // right line of the first ring
    EXPECT_EQ(image.pixel(260, 299), grey);           // top line of the first ring
    EXPECT_EQ(image.pixel(260, 310), qRgb(0, 0, 0));  // the inside stays
    image.save(QDir::tempPath() + "/kvinstall-inset-frame.png");

    QImage none(50, 50, QImage::Format_RGB32);
    none.fill(Qt::black);
    const QImage before = none;
    {
        QPainter p(&none);
        kvi::DrawInsetFrame(p, 0, 10, 10, 10, 10);
    }
    // With a count of 0 no ring is drawn, not even the first.
    EXPECT_EQ(none, before);
}

TEST(InstallerHelpersTest, WindowBorderIsWhiteTopLeftAndGreyBottomRight) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        kvi::DrawWindowBorder(p, 60, 40);
    }
    EXPECT_EQ(image.pixel(0, 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(30, 0), qRgb(255, 255, 255));
    // The grey lines lie on the last column and row inside the given size, 60 - 1 = 59 and 40 - 1
    // = 39.
    EXPECT_EQ(image.pixel(59, 20), qRgb(128, 128, 128));
    EXPECT_EQ(image.pixel(30, 39), qRgb(128, 128, 128));
}

TEST(InstallerHelpersTest, CentringKeepsTheSizeAndLeavesMinimizedWindowsAlone) {
    QWidget w;
    w.resize(200, 100);
    w.move(3, 4);
    kvi::CenterFormOnScreen(w);
    const QRect area = kvi::WorkArea();
    EXPECT_EQ(w.size(), QSize(200, 100));
    // The frame's width is used rather than the 200 of the contents, so that window decorations
    // are centred as well.
    EXPECT_EQ(w.x(), area.left() + (area.width() - w.frameGeometry().width()) / 2);
    QWidget minimized;
    minimized.resize(200, 100);
    minimized.move(3, 4);
    // The state is set without showing the window; CenterFormOnScreen() must leave the position at
    // (3, 4).
    minimized.setWindowState(Qt::WindowMinimized);
    kvi::CenterFormOnScreen(minimized);
    EXPECT_EQ(minimized.pos(), QPoint(3, 4));
}

}  // namespace
