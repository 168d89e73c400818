/*
 * Shows one player's sessions log as counts by outcome plus either a histogram with two movable
 * bounds or a scrolling list of rows. Choices made in the controls are stored in gs() and
 * sessionsView() and mostly end in UpdateSessionsLog, which has the figures computed from the log
 * file, fills the labels and calls Form_Resize. Form_Resize lays the window out and then draws the
 * chosen view. The drawing and pointer code reads figures back from the label texts, so the labels
 * must be filled first. loading_, scrollBusy_ and SessionsLogBusy stop these routines from
 * re-entering one another.
 */
#include "logs/sessions_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "logs/log_reports.h"
#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "picture.h"
#include "ports/lang_text.h"
#include "ports/ports.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/safe_file_name.h"
#include "state/show_message.h"
#include "table/save_prompts.h"
#include "table/sprite_sheets.h"
#include "table/table_textures.h"
#include "text_box_keys.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/plain_frame.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr int kHelpTopic = 302;
// Lengths taken over from twips count 15 to the pixel: 240 / 15 = 16.
constexpr int kMargin = 16;  // 240 twips
constexpr int kHistogramLeft = 104;
// The mean pointer and slider strips begin 4 pixels left of the histogram and Form_Resize makes
// them 10 pixels wider, which leaves room for pointers that overhang the first and last column.
// eventFilter takes the same 4 pixels off a mouse position on the slider strip, so change them
// together.
constexpr int kStripLeft = 100;
constexpr int kOptionLeft = 8;   // 120 twips inside the group
constexpr int kIncludeBox = 10;  // the include boxes, square

// The include boxes are 10 pixels square, their indicator with them.
class IncludeBoxStyle : public ControlStyle {
public:
    using ControlStyle::ControlStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) return kIncludeBox;
        return ControlStyle::pixelMetric(metric, option, widget);
    }
};

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The row is the language, the column the statistic's index in cmbStat, which is also what
// SessionsStat stores. The order must therefore be the same in all six rows. LoadCaptions appends
// 20 CheckStack entries after these 12, which gives the range 0 to 31 that Form_Load checks.
const char* const kStatNames[6][12] = {
    {"# Rolls", "# Bets Decided", "# Bets Won", "# Bets Lost", "# Bets Won/Lost (Net)",
     "$ Bets Decided (Handle)", "$ Bets Won", "$ Bets Lost", "$ Bets Won/Lost (Net)",
     "% Won or Lost (HA)", "Invested bankroll", "Ending bankroll"},
    {"# Rollos", "# Apuestas Decidieron", "# Apuestas Ganadas", "# Apuestas Perdidas",
     "# Apuestas Resultado", "$ Apuestas Decidieron (Handle)", "$ Apuestas Ganadas",
     "$ Apuestas Perdidas", "$ Apuestas Resultado (Net)", "% Ganado o Perdido (HA)",
     "Fondos Invertidos", "Fondos Finales"},
    {"# Rollen", "# Wetten Entschieden", "# Wetten Gewonnen", "# Wetten Verloren",
     "# Wetten Ergebnisse", "$ Wetten Entschieden (Handle)", "$ Wetten Gewonnen",
     "$ Wetten Verloren", "$ Wetten Ergebnisse (Net)", "% Gewonnen oder Verloren (HA)",
     "Investiert Bankroll", "Beenden Bankroll"},
    {"# Rouleaux", "# Paris Décidés", "# Paris Gagnés", "# Paris Perdus", "# Paris Résultats",
     "$ Paris Décidés (Handle)", "$ Paris Gagnés", "$ Paris Perdus", "$ Paris Résultats (Net)",
     "% Gagné ou Perdu (HA)", "Fonds Investis", "Fonds Finaux"},
    {"# Rulo", "# Bahisler Kararlastirildi", "# Bahisler Kazanildi", "# Bahisler Kaybedildi",
     "# Bahisler Sonuçlari", "$ Bahisler Kararlastirildi (Handle)", "$ Bahisler Kazanildi",
     "$ Bahisler Kaybedildi", "$ Bahisler Sonuçlari (Net)", "% Kazandi veya Kaybedildi (HA)",
     "Yatirim Fonlari", "Son Fonlar"},
    {"# Rotoli", "# Scommesse Decise", "# Scommesse Vinte", "# Scommesse Perse",
     "# Scommesse Vinte/Perse (Netto)", "$ Scommesse Decise (Maneggiato)", "$ Scommesse Vinte",
     "$ Scommesse Perse", "$ Scommesse Vinte/Perse (Netto)", "% Vinte o Perse (VC)",
     "Bankroll investito", "Fine del bankroll"},
};
// The columns match the rows of the counts table: Label1[i] gets column i, and lblSessions[i]
// beside it shows that class's count.
const char* const kClassNames[6][4] = {
    {"Won", "Broke-even", "Lost", "Total"},
    {"Ganado", "Igual", "Perdido", "Total"},
    {"Gewonnen", "Brach sogar", "Verloren", "Gesamt"},
    {"Gagné, perdu", "Cassé même", "Perdu", "Total"},
    {"Kazandi", "Bile kirdi", "Kayip", "Toplam"},
    {"Vinto", "Pareggiare", "Perso", "Totale"},
};
// clang-format off
const char* const kViews[6][2] = {{"Histogram", "Data"},       {"Histograma", "Datos"},
                                  {"Histogramm", "Daten"},     {"Histogramme", "Données"},
                                  {"Histogram", "Veri"},       {"Istogramma", "Dati"}};
// clang-format on
const char* const kAxis[6] = {"#Sessions", "#Sesiones",   "#Sitzungen",
                              "#Sessions", "#Oturumlari", "#Sessioni"};
// clang-format off
const char* const kFigureNames[15] = {"Sum",  "Mean",     "Median",   "Mode",    "High",
                                      "Mid",  "Low",      "Range",    "Variance", "Std Dev",
                                      "Skew", "Kurtosis", "Net $",    "Handle $", "Advantage %"};
// clang-format on

int Language() {
    // The caption tables have six rows, so a language outside 0 to 5 falls back to row 0 instead
    // of reading past them.
    const int language = gs().Language;
    return language >= 0 && language <= 5 ? language : 0;
}

QColor QtColour(std::int32_t c) { return GameColour(c); }

QString StyleOf(std::int32_t text, std::int32_t back, bool border) {
    const QColor t = QtColour(text), b = QtColour(back);
    return QStringLiteral("color: %1; background-color: %2;%3")
        .arg(t.name(), b.name(), border ? QStringLiteral(" border: 1px solid black;") : QString());
}

// Colour of a number by its sign, for texts on light backgrounds.
std::int32_t SignColour(double value) {
    // The results are in the game's colour form and must go through QtColour before Qt can use
    // them. Zero gives 0, whatever NegativeColor is set to.
    if (value > 0) return 0xFF0000;
    if (value < 0) return gs().NegativeColor;
    return 0;
}

// A text that Val raises an error on counts as 0. The callers need the number for colours and for
// tests such as "> 0", and most run inside Qt slots, which an exception must not leave.
double ValOf(const QString& text) {
    try {
        return Val(S(text));
    } catch (const RunTimeError&) {
        return 0;
    }
}

// Built on the first call and kept, since PlaceSlider needs the sheet each time a slider is drawn.
const Picture& ToolSheet() {
    static const Picture sheet = MakeToolSheet();
    return sheet;
}

// Only one tile is cut out and kept; copy() gives it its own pixels, so the large sheet can be
// freed straight away.
const QImage& TextureTile() {
    static const QImage tile = MakeTextureSheet().Image().copy(0, 448, kTextureTile, kTextureTile);
    return tile;
}

}  // namespace

// The order counts: Form_Load writes captions into both the controls and the menus, so these must
// exist, and Loaded() comes last so that the resizes made on the way don't reach Form_Resize
// through resizeEvent. The false at the end of the place means that a change of size alone doesn't
// mark the game changed.
frmSessions::frmSessions(QWidget* owner)
    : LogWindowBase(owner, "frmSessions", Follows::Reloads,
                    {&gs().SessionsFormLeft, &gs().SessionsFormTop, &gs().SessionsFormWidth,
                     &gs().SessionsFormHeight, &gs().SessionsFormOpen, false}) {
    BuildControls();
    BuildMenus();
    resize(760, 560);
    Form_Load();
    Loaded();
}

frmSessions::~frmSessions() = default;

