/*
 * Edits the automatic play settings of one or several players at once and keeps the controls in
 * step with the stored values. The players picked in the list become a bit set in the game state,
 * and each command writes its setting for those seats and then calls ShowAutoPlayData. That
 * refresh computes a view of the stored settings and paints the controls from it, marking by
 * colour the settings on which the chosen players differ. The refresh may run commands itself when
 * a control has to change, and refreshing_ stops them from starting another refresh. The event
 * filter sees input before the controls do, so that it can ask about a running game first and
 * swallow the press.
 */
#include "autoplay/auto_play_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <string>

#include "autoplay/autoplay_texts.h"
#include "ports/ports.h"
#include "roll/stop_questions.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "text_box_keys.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr const char* kWindowName = "frmAutoPlay";
// These colours are written blue, green, red from the high byte to the low one, which is why blue
// is 0xFF0000 and yellow 0x00FFFF. GameColour turns them into Qt colours.
constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kLightGrey = 0xC0C0C0;
constexpr std::int32_t kBlue = 0xFF0000;
constexpr std::int32_t kDarkRed = 0x0000C0;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr int kHelpTopic = 215;

// Holds the one open window. closeEvent clears it, and the QPointer also turns null should the
// window be destroyed some other way.
QPointer<frmAutoPlay>& OpenWindowPtr() {
    static QPointer<frmAutoPlay> window;
    return window;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Sets a palette colour only when it changes, so that a refresh that changes nothing
// repaints nothing.
void SetColour(QWidget* w, QPalette::ColorRole role, std::int32_t colour) {
    const QColor c = GameColour(colour);
    // Comparing the active group is enough, because setColor without a group writes the role for
    // the active, inactive and disabled groups together.
    if (w->palette().color(QPalette::Active, role) == c) return;
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// The background of a small button (its colour shows).
void SetButtonColour(QPushButton* b, std::int32_t colour) {
    const QColor c = GameColour(colour);
    // The button is coloured by a style sheet, so its palette does not tell the present colour;
    // the property remembers it. On the first call the property is unset, gives an invalid colour
    // and so never matches.
    if (b->property("kvBack").value<QColor>() == c) return;
    b->setProperty("kvBack", c);
    b->setStyleSheet(QStringLiteral("QPushButton{background-color:%1;border:1px solid #808080;}"
                                    "QPushButton:pressed{border-style:inset;}")
                         .arg(c.name()));
}

void Place(QWidget* w, const LayoutBox& b) { w->setGeometry(b.left, b.top, b.width, b.height); }

// The window's inner area: draws the raised border.
class AutoPlayClient : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawFormBorder(painter, *this);
    }
};

// Raises a window once another one has been shown (and then goes).
class RaiseWhenShown : public QObject {
public:
    // Made a child of the window to be raised, so it goes with that window if the other one is
    // never shown.
    RaiseWhenShown(QWidget& shown, QWidget& raised)
        : QObject(&raised), shown_(&shown), raised_(&raised) {
        shown.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == shown_ && event->type() == QEvent::Show) {
            shown_->removeEventFilter(this);
            // Waits for the event loop, so that the raise comes after the other window has
            // finished showing. With the raised window as its context, the timer is dropped if
            // that window is destroyed.
            QTimer::singleShot(0, raised_, [raised = raised_] {
                if (raised) raised->raise();
            });
            deleteLater();
        }
        // The event is only watched; the shown window still has to receive it.
        return false;
    }

private:
    QPointer<QWidget> shown_;
    QPointer<QWidget> raised_;
};

}  // namespace

// ---- The two-line check box.

QRect AutoPlaySwitchBox::CaptionRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // Leaves six pixels between the tick box and the caption. With an indicator 13 wide in a box
    // of 150, the caption starts at 19 and has 131 to fill.
    const int left = indicator.width() + 6;
    return QRect(left, 0, std::max(width() - left, 0), height());
}

namespace {

// The caption without its access-key marks ("&&" stays one "&"), and the place of the
// underlined access key (-1 for none).
QString WithoutMarks(const QString& caption, int& keyAt) {
    // "Lay && &Odds" gives "Lay & Odds" with the key at 6. Only the first single mark sets the
    // key, and a lone "&" at the very end is kept as text.
    QString shown;
    keyAt = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && keyAt < 0) keyAt = static_cast<int>(shown.size());
        }
        shown += caption[i];
    }
    return shown;
}

// The caption broken into lines of the given width, one font height apart.
void WrapCaption(QTextLayout& layout, int width, int lineHeight) {
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    // Each line needs its width before the next one is created, because that decides where the
    // next one starts. createLine gives an invalid line once the text is used up.
    for (int y = 0;; y += lineHeight) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
    }
    layout.endLayout();
}

}  // namespace

// Breaks the caption just as paintEvent does, so the answer holds for what is drawn. With a font
// height of 15, a box 32 high takes two lines (30) but not three (45).
bool AutoPlaySwitchBox::CaptionFits() const {
    const QRect room = CaptionRect();
    int keyAt = 0;
    QTextLayout layout(WithoutMarks(text(), keyAt), font());
    WrapCaption(layout, room.width(), fontMetrics().height());
    // Word wrap never splits a word, so a single long word can be wider than the room even though
    // the number of lines is right.
    for (int i = 0; i < layout.lineCount(); ++i)
        if (layout.lineAt(i).naturalTextWidth() > room.width()) return false;
    return layout.lineCount() * fontMetrics().height() <= room.height();
}

// Paints the whole control by hand so that the caption can wrap and the tick box stays centred
// beside it: an indicator of 13 in a box of 32 stands at (32 - 13) / 2 = 9.
void AutoPlaySwitchBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    indicator.moveTop((height() - indicator.height()) / 2);
    option.rect = indicator;
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QRect room = CaptionRect();
    const int lineHeight = fontMetrics().height();
    int keyAt = -1;
    QTextLayout layout(WithoutMarks(text(), keyAt), font());
    if (keyAt >= 0) {
        // The layout gets the caption without its marks, so the access key has to be underlined by
        // a format of its own, one character long.
        QTextLayout::FormatRange key;
        key.start = keyAt;
        key.length = 1;
        key.format.setFontUnderline(true);
        layout.setFormats({key});
    }
    WrapCaption(layout, room.width(), lineHeight);
    const int textHeight = layout.lineCount() * lineHeight;
    // The block of lines is centred as a whole: two lines of 15 in a box of 32 start one pixel
    // down.
    const QPointF at(room.left(), room.top() + (room.height() - textHeight) / 2);
    layout.draw(&painter, at);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame follows the text actually laid out, not the full caption room.
        focus.rect = QRect(at.toPoint(),
                           QSize(static_cast<int>(layout.boundingRect().width()) + 1, textHeight));
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// Qt opens the list through this virtual method, so a callback that returns false keeps it shut.
void AutoPlayBiasBox::showPopup() {
    if (beforeDropDown && !beforeDropDown()) return;
    QComboBox::showPopup();
}

