// The hot-key grid's editing rules on the game's hot-key table, and the printed list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "autobet/hot_key_grid.h"
#include "autobet/hot_key_print.h"
#include "ports/ports.h"
#include "ports/printing_port.h"
#include "ports/recording_print_device.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv {
namespace {

// Gives each test a fresh game and fresh shared grid state, and shows the table as strings of
// letters. Letters() and Selected() both read in row order, so one comparison checks order and
// content together.
class HotKeyGridTest : public test::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        // The focus row and the copied rows live in this shared object and outlast any one
        // HotKeyGrid, so without the reset they would carry over from test to test.
        hotKeyShared() = HotKeyShared{};
    }
    // Rows by letter: "ABC" gives A, B and C, each with a path and a description of its own.
    static void SetRows(const std::string& letters) {
        GameState& g = gs();
        // Rows count from 1 and entry 0 is a filler, so the table has one entry more than
        // HotKeyCount, which must be set to match.
        g.HotKeys.assign(letters.size() + 1, {});
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const std::string l(1, letters[i]);
            // Fields 1 to 3 are letter, path and description. Field 4 starts as "0", the same
            // value InsertHotKey gives a new row.
            g.HotKeys[i + 1] = {"", l, "/bets/" + l + ".bet", "run " + l, "0"};
        }
        g.HotKeyCount = static_cast<std::int32_t>(letters.size());
    }
    static std::string Letters() {
        std::string s;
        for (std::int32_t r = 1; r <= gs().HotKeyCount; ++r)
            s += gs().HotKeys[static_cast<std::size_t>(r)][1];
        return s;
    }
    // Lists the selected rows from top to bottom, whatever the order of the clicks.
    static std::string Selected() {
        std::string s;
        for (std::int32_t r = 1; r <= gs().HotKeyCount; ++r)
            if (HotKeySelected(r)) s += gs().HotKeys[static_cast<std::size_t>(r)][1];
        return s;
    }
    // The first flag is Shift and the second Ctrl.
    static constexpr HotKeyModifiers kNone{};
    static constexpr HotKeyModifiers kShift{true, false, false};
    static constexpr HotKeyModifiers kCtrl{false, true, false};
};

TEST_F(HotKeyGridTest, ClicksSelectLikeAListBox) {
    SetRows("ABCDEF");
    HotKeyGrid grid;
    grid.Click(2, kNone);
    EXPECT_EQ(Selected(), "B");
    grid.Click(5, kShift);
    EXPECT_EQ(Selected(), "BCDE");
    grid.Click(4, kCtrl);
    EXPECT_EQ(Selected(), "BCE");
    EXPECT_EQ(HotKeyGrid::FocusRow(), 4);
    // A Ctrl-click moves the anchor even when it deselects the row, as it did with row 4 here.
    EXPECT_EQ(grid.AnchorRow, 4);
    // Shift-click upwards from the anchor adds rows and deselects none.
    grid.Click(1, kShift);
    // The anchor row itself keeps its state: from anchor 4 the click on row 1 adds A to C, D stays
    // deselected and E stays selected.
    EXPECT_EQ(Selected(), "ABCE");
    // Ctrl with Shift is neither: a plain click.
    grid.Click(6, {true, true, false});
    EXPECT_EQ(Selected(), "F");
    // Below the last row: everything deselected, unless Ctrl alone is held.
    grid.Click(3, kNone);
    grid.Click(7, kCtrl);
    EXPECT_EQ(Selected(), "C");
    grid.Click(7, kNone);
    EXPECT_EQ(Selected(), "");
    // With six rows, 7 is the empty row after the last, and a click there still moves the focus to
    // it.
    EXPECT_EQ(HotKeyGrid::FocusRow(), 7);
}

TEST_F(HotKeyGridTest, AFirstShiftClickAnchorsOnItself) {
    SetRows("ABC");
    HotKeyGrid grid;
    // Without an earlier anchor the clicked row becomes the anchor, and a range leaves its anchor
    // as it was, so nothing is selected. The next Shift-click runs from row 2 to row 3 and selects
    // only C.
    grid.Click(2, kShift);
    EXPECT_EQ(Selected(), "");
    grid.Click(3, kShift);
    EXPECT_EQ(Selected(), "C");
}

