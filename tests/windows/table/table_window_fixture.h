// The real main table window on a fresh game with one player seated at seat 1 holding a
// 1-check, and the mouse as a test drives it over the table picture.
#pragma once

#include <QPoint>
#include <Qt>

#include <memory>

#include "state_fixture.h"
#include "table/crap_table_window.h"

namespace kv::test {

// A pixel of the visible table whose map code is `code` and whose layout point lies on
// seat 1's half of the layout (or beyond the middle of the other half); (-1, -1) if none.
QPoint PixelOfSpot(frmCrapTable& table, int code, bool ownHalf = true);

// The real window on a fresh game with nobody seated yet: a test seats its players with
// Seat, then lays the table out (Relayout).
class TableWindowBase : public FreshGame {
public:
    void SetUp() override;
    void TearDown() override;

    // Seats `name` at `seat` with `bankroll` whole dollars (not selected, not the shooter).
    void Seat(int seat, const char* name, int bankroll);

    // A pixel of the visible table whose map code is `code` and whose layout point lies
    // on seat 1's half of the layout (or beyond the middle of the other half).
    QPoint PixelOf(int code, bool ownHalf = true) const;

    // A move to `at` and a press there; a move with buttons held (a drag); a release.
    void Press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void MoveTo(QPoint at, Qt::MouseButtons held = Qt::NoButton);
    void Release(QPoint at, Qt::MouseButton button);

    std::unique_ptr<frmCrapTable> table;
};

// Ann at seat 1, selected and the shooter, holding a 1-check.
class TableWindowGame : public TableWindowBase {
public:
    void SetUp() override;
};

}  // namespace kv::test
