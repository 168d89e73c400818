/*
 * Checks how a player's name becomes a single lower-case file name component, how the sessions log
 * path is built from it, and which paths count as lying in a folder.
 */
#include <gtest/gtest.h>

#include "state/safe_file_name.h"

namespace kv {
namespace {

TEST(SafeFileName, OneComponentInsideItsFolder) {
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"Ann", "ann"},
        {"../../etc/passwd", "____etc_passwd"},
        {"a/b\\c", "a_b_c"},
        {"..", "_"},
        {".hidden", "_hidden"},
        {"tab\there", "tab_here"},
        {"what?<*>|\":", "what_______"},
        {"", "_"},
        {"Zoë", "zoë"},
        {"ZOË", "zoë"},
        {"ÉMILE Ÿ", "émile ÿ"},
        {"ŒUVRE Š", "œuvre š"},
        {"ĚLA", "Ěla"},  // not a letter of the code page: kept
    };
    for (const Case& c : cases) EXPECT_EQ(SafeFileNameComponent(c.name), c.expected) << c.name;
    EXPECT_EQ(SafeFileNameComponent(std::string(300, 'x')).size(), kMaxFileNameComponent);
    // The letter ë takes two bytes in UTF-8, so a cut at 100 bytes would split the first one; it
    // is dropped whole.
    const std::string cut = SafeFileNameComponent(std::string(99, 'x') + "ëë");
    EXPECT_EQ(cut, std::string(99, 'x')) << "never cut inside a character";
    EXPECT_EQ(SessionsLogPath("/games/", "  Bob/../x"), "/games/  bob___x.slg");
    EXPECT_TRUE(PathInsideFolder("/games/bob.slg", "/games/"));
    // Only a file directly in the folder passes: neither a step up nor a subfolder is accepted.
    EXPECT_FALSE(PathInsideFolder("/games/../bob.slg", "/games/"));
    EXPECT_FALSE(PathInsideFolder("/games/sub/bob.slg", "/games/"));
}

}  // namespace
}  // namespace kv
