// The error rule of the table view's routines: a statement that fails is recorded in
// LastErrorText as "<message>, Error #<n>\r occurred at: <routine>" and the routine goes
// on with its next statement.
#pragma once

#include <exception>
#include <string_view>

#include "runtime/run_time_error.h"

namespace kv {

template <typename F>
void GuardedStep(std::string_view routine, F&& f) {
    try {
        f();
    } catch (const RunTimeError& e) {
        RecordError(e, routine);
    } catch (const std::exception& e) {
        RecordError(e, routine);
    }
}

}  // namespace kv
