/*
 * Turns error numbers into exceptions, and exceptions into the one last-error text the program
 * keeps. Raise throws a RunTimeError carrying the standard description; a handler passes what it
 * caught to RecordError, which formats it with the place and stores it behind LastErrorText.
 * Exceptions of other types go through AsRunTimeError first, so they are recorded under a number
 * too.
 */
#include "run_time_error.h"

#include <filesystem>
#include <new>
#include <system_error>

namespace kv {

std::string ErrorDescription(ErrorNumber number) {
    switch (number) {
        case ErrorNumber::InvalidProcedureCall:
            return "Invalid procedure call or argument";
        case ErrorNumber::Overflow:
            return "Overflow";
        case ErrorNumber::OutOfMemory:
            return "Out of memory";
        case ErrorNumber::SubscriptOutOfRange:
            return "Subscript out of range";
        case ErrorNumber::DivisionByZero:
            return "Division by zero";
        case ErrorNumber::TypeMismatch:
            return "Type mismatch";
        case ErrorNumber::BadFileNameOrNumber:
            return "Bad file name or number";
        case ErrorNumber::FileNotFound:
            return "File not found";
        case ErrorNumber::BadFileMode:
            return "Bad file mode";
        case ErrorNumber::FileAlreadyOpen:
            return "File already open";
        case ErrorNumber::DeviceIoError:
            return "Device I/O error";
        case ErrorNumber::FileAlreadyExists:
            return "File already exists";
        case ErrorNumber::BadRecordLength:
            return "Bad record length";
        case ErrorNumber::DiskFull:
            return "Disk full";
        case ErrorNumber::InputPastEndOfFile:
            return "Input past end of file";
        case ErrorNumber::BadRecordNumber:
            return "Bad record number";
        case ErrorNumber::BadFileName:
            return "Bad file name";
        case ErrorNumber::PermissionDenied:
            return "Permission denied";
        case ErrorNumber::PathFileAccessError:
            return "Path/File access error";
        case ErrorNumber::PathNotFound:
            return "Path not found";
        case ErrorNumber::ControlArrayElementMissing:
            return "Control array element doesn't exist";
        case ErrorNumber::InvalidPropertyValue:
            return "Invalid property value";
        case ErrorNumber::PrinterError:
            return "Printer error";
        case ErrorNumber::ApplicationDefined:
            return "Application-defined or object-defined error";
    }
    // Reached for a value that no enumerator names, which a cast to ErrorNumber can make. The
    // switch has no default, so a compiler can warn of an enumerator left out.
    return "Application-defined or object-defined error";
}

RunTimeError::RunTimeError(ErrorNumber number) : RunTimeError(number, ErrorDescription(number)) {}

// The base class is initialised first and copies the description, so moving the parameter into
// description_ afterwards leaves what() intact.
RunTimeError::RunTimeError(ErrorNumber number, std::string description)
    : std::runtime_error(description), number_(number), description_(std::move(description)) {}

std::string FormatErrorText(std::string_view description, int number, std::string_view where,
                            ErrorForm form) {
    std::string text(description);
    text += ", Error #";
    text += std::to_string(number);
    switch (form) {
        case ErrorForm::Standard:
            text += "\r occurred at: ";
            break;
        case ErrorForm::NoLineBreak:
            text += " occurred at: ";
            break;
        case ErrorForm::CommaBeforeAt:
            text += "\r occurred, at: ";
            break;
    }
    text += where;
    return text;
}

std::string& LastErrorText() {
    static std::string text;
    return text;
}

// Overwrites the previous record, so just the latest error can be read back. Overflow raised in
// "Roll" leaves "Overflow, Error #6\r occurred at: Roll".
void RecordError(const RunTimeError& error, std::string_view where, ErrorForm form) {
    LastErrorText() = FormatErrorText(error.description(), error.code(), where, form);
}

RunTimeError AsRunTimeError(const std::exception& error) {
    // Tested first, so a RunTimeError keeps its own number and description; the branches below
    // carry over a number alone and drop the caught exception's message.
    if (const auto* rte = dynamic_cast<const RunTimeError*>(&error)) return *rte;
    ErrorNumber number = ErrorNumber::ApplicationDefined;
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        number = ErrorNumber::OutOfMemory;
    } else if (dynamic_cast<const std::filesystem::filesystem_error*>(&error) != nullptr ||
               dynamic_cast<const std::system_error*>(&error) != nullptr) {
        // Stream failures (std::ios_base::failure) derive from std::system_error too and also
        // become 75.
        number = ErrorNumber::PathFileAccessError;
    }
    return RunTimeError(number);
}

void RecordError(const std::exception& error, std::string_view where, ErrorForm form) {
    // The converted error matches the RunTimeError overload exactly, so this call does not come
    // back here.
    RecordError(AsRunTimeError(error), where, form);
}

void Raise(ErrorNumber number) { throw RunTimeError(number); }

}  // namespace kv
