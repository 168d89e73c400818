// Arbitrary script text through the auto-bet compiler: no crash, no hang, no out-of-bounds
// access. The input's lines become seat 1's script; a first byte picks a few table options
// and whether the line is also checked as a player's name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "autobet/auto_bet_compiler.h"
#include "autobet/script_line_spacing.h"
#include "fuzz_script_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv::autobet;
    if (size == 0 || size > 20000) return 0;
    const std::uint8_t flags = data[0];
    std::vector<std::string> lines =
        kv::fuzz::ScriptLines(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    std::vector<std::string> editorLines = lines;
    std::vector<std::int32_t> depths(lines.size(), -1);
    CompilerContext context;
    context.PlayerNames[1] = "Ann";
    context.PlayerNames[2] = lines.size() > 1 ? lines[1].substr(0, 20) : std::string();
    context.ScriptLines[1] = &lines;
    context.AutoBetActive[1] = true;
    context.SelectedPlayer = flags & 7;
    context.UseBig68 = (flags & 8) != 0;
    context.UseFireBet = (flags & 16) != 0;
    context.BetName = [](int bet) { return "Bet " + std::to_string(bet); };
    context.Editor = {(flags & 32) != 0, 1, (flags & 64) != 0, &editorLines, &depths};

    CompileSpan span;
    CompileAutobets(context, (flags & 128) ? 0 : 1, span);
    CompileALLAutobets(context);
    if (lines.size() > 1) {
        (void)CheckPlayerName(context, lines[1]);
        std::string spaced = lines[1];
        SpaceScriptLine(spaced);
    }
    return 0;
}
