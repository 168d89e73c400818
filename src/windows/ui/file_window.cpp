/*
 * Runs a modal file dialog with a folder list, a drive list, a file list and a name box. FormLoad
 * restores place, folder and name from the game state; folder changes go through SetFolder, which
 * refills both lists and sets the drive list to match. OK passes the name to FileDialogOk and
 * closes the window if that accepts it. MsgResult in the game state carries the answer, with 2 for
 * a cancelled dialog, and done writes the place and folder back for the next opening. ResizeLayout
 * fits the controls after loading, resizing or dragging the splitter.
 */
#include "file_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <cmath>

#include "dialog_keys.h"
#include "ports/lang_text.h"
#include "ports/ports.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"
#include "ui/file_dialog.h"
#include "window_helpers_qt.h"

namespace kv {

namespace {

constexpr int kNameMaxLength = 255;  // room for a whole path
constexpr int kFullPathRole = Qt::UserRole + 1;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Label(QWidget* parent, QWidget* buddy) {
    auto* label = new QLabel(parent);
    label->setBuddy(buddy);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

}  // namespace

frmFile::frmFile(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFile"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Files"));
    setSizeGripEnabled(true);
    setMouseTracking(true);

    dirDirectory = new QListWidget(this);
    dirDirectory->setIconSize(QSize(16, 16));
    lblFolder = Label(this, dirDirectory);
    drvDrive = new QComboBox(this);
    lblDrive = Label(this, drvDrive);
    txtFileName = new QLineEdit(this);
    txtFileName->setMaxLength(kNameMaxLength);
    lblFilename = Label(this, txtFileName);
    filFiles = new QListWidget(this);
    cmbFileTypes = new QComboBox(this);
    cmbFileTypes->setEditable(true);
    cmbFileTypes->setInsertPolicy(QComboBox::NoInsert);
    lblFiletype = Label(this, cmbFileTypes);
    cmdOK = new QPushButton(this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdHelp = new QPushButton(this);
    UseFormKeys(*this, cmdCancel);

    // Design places in pixels.
    lblFolder->setGeometry(16, 6, 161, 17);
    dirDirectory->setGeometry(16, 24, 161, 159);
    lblDrive->setGeometry(16, 198, 161, 17);
    drvDrive->setGeometry(16, 216, 161, 23);
    lblFilename->setGeometry(200, 6, 161, 17);
    txtFileName->setGeometry(200, 24, 161, 24);
    filFiles->setGeometry(200, 56, 161, 131);
    lblFiletype->setGeometry(200, 198, 217, 17);
    cmbFileTypes->setGeometry(200, 216, 161, 23);
    cmdOK->setGeometry(504, 24, 105, 25);
    cmdCancel->setGeometry(504, 56, 105, 25);
    cmdHelp->setGeometry(504, 88, 105, 25);
    resize(619, 418);

    for (QWidget* w :
         {static_cast<QWidget*>(dirDirectory), static_cast<QWidget*>(filFiles),
          static_cast<QWidget*>(txtFileName), dirDirectory->viewport(), filFiles->viewport()})
        w->installEventFilter(this);

    // toString gives SetFolder a path of its own, because SetFolder clears the list and deletes
    // the item it came from.
    connect(dirDirectory, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetFolder(item->data(kFullPathRole).toString()); });
    connect(drvDrive, &QComboBox::currentIndexChanged, this, [this](int i) { ChangeDrive(i); });
    connect(filFiles, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { txtFileName->setText(item->text()); });
    connect(filFiles, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        txtFileName->setText(item->text());
        cmdOK_Click();
    });
    connect(txtFileName, &QLineEdit::textChanged, this, [this] { NameBoxStep(); });
    connect(cmbFileTypes, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) SetPattern(Q(FilterPattern(cmbFileTypes->itemText(i).toStdString())));
    });
    // textEdited reports typing but not a change by the program, so picking a filter does not put
    // its whole caption in as the pattern.
    connect(cmbFileTypes->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& typed) { SetPattern(typed); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // programClose_ tells closeEvent and done that MsgResult is already settled.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        gs().MsgResult = 2;
        programClose_ = true;
        reject();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        ports().Help().ShowTopic(helpContext_);
        txtFileName->setFocus();
    });
    FormLoad();
}

