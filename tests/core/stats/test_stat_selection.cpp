// The seats a statistics window has chosen, read from its bit set (bit 2^seat for the
// seats 1 to 8), and the names its printed page lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/stat_selection.h"

namespace kv::test {
namespace {

class StatSelectionTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        // Every seat taken but seat 6; seat 0 keeps the name of the table.
        gs().PlayerNames(0) = "House";
        for (int seat = 1; seat <= 8; ++seat)
            gs().PlayerNames(seat) = seat == 6 ? "" : "P" + std::to_string(seat);
    }
};

TEST_F(StatSelectionTest, TheSeatsOfTheSetBitsInSeatOrder) {
    struct Case {
        std::int32_t bits;
        std::vector<int> seats;          // chosen and seated
        std::vector<std::string> names;  // chosen, an empty seat by its empty name
    };
    std::vector<Case> cases = {
        {0, {}, {}},
        {1, {}, {}},  // bit 0 is no seat: the table is never chosen
        {0x1FE, {1, 2, 3, 4, 5, 7, 8}, {"P1", "P2", "P3", "P4", "P5", "", "P7", "P8"}},
        {(1 << 8) | (1 << 1), {1, 8}, {"P1", "P8"}},
        {(1 << 6), {}, {""}},
        // Bits beyond seat 8 (a corrupt saved selection) choose nobody.
        {-1, {1, 2, 3, 4, 5, 7, 8}, {"P1", "P2", "P3", "P4", "P5", "", "P7", "P8"}},
        {(1 << 9) | (1 << 12) | (1 << 3), {3}, {"P3"}},
    };
    for (int seat = 1; seat <= 8; ++seat)
        cases.push_back({1 << seat,
                         seat == 6 ? std::vector<int>{} : std::vector<int>{seat},
                         {seat == 6 ? "" : "P" + std::to_string(seat)}});
    for (const Case& c : cases) {
        EXPECT_EQ(ChosenSeats(c.bits), c.seats) << std::hex << c.bits;
        EXPECT_EQ(ChosenPlayerNames(c.bits), c.names) << std::hex << c.bits;
    }
}

}  // namespace
}  // namespace kv::test
