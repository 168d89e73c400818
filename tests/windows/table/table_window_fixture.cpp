/*
 * Opens the real table window on a prepared game and drives it with synthetic mouse events. A test
 * finds a pixel for a spot code by searching the painted hit map, then hands that pixel to Press,
 * MoveTo or Release, which send it to the table picture. The search sees the map as last drawn, so
 * seating changes need a Relayout first. Events go through sendEvent, so they are handled before
 * the call returns.
 */
#include "table_window_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <vector>

#include "roll/random_generators.h"
#include "roll/roll_services.h"
#include "roll/seed_random_generators.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/players.h"
#include "table/hit_map.h"
#include "table/seat_commands.h"
#include "table/table_pictures.h"
#include "table/table_view.h"

namespace kv::test {

void TableWindowBase::SetUp() {
    FreshGame::SetUp();
    rollServices() = RollServices{};
    table = std::make_unique<frmCrapTable>();
    table->show();
    // The defaults again, now that the table's routines are in place (as at start-up).
    SetDefaults();
    // These settings follow SetDefaults so that it cannot overwrite them.
    GameState& g = gs();
    g.ProgramFolder = folder.string() + "/";
    g.RollThrottle = 12;
    g.EventsLogFileName = Path("Events Log.txt");
    g.BetNeededToShoot = 0;  // the shooter may roll without a line bet
    g.RngType = 1;
    // The fixed seed starts every test from the same generator state, so its rolls can be
    // repeated.
    ApplySeed(ProgramGenerators(), 1, 12345, g.LcgSeed);
}

void TableWindowBase::TearDown() {
    // Goes first so that the windows it owns die with it and the scan below meets only the rest.
    table.reset();
    // Windows of the game that the table did not own (opened without Ctrl) go too, so
    // that the next test finds none of them open.
    std::vector<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->parentWidget() == nullptr && (w->inherits("QMainWindow") || w->inherits("QDialog")))
            left.emplace_back(w);
    }
    // Deleting one window may destroy another in the list; its QPointer then reads null, and
    // deleting null does nothing.
    for (const QPointer<QWidget>& w : left) delete w.data();
    rollServices() = RollServices{};
    FreshGame::TearDown();
}

void TableWindowBase::Seat(int seat, const char* name, int bankroll) {
    GameState& g = gs();
    ClearPlayer(seat);
    g.PlayerNames(seat) = name;
    // Goes up on every call, whatever the seat held before.
    g.PlayerCount += 1;
    SetPlayerBankroll(seat, Money::FromWhole(bankroll));
}

void TableWindowGame::SetUp() {
    TableWindowBase::SetUp();
    Seat(1, "Ann", 1000);
    GameState& g = gs();
    g.Shooter = g.OriginalShooter = 1;
    g.SelectedPlayer = 1;
    g.SelectedTool = 1;
    // Comes last so that the table is laid out with Ann already seated and selected.
    table->Relayout();
}

QPoint TableWindowBase::PixelOf(int code, bool ownHalf) const {
    return PixelOfSpot(*table, code, ownHalf);
}

QPoint PixelOfSpot(frmCrapTable& table, int code, bool ownHalf) {
    const TablePictures& p = table.tablePictures();
    // Samples every second pixel of every second row, so a spot one pixel wide can be passed over.
    for (int y = 0; y < p.hotspots.Height(); y += 2) {
        for (int x = 0; x < p.hotspots.Width(); x += 2) {
            if (SpotAt(p, x, y) != code) continue;
            const int lx = PixelToLayout(x, y).x;
            // Layout x from 600 to 700 counts for neither half: 650 is refused whichever is asked
            // for.
            if (ownHalf ? lx < 600 : lx > 700) return {x, y};
        }
    }
    return {-1, -1};
}

void TableWindowBase::Press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    // The pointer arrives with no button held before the press, as a real mouse would.
    MoveTo(at);
    QWidget* pic = table->picTable();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), pic->mapToGlobal(QPointF(at)), button,
                      button, mods);
    QApplication::sendEvent(pic, &press);
}

void TableWindowBase::MoveTo(QPoint at, Qt::MouseButtons held) {
    QWidget* pic = table->picTable();
    QMouseEvent move(QEvent::MouseMove, QPointF(at), pic->mapToGlobal(QPointF(at)), Qt::NoButton,
                     held, Qt::NoModifier);
    QApplication::sendEvent(pic, &move);
}

void TableWindowBase::Release(QPoint at, Qt::MouseButton button) {
    QWidget* pic = table->picTable();
    // Qt's button state describes the moment after the release, so it is empty here, while Press
    // names its button twice.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), pic->mapToGlobal(QPointF(at)),
                        button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pic, &release);
}

}  // namespace kv::test
