// Runs of Hyper-Drive with windows open, played twice from the same seeded game: once as
// Hyper-Drive runs it (started by its switch, the screen's frames now and then, stopped
// by the user, Auto-Stop, a question, a limit, a failure), once roll by roll with every
// window refreshed after each roll. What each window shows, its texts, scroll bars and
// pixels, is taken the same way from both.
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "betting_table.h"
#include "logs/events_log_window.h"
#include "ports/recording_ports.h"
#include "roll/auto_roll.h"
#include "roll/bankroll_limit.h"
#include "roll/dice_roll_file.h"
#include "roll/roll_routine.h"
#include "roll/stop_questions.h"
#include "rollfiles/dice_roll_files_window.h"
#include "rollfiles/roll_file_commands.h"
#include "rollfiles/roll_list.h"
#include "state/events_log_index.h"
#include "stats_window_fixture.h"
#include "ui/paced_refresh.h"

namespace kv::test {

// What a window shows besides its pixels: its title and, for each control, its text,
// state and range, one line a control.
inline std::vector<std::string> ShownFigures(QWidget* window) {
    std::vector<std::string> lines{window->windowTitle().toStdString()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        std::ostringstream line;
        line << w->objectName().toStdString() << (w->isVisible() ? " shown" : " hidden");
        if (auto* l = qobject_cast<QLabel*>(w)) line << " '" << l->text().toStdString() << "'";
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            line << " '" << b->text().toStdString() << "' " << b->isChecked() << b->isEnabled();
        if (auto* s = qobject_cast<QScrollBar*>(w))
            line << ' ' << s->minimum() << ".." << s->maximum() << " at " << s->value();
        if (auto* c = qobject_cast<QComboBox*>(w))
            line << " '" << c->currentText().toStdString() << "' of " << c->count();
        if (auto* e = qobject_cast<QLineEdit*>(w)) line << " '" << e->text().toStdString() << "'";
        lines.push_back(line.str());
    }
    return lines;
}

// The bytes of a file (none when it is missing).
inline std::string WholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct WindowShot {
    QImage picture;
    std::vector<std::string> figures;
};

// The message box port of these runs: records the boxes, answers Yes (with `input` in
// the first field), and runs `onShow` while the box is up.
class AnsweringMessagePort : public MessagePort {
public:
    std::function<void(const MessageRequest&)> onShow;
    std::vector<std::string> titles;
    std::string input;
    MessageReply Show(const MessageRequest& request) override {
        titles.push_back(request.title);
        if (onShow) onShow(request);
        MessageReply reply;
        reply.result = request.modal ? MsgAnswer::Yes : MsgAnswer::None;
        reply.input1 = input;
        return reply;
    }
};

// How a run ends: its switch pressed, the stop question answered Yes, Auto-Stop, a seat
// beyond the bankroll limit, a full disk under the dice roll file (the recorder on), the
// end of the dice roll file played back.
enum class RunStop { Switch, Question, AutoStop, BankrollLimit, FailedWrite, EndOfFile };

inline const char* RunStopName(RunStop stop) {
    switch (stop) {
        case RunStop::Switch:
            return "switch";
        case RunStop::Question:
            return "question";
        case RunStop::AutoStop:
            return "auto_stop";
        case RunStop::BankrollLimit:
            return "bankroll_limit";
        case RunStop::FailedWrite:
            return "failed_write";
        case RunStop::EndOfFile:
            return "end_of_file";
    }
    return "";
}

class HyperDriveFixture : public StatsWindowFixture {
public:
    static constexpr int kSeed = 20240601;
    // The inner size of the windows.
    static constexpr int kWidth = 480, kHeight = 320;
    // Rolls between two frames of the screen in the Hyper-Drive runs.
    static constexpr int kRollsPerFrame = 97;

    FakeClock* clock = nullptr;
    AnsweringMessagePort* messages = nullptr;
    std::vector<QPointer<QWidget>> windows;

    void SetUp() override {
        StatsWindowFixture::SetUp();
        auto fake = std::make_unique<FakeClock>();
        clock = fake.get();
        ports().SetClock(std::move(fake));
        auto port = std::make_unique<AnsweringMessagePort>();
        messages = port.get();
        ports().SetMessage(std::move(port));
    }
    void TearDown() override {
        CloseWindows();
        FailDiceRollWritesAfter(-1);
        CloseDiceRollFile();
        AfterDecisionsHook() = nullptr;
        rollServices() = RollServices{};
        ports().SetClock(nullptr);
        StatsWindowFixture::TearDown();
    }

