// What the Auto-Play window shows for the players chosen in it: the first chosen
// player's settings, and for each setting whether the chosen players differ on it.
// The window's refresh (ShowAutoPlayData) brings its controls in line with this view.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "autoplay/autoplay_rules.h"
#include "runtime/money.h"

namespace kv {

struct AutoPlayView {
    // Some player is chosen (AutoPlayPlayers is not 0): the setting controls work.
    bool enabled = false;
    // The reference player: the first chosen seat; 0 when none is chosen.
    int reference = 0;

    struct Switch {
        bool mixed = false;
        bool ticked = false;  // the reference player's setting is not 0
    };
    std::array<Switch, kAutoPlaySwitches> switches{};

    struct Group {
        std::array<bool, 8> marked{};  // the codes the chosen players differ on
        int on = -1;                   // the option shown on; -1 none
        bool mixed = false;
    };
    std::array<Group, kAutoPlayGroups> groups{};

    // Rows 9 to 12 at 0 to 3.
    struct Row {
        bool operatorMixed = false, unitsMixed = false, amountMixed = false;
        int operatorCode = 0, unitsCode = 0;
        Money amount;
    };
    std::array<Row, 4> rows{};

    struct Bias {
        bool mixed = false;
        int index = -1;  // the list index shown; -1 for a code outside the list
    };
    std::array<Bias, kAutoPlayBiases> biases{};

    // The reference player's flag of each listed bet (1 "Yes"), in list order.
    std::array<bool, kAutoPlayWorkingBetCount> workingYes{};
    bool workingMixed = false;
};

// The view for the chosen seats in list order (seats outside 1 to 8 are left out).
// `autoPlayPlayers` is the stored selection: while it is 0 nothing is read (the view is
// not enabled); when it is not 0 but no seat is chosen, seat 0 is the reference and
// nothing is mixed.
void ComputeAutoPlayView(std::span<const int> chosenSeats, std::int32_t autoPlayPlayers,
                         AutoPlayView& view);

// A working-list entry: the bet's name, " - " and "Yes" or "No" in the language.
std::string WorkingEntryText(int bet, bool yes);
// The same with the two endings looked up once for a whole list: " - No", " - Yes".
using WorkingEndings = std::array<std::string, 2>;
WorkingEndings CurrentWorkingEndings();
std::string WorkingEntryText(int bet, bool yes, const WorkingEndings& endings);

// The whole refresh: the open Auto-Play window ("frmAutoPlay") shows the settings again.
void ShowAutoPlayData();

}  // namespace kv
