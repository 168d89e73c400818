#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "rollfiles/roll_template.h"
#include "rollfiles_fixture.h"
#include "state/game_state.h"

namespace kv {
namespace {

class RollExchangeTest : public test::RollFilesGame {
public:
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::uint8_t> PasteText(const std::string& text) {
        OpenRolls({});
        std::ofstream(Path("in.txt"), std::ios::binary) << text;
        PasteRollsFromTextFile(Path("in.txt"));
        return FileBytes();
    }
};

TEST(RollTemplateRules, TokensInAnyCaseLiteralsLowerCased) {
    struct Case {
        const char* tpl;
        std::int64_t roll;
        int d1, d2;
        const char* line;
    } cases[] = {
        {"Roll# (Die1.Die2) Total", 12, 3, 4, "12 (3.4) 7    "},
        {"  Sum: Total  ", 1, 3, 4, "sum: 7    "},
        {"DIE1-die2", 9, 6, 5, "6-5    "},
        {"roll#roll#", 8, 1, 1, "88    "},
        {"Totals", 1, 2, 2, "4s    "},
        {"", 1, 2, 2, "    "},
        {"   ", 1, 2, 2, "    "},
        {"W\xC3\x9CRFEL \xC3\x89 \xC5\x92 \xC3\x97 Total", 1, 2, 3,
         "w\xC3\xBCrfel \xC3\xA9 \xC5\x93 \xC3\x97 5    "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillTemplate(WorkingTemplate(c.tpl), c.roll, c.d1, c.d2), c.line) << c.tpl;
    // Usable with any one of the three dice tokens, in any case; never with the roll
    // number alone or with none.
    const std::pair<const char*, bool> usable[] = {
        {"Roll#", false}, {"", false},       {"Die 1", false},      {"Roll# Die1", true},
        {"die1", true},   {"DIE2", true},    {"x die2 x", true},    {"TOTAL", true},
        {"Total", true},  {"tot al", false}, {"Roll# (Die2)", true}};
    for (const auto& [text, ok] : usable) EXPECT_EQ(TemplateUsable(text), ok) << text;
    EXPECT_EQ(TemplateSampleLine(kDefaultRollTemplate), "9999999 (6.6) 99    ");
}

TEST_F(RollExchangeTest, TextExportFollowsTheTemplateAndTheRenumberAnswer) {
    OpenRolls({DiceRollByte(1, 1), DiceRollByte(1, 2), DiceRollByte(3, 4), DiceRollByte(5, 6),
               DiceRollByte(6, 6)});
    Select(3, 5);
    Reply(6);  // renumber
    CopyDiceRollsToTextFile(Path("out.txt"));
    EXPECT_EQ(shown.back().title, "Copy Dice Rolls To Text File");
    EXPECT_EQ(ReadText(Path("out.txt")), "1 (3.4) 7    \r\n2 (5.6) 11    \r\n3 (6.6) 12    \r\n");
    Reply(7);
    CopyDiceRollsToTextFile(Path("out.txt"));  // replaces the old file
    EXPECT_EQ(ReadText(Path("out.txt")), "3 (3.4) 7    \r\n4 (5.6) 11    \r\n5 (6.6) 12    \r\n");
    // From roll 1 there is no question.
    const std::size_t asked = shown.size();
    Select(1, 2);
    gs().RollPrintTemplate = "Sum: Total";
    CopyDiceRollsToTextFile(Path("sum.txt"));
    EXPECT_EQ(shown.size(), asked);
    EXPECT_EQ(ReadText(Path("sum.txt")), "sum: 2    \r\nsum: 3    \r\n");
    // The file is text in Windows-1252: letters beyond ASCII lower-cased in it, a
    // character that the code page lacks as "?".
    gs().RollPrintTemplate = "W\xC3\xBCrfel \xC5\xBD \xE2\x80\x94 \xC5\x81 Total";
    CopyDiceRollsToTextFile(Path("cp.txt"));
    EXPECT_EQ(ReadText(Path("cp.txt")),
              "w\xFCrfel \x9E \x97 ? 2    \r\nw\xFCrfel \x9E \x97 ? 3    \r\n");
}

// Every selection that does not begin at roll 1 asks, from roll 2 to the last roll alone;
// the answer numbers the lines from 1 or by the file.
TEST_F(RollExchangeTest, TheRenumberQuestionForEverySelectionBeyondRollOne) {
    OpenRolls({DiceRollByte(1, 1), DiceRollByte(1, 2), DiceRollByte(3, 4), DiceRollByte(5, 6),
               DiceRollByte(6, 6)});
    struct Case {
        std::int32_t anchor, next;
        int reply;  // 0: no question expected
        const char* text;
    } cases[] = {
        {1, 5, 0,
         "1 (1.1) 2    \r\n2 (1.2) 3    \r\n3 (3.4) 7    \r\n4 (5.6) 11    \r\n5 (6.6) 12    \r\n"},
        {3, 2, 6, "1 (1.2) 3    \r\n2 (3.4) 7    \r\n"},
        {2, 3, 7, "2 (1.2) 3    \r\n3 (3.4) 7    \r\n"},
        {2, 5, 6, "1 (1.2) 3    \r\n2 (3.4) 7    \r\n3 (5.6) 11    \r\n4 (6.6) 12    \r\n"},
        {4, 4, 7, "4 (5.6) 11    \r\n"},
        {5, 5, 6, "1 (6.6) 12    \r\n"},
        {5, 5, 7, "5 (6.6) 12    \r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anchor << "-" << c.next << " " << c.reply);
        Select(c.anchor, c.next);
        const std::size_t asked = shown.size();
        if (c.reply != 0) Reply(c.reply);
        CopyDiceRollsToTextFile(Path("out.txt"));
        EXPECT_EQ(shown.size(), asked + (c.reply != 0 ? 1u : 0u));
        EXPECT_EQ(ReadText(Path("out.txt")), c.text);
    }
}

TEST_F(RollExchangeTest, TextImportPairsTheFacesOneToSix) {
    using B = std::vector<std::uint8_t>;
    EXPECT_EQ(PasteText("34 56 12"),
              (B{DiceRollByte(3, 4), DiceRollByte(5, 6), DiceRollByte(1, 2)}));
    EXPECT_EQ(PasteText("3-4-5"), (B{DiceRollByte(3, 4)}));
    EXPECT_EQ(PasteText("7890"), B{});
    // A text written with the default template does not read back as the same rolls.
    EXPECT_EQ(PasteText("1 (3.4) 7    \r\n2 (5.6) 11    \r\n"),
              (B{DiceRollByte(1, 3), DiceRollByte(4, 2), DiceRollByte(5, 6), DiceRollByte(1, 1)}));
    EXPECT_FALSE(std::filesystem::exists(RollScratchFilePath()));
    // The imported rolls stand before the next roll and become the selection.
    OpenRolls(Rolls(4));
    Select(3, 3);
    std::ofstream(Path("in.txt"), std::ios::binary) << "66 11";
    PasteRollsFromTextFile(Path("in.txt"));
    EXPECT_EQ(gs().RollFileNextRoll, 3);
    EXPECT_EQ(gs().RollFileAnchor, 4);
    EXPECT_EQ(FileBytes()[2], DiceRollByte(6, 6));
}

TEST_F(RollExchangeTest, ImportRefusesPipesAndLeavesNoScratchFile) {
    OpenRolls(Rolls(3));
    ASSERT_EQ(::mkfifo(Path("pipe.txt").c_str(), 0600), 0);
    EXPECT_THROW(PasteRollsFromTextFile(Path("pipe.txt")), RunTimeError);
    EXPECT_THROW(PasteRollsFromFile(Path("pipe.txt")), RunTimeError);
    EXPECT_FALSE(std::filesystem::exists(RollScratchFilePath()));
    EXPECT_EQ(FileBytes(), Rolls(3));
}

TEST_F(RollExchangeTest, CopyToARollFileWritesTheSelectionWhole) {
    OpenRolls(Rolls(30));
    Select(19, 10);
    WriteBytes(Path("old.rol"), Rolls(100));
    CopyRollsToFile(Path("old.rol"));
    const auto all = Rolls(30);
    EXPECT_EQ(ReadBytes(Path("old.rol")),
              std::vector<std::uint8_t>(all.begin() + 9, all.begin() + 19));
    // The open file itself is never the target.
    EXPECT_THROW(CopyRollsToFile(gs().DiceRollFileName), RunTimeError);
    EXPECT_EQ(FileBytes(), all);
}

}  // namespace
}  // namespace kv
