// The hot-key grid's editing rules on the game's hot-key table, and the printed list.
#include <gtest/gtest.h>

#include <algorithm>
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

class HotKeyGridTest : public test::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        hotKeyShared() = HotKeyShared{};
    }
    // Rows by letter: "ABC" gives A, B and C, each with a path and a description of its own.
    static void SetRows(const std::string& letters) {
        GameState& g = gs();
        g.HotKeys.assign(letters.size() + 1, {});
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const std::string l(1, letters[i]);
            g.HotKeys[i + 1] = {"", l, "/bets/" + l + ".bet", "run " + l, "0"};
        }
        g.HotKeyCount = static_cast<std::int32_t>(letters.size());
    }
    static std::string Letters() {
        std::string s;
        for (std::int32_t r = 1; r <= gs().HotKeyCount; ++r) s += gs().HotKeys[static_cast<std::size_t>(r)][1];
        return s;
    }
    static std::string Selected() {
        std::string s;
        for (std::int32_t r = 1; r <= gs().HotKeyCount; ++r)
            if (HotKeySelected(r)) s += gs().HotKeys[static_cast<std::size_t>(r)][1];
        return s;
    }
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
    EXPECT_EQ(grid.AnchorRow, 4);
    // Shift-click upwards from the anchor adds rows and deselects none.
    grid.Click(1, kShift);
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
    EXPECT_EQ(HotKeyGrid::FocusRow(), 7);
}

TEST_F(HotKeyGridTest, AFirstShiftClickAnchorsOnItself) {
    SetRows("ABC");
    HotKeyGrid grid;
    grid.Click(2, kShift);
    EXPECT_EQ(Selected(), "");
    grid.Click(3, kShift);
    EXPECT_EQ(Selected(), "C");
}

TEST_F(HotKeyGridTest, InsertsAtTheRowOrAppendsPastTheLast) {
    HotKeyGrid grid;
    EXPECT_EQ(HotKeyGrid::InsertHotKey(9, " Ctrl M", "/a.bet", "first"), 1);
    EXPECT_EQ(gs().HotKeyCount, 1);
    EXPECT_EQ(gs().HotKeys[1][1], "M");
    EXPECT_EQ(gs().HotKeys[1][4], "0");
    EXPECT_EQ(HotKeyGrid::InsertHotKey(1, " Ctrl B", "/b.bet", "second"), 1);
    EXPECT_EQ(Letters(), "BM");
    EXPECT_EQ(gs().HotKeys[2][2], "/a.bet");
}

TEST_F(HotKeyGridTest, CopyFillsTheRowClipboardAndGivesOneLineARow) {
    SetRows("ABC");
    HotKeyGrid grid;
    grid.Click(1, kNone);
    grid.Click(3, kCtrl);
    EXPECT_EQ(grid.Copy(), "Ctrl A   /bets/A.bet   run A\r\nCtrl C   /bets/C.bet   run C\r\n");
    EXPECT_EQ(grid.ClipboardCount, 2);
    EXPECT_EQ(Letters(), "ABC");
    // Nothing selected: no text (the system clipboard stays), and Paste inserts nothing.
    grid.Click(4, kNone);
    EXPECT_EQ(grid.Copy(), "");
    EXPECT_EQ(grid.ClipboardCount, 0);
    grid.Paste();
    EXPECT_EQ(Letters(), "ABC");
}

