// What a roll sounds and looks like: the recording of the roll into the dice roll file,
// the throw animation with the dice sound, and the stickperson's calls.
#pragma once

namespace kv {

// The stickperson's clips.
enum StickCallClip : int {
    kClipHardWay = 16,
    kClipPass = 13,
    kClipMiss = 14,
    kClipBarred = 15,
    kClipComingOut = 17,
    kClipNewHand = 18,
};

// Whether the stickperson speaks: a voice is chosen and sound is not disabled.
bool StickPersonSpeaks();
// Plays one clip of the chosen voice to its end (any sound still playing is stopped).
void PlayStickClip(int clip);

// While recording, writes the roll into the dice roll file at RollFileNextRoll and
// moves the position on.
void RecordRoll();

// The dice sound and the throw animation (five frames), the dice left at the shooter.
void AnimateDiceThrow();
// A frame of the throw lasts 0.1 s from the timer reading (seconds since midnight, single
// precision) taken at its start: over once 0.1 s has passed, or once the timer shows less
// than that reading (midnight passed).
bool ThrowFrameOver(float started, float now);

// The throw and the call of the total (and of a hard way), unless Hyper-Drive runs.
void ThrowAndCallRoll();

// The "coming out" call before a come-out roll (the new-hand call first when the hand
// has no roll yet).
void PlayStickCallComingOut();

}  // namespace kv
