// The dice roll files window's colours as painted, in a light and a dark set (its
// headings, frames and options on the window's background, every text that takes the
// window's text colour in it), and recoloured while open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>

#include <vector>

#include "../../core/rollfiles/rollfiles_fixture.h"
#include "painted_colours.h"
#include "rollfiles/dice_roll_files_window.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/reload_open_forms.h"
#include "ui/window_helpers_qt.h"

namespace kv::test {
namespace {

// One colour pair under test: f1 goes into ColorTable(46), the window's background, and t1 into
// Back1TextColor. The name only labels failures and saved pictures.
struct RollFilesColourSet {
    const char* name;
    std::int32_t f1, t1;
};

class DiceRollFilesColoursTest : public RollFilesGame {
public:
    void SetUp() override {
        RollFilesGame::SetUp();
        // A twip is 1/1440 inch, so 15 twips per pixel is a 96 dpi screen (1440 / 15).
        gs().TwipsPerPixelX = gs().TwipsPerPixelY = 15;
        InstallDiceRollFilesWindow();
    }
    void TearDown() override {
        HideDiceRollFiles();
        // processEvents does not by itself run a pending deleteLater here, so deferred deletions
        // are sent by hand, before the base fixture takes the game state down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RollFilesGame::TearDown();
    }
};

TEST_F(DiceRollFilesColoursTest, EveryColouredControlShowsItsColours) {
    struct Row {
        std::vector<const char*> names;
        bool back;  // on the window's background, filled or shown through
        bool text;  // in the window's text colour
    };
    // The frames claim no text colour here; their captions are looked for separately, after these
    // rows.
    const std::vector<Row> rows = {
        {{"lblTitle(0)", "lblTitle(1)", "lblTitle(2)", "lblTitle(3)"}, true, true},
        {{"frameRolls", "frameRecorder", "frameRecordRolls", "frameOutput"}, true, false},
        {{"optInsertRolls(0)", "optInsertRolls(1)"}, true, true},
        {{"lblFormat", "lblLastRoll", "lblNextRoll", "lblTotalNum", "lblSelected", "lblFontSize",
          "lblTotalNumRolls", "lblNumRollsSelected", "lblLastRollNum"},
         true,
         true},
    };
    const RollFilesColourSet sets[] = {{"light", Rgb(255, 255, 192), Rgb(128, 0, 128)},
                                       {"dark", Rgb(0, 0, 96), Rgb(255, 255, 0)}};
    for (const RollFilesColourSet& set : sets) {
        GameState& g = gs();
        g.ColorTable(46) = set.f1;
        g.Back1TextColor = set.t1;
        // Brightness is a value of its own and does not follow from the colour set above, so it is
        // set with it: 250 for the light set, 34 for the dark one, either side of the 128 at which
        // the side arrows change their tinting.
        g.Back1Brightness = set.f1 == sets[0].f1 ? 250 : 34;
        const std::string path = Path("rolls.rol");
        WriteBytes(path, Rolls(40));
        g.DiceRollFileName = path;
        g.RollFileNextRoll = 1;
        frmDiceRollFiles* w = ShowDiceRollFiles(nullptr);
        // The saved place is applied once the window is shown; a resize before these events could
        // be undone by it.
        QCoreApplication::processEvents();
        w->resize(900, 600);
        QCoreApplication::processEvents();
        // Lays the controls out for 900 by 600 directly; the events after it let the repaint
        // finish before the grab.
        w->Form_Resize();
        QCoreApplication::processEvents();
        const QImage shot = w->grab().toImage();
        // Optional: with the variable naming a folder, the light set is saved there as
        // rollfiles_light.png. A failed save does not fail the test.
        const QString pictures = qEnvironmentVariable("KV_ROLLFILES_PICTURES");
        if (!pictures.isEmpty())
            shot.save(pictures + QStringLiteral("/rollfiles_%1.png").arg(QLatin1String(set.name)));
        for (const Row& row : rows) {
            for (const char* name : row.names) {
                const std::string where = std::string(set.name) + " set, " + name;
                QWidget* control = w->findChild<QWidget*>(QLatin1String(name));
                ASSERT_NE(control, nullptr) << where;
                // A control hidden in this layout has no pixels in the shot to judge.
                if (!control->isVisible()) continue;
                // A colour the row does not claim is passed as an invalid QColor.
                const QColor back = row.back ? GameColour(set.f1) : QColor();
                const QColor text = row.text ? GameColour(set.t1) : QColor();
                const std::string wrong = PaintedColoursDiffer(shot, control, back, text);
                EXPECT_TRUE(wrong.empty()) << where << ":" << wrong;
            }
        }
        // The captions of the four frames.
        for (const char* name :
             {"frameRolls", "frameRecorder", "frameRecordRolls", "frameOutput"}) {
            auto* frame = w->findChild<QGroupBox*>(QLatin1String(name));
            if (frame == nullptr || !frame->isVisible() || frame->title().isEmpty()) continue;
            // Only the top text line of the frame is searched, so that text in the same colour
            // further down cannot pass for the caption.
            const QRect top(PlaceInWindow(frame).topLeft(),
                            QSize(frame->width(), frame->fontMetrics().height()));
            EXPECT_GT(CountColour(shot, top, GameColour(set.t1), kTextSlack), 0)
                << set.name << " set, " << name;
        }
        HideDiceRollFiles();
        // Finishes any deferred deletion of this window, so that the next set opens one under its
        // own colours.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Both option buttons, checked and unchecked, show their state under a light, a dark
// and a black set.
TEST_F(DiceRollFilesColoursTest, TheOptionsShowTheirStateUnderEverySet) {
    const RollFilesColourSet sets[] = {{"light", Rgb(255, 255, 192), Rgb(128, 0, 128)},
                                       {"dark", Rgb(0, 0, 96), Rgb(255, 255, 0)},
                                       {"black", Rgb(0, 0, 0), Rgb(255, 255, 255)}};
    for (const RollFilesColourSet& set : sets) {
        GameState& g = gs();
        g.ColorTable(46) = set.f1;
        g.Back1TextColor = set.t1;
        // Only the light background gets 250; dark and black both get 34.
        g.Back1Brightness = set.f1 == sets[0].f1 ? 250 : 34;
        frmDiceRollFiles* w = ShowDiceRollFiles(nullptr);
        w->resize(900, 600);
        QCoreApplication::processEvents();
        w->Form_Resize();
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->findChild<QWidget*>(QStringLiteral("optInsertRolls(0)"))->isVisible());
        // Each difference is added as a failure without stopping, so one run reports them for all
        // three sets.
        for (const std::string& wrong : IndicatorsDiffer(w))
            ADD_FAILURE() << set.name << " set: " << wrong;
        HideDiceRollFiles();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Recoloured while open (the colours changed, the open windows reloaded), the window keeps
// nothing of the old background, its side arrows' kept pictures among them.
TEST_F(DiceRollFilesColoursTest, AReloadAfterNewColoursLeavesNoOldBackground) {
    GameState& g = gs();
    const std::int32_t oldBack = Rgb(255, 255, 192);
    g.ColorTable(46) = oldBack;
    g.Back1Brightness = 250;
    const std::string path = Path("rolls.rol");
    WriteBytes(path, Rolls(40));
    g.DiceRollFileName = path;
    g.RollFileNextRoll = 1;
    frmDiceRollFiles* w = ShowDiceRollFiles(nullptr);
    w->resize(900, 600);
    QCoreApplication::processEvents();
    // Without the old colour on show first, finding none of it later would prove nothing. The grab
    // also paints the window under the old colours before they change.
    ASSERT_GT(CountColour(w->grab().toImage(), w->rect(), GameColour(oldBack)), 0);
    g.ColorTable(46) = Rgb(0, 0, 96);
    g.Back1Brightness = 34;
    // An empty hook, so that a call to it during the reload cannot replace the colours just set.
    hooks().SetContrastColors = [] {};
    ReloadOpenForms();
    QCoreApplication::processEvents();
    const QImage shot = w->grab().toImage();
    EXPECT_EQ(CountColour(shot, shot.rect(), GameColour(oldBack)), 0);
    // The new background must be there too; a blank window would also hold none of the old one.
    EXPECT_GT(CountColour(shot, shot.rect(), QColor(0, 0, 96)), 0);
}

}  // namespace
}  // namespace kv::test