    // The same seeded game for every run: eight players keeping the benchmark table's
    // bets up, every window choosing all of them (one-player windows the first).
    void NewGame() {
        CloseWindows();
        FreshEngineGame();
        auto device = std::make_unique<RecordingPrintingPort>();
        printing = device.get();
        ports().SetPrinting(std::move(device));
        InstallStatisticsWindows();
        GameState& g = gs();
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        g.ProgramFolder = folder.string() + "/";
        g.EventsLogFileName = Path("Events Log.txt");
        g.RecordEvents = 0;
        SeatEightPlayers(Money::FromWhole(20000), kSeed);
        g.LastSummaryPlayer = g.LastHandsPlayer = g.LastBetResultsPlayer = g.LastRollTotalsPlayer =
            0x1FE;
        g.AutoPlayPlayers = 0x1FE;
        g.LastBetResultsBets = std::string(93, 'S');
        g.LastBetTrendsPlayer = g.LastCSPlayer = 1;
        g.RollThrottle = 0;
        g.AutoStopRolls = Money();
        AfterDecisionsHook() = KeepTableBetsUp;
        KeepTableBetsUp();
        messages->onShow = nullptr;
        messages->titles.clear();
        messages->input.clear();
        clock->OnYield(nullptr);
    }
    // From now on every class of events is recorded, into a fresh log.
    void RecordEveryEvent() {
        GameState& g = gs();
        std::filesystem::remove(g.EventsLogFileName);
        std::filesystem::remove(EventsLogIndexFor(g.EventsLogFileName));
        g.RecordEvents = -1;
        g.RecordRolls = g.RecordBetChanges = g.RecordBetsWon = g.RecordBetsLost =
            g.RecordCheckStackChanges = g.RecordPassesMisses = g.RecordShooterChanges =
                g.RecordBankrollChanges = -1;
    }
    // The events log window, its inner area width by height pixels.
    frmEventsLog* OpenEventsLogWindow(int width, int height) {
        InstallEventsLogWindow();
        frmEventsLog* w = ShowEventsLog(nullptr);
        QCoreApplication::processEvents();
        w->resize(width, height + w->height() - w->centralWidget()->height());
        QCoreApplication::processEvents();
        windows.emplace_back(w);
        return w;
    }
    // The dice roll file "rolls.rol" holding `fileRolls` rolls of a fixed pattern, the
    // recorder in `mode` (1 RECORD, 2 PLAY) at roll `next`.
    void UseRollFile(int fileRolls, std::int32_t next, std::int32_t mode) {
        GameState& g = gs();
        CloseDiceRollFile();
        rollListView() = RollListView{};
        g.DiceRollFileName = Path("rolls.rol");
        {
            std::ofstream out(g.DiceRollFileName, std::ios::binary | std::ios::trunc);
            for (int i = 0; i < fileRolls; ++i)
                out.put(static_cast<char>(DiceRollByte(1 + (7 * i + 3) % 6, 1 + (5 * i + 1) % 6)));
        }
        g.RollFileNextRoll = g.RollFileAnchor = next;
        g.RollFileLastRoll = 0;
        g.RecorderMode = mode;
    }
    // The dice roll files window, width by height pixels.
    frmDiceRollFiles* OpenDiceRollFilesWindow(int width, int height) {
        InstallDiceRollFilesWindow();
        frmDiceRollFiles* w = ShowDiceRollFiles(nullptr);
        QCoreApplication::processEvents();
        w->resize(width, height);
        QCoreApplication::processEvents();
        windows.emplace_back(w);
        return w;
    }
    void CloseWindows() {
        for (QPointer<QWidget>& w : windows)
            if (w) w->close();
        windows.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<WindowShot> Shots() const {
        std::vector<WindowShot> shots;
        for (const QPointer<QWidget>& w : windows)
            shots.push_back({w->grab().toImage(), ShownFigures(w)});
        return shots;
    }

    // Hyper-Drive from its switch, with a frame of the screen every kRollsPerFrame rolls;
    // `atRoll` runs once at the yield after roll `stopRoll`.
    void RunHyperDrive(int stopRoll, const std::function<void()>& atRoll) {
        int yields = 0;
        bool done = false;
        clock->OnYield([&] {
            if (++yields % kRollsPerFrame == 0) PacedRefresh::ComposeAllStale();
            if (!done && gs().RollEventCounts(18, 0) >= stopRoll) {
                done = true;
                if (atRoll) atRoll();
            }
        });
        ToggleAutoRoll();
        clock->OnYield(nullptr);
    }
    // Rolls one by one as Hyper-Drive draws them, every open window refreshed after each.
    static void RunRollByRoll(int rolls) {
        GameState& g = gs();
        g.HyperDriveActive = -1;
        for (int r = 0; r < rolls; ++r) RollDice();
        g.HyperDriveActive = 0;
    }

    // Each window of `run` against the same window of `byRoll`: the same figures, the
    // same pixels (both saved for looking at when they differ).
    void ExpectSameWindows(const std::vector<WindowShot>& run,
                           const std::vector<WindowShot>& byRoll, const char* what) {
        ASSERT_EQ(run.size(), byRoll.size());
        for (std::size_t i = 0; i < run.size(); ++i) {
            SCOPED_TRACE(std::string(what) + ", window " + std::to_string(i) + " " +
                         byRoll[i].figures.front());
            EXPECT_EQ(run[i].figures, byRoll[i].figures);
            EXPECT_EQ(run[i].picture.size(), byRoll[i].picture.size());
            if (run[i].picture != byRoll[i].picture) {
                const QString stem =
                    PictureFolder() +
                    QStringLiteral("/%1_%2_").arg(QString::fromLatin1(what)).arg(i);
                run[i].picture.save(stem + QStringLiteral("hyper_drive.png"));
                byRoll[i].picture.save(stem + QStringLiteral("roll_by_roll.png"));
                ADD_FAILURE() << "the pictures differ; saved as " << stem.toStdString() << "*.png";
            }
        }
    }
    // The run to roll `rolls` as Hyper-Drive plays it, ended by `stop` (the end of the
    // file: a dice roll file of `rolls` rolls played back). With the question, `behind`
    // takes the windows while it is up.
    void RunToStop(RunStop stop, int rolls, std::vector<WindowShot>* behind = nullptr) {
        ArmStop(stop, rolls);
        switch (stop) {
            case RunStop::Switch:
                RunHyperDrive(rolls, [] { ToggleAutoRoll(); });
                break;
            case RunStop::Question:
                messages->onShow = [this, behind](const MessageRequest& request) {
                    if (behind != nullptr && behind->empty() &&
                        request.text == "Do you want to stop the Hyper-Drive?")
                        *behind = Shots();
                };
                RunHyperDrive(rolls, [] { AskStopHyperDrive(); });
                break;
            default:
                RunHyperDrive(rolls + 2, nullptr);
                break;
        }
        EXPECT_EQ(gs().AutoRollActive, 0);
        EXPECT_EQ(gs().HyperDriveActive, 0);
        FailDiceRollWritesAfter(-1);
    }
    // The same game to the same roll, each roll a call of the roll routine that refreshes
    // every window at once; the stop's own steps (a limit, a failed write, the end of
    // the file) happen in the same roll.
    void RollByRollToStop(RunStop stop, int rolls) {
        ArmStop(stop, rolls);
        RunRollByRoll(stop == RunStop::EndOfFile ? rolls + 1 : rolls);
        FailDiceRollWritesAfter(-1);
    }

    // Who refreshes at once: only a running Hyper-Drive leaves the window for the frame;
    // Auto-Roll, a roll by hand and a single roll at Hyper-Drive's throttle show each roll
    // at once. `change` alters what the window shows, as a roll would.
    static void ExpectOnlyHyperDriveWaits(QWidget* window, const std::function<void()>& change) {
        struct Case {
            const char* name;
            int autoRoll, hyperDrive;
            bool waits;
        };
        const Case cases[] = {{"Hyper-Drive", -1, -1, true},
                              {"Auto-Roll", -1, 0, false},
                              {"by hand", 0, 0, false},
                              {"single Hyper-Drive roll", 0, -1, false}};
        GameState& g = gs();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            g.AutoRollActive = c.autoRoll;
            g.HyperDriveActive = c.hyperDrive;
            const QImage before = window->grab().toImage();
            change();
            RefreshStatWindows();
            EXPECT_EQ(window->grab().toImage() == before, c.waits);
            // The stop of a run, a message box: the window shows the state now.
            ports().Windows().ComposeAll();
            EXPECT_NE(window->grab().toImage(), before);
        }
        g.AutoRollActive = g.HyperDriveActive = 0;
    }

