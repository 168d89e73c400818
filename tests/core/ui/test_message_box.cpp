#include <gtest/gtest.h>

#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"
#include "state_fixture.h"
#include "ui/message_box.h"

namespace kv {
namespace {

// Measures of a box whose buttons are 60 by 25 pixels, "X" 10 wide, no frame.
MessageMeasures Measures(int labelWidth, int labelHeight = 18) {
    MessageMeasures m;
    m.buttonWidth = 60;
    m.buttonHeight = 25;
    m.labelWidth = labelWidth;
    m.labelHeight = labelHeight;
    m.wrappedHeight = [labelWidth](int width) { return 18 * ((labelWidth + width - 1) / width); };
    m.xWidth = 10;
    m.listWidth = 250;
    m.listHeight = 22;
    return m;
}

TEST(MessageBoxFlags, ButtonsIconDefaultAndEnter) {
    const struct {
        std::uint32_t options;
        std::array<bool, 5> shown;
        MsgIcon icon;
        int defaultButton;  // -1 none
        bool focusField;
        MsgAnswer enter;
    } cases[] = {
        {0x201, {true, false, false, false, false}, MsgIcon::Stop, 0, false, MsgAnswer::OK},
        {0x2406, {false, true, true, false, false}, MsgIcon::Question, 2, false, MsgAnswer::No},
        {0x1406, {false, true, true, false, false}, MsgIcon::Question, 1, false, MsgAnswer::Yes},
        // Code 0 with OK hidden: no default button, and the field is not focused.
        {0x406 | 0x40,
         {false, true, true, false, false},
         MsgIcon::Question,
         -1,
         false,
         MsgAnswer::None},
        {0x49, {true, false, false, true, false}, MsgIcon::None, 0, true, MsgAnswer::OK},
        {0xC00479, {true, false, false, true, true}, MsgIcon::Question, 0, true, MsgAnswer::OK},
        {0x3009, {true, false, false, true, false}, MsgIcon::None, 3, false, MsgAnswer::Cancel},
        {0x4011, {true, false, false, false, true}, MsgIcon::None, 4, false, MsgAnswer::OK},
        // A code that names no button: none is the default, but the field takes the focus.
        {0x9041, {true, false, false, false, false}, MsgIcon::None, -1, true, MsgAnswer::None},
        {0xF00 | 0x1,
         {true, false, false, false, false},
         MsgIcon::Information,
         0,
         false,
         MsgAnswer::OK},
        {0xC00 | 0x1,
         {true, false, false, false, false},
         MsgIcon::Question,
         0,
         false,
         MsgAnswer::OK},
        {0x4000000, {false, false, false, false, false}, MsgIcon::None, -1, false, MsgAnswer::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const MessageLayout l = LayoutMessageBox(c.options, Measures(100));
        EXPECT_EQ(l.buttonShown, c.shown);
        EXPECT_EQ(l.icon, c.icon);
        const MessageFocus f = MessageFocusOf(c.options);
        EXPECT_EQ(f.defaultButton, c.defaultButton);
        EXPECT_EQ(f.focusField, c.focusField);
        EXPECT_EQ(f.defaultButton < 0 ? MsgAnswer::None : MessageButtonAnswer(f.defaultButton),
                  c.enter);
    }
    EXPECT_EQ(MessageButtonAnswer(4), MsgAnswer::OK);  // Help answers OK
    EXPECT_EQ(MessageButtonAnswer(3), MsgAnswer::Cancel);
}

// The word that titles the messages about help, in each language.
TEST(MessageBoxHelpWord, OneWordPerLanguage) {
    const char* const words[] = {"Help", "Ayuda", "Hilfe", "Aide", "Yardim", "Aiuto"};
    for (LanguageId language = 0; language < 6; ++language)
        EXPECT_EQ(HelpWord(language), words[language]) << language;
    EXPECT_EQ(HelpWord(9), "Help");
}

TEST(MessageBoxLayout, NarrowTextTakesTheWidthOfTheButtonRow) {
    // Yes, No, Cancel: the row is (60 + 7) * 3 = 201 pixels.
    const MessageLayout l = LayoutMessageBox(0xE, Measures(50));
    EXPECT_EQ(l.label.width, 201);
    EXPECT_DOUBLE_EQ(l.width, 201 * 15 + 1300);
    // start = round(W) \ 30 - 201 \ 2 = 4315 \ 30 - 100 = 43; buttons at 47, 114, 181.
    EXPECT_FALSE(l.buttonShown[0]);
    EXPECT_EQ(l.buttons[1].left, 47);
    EXPECT_EQ(l.buttons[2].left, 114);
    EXPECT_EQ(l.buttons[3].left, 181);
    EXPECT_EQ(l.buttons[1].top, 16 + 18 + 25);
    EXPECT_DOUBLE_EQ(l.height, (59 + 25 + 15) * 15);
}

TEST(MessageBoxLayout, WideTextWrapsAtThirtyFiveX) {
    const MessageLayout l = LayoutMessageBox(0x1, Measures(900));
    EXPECT_TRUE(l.wrap);
    EXPECT_EQ(l.label.width, 350);
    EXPECT_EQ(l.label.height, 18 * 3);
}

TEST(MessageBoxLayout, IconFieldsListHideAndNoButtons) {
    // Question icon, two fields: the icon at the right, 16 from the top.
    MessageLayout l = LayoutMessageBox(0x4C9, Measures(300));
    EXPECT_DOUBLE_EQ(l.width, 300 * 15 + 1300 + 55 * 15);
    EXPECT_EQ(l.iconRect.left, l.innerWidth - 40 - 15);
    EXPECT_EQ(l.iconRect.top, 16);
    EXPECT_EQ(l.fieldCount, 2);
    EXPECT_EQ(l.fields[0].top, 16 + 18 + 10);
    // Centred at a third and two thirds of the outer width.
    EXPECT_NEAR(l.fields[0].left + 40.5, l.width / 45, 1);
    EXPECT_NEAR(l.fields[1].left + 40.5, 2 * l.width / 45, 1);
    EXPECT_EQ(l.buttons[0].top, 16 + 18 + 24 + 25);
    EXPECT_FALSE(l.hideShown);

    // The alert picture is 40 by 40 like the other icons, and widens the box as they do.
    l = LayoutMessageBox(0x801, Measures(300));
    EXPECT_EQ(l.icon, MsgIcon::Alert);
    EXPECT_DOUBLE_EQ(l.width, 300 * 15 + 1300 + 55 * 15);
    EXPECT_EQ(l.iconRect.width, 40);
    EXPECT_EQ(l.iconRect.height, 40);

    // 0x80 alone shows no field.
    EXPECT_EQ(LayoutMessageBox(0x81, Measures(100)).fieldCount, 0);

    // A centred notice without buttons ends 15 pixels below the text.
    l = LayoutMessageBox(0x4000000, Measures(100));
    EXPECT_TRUE(l.centred);
    EXPECT_EQ(l.buttonCount, 0);
    EXPECT_DOUBLE_EQ(l.height, (16 + 18 + 15) * 15);

    // The printer list stands above the text, which moves down under it.
    l = LayoutMessageBox(0x6002406, Measures(100));
    EXPECT_TRUE(l.printerList);
    EXPECT_EQ(l.list.top, 20);
    EXPECT_EQ(l.label.top, 20 + 22 + 20);
    EXPECT_GE(l.label.width, 250);

    // The Hide box stands under the left end of the row.
    l = LayoutMessageBox(0x10201, Measures(100));
    EXPECT_TRUE(l.hideShown);
    EXPECT_EQ(l.hide.left, 16);
    EXPECT_EQ(l.hide.top, l.buttons[0].top + 25 - 14);
}

TEST(MessageBoxHide, EachBitClearsOnlyItsNotice) {
    EXPECT_EQ(HiddenNoticeBits(0x10201, false), 0x1);
    EXPECT_EQ(HiddenNoticeBits(0x20201, false), 0x2);
    EXPECT_EQ(HiddenNoticeBits(0x40201, false), 0x4);
    EXPECT_EQ(HiddenNoticeBits(0x80201, false), 0x8);
    EXPECT_EQ(HiddenNoticeBits(0x80201, true), 0x10);
    EXPECT_EQ(HiddenNoticeBits(0x201, true), 0);
}

class MessageBoxGame : public test::FreshGame {};

TEST_F(MessageBoxGame, TickedHideClearsNotifyFlagsAndReloadsTheWindows) {
    test::ReloadCounter counter;
    int& reloads = counter.reloads;
    gs().NotifyFlags = 0x1F;
    gs().HyperDriveActive = -1;
    gs().MsgOptions = 0x80201;
    Reply(1, "", true);
    ShowMessage(1);
    EXPECT_EQ(gs().NotifyFlags, 0x0F);
    EXPECT_EQ(reloads, 1);

    gs().HyperDriveActive = 0;
    gs().MsgOptions = 0x80201;
    Reply(1, "", true);
    ShowMessage(1);
    EXPECT_EQ(gs().NotifyFlags, 0x07);

    // Not ticked: nothing changes and nothing reloads.
    gs().MsgOptions = 0x10201;
    Reply(1, "", false);
    ShowMessage(1);
    EXPECT_EQ(gs().NotifyFlags, 0x07);
    EXPECT_EQ(reloads, 2);
}

TEST_F(MessageBoxGame, InputsComeBackAsTextAndAmount) {
    gs().MsgOptions = 0xC9;
    MessageReply r;
    r.result = MsgAnswer::Cancel;
    r.input1 = "1,234.5";
    r.input2 = "abc";
    replies.push_back(r);
    ShowMessage(1);
    EXPECT_EQ(gs().MsgResult, 2);
    EXPECT_EQ(gs().InputText, "1,234.5");
    EXPECT_EQ(gs().InputAmount, Money::FromDouble(1234.5));
    EXPECT_EQ(gs().InputAmount2, Money());
}

// However the box closes (a button, a stop question on a script's prompt, the caller
// taking a notice down), its fields are read back and the auto-bet timer is reset.
TEST_F(MessageBoxGame, EveryClosingReadsTheFieldsBackAndResetsTheAutoBetTimer) {
    int resets = 0;
    messageBoxSeams().SetAutoBetStartTime = [&](double) { ++resets; };

    // Closed by a stop question: MsgResult keeps that question's answer.
    gs().MsgResult = 6;
    gs().MsgOptions = 0x49;
    MessageReply closed;
    closed.result = MsgAnswer::None;
    closed.input1 = "12";
    closed.input2 = "7";
    replies.push_back(closed);
    ShowMessage(1);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(gs().MsgResult, 6);
    EXPECT_EQ(gs().InputText, "12");
    EXPECT_EQ(gs().InputAmount, Money::FromWhole(12));
    EXPECT_EQ(gs().InputText2, "7");
    EXPECT_EQ(gs().InputAmount2, Money::FromWhole(7));
    EXPECT_EQ(gs().MsgFormOpen, 0);

    // A notice is read back when its caller takes it down.
    gs().MsgOptions = 0x4000000;
    ShowMessage(0);
    EXPECT_EQ(gs().MsgFormOpen, -1);
    EXPECT_EQ(gs().InputText, "12");
    EXPECT_EQ(resets, 1);
    UnloadMessageBox();
    EXPECT_EQ(gs().MsgFormOpen, 0);
    EXPECT_EQ(gs().InputText, "");
    EXPECT_EQ(gs().InputAmount, Money());
    EXPECT_EQ(resets, 2);
    // Nothing is up any more: a second unload changes nothing.
    gs().InputText = "kept";
    UnloadMessageBox();
    EXPECT_EQ(gs().InputText, "kept");
    EXPECT_EQ(resets, 2);
    messageBoxSeams() = MessageBoxSeams{};
}

TEST_F(MessageBoxGame, YesToAnAutoBetQuestionStopsTheScript) {
    int toggles = 0;
    messageBoxSeams().StopContinuousRolling = [&] { ++toggles; };
    std::string reason;
    messageBoxSeams().SetStopReason = [&](const std::string& r) { reason = r; };
    gs().AutoBetsRunning = -1;
    gs().AutoRollActive = -1;
    gs().HyperDriveActive = -1;
    gs().MsgTitle = "Auto-Bet Active";
    gs().MsgOptions = 0x2406;
    Reply(6);
    ShowMessage(1);
    EXPECT_EQ(gs().AutoBetsRunning, 0);
    EXPECT_EQ(reason, "Auto-betting interrupted.");
    EXPECT_EQ(toggles, 1);
    messageBoxSeams() = MessageBoxSeams{};
}

TEST_F(MessageBoxGame, ConfirmPrintAsksWithThePrinterList) {
    Reply(6);
    EXPECT_TRUE(ConfirmPrint());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Confirm ready to print?");
    EXPECT_EQ(shown[0].title, "Print");
    EXPECT_EQ(shown[0].options, 0x6002406);
    Reply(7);
    EXPECT_FALSE(ConfirmPrint());
}

class MessageBoxClick : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        auto port = std::make_unique<RecordingMessagePort>();
        message = port.get();
        ports().SetMessage(std::move(port));
        messageBoxSeams().StopContinuousRolling = [this] { ++toggles; };
    }
    void TearDown() override {
        messageBoxSeams() = MessageBoxSeams{};
        FreshGame::TearDown();
    }
    RecordingMessagePort* message = nullptr;
    int toggles = 0;
};

TEST_F(MessageBoxClick, AsksToStopWhatRuns) {
    // Nothing runs: nothing is asked.
    EXPECT_FALSE(MessageBoxClicked("Bet"));
    EXPECT_TRUE(message->Questions().empty());

    // Hyper-Drive: the question, and Yes stops it.
    gs().HyperDriveActive = gs().AutoRollActive = -1;
    message->QueueYesNo(MsgAnswer::Yes);
    EXPECT_FALSE(MessageBoxClicked("Bet"));
    ASSERT_EQ(message->Questions().size(), 1u);
    EXPECT_EQ(message->Questions()[0].first, "Do you want to stop Hyper-Drive?");
    EXPECT_EQ(message->Questions()[0].second, "Hyper-Drive Active");
    EXPECT_EQ(gs().MsgResult, 6);
    EXPECT_EQ(toggles, 1);
    // The Hyper-Drive question itself asks nothing more.
    EXPECT_FALSE(MessageBoxClicked("Hyper-Drive Active"));
    EXPECT_EQ(message->Questions().size(), 1u);

    // Auto-Roll, on a running script's prompt: the prompt closes whatever the answer.
    gs().HyperDriveActive = 0;
    message->QueueYesNo(MsgAnswer::No);
    EXPECT_TRUE(MessageBoxClicked("Auto-Bet (Ann)"));
    EXPECT_EQ(message->Questions().back().first, "Do you want to stop Auto-Rolling?");
    EXPECT_EQ(gs().MsgResult, 7);
    EXPECT_EQ(toggles, 1);
    // Yes stops Auto-Rolling.
    message->QueueYesNo(MsgAnswer::Yes);
    EXPECT_FALSE(MessageBoxClicked("Bet"));
    EXPECT_EQ(message->Questions().back().first, "Do you want to stop Auto-Rolling?");
    EXPECT_EQ(toggles, 2);
}

TEST_F(MessageBoxClick, AScriptPromptClosesOnlyOnYes) {
    gs().AutoBetsRunning = -1;
    gs().PlayerNames(3) = "Ann";
    messageBoxSeams().AutoBettor = [] { return 3; };
    message->QueueYesNo(MsgAnswer::No);
    EXPECT_FALSE(MessageBoxClicked("Auto-Bet (Ann)"));
    EXPECT_EQ(message->Questions().back().first,
              "Ann's script processing.\r\rDo you want to stop auto-betting?");
    EXPECT_EQ(message->Questions().back().second, "Auto-Bet Active");
    EXPECT_EQ(gs().AutoBetsRunning, -1);
    message->QueueYesNo(MsgAnswer::Yes);
    EXPECT_TRUE(MessageBoxClicked("Auto-Bet (Ann)"));
    EXPECT_EQ(gs().AutoBetsRunning, 0);
    EXPECT_EQ(gs().MsgResult, 6);
}

TEST(MessageBoxDice, BlueOnAReddishBackground) {
    auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
    EXPECT_TRUE(UseBlueDice(rgb(200, 0, 0)));
    EXPECT_TRUE(UseBlueDice(rgb(100, 0, 255)));
    EXPECT_TRUE(UseBlueDice(rgb(200, 100, 0)));
    EXPECT_FALSE(UseBlueDice(rgb(200, 101, 0)));
    EXPECT_FALSE(UseBlueDice(rgb(99, 0, 0)));
    EXPECT_FALSE(UseBlueDice(rgb(221, 221, 221)));
}

}  // namespace
}  // namespace kv
