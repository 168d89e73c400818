#include <string>

#include "ports/lang_text.h"
#include "state/game_text.h"
#include "state_fixture.h"

namespace kv {
namespace {

using GameTextTest = test::FreshGame;

// The game's messages join in the selected player's name (any seat 0 to 8, the house
// included), the names of the Pass Line (bet 43) and Come (bet 45) bets as they stand now.
TEST_F(GameTextTest, MessagesJoinTheSelectedPlayerAndTheLineBetNames) {
    GameState& g = gs();
    g.Language = kEnglish;
    for (int seat = 1; seat <= 8; ++seat) g.PlayerNames(seat) = "Seat" + std::to_string(seat);
    g.BetNames(43) = "Line43";
    g.BetNames(44) = "Odds44";
    g.BetNames(45) = "Come45";
    for (int seat : {0, 1, 8}) {
        SCOPED_TRACE(seat);
        g.SelectedPlayer = seat;
        EXPECT_NE(GameLangText(17).find(g.PlayerNames(seat)), std::string::npos);
    }
    EXPECT_EQ(g.PlayerNames(0), "House");
    for (int seat : {-1, 9}) {
        SCOPED_TRACE(seat);
        g.SelectedPlayer = seat;
        EXPECT_EQ(GameLangText(17), LangText(kEnglish, 17, {}));
    }
    EXPECT_NE(GameLangText(20).find("Line43"), std::string::npos);
    EXPECT_EQ(GameLangText(20).find("Odds44"), std::string::npos);
    for (int n : {22, 23}) EXPECT_NE(GameLangText(n).find("Come45"), std::string::npos) << n;
    // The seed prompt gives the message box its title too.
    g.MsgTitle = "before";
    GameLangText(39);
    EXPECT_EQ(g.MsgTitle, "Random Number Generator");
}

}  // namespace
}  // namespace kv
