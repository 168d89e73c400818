#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "rollfiles/roll_print.h"
#include "rollfiles_fixture.h"
#include "state/game_state.h"

namespace kv {
namespace {

class RollPrintTest : public test::RollFilesGame {
public:
    RecordingPrintingPort* port = nullptr;
    RecordingScreenPort* screen = nullptr;
    void SetUp() override {
        RollFilesGame::SetUp();
        auto printing = std::make_unique<RecordingPrintingPort>();
        port = printing.get();
        ports().SetPrinting(std::move(printing));
        auto recordingScreen = std::make_unique<RecordingScreenPort>();
        screen = recordingScreen.get();
        ports().SetScreen(std::move(recordingScreen));
    }
    void TearDown() override {
        ports().SetScreen(nullptr);
        ports().SetPrinting(nullptr);
        RollFilesGame::TearDown();
    }
    RecordingPrintDevice& Device() { return port->Device(); }
    bool Printed(const std::string& text) { return Device().FindText(text) != nullptr; }
};

TEST_F(RollPrintTest, RefusalsComeBeforeAnyJob) {
    PrintDiceRolls(10);
    EXPECT_EQ(shown.back().text, "There are no dice rolls to print.");
    EXPECT_EQ(shown.back().title, "Print Dice Rolls");
    OpenRolls(Rolls(5));
    gs().RollPrintTemplate = "Roll#";
    PrintDiceRolls(10);
    EXPECT_EQ(shown.back().text.substr(0, 30), "You must include one or more p");
    // No at "print all?" with nothing selected (the slot after the last roll): the count
    // is 0, the confirmation says so, and a Yes prints nothing.
    gs().RollPrintTemplate = "Roll# (Die1.Die2) Total";
    Select(6, 6);
    Reply(7);  // not all: the selection
    Reply(7);  // no renumbering
    Reply(6);  // ready
    PrintDiceRolls(10);
    EXPECT_EQ(shown.back().text.substr(0, 33), "Number of rolls to be printed: 0\r");
    EXPECT_NE(shown.back().text.find(" 0 page(s)."), std::string::npos);
    EXPECT_TRUE(Device().Ops().empty());
    // A line wider than the page leaves no column: text 10 and no job.
    gs().RollPrintTemplate = std::string(60, 'W') + "Total";
    Reply(6);
    PrintDiceRolls(20);
    EXPECT_EQ(shown.back().text, "An error has occurred which prevents printing.");
    EXPECT_EQ(shown.back().title, "Error");
    EXPECT_NE(LastErrorText().find("occurred at: Dice Roll File Print"), std::string::npos);
    EXPECT_TRUE(Device().Ops().empty());
}

// The busy pointer shows from the start of the command, and the normal one is back once it
// ends, whether it printed or refused.
TEST_F(RollPrintTest, TheBusyPointerLastsTheCommand) {
    using P = MousePointer;
    PrintDiceRolls(10);  // refused: no rolls
    EXPECT_EQ(Device().DocumentsEnded(), 0);
    EXPECT_EQ(screen->Pointers(), (std::vector<P>{P::Hourglass, P::Default}));
    OpenRolls(Rolls(5));
    Reply(6);  // all rolls
    Reply(6);  // ready
    PrintDiceRolls(10);
    EXPECT_EQ(Device().DocumentsEnded(), 1);
    EXPECT_EQ(screen->Pointers(),
              (std::vector<P>{P::Hourglass, P::Default, P::Hourglass, P::Default}));
}

TEST_F(RollPrintTest, SelectedRollsRenumberedWithPagesAndHighlights) {
    std::vector<std::uint8_t> rolls = Rolls(20);
    rolls[9] = DiceRollByte(3, 4);
    OpenRolls(rolls);
    GameState& g = gs();
    g.RollHiLite(3, 4) = -1;
    g.PrintPositiveColor = 9;
    Select(12, 8);
    Reply(7);  // not all: the selection 8 to 12
    Reply(6);  // renumber from 1
    Reply(6);  // ready to print
    PrintDiceRolls(10);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 1].text.substr(0, 33), "Number of rolls to be printed: 5\r");
    EXPECT_NE(shown.back().text.find(" 1 page(s)."), std::string::npos);
    EXPECT_EQ(Device().DocumentsEnded(), 1);
    EXPECT_TRUE(Printed("Kestrova Dice Roll File"));
    EXPECT_TRUE(Printed("Roll file:  rolls.rol"));
    for (const char* n : {"1", "2", "3", "4", "5"}) EXPECT_TRUE(Printed(n)) << n;
    EXPECT_FALSE(Printed("12"));
    // Roll 10 (renumbered 3) is highlighted: its total prints red in the basic style, its
    // number grey; the other rolls print black.
    auto colourOf = [this](const std::string& text) {
        std::vector<std::uint32_t> colours;
        for (const PrintOp& op : Device().Ops())
            if (op.kind == PrintOp::Kind::Text && op.text == text) colours.push_back(op.pen.color);
        return colours;
    };
    const auto threes = colourOf("3");
    EXPECT_NE(std::find(threes.begin(), threes.end(), 0x808080u), threes.end());
    const auto sevens = colourOf("7");
    EXPECT_NE(std::find(sevens.begin(), sevens.end(), 0x0000FFu), sevens.end());
    const auto opens = colourOf("(");
    EXPECT_EQ(std::count(opens.begin(), opens.end(), 0x0000FFu), 1);
    EXPECT_EQ(std::count(opens.begin(), opens.end(), 0u), 4);
}

