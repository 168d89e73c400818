// The port registry, its silent defaults and the recorders that tests install.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "runtime/run_time_error.h"

namespace kv {
namespace {

TEST(PortDefaults, AreSilentAndSafe) {
    // The registry behind ports() is shared by the tests, so a port left installed by an earlier
    // one would answer here in place of the default.
    ports().Reset();
    Ports& p = ports();
    // A modal box answers what Enter would press, or the most cautious button.
    MessageRequest ask;
    ask.options = 0x2406;  // Yes, No, question icon, No the default
    ask.presetInput1 = "12";
    const MessageReply reply = p.Message().Show(ask);
    EXPECT_EQ(reply.result, MsgAnswer::No);
    EXPECT_EQ(reply.input1, "12");
    EXPECT_EQ(p.Message().AskYesNo("Stop?", "Title"), MsgAnswer::No);
    MessageRequest notice;
    // A box that is not modal waits for nobody, so it has no answer to give.
    notice.modal = false;
    notice.options = MsgFlags::Centred;
    EXPECT_EQ(p.Message().Show(notice).result, MsgAnswer::None);
    p.Message().CloseNotice();

    // The files do not exist. An exception from a default port would end the test, so these calls
    // check that it returns quietly.
    p.Sound().PlayAsync("/no/such/file.wav");
    p.Sound().PlaySync("/no/such/file.wav");
    p.Sound().PlayLooped("/no/such/file.wav");
    p.Sound().StopAll();
    EXPECT_FALSE(p.Sound().Volume().has_value());
    p.Help().ShowTopic(105);
    p.Help().ShowContents();
    EXPECT_FALSE(p.Input().KeyDown(Key::Shift));
    // There are 1,440 twips to an inch, so 15 a pixel is a screen of 96 pixels to the inch.
    EXPECT_EQ(p.Screen().TwipsPerPixelX(), 15);
    EXPECT_EQ(p.Screen().TwipsPerPixelY(), 15);
    EXPECT_FALSE(p.Fonts().LoadPrivateFont("/no/such/font.otf"));
    EXPECT_FALSE(p.Shortcuts().CreateShortcut({}));
    EXPECT_TRUE(p.Printing().Printers().empty());

    // The default printer object takes a whole printout and prints nothing.
    PrintDevice& printer = p.Printing().Printer();
    printer.Print("Kestrova Summary");
    printer.FillBox(0, 0, 100, 100, 0xFF0000);
    printer.EndDoc();
    EXPECT_FALSE(printer.DocumentOpen());

    const std::int64_t t0 = p.Clock().Milliseconds();
    // Two readings may fall in the same millisecond, so the clock need only not run backwards.
    EXPECT_GE(p.Clock().Milliseconds(), t0);
    const LocalDateTime now = p.Clock().Now();
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_LT(p.Clock().SecondsSinceMidnight(), 86400.0);
}

// The default clock gives the local date and time that the C library gives for the same
// second, and the milliseconds of that second.
TEST(PortDefaults, TheClockReadsTheLocalDateAndTime) {
    using namespace std::chrono;
    ports().Reset();
    const auto millisecond = [](system_clock::time_point t) {
        // The epoch starts on a whole second, so the remainder is the place within the current
        // one: 12,345 ms gives 345.
        return static_cast<int>(duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000);
    };
    for (int attempt = 0; attempt < 5; ++attempt) {
        const system_clock::time_point before = system_clock::now();
        const LocalDateTime d = ports().Clock().Now();
        const system_clock::time_point after = system_clock::now();
        const std::time_t second = system_clock::to_time_t(before);
        // Now is read between the two system readings. When both fall in one second, so does it,
        // and a single expected text is enough; otherwise the second turned in between and the
        // reading is tried again.
        if (second != system_clock::to_time_t(after)) continue;  // read within one second
        std::tm tm{};
        ASSERT_NE(localtime_r(&second, &tm), nullptr);
        char expected[32], shown[64];
        std::strftime(expected, sizeof expected, "%Y-%m-%d %H:%M:%S", &tm);
        // The fields go in without adjustment, so the match also shows that the month counts from
        // 1 and the year is complete, unlike the fields of std::tm.
        std::snprintf(shown, sizeof shown, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day,
                      d.hour, d.minute, d.second);
        EXPECT_EQ(std::string(shown), expected);
        // These bounds hold because all three readings lie in the same second; across a turn the
        // milliseconds would drop back to 0.
        EXPECT_GE(d.millisecond, millisecond(before));
        EXPECT_LE(d.millisecond, millisecond(after));
        return;
    }
    ADD_FAILURE() << "no reading fell within one second";
}

TEST(PortDefaults, InstallingNullPutsTheDefaultBack) {
    Ports& p = ports();
    auto recorder = std::make_unique<RecordingMessagePort>();
    // Ownership goes to the registry with the move, so the address is kept beforehand. It serves
    // here only for comparison, not to reach the object.
    RecordingMessagePort* raw = recorder.get();
    p.SetMessage(std::move(recorder));
    EXPECT_EQ(&p.Message(), raw);
    p.SetMessage(nullptr);
    EXPECT_NE(&p.Message(), raw);
    EXPECT_EQ(p.Message().Show({}).result, MsgAnswer::OK);
}

TEST(MsgFlagsTest, DecodesTheOptionWord) {
    struct Case {
        std::uint32_t options;
        MsgAnswer defaultAnswer;
        // The answer given when nobody is there to press a button: the default one, or a cautious
        // one where that is None. 0x406 offers Yes and No without a default, so it gives No.
        MsgAnswer headless;
        MsgIcon icon;
        int fields;
        int decimals;
    };
    const Case cases[] = {
        {0x201, MsgAnswer::OK, MsgAnswer::OK, MsgIcon::Stop, 0, 0},
        {0x2406, MsgAnswer::No, MsgAnswer::No, MsgIcon::Question, 0, 0},
        {0x1406, MsgAnswer::Yes, MsgAnswer::Yes, MsgIcon::Question, 0, 0},
        // default code 0 with OK hidden: no default button
        {0x406, MsgAnswer::None, MsgAnswer::No, MsgIcon::Question, 0, 0},
        {0x49, MsgAnswer::OK, MsgAnswer::OK, MsgIcon::None, 1, 0},
        {0xC00479, MsgAnswer::OK, MsgAnswer::OK, MsgIcon::Question, 1, 4},
        {0x800469, MsgAnswer::OK, MsgAnswer::OK, MsgIcon::Question, 1, 0},
        {0x3000 | 0xC9, MsgAnswer::Cancel, MsgAnswer::Cancel, MsgIcon::None, 2, 0},
        {0x4000 | 0x11, MsgAnswer::OK, MsgAnswer::OK, MsgIcon::None, 0, 0},  // Help answers OK
        {0x9000 | 0x0F, MsgAnswer::None, MsgAnswer::Cancel, MsgIcon::None, 0, 0},
        {0x80 | 0xE00, MsgAnswer::None, MsgAnswer::OK, MsgIcon::Stop, 0, 0},  // first icon wins
        {0x4000000, MsgAnswer::None, MsgAnswer::OK, MsgIcon::None, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        EXPECT_EQ(DefaultAnswerOf(c.options), c.defaultAnswer);
        EXPECT_EQ(HeadlessAnswer(c.options), c.headless);
        EXPECT_EQ(IconOf(c.options), c.icon);
        EXPECT_EQ(InputFieldCount(c.options), c.fields);
        EXPECT_EQ(AllowedDecimals(c.options), c.decimals);
    }
}

TEST(RecordingPorts, MessageAnswersFromItsQueueThenHeadless) {
    ScopedRecordingPorts rec;
    // Answers are used up in the order they were queued: Yes goes to the printing question, and
    // the two texts go to the input box after it.
    rec.message.QueueAnswer(MsgAnswer::Yes);
    rec.message.QueueAnswer(MsgAnswer::OK, "250", "7.5");

    MessageRequest question;
    question.text = "Confirm ready to print?";
    question.title = "Print";
    question.options = 0x6002406;
    EXPECT_EQ(ports().Message().Show(question).result, MsgAnswer::Yes);

    MessageRequest input;
    input.options = 0xC9;
    const MessageReply typed = ports().Message().Show(input);
    EXPECT_EQ(typed.result, MsgAnswer::OK);
    EXPECT_EQ(typed.input1, "250");
    EXPECT_EQ(typed.input2, "7.5");

    // Queue empty: the cautious answer.
    EXPECT_EQ(ports().Message().Show(question).result, MsgAnswer::No);

    ASSERT_EQ(rec.message.Requests().size(), 3u);
    EXPECT_EQ(rec.message.Requests()[0].title, "Print");
    EXPECT_EQ(rec.message.Requests()[1].options, 0xC9u);

    MessageRequest notice;
    notice.modal = false;
    notice.text = "Sending output to printer.";
    ports().Message().Show(notice);
    EXPECT_TRUE(rec.message.NoticeOpen());
    ports().Message().CloseNotice();
    ports().Message().CloseNotice();
    EXPECT_FALSE(rec.message.NoticeOpen());
    // The second close finds no open notice and is not counted.
    EXPECT_EQ(rec.message.NoticesClosed(), 1);

    rec.message.QueueYesNo(MsgAnswer::Yes);
    EXPECT_EQ(ports().Message().AskYesNo("Do you want to stop Hyper-Drive?", "Hyper-Drive Active"),
              MsgAnswer::Yes);
    // The one queued answer is spent, so the port falls back to No. The question is still
    // recorded, which makes two below.
    EXPECT_EQ(ports().Message().AskYesNo("again", "t"), MsgAnswer::No);
    EXPECT_EQ(rec.message.Questions().size(), 2u);
}

TEST(RecordingPorts, ScopeEndRestoresDefaults) {
    {
        // The recorders stay installed for the life of this object; the inner block ends it before
        // the last check.
        ScopedRecordingPorts rec;
        ports().Sound().PlaySync("a.stk");
        ports().Sound().StopAll();
        ports().Help().ShowTopic(310);
        ports().Help().ShowContents();
        ASSERT_EQ(rec.sound.Events().size(), 2u);
        EXPECT_EQ(rec.sound.Events()[0].kind, RecordingSoundPort::Event::Kind::Sync);
        EXPECT_EQ(rec.sound.Events()[0].path, "a.stk");
        // Opening the contents is logged in the same list under a marker value, so its order among
        // the topics is kept.
        EXPECT_EQ(rec.help.Topics(),
                  (std::vector<std::int32_t>{310, RecordingHelpPort::kContents}));
        EXPECT_EQ(dynamic_cast<RecordingSoundPort*>(&ports().Sound()), &rec.sound);
    }
    // The recorder is gone by now, so the check asks for the type of the installed port instead of
    // comparing addresses.
    EXPECT_EQ(dynamic_cast<RecordingSoundPort*>(&ports().Sound()), nullptr);
}

TEST(RecordingPorts, InputCodesShiftAndCtrl) {
    ScopedRecordingPorts rec;
    // Shift adds 1 and Ctrl adds 2, so both together give 3 and releasing Shift leaves 2.
    EXPECT_EQ(ShiftCtrlCode(ports().Input()), 0);
    rec.input.Press(Key::Shift);
    EXPECT_EQ(ShiftCtrlCode(ports().Input()), 1);
    rec.input.Press(Key::Control);
    EXPECT_EQ(ShiftCtrlCode(ports().Input()), 3);
    rec.input.Release(Key::Shift);
    EXPECT_EQ(ShiftCtrlCode(ports().Input()), 2);
    ports().Input().SetCursorPos({40, 50});
    EXPECT_EQ(ports().Input().CursorPos(), (ScreenPoint{40, 50}));
}

TEST(FakeClockTest, PacedWaitAdvancesAndYields) {
    ScopedRecordingPorts rec;
    EXPECT_TRUE(PacedWait(ports().Clock(), 250));
    EXPECT_EQ(rec.clock.Milliseconds(), 250);
    EXPECT_EQ(rec.clock.TimeWaited(), 250);
    // At least 25 yields in 250 ms means slices of at most 10 ms on average.
    EXPECT_GE(rec.clock.Yields(), 25);  // waits in slices, yielding each time

    // Nothing to wait for: one yield, no time passes.
    const int yields = rec.clock.Yields();
    EXPECT_TRUE(PacedWait(ports().Clock(), 0));
    EXPECT_EQ(rec.clock.Milliseconds(), 250);
    EXPECT_EQ(rec.clock.Yields(), yields + 1);
}

TEST(FakeClockTest, PacedWaitStopsWhenAskedDuringAYield) {
    ScopedRecordingPorts rec;
    bool stopRequested = false;
    // Time passes here only as the wait advances the fake clock, so the stop has to come from
    // inside it. The callback runs during a yield and sets the flag that the condition given to
    // PacedWait reads.
    rec.clock.OnYield([&] {
        if (rec.clock.Milliseconds() >= 100) stopRequested = true;  // the user clicked Stop
    });
    EXPECT_FALSE(PacedWait(ports().Clock(), 10000, [&] { return stopRequested; }));
    EXPECT_GE(rec.clock.Milliseconds(), 100);
    // The upper bound shows that the wait gives up within 100 ms of the request rather than
    // running its full 10,000 ms.
    EXPECT_LT(rec.clock.Milliseconds(), 200);
}

TEST(FakeClockTest, TimeOfDayMovesWithTheClockAcrossMidnight) {
    FakeClock clock;
    clock.SetStart({2024, 2, 28, 23, 59, 59, 500});
    EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 86399.5);
    // The 500 ms reach midnight on 29 February, and the added day reaches 1 March; in a common
    // year the date would be 2 March.
    clock.Advance(500 + 86400 * 1000);  // to midnight, then one more day (a leap year)
    const LocalDateTime d = clock.Now();
    EXPECT_EQ(d.year, 2024);
    EXPECT_EQ(d.month, 3);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.hour, 0);
    EXPECT_EQ(d.second, 0);
    EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 0.0);
}

