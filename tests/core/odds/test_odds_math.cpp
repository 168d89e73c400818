// The checked arithmetic under every figure: a division, a square root or a result that
// a C++ program would carry on with as infinity or NaN raises the game's run-time error.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "rules/odds_math.h"
#include "runtime/run_time_error.h"

namespace kv {
namespace {

// Quotient tells two zero divisors apart: 1 / 0 and -2 / 0 must raise DivisionByZero, while 0 / 0
// must raise Overflow, as 1e308 / 1e-10 does when its result leaves the range of a double.
TEST(OddsMath, CheckedResultsAndTheErrorOfEachBadOne) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::string what;
        // Held as a callable so that the arithmetic runs inside the loop; called while the table
        // is built, a throwing row would end the test before any check.
        std::function<double()> figure;
        std::optional<ErrorNumber> error;  // none: the figure is the value
        // Not read when error is set; the 0 in those rows is filler.
        double value;
    } cases[] = {
        {"3 / 4", [] { return Quotient(3, 4); }, std::nullopt, 0.75},
        {"0 / 5", [] { return Quotient(0, 5); }, std::nullopt, 0},
        {"1 / 0", [] { return Quotient(1, 0); }, ErrorNumber::DivisionByZero, 0},
        {"-2 / 0", [] { return Quotient(-2, 0); }, ErrorNumber::DivisionByZero, 0},
        {"0 / 0", [] { return Quotient(0, 0); }, ErrorNumber::Overflow, 0},
        {"1e308 / 1e-10", [] { return Quotient(1e308, 1e-10); }, ErrorNumber::Overflow, 0},
        {"root of 2.25", [] { return Root(2.25); }, std::nullopt, 1.5},
        {"root of 0", [] { return Root(0); }, std::nullopt, 0},
        {"root of -1", [] { return Root(-1); }, ErrorNumber::InvalidProcedureCall, 0},
        {"root of NaN", [nan] { return Root(nan); }, ErrorNumber::InvalidProcedureCall, 0},
        {"root of infinity", [inf] { return Root(inf); }, ErrorNumber::Overflow, 0},
        {"finite -7.5", [] { return Finite(-7.5); }, std::nullopt, -7.5},
        {"infinity", [inf] { return Finite(inf); }, ErrorNumber::Overflow, 0},
        {"minus infinity", [inf] { return Finite(-inf); }, ErrorNumber::Overflow, 0},
        {"NaN", [nan] { return Finite(nan); }, ErrorNumber::Overflow, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.error) {
            // Exact comparison works because 0.75, 1.5 and -7.5 have exact binary forms. A throw
            // here is not caught, so it fails the test and skips the remaining rows.
            EXPECT_EQ(c.figure(), c.value);
            continue;
        }
        try {
            c.figure();
            // Reached only when the call returned normally; the failure is non-fatal, so later
            // rows still run.
            ADD_FAILURE() << "no error raised";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), *c.error);
        }
    }
}

}  // namespace
}  // namespace kv
