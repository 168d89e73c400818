// The actions of the auto-bet language: new sessions, probability and dice roll files,
// messages and questions, sounds, the ATM, passing the dice, stopping continuous rolling,
// steps, seeding, output files and swapping two variables.
#include "autobet/script_actions.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "ports/ports.h"
#include "roll/auto_roll.h"
#include "roll/dice_roll_file.h"
#include "roll/game_seeding.h"
#include "roll/new_session.h"
#include "roll/roll_services.h"
#include "rules/atm.h"
#include "runtime/replace_file.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/dice_passing.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/probability_file.h"
#include "state/show_message.h"

namespace kv::autobet {

namespace {

namespace K = AutoBetTokenKind;

// A probability file is 1,280 bytes and a header; nothing longer is read.
constexpr std::size_t kProbabilityReadLimit = 64 * 1024;
// A dice roll file longer than this (in rolls) is not taken for playback.
constexpr std::uint64_t kDiceRollReadLimit = 256u << 20;

// Keeps no state between calls: every call goes to the disk by path. RunTimeErrors from the file
// helpers are turned into false or an empty optional, so the caller decides which error the script
// sees.
class DiskScriptFiles final : public ScriptFiles {
public:
    Kind KindOf(const std::string& path) override {
        // stat follows links, so a link to a regular file counts as Regular and a link to nothing
        // as Missing. Any failure but ENOENT, such as a folder that may not be searched, is Other,
        // so it is not mistaken for a free name.
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? Kind::Missing : Kind::Other;
        return S_ISREG(st.st_mode) ? Kind::Regular : Kind::Other;
    }
    bool Append(const std::string& path, const std::string& bytes) override {
        try {
            // A missing file is created. With empty `bytes` the contents stay as they are, which
            // OpenOutputFile uses to create a file or find out that it can be opened for writing.
            const FileHandle file =
                OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, nullptr, 0644);
            WriteAll(file, bytes.data(), bytes.size());
            return true;
        } catch (const RunTimeError&) {
            return false;
        }
    }
    // Deletes the file (a link at the name, not the file it points to) and makes a new,
    // empty one there, created exclusively and never through a link. A read-only file
    // is kept.
    bool Clear(const std::string& path) override {
        // lstat looks at the name itself, so a link is judged and removed as a link. If it fails,
        // the exclusive open below settles the matter.
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0) {
            // The read-only test is needed because unlink asks for write access to the folder, not
            // to the file, and would remove a read-only file too.
            if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && IsReadOnlyMode(st.st_mode)))
                return false;
            if (::unlink(path.c_str()) != 0) return false;
        }
        try {
            // O_EXCL makes this fail if something has taken the name since the unlink. The handle
            // is not kept, as only the empty file is wanted.
            OpenRegularFile(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, nullptr, 0644);
            return true;
        } catch (const RunTimeError&) {
            return false;
        }
    }
    // Gives at most `limit` bytes. A longer file is cut there without any sign, so a caller that
    // needs the whole file must compare sizes first. An error part way discards what was read.
    std::optional<std::vector<unsigned char>> Read(const std::string& path,
                                                   std::size_t limit) override {
        std::vector<unsigned char> out;
        try {
            const FileHandle file = OpenFileForReading(path);
            unsigned char buffer[8192];
            while (out.size() < limit) {
                // The last piece is shortened to end at the limit: with a limit of 10,000 the
                // requests are at most 8,192 and then 1,808 bytes.
                const ssize_t n =
                    ::read(file.get(), buffer, std::min(sizeof buffer, limit - out.size()));
                // A read broken off by a signal has delivered nothing and is simply repeated.
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) return std::nullopt;
                if (n == 0) break;
                out.insert(out.end(), buffer, buffer + n);
            }
        } catch (const RunTimeError&) {
            return std::nullopt;
        }
        return out;
    }
    std::optional<std::uint64_t> Size(const std::string& path) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
        return static_cast<std::uint64_t>(st.st_size);
    }
};

