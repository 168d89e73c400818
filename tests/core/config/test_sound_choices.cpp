// The sound lists: the items for none, one and several files, the stored choices they
// correct, and the file a test button plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/sound_choices.h"

namespace kv {
namespace {

using List = std::vector<std::string>;

TEST(SoundChoicesTest, ListsOfNoneOneAndSeveralFiles) {
    EXPECT_EQ(SoundListItems({"0"}, false), (List{"< none >"}));
    EXPECT_EQ(SoundListItems({"1", "soft.dce"}, false), (List{"< none >", "soft"}));
    EXPECT_EQ(SoundListItems({"2", "soft.dce", "hard.x.dce"}, false),
              (List{"< none >", "soft", "hard", "< random >"}));
    // Voices have no random entry and keep their names whole.
    EXPECT_EQ(SoundListItems({"2", "Ann", "Bo.b"}, true), (List{"< none >", "Ann", "Bo.b"}));
    // A count larger than the entries present, or no number, lists what is there.
    EXPECT_EQ(SoundListItems({"5", "a.win"}, false), (List{"< none >", "a"}));
    EXPECT_EQ(SoundListItems({"x", "a.win"}, false), (List{"< none >"}));
    EXPECT_EQ(SoundListItems({}, false), (List{"< none >"}));
}

TEST(SoundChoicesTest, AStoredChoiceOutsideItsListSelectsNone) {
    EXPECT_EQ(SoundListSelection(2, 2), 0);  // one file: no random entry
    EXPECT_EQ(SoundListSelection(3, 4), 3);  // two files: random kept
    EXPECT_EQ(SoundListSelection(-1, 4), 0);
    EXPECT_EQ(SoundListSelection(1, 1), 0);  // no files
}

TEST(SoundChoicesTest, TheFileATestButtonPlays) {
    const List files{"3", "a.dce", "b.dce", "c.dce"};
    auto never = []() -> double {
        ADD_FAILURE() << "no random number for a chosen file";
        return 0;
    };
    // Every file by its number, the first and the last too.
    const char* const byNumber[] = {"a.dce", "b.dce", "c.dce"};
    for (int choice = 1; choice <= 3; ++choice)
        EXPECT_EQ(ListedSoundFile(files, choice, never), byNumber[choice - 1]) << choice;
    EXPECT_FALSE(ListedSoundFile(files, 0, never));
    EXPECT_FALSE(ListedSoundFile(files, 5, never)) << "beyond the random entry";
    EXPECT_FALSE(ListedSoundFile({"0"}, 1, never));
    EXPECT_EQ(ListedSoundFile(files, 4, [] { return 0.0; }), "a.dce");
    EXPECT_EQ(ListedSoundFile(files, 4, [] { return 0.5; }), "b.dce");
    EXPECT_EQ(ListedSoundFile(files, 4, [] { return 0.9999; }), "c.dce");
}

TEST(SoundChoicesTest, TheStickPersonTestClip) {
    const List voices{"2", "Ann", "Bob"};
    EXPECT_EQ(StickPersonTestFile(voices, 1), "Ann13.stk");
    EXPECT_EQ(StickPersonTestFile(voices, 2), "Bob13.stk");
    EXPECT_FALSE(StickPersonTestFile(voices, 0));
    EXPECT_FALSE(StickPersonTestFile(voices, 3));
}

}  // namespace
}  // namespace kv