// ---- The window.

frmAutoPlay* AutoPlayWindow() { return OpenWindowPtr().data(); }

// Keeps to a single window: an open one is restored and brought forward rather than loaded again.
// With owned false the window gets no parent and so is not held above the owner.
frmAutoPlay* ShowAutoPlayWindow(QWidget* owner, bool owned) {
    frmAutoPlay* window = OpenWindowPtr().data();
    if (window == nullptr) {
        window = new frmAutoPlay(owned ? owner : nullptr);
    } else if (window->isMinimized()) {
        window->showNormal();
    }
    window->show();
    window->raise();
    window->activateWindow();
    // Reopened with the default game before the table window is shown, it comes to the
    // front once the table is up.
    if (owner != nullptr && !owner->isVisible()) new RaiseWhenShown(*owner, *window);
    return window;
}

frmAutoPlay::frmAutoPlay(QWidget* owner) : QMainWindow(owner) {
    setObjectName(kWindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed border: no maximise button, no resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Build has to come first, since Form_Load fills and measures the controls. The window is
    // entered in OpenWindowPtr before the load, so code that runs during the load can already find
    // it.
    Build();
    registration_ = ports().Windows().Register(*this, kWindowName, Follows::RollsAndReloads);
    OpenWindowPtr() = this;
    Form_Load();
}

frmAutoPlay::~frmAutoPlay() {
    // Covers a window destroyed without a close, for instance with its owner. After a close the
    // entry may already belong to a newer window, hence the comparison.
    if (OpenWindowPtr() == this) OpenWindowPtr() = nullptr;
}

// Creates and connects the controls once. Language texts, colours, fonts and places are left to
// Form_Load, which can run again on the same controls.
void frmAutoPlay::Build() {
    client_ = new AutoPlayClient(this);
    client_->setObjectName("client");
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    mnuHelp = menuBar()->addAction(QString());
    mnuHelp->setObjectName("mnuHelp");
    connect(mnuHelp, &QAction::triggered, this, [] { ports().Help().ShowTopic(kHelpTopic); });

    lblPlayer = new QLabel(client_);
    lblPlayer->setObjectName("lblPlayer");
    lblPlayer->setAlignment(Qt::AlignCenter);
    lblPlayer->setFrameShape(QFrame::Box);
    lblPlayer->setAutoFillBackground(true);
    SetColour(lblPlayer, QPalette::Window, kBlue);
    SetColour(lblPlayer, QPalette::WindowText, kWhite);
    lblPlayer->setText(QStringLiteral("No players selected"));
    lstPlayer = new QListWidget(client_);
    lstPlayer->setObjectName("lstPlayer");
    lstPlayer->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstPlayer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    static constexpr const char* kSwitchNames[4] = {"chkAutoTakeFullOdds", "chkAutoLayFullOdds",
                                                    "chkAutoDownPlaceBets", "chkAutoPassDice"};
    for (int i = 0; i < kAutoPlaySwitches; ++i) {
        auto* box = new AutoPlaySwitchBox(client_);
        box->setObjectName(kSwitchNames[i]);
        // Qt sends clicked for the user's clicks but not for setChecked, so the refresh can set a
        // tick without setting off the command by accident.
        connect(box, &QCheckBox::clicked, this, [this, i] { SwitchCommand(i); });
        chkSwitch[static_cast<std::size_t>(i)] = box;
    }
    const auto panel = [this](const char* name) {
        auto* frame = new QFrame(client_);
        frame->setObjectName(name);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(2);
        frame->setAutoFillBackground(true);
        return frame;
    };
    picHandleWinningBets = panel("picHandleWinningBets");
    picHandleLosingBets = panel("picHandleLosingBets");
    picWorkOnComeout = panel("picWorkOnComeout");
    picAutoAdjust = panel("picAutoAdjust");
    const auto title = [this](const char* name) {
        auto* label = new QLabel(client_);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    lblHandleWin = title("lblHandleWin");
    lblHandleLose = title("lblHandleLose");
    lblWOC = title("lblWOC");
    lblAdjust = title("lblAdjust");

    const auto options = [this](auto& array, QFrame* parent, const char* name,
                                AutoPlayGroup group) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            auto* option = new QRadioButton(parent);
            option->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            option->setAutoExclusive(false);  // the refresh shows none on for differing players
            // It fills from the panel colour, not from the button colour it would take.
            option->setBackgroundRole(QPalette::Window);
            option->setAutoFillBackground(true);
            // All the options share one event filter, which reads the group and the code back from
            // these two properties.
            option->setProperty("kvGroup", static_cast<int>(group));
            option->setProperty("kvCode", static_cast<int>(i));
            option->installEventFilter(this);
            array[i] = option;
        }
    };
    options(optHandleWinningBets, picHandleWinningBets, "optHandleWinningBets",
            AutoPlayGroup::HandleWinning);
    options(optHandleLosingBets, picHandleLosingBets, "optHandleLosingBets",
            AutoPlayGroup::HandleLosing);
    options(optAutoAdjustBetAmounts, picAutoAdjust, "optAutoAdjustBetAmounts",
            AutoPlayGroup::AutoAdjust);

    for (int r = 0; r < 2; ++r) {
        QFrame* parent = r == 0 ? picHandleWinningBets : picHandleLosingBets;
        // The winning side is row 9 and the losing side row 10; the click handlers and the object
        // names use these numbers, while the arrays start at 0.
        const int index = 9 + r;
        cmdMathOperator[static_cast<std::size_t>(r)] = new QPushButton(QStringLiteral("+"), parent);
        cmdMathOperator[static_cast<std::size_t>(r)]->setObjectName(
            QStringLiteral("cmdMathOperator_%1").arg(index));
        connect(cmdMathOperator[static_cast<std::size_t>(r)], &QPushButton::clicked, this,
                [this, index] { cmdMathOperator_Click(index); });
        cmdUnits[static_cast<std::size_t>(r)] = new QPushButton(QStringLiteral("$"), parent);
        cmdUnits[static_cast<std::size_t>(r)]->setObjectName(
            QStringLiteral("cmdUnits_%1").arg(index));
        connect(cmdUnits[static_cast<std::size_t>(r)], &QPushButton::clicked, this,
                [this, index] { cmdUnits_Click(index); });
    }
    for (int row = 9; row <= 12; ++row) {
        // Rows 9 and 11 belong to the winning panel, 10 and 12 to the losing one, so a panel's
        // second amount is always two rows after its first. ShowRow relies on this.
        QFrame* parent = row == 9 || row == 11 ? picHandleWinningBets : picHandleLosingBets;
        auto* box = new QLineEdit(QStringLiteral("0"), parent);
        box->setObjectName(QStringLiteral("txtModifyAmount_%1").arg(row));
        box->setFrame(false);
        box->setTextMargins(1, 0, 1, 0);
        // What the key filter lets through, for pasted text too: no sign, two decimals.
        box->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,14}(\\.\\d{0,2})?")), box));
        RefuseLineEditOwnKeys(*box);
        box->installEventFilter(this);
        // textEdited reports the user's typing but not setText, so ShowAmount has to run the
        // command itself when it rewrites a box.
        connect(box, &QLineEdit::textEdited, this, [this, row] { AmountCommand(row); });
        txtModifyAmount[static_cast<std::size_t>(row - 9)] = box;
    }
    for (QPushButton* b : {cmdMathOperator[0], cmdMathOperator[1], cmdUnits[0], cmdUnits[1]})
        SetButtonColour(b, kLightGrey);

    static constexpr const char* kBiasNames[4] = {"cmbLayBias", "cmbPlaceBias", "cmbDoBias",
                                                  "cmbDontBias"};
    for (int i = 0; i < kAutoPlayBiases; ++i) {
        auto* box = new AutoPlayBiasBox(picAutoAdjust);
        box->setObjectName(kBiasNames[i]);
        box->setEditable(false);
        // Asked before the list drops down. The yellow marks the box in use and stays until the
        // focus leaves it, when eventFilter turns it white again.
        box->beforeDropDown = [this, box] {
            if (Interlocks()) return false;
            SetColour(box, QPalette::Base, kYellow);
            SetColour(box, QPalette::Button, kYellow);
            return true;
        };
        box->installEventFilter(this);
        // activated comes only from a choice by the user; a change of index made by the refresh
        // does not set it off.
        connect(box, &QComboBox::activated, this, [this, i](int index) { BiasCommand(i, index); });
        cmbBias[static_cast<std::size_t>(i)] = box;
    }

    lstWorkOnComeOut = new QListWidget(picWorkOnComeout);
    lstWorkOnComeOut->setObjectName("lstWorkOnComeOut");
    lstWorkOnComeOut->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(lstWorkOnComeOut, &QListWidget::itemDoubleClicked, this,
            [this] { WorkingDoubleClick(); });
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(picWorkOnComeout);
        b->setObjectName(name);
        return b;
    };
    cmdYes = button("cmdYes");
    cmdNo = button("cmdNo");
    cmdSelectAll = button("cmdSelectAll");
    cmdDefault = button("cmdDefault");
    cmdYes->installEventFilter(this);
    cmdDefault->installEventFilter(this);
    connect(cmdYes, &QPushButton::clicked, this, [this] { WorkingCommand(WorkingChange::Yes); });
    // This button asks after the click, whereas for cmdYes and cmdDefault eventFilter puts the
    // question at the mouse press.
    connect(cmdNo, &QPushButton::clicked, this, [this] {
        if (!Interlocks()) WorkingCommand(WorkingChange::No);
    });
    connect(cmdDefault, &QPushButton::clicked, this,
            [this] { WorkingCommand(WorkingChange::HouseDefault); });
    connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
        lstWorkOnComeOut->selectAll();
        lstWorkOnComeOut->setFocus();
    });

    // The buddies make a title's access key move the focus to the first control of its section.
    lblHandleWin->setBuddy(optHandleWinningBets[0]);
    lblHandleLose->setBuddy(optHandleLosingBets[0]);
    lblWOC->setBuddy(lstWorkOnComeOut);
    lblAdjust->setBuddy(optAutoAdjustBetAmounts[0]);

    for (QAbstractButton* box : chkSwitch) box->installEventFilter(this);
    lblPlayer->installEventFilter(this);
    lstPlayer->installEventFilter(this);
    lstPlayer->viewport()->installEventFilter(this);
    // Key preview: F3 closes the window from any control.
    for (QWidget* w : client_->findChildren<QWidget*>()) w->installEventFilter(this);
}