void frmFile::FormLoad() {
    GameState& g = gs();
    SetCaptions();
    const QFont font = WindowFont(g.BaseFontSize);
    setFont(font);
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(font);

    FormRect place{g.FileFormLeft, g.FileFormTop, g.FileFormWidth, g.FileFormHeight};
    if (g.FileFormWidth != 0) {
        PlaceFormOnScreen(*this, KeepOnScreen, this, place);
    } else {
        place = {};
        PlaceFormOnScreen(*this, CentreOnScreen, this, place);
    }

    // Adding to an empty box makes row 0 current, and without the block ChangeDrive would open the
    // root folder. Row 0 is the root and row 1 the home folder, which SetFolder counts on.
    drvDrive->blockSignals(true);
    drvDrive->clear();
    drvDrive->addItem(QStringLiteral("/"));
    const QString home = QDir::homePath();
    if (home != QStringLiteral("/")) drvDrive->addItem(home);
    drvDrive->blockSignals(false);

    const std::string* remembered = RememberedFolder(g.FileDialogKind);
    QString folder = Q(remembered ? *remembered : g.ProgramFolder);
    // The folder may be gone since it was remembered: the error is noted without a message, then
    // the program folder is tried and at last the home folder.
    if (!QFileInfo(folder).isDir()) {
        LastErrorText() =
            FormatErrorText(ErrorDescription(ErrorNumber::PathNotFound),
                            static_cast<int>(ErrorNumber::PathNotFound), "Form File Form_Load");
        folder = Q(g.ProgramFolder);
        if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    SetFolder(folder);

    if (g.FileDirListWidth > 0 && g.FileDirListWidth < width())
        dirDirectory->resize(g.FileDirListWidth, dirDirectory->height());
    txtFileName->setText(Q(g.FileDialogName));
    g.MsgResult = 2;

    QPalette pal = palette();
    pal.setColor(QPalette::Window, GameColour(g.ColorTable(46)));
    setPalette(pal);
    setAutoFillBackground(true);
    QPalette labels = pal;
    labels.setColor(QPalette::WindowText, GameColour(g.Back1TextColor));
    for (QLabel* l : {lblFolder, lblDrive, lblFilename, lblFiletype}) l->setPalette(labels);

    // Layout from the font: labels a line high, the buttons under each other.
    const int m = dirDirectory->x();
    const int h = QFontMetrics(font).height();
    for (QLabel* l : {lblFolder, lblDrive, lblFilename, lblFiletype}) l->resize(l->width(), h);
    txtFileName->resize(txtFileName->width(), drvDrive->sizeHint().height());
    drvDrive->resize(drvDrive->width(), drvDrive->sizeHint().height());
    cmbFileTypes->resize(cmbFileTypes->width(), drvDrive->height());
    for (QPushButton* b : {cmdOK, cmdCancel, cmdHelp})
        b->resize(b->width(), txtFileName->height() + 4);
    dirDirectory->move(m, lblFolder->y() + h + 6);
    txtFileName->move(txtFileName->x(), dirDirectory->y());
    filFiles->move(filFiles->x(), txtFileName->y() + txtFileName->height() + m);
    cmdOK->move(cmdOK->x(), dirDirectory->y() - 2);
    cmdCancel->move(cmdOK->x(), cmdOK->y() + cmdOK->height() + m - 4);
    cmdHelp->move(cmdOK->x(), cmdCancel->y() + cmdCancel->height() + m - 4);
    ResizeLayout();
}

void frmFile::SetCaptions() {
    const FileDialogCaptions c = FileDialogCaptionsFor(gs().Language);
    lblFolder->setText(Q(c.folder));
    lblDrive->setText(Q(c.drive));
    lblFilename->setText(Q(c.fileName));
    lblFiletype->setText(Q(c.fileType));
    cmdOK->setText(Q(c.ok));
    cmdHelp->setText(Q(c.help));
    cmdCancel->setText(Q(c.cancel));
}

// cleanPath drops doubled slashes and a trailing one, and the slash is put back so names can be
// appended directly: "/games//saves" becomes "/games/saves/", while the root stays "/".
void frmFile::SetFolder(const QString& folder) {
    QString f = QDir::cleanPath(folder);
    if (!f.endsWith('/')) f += '/';
    currentFolder_ = f;
    FillFolders();
    RefreshFiles();
    // The drive list follows: the home folder when the folder lies in it, else the root.
    const QString home = QDir::homePath() + '/';
    // Setting the index can fire ChangeDrive, which would call back into SetFolder; the flag stops
    // it.
    settingDrive_ = true;
    // Both sides end in a slash, so with home /home/ab the folder /home/abc/ does not count as
    // inside it, while the home folder itself does. With one row in the list the root is taken.
    drvDrive->setCurrentIndex(f.startsWith(home) && drvDrive->count() > 1 ? 1 : 0);
    settingDrive_ = false;
    NameBoxStep();
}

// Rows run from the root down the path, then the subfolders one level deeper, each level indented
// by two spaces. For /games/saves/ that is "/", "games" at 2, "saves" at 4 and the subfolders at
// 6.
void frmFile::FillFolders() {
    dirDirectory->clear();
    const QStyle* style = QApplication::style();
    const QStringList parts = currentFolder_.split('/', Qt::SkipEmptyParts);
    QString path = QStringLiteral("/");
    auto add = [this](const QString& text, const QString& full, int depth, const QIcon& icon) {
        auto* item = new QListWidgetItem(icon, QString(depth * 2, ' ') + text, dirDirectory);
        item->setData(kFullPathRole, full);
        return item;
    };
    QListWidgetItem* current =
        add(QStringLiteral("/"), path, 0, style->standardIcon(QStyle::SP_DirOpenIcon));
    int depth = 1;
    for (const QString& part : parts) {
        path += part + '/';
        current = add(part, path, depth++, style->standardIcon(QStyle::SP_DirOpenIcon));
    }
    const QStringList children =
        QDir(currentFolder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& child : children)
        add(child, currentFolder_ + child + '/', depth, style->standardIcon(QStyle::SP_DirIcon));
    dirDirectory->setCurrentItem(current);
}

// Reads the folder afresh, so files added or deleted meanwhile are noticed; the selection is lost
// with the old rows. Hidden files are left out, as entryList is not asked for them.
void frmFile::RefreshFiles() {
    filFiles->clear();
    const std::string pattern = pattern_.toStdString();
    const QStringList files = QDir(currentFolder_).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (MatchesPattern(file.toStdString(), pattern)) filFiles->addItem(file);
    }
}

