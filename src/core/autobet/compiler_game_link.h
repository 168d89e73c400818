// The compiler as the game calls it: its inputs read from the game state, its messages and
// its compiled flag written back there, and the reserved-word check of player names
// installed for seating and renaming.
#pragma once

#include <cstdint>

#include "autobet/auto_bet_compiler.h"

namespace kv::autobet {

// The compiler's view of the game state (gs()). The script lines, the editor's lines and
// depths are referenced, not copied: the context is valid until they are replaced.
CompilerContext GameCompilerContext();

// CompileAutobets for the game: MsgText, MsgHelpId and MsgOptions of the game state take
// the compile's message.
void CompileAutobetsForGame(std::int32_t Player, std::int32_t& StartLine, std::int32_t& EndLine,
                            std::int32_t& StartCol, std::int32_t& EndCol);

// CompileALLAutobets for the game: the game state's AutoBetsCompiled follows the merge; a
// failing seat's report is shown through the game's message box.
void CompileALLAutobetsForGame();

// CompileHotKeyScript for the game: the game state's AutoBetsCompiled follows it (true for
// the one run of the hot-key program; the caller clears it after the run).
bool CompileHotKeyScriptForGame();

// Installs the reserved-word check of player names into the game state's hooks.
void InstallCompilerHooks();

}  // namespace kv::autobet
