#include <gtest/gtest.h>

#include <set>
#include <string>

#include "autobet/editor/editor_texts.h"

namespace kv::editor {
namespace {

const std::string kStop = "Do you want to stop auto-betting?";

struct TextCase {
    LanguageId language;
    int number;
    int startY, endY;
    std::string expected;
};

class EditorViewTextsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(EditorViewTextsTest, NumberedText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(EditorText(c.language, c.number, c.startY, c.endY, kStop), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EditorViewTextsTest,
    ::testing::Values(
        TextCase{kTurkish, 3, 12, 12, "12. satirda otomatik bahis komut dosyasi hatasi"},
        TextCase{kTurkish, 4, 3, 7, "3. ve 7. satirlarda otomatik bahis komut dosyasi hatasi"},
        TextCase{kEnglish, 4, 3, 7, "Auto-bet script error in lines 3 thru 7"},
        TextCase{kEnglish, 3, 12, 12, "Auto-bet script error in line 12"},
        TextCase{kItalian, 4, 1, 10, "Errore di script di scommessa automatica nelle righe da 1 a 10"},
        TextCase{kGerman, 6, 1, 1,
                 "Sie können keine skripte aktivieren, während das auto-wetten verarbeitet wird.\r\r" + kStop},
        TextCase{kEnglish, 13, 1, 1,
                 "No players are available to use a script.\r\rPlease enter a player on the game table."},
        TextCase{kEnglish, 0, 1, 1, ""}, TextCase{kEnglish, 14, 1, 1, ""}, TextCase{6, 2, 1, 1, ""},
        TextCase{-1, 2, 1, 1, ""}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
        return "Language" + std::to_string(info.param.language < 0 ? 9 : info.param.language) + "Text" +
               std::to_string(info.param.number);
    });

TEST(EditorViewCaptions, FortyOneCaptionsInSixLanguages) {
    const auto captions = EditorCaptions();
    ASSERT_EQ(captions.size(), 41u);
    std::set<std::pair<std::string, int>> names;
    for (const EditorCaption& c : captions) {
        names.insert({c.control, c.index});
        for (const char* text : c.text) EXPECT_FALSE(std::string(text).empty()) << c.control;
    }
    EXPECT_EQ(names.size(), 41u);  // no control twice
    EXPECT_EQ(names.count({"mnuUndo", -1}), 0u);  // Undo and Redo keep their design captions
    EXPECT_EQ(std::string(captions.front().control), "mnuFile");
    EXPECT_EQ(std::string(captions.back().text[kTurkish]), "E&ylemler");
}

TEST(EditorViewCaptions, FontSizeItemsCarryTheirKeys) {
    EXPECT_EQ(FontSizeCaption(kEnglish, 0), "&Smaller\tCtrl -");
    EXPECT_EQ(FontSizeCaption(kFrench, 1), "&Ordinaire\tCtrl 0");
    EXPECT_EQ(FontSizeCaption(kItalian, 2), "&Più &grandi\tCtrl +");  // two access marks, as stored
    EXPECT_EQ(FontSizeCaption(kEnglish, 3), "");
    EXPECT_EQ(FontSizeCaption(7, 0), "");
}

TEST(EditorViewCaptions, FindDialogItalianUsesEnglishButHelp) {
    const auto captions = FindReplaceCaptions();
    ASSERT_EQ(captions.size(), 11u);
    for (const EditorCaption& c : captions) {
        if (std::string(c.control) == "cmdHelp")
            EXPECT_STREQ(c.text[kItalian], "&Aiuto");
        else
            EXPECT_STREQ(c.text[kItalian], c.text[kEnglish]) << c.control;
    }
}

}  // namespace
}  // namespace kv::editor
