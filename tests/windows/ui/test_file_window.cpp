/*
 * Runs the file dialog against a temporary folder and checks its lists, its layout and what it
 * hands back. The caller's side goes in a fixed order: the kind, folder and suggested name are put
 * into gs(), the dialog is built, Open gives it its operation and file types, and only then is it
 * shown. The answer comes back through gs() too, with MsgResult 1 for OK and 2 for cancel, and the
 * chosen path in GameFileName. Closing empties FileDialogKind, so a test that opens a second
 * dialog has to set it again.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ui/file_window.h"
#include "ui_test_support.h"

namespace kv {
namespace {

// The fixture is built anew for each test, so files, folder and remembered places do not depend on
// what another test did in the temporary folder.
class FileWindow : public test::UiWindowTest {
public:
    void SetUp() override {
        UiWindowTest::SetUp();
        // Ends in a slash because file names are appended to it directly, and because
        // CurrentFolder() is compared with it in that form.
        folder = dir.path() + "/";
        // Thirteen .crp files and one .txt file; the counts expected for the two patterns below,
        // 13 and 1, come from this list.
        for (const char* name :
             {"game.crp", "table.crp", "notes.txt", "a1.crp", "a2.crp", "a3.crp", "a4.crp",
              "a5.crp", "a6.crp", "a7.crp", "a8.crp", "a9.crp", "b1.crp", "b2.crp"}) {
            // The file is closed by its destructor at the end of each pass, so its content is on
            // disk before a dialog lists the folder.
            QFile f(folder + name);
            f.open(QIODevice::WriteOnly);
            f.write("x");
        }
        // Stays empty, so that opening it shows as a file count of 0.
        QDir(folder).mkdir("saves");
        gs().ProgramFolder = folder.toStdString();
        gs().GameFileFolder = folder.toStdString();
        gs().FileDialogKind = "Session file";
        gs().FileDialogName = "table.crp";
    }
    // A dialog as the main window's Save As opens it.
    void Open(frmFile& f, const char* tag) {
        // The tag selects the operation. The title is the same for every tag, so a dialog tagged
        // for opening is still titled as a Save As here.
        f.Tag = tag;
        f.setWindowTitle("Save Session File As");
        f.cmbFileTypes->addItem("Session files (*.crp)");
        f.cmbFileTypes->addItem("All files (*.*)");
        f.cmbFileTypes->setCurrentIndex(0);
    }
    // Deletes the folder and its files when the fixture is destroyed.
    QTemporaryDir dir;
    QString folder;
};

TEST_F(FileWindow, ListsTheKindsFolderAndBuildsThePath) {
    frmFile f;
    EXPECT_EQ(f.Tag, "frmFile");  // until the caller sets the operation
    Open(f, "Save session file as");
    f.show();
    EXPECT_EQ(f.CurrentFolder(), folder);
    EXPECT_EQ(f.txtFileName->text(), "table.crp");
    EXPECT_EQ(f.DefaultExtension(), ".crp");
    EXPECT_EQ(f.filFiles->count(), 13);  // the .crp files only
    // The result is already cancel while the dialog is merely shown; OK has to change it.
    EXPECT_EQ(gs().MsgResult, 2);
    EXPECT_EQ(f.lblFolder->text(), "&Folder");
    test::SaveScreenshot(f, "file_dialog");

    // Typing into the type list's edit field sets the pattern as typed.
    f.cmbFileTypes->lineEdit()->setText("*.txt");
    // setText on a line edit does not emit textEdited, which Qt keeps for the user's typing, so
    // the test emits it.
    emit f.cmbFileTypes->lineEdit()->textEdited("*.txt");
    EXPECT_EQ(f.filFiles->count(), 1);
    f.cmbFileTypes->setCurrentIndex(0);

    // A new name: accepted without a question.
    f.txtFileName->setText("newgame");
    f.cmdOK->click();
    EXPECT_EQ(gs().MsgResult, 1);
    // The name was typed without an extension, so the default one is added: "newgame" becomes
    // "newgame.crp" in the open folder.
    EXPECT_EQ(gs().GameFileName, (folder + "newgame.crp").toStdString());
    EXPECT_FALSE(f.isVisible());
    // Closing remembered the folder and the place.
    EXPECT_EQ(gs().GameFileFolder, folder.toStdString());
    EXPECT_GT(gs().FileFormWidth, 0);
    EXPECT_TRUE(gs().FileDialogKind.empty());
}

TEST_F(FileWindow, OverwriteQuestionKeepsTheDialogOpenOnNo) {
    frmFile f;
    Open(f, "Save session file as");
    f.show();
    QString question;
    // Has to be in place before OK is clicked, since the click does not return until the modal
    // question has been answered.
    test::WhenModalShows<frmMsg>([&](frmMsg& box) {
        question = box.windowTitle() + "|" + box.lblMsg->text();
        test::SaveScreenshot(box, "file_dialog_overwrite");
        box.cmdButton[2]->click();  // No
    });
    f.txtFileName->setText("game");
    f.cmdOK->click();
    // The typed "game" gets its extension before the folder is searched, which is why it meets the
    // existing game.crp.
    EXPECT_EQ(question, "Save Session File As|" + folder +
                            "game.crp\nis already on file.\n\nDo you want to overwrite it?");
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(gs().GameFileName.empty());
    f.cmdCancel->click();
    EXPECT_EQ(gs().MsgResult, 2);
}

TEST_F(FileWindow, NameBoxScrollsTheListAndKeysDoNotMoveIt) {
    frmFile f;
    Open(f, "Open session file");
    // A low window shows fewer rows, which gives the scrolling to "table.crp" something to do.
    f.resize(f.width(), 260);
    f.show();
    f.txtFileName->setText("ta");
    // value(0) yields a null pointer when nothing matches, where indexing an empty list would be
    // invalid.
    QListWidgetItem* table = f.filFiles->findItems("table.crp", Qt::MatchExactly).value(0);
    ASSERT_NE(table, nullptr);
    // The typed "ta" is only the start of the name: it brings the entry into view but selects
    // nothing.
    EXPECT_TRUE(f.filFiles->viewport()->rect().contains(f.filFiles->visualItemRect(table)));
    EXPECT_TRUE(f.filFiles->selectedItems().isEmpty());
    f.filFiles->setCurrentRow(0);
    test::SendKey(f.filFiles, Qt::Key_Down);
    EXPECT_EQ(f.filFiles->currentRow(), 0);
    // Esc still reaches the cancel button: the dialog closes with nothing chosen.
    gs().MsgResult = 1;
    test::SendKey(f.filFiles, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    // MsgResult was set to 1 just before, so a 2 here can only have been written by the closing.
    EXPECT_EQ(gs().MsgResult, 2);
}

TEST_F(FileWindow, FolderListChangesTheFolder) {
    frmFile f;
    Open(f, "Open session file");
    f.show();
    QListWidgetItem* saves = nullptr;
    for (int i = 0; i < f.dirDirectory->count(); ++i) {
        // The text is trimmed before comparing, so blanks around a folder's name do not matter.
        if (f.dirDirectory->item(i)->text().trimmed() == "saves") saves = f.dirDirectory->item(i);
    }
    ASSERT_NE(saves, nullptr);
    // Emitted by hand in place of a double click; merely making the row current would not open the
    // folder.
    emit f.dirDirectory->itemActivated(saves);
    EXPECT_EQ(f.CurrentFolder(), folder + "saves/");
    EXPECT_EQ(f.filFiles->count(), 0);
}

// Save As with a name typed and a folder highlighted: Enter in any list of the dialog is
// the OK button's, so the game goes into the folder the dialog has open; the highlighted
// folder opens only on a double click.
TEST_F(FileWindow, EnterInEveryListSavesIntoTheOpenFolder) {
    struct Case {
        const char* name;
        QWidget* (*control)(frmFile&);
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The lambdas capture nothing, so they convert to the plain function pointer. Each needs its
    // written return type, because the widgets have different classes and the pointer type must
    // match exactly.
    const Case cases[] = {
        {"folder list", [](frmFile& f) -> QWidget* { return f.dirDirectory; }, Qt::Key_Return,
         Qt::NoModifier},
        {"folder list, keypad", [](frmFile& f) -> QWidget* { return f.dirDirectory; },
         Qt::Key_Enter, Qt::KeypadModifier},
        {"drive list", [](frmFile& f) -> QWidget* { return f.drvDrive; }, Qt::Key_Return,
         Qt::NoModifier},
        {"file list", [](frmFile& f) -> QWidget* { return f.filFiles; }, Qt::Key_Return,
         Qt::NoModifier},
        {"file types", [](frmFile& f) -> QWidget* { return f.cmbFileTypes; }, Qt::Key_Return,
         Qt::NoModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round's closing emptied the kind, and its path would equal this round's, so
        // both are reset to keep a stale result from passing.
        gs().FileDialogKind = "Session file";
        gs().GameFileName.clear();
        frmFile f;
        Open(f, "Save session file as");
        f.show();
        f.activateWindow();
        f.txtFileName->setText("mygame");
        // Highlights "saves" without opening it. Were Enter to open it or save into it, the path
        // checked below would differ.
        for (int i = 0; i < f.dirDirectory->count(); ++i) {
            if (f.dirDirectory->item(i)->text().trimmed() == "saves")
                f.dirDirectory->setCurrentRow(i);
        }
        ASSERT_EQ(f.dirDirectory->currentItem()->text().trimmed(), "saves");
        QWidget* control = c.control(f);
        control->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(control, c.key, c.modifiers);
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(gs().MsgResult, 1);
        EXPECT_EQ(gs().GameFileName, (folder + "mygame.crp").toStdString());
        EXPECT_EQ(gs().GameFileFolder, folder.toStdString());
    }
}

// An open drop-down list takes Enter itself: it chooses the highlighted entry and closes,
// and the dialog's OK is not pressed.
TEST_F(FileWindow, EnterInAnOpenDropDownListChoosesTheEntryOnly) {
    frmFile f;
    Open(f, "Save session file as");
    QAbstractItemView* list = f.cmbFileTypes->view();  // made before the window shows
    f.show();
    f.activateWindow();
    f.txtFileName->setText("mygame");
    f.cmbFileTypes->setFocus();
    f.cmbFileTypes->showPopup();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->isVisible());
    // Row 1 is only highlighted here; the combo box takes it over when Enter reaches the list.
    list->setCurrentIndex(list->model()->index(1, 0));
    // The key goes to the drop-down's own view, which has the keyboard while it is open.
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(gs().MsgResult, 2);
    EXPECT_EQ(f.cmbFileTypes->currentIndex(), 1);
    EXPECT_EQ(f.Pattern(), QStringLiteral("*.*"));
}

TEST_F(FileWindow, AMissingRememberedFolderOpensTheProgramFolder) {
    // This folder is never created, so loading fails on it and falls back to the program folder,
    // leaving a note in LastErrorText().
    gs().GameFileFolder = (folder + "gone/").toStdString();
    gs().FileDirListWidth = 5000;  // not less than the window: the designed width stays
    frmFile f;
    Open(f, "Open session file");
    f.show();
    EXPECT_EQ(f.CurrentFolder(), folder);
    EXPECT_NE(LastErrorText().find(" occurred at: Form File Form_Load"), std::string::npos);
    EXPECT_LT(f.dirDirectory->width(), 5000);
    f.cmdCancel->click();
}

TEST_F(FileWindow, FirstUseIsCentredAndTheNextOpensWhereItWas) {
    rec->screen.SetWorkArea({0, 0, 1000, 700});
    QRect saved;
    {
        frmFile f;
        Open(f, "Open session file");
        f.show();
        QCoreApplication::processEvents();
        // The middle of a work area 1000 wide is 499 in QRect's whole numbers; one pixel of play
        // allows for odd widths.
        EXPECT_NEAR(f.frameGeometry().center().x(), 499, 1);
        f.move(10, 20);
        f.resize(600, 400);
        QCoreApplication::processEvents();
        // Read after the events have been processed, so that the move and the resize have taken
        // effect.
        saved = f.frameGeometry();
        f.cmdCancel->click();
    }
    gs().FileDialogKind = "Session file";
    // A new object, so the place can only have come from what the first dialog stored on closing.
    frmFile again;
    Open(again, "Open session file");
    again.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(again.frameGeometry(), saved);
    again.cmdCancel->click();
}

// The window laid out from its font at loading and from its size on every resize, m
// being the folder list's left edge; an inside of 280 by 190 pixels or less leaves the
// layout as it was.
TEST_F(FileWindow, LayoutFromTheFontAndTheSize) {
    frmFile f;
    Open(f, "Open session file");
    f.show();
    const int m = f.dirDirectory->x();
    const int h = QFontMetrics(f.font()).height();
    for (QLabel* l : {f.lblFolder, f.lblDrive, f.lblFilename, f.lblFiletype})
        EXPECT_EQ(l->height(), h);
    EXPECT_EQ(f.txtFileName->height(), f.drvDrive->height());
    // The buttons are 4 pixels higher than the name box and start 2 above it, so OK is centred on
    // its row. The gap of m - 4 between buttons makes up for these overhangs.
    for (QPushButton* b : {f.cmdOK, f.cmdCancel, f.cmdHelp})
        EXPECT_EQ(b->height(), f.txtFileName->height() + 4);
    EXPECT_EQ(f.dirDirectory->y(), f.lblFolder->y() + h + 6);
    EXPECT_EQ(f.txtFileName->y(), f.dirDirectory->y());
    EXPECT_EQ(f.filFiles->y(), f.txtFileName->y() + f.txtFileName->height() + m);
    EXPECT_EQ(f.cmdOK->y(), f.dirDirectory->y() - 2);
    EXPECT_EQ(f.cmdCancel->y(), f.cmdOK->y() + f.cmdOK->height() + m - 4);
    EXPECT_EQ(f.cmdHelp->y(), f.cmdCancel->y() + f.cmdCancel->height() + m - 4);

    // Reads the current sizes on each call, so the same checks serve after every resize and drag.
    auto expectLayout = [&] {
        const int w = f.width(), ih = f.height(), dir = f.dirDirectory->width();
        for (QWidget* c : {static_cast<QWidget*>(f.lblFolder), static_cast<QWidget*>(f.lblDrive),
                           static_cast<QWidget*>(f.drvDrive)})
            EXPECT_EQ(c->width(), dir);
        // With w 600, OK 80 wide, dir 150 and m 8 the files get 600 - 80 - 150 - 32 + 4 = 342
        // pixels from x 166, and the buttons start at 514. In a narrow window the column stops
        // shrinking at OK's width.
        const int fileWidth = std::max(w - f.cmdOK->width() - dir - 4 * m + 4, f.cmdOK->width());
        const int fileLeft = dir + 2 * m;
        EXPECT_EQ(f.filFiles->width(), fileWidth);
        for (QWidget* c :
             {static_cast<QWidget*>(f.txtFileName), static_cast<QWidget*>(f.cmbFileTypes)})
            EXPECT_EQ(c->width(), fileWidth);
        for (QWidget* c :
             {static_cast<QWidget*>(f.filFiles), static_cast<QWidget*>(f.txtFileName),
              static_cast<QWidget*>(f.cmbFileTypes), static_cast<QWidget*>(f.lblFilename),
              static_cast<QWidget*>(f.lblFiletype)})
            EXPECT_EQ(c->x(), fileLeft);
        for (QPushButton* b : {f.cmdOK, f.cmdCancel, f.cmdHelp})
            EXPECT_EQ(b->x(), fileLeft + fileWidth + m - 2);
        // The lower row hangs from the bottom edge and the lists take what is left: with an inside
        // height of 400, a drive box of 24 and m 8, the box is at 368 and a label of 16 at 346.
        EXPECT_EQ(f.drvDrive->y(), ih - f.drvDrive->height() - m);
        EXPECT_EQ(f.lblDrive->y(), f.drvDrive->y() - f.lblDrive->height() - 6);
        EXPECT_EQ(f.cmbFileTypes->y(), f.drvDrive->y());
        EXPECT_EQ(f.lblFiletype->y(), f.lblDrive->y());
        EXPECT_EQ(f.dirDirectory->height(), f.lblDrive->y() - f.dirDirectory->y() - 10);
        EXPECT_EQ(f.filFiles->height(), f.lblFiletype->y() - f.filFiles->y() - 10);
    };
    expectLayout();
    f.resize(720, 470);
    QCoreApplication::processEvents();
    expectLayout();

    // The splitter: the folder list becomes X - 1.25 times its left, X at least its left
    // plus the width of "Folder:".
    const int y = f.dirDirectory->y() + 20;
    auto mouse = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(x, y), f.mapToGlobal(QPointF(x, y)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(&f, &e);
    };
    // Presses in the gap between the two lists, which belongs to the window itself; with m 8 and a
    // list 150 wide the gap is 158 to 165 and the press lands at 161.
    mouse(QEvent::MouseButtonPress, f.txtFileName->x() - m / 2 - 1, Qt::LeftButton);
    mouse(QEvent::MouseMove, 150, Qt::LeftButton);
    // Whole-number arithmetic: m 8 takes off 10, leaving 140, and m 7 takes off 8.
    EXPECT_EQ(f.dirDirectory->width(), 150 - m * 5 / 4);
    expectLayout();
    // Far left of the limit, so X is held at the list's left plus the caption's width.
    mouse(QEvent::MouseMove, 0, Qt::LeftButton);
    EXPECT_EQ(f.dirDirectory->width(),
              m + QFontMetrics(f.font()).horizontalAdvance("Folder:") - m * 5 / 4);
    mouse(QEvent::MouseButtonRelease, 0, Qt::NoButton);

    // Too small a window keeps the layout it had.
    const QRect files = f.filFiles->geometry(), drive = f.drvDrive->geometry();
    f.resize(270, 180);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.filFiles->geometry(), files);
    EXPECT_EQ(f.drvDrive->geometry(), drive);
    // 280 by 190 is still too small; one pixel more each way lays the window out again.
    f.resize(280, 190);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.filFiles->geometry(), files);
    EXPECT_EQ(f.drvDrive->geometry(), drive);
    f.resize(281, 191);
    QCoreApplication::processEvents();
    // Should the window refuse to become this narrow, the layout check would not be testing the
    // limit.
    ASSERT_EQ(f.width(), 281);
    expectLayout();
    f.cmdCancel->click();
}

TEST_F(FileWindow, CaptionsInSpanish) {
    // The language is set before the dialog is built; the tag passed to Open stays English.
    gs().Language = 1;
    frmFile f;
    Open(f, "Open session file");
    f.show();
    EXPECT_EQ(f.cmdCancel->text(), "Canc&elar");
    EXPECT_EQ(f.lblFiletype->text(), "Lista de archivos de &tipo");
    test::SaveScreenshot(f, "file_dialog_spanish");
}

}  // namespace
}  // namespace kv