// Files live in a map under their exact path, and are gone when the object is. Paths are not
// normalised, so "a/b" and "a//b" are two files, and no folder has to exist.
class MemoryScriptFiles final : public ScriptFiles {
public:
    Kind KindOf(const std::string& path) override {
        // An empty path or one ending in a slash stands for a folder, so Append and Clear refuse
        // it as the disk would.
        if (path.empty() || path.back() == '/') return Kind::Other;
        return files_.count(path) != 0 ? Kind::Regular : Kind::Missing;
    }
    bool Append(const std::string& path, const std::string& bytes) override {
        if (KindOf(path) == Kind::Other) return false;
        // Indexing the map creates a missing file, so appending nothing leaves an empty file, as
        // on disk.
        auto& file = files_[path];
        file.insert(file.end(), bytes.begin(), bytes.end());
        return true;
    }
    bool Clear(const std::string& path) override {
        if (KindOf(path) == Kind::Other) return false;
        files_[path].clear();
        return true;
    }
    std::optional<std::vector<unsigned char>> Read(const std::string& path,
                                                   std::size_t limit) override {
        const auto it = files_.find(path);
        if (it == files_.end()) return std::nullopt;
        const std::size_t n = std::min(limit, it->second.size());
        return std::vector<unsigned char>(it->second.begin(),
                                          it->second.begin() + static_cast<std::ptrdiff_t>(n));
    }
    std::optional<std::uint64_t> Size(const std::string& path) override {
        const auto it = files_.find(path);
        if (it == files_.end()) return std::nullopt;
        return it->second.size();
    }

private:
    std::map<std::string, std::vector<unsigned char>> files_;
};

// Made on first use, with the disk as the default. The slot is never null, because SetScriptFiles
// replaces a null with the disk files.
std::unique_ptr<ScriptFiles>& FilesSlot() {
    static std::unique_ptr<ScriptFiles> files = MakeDiskScriptFiles();
    return files;
}

// This is a reference into the run's state, so assigning to ErrorCode() sets the code of the
// statement.
std::int32_t& ErrorCode() { return AutoBetRun().AutoBetErrorCode; }

// A failure that names a bad path, file name or access gives 1006 instead of 10000.
[[noreturn]] void BadPath() { throw RunTimeError(ErrorNumber::BadFileName); }

// TakeAction turns these numbers into 1006. FileNotFound is not among them, so a missing
// probability file ends as Unexpected instead.
bool IsPathError(ErrorNumber number) {
    return number == ErrorNumber::BadFileNameOrNumber || number == ErrorNumber::BadFileName ||
           number == ErrorNumber::PathFileAccessError || number == ErrorNumber::PathNotFound;
}

// Token 1 holds the action, so its argument is token 2.
std::string ArgumentText() {
    const AutoBetToken arg = StatementToken(2);
    return ValueToText(arg.Kind, arg.Value);
}

double ArgumentNumber() {
    const AutoBetToken arg = StatementToken(2);
    return NumericValue(arg.Kind, arg.Value);
}

// A seat outside 0 to 8 gives an empty name instead of an index out of range.
std::string RunningName() {
    const GameState& g = gs();
    return g.AutoBettor >= 0 && g.AutoBettor <= 8 ? g.PlayerNames(g.AutoBettor) : std::string();
}

void ReloadRollTotalsWindows() {
    if (gs().RollTotalsFormCount == 0) return;
    ports().Windows().ForEach("frmRollTotals", [](OpenWindow& w) { w.ReloadWindow(); });
}

// The recorder's state is redrawn even when the window is closed.
void ReloadDiceRollFilesWindow() {
    if (gs().DiceRollFilesFormOpen != 0) CallHook(rollServices().ReloadDiceRollFilesWindow);
    CallHook(hooks().DrawRecorderState);
}

void StartPlaying() {
    // The mode is set before the reload, so that what is redrawn shows playback.
    gs().RecorderMode = 2;
    ReloadDiceRollFilesWindow();
}

// The dice roll file's roll count (one byte a roll).
std::int64_t RollFileLength(const std::string& path) {
    const auto size = scriptFiles().Size(path);
    if (!size) BadPath();
    // The cap leaves room for RollNumber to add one: 2,147,483,646 + 1 is the largest 32-bit
    // value.
    return static_cast<std::int64_t>(std::min<std::uint64_t>(*size, INT32_MAX - 1));
}