TEST_F(HotKeyGridTest, InsertsAtTheRowOrAppendsPastTheLast) {
    HotKeyGrid grid;
    // A row past the end is brought back to the first free one, so 9 in an empty table gives 1,
    // and the return value tells where the row went. The key arrives as the list shows it, " Ctrl
    // M", and only its letter is stored.
    EXPECT_EQ(HotKeyGrid::InsertHotKey(9, " Ctrl M", "/a.bet", "first"), 1);
    EXPECT_EQ(gs().HotKeyCount, 1);
    EXPECT_EQ(gs().HotKeys[1][1], "M");
    EXPECT_EQ(gs().HotKeys[1][4], "0");
    EXPECT_EQ(HotKeyGrid::InsertHotKey(1, " Ctrl B", "/b.bet", "second"), 1);
    EXPECT_EQ(Letters(), "BM");
    // An insert goes in front of the row named, so the older row moves down to 2.
    EXPECT_EQ(gs().HotKeys[2][2], "/a.bet");
}

TEST_F(HotKeyGridTest, CopyFillsTheRowClipboardAndGivesOneLineARow) {
    SetRows("ABC");
    HotKeyGrid grid;
    grid.Click(1, kNone);
    grid.Click(3, kCtrl);
    // One line for each selected row, in table order: "Ctrl " with the letter, the path and the
    // description, parted by three blanks and each ended by CR LF.
    EXPECT_EQ(grid.Copy(), "Ctrl A   /bets/A.bet   run A\r\nCtrl C   /bets/C.bet   run C\r\n");
    EXPECT_EQ(grid.ClipboardCount, 2);
    EXPECT_EQ(Letters(), "ABC");
    // Nothing selected: no text (the system clipboard stays), and Paste inserts nothing.
    grid.Click(4, kNone);
    EXPECT_EQ(grid.Copy(), "");
    // Copying with no selection also empties the row clipboard, so the rows copied before cannot
    // be pasted again.
    EXPECT_EQ(grid.ClipboardCount, 0);
    grid.Paste();
    EXPECT_EQ(Letters(), "ABC");
}

TEST_F(HotKeyGridTest, CutThenPasteMovesRowsSelected) {
    SetRows("ABCDE");
    HotKeyGrid grid;
    grid.Click(2, kNone);
    grid.Click(4, kCtrl);
    // Cut counts the selected rows that lie above ClickedRow and keeps the result in CutAboveDrop:
    // rows 2 and 4 lie above 5, which gives 2.
    grid.ClickedRow = 5;
    EXPECT_FALSE(grid.Cut().empty());
    EXPECT_EQ(Letters(), "ACE");
    EXPECT_EQ(grid.CutAboveDrop, 2);
    // Paste inserts in front of the focus row, so focus 1 puts B and D at the top.
    HotKeyGrid::SetFocusRow(1);
    grid.Paste();
    EXPECT_EQ(Letters(), "BDACE");
    EXPECT_EQ(Selected(), "BD");
}

// Paste deselects every row it finds, and selects only the rows it inserts; with nothing
// copied it only deselects.
TEST_F(HotKeyGridTest, PasteDeselectsEveryExistingRow) {
    struct Case {
        std::int32_t copiedRow;  // past the last row: nothing is copied
        const char* letters;
        const char* selected;
    };
    // With row 1 copied and the focus on row 3, A goes in front of C: "ABAC". Row 4 lies past the
    // three rows, so clicking it selects nothing and the copy is empty.
    for (const Case& c : {Case{1, "ABAC", "A"}, Case{4, "ABC", ""}}) {
        SetRows("ABC");
        HotKeyGrid grid;
        grid.Click(c.copiedRow, kNone);
        grid.Copy();
        grid.Click(2, kNone);
        grid.Click(3, kCtrl);
        // Rows must be selected before the paste, or the check that it deselects them would prove
        // nothing.
        ASSERT_EQ(Selected(), "BC");
        HotKeyGrid::SetFocusRow(3);
        grid.Paste();
        EXPECT_EQ(Letters(), c.letters);
        EXPECT_EQ(Selected(), c.selected);
    }
}

