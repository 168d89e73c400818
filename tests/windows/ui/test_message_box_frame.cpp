// The message box as it stands on the screen: its outer size is the width and height it
// works out, its inside that size less the frame the platform gives it, so the icon
// keeps 15 pixels to the inside's right edge and the last row 15 pixels below it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "state/show_message.h"
#include "ui/message_box.h"
#include "ui_test_support.h"

namespace kv {
namespace {

class MessageBoxFrame : public test::UiWindowTest {};

struct FrameCase {
    const char* name;
    std::uint32_t options;
    int iconWidth;  // twips added for the icon: (40 + 15) x 15, or 0
    bool buttons;   // the last row is the buttons' (else the text's)
};

TEST_F(MessageBoxFrame, ShownBoxTakesItsSizeWithTheFrame) {
    const FrameCase cases[] = {
        {"stop_ok", 0x201, 55 * 15, true},
        {"question_yes_no_field", 0x2446, 55 * 15, true},
        {"two_fields_no_icon", 0xC9, 0, true},
        {"centred_notice", 0x4000000, 0, false},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool checked = false;
        test::WhenModalShows<frmMsg>([&](frmMsg& box) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
            // Let the platform frame the window and the box follow it.
            test::WaitUntil([&] { return box.frameGeometry().size() != box.size(); }, 300);
            QCoreApplication::processEvents();
            const QRect outer = box.frameGeometry();
            const QSize frame = outer.size() - box.size();
            // W = label width x 15 + 1300 twips, plus the icon's.
            const int labelWidth = box.lblMsg->width();
            EXPECT_EQ(
                outer.width(),
                static_cast<int>(std::nearbyint((labelWidth * 15.0 + 1300 + c.iconWidth) / 15)));
            EXPECT_EQ(box.width(), outer.width() - frame.width());
            if (c.iconWidth > 0) {
                const QWidget* icon = box.findChild<QWidget*>(QStringLiteral("picDisplay"));
                ASSERT_NE(icon, nullptr);
                EXPECT_EQ(icon->x() + icon->width(), box.width() - 15);
            }
            int last = box.lblMsg->y() + box.lblMsg->height();
            for (QLineEdit* f : box.txtInput)
                if (f->isVisible()) last = f->y() + f->height();
            for (QPushButton* b : box.cmdButton)
                if (b->isVisible()) last = b->y() + b->height();
            EXPECT_EQ(box.height(), last + 15);
            EXPECT_EQ(outer.height(), box.height() + frame.height());
            // The pixels: the dark grey border line is the inside's last row, 15 below
            // the last control; the row above it is the background.
            const QImage shot = box.grab().toImage();
            test::SaveScreenshot(box, QStringLiteral("message_frame_%1").arg(c.name));
            EXPECT_EQ(shot.height(), last + 15);
            const int x = box.width() / 2;
            EXPECT_EQ(shot.pixelColor(x, shot.height() - 1), QColor(0x80, 0x80, 0x80));
            EXPECT_EQ(shot.pixelColor(x, shot.height() - 2), box.palette().color(QPalette::Window));
            checked = true;
            if (c.buttons) {
                for (QPushButton* b : box.cmdButton)
                    if (b->isVisible()) {
                        b->click();
                        break;
                    }
            } else {
                box.done(0);
            }
        });
        gs().MsgText = "The box takes its size with the frame.";
        gs().MsgTitle = "Frame";
        gs().MsgOptions = static_cast<std::int32_t>(c.options);
        ShowMessage(1);
        EXPECT_TRUE(checked);
    }
}

}  // namespace
}  // namespace kv