// Brings a roll number into 1 to length + 1, where length + 1 is just past the end. In a file of
// 100 rolls, 0 gives 1 and 250 gives 101.
std::int32_t RollNumber(const AutoBetToken& token, std::int64_t length) {
    const double n = TextNumber(ValueToText(token.Kind, token.Value));
    std::int64_t roll = n < 1 ? 1 : WholeNumber(n);
    if (roll > length) roll = length + 1;
    return static_cast<std::int32_t>(roll);
}

// A dice roll file whose every byte has its two lowest bits clear: read in bounded pieces.
bool ValidDiceRollFile(const std::string& path) {
    const auto size = scriptFiles().Size(path);
    // The size is tested before the read, so a file above 268,435,456 bytes is never loaded.
    if (!size || *size > kDiceRollReadLimit) return false;
    const auto bytes = scriptFiles().Read(path, static_cast<std::size_t>(*size));
    if (!bytes) return false;
    // The byte 0x24 passes, since 0x24 & 3 is 0, while 0x25 leaves 1 and rejects the file.
    for (const unsigned char b : *bytes)
        if ((b & 3) != 0) return false;
    // An empty file gets here too and counts as valid.
    return true;
}

// The open dice roll file is given up: closed, no name, the recorder off.
void GiveUpDiceRollFile() {
    GameState& g = gs();
    CloseDiceRollFile();
    g.DiceRollFileName.clear();
    g.RecorderMode = 0;
    ReloadDiceRollFilesWindow();
}

// Opens another dice roll file for playback at roll `from` (0: the first). A missing
// file leaves the open one as it was; any other file takes its place, so one that cannot
// be read or is no dice roll file leaves no file open.
bool SwitchDiceRollFile(const std::string& path, const AutoBetToken* fromToken) {
    // The kind is found before anything is given up, which is what lets a missing file leave the
    // present playback alone.
    const ScriptFiles::Kind kind = scriptFiles().KindOf(path);
    if (kind == ScriptFiles::Kind::Missing) {
        ErrorCode() = 1005;
        return false;
    }
    // From here the old file is gone, so each failure below leaves no name and the recorder off.
    GiveUpDiceRollFile();
    if (kind != ScriptFiles::Kind::Regular) {
        ErrorCode() = 1006;
        return false;
    }
    if (!ValidDiceRollFile(path)) {
        ErrorCode() = 1007;
        return false;
    }
    GameState& g = gs();
    g.DiceRollFileName = path;
    const std::int32_t roll = fromToken ? RollNumber(*fromToken, RollFileLength(path)) : 1;
    // The positions are all set before StartPlaying, which reloads the window.
    g.RollFileNextRoll = roll;
    g.RollFileLastRoll = 0;
    g.RollFileAnchor = roll;
    StartPlaying();
    return true;
}

// The number of tokens picks the form: 1 plays on in the open file, 2 names a file, 3 gives a roll
// of the open file in token 3, and 4 names a file with the roll in token 4.
void Playback() {
    GameState& g = gs();
    const std::int32_t count = AutoBetCompile().StatementTokenCount;
    if (g.AllowActProb(g.AutoBettor) == 0) {
        ErrorCode() = 856;
        return;
    }
    const bool open = !g.DiceRollFileName.empty();
    // Measures the open file, so it may be called only when a file name is set. Both callers make
    // sure of that.
    const auto fromHere = [&](const AutoBetToken& rollToken) {
        const std::int32_t roll = RollNumber(rollToken, RollFileLength(g.DiceRollFileName));
        g.RollFileNextRoll = roll;
        g.RollFileAnchor = roll;
        StartPlaying();
    };
    switch (count) {
        case 1:
            if (!open)
                ErrorCode() = 1003;
            else
                StartPlaying();
            return;
        case 2:
        case 4: {
            // An empty or blank name stands for the file already open.
            const std::string name = Trim(ArgumentText());
            if (name.empty() && !open) {
                ErrorCode() = 1003;
                return;
            }
            const std::string path = name.empty() ? g.DiceRollFileName : ScriptPath(name);
            // The open file is neither closed nor checked again when it is named once more; only
            // its position changes.
            const bool same = name.empty() || path == g.DiceRollFileName;
            if (same) {
                if (count == 2) {
                    // Without a roll number, playback goes on at the next roll, which becomes the
                    // new anchor.
                    g.RollFileAnchor = g.RollFileNextRoll;
                    StartPlaying();
                } else {
                    fromHere(StatementToken(4));
                }
                return;
            }
            // The token is fetched for both forms, but with two tokens a null pointer is passed,
            // and playback begins at roll 1.
            const AutoBetToken rollToken = StatementToken(4);
            SwitchDiceRollFile(path, count == 4 ? &rollToken : nullptr);
            return;
        }
        case 3:
            if (!open)
                ErrorCode() = 1003;
            else
                fromHere(StatementToken(3));
            return;
        default:
            return;
    }
}