TEST_F(HotKeyGridTest, DroppingBOnRowOneGivesBAC) {
    SetRows("ABC");
    HotKeyGrid grid;
    grid.Click(2, kNone);
    // Drop returns the text of the moved rows in the same form as Copy does.
    EXPECT_EQ(grid.Drop(1), "Ctrl B   /bets/B.bet   run B\r\n");
    EXPECT_EQ(Letters(), "BAC");
    EXPECT_EQ(Selected(), "B");
    // The focus follows the rows to the first place they were pasted into.
    EXPECT_EQ(HotKeyGrid::FocusRow(), 1);
}

TEST_F(HotKeyGridTest, DropBelowTakesTheRowsAboveIntoAccount) {
    SetRows("ABCDE");
    HotKeyGrid grid;
    grid.Click(1, kNone);
    grid.Click(2, kCtrl);
    grid.Drop(5);  // on E: A and B lay above it
    // Two of the dragged rows lie above row 5, so the rest, C D E, takes them at 5 - 2 = 3, in
    // front of E.
    EXPECT_EQ(Letters(), "CDABE");
    EXPECT_EQ(Selected(), "AB");
    EXPECT_EQ(HotKeyGrid::FocusRow(), 3);
    grid.Click(5, kNone);
    grid.Drop(9);  // past the last row: appended
    // E was already last, so appending it changes nothing; the next drop shows the append with C.
    EXPECT_EQ(Letters(), "CDABE");
    grid.Click(1, kNone);
    grid.Drop(9);
    EXPECT_EQ(Letters(), "DABEC");
}

// A drop on a row that is itself selected: the dragged rows are cut, counting those above
// the row dropped on, and pasted at that row less the count, so they land before the first
// row below it that was not moved.
TEST_F(HotKeyGridTest, ADropOnASelectedRowPutsTheRowsBeforeTheNextUnmovedRow) {
    struct Case {
        const char* selected;  // rows clicked: the first plainly, the others with Ctrl
        bool range;            // the last row Shift-clicked instead (a block)
        std::int32_t drop;
        const char* letters;
        std::int32_t focus;
    };
    // Take B and D picked singly and dropped on row 4: only B lies above it, so they go in at 4 -
    // 1 = 3 of the remaining A C E, which gives ACBDE with the focus on 3. With A and E dropped on
    // row 5, one row above gives 4, and B C D is followed by A E.
    const Case cases[] = {
        {"BD", true, 3, "ABCDE", 2},  {"BD", true, 4, "ABCDE", 2},  {"BD", true, 2, "ABCDE", 2},
        {"BD", false, 4, "ACBDE", 3}, {"BD", false, 2, "ABDCE", 2}, {"AE", false, 5, "BCDAE", 4},
        {"AE", false, 1, "AEBCD", 1}, {"B", false, 2, "ABCDE", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected) + (c.range ? " range " : " ") +
                     std::to_string(c.drop));
        SetRows("ABCDE");
        HotKeyGrid grid;
        const std::string rows = c.selected;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const HotKeyModifiers mods = i == 0 ? kNone : c.range ? kShift : kCtrl;
            // The letters A to E stand in rows 1 to 5, so a letter gives its own row number.
            grid.Click(static_cast<std::int32_t>(rows[i] - 'A') + 1, mods);
        }
        // Read before the drop because a range selects more than its two ends: "BD" as a block
        // moves B, C and D. The same string then gives the expected text and the selection
        // expected afterwards.
        const std::string moved = Selected();
        // Makes sure that each case does drop on a selected row, the only situation this test is
        // about.
        ASSERT_TRUE(HotKeySelected(c.drop));
        std::string text;
        for (const char l : moved)
            text += "Ctrl " + std::string(1, l) + "   /bets/" + l + ".bet   run " + l + "\r\n";
        EXPECT_EQ(grid.Drop(c.drop), text);
        EXPECT_EQ(Letters(), c.letters);
        EXPECT_EQ(Selected(), moved);
        EXPECT_EQ(HotKeyGrid::FocusRow(), c.focus);
        // The anchor moves along with the focus, so a later Shift-click extends from the dropped
        // rows and not from where they used to be.
        EXPECT_EQ(grid.AnchorRow, c.focus);
    }
}

