/*
 * Composes the visible table from the build picture. ShowTable copies that picture into `table`
 * and paints the changing things over it in a fixed order, from the grids and the puck to messages
 * and the tool in hand, then refreshes the window and the status boxes. Steps run through
 * GuardedStep, so a failed one is recorded and the next still runs. Sprite drawing goes through
 * the slots of SpriteSeams, and an empty slot is skipped. InstallTableView ties these routines to
 * the drawing seams and the game hooks, while CheckRingTick drives the flashing of bets.
 */
#include "table/visible_table.h"

#include <cmath>
#include <utility>

#include "ports/lang_text.h"
#include "runtime/rounding.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "table/bet_entry_box.h"
#include "table/hit_map.h"
#include "table/sprite_seams.h"
#include "table/status_box_layout.h"
#include "table/table_drawing.h"
#include "table/table_marks.h"
#include "table/table_shapes.h"
#include "table/table_view.h"

namespace kv {

// One shared set, made at the first call. Callers get a reference, so a slot filled through it is
// seen by all the routines here.
SpriteSeams& spriteSeams() {
    static SpriteSeams seams;
    return seams;
}

namespace {

constexpr const char* kWhere = "ShowTable";

// flashPhase alternates between 0 and a non-zero value; the bets are hidden during the non-zero
// half, and not at all while flashing is off.
bool FlashHidden(const TableView& view) { return view.flashBets && view.flashPhase != 0; }

bool Positive(int seat, int bet) { return std::as_const(gs()).BetAmount(seat, bet) > Money(); }

// The dotted grid over one half's Don't Come boxes, from x0 on.
void DontComeGrid(Picture& table, double x0) {
    const Pen old = table.SelectPen(CreatePen(PS_DOT, 1, TableColour(1)));
    auto line = [&](double x1, double y1, double x2, double y2) {
        // Both coordinates go into each mapping, because on a turned table the pixel x depends on
        // the layout y as well.
        table.LineF(LayoutX(x1, y1), LayoutY(x1, y1), LayoutX(x2, y2), LayoutY(x2, y2));
    };
    line(x0, 32, x0 + 324, 32);
    line(x0, 78, x0 + 324, 78);
    // Seven uprights, 54 units apart, bound six boxes; 6 * 54 is the 324 units of the horizontal
    // lines. From 226 they end at 550.
    for (int k = 0; k <= 6; ++k) line(x0 + 54 * k, 32, x0 + 54 * k, 78);
    table.SelectPen(old);
}

void DontComeGrids(Picture& table) {
    for (int half = 0; half < 2; ++half) {
        bool any = false;
        // Half 0 covers seats 1 to 4 and half 1 seats 5 to 8. The first seat with money on one of
        // the bets 7 to 12 ends both loops, and that half gets its grid.
        for (int seat = 1 + 4 * half; seat <= 4 + 4 * half && !any; ++seat) {
            for (int bet = 7; bet <= 12 && !any; ++bet) any = Positive(seat, bet);
        }
        if (any) GuardedStep(kWhere, [&] { DontComeGrid(table, half == 0 ? 226 : 697); });
    }
}

// A progress circle of `radius` units about a layout point, as an outline.
void ProgressCircle(Picture& table, double lx, double ly, double radius) {
    const GameState& g = gs();
    const Pen oldPen = table.SelectPen(CreatePen(PS_SOLID, 1, TableColour(1)));
    // The null brush leaves whatever is printed inside the circle visible.
    const Brush oldBrush = table.SelectBrush(NullBrush());
    const PixelPoint p = LayoutPixel(lx, ly);
    // The radius follows the table's scale: 10 units at a scale of 0.5 give 5 pixels.
    table.CircleF(p.x, p.y, radius * g.TableScaleX);
    table.SelectPen(oldPen);
    table.SelectBrush(oldBrush);
}

void ProgressText(TablePictures& pictures, const std::string& text, int colour, double lx,
                  double ly) {
    const GameState& g = gs();
    pictures.table.SetTextColor(TableColour(colour));
    // Height and angle follow the view, so the text shrinks and turns with the table: 16 units at
    // a scale of 0.5 are asked for as 8.
    PrintRotatedText(pictures, 1, QString::fromStdString(text), LayoutX(lx, ly), LayoutY(lx, ly),
                     QStringLiteral("Arial"), PixelRound(16 * g.TableScaleX), 400,
                     g.TableAngle * 10, false, false, false);
}

void ProgressMarks(TablePictures& pictures) {
    const GameState& g = gs();
    Picture& table = pictures.table;
    switch (g.PropBetsLayout) {
        case 1:
            if (g.UseFireBet == 0) break;
            for (int k = 0; k <= 5; ++k) {
                // Bit k stands for circle k. A value of 5 has bits 0 and 2 set and marks the
                // circles at x = 571 and 613.
                if ((g.FirePointsMade >> k & 1) != 0) {
                    GuardedStep(kWhere, [&] { ProgressCircle(table, 571 + 21 * k, 142, 10); });
                }
            }
            break;
        case 3:
            for (int t = 2; t <= 12; ++t) {
                // Bit t stands for the total t, and 7 has no circle.
                if (t == 7 || (g.SmallTallRolled >> t & 1) == 0) continue;
                GuardedStep(kWhere, [&] {
                    // The totals form two rows of five: 2 to 6 run from x = 573 to 673 at y = 144,
                    // and 8 to 12 from 573.5 to 673.5 at y = 214.
                    if (t <= 6) {
                        ProgressCircle(table, 523 + 25 * t, 144, 10);
                    } else {
                        ProgressCircle(table, 373.5 + 25 * t, 214, 10);
                    }
                });
            }
            // At most four small circles are drawn, however high the count: six rolls still give
            // four, at x = 590 to 689.
            for (int k = 1; k <= g.RollsWithoutSeven && k <= 4; ++k) {
                GuardedStep(kWhere, [&] { ProgressCircle(table, 557 + 33 * k, 322, 2); });
            }
            break;
        case 4:
            GuardedStep(kWhere, [&] {
                ProgressText(pictures, "points won: " + std::to_string(g.SharpShooterPoints), 41,
                             g.SharpShooterPoints > 9 ? 578 : 583, 253);
            });
            GuardedStep(kWhere, [&] {
                ProgressText(pictures, "passes: " + std::to_string(g.RideTheLinePasses), 42,
                             g.RideTheLinePasses > 9 ? 589 : 593, 388);
            });
            break;
        default:
            break;
    }
}

// Whether the centre layout shows a bet's checks: the centre bets only with their
// layout; C and E always, Midway always while it stands in the corners.
bool CentreBetShown(int bet) {
    const GameState& g = gs();
    // Bets outside 52 to 93, and bet 62, pass whatever the layout. The others depend on
    // PropBetsLayout: bet 70 shows with layout 2 and is left out with layout 3.
    if (bet < 52 || bet > 93 || bet == 62) return true;
    if (bet == 90 && g.UseBig68 == 0) return true;
    switch (g.PropBetsLayout) {
        case 1:
            return bet <= 63 || bet == 93;
        case 2:
            // With UseBig68 set, bet 90 shows in layout 2 alone; the zero case has already
            // returned above.
            return (bet >= 64 && bet <= 83) || (bet == 90 && g.UseBig68 != 0);
        case 3:
            return bet >= 84 && bet <= 89;
        case 4:
            return bet == 91 || bet == 92;
        default:
            return false;
    }
}

template <typename Seam, typename... A>
void CallSeam(const Seam& seam, A&&... args) {
    // A slot that is not filled does nothing, and an error inside a filled one is recorded under
    // ShowTable without stopping the caller.
    if (seam) GuardedStep(kWhere, [&] { seam(std::forward<A>(args)...); });
}

void ClickModePrompt(TablePictures& pictures) {
    const GameState& g = gs();
    std::string text;
    switch (g.TableClickMode) {
        case 1:
            text = "Click the bet to call ON";
            break;
        case 2:
            text = "Click the bet to call OFF";
            break;
        case 3:
            text = "Click the bet to buy";
            break;
        case 4:
            text = "Click the bet to remove";
            break;
        default:
            // Modes above 10 name the selected player. The index is checked before the lookup, so
            // one outside 0 to 8 leaves the prompt without a name. Other modes, such as 0 or 5,
            // leave the text empty and print nothing.
            if (g.TableClickMode > 10) {
                const int p = g.SelectedPlayer;
                text = LangText(g.Language, 12, {}) +
                       (p >= 0 && p <= 8 ? g.PlayerNames(p) : std::string());
            }
            break;
    }
    if (!text.empty()) PrintTableMessage(pictures, text);
}

// The lammer of the tool in the selected player's hand at the seat's tool mark.
void ToolInHand(TablePictures& pictures) {
    GameState& g = gs();
    const int tool = g.SelectedTool;
    int x = 0;
    int y = 0;
    // The tool number is tested first, so ToolMarkCentre is asked for tools 990 to 992 alone. The
    // position is used when it returns true.
    if (tool < 990 || tool > 992 || !ToolMarkCentre(g.SelectedPlayer, x, y)) return;
    // The ring's centre is kept in layout units, before the mapping to pixels.
    g.ChipRingX = x;
    g.ChipRingY = y;
    // Cell 0 of the lammer strip is the mask, so the pictures start at cell 1: tool 992 takes cell
    // 1, 991 cell 2 and 990 cell 3.
    const int cell = tool == 990 ? 3 : tool == 991 ? 2 : 1;
    const int r = g.LammerRadius;
    const int left = PixelRound(LayoutX(x, y) - r);
    const int top = PixelRound(LayoutY(x, y) - r);
    // The AND with the mask has to come before the XOR with the picture, which then fills the
    // prepared shape. With a radius of 10, tool 991 is read from x = 1 + 20 * 2 = 41.
    pictures.table.BitBlt(left, top, 2 * r, 2 * r, pictures.lammers, 1, 1, SRCAND);
    pictures.table.BitBlt(left, top, 2 * r, 2 * r, pictures.lammers, 1 + 2 * r * cell, 1,
                          SRCINVERT);
}

}  // namespace

void ShowTable(TableView& view) {
    GameState& g = gs();
    // Returning here leaves the last table on view, and the window is not refreshed either.
    if (g.HyperDriveActive != 0 || g.StoppedByPlayer != 0) return;
    TablePictures& pictures = view.pictures;
    const SpriteSeams& sprites = spriteSeams();
    GuardedStep(kWhere, [&] {
        // The copy wipes everything the previous call painted, so whatever should stay visible has
        // to be drawn again below.
        pictures.table.BitBlt(0, 0, pictures.build.Width(), pictures.build.Height(), pictures.build,
                              0, 0, SRCCOPY);
    });
    DontComeGrids(pictures.table);
    CallSeam(sprites.DrawPuck, pictures);
    ProgressMarks(pictures);
    // The amounts take the place of the checks and of the buy, lay and ON/OFF lammers; the two are
    // not drawn together.
    if (g.MainWindow.mnuDisplayBetAmounts != 0) {
        CallSeam(sprites.DrawBetAmounts, pictures, FlashHidden(view));
    } else {
        DrawChecks(view);
        DrawAllPlayersBets(view);
    }
    CallSeam(sprites.DrawDiceAtShooter, pictures);
    PositionBetEntryBox(view);
    if (g.AutoBetsRunning != 0 && !(view.hotKeyRunning && view.hotKeyRunning())) {
        GuardedStep(kWhere, [&] { PrintTableMessage(pictures, "Auto-Betting"); });
    }
    GuardedStep(kWhere, [&] { ClickModePrompt(pictures); });
    GuardedStep(kWhere, [&] { ToolInHand(pictures); });
    // The refresh comes after all the painting on the table picture, so the window does not show a
    // half-drawn table.
    if (view.refreshTable) view.refreshTable();
    GuardedStep(kWhere, [&] { DrawStatusBoxes(view.status); });
}

void DrawChecks(TableView& view) {
    const GameState& g = gs();
    TablePictures& pictures = view.pictures;
    int count = g.ChipListCount;
    if (count < 0 || count > kChipListRows) {
        // A count out of range is recorded as an error and then clamped, so drawing goes on: -1
        // draws no rows, and a count above kChipListRows draws them all.
        GuardedStep(kWhere, [] { Raise(ErrorNumber::SubscriptOutOfRange); });
        count = count < 0 ? 0 : kChipListRows;
    }
    const bool hideSelected = FlashHidden(view);
    for (int row = 1; row <= count; ++row) {
        const ChipDisplayEntry& e = g.ChipList(row);
        if (e.bet == 0) continue;
        GuardedStep(kWhere, [&] {
            // The returns in this block leave the guarded step alone, and the loop goes on with
            // the next row.
            if (!CentreBetShown(e.bet)) return;
            // A check on bets 31 to 36 gives way when the same seat has money on the bet six
            // higher: 33 is not drawn while 39 is up.
            if (e.bet >= 31 && e.bet <= 36 && Positive(e.seat, e.bet + 6)) return;
            // While the selected player's bets flash, that seat's entries with a bet number of 100
            // or more stay on view.
            if (hideSelected && e.seat == g.SelectedPlayer && e.bet < 100) return;
            DrawCheckAtSpot(pictures, pictures.table, e.x, e.y, e.check, g.CheckStyle);
        });
    }
}

void DrawAllPlayersBets(TableView& view) {
    const GameState& g = gs();
    const SpriteSeams& sprites = spriteSeams();
    TablePictures& pictures = view.pictures;
    auto onOff = [&](int seat, int bet) {
        if (!Positive(seat, bet) || !sprites.ShowsOnOffLammer) return;
        // If the question itself fails, shows stays false and no lammer is drawn.
        bool shows = false;
        GuardedStep(kWhere, [&] { shows = sprites.ShowsOnOffLammer(seat, bet); });
        if (shows) CallSeam(sprites.DrawOnOffLammer, pictures, seat, bet);
    };
    for (int seat = 1; seat <= 8; ++seat) {
        if (FlashHidden(view) && seat == g.SelectedPlayer) continue;
        // The buy lammers (bets 37 to 42) and lay lammers (bets 1 to 6) are drawn before the
        // ON/OFF lammers, which therefore lie on top where they meet.
        for (int bet = 37; bet <= 42; ++bet) {
            if (Positive(seat, bet)) CallSeam(sprites.DrawBuyLammer, pictures, seat, bet);
        }
        for (int bet = 1; bet <= 6; ++bet) {
            if (Positive(seat, bet)) CallSeam(sprites.DrawLayLammer, pictures, seat, bet);
        }
        for (int bet = 1; bet <= 51; ++bet) onOff(seat, bet);
        // The same condition under which CentreBetShown lets bet 90 through, so its lammer does
        // not appear without the checks.
        if (g.PropBetsLayout == 2 || g.UseBig68 == 0) onOff(seat, 90);
        if (g.PropBetsLayout == 1) {
            for (int bet = 52; bet <= 63; ++bet) onOff(seat, bet);
        } else if (g.PropBetsLayout == 2) {
            for (int bet = 64; bet <= 83; ++bet) onOff(seat, bet);
        }
    }
}

void PrintTableMessage(TablePictures& pictures, const std::string& text) {
    Picture& table = pictures.table;
    // The negative height asks for a character height rather than a cell height. The font must be
    // selected before the text is measured below.
    table.SelectFont(CreateFontA(-CharHeightFromPoints(30), 0, FW_BOLD, false, false, false,
                                 QStringLiteral("Arial")));
    const QString q = QString::fromStdString(text);
    const QSize extent = table.GetTextExtent(q);
    // Centred on the picture, not on the layout, so the message stays in the middle and upright
    // however the table is moved or turned.
    const double x = (table.Width() - extent.width()) / 2.0;
    const double y = (table.Height() - extent.height()) / 2.0;
    table.SetTextColor(RGB(128, 128, 128));
    // The grey copy goes down first as a shadow; the black text then covers it, 3 pixels further
    // left and 1 higher.
    table.TextOutF(x, y, q);
    table.SetTextColor(0);
    table.TextOutF(x - 3, y - 1, q);
}

void PositionBetEntryBox(TableView& view) {
    GameState& g = gs();
    TablePictures::KeyInBox& box = view.pictures.keyIn;
    GuardedStep("PositionBetEntryBox", [&] {
        const BetEntryBoxPlace place = PlaceBetEntryBox(box.width, box.height);
        // Place and text are updated even while the box is hidden. The help topic and the text
        // selection change only while it is visible.
        g.MainWindow.EnterBetLeft = static_cast<float>(place.left);
        g.MainWindow.EnterBetTop = static_cast<float>(place.top);
        box.text = place.text;
        if (g.MainWindow.EnterBetVisible != 0) {
            view.helpTopic = place.bet;
            if (view.selectKeyInText) view.selectKeyInText();
        }
    });
}

void CheckRingTick(TableView& view) {
    ++view.chipRingTick;
    // The tick runs 1, 2, 3, 4 and back to 1, so a flash phase lasts four ticks.
    if (view.chipRingTick > 4) {
        view.chipRingTick = 1;
        if (view.flashBets) {
            // The complement switches between 0 and -1, the two states FlashHidden tells apart.
            view.flashPhase = ~view.flashPhase;
            // The redraw must come before the ring is blinked, since it copies the build picture
            // over the whole table.
            ShowTable(view);
        }
    }
    gs().ChipRingTick = view.chipRingTick;  // the frame the ring draws
    CallSeam(spriteSeams().BlinkChipRing, view.pictures);
}

void SetStatusBoxSize(TableView& view, int sizeIndex) {
    GameState& g = gs();
    g.StatusBoxSizeIndex = sizeIndex;
    // The new size is set first, because the automatic table size below is worked out from the
    // boxes' width and height.
    view.status.SetSize(sizeIndex);
    if (g.MainWindow.mnuAutoSize != 0) {
        AutoSizeTable(TableWindowArea{view.clientWidth, view.clientHeight, g.StatusBoxLayout,
                                      static_cast<double>(view.status.width),
                                      static_cast<double>(view.status.height)});
        DrawTable(view.pictures);
    }
    DrawStatusBoxes(view.status);
    // The boxes are redrawn and arranged with auto-size off too; then the table itself keeps its
    // size.
    ArrangeStatusBoxes(view.clientWidth, view.clientHeight);
}

// Several of these functions capture the view by reference, so it must outlive the seams and
// hooks. Installing another view replaces the slots set here.
void InstallTableView(TableView& view) {
    TableDrawSeams& seams = tableDrawSeams();
    seams.DrawTableHotspots = [](TablePictures& p) { DrawTableHotspots(p); };
    seams.PlaceStatusBoxesNearPlayers = [](TablePictures&) { PlaceStatusBoxesNearPlayers(); };
    seams.PositionBetEntryBox = [&view](TablePictures&) { PositionBetEntryBox(view); };
    seams.ShowTable = [&view](TablePictures&) { ShowTable(view); };
    GameHooks& h = hooks();
    h.ShowTable = [&view] { ShowTable(view); };
    h.DrawStatusBoxes = [&view] { DrawStatusBoxes(view.status); };
    // The client size is read when the hook runs, not when it is installed, so later changes of
    // the window size are taken up.
    h.ArrangeStatusBoxes = [&view] { ArrangeStatusBoxes(view.clientWidth, view.clientHeight); };
    h.BringStatusBoxToFront = [&view](int seat) { view.status.BringToFront(seat); };
    h.StatusBoxSizeClick = [&view](int sizeIndex) { SetStatusBoxSize(view, sizeIndex); };
    h.DrawTable = [&view] { DrawTable(view.pictures); };
    // A bet called ON or OFF shows its lammer at once.
    h.DrawOnOffLammer = [&view](int seat, int bet) {
        // The lammer goes straight onto the current table picture, followed by a refresh, without
        // composing the whole table again.
        CallSeam(spriteSeams().DrawOnOffLammer, view.pictures, seat, bet);
        if (view.refreshTable) view.refreshTable();
    };
}

}  // namespace kv
