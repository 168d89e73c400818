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
inline constexpr int kPassLine = 43, kPassLineOdds = 44, kCome = 45, kDontPass = 46, kDontPassOdds = 47,
                     kDontCome = 48, kField = 49, kBig6 = 50, kBig8 = 51, kHard4 = 52, kHard10 = 55;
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
    constexpr bool Holds(int bet) const { return bet >= first && bet <= first + 5; }
    // The bet on the number at a point offset 0 to 5 (PointOffset).
    constexpr int At(int pointOffset) const { return first + pointOffset; }
    // The place 1 to 6 of a bet of the group (the index of the tables kept per number).
    constexpr int Place(int bet) const { return bet - first + 1; }
};
inline constexpr BetGroup kLayBets{kLay4}, kDontComeBets{kDontCome4}, kDontComeOddsBets{kDontCome4Odds},
                          kComeBets{kCome4}, kComeOddsBets{kCome4Odds}, kPlaceBets{kPlace4}, kBuyBets{kBuy4};

// Offset of a point number within a group of six bets in the order 4, 5, 6, 8, 9, 10
// (Come 4 is 19, Come 5 is 20, ...); -1 for anything that is not a point.
constexpr int PointOffset(int point) {
    switch (point) {
        case 4: return 0;
        case 5: return 1;
        case 6: return 2;
        case 8: return 3;
        case 9: return 4;
        case 10: return 5;
        default: return -1;
    }
}

// The tests of the groups, written out on the bets on 4 rather than through BetGroup:
// the rules ask them at nearly every step, and so written they inline whole (bench_roll
// runs about 1 % fewer instructions a roll than through BetGroup::Holds).
constexpr bool IsLayBet(int bet) { return bet >= kLay4 && bet <= kLay4 + 5; }
constexpr bool IsBuyBet(int bet) { return bet >= kBuy4 && bet <= kBuy4 + 5; }
constexpr bool IsPlaceBet(int bet) { return bet >= kPlace4 && bet <= kPlace4 + 5; }
// A Come or Don't Come bet that has moved to its number, and the odds behind them.
constexpr bool IsComeOnNumber(int bet) { return bet >= kCome4 && bet <= kCome4 + 5; }
constexpr bool IsDontComeOnNumber(int bet) { return bet >= kDontCome4 && bet <= kDontCome4 + 5; }
constexpr bool IsComeOdds(int bet) { return bet >= kCome4Odds && bet <= kCome4Odds + 5; }
constexpr bool IsDontComeOdds(int bet) { return bet >= kDontCome4Odds && bet <= kDontCome4Odds + 5; }
// The bets that hold a vig: the Lay and the Buy bets.
constexpr bool HoldsVig(int bet) { return IsLayBet(bet) || IsBuyBet(bet); }

// Whether bet 0 to 100 is a Lay or a Buy bet, the bets that carry a vig, in one load.
inline constexpr std::array<bool, 101> kVigBets = [] {
    std::array<bool, 101> vig{};
    for (int bet = 0; bet <= 100; ++bet) vig[static_cast<std::size_t>(bet)] = HoldsVig(bet);
    return vig;
}();
constexpr bool IsVigBet(std::size_t bet) { return kVigBets[bet]; }

}  // namespace kv
