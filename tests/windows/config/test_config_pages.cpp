// The Bankroll, Comps and Checks/Dice pages and the host's tab changes, driven as a
// user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "config_window_fixture.h"

namespace kv::test {
namespace {

// Whether an amount box shows blue ink, and whether dark ink, as it is painted.
std::pair<bool, bool> BlueAndDarkInk(QWidget* box) {
    // One matching pixel is enough for either answer, and the two tests can't both hold for the
    // same pixel: blue ink needs a blue part above 150, dark ink one below 80. A white background
    // (255, 255, 255) counts as neither, and so does a faded edge pixel such as (150, 150, 255).
    const QImage image = box->grab().toImage();
    bool blue = false, dark = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue |= c.blue() > 150 && c.red() < 80 && c.green() < 80;
            dark |= c.blue() < 80 && c.red() < 80 && c.green() < 80;
        }
    return {blue, dark};
}

// Tests seat their players before Open, so the page already finds them when it is shown. page()
// goes through window on each call and therefore stays right after a test replaces the window.
class BankrollPageWindowTest : public ConfigWindowTest {
public:
    static void Seat(int seat, const char* name, int invested, int bankroll) {
        gs().PlayerNames(seat) = name;
        // Each call counts one more player, so a test must not seat the same number twice.
        gs().PlayerCount += 1;
        gs().InvestedBankroll(seat) = Money::FromWhole(invested);
        gs().Bankroll(seat) = Money::FromWhole(bankroll);
    }
    BankrollPage& page() { return *window->bankroll; }
};

TEST_F(BankrollPageWindowTest, ShowsThePlayersFiguresAndTheAtmMovesThem) {
    Seat(2, "Ann", 500, 620);
    Seat(6, "Bob", 500, 450);
    gs().ConfigurePlayer = 6;
    gs().AtmAmount = Money::FromWhole(100);
    Open(kTabBankroll);
    // The list holds only the occupied seats, so its index is not the seat number: index 0 is seat
    // 2 and index 1 is seat 6.
    ASSERT_EQ(page().cmbPlayer->count(), 2);
    EXPECT_EQ(page().cmbPlayer->currentText(), "Bob");
    EXPECT_EQ(page().lblWonLost->text(), "Lost:");
    // Net is the bankroll less the amount invested: 450 - 500 = -50, which also turns the caption
    // to "Lost:".
    EXPECT_EQ(page().lblNet->text(), "-50.00");
    page().cmbPlayer->setCurrentIndex(0);
    EXPECT_EQ(gs().ConfigurePlayer, 2);
    EXPECT_EQ(page().lblInvestedBankroll->text(), "500.00");
    EXPECT_EQ(page().lblNet->text(), "120.00");
    EXPECT_EQ(page().lblWonLost->text(), "Won:");
    EXPECT_EQ(page().lblCurrentBankroll->text(), "620.00");
    // A deposit takes the ATM amount off both figures, 500 to 400 and 620 to 520, so the net stays
    // at 120.
    page().cmdAddSub[1]->click();  // deposit 100
    EXPECT_EQ(page().lblInvestedBankroll->text(), "400.00");
    EXPECT_EQ(page().lblCurrentBankroll->text(), "520.00");
    EXPECT_EQ(page().lblNet->text(), "120.00");
}

// The ATM box: Deposit stands right below Withdraw, both as wide as the amount box and in
// line with it, at every font size.
TEST_F(BankrollPageWindowTest, TheAtmButtonsStandOneUnderTheOther) {
    for (const int points : {9, 11, 13}) {
        // The assignment destroys the previous window, so the widget pointers below are fetched
        // anew for each font size.
        window = std::make_unique<ConfigHostWindow>();
        gs().BaseFontSize = points;
        Open(kTabBankroll);
        const QWidget* amount = page().txtAddSub;
        const QWidget* withdraw = page().cmdAddSub[0];
        const QWidget* deposit = page().cmdAddSub[1];
        for (const QWidget* button : {withdraw, deposit}) {
            EXPECT_EQ(button->x(), amount->x()) << points;
            EXPECT_EQ(button->width(), amount->width()) << points;
        }
        // Equality leaves no room for a gap or an overlap between the two buttons.
        EXPECT_EQ(deposit->y(), withdraw->y() + withdraw->height()) << points;
        EXPECT_EQ(deposit->height(), withdraw->height()) << points;
    }
}

TEST_F(BankrollPageWindowTest, AllowNegativeBankrollRefusalKeepsTheTick) {
    Seat(1, "Ann", 500, -20);
    gs().AllowNegBankroll(1) = -1;
    gs().ConfigurePlayer = 1;
    Open(kTabBankroll);
    EXPECT_TRUE(page().chkAllowNegBankroll->isChecked());
    // The click clears the tick first; with the bankroll at -20 the page has to put it back, show
    // one message and leave the stored flag at -1.
    page().chkAllowNegBankroll->click();
    EXPECT_TRUE(page().chkAllowNegBankroll->isChecked());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Bankroll");
    EXPECT_EQ(gs().AllowNegBankroll(1), -1);
}

TEST_F(BankrollPageWindowTest, WithoutPlayersTheControlsRefuse) {
    Open(kTabBankroll);
    EXPECT_EQ(gs().ConfigurePlayer, 0);
    Type(page().txtBankrollInitAmount, "50");
    EXPECT_EQ(page().txtBankrollInitAmount->text(), "0");
    page().optBankrollInitType[1]->click();
    EXPECT_FALSE(page().optBankrollInitType[1]->isChecked());
    page().chkAllowNegBankroll->click();
    EXPECT_FALSE(page().chkAllowNegBankroll->isChecked());
    // Three controls were refused, but typing two characters may bring up more than one message,
    // so the count is only a lower bound.
    ASSERT_GE(shown.size(), 3u);
    for (const ShownMessage& m : shown) EXPECT_EQ(m.title, "Missing Players");
}

TEST_F(BankrollPageWindowTest, StartingRuleAndNegativeAmount) {
    Seat(3, "Cy", 100, 100);
    gs().ConfigurePlayer = 3;
    Open(kTabBankroll);
    page().optBankrollInitType[2]->click();
    EXPECT_EQ(gs().BankrollInitType(3), 2);
    page().txtBankrollInitAmount->setFocus();
    // With the old text selected, the typed amount replaces it instead of being added to it.
    page().txtBankrollInitAmount->selectAll();
    Type(page().txtBankrollInitAmount, "-25");
    EXPECT_EQ(gs().BankrollInitAmount(3), Money::FromWhole(-25));
}

class CompsPageWindowTest : public ConfigWindowTest {};

TEST_F(CompsPageWindowTest, ListButtonsRateAndBasis) {
    Open(kTabComps);
    CompsPage& page = *window->comps;
    BetFlagListBox* list = page.lstCompBets;
    ASSERT_EQ(list->lst->count(), 93);
    // Rows count from 0 and CompBets from 1, so row 43 is CompBets(44) and row 0 is CompBets(1).
    EXPECT_EQ(list->lst->item(43)->text(), "Pass Line Odds - No");
    list->cmd[2]->click();  // Select All
    list->cmd[1]->click();  // No
    EXPECT_EQ(gs().CompBets(1), 0);
    list->cmd[3]->click();  // Default
    // Default sets each bet to its own standard value rather than one value for all: after
    // everything was set to No, bet 1 returns to -1 while bet 44 stays 0.
    EXPECT_EQ(gs().CompBets(1), -1);
    EXPECT_EQ(gs().CompBets(44), 0);
    EXPECT_EQ(list->lst->item(0)->text(), "Lay 4 - Yes");
    page.optBaseComps[2]->click();
    EXPECT_EQ(gs().CompsBasis, 2);
    page.chkCompsUseTrueProbs->click();
    EXPECT_EQ(gs().CompsUseTrueProbs, 0);
    page.txtCompRate->clear();
    // An emptied box stores zero; the earlier rate is not kept.
    EXPECT_EQ(gs().CompRate, Money());
}

// The comp rate is shown by its sign as it is typed: black at 0, blue above it.
TEST_F(CompsPageWindowTest, TheRateShowsItsValueBySign) {
    Open(kTabComps);
    AmountEdit* box = window->comps->txtCompRate;
    box->setText(QStringLiteral("0"));
    EXPECT_EQ(gs().CompRate, Money());
    EXPECT_FALSE(BlueAndDarkInk(box).first);
    EXPECT_TRUE(BlueAndDarkInk(box).second);
    box->setText(QStringLiteral("0.5"));
    EXPECT_EQ(gs().CompRate, Money::FromDouble(0.5));
    EXPECT_TRUE(BlueAndDarkInk(box).first);
    // Going back to 0 shows that the blue is dropped again and not merely switched on once.
    box->setText(QStringLiteral("0"));
    EXPECT_FALSE(BlueAndDarkInk(box).first);
}

class ChecksAndTabsTest : public ConfigWindowTest {};

// A check value is shown by its sign as it is typed: black at 0, blue above it.
TEST_F(ChecksAndTabsTest, EachCheckBoxShowsItsValueBySign) {
    Open(kTabChecksDice);
    DenominationBoxes& boxes = *window->checks;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        AmountEdit* box = boxes.txtDenomination[static_cast<std::size_t>(i)];
        box->setText(QStringLiteral("0"));
        // The boxes count from 0 and the denominations from 1, so box 2 holds ChipDenomination(3).
        EXPECT_EQ(gs().ChipDenomination(i + 1), Money());
        EXPECT_FALSE(BlueAndDarkInk(box).first);
        EXPECT_TRUE(BlueAndDarkInk(box).second);
        box->setText(QStringLiteral("30"));
        // By the last pass all five boxes hold 30, so a value equal to another check's is stored
        // like any other.
        EXPECT_EQ(gs().ChipDenomination(i + 1), Money::FromWhole(30));
        EXPECT_TRUE(BlueAndDarkInk(box).first);
    }
}