// Opens (220) or empties (221) the seat's output file.
void OpenOutputFile(bool clear) {
    GameState& g = gs();
    // A reference to the seat's stored name, so the name is already changed when a test below
    // fails. TakeAction clears it again after such a failure.
    std::string& name = g.AutoBetOutputFileName(g.AutoBettor);
    name = Trim(ArgumentText());
    const std::string path = ScriptPath(name);
    if (name.empty() || scriptFiles().KindOf(path) == ScriptFiles::Kind::Other) BadPath();
    // Appending nothing keeps what the file holds and creates it if missing; Clear starts it
    // empty.
    const bool ok = clear ? scriptFiles().Clear(path) : scriptFiles().Append(path, {});
    if (!ok) BadPath();
}

// Both values are read before either variable is set, so neither write can spoil the other's
// source.
void Swap() {
    std::int32_t& code = ErrorCode();
    std::int32_t failed = 0;
    // Each step goes on after a failing one; the first code is the statement's.
    const auto step = [&](auto&& f) {
        f();
        if (failed == 0) failed = code;
        // Each step starts with a clean code. If the four steps give 0, 21, 50 and 0, the
        // statement ends with 21.
        code = 0;
    };
    AutoBetToken first = StatementToken(2);
    // The variable's code is saved now, because after AssignVariable `first` holds the variable's
    // value.
    const double code1 = WholeNumber(first.Value);
    step([&] { AssignVariable(first.Kind, first.Value, 2); });
    // The first value's text is kept apart, so that setting the first variable cannot change it.
    if (first.Kind == K::String)
        first.Value = AppendRunString(ValueToText(first.Kind, first.Value));
    // The first variable's code tells how many tokens it takes up, and so where the second begins:
    // 93 gives position 8, 94 and 825 give 5, 1500 gives 6, 2500 gives 7 and 3000 gives 4.
    const std::int32_t secondPos = code1 <= 93     ? 8
                                   : code1 <= 999  ? 5
                                   : code1 <= 1999 ? 6
                                   : code1 <= 2999 ? 7
                                                   : 4;
    AutoBetToken second = StatementToken(secondPos);
    const double code2 = WholeNumber(second.Value);
    step([&] { AssignVariable(second.Kind, second.Value, secondPos); });
    std::int32_t position = 2;
    step([&] { TakeActionSetVar(code1, second.Kind, second.Value, true, position); });
    // The second call needs the place of the variable it sets, not that of the first.
    position = secondPos;
    step([&] { TakeActionSetVar(code2, first.Kind, first.Value, true, position); });
    code = failed;
}

