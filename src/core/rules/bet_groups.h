// The bet numbers by name and the groups they form: rows 1 to 93 of the bet tables.
#pragma once

#include <array>
#include <cstddef>

namespace kv {

// The groups of six bets on the numbers, each in the order 4, 5, 6, 8, 9, 10: the bet
// on 4 of each group.
inline constexpr int kLay4 = 1, kDontCome4 = 7, kDontCome4Odds = 13, kCome4 = 19, kCome4Odds = 25,
                     kPlace4 = 31, kBuy4 = 37;
// The line bets, the one-roll and multi-roll bets.
inline constexpr int kPassLine = 43, kPassLineOdds = 44, kCome = 45, kDontPass = 46,
                     kDontPassOdds = 47, kDontCome = 48, kField = 49, kBig6 = 50, kBig8 = 51,
                     kHard4 = 52, kHard6 = 53, kHard8 = 54, kHard10 = 55;
inline constexpr int kTwo = 56, kThree = 57, kSeven = 58, kEleven = 59, kTwelve = 60, kCraps = 61,
                     kCAndE = 62, kHorn = 63, kWorld = 64, kOver7 = 65, kUnder7 = 66, kHop13 = 67,
                     kHop55 = 83;
inline constexpr int kAllSmall = 84, kAllTall = 85, kMakeAll = 86, kFourRollsNo7 = 87, kPoint7 = 88,
                     kSevenPointSeven = 89, kMidway = 90, kSharpShooter = 91, kRideTheLine = 92,
                     kFire = 93;

// A group of six bets on the numbers 4, 5, 6, 8, 9 and 10.
struct BetGroup {
    int first;  // the bet on 4
    constexpr int last() const { return first + 5; }
    // The bet on the number at a point offset 0 to 5 (PointOffset).
    constexpr int At(int pointOffset) const { return first + pointOffset; }
    // The place 1 to 6 of a bet of the group (the index of the tables kept per number).
    constexpr int Place(int bet) const { return bet - first + 1; }
};
inline constexpr BetGroup kLayBets{kLay4}, kDontComeBets{kDontCome4},
    kDontComeOddsBets{kDontCome4Odds}, kComeBets{kCome4}, kComeOddsBets{kCome4Odds},
    kPlaceBets{kPlace4}, kBuyBets{kBuy4};

// Offset of a point number within a group of six bets in the order 4, 5, 6, 8, 9, 10
// (Come 4 is 19, Come 5 is 20, ...); -1 for anything that is not a point.
constexpr int PointOffset(int point) {
    switch (point) {
        case 4:
            return 0;
        case 5:
            return 1;
        case 6:
            return 2;
        case 8:
            return 3;
        case 9:
            return 4;
        case 10:
            return 5;
        default:
            return -1;
    }
}

// The tests of the groups, written out on the bets on 4 rather than as a member of
// BetGroup: the rules ask them at nearly every step, and so written they inline whole
// (bench_roll runs about 1 % fewer instructions a roll than through a member test).
constexpr bool IsLayBet(int bet) { return bet >= kLay4 && bet <= kLay4 + 5; }
constexpr bool IsBuyBet(int bet) { return bet >= kBuy4 && bet <= kBuy4 + 5; }
constexpr bool IsPlaceBet(int bet) { return bet >= kPlace4 && bet <= kPlace4 + 5; }
// A Come or Don't Come bet that has moved to its number, and the odds behind them.
constexpr bool IsComeOnNumber(int bet) { return bet >= kCome4 && bet <= kCome4 + 5; }
constexpr bool IsDontComeOnNumber(int bet) { return bet >= kDontCome4 && bet <= kDontCome4 + 5; }
constexpr bool IsComeOdds(int bet) { return bet >= kCome4Odds && bet <= kCome4Odds + 5; }
constexpr bool IsDontComeOdds(int bet) {
    return bet >= kDontCome4Odds && bet <= kDontCome4Odds + 5;
}
// The bets that hold a vig: the Lay and the Buy bets.
constexpr bool HoldsVig(int bet) { return IsLayBet(bet) || IsBuyBet(bet); }

// Whether bet 0 to 100 is a Lay or a Buy bet, the bets that carry a vig, in one load.
inline constexpr std::array<bool, 101> kVigBets = [] {
    std::array<bool, 101> vig{};
    for (int bet = 0; bet <= 100; ++bet) vig[static_cast<std::size_t>(bet)] = HoldsVig(bet);
    return vig;
}();
constexpr bool IsVigBet(std::size_t bet) { return kVigBets[bet]; }

// The hop bets, kHop13 to kHop55: the two faces each one is on, the smaller first.
struct HopFaces {
    int low, high;
};
inline constexpr std::array<HopFaces, 17> kHopFaces{{{1, 3},
                                                     {1, 4},
                                                     {1, 5},
                                                     {1, 6},
                                                     {2, 2},
                                                     {2, 3},
                                                     {2, 4},
                                                     {2, 5},
                                                     {2, 6},
                                                     {3, 3},
                                                     {3, 4},
                                                     {3, 5},
                                                     {3, 6},
                                                     {4, 4},
                                                     {4, 5},
                                                     {4, 6},
                                                     {5, 5}}};
static_assert(kHop13 + static_cast<int>(kHopFaces.size()) - 1 == kHop55);
constexpr HopFaces FacesOfHop(int hopBet) {
    return kHopFaces[static_cast<std::size_t>(hopBet - kHop13)];
}
// The hop bet on two faces, in either order; 0 for faces no hop bet is on (1 and 1, 1
// and 2, 5 and 6, 6 and 6: the Two, Three, Eleven and Twelve bets).
constexpr int HopBetOn(int face1, int face2) {
    const int low = face1 < face2 ? face1 : face2, high = face1 < face2 ? face2 : face1;
    for (int bet = kHop13; bet <= kHop55; ++bet)
        if (FacesOfHop(bet).low == low && FacesOfHop(bet).high == high) return bet;
    return 0;
}

// The split bets, C & E, Horn and World: the stake divided evenly into parts, each part
// the single one-roll bet on some of the totals (C & E's Craps part is on 2, 3 and 12).
// A part that wins is paid at its single bet's price, and the other parts are lost.
struct SplitBet {
    int parts;
    std::array<int, 13> partOnTotal;  // the single bet of total 0 to 12; 0: no part is on it
    // The single bet that prices a win on the total; a win on a total no part is on (the
    // decisions never make one) is priced as the part on 12.
    constexpr int PartWinningOn(int total) const {
        const int part =
            total >= 0 && total <= 12 ? partOnTotal[static_cast<std::size_t>(total)] : 0;
        return part != 0 ? part : partOnTotal[12];
    }
};
namespace bet_groups_detail {
struct TotalAndBet {
    int total, bet;
};
template <std::size_t n>
constexpr SplitBet Split(int parts, const TotalAndBet (&on)[n]) {
    SplitBet split{parts, {}};
    for (const TotalAndBet& part : on)
        split.partOnTotal[static_cast<std::size_t>(part.total)] = part.bet;
    return split;
}
}  // namespace bet_groups_detail
inline constexpr std::array<SplitBet, 3> kSplitBets{
    bet_groups_detail::Split(2, {{2, kCraps}, {3, kCraps}, {12, kCraps}, {11, kEleven}}),
    bet_groups_detail::Split(4, {{2, kTwo}, {3, kThree}, {11, kEleven}, {12, kTwelve}}),
    bet_groups_detail::Split(5,
                             {{2, kTwo}, {3, kThree}, {7, kSeven}, {11, kEleven}, {12, kTwelve}}),
};
constexpr bool IsSplitBet(int bet) { return bet >= kCAndE && bet <= kWorld; }
constexpr const SplitBet& SplitBetOf(int splitBet) {
    return kSplitBets[static_cast<std::size_t>(splitBet - kCAndE)];
}

// The line bets whose win on a point is priced from the row of the point in a group:
// the Pass Line from the Come bets, its odds from the Come Odds, the Don't Pass from the
// Don't Come bets and its odds from the Don't Come Odds.
struct LineBetPointRows {
    int lineBet;
    BetGroup pointRows;
};
inline constexpr std::array<LineBetPointRows, 4> kLineBetPointRows{
    {{kPassLine, kComeBets},
     {kPassLineOdds, kComeOddsBets},
     {kDontPass, kDontComeBets},
     {kDontPassOdds, kDontComeOddsBets}}};
// The place 0 to 3 of a line bet in kLineBetPointRows; -1 for every other bet.
constexpr int LineBetPlace(int bet) {
    for (std::size_t i = 0; i < kLineBetPointRows.size(); ++i)
        if (kLineBetPointRows[i].lineBet == bet) return static_cast<int>(i);
    return -1;
}
// The group of point rows of one of those line bets.
constexpr BetGroup PointRowsOfLineBet(int lineBet) {
    return kLineBetPointRows[static_cast<std::size_t>(LineBetPlace(lineBet))].pointRows;
}

}  // namespace kv