TEST_F(HotKeyGridTest, CutThenPasteMovesRowsSelected) {
    SetRows("ABCDE");
    HotKeyGrid grid;
    grid.Click(2, kNone);
    grid.Click(4, kCtrl);
    grid.ClickedRow = 5;
    EXPECT_FALSE(grid.Cut().empty());
    EXPECT_EQ(Letters(), "ACE");
    EXPECT_EQ(grid.CutAboveDrop, 2);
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
    for (const Case& c : {Case{1, "ABAC", "A"}, Case{4, "ABC", ""}}) {
        SetRows("ABC");
        HotKeyGrid grid;
        grid.Click(c.copiedRow, kNone);
        grid.Copy();
        grid.Click(2, kNone);
        grid.Click(3, kCtrl);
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
    EXPECT_EQ(grid.Drop(1), "Ctrl B   /bets/B.bet   run B\r\n");
    EXPECT_EQ(Letters(), "BAC");
    EXPECT_EQ(Selected(), "B");
    EXPECT_EQ(HotKeyGrid::FocusRow(), 1);
}

TEST_F(HotKeyGridTest, DropBelowTakesTheRowsAboveIntoAccount) {
    SetRows("ABCDE");
    HotKeyGrid grid;
    grid.Click(1, kNone);
    grid.Click(2, kCtrl);
    grid.Drop(5);  // on E: A and B lay above it
    EXPECT_EQ(Letters(), "CDABE");
    EXPECT_EQ(Selected(), "AB");
    EXPECT_EQ(HotKeyGrid::FocusRow(), 3);
    grid.Click(5, kNone);
    grid.Drop(9);  // past the last row: appended
    EXPECT_EQ(Letters(), "CDABE");
    grid.Click(1, kNone);
    grid.Drop(9);
    EXPECT_EQ(Letters(), "DABEC");
}

TEST_F(HotKeyGridTest, CuttingEveryRowOfAScrolledListLeavesAnEmptyGridAtItsTop) {
    SetRows("ABCDEFGHIJKL");
    HotKeyGrid grid;
    HotKeyGrid::SelectAll();
    HotKeyGrid::SetFocusRow(12);
    grid.Cut();
    EXPECT_EQ(gs().HotKeyCount, 0);
    EXPECT_EQ(HotKeyGrid::FocusRow(), 1);
    HotKeyScroll scroll{8, 4, 12};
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
    EXPECT_EQ(hotKeyShared().HotKeyClipboard[0][0], "A");
    HotKeyScroll scroll{3, 4, 3};
    HotKeyGrid::ScrollAfterRemoval(scroll);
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
    const Step steps[] = {
        {HotKeyGridKey::Up, 1, 1},       {HotKeyGridKey::Down, 2, 1},     {HotKeyGridKey::PageDown, 5, 2},
        {HotKeyGridKey::PageDown, 8, 5}, {HotKeyGridKey::PageDown, 11, 8}, {HotKeyGridKey::Down, 11, 8},
        {HotKeyGridKey::PageUp, 8, 8},   {HotKeyGridKey::PageUp, 5, 5},   {HotKeyGridKey::PageUp, 2, 2},
        {HotKeyGridKey::PageUp, 1, 1},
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
    HotKeyGrid::InsertHotKey(HotKeyGrid::FocusRow(), " Ctrl Z", "/z.bet", "");
    EXPECT_EQ(Letters(), "ABZ");
}

TEST_F(HotKeyGridTest, ANewViewPutsAFocusOutsideTheRowsBackOnRowOne) {
    SetRows("AB");
    hotKeyShared().HotKeyFocusRow = 3;
    HotKeyGrid grid;
    EXPECT_EQ(HotKeyGrid::FocusRow(), 1);
    hotKeyShared().HotKeyFocusRow = 2;
    HotKeyGrid again;
    EXPECT_EQ(HotKeyGrid::FocusRow(), 2);
    EXPECT_EQ(again.ClipboardCount, 0);
}

TEST_F(HotKeyGridTest, RowAtCountsWholeRowsFromTheFirstVisible) {
    SetRows("ABCDEFGHIJ");
    EXPECT_EQ(HotKeyGrid::RowAt(0, 15, 1), 1);
    EXPECT_EQ(HotKeyGrid::RowAt(14.4, 15, 1), 1);
    EXPECT_EQ(HotKeyGrid::RowAt(15, 15, 4), 5);
    EXPECT_EQ(HotKeyGrid::RowAt(500, 15, 1), 11);  // never past the empty row
}

TEST_F(HotKeyGridTest, GridCellsShowTheFileNameAndTheTrimmedDescription) {
    EXPECT_EQ(HotKeyShownFile("/home/ann/bets/press.bet" + std::string(76, ' ')), "press.bet");
    EXPECT_EQ(HotKeyShownFile("C:\\Bets\\old.bet   "), "old.bet");
    EXPECT_EQ(HotKeyShownDescription("  Press it   "), "Press it");
    const std::vector<std::string> keys = HotKeyListEntries();
    ASSERT_EQ(keys.size(), 26u);
    EXPECT_EQ(keys.front(), " Ctrl A");
    EXPECT_EQ(keys.back(), " Ctrl Z");
}

// ---- The printed list --------------------------------------------------------------------

class HotKeyPrintTest : public HotKeyGridTest {
protected:
    RecordingPrintDevice printer;
    const LocalDateTime now{2026, 12, 17, 14, 5, 9};
};

TEST_F(HotKeyPrintTest, PrintsTitleHeaderAndAFramedBlockPerHotKey) {
    SetRows("AB");
    gs().HotKeys[1][2] = "  /bets/A.bet   ";
    gs().GameFileName = "/games/ann.crp";
    PrintHotKeyList(printer, now);
    const std::vector<std::string> texts = printer.Texts();
    const std::vector<std::string> expected = {"Kestrova Hot-Keys", "17-Dec-26, 14:05:09", "Game file:  ann.crp", "Ctrl A", "/bets/A.bet", "run A", "Ctrl B", "/bets/B.bet",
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

TEST_F(HotKeyPrintTest, AnUntitledGameAndNoHotKeysStillPrintTheFrame) {
    gs().GameFileName.clear();
    PrintHotKeyList(printer, now);
    EXPECT_NE(printer.FindText("Game file:  untitled"), nullptr);
    EXPECT_EQ(printer.DocumentsEnded(), 1);
}

TEST_F(HotKeyPrintTest, RowsThatDoNotFitStartANewPageWithItsOwnFrame) {
    std::string letters;
    for (int i = 0; i < 90; ++i) letters += static_cast<char>('A' + i % 26);
    SetRows(letters);
    PrintHotKeyList(printer, now);
    const int pages = printer.PagesOfLastDocument();
    EXPECT_GE(pages, 2);
    std::vector<int> boxesOnPage(static_cast<std::size_t>(pages) + 1, 0);
    double lowest = 0;
    for (const PrintOp& op : printer.Ops()) {
        if (op.kind == PrintOp::Kind::Box) ++boxesOnPage[static_cast<std::size_t>(op.page)];
        if (op.kind == PrintOp::Kind::Text) lowest = std::max(lowest, op.y1);
    }
    for (int page = 1; page <= pages; ++page) {
        EXPECT_EQ(boxesOnPage[static_cast<std::size_t>(page)], 1) << page;
        const std::vector<const PrintOp*> onPage = printer.TextsOnPage(page);
        ASSERT_GT(onPage.size(), 2u) << page;
        EXPECT_EQ(onPage[0]->text, "Kestrova Hot-Keys") << page;
    }
    EXPECT_LT(lowest, PageGeometry{}.printableHeight);
    int printed = 0;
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
    Port* p = port.get();
    ports().SetPrinting(std::move(port));
    SetRows("A");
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
    EXPECT_EQ(shown.size(), before + 1);
    EXPECT_NE(LastErrorText().find("Form Hot-Key Menu Print"), std::string::npos);
    ports().SetPrinting(nullptr);
}

}  // namespace
}  // namespace kv