// Renumbered, the roll numbers print 1 upwards, each in dark grey; a highlighted roll
// prints red in the basic style and in its total's colour in the multi-column style.
TEST_F(RollPrintTest, RollNumbersAreGreyAndTheHighlightFollowsTheListStyle) {
    const struct {
        const char* style;
        std::int32_t display;
        std::uint32_t highlight;
        const char* layout;
    } styles[] = {
        {"basic", 8 | 1 | 2 | 4 | 16, 0x0000FFu, "Roll# (Die1.Die2) Total"},
        {"multi-column", 1 | 2 | 4 | 16, 0x563412u, "Roll# (Die1.Die2) Total"},
        {"the number last", 8 | 1 | 2 | 4 | 16, 0x0000FFu, "(Die1.Die2) Total Roll#"},
    };
    for (const auto& style : styles) {
        SCOPED_TRACE(style.style);
        std::vector<std::uint8_t> rolls = Rolls(20);
        rolls[9] = DiceRollByte(3, 4);
        OpenRolls(rolls);
        GameState& g = gs();
        g.RollListDisplay = style.display;
        g.RollPrintTemplate = style.layout;
        g.RollTotalColors(0, 5) = 0x563412;  // the colour of total 7
        g.RollHiLite(3, 4) = -1;
        g.PrintPositiveColor = 9;
        Select(12, 8);
        const std::size_t from = Device().Ops().size();
        Reply(7);  // the selection 8 to 12
        Reply(6);  // renumbered from 1
        Reply(6);  // ready
        PrintDiceRolls(10);
        std::vector<std::string> numbers;
        std::vector<std::uint32_t> opens;
        for (std::size_t i = from; i < Device().Ops().size(); ++i) {
            const PrintOp& op = Device().Ops()[i];
            if (op.kind != PrintOp::Kind::Text) continue;
            if (op.pen.color == 0x808080u) numbers.push_back(op.text);
            if (op.text == "(") opens.push_back(op.pen.color);
        }
        EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
        EXPECT_EQ(opens, (std::vector<std::uint32_t>{0, 0, style.highlight, 0, 0}));
    }
}

