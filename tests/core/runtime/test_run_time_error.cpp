#include <gtest/gtest.h>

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
        RecordError(RunTimeError(ErrorNumber::Overflow), "Open Game", c.form);
        EXPECT_EQ(LastErrorText(), c.expected);
    }
}

TEST(ErrorText, ForeignExceptionsGetTheClosestNumber) {
    RecordError(std::bad_alloc(), "Sub Main", ErrorForm::NoLineBreak);
    EXPECT_EQ(LastErrorText(), "Out of memory, Error #7 occurred at: Sub Main");
}

}  // namespace
}  // namespace kv
