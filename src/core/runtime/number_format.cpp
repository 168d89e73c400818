#include "number_format.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "decimal_number.h"
#include "rounding.h"
#include "run_time_error.h"
#include "text_convert.h"

// How a pattern formats a number:
// - The value is taken as decimal digits first: a double to 15 significant digits
//   (the precision the run time shows), a Money amount exactly. So 1.005 is 1.005
//   and never 1.00499999999999989...
// - The displayed digits are rounded half away from zero ("0.00" shows 0.125 as
//   0.13 and -0.125 as -0.13; "0" shows 2.5 as 3). This is the rounding of the
//   run time's format function, unlike Round and the whole-number conversions,
//   which round half to even.
// - The section is chosen by the value before rounding: a negative value takes the
//   negative section even when it rounds to zero, and only an exact zero takes the
//   zero section.
namespace kv {
namespace {

struct Token {
    enum class Kind { Literal, Zero, Hash, Point, Percent, Comma } kind;
    std::string text;  // literal text
    bool fraction = false;
};

struct Section {
    std::vector<Token> tokens;
    int intPlaceholders = 0;
    int intRequired = 0;
    int fracPlaces = 0;
    int fracRequired = 0;
    int percent = 0;
    int scale = 0;  // thousands dropped by commas after the whole digits
    bool grouping = false;
    bool hasDigits = false;
};

bool IsPlaceholder(const Token& t) {
    return t.kind == Token::Kind::Zero || t.kind == Token::Kind::Hash;
}

// Splits at ";" outside quoted text and escapes.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quoted) {
            if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(std::min(start, pattern.size())));
    return sections;
}

