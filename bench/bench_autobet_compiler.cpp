// Compiling a 1,000-line script of mixed statements (target: under 20 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "autobet/auto_bet_compiler.h"

namespace {

std::vector<std::string> MixedScript(int lineCount) {
    static const char* const kBlock[] = {
        "' one round of the strategy",
        "if bankroll > 500 and point is established then",
        "   bet 10 on place6, place8 :",
        "   cs1 = cs1 + 1 : cs2 = highest(cs1, cs3, > 0) :",
        "elseif # rolls 7 last hand >= 3 then",
        "   bet 5 on inside place bets :",
        "else",
        "   show message \"no bet\" & str$(cs4) :",
        "endif",
        "do",
        "   cs5 = cs5 + passline wins current session :",
        "   if cs5 > 100 then",
        "      exitdo",
        "   endif",
        "loop",
        "if any(4, 5, 6) = dice total then",
        "   call off come bets :",
        "endif",
        "gosub \"adjust\" :",
        "subtract 5 from cs9 : swap cs1, cs2 :",
    };
    std::vector<std::string> lines(1);
    const std::size_t blockSize = std::size(kBlock);
    while (lines.size() - 1 + blockSize <= static_cast<std::size_t>(lineCount) - 3)
        lines.insert(lines.end(), std::begin(kBlock), std::end(kBlock));
    while (lines.size() - 1 < static_cast<std::size_t>(lineCount) - 3)
        lines.emplace_back("cs7 = cs7 + 1 :");
    lines.emplace_back("goto \"end\" :");
    lines.emplace_back("\"adjust\" : cs3 = cs3 * 2 : return");
    lines.emplace_back("\"end\" :");
    return lines;
}

void BM_CompileThousandLineScript(benchmark::State& state) {
    const std::vector<std::string> script = MixedScript(1000);
    kv::autobet::CompilerContext context;
    context.PlayerNames = {"House", "Ann", "Bob"};
    context.ScriptLines[1] = &script;
    context.BetName = [](int bet) { return "Bet " + std::to_string(bet); };
    for (auto _ : state) {
        kv::autobet::CompileSpan span;
        kv::autobet::CompileAutobets(context, 1, span);
        if (span.StartLine != 0) {
            state.SkipWithError(kv::autobet::AutoBetCompile().Message.MsgText.c_str());
            break;
        }
        benchmark::DoNotOptimize(kv::autobet::AutoBetCompile().CompileTokens.data());
    }
    state.counters["tokens"] =
        static_cast<double>(kv::autobet::AutoBetCompile().CompileTokens.size());
}
BENCHMARK(BM_CompileThousandLineScript)->Unit(benchmark::kMillisecond);

// One long statement of n terms "+ sum(bets)": every "sum(bets)" stands for the 93 bets
// with their qualifiers (some 570 tokens), and each reduction moves the statement's tail,
// so the syntax check's time grows with the square of the statement's length. The counter
// "tokens" gives the statement's length; the last size is just below the longest the check
// takes, the slowest statement a script can hold.
void BM_CompileLongStatement(benchmark::State& state) {
    std::vector<std::string> script = {"", "cs1 = 1"};
    for (std::int64_t k = 0; k < state.range(0); ++k) script.emplace_back("+ sum(bets)");
    kv::autobet::CompilerContext context;
    context.PlayerNames = {"House", "Ann"};
    context.ScriptLines[1] = &script;
    context.BetName = [](int bet) { return "Bet " + std::to_string(bet); };
    for (auto _ : state) {
        kv::autobet::CompileSpan span;
        kv::autobet::CompileAutobets(context, 1, span);
        if (span.StartLine != 0) {
            state.SkipWithError(kv::autobet::AutoBetCompile().Message.MsgText.c_str());
            break;
        }
    }
    state.counters["tokens"] =
        static_cast<double>(kv::autobet::AutoBetCompile().CompileTokens.size());
}
BENCHMARK(BM_CompileLongStatement)
    ->Arg(35)
    ->Arg(70)
    ->Arg(140)
    ->Arg(280)
    ->Arg(350)
    ->Unit(benchmark::kMillisecond);

}  // namespace
