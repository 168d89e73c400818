// The Payoffs tab driven offscreen: the two grids at both ends of the scroll bar, clicks
// on cells, edges and title rows, typing into the editor, the linked line rows, the
// arrow and page keys, the presets and defaults from the menu, the settings check
// opening the failing cell, and pictures of the page to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFontMetricsF>
#include <QScrollBar>

#include <cmath>

#include "config/payoff_grid.h"
#include "config_window_fixture.h"
#include "rules/payoffs.h"
#include "ui/window_helpers_qt.h"

namespace kv::test {
namespace {

class PayoffsPageTest : public ConfigWindowTest {
public:
    void SetUp() override {
        ConfigWindowTest::SetUp();
        Open(kTabPayoffs);
    }
    PayoffsPage& page() { return *window->payoffs; }
    // A press on the page at the cell of `column` in visible row `row`.
    void Click(int column, int row) {
        page().MouseDownAt(page().PayoffColumnLeft[static_cast<std::size_t>(column)] + 2,
                           page().picBetPayoffs->y() + (row - 1) * page().RowHeight + 2);
    }
    void Scroll(int value) { page().vsbPayoffs->setValue(value); }
    QLineEdit* editor() { return page().txtPayoffs; }
    QString Text() { return editor()->text(); }
    void Enter() { Key(editor(), Qt::Key_Return, QStringLiteral("\r")); }
    // The colour of the bet grid's amount cell in visible row `row`.
    QRgb AmountCellColour(int row) {
        const QImage& image = page().picBetPayoffs->image;
        return image.pixel(page().PayoffColumnEdges[1] + 2, (row - 1) * page().RowHeight + 1) &
               0xFFFFFF;
    }
    void Save(const char* name) {
        const QString folder = QDir::tempPath() + QStringLiteral("/kv_config_pictures");
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/") + QString::fromLatin1(name)));
    }
};

TEST_F(PayoffsPageTest, ViewsAtBothEndsOfTheScrollBar) {
    EXPECT_EQ(page().vsbPayoffs->minimum(), 1);
    EXPECT_EQ(page().vsbPayoffs->maximum(), 102);
    Scroll(1);
    EXPECT_EQ(AmountCellColour(1), 0xFFFFFFu);  // Lay 4: a white value cell
    Save("payoffs_scroll1.png");
    Scroll(102);
    EXPECT_EQ(gs().PayoffsScroll, 102);
    EXPECT_EQ(AmountCellColour(1), 0x0000FFu);   // Ride The Line's title band
    EXPECT_EQ(AmountCellColour(14), 0x0000FFu);  // Fire's title band
    EXPECT_EQ(AmountCellColour(21), 0xFFFFFFu);  // "6 points"
    Save("payoffs_scroll102.png");
}

// The editor's place on each of the six columns: the first amount 7 pixels right of the
// bet column, the word 5 right of the first amount, the second amount 7 right of the word,
// on either grid; one pixel less high than a row. The columns are measured in the grid's
// font, the bold basic font: " Don't Pass/Come (c.o.) ", then " -99,999 " and "for ".
TEST_F(PayoffsPageTest, TheEditorStandsOnEachColumnByItsOffsets) {
    const QFontMetricsF metrics(WindowFont(gs().BaseFontSize, true));
    const auto width = [&metrics](const char* text) {
        return metrics.horizontalAdvance(QString::fromLatin1(text));
    };
    const auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    const int x1 = round(width(" Don't Pass/Come (c.o.) "));
    const int x2 = round(x1 + width(" -99,999 "));
    const int x3 = round(x2 + width("for "));
    const int offsets[3] = {x1 + 7, x2 + 5, x3 + 7};
    for (int column = 1; column <= 6; ++column) {
        const QWidget* grid = column <= 3 ? static_cast<QWidget*>(page().picBetPayoffs)
                                          : static_cast<QWidget*>(page().picFieldPayoffs);
        EXPECT_EQ(page().PayoffColumnLeft[static_cast<std::size_t>(column)],
                  grid->x() + offsets[(column - 1) % 3])
            << column;
    }
    Click(1, 3);
    EXPECT_EQ(editor()->x(), page().picBetPayoffs->x() + offsets[0]);
    EXPECT_EQ(editor()->height(), page().RowHeight - 1);
}

// Each grid has its sunken bevel two pixels deep right outside it, dark grey above and
// at the left, white below and at the right; a title row is blue across its whole value
// part, to the Field grid's width less one.
TEST_F(PayoffsPageTest, BevelsAndTitleRowsAtTheirPixels) {
    window->resize(1000, 700);  // room between and around the grids
    QApplication::processEvents();
    ASSERT_GT(
        page().picFieldPayoffs->x() - page().picBetPayoffs->x() - page().picBetPayoffs->width(), 8);
    ASSERT_GT(page().picBetPayoffs->y(), 8);
    QImage image(page().size(), QImage::Format_RGB32);
    image.fill(Qt::green);
    page().render(&image);
    for (const QWidget* grid : {static_cast<QWidget*>(page().picBetPayoffs),
                                static_cast<QWidget*>(page().picFieldPayoffs)}) {
        const int x = grid->x(), y = grid->y(), w = grid->width(), h = grid->height();
        const int midX = x + w / 2, midY = y + h / 2;
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(image.pixel(x - 1 - k, midY) & 0xFFFFFF, 0x808080u);
            EXPECT_EQ(image.pixel(midX, y - 1 - k) & 0xFFFFFF, 0x808080u);
            EXPECT_EQ(image.pixel(x + w + k, midY) & 0xFFFFFF, 0xFFFFFFu);
            EXPECT_EQ(image.pixel(midX, y + h + k) & 0xFFFFFF, 0xFFFFFFu);
        }
    }
    Scroll(102);  // Ride The Line's title in row 1
    const QImage& grid = page().picBetPayoffs->image;
    EXPECT_EQ(grid.pixel(page().picFieldPayoffs->width() - 1, 1) & 0xFFFFFF, 0x0000FFu);
}

// A fresh game stores no scroll (0) while the bar stands at 1: scrolling away and back
// brings the editor back over the row it edits.
TEST_F(PayoffsPageTest, TheEditorStaysWithItsRowFromTheFirstScroll) {
    ASSERT_EQ(gs().PayoffsScroll, 0);
    Click(3, 4);  // Lay 8's stake
    ASSERT_EQ(page().TagRow(), 4);
    Scroll(21);
    EXPECT_EQ(gs().PayoffEditRow, -16);
    EXPECT_FALSE(editor()->isVisible());
    Scroll(1);
    EXPECT_EQ(gs().PayoffEditRow, 4);
    EXPECT_EQ(page().TagRow(), 4);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->y(), page().picBetPayoffs->y() + 3 * page().RowHeight + 1);
}

