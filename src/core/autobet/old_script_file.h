// Auto-bet files of the old record format: 256-byte records after a header record, each
// holding a line of an older wording of the script language and a record kind. They are
// read, converted into lines of the current language and then handled like a text file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv::autobet {

inline constexpr std::size_t kOldRecordSize = 256;
inline constexpr std::size_t kOldRecordTextSize = 128;

// Record kinds.
inline constexpr std::int16_t kOldKindCondition = 1;
inline constexpr std::int16_t kOldKindCondition2 = 2;
inline constexpr std::int16_t kOldKindGroupEnd = 13;
inline constexpr std::int16_t kOldKindAnd = 20;
inline constexpr std::int16_t kOldKindColon = 30;
inline constexpr std::int16_t kOldKindLabel = 90;
inline constexpr std::int16_t kOldKindVerbatim = 99;

struct OldAutoBetRecord {
    std::string text;  // UTF-8 (stored in Windows-1252), with its blanks on the right
    std::int16_t kind = 0;
};

// The records after the header record, in order, leaving out every record whose text
// starts with code 0. The record count comes from the size: a part-record at the end is
// ignored.
std::vector<OldAutoBetRecord> ReadOldAutoBetRecords(std::string_view bytes);

// The script lines of the records: a condition (kinds 1 and 2) opens a block that
// " EndIf" closes before the next condition or group end (13) or after the last record;
// a label (90) becomes « :"label":», a verbatim line (99) is kept, any other line goes
// through the old phrase pairs; kinds 20 and 30 append " and" and " :". Raises when a
// phrase pair cannot be applied.
std::vector<std::string> ConvertOldAutoBetRecords(const std::vector<OldAutoBetRecord>& records);

// Applies one phrase pair to a line: double quotes between the line's first and last
// double quote become apostrophes, then every match of `from` (lower case, matched
// against the line in lower case) that does not begin after the first double quote is
// replaced by `to`, left to right, with the follow-ups of the pairs for Highest,
// Lowest and Average, check stack references and check stack names. Raises
// InvalidProcedureCall where a follow-up finds nothing to work on.
void ApplyPhrasePair(std::string& line, std::string_view from, std::string_view to);

// The 388 old phrase pairs in their order.
void ApplyOldPhrasePairs(std::string& line);
// The 5 pairs that comment out obsolete commands, on a line that is not a comment.
void ApplyObsoleteCommandPairs(std::string& line);

// Rewrites the converted lines first .. first + count - 1 of `lines` (element 0 unused)
// into the current grammar in 22 passes. Some passes also look at lines before `first`,
// down to line 1; lines merged away are removed from `lines` and from `count`. Raises
// InvalidProcedureCall when a merge finds no ")" to join at.
void RewriteOldScriptLines(std::vector<std::string>& lines, std::size_t first, std::size_t& count);

}  // namespace kv::autobet