// ---- Load.

void frmAutoPlay::LoadCaptions() {
    const auto captions = AutoPlayCaptionsFor(gs().Language);
    // For a language without captions the controls keep the texts they hold, and ApplyLayout
    // measures those instead.
    if (!captions) return;
    setWindowTitle(Q(captions->window));
    for (std::size_t i = 0; i < chkSwitch.size(); ++i)
        chkSwitch[i]->setText(Q(captions->switches[i]));
    lblHandleWin->setText(Q(captions->handleWin));
    lblHandleLose->setText(Q(captions->handleLose));
    lblWOC->setText(Q(captions->working));
    lblAdjust->setText(Q(captions->adjust));
    for (std::size_t i = 0; i < 8; ++i) {
        optHandleWinningBets[i]->setText(Q(captions->winning[i]));
        optHandleLosingBets[i]->setText(Q(captions->losing[i]));
    }
    for (std::size_t i = 0; i < 3; ++i)
        optAutoAdjustBetAmounts[i]->setText(Q(captions->adjustOptions[i]));
    cmdYes->setText(Q(captions->yes));
    cmdNo->setText(Q(captions->no));
    cmdSelectAll->setText(Q(captions->selectAll));
    cmdDefault->setText(Q(captions->houseDefault));
    mnuHelp->setText(Q(captions->help));
}

void frmAutoPlay::ApplyColours() {
    const GameState& g = gs();
    // The first colour fills the window, the switches and the titles, the second the four panels
    // and their options.
    const std::int32_t back = g.ColorTable(46), panels = g.ColorTable(47);
    SetColour(client_, QPalette::Window, back);
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkSwitch[0], chkSwitch[1], chkSwitch[2], chkSwitch[3],
                                         lblHandleWin, lblHandleLose, lblWOC, lblAdjust}) {
        SetColour(w, QPalette::Window, back);
        SetColour(w, QPalette::WindowText, g.Back1TextColor);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(picHandleWinningBets), static_cast<QWidget*>(picHandleLosingBets),
          static_cast<QWidget*>(picWorkOnComeout), static_cast<QWidget*>(picAutoAdjust)})
        SetColour(w, QPalette::Window, panels);
    for (const AutoPlayGroup group :
         {AutoPlayGroup::HandleWinning, AutoPlayGroup::HandleLosing, AutoPlayGroup::AutoAdjust})
        for (QRadioButton* option : Options(group)) SetColour(option, QPalette::Window, panels);
}