void frmFile::SetPattern(const QString& pattern) {
    pattern_ = pattern;
    RefreshFiles();
}

// Scrolls to the first file that begins with the typed text, ignoring case, without selecting it:
// with alpha.sav and beta.sav, typing BE finds beta.sav. No match leaves the list where it is, and
// an empty box goes back to the top.
void frmFile::NameBoxStep() {
    if (filFiles->count() == 0) return;
    const QString text = txtFileName->text().trimmed();
    if (text.isEmpty()) {
        filFiles->scrollToTop();
        return;
    }
    for (int i = 0; i < filFiles->count(); ++i) {
        QListWidgetItem* item = filFiles->item(i);
        if (!item->text().trimmed().startsWith(text, Qt::CaseInsensitive)) continue;
        const QRect r = filFiles->visualItemRect(item);
        if (!filFiles->viewport()->rect().contains(r))
            filFiles->scrollToItem(item, QAbstractItemView::PositionAtTop);
        return;
    }
}

void frmFile::ChangeDrive(int index) {
    if (settingDrive_ || index < 0) return;
    const QString drive = drvDrive->itemText(index);
    if (QFileInfo(drive).isDir() && QFileInfo(drive).isReadable()) {
        SetFolder(drive);
        return;
    }
    LastErrorText() =
        FormatErrorText(ErrorDescription(ErrorNumber::DeviceIoError),
                        static_cast<int>(ErrorNumber::DeviceIoError), "Form File Drive Change");
    GameState& g = gs();
    g.MsgText = ErrorDescription(ErrorNumber::DeviceIoError);
    g.MsgTitle = "Error";
    g.MsgOptions = MsgFlags::OK;
    ShowMessage(1);
    // The drive list already shows the entry that failed; setting the old folder again moves it
    // back.
    SetFolder(currentFolder_);
}

