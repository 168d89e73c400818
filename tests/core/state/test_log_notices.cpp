// The notices of logs that could not be written: shown at once outside a roll, kept
// during one, and under Hyper-Drive joined to the reason the run stopped.
#include <gtest/gtest.h>

#include <string>

#include "file_size_cap.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/log_notices.h"
#include "state_fixture.h"

namespace kv {
namespace {

class LogNoticesTest : public test::FreshGame {};

TEST_F(LogNoticesTest, OutsideARollTheNoticeIsShownAtOnce) {
    TellLogFailure("The events log could not be written.", "Events Log", 303);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Events Log");
    EXPECT_EQ(shown[0].helpId, 303);
    EXPECT_EQ(shown[0].options, 0x201);
    EXPECT_FALSE(LogFailuresKept());
}

// Each kept notice joins the reason after a blank line (none before the first when the
// reason is empty), in the order the failures came, and is kept no longer.
TEST_F(LogNoticesTest, KeptNoticesJoinTheStopReasonAndAreThenGone) {
    const struct {
        const char* reason;
        const char* joined;
    } cases[] = {
        {"", "A\r\rB"},
        {"Stopped by Auto-Stop.", "Stopped by Auto-Stop.\r\rA\r\rB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        gs().RollInProgress = -1;
        TellLogFailure("A", "Events Log", 303);
        TellLogFailure("B", "Sessions Log", 302);
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(LogFailuresKept());
        std::string reason = c.reason;
        AddKeptLogFailures(reason);
        EXPECT_EQ(reason, c.joined);
        EXPECT_FALSE(LogFailuresKept());
        gs().RollInProgress = 0;
        TellKeptLogFailures();
        EXPECT_TRUE(shown.empty());
    }
}

// The box brings the events log up to date before it shows a notice; when that write
// fails, its own notice comes after the one on its way, not before it.
TEST_F(LogNoticesTest, AFailureWhileANoticeIsShownComesAfterIt) {
    StartEventsLog();
    {
        const EventsLogRunScope run;
        WriteEventsLog("a line gathered during the roll");
        const test::FileSizeCap full(4);
        TellLogFailure("This session could not be added.", "Sessions Log", 302);
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Sessions Log");
    EXPECT_EQ(shown[1].title, "Events Log");
    EXPECT_EQ(gs().RecordEvents, 0);
    EXPECT_FALSE(LogFailuresKept());
}

}  // namespace
}  // namespace kv