void frmAutoPlay::ApplyFonts() {
    // Falls back to size 11 when the game state gives none.
    const int base = gs().BaseFontSize > 0 ? gs().BaseFontSize : 11;
    const QFont font = WindowFont(base, true);
    setFont(font);
    menuBar()->setFont(font);
    for (QWidget* w : client_->findChildren<QWidget*>()) w->setFont(font);
    // Must follow the loop above, which also reaches the amount boxes and would undo the smaller
    // size. A base size of 11 gives them 10.
    for (QLineEdit* box : txtModifyAmount) box->setFont(WindowFont(base - 1, true));
}

// Gathers the measurements, lets LayOutAutoPlay work out all the places without touching a widget,
// and then applies them. It has to run after the captions and fonts are set, as both decide the
// widths.
void frmAutoPlay::ApplyLayout(bool firstLoad, int playerEntries) {
    const GameState& g = gs();
    const QFontMetrics metrics(font());
    AutoPlayMetrics m;
    m.lineHeight = metrics.height();
    // Holds metrics by reference, so m must not be used beyond this method; only the finished
    // layout is stored.
    m.textWidth = [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    // 15 twips per pixel is the value at 96 dots per inch: 1440 twips to the inch divided by 96.
    m.twipsPerPixelX = g.TwipsPerPixelX > 0 ? g.TwipsPerPixelX : 15;
    m.twipsPerPixelY = g.TwipsPerPixelY > 0 ? g.TwipsPerPixelY : 15;
    m.comboHeight = cmbBias[0]->sizeHint().height();
    m.panelBorder = picHandleLosingBets->frameWidth();
    m.playerEntries = playerEntries;
    m.firstLoad = firstLoad;
    const auto captions = AutoPlayCaptionsFor(g.Language);
    AutoPlayCaptions shown;
    if (captions) {
        shown = *captions;
    } else {  // the texts the controls hold
        for (std::size_t i = 0; i < 8; ++i) {
            shown.winning[i] = optHandleWinningBets[i]->text().toStdString();
            shown.losing[i] = optHandleLosingBets[i]->text().toStdString();
        }
        for (std::size_t i = 0; i < 3; ++i)
            shown.adjustOptions[i] = optAutoAdjustBetAmounts[i]->text().toStdString();
    }
    const AutoPlayLayout l = LayOutAutoPlay(shown, m);
    // A reload keeps the working list's height from the first load's rule.
    layout_ = l;
    Place(lblPlayer, l.lblPlayer);
    Place(lstPlayer, l.lstPlayer);
    for (std::size_t i = 0; i < chkSwitch.size(); ++i) Place(chkSwitch[i], l.switches[i]);
    const std::array<QFrame*, 4> panels = {picHandleWinningBets, picHandleLosingBets,
                                           picWorkOnComeout, picAutoAdjust};
    const std::array<QLabel*, 4> titles = {lblHandleWin, lblHandleLose, lblWOC, lblAdjust};
    for (std::size_t i = 0; i < 4; ++i) {
        Place(panels[i], l.panels[i]);
        Place(titles[i], l.titles[i]);
    }
    // Controls inside a panel stand in its inner area.
    const int border = m.panelBorder;
    // A child is placed relative to the panel's outer corner, so the border is added: a box at 10,
    // 4 in a panel with a border of 2 goes to 12, 6. The box comes in by value, so the layout
    // keeps its own numbers.
    const auto inner = [border](QWidget* w, LayoutBox b) {
        b.left += border;
        b.top += border;
        Place(w, b);
    };
    for (std::size_t i = 0; i < 8; ++i) {
        inner(optHandleWinningBets[i], l.winning[i]);
        inner(optHandleLosingBets[i], l.losing[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) inner(optAutoAdjustBetAmounts[i], l.adjustOptions[i]);
    for (std::size_t r = 0; r < 2; ++r) {
        inner(cmdMathOperator[r], l.operators[r]);
        inner(cmdUnits[r], l.units[r]);
    }
    for (std::size_t r = 0; r < 4; ++r) inner(txtModifyAmount[r], l.amounts[r]);
    for (std::size_t i = 0; i < cmbBias.size(); ++i) inner(cmbBias[i], l.biases[i]);
    inner(lstWorkOnComeOut, l.lstWork);
    inner(cmdYes, l.cmdYes);
    inner(cmdNo, l.cmdNo);
    inner(cmdSelectAll, l.cmdSelectAll);
    inner(cmdDefault, l.cmdDefault);
    // The window's size follows from its inner area and the menu bar.
    const int menuHeight = menuBar()->sizeHint().height();
    client_->setFixedSize(l.innerWidth, l.innerHeight);
    // The menu bar takes its height from the window, not from the inner area: an inner height of
    // 400 and a menu of 22 make 422.
    setFixedSize(l.innerWidth, l.innerHeight + menuHeight);
}

void frmAutoPlay::FillBiasBoxes() {
    for (int i = 0; i < kAutoPlayBiases; ++i) {
        AutoPlayBiasBox* box = cmbBias[static_cast<std::size_t>(i)];
        // Clearing and refilling move the current index, and the blocker keeps those passing
        // changes from being announced.
        const QSignalBlocker quiet(box);
        box->clear();
        for (const std::string& item : BiasItems(static_cast<AutoPlayBias>(i)))
            box->addItem(Q(item));
        // Adding the first item selects it. Going back to -1 leaves no choice until the refresh
        // sets the stored one.
        box->setCurrentIndex(-1);
    }
}

void frmAutoPlay::FillWorkingList() {
    const GameState& g = gs();
    lstWorkOnComeOut->clear();
    // The texts are kept in the same order as the rows, so one index serves both; SetWorkingText
    // must be used for later changes to keep them equal.
    workingTexts_.clear();
    for (const int bet : AutoPlayWorkingBets()) {
        // The first texts come from the flags of seat 0. When players are chosen, the refresh
        // rewrites the entries that read differently for them.
        workingTexts_.push_back(g.BetNames(bet) +
                                (g.WorksOnComeOut(0, bet) == 1 ? " - Yes" : " - No"));
        auto* item = new QListWidgetItem(Q(workingTexts_.back()));
        // The bet's number travels with the row, because the commands need the number and not the
        // row.
        item->setData(Qt::UserRole, bet);
        lstWorkOnComeOut->addItem(item);
    }
}

void frmAutoPlay::SetWorkingText(int row, std::string text) {
    if (row < 0 || row >= lstWorkOnComeOut->count() ||
        row >= static_cast<int>(workingTexts_.size()))
        return;
    // The row takes its text first, because the next line moves the string away.
    lstWorkOnComeOut->item(row)->setText(Q(text));
    workingTexts_[static_cast<std::size_t>(row)] = std::move(text);
}

void frmAutoPlay::FillPlayerList() {
    const GameState& g = gs();
    lstPlayer->clear();
    for (int seat = 1; seat <= 8; ++seat) {
        // Empty seats are left out, so a row is not a seat number. With names in seats 1 and 4
        // only, rows 0 and 1 carry the seats 1 and 4.
        if (g.PlayerNames(seat).empty()) continue;
        auto* item = new QListWidgetItem(Q(g.PlayerNames(seat)));
        item->setData(Qt::UserRole, seat);
        lstPlayer->addItem(item);
    }
}

void frmAutoPlay::PlaceOnScreen() {
    GameState& g = gs();
    const FormRect outer = FormGeometry(*this);
    // Takes the remembered position but the present size, since the size follows from the font and
    // the language and not from the last session.
    FormRect place{g.AutoPlayFormLeft, g.AutoPlayFormTop, outer.width, outer.height};
    PlaceFormOnScreen(*this, KeepOnScreen, this, place);
    // Stores the place as it stands after PlaceFormOnScreen, so that Form_Deactivate later
    // compares against where the window was really put.
    g.AutoPlayFormLeft = place.left;
    g.AutoPlayFormTop = place.top;
}

void frmAutoPlay::Form_Load() {
    if (loading_) return;  // a load lets events run once; a second load waits for none
    loading_ = true;
    GameState& g = gs();
    // closeEvent sets this state to 0 and the end of a load sets it to -1. A reload of the open
    // window therefore keeps its position and the items of the bias boxes.
    const bool firstLoad = g.AutoPlayFormOpen != -1;
    // 1. A minimised window is laid out in the normal state, hidden.
    const bool wasMinimised = isMinimized();
    if (wasMinimised) {
        RestoreHiddenForLoad(*this);
    }
    GuardedStep("AutoPlayFormLoad", [this] { LoadCaptions(); });
    GuardedStep("AutoPlayFormLoad", [this] { ApplyColours(); });
    GuardedStep("AutoPlayFormLoad", [this] { ApplyFonts(); });
    int entries = 0;
    // The number of named seats goes into the layout, so it is counted before the player list
    // itself is filled.
    for (int seat = 1; seat <= 8; ++seat)
        if (!g.PlayerNames(seat).empty()) ++entries;
    GuardedStep("AutoPlayFormLoad", [&] { ApplyLayout(firstLoad, entries); });
    if (firstLoad) GuardedStep("AutoPlayFormLoad", [this] { FillBiasBoxes(); });
    GuardedStep("AutoPlayFormLoad", [this] { FillWorkingList(); });
    GuardedStep("AutoPlayFormLoad", [this] { FillPlayerList(); });
    // 9. The chosen players come back from the stored selection.
    for (int i = 0; i < lstPlayer->count(); ++i) {
        const int seat = lstPlayer->item(i)->data(Qt::UserRole).toInt();
        // Bit n stands for seat n, with bit 0 unused: seats 1 and 3 are stored as 2 + 8 = 10.
        lstPlayer->item(i)->setSelected(ValidSeat(seat) && (g.AutoPlayPlayers & (1 << seat)) != 0);
    }
    // 10. Writing the selection back drops the bit of a seat without a player.
    lstPlayer_MouseUp();
    SetSelectedPlayersLabel();
    ShowAutoPlayData();
    if (firstLoad) GuardedStep("AutoPlayFormLoad", [this] { PlaceOnScreen(); });
    if (wasMinimised && !ShowMinimisedAgain(*this)) return;
    update();
    // Set only at the end, because the steps above still need to know whether this was the first
    // load.
    g.AutoPlayFormOpen = -1;
    g.GameChanged = -1;
    loading_ = false;
}

// ---- The player selection.

std::vector<int> frmAutoPlay::ChosenSeats() const {
    // The seats come out in list order, which is ascending. Commands take their targets from here,
    // so what is highlighted in the list decides who is changed.
    std::vector<int> seats;
    for (int i = 0; i < lstPlayer->count(); ++i) {
        const QListWidgetItem* item = lstPlayer->item(i);
        if (!item->isSelected()) continue;
        const int seat = item->data(Qt::UserRole).toInt();
        if (ValidSeat(seat)) seats.push_back(seat);
    }
    return seats;
}

// Takes over whatever is selected in the list now. It is also called without a mouse, after a
// load, a key release and a double click on the label.
void frmAutoPlay::lstPlayer_MouseUp() {
    GameState& g = gs();
    const std::vector<int> seats = ChosenSeats();
    const std::int32_t bits = BitsOfSeats(seats);
    // The game counts as changed only when the set of players differs, so clicking the same player
    // again does not mark it.
    if (bits != g.AutoPlayPlayers) g.GameChanged = -1;
    g.AutoPlayPlayers = bits;
    SetSelectedPlayersLabel();
    ShowAutoPlayData();
}

void frmAutoPlay::SetSelectedPlayersLabel() {
    const GameState& g = gs();
    const int chosen = static_cast<int>(lstPlayer->selectedItems().size());
    lblPlayer->setText(Q(SelectedPlayersText(chosen, g.PlayerCount)));
    // The list is hidden while the game has no players, which leaves only the label.
    lstPlayer->setVisible(g.PlayerCount != 0);
}

// ---- The display methods.

void frmAutoPlay::ShowMathOperatorCaption(int index) {
    const std::string_view caption = OperatorCaption(operatorTag_[Row(index)]);
    // An empty caption leaves the button's text as it is.
    if (!caption.empty())
        cmdMathOperator[Row(index)]->setText(QString::fromLatin1(caption.data(), 1));
}

void frmAutoPlay::ShowUnitsCaption(int index) {
    const std::string_view caption = UnitsCaption(unitsTag_[Row(index)]);
    cmdUnits[Row(index)]->setText(QString::fromLatin1(caption.data(), 1));
}

// The first rule that fits decides: white on a box coloured for differing players, black for zero,
// dark red for a subtraction, otherwise blue. Row 9 with "-" and 5 is dark red, but with 0 it is
// black.
void frmAutoPlay::SetTxtModifyColor(int index) {
    if (index < 9 || index > 12) return;
    QLineEdit* box = txtModifyAmount[static_cast<std::size_t>(index - 9)];
    std::int32_t colour = kBlue;
    // The background tells whether the amounts differ, so callers must set it before asking for
    // the text colour.
    if (box->palette().color(QPalette::Active, QPalette::Base) != GameColour(kWhite)) {
        colour = kWhite;
    } else if (AmountAtStart(box->text().toStdString()).IsZero()) {
        colour = kBlack;
    } else if (index <= 10 && cmdMathOperator[Row(index)]->text() == QLatin1String("-")) {
        colour = kDarkRed;
    }
    SetColour(box, QPalette::Text, colour);
}

// ---- The refresh.

void frmAutoPlay::ShowAutoPlayData() {
    // A command that the refresh sets off refreshes no further.
    if (refreshing_ || closed_) return;
    // Every way out below has to clear this flag again, or no later refresh would do anything.
    refreshing_ = true;
    const GameState& g = gs();
    const std::vector<int> seats = ChosenSeats();
    GuardedStep("ShowAutoPlayData", [&] { ComputeAutoPlayView(seats, g.AutoPlayPlayers, view_); });
    const bool enabled = view_.enabled;
    // 1. Enabled state; nothing more to show while nobody is chosen.
    for (QAbstractButton* box : chkSwitch) box->setEnabled(enabled);
    for (std::size_t i = 0; i < 8; ++i) {
        for (QRadioButton* option : {optHandleWinningBets[i], optHandleLosingBets[i]}) {
            // With nobody chosen the options show no setting at all, rather than the one of the
            // players chosen last.
            if (!enabled) option->setChecked(false);
            option->setEnabled(enabled);
        }
    }
    for (QRadioButton* option : optAutoAdjustBetAmounts) {
        if (!enabled) option->setChecked(false);
        option->setEnabled(enabled);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtModifyAmount[0], txtModifyAmount[1], txtModifyAmount[2], txtModifyAmount[3],
             cmbBias[0], cmbBias[1], cmbBias[2], cmbBias[3], lstWorkOnComeOut, cmdDefault, cmdNo,
             cmdYes, cmdSelectAll})
        w->setEnabled(enabled);
    if (!enabled) {
        refreshing_ = false;
        return;
    }
    // 3. The switches; a tick that changes runs the box's command.
    for (std::size_t i = 0; i < chkSwitch.size(); ++i) {
        GuardedStep("ShowAutoPlayData", [&] {
            AutoPlaySwitchBox* box = chkSwitch[i];
            const AutoPlayView::Switch& s = view_.switches[i];
            SetColour(box, QPalette::WindowText, s.mixed ? g.Back1NegativeColor : g.Back1TextColor);
            // Differing players are shown by colour only: the box keeps its tick and nothing is
            // written. The return leaves just this step, and the loop goes on with the next
            // switch.
            if (s.mixed || box->isChecked() == s.ticked) return;
            box->setChecked(s.ticked);
            // setChecked does not send clicked, so the command is run by hand. Its own call for a
            // refresh returns at once because refreshing_ is set.
            SwitchCommand(static_cast<int>(i));
        });
    }
    // 4. to 8. The option groups and the modification rows.
    const auto showGroup = [&](AutoPlayGroup group) {
        GuardedStep("ShowAutoPlayData", [&] {
            const AutoPlayView::Group& v = view_.groups[static_cast<std::size_t>(group)];
            const std::vector<QRadioButton*> options = Options(group);
            for (std::size_t i = 0; i < options.size(); ++i) {
                SetColour(options[i], QPalette::WindowText,
                          v.marked[i] ? g.Back2NegativeColor : g.Back2TextColor);
                // Each option is set explicitly, since the group is not exclusive and would not
                // clear the others. When v.on matches no index, all of them end up off.
                options[i]->setChecked(static_cast<int>(i) == v.on);
            }
        });
    };
    showGroup(AutoPlayGroup::HandleWinning);
    ShowRow(9, view_.rows[0]);
    showGroup(AutoPlayGroup::HandleLosing);
    ShowRow(10, view_.rows[1]);
    showGroup(AutoPlayGroup::AutoAdjust);
    // 9. The bias boxes; a list index that changes runs the box's command.
    for (std::size_t i = 0; i < cmbBias.size(); ++i) {
        GuardedStep("ShowAutoPlayData", [&] {
            AutoPlayBiasBox* box = cmbBias[i];
            const AutoPlayView::Bias& b = view_.biases[i];
            SetColour(box, QPalette::Text, b.mixed ? g.NegativeColor : kBlack);
            SetColour(box, QPalette::ButtonText, b.mixed ? g.NegativeColor : kBlack);
            if (b.mixed || box->currentIndex() == b.index) return;
            {
                // The index is changed quietly, and the command is then run directly for a real
                // choice; an index of -1 only empties the box.
                const QSignalBlocker quiet(box);
                box->setCurrentIndex(b.index);
            }
            if (b.index >= 0) BiasCommand(static_cast<int>(i), b.index);
        });
    }
    // 10. and 11. The working list.
    GuardedStep("ShowAutoPlayData", [&] {
        // The list holds the working bets in their order (FillWorkingList); its texts are
        // kept beside it, so that only an entry whose text changes is touched.
        const int count =
            std::min(static_cast<int>(workingTexts_.size()), kAutoPlayWorkingBetCount);
        const std::span<const int> bets = AutoPlayWorkingBets();
        const WorkingEndings endings = CurrentWorkingEndings();
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(i);
            std::string wanted = WorkingEntryText(bets[at], view_.workingYes[at], endings);
            if (wanted != workingTexts_[at]) SetWorkingText(i, std::move(wanted));
        }
        SetColour(lstWorkOnComeOut, QPalette::Text, view_.workingMixed ? g.NegativeColor : kBlack);
    });
    refreshing_ = false;
}

// Shows one side, winning or losing: its operator, its two amounts and its units. Where players
// differ the button is only coloured, and its tag keeps the last code, from which the next click
// moves on.
void frmAutoPlay::ShowRow(int row, const AutoPlayView::Row& v) {
    const GameState& g = gs();
    const std::size_t r = Row(row);
    GuardedStep("ShowAutoPlayData", [&] {
        if (v.operatorMixed) {
            SetButtonColour(cmdMathOperator[r], g.NegativeColor);
        } else {
            SetButtonColour(cmdMathOperator[r], kLightGrey);
            operatorTag_[r] = v.operatorCode;
            ShowMathOperatorCaption(row);
        }
    });
    // Comes after the operator, because the colour of the amount depends on the caption the
    // operator button shows.
    ShowAmount(row, v);
    // Row 9 brings along the amount of row 11, and row 10 that of row 12.
    ShowAmount(row + 2, view_.rows[static_cast<std::size_t>(row + 2 - kFirstAutoPlayRow)]);
    GuardedStep("ShowAutoPlayData", [&] {
        if (v.unitsMixed) {
            SetButtonColour(cmdUnits[r], g.NegativeColor);
        } else {
            SetButtonColour(cmdUnits[r], kLightGrey);
            unitsTag_[r] = v.unitsCode;
            ShowUnitsCaption(row);
        }
    });
}

void frmAutoPlay::ShowAmount(int row, const AutoPlayView::Row& v) {
    const GameState& g = gs();
    GuardedStep("ShowAutoPlayData", [&] {
        QLineEdit* box = txtModifyAmount[static_cast<std::size_t>(row - 9)];
        if (v.amountMixed) {
            // The text stays as it is when the amounts differ; only the background tells that it
            // does not hold for everyone.
            SetColour(box, QPalette::Base, g.NegativeColor);
        } else {
            // The background has to be white again before the colour is chosen at the end, or
            // SetTxtModifyColor would take the amounts for differing ones.
            SetColour(box, QPalette::Base, kWhite);
            // Rewritten only when its number differs, so that "1." or an emptied box
            // being typed keeps its text and caret.
            if (AmountAtStart(box->text().toStdString()) != v.amount) {
                box->setText(Q(PlainAmountText(v.amount)));
                AmountCommand(row);
            }
        }
        SetTxtModifyColor(row);
    });
}

// ---- Commands.

bool frmAutoPlay::Interlocks() { return AskStopIfRunning(kCheckHyperDrive | kCheckAutoBet); }

std::vector<QRadioButton*> frmAutoPlay::Options(AutoPlayGroup group) const {
    switch (group) {
        case AutoPlayGroup::HandleWinning:
            return {optHandleWinningBets.begin(), optHandleWinningBets.end()};
        case AutoPlayGroup::HandleLosing:
            return {optHandleLosingBets.begin(), optHandleLosingBets.end()};
        case AutoPlayGroup::AutoAdjust:
            return {optAutoAdjustBetAmounts.begin(), optAutoAdjustBetAmounts.end()};
    }
    return {};
}

// The box has already changed its tick when this runs, so its present state is the value to store
// for all the chosen seats.
void frmAutoPlay::SwitchCommand(int which) {
    const std::vector<int> seats = ChosenSeats();
    SetAutoPlaySwitch(seats, static_cast<AutoPlaySwitch>(which),
                      chkSwitch[static_cast<std::size_t>(which)]->isChecked());
    ShowAutoPlayData();
    CallHook(hooks().ShowTable);
    gs().GameChanged = -1;
}

// The option pressed is not yet marked here, as its own click was swallowed. The mark appears when
// the refresh reads the stored code back.
void frmAutoPlay::OptionCommand(AutoPlayGroup group, int code) {
    const std::vector<int> seats = ChosenSeats();
    SetAutoPlayGroup(seats, group, code);
    ShowAutoPlayData();
    // Of the three groups, only the adjusting of bets has the table drawn again at this point.
    if (group == AutoPlayGroup::AutoAdjust) CallHook(hooks().ShowTable);
    gs().GameChanged = -1;
}

// A press of an option (any mouse button), or a key that picks one: the interlocks
// first; a press that asked does nothing more and never clicks.
bool frmAutoPlay::OptionEvent(AutoPlayGroup group, int code, QEvent* event) {
    const std::vector<QRadioButton*> options = Options(group);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!Interlocks()) OptionCommand(group, code);
            // Swallowed whether or not the command ran, so that the option never marks itself; its
            // mark comes from the refresh alone.
            return true;
        case QEvent::MouseButtonRelease:
            // The button saw no press, so it is not shown the release either.
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            int target = code;
            if (key == Qt::Key_Up || key == Qt::Key_Left)
                target = code - 1;
            else if (key == Qt::Key_Down || key == Qt::Key_Right)
                target = code + 1;
            else if (key != Qt::Key_Space)
                return false;
            // The arrows stop at the ends instead of going round: Up on the first option gives -1,
            // and the key is used up with no effect.
            if (target < 0 || target >= static_cast<int>(options.size())) return true;
            // The focus moves even when the question that follows stops the command.
            options[static_cast<std::size_t>(target)]->setFocus();
            if (!Interlocks()) OptionCommand(group, target);
            return true;
        }
        case QEvent::KeyRelease:
            // A button would click when Space is released. The press has already done the work, so
            // its release is swallowed too.
            return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        default:
            return false;
    }
}

