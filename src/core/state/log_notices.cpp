#include "state/log_notices.h"

#include <deque>
#include <utility>

#include "runtime/scoped_value.h"
#include "state/game_state.h"
#include "state/show_message.h"

namespace kv {
namespace {

struct Notice {
    std::string text, title;
    int helpId = 0;
};

std::deque<Notice>& Kept() {
    static std::deque<Notice> notices;
    return notices;
}

// Set while a notice is on screen: a failure meanwhile (the message box brings the
// events log up to date first) is shown after it, not inside it.
bool telling = false;

}  // namespace

void TellLogFailure(std::string text, std::string title, int helpId) {
    Kept().push_back({std::move(text), std::move(title), helpId});
    if (gs().RollInProgress == 0) TellKeptLogFailures();
}

void TellKeptLogFailures() {
    GameState& g = gs();
    if (telling || Kept().empty()) return;
    if (g.HyperDriveActive != 0) {
        AddKeptLogFailures(g.StopReason);
        return;
    }
    const Restore<bool> onScreen(telling, true);
    while (!Kept().empty()) {
        const Notice notice = std::move(Kept().front());
        Kept().pop_front();
        ShowMessage(notice.text, notice.title, notice.helpId, MsgFlags::OK | MsgFlags::IconStop);
    }
}

bool LogFailuresKept() { return !Kept().empty(); }

void AddKeptLogFailures(std::string& reason) {
    for (const Notice& notice : Kept()) {
        if (!reason.empty()) reason += "\r\r";
        reason += notice.text;
    }
    Kept().clear();
}

}  // namespace kv