TEST_F(HotKeyGridTest, CuttingEveryRowOfAScrolledListLeavesAnEmptyGridAtItsTop) {
    SetRows("ABCDEFGHIJKL");
    HotKeyGrid grid;
    HotKeyGrid::SelectAll();
    HotKeyGrid::SetFocusRow(12);
    grid.Cut();
    EXPECT_EQ(gs().HotKeyCount, 0);
    // The old focus, 12, has no row left, and the focus never goes below 1.
    EXPECT_EQ(HotKeyGrid::FocusRow(), 1);
    HotKeyScroll scroll{8, 4, 12};
    // The removal sets the scroll's max to the number of rows, but to no less than 1, and pulls
    // the value back within it: 8 becomes 1 here.
    HotKeyGrid::ScrollAfterRemoval(scroll);
    EXPECT_EQ(scroll.value, 1);
    EXPECT_EQ(scroll.max, 1);
}

TEST_F(HotKeyGridTest, DeleteRemovesWithoutTouchingTheClipboard) {
    SetRows("ABC");
    HotKeyGrid grid;
    grid.Click(1, kNone);
    grid.Copy();
    grid.Click(3, kNone);
    grid.Delete();
    EXPECT_EQ(Letters(), "AB");
    ASSERT_EQ(hotKeyShared().HotKeyClipboard.size(), 1u);
    // A clipboard row keeps the letter in field 0 and the rows count from 0, unlike the table,
    // where the letter is in field 1 and the rows start at 1.
    EXPECT_EQ(hotKeyShared().HotKeyClipboard[0][0], "A");
    HotKeyScroll scroll{3, 4, 3};
    HotKeyGrid::ScrollAfterRemoval(scroll);
    // Two rows are left, so both the max and the value, which was 3, come down to 2.
    EXPECT_EQ(scroll.value, 2);
    EXPECT_EQ(scroll.max, 2);
}

TEST_F(HotKeyGridTest, KeysMoveTheFocusAndScrollItIntoView) {
    SetRows("ABCDEFGHIJ");
    HotKeyScroll scroll{1, 3, 10};
    HotKeyGrid::SetFocusRow(1);
    struct Step {
        HotKeyGridKey key;
        std::int32_t focus, value;
    };
    // The middle number of the scroll, 3, is the page step. The view follows once the focus passes
    // value + 3: going from 2 to 5 makes the value 5 - 3 = 2, and going from 5 to 8 makes it 5.
    // Upwards, a focus above the view becomes its first row. With ten rows the focus ends at 11,
    // the empty row, and never goes below 1.
    const Step steps[] = {
        {HotKeyGridKey::Up, 1, 1},        {HotKeyGridKey::Down, 2, 1},
        {HotKeyGridKey::PageDown, 5, 2},  {HotKeyGridKey::PageDown, 8, 5},
        {HotKeyGridKey::PageDown, 11, 8}, {HotKeyGridKey::Down, 11, 8},
        {HotKeyGridKey::PageUp, 8, 8},    {HotKeyGridKey::PageUp, 5, 5},
        {HotKeyGridKey::PageUp, 2, 2},    {HotKeyGridKey::PageUp, 1, 1},
    };
    for (const Step& s : steps) {
        HotKeyGrid::MoveFocus(s.key, scroll);
        EXPECT_EQ(HotKeyGrid::FocusRow(), s.focus) << static_cast<int>(s.key);
        EXPECT_EQ(scroll.value, s.value) << static_cast<int>(s.key);
    }
}

TEST_F(HotKeyGridTest, DownOnTheLastRowReachesTheEmptyRowWhereAnAddAppends) {
    SetRows("AB");
    HotKeyScroll scroll{1, 5, 2};
    HotKeyGrid::SetFocusRow(2);
    HotKeyGrid::MoveFocus(HotKeyGridKey::Down, scroll);
    EXPECT_EQ(HotKeyGrid::FocusRow(), 3);
    // The focus on the empty row 3 serves directly as the place to insert, so the new key lands
    // after B.
    HotKeyGrid::InsertHotKey(HotKeyGrid::FocusRow(), " Ctrl Z", "/z.bet", "");
    EXPECT_EQ(Letters(), "ABZ");
}