void frmAutoPlay::BiasCommand(int which, int index) {
    const std::vector<int> seats = ChosenSeats();
    // The game is marked as changed only when SetAutoPlayBias returns true, whereas the other
    // commands mark it each time.
    if (SetAutoPlayBias(seats, static_cast<AutoPlayBias>(which), index)) gs().GameChanged = -1;
    ShowAutoPlayData();
}

void frmAutoPlay::cmdMathOperator_Click(int index) {
    if (index != 9 && index != 10) return;
    // A reference, so the step to the next code is kept for the following click. The new code goes
    // to all the chosen seats, which also ends any difference between them.
    int& tag = operatorTag_[Row(index)];
    tag = NextOperatorCode(tag);
    ShowMathOperatorCaption(index);
    SetSettleOperator(ChosenSeats(), index, tag);
    // Has to follow the new caption, since the colour is read off the button's text.
    SetTxtModifyColor(index);
    ShowAutoPlayData();
    gs().GameChanged = -1;
}

void frmAutoPlay::cmdUnits_Click(int index) {
    if (index != 9 && index != 10) return;
    int& tag = unitsTag_[Row(index)];
    tag = NextUnitsCode(tag);
    ShowUnitsCaption(index);
    SetSettleUnits(ChosenSeats(), index, tag);
    ShowAutoPlayData();
    gs().GameChanged = -1;
}

