/*
 * Shows the events log in a window as a page drawn into an image. The game state holds the file
 * path, the top line, the font and the recording flags; the window keeps the line count, the line
 * height, the search text and the picture. Scrolling, searching and new rolls change the top line
 * or the file and end in Redraw, which counts the lines again, sets the scroll bar, reads just the
 * rows that fit and has DrawEventsLogPage paint them. Anything that changes the font goes through
 * Form_Resize first, because Redraw divides by the line height measured there.
 */
#include "logs/events_log_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "logs/log_reports.h"
#include "ports/lang_text.h"
#include "ports/ports.h"
#include "runtime/cp1252.h"
#include "runtime/log_files.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/events_log.h"
#include "state/events_log_index.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"
#include "table/save_prompts.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// Shared by the file dialogs, the Find prompt and the Help command of this window.
constexpr int kHelpTopic = 303;

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Lang(int number) { return LangText(gs().Language, number, {}); }

// Takes either slash as separator. A path without one comes back whole, and a path that ends in
// one gives an empty name.
std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Compares the file name alone, without regard to case, so "D:\Old\EVENTS LOG.TXT" counts as the
// default name too. The cast to unsigned char is needed because tolower is undefined for negative
// values.
bool IsDefaultName(const std::string& path) {
    std::string name = FileNameOf(path);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "events log.txt";
}

// The file dialog on events logs: text files and all files.
FileDialogRequest EventsLogFileRequest(const char* operation, const char* caption) {
    FileDialogRequest request;
    request.kind = "Events log file";
    // The dialog is offered just the name of the present log, without its folder.
    request.name = FileNameOf(gs().EventsLogFileName);
    request.operation = operation;
    request.captionText = caption;
    request.types = {{130, "*.txt"}, {138, "*.*"}};
    request.helpTopic = kHelpTopic;
    return request;
}

// Maps a class number to its live flag in the game state. The order must match the eight class
// captions in MenuTexts and the items of mnuRecordClass, which are joined by index alone. The
// index is not checked, so callers must stay within 0 to 7.
Flag* ClassFlag(int i) {
    GameState& g = gs();
    // clang-format off
    Flag* flags[8] = {&g.RecordRolls,        &g.RecordBetChanges,          &g.RecordBetsWon,
                      &g.RecordBetsLost,     &g.RecordCheckStackChanges,   &g.RecordPassesMisses,
                      &g.RecordShooterChanges, &g.RecordBankrollChanges};
    // clang-format on
    return flags[i];
}

// The log area: shows the composed page.
class EventsLogArea : public QWidget {
public:
    // The owner is kept apart from the Qt parent, because the window's constructor later moves
    // this widget into the central widget while the page still comes from the window.
    explicit EventsLogArea(frmEventsLog* owner) : QWidget(owner), owner_(owner) {
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(false);
        setAttribute(Qt::WA_OpaquePaintEvent);  // the page and white cover it all
    }

protected:
    // Copies the finished picture and reads no file, so uncovering the window costs no access to
    // the log. New content appears only after Redraw has composed another page.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QImage& page = owner_->PagePicture();
        // White where the page does not reach (the corner between the scroll bars).
        const QRegion uncovered = QRegion(rect()) - QRegion(page.rect());
        for (const QRect& r : uncovered) painter.fillRect(r, Qt::white);
        painter.drawImage(0, 0, page);
    }

private:
    frmEventsLog* owner_;
};