TEST_F(HotKeyGridTest, ANewViewPutsAFocusOutsideTheRowsBackOnRowOne) {
    SetRows("AB");
    hotKeyShared().HotKeyFocusRow = 3;
    // Building the grid is the step under test: its constructor puts the shared focus back on row
    // 1 if that row no longer exists. Focus 3 is past the two rows, while focus 2 below is kept.
    HotKeyGrid grid;
    EXPECT_EQ(HotKeyGrid::FocusRow(), 1);
    hotKeyShared().HotKeyFocusRow = 2;
    HotKeyGrid again;
    EXPECT_EQ(HotKeyGrid::FocusRow(), 2);
    EXPECT_EQ(again.ClipboardCount, 0);
}

TEST_F(HotKeyGridTest, RowAtCountsWholeRowsFromTheFirstVisible) {
    SetRows("ABCDEFGHIJ");
    // The arguments are the height of the point, the height of a row and the first visible row.
    // The quotient is cut to whole rows: 14.4 / 15 gives 0 and stays on row 1, while 15 / 15 gives
    // 1 and, from row 4, row 5. A point at 500 would give row 34 and is held at 11.
    EXPECT_EQ(HotKeyGrid::RowAt(0, 15, 1), 1);
    EXPECT_EQ(HotKeyGrid::RowAt(14.4, 15, 1), 1);
    EXPECT_EQ(HotKeyGrid::RowAt(15, 15, 4), 5);
    EXPECT_EQ(HotKeyGrid::RowAt(500, 15, 1), 11);  // never past the empty row
}

// A cell shows the path's file name, and showing it trims the stored path; the
// description is shown trimmed and kept as stored.
TEST_F(HotKeyGridTest, GridCellsShowTheFileNameAndTheTrimmedDescription) {
    SetRows("AB");
    GameState& g = gs();
    // The path has 24 characters, so the 76 blanks pad it to 100, the width of the path field in a
    // saved hot-key record.
    g.HotKeys[1][2] = "/home/ann/bets/press.bet" + std::string(76, ' ');
    g.HotKeys[2][2] = "  C:\\Bets\\old.bet   ";
    g.HotKeys[2][3] = "  Press it   ";
    EXPECT_EQ(HotKeyShownFile(1), "press.bet");
    EXPECT_EQ(g.HotKeys[1][2], "/home/ann/bets/press.bet");
    // The file name starts after the last separator, whether that is a slash or a backslash.
    EXPECT_EQ(HotKeyShownFile(2), "old.bet");
    EXPECT_EQ(g.HotKeys[2][2], "C:\\Bets\\old.bet");
    EXPECT_EQ(HotKeyShownDescription(g.HotKeys[2][3]), "Press it");
    EXPECT_EQ(g.HotKeys[2][3], "  Press it   ");
    // Row 3 is past the two rows and gives an empty text instead of a fault.
    EXPECT_EQ(HotKeyShownFile(3), "");
    const std::vector<std::string> keys = HotKeyListEntries();
    // One entry for each letter from A to Z, in the form with a leading blank that InsertHotKey
    // takes.
    ASSERT_EQ(keys.size(), 26u);
    EXPECT_EQ(keys.front(), " Ctrl A");
    EXPECT_EQ(keys.back(), " Ctrl Z");
}

// ---- The printed list --------------------------------------------------------------------

class HotKeyPrintTest : public HotKeyGridTest {
protected:
    // Records the print operations instead of printing, so that the tests can look up texts, lines
    // and boxes with their positions.
    RecordingPrintDevice printer;
    // A fixed time makes the date line of the heading predictable: 17-Dec-26, 14:05:09.
    const LocalDateTime now{2026, 12, 17, 14, 5, 9};
};

TEST_F(HotKeyPrintTest, PrintsTitleHeaderAndAFramedBlockPerHotKey) {
    SetRows("AB");
    // The path is printed without the blanks around it, and the game file below by its name
    // without the folder.
    gs().HotKeys[1][2] = "  /bets/A.bet   ";
    gs().GameFileName = "/games/ann.crp";
    PrintHotKeyList(printer, now);
    const std::vector<std::string> texts = printer.Texts();
    const std::vector<std::string> expected = {"Kestrova Hot-Keys",
                                               "17-Dec-26, 14:05:09",
                                               "Game file:  ann.crp",
                                               "Ctrl A",
                                               "/bets/A.bet",
                                               "run A",
                                               "Ctrl B",
                                               "/bets/B.bet",
                                               "run B"};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(printer.DocumentsEnded(), 1);
    EXPECT_EQ(printer.PagesOfLastDocument(), 1);
    const PrintOp* key = printer.FindText("Ctrl B");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->x1, 200);
    EXPECT_EQ(key->font.size, 9);
    // One separating rule, the frame and the key column's rule.
    int lines = 0, boxes = 0;
    for (const PrintOp& op : printer.Ops()) {
        lines += op.kind == PrintOp::Kind::Line ? 1 : 0;
        boxes += op.kind == PrintOp::Kind::Box ? 1 : 0;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(boxes, 1);
}

