/*
 * Checks the text that a caught error leaves in LastErrorText(): message, number and routine name,
 * punctuated as ErrorForm asks. RecordError is called directly with a RunTimeError and with a
 * foreign exception, then GuardedSteps is run with failing steps that must end in the same kind of
 * text.
 */
#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "runtime/run_time_error.h"

namespace kv {
namespace {

TEST(ErrorText, FormsOfTheLastErrorText) {
    struct Case {
        ErrorForm form;
        const char* expected;
    } cases[] = {
        {ErrorForm::Standard, "Overflow, Error #6\r occurred at: Open Game"},
        {ErrorForm::NoLineBreak, "Overflow, Error #6 occurred at: Open Game"},
        {ErrorForm::CommaBeforeAt, "Overflow, Error #6\r occurred, at: Open Game"},
    };
    for (const auto& c : cases) {
        // Nothing is cleared between rounds, so the exact match also shows that a record replaces
        // the earlier text.
        RecordError(RunTimeError(ErrorNumber::Overflow), "Open Game", c.form);
        EXPECT_EQ(LastErrorText(), c.expected);
    }
}

TEST(ErrorText, ForeignExceptionsGetTheClosestNumber) {
    RecordError(std::bad_alloc(), "Sub Main", ErrorForm::NoLineBreak);
    EXPECT_EQ(LastErrorText(), "Out of memory, Error #7 occurred at: Sub Main");
}

// Steps that run on after an error: whichever step fails, and however, every other step
// still runs in order and the failure is recorded under the routine's name.
TEST(ErrorText, GuardedStepsRunOnAfterAFailingStep) {
    for (int failing = 0; failing < 4; ++failing) {
        SCOPED_TRACE(failing);
        // Emptied so that the text checked below can come only from this round's failure.
        LastErrorText().clear();
        std::vector<int> ran;
        // Even steps fail through Raise, odd ones with a foreign exception. A failing step leaves
        // before push_back, so failing == 1 must give {0, 2, 3}.
        const auto step = [&ran, failing](int k) {
            return [&ran, failing, k] {
                if (k == failing) {
                    if (k % 2 == 0) Raise(ErrorNumber::Overflow);
                    throw std::bad_alloc();
                }
                ran.push_back(k);
            };
        };
        GuardedSteps("Form_Resize", {step(0), step(1), step(2), step(3)});
        std::vector<int> others;
        for (int k = 0; k < 4; ++k)
            if (k != failing) others.push_back(k);
        EXPECT_EQ(ran, others);
        EXPECT_EQ(LastErrorText(), failing % 2 == 0
                                       ? "Overflow, Error #6\r occurred at: Form_Resize"
                                       : "Out of memory, Error #7\r occurred at: Form_Resize");
    }
}

}  // namespace
}  // namespace kv