// An action fails in one of two ways: it sets `code` and returns, or it throws and TakeAction
// picks the code. Permissions are tested before anything is changed.
void Act(std::int32_t action) {
    GameState& g = gs();
    AutoBetRunState& run = AutoBetRun();
    std::int32_t& code = ErrorCode();
    const std::int64_t bettor = g.AutoBettor;
    switch (action) {
        case 100:
        case 101:
        case 102:
        case 103: {
            if (g.AllowReset(bettor) == 0) {
                code = 853;
                return;
            }
            // One start-over a run: a script that always starts a new session would
            // otherwise restart for ever.
            if (run.Restarted) return;
            // Action 100 passes 0 and 0, 101 passes -1 and 0, 102 passes 0 and 2, and 103 passes
            // -1 and 2.
            const int keepStacks = (action == 101 || action == 103) ? -1 : 0;
            const int fileMode = (action == 100 || action == 101) ? 0 : 2;
            StartNewSession(-1, keepStacks, -1, fileMode);
            // Both flags are set only after StartNewSession has returned, so a session that fails
            // to start does not use up the run's one restart.
            run.RestartRun = true;
            run.Restarted = true;
            return;
        }
        case 114:
            if (g.AllowActProb(bettor) == 0) {
                code = 854;
                return;
            }
            // Only the switch is cleared here. Action 213 without an argument turns it on again.
            g.ProbMatrixActive = 0;
            ReloadRollTotalsWindows();
            return;
        case 115:
            if (g.HyperDriveActive != 0) g.StopReason = "Stopped by Auto-Bet command.";
            // The call is a toggle, so without this test the action would start the rolling when
            // none is under way.
            if (g.AutoRollActive != 0) ToggleAutoRoll();
            return;
        case 116:
            g.ShowAutoBetSteps = -1;
            if (g.AutoBetFormOpen != 0) CallHook(autoBetStepSeams().CheckShowStepsMenu);
            // The editor is moved only when it is on another seat than the running one.
            if (g.AutoBettor != g.AutoBetEditPlayer)
                CallHook(autoBetStepSeams().EditorSelectSeat, g.AutoBettor);
            return;
        case 118:
            // The shooter needs no permission to pass the dice; another seat must be allowed to
            // act for others.
            if (g.AutoBettor == g.Shooter || g.AllowAct4Others(bettor) != 0)
                PassTheDice(1);
            else
                code = 855;
            return;
        case 119:
            if (g.AllowActProb(bettor) == 0) {
                code = 856;
                return;
            }
            if (g.DiceRollFileName.empty()) {
                code = 1003;
                return;
            }
            // The file keeps its name, so a playback statement with no argument can take it up
            // again. In any other mode there is nothing to stop.
            if (g.RecorderMode == 1 || g.RecorderMode == 2) {
                g.RecorderMode = 0;
                ReloadDiceRollFilesWindow();
            }
            return;
        case 130:
            g.InputAmount = Money();
            SeedGameGenerators(-1);
            return;
        case 210: {
            const bool hyper = g.HyperDriveActive != 0;
            // Hyper-Drive has its own bit, 16, and normal play uses 8. When the bit is off, the
            // argument is not even turned into text.
            const bool shown = hyper ? (g.NotifyFlags & 16) != 0 : (g.NotifyFlags & 8) != 0;
            if (!shown) {
                code = 990;
                return;
            }
            ShowMessage(ArgumentText(), "Auto-Bet (" + RunningName() + ")", 550,
                        MsgFlags::OK | MsgFlags::HideAutoBetMessages);
            return;
        }
        case 211:
            // Unlike action 210, the question does not depend on the notify flags.
            ShowMessage(ArgumentText(), "Auto-Bet (" + RunningName() + ")", 550,
                        MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion);
            return;
        case 212: {
            // Under Hyper-Drive the action is skipped without an error, even when sounds are
            // turned off.
            if (g.HyperDriveActive != 0) return;
            if (g.DisableAutoBetSounds != 0 || g.DisableAllSound != 0) {
                code = 992;
                return;
            }
            g.SoundFileName = Trim(ArgumentText());
            // A sound still playing stops; then the file plays when it is a regular file
            // (a folder or a FIFO is never opened). The script hears nothing either way.
            ports().Sound().StopAll();
            const std::string path = ScriptPath(g.SoundFileName);
            if (!g.SoundFileName.empty() &&
                scriptFiles().KindOf(path) == ScriptFiles::Kind::Regular)
                ports().Sound().PlayAsync(path);
            return;
        }
        case 213: {
            if (g.AllowActProb(bettor) == 0) {
                code = 854;
                return;
            }
            // Without an argument the table in memory is switched on.
            const std::string name =
                AutoBetCompile().StatementTokenCount >= 2 ? Trim(ArgumentText()) : std::string();
            if (!name.empty()) {
                const std::string path = ScriptPath(name);
                const ScriptFiles::Kind kind = scriptFiles().KindOf(path);
                // The two failures reach the script differently: a missing file ends as
                // Unexpected, a folder or other special path as 1006.
                if (kind == ScriptFiles::Kind::Missing) Raise(ErrorNumber::FileNotFound);
                if (kind == ScriptFiles::Kind::Other) BadPath();
                auto bytes = scriptFiles().Read(path, kProbabilityReadLimit);
                if (!bytes) BadPath();
                // A result of 0 means the bytes were not accepted. The return then skips the
                // switch below, so this action does not turn the table on.
                if (LoadProbabilityBytes(std::move(*bytes), path, false) == 0) {
                    code = 1008;
                    return;
                }
            }
            g.ProbMatrixActive = -1;
            ReloadRollTotalsWindows();
            return;
        }
        case 220:
        case 221:
            OpenOutputFile(action == 221);
            return;
        case 223: {
            // No handle stays open between statements: the name kept by action 220 or 221 is the
            // only link, and the file is opened anew for each write. The text goes out as it is,
            // with no line end added here.
            const std::string& name = g.AutoBetOutputFileName(bettor);
            if (name.empty()) {
                code = 1004;
                return;
            }
            const std::string path = ScriptPath(name);
            if (scriptFiles().KindOf(path) == ScriptFiles::Kind::Other ||
                !scriptFiles().Append(path, ArgumentText()))
                BadPath();
            return;
        }
        case 225:
        case 226: {
            Money amount = Money::FromDouble(ArgumentNumber());
            int deposit = action == 225 ? 1 : 0;
            // A negative amount is the other transaction, under its own limits.
            if (amount < Money()) {
                // For action 225 with -50, the amount becomes 50 and `deposit` goes from 1 to 0, a
                // withdrawal.
                amount = -amount;
                deposit = 1 - deposit;
            }
            AtmTransaction(static_cast<int>(bettor), deposit, amount);
            return;
        }
        case 230:
            g.InputAmount = Money::FromDouble(ArgumentNumber());
            // Tested after the conversion, so a number too small for Money, such as 0.00001, is
            // refused like 0.
            if (g.InputAmount.IsZero()) {
                code = 905;
                return;
            }
            SeedGameGenerators(-1);
            // The seeding works on the same field, so it is looked at again: zero afterwards is
            // reported as a seed out of limits.
            if (g.InputAmount.IsZero()) code = 905;
            return;
        case 300:
            Swap();
            return;
        case 310:
            Playback();
            return;
        // An unknown action does nothing and sets no error.
        default:
            return;
    }
}

}  // namespace