// Runs on each edit, not on leaving the box. The refresh that follows rewrites the text only if
// the stored number differs from the one in the box, so typing is not disturbed.
void frmAutoPlay::AmountCommand(int index) {
    const QLineEdit* box = txtModifyAmount[static_cast<std::size_t>(index - 9)];
    SetSettleAmount(ChosenSeats(), index, AmountAtStart(box->text().toStdString()));
    SetTxtModifyColor(index);
    ShowAutoPlayData();
    gs().GameChanged = -1;
}

std::vector<int> frmAutoPlay::ChosenWorkingBets() const {
    // The bets are in row order, and WorkingDoubleClick counts on that when it matches flags to
    // rows.
    std::vector<int> bets;
    for (int i = 0; i < lstWorkOnComeOut->count(); ++i) {
        const QListWidgetItem* item = lstWorkOnComeOut->item(i);
        if (item->isSelected()) bets.push_back(item->data(Qt::UserRole).toInt());
    }
    return bets;
}

void frmAutoPlay::WorkingCommand(WorkingChange change) {
    const std::vector<int> seats = ChosenSeats();
    const std::vector<int> bets = ChosenWorkingBets();
    // Without chosen seats there is nothing to show a change for, so the texts stay.
    if (!seats.empty()) {
        for (int i = 0; i < lstWorkOnComeOut->count(); ++i) {
            QListWidgetItem* item = lstWorkOnComeOut->item(i);
            if (!item->isSelected()) continue;
            const int bet = item->data(Qt::UserRole).toInt();
            // The house default is read from seat 0, bet by bet, so one command can turn some rows
            // to yes and others to no.
            const bool yes = change == WorkingChange::Yes ||
                             (change == WorkingChange::HouseDefault && WorkingFlag(0, bet) == 1);
            SetWorkingText(i, WorkingEntryText(bet, yes));
        }
    }
    // The flags are stored before the closing refresh, which would otherwise put the old texts
    // back.
    SetWorkingFlags(seats, bets, change);
    WorkingClosingSteps();
}

