/*
 * Works out the roll pad's grid, buttons, label size and captions, and turns a click on it into a
 * roll. ChoosePadGrid settles the orientation and cell width. PadButtons then places the buttons,
 * and PadCellAt reads a cell back into a total, a pair or a face, so the two must agree for each
 * layout and orientation. A click becomes two dice, which are left in the shared game state
 * together with a pending flag before RollDice runs. A face picked for one die waits in the
 * caller's RollPadPicks until the other die has one too.
 */
#include "roll/roll_pad.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "ports/ports.h"
#include "roll/auto_roll.h"
#include "roll/random_generators.h"
#include "roll/roll_routine.h"
#include "roll/stop_questions.h"
#include "rules/bet_operations.h"
#include "state/game_state.h"

namespace kv {
namespace {

// Totals equally far from 7 share a colour entry: 7 gives 5, 6 and 8 give 4, and so on down to 0
// for 2 and 12.
int TotalColor(int total) { return 5 - std::abs(total - 7); }

// Commits a half-typed amount of the table's key-in box; false when it was refused.
bool KeyedInBetAccepted() {
    GameState& g = gs();
    // With the box hidden this returns before MsgText is looked at, so a message left over from
    // earlier cannot block the click.
    if (g.MainWindow.EnterBetVisible == 0) return true;
    ApplyKeyedInBet();
    // A refusal shows only as text in MsgText once the amount has been applied; an empty MsgText
    // means it was taken.
    return g.MsgText.empty();
}

// The triangle's cell of a pair: across, column t - 1 and the row along the column.
std::pair<int, int> TriangleCell(int die1, int die2, int orientation) {
    // The position along a line counts from the smallest second die the total allows. For 3 and 5
    // the total is 8, whose smallest second die is 2, so the cell is 7 along and 4 across.
    // PadCellAt holds the inverse of this; change both together.
    const int total = die1 + die2;
    const int along = total - 1;
    const int across = die2 - std::max(1, total - 6) + 1;
    if (orientation == kPadDown) return {across, along};
    return {along, across};
}

}  // namespace

PadLayout PadLayoutFromOptions(std::int32_t& options) {
    // The order of the tests decides when several layout bits are set: a word of 3 gives the
    // totals, not the triangle.
    if ((options & kPadTotals) != 0) return PadLayout::Totals;
    if ((options & kPadTriangle) != 0) return PadLayout::Triangle;
    if ((options & kPadBox) != 0) return PadLayout::Box;
    if ((options & kPadFaces) != 0) return PadLayout::Faces;
    // This drops the counter and button bits as well: a word of 16 comes back as 0.
    options = 0;
    return PadLayout::Triangle;
}

PadGrid ChoosePadGrid(PadLayout layout, int w, int h, int orientation) {
    PadGrid grid;
    w = std::max(w, 0);
    switch (layout) {
        case PadLayout::Totals:
            // A wide area gets one row, a tall one gets one column, and anything between gets
            // three rows. 300 x 100 gives one row of cells 27 wide (300 / 11, remainder dropped),
            // 200 x 200 gives three rows of cells 40 wide, and 100 x 300 gives one column 100
            // wide.
            if (2 * h < w)
                grid = {kPadAcross, 1, 11, w / 11, true};
            else if (2 * w >= h)
                grid = {kPadThreeRows, 3, 5, w / 5, true};
            else
                grid = {kPadDown, 11, 1, w, false};
            break;
        case PadLayout::Triangle:
            if (2 * h < w)
                grid = {kPadAcross, 6, 11, w / 11, true};
            else
                grid = {kPadDown, 11, 6, w / 6, true};
            break;
        case PadLayout::Box:
            // The box is 6 by 6 either way, and neither PadButtons nor PadCellAt looks at its
            // orientation, so the value is only carried through for the other layouts.
            grid = {orientation, 6, 6, w / 6, true};
            break;
        case PadLayout::Faces:
            if (h < w)
                grid = {kPadAcross, 2, 6, w / 6, true};
            else
                grid = {kPadDown, 6, 2, w / 2, true};
            break;
    }
    return grid;
}

int PadButtonHeight(int areaHeight, int rows) {
    // A default PadGrid has 0 rows, which would divide by zero. The 0 returned here also makes
    // ClickRollPad ignore the click.
    if (rows <= 0 || areaHeight <= 0) return 0;
    return areaHeight / rows;
}

PadHit PadCellAt(PadLayout layout, int orientation, int column, int row) {
    PadHit hit;
    if (column < 1 || row < 1) return hit;
    const auto total = [&hit](int t) {
        hit.kind = PadHit::Kind::Total;
        hit.total = t;
        return hit;
    };
    const auto pair = [&hit](int d1, int d2) {
        // The triangle's empty cells are caught here, not by the bounds test on the cell. Position
        // 1 along and 2 across works out as dice 0 and 2, and the hit stays None.
        if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) return hit;
        hit.kind = PadHit::Kind::Pair;
        hit.die1 = d1;
        hit.die2 = d2;
        return hit;
    };
    switch (layout) {
        case PadLayout::Totals:
            if (orientation == kPadAcross) return column > 11 || row > 1 ? hit : total(column + 1);
            if (orientation == kPadDown) return row > 11 || column > 1 ? hit : total(row + 1);
            if (column > 5 || row > 3) return hit;
            // Row 1 holds 2 to 6, any of the five columns of row 2 is the wide 7, and row 3 holds
            // 8 to 12.
            return total(row == 1 ? column + 1 : row == 2 ? 7 : column + 7);
        case PadLayout::Triangle: {
            // k is the position along the totals (total less 1) and m the position across them,
            // whichever way the triangle lies.
            const int k = orientation == kPadDown ? row : column;
            const int m = orientation == kPadDown ? column : row;
            if (k > 11 || m > 6) return hit;
            // Up to a total of 7 the second die is m itself; beyond that it starts at k - 5,
            // because the first die cannot exceed 6. With k = 7 and m = 4 the dice are 3 and 5,
            // the pair TriangleCell puts there.
            return k <= 6 ? pair(k - m + 1, m) : pair(7 - m, m + k - 6);
        }
        case PadLayout::Box:
            if (column > 6 || row > 6) return hit;
            return pair(row, column);
        case PadLayout::Faces: {
            const int die = orientation == kPadDown ? column : row;
            const int face = orientation == kPadDown ? row : column;
            if (die > 2 || face > 6) return hit;
            hit.kind = PadHit::Kind::Face;
            hit.die = die;
            hit.face = face;
            return hit;
        }
    }
    return hit;
}

