/*
 * Puts the dice of one roll into Die1 and Die2 of the game state and reports whether that worked.
 * TakeDice chooses a source and the function for that source does the rest: it gets a pair, stores
 * it, sends the roll line to the events log and returns Rolled. A source that cannot give a pair
 * leaves Die1 and Die2 as they were and stops continuous rolling. All roll lines are built from
 * the same parts, so the text RollLine returns and the text in the log agree.
 */
#include "roll/dice_sources.h"

#include <optional>

#include "roll/auto_roll.h"
#include "roll/dice_draw.h"
#include "roll/dice_roll_file.h"
#include "roll/popup_roll_file.h"
#include "roll/random_generators.h"
#include "roll/roll_services.h"
#include "runtime/compose_text.h"
#include "runtime/run_time_error.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"

namespace kv {
namespace {

constexpr const char* kMatrixCannotGiveDice =
    "The dice cannot be drawn through the probability matrix: its weights give no pair of dice for "
    "the draws from 1 to 100,000.\r\rPlay has stopped so that you can check the probability matrix "
    "or "
    "switch it off.";
constexpr const char* kMatrixStop = "Stopped because the probability matrix cannot give dice.";

bool IsDie(std::int32_t die) { return die >= 1 && die <= 6; }

// Both switches must be on, so turning off either one silences the roll lines.
bool RollLinesWanted() {
    const GameState& g = gs();
    return g.RecordEvents != 0 && g.RecordRolls != 0;
}

// Gives the parts of a roll line, in the words of RollLine, to `take`.
template <typename Take>
void RollLineParts(int rollNumber, int die1, int die2, std::string_view source, Take take) {
    // Roll 12 with dice 3 and 4 from the playback reads " Roll #12:  7 (3.4) from roll file".
    take(" Roll #", rollNumber, ":  ", die1 + die2, " (", die1, '.', die2, ')', source);
}

void ComposeRollLine(std::string& out, int rollNumber, int die1, int die2,
                     std::string_view source) {
    RollLineParts(rollNumber, die1, die2, source,
                  [&out](const auto&... parts) { ComposeInto(out, parts...); });
}

// Composed straight into the events log.
void WriteRollLine(int die1, int die2, std::string_view source) {
    GameState& g = gs();
    if (!RollLinesWanted()) return;
    // The session's count does not hold this roll yet, so the line shows the count plus one: after
    // 11 rolls it says #12.
    RollLineParts(g.SessionRolls() + 1, die1, die2, source,
                  [](const auto&... parts) { WriteEventsLogParts(parts...); });
}

void DiceRollFileError(const std::string& secondSentence) {
    ShowMessage("A dice roll value has been found to be out of limits. \r\r" + secondSentence,
                "Dice Roll File Error", 210, MsgFlags::OK | MsgFlags::IconStop);
}

void StopRollingFor(const char* reason) {
    GameState& g = gs();
    // The reason is stored first, so it is already in place when StopContinuousRolling runs.
    g.StopReason = reason;
    StopContinuousRolling();
}

DiceSourceResult FromPopupFile() {
    GameState& g = gs();
    const PopupRoll roll = ReadPopupRollFile(g.PopupRollFileName);
    if (roll.diceFound < 2) {
        DiceRollFileError(
            "Play has stopped so that you can check the pop-up file or continue without it.");
        StopRollingFor(kRollFileValueOut);
        return DiceSourceResult::PassEnded;
    }
    // The file goes only after both dice were found, which keeps the next roll from taking the
    // same pair again. A file with fewer dice stays on disk for the check the message asks for.
    DeletePopupRollFile(g.PopupRollFileName);
    g.Die1 = roll.die1;
    g.Die2 = roll.die2;
    WriteRollLine(g.Die1, g.Die2, " from pop-up roll file");
    return DiceSourceResult::Rolled;
}

// Reading a record ends in one of three ways: a byte, no byte at the end of the file, or a thrown
// error. The flag readable tells the last two apart, since both leave the byte empty.
DiceSourceResult FromPlayback() {
    GameState& g = gs();
    std::optional<std::uint8_t> byte;
    bool readable = true;
    try {
        byte = ReadDiceRollRecord(g.RollFileNextRoll);
    } catch (const RunTimeError& e) {
        RecordError(e, "sub Roll Dice");
        readable = false;
    }
    // The end of the file shows no message box and leaves RecorderMode and the position as they
    // are, unlike a bad value below.
    if (readable && !byte) {
        StopRollingFor(kEndOfRollFile);
        return DiceSourceResult::PassEnded;
    }
    // The byte is missing here only after a read error. Zero is no die, so that case takes the
    // same branch as a value out of limits.
    const std::int32_t die1 = byte ? DiceRollByteDie1(*byte) : 0;
    const std::int32_t die2 = byte ? DiceRollByteDie2(*byte) : 0;
    if (!IsDie(die1) || !IsDie(die2)) {
        // TakeDice plays back only in mode 2, so mode 0 keeps the next roll from coming back to
        // this file.
        g.RecorderMode = 0;
        CallHook(hooks().DrawRecorderState);
        DiceRollFileError(
            "Playback of this Dice Roll File has stopped so that you can check the file or "
            "continue without it.");
        if (g.DiceRollFilesFormOpen != 0) CallHook(rollServices().ReloadDiceRollFilesWindow);
        StopRollingFor(kRollFileValueOut);
        return DiceSourceResult::PassEnded;
    }
    g.Die1 = die1;
    g.Die2 = die2;
    // RollFileLastRoll must be set before the position moves on. After record 5 is played, the
    // last roll is 5 and both the next roll and the anchor are 6.
    g.RollFileLastRoll = g.RollFileNextRoll;
    g.RollFileNextRoll += 1;
    g.RollFileAnchor = g.RollFileNextRoll;
    WriteRollLine(g.Die1, g.Die2, " from roll file");
    return DiceSourceResult::Rolled;
}

// The generator's words of the roll line, worked out again only when the generator or
// the probability matrix changes.
const std::string& GeneratorSource() {
    struct Kept {
        bool valid = false;
        std::int32_t rngType = 0;
        bool matrix = false;
        std::string matrixFile, text;
    };
    // Kept between calls, and the returned reference points into it, so a later call may change
    // the text a caller still refers to.
    static Kept kept;
    const GameState& g = gs();
    const bool matrix = g.ProbMatrixActive != 0;
    // The table's file name is compared only while the matrix is on, because a change of name does
    // not matter to the text when it is off.
    if (!kept.valid || kept.rngType != g.RngType || kept.matrix != matrix ||
        (matrix && kept.matrixFile != g.ProbFileName)) {
        kept.text = GeneratorSourceText(g.RngType, matrix, g.ProbFileName);
        kept.rngType = g.RngType;
        kept.matrix = matrix;
        kept.matrixFile = matrix ? g.ProbFileName : std::string();
        kept.valid = true;
    }
    return kept.text;
}

DiceSourceResult FromGenerator() {
    GameState& g = gs();
    RandomGenerators& generators = ProgramGenerators();
    DiceDrawRequest request;
    request.rngType = g.RngType;
    request.sessionRollCount = g.SessionRolls();
    // The draw works on the game state's own table through a pointer; null means the matrix is
    // off.
    request.matrix = g.ProbMatrixActive != 0 ? &g.ProbMatrix : nullptr;
    const DiceDraw draw = DrawGeneratorDice(generators, request, g.LcgSeed,
                                            generators.Streams().Stream(RandomStream::LoadedDice));
    if (draw.status == DiceDrawStatus::TableRefused) {
        // No draw finds a pair of dice in the table (its weights reach none of the draws,
        // or the redraws never hit one): told like a bad roll file value, and the pass
        // ends without a roll.
        RecordError(RunTimeError(ErrorNumber::ApplicationDefined,
                                 "The probability matrix cannot give dice"),
                    "sub Roll Dice");
        // In hyper drive no box is shown, but the error is still recorded and the stop reason
        // still set.
        if (g.HyperDriveActive == 0)
            ShowMessage(kMatrixCannotGiveDice, "Probability Matrix Error", 130,
                        MsgFlags::OK | MsgFlags::IconStop);
        StopRollingFor(kMatrixStop);
        return DiceSourceResult::PassEnded;
    }
    if (draw.status != DiceDrawStatus::Drawn) {
        // Continuous rolling cannot go on without dice.
        StopContinuousRolling();
        return DiceSourceResult::RoutineEnds;
    }
    g.Die1 = draw.dice.Die1;
    g.Die2 = draw.dice.Die2;
    // WriteRollLine makes the same check, but testing here first saves working out the generator's
    // words for a line nobody wants.
    if (RollLinesWanted()) WriteRollLine(g.Die1, g.Die2, GeneratorSource());
    return DiceSourceResult::Rolled;
}

}  // namespace

std::string RollLine(int rollNumber, int die1, int die2, const std::string& source) {
    std::string line;
    ComposeRollLine(line, rollNumber, die1, die2, source);
    return line;
}

DiceSourceResult TakeDice() {
    GameState& g = gs();
    if (g.RYONRollPending != 0) {
        // The flag is cleared before the pair is checked, so a bad pair is used up once and the
        // roll falls through to the other sources.
        g.RYONRollPending = 0;
        // A pair outside the dice (a damaged game file) is no roll pad roll.
        if (IsDie(g.RYONDie1) && IsDie(g.RYONDie2)) {
            WriteRollLine(g.RYONDie1, g.RYONDie2, " from manual roll pad");
            g.Die1 = g.RYONDie1;
            g.Die2 = g.RYONDie2;
            return DiceSourceResult::Rolled;
        }
    }
    // The pop-up file comes before the playback, so while it is switched on the playback position
    // does not move.
    if (g.PopupRollFileOn != 0) return FromPopupFile();
    if (g.RecorderMode == 2) return FromPlayback();
    return FromGenerator();
}

}  // namespace kv
