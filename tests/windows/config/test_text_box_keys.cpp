// The line edit's own editing keys (word and line deletions, undo, redo, cut) in every
// text box of the configuration pages whose typed keys pass a key filter, sent as real
// key events: each box keeps its text, as the filter refuses the control characters the
// keys type.
#include <gtest/gtest.h>

#include "config/amount_edit.h"
#include "config/cell_editor.h"
#include "config_window_fixture.h"
#include "line_edit_keys.h"

namespace kv::test {
namespace {

class ConfigTextBoxKeys : public ConfigWindowTest {
public:
    void SetUp() override {
        ConfigWindowTest::SetUp();
        // A seated player, so that the bankroll page's boxes take keys.
        gs().PlayerNames(2) = "Ann";
        gs().PlayerCount = 1;
        gs().Bankroll(2) = Money::FromWhole(500);
        gs().InvestedBankroll(2) = Money::FromWhole(500);
        gs().ConfigurePlayer = 2;
    }
};

TEST_F(ConfigTextBoxKeys, EveryAmountBoxKeepsItsText) {
    Open(kTabBankroll);
    const QList<AmountEdit*> boxes = window->findChildren<AmountEdit*>();
    ASSERT_GE(boxes.size(), 20);
    int swept = 0;
    for (AmountEdit* box : boxes) {
        if (!box->isEnabled()) continue;
        SCOPED_TRACE(box->objectName().toStdString() + " #" + std::to_string(swept));
        ExpectLineEditOwnKeysRefused(box, QStringLiteral("1"), QStringLiteral("2"));
        ++swept;
    }
    EXPECT_GE(swept, 20);
}

TEST_F(ConfigTextBoxKeys, ThePayoffAndProbabilityEditorsKeepTheirText) {
    Open(kTabPayoffs);
    PayoffsPage& payoffs = *window->payoffs;
    payoffs.MouseDownAt(payoffs.PayoffColumnLeft[1] + 2,
                        payoffs.picBetPayoffs->y() + payoffs.RowHeight + 2);  // row 2
    ASSERT_TRUE(window->payoffs->txtPayoffs->isVisible());
    ExpectLineEditOwnKeysRefused(window->payoffs->txtPayoffs, QStringLiteral("1"),
                                 QStringLiteral("2"));
    Open(kTabProbability);
    window->probability->PressCell(1, 6);
    ASSERT_TRUE(window->probability->txtPercent->isVisible());
    ExpectLineEditOwnKeysRefused(window->probability->txtPercent, QStringLiteral("1"),
                                 QStringLiteral("2"));
}

}  // namespace
}  // namespace kv::test
