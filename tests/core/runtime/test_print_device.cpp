// The printer object's rules for the print position, pages and documents, seen
// through the recording device.
#include <gtest/gtest.h>

#include "ports/recording_print_device.h"
#include "runtime/run_time_error.h"

namespace kv {
namespace {

using Kind = PrintOp::Kind;

// A print that stays on the line moves only X, by the width of its text. A print with the default
// line end sets X to 0 and moves Y down by one text height.
TEST(PrintDeviceTest, PrintMovesThePositionLikeThePrinterObject) {
    RecordingPrintDevice printer;
    printer.SetFontName("Arial");
    printer.SetFontSize(9);
    const double line = printer.TextHeight("X");
    // With a height of 0 the checks on Y below would hold even if the position never moved down.
    ASSERT_GT(line, 0);

    printer.SetCurrentX(100);
    printer.SetCurrentY(500);
    printer.Print("High:  ", PrintLineEnd::Stay);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 100 + printer.TextWidth("High:  "));
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 500);
    printer.SetForeColor(0xFF0000);  // blue
    printer.Print("1,234.");
    // X goes back to 0, not to the 100 where this line of text began.
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 500 + line);
    printer.PrintEmptyLine();
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 500 + 2 * line);

    const PrintOp* high = printer.FindText("High:  ");
    const PrintOp* amount = printer.FindText("1,234.");
    ASSERT_NE(high, nullptr);
    ASSERT_NE(amount, nullptr);
    EXPECT_DOUBLE_EQ(high->x1, 100);
    EXPECT_DOUBLE_EQ(amount->x1, 100 + printer.TextWidth("High:  "));
    EXPECT_DOUBLE_EQ(amount->y1, 500);
    // Each text keeps the pen of the moment it was printed, so the later colour change leaves this
    // one at 0.
    EXPECT_EQ(high->pen.color, 0u);
    EXPECT_EQ(amount->pen.color, 0xFF0000u);
    EXPECT_EQ(amount->font.size, 9);
    EXPECT_EQ(printer.Texts().size(), 2u);  // the empty line prints no text
}

TEST(PrintDeviceTest, ALineBreakInsideATextGoesBackToTheLeftEdge) {
    RecordingPrintDevice printer;
    const double line = printer.TextHeight("X");
    // CR LF counts as one break and the lone CR as another, which makes three lines: a, b and c.
    EXPECT_DOUBLE_EQ(printer.TextHeight("a\r\nb\rc"), 3 * line);
    // The width of a text with breaks is that of its widest line, not the sum of its lines.
    EXPECT_DOUBLE_EQ(printer.TextWidth("ab\nabcd"), printer.TextWidth("abcd"));
    printer.SetCurrentX(300);
    printer.Print("first\r\nsecond", PrintLineEnd::Stay);
    const PrintOp* second = printer.FindText("second");
    ASSERT_NE(second, nullptr);
    // The break drops the starting X of 300. Y began at 0, so the second piece lies exactly one
    // line height down, and Stay leaves X at the end of that piece.
    EXPECT_DOUBLE_EQ(second->x1, 0);
    EXPECT_DOUBLE_EQ(second->y1, line);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), printer.TextWidth("second"));
}