std::unique_ptr<ScriptFiles> MakeDiskScriptFiles() { return std::make_unique<DiskScriptFiles>(); }
std::unique_ptr<ScriptFiles> MakeMemoryScriptFiles() {
    return std::make_unique<MemoryScriptFiles>();
}
// The reference holds only until SetScriptFiles puts another object in the slot.
ScriptFiles& scriptFiles() { return *FilesSlot(); }
// Takes over the object and destroys the former one. Null brings the disk files back.
void SetScriptFiles(std::unique_ptr<ScriptFiles> files) {
    FilesSlot() = files ? std::move(files) : MakeDiskScriptFiles();
}

// A name with a slash is used as it stands. Any other is joined straight to the program folder,
// which must therefore end in a slash. An empty name gives the folder itself, so callers test for
// it.
std::string ScriptPath(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    return gs().ProgramFolder + name;
}

// Runs the action in token 1 and turns standard exceptions into the run's error code, so a failing
// statement does not throw them into the interpreter.
void TakeAction() {
    GameState& g = gs();
    const double value = StatementToken(1).Value;
    // A fraction such as 210.5 is passed over. Infinity equals its own floor, so the second test
    // stops it, and also keeps the cast below within 32 bits.
    if (value != std::floor(value) || !(std::fabs(value) < 1e9)) return;
    const auto action = static_cast<std::int32_t>(value);
    try {
        Act(action);
    } catch (const RunTimeError& e) {
        RecordError(e, "Auto-bet TakeAction");
        if (IsPathError(e.number())) {
            ErrorCode() = 1006;
            // OpenOutputFile stored the name before it failed. Once it is cleared, a later write
            // reports 1004 instead of trying the bad path.
            if (action == 220 || action == 221) g.AutoBetOutputFileName(g.AutoBettor).clear();
        } else {
            ErrorCode() = RunError::Unexpected;
        }
    } catch (const std::exception& e) {
        // Failures without an error number of their own, such as lack of memory, come here.
        RecordError(e, "Auto-bet TakeAction");
        ErrorCode() = RunError::Unexpected;
    }
}

}  // namespace kv::autobet