std::pair<int, int> SplitTotal(int total, double u) {
    // Keeping the total within 2 to 12 keeps n, the number of ordered pairs, at 1 or more.
    total = std::clamp(total, 2, 12);
    const int lo = std::max(1, total - 6);
    const int n = 6 - std::abs(total - 7);
    const double scaled = std::clamp(u, 0.0, 1.0) * n;
    // The cap at n - 1 matters when u is exactly 1, which would otherwise give one pair too many.
    // For a total of 9 and u = 0.5, lo is 3 and n is 4, so the first die is 2 + 3 = 5 and the
    // second 4.
    const int die1 = std::min(static_cast<int>(scaled), n - 1) + lo;
    return {die1, total - die1};
}

std::vector<PadButton> PadButtons(PadLayout layout, int orientation, const PadMarks& marks) {
    std::vector<PadButton> buttons;
    const auto pairLabel = [](int d1, int d2) {
        return std::to_string(d1) + "." + std::to_string(d2);
    };
    switch (layout) {
        case PadLayout::Totals:
            for (int t = 2; t <= 12; ++t) {
                PadButton b;
                b.label = std::to_string(t);
                b.colorIndex = TotalColor(t);
                // Marks of 0 and 0 add up to 0, which matches no total, so nothing is marked.
                b.marked = t == marks.die1 + marks.die2;
                if (orientation == kPadAcross)
                    b.column = t - 1, b.row = 1;
                else if (orientation == kPadDown)
                    b.column = 1, b.row = t - 1;
                else if (t <= 6)
                    b.column = t - 1, b.row = 1;
                else if (t == 7)
                    b.column = 1, b.row = 2, b.span = 5;
                else
                    b.column = t - 7, b.row = 3;
                buttons.push_back(b);
            }
            break;
        case PadLayout::Triangle:
        case PadLayout::Box:
            for (int d1 = 1; d1 <= 6; ++d1) {
                for (int d2 = 1; d2 <= 6; ++d2) {
                    PadButton b;
                    b.label = pairLabel(d1, d2);
                    b.colorIndex = TotalColor(d1 + d2);
                    b.marked = d1 == marks.die1 && d2 == marks.die2;
                    if (layout == PadLayout::Box) {
                        b.column = d2;
                        b.row = d1;
                    } else {
                        std::tie(b.column, b.row) = TriangleCell(d1, d2, orientation);
                        // The second die grows across a line, so a line ends where the first die
                        // is down to 1 (1.4 for a total of 5) or the second has reached 6 (3.6 for
                        // a total of 9).
                        b.endsLine = d1 == 1 || d2 == 6;
                    }
                    buttons.push_back(b);
                }
            }
            break;
        case PadLayout::Faces: {
            // One pick is enough to replace the last roll's marks on both dice. The die not yet
            // picked has face 0, which matches no button.
            const bool picking = marks.picked1 + marks.picked2 != 0;
            for (int die = 1; die <= 2; ++die) {
                const int markedFace = picking ? (die == 1 ? marks.picked1 : marks.picked2)
                                               : (die == 1 ? marks.die1 : marks.die2);
                for (int face = 1; face <= 6; ++face) {
                    PadButton b;
                    b.label = std::to_string(face);
                    b.colorIndex = face - 1;
                    b.marked = face == markedFace;
                    b.column = orientation == kPadDown ? die : face;
                    b.row = orientation == kPadDown ? face : die;
                    buttons.push_back(b);
                }
            }
            break;
        }
    }
    return buttons;
}

