// The compile driver (one slot, seven passes) and the merge of all active seats.
#include "autobet/compile_pass.h"
#include "ports/message_port.h"

namespace kv::autobet {

// The state is a function-local static, built on the first call and shared by each later one, so a
// new compile overwrites the tokens, strings and message of the one before it.
AutoBetCompileState& AutoBetCompile() {
    static AutoBetCompileState state;
    return state;
}

void CompileAutobets(const CompilerContext& context, std::int32_t Player, CompileSpan& span) {
    // Seven counts the translation as pass 1 plus the six entries of kPasses.
    CompileThrough(context, Player, span, 7);
}

void CompileThrough(const CompilerContext& context, std::int32_t Player, CompileSpan& span,
                    int passCount) {
    AutoBetCompileState& st = AutoBetCompile();
    // Index 0 of each list is a placeholder, so real tokens and strings start at 1 and a Value of
    // 0 can mean "no target". Starting afresh here keeps one script's tokens out of the next.
    st.CompileTokens.assign(1, AutoBetToken{});
    st.CompileStrings.assign(1, AutoBetStringEntry{});
    st.StatementTokens.assign(201, AutoBetToken{});
    st.GosubStack.assign(21, 0);
    CompileJob job{context, st, Player, span};
    try {
        std::string checkWord;
        // Translation is called outside RunPass, so a run-time failure that escapes it reaches the
        // handlers below and is recorded under CompileAutobets.
        CompileTranslateJob(job, checkWord);
        // StartLine above 0 is the failure signal. It is not reset here, so callers must hand in a
        // fresh span or the compile ends after translation.
        if (span.StartLine > 0) return;
        struct Pass {
            const char* name;
            void (*run)(CompileJob&);
        };
        static constexpr Pass kPasses[] = {
            {"CompileMisc", CompileMisc},
            {"CompileVariablesOrganize", CompileVariablesOrganize},
            {"CompileVariablesDistribute", CompileVariablesDistribute},
            {"CompileConvertToAction", CompileConvertToAction},
            {"CompileLogic", CompileLogic},
            {"CompileCheck", CompileCheck},
        };
        // Pass numbers start at 2 because translation was pass 1: passCount 3 runs kPasses[0] and
        // kPasses[1]. The limit of 7 keeps pass - 2 within the table's six entries.
        for (int pass = 2; pass <= passCount && pass <= 7; ++pass) {
            // RunPass swallows the failure of a pass, so the span is what tells this loop that the
            // previous pass stopped.
            if (span.StartLine > 0) return;
            const Pass& p = kPasses[pass - 2];
            RunPass(job, p.name, [&] { p.run(job); });
        }
    } catch (const RunTimeError& error) {
        RecordError(error, "CompileAutobets");
        st.Message.MsgText = LastErrorText();
        // The failing line is not known here; 1 is enough to make callers see a failure.
        span.StartLine = 1;
    } catch (const std::exception& error) {
        RecordError(error, "CompileAutobets");
        st.Message.MsgText = LastErrorText();
        span.StartLine = 1;
    }
}

void AppendToProgram(const std::vector<AutoBetToken>& tokens,
                     const std::vector<AutoBetStringEntry>& strings,
                     std::vector<AutoBetToken>& program,
                     std::vector<AutoBetStringEntry>& programStrings) {
    // P and S are the last used indexes before the merge, and therefore the shift for everything
    // appended. With 41 program entries P is 40, and the script's token 5 lands at 45.
    const double P = static_cast<double>(program.size()) - 1;
    const double S = static_cast<double>(programStrings.size()) - 1;
    for (std::size_t e = 1; e < strings.size(); ++e) {
        AutoBetStringEntry entry = strings[e];
        // A positive Value is the token position of a label and moves with the tokens; 0 marks a
        // string that is no label.
        if (entry.Value > 0) entry.Value += P;
        programStrings.push_back(std::move(entry));
    }
    const std::size_t first = program.size();
    if (tokens.size() > 1) program.insert(program.end(), tokens.begin() + 1, tokens.end());
    // The first script lands at the indexes it was compiled with, so nothing needs shifting.
    if (P <= 0) return;
    for (std::size_t i = first; i < program.size(); ++i) {
        AutoBetToken& token = program[i];
        if (token.Kind == LogicCode::Goto || token.Kind == LogicCode::Gosub) {
            // CompileLogic left a token position in the token after GOTO or GOSUB, so it moves by
            // P whatever its kind. Skipping it afterwards keeps the string branch from adding S as
            // well.
            if (i + 1 < program.size()) program[i + 1].Value += P;
            ++i;
        } else if (token.Kind >= 1 && token.Kind <= 19) {
            if (token.Value > 0) token.Value += P;
        } else if (token.Kind == AutoBetTokenKind::String ||
                   token.Kind == AutoBetTokenKind::Label) {
            // Strings and labels hold an index into the string table, which moves by S and not by
            // P.
            if (token.Value > 0) token.Value += S;
        }
    }
}

void CompileALLAutobets(const CompilerContext& context) {
    AutoBetCompileState& st = AutoBetCompile();
    // Cleared first, so that the early return and the handler both leave the program marked as not
    // compiled.
    st.AutoBetsCompiled = false;
    try {
        if (context.Editor.AutoBetFormOpen && context.StoreEditorScript)
            context.StoreEditorScript();
        st.AutoBetProgram.Write(
            [](std::vector<AutoBetToken>& program) { program.assign(1, AutoBetToken{}); });
        st.AutoBetStrings.assign(1, AutoBetStringEntry{});
        for (std::int32_t seat = 1; seat <= 8; ++seat) {
            if (!context.AutoBetActive[static_cast<std::size_t>(seat)]) continue;
            // A new span per seat starts with no failure recorded.
            CompileSpan span;
            CompileAutobets(context, seat, span);
            // The first seat that fails ends the merge. Seats already appended stay in
            // AutoBetProgram, but AutoBetsCompiled remains false.
            if (span.StartLine > 0) {
                const std::string& name = context.PlayerNames[static_cast<std::size_t>(seat)];
                CompileMessage& message = st.Message;
                // Replaces the pass's own error text, since this message only sends the user to
                // the seat's script.
                message.MsgText =
                    name +
                    "'s auto-bet script contains an error which must be corrected "
                    "before you can run it.\r\rSelect " +
                    name +
                    " on the auto-bet screen and click the \"Check Script\" button to "
                    "see the error.";
                message.MsgTitle = "Auto-bet script error";
                message.MsgOptions = MsgFlags::OK | MsgFlags::IconStop;
                if (context.ShowMessage) context.ShowMessage(message);
                return;
            }
            // A size of 1 is just the placeholder: an empty script adds nothing.
            if (st.CompileTokens.size() > 1)
                st.AutoBetProgram.Write([&st](std::vector<AutoBetToken>& program) {
                    AppendToProgram(st.CompileTokens, st.CompileStrings, program,
                                    st.AutoBetStrings);
                });
        }
        // Also reached when no seat is active; the program then holds only its placeholder.
        st.AutoBetsCompiled = true;
    } catch (const std::exception& error) {
        if (const auto* runTime = dynamic_cast<const RunTimeError*>(&error))
            RecordError(*runTime, "CompileALLAutobets");
        else
            RecordError(error, "CompileALLAutobets");
        st.AutoBetsCompiled = false;
    }
}

}  // namespace kv::autobet

namespace kv::autobet {

bool CompileHotKeyScript(const CompilerContext& context) {
    AutoBetCompileState& st = AutoBetCompile();
    CompileSpan span;
    // Hot-key scripts compile as player 0, outside the seats 1 to 8 of the merge.
    CompileAutobets(context, 0, span);
    if (span.StartLine > 0) {
        st.Message.MsgText =
            "The Auto-Bet script for this hot-key contains a syntax error which must be corrected "
            "before you can use it.";
        st.Message.MsgTitle = "Auto-Bet Script Error";
        st.Message.MsgOptions = MsgFlags::OK | MsgFlags::IconStop;
        if (context.ShowMessage) context.ShowMessage(st.Message);
        st.AutoBetsCompiled = false;
        return false;
    }
    st.AutoBetsCompiled = true;
    // A single script replaces the whole program, so its indexes are already right and
    // AppendToProgram is not needed.
    st.AutoBetProgram = st.CompileTokens;
    st.AutoBetStrings = st.CompileStrings;
    return true;
}

}  // namespace kv::autobet
