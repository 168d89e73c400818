// Esc, Enter and Space in every dialog of the game, sent to the control that holds the
// focus of the shown window: a dialog answers only to the buttons its design names as
// the default (Enter) and the cancel button (Esc); a focused button takes Space, not
// Enter; a box keeps what it holds. Enter in a list or combo box is the window's too: it
// opens, chooses or completes nothing there.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "autobet/editor/auto_bet_window.h"
#include "autobet/editor/find_replace_window.h"
#include "autobet/editor/permissions_window.h"
#include "config/amount_edit.h"
#include "config/bankroll_page.h"
#include "config/configure_actions.h"
#include "config/configure_window.h"
#include "table/new_session_window.h"
#include "table/path_window.h"
#include "ui/about_window.h"
#include "ui/file_window.h"
#include "ui/palette_window.h"
#include "ui_test_support.h"

namespace kv {
namespace {

// One key in one dialog: how the dialog is opened, the control given the focus, the
// key, whether the dialog is still shown afterwards, and what else follows.
class DialogKeys;
struct KeyCase {
    const char* name;
    QDialog* (*open)(DialogKeys&);
    QWidget* (*focus)(QDialog&);
    int key;
    bool staysOpen;
    void (*check)(QDialog&, DialogKeys&);
};

class DialogKeys : public test::UiWindowTest, public ::testing::WithParamInterface<KeyCase> {
public:
    void SetUp() override {
        UiWindowTest::SetUp();
        auto port = std::make_unique<RecordingMessagePort>();
        messages = port.get();
        ports().SetMessage(std::move(port));
        GameState& g = gs();
        g.PlayerNames(2) = "Ann";
        g.PlayerCount = 1;
        g.InvestedBankroll(2) = Money::FromWhole(500);
        g.Bankroll(2) = Money::FromWhole(620);
        g.ConfigurePlayer = 2;
        g.AtmAmount = Money::FromWhole(100);
    }
    void TearDown() override {
        owned.reset();
        if (frmAutoBet* w = AutoBetWindow()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiWindowTest::TearDown();
    }
    template <class T>
    T* Own(std::unique_ptr<T> dialog) {
        T* d = dialog.get();
        owned = std::move(dialog);
        return d;
    }
    RecordingMessagePort* messages = nullptr;
    std::unique_ptr<QDialog> owned;
    int sessionsStarted = 0;
};

template <class T>
T& As(QDialog& d) {
    return static_cast<T&>(d);
}

QDialog* NameQuestion(DialogKeys& t) {
    // Yes, No, one input box, No the default button.
    MessageRequest request{
        "What is the new player's name?", "New Player", 0, 0x2446, "Ann", "", true};
    frmMsg* box = t.Own(std::make_unique<frmMsg>());
    box->Prepare(request);
    return box;
}

QDialog* PrinterQuestion(DialogKeys& t) {
    // The printer list over Yes and No, No the default button.
    MessageRequest request{"Confirm ready to print?", "Print", 0, 0x2002406, "", "", true};
    frmMsg* box = t.Own(std::make_unique<frmMsg>());
    box->Prepare(request);
    return box;
}

QDialog* FileDialog(DialogKeys& t) {
    gs().FileDialogKind = "Prob file";
    frmFile* d = t.Own(std::make_unique<frmFile>());
    d->Tag = QStringLiteral("Open probability file");
    d->cmbFileTypes->addItem(QStringLiteral("Probability files (*.prb*)"));
    d->cmbFileTypes->setCurrentIndex(0);
    return d;
}

QDialog* Palette(DialogKeys& t) {
    gs().ColorPalMode = 1;
    gs().RYONColors(0) = 0x123456;
    return t.Own(std::make_unique<frmColorPal>());
}

QDialog* About(DialogKeys& t) { return t.Own(std::make_unique<frmAbout>()); }

QDialog* Configure(DialogKeys& t) {
    gs().ConfigureTab = kTabBankroll;
    frmConfigure* w = t.Own(std::make_unique<frmConfigure>());
    w->Load();
    return w;
}

QDialog* NewSession(DialogKeys& t) {
    frmNew* d = t.Own(std::make_unique<frmNew>());
    d->startNewSession = [&t](bool, bool, bool, int) { ++t.sessionsStarted; };
    return d;
}

QDialog* Path(DialogKeys& t) { return t.Own(std::make_unique<frmPath>()); }

QDialog* Permissions(DialogKeys& t) { return t.Own(std::make_unique<frmPermissions>(nullptr)); }

// The editor owns its find dialog.
QDialog* FindReplace(DialogKeys&) {
    gs().PlayerNames(1) = "Bo";
    gs().AutoBetEditPlayer = 1;
    gs().ScriptLines(1) = {"", "Bet $5 on the Field"};
    InstallAutoBetEditor();
    frmAutoBet* editor = ShowAutoBetWindow(nullptr, false);
    frmFindReplace* d = LoadFindReplace(*editor);
    d->cmbFind->clear();  // the history of an earlier dialog of this run
    d->cmbFind->setEditText(QStringLiteral("Field"));
    return d;
}

// The folder list with a row highlighted that is not the open folder.
QWidget* FolderListOnAnother(QDialog& d) {
    frmFile& f = As<frmFile>(d);
    EXPECT_NE(f.CurrentFolder(), QStringLiteral("/"));
    f.dirDirectory->setCurrentRow(0);  // the root
    return f.dirDirectory;
}
QWidget* FileList(QDialog& d) {
    As<frmFile>(d).filFiles->setCurrentRow(-1);
    return As<frmFile>(d).filFiles;
}
QWidget* DriveList(QDialog& d) { return As<frmFile>(d).drvDrive; }
QWidget* FileTypes(QDialog& d) { return As<frmFile>(d).cmbFileTypes; }
QWidget* PrinterList(QDialog& d) { return As<frmMsg>(d).cmbUser; }
QWidget* LanguageList(QDialog& d) {
    frmAbout& a = As<frmAbout>(d);
    a.lstLanguages->show();
    a.lstLanguages->setCurrentRow(2);  // German highlighted, not chosen
    return a.lstLanguages;
}
QWidget* PlayerList(QDialog& d) { return As<frmConfigure>(d).bankroll->cmbPlayer; }
// The Find box with its history, the typed text the first letters of an entry.
QWidget* FindBoxTyped(QDialog& d) {
    QComboBox* box = As<frmFindReplace>(d).cmbFind;
    box->addItem(QStringLiteral("Fire"));
    box->setEditText(QString());
    d.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    box->setFocus();
    test::TypeText(box, QStringLiteral("Fi"));
    return box;
}

QWidget* MessageInput(QDialog& d) { return As<frmMsg>(d).txtInput[0]; }
QWidget* MessageYes(QDialog& d) { return As<frmMsg>(d).cmdButton[1]; }
QWidget* FileName(QDialog& d) { return As<frmFile>(d).txtFileName; }
QWidget* FileCancel(QDialog& d) { return As<frmFile>(d).cmdCancel; }
QWidget* PaletteDefault(QDialog& d) { return As<frmColorPal>(d).cmdLoadDefaults; }
QWidget* AboutOK(QDialog& d) { return As<frmAbout>(d).cmdAboutOK; }
QWidget* AtmBox(QDialog& d) { return As<frmConfigure>(d).bankroll->txtAddSub; }
QWidget* Deposit(QDialog& d) { return As<frmConfigure>(d).bankroll->cmdAddSub[1]; }
QWidget* NewFirstBox(QDialog& d) { return As<frmNew>(d).chkPreserveCheckstacks; }
QWidget* NewOK(QDialog& d) { return As<frmNew>(d).cmdOK; }
QWidget* PathBar(QDialog& d) { return As<frmPath>(d).vsbPath; }
QWidget* FindBox(QDialog& d) { return As<frmFindReplace>(d).cmbFind; }
QWidget* FindHelp(QDialog& d) { return As<frmFindReplace>(d).cmdHelp; }
QWidget* FirstPermission(QDialog& d) { return d.findChild<QCheckBox*>(QStringLiteral("chk0_2")); }

void Nothing(QDialog&, DialogKeys&) {}
void NameKept(QDialog& d, DialogKeys&) {
    EXPECT_EQ(As<frmMsg>(d).txtInput[0]->text(), QStringLiteral("Ann"));
}
void AnsweredNo(QDialog& d, DialogKeys&) { EXPECT_EQ(As<frmMsg>(d).Reply().result, MsgAnswer::No); }
void FileCancelled(QDialog&, DialogKeys&) { EXPECT_EQ(gs().MsgResult, 2); }
void FileOKRan(QDialog&, DialogKeys& t) {
    // OK on the empty name asks for one.
    ASSERT_FALSE(t.messages->Requests().empty());
    EXPECT_EQ(t.messages->Last().title, "Missing Filename");
}
// OK ran in the folder the dialog has open, and no list changed.
void FileOKRanInTheOpenFolder(QDialog& d, DialogKeys& t) {
    FileOKRan(d, t);
    const frmFile& f = As<frmFile>(d);
    EXPECT_NE(f.CurrentFolder(), QStringLiteral("/"));  // the root was highlighted
    EXPECT_EQ(f.cmbFileTypes->currentIndex(), 0);
    EXPECT_EQ(f.Pattern(), QStringLiteral("*.prb*"));
}
void LanguageKept(QDialog& d, DialogKeys&) {
    EXPECT_EQ(gs().Language, 0);
    EXPECT_TRUE(As<frmAbout>(d).lstLanguages->isVisible());
}
// Find Next looked for the text as typed, not for the history's entry.
void FoundAsTyped(QDialog& d, DialogKeys&) {
    const QComboBox* box = As<frmFindReplace>(d).cmbFind;
    EXPECT_EQ(box->currentText(), QStringLiteral("Fi"));
    EXPECT_GE(box->findText(QStringLiteral("Fi")), 0);
}
void PaletteKept(QDialog&, DialogKeys&) { EXPECT_EQ(gs().RYONColors(0), 0x123456); }
void PaletteDefaulted(QDialog&, DialogKeys&) { EXPECT_NE(gs().RYONColors(0), 0x123456); }
void NotClosed(QDialog& d, DialogKeys&) {
    // The closing's check and carry-over have not run, and the box keeps what it holds.
    EXPECT_EQ(gs().GameChanged, 0);
    EXPECT_EQ(As<frmConfigure>(d).bankroll->txtAddSub->text(), QStringLiteral("25"));
    EXPECT_EQ(gs().Bankroll(2), Money::FromWhole(620));
}
void NoDeposit(QDialog&, DialogKeys&) { EXPECT_EQ(gs().Bankroll(2), Money::FromWhole(620)); }
void PlayerKept(QDialog& d, DialogKeys& t) {
    NoDeposit(d, t);
    EXPECT_EQ(gs().ConfigurePlayer, 2);
}
void Deposited(QDialog&, DialogKeys&) { EXPECT_NE(gs().Bankroll(2), Money::FromWhole(620)); }
void NoSession(QDialog&, DialogKeys& t) { EXPECT_EQ(t.sessionsStarted, 0); }
// Find Next puts the text it looked for into the box's history.
void FindKept(QDialog& d, DialogKeys&) {
    EXPECT_EQ(As<frmFindReplace>(d).cmbFind->currentText(), QStringLiteral("Field"));
    EXPECT_EQ(As<frmFindReplace>(d).cmbFind->findText(QStringLiteral("Field")), -1);
}
void FoundNext(QDialog& d, DialogKeys&) {
    EXPECT_GE(As<frmFindReplace>(d).cmbFind->findText(QStringLiteral("Field")), 0);
}
void PermissionKept(QDialog& d, DialogKeys&) {
    EXPECT_FALSE(static_cast<QCheckBox*>(FirstPermission(d))->isChecked());
    EXPECT_EQ(gs().GameChanged, 0);
}

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

constexpr int kEsc = Qt::Key_Escape, kEnter = Qt::Key_Return, kSpace = Qt::Key_Space;

const KeyCase kKeyCases[] = {
    // No button takes the cancel role; Enter presses the default button wherever the focus is.
    {"MessageEsc", NameQuestion, MessageInput, kEsc, true, NameKept},
    {"MessageEnter", NameQuestion, MessageInput, kEnter, false, AnsweredNo},
    {"MessageEnterOnYes", NameQuestion, MessageYes, kEnter, false, AnsweredNo},
    {"MessageEnterInPrinterList", PrinterQuestion, PrinterList, kEnter, false, AnsweredNo},
    // Close is the cancel button, OK the default one.
    {"FileEsc", FileDialog, FileName, kEsc, false, FileCancelled},
    {"FileEnter", FileDialog, FileName, kEnter, true, FileOKRan},
    {"FileEnterOnClose", FileDialog, FileCancel, kEnter, true, FileOKRan},
    // Enter in a list is OK's as well: the highlighted folder is not opened.
    {"FileEnterInFolderList", FileDialog, FolderListOnAnother, kEnter, true,
     FileOKRanInTheOpenFolder},
    {"FileEnterInFileList", FileDialog, FileList, kEnter, true, FileOKRanInTheOpenFolder},
    {"FileEnterInDriveList", FileDialog, DriveList, kEnter, true, FileOKRanInTheOpenFolder},
    {"FileEnterInFileTypes", FileDialog, FileTypes, kEnter, true, FileOKRanInTheOpenFolder},
    // Neither a cancel nor a default button: OK and the close box close it.
    {"PaletteEsc", Palette, PaletteDefault, kEsc, true, PaletteKept},
    {"PaletteEnterOnDefault", Palette, PaletteDefault, kEnter, true, PaletteKept},
    {"PaletteSpaceOnDefault", Palette, PaletteDefault, kSpace, true, PaletteDefaulted},
    {"AboutEsc", About, AboutOK, kEsc, true, Nothing},
    {"AboutEnterOnOK", About, AboutOK, kEnter, true, Nothing},
    {"AboutSpaceOnOK", About, AboutOK, kSpace, false, Nothing},
    // Only a release of the mouse over the list chooses a language.
    {"AboutEnterInLanguageList", About, LanguageList, kEnter, true, LanguageKept},
    // Left by its close box only.
    {"ConfigureEscInABox", Configure, AtmBox, kEsc, true, NotClosed},
    {"ConfigureEnterInABox", Configure, AtmBox, kEnter, true, NotClosed},
    {"ConfigureEscOnDeposit", Configure, Deposit, kEsc, true, NoDeposit},
    {"ConfigureEnterOnDeposit", Configure, Deposit, kEnter, true, NoDeposit},
    {"ConfigureSpaceOnDeposit", Configure, Deposit, kSpace, true, Deposited},
    {"ConfigureEnterInPlayerList", Configure, PlayerList, kEnter, true, PlayerKept},
    // No close box and no default or cancel button: only OK and Cancel end it.
    {"NewSessionEsc", NewSession, NewFirstBox, kEsc, true, NoSession},
    {"NewSessionEnter", NewSession, NewFirstBox, kEnter, true, NoSession},
    {"NewSessionEnterOnOK", NewSession, NewOK, kEnter, true, NoSession},
    // It only shows.
    {"PathEsc", Path, PathBar, kEsc, true, Nothing},
    {"PathEnter", Path, PathBar, kEnter, true, Nothing},
    // Find Next is the default button; there is no Cancel button.
    {"FindEsc", FindReplace, FindBox, kEsc, true, FindKept},
    {"FindEnter", FindReplace, FindBox, kEnter, true, FoundNext},
    {"FindEnterOnHelp", FindReplace, FindHelp, kEnter, true, FoundNext},
    // The Find box completes nothing from its history as it is typed into.
    {"FindEnterAfterTyping", FindReplace, FindBoxTyped, kEnter, true, FoundAsTyped},
    // No buttons: only the close box closes it.
    {"PermissionsEsc", Permissions, FirstPermission, kEsc, true, PermissionKept},
    {"PermissionsEnter", Permissions, FirstPermission, kEnter, true, PermissionKept},
};

TEST_P(DialogKeys, AnswerAsTheDesignGives) {
    const KeyCase& c = GetParam();
    test::ScopedRotatingDice dice;
    QPointer<QDialog> d = c.open(*this);
    d->show();
    d->activateWindow();
    QWidget* target = c.focus(*d);
    ASSERT_NE(target, nullptr);
    target->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(d->focusWidget(), target);
    if (c.focus == AtmBox) {
        static_cast<QLineEdit*>(target)->selectAll();
        test::TypeText(target, QStringLiteral("25"));
    }
    gs().GameChanged = 0;
    const QString text = c.key == kEnter   ? QStringLiteral("\r")
                         : c.key == kSpace ? QStringLiteral(" ")
                                           : QString(QChar(27));
    test::SendKey(d->focusWidget(), c.key, text);
    QCoreApplication::processEvents();
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(d->isVisible(), c.staysOpen);
    c.check(*d, *this);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogKeys, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kv