TEST_F(PayoffsPageTest, ClicksChooseCellsEdgesAndTitlesDoNot) {
    Scroll(1);
    // A click on the label cell chooses the row's amount cell.
    page().MouseDownAt(page().picBetPayoffs->x() + 10,
                       page().picBetPayoffs->y() + 2 * page().RowHeight + 3);
    EXPECT_EQ(gs().PayoffEditColumn, 1);
    EXPECT_EQ(gs().PayoffEditRow, 3);
    EXPECT_EQ(page().TagRow(), 3);
    EXPECT_EQ(Text(), QStringLiteral("5"));  // Lay 6 pays 5 to 6
    EXPECT_TRUE(editor()->isVisible());
    // An edge, the gap between the grids and below the last row choose nothing.
    page().MouseDownAt(page().picBetPayoffs->x() + page().PayoffColumnEdges[2],
                       page().picBetPayoffs->y() + 3);
    page().MouseDownAt(page().picFieldPayoffs->x() - 1, page().picBetPayoffs->y() + 3);
    page().MouseDownAt(page().PayoffColumnLeft[1] + 2,
                       page().picBetPayoffs->y() + page().picBetPayoffs->height() + 1);
    EXPECT_EQ(gs().PayoffEditRow, 3);
    // A title row leaves the editor where it was.
    Scroll(81);
    Click(1, 1);
    EXPECT_EQ(page().TagRow(), 3);
    Click(3, 2);
    EXPECT_EQ(page().TagRow(), 82);
    EXPECT_EQ(Text(), QStringLiteral("1"));
}