TEST(PrintDeviceTest, ShapesLeaveThePositionAtTheirLastCorner) {
    RecordingPrintDevice printer;
    printer.SetForeColor(0x00FF00);
    // The position ends at the second corner as given, so Y becomes 600 although 900 is the larger
    // value.
    printer.FillBox(100, 900, 5000, 600, 0xFF0000);  // a band drawn from bottom to top
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 5000);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 600);
    printer.Box(0, 0, 10, 20);
    printer.SetDrawWidth(5);
    printer.SetDrawStyle(PrintPenStyle::Dot);
    printer.Line(1, 2, 3, 4);
    printer.LineTo(7, 8, 0x0000FF);
    printer.Point(9, 10);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 9);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 10);

    const auto& ops = printer.Ops();
    // Five drawing calls make six entries, because the first one also opens the document; the
    // setters record nothing. The size must hold before the entries are read by index.
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[0].kind, Kind::BeginDoc);
    EXPECT_EQ(ops[1].kind, Kind::Fill);
    EXPECT_EQ(ops[1].pen.color, 0xFF0000u);
    EXPECT_EQ(ops[1].pen.style, PrintPenStyle::Solid);
    EXPECT_EQ(ops[2].kind, Kind::Box);
    EXPECT_EQ(ops[2].pen.color, 0x00FF00u);  // the text colour when none is given
    // The box was drawn before the width was set to 5, so it keeps width 1.
    EXPECT_EQ(ops[2].pen.width, 1);
    EXPECT_EQ(ops[3].kind, Kind::Line);
    EXPECT_EQ(ops[3].pen.width, 5);
    EXPECT_EQ(ops[3].pen.style, PrintPenStyle::Dot);
    EXPECT_EQ(ops[4].kind, Kind::Line);
    EXPECT_DOUBLE_EQ(ops[4].x1, 3);  // from the end of the previous line
    EXPECT_DOUBLE_EQ(ops[4].y1, 4);
    EXPECT_EQ(ops[4].pen.color, 0x0000FFu);
    EXPECT_EQ(ops[5].kind, Kind::Point);
    EXPECT_EQ(ops[5].pen.width, 5);
}

TEST(PrintDeviceTest, PagesAndDocuments) {
    RecordingPrintDevice printer;
    EXPECT_EQ(printer.Page(), 0);
    printer.EndDoc();  // nothing open: nothing happens
    printer.KillDoc();
    EXPECT_TRUE(printer.Ops().empty());

    printer.SetFontSize(15);
    printer.Print("page one");
    EXPECT_TRUE(printer.DocumentOpen());
    printer.NewPage();
    // The first print opened the document on page 1, and the new page puts Y back at 0.
    EXPECT_EQ(printer.Page(), 2);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 0);
    printer.SetCurrentY(1000);
    printer.Print("page two");
    ASSERT_EQ(printer.TextsOnPage(2).size(), 1u);
    EXPECT_EQ(printer.TextsOnPage(2)[0]->text, "page two");
    // The document is still open here, so its pages count before it is ended.
    EXPECT_EQ(printer.PagesOfLastDocument(), 2);
    printer.EndDoc();
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_EQ(printer.DocumentsEnded(), 1);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 0);

    // The font stays for the next document, which starts on its own page 1.
    printer.Print("next job");
    EXPECT_EQ(printer.FindText("next job")->font.size, 15);
    // The calls at the start that found nothing open used up no document number.
    EXPECT_EQ(printer.FindText("next job")->document, 2);
    EXPECT_EQ(printer.FindText("next job")->page, 1);
    printer.KillDoc();
    EXPECT_EQ(printer.Ops().back().kind, Kind::KillDoc);
    // A killed document does not count as ended, so the count stays at 1.
    EXPECT_EQ(printer.DocumentsEnded(), 1);
}

TEST(PrintDeviceTest, APrinterFaultRaisesAndLeavesNoDocumentOpen) {
    RecordingPrintDevice printer;
    // The fault strikes when the next print has to open a document, and only once: the print after
    // it works.
    printer.FailNextDocument();
    try {
        printer.Print("lost");
        FAIL() << "no error raised";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.code(), 482);
        EXPECT_EQ(e.description(), "Printer error");
    }
    EXPECT_FALSE(printer.DocumentOpen());
    printer.Print("works again");
    EXPECT_TRUE(printer.DocumentOpen());
    // The text of the failed print was not recorded.
    EXPECT_EQ(printer.Texts(), (std::vector<std::string>{"works again"}));
}

TEST(PrintDeviceTest, SplitPrintLines) {
    // There is one more line than there are breaks, so an empty text is one empty line and a break
    // at the end adds an empty last line.
    EXPECT_EQ(SplitPrintLines("").size(), 1u);
    EXPECT_EQ(SplitPrintLines("a\r\n\r\nb").size(), 3u);
    EXPECT_EQ(SplitPrintLines("a\r").size(), 2u);
    EXPECT_EQ(SplitPrintLines("a\n\rb").size(), 3u);  // LF then CR: two breaks
}

}  // namespace
}  // namespace kv