// Writes each refresh or reload with its name to a log that the windows of a test share, so the
// order of calls can be compared as a whole. The log is held by reference and has to outlive the
// window.
class NamedWindow : public OpenWindow {
public:
    explicit NamedWindow(std::vector<std::string>& log, std::string id) : log_(log), id_(id) {}
    void RefreshWindow() override { log_.push_back("refresh " + id_); }
    void ReloadWindow() override { log_.push_back("reload " + id_); }
    std::function<void()> onRefresh;
    // Destroying the window destroys this handle too, which takes the window off the registry's
    // list.
    WindowRegistry::Registration registration;

protected:
    std::vector<std::string>& log_;
    std::string id_;
};

TEST(WindowRegistryTest, WalksByNameInOpeningOrder) {
    WindowRegistry registry;
    std::vector<std::string> log;
    NamedWindow a(log, "A"), b(log, "B"), c(log, "C");
    a.registration = registry.Register(a, "frmBankroll", Follows::Nothing);
    b.registration = registry.Register(b, "frmSummary", Follows::Nothing);
    c.registration = registry.Register(c, "frmBankroll", Follows::Nothing);
    EXPECT_EQ(registry.Count("frmBankroll"), 2u);
    EXPECT_EQ(registry.Count(), 3u);
    registry.RefreshAll("frmBankroll");
    // Without a name the walk takes every window in order of registration, so B comes between A
    // and C.
    registry.ReloadAll();
    EXPECT_EQ(log, (std::vector<std::string>{"refresh A", "refresh C", "reload A", "reload B",
                                             "reload C"}));
}

