// The auto-bet compiler: one seat's script text becomes a checked and linked token list,
// and the scripts of all active seats are merged into the one program the interpreter runs.
//
// The compiler reads the game through CompilerContext (filled in by its caller from the
// game state) and keeps its results in the module state AutoBetCompile(): the work lists
// of the last compile, the merged program, the compiled flag and the message variables.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "autobet/auto_bet_token.h"
#include "autobet/program_tokens.h"

namespace kv::autobet {

// The error span of a compile: lines from 1, columns from 0. StartLine above 0 means the
// compile failed; a pass that knows only the line sets StartLine alone.
struct CompileSpan {
    std::int32_t StartLine = 0;
    std::int32_t EndLine = 0;
    std::int32_t StartCol = 0;
    std::int32_t EndCol = 0;
};

// The message variables a compile fills for its caller to show.
struct CompileMessage {
    std::string MsgText;
    std::string MsgTitle;
    std::int32_t MsgOptions = 0;
    std::int32_t MsgHelpId = 0;
};

// The script editor as the block structure pass sees it. Line vectors keep the script's
// numbering: element n is line n, element 0 is not used.
struct EditorLink {
    bool AutoBetFormOpen = false;
    std::int32_t AutoBetEditPlayer = 0;
    bool AutoIndent = true;
    std::vector<std::string>* EditorLines = nullptr;
    std::vector<std::int32_t>* EditorLineDepth = nullptr;  // -1 = not set
};

// What the compiler reads of the game state.
struct CompilerContext {
    // PlayerNames[seat], seat 0 the house; an empty name marks an empty seat.
    std::array<std::string, 9> PlayerNames{};
    // The script lines of each slot (0 the hot-key script, 1 to 8 the seats): element n is
    // line n, element 0 is not used. nullptr or an empty vector is a script without lines.
    std::array<const std::vector<std::string>*, 9> ScriptLines{};
    // AutoBetActive[seat]: the seat's script runs after every roll.
    std::array<bool, 9> AutoBetActive{};
    std::int32_t SelectedPlayer = 0;
    bool UseBig68 = true;
    bool UseMidwayBet = true;
    bool UseSpecialPropBets = true;
    bool UseFireBet = true;
    // The display name of bet 1 to 104 (BetNames).
    std::function<std::string(int bet)> BetName;
    // Message texts of the current language by number (LangText); messages 7 and 8 serve
    // the reserved-word check. When empty the English texts are used.
    std::function<std::string(int number)> LangText;
    // Copies the open editor's lines back into its seat's script before a merge.
    std::function<void()> StoreEditorScript;
    // Shows a message box modally (the merge's report of a failing seat).
    std::function<void(const CompileMessage&)> ShowMessage;
    EditorLink Editor;
};

// The module state of the compiler. Every array is used from element 1.
struct AutoBetCompileState {
    std::vector<AutoBetToken> CompileTokens = std::vector<AutoBetToken>(1);
    std::vector<AutoBetStringEntry> CompileStrings = std::vector<AutoBetStringEntry>(1);
    ProgramTokens AutoBetProgram;  // written only through Write, which counts the writes
    std::vector<AutoBetStringEntry> AutoBetStrings = std::vector<AutoBetStringEntry>(1);
    std::vector<AutoBetToken> StatementTokens = std::vector<AutoBetToken>(201);
    std::int32_t StatementTokenCount = 0;
    std::vector<std::int32_t> GosubStack = std::vector<std::int32_t>(21);
    // True while AutoBetProgram is the current compilation of the active scripts.
    bool AutoBetsCompiled = false;
    // The script line the translation pass is working on.
    std::int32_t CompileLine = 0;
    CompileMessage Message;
};

AutoBetCompileState& AutoBetCompile();

// Compiles the script of one slot (0 the hot-key script, 1 to 8 a seat) into
// CompileTokens and CompileStrings. Success is span.StartLine still 0; on failure the
// message is in AutoBetCompile().Message.MsgText.
void CompileAutobets(const CompilerContext& context, std::int32_t Player, CompileSpan& span);

// Compiles every active seat and merges them into AutoBetProgram and AutoBetStrings.
// Success is AutoBetsCompiled true afterwards; a failing seat is reported through
// context.ShowMessage.
void CompileALLAutobets(const CompilerContext& context);

// For a hot key: compiles the hot-key script (slot 0) and on success makes it the program
// (AutoBetProgram = CompileTokens, AutoBetStrings = CompileStrings, AutoBetsCompiled true)
// for one run; the caller runs it and then clears AutoBetsCompiled. On failure shows the
// hot key's fixed message through context.ShowMessage, clears AutoBetsCompiled and returns
// false.
bool CompileHotKeyScript(const CompilerContext& context);

// Appends a compiled list and its string table to a merged program, shifting its jump
// targets and string references.
void AppendToProgram(const std::vector<AutoBetToken>& tokens,
                     const std::vector<AutoBetStringEntry>& strings,
                     std::vector<AutoBetToken>& program,
                     std::vector<AutoBetStringEntry>& programStrings);

// The translation pass. With CheckWord empty it compiles the slot's script into the
// module's work lists; with a name in CheckWord it only checks whether the name may be a
// player's name: a reserved name comes back as ">>>reserved word<<<" with the reason in
// the module's MsgText and MsgOptions 585.
void CompileTranslate(const CompilerContext& context, std::int32_t Player, std::int32_t& StartLine,
                      std::int32_t& EndLine, std::string& CheckWord);

inline constexpr std::string_view kReservedWord = ">>>reserved word<<<";

// The reserved-word check of a player's name, for seating and renaming.
struct PlayerNameCheck {
    bool Reserved = false;
    std::string MsgText;  // the reason, ending in two carriage returns
    std::int32_t MsgOptions = 0;
};
PlayerNameCheck CheckPlayerName(const CompilerContext& context, std::string_view name);

}  // namespace kv::autobet