// The default extension comes from the first filter, not the chosen one. It is read on showing
// rather than in FormLoad, so filters added to the box after construction count.
void frmFile::Activate() {
    defaultExtension_ = cmbFileTypes->count() > 0
                            ? Q(DefaultExtensionOf(cmbFileTypes->itemText(0).toStdString()))
                            : QString();
    NameBoxStep();
}

void frmFile::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

// Serves the button, a double click on a file and Enter in the file list. Unless the name is
// accepted the dialog stays open, with the file list read again.
void frmFile::cmdOK_Click() {
    txtFileName->setFocus();
    const FileDialogOutcome outcome =
        FileDialogOk(Tag.toStdString(), txtFileName->text().toStdString(),
                     currentFolder_.toStdString(), defaultExtension_.toStdString());
    Activate();  // the window is active again after any message
    if (outcome == FileDialogOutcome::Accepted) {
        programClose_ = true;
        accept();
    } else {
        RefreshFiles();
    }
}

// Fits the controls to the window, starting from the folder list's width. Width and height are
// handled apart, and at 280 wide or 190 high and below, that direction is left as it was.
void frmFile::ResizeLayout() {
    const int m = dirDirectory->x();
    const int w = width(), h = height();
    if (w > 280) {
        const int dirWidth = dirDirectory->width();
        lblFolder->resize(dirWidth, lblFolder->height());
        lblDrive->resize(dirWidth, lblDrive->height());
        drvDrive->resize(dirWidth, drvDrive->height());
        // At 619 wide, with a margin of 16, a folder list of 161 and buttons of 105, this is 619 -
        // 105 - 161 - 64 + 4 = 293; the column starts at 161 + 32 = 193 and the buttons at 193 +
        // 293 + 14 = 500. The file column never gets narrower than a button.
        const int fileWidth = std::max(w - cmdOK->width() - dirWidth - 4 * m + 4, cmdOK->width());
        const int fileLeft = dirWidth + 2 * m;
        filFiles->setGeometry(fileLeft, filFiles->y(), fileWidth, filFiles->height());
        txtFileName->setGeometry(fileLeft, txtFileName->y(), fileWidth, txtFileName->height());
        cmbFileTypes->setGeometry(fileLeft, cmbFileTypes->y(), fileWidth, cmbFileTypes->height());
        lblFilename->move(fileLeft, lblFilename->y());
        lblFiletype->move(fileLeft, lblFiletype->y());
        const int okLeft = fileLeft + fileWidth + m - 2;
        for (QPushButton* b : {cmdOK, cmdHelp, cmdCancel}) b->move(okLeft, b->y());
    }
    if (h > 190) {
        // Built up from the bottom edge: at 418 high with a box of 23 and labels of 17, the drive
        // box stands at 379 and its label at 356, and a folder list starting at 29 becomes 356 -
        // 29 - 10 = 317 high.
        drvDrive->move(drvDrive->x(), h - drvDrive->height() - m);
        lblDrive->move(lblDrive->x(), drvDrive->y() - lblDrive->height() - 6);
        cmbFileTypes->move(cmbFileTypes->x(), drvDrive->y());
        lblFiletype->move(lblFiletype->x(), lblDrive->y());
        dirDirectory->resize(dirDirectory->width(),
                             std::max(10, lblDrive->y() - dirDirectory->y() - 10));
        filFiles->resize(filFiles->width(), std::max(10, lblFiletype->y() - filFiles->y() - 10));
    }
    // The bevels are painted on the dialog around the controls, so they must be drawn again after
    // a move.
    update();
}

void frmFile::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ResizeLayout();
}