// Every place the list prints, in twips with the margin of 100: the centred title and
// header, the key at 200 and the path and description at 100 + the key column (the width
// of "Ctrl W" + 300), a rule above every block but the first, the frame, and the key
// column's rule at the key column's width.
TEST_F(HotKeyPrintTest, EveryPositionOfTheList) {
    SetRows("ABC");
    gs().GameFileName = "/games/ann.crp";
    // The measures of the printer's fonts, taken before printing.
    RecordingPrintDevice ruler;
    ruler.SetFontName("Arial");
    ruler.SetFontSize(15);
    const double width = ruler.ScaleWidth();
    const double titleWidth = ruler.TextWidth("Kestrova Hot-Keys");
    const double titleLine = ruler.TextHeight(" ");
    ruler.SetFontSize(9);
    const double keyColumn = ruler.TextWidth("Ctrl W") + 300;
    const double line = ruler.TextHeight(" ");
    const auto centred = [&](const std::string& text, double textWidth) {
        const PrintOp* op = printer.FindText(text);
        ASSERT_NE(op, nullptr) << text;
        // The free width is first rounded to a whole number, then halved and cut: 1000.6 becomes
        // 1001 and then 500. Rounding only after the halving could differ by one.
        EXPECT_EQ(op->x1, std::trunc(std::nearbyint(width - textWidth) / 2)) << text;
    };
    PrintHotKeyList(printer, now);
    centred("Kestrova Hot-Keys", titleWidth);
    centred("17-Dec-26, 14:05:09", ruler.TextWidth("17-Dec-26, 14:05:09"));
    centred("Game file:  ann.crp", ruler.TextWidth("Game file:  ann.crp"));
    EXPECT_EQ(printer.FindText("Kestrova Hot-Keys")->font.size, 15);
    EXPECT_EQ(printer.FindText("Game file:  ann.crp")->font.size, 9);
    // One empty line and the title at 15 points, the date and the game file at 9, two
    // empty lines: the table's top.
    EXPECT_EQ(printer.FindText("Kestrova Hot-Keys")->y1, titleLine);
    EXPECT_EQ(printer.FindText("Game file:  ann.crp")->y1, 2 * titleLine + line);
    const double top = printer.FindText("Ctrl A")->y1;
    EXPECT_EQ(top, 2 * titleLine + 4 * line);
    for (int r = 0; r < 3; ++r) {
        const std::string l(1, static_cast<char>('A' + r));
        SCOPED_TRACE(l);
        const PrintOp* key = printer.FindText("Ctrl " + l);
        const PrintOp* path = printer.FindText("/bets/" + l + ".bet");
        const PrintOp* description = printer.FindText("run " + l);
        ASSERT_TRUE(key && path && description);
        EXPECT_EQ(key->x1, 200);
        // Each block is two lines high, with the key and the path on the first line and the
        // description on the second.
        EXPECT_EQ(key->y1, top + 2 * line * r);
        EXPECT_EQ(path->x1, 100 + keyColumn);
        EXPECT_EQ(path->y1, key->y1);
        EXPECT_EQ(description->x1, 100 + keyColumn);
        EXPECT_EQ(description->y1, key->y1 + line);
    }
    // Three blocks of two lines give the 6 lines between the top and the bottom of the frame.
    const double bottom = top + 6 * line;
    std::vector<std::array<double, 4>> lines, boxes;
    for (const PrintOp& op : printer.Ops()) {
        if (op.kind == PrintOp::Kind::Line) lines.push_back({op.x1, op.y1, op.x2, op.y2});
        if (op.kind == PrintOp::Kind::Box) boxes.push_back({op.x1, op.y1, op.x2, op.y2});
    }
    // The order counts as well: the two separating rules come first and the key column's rule
    // last. That rule stands 100 to the left of the paths and descriptions.
    const std::vector<std::array<double, 4>> expectedLines = {
        {100, top + 2 * line, width - 100, top + 2 * line},
        {100, top + 4 * line, width - 100, top + 4 * line},
        {keyColumn, top, keyColumn, bottom},
    };
    EXPECT_EQ(lines, expectedLines);
    EXPECT_EQ(boxes, (std::vector<std::array<double, 4>>{{100, top, width - 100, bottom}}));
}