void frmAutoPlay::WorkingDoubleClick() {
    if (Interlocks()) return;
    const std::vector<int> seats = ChosenSeats();
    const std::vector<int> bets = ChosenWorkingBets();
    // The last argument is the first chosen seat, or 0 when nobody is chosen, as front() must not
    // be called on an empty vector.
    const std::vector<int> flags = FlipWorkingFlags(seats, bets, seats.empty() ? 0 : seats.front());
    std::size_t next = 0;
    // The flags match the selected rows, not all rows, so next moves only on a selected one. With
    // rows 2 and 5 selected, row 2 takes flags[0] and row 5 flags[1].
    for (int i = 0; i < lstWorkOnComeOut->count() && next < flags.size(); ++i) {
        if (!lstWorkOnComeOut->item(i)->isSelected()) continue;
        SetWorkingText(i, WorkingEntryText(bets[next], flags[next] == 1));
        ++next;
    }
    WorkingClosingSteps();
}

void frmAutoPlay::WorkingClosingSteps() {
    ShowAutoPlayData();
    CallHook(hooks().ShowTable);
    gs().GameChanged = -1;
}

// ---- Events.

bool frmAutoPlay::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Key preview: F3, with any shift state, closes the window.
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // The close is put off until the key event is finished, because closing leads to the
        // deletion of the window and of the control that is still handling the key.
        QTimer::singleShot(0, this, [self = QPointer<frmAutoPlay>(this)] {
            if (self) self->close();
        });
        return true;
    }
    if (auto* option = qobject_cast<QRadioButton*>(watched);
        option != nullptr && option->property("kvGroup").isValid()) {
        // A disabled option is left to Qt, so its presses cannot reach the commands.
        if (!option->isEnabled()) return false;
        return OptionEvent(static_cast<AutoPlayGroup>(option->property("kvGroup").toInt()),
                           option->property("kvCode").toInt(), event);
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // These controls act on a click, so the question has to come at the press: swallowing the
        // press means that no click follows.
        const bool asks = watched == cmdYes || watched == cmdDefault ||
                          std::find(chkSwitch.begin(), chkSwitch.end(), watched) != chkSwitch.end();
        if (asks && Interlocks()) return true;  // a press that asked never clicks
    }
    if (watched == lblPlayer && type == QEvent::MouseButtonDblClick) {
        lstPlayer->selectAll();
        // selectAll causes no mouse release in the list, so the selection is taken over by hand.
        lstPlayer_MouseUp();
        return true;
    }
    if ((watched == lstPlayer->viewport() && type == QEvent::MouseButtonRelease) ||
        (watched == lstPlayer && type == QEvent::KeyRelease)) {
        // The filter sees the event before the list does. Waiting for the event loop lets the list
        // settle its selection before it is read.
        QTimer::singleShot(0, this, [self = QPointer<frmAutoPlay>(this)] {
            if (self) self->lstPlayer_MouseUp();
        });
        return false;
    }
    for (std::size_t i = 0; i < cmbBias.size(); ++i) {
        // Opening the drop-down list also takes the focus from the box. The yellow must stay then,
        // so it is cleared only when the list is not showing.
        if (watched == cmbBias[i] && type == QEvent::FocusOut && !cmbBias[i]->view()->isVisible()) {
            SetColour(cmbBias[i], QPalette::Base, kWhite);
            SetColour(cmbBias[i], QPalette::Button, kWhite);
        }
    }
    for (QLineEdit* box : txtModifyAmount) {
        if (watched != box) continue;
        if (type == QEvent::FocusIn) {
            // Selecting at once would be undone by the mouse press that brought the focus, since
            // it places the caret afterwards.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Only printable ASCII characters are judged; Backspace, the arrows and shortcuts go
            // through to the box.
            if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127) {
                AmountBox amount;
                amount.text = box->text().toStdString();
                // selectionStart gives -1 when nothing is selected, so the caret is used in that
                // case.
                amount.selectionStart =
                    box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
                amount.selectionLength = static_cast<int>(box->selectedText().size());
                // The character is judged against the text and the selection it would replace. A
                // result of 0 means it is refused, and the key goes no further.
                if (NumericKeyPress(amount, text[0].unicode(), 2, false) == 0) return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmAutoPlay::changeEvent(QEvent* event) {
    // Once closed_ is set the place has been stored, so a loss of activation during the closing is
    // ignored.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !closed_)
        Form_Deactivate();
    QMainWindow::changeEvent(event);
}

void frmAutoPlay::Form_Deactivate() {
    // A minimised window does not stand at its normal place, so the place remembered before is
    // kept.
    if (isMinimized()) return;
    GameState& g = gs();
    const FormRect place = FormGeometry(*this);
    // Has to be compared before the new place is stored. Leaving the window without having moved
    // it does not mark the game as changed.
    if (place.top != g.AutoPlayFormTop || place.left != g.AutoPlayFormLeft) g.GameChanged = -1;
    g.AutoPlayFormTop = place.top;
    g.AutoPlayFormLeft = place.left;
}

void frmAutoPlay::closeEvent(QCloseEvent* event) {
    // The place is taken first, while the window still stands on the screen.
    Form_Deactivate();
    GameState& g = gs();
    // Makes the next Form_Load a first load again, which fills the bias boxes and restores the
    // position.
    g.AutoPlayFormOpen = 0;
    g.GameChanged = -1;
    // The object lives on for a while after the close; from here on a refresh returns at once and
    // leaves the controls alone.
    closed_ = true;
    registration_.Release();
    // Cleared already here, so that opening the window again before the deletion creates a new one
    // instead of showing this one.
    if (OpenWindowPtr() == this) OpenWindowPtr() = nullptr;
    event->accept();
}

}  // namespace kv
