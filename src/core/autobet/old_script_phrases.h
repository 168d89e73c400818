// The ordered phrase pairs of the old record-format script conversion
// (see old_script_phrases.cpp).
#pragma once

#include <span>
#include <string_view>

namespace kv::autobet {

struct PhrasePair {
    std::string_view from;  // lower case
    std::string_view to;    // any case, may be empty
};

// The 388 pairs applied, in order, to every plain line of an old script.
std::span<const PhrasePair> OldPhrasePairs();
// The 5 pairs that turn obsolete commands into comments, applied last.
std::span<const PhrasePair> ObsoleteCommandPairs();

}  // namespace kv::autobet
