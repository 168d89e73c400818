// A fresh game for each test: the state reset, every hook cleared, the defaults set
// and the message box answering from a script the test fills.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/run_time_error.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "ui/show_message.h"

namespace kv::test {

class FreshGame : public ::testing::Test {
public:
    void SetUp() override {
        ResetGameState();
        hooks() = GameHooks{};
        LastErrorText().clear();
        SetMessageSeam([this](const MessageSeamRequest& request) {
            shown.push_back(request);
            if (replies.empty()) return MessageSeamReply{};
            MessageSeamReply reply = replies.front();
            replies.pop_front();
            return reply;
        });
        SetDefaults();
        folder = std::filesystem::temp_directory_path() /
                 ("kv_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        gs().ProgramFolder = folder.string() + "/";
    }
    void TearDown() override {
        SetMessageSeam(nullptr);
        hooks() = GameHooks{};
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void Reply(int result, std::string input = "", bool hide = false) {
        MessageSeamReply r;
        r.result = result;
        r.inputText = std::move(input);
        r.hideTicked = hide;
        replies.push_back(r);
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    std::vector<MessageSeamRequest> shown;
    std::deque<MessageSeamReply> replies;
    std::filesystem::path folder;
};

}  // namespace kv::test