TEST_F(PayoffsPageTest, TypingStoresOnEnterWithTheKeyRules) {
    Scroll(1);
    Click(1, 21);  // Pass/Come 6: 1 to 1
    Type(editor(), QStringLiteral("-12.345"));
    EXPECT_EQ(Text(), QStringLiteral("12.34"));  // no minus, two decimals
    Type(editor(), QStringLiteral("9"));
    EXPECT_EQ(Text(), QStringLiteral("12.34"));  // no sixth character
    Enter();
    EXPECT_EQ(gs().Payoffs(WonAmount, 21), Money::FromDouble(12.34));
    EXPECT_TRUE(editor()->isVisible());
    // The stake takes no point and no zero.
    Click(3, 21);
    Type(editor(), QStringLiteral("0.5"));
    EXPECT_EQ(Text(), QStringLiteral("05"));
    editor()->setText(QStringLiteral("0"));
    Enter();
    EXPECT_EQ(Text(), QStringLiteral("1"));
    EXPECT_EQ(gs().Payoffs(StakeAmount, 21), Money::FromWhole(1));
    // Field rows take a minus sign.
    Click(4, 10);
    Type(editor(), QStringLiteral("-2"));
    Click(4, 11);  // moving commits
    EXPECT_EQ(gs().FieldPayoffs(WonAmount, 10), Money::FromWhole(-2));
}

// The minus sign of the first number follows the bet of the row being edited, wherever
// the grid has scrolled since: every line of Sharp Shooter, Ride The Line and Fire takes
// it, the other bet rows do not.
TEST_F(PayoffsPageTest, KeyRulesFollowTheEditedRowAfterScrolling) {
    std::vector<std::pair<int, bool>> rows;  // grid row, minus allowed
    for (int row = 91; row <= 101; ++row) rows.emplace_back(row, true);
    for (int row = 103; row <= 114; ++row) rows.emplace_back(row, true);
    for (int row = 116; row <= 122; ++row) rows.emplace_back(row, true);
    for (int row : {1, 6, 43, 44, 56, 80, 82, 83, 85, 89}) rows.emplace_back(row, false);
    for (const auto& [row, minus] : rows) {
        SCOPED_TRACE(row);
        // Chosen near the top of the view, then scrolled so that it stands lower down.
        const int scroll = std::clamp(row - 3, 1, 102);
        Scroll(scroll);
        Click(1, row - scroll + 1);
        ASSERT_EQ(page().TagRow(), row);
        Scroll(std::clamp(row - 15, 1, 102));
        ASSERT_EQ(page().TagRow(), row);
        ASSERT_TRUE(editor()->isVisible());
        Type(editor(), QStringLiteral("-2"));
        EXPECT_EQ(Text(), minus ? QStringLiteral("-2") : QStringLiteral("2"));
        editor()->setText(page().EditedLine()
                              ? QString::fromStdString(PayoffCellText(page().EditedLine(), 1))
                              : QString());
    }
    // The stake takes no minus on those lines either.
    Scroll(90);
    Click(3, 2);
    Type(editor(), QStringLiteral("-2"));
    EXPECT_EQ(Text(), QStringLiteral("2"));
}

