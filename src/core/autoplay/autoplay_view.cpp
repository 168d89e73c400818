/*
 * Gathers what the window has to show for the chosen players. The first valid seat becomes the
 * reference whose values are displayed, and the others are only compared with it to mark a setting
 * as mixed. Switches, groups, rows and biases are read through the getters of the rules, whereas
 * the working flags are read straight from the game state in one pass. The entry texts and the
 * refresh request complete what the window needs.
 */
#include "autoplay/autoplay_view.h"

#include "ports/ports.h"
#include "state/game_state.h"
#include "state/game_text.h"

namespace kv {
namespace {

// The option groups: every code the chosen players hold beside the reference's is
// marked, with the reference's own; all off when any differ.
void ShowGroup(std::span<const int> others, int reference, AutoPlayGroup group,
               AutoPlayView::Group& out) {
    const int codes = AutoPlayGroupCodes(group);
    const int mine = AutoPlayGroupValue(reference, group);
    // The caller may reuse a view, so marks from an earlier selection have to be cleared.
    out = {};
    for (const int seat : others) {
        const int theirs = AutoPlayGroupValue(seat, group);
        if (theirs == mine) continue;
        out.mixed = true;
        // With a reference code of 2 and others of 2, 5 and 0, the marks are 0, 2 and 5 and no
        // option is on. A code outside the group still counts as mixed but has no place to mark.
        if (theirs >= 0 && theirs < codes) out.marked[static_cast<std::size_t>(theirs)] = true;
        if (mine >= 0 && mine < codes) out.marked[static_cast<std::size_t>(mine)] = true;
    }
    out.on = !out.mixed && mine >= 0 && mine < codes ? mine : -1;
}

template <typename Read>
bool Differs(std::span<const int> others, Read read) {
    // The reader takes -1 as the reference seat. With no other seats the answer is false.
    const auto mine = read(-1);
    for (const int seat : others)
        if (read(seat) != mine) return true;
    return false;
}

}  // namespace

void ComputeAutoPlayView(std::span<const int> chosenSeats, std::int32_t autoPlayPlayers,
                         AutoPlayView& view) {
    view.enabled = autoPlayPlayers != 0;
    // Only `enabled` is updated here; the other members keep their earlier contents and should not
    // be used.
    if (!view.enabled) return;
    // The reference and the later chosen seats it is compared with.
    std::array<int, 8> seats{};
    // Valid seats keep their list order, and the count test stops at the eight places available.
    std::size_t count = 0;
    for (const int seat : chosenSeats)
        if (ValidSeat(seat) && count < seats.size()) seats[count++] = seat;
    const int r = count > 0 ? seats[0] : 0;
    const std::span<const int> others =
        count > 1 ? std::span<const int>(seats.data() + 1, count - 1) : std::span<const int>();
    view.reference = r;
    // A reader of one setting for a seat; -1 stands for the reference.
    const auto seatOf = [r](int seat) { return seat < 0 ? r : seat; };

    for (int i = 0; i < kAutoPlaySwitches; ++i) {
        const auto which = static_cast<AutoPlaySwitch>(i);
        AutoPlayView::Switch& s = view.switches[static_cast<std::size_t>(i)];
        s.mixed =
            Differs(others, [&](int seat) { return AutoPlaySwitchValue(seatOf(seat), which); });
        // Any value but 0 ticks the box, while `mixed` compares the stored values themselves.
        s.ticked = AutoPlaySwitchValue(r, which) != 0;
    }
    for (int i = 0; i < kAutoPlayGroups; ++i)
        ShowGroup(others, r, static_cast<AutoPlayGroup>(i),
                  view.groups[static_cast<std::size_t>(i)]);
    for (int row = kFirstAutoPlayRow; row <= kLastAutoPlayRow; ++row) {
        AutoPlayView::Row& out = view.rows[static_cast<std::size_t>(row - kFirstAutoPlayRow)];
        out.operatorCode = SettleOperatorCode(r, row);
        out.unitsCode = SettleUnitsCode(r, row);
        out.amount = SettleAmountOf(r, row);
        out.operatorMixed =
            Differs(others, [&](int seat) { return SettleOperatorCode(seatOf(seat), row); });
        out.unitsMixed =
            Differs(others, [&](int seat) { return SettleUnitsCode(seatOf(seat), row); });
        out.amountMixed =
            Differs(others, [&](int seat) { return SettleAmountOf(seatOf(seat), row); });
    }
    for (int i = 0; i < kAutoPlayBiases; ++i) {
        const auto bias = static_cast<AutoPlayBias>(i);
        AutoPlayView::Bias& out = view.biases[static_cast<std::size_t>(i)];
        const int code = AutoPlayBiasValue(r, bias);
        // Only the index is limited to the list; `mixed` above the seats compares raw codes, even
        // those outside it.
        out.index = code >= 0 && code < kBiasCodes ? code : -1;
        out.mixed =
            Differs(others, [&](int seat) { return AutoPlayBiasValue(seatOf(seat), bias); });
    }
    // The working flags: the seats of one bet lie side by side, so each bet compares
    // the later chosen seats with the reference in one pass over seats 1 to 8.
    const GameState& g = gs();
    std::array<int, kSeats> later{};  // 1 for a later chosen seat
    for (const int seat : others) later[static_cast<std::size_t>(seat)] = 1;
    const std::span<const int> bets = AutoPlayWorkingBets();
    int differs = 0;
    for (std::size_t i = 0; i < bets.size(); ++i) {
        // The pointer starts at seat 0 of this bet, so flags[r] is the reference's flag. This
        // relies on the seats of a bet being adjacent in memory.
        const std::int32_t* flags = &g.WorksOnComeOut.At(0, static_cast<std::size_t>(bets[i]));
        const std::int32_t mine = flags[r];
        view.workingYes[i] = mine == 1;
        for (std::size_t seat = 1; seat < kSeats; ++seat)
            differs |= static_cast<int>(flags[seat] != mine) & later[seat];
    }
    view.workingMixed = differs != 0;
}

WorkingEndings CurrentWorkingEndings() {
    // "No" comes first, so that the yes flag serves as the index in WorkingEntryText.
    return {" - " + GameLangText(34), " - " + GameLangText(33)};
}

std::string WorkingEntryText(int bet, bool yes, const WorkingEndings& endings) {
    const GameState& g = gs();
    const std::string& ending = endings[yes ? 1 : 0];
    // A bet without a name yields the ending alone.
    if (bet < 0 || bet >= static_cast<int>(g.BetNames.size())) return ending;
    return g.BetNames(bet) + ending;
}

std::string WorkingEntryText(int bet, bool yes) {
    // Looks the endings up on each call; for a whole list, fetch them once and use the other
    // overload.
    return WorkingEntryText(bet, yes, CurrentWorkingEndings());
}

void ShowAutoPlayData() { ports().Windows().RefreshAll("frmAutoPlay"); }

}  // namespace kv