Section ParseSection(std::string_view text) {
    Section s;
    s.tokens.reserve(text.size());
    bool seenPoint = false;
    auto literal = [&s](std::string_view t) {
        if (!s.tokens.empty() && s.tokens.back().kind == Token::Kind::Literal) {
            s.tokens.back().text += t;
        } else {
            s.tokens.push_back({Token::Kind::Literal, std::string(t)});
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\':
                if (i + 1 < text.size()) literal(text.substr(++i, 1));
                break;
            case '"': {
                const auto close = text.find('"', i + 1);
                const auto end = close == std::string_view::npos ? text.size() : close;
                literal(text.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            case '0':
            case '#':
                s.tokens.push_back(
                    {c == '0' ? Token::Kind::Zero : Token::Kind::Hash, {}, seenPoint});
                break;
            case '.':
                if (seenPoint) {
                    literal(".");
                } else {
                    seenPoint = true;
                    s.tokens.push_back({Token::Kind::Point, {}});
                }
                break;
            case ',':
                // A comma after the point has no meaning and is dropped.
                if (!seenPoint) s.tokens.push_back({Token::Kind::Comma, {}});
                break;
            case '%':
                ++s.percent;
                s.tokens.push_back({Token::Kind::Percent, {}});
                break;
            default:
                literal(text.substr(i, 1));
                break;
        }
    }

    // Commas: one followed by a whole-part placeholder asks for thousands grouping;
    // those after the last whole-part placeholder each divide the value by 1000; a
    // comma with no placeholder on either side is plain text.
    std::vector<Token> tokens;
    tokens.reserve(s.tokens.size());
    for (std::size_t i = 0; i < s.tokens.size(); ++i) {
        const Token& t = s.tokens[i];
        if (t.kind != Token::Kind::Comma) {
            tokens.push_back(t);
            continue;
        }
        const auto isWhole = [](const Token& x) { return IsPlaceholder(x) && !x.fraction; };
        const bool after = std::any_of(s.tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                       s.tokens.end(), isWhole);
        const bool before = std::any_of(s.tokens.begin(),
                                        s.tokens.begin() + static_cast<std::ptrdiff_t>(i), isWhole);
        if (after) {
            s.grouping = true;
        } else if (before) {
            ++s.scale;
        } else {
            tokens.push_back({Token::Kind::Literal, ","});
        }
    }
    s.tokens = std::move(tokens);

    bool zeroSeen = false;
    for (const Token& t : s.tokens) {
        if (!IsPlaceholder(t)) continue;
        s.hasDigits = true;
        if (t.fraction) {
            ++s.fracPlaces;
            if (t.kind == Token::Kind::Zero) s.fracRequired = s.fracPlaces;
        } else {
            ++s.intPlaceholders;
            zeroSeen = zeroSeen || t.kind == Token::Kind::Zero;
            if (zeroSeen) ++s.intRequired;
        }
    }
    if (seenPoint) s.hasDigits = true;
    return s;
}

std::string Group(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Lays out the magnitude of `value` in the section; the sign is the caller's.
std::string FormatSection(DecimalNumber value, const Section& s) {
    value.negative = false;
    if (!value.IsZero()) value.exponent += 2 * s.percent - 3 * s.scale;
    RoundToPlaces(value, s.fracPlaces, RoundingRule::HalfAwayFromZero);

    const std::int64_t point = value.PointPosition();
    const auto size = static_cast<std::int64_t>(value.digits.size());
    std::string whole;
    if (!value.IsZero() && point > 0) {
        whole = value.digits.substr(0, static_cast<std::size_t>(std::min(point, size)));
        if (point > size) whole.append(static_cast<std::size_t>(point - size), '0');
    }
    if (static_cast<int>(whole.size()) < s.intRequired) {
        whole.insert(0, static_cast<std::size_t>(s.intRequired) - whole.size(), '0');
    }
    std::string fraction(static_cast<std::size_t>(s.fracPlaces), '0');
    for (std::int64_t j = 0; j < size; ++j) {
        const std::int64_t place = j - point;
        if (place >= 0 && place < s.fracPlaces) {
            fraction[static_cast<std::size_t>(place)] = value.digits[static_cast<std::size_t>(j)];
        }
    }
    while (static_cast<int>(fraction.size()) > s.fracRequired && fraction.back() == '0') {
        fraction.pop_back();
    }

    // The whole digits per placeholder: grouped, or without placeholders, they go as
    // one block; otherwise each placeholder from the right takes one digit and the
    // first takes what is left.
    std::vector<std::string> pieces(static_cast<std::size_t>(s.intPlaceholders));
    if (s.intPlaceholders > 0) {
        if (s.grouping) {
            pieces[0] = Group(whole);
        } else {
            std::size_t left = whole.size();
            for (int k = s.intPlaceholders - 1; k > 0 && left > 0; --k) {
                pieces[static_cast<std::size_t>(k)] = whole.substr(--left, 1);
            }
            pieces[0] = whole.substr(0, left);
        }
    }

    std::string out;
    int wholeIndex = 0;
    int fracIndex = 0;
    bool wholeDone = s.intPlaceholders > 0;
    for (const Token& t : s.tokens) {
        if (!wholeDone && (t.kind == Token::Kind::Point || (IsPlaceholder(t) && t.fraction))) {
            out += whole;  // a pattern without whole placeholders still shows the whole part
            wholeDone = true;
        }
        switch (t.kind) {
            case Token::Kind::Literal:
                out += t.text;
                break;
            case Token::Kind::Percent:
                out += '%';
                break;
            case Token::Kind::Point:
                out += '.';
                break;
            case Token::Kind::Zero:
            case Token::Kind::Hash:
                if (t.fraction) {
                    if (fracIndex < static_cast<int>(fraction.size()))
                        out += fraction[static_cast<std::size_t>(fracIndex)];
                    ++fracIndex;
                } else {
                    out += pieces[static_cast<std::size_t>(wholeIndex++)];
                }
                break;
            case Token::Kind::Comma:
                break;
        }
    }
    return out;
}

// The general number form: as NumberText, with a zero before a leading point.
std::string GeneralNumber(std::string text) {
    if (text.starts_with(".")) text.insert(0, "0");
    if (text.starts_with("-.")) text.insert(1, "0");
    return text;
}

std::string_view NamedPattern(std::string_view pattern) {
    auto is = [pattern](std::string_view name) {
        return pattern.size() == name.size() &&
               std::equal(pattern.begin(), pattern.end(), name.begin(),
                          [](char a, char b) { return (a | 0x20) == (b | 0x20); });
    };
    if (is("Fixed")) return "0.00";
    if (is("Standard")) return "#,##0.00";
    if (is("Percent")) return "0.00%";
    return pattern;
}

// True when the magnitude shows no digit other than 0 in the section.
bool RoundsToZero(DecimalNumber value, const Section& s) {
    value.negative = false;
    if (value.IsZero()) return true;
    value.exponent += 2 * s.percent - 3 * s.scale;
    RoundToPlaces(value, s.fracPlaces, RoundingRule::HalfAwayFromZero);
    Normalize(value);
    return value.IsZero();
}

struct ZeroText {
    std::string operator()() const { return "0"; }
};

// `general` gives the number's general form, asked for only where a pattern falls back
// to it.
template <typename General>
std::string Format(const DecimalNumber& value, std::string_view pattern, const General& general,
                   ZeroSection zero) {
    pattern = NamedPattern(pattern);
    if (pattern.empty() || pattern == "General Number") return GeneralNumber(general());
    const auto texts = SplitSections(pattern);
    std::string_view chosen = texts[0];
    bool minus = false;
    if (value.IsZero()) {
        if (texts.size() >= 3 && !texts[2].empty()) chosen = texts[2];
    } else if (value.negative) {
        if (texts.size() >= 2 && !texts[1].empty()) {
            chosen = texts[1];
        } else {
            minus = true;
        }
    }
    if (chosen.empty()) return GeneralNumber(general());
    const Section section = ParseSection(chosen);
    if (zero == ZeroSection::ByRoundedValue && !value.IsZero() && section.hasDigits &&
        RoundsToZero(value, section)) {
        return Format(DecimalNumber{}, pattern, ZeroText{}, ZeroSection::ByValue);
    }
    std::string out = minus ? "-" : "";
    if (!section.hasDigits) {
        // A section without placeholders shows its text alone.
        for (const Token& t : section.tokens) {
            if (t.kind == Token::Kind::Literal) out += t.text;
            if (t.kind == Token::Kind::Percent) out += '%';
        }
        return out;
    }
    return out + FormatSection(value, section);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern, ZeroSection zero) {
    if (!std::isfinite(value)) Raise(ErrorNumber::Overflow);
    return Format(
        DecimalFromDouble(value, 15), pattern, [value] { return NumberText(value); }, zero);
}

std::string FormatNumber(Money value, std::string_view pattern, ZeroSection zero) {
    return Format(
        DecimalFromMoney(value), pattern, [value] { return NumberText(value); }, zero);
}

std::string FormatNumberWithCommas(Money amount) {
    try {
        return FormatNumber(amount, amount.IsWhole() ? "#,#;-#,#;0" : "#,#.00##;-#,#.00##;0.00");
    } catch (const std::exception& e) {
        RecordError(e, "Format number with Commas");
        return {};
    }
}

std::string FormatRounded(double value, int decimals) {
    const double rounded = RoundHalfUp(value, decimals);  // raises Overflow
    if (decimals > 0 && rounded == 0) {
        if (value > 0)
            return "<0." + std::string(static_cast<std::size_t>(decimals - 1), '0') + "1";
        return "0";
    }
    const bool fraction = decimals > 0 && rounded != std::floor(rounded);
    return FormatNumber(rounded, fraction ? "#,0.0#######;-#,0.0#######;0" : "#,#;-#,#;0");
}

std::string PlainNumber(Money amount) {
    const std::int64_t raw = amount.Raw();
    const bool negative = raw < 0;
    // The magnitude as unsigned, so that the smallest amount has one too.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(raw + 1)) + 1u : static_cast<std::uint64_t>(raw);
    std::string text = std::to_string(magnitude / Money::kScale);
    std::uint64_t fraction = magnitude % Money::kScale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction + Money::kScale).substr(1);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return negative ? "-" + text : text;
}

}  // namespace kv
