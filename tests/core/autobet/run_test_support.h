// A table for the interpreter tests: seated players, their scripts compiled from text and
// run, and a value read back through a check-stack name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "autobet/compiler_game_link.h"
#include "autobet/script_actions.h"
#include "roll/roll_engine.h"
#include "roll/roll_services.h"
#include "state/game_state.h"
#include "state/players.h"
#include "state_fixture.h"

namespace kv::autobet::test {

class RunFixture : public kv::test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        rollServices() = RollServices{};
        InstallRollEngine();
        autobet::InstallInterpreter();
        autoBetStepSeams() = AutoBetStepSeams{};
        autoBetStepSeams().Pause = [this](std::int64_t ms) { pauses.push_back(ms); };
        AutoBetCompile() = AutoBetCompileState{};
        AutoBetRun() = AutoBetRunState{};
        GameState& g = gs();
        g.AutoBetsRunning = 0;
        for (int seat = 1; seat <= 8; ++seat) g.AllowReset(seat) = g.AllowActProb(seat) = -1;
    }
    void TearDown() override {
        autoBetStepSeams() = AutoBetStepSeams{};
        SetScriptFiles(nullptr);
        FreshGame::TearDown();
    }

    static void Seat(int seat, const std::string& name, int bankroll = 1000) {
        GameState& g = gs();
        g.PlayerNames(seat) = name;
        SetPlayerBankroll(seat, Money::FromWhole(bankroll));
        g.PlayerCount += 1;
        if (g.Shooter == 0) g.Shooter = g.OriginalShooter = seat;
    }

    // The seat's script (line 1 first), active.
    static void Script(int seat, std::initializer_list<std::string> lines) {
        GameState& g = gs();
        g.ScriptLines(seat).assign(1, std::string());
        g.ScriptLines(seat).insert(g.ScriptLines(seat).end(), lines.begin(), lines.end());
        g.AutoBetActive(seat) = -1;
        g.AutoBetActive(0) = -1;
        g.AutoBetsCompiled = 0;
    }

    // Compiles the active scripts and runs them once; false on a compile error.
    bool Run() {
        CompileALLAutobetsForGame();
        if (gs().AutoBetsCompiled == 0) {
            ADD_FAILURE() << "compile failed: "
                          << (shown.empty() ? std::string() : shown.back().text);
            return false;
        }
        RunAutoBets();
        return true;
    }

    // The value of an expression as its text, through seat 1's check-stack name 1.
    std::string Eval(const std::string& expression) {
        GameState& g = gs();
        if (g.PlayerNames(1).empty()) Seat(1, "Ann");
        g.CheckStackNames(1, 1) = "<unset>";
        Script(1, {"csn1 = " + expression});
        Run();
        return g.CheckStackNames(1, 1);
    }

    // Runs a program of seat 1 holding one statement, given as the compiler's tokens (for
    // shapes that no script text compiles to).
    static void RunStatement(std::initializer_list<std::vector<AutoBetToken>> parts) {
        namespace K = AutoBetTokenKind;
        std::vector<AutoBetToken> program = {{}, {K::SeatMarker, 1}, {100, 0}};
        for (const std::vector<AutoBetToken>& part : parts)
            program.insert(program.end(), part.begin(), part.end());
        program.push_back({101, 40});
        AutoBetCompile().AutoBetProgram = program;
        RunAutoBets();
    }
    // A bet target of a statement (a variable, or a number standing for one) with its four
    // modifiers: the player, the current session, wagered, current $.
    static std::vector<AutoBetToken> BetTarget(
        double bet, double player = 1, std::int32_t kind = AutoBetTokenKind::VariableTarget) {
        namespace K = AutoBetTokenKind;
        return {{kind, bet},
                {K::Player, player},
                {K::Period, 3},
                {K::WagerQualifier, 1},
                {K::StatQualifier, 34}};
    }
    static std::vector<AutoBetToken> Comma() { return {{LogicCode::Comma, 0}}; }

    // The error code the last statement of a run left (read by running the script as
    // the only statement and a following "csn2 = ..." never happening).
    std::vector<std::int64_t> pauses;
};

// Seats 1 ("Ann") and 2 ("Bo") under Hyper-Drive (no messages from the bet rules and
// the routines called, no pause), running one statement at a time.
class ActionsFixture : public RunFixture {
public:
    void SetUp() override {
        RunFixture::SetUp();
        Seat(1, "Ann");
        Seat(2, "Bo");
        gs().HyperDriveActive = -1;
    }
    // Runs one statement as the seat's only active script; the error code it left.
    std::int32_t Do(const std::string& statement, int seat = 1) {
        Script(seat, {statement});
        for (int other = 1; other <= 8; ++other)
            if (other != seat) gs().AutoBetActive(other) = 0;
        if (!Run()) return -1;
        return AutoBetRun().AutoBetErrorCode;
    }
    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

}  // namespace kv::autobet::test
