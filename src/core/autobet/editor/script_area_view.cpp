/*
 * Works out what the script area shows from text, depths and numbers, and leaves the painting to
 * its caller. A row's text goes through NormaliseDrawnLine, which changes the string in place and
 * returns coloured runs and label marks in character columns, not bytes. Backgrounds take two
 * steps: ColorArrangeLines derives the bands from the block depths, and RowBackground turns a band
 * and a depth into boxes. The scroll functions only compute values, and no state is kept between
 * calls.
 */
#include "autobet/editor/script_area_view.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "autobet/script_line_spacing.h"
#include "runtime/text_convert.h"

namespace kv::editor {
namespace {

// clang-format off
constexpr std::array<std::string_view, 14> kKeywords = {"If",   "Then", "ElseIf", "Else", "GoTo",
                                                        "GoSub", "EndIf", "Return", "And",  "Xor",
                                                        "Or",   "Do",   "Loop",   "ExitDo"};
// clang-format on

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The keyword a word stands for, or empty.
std::string_view KeywordOf(std::string_view word) {
    for (std::string_view k : kKeywords)
        if (SameLetters(word, k)) return k;
    return {};
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Columns of the characters before byte `pos`.
std::int32_t ColumnAt(const std::string& text, std::size_t pos) {
    return CharLength(text.substr(0, std::min(pos, text.size())));
}

// The label marks of a tidied line: a number or a quoted name between two colons.
std::vector<LabelMark> LabelMarks(const std::string& t) {
    std::vector<LabelMark> marks;
    std::size_t p = 0;  // byte index where the search for the opening colon begins
    for (;;) {
        const std::size_t a = t.find(':', p);
        if (a == std::string::npos) break;
        const std::size_t b = t.find(':', a + 1);
        if (b == std::string::npos || b == a + 3) break;
        // The closing colon is also tried as the opening colon of the next pair, so p moves to b
        // and not past it. In ": 10 :" the colons are bytes 0 and 5, the text is "10", and the
        // mark runs from column 2 to 4.
        p = b;
        // The text between the colons from the second character after the first one.
        const std::string_view u =
            b >= a + 2 ? Trimmed(std::string_view(t).substr(a + 2, b - a - 2)) : std::string_view();
        const bool quoted = !u.empty() && u.front() == '"' && u.back() == '"';
        if (u.empty() || !(quoted || IsNumeric(u))) continue;
        const std::size_t q = t.find(u);
        // Columns: from before the label's first character to before the closing colon's
        // neighbour (the mark's right edge stands one column left of the colon).
        marks.push_back({ColumnAt(t, q), ColumnAt(t, b) - 1});
    }
    return marks;
}

}  // namespace

DrawnLine NormaliseDrawnLine(std::string& line) {
    autobet::SpaceScriptLine(line);
    DrawnLine drawn;
    drawn.labels = LabelMarks(line);
    // The added blank ends the last word like the others, so the loop needs no special case for
    // it; blanks at the end are taken off again before returning.
    line += ' ';
    bool quoted = false;
    std::size_t start = 0;
    std::size_t blank;
    while ((blank = line.find(' ', start)) != std::string::npos) {
        const std::string_view word(line.data() + start, blank - start);
        const std::int32_t column = ColumnAt(line, start);
        // An apostrophe starts a comment only at the front of a word and outside quotes. The loop
        // stops there, so keywords inside the comment keep their letters.
        if (!word.empty() && word.front() == '\'' && !quoted) {
            std::string rest = line.substr(start);
            while (!rest.empty() && rest.back() == ' ') rest.pop_back();
            drawn.runs.push_back({column, std::move(rest), kCommentGreen});
            break;
        }
        for (const char c : word)
            if (c == '"') quoted = !quoted;
        std::int32_t colour = kTextBlack;
        if (!quoted) {
            const std::string_view keyword = KeywordOf(word);
            if (!keyword.empty()) {
                // The keyword is as long as the word it replaces, so start, blank and the columns
                // already worked out stay right.
                line.replace(start, keyword.size(), keyword);
                colour = kKeywordBlue;
            }
        }
        if (!word.empty()) {
            // Neighbouring words of one colour are drawn as one run.
            if (!drawn.runs.empty() && drawn.runs.back().colour == colour &&
                drawn.runs.back().column + CharLength(drawn.runs.back().text) + 1 == column) {
                // Only a single blank is bridged; after two blanks the next word starts a new run.
                // A line "if a then" gives the runs "If" at column 0, "a" at 3 and "Then" at 5.
                drawn.runs.back().text += ' ';
                drawn.runs.back().text.append(line, start, blank - start);
            } else {
                drawn.runs.push_back({column, line.substr(start, blank - start), colour});
            }
        }
        start = blank + 1;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return drawn;
}

namespace {

// The line opens a block at its start: "If " without text after its first "Then", or
// "Do " without text after its first "Loop".
bool OpensBlock(const std::string& line) {
    const std::string_view s(line);
    std::string_view t(s);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    // A missing word counts as nothing after it, so "If x" opens a block just as "If x Then" does,
    // while "If x Then y" does not. The search respects case and so relies on keywords written in
    // their capitals.
    const auto nothingAfterFirst = [&s](std::string_view word) {
        const std::size_t at = s.find(word);
        return at == std::string_view::npos ||
               s.substr(at + word.size()).find_first_not_of(' ') == std::string_view::npos;
    };
    // The line with one blank appended: "If" alone counts as "If ".
    const auto begins = [&t](std::string_view word) {
        return t.substr(0, word.size()) == word &&
               (t.size() == word.size() || t[word.size()] == ' ');
    };
    if (begins("If")) return nothingAfterFirst("Then");
    if (begins("Do")) return nothingAfterFirst("Loop");
    return false;
}

}  // namespace

void ColorArrangeLines(const std::vector<std::string>& lines, std::vector<std::int32_t>& depth,
                       std::vector<std::int32_t>& band, std::int32_t count) {
    if (count < 1) return;
    const auto size = static_cast<std::size_t>(count) + 1;
    if (depth.size() < size) depth.resize(size, 0);
    if (band.size() < size) band.resize(size, 0);
    std::int32_t b = 1;
    band[1] = b;
    for (std::size_t i = 2; i < size; ++i) {
        const std::int32_t p = depth[i - 1];
        const std::int32_t d = depth[i];
        const bool opens = d == 1 && p != 0 && i < lines.size() && OpensBlock(lines[i]);
        if ((p == 1 && d == 0) || (p == 0 && d == 1) || opens) b = band[i - 1] == 1 ? 2 : 1;
        band[i] = b;
    }
}

std::int32_t HsbScriptMax(const std::vector<std::string>& lines, std::int32_t count) {
    std::int32_t m = 0;
    for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < lines.size(); ++i)
        m = std::max(m, CharLength(lines[static_cast<std::size_t>(i)]));
    return m > 2 ? m - 2 : m;
}

std::int32_t BandColour(std::int32_t band, std::int32_t shade) {
    // 0x00BBGGRR: band 1 greys, band 2 from light cyan to white.
    static constexpr std::int32_t kBand1[5] = {0xFFFFFF, 0xFFFFFF, 0xE1E1E1, 0xC8C8C8, 0xB4B4B4};
    static constexpr std::int32_t kBand2[5] = {0xFFFF80, 0xFFFF80, 0xFFFFAB, 0xFFFFD3, 0xFFFFFF};
    shade = std::clamp(shade, 0, 4);
    return band == 2 ? kBand2[shade] : kBand1[shade];
}

std::vector<BandBox> RowBackground(std::int32_t band, std::int32_t depth, bool highlight,
                                   bool autoIndent, std::int32_t w3, std::int32_t wi,
                                   std::int32_t h) {
    if (band <= 0 || !highlight) return {{0, kAreaWhite}};
    std::vector<BandBox> boxes;
    if (autoIndent) {
        for (std::int32_t j = 0; j <= std::max(depth, 0); ++j) {
            // Shade 0 belongs to the first box alone; deeper levels run through 1 to 4 and start
            // again, so j = 5 gives shade 1. Later boxes cover earlier ones from their left edge
            // on. Depth 2 with w3 = 30 and h = 0 gives left edges -30, 0 and 30.
            const std::int32_t shade = j == 0 ? 0 : ((j - 1) % 4) + 1;
            boxes.push_back({(j - 1) * w3 - h, BandColour(band, shade)});
        }
    } else {
        boxes.push_back({0, BandColour(band, 1)});
        // d − 5 × ⌊d / 5⌋: a depth of -1 gives shade 4.
        const std::int32_t shade = ((depth % 5) + 5) % 5;
        boxes.push_back({wi - h, BandColour(band, shade)});
    }
    return boxes;
}

std::int32_t ScrollRange::Clamp(std::int64_t value) const {
    // std::clamp needs a lower bound that is not above the upper one, so a maximum below the
    // minimum is raised to it. The 64-bit value lets callers subtract without overflow.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, minimum, std::max(minimum, maximum)));
}

ViewScroll ScrollinViewValues(const EditorSelection& sel, ViewScroll now, std::int32_t page,
                              std::int32_t wholeColumns, ScrollRange vertical,
                              ScrollRange horizontal) {
    ViewScroll v{vertical.Clamp(now.top), horizontal.Clamp(now.left)};
    if (sel.SelStartY < v.top || page == 1) v.top = vertical.Clamp(sel.SelStartY);
    if (static_cast<std::int64_t>(v.top) + page < sel.SelEndY)
        v.top = vertical.Clamp(static_cast<std::int64_t>(sel.SelEndY) - page);
    if (sel.SelStartX < v.left) v.left = horizontal.Clamp(sel.SelStartX);
    if (sel.SelEndX < v.left) v.left = horizontal.Clamp(sel.SelEndX);
    // The caret's column has the last word here too: with 80 whole columns, left 0 and an end at
    // column 100, left becomes 20.
    if (static_cast<std::int64_t>(sel.SelEndX) - v.left > wholeColumns)
        v.left = horizontal.Clamp(static_cast<std::int64_t>(sel.SelEndX) - wholeColumns);
    return v;
}

}  // namespace kv::editor
