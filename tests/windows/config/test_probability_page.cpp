// The Probability tab driven offscreen: no editor until a cell is chosen, entries that
// rebalance the table, locks by "L" and the right button, wrapping arrows, the display
// modes, the Active button, the axis panels, the File commands' prompts and files, and
// the printout on a recording printer.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "config/amount_edit.h"
#include "config/probability_table.h"
#include "config_window_fixture.h"
#include "ports/recording_ports.h"
#include "runtime/replace_file.h"
#include "state/probability_file.h"
#include "state/records.h"
#include "ui/file_window.h"

namespace kv::test {
namespace {

class ProbabilityPageTest : public ConfigWindowTest {
public:
    void SetUp() override {
        ConfigWindowTest::SetUp();
        gs().ProbRollsOutOf = 36;
        Open(kTabProbability);
    }
    ProbabilityPage& page() { return *window->probability; }
    QLineEdit* editor() { return page().txtPercent; }
    std::int32_t W(int column, int row) { return gs().ProbMatrix.Weight(row, column); }
    void Enter() { Key(editor(), Qt::Key_Return, QStringLiteral("\r")); }
    void Save(const char* name) {
        const QString folder = QDir::tempPath() + QStringLiteral("/kv_config_pictures");
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/") + QString::fromLatin1(name)));
    }
};

TEST_F(ProbabilityPageTest, EntriesRebalanceAndShowTheDiceMode) {
    ProbEditColumn(gs().ProbMatrix) = 0;
    ProbEditRow(gs().ProbMatrix) = 0;
    window.reset();
    window = std::make_unique<ConfigHostWindow>();
    Open(kTabProbability);
    EXPECT_FALSE(editor()->isVisible());  // no cell chosen yet
    Key(editor(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(ProbEditColumn(gs().ProbMatrix), 0);
    Save("probability_fresh.png");
    page().PressCell(1, 6);
    ASSERT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->text(), QStringLiteral("16.667"));
    editor()->selectAll();
    Type(editor(), QStringLiteral("20"));
    EXPECT_EQ(editor()->text(), QStringLiteral("20"));
    Enter();
    EXPECT_EQ(W(1, 6), 20000);
    EXPECT_EQ(W(2, 1), 2667);
    EXPECT_EQ(page().lblPercentageDice->text(), QStringLiteral("Free Form Dice"));
    EXPECT_NE(gs().ProbChanged, 0);
    // A typed entry is committed before an arrow moves on.
    page().PressCell(2, 1);
    editor()->selectAll();
    Type(editor(), QStringLiteral("5"));
    Key(editor(), Qt::Key_Left);
    EXPECT_EQ(W(2, 1), 5000);
    EXPECT_EQ(ProbEditColumn(gs().ProbMatrix), 1);
    EXPECT_EQ(ProbEditRow(gs().ProbMatrix), 1);
    Save("probability_free_form.png");
}

// An entry left typed when the window is taken down is committed by the editor's focus
// loss, and its redraw uses nothing of the window that is already gone.
TEST_F(ProbabilityPageTest, AnEntryLeftTypedWhenTheWindowGoesIsTaken) {
    page().PressCell(1, 6);
    editor()->selectAll();
    Type(editor(), QStringLiteral("20"));
    window.reset();
    EXPECT_EQ(W(1, 6), 20000);
}

TEST_F(ProbabilityPageTest, LocksRefuseTypingAndUnlockAll) {
    page().PressCell(3, 6, 2);  // right button: selected and locked
    EXPECT_EQ(gs().ProbMatrix.Flags(6, 3), kCellLocked);
    Type(editor(), QStringLiteral("9"));
    EXPECT_EQ(editor()->text(), QStringLiteral("2.778"));
    Key(editor(), Qt::Key_L, QStringLiteral("l"));
    EXPECT_EQ(gs().ProbMatrix.Flags(6, 3), 0);
    Key(editor(), Qt::Key_L, QStringLiteral("L"));
    page().cmdUnLock->click();
    EXPECT_EQ(gs().ProbMatrix.Flags(6, 3), 0);
    EXPECT_EQ(gs().ProbChanged, 0);
}

TEST_F(ProbabilityPageTest, ArrowsWrap) {
    page().PressCell(5, 12);
    Key(editor(), Qt::Key_Down);
    EXPECT_EQ(ProbEditRow(gs().ProbMatrix), 13);
    Key(editor(), Qt::Key_Down);
    EXPECT_EQ(ProbEditRow(gs().ProbMatrix), 4);
    EXPECT_EQ(ProbEditColumn(gs().ProbMatrix), 5);
    page().PressCell(1, 6);
    Key(editor(), Qt::Key_Left);
    EXPECT_EQ(ProbEditColumn(gs().ProbMatrix), 7);
}

// The editor takes the cell's own text colour when it is loaded (blue, red or black by
// the shown number), and the sign colour of what is typed afterwards.
TEST_F(ProbabilityPageTest, TheEditorTakesTheCellsColours) {
    gs().ProbMatrix.Weight(6, 1) = 15000;  // total 7 below fair
    page().optProbability[1]->click();     // +/- from true %
    const std::pair<int, QRgb> cells[] = {{6, 0xFF0000}, {5, 0x000000}, {7, 0x000000}};
    for (const auto& [row, colour] : cells) {
        page().PressCell(1, row);
        EXPECT_EQ(editor()->palette().color(QPalette::Text).rgb() & 0xFFFFFF, colour) << row;
    }
    gs().ProbMatrix.Weight(6, 1) = 18000;
    page().DrawProbabilityCells();
    page().PressCell(1, 6);
    EXPECT_EQ(editor()->palette().color(QPalette::Text).rgb() & 0xFFFFFF, 0x0000FFu);
    editor()->selectAll();
    Type(editor(), QStringLiteral("-2"));
    EXPECT_EQ(editor()->palette().color(QPalette::Text).rgb() & 0xFFFFFF,
              GameColour(gs().NegativeColor).rgb() & 0xFFFFFF);
}

TEST_F(ProbabilityPageTest, DisplayModesAndRollsOutOf) {
    page().PressCell(1, 6);
    page().optProbability[2]->click();
    EXPECT_EQ(gs().ProbDisplayMode, 2);
    EXPECT_EQ(editor()->text(), QStringLiteral("6.000"));
    page().txtRollsOutOf->setText(QStringLiteral("1000"));
    page().RollsOutOfEnter();
    page().PressCell(2, 12);
    EXPECT_EQ(editor()->text(), QStringLiteral("166.670"));
    // Mode 2 with the box at 0: the entry is refused before anything changes.
    page().txtRollsOutOf->setText(QStringLiteral("0"));
    const ProbabilityMatrix before = gs().ProbMatrix;
    editor()->setText(QStringLiteral("3"));
    Enter();
    EXPECT_EQ(gs().ProbMatrix, before);
}

TEST_F(ProbabilityPageTest, ActiveButtonAndAxes) {
    const Flag active = gs().ProbMatrixActive;
    page().cmdProbabilityActive->click();
    EXPECT_NE(gs().ProbMatrixActive, active);
    EXPECT_EQ(page().cmdProbabilityActive->text(),
              gs().ProbMatrixActive ? QStringLiteral("Active") : QStringLiteral("Inactive"));
    page().mnuAxes->trigger();
    EXPECT_TRUE(page().picAxis->isVisible());
    EXPECT_FALSE(page().cmdUnLock->isEnabled());
    page().txtDie1SE->setText(QStringLiteral("33.33"));
    page().txtDie2SE->setText(QStringLiteral("150"));
    page().optDie2Axis[2]->setChecked(true);
    Save("probability_axes.png");
    page().cmdAxisOK->click();
    EXPECT_FALSE(page().picAxis->isVisible());
    EXPECT_EQ(W(2, 12), 11112);
    EXPECT_EQ(W(7, 12), 11112);
    EXPECT_EQ(page().txtDie2SE->text(), QStringLiteral("100"));
    EXPECT_EQ(W(4, 13), 0);
    EXPECT_EQ(W(5, 13), 0);
    EXPECT_EQ(page().lblPercentageDice->text(), QStringLiteral("Percentage Dice"));
}

// While the axis panels are open they take the page: the Active and Unlock buttons, the
// rolls-out-of box and the four display options are disabled, and the focus is in die 1's
// box; Cancel gives them back and changes no cell. The boxes take two decimals and no
// minus sign, and each die's chosen axis, through its own buttons, writes its two faces.
TEST_F(ProbabilityPageTest, TheAxisPanelsTakeThePageWhileOpen) {
    ProbabilityPage& p = page();
    const std::vector<QWidget*> paused = {p.cmdProbabilityActive, p.cmdUnLock, p.txtRollsOutOf,
                                          p.optProbability[0],   p.optProbability[1],
                                          p.optProbability[2],   p.optProbability[3]};
    const ProbabilityMatrix before = gs().ProbMatrix;
    p.mnuAxes->trigger();
    EXPECT_TRUE(p.mnuAxes->isChecked());
    for (QWidget* c : paused) EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(p.txtDie1SE->hasFocus());
    p.txtDie1SE->selectAll();
    Type(p.txtDie1SE, QStringLiteral("-12.345"));
    EXPECT_EQ(p.txtDie1SE->text(), QStringLiteral("12.34"));
    p.cmdAxisCancel->click();
    EXPECT_FALSE(p.mnuAxes->isChecked());
    EXPECT_FALSE(p.picAxisDie1->isVisible());
    for (QWidget* c : paused) EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(gs().ProbMatrix, before);
    EXPECT_EQ(p.txtDie1SE->text(), QStringLiteral("12.34")) << "kept for the next opening";

    // 25 % each: the axis faces 12500, the other four 18750.
    const struct {
        int axis, lower, upper;
    } axes[] = {{0, 2, 7}, {1, 3, 6}, {2, 4, 5}};
    for (const auto& a : axes) {
        SCOPED_TRACE(a.axis);
        p.mnuAxes->trigger();
        p.txtDie1SE->setText(QStringLiteral("25"));
        p.txtDie2SE->setText(QStringLiteral("25"));
        p.optDie1Axis[static_cast<std::size_t>(a.axis)]->click();
        p.optDie2Axis[static_cast<std::size_t>(2 - a.axis)]->click();
        p.cmdAxisOK->click();
        const auto& other = axes[2 - a.axis];
        for (int column = 2; column <= 7; ++column) {
            EXPECT_EQ(W(column, 12), column == a.lower || column == a.upper ? 12500 : 18750)
                << "die 1, column " << column;
            EXPECT_EQ(W(column, 13), column == other.lower || column == other.upper ? 12500 : 18750)
                << "die 2, column " << column;
        }
    }
}

TEST_F(ProbabilityPageTest, FileCommands) {
    GameState& g = gs();
    page().PressCell(1, 6);
    editor()->setText(QStringLiteral("20"));
    Enter();
    // New: Cancel in the prompt changes nothing; No resets without saving.
    Reply(2);
    page().mnuNew->trigger();
    EXPECT_EQ(W(1, 6), 20000);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Save Probabilities?");
    EXPECT_EQ(shown.back().text,
              "These probabilities have not been saved.\r\rDo you want to save them now?");
    EXPECT_EQ(page().lblPercentageDice->text(), QStringLiteral("Free Form Dice"));
    Reply(7);
    page().mnuNew->trigger();
    EXPECT_EQ(W(1, 6), 16667);
    EXPECT_EQ(g.ProbMatrix.Flags(6, 1), 0);
    EXPECT_EQ(DiceMode(g.ProbMatrix), 0);
    EXPECT_EQ(page().lblPercentageDice->text(), QStringLiteral("Percentage Dice"));
    EXPECT_EQ(page().lblPrbFileName->text(), QStringLiteral("untitled"));
    EXPECT_EQ(g.ProbChanged, 0);
    EXPECT_EQ(ProbEditRow(g.ProbMatrix), 6);  // the selection stays
    // Save with a titled table writes it without a dialog; the bytes read back equal.
    editor()->setText(QStringLiteral("25"));
    Enter();
    g.ProbFileName = Path("loaded.prb");
    page().mnuSave->trigger();
    EXPECT_EQ(g.ProbChanged, 0);
    EXPECT_EQ(page().lblPrbFileName->text(), QStringLiteral("loaded.prb"));
    const auto bytes = ReadFileBytes(Path("loaded.prb"));
    EXPECT_EQ(bytes, ProbabilityFileBytes(g.ProbMatrix));
    ASSERT_EQ(LoadProbabilityFile(Path("loaded.prb")), -1);
    SaveProbabilityFile(Path("again.prb"));
    EXPECT_EQ(ReadFileBytes(Path("again.prb")), bytes);
    // A file of another kind under the name is never written over: the failure is told
    // and the table stays unsaved.
    WriteFileReplacing(Path("notes.txt"), {'h', 'i'});
    g.ProbFileName = Path("notes.txt");
    g.ProbChanged = -1;
    const std::size_t before = shown.size();
    page().mnuSave->trigger();
    EXPECT_NE(g.ProbChanged, 0);
    EXPECT_EQ(ReadFileBytes(Path("notes.txt")).size(), 2u);
    EXPECT_EQ(shown.size(), before + 1);
}

TEST_F(ProbabilityPageTest, PrintsTheTableInTheCurrentMode) {
    auto printing = std::make_unique<RecordingPrintingPort>();
    RecordingPrintDevice* device = &printing->Device();
    ports().SetPrinting(std::move(printing));
    ports().SetScreen(std::make_unique<RecordingScreenPort>());
    page().optProbability[2]->click();
    Reply(6);
    page().mnuPrint->trigger();
    EXPECT_EQ(device->DocumentsEnded(), 1);
    EXPECT_NE(device->FindText("Shown as number of rolls out of 36"), nullptr);
    EXPECT_NE(device->FindText("Percentage Dice"), nullptr);
    ports().SetPrinting(nullptr);
    ports().SetScreen(nullptr);
}

// Answers the next file dialog with `path`, as the user typing it and pressing OK.
void AnswerFileDialog(const std::string& path) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
        auto* dialog = qobject_cast<frmFile*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        dialog->txtFileName->setText(QString::fromStdString(path));
        dialog->cmdOK->click();
    });
    poll->start(5);
    QTimer::singleShot(5000, poll, [poll] { poll->deleteLater(); });
}