// Menu captions of the languages, in the order: File, New, Open, Save As, Print, Options,
// Events to record, Select all, Deselect all, the eight classes, Clear log, Scroll new
// rolls to the top, Font, Italic, Bold, Smaller, Normal, Larger, Find, Find next, Find
// previous, Help.
struct MenuTexts {
    // LoadCaptions walks these entries with one running index, so a caption added, dropped or
    // moved here needs the same change there and in all six languages.
    const char* text[29];
};
// The row is picked by the game's Language, 0 to 5. The literals have to be UTF-8, since Q decodes
// them as such.
const MenuTexts kMenuTexts[6] = {
    {{"&File",
      "&New",
      "&Open ...",
      "Save &As ...",
      "&Print",
      "&Options",
      "&Events to record",
      "Select &all events",
      "&Deselect all events",
      "&Rolls",
      "&Bets made/changed",
      "Bets &won",
      "Bets &lost",
      "&CheckStacks changed",
      "&Passes/Misses/Points",
      "&Shooter changes",
      "B&ankroll changes",
      "&Clear log when new sessions start",
      "&Scroll new rolls to the top",
      "F&ont",
      "&Italic",
      "&Bold",
      "&Smaller",
      "&Normal",
      "&Larger",
      "&Find ...",
      "Find &next",
      "Find pre&vious",
      "&Help"}},
    {{"&Archivo",
      "&Nuevo",
      "&Abrir ...",
      "&Guardar como ...",
      "&Imprimir",
      "&Opciones",
      "&Eventos a registrar",
      "Seleccionar &todos",
      "&Quitar todos",
      "&Rollos",
      "&Apuestas hechas/cambiadas",
      "Apuestas &ganadas",
      "Apuestas &perdidas",
      "&CheckStacks cambiados",
      "&Passes/Misses/Points",
      "Cambios de &tirador",
      "Cambios de &fondos",
      "&Borrar el registro en cada sesión nueva",
      "&Desplazar tiradas nuevas arriba",
      "F&uente",
      "&Cursiva",
      "&Negrita",
      "Más &pequeño",
      "&Normal",
      "Más &grande",
      "&Buscar ...",
      "Encontrar siguiente",
      "Buscar an&terior",
      "A&yuda"}},
    {{"&Datei",
      "&Neu",
      "Ö&ffnen ...",
      "Speichern &unter ...",
      "&Drucken",
      "&Optionen",
      "&Ereignisse aufzeichnen",
      "&Alle auswählen",
      "Alle a&bwählen",
      "&Rollen",
      "&Wetten gesetzt/geändert",
      "Wetten &gewonnen",
      "Wetten &verloren",
      "&CheckStacks geändert",
      "&Passes/Misses/Points",
      "&Werferwechsel",
      "Bankroll-&Änderungen",
      "Protokoll bei neuer Sitzung &leeren",
      "Neue Würfe nach &oben rollen",
      "&Schrift",
      "&Kursiv",
      "&Fett",
      "&Kleiner",
      "&Normal",
      "&Größer",
      "&Suchen ...",
      "Finde den nächsten",
      "&Vorherigen suchen",
      "&Hilfe"}},
    {{"&Fichier",
      "&Nouveau",
      "&Ouvrir ...",
      "Enregistrer &sous ...",
      "&Imprimer",
      "&Options",
      "&Événements à enregistrer",
      "Tout &sélectionner",
      "Tout &désélectionner",
      "&Rouleaux",
      "&Paris faits/changés",
      "Paris &gagnés",
      "Paris &perdus",
      "&CheckStacks changés",
      "&Passes/Misses/Points",
      "Changements de &lanceur",
      "Changements de &fonds",
      "&Effacer le journal à chaque session",
      "&Défiler les lancers en haut",
      "&Police",
      "&Italique",
      "&Gras",
      "Plus &petit",
      "&Normal",
      "Plus &grand",
      "&Chercher ...",
      "Trouver le prochain",
      "Chercher &précédent",
      "&Aide"}},
    {{"&Dosya",
      "&Yeni",
      "&Aç ...",
      "&Farkli kaydet ...",
      "&Yazdir",
      "&Seçenekler",
      "&Kaydedilecek olaylar",
      "&Tümünü seç",
      "Tümünü &birak",
      "&Rulo",
      "&Bahisler",
      "Kazanilan &bahisler",
      "Kaybedilen &bahisler",
      "&CheckStacks degisti",
      "&Passes/Misses/Points",
      "&Atici degisiklikleri",
      "&Fon degisiklikleri",
      "Yeni oturumda günlügü &temizle",
      "Yeni atislari &yukari kaydir",
      "&Yazi tipi",
      "&Italik",
      "&Kalin",
      "&Daha küçük",
      "&Normal",
      "Daha &büyük",
      "&Bul ...",
      "Sonraki bul",
      "Öncekini &bul",
      "&Yardim"}},
    {{"&File",
      "&Nuovo",
      "&Apri ...",
      "Salva &con nome ...",
      "&Stampa",
      "&Opzioni",
      "&Eventi da registrare",
      "Seleziona &tutti",
      "&Deseleziona tutti",
      "&Rotoli",
      "&Bets made/changed",
      "Bets &won",
      "Bets &lost",
      "&CheckStacks changed",
      "&Passes/Misses/Points",
      "&Shooter changes",
      "B&ankroll changes",
      "&Cancella il registro a ogni sessione",
      "&Scorri i nuovi lanci in alto",
      "F&ont",
      "&Corsivo",
      "&Grassetto",
      "&Più piccoli",
      "&Normale",
      "Più &grandi",
      "&Trova ...",
      "Trova pr&ossimo",
      "Trova pre&cedente",
      "&Aiuto"}},
};

}  // namespace

