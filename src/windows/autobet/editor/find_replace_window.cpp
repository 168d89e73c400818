/*
 * Builds and runs the script editor's modeless find and replace dialog, of which one at a time is
 * reachable through a shared pointer. Loading it creates the controls, registers the window and
 * runs Form_Load, which sets captions, lays out by measured text, restores the histories and
 * places the dialog; a reload runs Form_Load again. The buttons pass the box texts and lists to
 * the editor's model and write the changed lists back, while match case and direction go straight
 * to the game state, where the editor reads them. Closing stores the histories and clears the
 * shared pointer before Qt deletes the object, so code that runs after a model call must first
 * check that the dialog still exists.
 */
#include "autobet/editor/find_replace_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "autobet/editor/auto_bet_window.h"
#include "autobet/editor/editor_model.h"
#include "autobet/editor/editor_texts.h"
#include "dialog_keys.h"
#include "ports/ports.h"
#include "state/game_state.h"
#include "ui/plain_frame.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// Serves as both the object name and the name in the window registry. The caption table is matched
// against the same text, written out again in SetFindReplaceCaptions.
constexpr const char* kWindowName = "frmFindReplace";
constexpr int kHelpTopic = 620;

// A QPointer turns null by itself when the dialog is destroyed. closeEvent clears it sooner,
// because the deletion comes some time after the close.
QPointer<frmFindReplace>& OpenDialogPtr() {
    static QPointer<frmFindReplace> dialog;
    return dialog;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

int Whole(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// Null when no dialog is loaded; a loaded but hidden one is returned too.
frmFindReplace* FindReplaceWindow() { return OpenDialogPtr().data(); }

// The constructor records the new dialog in OpenDialogPtr, so nothing is stored here. A dialog
// that is already loaded is returned whatever editor is passed, and it stays tied to its first
// one.
frmFindReplace* LoadFindReplace(frmAutoBet& editor) {
    if (frmFindReplace* open = OpenDialogPtr().data()) return open;
    return new frmFindReplace(editor);
}

frmFindReplace::frmFindReplace(frmAutoBet& editor) : QDialog(&editor), editor_(editor) {
    setObjectName(kWindowName);
    // Qt deletes the dialog after a close, so nobody may keep a plain pointer to it; the editor,
    // as its parent, deletes it otherwise.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    lblFind = new QLabel(QStringLiteral("F&ind what:"), this);
    lblFind->setObjectName("lblFind");
    cmbFind = new QComboBox(this);
    cmbFind->setObjectName("cmbFind");
    cmbFind->setEditable(true);
    // Enter must not add entries by itself: the lists are filled only from the histories and from
    // what the model hands back.
    cmbFind->setInsertPolicy(QComboBox::NoInsert);
    lblReplace = new QLabel(QStringLiteral("R&eplace with:"), this);
    lblReplace->setObjectName("lblReplace");
    cmbReplace = new QComboBox(this);
    cmbReplace->setObjectName("cmbReplace");
    cmbReplace->setEditable(true);
    cmbReplace->setInsertPolicy(QComboBox::NoInsert);
    chkMatchCase = new QCheckBox(QStringLiteral("&Match case"), this);
    chkMatchCase->setObjectName("chkMatchCase");
    frameDirection = new PlainFrame(QStringLiteral("Direction"), this);
    frameDirection->setObjectName("frameDirection");
    // Sharing the frame as parent makes the two options exclude each other. Their index is the
    // value stored in FindDirection, 0 for up and 1 for down.
    optDirection[0] = new QRadioButton(QStringLiteral("Up"), frameDirection);
    optDirection[1] = new QRadioButton(QStringLiteral("Down"), frameDirection);
    optDirection[0]->setObjectName("optDirection_0");
    optDirection[1]->setObjectName("optDirection_1");
    cmdFindNext = new QPushButton(QStringLiteral("&Find Next"), this);
    cmdFindNext->setObjectName("cmdFindNext");
    cmdFindNext->setDefault(true);
    cmdReplace = new QPushButton(QStringLiteral("&Replace"), this);
    cmdReplace->setObjectName("cmdReplace");
    cmdReplaceAll = new QPushButton(QStringLiteral("Replace &All"), this);
    cmdReplaceAll->setObjectName("cmdReplaceAll");
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName("cmdHelp");
    UseFormKeys(*this);  // no Cancel button: Esc leaves the dialog open
    // Design places that the layout keeps (pixels; the options' left until the first layout).
    lblFind->move(16, 0);
    lblReplace->move(16, 0);
    cmbFind->move(0, 16);
    cmdFindNext->move(0, 16);
    optDirection[0]->move(8, 0);

    connect(cmdFindNext, &QPushButton::clicked, this, [this] { cmdFindNext_Click(); });
    connect(cmdReplace, &QPushButton::clicked, this, [this] { cmdReplace_Click(); });
    connect(cmdReplaceAll, &QPushButton::clicked, this, [this] { cmdReplaceAll_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    // clicked comes from the user and not from setChecked, so Form_Load can set the box without
    // writing to the game state. The same holds for the direction options below.
    connect(chkMatchCase, &QCheckBox::clicked, this,
            [this] { gs().MatchCase = chkMatchCase->isChecked() ? -1 : 0; });
    for (int i = 0; i < 2; ++i)
        connect(optDirection[i], &QRadioButton::clicked, this, [i] { gs().FindDirection = i; });
    registration_ = ports().Windows().Register(*this, kWindowName, Follows::Reloads);
    // Form_Load comes last because it needs all the controls and their starting places.
    OpenDialogPtr() = this;
    Form_Load();
}

frmFindReplace::~frmFindReplace() {
    // After a close, a new dialog may be loaded before this one is deleted; the test keeps the
    // late destructor from clearing the new one's pointer.
    if (OpenDialogPtr() == this) OpenDialogPtr() = nullptr;
}

void frmFindReplace::SetFindReplaceCaptions() {
    const LanguageId language = static_cast<LanguageId>(gs().Language);
    // The language is used as an index into each caption's texts, so an unknown one must stop
    // here; the captions then stay as they are.
    if (!IsLanguageId(language)) return;
    // The index of a caption matters only for optDirection, where it picks the option. A name that
    // matches nothing below is passed over.
    for (const editor::EditorCaption& c : editor::FindReplaceCaptions()) {
        const std::string name = c.control;
        const QString text = QString::fromUtf8(c.text[language]);
        if (name == "frmFindReplace")
            setWindowTitle(text);
        else if (name == "lblFind")
            lblFind->setText(text);
        else if (name == "lblReplace")
            lblReplace->setText(text);
        else if (name == "chkMatchCase")
            chkMatchCase->setText(text);
        else if (name == "frameDirection")
            frameDirection->setTitle(text);
        else if (name == "optDirection")
            optDirection[c.index]->setText(text);
        else if (name == "cmdFindNext")
            cmdFindNext->setText(text);
        else if (name == "cmdReplace")
            cmdReplace->setText(text);
        else if (name == "cmdReplaceAll")
            cmdReplaceAll->setText(text);
        else if (name == "cmdHelp")
            cmdHelp->setText(text);
    }
}

// Works in passes, first widths, then left edges, heights, tops and the dialog's size, each
// reading what earlier ones set, so the steps can't be reordered freely. It can run again on a
// reload, because the places it builds on, such as the top of cmbFind and the left of lblFind, are
// not changed.
void frmFindReplace::LayOut() {
    GameState& g = gs();
    const QFont font = WindowFont(g.BaseFontSize > 0 ? g.BaseFontSize : 11, false);
    setFont(font);
    // The font is set on each descendant directly, and before anything is measured, so that the
    // size hints and text widths below agree with what is shown.
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(font);
    const QFontMetrics fm(font);
    // Texts are measured as they stand (an access-key "&" included); TH is a blank's height.
    const auto tw = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
    const int th = fm.height();
    // The fallback of 15 twips a pixel is 1440 twips an inch at 96 dots an inch.
    const int twipsX = g.TwipsPerPixelX > 0 ? g.TwipsPerPixelX : 15;
    const int twipsY = g.TwipsPerPixelY > 0 ? g.TwipsPerPixelY : 15;
    // The labels size themselves to their captions.
    for (QLabel* l : {lblFind, lblReplace}) l->resize(tw(l->text()), th);
    // 3, 4. The check box and the buttons fit their captions.
    chkMatchCase->resize(tw("XXX" + chkMatchCase->text()), chkMatchCase->height());
    // The widest of three captions, with an X as padding, sets the width of all four buttons. Help
    // gets this width without being measured itself.
    int w = tw(cmdFindNext->text() + "X");
    w = std::max(w, tw(cmdReplaceAll->text() + "X"));
    w = std::max(w, tw(cmdReplace->text() + "X"));
    const int boxHeight = cmbFind->sizeHint().height();
    cmbFind->resize(cmbFind->width(), boxHeight);
    cmbReplace->resize(cmbReplace->width(), boxHeight);
    for (QPushButton* b : {cmdFindNext, cmdReplace, cmdReplaceAll, cmdHelp})
        b->resize(w, b->height());
    // 5. The boxes: 2.8 label widths.
    const int boxWidth = static_cast<int>(2.8 * lblReplace->width());
    cmbFind->resize(boxWidth, boxHeight);
    cmbReplace->resize(boxWidth, boxHeight);
    // 6, 7. The options (twips inside the frame, pixels here) and their frame.
    const int optionTwips =
        std::max(tw("XX" + optDirection[0]->text()), tw("XX" + optDirection[1]->text())) * twipsX;
    // This is the design value of 8 pixels on the first run and the width of an X afterwards,
    // since the options are moved further down.
    const int optionLeftTwips = optDirection[0]->x() * twipsX;
    int frameWidth = tw("XX" + frameDirection->title());
    // The frame fits its title unless the options with a margin on both sides need more. At 15
    // twips a pixel, a left of 8 and options 60 wide need 2 * 120 + 900 = 1140 twips, so a title
    // narrower than 76 pixels gives a frame of 76.
    if (frameWidth * twipsX < 2 * optionLeftTwips + optionTwips)
        frameWidth = (2 * optionLeftTwips + optionTwips) / twipsX;
    for (QRadioButton* o : optDirection) o->resize(optionTwips / twipsX, o->height());
    // 8, 9, 10, 11.
    const int boxLeft = lblReplace->x() + lblReplace->width() + 10;
    // With lblReplace at 16 and 100 wide, the boxes start at 126 and are 280 wide, so they end at
    // 406 and the buttons start one left margin on, at 422.
    cmbFind->move(boxLeft, cmbFind->y());
    cmbReplace->move(boxLeft, cmbReplace->y());
    const int buttonLeft = cmbFind->x() + cmbFind->width() + lblFind->x();
    for (QPushButton* b : {cmdFindNext, cmdReplace, cmdReplaceAll, cmdHelp})
        b->move(buttonLeft, b->y());
    // Lines up the frame's right edge with that of the boxes: a frame 76 wide under boxes ending
    // at 406 starts at 330.
    const int frameLeft = cmbReplace->x() + cmbReplace->width() - frameWidth;
    for (QRadioButton* o : optDirection) o->move(tw("X"), o->y());
    // 12, 13. Heights.
    for (QPushButton* b : {cmdFindNext, cmdReplace, cmdReplaceAll, cmdHelp})
        b->resize(b->width(), cmbFind->height());
    for (QRadioButton* o : optDirection) o->resize(o->width(), th);
    chkMatchCase->resize(chkMatchCase->width(), th);
    // 14, 15. Tops.
    cmbReplace->move(cmbReplace->x(), 2 * cmbFind->y() + cmbFind->height());
    // Centres each label on its box: for a box at 16 with height 22, a label 16 high goes to 19.
    lblFind->move(lblFind->x(), cmbFind->y() + (cmbFind->height() - lblFind->height()) / 2);
    lblReplace->move(lblReplace->x(),
                     cmbReplace->y() + (cmbReplace->height() - lblReplace->height()) / 2);
    // 16. The buttons one top margin apart.
    const int margin = cmdFindNext->y();
    // With a margin of 16 and buttons 22 high, the tops are 16, 54, 92 and 130. Replace thus
    // stands level with its box, which was placed by the same sum.
    cmdReplace->move(cmdReplace->x(), 2 * margin + cmdFindNext->height());
    cmdReplaceAll->move(cmdReplaceAll->x(), cmdReplace->y() + cmdReplace->height() + margin);
    cmdHelp->move(cmdHelp->x(), cmdReplaceAll->y() + cmdReplaceAll->height() + margin);
    // 17. The check box's bottom on the Help button's.
    chkMatchCase->move(lblFind->x(), cmdHelp->y() + cmdHelp->height() - chkMatchCase->height());
    // 18, 19. The frame beside the lower buttons, its options inside (their tops in twips).
    const int d = Whole(th) / 5;
    // The frame begins a fifth of a text line above Replace All and ends level with Help. With a
    // text height of 16, d is 3, so for buttons at 92 and 130 the top is 89 and the height 63,
    // which ends at 152.
    const int frameTop = cmdReplaceAll->y() - d;
    const int frameHeight = cmdHelp->y() + cmdHelp->height() - cmdReplaceAll->y() + d;
    frameDirection->setGeometry(frameLeft, frameTop, frameWidth, frameHeight);
    // Four tenths of the spare height lies above the first option, and the second follows 1.1
    // option heights lower. For a frame of 63 and options of 16 that is 282 twips, so the tops
    // round to 19 and 36 pixels.
    const double optionTopTwips = (frameHeight - th) * twipsY * 0.4;
    const double optionHeightTwips = double(optDirection[0]->height()) * twipsY;
    optDirection[0]->move(optDirection[0]->x(), Whole(optionTopTwips / twipsY));
    optDirection[1]->move(optDirection[1]->x(),
                          Whole((optionTopTwips + 1.1 * optionHeightTwips) / twipsY));
    // 20, 21. The dialog's size: margins right and bottom equal to left and top.
    setFixedSize(cmdFindNext->x() + cmdFindNext->width() + lblFind->x(),
                 cmdHelp->y() + cmdHelp->height() + margin);
    // 22. Colours.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, GameColour(g.ColorTable(46)));
    palette.setColor(QPalette::WindowText, GameColour(g.Back1TextColor));
    setPalette(palette);
    setAutoFillBackground(true);
    // The casts give the list one element type; the pointers have different classes, and a braced
    // list in a loop needs a single one.
    for (QWidget* wgt :
         {static_cast<QWidget*>(lblFind), static_cast<QWidget*>(lblReplace),
          static_cast<QWidget*>(chkMatchCase), static_cast<QWidget*>(frameDirection),
          static_cast<QWidget*>(optDirection[0]), static_cast<QWidget*>(optDirection[1])})
        wgt->setPalette(palette);
}

// The captions must be set before the layout, which measures them, and the placing must come after
// it, when the size is final. ReloadWindow calls this too, so each step has to bear repeating.
void frmFindReplace::Form_Load() {
    SetFindReplaceCaptions();
    LayOut();
    RestoreHistories();
    const GameState& g = gs();
    // Any direction other than 0 selects Down, so an odd stored value can't index past the two
    // options.
    optDirection[g.FindDirection == 0 ? 0 : 1]->setChecked(true);
    chkMatchCase->setChecked(g.MatchCase != 0);
    PlaceFormOnScreen(*this, CentreOnWindow, &editor_);
}

std::string frmFindReplace::FindText() const { return cmbFind->currentText().toStdString(); }
std::string frmFindReplace::ReplaceText() const { return cmbReplace->currentText().toStdString(); }
// Changes only the edit line; the drop-down list stays as it was.
void frmFindReplace::SetFindText(const std::string& text) { cmbFind->setEditText(Q(text)); }

std::vector<std::string> frmFindReplace::ListOf(const QComboBox* box) {
    std::vector<std::string> list;
    for (int i = 0; i < box->count(); ++i) list.push_back(box->itemText(i).toStdString());
    return list;
}

// clear() also empties the edit line of an editable box, so the text is saved first and put back
// last. Signals are blocked so that the refill isn't taken for a change by the user.
void frmFindReplace::SetList(QComboBox* box, const std::vector<std::string>& list) {
    const QString text = box->currentText();
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& entry : list) box->addItem(Q(entry));
    box->setEditText(text);
}

// Merges each box's list and its current text into the shared histories, which outlive the dialog.
// It reads the controls, so it has to run before they are destroyed.
void frmFindReplace::StoreHistories() {
    editor::FindHistories& h = editor::findHistories();
    h.lstFind = editor::StoreHistory(ListOf(cmbFind), FindText());
    h.lstReplace = editor::StoreHistory(ListOf(cmbReplace), ReplaceText());
}

void frmFindReplace::RestoreHistories() {
    const editor::FindHistories& h = editor::findHistories();
    const auto restore = [](QComboBox* box, const std::vector<std::string>& stored) {
        std::vector<std::string> list;
        std::string text;
        // Fills both the list and the text to show from what was stored, so the box's former
        // contents play no part.
        editor::RestoreHistory(stored, list, text);
        const QSignalBlocker block(box);
        box->clear();
        for (const std::string& entry : list) box->addItem(Q(entry));
        box->setEditText(Q(text));
    };
    restore(cmbFind, h.lstFind);
    restore(cmbReplace, h.lstReplace);
}

void frmFindReplace::closeEvent(QCloseEvent* event) {
    // The flag lets the closing work run only once, should another close event arrive before the
    // deletion. The button handlers read it too.
    if (!closed_) {
        closed_ = true;
        StoreHistories();
        registration_.Release();
        // Cleared now rather than at deletion, so that a find command issued in between loads a
        // new dialog and doesn't get this dying one.
        if (OpenDialogPtr() == this) OpenDialogPtr() = nullptr;
        editor_.activateWindow();
    }
    event->accept();
}

void frmFindReplace::cmdHelp_Click() { ports().Help().ShowTopic(kHelpTopic); }

void frmFindReplace::cmdFindNext_Click() {
    // The model works on a copy of the list; the box is changed only afterwards, through SetList.
    std::vector<std::string> finds = ListOf(cmbFind);
    // Guards against the dialog being closed or deleted during the model call. The pointer must be
    // tested before closed_, since reading a member of a deleted dialog would be invalid.
    const QPointer<frmFindReplace> self(this);
    editor_.model.FindNextButton(FindText(), editor_.FindSettings(), finds);
    if (self && !closed_) SetList(cmbFind, finds);
}

void frmFindReplace::cmdReplace_Click() {
    std::vector<std::string> finds = ListOf(cmbFind);
    std::vector<std::string> replaces = ListOf(cmbReplace);
    const QPointer<frmFindReplace> self(this);
    // Both texts are read before the call, and the model may change both lists. They are written
    // back only if the dialog outlived the call.
    editor_.model.Replace(FindText(), ReplaceText(), editor_.FindSettings(), finds, replaces);
    if (!self || closed_) return;
    SetList(cmbFind, finds);
    SetList(cmbReplace, replaces);
}

void frmFindReplace::cmdReplaceAll_Click() {
    std::vector<std::string> finds = ListOf(cmbFind);
    std::vector<std::string> replaces = ListOf(cmbReplace);
    const QPointer<frmFindReplace> self(this);
    // Follows the same steps as cmdReplace_Click; only the model's method differs.
    editor_.model.ReplaceAll(FindText(), ReplaceText(), editor_.FindSettings(), finds, replaces);
    if (!self || closed_) return;
    SetList(cmbFind, finds);
    SetList(cmbReplace, replaces);
}

}  // namespace kv