TEST(WindowRegistryTest, AWindowClosedDuringAWalkIsNeverTouched) {
    WindowRegistry registry;
    std::vector<std::string> log;
    auto first = std::make_unique<NamedWindow>(log, "first");
    auto second = std::make_unique<NamedWindow>(log, "second");
    auto third = std::make_unique<NamedWindow>(log, "third");
    first->registration = registry.Register(*first, "frmHands", Follows::Nothing);
    second->registration = registry.Register(*second, "frmHands", Follows::Nothing);
    third->registration = registry.Register(*third, "frmHands", Follows::Nothing);

    // While the first window refreshes (and yields), the user closes the second one.
    registry.ForEach("frmHands", [&](OpenWindow& w) {
        w.RefreshWindow();
        // The second window is next in the walk when it is destroyed. Its registration goes with
        // it, and the walk has to notice that before calling, since the object no longer exists.
        if (&w == first.get()) second.reset();
    });
    EXPECT_EQ(log, (std::vector<std::string>{"refresh first", "refresh third"}));
    EXPECT_EQ(registry.Count("frmHands"), 2u);

    // Moving a registration keeps the window on the list once.
    WindowRegistry::Registration moved = std::move(third->registration);
    // The handle that was moved from must be inactive, or destroying the third window and
    // releasing the new handle would both try to take it off the list.
    EXPECT_FALSE(third->registration.active());
    EXPECT_EQ(registry.Count(), 2u);
    moved.Release();
    EXPECT_EQ(registry.Count(), 1u);
}