// Draws from the top down, one text line per row. Classifying and finding the roll total work on
// the raw Windows-1252 bytes; the conversion to Unicode serves measuring and drawing only.
void DrawEventsLogPage(QImage& page, const std::vector<std::string>& lines, const QFont& font,
                       int width, int height, int hOffset) {
    // At least one pixel each way, because a QPainter cannot paint on an empty image.
    const QSize size(std::max(width, 1), std::max(height, 1));
    if (page.size() != size || page.format() != QImage::Format_RGB32)
        page = QImage(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int lineHeight = std::max(metrics.height(), 1);
    int y = 0;
    for (const std::string& raw : lines) {
        // Rows past the bottom are skipped, while a row that is only partly visible is still
        // drawn. With a height of 100 and lines of 15, rows start at 0 to 90 and the one at 105
        // ends the loop.
        if (y > height) break;
        const EventsLogLineKind kind = ClassifyEventsLogLine(raw);
        const QString text = QString::fromStdString(Cp1252ToUtf8(raw));
        std::size_t start = 0, length = 0;
        if (kind == EventsLogLineKind::Roll && RollTotalSpan(raw, start, length)) {
            // The span is given in bytes of the raw line, so the pixel edges come from measuring
            // the converted text before the total and up to its end. With characters 8 pixels
            // wide, a start of 10, a length of 2 and no offset, the edges are 80 and 96, and the
            // box runs from 78 to 98.
            const int x0 = metrics.horizontalAdvance(
                               QString::fromStdString(Cp1252ToUtf8(raw.substr(0, start)))) -
                           hOffset;
            const int x1 = metrics.horizontalAdvance(QString::fromStdString(
                               Cp1252ToUtf8(raw.substr(0, start + length)))) -
                           hOffset;
            // Filled before the text is drawn, or it would cover the total. QRect built from two
            // points includes both corners, hence the -1 that keeps the box out of the next row.
            painter.fillRect(QRect(QPoint(x0 - 2, y), QPoint(x1 + 2, y + lineHeight - 1)),
                             QColor(0, 255, 255));
        }
        painter.setPen(kind == EventsLogLineKind::Plain ? QColor(0, 0, 0) : QColor(0, 0, 255));
        // drawText takes the baseline, so the ascent is added to the top of the row.
        painter.drawText(-hOffset, y + metrics.ascent(), text);
        y += lineHeight;
    }
}

// Hands the base class the addresses of the state's position, size and open fields. The widgets
// and menu items are built without captions and wired up first, because Form_Load then sets texts,
// checks, fonts and colours on all of them.
frmEventsLog::frmEventsLog(QWidget* owner)
    : LogWindowBase(owner, "frmEventsLog", Follows::RollsAndReloads,
                    {&gs().EventsLogFormLeft, &gs().EventsLogFormTop, &gs().EventsLogFormWidth,
                     &gs().EventsLogFormHeight, &gs().EventsLogFormOpen, true}) {
    // The divisions by 15 are integer divisions and drop the remainder: 9408 gives 627 and 7368
    // gives 491.
    resize(9408 / 15, 7368 / 15);
    auto* central = new PictureView(this, background_);
    setCentralWidget(central);
    cmdRecordEvents = new QPushButton(central);
    cmdRecordEvents->setGeometry(4080 / 15, 240 / 15, 1575 / 15, 372 / 15);
    picEventsLog = new EventsLogArea(this);
    // The area is built with the window as owner, then placed in the central widget, so its
    // coordinates count from below the menu bar.
    picEventsLog->setParent(central);
    picEventsLog->setGeometry(16, 56, 8895 / 15, 5895 / 15);
    // Both bars are children of the log area, so they lie on its right and bottom edges and take
    // their geometry from it. The page is drawn narrower and shorter by their sizes.
    vsbEventsLog = new QScrollBar(Qt::Vertical, picEventsLog);
    hsbEventslog = new QScrollBar(Qt::Horizontal, picEventsLog);
    // Log lines count from 1, so the bar starts at 1 too; Redraw widens the range once it has
    // counted the lines.
    vsbEventsLog->setRange(1, 1);
    vsbEventsLog->setPageStep(17);
    // The unit is the width of one space, not a pixel; Redraw turns it into pixels.
    hsbEventslog->setRange(0, 100);
    hsbEventslog->setPageStep(10);

    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QString());
    mnuNew = mnuFile->addAction(QString());
    mnuOpen = mnuFile->addAction(QString());
    mnuSaveAs = mnuFile->addAction(QString());
    mnuPrint = mnuFile->addAction(QString());
    mnuOptions = bar->addMenu(QString());
    mnuRecord = mnuOptions->addMenu(QString());
    mnuRecordAll = mnuRecord->addAction(QString());
    mnuDeselectAllEvents = mnuRecord->addAction(QString());
    mnuRecord->addSeparator();
    for (int i = 0; i < 8; ++i) {
        mnuRecordClass[i] = mnuRecord->addAction(QString());
        mnuRecordClass[i]->setCheckable(true);
        // QAction emits triggered for the user's choice but not for setChecked. ShowRecordState
        // can therefore set the checks without marking the game as changed. Flags are stored as -1
        // for on and 0 for off.
        connect(mnuRecordClass[i], &QAction::triggered, this, [this, i](bool on) {
            *ClassFlag(i) = on ? -1 : 0;
            gs().GameChanged = -1;
        });
    }
    mnuClearLog = mnuOptions->addAction(QString());
    mnuClearLog->setCheckable(true);
    mnuKeepLatestRollOnTop = mnuOptions->addAction(QString());
    mnuKeepLatestRollOnTop->setCheckable(true);
    mnuFont = mnuOptions->addMenu(QString());
    mnuFontItalic = mnuFont->addAction(QString());
    mnuFontItalic->setCheckable(true);
    mnuFontBold = mnuFont->addAction(QString());
    mnuFontBold->setCheckable(true);
    mnuFont->addSeparator();
    // Index 0 is smaller, 1 normal and 2 larger. The items form no exclusive group, so
    // mnuFontSize_Click has to set the check marks itself, including the one Qt has just toggled.
    for (int i = 0; i < 3; ++i) {
        mnuFontSize[i] = mnuFont->addAction(QString());
        mnuFontSize[i]->setCheckable(true);
        connect(mnuFontSize[i], &QAction::triggered, this, [this, i] { mnuFontSize_Click(i); });
    }
    mnuOptions->addSeparator();
    AddFindItems(mnuOptions, mnuFind, mnuFindNext, mnuFindPrevious);
    mnuHelp = bar->addAction(QString());

    connect(cmdRecordEvents, &QPushButton::clicked, this, [this] { cmdRecordEvents_Click(); });
    connect(mnuNew, &QAction::triggered, this, [this] { mnuNew_Click(); });
    connect(mnuOpen, &QAction::triggered, this, [this] { mnuOpen_Click(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { mnuSaveAs_Click(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    connect(mnuRecordAll, &QAction::triggered, this, [this] {
        // setChecked does not run the items' own handlers, so the flags and the check marks are
        // both set here.
        for (int i = 0; i < 8; ++i) {
            *ClassFlag(i) = -1;
            mnuRecordClass[i]->setChecked(true);
        }
        gs().GameChanged = -1;
    });
    connect(mnuDeselectAllEvents, &QAction::triggered, this, [this] {
        for (int i = 0; i < 8; ++i) {
            *ClassFlag(i) = 0;
            mnuRecordClass[i]->setChecked(false);
        }
        gs().GameChanged = -1;
    });
    connect(mnuClearLog, &QAction::triggered, this, [](bool on) {
        gs().ClearLogOnNewSession = on ? -1 : 0;
        gs().GameChanged = -1;
    });
    connect(mnuKeepLatestRollOnTop, &QAction::triggered, this, [](bool on) {
        gs().NewRollsOnTop = on ? -1 : 0;
        gs().GameChanged = -1;
    });
    // Bold or italic can change the line height, so the layout is worked out again instead of only
    // redrawing the page.
    connect(mnuFontItalic, &QAction::triggered, this, [this](bool on) {
        gs().EventsLogItalic = on ? -1 : 0;
        Form_Resize();
    });
    connect(mnuFontBold, &QAction::triggered, this, [this](bool on) {
        gs().EventsLogBold = on ? -1 : 0;
        Form_Resize();
    });
    connect(mnuFind, &QAction::triggered, this, [this] { mnuFind_Click(); });
    connect(mnuFindNext, &QAction::triggered, this, [this] {
        // With no text searched for yet, the prompt comes first and then starts the search itself.
        if (logSearchText_.empty())
            mnuFind_Click();
        else
            Find(+1);
    });
    connect(mnuFindPrevious, &QAction::triggered, this, [this] {
        if (logSearchText_.empty())
            mnuFind_Click();
        else
            Find(-1);
    });
    connect(mnuHelp, &QAction::triggered, this, [] { ports().Help().ShowTopic(kHelpTopic); });
    // This signal also comes when the program sets the bar's value; scrollBarBusy_ lets
    // VerticalScrolled tell the two apart.
    connect(vsbEventsLog, &QScrollBar::valueChanged, this,
            [this](int value) { VerticalScrolled(value); });
    connect(hsbEventslog, &QScrollBar::valueChanged, this, [this] { Redraw(); });

    Form_Load();
    Loaded();
}

frmEventsLog::~frmEventsLog() = default;

// Built anew from the game state on each call, so measuring and drawing agree as long as
// Form_Resize runs after a change. The size is held at 1 or more, since Qt rejects point sizes of
// zero or below.
QFont frmEventsLog::LogFont() const {
    const GameState& g = gs();
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(std::max(g.EventsLogFontSize, 1));
    font.setBold(g.EventsLogBold == -1);
    font.setItalic(g.EventsLogItalic == -1);
    return font;
}

void frmEventsLog::LoadCaptions() {
    const GameState& g = gs();
    // A language outside the table leaves the captions as they are and keeps the index below
    // within bounds.
    if (g.Language < 0 || g.Language > 5) return;
    const MenuTexts& t = kMenuTexts[g.Language];
    // Each line below takes the next entry, so the order of these statements is the order of the
    // table.
    int i = 0;
    for (QMenu* menu : {mnuFile}) menu->setTitle(Q(t.text[i++]));
    for (QAction* a : {mnuNew, mnuOpen, mnuSaveAs, mnuPrint}) a->setText(Q(t.text[i++]));
    mnuOptions->setTitle(Q(t.text[i++]));
    mnuRecord->setTitle(Q(t.text[i++]));
    mnuRecordAll->setText(Q(t.text[i++]));
    mnuDeselectAllEvents->setText(Q(t.text[i++]));
    for (QAction* a : mnuRecordClass) a->setText(Q(t.text[i++]));
    mnuClearLog->setText(Q(t.text[i++]));
    mnuKeepLatestRollOnTop->setText(Q(t.text[i++]));
    mnuFont->setTitle(Q(t.text[i++]));
    mnuFontItalic->setText(Q(t.text[i++]));
    mnuFontBold->setText(Q(t.text[i++]));
    // Qt shows the text after a tab in the shortcut column, but it creates no shortcut;
    // keyPressEvent handles these keys.
    const char* keys[3] = {"\tCtrl -", "\tCtrl 0", "\tCtrl +"};
    for (int k = 0; k < 3; ++k) mnuFontSize[k]->setText(Q(std::string(t.text[i++]) + keys[k]));
    mnuFind->setText(Q(t.text[i++]));
    mnuFindNext->setText(Q(t.text[i++]));
    mnuFindPrevious->setText(Q(t.text[i++]));
    mnuHelp->setText(Q(t.text[i++]));
}

// Brings the button and the check marks in line with the game state. The state shown is remembered
// so that Redraw can notice when RecordEvents has been changed elsewhere.
void frmEventsLog::ShowRecordState() {
    const GameState& g = gs();
    const bool on = g.RecordEvents != 0;
    recordingShown_ = on;
    cmdRecordEvents->setText(Q(Lang(on ? 157 : 158)));
    cmdRecordEvents->setStyleSheet(on ? QStringLiteral("background-color: rgb(0, 255, 0);")
                                      : QStringLiteral("background-color: rgb(235, 235, 235);"));
    for (int i = 0; i < 8; ++i) mnuRecordClass[i]->setChecked(*ClassFlag(i) != 0);
    mnuClearLog->setChecked(g.ClearLogOnNewSession != 0);
    mnuKeepLatestRollOnTop->setChecked(g.NewRollsOnTop != 0);
}

// Adds the file name unless it is the default one: with the base "Events Log", a path ending in
// "\May.txt" gives "Events Log (May.txt)".
void frmEventsLog::ShowCaption(bool fromLanguage) {
    const std::string& path = gs().EventsLogFileName;
    const std::string base = fromLanguage ? Lang(163) : "Events Log";
    setWindowTitle(Q(IsDefaultName(path) ? base : base + " (" + FileNameOf(path) + ")"));
}

// Runs from the constructor and again from ReloadWindow, so it must work on a window already
// filled as well as on a new one.
void frmEventsLog::Form_Load() {
    GameState& g = gs();
    LoadCaptions();
    // The flag is set to -1 further down, so loading again while it still holds leaves the window
    // where it is.
    if (g.EventsLogFormOpen != -1) PlaceOnLoad();
    // Only -1 means on for these two flags; any other value is brought to 0 so that LogFont and
    // the check marks agree.
    if (g.EventsLogItalic != -1) g.EventsLogItalic = 0;
    if (g.EventsLogBold != -1) g.EventsLogBold = 0;
    mnuFontItalic->setChecked(g.EventsLogItalic == -1);
    mnuFontBold->setChecked(g.EventsLogBold == -1);
    if (g.EventsLogFontSize <= 0) g.EventsLogFontSize = g.BaseFontSize > 0 ? g.BaseFontSize : 9;
    // With -1 the size stays as it is and no layout follows; only the check mark is set.
    mnuFontSize_Click(-1);
    ShowRecordState();
    ShowCaption(true);
    QPalette palette = centralWidget()->palette();
    palette.setColor(QPalette::Window, GameColour(g.ColorTable(46)));
    centralWidget()->setPalette(palette);
    centralWidget()->setAutoFillBackground(true);
    const double base = g.BaseFontSize > 0 ? g.BaseFontSize : 9;
    cmdRecordEvents->setFont(WindowFont(base, true));
    // The button grows with its font, and the log moves down to leave the same gap below the
    // button as above it. With the button at 16 and a font height of 17, the button is 25 high and
    // the log starts at 57.
    const int buttonHeight = QFontMetrics(cmdRecordEvents->font()).height() + 8;
    cmdRecordEvents->resize(cmdRecordEvents->width(), buttonHeight);
    picEventsLog->move(picEventsLog->x(), 2 * cmdRecordEvents->y() + buttonHeight);
    g.EventsLogFormOpen = -1;
    g.GameChanged = -1;
    if (IsLoaded()) Form_Resize();
}

// Measures the line, fits the log area and its bars, centres the button, paints the frame into the
// background and then redraws the page. The order matters, because Redraw takes its page size and
// row count from the results.
void frmEventsLog::Form_Resize() {
    if (isMinimized()) return;
    // Kept at 1 or more because it is used as a divisor here and in Redraw.
    logLineHeight_ = std::max(QFontMetrics(LogFont()).height(), 1);
    QWidget* area = centralWidget();
    const int innerW = area->width(), innerH = area->height();
    const int left = picEventsLog->x(), top = picEventsLog->y();
    const int barH = hsbEventslog->sizeHint().height();
    const int barW = vsbEventsLog->sizeHint().width();
    // Leaves the left margin free below the log as well. An inner height of 491, a top of 57 and a
    // margin of 16 give 418.
    int height = innerH - top - left;
    // In a window too short for that, the area keeps room for one line and the horizontal bar and
    // runs past the lower edge instead of shrinking to nothing.
    if (left + top + barH + logLineHeight_ > innerH) height = barH + logLineHeight_;
    int width = innerW - 2 * left;
    if (width < cmdRecordEvents->width()) width = cmdRecordEvents->width();
    picEventsLog->resize(width, height);
    vsbEventsLog->setGeometry(width - barW, 0, barW, height - barH);
    hsbEventslog->setGeometry(0, height - barH, width - barW, barH);
    // Centres the button, but never further left than the log's margin: (627 - 105) / 2 puts it at
    // 261.
    cmdRecordEvents->move(
        std::max(static_cast<int>(std::nearbyint((innerW - cmdRecordEvents->width()) / 2.0)), left),
        cmdRecordEvents->y());
    // A page step is one line less than fits, so the last line stays in view as the first. With a
    // height of 418, a bar of 17 and lines of 15, 26 lines fit and the step is 25.
    const int fit = (height - barH) / logLineHeight_;
    vsbEventsLog->setPageStep(fit <= 2 ? 1 : fit - 1);
    // The sunken frame round the log and the window's raised border.
    background_ = QImage(area->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    background_.fill(GameColour(gs().ColorTable(46)));
    QPainter painter(&background_);
    DrawBevelFrame(painter, false, 2, left, width, top, height);
    DrawFormBorder(painter, *area);
    painter.end();
    area->update();
    Redraw();
}

// Composes the page from the file as it is now: counts the lines, brings the top line into range,
// sets the scroll bar and reads the visible rows. A missing or empty log gives a white page.
void frmEventsLog::Redraw() {
    GameState& g = gs();
    // Recording switched off by the writer (the log could not be written) shows at once.
    if ((g.RecordEvents != 0) != recordingShown_) ShowRecordState();
    const int width = std::max(picEventsLog->width() - vsbEventsLog->width(), 1);
    const int height = std::max(picEventsLog->height() - hsbEventslog->height(), 1);
    std::vector<std::string> lines;
    const std::string path = g.EventsLogFileName;
    try {
        if (IsRegularFile(path)) {
            logLineCount_ = EventsLogLineCount(path);
            if (logLineCount_ > 0) {
                // The log may have become shorter since the top line was stored: a top line of 500
                // in a log of 200 lines becomes 200.
                g.EventsLogTopLine = std::clamp(g.EventsLogTopLine, 1, logLineCount_);
                // Setting the range or the value emits valueChanged. Without this guard
                // VerticalScrolled would change the top line and call Redraw again from within
                // itself.
                scrollBarBusy_ = true;
                // The range is capped, so in a very long log the bar's value is not the line
                // number. The two are converted by EventsLogScrollValue and the functions used in
                // VerticalScrolled.
                vsbEventsLog->setRange(1, std::min(logLineCount_, kEventsLogScrollMax));
                const int value = EventsLogScrollValue(g.EventsLogTopLine, logLineCount_);
                vsbEventsLog->setValue(value);
                // Remembers the value last set, which VerticalScrolled needs as the starting point
                // of the next change.
                vsbEventsLog->setProperty("Tag", value);
                scrollBarBusy_ = false;
                // The two extra rows cover the partly visible one at the bottom: a height of 401
                // with lines of 15 asks for 28 rows.
                const int rows = height / logLineHeight_ + 2;
                lines = ReadEventsLogLines(path, g.EventsLogTopLine, rows);
            }
        }
    } catch (const RunTimeError& e) {
        // The error may have come while the guard was set; left on, it would make the scroll bar
        // dead.
        scrollBarBusy_ = false;
        RecordError(e, "frmEventsLog Refresh");
    }
    const QFont font = LogFont();
    // Turns the bar's value into pixels: a value of 5 with a space 8 pixels wide shifts the page
    // by 40.
    const int offset = static_cast<int>(std::nearbyint(
        hsbEventslog->value() * QFontMetrics(font).horizontalAdvance(QLatin1Char(' '))));
    DrawEventsLogPage(page_, lines, font, width, height, offset);
    picEventsLog->update();
}

// Turns a movement of the bar into a new top line. While the slider is dragged, its position alone
// decides; for other changes the former value from Tag and the present top line count as well.
void frmEventsLog::VerticalScrolled(int value) {
    if (scrollBarBusy_) return;
    GameState& g = gs();
    scrollBarBusy_ = true;
    const int tag = vsbEventsLog->property("Tag").toInt();
    // Before any line has been counted, the helpers are given 1 instead of 0.
    const std::int32_t lines = std::max(logLineCount_, 1);
    g.EventsLogTopLine = vsbEventsLog->isSliderDown()
                             ? EventsLogTopAfterDrag(value, lines)
                             : EventsLogTopAfterChange(value, tag, g.EventsLogTopLine, lines);
    // Puts the bar where the new top line belongs. This is left out during a drag, where it would
    // pull the slider away from the mouse.
    if (!vsbEventsLog->isSliderDown())
        vsbEventsLog->setValue(EventsLogScrollValue(g.EventsLogTopLine, lines));
    vsbEventsLog->setProperty("Tag", vsbEventsLog->isSliderDown() ? value : vsbEventsLog->value());
    scrollBarBusy_ = false;
    Redraw();
}

void frmEventsLog::Find(int searchDirection) {
    // Brings logLineCount_ up to date, since the search is limited to that many lines.
    refresh_.ComposeNow();
    if (logLineCount_ == 0) return;
    GameState& g = gs();
    std::int32_t found = 0;
    // The wait pointer is shown for logs above 1,000,000 bytes. It is taken back after the catch,
    // so an error caught there does not leave it on.
    const bool large = RegularFileSize(g.EventsLogFileName) > 1000000;
    if (large) WaitPointer(true);
    try {
        // The search text is kept as UTF-8 and converted to the log's own character set for the
        // comparison.
        found = FindInEventsLog(g.EventsLogFileName, logLineCount_, g.EventsLogTopLine,
                                searchDirection, Utf8ToCp1252(logSearchText_));
    } catch (const RunTimeError& e) {
        RecordError(e, "frmEventsLog Find");
    }
    if (large) WaitPointer(false);
    // Line numbers start at 1, so 0 stands for no match.
    if (found > 0) {
        g.EventsLogTopLine = found;
        Redraw();
        return;
    }
    ShowMessage("Text not found.", "Search Results", 302, MsgFlags::OK);
}

void frmEventsLog::mnuPrint_Click() {
    // Draws a page still waiting for the next frame, so that the line count passed to the report
    // includes the latest rolls.
    refresh_.ComposeNow();
    PrintEventsLogReport(logLineCount_, WaitPointer);
}

// ShowMessage leaves the answer in MsgResult and the typed text in InputText. Cancel or a blank
// text ends here and keeps the previous search text for Find next and Find previous.
void frmEventsLog::mnuFind_Click() {
    GameState& g = gs();
    ShowMessage(
        "Enter the text you'd like to find.\r\rIf found, the line will scroll to the top of the "
        "events log.\r",
        "Find", kHelpTopic, MsgFlags::OK | MsgFlags::Cancel | MsgFlags::OneInput);
    if (g.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return;
    const std::string& text = g.InputText;
    if (Trim(text).empty()) return;
    // Stored in lower case once, so that repeated searches use the same form.
    logSearchText_ = LowerCp1252Letters(text);
    Find(+1);
}

void frmEventsLog::cmdRecordEvents_Click() {
    GameState& g = gs();
    g.RecordEvents = g.RecordEvents != 0 ? 0 : -1;
    ShowRecordState();
    g.GameChanged = -1;
}

// Index 0 shrinks, 1 restores the base size, 2 enlarges and -1 only renews the check mark.
// Shrinking stops at 2. The mark compares the size with the base, not with the last command: with
// a base of 9, going from 12 to 11 still marks Larger.
void frmEventsLog::mnuFontSize_Click(int index) {
    GameState& g = gs();
    const int base = g.BaseFontSize > 0 ? g.BaseFontSize : 9;
    if (index == 0 && g.EventsLogFontSize > 2) --g.EventsLogFontSize;
    if (index == 1) g.EventsLogFontSize = base;
    if (index == 2) ++g.EventsLogFontSize;
    for (QAction* a : mnuFontSize) a->setChecked(false);
    mnuFontSize[g.EventsLogFontSize < base    ? 0
                : g.EventsLogFontSize == base ? 1
                                              : 2]
        ->setChecked(true);
    if (index >= 0 && index <= 2) Form_Resize();
}

void frmEventsLog::ResetToFirstLine() {
    GameState& g = gs();
    g.EventsLogTopLine = 1;
    logLineCount_ = 0;
    scrollBarBusy_ = true;
    vsbEventsLog->setRange(1, 1);
    vsbEventsLog->setValue(1);
    vsbEventsLog->setProperty("Tag", 1);
    scrollBarBusy_ = false;
    g.GameChanged = -1;
    picEventsLog->setFocus();
    Redraw();
}

// Returns false when the dialog ends without success, which lets mnuNew_Click stop before it
// removes anything.
bool frmEventsLog::SaveAs() {
    if (!RunFileDialog(this, EventsLogFileRequest("Save events log as", "Save Events Log As")))
        return false;
    // The moved log gets its index beside it at once, so that a game saved now finds both.
    const std::string moved = gs().EventsLogFileName;
    if (IsRegularFile(moved))
        GuardedStep("frmEventsLog Save As", [&moved] { BuildEventsLogRef(moved); });
    ShowCaption(false);
    gs().GameChanged = -1;
    return true;
}

void frmEventsLog::mnuNew_Click() {
    GameState& g = gs();
    // Only a log with the default name is offered for renaming, because a log under another name
    // keeps its file. Cancel, or a rename not carried out, leaves the log as it is; No goes on and
    // starts afresh.
    if (IsDefaultName(g.EventsLogFileName)) {
        ShowMessage(
            "This log needs to be re-named if you want to save it.\r\rDo you want to re-name it "
            "now?",
            "Save Events Log?", 105,
            MsgFlags::Yes | MsgFlags::No | MsgFlags::Cancel | MsgFlags::IconQuestion |
                MsgFlags::DefaultYes);
        if (g.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return;
        if (g.MsgResult == static_cast<int>(MsgAnswer::Yes) && !SaveAs()) return;
    }
    RemoveEventsLogIndex(g.ProgramFolder + "Events Log.txt");
    g.EventsLogFileName = g.ProgramFolder + "Events Log.txt";
    // The path has to be switched before this line; otherwise it would delete the log the user has
    // just renamed.
    RemoveRegularFile(g.EventsLogFileName);
    setWindowTitle(QStringLiteral("Events Log"));
    ResetToFirstLine();
}

void frmEventsLog::mnuOpen_Click() {
    if (!RunFileDialog(this, EventsLogFileRequest("Open events log", "Open Events Log"))) return;
    ShowCaption(false);
    ResetToFirstLine();
}

void frmEventsLog::mnuSaveAs_Click() { SaveAs(); }

void frmEventsLog::keyPressEvent(QKeyEvent* event) {
    // The modifiers must be exactly Ctrl, so combinations with Shift or Alt go on to the base
    // class.
    if (event->modifiers() == Qt::ControlModifier && !(event->modifiers() & Qt::KeypadModifier)) {
        switch (event->key()) {
            case Qt::Key_Minus:
                mnuFontSize_Click(0);
                return;
            case Qt::Key_0:
                mnuFontSize_Click(1);
                return;
            case Qt::Key_Plus:
            // On keyboards where plus is the shifted equals key, Ctrl with that key arrives as
            // Key_Equal, so both enlarge the font.
            case Qt::Key_Equal:
                mnuFontSize_Click(2);
                return;
            default:
                break;
        }
    }
    QMainWindow::keyPressEvent(event);
}

// Gives null when no window exists, so callers must check it.
frmEventsLog* EventsLogWindow() { return SingleInstance<frmEventsLog>().data(); }

frmEventsLog* ShowEventsLog(QWidget* owner) { return ShowSingleInstance<frmEventsLog>(owner); }

void InstallEventsLogWindow() {
    GameHooks& h = hooks();
    // The window is looked up at each call and not captured, so the hook may be installed before
    // the window exists and does nothing when there is none.
    h.RefreshEventsLog = [] {
        if (frmEventsLog* w = EventsLogWindow()) w->RefreshWindow();
    };
    // The writer and the window keep no file open between calls.
    h.CloseEventsLog = [] {};
}

}  // namespace kv