TEST_F(HotKeyPrintTest, AnUntitledGameAndNoHotKeysStillPrintTheFrame) {
    gs().GameFileName.clear();
    PrintHotKeyList(printer, now);
    // An empty game file name is printed as "untitled", and a list without rows still ends one
    // document.
    EXPECT_NE(printer.FindText("Game file:  untitled"), nullptr);
    EXPECT_EQ(printer.DocumentsEnded(), 1);
}

TEST_F(HotKeyPrintTest, RowsThatDoNotFitStartANewPageWithItsOwnFrame) {
    std::string letters;
    // Ninety rows go through the alphabet more than three times, so letters repeat; the list
    // prints every row all the same.
    for (int i = 0; i < 90; ++i) letters += static_cast<char>('A' + i % 26);
    SetRows(letters);
    PrintHotKeyList(printer, now);
    const int pages = printer.PagesOfLastDocument();
    EXPECT_GE(pages, 2);
    // Pages are numbered from 1, so the vector has one entry more and entry 0 stays unused.
    std::vector<int> boxesOnPage(static_cast<std::size_t>(pages) + 1, 0);
    double lowest = 0;
    for (const PrintOp& op : printer.Ops()) {
        if (op.kind == PrintOp::Kind::Box) ++boxesOnPage[static_cast<std::size_t>(op.page)];
        // Heights grow down the page, so the largest y1 belongs to the lowest text on any page.
        if (op.kind == PrintOp::Kind::Text) lowest = std::max(lowest, op.y1);
    }
    for (int page = 1; page <= pages; ++page) {
        EXPECT_EQ(boxesOnPage[static_cast<std::size_t>(page)], 1) << page;
        const std::vector<const PrintOp*> onPage = printer.TextsOnPage(page);
        ASSERT_GT(onPage.size(), 2u) << page;
        // Each page repeats the heading, and the title is its first text.
        EXPECT_EQ(onPage[0]->text, "Kestrova Hot-Keys") << page;
    }
    EXPECT_LT(lowest, PageGeometry{}.printableHeight);
    int printed = 0;
    // Searching backwards from position 0 can match only at the start, so this counts the texts
    // that begin with "Ctrl ". Exactly 90 means that no row is lost or printed twice where a page
    // ends.
    for (const std::string& t : printer.Texts()) printed += t.rfind("Ctrl ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(printed, 90);
}

TEST_F(HotKeyPrintTest, TheCommandAsksFirstAndPrintsOnlyOnYes) {
    class Port : public PrintingPort {
    public:
        PrintDevice& Printer() override { return device; }
        RecordingPrintDevice device;
    };
    auto port = std::make_unique<Port>();
    // The port is moved into ports() on the next line; this plain pointer keeps its recorder
    // within reach and must not be used once the port is replaced.
    Port* p = port.get();
    ports().SetPrinting(std::move(port));
    SetRows("A");
    // 7 is the answer No and 6 is Yes. The question is shown, but no document reaches the device.
    Reply(7);
    PrintHotKeysCommand({});
    EXPECT_EQ(p->device.DocumentsEnded(), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(gs().MsgHelpId, 110);
    Reply(6);
    PrintHotKeysCommand({});
    EXPECT_EQ(p->device.DocumentsEnded(), 1);
    // A printer fault is recorded, without a message.
    p->device.FailNextDocument();
    Reply(6);
    const std::size_t before = shown.size();
    PrintHotKeysCommand({});
    // The one added entry is the question itself, so the fault brought up no message of its own.
    EXPECT_EQ(shown.size(), before + 1);
    EXPECT_NE(LastErrorText().find("Form Hot-Key Menu Print"), std::string::npos);
    // Takes the test's port out again so that later tests do not print to it.
    ports().SetPrinting(nullptr);
}

}  // namespace
}  // namespace kv