const char* PadLabelSample(PadLayout layout) {
    switch (layout) {
        case PadLayout::Totals:
            return "12";
        case PadLayout::Faces:
            return "6";
        default:
            return "6.6";
    }
}

int FitPadLabelSize(int buttonWidth, int buttonHeight,
                    const std::function<std::pair<int, int>(int points)>& measure) {
    // The cap at 1000 bounds both the conversion to int and the number of times the sample is
    // measured. A button 15 high starts from 22.5, rounded to 22.
    const double start = std::nearbyint(static_cast<double>(buttonHeight) * 1.5);
    const int first = start > 4.0 ? static_cast<int>(std::min(start, 1000.0)) : 4;
    for (int size = first; size >= 4; --size) {
        const auto [w, h] = measure(size);
        if (w < 0.8 * buttonWidth && h < buttonHeight - 3) return size;
    }
    // Size 4 is returned even if the sample does not fit at that size.
    return 4;
}

bool ClickRollPad(const PadGeometry& pad, int x, int y, RollPadPicks& picks,
                  const std::function<void()>& redraw) {
    GameState& g = gs();
    // The stop questions and the key-in box come before the cell is looked up, so a click that
    // hits no cell can still stop a run or commit an amount.
    if (AskStopIfRunning(kCheckAll)) return false;
    // RollDice handles window events while it waits, so a click can arrive in the middle of a
    // roll; this keeps a second roll from starting inside the first.
    if (g.RollInProgress != 0) return false;
    if (!KeyedInBetAccepted()) return false;
    // Integer division rounds toward zero, so without this test a click slightly left of or above
    // the grid would count as column or row 1.
    if (y < pad.buttonsTop || x < 0) return false;
    // A pad too small for one row of cells has no cell to click.
    if (pad.buttonWidth <= 0 || pad.buttonHeight <= 0) return false;
    const int column = x / pad.buttonWidth + 1;
    const int row = (y - pad.buttonsTop) / pad.buttonHeight + 1;
    const PadHit hit = PadCellAt(pad.layout, pad.orientation, column, row);
    int die1 = 0, die2 = 0;
    switch (hit.kind) {
        case PadHit::Kind::None:
            return false;
        case PadHit::Kind::Total:
            // 2 and 12 can be thrown in one way only, so no random number is drawn for them.
            if (hit.total == 2 || hit.total == 12) {
                die1 = die2 = hit.total / 2;
            } else {
                const double u = ProgramGenerators().Streams().Stream(RandomStream::Effects).Next();
                std::tie(die1, die2) = SplitTotal(hit.total, u);
            }
            break;
        case PadHit::Kind::Pair:
            die1 = hit.die1;
            die2 = hit.die2;
            break;
        case PadHit::Kind::Face:
            (hit.die == 1 ? picks.die1 : picks.die2) = hit.face;
            // Picking the same die again just replaces its face; the roll waits until both dice
            // have one.
            if (picks.die1 < 1 || picks.die2 < 1) {
                if (redraw) redraw();
                return false;
            }
            die1 = picks.die1;
            die2 = picks.die2;
            // Cleared before the roll, so that the next click starts a new pair.
            picks = {};
            break;
    }
    g.RYONDie1 = die1;
    g.RYONDie2 = die2;
    // The dice are set before the flag that announces them. While it is set, RollDice does not
    // wait for a pop-up roll file.
    g.RYONRollPending = -1;
    RollDice();
    return true;
}

