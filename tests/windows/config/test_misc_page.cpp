// The Misc tab offscreen: the generator list with a missing library, seeding now, the
// notices, the info tips and the table's timer, printing colours, font size and snap.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "config/misc_page.h"
#include "config_window_fixture.h"
#include "roll/random_generators.h"
#include "table/crap_table_window.h"
#include "table/table_controls.h"

namespace kv::test {
namespace {

// Each test fills gs() before Open, works the page's controls by code, then compares the stored
// settings and the messages gathered in shown.
class MiscPageTest : public ConfigWindowTest {
protected:
    void TearDown() override {
        // The marks are set on ProgramGenerators(), not on the window, so both are cleared here; a
        // mark left behind could make a later test meet a missing library.
        ProgramGenerators().SetLibraryMissing(GeneratorLibrary::First, false);
        ProgramGenerators().SetLibraryMissing(GeneratorLibrary::Second, false);
        ConfigWindowTest::TearDown();
    }
    // Looked up through window at each call, so it follows a window replaced in mid-test. The
    // window must exist by then.
    MiscPage& Page() { return *window->misc; }
};

TEST_F(MiscPageTest, AMissingLibraryRefusesTheGeneratorOnceAndKeepsTheOneInUse) {
    // Stored generators count from 1 and list rows from 0, so 3 is row 2, the row expected again
    // after the refusal.
    gs().RngType = 3;
    Open(kTabMisc);
    ASSERT_TRUE(shown.empty());
    // Marked after opening, so that the one message expected below comes from the choice of row 5
    // and not from the page being filled.
    ProgramGenerators().SetLibraryMissing(GeneratorLibrary::First, true);
    Page().cmbRNG->setCurrentIndex(5);  // "RNG #6 (#1 and #5)"
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Unfortunately, RNG #6 is currently unavailable.");
    EXPECT_EQ(shown[0].title, "Random Number Generator");
    EXPECT_EQ(shown[0].helpId, 131);
    EXPECT_EQ(shown[0].options, 0x201);
    EXPECT_EQ(gs().RngType, 3);
    EXPECT_EQ(Page().cmbRNG->currentIndex(), 2);
    Page().cmbRNG->setCurrentIndex(1);  // RNG #2 has its library
    EXPECT_EQ(gs().RngType, 2);
    // Still one message: neither putting row 2 back nor the accepted choice added another.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(MiscPageTest, TheGeneratorInUseMissingAtOpeningShowsTheMessageOnceWithoutALoop) {
    gs().RngType = 7;
    // Marked before opening, so filling the page itself meets the missing library. Falling back to
    // the generator in use means the same row 6 again, which must not raise a second message.
    ProgramGenerators().SetLibraryMissing(GeneratorLibrary::Second, true);
    Open(kTabMisc);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Unfortunately, RNG #7 is currently unavailable.");
    EXPECT_EQ(gs().RngType, 7);
    EXPECT_EQ(Page().cmbRNG->currentIndex(), 6);
}

TEST_F(MiscPageTest, AStoredGeneratorOutsideTheListSelectsTheFirst) {
    gs().RngType = 9;
    Open(kTabMisc);
    EXPECT_EQ(Page().cmbRNG->currentIndex(), 0);
    // Opening also writes the replacement back: row 0 is stored as 1 in place of 9.
    EXPECT_EQ(gs().RngType, 1);
}

TEST_F(MiscPageTest, SeedingNowShowsTheSeedUnlessTheQuestionIsCancelled) {
    gs().RngType = 3;
    Open(kTabMisc);
    Page().cmdSeedRNG->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "RNG #3 has now been seeded.");
    EXPECT_EQ(shown[0].helpId, 130);
    EXPECT_EQ(Page().lblLastSeed->text(), QString::number(gs().LastSeed));
    // With a user seed the question comes first; Cancel leaves everything.
    Page().optSeedRNG[1]->click();
    // Switches are stored as -1 for on and 0 for off.
    EXPECT_EQ(gs().UseUserSeed, -1);
    const std::int32_t seed = gs().LastSeed;
    // The label already equals the seed, so rewriting the same number would go unnoticed; a marker
    // text reveals any write.
    Page().lblLastSeed->setText(QStringLiteral("unchanged"));
    // The answer is set before the click because the question is asked while the click is handled.
    Reply(2);
    Page().cmdSeedRNG->click();
    EXPECT_EQ(shown.size(), 2u) << "the question only";
    EXPECT_EQ(gs().LastSeed, seed);
    EXPECT_EQ(Page().lblLastSeed->text(), "unchanged");
}

TEST_F(MiscPageTest, NoticesAreShownFromTheFlagsAndReadBackForTheClosing) {
    // 15 is 1 + 2 + 4 + 8, which ticks boxes 0 to 3 and leaves box 4 clear.
    gs().NotifyFlags = 15;
    Open(kTabMisc);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Page().chkNotify[static_cast<std::size_t>(i)]->isChecked());
    EXPECT_FALSE(Page().chkNotify[4]->isChecked());
    Page().chkNotify[1]->click();
    Page().chkNotify[4]->click();
    EXPECT_EQ(gs().NotifyFlags, 15) << "the boxes have no handler of their own";
    // The sum is read from the boxes: 15 less 2 for box 1, plus 16 for box 4, gives 29, while the
    // stored flags stay at 15.
    EXPECT_EQ(Page().NoticeFlagsShown(), 1 + 4 + 8 + 16);
}