void frmFile::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    DrawFormBorder(p, *this);
    for (QWidget* w : {static_cast<QWidget*>(filFiles), static_cast<QWidget*>(txtFileName),
                       static_cast<QWidget*>(drvDrive), static_cast<QWidget*>(dirDirectory),
                       static_cast<QWidget*>(cmbFileTypes)})
        DrawBevelFrame(p, false, 2, w->x(), w->width(), w->y(), w->height());
}

// The strip lies in the gap between folder list and name box: with the box at 193 and a margin of
// 16, x from 180 to 190, over the height of the folder list.
bool frmFile::OverSplitter(QPoint at) const {
    return at.y() > dirDirectory->y() && at.y() < dirDirectory->y() + dirDirectory->height() &&
           at.x() > txtFileName->x() - dirDirectory->x() + 2 && at.x() < txtFileName->x() - 2;
}

void frmFile::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        if (at.x() != splitterLastX_) {
            splitterLastX_ = at.x();
            const int least = dirDirectory->x() +
                              QFontMetrics(font()).horizontalAdvance(QStringLiteral("Folder:"));
            const int x = std::max(at.x(), least);
            // The width is the pointer's x less 1.25 margins, so with a margin of 16, x = 185
            // gives 165, and the new strip, 184 to 194, stays under the pointer.
            dirDirectory->resize(std::max(10, static_cast<int>(x - 1.25 * dirDirectory->x())),
                                 dirDirectory->height());
            ResizeLayout();
        }
        return;
    }
    setCursor(OverSplitter(at) ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void frmFile::mousePressEvent(QMouseEvent* event) {
    dragging_ = event->button() == Qt::LeftButton && OverSplitter(event->position().toPoint());
    QDialog::mousePressEvent(event);
}

void frmFile::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QDialog::mouseReleaseEvent(event);
}

void frmFile::closeEvent(QCloseEvent* event) {
    if (!programClose_) gs().MsgResult = 2;
    QDialog::closeEvent(event);
}

bool frmFile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filFiles && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            cmdOK_Click();  // Enter presses the default button
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            cmdCancel->click();  // and Esc the cancel button
            return true;
        }
        QListWidgetItem* item = filFiles->currentItem();
        if (key->key() == Qt::Key_Delete && item && item->isSelected()) {
            const std::string name = item->text().toStdString();
            if (FileDialogDeleteFile(currentFolder_.toStdString(), name)) {
                txtFileName->clear();
                RefreshFiles();
            }
            Activate();
        }
        return true;  // the list never moves by keys
    }
    if (watched == dirDirectory->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The right button offers a return to the program folder. The answer lands in MsgResult,
        // which also carries the dialog's own result; closing without OK therefore sets it to 2
        // again.
        GameState& g = gs();
        ShowMessage(LangText(g.Language, 132, {}), LangText(g.Language, 131, {}), 540,
                    MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultNo);
        if (g.MsgResult == static_cast<int>(MsgAnswer::Yes)) SetFolder(Q(g.ProgramFolder));
        return true;
    }
    if (watched == txtFileName && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(txtFileName, &QLineEdit::selectAll, Qt::QueuedConnection);
    // A child without a cursor of its own would show the dialog's splitter cursor, so it is
    // dropped here.
    if (event->type() == QEvent::MouseMove && watched != this) unsetCursor();
    return QDialog::eventFilter(watched, event);
}

// Accepting, rejecting and the title bar's close button end here, so place, list width and folder
// are saved after a cancel too.
void frmFile::done(int r) {
    GameState& g = gs();
    if (r == QDialog::Rejected && !programClose_) g.MsgResult = 2;
    const FormRect place = FormGeometry(*this);
    g.FileFormLeft = place.left;
    g.FileFormTop = place.top;
    g.FileFormWidth = place.width;
    g.FileFormHeight = place.height;
    g.FileDirListWidth = dirDirectory->width();
    if (std::string* remembered = RememberedFolder(g.FileDialogKind))
        *remembered = currentFolder_.toStdString();
    // Cleared after the folder is stored, since RememberedFolder needs the kind to find where it
    // goes.
    g.FileDialogKind.clear();
    QDialog::done(r);
}

}  // namespace kv
