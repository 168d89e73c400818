// The sound lists of the Sound tab: the items a list shows for a start-up file list,
// which item a stored choice selects, and the file a test button plays.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// The count a start-up list holds in element 0, limited to the entries it has.
int ListedCount(const std::vector<std::string>& list);

// "< none >", then each entry (a sound file up to its first "."), then "< random >" when
// a sound list (not the voices) has two files or more.
std::vector<std::string> SoundListItems(const std::vector<std::string>& list, bool voices);

// The item a stored choice selects: itself when it is an item, else 0.
int SoundListSelection(int choice, int itemCount);

// The file of a dice, check or win sound choice: nothing for 0, for no files or for a
// choice beyond "< random >"; for "< random >" the file drawn with `uniform` (in [0, 1)).
std::optional<std::string> ListedSoundFile(const std::vector<std::string>& list, int choice,
                                           const std::function<double()>& uniform);

// The stickperson's test clip (clip 13 of the voice), nothing for "< none >" or a voice
// beyond the list.
std::optional<std::string> StickPersonTestFile(const std::vector<std::string>& voices, int voice);

}  // namespace kv