// Box i of the notices is checked exactly when bit i of the flags is set, for every box.
TEST_F(MiscPageTest, EachNoticeBoxShowsItsOwnBit) {
    // The single bits would expose two boxes swapped; 0, 31 and 17 (1 + 16) cover none, all and
    // the two ends together.
    for (const int flags : {0, 1, 2, 4, 8, 16, 31, 17}) {
        SCOPED_TRACE("flags " + std::to_string(flags));
        // A fresh window for each value, with the flags set before Open, since the boxes take
        // their state on opening.
        window = std::make_unique<ConfigHostWindow>();
        gs().NotifyFlags = flags;
        Open(kTabMisc);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Page().chkNotify[static_cast<std::size_t>(i)]->isChecked(),
                      (flags & (1 << i)) != 0)
                << "box " << i;
        EXPECT_EQ(Page().NoticeFlagsShown(), flags);
    }
}

TEST_F(MiscPageTest, PrintingColoursFontSizeAndSnap) {
    // Any non-zero colour here counts as printing in colour: 5 ticks the box, and opening replaces
    // it with the standard 9.
    gs().PrintPositiveColor = 5;
    // 10 is not the size of an option; the first is shown for it and the stored 10 stays until an
    // option is clicked.
    gs().BaseFontSize = 10;
    Open(kTabMisc);
    EXPECT_TRUE(Page().chkColorPrint->isChecked());
    EXPECT_EQ(gs().PrintPositiveColor, 9);
    EXPECT_EQ(gs().PrintNegativeColor, 12);
    EXPECT_EQ(gs().PrintHighlightColor, 13);
    Page().chkColorPrint->click();
    EXPECT_EQ(gs().PrintPositiveColor + gs().PrintNegativeColor + gs().PrintHighlightColor, 0);
    EXPECT_TRUE(Page().optFontSize[0]->isChecked());
    EXPECT_EQ(gs().BaseFontSize, 10) << "showing the option changes nothing";
    int relayouts = 0;
    // Registered after opening, so the count covers the click alone.
    Page().OnFontSizeChanged([&] { ++relayouts; });
    Page().optFontSize[2]->click();
    EXPECT_EQ(gs().BaseFontSize, 13);
    EXPECT_EQ(relayouts, 1);
    // The starting value is read rather than assumed, so the click is checked as a toggle from
    // either state.
    const bool snap = gs().SnapMouse != 0;
    EXPECT_EQ(Page().chkSnapMouse->isChecked(), snap);
    Page().chkSnapMouse->click();
    EXPECT_EQ(gs().SnapMouse, snap ? 0 : -1);
    const bool reseed = gs().ReseedNewSessions != 0;
    EXPECT_EQ(Page().chkReSeed->isChecked(), reseed);
    Page().chkReSeed->click();
    EXPECT_EQ(gs().ReseedNewSessions, reseed ? 0 : -1);
}

TEST_F(MiscPageTest, InfoTipsStopAndStartTheTablesTimer) {
    // The timer belongs to this table, so the table has to exist before the page's list is changed
    // and outlive the reference taken below.
    frmCrapTable table;
    table.show();
    gs().InfoTips = 3;
    Open(kTabMisc);
    QTimer& timer = table.controls().tmrInfoTip;
    EXPECT_TRUE(timer.isActive());
    // Row 0 stores 0 and stops the running timer at once; a later non-zero row starts it again
    // without reopening the page.
    Page().cmbInfoTips->setCurrentIndex(0);
    EXPECT_EQ(gs().InfoTips, 0);
    EXPECT_FALSE(timer.isActive());
    Page().cmbInfoTips->setCurrentIndex(4);
    EXPECT_TRUE(timer.isActive());
    table.hide();
}

}  // namespace
}  // namespace kv::test