    static std::vector<Money> Bankrolls() {
        std::vector<Money> b;
        for (int seat = 1; seat <= 8; ++seat) b.push_back(gs().Bankroll(seat));
        return b;
    }

private:
    // What ends the run at roll `rolls` from within it.
    static void ArmStop(RunStop stop, int rolls) {
        GameState& g = gs();
        if (stop == RunStop::AutoStop) g.AutoStopRolls = Money::FromWhole(rolls);
        // A seat's bankroll beyond the limit after the decisions of the roll.
        if (stop == RunStop::BankrollLimit)
            AfterDecisionsHook() = [rolls] {
                KeepTableBetsUp();
                if (gs().RollEventCounts(18, 0) == rolls)
                    gs().Bankroll(3) = kBankrollLimit + Money::FromWhole(1);
            };
        // The recorder appends to a file that holds rolls already. The disk takes half the
        // run's rolls, and after roll `rolls` - 1 a script sets the next roll back to 1:
        // the recorder's rolls go to the disk at roll `rolls`, and the write fails (the
        // recorder stops; the file keeps its rolls and the first half of the run's).
        if (stop == RunStop::FailedWrite) {
            FailDiceRollWritesAfter(rolls / 2);
            AfterDecisionsHook() = [rolls] {
                KeepTableBetsUp();
                GameState& g = gs();
                if (g.RollEventCounts(18, 0) != rolls - 1) return;
                g.RollFileNextRoll = g.RollFileAnchor = 1;
                if (g.DiceRollFilesFormOpen != 0) UpdateDiceRollFilesView();
            };
        }
    }
};

}  // namespace kv::test
