// A fresh game for each test: the state reset, every hook cleared, the defaults set
// and the message box answering from a script the test fills.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "ports/ports.h"
#include "ports/window_registry.h"
#include "runtime/run_time_error.h"
#include "state/defaults.h"
#include "state/events_log.h"
#include "state/events_log_index.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv::test {

// An amount of money written as a number of units.
inline Money M(double units) { return Money::FromDouble(units); }

// A message box as the tests see it.
struct ShownMessage {
    std::string text, title;
    int helpId = 0, options = 0;
    bool modal = true;
    std::string preset;  // what the first input field held when the box opened
};

// The message box port of the tests: records every box and answers from the queue
// (OK when the queue is empty).
class ScriptedMessagePort : public MessagePort {
public:
    ScriptedMessagePort(std::vector<ShownMessage>& shown, std::deque<MessageReply>& replies)
        : shown_(shown), replies_(replies) {}
    MessageReply Show(const MessageRequest& request) override {
        shown_.push_back({request.text, request.title, request.helpId,
                          static_cast<int>(request.options), request.modal, request.presetInput1});
        MessageReply reply;
        reply.result = MsgAnswer::OK;
        if (!request.modal) return MessageReply{};
        if (!replies_.empty()) {
            reply = replies_.front();
            replies_.pop_front();
        }
        return reply;
    }

private:
    std::vector<ShownMessage>& shown_;
    std::deque<MessageReply>& replies_;
};

// A window on the list of open windows that follows reloads and counts them: what a
// change of language, colours or game reloads reaches it.
struct ReloadCounter : OpenWindow {
    ReloadCounter()
        : registration(ports().Windows().Register(*this, "ReloadCounter", Follows::Reloads)) {}
    void ReloadWindow() override { ++reloads; }
    int reloads = 0;
    WindowRegistry::Registration registration;
};

class FreshGame : public ::testing::Test {
public:
    void SetUp() override {
        ResetGameState();
        hooks() = GameHooks{};
        LastErrorText().clear();
        ports().SetMessage(std::make_unique<ScriptedMessagePort>(shown, replies));
        SetDefaults();
        folder = std::filesystem::temp_directory_path() /
                 ("kv_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        gs().ProgramFolder = folder.string() + "/";
    }
    void TearDown() override {
        ports().SetMessage(nullptr);
        hooks() = GameHooks{};
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void Reply(int result, std::string input = "", bool hide = false) {
        MessageReply r;
        r.result = static_cast<MsgAnswer>(result);
        r.input1 = std::move(input);
        r.hideTicked = hide;
        replies.push_back(r);
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    // Records the events log into the test's folder.
    void StartEventsLog() {
        gs().EventsLogFileName = Path("Events Log.txt");
        gs().RecordEvents = -1;
    }
    // The lines of the events log as its window reads them.
    std::vector<std::string> EventsLogLines() const {
        FlushEventsLog();
        return ReadEventsLogLines(gs().EventsLogFileName, 1, 1 << 20);
    }

    std::vector<ShownMessage> shown;
    std::deque<MessageReply> replies;
    std::filesystem::path folder;
};

}  // namespace kv::test
