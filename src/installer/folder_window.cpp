/*
 * Lets the user choose the folder to install into and hands it on through the shared installer
 * state: MsgResult tells accept from cancel, and InstallFolder is written only on accept. Opening
 * a list entry or choosing a drive refills the list through SetFolderListPath, after which
 * FolderListChange copies the listed path into the text field. The text field alone decides the
 * result, because OKClick reads it and not the list. OKClick checks the text, creates a missing
 * folder, and ends the dialog only when the folder exists.
 */
#include "folder_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "dialog_keys.h"
#include "install_files.h"
#include "installer_helpers.h"
#include "installer_state.h"
#include "message_window.h"

namespace kvi {

namespace {

// With the closing slash, names can be appended directly and prefixes compared safely at folder
// borders. An empty text becomes "/".
QString WithSlash(QString folder) {
    if (!folder.endsWith(QChar('/'))) folder += QChar('/');
    return folder;
}

QLabel* PlainLabel(QWidget* parent, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

QString HomeFolder() { return WithSlash(QDir::homePath()); }

}  // namespace

// Both sides end in "/", so with the home folder "/home/ann/" the folder "/home/annex" counts as
// "/", while "/home/ann" itself counts as home. The comparison is textual: links are not resolved.
QString DriveOf(const QString& folder) {
    return WithSlash(folder).startsWith(HomeFolder()) ? HomeFolder() : QStringLiteral("/");
}

frmFile::frmFile(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFile"));
    setWindowTitle(QStringLiteral("Select folder to install Kestrova"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setFont(ArialFont(9, true));
    // The window is not shown yet, so the resize event arrives with the first show, when the child
    // widgets that resizeEvent moves exist.
    resize(488, 363);

    Label3 = PlainLabel(this, QStringLiteral("Dri&ve:"), QRect(16, 7, 161, 17));
    drvDrive = new QComboBox(this);
    drvDrive->setObjectName(QStringLiteral("drvDrive"));
    drvDrive->setGeometry(16, 24, 273, 23);
    drvDrive->setFrame(false);
    // The order of these two entries is fixed: FormLoad, SetDriveFor and DriveChange take index 0
    // for "/" and index 1 for the home folder.
    drvDrive->addItem(QStringLiteral("/"));
    drvDrive->addItem(HomeFolder());
    Label3->setBuddy(drvDrive);
    Label4 = PlainLabel(this, QStringLiteral("&Folder:"), QRect(16, 63, 161, 17));
    dirDirectory = new QListWidget(this);
    dirDirectory->setObjectName(QStringLiteral("dirDirectory"));
    dirDirectory->setGeometry(16, 80, 273, 210);
    dirDirectory->setFrameShape(QFrame::NoFrame);
    Label4->setBuddy(dirDirectory);
    Label1 = PlainLabel(this, QStringLiteral("Install to folder:"), QRect(16, 303, 161, 17));
    txtInstallFolder = new QLineEdit(HomeFolder() + QStringLiteral("Kestrova"), this);
    txtInstallFolder->setObjectName(QStringLiteral("txtInstallFolder"));
    txtInstallFolder->setGeometry(16, 320, 457, 24);
    txtInstallFolder->setFrame(false);
    txtInstallFolder->installEventFilter(this);

    cmdOK = new QPushButton(QStringLiteral("&Install"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(312, 24, 161, 25);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(312, 64, 161, 25);

    picInstructions = new QWidget(this);
    picInstructions->setGeometry(312, 112, 161, 177);
    picInstructions->setAutoFillBackground(true);
    QPalette blue = picInstructions->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    blue.setColor(QPalette::WindowText, Qt::white);
    picInstructions->setPalette(blue);
    Label7 = PlainLabel(picInstructions,
                        QStringLiteral("Please choose a folder in which to install Kestrova."),
                        QRect(8, 8, 137, 49));
    lblDefaultFolderEntered = PlainLabel(
        picInstructions,
        QStringLiteral(
            "The default folder ~/\u2060Kestrova may already be entered below but you may "
            "choose another or enter a new one if you like."),
        QRect(8, 72, 137, 97));
    for (QLabel* l : {Label7, lblDefaultFolderEntered}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
    }

    connect(drvDrive, &QComboBox::activated, this, [this] { DriveChange(); });
    // A single click does not open the clicked entry. It puts the folder already listed back into
    // the text field; opening takes an activation, handled next.
    connect(dirDirectory, &QListWidget::itemClicked, this, [this] { FolderListChange(); });
    connect(dirDirectory, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The path is taken out of the item before the call, because SetFolderListPath clears the
        // list and thereby deletes the item.
        if (SetFolderListPath(item->data(Qt::UserRole).toString())) FolderListChange();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    kv::UseFormKeys(*this, cmdCancel);  // OK the default button (Enter), Cancel the cancel one
    new KeyPreview(*this, [this](QKeyEvent& key) { return FormKeyDown(key); });
    // Comes last because it fills the drive and folder lists created above.
    FormLoad();
}

// Sets the starting state without touching the text field, which keeps the suggestion from the
// constructor even when the list falls back to another folder.
void frmFile::FormLoad() {
    FolderListLoading = true;
    CenterFormOnScreen(*this);
    const QString home = HomeFolder();
    const QString standard = home + QStringLiteral("Kestrova/");
    // Setting the index from code does not emit activated, so DriveChange does not run here.
    drvDrive->setCurrentIndex(1);
    // The folder of an earlier install when there is one, else the home folder.
    if (!QFileInfo(standard).isDir() || !SetFolderListPath(standard)) {
        // When the home folder cannot be listed either, the installer's own folder is shown and
        // the drive entry is matched to it.
        if (!SetFolderListPath(home)) {
            SetFolderListPath(Installer().SourceFolder);
            SetDriveFor(Installer().SourceFolder);
        }
    }
    // Cancel is the answer until OKClick succeeds, since RunInstallation looks at MsgResult and
    // not at the value exec returns.
    Installer().MsgResult = kAnswerCancel;
    FolderListLoading = false;
}

bool frmFile::SetFolderListPath(const QString& folder) {
    const QString path = WithSlash(QDir::cleanPath(folder));
    QDir dir(path);
    // Tested before anything changes, so after a false result dirPath_ and the list still show the
    // previous folder. DriveChange relies on this to restore its selection.
    if (!dir.exists() || !QFileInfo(path).isReadable()) return false;
    dirPath_ = path;
    dirDirectory->clear();
    // The open folders from the root down, then the folders inside the current one.
    QStringList parts = path.split(QChar('/'), Qt::SkipEmptyParts);
    QString at = QStringLiteral("/");
    // Each item carries its full path as data, so the indented caption is never parsed. Giving the
    // list as parent appends the item and makes the list its owner.
    auto add = [this](const QString& caption, const QString& full, int depth) {
        auto* item = new QListWidgetItem(QString(depth * 2, QChar(' ')) + caption, dirDirectory);
        item->setData(Qt::UserRole, full);
        return item;
    };
    add(QStringLiteral("/"), at, 0);
    for (int i = 0; i < parts.size(); ++i) {
        at += parts[i] + QChar('/');
        add(parts[i], at, i + 1);
    }
    // Done before the subfolders are added, while the last row is still the current folder itself.
    dirDirectory->setCurrentRow(dirDirectory->count() - 1);
    // For "/home/ann/" there are two parts: "/" has depth 0, "home" 1, "ann" 2, and the subfolders
    // get depth 3, which is six blanks. Hidden folders are not listed, as the filter does not ask
    // for them.
    const int depth = static_cast<int>(parts.size()) + 1;
    const QStringList children =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) add(child, path + child + QChar('/'), depth);
    return true;
}

void frmFile::SetDriveFor(const QString& folder) {
    drvDrive->setCurrentIndex(DriveOf(folder) == QLatin1String("/") ? 0 : 1);
}

// The closing slash is dropped for display, so "/home/ann/" is shown as "/home/ann". The root
// keeps its slash, or the field would become empty.
void frmFile::FolderListChange() {
    if (FolderListLoading) return;
    QString shown = dirPath_;
    if (shown.size() > 1 && shown.endsWith(QChar('/'))) shown.chop(1);
    txtInstallFolder->setText(shown);
}

void frmFile::DriveChange() {
    const QString drive = drvDrive->currentIndex() == 0 ? QStringLiteral("/") : HomeFolder();
    if (SetFolderListPath(drive)) {
        FolderListChange();
        return;
    }
    Installer().LastErrorText = ErrorText(QStringLiteral("Device unavailable"), 68,
                                          QStringLiteral("Form File Drive Change"));
    InstallerMessage(QStringLiteral("Drive not ready or not available."), QStringLiteral("Error"),
                     kMsgOK | kMsgInfoIcon);
    // dirPath_ still names the last folder that could be listed, so the drive entry goes back to
    // match the list.
    SetDriveFor(dirPath_);
}

bool frmFile::FormKeyDown(QKeyEvent& key) {
    // Masking leaves out other modifier bits, such as the keypad one. Alt must be held alone:
    // Ctrl+Alt+D is not taken.
    const Qt::KeyboardModifiers mods =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods != Qt::AltModifier) return false;
    QWidget* target = nullptr;
    // Alt+D and Alt+N have no underlined letter in the labels, so this is where they get their
    // effect.
    if (key.key() == Qt::Key_D) target = dirDirectory;
    if (key.key() == Qt::Key_V) target = drvDrive;
    if (key.key() == Qt::Key_N) target = txtInstallFolder;
    if (target == nullptr) return false;
    QApplication::processEvents();
    target->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void frmFile::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width(), h = height();
    if (w > 490) {
        cmdOK->move(w - cmdOK->width() - 15, cmdOK->y());
        cmdCancel->move(cmdOK->x(), cmdCancel->y());
        picInstructions->move(w - picInstructions->width() - 15, picInstructions->y());
        // The panel has to be moved first, because the list width follows from its place. At a
        // width of 600 the panel lands at 600 - 161 - 15 = 424 and the list becomes 424 - 16 - 15
        // = 393 wide.
        const int listWidth = picInstructions->x() - dirDirectory->x() - 15;
        for (QWidget* c : {static_cast<QWidget*>(dirDirectory), static_cast<QWidget*>(Label4),
                           static_cast<QWidget*>(Label3), static_cast<QWidget*>(drvDrive)})
            c->resize(listWidth, c->height());
        txtInstallFolder->resize(w - txtInstallFolder->x() - 15, txtInstallFolder->height());
    }
    // Worked out from the bottom up: text field, its label, then the list height. At the starting
    // height of 363 the field goes to y 324, the label to 307, and the list becomes 217 high.
    if (h > 360) {
        txtInstallFolder->move(txtInstallFolder->x(), h - txtInstallFolder->height() - 15);
        Label1->move(Label1->x(), txtInstallFolder->y() - 17);
        dirDirectory->resize(dirDirectory->width(), Label1->y() - dirDirectory->y() - 10);
    }
    // The frames are painted on the dialog and not by the fields, so moved fields need the dialog
    // repainted.
    update();
}

// These three fields have their own frames switched off; their border is drawn here from their
// current positions.
void frmFile::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    for (const QWidget* c : {static_cast<QWidget*>(txtInstallFolder),
                             static_cast<QWidget*>(drvDrive), static_cast<QWidget*>(dirDirectory)})
        DrawInsetFrame(p, 2, c->x(), c->width(), c->y(), c->height());
}

bool frmFile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInstallFolder && event->type() == QEvent::FocusIn)
        txtInstallFolder->selectAll();
    // The focus event is passed on after the selection, so the field still handles it as usual.
    return QDialog::eventFilter(watched, event);
}

// Escape and closing the window end in reject, so they record the same answer as the Cancel
// button. CancelClick must therefore call done and not reject, or the two would call each other
// endlessly.
void frmFile::reject() { CancelClick(); }

void frmFile::CancelClick() {
    Installer().MsgResult = kAnswerCancel;
    done(kAnswerCancel);
}

void frmFile::OKClick() {
    InstallerState& s = Installer();
    // After a refusal the user is back in the field and can correct the entry.
    txtInstallFolder->setFocus();
    const QString typed = txtInstallFolder->text().trimmed();
    if (typed.isEmpty()) {
        InstallerMessage(QStringLiteral("Please select or enter a folder name."),
                         QStringLiteral("Missing folder name"), kMsgOK | kMsgStopIcon);
        return;
    }
    auto folderError = [&](const QString& description, int number, const QString& reason) {
        AppendLastError(description, number, QStringLiteral("cmdOK frmFile"));
        InstallerMessage(reason + QStringLiteral("\rPlease choose another."),
                         QStringLiteral("Folder error"), kMsgOK | kMsgStopIcon);
    };
    const QString folder = ExpandFolderText(typed);
    // Text that is not a full path expands to nothing. The typed text is passed instead, so
    // "games/kv" is refused for its missing "/" or "~".
    const QString reason = RefusalReason(folder.isEmpty() ? typed : folder, s.SourceFolder);
    if (!reason.isEmpty()) {
        folderError(QStringLiteral("Permission denied"), 70, reason);
        return;
    }
    const QFileInfo info(folder);
    if (!info.isDir()) {
        // One level only: the parent must exist already.
        const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
        const QString created = QStringLiteral("Unable to create the folder entered.");
        // Without the closing slash the link itself is examined: one that leads nowhere does not
        // count as existing, yet it occupies the name.
        if (info.exists() || QFileInfo(folder.chopped(1)).isSymLink()) {
            folderError(QStringLiteral("Path/File access error"), 75, created);
            return;
        }
        if (!QFileInfo(parent).isDir()) {
            folderError(QStringLiteral("Path not found"), 76, created);
            return;
        }
        // Cleaning removes the closing slash, so "/home/ann/kv/" yields the name "kv" and the
        // parent "/home/ann". With the slash left on, the name would be empty.
        if (!QDir(parent).mkdir(QFileInfo(QDir::cleanPath(folder)).fileName())) {
            folderError(QStringLiteral("Path/File access error"), 75, created);
            return;
        }
    }
    // Set only after all checks have passed. The stored folder ends in "/", which RunInstallation
    // and CreateShortcut count on when they append names.
    s.MsgResult = kAnswerOK;
    s.InstallFolder = folder;
    done(kAnswerOK);
}

}  // namespace kvi
