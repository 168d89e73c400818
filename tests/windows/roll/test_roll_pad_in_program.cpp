// The roll pad and the settings boxes of continuous rolling in the program as main()
// builds it: the palette, the screen and the message box are the program's own.
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "installed_game.h"
#include "roll/game_seeding.h"
#include "roll/new_session.h"
#include "ui/palette_window.h"

namespace kv::test {
namespace {

class PadInProgram : public InstalledGame {
public:
    frmRYON* OpenPad() {
        Table().menuItem("mnuRollYourOwnNumbers")->trigger();
        QCoreApplication::processEvents();
        return RollPadWindow();
    }
};

int PixelsOf(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

TEST_F(PadInProgram, ButtonColorOpensThePaletteOnThePadAndRecoloursItWhileAColourIsPicked) {
    StartUp();
    frmRYON* pad = OpenPad();
    ASSERT_NE(pad, nullptr);
    const QRgb picked = qRgb(17, 200, 99);
    ASSERT_EQ(PixelsOf(pad->PadPicture(), picked), 0);
    bool opened = false;
    int pickedWhileOpen = 0;
    {
        ModalResponder answers([&](QWidget& modal) {
            auto* palette = qobject_cast<frmColorPal*>(&modal);
            ASSERT_NE(palette, nullptr) << modal.metaObject()->className();
            opened = true;
            EXPECT_EQ(palette->Palette().Target(), 1);
            EXPECT_EQ(palette->parentWidget(), &Table());
            palette->optColor[ColorPalette::kSetAll]->click();
            palette->hsbColor[0]->setValue(17);
            palette->hsbColor[1]->setValue(200);
            palette->hsbColor[2]->setValue(99);
            pickedWhileOpen = PixelsOf(pad->PadPicture(), picked);
            palette->cmdOK->click();
        });
        pad->mnuButtonColor->trigger();
    }
    EXPECT_TRUE(opened);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(gs().RYONColors(slot), 99 * 65536 + 200 * 256 + 17) << slot;
    // Every button of the pad took the colour as it was picked.
    EXPECT_GT(pickedWhileOpen, pad->PadPicture().width() * pad->PadPicture().height() / 3);
}

TEST_F(PadInProgram, APadSavedOffTheScreenComesBackOnIt) {
    StartUp();
    GameState& g = gs();
    g.RYONFormLeft = 200000;
    g.RYONFormTop = 300000;
    g.RYONFormWidth = 4000;
    g.RYONFormHeight = 2500;
    frmRYON* pad = OpenPad();
    ASSERT_NE(pad, nullptr);
    const ScreenRect work = ports().Screen().WorkArea();
    const QRect outer = pad->frameGeometry();
    const int frame = outer.height() - pad->height();
    // 400 twips of its width stay on the work area; its title bar ends at its bottom.
    EXPECT_EQ(g.RYONFormLeft, static_cast<float>(work.right() * 15 - 400));
    EXPECT_EQ(g.RYONFormTop, static_cast<float>(work.bottom() * 15 - frame * 15));
    EXPECT_EQ(outer.left(), work.right() - 27);
    EXPECT_EQ(outer.top(), work.bottom() - frame);
}

// The boxes that ask for a value open holding the value they would change.
TEST_F(PadInProgram, BoxesThatAskForAValueOpenHoldingIt) {
    StartUp();
    Seat(1, "Ann", 1000);
    frmRYON* pad = OpenPad();
    ASSERT_NE(pad, nullptr);
    const struct {
        const char* box;
        std::function<void()> ask;
        const char* shown;
    } boxes[] = {
        {"Auto-Roll delay on a new game", [pad] { pad->mnuSetAutoRollTimeDelay->trigger(); }, "1"},
        {"Auto-Stop",
         [pad] {
             gs().AutoStopRolls = Money::FromWhole(3);
             pad->mnuSetAutoStop->trigger();
         },
         "3"},
        {"beginning bankroll asked at a new session",
         [] {
             gs().BankrollInitType(1) = 1;
             gs().BankrollInitAmount(1) = Money::FromWhole(750);
             StartNewSession(-1, 0, -1, 0);
         },
         "750"},
        {"seed asked for",
         [] {
             gs().UseUserSeed = -1;
             gs().LastSeed = 4242;
             SeedGameGenerators(0);
         },
         "4242"},
    };
    for (const auto& b : boxes) {
        QString held = "(no box)";
        {
            ModalResponder answers([&](QWidget& modal) {
                auto* box = qobject_cast<frmMsg*>(&modal);
                ASSERT_NE(box, nullptr);
                held = box->txtInput[0]->isVisible() ? box->txtInput[0]->text() : "(no field)";
                ClickFirstShown(*box, {3, 0});  // Cancel where there is one
            });
            b.ask();
        }
        EXPECT_EQ(held.toStdString(), b.shown) << b.box;
    }
    // The bankroll box has only OK, which takes the amount it opened on.
    EXPECT_EQ(gs().Bankroll(1), Money::FromWhole(750));
}

}  // namespace
}  // namespace kv::test
