// The real main table window on a fresh game with one player seated at seat 1, for the
// tests that drive it under the offscreen platform.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <gtest/gtest.h>

#include <memory>

#include "roll/roll_services.h"
#include "roll/seed_random_generators.h"
#include "roll/random_generators.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/crap_table_window.h"
#include "table/hit_map.h"
#include "table/table_pictures.h"
#include "table/table_view.h"

namespace kv::test {

// The real window on a fresh game with one player seated at seat 1 holding a 1-check.
class TableWindowGame : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        rollServices() = RollServices{};
        table = std::make_unique<frmCrapTable>();
        table->show();
        // The defaults again, now that the table's routines are in place (as at start-up).
        SetDefaults();
        GameState& g = gs();
        g.ProgramFolder = folder.string() + "/";
        ClearPlayer(1);
        g.PlayerNames(1) = "Ann";
        g.PlayerCount = 1;
        g.Shooter = g.OriginalShooter = 1;
        SetPlayerBankroll(1, Money::FromWhole(1000));
        g.SelectedPlayer = 1;
        g.SelectedTool = 1;
        g.RollThrottle = 12;
        g.EventsLogFileName = Path("Events Log.txt");
        g.BetNeededToShoot = 0;  // the shooter may roll without a line bet
        g.RngType = 1;
        ApplySeed(ProgramGenerators(), 1, 12345, g.LcgSeed);
        table->Relayout();
    }
    void TearDown() override {
        table.reset();
        rollServices() = RollServices{};
        FreshGame::TearDown();
    }

    // A pixel of the visible table whose map code is `code` and whose layout point lies
    // on seat 1's half of the layout (or beyond the middle of the other half).
    QPoint PixelOf(int code, bool ownHalf = true) const {
        const TablePictures& p = table->tablePictures();
        for (int y = 0; y < p.hotspots.Height(); y += 2) {
            for (int x = 0; x < p.hotspots.Width(); x += 2) {
                if (SpotAt(p, x, y) != code) continue;
                const int lx = PixelToLayout(x, y).x;
                if (ownHalf ? lx < 600 : lx > 700) return {x, y};
            }
        }
        return {-1, -1};
    }

    void Press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* pic = table->picTable();
        QMouseEvent move(QEvent::MouseMove, QPointF(at), pic->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, mods);
        QApplication::sendEvent(pic, &move);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), pic->mapToGlobal(QPointF(at)), button,
                          button, mods);
        QApplication::sendEvent(pic, &press);
    }

    std::unique_ptr<frmCrapTable> table;
};

}  // namespace kv::test
