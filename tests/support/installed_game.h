// The program as main() builds it: its own installation of the ports, the engine and
// every window (GameInstallation), started up offscreen on a program folder of the
// test's own. Every routine the game calls is then the program's, none a stand-in.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "autobet/auto_bet_run.h"
#include "autobet/editor/auto_bet_window.h"
#include "autobet/script_store.h"
#include "game_installation.h"
#include "logs/sessions_log.h"
#include "ports/ports.h"
#include "roll/bet_decisions.h"
#include "roll/roll_pad_window.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "roll/stop_questions.h"
#include "rollfiles/roll_file_commands.h"
#include "rules/bet_operations.h"
#include "rules/settle_dialog.h"
#include "runtime/run_time_error.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/reload_open_forms.h"
#include "state/startup.h"
#include "table/crap_table_window.h"
#include "table/players_menu.h"
#include "table/save_prompts.h"
#include "table/seat_commands.h"
#include "table/sprite_seams.h"
#include "table/table_keyboard.h"
#include "table/table_pictures.h"
#include "ui/about_box.h"
#include "ui/about_window.h"
#include "ui/color_palette.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/message_window.h"

namespace kv::test {

// Every seam through which the game calls another part, empty again (as before any part
// was installed).
inline void ClearSeams() {
    hooks() = GameHooks{};
    rollServices() = RollServices{};
    rollRulesCalls() = RollRulesCalls{};
    messageBoxSeams() = MessageBoxSeams{};
    paletteSeams() = PaletteSeams{};
    fileDialogSeams() = FileDialogSeams{};
    betTableSeams() = BetTableSeams{};
    sessionsLogCalls() = SessionsLogCalls{};
    autobet::autoBetStepSeams() = autobet::AutoBetStepSeams{};
    diceRollFilesWindow() = DiceRollFilesWindowCalls{};
    playersMenuSeams() = PlayersMenuSeams{};
    autoBetEditorCalls() = AutoBetEditorCalls{};
    rollPadWindowCalls() = RollPadWindowCalls{};
    spriteSeams() = SpriteSeams{};
    tableDrawSeams() = TableDrawSeams{};
    SetMenuCaptionsSeam() = nullptr;
    MessageBoxOpen() = nullptr;
    AfterDecisionsHook() = nullptr;
    AutoBetEditorCaptionSeam() = nullptr;
    SetSettleBetDialogShower(nullptr);
}

// Answers each modal window that comes up (in any nested event loop, also one that an
// answer opens) with `answer`, for as long as it lives.
class ModalResponder {
public:
    explicit ModalResponder(std::function<void(QWidget&)> answer)
        : state_(std::make_shared<State>(State{std::move(answer), {}})) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [state = state_] {
            QWidget* modal = QApplication::activeModalWidget();
            // A window that has gone (or closed to come back later) is answered afresh.
            std::erase_if(state->answering,
                          [](const QPointer<QWidget>& w) { return w.isNull() || !w->isVisible(); });
            if (modal == nullptr || !modal->isVisible()) return;
            for (const QPointer<QWidget>& w : state->answering)
                if (w == modal) return;
            state->answering.emplace_back(modal);
            // Answered from a call of its own: a timer does not fire again while its own
            // handler runs, and the answer may wait in the next modal window.
            std::weak_ptr<State> weak = state;
            QPointer<QWidget> guard(modal);
            QTimer::singleShot(0, modal, [weak, guard] {
                if (auto s = weak.lock(); s && guard) s->answer(*guard);
            });
        });
        timer_.start();
    }

private:
    struct State {
        std::function<void(QWidget&)> answer;
        std::vector<QPointer<QWidget>> answering;
    };
    std::shared_ptr<State> state_;
    QTimer timer_;
};

// The first shown button of the message box among the given ones (OK 0, Yes 1, No 2,
// Cancel 3, Help 4), clicked.
inline void ClickFirstShown(frmMsg& box, std::initializer_list<int> buttons) {
    for (int b : buttons) {
        if (box.cmdButton[static_cast<std::size_t>(b)]->isVisible()) {
            box.cmdButton[static_cast<std::size_t>(b)]->click();
            return;
        }
    }
}

// What the start-up and the exit ask, answered as a user who only wants to play: the
// splash closed, notices taken, No to saving.
inline void AnswerLikeAPlayer(QWidget& modal) {
    if (auto* about = qobject_cast<frmAbout*>(&modal)) {
        about->cmdAboutOK->click();
    } else if (auto* box = qobject_cast<frmMsg*>(&modal)) {
        ClickFirstShown(*box, {0, 2, 3});
    }
}

class InstalledGame : public ::testing::Test {
public:
    void SetUp() override {
        ResetGameState();
        ClearSeams();
        LastErrorText().clear();
        folder = std::filesystem::temp_directory_path() /
                 ("kv_program_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        installation = std::make_unique<GameInstallation>();
    }
    void TearDown() override {
        Quit();
        ports().Reset();
        ClearSeams();
        ResetGameState();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // The start-up as main() runs it, on the test's program folder and an empty command
    // line, the modal windows answered like a player.
    void StartUp() {
        ModalResponder answers(AnswerLikeAPlayer);
        ports().folders().program = folder.string() + "/";
        ASSERT_TRUE(kv::StartUp(ProgramEnvironment({})));
    }
    // The program's end without its exit sequence: the installation and every window go.
    void Quit() {
        installation.reset();
        // The windows of their own (a window with a parent goes with it).
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->parentWidget() == nullptr) w->deleteLater();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The program started again on the same folder (the game state starts empty).
    void Restart() {
        Quit();
        ResetGameState();
        ClearSeams();
        installation = std::make_unique<GameInstallation>();
        StartUp();
    }

    frmCrapTable& Table() { return installation->Table(); }

    // A player at `seat` with a bankroll of whole dollars, and selected.
    static void Seat(int seat, const char* name, int bankroll) {
        GameState& g = gs();
        ClearPlayer(seat);
        g.PlayerNames(seat) = name;
        g.PlayerCount += 1;
        SetPlayerBankroll(seat, Money::FromWhole(bankroll));
        g.SelectedPlayer = seat;
    }

    std::filesystem::path folder;
    std::unique_ptr<GameInstallation> installation;
};

}  // namespace kv::test