// A printer that fails on the second page: text 10, and the first page stays in the open
// job, neither thrown away nor sent; the next print command sends it before its own job.
TEST_F(RollPrintTest, AFailurePartWayKeepsThePagesDrawn) {
    OpenRolls(Rolls(3000));
    Device().FailAtPage(2);
    Reply(6);  // all rolls
    Reply(6);  // ready
    PrintDiceRolls(6);
    EXPECT_EQ(shown.back().text, "An error has occurred which prevents printing.");
    EXPECT_NE(LastErrorText().find("occurred at: Dice Roll File Print"), std::string::npos);
    const auto killed =
        std::count_if(Device().Ops().begin(), Device().Ops().end(),
                      [](const PrintOp& op) { return op.kind == PrintOp::Kind::KillDoc; });
    EXPECT_EQ(killed, 0);
    EXPECT_TRUE(Device().DocumentOpen());
    EXPECT_EQ(Device().DocumentsEnded(), 0);
    const auto firstPage = Device().TextsOnPage(1);
    EXPECT_FALSE(firstPage.empty());
    const std::size_t kept = Device().Ops().size();

    Reply(6);
    Reply(6);
    PrintDiceRolls(6);
    ASSERT_EQ(Device().DocumentsEnded(), 2);
    // The kept job ends first, with its page as drawn; the new job follows whole.
    const auto& ops = Device().Ops();
    ASSERT_GT(ops.size(), kept);
    EXPECT_EQ(ops[kept].kind, PrintOp::Kind::EndDoc);
    EXPECT_EQ(ops[kept].document, 1);
    EXPECT_EQ(ops.back().kind, PrintOp::Kind::EndDoc);
    EXPECT_EQ(ops.back().document, 2);
    EXPECT_GE(Device().PagesOfLastDocument(), 2);
}

// A column takes a line as long as the line and the bottom band, one line each, reach at
// most to the page's height: on a page exactly that high the column's last line is printed
// in it, the next roll starts the next column.
TEST_F(RollPrintTest, ALineThatJustFitsStaysInItsColumn) {
    PrintDevice& d = Device();
    d.SetFontName("Arial");
    d.SetFontSize(15);
    const double h15 = d.TextHeight(" ");
    d.SetFontSize(9);
    const double h9 = d.TextHeight(" ");
    d.SetFontSize(20);
    const double h2 = d.TextHeight("2");
    const double top = std::nearbyint(2 * h15 + 3 * h9);
    constexpr int kLines = 12;
    double y = top;
    for (int i = 0; i < kLines - 1; ++i) y += h2;  // the top of the column's last line
    Device().SetGeometry({12240, 15840, 11521, y + 2 * h2});
    OpenRolls(Rolls(kLines + 1));
    Reply(6);  // all rolls
    Reply(6);  // ready
    PrintDiceRolls(20);
    ASSERT_EQ(Device().DocumentsEnded(), 1);
    std::vector<const PrintOp*> numbers;
    for (const PrintOp& op : Device().Ops())
        if (op.kind == PrintOp::Kind::Text && op.pen.color == 0x808080u) numbers.push_back(&op);
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(kLines + 1));
    for (int i = 0; i < kLines; ++i)
        EXPECT_EQ(numbers[static_cast<std::size_t>(i)]->x1, numbers[0]->x1) << i;
    EXPECT_DOUBLE_EQ(numbers[kLines - 1]->y1, y);
    EXPECT_GT(numbers[kLines]->x1, numbers[0]->x1);
}

// A bad byte prints like any roll: faces 0 to 7 as they stand, the pair (0, 0) taking the
// flag of the highlight table (some pair highlighted) as its own highlight.
TEST_F(RollPrintTest, BadBytesPrintWithTheHighlightOfTheirPair) {
    OpenRolls({0, DiceRollByte(3, 7), DiceRollByte(7, 3), DiceRollByte(3, 4)});
    GameState& g = gs();
    g.RollHiLite(3, 4) = -1;
    g.RollHiLite(0, 0) = -1;
    g.RollListDisplay |= 8;  // basic style: highlights in red
    g.PrintPositiveColor = 9;
    Reply(6);  // all rolls
    Reply(6);  // ready
    PrintDiceRolls(10);
    ASSERT_EQ(Device().DocumentsEnded(), 1);
    EXPECT_NE(shown.back().text, "An error has occurred which prevents printing.");
    std::vector<std::uint32_t> opens;
    for (const PrintOp& op : Device().Ops())
        if (op.kind == PrintOp::Kind::Text && op.text == "(") opens.push_back(op.pen.color);
    EXPECT_EQ(opens, (std::vector<std::uint32_t>{0x0000FFu, 0u, 0u, 0x0000FFu}));
    EXPECT_TRUE(Printed("7"));
}

