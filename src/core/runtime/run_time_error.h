// Run-time errors and the last-error text.
//
// A procedure that can fail raises a RunTimeError; the nearest caller that has an
// error handler catches it, records it with RecordError and then goes on, gives up
// quietly or shows a message. No RunTimeError ever leaves a window event handler.
#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kv {

// The run-time error numbers the game raises and reports.
enum class ErrorNumber : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIoError = 57,
    FileAlreadyExists = 58,
    BadRecordLength = 59,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    BadRecordNumber = 63,
    BadFileName = 64,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
    ControlArrayElementMissing = 340,
    InvalidPropertyValue = 380,
    PrinterError = 482,
    ApplicationDefined = 1000,  // errors of our own with their own description
};

// The standard description of an error number ("Overflow", "Division by zero", ...).
std::string ErrorDescription(ErrorNumber number);

class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(ErrorNumber number);
    RunTimeError(ErrorNumber number, std::string description);

    ErrorNumber number() const noexcept { return number_; }
    int code() const noexcept { return static_cast<int>(number_); }
    const std::string& description() const noexcept { return description_; }

private:
    ErrorNumber number_;
    std::string description_;
};

// The wordings of the last-error text.
enum class ErrorForm {
    Standard,       // "<description>, Error #<n>\r occurred at: <where>"
    NoLineBreak,    // "<description>, Error #<n> occurred at: <where>"
    CommaBeforeAt,  // "<description>, Error #<n>\r occurred, at: <where>"
};

std::string FormatErrorText(std::string_view description, int number, std::string_view where,
                            ErrorForm form = ErrorForm::Standard);

// The last-error text of the game (the About box shows it on Ctrl+Alt+E).
std::string& LastErrorText();

// Writes the error into LastErrorText in the given form.
void RecordError(const RunTimeError& error, std::string_view where,
                 ErrorForm form = ErrorForm::Standard);
// The run-time error an error caught as std::exception stands for: itself, or the one
// of the closest number (allocation failures, file system errors).
RunTimeError AsRunTimeError(const std::exception& error);
// For errors caught as std::exception (allocation failures, file system errors):
// records them with the closest run-time error number.
void RecordError(const std::exception& error, std::string_view where,
                 ErrorForm form = ErrorForm::Standard);

[[noreturn]] void Raise(ErrorNumber number);

// The error rule of the routines that go on after a failing statement: runs `step`,
// records a failure under `where` and tells whether the step succeeded.
template <typename F>
bool GuardedStep(std::string_view where, F&& step) {
    try {
        step();
        return true;
    } catch (const RunTimeError& e) {
        RecordError(e, where);
    } catch (const std::exception& e) {
        RecordError(e, where);
    }
    return false;
}

// The error rule of the routines whose every step runs under their handler, which goes on
// with the next step: runs the steps in order, each guarded under `where`.
inline void GuardedSteps(std::string_view where,
                         std::initializer_list<std::function<void()>> steps) {
    for (const std::function<void()>& step : steps) GuardedStep(where, step);
}

}  // namespace kv
