// The file dialog's logic: its texts and captions by language, the filter entries, the
// path built from the name box, the OK button's operations and the Delete key.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ports/language.h"
#include "runtime/same_path.h"

namespace kv {

// The dialog's own messages 1 to 8 in a language ("" for another number or language).
// Message 8 names the command in msgTitle.
std::string FileDialogText(LanguageId language, int number, const std::string& msgTitle = {});

struct FileDialogCaptions {
    std::string folder, drive, fileName, fileType, ok, help, cancel;
};
// The captions of a language; English for a language outside 0 to 5.
FileDialogCaptions FileDialogCaptionsFor(LanguageId language);

// The pattern of a filter entry: the text after its first "(" up to its last character
// ("*.bet;*.txt" for "Auto-bet & text files (*.bet;*.txt)").
std::string FilterPattern(std::string_view entry);
// The default extension of a filter entry: from the second character after its first
// "(" up to its last character (".crp" for "Session files (*.crp)").
std::string DefaultExtensionOf(std::string_view entry);
// True when a file name matches one of the ";"-separated masks ("*" and "?"), letter
// case aside.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// A folder with its trailing "/".
std::string FolderWithSlash(std::string folder);
// The path OK builds: the name box's text trimmed; a name without "/" goes into the
// folder; a name part without "." gains the default extension.
std::string BuildDialogPath(std::string_view nameBox, const std::string& folder,
                            const std::string& defaultExtension);

// The remembered folder of a kind of file ("Session file", ...), or null for another kind.
std::string* RememberedFolder(const std::string& kind);

// The existence and access test of OK: the file opens for reading as every reader
// opens it (OpenFileForReading): raises FileNotFound for a missing file, PathNotFound
// for a missing folder, Path/File access error for a folder, a pipe or a device, and
// the matching error for other failures.
void CheckFilename(const std::string& path);

enum class FileDialogOutcome { Accepted, Refused, Declined };

// OK: builds FileDialogPath from the name box, checks it as the operation needs and
// carries the operation out. Accepted sets MsgResult to 1 (the window then closes);
// refused has told the user why; declined is a No to the overwrite question.
FileDialogOutcome FileDialogOk(const std::string& operation, std::string_view nameBox,
                               const std::string& folder, const std::string& defaultExtension);

// The Delete key on a file of the list: asks, lets go of the file when it is the one
// in use, and deletes it. True when it was deleted.
bool FileDialogDeleteFile(const std::string& folder, const std::string& fileName);

// ---- SEAMS filled by the sessions log and script editor windows, which sit above the
// dialog: what they show after the Delete key took their file. Empty, nothing is shown.
struct FileDialogSeams {
    // The sessions log window shows its new file and caption; the script editor its
    // caption "Auto-Bet".
    std::function<void(bool newFile)> UpdateSessionsLog;
    std::function<void()> AutoBetFileDeleted;
};
FileDialogSeams& fileDialogSeams();

}  // namespace kv
