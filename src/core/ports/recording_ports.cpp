/*
 * Test doubles for the ports: they record what the code under test asks for and reply from
 * scripted answers. A test queues its answers first, runs the code and then looks at the records;
 * a queue that has run out falls back to a default answer. The time of FakeClock moves on without
 * any real waiting. ScopedRecordingPorts installs a whole set in the global ports() for as long as
 * it lives.
 */
#include "ports/recording_ports.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace kv {

// Replies go out in the order queued, one for each modal Show; a notice takes none.
void RecordingMessagePort::QueueAnswer(MsgAnswer answer, std::string input1, std::string input2) {
    MessageReply reply;
    reply.result = answer;
    reply.input1 = std::move(input1);
    reply.input2 = std::move(input2);
    replies_.push_back(std::move(reply));
}

MessageReply RecordingMessagePort::Show(const MessageRequest& request) {
    requests_.push_back(request);
    if (!request.modal) {
        noticeOpen_ = true;
        return MessagePort::Show(request);
    }
    // With the queue empty the base class answers from the option word. A queued reply is returned
    // as it stands, so its inputs replace the presets of the request.
    if (replies_.empty()) return MessagePort::Show(request);
    MessageReply reply = std::move(replies_.front());
    replies_.pop_front();
    return reply;
}

void RecordingMessagePort::CloseNotice() {
    // Only an open notice counts, so closing twice in a row adds 1.
    if (noticeOpen_) ++noticesClosed_;
    noticeOpen_ = false;
}

MsgAnswer RecordingMessagePort::AskYesNo(const std::string& text, const std::string& title) {
    questions_.emplace_back(text, title);
    // This queue is separate from the one Show takes its replies from.
    if (yesNo_.empty()) return MsgAnswer::No;
    const MsgAnswer answer = yesNo_.front();
    yesNo_.pop_front();
    return answer;
}

FakeClock::FakeClock() {
    start_.year = 2024;
    start_.month = 1;
    start_.day = 1;
    start_.hour = 12;
}

LocalDateTime FakeClock::Now() const {
    using namespace std::chrono;
    const sys_days startDay = year{start_.year} / month{static_cast<unsigned>(start_.month)} /
                              std::chrono::day{static_cast<unsigned>(start_.day)};
    // Adding on a single count of milliseconds carries over midnight, month ends and leap days:
    // noon on 1 January 2024 plus 43,200,000 ms is 0:00 on 2 January. No time zone or daylight
    // saving enters.
    const sys_time<milliseconds> t = startDay + hours{start_.hour} + minutes{start_.minute} +
                                     seconds{start_.second} + milliseconds{start_.millisecond} +
                                     milliseconds{ms_};
    // floor rounds towards the past, also for dates before 1970, so the time of day left over is
    // never negative.
    const sys_days d = floor<days>(t);
    const year_month_day ymd{d};
    const hh_mm_ss<milliseconds> tod{t - d};
    LocalDateTime now;
    now.year = static_cast<int>(ymd.year());
    now.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    now.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    now.hour = static_cast<int>(tod.hours().count());
    now.minute = static_cast<int>(tod.minutes().count());
    now.second = static_cast<int>(tod.seconds().count());
    now.millisecond = static_cast<int>(tod.subseconds().count());
    return now;
}

void FakeClock::DoEvents() {
    ++yields_;
    if (onYield_) onYield_();
}

void FakeClock::WaitEvents(std::int64_t ms) {
    // A negative wait counts as 0 and still yields once. The time moves before the yield, so a
    // handler that calls Now sees the later time.
    const std::int64_t step = std::max<std::int64_t>(ms, 0);
    ms_ += step;
    waited_ += step;
    DoEvents();
}

RecordingPrintingPort::RecordingPrintingPort(std::vector<std::string> printers)
    : printers_(std::move(printers)) {
    // With an empty list the current printer keeps its initial value.
    if (!printers_.empty()) current_ = printers_.front();
}

void RecordingPrintingPort::SetCurrentPrinter(const std::string& name) {
    if (std::find(printers_.begin(), printers_.end(), name) != printers_.end()) current_ = name;
}

namespace {
template <class T, class Setter>
T& InstallInto(Setter set) {
    auto port = std::make_unique<T>();
    // Taken before the move: ownership passes to ports(), but the object keeps its address, so the
    // reference holds until that slot is replaced.
    T& ref = *port;
    (ports().*set)(std::move(port));
    return ref;
}
}  // namespace

ScopedRecordingPorts::ScopedRecordingPorts()
    : message(InstallInto<RecordingMessagePort>(&Ports::SetMessage)),
      sound(InstallInto<RecordingSoundPort>(&Ports::SetSound)),
      help(InstallInto<RecordingHelpPort>(&Ports::SetHelp)),
      clock(InstallInto<FakeClock>(&Ports::SetClock)),
      input(InstallInto<RecordingInputPort>(&Ports::SetInput)),
      screen(InstallInto<RecordingScreenPort>(&Ports::SetScreen)),
      fonts(InstallInto<RecordingFontPort>(&Ports::SetFonts)),
      shortcuts(InstallInto<RecordingShortcutPort>(&Ports::SetShortcuts)),
      printing(InstallInto<RecordingPrintingPort>(&Ports::SetPrinting)) {}

// Puts the silent defaults back, not the ports that were installed before. This destroys the
// recorders, so no reference to one may be used afterwards.
ScopedRecordingPorts::~ScopedRecordingPorts() { ports().Reset(); }

}  // namespace kv