bool ClickRandomRoll() {
    if (AskStopIfRunning(kCheckAll)) return false;
    if (!KeyedInBetAccepted()) return false;
    // Tested after the key-in box here, so a half-typed amount is committed even when a roll in
    // progress prevents another.
    if (gs().RollInProgress != 0) return false;
    RollDice();
    return true;
}

void ClickStartButton() {
    // A refused amount leaves Auto-Roll as it was, running or stopped.
    if (!KeyedInBetAccepted()) return;
    ToggleAutoRoll();
}

// AutoRollPause measures its delay from this stamp: with a delay of 5 s, a movement 3 s into the
// pause puts the next roll 8 s after the pause began.
void NoteRollPadActivity() { gs().AutoRollTimeStamp = ports().Clock().Milliseconds(); }

WindowRegistry::Registration RegisterRollPad(OpenWindow& pad) {
    return ports().Windows().Register(pad, kRollPadWindowName, Follows::Reloads);
}

// The captions are filled in by position, so each language must keep the field order of
// RollPadCaptions, with the four layout names in the order of PadLayout. An ampersand marks the
// letter that serves as the access key.
std::optional<RollPadCaptions> RollPadCaptionsFor(int language) {
    switch (language) {
        case 0:
            return RollPadCaptions{"Dice Rolls",
                                   "&Hide",
                                   {"&11 basic numbers", "&36 combos (triangle)",
                                    "3&6 combos (box)", "&Individual dice faces"},
                                   "Roll &counter",
                                   "&Auto-roll / hyper-drive button",
                                   "&Random button",
                                   "Auto-roll &time delay ...",
                                   "Auto-&stop ...",
                                   "&Button color ...",
                                   "&Random Roll"};
        case 1:
            return RollPadCaptions{"Rollos de Dados",
                                   "&Ocultar",
                                   {"&11 números básicos", "&36 combinaciones (triángulo)",
                                    "3&6 combinaciones (caja)", "Caras de dados &individuales"},
                                   "Contador de &rollos",
                                   "Botón de rollo &automático / hiperimpulsor",
                                   "&Botón aleatorio",
                                   "Retardo de &tiempo automático del rollo",
                                   "&Parada automática ...",
                                   "&Color del boton ...",
                                   "&Rollo Aleatorio"};
        case 2:
            return RollPadCaptions{"Würfel Rollen",
                                   "&Ausblenden",
                                   {"&11 grundnummern", "&36 kombinationen (dreieck)",
                                    "3&6 kombinationen (box)", "&Individuelle würfel gesichter"},
                                   "&Rollenzähler",
                                   "&Automatische rolle / hyperantrieb taste",
                                   "&Zufällige taste",
                                   "A&utomatische rollzeitverzögerung ...",
                                   "Automatischer &stopp ...",
                                   "Taste &farben ...",
                                   "&Zufällige Rolle"};
        case 3:
            return RollPadCaptions{"Rouleaux de dés",
                                   "&Cacher",
                                   {"&11 nombres de base", "&36 combinaisons (triangle)",
                                    "3&6 combinaisons (box)", "&Faces de dés individuelles"},
                                   "&Compteur de roulis",
                                   "&Bouton rouleau automatique / hyper-drive",
                                   "Bouton &aléatoire",
                                   "&Retard de temps de rouleau automatique ...",
                                   "Arrêt a&utomatique ...",
                                   "C&ouleur du boutons ...",
                                   "Rouleau &Aléatoire"};
        case 4:
            return RollPadCaptions{"Zar Rulolari",
                                   "&Gizle",
                                   {"&11 temel sayi", "&36 kombinasyon (üçgen)",
                                    "3&6 kombinasyon (kutu)", "&Bireysel zar yüzler"},
                                   "&Rulo sayaci",
                                   "&Otomatik rulo / hipersürücüyü dügmesi",
                                   "R&astgele dügme",
                                   "Otomatik rulo gecikme &süresi ...",
                                   "Otomatik &dur ...",
                                   "&Dügme rengi ...",
                                   "&Rastgele Rulo"};
        case 5:
            return RollPadCaptions{"Rotoli di Dadi",
                                   "&Nascondere",
                                   {"&11 numeri di base", "&36 combinazioni (triangolo)",
                                    "3&6 combinazioni (scatola)", "&Volti di dadi individuali"},
                                   "&Contatore rotolo",
                                   "&Pulsante rotolo automatico / hyper-drive",
                                   "&Pulsante casuale",
                                   "Ritardo automatico del rotolo ...",
                                   "&Arresto automatico ...",
                                   "&Colore pulsante ...",
                                   "&Rotolo casuale"};
        default:
            return std::nullopt;
    }
}

}  // namespace kv