// A printer whose text has no height or no width gives no rolls to a page.
TEST(RollPrintLayoutRules, NoLineMeasuredLeavesNoRollsPerPage) {
    class FlatDevice : public RecordingPrintDevice {
    public:
        bool noWidth = false, noHeight = false;

    protected:
        TextExtent Measure(const PrintFont& font, std::string_view line) const override {
            TextExtent e = RecordingPrintDevice::Measure(font, line);
            if (noWidth) e.width = 0;
            if (noHeight) e.height = 0;
            return e;
        }
    };
    for (const auto& [noWidth, noHeight] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        FlatDevice d;
        d.noWidth = noWidth;
        d.noHeight = noHeight;
        const RollPrintLayout l = MeasureRollPrint(d, "Roll# (Die1.Die2) Total", 10);
        const bool fits = !noWidth && !noHeight;
        EXPECT_EQ(l.RollsPerPage() > 0, fits) << noWidth << noHeight;
        EXPECT_GE(l.columns, 0) << noWidth << noHeight;
        EXPECT_GE(l.rowsPerPage, 0) << noWidth << noHeight;
    }
}

// Two printers, the wide one current.
class TwoPrinters : public PrintingPort {
public:
    std::vector<std::string> Printers() const override { return {"Wide", "Narrow"}; }
    std::string CurrentPrinter() const override { return current; }
    void SetCurrentPrinter(const std::string& name) override { current = name; }
    PrintDevice& Printer() override { return current == "Wide" ? wide : narrow; }
    std::string current = "Wide";
    RecordingPrintDevice wide, narrow;
};

// Answers Yes to every box, and picks the narrow printer in the confirmation's list.
class PickNarrow : public MessagePort {
public:
    MessageReply Show(const MessageRequest& request) override {
        texts.push_back(request.text);
        MessageReply r;
        r.result = MsgAnswer::Yes;
        if (request.options & MsgFlags::PrinterList) ports().Printing().SetCurrentPrinter("Narrow");
        return r;
    }
    std::vector<std::string> texts;
};

// Another printer chosen in the confirmation: its own page decides the layout, and a job
// it still held is ended before the rolls are printed.
TEST_F(RollPrintTest, AnotherPrinterChosenPrintsOnItsOwnPage) {
    auto two = std::make_unique<TwoPrinters>();
    TwoPrinters& printers = *two;
    ports().SetPrinting(std::move(two));
    printers.narrow.SetGeometry({6000, 15840, 5000, 15120});
    printers.narrow.Print("left over");  // a job the narrow printer still holds
    ports().SetMessage(std::make_unique<PickNarrow>());
    OpenRolls(Rolls(5));
    PrintDiceRolls(10);
    EXPECT_EQ(printers.wide.DocumentsEnded(), 0);
    ASSERT_EQ(printers.narrow.DocumentsEnded(), 2);
    const RollPrintLayout narrow = MeasureRollPrint(printers.narrow, gs().RollPrintTemplate, 10);
    const RollPrintLayout wide = MeasureRollPrint(printers.wide, gs().RollPrintTemplate, 10);
    ASSERT_NE(narrow.left, wide.left);
    const PrintOp* first = nullptr;
    for (const PrintOp& op : printers.narrow.Ops())
        if (op.kind == PrintOp::Kind::Text && op.document == 2 && op.text == "1" &&
            op.pen.color == 0x808080u)
            first = &op;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x1, narrow.left + 80);
}

// Another printer chosen in the confirmation whose page is too narrow for one column (its
// printable width is below the 200 twips of the margins): text 10, and no roll printed.
TEST_F(RollPrintTest, AnotherPrinterTooNarrowForAColumnPrintsNothing) {
    auto two = std::make_unique<TwoPrinters>();
    TwoPrinters& printers = *two;
    ports().SetPrinting(std::move(two));
    printers.narrow.SetGeometry({6000, 15840, 150, 15120});
    auto pick = std::make_unique<PickNarrow>();
    const PickNarrow& boxes = *pick;
    ports().SetMessage(std::move(pick));
    OpenRolls(Rolls(5));
    PrintDiceRolls(10);
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.back(), "An error has occurred which prevents printing.");
    EXPECT_EQ(printers.wide.DocumentsEnded(), 0);
    for (const PrintOp& op : printers.narrow.Ops())
        EXPECT_NE(op.kind, PrintOp::Kind::Text) << op.text;
}