void frmSessions::BuildControls() {
    // The picture views hold a reference to the image members. A drawing routine can therefore
    // assign a new QImage to the member and call update(), and the view paints the new one; the
    // members must outlive the views' last paint.
    auto* central = new PictureView(this, background_);
    setCentralWidget(central);
    // The include boxes have no caption: a ring two pixels wide shows which has the focus.
    central->SetOverlay([this](QPainter& painter) {
        // focusedInclude_ is -1 while no include box has the focus; eventFilter keeps it. The
        // filled square is 14 pixels wide, and the 10-pixel box is a child painted on top of it,
        // so only a 2-pixel edge stays visible.
        if (focusedInclude_ < 0) return;
        const QRect box = chkInclude[focusedInclude_]->geometry();
        painter.fillRect(box.adjusted(-2, -2, 2, 2), QtColour(gs().Back1TextColor));
    });
    auto label = [central](Qt::Alignment align = Qt::AlignCenter) {
        auto* l = new QLabel(central);
        l->setAlignment(align);
        return l;
    };
    cmbPlayer = new QComboBox(central);
    cmbStat = new QComboBox(central);
    // Four rows: won, broke-even, lost and total.
    for (int i = 0; i < 4; ++i) {
        Label1[i] = label();
        lblSessions[i] = label();
        lblSessionsPct[i] = label();
    }
    for (auto& l : lblRaw) l = label();
    for (auto& l : lblStatName) l = label();
    for (auto& l : lblCurrent) l = label();
    // The total row has no include box. The index of a box is also its bit in SessionsInclude.
    // clicked is sent for the user's clicks and not for setChecked, so Form_Load can set the boxes
    // without storing anything.
    for (int i = 0; i < 3; ++i) {
        chkInclude[i] = new QCheckBox(central);
        chkInclude[i]->setStyle(new IncludeBoxStyle(chkInclude[i]));
        chkInclude[i]->installEventFilter(this);
        connect(chkInclude[i], &QCheckBox::clicked, this, [this, i] { IncludeClicked(i); });
    }
    Frame1 = new PlainFrame(central);
    // Qt makes radio buttons with the same parent exclusive, so Frame1 as their parent is what
    // ties the two together. As with the include boxes, setChecked doesn't run the handler; code
    // that switches the view must call optDisplay_Click itself.
    for (int i = 0; i < 2; ++i) {
        optDisplay[i] = new QRadioButton(Frame1);
        connect(optDisplay[i], &QRadioButton::clicked, this, [this, i] { optDisplay_Click(i); });
    }
    picHistogram = new PictureView(central, histogram_);
    // The histogram needs the focus for the arrow keys to reach eventFilter. Mouse tracking also
    // delivers moves without a pressed button, which are passed on as button 0.
    picHistogram->setFocusPolicy(Qt::StrongFocus);
    picHistogram->setMouseTracking(true);
    picHistogram->installEventFilter(this);
    picMeanPointer = new PictureView(central, pointer_);
    picSliders = new PictureView(central, sliders_);
    picSliders->installEventFilter(this);
    lblHighGames = label(Qt::AlignRight | Qt::AlignVCenter);
    lblZero = label(Qt::AlignRight | Qt::AlignVCenter);
    lblZero->setText(QStringLiteral("0"));
    lblVertAxis = label();
    picRaw = new PictureView(central, raw_);
    vsbRaw = new QScrollBar(Qt::Vertical, picRaw);
    // The range is fixed and doesn't follow the length of the log. SessionsTop is the value that
    // counts; SessionsThumb turns it into a bar position, and SessionsTopAfterDrag and
    // SessionsTopAfterChange turn a position back into a session.
    vsbRaw->setRange(0, 30000);
    vsbRaw->setSingleStep(1);
    // While the slider is dragged valueChanged comes too, but the drag belongs to sliderMoved
    // below; treating it as a step as well would move SessionsTop twice.
    connect(vsbRaw, &QScrollBar::valueChanged, this, [this](int v) {
        if (!vsbRaw->isSliderDown()) ScrollChanged(v);
    });
    // A drag redraws the list at once but leaves the thumb under the mouse. Tag keeps the position
    // from before the drag until the release.
    connect(vsbRaw, &QScrollBar::sliderMoved, this, [this](int v) {
        if (loading_ || !optDisplay[1]->isChecked()) return;
        sessionsView().SessionsTop = static_cast<std::int32_t>(
            SessionsTopAfterDrag(v, sessionsView().SessionCount.Raw() / Money::kScale));
        ShowSessionsRawData();
    });
    // On release ScrollChanged settles the top row, puts the thumb at the position that belongs to
    // it and records that position in Tag.
    connect(vsbRaw, &QScrollBar::sliderReleased, this, [this] { ScrollChanged(vsbRaw->value()); });
    // Accepts an optional minus, digits and up to four decimals: "-12.3456" can be typed, a fifth
    // decimal can't. All parts are optional, so an empty text, "-" and "." pass as well and are
    // read through ValOf.
    const auto* validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]{0,4}")), this);
    for (int i = 0; i < 2; ++i) {
        txtValueCount[i] = new QLineEdit(central);
        txtSDCount[i] = new QLineEdit(central);
        for (QLineEdit* box : {txtValueCount[i], txtSDCount[i]}) {
            box->setValidator(validator);
            RefuseLineEditOwnKeys(*box);
            box->installEventFilter(this);
            // Labels 15 and 16 show the count and share for the bounds, so any change of a bound
            // makes them stale. textChanged also fires when code sets the text; code that fills
            // the boxes together with these labels must block the signals, as UpdateSessionsLog
            // and ApplyPointer do.
            connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
                lblCurrent[15]->clear();
                lblCurrent[16]->clear();
                const double v = ValOf(text);
                box->setStyleSheet(QStringLiteral("color: %1;")
                                       .arg(v < 0   ? "red"
                                            : v > 0 ? "blue"
                                                    : "black"));
            });
        }
    }
    // activated comes only from the user's choice, not from setCurrentIndex, which is why
    // Form_Load calls ChoosePlayer and ChooseStat itself.
    connect(cmbPlayer, qOverload<int>(&QComboBox::activated), this, [this] { ChoosePlayer(); });
    connect(cmbStat, qOverload<int>(&QComboBox::activated), this, [this] { ChooseStat(); });
}