// A refresh that walks the windows again (and opens one) while the outer walk goes on:
// each walk sees the windows open when it began, and later walks see them all.
TEST(WindowRegistryTest, AWalkInsideAWalkSeesTheWindowsOpenWhenItBegan) {
    WindowRegistry registry;
    std::vector<std::string> log;
    NamedWindow a(log, "A"), b(log, "B"), late(log, "late");
    a.registration = registry.Register(a, "frmHands", Follows::Nothing);
    b.registration = registry.Register(b, "frmSummary", Follows::Nothing);
    registry.ForEach({}, [&](OpenWindow& w) {
        w.RefreshWindow();
        // Only A starts the inner walk, so it runs once and the late window is registered once.
        if (&w != &a) return;
        registry.ForEach({}, [&](OpenWindow& inner) {
            inner.ReloadWindow();
            // The late window joins while both walks are under way. Neither reaches it, although
            // the empty name would let it through.
            if (&inner == &a)
                late.registration = registry.Register(late, "frmHands", Follows::Nothing);
        });
    });
    EXPECT_EQ(log, (std::vector<std::string>{"refresh A", "reload A", "reload B", "refresh B"}));
    log.clear();
    registry.RefreshAll("frmHands");
    // The second round shows that the nested walks left the list in order, with the late window on
    // it once.
    registry.RefreshAll("frmHands");
    EXPECT_EQ(log,
              (std::vector<std::string>{"refresh A", "refresh late", "refresh A", "refresh late"}));
}

TEST(WindowRegistryTest, ForEachOfPicksTheWindowsOfAType) {
    struct Special : NamedWindow {
        using NamedWindow::NamedWindow;
        int printed = 0;
    };
    WindowRegistry registry;
    std::vector<std::string> log;
    NamedWindow plain(log, "plain");
    Special special(log, "special");
    plain.registration = registry.Register(plain, "frmBankroll", Follows::Nothing);
    special.registration = registry.Register(special, "frmBankroll", Follows::Nothing);
    // Both windows share the name, so the choice rests on the type: plain is no Special and could
    // not be passed to the callback.
    registry.ForEachOf<Special>("frmBankroll", [](Special& s) { ++s.printed; });
    EXPECT_EQ(special.printed, 1);
}

}  // namespace
}  // namespace kv