// The renumber question comes for a selection from roll 2 on, the last roll alone too,
// and never for one from roll 1.
TEST_F(RollPrintTest, TheRenumberQuestionForEverySelectionBeyondRollOne) {
    OpenRolls(Rolls(6));
    struct Case {
        std::int32_t anchor, next;
        bool asked;
    } cases[] = {{1, 3, false}, {2, 2, true}, {4, 2, true}, {3, 6, true}, {6, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anchor << "-" << c.next);
        Select(c.anchor, c.next);
        const std::size_t before = shown.size();
        Reply(7);               // not all: the selection
        if (c.asked) Reply(7);  // keep the file's numbers
        Reply(6);               // ready to print
        PrintDiceRolls(10);
        ASSERT_EQ(shown.size(), before + (c.asked ? 3u : 2u));
        const std::string expected =
            "Number of rolls to be printed: " + std::to_string(std::abs(c.next - c.anchor) + 1) +
            "\r";
        EXPECT_EQ(shown.back().text.substr(0, expected.size()), expected);
    }
}

TEST_F(RollPrintTest, ManyRollsRunIntoColumnsAndPages) {
    OpenRolls(Rolls(3000));
    Reply(6);  // all rolls: no renumber question
    Reply(6);
    PrintDiceRolls(6);
    EXPECT_GE(Device().PagesOfLastDocument(), 2);
    // The first page's lines run down from below the header, not along the bottom.
    const auto firstPage = Device().TextsOnPage(1);
    const auto lines = std::count_if(firstPage.begin(), firstPage.end(), [](const PrintOp* op) {
        return op->text == "(" && op->y1 < 2000;
    });
    EXPECT_GT(lines, 0);
    bool pageTwo = false;
    for (const PrintOp* op : Device().TextsOnPage(2)) pageTwo = pageTwo || op->text == "2";
    EXPECT_TRUE(pageTwo);
    const RollPrintLayout layout = MeasureRollPrint(Device(), gs().RollPrintTemplate, 6);
    EXPECT_GT(layout.columns, 1);
    EXPECT_EQ(RollPrintPages(1, layout), 1);
    EXPECT_EQ(RollPrintPages(layout.RollsPerPage() + 1, layout), 2);
    EXPECT_EQ(ClampRollPrintFontSize(3), 6);
    EXPECT_EQ(ClampRollPrintFontSize(30), 20);
}