// Only a click of the left button on the word cell flips it; the other buttons leave the
// payoff alone.
TEST_F(PayoffsPageTest, TheWordFlipsOnALeftClickOnly) {
    Scroll(30);
    Click(2, 14);  // Passline/Come (c.o.): 1 to 1
    ASSERT_EQ(Text(), QStringLiteral("to"));
    auto press = [this](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2),
                          editor()->mapToGlobal(QPointF(2, 2)), button, button, Qt::NoModifier);
        QApplication::sendEvent(editor(), &event);
    };
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        press(button);
        EXPECT_EQ(Text(), QStringLiteral("to")) << button;
        EXPECT_EQ(gs().Payoffs(WonAmount, 43), Money::FromWhole(1)) << button;
        EXPECT_EQ(gs().Payoffs(ToForm, 43), Money::FromWhole(-1)) << button;
    }
    press(Qt::LeftButton);
    EXPECT_EQ(Text(), QStringLiteral("for"));
    EXPECT_EQ(gs().Payoffs(WonAmount, 45), Money());  // 1 for 1, the Come line with it
    EXPECT_EQ(gs().Payoffs(ToForm, 45), Money());
    // A number cell does nothing on a click.
    Click(1, 14);
    press(Qt::LeftButton);
    EXPECT_EQ(Text(), QStringLiteral("1"));
    EXPECT_EQ(gs().Payoffs(ToForm, 43), Money());
}

