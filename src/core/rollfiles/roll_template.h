// The output template of rolls: a line of text in which "roll#", "die1", "die2" and
// "total" (any letter case) stand for the roll's number, faces and total. It shapes the
// lines of the text export and of the printed roll lists.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

inline constexpr const char* kDefaultRollTemplate = "Roll# (Die1.Die2) Total";

// The form a template is used in: blanks trimmed at both ends, lower-cased, four blanks
// appended.
std::string WorkingTemplate(std::string_view text);
// A template shows some dice information ("die1", "die2" or "total"); "roll#" alone does
// not.
bool TemplateUsable(std::string_view text);

enum class TemplatePiece { RollNumber, Die1, Die2, Total, Literal };
// Walks a working template: each token or literal character in order, with its text.
void ForEachTemplatePiece(std::string_view working, std::int64_t roll, std::int32_t die1,
                          std::int32_t die2,
                          const std::function<void(TemplatePiece, std::string_view)>& piece);
// A working template taken apart once, to fill in many rolls quickly.
class CompiledTemplate {
public:
    explicit CompiledTemplate(std::string_view working);
    // Appends the line of one roll (without its line end) to `out`.
    void AppendLine(std::string& out, std::int64_t roll, std::int32_t die1,
                    std::int32_t die2) const;

private:
    struct Part {
        TemplatePiece piece;
        std::string literal;
    };
    std::vector<Part> parts_;
};

// The working template filled in for one roll.
std::string FillTemplate(std::string_view working, std::int64_t roll, std::int32_t die1,
                         std::int32_t die2);
// The widest line a template gives: roll numbers as 9999999, faces as 6, totals as 99.
std::string TemplateSampleLine(std::string_view text);

}  // namespace kv
