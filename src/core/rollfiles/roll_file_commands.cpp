/*
 * Carries out the dice roll file commands on the shared game state and the roll list view. Roll
 * positions count from 1; the next roll may be total + 1, the place to append, and the selection
 * lies between it and the anchor. A command that rewrites the open file first flushes and closes
 * it, splices it, and then corrects the cached total and the positions itself. The editing
 * commands report failures through FileStep, while the exchange functions let them rise to the
 * caller. The window is reached through callbacks that are skipped while it is closed.
 */
#include "rollfiles/roll_file_commands.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#include "roll/auto_roll.h"
#include "roll/dice_roll_file.h"
#include "roll/roll_services.h"
#include "roll/stop_questions.h"
#include "rollfiles/dice_roll_files_text.h"
#include "rollfiles/roll_block_moves.h"
#include "rollfiles/roll_list.h"
#include "rollfiles/roll_template.h"
#include "runtime/cp1252.h"
#include "runtime/run_time_error.h"
#include "runtime/same_path.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/hooks.h"
#include "state/show_message.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr int kOkStop = MsgFlags::OK | MsgFlags::IconStop;
constexpr int kYesNoQuestion = MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion;
constexpr int kCentred = MsgFlags::Centred;
constexpr int kYes = 6;
constexpr const char* kScratchName = "cnvrtasc.xx~";
constexpr const char* kNotARollFile =
    "is either from an earlier version, has been corrupted, or is not a true Kestrova dice "
    "roll file.";

std::string Text(int number, std::string_view msgText = {}) {
    return DiceRollFilesText(gs().Language, number, msgText);
}

bool WindowOpen() { return gs().DiceRollFilesFormOpen != 0; }

// The open flag is tested first, so the commands work on the state alone when no window is there.
void CallWindow(const std::function<void()>& call) {
    if (WindowOpen()) CallHook(call);
}

void ReloadWindow() { CallWindow(diceRollFilesWindow().Reload); }

// A file operation failed: the user is told, the error recorded, nothing changed.
void FileOperationFailed(const std::exception& e, std::string_view where) {
    if (const auto* run = dynamic_cast<const RunTimeError*>(&e))
        RecordError(*run, where);
    else
        RecordError(e, where);
    // Only an overflow gets the message about the roll limit; any other failure, run-time error or
    // not, gets the general one.
    const bool tooLong = dynamic_cast<const RunTimeError*>(&e) &&
                         static_cast<const RunTimeError&>(e).number() == ErrorNumber::Overflow;
    if (tooLong) {
        ShowMessage(
            "A dice roll file holds at most 2,147,483,646 rolls; these rolls would make "
            "it longer.\r\rNothing has been changed.",
            Text(12), 210, kOkStop);
    } else {
        ShowMessage("Path, file, or device error.\r\rCheck path and file name", "Error", 210,
                    kOkStop | kCentred);
    }
}

// Runs a file operation; a failure is reported and ends it.
template <typename F>
bool FileStep(std::string_view where, F&& step) {
    // The steps passed in change the total and the positions only after the file calls that can
    // throw, so after a false return the counters still describe the file as it was. A new step
    // has to keep that order.
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        FileOperationFailed(e, where);
    }
    return false;
}

RollListView& View() { return rollListView(); }

// The rolls of the open file as the recorder sees them (pending writes included).
std::int64_t RollsInFile() {
    // A length that cannot be read counts as 0, which makes RecorderKey refuse playback.
    try {
        return DiceRollFileLength();
    } catch (const RunTimeError& e) {
        RecordError(e, "picRecorder");
        return 0;
    }
}

// This is the cached count of the view, not a look at the file, so each edit has to adjust it
// after its block move.
std::int64_t Total() { return View().total; }

// Every block move starts from the file complete on disk and with the handle closed;
// the handle opens again on the next access.
void ReleaseRollFile() {
    UpdateDiceRollFile();
    CloseDiceRollFile();
}