// Every position of a printout, by the page layout's rules, at 20 points on a printable
// width of 11521 twips (odd, so that a half twip of centring shows): the sample line
// "9999999 (6.6) 99    " gives the column width W, two columns fit (11321 div W), centred
// at L = nearest((width - 2 W) / 2); the header's lines, its page number 100 twips from
// the right, the frame, the lines of each column from its top and the lines between the
// columns, and the second page.
TEST_F(RollPrintTest, EveryPositionOfThePage) {
    PrintDevice& d = Device();
    Device().SetGeometry({12240, 15840, 11521, 15120});
    const double sw = d.ScaleWidth(), sh = d.ScaleHeight();
    auto at = [&d](double size) -> PrintDevice& {
        d.SetFontName("Arial");
        d.SetFontSize(size);
        return d;
    };
    const double w = std::nearbyint(at(20).TextWidth("9999999 (6.6) 99    "));
    const double h2 = at(20).TextHeight("2");
    const double h15 = at(15).TextHeight(" "), h9 = at(9).TextHeight(" ");
    const auto columns = static_cast<int>(std::nearbyint(sw - 200) / w);
    ASSERT_EQ(columns, 2);
    const double left = std::nearbyint((sw - columns * w) / 2);
    const double top = std::nearbyint(2 * h15 + 3 * h9);
    // The rolls a column holds: lines from its top while a line and the bottom band fit.
    const int perColumn = static_cast<int>(std::floor((sh - 2 * h2 - top) / h2)) + 1;
    const int rolls = columns * perColumn + 3;
    OpenRolls(Rolls(static_cast<std::size_t>(rolls)));
    Reply(6);  // all rolls
    Reply(6);  // ready
    PrintDiceRolls(20);
    ASSERT_EQ(Device().DocumentsEnded(), 1);
    ASSERT_EQ(Device().PagesOfLastDocument(), 2);
    // The confirmation counts pages by rows of nearest(height - header - line) div T.
    const double headerHeight = std::nearbyint(3 * h9 + std::nearbyint(2 * h15));
    const auto rowsPerPage =
        static_cast<std::int64_t>(std::nearbyint(sh - headerHeight - h2) / std::nearbyint(h2));
    const std::int64_t pages = (rolls + rowsPerPage * columns - 1) / (rowsPerPage * columns);
    EXPECT_NE(
        shown.back().text.find(", this should result in " + std::to_string(pages) + " page(s)."),
        std::string::npos);

    for (int page = 1; page <= 2; ++page) {
        const auto texts = Device().TextsOnPage(page);
        auto find = [&texts](const std::string& text) -> const PrintOp* {
            for (const PrintOp* op : texts)
                if (op->text == text) return op;
            return nullptr;
        };
        const PrintOp* title = find("Kestrova Dice Roll File");
        ASSERT_NE(title, nullptr) << page;
        EXPECT_EQ(title->font.size, 15);
        EXPECT_EQ(title->x1, std::trunc(std::nearbyint(sw - at(15).TextWidth(title->text)) / 2))
            << page;
        EXPECT_NEAR(title->y1, h15, 1e-6) << page;  // below an empty line
        const std::string number = std::to_string(page);
        const PrintOp* pageNumber = nullptr;
        for (const PrintOp* op : texts)
            if (op->text == number && op->font.size == 15) pageNumber = op;
        ASSERT_NE(pageNumber, nullptr) << page;
        EXPECT_EQ(pageNumber->x1, sw - at(15).TextWidth(number) - 100) << page;
        EXPECT_NEAR(pageNumber->y1, title->y1, 1e-6) << page;
        // The date and time, then the file's name, centred at 9 points.
        const PrintOp* date = texts[2];
        EXPECT_EQ(date->font.size, 9);
        EXPECT_EQ(date->x1, std::trunc(std::nearbyint(sw - at(9).TextWidth(date->text)) / 2))
            << page;
        EXPECT_NEAR(date->y1, 2 * h15, 1e-6) << page;
        const PrintOp* file = find("Roll file:  rolls.rol");
        ASSERT_NE(file, nullptr) << page;
        EXPECT_EQ(file->x1, std::trunc(std::nearbyint(sw - at(9).TextWidth(file->text)) / 2))
            << page;
        EXPECT_NEAR(file->y1, 2 * h15 + h9, 1e-6) << page;
        // The roll numbers (grey) start each column's lines at its top.
        std::vector<const PrintOp*> numbers;
        for (const PrintOp* op : texts)
            if (op->pen.color == 0x808080u) numbers.push_back(op);
        const int onPage = page == 1 ? columns * perColumn : 3;
        ASSERT_EQ(static_cast<int>(numbers.size()), onPage) << page;
        for (int i = 0; i < onPage; ++i) {
            const int column = i / perColumn, row = i % perColumn;
            EXPECT_EQ(numbers[static_cast<std::size_t>(i)]->text,
                      std::to_string((page - 1) * columns * perColumn + i + 1));
            EXPECT_EQ(numbers[static_cast<std::size_t>(i)]->x1, left + 80 + column * w)
                << page << " " << i;
            EXPECT_NEAR(numbers[static_cast<std::size_t>(i)]->y1, top + row * h2, 1e-6)
                << page << " " << i;
        }
    }
    // The frame of each page, and the line between the columns of the full page.
    std::vector<const PrintOp*> boxes, lines;
    for (const PrintOp& op : Device().Ops()) {
        if (op.kind == PrintOp::Kind::Box) boxes.push_back(&op);
        if (op.kind == PrintOp::Kind::Line) lines.push_back(&op);
    }
    ASSERT_EQ(boxes.size(), 2u);
    for (const PrintOp* box : boxes) {
        EXPECT_EQ(box->x1, left);
        EXPECT_NEAR(box->y1, 2 * h15 + 3 * h9, 1e-6);
        EXPECT_EQ(box->x2, left + columns * w);
        EXPECT_NEAR(box->y2, sh - h2, 1e-6);
        EXPECT_EQ(box->pen.color, 0u);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->page, 1);
    EXPECT_EQ(lines[0]->x1, left + w);
    EXPECT_EQ(lines[0]->x2, left + w);
    EXPECT_NEAR(lines[0]->y1, sh - h2, 1e-6);
    EXPECT_NEAR(lines[0]->y2, top, 1e-6);
}

}  // namespace
}  // namespace kv