TEST_F(ChecksAndTabsTest, EmptiedCheckStopsTheTabChangeAndFocusesTheBox) {
    Open(kTabChecksDice);
    DenominationBoxes& boxes = *window->checks;
    const int draws = window->checkDraws;
    boxes.txtDenomination[2]->setText(QStringLiteral(" 30 "));
    // The blanks are removed from the box's own text, not just ignored when the value is read.
    EXPECT_EQ(boxes.txtDenomination[2]->text(), "30");
    EXPECT_EQ(gs().ChipDenomination(3), Money::FromWhole(30));
    EXPECT_GT(window->checkDraws, draws);
    boxes.txtDenomination[2]->clear();
    // The check values are tested when leaving the tab: the empty box keeps ConfigureTab where it
    // was, takes the focus and brings up a single message.
    window->TabClicked(kTabBets);
    EXPECT_EQ(gs().ConfigureTab, kTabChecksDice);
    EXPECT_EQ(window->focused, "txtDenomination(2)");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Check values must be greater than zero.");
    // Restoring the standard values mends it; the tab then changes.
    Reply(6);
    window->mnuRestoreDefaultDenoms->trigger();
    EXPECT_EQ(boxes.txtDenomination[2]->text(), "25");
    window->TabClicked(kTabBets);
    EXPECT_EQ(gs().ConfigureTab, kTabBets);
    // The Options menu is hidden through its menu action, which is what its place in the menu bar
    // follows.
    EXPECT_FALSE(window->mnuOptions->menuAction()->isVisible());
}

TEST_F(ChecksAndTabsTest, BadMinimumGoesToTheBetsTabAndClosingIsCancelled) {
    Open(kTabComps);
    gs().MinPlacardBet = Money::FromDouble(0.5);
    // The minimum of 0.5 is refused although the tab being left is Comps, so the host goes neither
    // to Advantage nor back to Comps but to the tab holding the faulty box.
    window->TabClicked(kTabAdvantage);
    EXPECT_EQ(gs().ConfigureTab, kTabBets);
    EXPECT_EQ(window->stack->currentWidget(), window->bets);
    EXPECT_EQ(window->focused, "txtMinPlacardBet(0)");
    // close() returns false when the window turns the close event down, and the window then stays
    // on screen. Once the minimum is 1, the same call succeeds.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    gs().MinPlacardBet = Money::FromWhole(1);
    EXPECT_TRUE(window->close());
}

}  // namespace
}  // namespace kv::test
