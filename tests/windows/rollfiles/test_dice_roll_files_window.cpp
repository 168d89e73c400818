#include <QAction>
#include <QGroupBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../../core/rollfiles/rollfiles_fixture.h"
#include "print_device_qt.h"
#include "ports/ports.h"
#include "color.h"
#include "rollfiles/dice_roll_files_window.h"
#include "state/defaults.h"
#include "state/game_state.h"

namespace kv::test {
namespace {

class DiceRollFilesWindowTest : public RollFilesGame {
public:
    void SetUp() override {
        RollFilesGame::SetUp();
        GameState& g = gs();
        g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
        InstallDiceRollFilesWindow();
    }
    void TearDown() override {
        HideDiceRollFiles();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RollFilesGame::TearDown();
    }
    frmDiceRollFiles* Open(const std::vector<std::uint8_t>& rolls, int w = 0, int h = 0) {
        const std::string path = Path("rolls.rol");
        WriteBytes(path, rolls);
        gs().DiceRollFileName = path;
        gs().RollFileNextRoll = 1;
        frmDiceRollFiles* window = ShowDiceRollFiles(nullptr);
        QCoreApplication::processEvents();  // the saved place is applied once shown
        if (w > 0) window->resize(w, h);
        QCoreApplication::processEvents();
        window->Form_Resize();
        return window;
    }
    static void Key(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(target, &press);
    }
    static void ClickList(frmDiceRollFiles* w, int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), w->picDiceRolls->mapToGlobal(QPointF(x, y)),
                          Qt::LeftButton, Qt::LeftButton, mods);
        QCoreApplication::sendEvent(w->picDiceRolls, &press);
    }
    static void Save(QWidget* w, const char* name) {
        if (const char* dir = std::getenv("KV_SCREENSHOTS")) w->grab().save(QString::fromLatin1(dir) + "/" + name);
    }
};

TEST_F(DiceRollFilesWindowTest, BasicListShowsTheRollsAndClicksSelect) {
    frmDiceRollFiles* w = Open(Rolls(40));
    EXPECT_EQ(gs().DiceRollFilesFormOpen, -1);
    EXPECT_EQ(w->lblTotalNumRolls->text(), "40");
    EXPECT_EQ(w->windowTitle(), "Dice Roll Files (rolls.rol)");
    EXPECT_EQ(w->lblTitle[3]->text(), "Total");
    const int h = static_cast<int>(w->ListGeometry().lineHeight);
    // Click roll 5, Shift+click roll 10, Shift+click roll 15: the selection is 10 to 15.
    ClickList(w, 10, 4 * h + 2);
    ClickList(w, 10, 9 * h + 2, Qt::ShiftModifier);
    ClickList(w, 10, 14 * h + 2, Qt::ShiftModifier);
    EXPECT_EQ(gs().RollFileAnchor, 10);
    EXPECT_EQ(gs().RollFileNextRoll, 15);
    EXPECT_EQ(w->lblNumRollsSelected->text(), "6");
    EXPECT_EQ(w->txtNextRollNum->text(), "15");
    // The next roll's row: blue number cell, white die cells.
    const QImage& list = w->ListPicture();
    EXPECT_EQ(list.pixelColor(2, 14 * h + 1), QColor(0, 0, 255));
    EXPECT_EQ(list.pixelColor(2, 20 * h + 1), QColor(0, 230, 255));
    Save(w, "basic.png");
    // Keys: Down moves the next roll and collapses the selection.
    Key(w->picDiceRolls, Qt::Key_Down);
    EXPECT_EQ(gs().RollFileNextRoll, 16);
    EXPECT_EQ(gs().RollFileAnchor, 16);
}

