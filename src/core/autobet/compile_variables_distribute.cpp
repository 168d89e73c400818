// Variable distribution pass: group variables ("place bets", "css") and check-stack ranges
// ("cs1 thru cs4") become comma-separated lists of single variables, each member with its
// own copy of the group's modifiers.
#include "autobet/compile_pass.h"

namespace kv::autobet {

namespace {

namespace Kind = AutoBetTokenKind;

std::vector<int> Members(int group, const CompilerContext& context) {
    const auto run = [](int from, int to) {
        std::vector<int> out;
        for (int m = from; m <= to; ++m) out.push_back(m);
        return out;
    };
    // Each family of six bets: all, the four inside (5, 6, 8, 9), the four outside (4, 5, 9, 10).
    const auto family = [&](int first, int variant) -> std::vector<int> {
        if (variant == 0) return run(first, first + 5);
        if (variant == 1) return run(first + 1, first + 4);
        return {first, first + 1, first + 4, first + 5};
    };
    switch (group) {
        case 4000:
        case 4001:
        case 4002:
            return family(1, group - 4000);
        case 4010:
        case 4011:
        case 4012:
            return family(7, group - 4010);
        case 4020:
        case 4021:
        case 4022:
            return family(13, group - 4020);
        case 4030:
        case 4031:
        case 4032:
            return family(19, group - 4030);
        case 4040:
        case 4041:
        case 4042:
            return family(25, group - 4040);
        case 4050:
        case 4051:
        case 4052:
            return family(31, group - 4050);
        case 4060:
        case 4061:
        case 4062:
            return family(37, group - 4060);
        case 4070:
            return {50, 51};
        case 4071:
            return run(52, 55);
        case 4072:
            return run(67, 83);
        case 4100: {
            std::vector<int> out;
            for (int bet = 1; bet <= 93; ++bet) {
                if ((bet == 50 || bet == 51) && !context.UseBig68) continue;
                if (((bet >= 84 && bet <= 89) || bet == 91 || bet == 92) &&
                    !context.UseSpecialPropBets)
                    continue;
                if (bet == 90 && !context.UseMidwayBet) continue;
                if (bet == 93 && !context.UseFireBet) continue;
                out.push_back(bet);
            }
            return out;
        }
        case 980:
            return run(100, 199);
        case 990:
            return run(800, 899);
        default:
            return {};
    }
}

// The number of tokens of the player reference at index at: one player token, or the
// player function with its bracketed argument.
std::int64_t PlayerReferenceLength(const std::vector<AutoBetToken>& tokens, std::int64_t at) {
    if (At(tokens, at).Kind != Kind::Function) return 1;
    int depth = 0;
    for (std::int64_t i = at + 1; i <= UBound(tokens); ++i) {
        const std::int32_t kind = tokens[static_cast<std::size_t>(i)].Kind;
        if (kind == LogicCode::OpenBracket) ++depth;
        if (kind == LogicCode::CloseBracket) --depth;
        if (depth == 0) return i - at + 1;
    }
    Raise(ErrorNumber::SubscriptOutOfRange);
}

AutoBetToken Whole(AutoBetToken token) {
    token.Value = WholeValue(token.Value);
    return token;
}

}  // namespace

void CompileVariablesDistribute(CompileJob& job) {
    // The list is rebuilt in one pass from left to right, so that a script with many groups
    // does not move its tail once per group; the inserted members are never examined again.
    std::vector<AutoBetToken>& tokens = job.state.CompileTokens;
    std::vector<AutoBetToken> out;
    out.reserve(tokens.size());
    if (!tokens.empty()) out.push_back(tokens[0]);
    for (std::int64_t c = 1; c <= UBound(tokens); ++c) {
        const AutoBetToken token = tokens[static_cast<std::size_t>(c)];
        out.push_back(token);
        if (token.Kind != Kind::Variable) continue;
        const double v = token.Value;
        if (v >= 100 && v <= 199) {
            // A range of check stacks of one player.
            if (c + 4 > UBound(tokens) || At(tokens, c + 2).Kind != LogicCode::Thru) continue;
            const AutoBetToken player1 = At(tokens, c + 1);
            const AutoBetToken second = At(tokens, c + 3);
            const AutoBetToken player2 = At(tokens, c + 4);
            if (second.Kind != Kind::Variable || second.Value < 100 || second.Value > 199) continue;
            if (player1.Kind != Kind::Player || player2.Kind != Kind::Player ||
                player1.Value != player2.Value)
                continue;
            if (second.Value == v) {
                out.push_back(player1);  // "thru", the second stack and its player go
                c += 4;
                continue;
            }
            const int lo = WholeValue(std::min(v, second.Value));
            const int hi = WholeValue(std::max(v, second.Value));
            out.back() = {Kind::Variable, static_cast<double>(lo)};
            out.push_back(player1);
            for (int stack = lo + 1; stack <= hi; ++stack) {
                out.push_back({LogicCode::Comma, 0});
                out.push_back({Kind::Variable, static_cast<double>(stack)});
                out.push_back(player1);
            }
            c += 4;
            continue;
        }
        const std::vector<int> members =
            Members(WholeValue(std::min(std::max(v, -1.0), 1e6)), job.context);
        if (members.empty()) continue;
        const std::int64_t playerLength = PlayerReferenceLength(tokens, c + 1);
        const std::int64_t modifierCount = playerLength + (v >= 4000 ? 3 : 0);
        std::vector<AutoBetToken> modifiers;
        for (std::int64_t k = 1; k <= modifierCount; ++k) {
            const AutoBetToken& m = At(tokens, c + k);
            modifiers.push_back(k > playerLength || playerLength == 1 ? Whole(m) : m);
        }
        out.back().Value = members.front();
        for (std::int64_t k = 1; k <= modifierCount; ++k)
            out.push_back(tokens[static_cast<std::size_t>(c + k)]);
        for (std::size_t k = 1; k < members.size(); ++k) {
            out.push_back({LogicCode::Comma, 0});
            out.push_back({Kind::Variable, static_cast<double>(members[k])});
            out.insert(out.end(), modifiers.begin(), modifiers.end());
        }
        c += modifierCount;
    }
    tokens = std::move(out);
}

}  // namespace kv::autobet