// Actions are created without text; LoadCaptions fills them in afterwards. The order of the
// addAction calls is the order in the menus.
void frmSessions::BuildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QString());
    mnuNew = mnuFile->addAction(QString());
    mnuNewAll = mnuFile->addAction(QString());
    mnuOpen = mnuFile->addAction(QString());
    mnuSaveAs = mnuFile->addAction(QString());
    mnuPrint = mnuFile->addAction(QString());
    mnuOptions = bar->addMenu(QString());
    mnuSetBreakPoint = mnuOptions->addAction(QString());
    mnuSetGraphBarWidth = mnuOptions->addMenu(QString());
    // The items count from 1, the same index that mnuGraphBarWidth_Click and its table of widths
    // use. There is no action group: the click handler sets all four check marks itself.
    for (int i = 1; i <= 4; ++i) {
        mnuGraphBarWidth[i] = mnuSetGraphBarWidth->addAction(QString());
        mnuGraphBarWidth[i]->setCheckable(true);
        connect(mnuGraphBarWidth[i], &QAction::triggered, this,
                [this, i] { mnuGraphBarWidth_Click(i); });
    }
    mnuOptions->addSeparator();
    mnuDeleteAll = mnuOptions->addAction(QString());
    mnuDelete = mnuOptions->addAction(QString());
    mnuOptions->addSeparator();
    AddFindItems(mnuOptions, mnuFind, mnuFindNext, mnuFindPrevious);
    mnuHelp = bar->addAction(QString());
    // The state is worked out each time the menu opens, so no other code has to follow changes of
    // PlayerCount. The handlers of these five items still test SessionsPlayer themselves.
    connect(mnuFile, &QMenu::aboutToShow, this, [this] {
        const bool any = gs().PlayerCount != 0;
        for (QAction* a : {mnuNew, mnuNewAll, mnuOpen, mnuSaveAs, mnuPrint}) a->setEnabled(any);
    });
    connect(mnuOptions, &QMenu::aboutToShow, this, [this] {
        const bool any = gs().PlayerCount != 0;
        for (QAction* a : {mnuDelete, mnuDeleteAll, mnuFind, mnuFindNext, mnuFindPrevious})
            a->setEnabled(any);
    });
    connect(mnuNew, &QAction::triggered, this, [this] { mnuNew_Click(); });
    connect(mnuNewAll, &QAction::triggered, this, [this] { mnuNewAll_Click(); });
    connect(mnuOpen, &QAction::triggered, this, [this] { mnuOpen_Click(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { mnuSaveAs_Click(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    connect(mnuSetBreakPoint, &QAction::triggered, this, [this] { mnuSetBreakPoint_Click(); });
    connect(mnuDeleteAll, &QAction::triggered, this, [this] { mnuDeleteAll_Click(); });
    connect(mnuDelete, &QAction::triggered, this, [this] { mnuDelete_Click(); });
    connect(mnuFind, &QAction::triggered, this, [this] { mnuFind_Click(); });
    connect(mnuFindNext, &QAction::triggered, this, [this] { Find(+1); });
    connect(mnuFindPrevious, &QAction::triggered, this, [this] { Find(-1); });
    connect(mnuHelp, &QAction::triggered, this, [] { ports().Help().ShowTopic(kHelpTopic); });
}

// Only the class names, view names, axis caption and statistic names follow the language; the
// menus, the headings and the figure names are the same in all of them. Must run before
// LayoutOnLoad, which measures several of these texts.
void frmSessions::LoadCaptions() {
    const int language = Language();
    mnuFile->setTitle(QStringLiteral("&File"));
    mnuNew->setText(QStringLiteral("&New"));
    mnuNewAll->setText(QStringLiteral("N&ew (all players)"));
    mnuOpen->setText(QStringLiteral("&Open ..."));
    mnuSaveAs->setText(QStringLiteral("Save &As ..."));
    mnuPrint->setText(QStringLiteral("&Print"));
    mnuOptions->setTitle(QStringLiteral("&Options"));
    mnuSetBreakPoint->setText(QStringLiteral("Set &break-point ..."));
    mnuSetGraphBarWidth->setTitle(QStringLiteral("Set graph bar &width"));
    const char* widths[5] = {"", "&Fine", "&Medium", "&Wide", "&Extra wide"};
    for (int i = 1; i <= 4; ++i) mnuGraphBarWidth[i]->setText(QString::fromLatin1(widths[i]));
    mnuDeleteAll->setText(QStringLiteral("&Delete all sessions"));
    mnuDelete->setText(QStringLiteral("D&elete selected sessions ..."));
    mnuFind->setText(QStringLiteral("&Find ..."));
    mnuFindNext->setText(QStringLiteral("Find &next"));
    mnuFindPrevious->setText(QStringLiteral("Find &previous"));
    mnuHelp->setText(QStringLiteral("&Help"));
    // Entries 1 and 10 last only until ChooseStat puts the name of the chosen statistic in their
    // place; 6 to 8 stay blank.
    const char* raw[11] = {"Session #",
                           "# Rolls",
                           "# Sessions",
                           "Outcome",
                           "Include",
                           "%",
                           "",
                           "",
                           "",
                           "Standard Deviations",
                           "Standard Deviations"};
    for (int i = 0; i < 11; ++i) lblRaw[i]->setText(QString::fromUtf8(raw[i]));
    for (int i = 0; i < 4; ++i) Label1[i]->setText(QString::fromUtf8(kClassNames[language][i]));
    for (int i = 0; i < 2; ++i) optDisplay[i]->setText(QString::fromUtf8(kViews[language][i]));
    // The axis caption is written downwards, one letter to a line. LayoutOnLoad takes the label's
    // height from the line breaks: "#Sessions" has 9 letters and 8 breaks, so it gets 9 lines.
    QStringList letters;
    for (const QChar c : QString::fromUtf8(kAxis[language])) letters << QString(c);
    lblVertAxis->setText(letters.join(QLatin1Char('\n')));
    for (int i = 0; i < 15; ++i) lblStatName[i]->setText(QString::fromLatin1(kFigureNames[i]));
    // Clearing leaves the list without a current entry until Form_Load selects SessionsStat.
    cmbStat->clear();
    for (const char* name : kStatNames[language]) cmbStat->addItem(QString::fromUtf8(name));
    // Index 12 is CheckStack #0 and index 31 is CheckStack #19.
    for (int i = 0; i < 20; ++i) cmbStat->addItem(QStringLiteral("CheckStack #%1").arg(i));
}

// Rows overlap by one pixel so that neighbouring cells share a border line: a label 21 pixels high
// gives a pitch of 20. LayoutOnLoad places its rows with the same R - 1.
int frmSessions::RowPitch() const { return Label1[0]->height() - 1; }

// Sets what depends on the font alone: row heights, column widths and the tops of the upper
// blocks. Positions that depend on the window's size are provisional here, such as the y of 0
// given to the bound boxes, and are set by Form_Resize. All text widths come from the bold base
// font, 9 points when no base size is set.
void frmSessions::LayoutOnLoad() {
    const GameState& g = gs();
    const double base = g.BaseFontSize > 0 ? g.BaseFontSize : 9;
    const QFont font = WindowFont(base, true);
    QFont larger = WindowFont(base + 2, true);
    setFont(font);
    // Gives the font to every descendant, so the two larger labels must get theirs after this
    // loop.
    for (QWidget* w : centralWidget()->findChildren<QWidget*>()) w->setFont(font);
    lblRaw[10]->setFont(larger);
    lblVertAxis->setFont(larger);
    const QFontMetrics fm(font);
    auto TW = [&fm](const char* s) { return fm.horizontalAdvance(QString::fromLatin1(s)); };
    // Kept in h_ because Form_Resize needs the text height again to centre the zero on the base of
    // the histogram.
    h_ = fm.height();
    const int h = h_, R = h + 6;
    // One width serves both lists and the figure labels: a long statistic name with two letters of
    // room on each side, measured in English whatever the language.
    const int comboWidth = TW("XX$ Bets Decided (Handle)XX");
    // The lists keep the height their font gives them.
    cmbStat->resize(comboWidth, cmbStat->sizeHint().height());
    cmbPlayer->resize(comboWidth, cmbPlayer->sizeHint().height());
    cmbPlayer->move(cmbPlayer->x(), 2 * h - 2);
    const int rowWidth = TW("XAdvantage %X");
    // Aligns the first table row with the player list; the statistic list goes level with the
    // total row further down.
    const int top0 = cmbPlayer->y() + 2;
    for (int i = 0; i < 4; ++i) {
        // The columns overlap by one pixel too, for the same shared border. Form_Resize frames the
        // table from the first cell to the last.
        Label1[i]->setGeometry(kMargin, top0 + i * (R - 1), rowWidth, R);
        lblSessions[i]->setGeometry(kMargin + rowWidth - 1, Label1[i]->y(), rowWidth, R);
        lblSessionsPct[i]->setGeometry(lblSessions[i]->x() + rowWidth - 1, Label1[i]->y(), rowWidth,
                                       R);
    }
    cmbStat->move(cmbStat->x(), Label1[3]->y());
    const int headTop = top0 - h - 6;
    lblRaw[3]->setGeometry(kMargin, headTop, rowWidth, h);
    lblRaw[2]->setGeometry(lblSessions[0]->x(), headTop, rowWidth, h);
    lblRaw[5]->setGeometry(lblSessionsPct[0]->x(), headTop, rowWidth, h);
    lblRaw[4]->setGeometry(lblRaw[5]->x() + rowWidth + 10, headTop, TW("IncludeX"), h);
    // (R - 10) / 2 centres the box in its row: with R = 22 there are 6 pixels above and 6 below
    // it.
    for (int i = 0; i < 3; ++i)
        chkInclude[i]->setGeometry(lblRaw[4]->x() + lblRaw[4]->width() / 2 - 10,
                                   Label1[i]->y() + (R - kIncludeBox) / 2, kIncludeBox,
                                   kIncludeBox);
    const int tableBottom = Label1[3]->y() + R;
    const int rawTop = tableBottom + 2 * h;
    // Makes the list exactly as wide as the three columns of the counts table above it.
    const int rawWidth = lblSessionsPct[0]->x() + rowWidth - kMargin;
    picRaw->setGeometry(kMargin, rawTop, rawWidth, picRaw->height());
    const int barWidth = vsbRaw->sizeHint().width();
    lblRaw[0]->setGeometry(kMargin, rawTop - h - 6, rowWidth, h);
    lblRaw[1]->setGeometry(kMargin + rowWidth, rawTop - h - 6, rawWidth - rowWidth - barWidth, h);
    lblRaw[9]->resize(lblRaw[9]->sizeHint().width(), h);
    lblRaw[10]->resize(lblRaw[10]->sizeHint().width() + 40, h + 8);
    // The view options inside their group: each as wide as its caption and "XXX".
    const int d = tableBottom - top0;
    // The data option (index 1) stands above the histogram option (index 0). With R = 22 the table
    // is d = 85 pixels high, so t = 25 and the options sit at 25 and 50.
    const int t = d / 3 - 3;
    optDisplay[1]->setGeometry(kOptionLeft, t, fm.horizontalAdvance(optDisplay[1]->text() + "XXX"),
                               h);
    optDisplay[0]->setGeometry(kOptionLeft, 2 * t,
                               fm.horizontalAdvance(optDisplay[0]->text() + "XXX"), h);
    const int frameTop = cmbPlayer->y() - h / 2;
    Frame1->setGeometry(lblRaw[4]->x() + lblRaw[4]->width(), frameTop,
                        optDisplay[0]->x() + optDisplay[0]->width() + 5, tableBottom - frameTop);
    // Leaves room for the mean pointer strip between the table and the histogram. With h = 15 the
    // histogram starts 55 pixels below the table; the strip is 50 high, starts 3 below the table
    // and ends 2 above the histogram.
    const int histTop = tableBottom + 2 * h + 25;
    picHistogram->move(kHistogramLeft, histTop);
    picMeanPointer->setGeometry(kStripLeft, histTop - (2 * h + 20) - 2, picMeanPointer->width(),
                                2 * h + 20);
    picSliders->resize(picSliders->width(), 20);
    lblHighGames->setGeometry(8, histTop - h / 2, 81, h);
    lblZero->setGeometry(72, lblZero->y(), 17, h);
    for (int i = 0; i <= 16; ++i) lblCurrent[i]->resize(comboWidth, R);
    // Fifteen figures form the table beside the list; labels 15 and 16 belong to the bounds and go
    // to the lower left.
    for (int i = 0; i < 15; ++i) {
        lblCurrent[i]->move(lblCurrent[i]->x(), rawTop + i * (R - 1));
        lblStatName[i]->setGeometry(lblStatName[i]->x(), rawTop + i * (R - 1), rowWidth, R);
    }
    for (int i = 0; i < 2; ++i) {
        txtValueCount[i]->resize(rowWidth, R);
        txtSDCount[i]->resize(rowWidth, R);
    }
    // Form_Resize reads this x back and mirrors its distance from the histogram's left edge for
    // the upper bound's boxes, so moving box 0 moves box 1 as well.
    txtValueCount[0]->move(kHistogramLeft + rowWidth - 10, 0);
    txtSDCount[0]->move(kHistogramLeft + rowWidth - 10, 0);
    lblCurrent[15]->move(kMargin, 0);
    lblCurrent[16]->move(kMargin, 0);
    lblVertAxis->resize(
        QFontMetrics(larger).horizontalAdvance(QLatin1Char('W')) + 4,
        QFontMetrics(larger).lineSpacing() * (lblVertAxis->text().count(QLatin1Char('\n')) + 1) +
            4);
}

// Several colours depend on the number a label shows, so this must run after the texts have been
// set. Entry 46 of the colour table lies behind the whole window and entry 47 behind the figures;
// background_ and the two strips are filled with 46 as well and have to match.
void frmSessions::ApplyColours() {
    const GameState& g = gs();
    const std::int32_t back = g.ColorTable(46), light = g.ColorTable(47);
    QPalette palette = centralWidget()->palette();
    palette.setColor(QPalette::Window, QtColour(back));
    centralWidget()->setPalette(palette);
    const auto text1 = static_cast<std::int32_t>(g.Back1TextColor);
    for (QLabel* l : {lblHighGames, lblZero, lblVertAxis, lblCurrent[15], lblCurrent[16], lblRaw[9],
                      lblRaw[10]})
        l->setStyleSheet(QStringLiteral("color: %1;").arg(QtColour(text1).name()));
    for (int i : {0, 1, 2, 3, 4, 5})
        lblRaw[i]->setStyleSheet(QStringLiteral("color: %1;").arg(QtColour(text1).name()));
    // The captions only: the indicators keep the colours they are drawn in, so that the
    // chosen view shows under every colour set.
    for (QRadioButton* o : optDisplay) {
        QPalette caption = o->palette();
        caption.setColor(QPalette::WindowText, QtColour(text1));
        o->setPalette(caption);
    }
    for (QLabel* l : Label1) l->setStyleSheet(StyleOf(0xFFFFFF, 0xFF0000, true));
    for (QLabel* l : lblStatName) l->setStyleSheet(StyleOf(0xFFFFFF, 0xFF0000, true));
    for (int i = 0; i < 4; ++i) {
        const double v = ValOf(lblSessions[i]->text());
        // A brightness of 170 or more counts as a light background. There a count of 12 gets
        // 0xFF0000 and a count of 0 gets black; on a darker background both get Back2TextColor.
        // The share takes the colour of its count, not of its own text.
        const std::int32_t colour =
            g.Back2Brightness >= 170 ? (v <= 0 ? 0 : 0xFF0000) : g.Back2TextColor;
        lblSessions[i]->setStyleSheet(StyleOf(colour, light, true));
        lblSessionsPct[i]->setStyleSheet(StyleOf(colour, light, true));
    }
    for (int i = 0; i < 15; ++i) {
        const double v = ValOf(lblCurrent[i]->text());
        lblCurrent[i]->setStyleSheet(
            StyleOf(g.Back2Brightness >= 170 ? SignColour(v) : g.Back2TextColor, light, true));
    }
}

// loading_ is set for most of the routine so that ChoosePlayer, ChooseStat and optDisplay_Click
// only store their choice; the single UpdateSessionsLog at the end then computes once. The window
// is still hidden while the constructor runs, so Form_Resize returns early and the first real
// layout comes from ShowSingleInstance.
void frmSessions::Form_Load() {
    GameState& g = gs();
    SessionsView& view = sessionsView();
    loading_ = true;
    LoadCaptions();
    // Needs the captions just set, since the option buttons and the axis label take their size
    // from their text.
    LayoutOnLoad();
    if (g.SessionsFormOpen == 0) {
        if (g.SessionsFormWidth <= 0 || g.SessionsFormHeight <= 0) {
            // The default size: the least the layout needs, with the frame.
            const int wmin = Frame1->x() + Frame1->width() + cmbPlayer->width() + 2 * kMargin;
            // Form_Resize works out the same least width and height; a control added to the layout
            // has to be counted in both.
            const int hmin = lblCurrent[14]->y() + lblCurrent[14]->height() +
                             2 * txtValueCount[0]->height() + 2 * kMargin + 8;
            resize(wmin, hmin + menuBar()->sizeHint().height());
        }
        PlaceOnLoad();
    }
    cmbPlayer->clear();
    // Seats without a name are left out, so a list index isn't a seat number; the seat goes into
    // the item's data. Names in seats 2 and 5 give the indexes 0 and 1 with the data 2 and 5. When
    // the saved seat isn't listed, the first player is chosen.
    int chosen = 0;
    for (int seat = 1; seat <= 8; ++seat) {
        if (g.PlayerNames(seat).empty()) continue;
        if (seat == g.SessionsPlayer) chosen = cmbPlayer->count();
        cmbPlayer->addItem(Q(g.PlayerNames(seat)), seat);
    }
    if (cmbPlayer->count() == 0) {
        g.SessionsPlayer = 0;
        setWindowTitle(QStringLiteral("Sessions Log"));
    } else {
        cmbPlayer->setCurrentIndex(chosen);
        ChoosePlayer();
    }
    // A stored index outside the 32 entries falls back to the first statistic.
    if (g.SessionsStat < 0 || g.SessionsStat > 31) g.SessionsStat = 0;
    cmbStat->setCurrentIndex(g.SessionsStat);
    ChooseStat();
    // Bits 0 to 2 of SessionsInclude are the include boxes, bit 3 is the view. The value 13, which
    // is 8 + 4 + 1, ticks boxes 0 and 2 and shows the data view.
    for (int i = 0; i < 3; ++i) chkInclude[i]->setChecked((g.SessionsInclude & (1 << i)) != 0);
    const int viewIndex = (g.SessionsInclude & 8) != 0 ? 1 : 0;
    optDisplay[viewIndex]->setChecked(true);
    optDisplay_Click(viewIndex);
    const int width = view.SessionsBarWidth;
    // The widths 1, 25 and 105 belong to items 1, 3 and 4. Any other value is taken as item 2 and
    // stored as 5, so the check mark and the bars agree.
    const int item = width == 1 ? 1 : width == 25 ? 3 : width == 105 ? 4 : 2;
    if (item == 2) view.SessionsBarWidth = 5;
    for (int i = 1; i <= 4; ++i) mnuGraphBarWidth[i]->setChecked(i == item);
    // Must follow ChoosePlayer, which may just have given the player his log path.
    GetNumSessionsSetScrollBar();
    ApplyColours();
    // From here on the routines called act fully again; UpdateSessionsLog below draws through
    // Form_Resize once the window is visible.
    loading_ = false;
    if (g.SessionsFormOpen != 0) Form_Resize();
    UpdateSessionsLog(true);
    g.SessionsFormOpen = -1;
    g.GameChanged = -1;
}

void frmSessions::ShowCaptionForSeat(int seat) {
    std::string path = gs().SessionsLogFileName(seat);
    setWindowTitle(Q("Sessions Log (" + FileNameFromPath(path) + ")"));
}

// For a log file that may have been replaced behind the window. The count is read first because it
// limits SessionsTop, the row from which UpdateSessionsLog then has the list drawn.
void frmSessions::ShownLogChanged() {
    ShowCaptionForSeat(gs().SessionsPlayer);
    GetNumSessionsSetScrollBar();
    UpdateSessionsLog(true);
}

void frmSessions::ChoosePlayer() {
    GameState& g = gs();
    // The item's data is the seat; the list index would be wrong as soon as a seat is empty.
    g.SessionsPlayer = cmbPlayer->currentData().toInt();
    // A seated player without a log path gets the one the next session would give him.
    if (ValidSeat(g.SessionsPlayer) && g.SessionsLogFileName(g.SessionsPlayer).empty())
        g.SessionsLogFileName(g.SessionsPlayer) = DefaultSessionsLogPath(g.SessionsPlayer);
    ShowCaptionForSeat(g.SessionsPlayer);
    if (!loading_) UpdateSessionsLog(true);
}

void frmSessions::ChooseStat() {
    GameState& g = gs();
    // currentIndex() is -1 while the list has no current entry, which would be no valid statistic.
    g.SessionsStat = std::max(cmbStat->currentIndex(), 0);
    lblRaw[1]->setText(cmbStat->currentText());
    lblRaw[10]->setText(cmbStat->currentText());
    // Only the size is fitted here; Form_Resize centres the label between the bound boxes.
    lblRaw[10]->resize(lblRaw[10]->sizeHint().width(), lblRaw[10]->height());
    if (!loading_) UpdateSessionsLog(true);
}

void frmSessions::IncludeClicked(int index) {
    if (loading_) return;
    GameState& g = gs();
    // Changes one bit only; the other boxes and the view in bit 3 stay as they are.
    if (chkInclude[index]->isChecked())
        g.SessionsInclude |= 1 << index;
    else
        g.SessionsInclude &= ~(1 << index);
    UpdateSessionsLog(true);
}

// Both views share the same area of the window, so one set of controls is hidden whenever the
// other is shown. The layout looks at the radio buttons and not at index, so a caller that
// switches by code must call setChecked first, as Find and Form_Load do.
void frmSessions::optDisplay_Click(int index) {
    const bool data = index == 1;
    for (QWidget* w : {picHistogram, picMeanPointer, picSliders, static_cast<QWidget*>(lblVertAxis),
                       static_cast<QWidget*>(lblZero), static_cast<QWidget*>(lblHighGames)})
        w->setVisible(!data);
    picRaw->setVisible(data);
    lblRaw[0]->setVisible(data);
    lblRaw[1]->setVisible(data);
    for (QLabel* l : lblStatName) l->setVisible(data);
    for (int i = 0; i < 15; ++i) lblCurrent[i]->setVisible(data);
    if (!loading_) Form_Resize();
    GameState& g = gs();
    // Bit 3 remembers the view for the next Form_Load without touching the include bits.
    g.SessionsInclude &= ~8;
    if (data) g.SessionsInclude |= 8;
}

SessionsFilter frmSessions::Filter() const {
    return {gs().SessionsStat,
            {chkInclude[0]->isChecked(), chkInclude[1]->isChecked(), chkInclude[2]->isChecked()}};
}

// Reads the number of sessions, brings SessionsTop into range and puts the thumb to it. An invalid
// seat is raised as an error inside the guarded step, so it ends the same way as a log that can't
// be read: SessionCount keeps its former value.
void frmSessions::GetNumSessionsSetScrollBar() {
    GameState& g = gs();
    SessionsView& view = sessionsView();
    GuardedStep("GetNumSessionsSetScrollBar", [&] {
        if (!ValidSeat(g.SessionsPlayer)) Raise(ErrorNumber::BadFileName);
        SessionsLogReader reader(g.SessionsLogFileName(g.SessionsPlayer));
        view.SessionCount = Money::FromWhole(reader.Count());
    });
    // SessionCount is held as a Money amount; dividing its raw value by kScale gives whole
    // sessions.
    const std::int64_t count = view.SessionCount.Raw() / Money::kScale;
    // The upper limit must be applied before the lower one. With 12 sessions a top of 50 becomes
    // 12; with none it first becomes 0 and then 1, the first session number.
    if (view.SessionsTop > count) view.SessionsTop = static_cast<std::int32_t>(count);
    if (view.SessionsTop < 1) view.SessionsTop = 1;
    if (count <= 0) return;
    const int p = SessionsThumb(view.SessionsTop, count);
    // setValue sends valueChanged, which would come back through ScrollChanged and move the top
    // row. Tag remembers the position from which the next change is measured.
    scrollBusy_ = true;
    vsbRaw->setProperty("Tag", p);
    vsbRaw->setValue(p);
    scrollBusy_ = false;
}

// Handles a step, a page or the end of a drag. SessionsTopAfterChange gets the position before
// (Tag) and after the change and both step sizes, and returns the new top session. The thumb is
// then set to the position of that session, under scrollBusy_ because setting it sends
// valueChanged again.
void frmSessions::ScrollChanged(int value) {
    if (loading_ || scrollBusy_ || !optDisplay[1]->isChecked()) return;
    SessionsView& view = sessionsView();
    scrollBusy_ = true;
    const std::int64_t count = view.SessionCount.Raw() / Money::kScale;
    const int tag = vsbRaw->property("Tag").toInt();
    view.SessionsTop = static_cast<std::int32_t>(SessionsTopAfterChange(
        tag, value, vsbRaw->singleStep(), vsbRaw->pageStep(), view.SessionsTop, count));
    const int p = SessionsThumb(view.SessionsTop, count);
    vsbRaw->setValue(p);
    vsbRaw->setProperty("Tag", p);
    ShowSessionsRawData();
    scrollBusy_ = false;
}

// Recomputes all figures for the chosen player and redraws the window. Pass true when the data or
// the statistic changed, since the old bounds then mean nothing; pass false to keep the bounds, as
// after Enter in a bound box or a new bar width.
void frmSessions::UpdateSessionsLog(bool clearCounts) {
    GameState& g = gs();
    SessionsView& view = sessionsView();
    // The standby message below lets Qt handle events during the calculation, so a click can lead
    // here a second time; that call is dropped. FileCommandsWait looks at the same flag. Each way
    // out after this point has to clear it, or the window would stop updating.
    if (view.SessionsLogBusy) return;
    view.SessionsLogBusy = true;
    if (clearCounts)
        for (int i = 0; i < 2; ++i) {
            txtValueCount[i]->clear();
            txtSDCount[i]->clear();
        }
    // Emptied first, so that an early return doesn't leave the columns of the former log behind.
    for (auto& row : view.SessionsHistogram) row.fill({});
    // Without a valid seat there is no log to read: the figures are blanked and nothing is
    // computed.
    if (!ValidSeat(g.SessionsPlayer)) {
        for (int i = 0; i < 4; ++i) {
            lblSessions[i]->clear();
            lblSessionsPct[i]->clear();
        }
        for (QLabel* l : lblCurrent) l->clear();
        lblHighGames->clear();
        view.SessionsLogBusy = false;
        return;
    }
    SessionsStatsInput input;
    input.path = g.SessionsLogFileName(g.SessionsPlayer);
    input.stat = cmbStat->currentIndex();
    input.include = Filter().include;
    // The bounds go in as typed. The result carries both pairs of texts, which are written back
    // into the boxes further down.
    for (int i = 0; i < 2; ++i) {
        input.valueText[i] = S(txtValueCount[i]->text());
        input.sdText[i] = S(txtSDCount[i]->text());
    }
    input.language = Language();
    // Handed to the calculation as a callback. The calculation holds up the event loop, so without
    // processEvents the standby message wouldn't be painted.
    input.standby = [] {
        GameState& state = gs();
        state.MsgText = "Standby ...\rcalculating statistics";
        state.MsgTitle = "Sessions Log";
        state.MsgHelpId = 302;
        state.MsgOptions = MsgFlags::Centred;
        ShowMessage(0);
        QCoreApplication::processEvents();
    };
    const SessionsStatsResult r = ComputeSessionsStats(input);
    if (r.countCorrected) {
        // Only the notice depends on this second read of the log. An error here is dropped,
        // because the figures computed above can still be shown.
        try {
            SessionsLogReader reader(input.path);
            TellCorrectedCountOnce(input.path, reader);
        } catch (const RunTimeError&) {
        }
    }
    // The standby box must go before the error message appears. With no recorded sessions the
    // failure stays silent. Form_Resize still runs, so the window shows the emptied histogram or
    // whatever the list can read.
    if (!r.ok) {
        UnloadMessageBox();
        if (view.SessionCount > Money()) {
            ShowMessage("An error has occurred in calculating the statistics for \r" +
                            S(cmbStat->currentText()) +
                            ". \r\rThis may have been due to excessive variance or corruption in "
                            "your data.  "
                            "You should be able to view the actual data by selecting the \"Data\" "
                            "option button.",
                        "Sessions Log Error", kHelpTopic, MsgFlags::OK | MsgFlags::IconInformation);
        }
        Form_Resize();
        view.SessionsLogBusy = false;
        return;
    }
    for (int i = 0; i < 4; ++i) {
        lblSessions[i]->setText(Q(r.sessions[i]));
        lblSessionsPct[i]->setText(Q(r.sessionsPct[i]));
    }
    for (int i = 0; i < 17; ++i) lblCurrent[i]->setText(Q(r.current[i]));
    lblHighGames->setText(Q(r.highGames));
    // An empty caption leaves the one in place; label 2 is the median's.
    if (!r.medianCaption.empty()) lblStatName[2]->setText(Q(r.medianCaption));
    // Blocked because textChanged would clear labels 15 and 16, which were filled just above.
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker a(txtValueCount[i]), b(txtSDCount[i]);
        txtValueCount[i]->setText(Q(r.valueText[i]));
        txtSDCount[i]->setText(Q(r.sdText[i]));
    }
    // Fit the figures: the largest size up to the base size at which each fits.
    const double base = g.BaseFontSize > 0 ? g.BaseFontSize : 9;
    // Steps down one point at a time. With a base of 9 the sizes 9, 8, 7 and 6 are tried and 5 is
    // taken untested when none fits; a base of 9.5 would pass 5.5 and reach 4.5, which the final
    // max lifts to 5.
    for (int i = 0; i < 15; ++i) {
        double size = base;
        for (; size > 5; size -= 1) {
            if (QFontMetrics(WindowFont(size, true)).horizontalAdvance(lblCurrent[i]->text()) <
                lblCurrent[i]->width() - 2)
                break;
        }
        lblCurrent[i]->setFont(WindowFont(std::max(size, 5.0), true));
    }
    // Both need the new texts: the colours follow the numbers, and the histogram takes its scale
    // from lblHighGames.
    ApplyColours();
    Form_Resize();
    // The standby box stays up until the new picture has been drawn.
    if (g.MsgFormOpen != 0) UnloadMessageBox();
    view.SessionsLogBusy = false;
}

// Lays out everything that depends on the window's size and then draws the chosen view. The steps
// build on one another: the first yields W, H and boxH, a later one the tops of the bound boxes,
// and the histogram and the list fill what is left above these. Keep that order when adding a
// step.
void frmSessions::Form_Resize() {
    if (isMinimized() || !isVisible()) return;
    // Every step runs under the routine's handler: a failing one is recorded and the next
    // step still runs.
    int W = 0, H = 0, boxH = 0, histWidth = 1, sdTop = 0, valueTop = 0;
    GuardedSteps(
        "Sessions Form_Resize",
        {[&] {
             const int inner = centralWidget()->width(), innerH = centralWidget()->height();
             const int wmin = Frame1->x() + Frame1->width() + cmbPlayer->width() + 2 * kMargin;
             boxH = txtValueCount[0]->height();
             const int hmin =
                 lblCurrent[14]->y() + lblCurrent[14]->height() + 2 * boxH + 2 * kMargin + 8;
             // Below the least size the layout stops shrinking, and the window cuts it off at the
             // right and bottom instead of letting controls overlap.
             W = std::max(inner, wmin);
             H = std::max(innerH, hmin);
         },
         [&] {
             // The lists and figures keep to the right margin; the names stand to the left of
             // their figures and overlap them by one pixel for the shared border.
             cmbPlayer->move(W - cmbPlayer->width() - kMargin, cmbPlayer->y());
             cmbStat->move(W - cmbStat->width() - kMargin, cmbStat->y());
             for (int i = 0; i < 15; ++i) {
                 lblCurrent[i]->move(W - lblCurrent[i]->width() - kMargin, lblCurrent[i]->y());
                 lblStatName[i]->move(lblCurrent[i]->x() - lblStatName[i]->width() + 1,
                                      lblStatName[i]->y());
             }
         },
         [&] {
             // At least 1, so that the images and the column scale stay usable.
             histWidth = std::max(W - kHistogramLeft - kMargin, 1);
             picHistogram->resize(histWidth, picHistogram->height());
             picMeanPointer->resize(histWidth + 10, picMeanPointer->height());
             picSliders->resize(histWidth + 10, 20);
             // Pixels per histogram column. The columns run from 0 to 524, so a histogram 1050
             // pixels wide gives 2 pixels to a column.
             sessionsView().SessionsColumnScale = histWidth / 525.0;
         },
         [&] {
             // Gives the upper bound's boxes the same distance from the right end of the histogram
             // as the lower bound's have from its left end.
             const int inset = txtValueCount[0]->x() - kHistogramLeft;
             txtValueCount[1]->move(W - txtValueCount[1]->width() - inset - kMargin,
                                    txtValueCount[1]->y());
             txtSDCount[1]->move(txtValueCount[1]->x(), txtSDCount[1]->y());
             const int gapLeft = txtValueCount[0]->x() + txtValueCount[0]->width();
             const int gapRight = txtValueCount[1]->x();
             // Centres both captions between the boxes: with a gap from 200 to 600, a label 100
             // pixels wide goes to (200 + 600 - 100) / 2 = 350.
             lblRaw[10]->move((gapLeft + gapRight - lblRaw[10]->width()) / 2, lblRaw[10]->y());
             lblRaw[9]->move((gapLeft + gapRight - lblRaw[9]->width()) / 2, lblRaw[9]->y());
         },
         [&] {
             // Stacked from the bottom upwards. With H = 600 and boxes 21 pixels high, the
             // deviation boxes start at 563 and the value boxes 29 pixels higher, at 534.
             sdTop = H - boxH - kMargin;
             valueTop = sdTop - boxH - 8;
             for (int i = 0; i < 2; ++i) {
                 txtSDCount[i]->move(txtValueCount[i]->x(), sdTop);
                 txtValueCount[i]->move(txtValueCount[i]->x(), valueTop);
             }
             lblRaw[10]->move(lblRaw[10]->x(), valueTop + 5);
             lblRaw[9]->move(lblRaw[9]->x(), sdTop + 5);
             lblCurrent[15]->move(kMargin, lblRaw[10]->y());
             lblCurrent[16]->move(kMargin, lblRaw[9]->y());
         },
         [&] {
             // The histogram takes the height left above the value boxes, less room for the slider
             // strip, which is placed 2 pixels below it.
             const int histHeight = std::max(valueTop - picHistogram->y() - kMargin - 4, 1);
             picHistogram->resize(picHistogram->width(), histHeight);
             picSliders->move(kStripLeft, picHistogram->y() + histHeight + 2);
             lblZero->move(lblZero->x(), picHistogram->y() + histHeight - h_ / 2);
             // 390 twips are 26 pixels, the middle of the axis caption.
             lblVertAxis->move(390 / 15 - lblVertAxis->width() / 2,
                               picHistogram->y() + (histHeight - lblVertAxis->height()) / 2);
         },
         [&] {
             // The list's height is a whole number of rows, 15 at least, to match the 15 figures
             // beside it. With a pitch of 20 and 365 free pixels it grows from 300 to 360, since a
             // further row would need 380.
             const int P = RowPitch();
             int a = 15 * P;
             while (valueTop - picRaw->y() - kMargin >= a + P) a += P;
             picRaw->resize(picRaw->width(), a + 1);
             vsbRaw->setGeometry(picRaw->width() - vsbRaw->sizeHint().width() - 1, 0,
                                 vsbRaw->sizeHint().width(), a);
             // A page is one row less than the list shows, so one row stays in sight: 18 rows give
             // a page step of 17.
             const int n = (a + 1) / std::max(P, 1);
             vsbRaw->setPageStep(n > 1 ? n - 1 : 1);
         },
         [&] {
             // The frames of the background.
             background_ =
                 QImage(centralWidget()->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
             // Drawn last among the steps, because the frames go around the controls where the
             // steps above have put them.
             background_.fill(QtColour(gs().ColorTable(46)));
             QPainter painter(&background_);
             // Frames the area from the upper left corner of a to the lower right corner of b.
             auto frame = [&painter](const QWidget* a, const QWidget* b) {
                 DrawBevelFrame(painter, false, 2, a->x(), b->x() + b->width() - a->x(), a->y(),
                                b->y() + b->height() - a->y());
             };
             if (optDisplay[0]->isChecked()) {
                 frame(picHistogram, picHistogram);
             } else {
                 frame(picRaw, picRaw);
                 frame(lblStatName[0], lblCurrent[14]);
             }
             DrawBevelFrame(painter, false, 2, Label1[0]->x(),
                            lblSessionsPct[0]->x() + lblSessionsPct[0]->width() - Label1[0]->x(),
                            Label1[0]->y(), Label1[3]->y() + Label1[3]->height() - Label1[0]->y());
             DrawFormBorder(painter, *centralWidget());
         }});
    // The drawing routines size their images from the controls and use SessionsColumnScale, so
    // they run after all the steps.
    if (optDisplay[0]->isChecked())
        DrawSessionsHistogram();
    else
        ShowSessionsRawData();
    centralWidget()->update();
}

// Rebuilds the histogram and the mean pointer strip from SessionsHistogram, the slider positions
// and the label texts. Column numbers are multiplied by k to get pixels. With no session included
// the histogram is plain black, while the sliders are still drawn.
void frmSessions::DrawSessionsHistogram() {
    const GameState& g = gs();
    const SessionsView& view = sessionsView();
    const int width = std::max(picHistogram->width(), 1),
              height = std::max(picHistogram->height(), 1);
    histogram_ = QImage(width, height, QImage::Format_RGB32);
    pointer_ = QImage(std::max(picMeanPointer->width(), 1), std::max(picMeanPointer->height(), 1),
                      QImage::Format_RGB32);
    pointer_.fill(QtColour(g.ColorTable(46)));
    const double k = view.SessionsColumnScale;
    if (view.SessionsIncluded <= Money() || g.SessionsPlayer == 0) {
        histogram_.fill(Qt::black);
    } else {
        histogram_.fill(QColor(187, 0, 0));
        QPainter painter(&histogram_);
        // A bitwise AND tints the texture: where the tile is white the red fill stays as it is,
        // and where the tile is black the result is black.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        for (int y = 0; y <= height; y += kTextureTile)
            for (int x = 0; x <= width; x += kTextureTile) painter.drawImage(x, y, TextureTile());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const double s0 = view.SessionsSliders[0], s1 = view.SessionsSliders[1];
        auto black = [&](double x0, double x1) {
            painter.fillRect(
                QRectF(QPointF(std::min(x0, x1), 0), QPointF(std::max(x0, x1) + 1, height)),
                Qt::black);
        };
        // With the sliders in order the stretch between them is blackened and the texture shows
        // outside; crossed over, the two outer parts are black and the texture shows between them.
        // At 2 pixels a column, sliders at 100 and 300 blacken the pixels from 200 to 601.
        if (s0 <= s1) {
            black(s0 * k, s1 * k);
            // Column 524 begins short of the right edge when columns are wider than a pixel, so
            // the rest is filled as well: at 2 pixels a column it begins at 1048 of 1050.
            if (s1 == 524.0) black(s1 * k, width);
        } else {
            black(s0 * k, width);
            black(-1, s1 * k);
        }
        // Label 9 is the standard deviation; without a spread there is nothing to mark. Row 3 of
        // SessionsHistogram holds line colours rather than amounts: the raw value is the colour,
        // and 0 means no line in that column.
        if (ValOf(lblCurrent[9]->text()) > 0) {
            for (int i = 0; i < kHistogramColumns; ++i) {
                const Money marker = view.SessionsHistogram[3][i];
                if (marker <= Money()) continue;
                painter.setPen(QtColour(static_cast<std::int32_t>(marker.Raw())));
                const int x = static_cast<int>(i * k);
                painter.drawLine(x, 0, x, height);
            }
        }
        const int w = SafeBarWidth(view.SessionsBarWidth);
        // The top of the scale is read back from the label, so it must have been filled for the
        // same data. In a picture 300 pixels high with a top of 20, a bar of 5 sessions starts at
        // 300 - 75 = 225.
        const double top = CurrencyConversion(S(lblHighGames->text())).ToDouble();
        if (top > 0) {
            painter.setPen(QColor(0, 255, 0));
            painter.setBrush(QColor(255, 255, 0));
            // Each bar adds up w columns and covers them from the first to the last: with w = 5
            // and k = 2, the bar at column 10 runs from pixel 20 to 28. w must be at least 1 or
            // the loop wouldn't end. A bar too narrow for a rectangle becomes a line.
            for (int b = 0; b < kHistogramColumns; b += w) {
                double n = 0;
                for (int c = b; c < b + w && c < kHistogramColumns; ++c)
                    n += view.SessionsHistogram[0][c].ToDouble();
                if (n <= 0) continue;
                const int y = static_cast<int>(std::floor(height - n * height / top));
                const int x0 = static_cast<int>(b * k), x1 = static_cast<int>((b + w - 1) * k);
                if (x1 <= x0)
                    painter.drawLine(x0, y, x0, height);
                else
                    painter.drawRect(x0, y, x1 - x0, height - y);
            }
        }
        // The mean pointer and its label.
        QPainter strip(&pointer_);
        // On a dark window the pointer takes the text colour. On a light one it is black for a
        // mean of 0 and otherwise has the colour of the marker line in its own column, with the
        // index clamped to the 525 columns.
        const bool zero = lblCurrent[1]->text() == QStringLiteral("0");
        const QColor colour =
            g.Back1Brightness < 170 ? QtColour(g.Back1TextColor)
            : zero                  ? QColor(Qt::black)
                                    : QtColour(static_cast<std::int32_t>(
                         view.SessionsHistogram[3][std::clamp(view.SessionsMeanColumn, 0, 524)]
                             .Raw()));
        strip.setPen(colour);
        const int H = pointer_.height();
        const int c = static_cast<int>(view.SessionsMeanColumn * k) + 5;
        // A triangle pointing down, drawn from the bottom row upwards. d grows by one every three
        // rows: rows 0 to 2 are one pixel wide, and row 15 has d = 5 and is 11 pixels wide.
        for (int i = 0; i <= 15; ++i) {
            const int d = i / 3;
            // From c + d + 1 up to, not including, c - d.
            strip.drawLine(c + d + 1, H - i - 1, c - d + 1, H - i - 1);
        }
        strip.setFont(font());
        const QFontMetrics fm(font());
        const QString texts[2] = {Q(LangText(g.Language, 161, {})), lblCurrent[1]->text()};
        // Two lines of text end 18 pixels above the bottom, which leaves the pointer its 16 rows.
        int y = H - 18 - 2 * fm.height();
        for (const QString& text : texts) {
            const int tw = fm.horizontalAdvance(text);
            // Centred over the pointer but kept 5 pixels inside both edges. In a strip of 535
            // pixels, a text 60 wide for a mean at pixel 520 would start at 495 and end at 555, so
            // it is moved back to 470.
            int x = static_cast<int>(std::nearbyint(view.SessionsMeanColumn * k - tw / 2 + 5));
            if (x < 5)
                x = 5;
            else if (x + tw > pointer_.width() - 5)
                x = pointer_.width() - tw - 5;
            strip.drawText(x, y + fm.ascent(), text);
            y += fm.height();
        }
    }
    // Stores the positions they already have; the point is to redraw the strip at its new width.
    // Each call paints both sliders, and the second leaves slider 1 on top.
    PlaceSlider(0, view.SessionsSliders[0]);
    PlaceSlider(1, view.SessionsSliders[1]);
    picHistogram->update();
    picMeanPointer->update();
}

// Stores one slider's column and repaints the whole strip, since the sliders can overlap. The
// slider given by index is painted last and so lies over the other.
void frmSessions::PlaceSlider(int index, float x) {
    SessionsView& view = sessionsView();
    if (index < 0 || index > 1) return;
    view.SessionsSliders[static_cast<std::size_t>(index)] = x;
    sliders_ = QImage(std::max(picSliders->width(), 1), 20, QImage::Format_RGB32);
    sliders_.fill(QtColour(gs().ColorTable(46)));
    const QImage& tools = ToolSheet().Image();
    QPainter painter(&sliders_);
    auto sprite = [&](float column, int sourceX) {
        // A position that is infinite or not a number has no pixel, and converting it to int would
        // be undefined.
        if (!std::isfinite(column)) return;
        const int left = static_cast<int>(std::nearbyint(column * view.SessionsColumnScale + 3));
        // The usual two-step drawing of a shape: ANDing the mask clears the shape's pixels and
        // leaves the strip around it, then XORing the picture puts the shape into the cleared
        // pixels. Both parts are 7 by 20 pixels.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawImage(left, 0, tools, 320, 173, 7, 20);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.drawImage(left, 0, tools, sourceX, 173, 7, 20);
    };
    const float a = view.SessionsSliders[0], b = view.SessionsSliders[1];
    // Sliders on the same column share one picture: 100.2 and 99.8 both round to 100. Otherwise
    // slider 0 is cut from the sheet at x = 306 and slider 1 at 313.
    if (std::nearbyint(a) == std::nearbyint(b)) {
        sprite(a, 299);
    } else {
        const int other = 1 - index;
        sprite(view.SessionsSliders[static_cast<std::size_t>(other)], 306 + 7 * other);
        sprite(view.SessionsSliders[static_cast<std::size_t>(index)], 306 + 7 * index);
    }
    picSliders->update();
}

// Draws the list: first the empty grid, then the rows from SessionsTop on that the filter lets
// through. The grid uses the row height and pitch of the labels beside it, so both line up.
void frmSessions::ShowSessionsRawData() {
    const GameState& g = gs();
    const SessionsView& view = sessionsView();
    const int width = std::max(picRaw->width(), 1);  // the list's inside, under its bar too
    raw_ =
        QImage(std::max(picRaw->width(), 1), std::max(picRaw->height(), 1), QImage::Format_RGB32);
    raw_.fill(Qt::white);
    QPainter painter(&raw_);
    const int h = Label1[0]->height(), P = std::max(RowPitch(), 1);
    const int W0 = lblRaw[0]->width(), W1 = lblRaw[1]->width();
    // The index of the last row, not the number of rows: a height of 361 with a pitch of 20 gives
    // 17, and the loops run from 0 to 17 over 18 rows.
    const int rows =
        static_cast<int>(std::nearbyint(static_cast<double>(picRaw->height()) / P - 1));
    for (int j = 0; j <= rows; ++j) {
        painter.fillRect(QRect(QPoint(0, P * j), QPoint(W0 - 3, P * j + h - 3)), QColor(0, 0, 255));
        painter.fillRect(QRect(QPoint(W0 - 1, P * j), QPoint(width, P * j + h - 3)),
                         QtColour(g.ColorTable(47)));
    }
    painter.setPen(QColor(100, 100, 100));
    // Grey lines between the rows and after the number column.
    for (int j = 1; j <= rows; ++j) painter.drawLine(0, P * j - 1, width - 1, P * j - 1);
    painter.drawLine(W0 - 2, 0, W0 - 2, raw_.height());
    // With nothing to list the empty grid is shown, and the figures are cleared because they would
    // belong to an earlier state.
    if (view.SessionsIncluded <= Money() || g.SessionsPlayer == 0) {
        for (QLabel* l : lblCurrent) l->clear();
        picRaw->update();
        return;
    }
    painter.setFont(font());
    const QFontMetrics fm(font());
    // Each row is drawn as it is read: a failure ends the routine with the rows drawn so far.
    const bool read = GuardedStep("ShowSessionsRawData", [&] {
        // Asks for rows + 1 sessions, one for each line of the grid; j is the line to draw on.
        VisitSessionsRows(
            g.SessionsLogFileName(g.SessionsPlayer), view.SessionsTop, rows + 1, Filter(),
            [&](int j, const SessionsRow& row) {
                const int y = P * j + fm.ascent();  // the text's top on the row's
                const QString number = Q(FormatNumber(Money::FromWhole(row.session), "#,#;-#,#;0"));
                painter.setPen(Qt::white);
                painter.drawText((W0 - fm.horizontalAdvance(number)) / 2 - 2, y, number);
                const Money v = row.value;
                // Whole values take the pattern without a decimal point, others show up to four
                // decimals: 1234 appears as 1,234 and 1234.5 as 1,234.5.
                const QString value =
                    Q(FormatNumber(v, v.IsWhole() ? "#,#;-#,#;0" : "#,0.####;-#,0.####;0"));
                painter.setPen(g.Back2Brightness >= 170 ? QtColour(SignColour(v.ToDouble()))
                                                        : QtColour(g.Back2TextColor));
                painter.drawText((W1 - fm.horizontalAdvance(value)) / 2 + W0, y, value);
            });
    });
    if (!read) {
        picRaw->update();
        return;
    }
    // Must come before the loop below, since it gives labels 15 and 16 the plain text colour,
    // which the loop then replaces.
    ApplyColours();
    // The bounds' count and share on the window's background: by their sign too when
    // that background is light.
    for (QLabel* l : {lblCurrent[15], lblCurrent[16]}) {
        const std::int32_t colour =
            g.Back1Brightness >= 170 ? SignColour(ValOf(l->text())) : g.Back1TextColor;
        l->setStyleSheet(QStringLiteral("color: %1;").arg(QtColour(colour).name()));
    }
    picRaw->update();
}

// Hands the low, range, mean and standard deviation over as displayed, in the order of the figure
// names 6, 7, 1 and 9. The pointer routines therefore work from the last figures shown.
PointerCaptions frmSessions::Captions() const {
    return {S(lblCurrent[6]->text()), S(lblCurrent[7]->text()), S(lblCurrent[1]->text()),
            S(lblCurrent[9]->text()), Language()};
}

// Puts the result of a mouse or key action into the controls. A text missing from the outcome
// leaves its box alone. With the signals blocked, textChanged can't clear the two range labels,
// and the redraw at the end moves the shading and the sliders.
void frmSessions::ApplyPointer(const PointerOutcome& out) {
    if (!out.acted) return;
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker a(txtValueCount[i]), b(txtSDCount[i]);
        if (out.valueText[i]) txtValueCount[i]->setText(Q(*out.valueText[i]));
        if (out.sdText[i]) txtSDCount[i]->setText(Q(*out.sdText[i]));
    }
    lblCurrent[15]->setText(Q(out.inRangeCount));
    lblCurrent[16]->setText(Q(out.inRangeShare));
    DrawSessionsHistogram();
}

void frmSessions::HistogramPointer(int button, int shift, double x, bool keyboard) {
    // The kv:: is needed: inside the class the plain name would find this member function instead
    // of the free function that does the work.
    ApplyPointer(kv::HistogramPointer(button, shift, x, keyboard, picHistogram->width(), Captions(),
                                      activeSlider_));
}

void frmSessions::HistogramArrow(bool left, int shift) {
    ApplyPointer(kv::HistogramArrow(left, shift, Captions(), activeSlider_));
}

// Serves the include boxes, the histogram with its slider strip, and the four bound boxes.
// Returning true keeps an event from the control; what isn't handled goes on to the base class.
bool frmSessions::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    for (int i = 0; i < 3; ++i) {
        if (watched != chkInclude[i] || (type != QEvent::FocusIn && type != QEvent::FocusOut))
            continue;
        // When the focus moves from one box to another, the old box's FocusOut sets -1 before the
        // new box's FocusIn sets its index.
        focusedInclude_ = type == QEvent::FocusIn ? i : -1;
        centralWidget()->update();
    }
    if ((watched == picHistogram || watched == picSliders) &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseMove)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press names the button that caused it, while for a move Qt reports no single button,
        // only those held down.
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonPress ? mouse->button() : mouse->buttons();
        // Left counts as 1 and wins when both are held; right is 2, neither is 0. The keys add up
        // as Shift 1, Ctrl 2 and Alt 4, so Ctrl with Shift is 3.
        const int button = (buttons & Qt::LeftButton) ? 1 : (buttons & Qt::RightButton) ? 2 : 0;
        const Qt::KeyboardModifiers m = mouse->modifiers();
        const int shift = ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
                          ((m & Qt::AltModifier) ? 4 : 0);
        if (watched == picSliders && !optDisplay[0]->isChecked()) return false;
        // Turns a position on the slider strip into one on the histogram, which begins 4 pixels
        // further right: 104 on the strip is 100 there.
        const double x = mouse->position().x() - (watched == picSliders ? 4 : 0);
        HistogramPointer(button, shift, x, false);
        return type == QEvent::MouseButtonPress;
    }
    if (watched == picHistogram && type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers m = key->modifiers();
        const int shift = ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
                          ((m & Qt::AltModifier) ? 4 : 0);
        // Consumed here, so that Qt doesn't use the arrow keys to move the focus to another
        // control.
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            HistogramArrow(key->key() == Qt::Key_Left, shift);
            return true;
        }
    }
    // A bound box that takes the focus has its whole text selected, also after a click
    // (the press that gave the focus places the caret first).
    if (type == QEvent::FocusIn) {
        for (int i = 0; i < 2; ++i) {
            for (QLineEdit* box : {txtValueCount[i], txtSDCount[i]}) {
                if (watched != box) continue;
                box->selectAll();
                // Runs once the current event has been dealt with. With box as the context, the
                // call is dropped should the box be deleted first.
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
            }
        }
    }
    if (type == QEvent::KeyPress) {
        for (int i = 0; i < 2; ++i) {
            // A bound is given either as a value or in standard deviations. Typing in one box of a
            // pair therefore clears the other, and the next calculation fills it again.
            QLineEdit* value = txtValueCount[i];
            QLineEdit* sd = txtSDCount[i];
            if (watched != value && watched != sd) continue;
            auto* key = static_cast<QKeyEvent*>(event);
            // Key combinations with Ctrl, such as copying, must not clear the other box.
            if ((key->modifiers() & Qt::ControlModifier) != 0) return false;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                (watched == value ? sd : value)->clear();
                // Enter computes with the bound just typed; false keeps the boxes from being
                // cleared first.
                UpdateSessionsLog(false);
                return true;
            }
            if (!key->text().isEmpty() || key->key() == Qt::Key_Backspace ||
                key->key() == Qt::Key_Delete)
                (watched == value ? sd : value)->clear();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// True while the figures are being calculated. Events are handled during that time, so a menu
// command could otherwise replace the log file under the calculation.
bool frmSessions::FileCommandsWait() const { return sessionsView().SessionsLogBusy; }

// The request has no field for the seat, so SessionsPlayer is switched to it while the dialog runs
// and set back afterwards. That lets mnuNewAll_Click save the logs of players who aren't shown.
// Returns whether the dialog reported success.
bool frmSessions::SaveAsForSeat(int seat) {
    GameState& g = gs();
    const std::int32_t shown = g.SessionsPlayer;
    g.SessionsPlayer = seat;
    std::string path = g.SessionsLogFileName(seat);
    FileDialogRequest request;
    request.kind = "Sessions log file";
    request.name = FileNameFromPath(path);
    request.operation = "Save sessions log as";
    request.captionText = "Save Sessions Log As";
    request.typeText = "Sessions logs";
    request.types = {{0, "*.slg"}, {138, "*.*"}};
    request.helpTopic = kHelpTopic;
    const bool saved = RunFileDialog(this, request);
    g.SessionsPlayer = shown;
    return saved;
}

void frmSessions::mnuSaveAs_Click() {
    if (FileCommandsWait() || gs().SessionsPlayer == 0) return;
    if (SaveAsForSeat(gs().SessionsPlayer)) ShowCaptionForSeat(gs().SessionsPlayer);
}

// Lets the user pick another log for the shown player and reloads the window from it. The path is
// read again from the game state after the dialog, by the caption, the count and the statistics.
void frmSessions::mnuOpen_Click() {
    GameState& g = gs();
    if (FileCommandsWait() || g.SessionsPlayer == 0) return;
    std::string path = g.SessionsLogFileName(g.SessionsPlayer);
    FileDialogRequest request;
    request.kind = "Sessions log file";
    request.name = FileNameFromPath(path);
    request.operation = "Open sessions log";
    request.captionText = "Open Sessions Log";
    request.typeText = "Sessions logs";
    request.types = {{0, "*.slg"}, {138, "*.*"}};
    request.helpTopic = kHelpTopic;
    if (!RunFileDialog(this, request)) return;
    // Lets the events left over from the closed dialog run, repaints among them, before the
    // calculation starts.
    QCoreApplication::processEvents();
    ShowCaptionForSeat(g.SessionsPlayer);
    // UpdateSessionsLog leaves these labels alone when the calculation fails, so the old log's
    // counts are cleared here.
    for (int i = 0; i < 4; ++i) {
        lblSessions[i]->clear();
        lblSessionsPct[i]->clear();
    }
    GetNumSessionsSetScrollBar();
    UpdateSessionsLog(true);
}

// Starts an empty log under the player's default path. That file is removed, so the user is asked
// about saving when it holds the log now in use; a log under another name stays on disk and needs
// no question.
void frmSessions::mnuNew_Click() {
    GameState& g = gs();
    const int seat = g.SessionsPlayer;
    if (FileCommandsWait() || seat == 0) return;
    const std::string inProgress =
        "There's currently a session in progress which will be added to your new Sessions Log when "
        "it's "
        "finished.\r\rIf you don't want this to happen, then you should select \"New\" from the "
        "Game menu on "
        "the game table.\r\rWould you like to continue with this action anyway?";
    // The answer comes back through MsgResult. Yes goes on, and the running session is later
    // written to the new log.
    if (g.SessionRolls() > 0) {
        ShowMessage(inProgress, "Session in progress will be added to new Sessions Log", kHelpTopic,
                    MsgFlags::Yes | MsgFlags::No);
        if (g.MsgResult == static_cast<int>(MsgAnswer::No)) return;
    }
    const std::string defaultPath = DefaultSessionsLogPath(seat);
    // The total shown in the window tells whether there is anything to save.
    if (ValOf(lblSessions[3]->text()) > 0 && g.SessionsLogFileName(seat) == defaultPath) {
        ShowMessage(g.PlayerNames(seat) +
                        "'s log needs to be re-named \rif you want to save it.\r\rDo you want "
                        "to re-name it now?",
                    "Save Sessions Log", 105,
                    MsgFlags::Yes | MsgFlags::No | MsgFlags::Cancel | MsgFlags::IconQuestion |
                        MsgFlags::DefaultYes);
        if (g.MsgResult == static_cast<int>(MsgAnswer::Yes)) SaveAsForSeat(seat);
        if (g.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return;
    }
    // The player is switched to the default path before the file there is removed, so the caption
    // and the figures below already refer to the new log.
    g.SessionsLogFileName(seat) = defaultPath;
    RemoveSessionsLog(defaultPath);
    ShowCaptionForSeat(seat);
    UpdateSessionsLog(true);
}

// Does the same as mnuNew_Click for the players in the list, one after another, with the question
// about saving asked separately for each log that needs it.
void frmSessions::mnuNewAll_Click() {
    GameState& g = gs();
    if (FileCommandsWait() || g.SessionsPlayer == 0) return;
    if (g.SessionRolls() > 0) {
        ShowMessage(
            "There's currently a session in progress which will be added to your new Sessions Logs "
            "when "
            "it's finished.\r\rIf you don't want this to happen, then you should select \"New\" "
            "from the "
            "Game menu on the game table.\r\rWould you like to continue with this action anyway?",
            "Session in progress will be added to new Sessions Logs", kHelpTopic,
            MsgFlags::Yes | MsgFlags::No);
        if (g.MsgResult == static_cast<int>(MsgAnswer::No)) return;
    }
    // Walks through the list rather than the seats 1 to 8, so seats without a name are left out.
    for (int i = 0; i < cmbPlayer->count(); ++i) {
        const int seat = cmbPlayer->itemData(i).toInt();
        std::int64_t count = 0;
        GuardedStep("Sessions menu New (all players)",
                    [&] { count = SessionsLogReader(g.SessionsLogFileName(seat)).Count(); });
        // The count is held for the seat being handled and set to zero after the loop for the
        // shown player.
        sessionsView().SessionCount = Money::FromWhole(count);
        const std::string defaultPath = DefaultSessionsLogPath(seat);
        if (g.SessionsLogFileName(seat) == defaultPath && count > 0) {
            ShowMessage(g.PlayerNames(seat) +
                            "'s log needs to be re-named if you want to save it.\r\rDo you want to "
                            "re-name it now?",
                        "Save Sessions Log", 105,
                        MsgFlags::Yes | MsgFlags::No | MsgFlags::Cancel | MsgFlags::IconQuestion |
                            MsgFlags::DefaultYes);
            if (g.MsgResult == static_cast<int>(MsgAnswer::Yes)) SaveAsForSeat(seat);
            // Cancel ends the whole run; logs already replaced for earlier players stay replaced.
            if (g.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return;
        }
        g.SessionsLogFileName(seat) = defaultPath;
        RemoveSessionsLog(defaultPath);
    }
    // The shown player gets an empty log file at once, and the count and top row are reset to
    // match it.
    GuardedStep("Sessions menu New (all players)",
                [&] { WriteEmptySessionsLog(g.SessionsLogFileName(g.SessionsPlayer)); });
    sessionsView().SessionCount = Money();
    sessionsView().SessionsTop = 1;
    ShowCaptionForSeat(g.SessionsPlayer);
    UpdateSessionsLog(true);
}

// Asks for one session or a range, checks it against the number of sessions and has it cut out of
// the log file. Nothing is written for an entry out of range.
void frmSessions::mnuDelete_Click() {
    GameState& g = gs();
    SessionsView& view = sessionsView();
    if (FileCommandsWait() || g.SessionsPlayer == 0) return;
    g.MsgPresetInput = "0";
    g.MsgPresetInput2 = "0";
    ShowMessage(
        "Enter the session number (or range of session numbers) that you'd like to delete:\r",
        "Delete Sessions", kHelpTopic,
        MsgFlags::OK | MsgFlags::Cancel | MsgFlags::Numeric | MsgFlags::TwoInputs);
    if (g.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return;
    // The entries as typed, clamped to 32 bits before they become session numbers, so that
    // a huge number stays out of range instead of wrapping into it.
    auto entry = [](const std::string& text) {
        double v = 0;
        try {
            v = Val(text);
        } catch (const RunTimeError&) {
            // Val can fail on a number too large for it; the minus sign then decides on which side
            // it lies. The clamp turns 1e300 into 2147483647, which the range check below refuses
            // for any shorter log.
            v = text.find('-') != std::string::npos ? -1e300 : 1e300;
        }
        v = std::clamp(v, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
        return static_cast<std::int64_t>(std::nearbyint(v));
    };
    // The order of the two entries doesn't matter: 9 and 4 delete the sessions 4 to 9.
    std::int64_t low = std::min(entry(g.InputText), entry(g.InputText2));
    std::int64_t high = std::max(entry(g.InputText), entry(g.InputText2));
    // A 0 means the field was left alone, and the other entry counts alone: 0 and 7 delete session
    // 7. Two zeros stay 0 and are refused because low is below 1.
    if (low == 0) low = high;
    if (high == 0) high = low;
    const auto refuse = [] {
        ShowMessage("No sessions deleted.  Entry out of range.", "Delete Sessions", kHelpTopic,
                    MsgFlags::OK | MsgFlags::IconStop);
    };
    if (high > view.SessionCount.Raw() / Money::kScale || low < 1) {
        refuse();
        return;
    }
    // Two kinds of failure are kept apart: false is answered like an entry out of range, while an
    // error is recorded and reported with its description.
    bool deleted = false;
    try {
        deleted = DeleteSessions(g.SessionsLogFileName(g.SessionsPlayer), low, high);
    } catch (const RunTimeError& e) {
        RecordError(e, "Sessions menu Delete");
        ShowMessage(
            "The sessions could not be deleted; the log was left as it was.\r\r" + e.description(),
            "Delete Sessions", kHelpTopic, 0x201);
        return;
    }
    if (!deleted) {
        refuse();
        return;
    }
    UpdateSessionsLog(true);
}

// Replaces the shown player's log by an empty one. The question is asked only when there are
// sessions to lose, with No as its default button.
void frmSessions::mnuDeleteAll_Click() {
    GameState& g = gs();
    SessionsView& view = sessionsView();
    const int seat = g.SessionsPlayer;
    if (FileCommandsWait() || seat == 0) return;
    if (view.SessionCount > Money()) {
        ShowMessage("Are you sure you want to delete ALL of " + g.PlayerNames(seat) +
                        "'s recorded sessions?",
                    "Delete All Sessions", kHelpTopic,
                    MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultNo);
        if (g.MsgResult == static_cast<int>(MsgAnswer::No)) return;
    }
    try {
        // When no empty log was written, the count, the top row and the figures stay as they are.
        if (!WriteEmptySessionsLog(g.SessionsLogFileName(seat))) return;
    } catch (const RunTimeError& e) {
        RecordError(e, "Sessions menu Delete All");
        ShowMessage(
            "The sessions could not be deleted; the log was left as it was.\r\r" + e.description(),
            "Delete All Sessions", kHelpTopic, 0x201);
        return;
    }
    // Count and top row must fit the empty log before the window is drawn again.
    view.SessionCount = Money();
    view.SessionsTop = 1;
    UpdateSessionsLog(true);
}

// Sets the range that counts as breaking even when sessions are sorted into won, broke-even and
// lost. The current limits are offered as presets.
void frmSessions::mnuSetBreakPoint_Click() {
    GameState& g = gs();
    SessionsView& view = sessionsView();
    g.MsgPresetInput = PlainAmount(view.BreakEvenLow);
    g.MsgPresetInput2 = PlainAmount(view.BreakEvenHigh);
    ShowMessage("Enter the break-point or range that you'd like to use to sort this data:\r",
                "Set Break-point", kHelpTopic,
                MsgFlags::OK | MsgFlags::Cancel | MsgFlags::Numeric | MsgFlags::TwoInputs);
    if (g.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return;
    // The limits may be entered in either order: 50 and -20 give a low of -20 and a high of 50,
    // and the captions "> 50", "-20 - 50" and "< -20".
    view.BreakEvenLow = std::min(g.InputAmount, g.InputAmount2);
    view.BreakEvenHigh = std::max(g.InputAmount, g.InputAmount2);
    // A break-point of exactly zero gets words for the three classes instead of amounts.
    if (view.BreakEvenLow.IsZero() && view.BreakEvenHigh.IsZero()) {
        Label1[0]->setText(QStringLiteral("Won"));
        Label1[1]->setText(QStringLiteral("Broke-even"));
        Label1[2]->setText(QStringLiteral("Lost"));
    } else {
        const std::string low = PlainAmount(view.BreakEvenLow),
                          high = PlainAmount(view.BreakEvenHigh);
        Label1[0]->setText(Q("> " + high));
        Label1[2]->setText(Q("< " + low));
        // A single break-point is shown once, not as a range from itself to itself.
        Label1[1]->setText(Q(low == high ? low : low + " - " + high));
    }
    // The limits change only how sessions are classed, so the bounds in the boxes are kept.
    UpdateSessionsLog(false);
}

void frmSessions::mnuGraphBarWidth_Click(int index) {
    // All four widths divide the 525 columns evenly, into 525, 105, 21 and 5 bars, so the last bar
    // is as wide as the others. Form_Load maps the same numbers back to menu items and has to be
    // kept in step.
    static constexpr int kWidths[5] = {0, 1, 5, 25, 105};
    if (index < 1 || index > 4) return;
    for (int i = 1; i <= 4; ++i) mnuGraphBarWidth[i]->setChecked(i == index);
    sessionsView().SessionsBarWidth = kWidths[index];
    UpdateSessionsLog(false);
}

// Asks for a value and starts a forward search. The text is kept in searchText_, in lower case, so
// that Find next and Find previous can go on with it without asking again.
void frmSessions::mnuFind_Click() {
    GameState& g = gs();
    ShowMessage("Enter the value you'd like to find for:\r\r" + S(cmbStat->currentText()) +
                    "\r\rIf found, the line will scroll to the top of the data box.\r",
                "Find", kHelpTopic,
                MsgFlags::OK | MsgFlags::Cancel | MsgFlags::Numeric | MsgFlags::OneInput |
                    MsgFlags::Decimals(4));
    if (g.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return;
    std::string text = g.InputText;
    // A blank entry leaves the former search text as it was.
    if (Trim(text).empty()) return;
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    searchText_ = text;
    Find(+1);
}

// Searches from SessionsTop in the given direction, +1 or -1, with the same filter as the list,
// and makes the session found the top row. Session numbers start at 1, so 0 is free to mean that
// nothing was found; a read that fails leaves it at 0 too.
void frmSessions::Find(int searchDirection) {
    GameState& g = gs();
    SessionsView& view = sessionsView();
    if (g.SessionsPlayer == 0) return;
    std::int64_t found = 0;
    GuardedStep("Sessions Find", [&] {
        found = FindSession(g.SessionsLogFileName(g.SessionsPlayer), view.SessionsTop,
                            searchDirection, searchText_, Filter());
    });
    if (found == 0) {
        ShowMessage("Value not found.", "Search Results", kHelpTopic, MsgFlags::OK);
        return;
    }
    view.SessionsTop = static_cast<std::int32_t>(found);
    // A found row can only be seen in the list, so the histogram view is left. optDisplay_Click
    // then draws the list from the new top row through Form_Resize.
    if (optDisplay[0]->isChecked()) {
        optDisplay[1]->setChecked(true);
        optDisplay_Click(1);
        return;
    }
    const int p = SessionsThumb(view.SessionsTop, view.SessionCount.Raw() / Money::kScale);
    // Moves the thumb without letting ScrollChanged work out a different top row from it.
    scrollBusy_ = true;
    vsbRaw->setValue(p);
    vsbRaw->setProperty("Tag", p);
    scrollBusy_ = false;
    ShowSessionsRawData();
}

// Prints the view now chosen. The report is built from the texts in the window, so it shows the
// same figures, captions and bounds as the screen.
void frmSessions::mnuPrint_Click() {
    GameState& g = gs();
    if (g.SessionsPlayer == 0) return;
    // Typing in a bound box clears its partner, so an empty box means that the figures are behind
    // the bounds. One calculation fills both pairs, hence the break.
    for (int i = 0; i < 2; ++i) {
        if (sessionsView().SessionsIncluded >= Money::FromWhole(1) &&
            (txtValueCount[i]->text().isEmpty() || txtSDCount[i]->text().isEmpty())) {
            UpdateSessionsLog(false);
            break;
        }
    }
    SessionsReportTexts t;
    t.statName = S(lblRaw[10]->text());
    t.deviationsName = S(lblRaw[9]->text());
    t.headings = {S(lblRaw[3]->text()), S(lblRaw[2]->text()), S(lblRaw[5]->text()),
                  S(lblRaw[4]->text())};
    for (int i = 0; i < 4; ++i) {
        t.classes[i] = S(Label1[i]->text());
        t.sessions[i] = S(lblSessions[i]->text());
        t.sessionsPct[i] = S(lblSessionsPct[i]->text());
    }
    for (int i = 0; i < 15; ++i) t.statNames[i] = S(lblStatName[i]->text());
    for (int i = 0; i < 17; ++i) t.current[i] = S(lblCurrent[i]->text());
    for (int i = 0; i < 2; ++i) {
        t.valueText[i] = S(txtValueCount[i]->text());
        t.sdText[i] = S(txtSDCount[i]->text());
    }
    t.highGames = S(lblHighGames->text());
    t.include = Filter().include;
    t.stat = cmbStat->currentIndex();
    t.language = Language();
    t.path = g.SessionsLogFileName(g.SessionsPlayer);
    if (optDisplay[0]->isChecked()) {
        PrintSessionsHistogram(t);
    } else {
        // The list's report gets WaitPointer as a callback to switch the wait pointer on and off.
        PrintSessionsRawData(t, WaitPointer);
    }
}

// Null while the window isn't open: the QPointer behind it clears itself when the window is
// deleted.
frmSessions* SessionsWindow() { return SingleInstance<frmSessions>().data(); }

frmSessions* ShowSessionsLog(QWidget* owner) { return ShowSingleInstance<frmSessions>(owner); }

// Gives the rest of the program a way to refresh the window. The window is looked up at the time
// of the call, so the hooks can be installed before it exists, stay valid after it closes and do
// nothing while it isn't open.
void InstallSessionsWindow() {
    SessionsLogCalls& calls = sessionsLogCalls();
    calls.UpdateSessionsLog = [](bool clearCounts) {
        if (frmSessions* w = SessionsWindow()) w->UpdateSessionsLog(clearCounts);
    };
    // The dialog may have put another file in place, so the caption and the count are renewed as
    // well as the figures.
    fileDialogSeams().UpdateSessionsLog = [](bool) {
        if (frmSessions* w = SessionsWindow()) w->ShownLogChanged();
    };
}

}  // namespace kv