TEST_F(DiceRollFilesWindowTest, MultiColumnHighlightsAndCountsColumns) {
    frmDiceRollFiles* w = Open(Rolls(300), 1000, 500);
    w->mnuMultiColumn->trigger();
    QCoreApplication::processEvents();
    EXPECT_GT(gs().RollListColumns, 3);
    EXPECT_TRUE(w->lblTitle[3]->text().startsWith(" (Die1.Die2) Total ("));
    EXPECT_TRUE(w->lblTitle[3]->text().endsWith(" columns)"));
    w->mnuPip[2][3]->trigger();  // (3, 4)
    EXPECT_EQ(gs().RollHiLite(3, 4), -1);
    EXPECT_EQ(gs().RollHiLite(4, 3), 0);
    EXPECT_EQ(gs().RollHiLite(0, 0), -1);
    Save(w, "multicolumn.png");
    w->mnuClearAll->trigger();
    EXPECT_EQ(gs().RollHiLite(0, 0), 0);
    // Alt+Right hides the side panel.
    Key(w, Qt::Key_Right, Qt::AltModifier);
    EXPECT_FALSE(w->frameRolls->isVisible());
    EXPECT_EQ(gs().RollListDisplay & 16, 0);
}

TEST_F(DiceRollFilesWindowTest, RecorderKeysPadAndFontKeys) {
    frmDiceRollFiles* w = Open({});
    Key(w, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(shown.back().text, "There are no rolls to play.");
    Key(w, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(gs().RecorderMode, 1);
    w->cmdRollNumbers[11]->click();
    EXPECT_EQ(FileBytes(), (std::vector<std::uint8_t>{200}));
    EXPECT_EQ(w->lblTotalNumRolls->text(), "1");
    w->cmdRandomNum->click();
    EXPECT_EQ(w->lblTotalNumRolls->text(), "2");
    const int size = gs().RollListFontSize;
    Key(w, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(gs().RollListFontSize, size + 1);
    Key(w, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);  // the keypad does nothing
    EXPECT_EQ(gs().RollListFontSize, size + 1);
    Key(w, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(gs().RollListFontSize, gs().BaseFontSize);
    // The next-roll box takes digits only and clamps on Enter.
    w->txtNextRollNum->setFocus();
    w->txtNextRollNum->setText("7890");
    Key(w->txtNextRollNum, Qt::Key_Return);
    EXPECT_EQ(gs().RollFileNextRoll, 3);
    // F8 closes the window; the file stays open.
    Key(w, Qt::Key_F8);
    QCoreApplication::processEvents();
    EXPECT_EQ(DiceRollFilesWindow(), nullptr);
    EXPECT_EQ(gs().DiceRollFilesFormOpen, 0);
    EXPECT_FALSE(gs().DiceRollFileName.empty());
}

TEST_F(DiceRollFilesWindowTest, EditMenuCutsAndPastesRollsButTextInABox) {
    frmDiceRollFiles* w = Open(Rolls(30));
    const auto before = Rolls(30);
    w->picDiceRolls->setFocus();
    Select(7, 3);
    w->mnuEdit->aboutToShow();
    EXPECT_TRUE(w->mnuCut->isEnabled());
    EXPECT_FALSE(w->mnuPaste->isEnabled());  // no clipboard file yet
    w->mnuCut->trigger();
    EXPECT_EQ(w->lblTotalNumRolls->text(), "25");
    w->mnuEdit->aboutToShow();
    EXPECT_TRUE(w->mnuPaste->isEnabled());
    w->mnuPaste->trigger();
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(w->lblNumRollsSelected->text(), "5");
    // With the focus in the format box the commands edit its text, not the rolls.
    w->txtDiceRollOutputFormat->setFocus();
    w->txtDiceRollOutputFormat->setCursorPosition(0);
    w->mnuDelete->trigger();
    EXPECT_EQ(gs().RollPrintTemplate, "oll# (Die1.Die2) Total");
    EXPECT_EQ(FileBytes(), before);
    // Emptying the box puts the default back.
    w->txtDiceRollOutputFormat->setText("   ");
    QCoreApplication::processEvents();
    EXPECT_EQ(w->txtDiceRollOutputFormat->text(), "Roll# (Die1.Die2) Total");
}

TEST_F(DiceRollFilesWindowTest, HiddenNextRollsAndHighlightColours) {
    std::vector<std::uint8_t> rolls(12, DiceRollByte(1, 1));
    rolls[1] = DiceRollByte(3, 4);
    rolls[10] = DiceRollByte(3, 4);
    frmDiceRollFiles* w = Open(rolls, 1000, 400);
    w->mnuMultiColumn->trigger();
    w->mnuPip[2][3]->trigger();
    Select(6, 6);
    w->mnuHideNextRolls->trigger();
    const int columns = gs().RollListColumns;
    const RollListGeometry geo = w->ListGeometry();
    auto cellColour = [&](int roll) {
        const int x = static_cast<int>(geo.numberWidth + geo.columnWidth * ((roll - 1) % columns) + 3);
        const int y = static_cast<int>(geo.lineHeight * ((roll - 1) / columns) + 2);
        return w->ListPicture().pixelColor(x, y);
    };
    EXPECT_EQ(cellColour(2), QColor::fromRgb(QColorFromColorRef(gs().RollTotalColors(0, 5)).rgb()));
    EXPECT_EQ(cellColour(3), QColor(180, 180, 180));  // some pair is highlighted: grey
    EXPECT_EQ(cellColour(6), QColor(255, 255, 255));  // the next roll
    EXPECT_EQ(cellColour(11), QColor(180, 180, 180));  // hidden: no highlight
    Save(w, "hidden.png");
}

// Under Hyper-Drive every roll's counters are kept at once, and the window is drawn at
// the screen's next frame, which the event loop brings.
TEST_F(DiceRollFilesWindowTest, UnderHyperDriveRollsAreCountedAndDrawnAtTheNextFrame) {
    frmDiceRollFiles* w = Open(Rolls(10));
    gs().AutoRollActive = gs().HyperDriveActive = -1;
    for (int roll = 11; roll <= 13; ++roll) {  // three recorded rolls, each refreshing
        gs().RollFileNextRoll = roll + 1;
        w->RefreshWindow();
    }
    EXPECT_EQ(rollListView().total, 13);
    EXPECT_EQ(w->lblTotalNumRolls->text(), "10");  // not drawn yet
    QElapsedTimer waited;
    waited.start();
    while (w->lblTotalNumRolls->text() == "10" && waited.elapsed() < 5000) QCoreApplication::processEvents();
    EXPECT_EQ(w->lblTotalNumRolls->text(), "13");
    EXPECT_EQ(w->txtNextRollNum->text(), "14");
    gs().AutoRollActive = gs().HyperDriveActive = 0;
}

TEST_F(DiceRollFilesWindowTest, PrintButtonWritesAPdfFile) {
    frmDiceRollFiles* w = Open(Rolls(500));
    auto printing = std::make_unique<QtPrintingPort>(QString::fromStdString(folder.string()));
    QtPrintingPort* port = printing.get();
    port->SetCurrentPrinter(QtPrintingPort::kPdfPrinterName);
    ports().SetPrinting(std::move(printing));
    gs().RollHiLite(2, 5) = -1;
    gs().PrintPositiveColor = 9;
    w->txtPrintFontSize->setText("8");
    Reply(6);  // all rolls
    Reply(6);  // ready
    w->cmdPrint->click();
    const QString pdf = port->Device().LastPdfFile();
    EXPECT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(std::filesystem::exists(pdf.toStdString()));
    EXPECT_GT(std::filesystem::file_size(pdf.toStdString()), 1000u);
    if (const char* dir = std::getenv("KV_SCREENSHOTS"))
        std::filesystem::copy_file(pdf.toStdString(), std::string(dir) + "/rolls.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    ports().SetPrinting(nullptr);
}

}  // namespace
}  // namespace kv::test