// Enter on a text the cell already shows stores it again, and the linked line takes it;
// a fault in the key handling is recorded and stores nothing.
TEST_F(PayoffsPageTest, EnterStoresTheShownTextAgainAndFaultsAreRecorded) {
    gs().Payoffs(WonAmount, 48) = Money::FromWhole(5);
    Scroll(30);
    Click(1, 15);  // Don't Pass/Come (c.o.): 1 to 1
    ASSERT_EQ(Text(), QStringLiteral("1"));
    Enter();
    EXPECT_EQ(gs().Payoffs(WonAmount, 48), Money::FromWhole(1));
    gs().Payoffs(ToForm, 46) = Money::FromWhole(3000000000LL);
    Click(2, 15);
    Key(editor(), Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(gs().Payoffs(ToForm, 46), Money::FromWhole(3000000000LL));
    EXPECT_EQ(gs().Payoffs(WonAmount, 46), Money::FromWhole(1));
    const std::string where = " occurred at: txtPayoffs_keypress";
    ASSERT_GE(LastErrorText().size(), where.size());
    EXPECT_EQ(LastErrorText().substr(LastErrorText().size() - where.size()), where);
}

// The editor loses the focus while the window is taken down with an entry still typed
// in it: the entry is stored as on any focus loss, and the redraw that follows uses
// nothing of the window that is already gone.
TEST_F(PayoffsPageTest, AnEntryLeftTypedWhenTheWindowGoesIsStored) {
    Click(4, 12);
    Type(editor(), QStringLiteral("-5"));
    window.reset();
    EXPECT_EQ(gs().FieldPayoffs(WonAmount, 12), Money::FromWhole(-5));
}

// A "for" payoff from a file whose first number cannot be formed (amount won plus stake
// beyond what an amount holds) leaves its amount cell and the editor empty; the rest of
// the grid is drawn and nothing is stored.
TEST_F(PayoffsPageTest, AFirstNumberBeyondAnyAmountShowsEmpty) {
    gs().FieldPayoffs(WonAmount, 1) = Money::Max();
    gs().FieldPayoffs(ToForm, 1) = Money();
    gs().FieldPayoffs(StakeAmount, 1) = Money::FromWhole(5);
    page().DrawFieldPayoffs();
    EXPECT_NE(LastErrorText().find(" occurred at: DrawFieldPayoffs"), std::string::npos);
    Click(4, 1);
    EXPECT_EQ(Text(), QString());
    EXPECT_NE(LastErrorText().find(" occurred at: LoadPayoffEditor"), std::string::npos);
    Click(6, 1);
    EXPECT_EQ(Text(), QStringLiteral("5"));
    Click(4, 2);
    EXPECT_EQ(Text(), QStringLiteral("1"));
    EXPECT_EQ(gs().FieldPayoffs(WonAmount, 1), Money::Max());
    // What the user types over it is stored: 7 for 5.
    Click(4, 1);
    Type(editor(), QStringLiteral("7"));
    Click(4, 2);
    EXPECT_EQ(gs().FieldPayoffs(WonAmount, 1), Money::FromWhole(2));
}

TEST_F(PayoffsPageTest, LinkedLineRowsAndTheWordCell) {
    SCOPED_TRACE("Passline/Come (c.o.)");
    Scroll(30);
    Click(2, 14);  // row 43
    ASSERT_EQ(page().TagRow(), 43);
    Key(editor(), Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(Text(), QStringLiteral("for"));
    for (int bet : {43, 45}) {
        EXPECT_EQ(gs().Payoffs(ToForm, bet), Money()) << bet;
        EXPECT_EQ(gs().Payoffs(WonAmount, bet), Money()) << bet;  // 1 for 1
    }
    Key(editor(), Qt::Key_Backspace);
    Key(editor(), Qt::Key_F, QStringLiteral("f"));
    EXPECT_EQ(Text(), QStringLiteral("for"));
    Key(editor(), Qt::Key_T, QStringLiteral("T"));
    EXPECT_EQ(gs().Payoffs(WonAmount, 45), Money::FromWhole(1));
    Click(3, 15);  // Don't Pass/Come stake
    Type(editor(), QStringLiteral("3"));
    Enter();
    EXPECT_EQ(gs().Payoffs(StakeAmount, 48), Money::FromWhole(3));
}

// One key from one cell, each case from a fresh press: the row (of the grid the box is
// in), the bet grid's scroll value and the column that the box lands on, its text
// selected whole.
TEST_F(PayoffsPageTest, EachKeyLandsOnItsCell) {
    struct Case {
        const char* what;
        int scroll, column, visibleRow;
        Qt::Key key;
        int row, scrollAfter, columnAfter;
    };
    const Case cases[] = {
        {"Field Down from row 20", 1, 4, 20, Qt::Key_Down, 21, 1, 4},
        {"Field Up from row 2", 1, 6, 2, Qt::Key_Up, 1, 1, 6},
        {"Field Page Down", 1, 4, 3, Qt::Key_PageDown, 21, 1, 4},
        {"Field Page Up", 1, 5, 17, Qt::Key_PageUp, 1, 1, 5},
        {"Right from column 5", 1, 5, 1, Qt::Key_Right, 1, 1, 6},
        {"Right in column 6", 1, 6, 1, Qt::Key_Right, 1, 1, 6},
        {"Left in column 1", 1, 1, 3, Qt::Key_Left, 3, 1, 1},
        // Scrolled to 21 a page up is a move of 20 rows: row 25 to row 5, scrolled to it.
        {"Page Up from row 25", 21, 1, 5, Qt::Key_PageUp, 5, 5, 1},
        // Down from the last visible row scrolls it by one, the box on the last row.
        {"Down from row 30", 10, 2, 21, Qt::Key_Down, 31, 11, 2},
        {"Up from row 11", 11, 3, 1, Qt::Key_Up, 10, 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scroll(c.scroll);
        Click(c.column, c.visibleRow);
        ASSERT_EQ(gs().PayoffEditColumn, c.column);
        Key(editor(), c.key);
        EXPECT_EQ(page().TagRow(), c.row);
        EXPECT_EQ(page().vsbPayoffs->value(), c.scrollAfter);
        EXPECT_EQ(gs().PayoffEditColumn, c.columnAfter);
        // The key is the grid's, moved or not: the box does not act on it.
        EXPECT_EQ(editor()->selectedText(), editor()->text());
    }
}

TEST_F(PayoffsPageTest, ArrowAndPageKeys) {
    Scroll(75);
    Click(1, 8);  // row 82, the first line of 7 Point 7
    ASSERT_EQ(page().TagRow(), 82);
    Key(editor(), Qt::Key_Up);
    EXPECT_EQ(page().TagRow(), 80);  // over the title row
    Key(editor(), Qt::Key_Down);
    EXPECT_EQ(page().TagRow(), 82);
    Key(editor(), Qt::Key_Left);
    EXPECT_EQ(gs().PayoffEditColumn, 1);
    Key(editor(), Qt::Key_Right);
    Key(editor(), Qt::Key_Right);
    Key(editor(), Qt::Key_Right);
    EXPECT_EQ(gs().PayoffEditColumn, 4);
    EXPECT_EQ(page().TagRow(), 8);  // the Field row at the same height
    Key(editor(), Qt::Key_PageDown);
    EXPECT_EQ(page().TagRow(), 21);
    Key(editor(), Qt::Key_Down);
    EXPECT_EQ(page().TagRow(), 21);
    Key(editor(), Qt::Key_Left);
    EXPECT_EQ(gs().PayoffEditColumn, 3);
    EXPECT_EQ(page().TagRow(), 95);
    Key(editor(), Qt::Key_PageDown);
    EXPECT_EQ(page().TagRow(), 114);  // 115 is a title row: the line above it
    Key(editor(), Qt::Key_PageDown);
    EXPECT_EQ(page().TagRow(), 122);
    EXPECT_EQ(page().vsbPayoffs->value(), 102);
    Key(editor(), Qt::Key_Down);
    EXPECT_EQ(page().TagRow(), 122);
    Key(editor(), Qt::Key_PageUp);
    EXPECT_EQ(page().TagRow(), 103);  // 102 is a title row: the line below it
    Scroll(10);
    EXPECT_FALSE(editor()->isVisible());  // its row is out of view
    Scroll(100);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(gs().PayoffEditRow, 4);
    Key(editor(), Qt::Key_PageUp);
    Key(editor(), Qt::Key_PageUp);
    Key(editor(), Qt::Key_PageUp);
    Key(editor(), Qt::Key_PageUp);
    Key(editor(), Qt::Key_PageUp);
    Key(editor(), Qt::Key_PageUp);
    EXPECT_EQ(page().TagRow(), 1);
    Key(editor(), Qt::Key_Up);
    EXPECT_EQ(page().TagRow(), 1);
}

TEST_F(PayoffsPageTest, PresetsAndDefaultsFromTheMenu) {
    Click(4, 1);
    page().mnuSetSuperField[8]->trigger();  // Horn
    EXPECT_EQ(Text(), QStringLiteral("31"));
    Click(5, 1);
    EXPECT_EQ(Text(), QStringLiteral("for"));
    Save("payoffs_horn.png");
    const auto field = gs().FieldPayoffs;
    Reply(7);  // No
    page().mnuRestoreDefaultPayoffs->trigger();
    EXPECT_EQ(gs().FieldPayoffs, field);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Restore Default Payoffs");
    EXPECT_EQ(shown.back().helpId, 138);
    Reply(6);
    page().mnuRestoreDefaultPayoffs->trigger();
    EXPECT_EQ(Text(), QStringLiteral("to"));
    EXPECT_EQ(gs().FieldPayoffs(WonAmount, 1), Money::FromWhole(2));
}

TEST_F(PayoffsPageTest, SettingsCheckCommitsAndOpensTheFailingCell) {
    Scroll(1);
    Click(4, 12);  // Field 7 (3.4)
    Type(editor(), QStringLiteral("-5"));
    // Leaving the tab commits the typed loss, finds it beyond the stake and opens the cell.
    window->TabClicked(kTabChecksDice);
    EXPECT_EQ(gs().ConfigureTab, kTabPayoffs);
    EXPECT_EQ(gs().FieldPayoffs(WonAmount, 12), Money::FromWhole(-5));
    EXPECT_EQ(gs().PayoffEditColumn, 4);
    EXPECT_EQ(page().TagRow(), 12);
    // A bet grid row off screen is scrolled into view.
    gs().FieldPayoffs(WonAmount, 12) = Money::FromWhole(-1);
    gs().MidwayPayoffs(WonAmount, 3) = Money();
    window->TabClicked(kTabChecksDice);
    EXPECT_EQ(page().TagRow(), 87);
    EXPECT_EQ(gs().PayoffEditColumn, 1);
    EXPECT_TRUE(editor()->isVisible());
}

}  // namespace
}  // namespace kv::test
