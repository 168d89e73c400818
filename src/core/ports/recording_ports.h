// Ports for tests: they record what the game asked of the user and answer from
// queues, with a clock that only moves when told.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ports/ports.h"
#include "ports/recording_print_device.h"

namespace kv {

class RecordingMessagePort : public MessagePort {
public:
    // Queues the reply to the next modal box; without one, a box gets HeadlessAnswer.
    void QueueReply(MessageReply reply) { replies_.push_back(std::move(reply)); }
    void QueueAnswer(MsgAnswer answer, std::string input1 = {}, std::string input2 = {});
    void QueueYesNo(MsgAnswer answer) { yesNo_.push_back(answer); }

    MessageReply Show(const MessageRequest& request) override;
    void CloseNotice() override;
    bool NoticeOpen() const override { return noticeOpen_; }
    MsgAnswer AskYesNo(const std::string& text, const std::string& title) override;

    const std::vector<MessageRequest>& Requests() const { return requests_; }
    const MessageRequest& Last() const { return requests_.back(); }
    std::size_t PendingReplies() const { return replies_.size(); }
    // The Yes/No questions asked, as text and title.
    const std::vector<std::pair<std::string, std::string>>& Questions() const { return questions_; }
    int NoticesClosed() const { return noticesClosed_; }

private:
    std::deque<MessageReply> replies_;
    std::deque<MsgAnswer> yesNo_;
    std::vector<MessageRequest> requests_;
    std::vector<std::pair<std::string, std::string>> questions_;
    bool noticeOpen_ = false;
    int noticesClosed_ = 0;
};

class RecordingSoundPort : public SoundPort {
public:
    struct Event {
        enum class Kind { Async, Sync, Looped, Stop } kind;
        std::string path;
    };
    void PlayAsync(const std::string& path) override {
        events_.push_back({Event::Kind::Async, path});
    }
    void PlaySync(const std::string& path) override {
        events_.push_back({Event::Kind::Sync, path});
    }
    void PlayLooped(const std::string& path) override {
        events_.push_back({Event::Kind::Looped, path});
    }
    void StopAll() override { events_.push_back({Event::Kind::Stop, {}}); }
    std::optional<int> Volume() const override { return volume_; }
    void SetVolume(int level) override { volume_ = level; }
    // As a machine without a sound device: no level to read.
    void RemoveDevice() { volume_.reset(); }

    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;
    std::optional<int> volume_ = 0xFFFF;
};

class RecordingHelpPort : public HelpPort {
public:
    static constexpr std::int32_t kContents = -1;  // recorded for ShowContents
    void ShowContents() override { topics_.push_back(kContents); }
    void ShowTopic(std::int32_t topicId) override { topics_.push_back(topicId); }
    const std::vector<std::int32_t>& Topics() const { return topics_; }

private:
    std::vector<std::int32_t> topics_;
};

// A clock that stands still until advanced. Every wait advances it by the time waited;
// every yield runs the OnYield hook, which a test uses to act "during" a wait.
class FakeClock : public ClockPort {
public:
    FakeClock();
    std::int64_t Milliseconds() const override { return ms_; }
    LocalDateTime Now() const override;
    void DoEvents() override;
    void WaitEvents(std::int64_t ms) override;

    void Advance(std::int64_t ms) { ms_ += ms; }
    // The date and time at Milliseconds() 0; Now() moves on with the clock.
    void SetStart(const LocalDateTime& start) { start_ = start; }
    void OnYield(std::function<void()> hook) { onYield_ = std::move(hook); }
    int Yields() const { return yields_; }
    std::int64_t TimeWaited() const { return waited_; }

private:
    std::int64_t ms_ = 0;
    LocalDateTime start_;
    std::function<void()> onYield_;
    int yields_ = 0;
    std::int64_t waited_ = 0;
};

class RecordingInputPort : public InputPort {
public:
    bool KeyDown(Key key) const override { return down_.count(key) != 0; }
    ScreenPoint CursorPos() const override { return cursor_; }
    void SetCursorPos(ScreenPoint p) override {
        cursor_ = p;
        moves_.push_back(p);
    }
    void Press(Key key) { down_.insert(key); }
    void Release(Key key) { down_.erase(key); }
    const std::vector<ScreenPoint>& CursorMoves() const { return moves_; }

private:
    std::set<Key> down_;
    ScreenPoint cursor_;
    std::vector<ScreenPoint> moves_;
};

class RecordingScreenPort : public ScreenPort {
public:
    ScreenRect WorkArea() const override { return workArea_; }
    ScreenRect ScreenSize() const override { return screen_; }
    void SetMousePointer(MousePointer p) override { pointers_.push_back(p); }

    void SetWorkArea(ScreenRect r) { workArea_ = r; }
    void SetScreenSize(ScreenRect r) { screen_ = r; }
    const std::vector<MousePointer>& Pointers() const { return pointers_; }

private:
    ScreenRect workArea_{0, 0, 1024, 738};
    ScreenRect screen_{0, 0, 1024, 768};
    std::vector<MousePointer> pointers_;
};

class RecordingFontPort : public FontPort {
public:
    bool LoadPrivateFont(const std::string& path) override {
        loaded_.push_back(path);
        return succeed_;
    }
    void SetSucceed(bool on) { succeed_ = on; }
    const std::vector<std::string>& Loaded() const { return loaded_; }

private:
    bool succeed_ = true;
    std::vector<std::string> loaded_;
};

class RecordingShortcutPort : public ShortcutPort {
public:
    bool CreateShortcut(const ShortcutInfo& shortcut) override {
        made_.push_back(shortcut);
        return true;
    }
    const std::vector<ShortcutInfo>& Made() const { return made_; }

private:
    std::vector<ShortcutInfo> made_;
};

class RecordingPrintingPort : public PrintingPort {
public:
    explicit RecordingPrintingPort(std::vector<std::string> printers = {"Test Printer"});
    std::vector<std::string> Printers() const override { return printers_; }
    std::string CurrentPrinter() const override { return current_; }
    void SetCurrentPrinter(const std::string& name) override;
    PrintDevice& Printer() override { return device_; }
    RecordingPrintDevice& Device() { return device_; }

private:
    std::vector<std::string> printers_;
    std::string current_;
    RecordingPrintDevice device_;
};

// Installs a recorder in every port of ports() for the life of a test and puts the
// silent defaults back afterwards.
class ScopedRecordingPorts {
public:
    ScopedRecordingPorts();
    ~ScopedRecordingPorts();
    ScopedRecordingPorts(const ScopedRecordingPorts&) = delete;
    ScopedRecordingPorts& operator=(const ScopedRecordingPorts&) = delete;

    RecordingMessagePort& message;
    RecordingSoundPort& sound;
    RecordingHelpPort& help;
    FakeClock& clock;
    RecordingInputPort& input;
    RecordingScreenPort& screen;
    RecordingFontPort& fonts;
    RecordingShortcutPort& shortcuts;
    RecordingPrintingPort& printing;
};

}  // namespace kv