// Every way the file name label gets its text fits it anew: after a long name has
// shrunk its font, a short name shows at the base size again (the largest whole size,
// from the base size down, at which the name fits the label).
TEST_F(ProbabilityPageTest, EveryPathFitsTheFileNameAnew) {
    struct Way {
        const char* name;
        std::function<void(ProbabilityPageTest&)> run;
        const char* shown;
        bool clearsChanged;  // the four file commands leave the table unchanged
    };
    const Way ways[] = {
        {"New",
         [](ProbabilityPageTest& t) {
             t.Reply(7);  // not saved first
             t.page().mnuNew->trigger();
         },
         "untitled", true},
        {"Open",
         [](ProbabilityPageTest& t) {
             SaveProbabilityFile(t.Path("o.prb"));
             t.Reply(7);  // not saved first
             AnswerFileDialog(t.Path("o.prb"));
             t.page().mnuOpen->trigger();
         },
         "o.prb", true},
        {"Save As",
         [](ProbabilityPageTest& t) {
             AnswerFileDialog(t.Path("a.prb"));
             t.page().mnuSaveAs->trigger();
         },
         "a.prb", true},
        {"Save",
         [](ProbabilityPageTest& t) {
             gs().ProbFileName = t.Path("s.prb");
             t.page().mnuSave->trigger();
         },
         "s.prb", true},
        {"reload in another language",
         [](ProbabilityPageTest& t) {
             gs().ProbFileName = t.Path("r.prb");
             gs().Language = 2;
             t.window->Load();
         },
         "r.prb", false},
    };
    GameState& g = gs();
    const std::string longName = std::string(90, 'w') + ".prb";
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        g.Language = 0;
        g.ProbChanged = way.clearsChanged ? -1 : 0;
        g.ProbFileName = Path(longName);
        page().SetFileNameCaption(g.ProbFileName);
        QLabel* label = page().lblPrbFileName;
        ASSERT_LT(label->font().pointSizeF(), window->BaseFontPoints());  // shrunk by the long name
        way.run(*this);
        EXPECT_EQ(label->text(), QString::fromLatin1(way.shown));
        EXPECT_EQ(label->font().pointSizeF(), window->BaseFontPoints());
        EXPECT_TRUE(label->font().bold());
        if (way.clearsChanged) EXPECT_EQ(g.ProbChanged, 0);
    }
}

}  // namespace
}  // namespace kv::test