void SetTotalFromFile() {
    ReleaseRollFile();
    // One byte is one roll, so the file length is the total. A missing file raises here and
    // LoadRollFileCounters catches it.
    View().total = gs().DiceRollFileName.empty() ? 0 : RegularFileLength(gs().DiceRollFileName);
}

// Totals are 64-bit but the positions in the game state are 32-bit; a value out of range is held
// at the limit instead of wrapping to a negative position.
std::int32_t Int32(std::int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

void ShowCounters() { CallWindow(diceRollFilesWindow().ShowView); }

// After a change of the file or the position: the change rule and the view.
void AfterEdit() { ShowRollListChange(); }

bool StopQuestionsAsked() { return AskStopIfRunning(kCheckAll); }

// Seeded on the first call only; later calls go on through the same sequence, so pairs drawn
// within one clock tick do not repeat each other.
std::mt19937& PadRandom() {
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

// The lines are text in the code page of the program's text files, Windows-1252.
void WriteRunAsText(const RollRange& range, bool renumber, const std::string& target) {
    // The template is converted once, before it is compiled, so the lines need no conversion of
    // their own.
    const CompiledTemplate line(Utf8ToCp1252(WorkingTemplate(gs().RollPrintTemplate)));
    WholeFileWriter out(target);
    std::string text;
    text.reserve(1 << 20);
    // Roll numbers count from 1 and file offsets from 0, hence the minus one. An empty range calls
    // nothing back, and the commit below then leaves an empty text file.
    ForEachChunkOfRun({gs().DiceRollFileName, range.first - 1, range.Count()},
                      [&](std::int64_t first, const std::uint8_t* bytes, std::size_t count) {
                          for (std::size_t i = 0; i < count; ++i) {
                              const std::int64_t index = first + static_cast<std::int64_t>(i);
                              // For rolls 5 to 7 `index` runs from 0 to 2: renumbered they print
                              // as 1, 2, 3, otherwise as 5, 6, 7.
                              line.AppendLine(text, renumber ? index + 1 : range.first + index,
                                              DiceRollByteDie1(bytes[i]),
                                              DiceRollByteDie2(bytes[i]));
                              text += "\r\n";
                          }
                          // Written and cleared once per chunk, so memory stays bounded however
                          // long the selection is, and the cleared string can be filled again.
                          out.Write(text);
                          text.clear();
                      });
    out.Commit();
}

// Inserts `count` rolls of `source` before the next roll; they become the selection.
void InsertRun(const std::string& source, std::int64_t count) {
    GameState& g = gs();
    if (count <= 0) return;
    // SpliceRollFile tests the limit too, but this test comes before the open file is flushed and
    // closed.
    if (Total() + count > kMaxDiceRolls) Raise(ErrorNumber::Overflow);
    ReleaseRollFile();
    // The number of rolls that stay in front. With 10 rolls, next roll 5 gives 4 and next roll 11
    // gives 10, an append.
    const std::int64_t at = std::min<std::int64_t>(g.RollFileNextRoll, Total() + 1) - 1;
    const RollRun run{source, 0, count};
    SpliceRollFile(g.DiceRollFileName, at, 0, &run);
    View().total += count;
    // The next roll stays on the first inserted roll and the anchor goes to the last: 3 rolls
    // pasted at 5 occupy 5 to 7, and the anchor becomes 3 + 5 - 1 = 7.
    g.RollFileAnchor = Int32(count + g.RollFileNextRoll - 1);
}

}  // namespace

DiceRollFilesWindowCalls& diceRollFilesWindow() {
    static DiceRollFilesWindowCalls calls;
    return calls;
}

std::string RollCopyFilePath() { return gs().ProgramFolder + kRollCopyFileName; }
std::string RollScratchFilePath() { return gs().ProgramFolder + kScratchName; }

// Copy replaces the one file and the text import deletes the other, so neither can serve as the
// dice roll file without its rolls being lost.
bool IsRollWorkFile(const std::string& path) {
    return SamePath(path, RollCopyFilePath()) || SamePath(path, RollScratchFilePath());
}

// ---- The dice roll file and the recorder ----------------------------------------

void LoadRollFileCounters() {
    GameState& g = gs();
    if (!g.DiceRollFileName.empty()) {
        try {
            SetTotalFromFile();
        } catch (const std::exception& e) {
            // A file gone from under the program shows no rolls (it is not made anew).
            RecordError(e, "Form DiceRollFiles Load");
            View().total = 0;
        }
        const std::int64_t total = Total();
        if (g.RollFileNextRoll < 1) g.RollFileNextRoll = 1;
        // One past the end is kept, as that is where the next roll is appended; an empty file
        // therefore has next roll 1.
        if (g.RollFileNextRoll > total + 1) g.RollFileNextRoll = Int32(total + 1);
        // Anchor 0 stands for none set. It joins the next roll, so no wider selection appears on
        // loading.
        if (g.RollFileAnchor == 0) g.RollFileAnchor = g.RollFileNextRoll;
    } else {
        View().total = 0;
        g.RollFileNextRoll = g.RollFileLastRoll = g.RollFileAnchor = 0;
        g.RecorderMode = 0;
    }
}

void ShowRollListChange() {
    ScrollChange(View(), View().previousPos);
    ShowCounters();
}

void UpdateDiceRollFilesView() {
    GameState& g = gs();
    RollListView& v = View();
    // A next roll beyond the append place means that a roll has been added since the total was
    // taken. With total 10, next roll 11 changes nothing and 12 makes the total 11. This comes
    // before AutoScrollTop, which works from the same view.
    if (g.RollFileNextRoll > v.total + 1) v.total += 1;
    v.top = AutoScrollTop(v, g.RollListAutoScroll, g.RollFileNextRoll);
    ShowRollListChange();
}

bool RecorderKey(int key) {
    GameState& g = gs();
    if (key < 0 || key > 2) return false;
    // Asked before any state changes, so an operation the user chooses to stop for leaves the
    // recorder as it was.
    if (StopQuestionsAsked()) return false;
    // The keys are drawn again after a refusal so that they show the mode still in force, not the
    // key just pressed.
    auto refuse = [&](int text) {
        ShowMessage(Text(text), Text(12), 210, kOkStop);
        CallWindow(diceRollFilesWindow().DrawRecorderKeys);
        return false;
    };
    if (g.DiceRollFileName.empty() && key != 0) return refuse(11);
    // Playback and the pop-up roll file exclude each other; ChoosePopupRollFile keeps the same
    // rule from its side by switching playback off.
    if (key == 2 && g.PopupRollFileOn != 0) {
        ShowMessage(Text(22), Text(12), 210, kYesNoQuestion | kCentred);
        if (g.MsgResult != kYes) return false;
        ClosePopupRollFile();
    }
    if (key == 2 && RollsInFile() == 0) return refuse(23);
    // Logged only on the change into playback; pressing PLAY while already playing adds no second
    // line.
    if (g.RecordEvents != 0 && key == 2 && g.RecorderMode != 2) {
        WriteEventsLog("    Dice roll file playback activated (" + g.DiceRollFileName + ")");
        if (g.EventsLogFormOpen != 0) CallHook(hooks().RefreshEventsLog);
    }
    // The mode is set before the calls below because they get no argument and can only draw from
    // the state.
    g.RecorderMode = key;
    CallHook(hooks().DrawRecorderState);
    CallWindow(diceRollFilesWindow().DrawRecorderKeys);
    ShowCounters();
    return true;
}

void StopRollFileActivity() {
    GameState& g = gs();
    // The call is a toggle, so without the test it would start Auto-Roll when it is not running.
    if (g.AutoRollActive != 0) ToggleAutoRoll();
    if (g.PopupRollFileOn != 0) {
        ShowMessage("Would you like to close the pop-up roll file?", "Pop-up Roll File", 210,
                    kYesNoQuestion);
        if (g.MsgResult == kYes) ClosePopupRollFile();
    }
    // With the recorder off there is nothing to rewind and no question. Otherwise Yes goes to
    // playback from roll 1, No switches the recorder off, and Cancel leaves mode and position
    // alone.
    if (g.RecorderMode == 1 || g.RecorderMode == 2) {
        const std::string first = g.RecorderMode == 2 ? "Playback stopped." : "Recording stopped.";
        ShowMessage(first + "\rRewind for playback?", "Dice Roll File", 210,
                    MsgFlags::Yes | MsgFlags::No | MsgFlags::Cancel | MsgFlags::IconQuestion |
                        MsgFlags::DefaultYes | MsgFlags::Centred);
        if (g.MsgResult == kYes) {
            g.RecorderMode = 2;
            g.RollFileNextRoll = 1;
            g.RollFileAnchor = 1;
        } else if (g.MsgResult == static_cast<int>(MsgAnswer::No)) {
            g.RecorderMode = 0;
        }
    }
    CallHook(hooks().DrawRecorderState);
    ReloadWindow();
}

bool MayOpenAsDiceRollFile(const std::string& path) {
    std::error_code ec;
    // Tested before existence, because a work file that is missing at the moment would otherwise
    // pass as a new file.
    if (IsRollWorkFile(path)) return false;
    if (!fs::exists(path, ec)) return true;
    return CheckDiceRollFile(path);
}

bool AcceptDiceRollFile(const std::string& path) {
    GameState& g = gs();
    if (!g.PopupRollFileName.empty() && SamePath(path, g.PopupRollFileName)) {
        ShowMessage(Text(16), Text(12), 210,
                    MsgFlags::Yes | MsgFlags::No | MsgFlags::Help | MsgFlags::IconQuestion);
        if (g.MsgResult != kYes) return false;
        ClosePopupRollFile();
        CallHook(hooks().DrawRecorderState);
    }
    if (!MayOpenAsDiceRollFile(path)) {
        ShowMessage(path + "\r" + kNotARollFile, GameLangText(55), 210, kOkStop);
        return false;
    }
    // The new file is opened (created when missing) before the old one lets go.
    const std::string previous = g.DiceRollFileName;
    try {
        ReleaseRollFile();
        // The name goes into the state first because the open call takes no path. If it throws,
        // the total keeps its old value, the handler puts the old name back and closes the handle,
        // and the next access opens the previous file again.
        g.DiceRollFileName = path;
        View().total = OpenNewOrExistingDiceRollFile();
    } catch (const std::exception& e) {
        g.DiceRollFileName = previous;
        CloseDiceRollFile();
        FileOperationFailed(e, "mnuNewOpen");
        return false;
    }
    // An empty file gets anchor 0 with next roll 1, which SelectedRollRange turns into 1 to 0, a
    // count of 0.
    g.RollFileAnchor = View().total >= 1 ? 1 : 0;
    View().top = 1;
    g.RollFileLastRoll = 0;
    g.RollFileNextRoll = 1;
    g.RecorderMode = 0;
    CallWindow(diceRollFilesWindow().DrawRecorderKeys);
    UpdateDiceRollFilesView();
    CallHook(hooks().DrawRecorderState);
    ReloadWindow();
    return true;
}

void CloseDiceRollFileCommand() {
    GameState& g = gs();
    // A failed flush is recorded but does not stop the closing; the name and counters are cleared
    // all the same.
    try {
        UpdateDiceRollFile();
    } catch (const std::exception& e) {
        RecordError(e, "mnuClose");
    }
    CloseDiceRollFile();
    g.DiceRollFileName.clear();
    g.RollFileNextRoll = g.RollFileLastRoll = g.RollFileAnchor = 0;
    View().total = 0;
    g.RecorderMode = 0;
    CallWindow(diceRollFilesWindow().DrawRecorderKeys);
    // Needs the zeros set above: with next roll 0 and total 0 its test for an added roll fails, so
    // the total stays 0.
    UpdateDiceRollFilesView();
    CallHook(hooks().DrawRecorderState);
    ReloadWindow();
}

// ---- The pop-up roll file ------------------------------------------------------------

bool ChoosePopupRollFile(const std::string& path) {
    GameState& g = gs();
    if (!g.DiceRollFileName.empty() && SamePath(path, g.DiceRollFileName)) {
        ShowMessage(Text(21), Text(12), 210,
                    MsgFlags::Yes | MsgFlags::No | MsgFlags::Help | MsgFlags::IconQuestion);
        if (g.MsgResult != kYes) return false;
        CloseDiceRollFileCommand();
    }
    std::error_code ec;
    // symlink_status looks at the name itself and not at what it points to, so a link is found
    // even when its target is gone, and the next test refuses it.
    if (fs::exists(fs::symlink_status(path, ec))) {
        if (!fs::is_regular_file(fs::symlink_status(path, ec))) {
            ShowMessage(path + "\r\rThis is not a file that can serve as a pop-up roll file.",
                        Text(12), 210, kOkStop);
            return false;
        }
        // Only a file with something in it is worth a question; an empty one is removed without
        // asking.
        if (fs::file_size(path, ec) > 0) {
            ShowMessage(Text(25), Text(12), 210, MsgFlags::Yes | MsgFlags::No | MsgFlags::IconStop);
            if (g.MsgResult != kYes) return false;
        }
        fs::remove(path, ec);
    }
    g.PopupRollFileName = path;
    // Flags in the state are tested against 0, so -1 counts as on.
    g.PopupRollFileOn = -1;
    CallWindow(diceRollFilesWindow().ShowPopupButton);
    if (g.RecorderMode == 2) {
        g.RecorderMode = 0;
        CallWindow(diceRollFilesWindow().DrawRecorderKeys);
    }
    CallHook(hooks().DrawRecorderState);
    return true;
}

// Only the state forgets the file; nothing on disk is deleted. The recorder display is not redrawn
// here, which is why DropPopupRollFile and AcceptDiceRollFile call that hook afterwards.
void ClosePopupRollFile() {
    GameState& g = gs();
    g.PopupRollFileName.clear();
    g.PopupRollFileOn = 0;
    CallWindow(diceRollFilesWindow().ShowPopupButton);
}

void DropPopupRollFile() {
    GameState& g = gs();
    if (g.PopupRollFileOn == 0) return;
    ShowMessage(Text(2), Text(1), 210, kYesNoQuestion);
    if (g.MsgResult != kYes) return;
    ClosePopupRollFile();
    CallHook(hooks().DrawRecorderState);
}

// ---- Editing -------------------------------------------------------------------------

RollRange SelectedRollRange() {
    const GameState& g = gs();
    RollRange r;
    // The anchor may lie on either side of the next roll. Anchor 8 and next roll 3 give 3 to 8,
    // six rolls; with 10 rolls and both at 11 the result is 11 to 10, which counts as 0.
    r.first = std::max<std::int64_t>(std::min(g.RollFileAnchor, g.RollFileNextRoll), 1);
    r.last = std::min<std::int64_t>(std::max(g.RollFileAnchor, g.RollFileNextRoll), Total());
    return r;
}

std::int64_t CountSelectedRolls() {
    const GameState& g = gs();
    return CountSelectedDiceRolls(g.RollFileNextRoll, g.RollFileAnchor, Total());
}

bool EnterRoll(std::int32_t die1, std::int32_t die2) {
    GameState& g = gs();
    if (g.DiceRollFileName.empty()) {
        ShowMessage(Text(11), "Record Dice Rolls", 210, kOkStop);
        return false;
    }
    const std::uint8_t byte = DiceRollByte(die1, die2);
    // There is nothing to insert before at the end of the file, so the roll is written as a record
    // there in either mode. With 10 rolls in mode 0, next roll 10 inserts and 11 appends.
    const bool insert = g.RollEntryMode == 0 && g.RollFileNextRoll <= Total();
    // Only an append is stopped here. Replacing a roll in a full file adds nothing and stays
    // possible, and the insert makes its own test inside the step.
    if (!insert && g.RollFileNextRoll > Total() && Total() >= kMaxDiceRolls) {
        FileOperationFailed(RunTimeError(ErrorNumber::Overflow), "cmdRollNumbers");
        return false;
    }
    const bool done = FileStep("cmdRollNumbers", [&] {
        if (insert) {
            if (Total() + 1 > kMaxDiceRolls) Raise(ErrorNumber::Overflow);
            ReleaseRollFile();
            const char c = static_cast<char>(byte);
            SpliceRollFile(g.DiceRollFileName, g.RollFileNextRoll - 1, 0, nullptr,
                           std::string_view(&c, 1));
            View().total += 1;
        } else {
            const std::int32_t written = WriteDiceRollRecord(g.RollFileNextRoll, byte);
            // The position returned by the write is taken over, so the step forward below starts
            // from where the roll went.
            g.RollFileNextRoll = written;
            if (written > Total()) View().total = written;
        }
    });
    if (!done) return false;
    g.RollFileNextRoll += 1;
    // Anchor and next roll move together, so a wider selection from before the entry is dropped.
    g.RollFileAnchor = g.RollFileNextRoll;
    RollListView& v = View();
    // Scrolls just far enough to keep the next roll in view. If LargeChange is 10 and top is 1,
    // next roll 12 is 11 away and top becomes 2.
    if (g.RollFileNextRoll - v.top > v.LargeChange()) v.top = g.RollFileNextRoll - v.LargeChange();
    AfterEdit();
    return true;
}

std::pair<std::int32_t, std::int32_t> RandomDice() {
    std::uniform_int_distribution<std::int32_t> face(1, 6);
    const std::int32_t die1 = face(PadRandom());
    return {die1, face(PadRandom())};
}

EditMenuState EditMenuEnabling() {
    const GameState& g = gs();
    EditMenuState s;
    const bool open = !g.DiceRollFileName.empty();
    std::error_code ec;
    const std::string copy = RollCopyFilePath();
    // `!ec` has to come last: file_size returns the largest value on an error, which would pass
    // the test for more than 0.
    s.paste = open && fs::is_regular_file(copy, ec) && fs::file_size(copy, ec) > 0 && !ec;
    s.pasteFrom = open;
    s.selectAll = Total() != 0;
    const bool selected = open && CountSelectedRolls() != 0;
    s.cut = s.copy = s.del = s.copyTo = selected;
    return s;
}

bool CopyRolls() {
    if (!EditMenuEnabling().copy) return false;
    // CopyRollsToFile raises on failure; the wrapper turns that into a message and a false result,
    // which CutRolls relies on to keep the rolls.
    return FileStep("mnuCopy", [] { CopyRollsToFile(RollCopyFilePath()); });
}

bool DeleteRolls() {
    GameState& g = gs();
    if (!EditMenuEnabling().del) return false;
    const RollRange range = SelectedRollRange();
    if (range.Count() <= 0) return false;
    const bool done = FileStep("mnuDelete", [&] {
        ReleaseRollFile();
        SpliceRollFile(g.DiceRollFileName, range.first - 1, range.Count(), nullptr);
        View().total -= range.Count();
    });
    if (!done) return false;
    RollListView& v = View();
    // Deleting rolls 5 to 10 of 10 with top 9 leaves total 4 and top 4. When everything goes, top
    // becomes 0 and the next line brings it back to 1.
    if (v.total < v.top && v.top != 1) v.top = v.total;
    if (v.top < 1) v.top = 1;
    // A next roll left beyond the end moves to the append place: with 4 rolls remaining, 10
    // becomes 5.
    if (v.total < g.RollFileNextRoll) g.RollFileNextRoll = Int32(v.total + 1);
    g.RollFileAnchor = g.RollFileNextRoll;
    AfterEdit();
    return true;
}

bool CutRolls() {
    if (!EditMenuEnabling().cut) return false;
    // The rolls go only once their copy is whole.
    if (!CopyRolls()) return false;
    return DeleteRolls();
}

bool PasteRolls() {
    if (!EditMenuEnabling().paste) return false;
    const std::string copy = RollCopyFilePath();
    // The clipboard file is an ordinary file on disk and its bytes are inserted unchanged, so it
    // must pass the same check as a file being opened.
    if (!CheckDiceRollFile(copy)) {
        ShowMessage(copy + "\r" + kNotARollFile, GameLangText(55), 210, kOkStop);
        return false;
    }
    // The length is read inside the step, so a clipboard file that has vanished since the menu
    // check is reported like any other failure.
    const bool done = FileStep("mnuPaste", [&] { InsertRun(copy, RegularFileLength(copy)); });
    if (done) AfterEdit();
    return done;
}

bool SelectAllRolls() {
    GameState& g = gs();
    if (Total() == 0) return false;
    g.RollFileAnchor = 1;
    // The next roll is put on the last roll and not past it: with 10 rolls the range is 1 to 10.
    g.RollFileNextRoll = Int32(Total());
    ShowCounters();
    return true;
}

// ---- Exchange ------------------------------------------------------------------------

void CopyRollsToFile(const std::string& path) {
    const GameState& g = gs();
    const RollRange range = SelectedRollRange();
    // The copy reads the file by its path, so pending writes must be on disk first. A flush is
    // enough because the open file is not replaced.
    UpdateDiceRollFile();
    // Writing to the open file's own path would replace all its rolls with just the selected ones.
    if (SamePath(path, g.DiceRollFileName)) Raise(ErrorNumber::PathFileAccessError);
    WholeFileWriter out(path);
    out.CopyRun({g.DiceRollFileName, range.first - 1, std::max<std::int64_t>(range.Count(), 0)});
    out.Commit();
}

void CopyDiceRollsToTextFile(const std::string& path) {
    GameState& g = gs();
    const RollRange range = SelectedRollRange();
    bool renumber = false;
    // Asked only when the answer can matter: the template must print the roll number, and from
    // roll 1 both numberings are the same.
    if (WorkingTemplate(g.RollPrintTemplate).find("roll#") != std::string::npos &&
        range.first >= 2) {
        ShowMessage(
            "The rolls you've selected do not begin with roll #1.  Would you like to "
            "renumber them in the output starting with #1?",
            "Copy Dice Rolls To Text File", 640,
            MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultYes);
        renumber = g.MsgResult == kYes;
    }
    UpdateDiceRollFile();
    if (SamePath(path, g.DiceRollFileName)) Raise(ErrorNumber::PathFileAccessError);
    WriteRunAsText(range, renumber, path);
}

void PasteRollsFromFile(const std::string& path) {
    UpdateDiceRollFile();
    const std::int64_t count = RegularFileLength(path);
    // An empty source is no failure; it leaves the file, the position and the selection untouched.
    if (count == 0) return;
    // Pasting the file into itself inserts it as it was: the new file is built beside
    // it and reads the old one whole.
    InsertRun(path, count);
}

void PasteRollsFromTextFile(const std::string& path) {
    const std::string scratch = RollScratchFilePath();
    UpdateDiceRollFile();
    // The conversion deletes whatever regular file has the scratch name, and the cleanup below
    // does so again, so the user's own text must not be that file. The test therefore stands
    // before the cleanup object exists.
    if (SamePath(path, scratch)) Raise(ErrorNumber::PathFileAccessError);
    // Set up before the conversion, so the scratch file goes on a normal return and also when the
    // conversion or the insertion raises. The error codes keep the file calls from throwing in the
    // destructor, which may run during unwinding, and a link at that name is left alone.
    struct RemoveScratch {
        std::string path;
        ~RemoveScratch() {
            std::error_code ec;
            if (fs::is_regular_file(fs::symlink_status(path, ec))) fs::remove(path, ec);
        }
    } cleanup{scratch};
    const std::int64_t rolls = ConvertTextToRolls(path, scratch);
    // A text with fewer than two faces gives 0 rolls; InsertRun then returns at once and only the
    // cleanup is left to do.
    InsertRun(scratch, rolls);
}

// ---- Installation --------------------------------------------------------------------

void InstallRollFileCommands() {
    // The roll engine calls these commands through this table; ReloadWindow is local to the
    // unnamed namespace above and is reachable from there only by way of its lambda.
    RollServices& services = rollServices();
    services.StopRollFileActivity = [] { StopRollFileActivity(); };
    services.ReloadDiceRollFilesWindow = [] { ReloadWindow(); };
}

}  // namespace kv
