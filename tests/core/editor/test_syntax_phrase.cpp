// The pending phrase of the syntax lists, where a released list button lands and where
// a dropped-down list opens.
#include <gtest/gtest.h>

#include <string>

#include "autobet/editor/editor_model.h"
#include "autobet/editor/syntax_phrase.h"

namespace kv::test {
namespace {

using editor::PixelBox;
using editor::PixelPoint;

class PhraseClipboard : public editor::ClipboardPort {
public:
    std::string PlainText() const override { return text; }
    std::string RichText() const override { return {}; }
    void SetPlainText(const std::string& t) override { text = t; }
    std::string text = "before";
};

TEST(SyntaxPhraseTest, ArmingKeepsItsOwnCopyOfTheInsertionText) {
    PhraseClipboard clipboard;
    editor::PendingPhrase phrase;
    EXPECT_FALSE(phrase.Pending());
    phrase.Arm(editor::SyntaxList::kLogic, "If/Then/EndIf", &clipboard);
    EXPECT_TRUE(phrase.Pending());
    EXPECT_EQ(clipboard.text, "If\r\n \r\nThen\r\n \r\nEndIf\r\n");
    clipboard.text = "copied elsewhere since";
    EXPECT_EQ(phrase.Text(), "If\r\n \r\nThen\r\n \r\nEndIf\r\n");
    phrase.Arm(editor::SyntaxList::kModifiers, "autobettor ", nullptr);
    EXPECT_EQ(phrase.List(), editor::SyntaxList::kModifiers);
    EXPECT_EQ(phrase.Text(), "autobettor ");
    phrase.End();
    EXPECT_FALSE(phrase.Pending());
}

TEST(SyntaxPhraseTest, ReleaseLandsInTheScriptAreaOnlyOffTheButtonAndInsideTheArea) {
    const PixelBox button{100, 400, 80, 24};
    const PixelBox area{10, 30, 600, 300};
    struct Case {
        int x, y;
        std::optional<PixelPoint> at;
    };
    const Case cases[] = {
        {0, 0, std::nullopt},    // on the button's corner
        {80, 24, std::nullopt},  // its far corner counts as the button
        {-50, -100, PixelPoint{40, 270}},
        {-90, -370, PixelPoint{0, 0}},  // the area's own corner
        {510, -70, PixelPoint{600, 300}},
        {511, -70, std::nullopt},  // just right of the area
        {-50, 30, std::nullopt},   // below the area
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor::ReleaseInScriptArea(button, area, c.x, c.y), c.at) << c.x << "," << c.y;
}

TEST(SyntaxPhraseTest, DroppedListOpensUpwardsAndStopsAtTheWindowTop) {
    const auto shortList = editor::PlaceDroppedList(19, 16, 500);
    EXPECT_EQ(shortList.height, 19 * 16 + 2);
    EXPECT_EQ(shortList.top, 500 - (19 * 16 + 2) + 1);
    const auto longList = editor::PlaceDroppedList(240, 16, 500);
    EXPECT_EQ(longList.height, 500);
    EXPECT_EQ(longList.top, 1);
}

}  // namespace
}  // namespace kv::test
