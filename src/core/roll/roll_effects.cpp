/*
 * Gives a settled roll its outward effects: the dice sound, the five-frame throw, the stick
 * person's calls and the record in the dice roll file. The faces and the total are read from the
 * game state, so they must be set before the throw is shown or the roll recorded. Positions,
 * passing faces and the sound picked at random come from the effects stream, while drawing goes
 * through services the window supplies. Where the dice come to rest is kept in the state for the
 * next throw.
 */
#include "roll/roll_effects.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "ports/ports.h"
#include "roll/auto_roll.h"
#include "roll/dice_roll_file.h"
#include "roll/random_generators.h"
#include "roll/roll_services.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"

namespace kv {
namespace {

constexpr int kThrowFrames = 5;
// A die is placed again while it lands on the key-in box or the other die; a broken
// effects source gives up after this many tries and keeps the last place.
constexpr int kPlacementTries = 1000;

// A stream apart from the dice generators, so showing a throw uses up none of their draws.
double Effect() { return ProgramGenerators().Streams().Stream(RandomStream::Effects).Next(); }

// Int(n * u) for one effects value, kept within 0 to n - 1.
std::int32_t EffectInt(std::int32_t n) {
    const double scaled = std::floor(Effect() * n);
    // Written as a negation so that a NaN, which fails every comparison, also gives 0.
    if (!(scaled >= 0.0)) return 0;
    return scaled >= n ? n - 1 : static_cast<std::int32_t>(scaled);
}

// True when two squares of this size overlap: both distances must be below size, so squares
// exactly size apart do not count.
bool Near(std::int32_t x, std::int32_t y, std::int32_t otherX, std::int32_t otherY,
          std::int32_t size) {
    return std::abs(x - otherX) < size && std::abs(y - otherY) < size;
}

void PlayDiceSound() {
    GameState& g = gs();
    if (g.DiceSound <= 0 || g.DisableAllSound != 0 || g.DiceSoundFiles.empty()) return;
    // Entry 0 holds the number of sounds as text and the paths start at entry 1; a count that does
    // not fit the list is taken as 0 and nothing plays.
    const double counted = Val(g.DiceSoundFiles[0]);
    const auto n = static_cast<std::int32_t>(
        counted >= 0 && counted < static_cast<double>(g.DiceSoundFiles.size()) ? counted : 0);
    if (n <= 0) return;
    // A choice above the count means a random sound: with 4 sounds and a choice of 5, EffectInt(4)
    // + 1 gives 1 to 4.
    const std::int32_t file = g.DiceSound <= n ? g.DiceSound : EffectInt(n) + 1;
    if (file >= static_cast<std::int32_t>(g.DiceSoundFiles.size())) return;
    g.SoundFileName = g.ProgramFolder + g.DiceSoundFiles[static_cast<std::size_t>(file)];
    ports().Sound().StopAll();
    ports().Sound().PlayAsync(g.SoundFileName);
}

}  // namespace

bool StickPersonSpeaks() {
    const GameState& g = gs();
    return g.StickPersonVoice >= 1 && g.DisableAllSound == 0;
}

void PlayStickClip(int clip) {
    GameState& g = gs();
    if (clip < 0 || clip > 20) return;
    const std::string& path = g.StickCallFiles(clip);
    // Comes before the test for an empty path, so a call with no clip still cuts off the sound
    // playing.
    ports().Sound().StopAll();
    if (path.empty()) return;
    g.SoundFileName = path;
    ports().Sound().PlaySync(path);
}

void RecordRoll() {
    GameState& g = gs();
    if (g.RecorderMode != 1) return;
    std::int32_t written = 0;
    try {
        written = WriteDiceRollRecord(g.RollFileNextRoll, DiceRollByte(g.Die1, g.Die2));
    } catch (const RunTimeError& e) {
        // Later rolls would fail unseen: the recorder stops and says why.
        RecordError(e, "sub Roll Dice");
        // Cleared before the hooks and the message, so a roll arriving meanwhile returns at the
        // mode test.
        g.RecorderMode = 0;
        StopContinuousRolling();
        CallHook(hooks().DrawRecorderState);
        // The rolls that did not reach the disk are gone: the file and its counters
        // hold the rest, which the window shows behind the message and the message
        // counts.
        if (g.DiceRollFilesFormOpen != 0) CallHook(rollServices().ReloadDiceRollFilesWindow);
        std::int64_t held = 0;
        try {
            held = DiceRollFileLength();
        } catch (const RunTimeError&) {
            // the error recorded above is the one that counts
        }
        ShowMessage("The roll could not be written to the dice roll file:\r\r" +
                        g.DiceRollFileName + "\r\r" + e.description() + ". The file holds " +
                        std::to_string(held) + (held == 1 ? " roll" : " rolls") +
                        ".\r\rRecording has stopped.",
                    "Dice Roll File Error", 210, MsgFlags::OK | MsgFlags::IconStop);
        return;
    }
    // The counters move only after a successful write: record 41 written makes 41 the last roll
    // and 42 both the next and the anchor.
    g.RollFileLastRoll = written;
    g.RollFileNextRoll = written + 1;
    g.RollFileAnchor = g.RollFileNextRoll;
}

void AnimateDiceThrow() {
    GameState& g = gs();
    PlayDiceSound();
    // Read once, because each frame overwrites these fields; with die 1 at 300, every nudged frame
    // stands at 302 instead of drifting on.
    const std::int32_t restX1 = g.Die1X, restY1 = g.Die1Y, restX2 = g.Die2X, restY2 = g.Die2Y;
    const bool boxShown = g.MainWindow.EnterBetVisible != 0;
    const auto boxX = static_cast<std::int32_t>(g.MainWindow.EnterBetLeft);
    const auto boxY = static_cast<std::int32_t>(g.MainWindow.EnterBetTop);
    const std::int32_t size = g.DieSize;
    // Gives x from 750 to 1154 for shooters below 5, otherwise 100 to 504; y runs from 50 to 399.
    const std::int32_t base = g.Shooter < 5 ? 750 : 100;
    const auto place = [&](std::int32_t& x, std::int32_t& y) {
        x = EffectInt(405) + base;
        y = EffectInt(350) + 50;
    };
    for (int frame = 1; frame <= kThrowFrames; ++frame) {
        DiceThrowFrame f;
        f.number = frame;
        if (g.DiceAction <= 0) {
            int tries = 0;
            do place(f.die1X, f.die1Y);
            while (boxShown && Near(f.die1X, f.die1Y, boxX, boxY, size) &&
                   ++tries < kPlacementTries);
            tries = 0;
            // Die 2 is placed second because it must clear die 1 as well as the box.
            do place(f.die2X, f.die2Y);
            while ((Near(f.die2X, f.die2Y, f.die1X, f.die1Y, size) ||
                    (boxShown && Near(f.die2X, f.die2Y, boxX, boxY, size))) &&
                   ++tries < kPlacementTries);
        } else {
            f.die1X = restX1 + 2;
            f.die1Y = restY1 - 2;
            f.die2X = restX2 + 2;
            f.die2Y = restY2 - 2;
        }
        if (frame < kThrowFrames) {
            f.face1 = EffectInt(5) + 1;
            f.face2 = EffectInt(5) + 1;
        } else {
            // Only the last frame shows the rolled faces.
            f.face1 = g.Die1;
            f.face2 = g.Die2;
        }
        g.Die1X = f.die1X;
        g.Die1Y = f.die1Y;
        g.Die2X = f.die2X;
        g.Die2Y = f.die2Y;
        g.DrawnDieFace = f.face2;
        if (rollServices().ShowDiceFrame) rollServices().ShowDiceFrame(f);
    }
    if (rollServices().DrawDiceAtShooter) rollServices().DrawDiceAtShooter();
    g.DiceOnTable = -1;
}

// A clock reading that falls back, as at midnight, ends the frame too; otherwise the wait could
// last until the clock caught up.
bool ThrowFrameOver(float started, float now) { return now - started >= 0.1f || now < started; }

void ThrowAndCallRoll() {
    GameState& g = gs();
    if (g.HyperDriveActive != 0) return;
    AnimateDiceThrow();
    if (!StickPersonSpeaks()) return;
    // The total serves as the clip number; a pair of threes plays clip 6 and then the hard way
    // call, a pair of ones only clip 2.
    PlayStickClip(g.DiceTotal);
    if (g.Die1 == g.Die2 && g.DiceTotal != 2 && g.DiceTotal != 12) PlayStickClip(kClipHardWay);
}

void PlayStickCallComingOut() {
    const GameState& g = gs();
    if (g.PlayerCount <= 0 && g.BetNeededToShoot != 0) return;
    if (!StickPersonSpeaks()) return;
    // No roll counted yet in this hand, so this must run before CountRoll raises that count.
    if (g.RollEventCounts(0, 0) == 0) PlayStickClip(kClipNewHand);
    PlayStickClip(kClipComingOut);
}

}  // namespace kv
