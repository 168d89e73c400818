#include "autobet/old_script_file.h"

#include "autobet/auto_bet_vocabulary.h"
#include "autobet/old_script_phrases.h"
#include "runtime/cp1252.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "runtime/utf8.h"

namespace kv::autobet {

namespace {

constexpr std::size_t kNone = std::string::npos;

bool IsConditionKind(std::int16_t kind) {
    return kind == kOldKindCondition || kind == kOldKindCondition2;
}

// Double quotes between the first and the last double quote of the line become
// apostrophes; returns the position of the first double quote (kNone when there is none).
std::size_t QuoteStep(std::string& line, std::string& lower) {
    const std::size_t first = line.find('"');
    if (first == kNone || first + 1 >= line.size()) return first;
    for (std::size_t at = line.find('"', first + 1); at != kNone && at + 1 < line.size();
         at = line.find('"', at + 1)) {
        if (line.find('"', at + 1) == kNone) break;
        line[at] = '\'';
        lower[at] = '\'';
    }
    return first;
}

// What follows the replacement of a match at `at`. Returns true when the line changed
// beyond the replaced match.
bool FollowUp(std::string& line, const std::string& lower, std::size_t at, std::string_view from,
              std::string_view to) {
    if (from == "highest of " || from == "lowest of " || from == "average of ") {
        // The list ends before the first " on ", else " to ", else " from ".
        std::size_t k = line.find(" on ");
        if (k == kNone) k = line.find(" to ");
        if (k == kNone) k = line.find(" from ");
        if (k == kNone) Raise(ErrorNumber::InvalidProcedureCall);
        line.replace(k, 1, ") ");
        return true;
    }
    if (from == " ref #" || from == " ref ") {
        // The reference ends at the next blank after the replacement, or at the line's end.
        const std::size_t k = line.find(' ', at + to.size());
        if (k == kNone) {
            line += ')';
        } else {
            line.replace(k, 1, ") ");
        }
        return true;
    }
    if (from == "is named" || from == "is not named") {
        // The check stack being named becomes CheckStackName, at the same column: one
        // blank for each character before it.
        const std::size_t k = lower.find("checkstack");
        if (k == kNone) Raise(ErrorNumber::InvalidProcedureCall);
        line = std::string(Utf8CharCount(std::string_view(line).substr(0, k)), ' ') +
               "CheckStackName" + line.substr(k + 10);
        return true;
    }
    return false;
}

// One pair on a line and its lower-case copy, kept in step.
void ApplyPair(std::string& line, std::string& lower, std::string_view from, std::string_view to) {
    const std::size_t quote = QuoteStep(line, lower);
    std::size_t at = lower.find(from);
    while (at != kNone) {
        // Nothing from the first double quote's following character on is changed.
        if (quote != kNone && at > quote) break;
        line.replace(at, from.size(), to);
        lower.replace(at, from.size(), LowerCase(to));
        if (FollowUp(line, lower, at, from, to)) lower = LowerCase(line);
        at = lower.find(from, at + to.size());
    }
}

void ApplyPairs(std::string& line, std::span<const PhrasePair> pairs) {
    std::string lower = LowerCase(line);
    for (const PhrasePair& pair : pairs) ApplyPair(line, lower, pair.from, pair.to);
}

}  // namespace

std::vector<OldAutoBetRecord> ReadOldAutoBetRecords(std::string_view bytes) {
    std::vector<OldAutoBetRecord> records;
    const std::size_t count = bytes.size() / kOldRecordSize;
    if (count > 1) records.reserve(count - 1);
    for (std::size_t r = 1; r < count; ++r) {
        const std::string_view record = bytes.substr(r * kOldRecordSize, kOldRecordSize);
        if (record[0] == '\0') continue;
        const auto low = static_cast<unsigned char>(record[kOldRecordTextSize]);
        const auto high = static_cast<unsigned char>(record[kOldRecordTextSize + 1]);
        records.push_back(
            {Cp1252ToUtf8(record.substr(0, kOldRecordTextSize)),
             static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)))});
    }
    return records;
}

std::vector<std::string> ConvertOldAutoBetRecords(const std::vector<OldAutoBetRecord>& records) {
    std::vector<std::string> lines;
    bool blockOpen = false;
    for (const OldAutoBetRecord& record : records) {
        const std::int16_t kind = record.kind;
        if (blockOpen && (IsConditionKind(kind) || kind == kOldKindGroupEnd)) {
            lines.emplace_back(" EndIf");
            blockOpen = false;
        }
        if (IsConditionKind(kind)) blockOpen = true;
        if (kind == kOldKindGroupEnd) continue;
        std::string line;
        if (kind == kOldKindLabel) {
            line = " :\"" + Trim(record.text) + "\":";
            ApplyPhrasePair(line, "~+", "~+");  // only the quotes inside the label change
        } else if (kind == kOldKindVerbatim) {
            line = TrimRight(record.text);
        } else {
            line = TrimRight(record.text) + " ";
            ApplyOldPhrasePairs(line);
        }
        line = TrimRight(line);
        if (kind == kOldKindAnd) line += " and";
        if (kind == kOldKindColon) line += " :";
        lines.push_back(std::move(line));
    }
    if (blockOpen) lines.emplace_back(" EndIf");
    return lines;
}

void ApplyPhrasePair(std::string& line, std::string_view from, std::string_view to) {
    std::string lower = LowerCase(line);
    ApplyPair(line, lower, from, to);
}

void ApplyOldPhrasePairs(std::string& line) { ApplyPairs(line, OldPhrasePairs()); }

void ApplyObsoleteCommandPairs(std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first != kNone && line[first] == '\'') return;
    ApplyPairs(line, ObsoleteCommandPairs());
}

}  // namespace kv::autobet
