// frmFile: the game's own file dialog. The caller sets FileDialogKind and
// FileDialogName, creates the window (which loads it), sets Tag to the operation, the
// caption and the filter entries, selects the first entry, shows it modally and reads
// MsgResult and FileDialogPath.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kv {

class frmFile : public QDialog {
    Q_OBJECT
public:
    explicit frmFile(QWidget* parent = nullptr);

    // The operation OK carries out; the window's own name until a caller sets it.
    QString Tag = QStringLiteral("frmFile");
    // The help topic of the window and its Help button.
    void SetHelpContext(int topic) { helpContext_ = topic; }

    // The folder the lists show, with its trailing "/".
    QString CurrentFolder() const { return currentFolder_; }
    void SetFolder(const QString& folder);
    QString Pattern() const { return pattern_; }
    QString DefaultExtension() const { return defaultExtension_; }

    // Controls, by their names.
    QLabel* lblFolder = nullptr;
    QListWidget* dirDirectory = nullptr;
    QLabel* lblDrive = nullptr;
    QComboBox* drvDrive = nullptr;
    QLabel* lblFilename = nullptr;
    QLineEdit* txtFileName = nullptr;
    QListWidget* filFiles = nullptr;
    QLabel* lblFiletype = nullptr;
    QComboBox* cmbFileTypes = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;

private:
    void FormLoad();
    void SetCaptions();
    void Activate();
    void FillFolders();
    void RefreshFiles();
    void NameBoxStep();
    void ResizeLayout();
    void SetPattern(const QString& pattern);
    bool OverSplitter(QPoint at) const;
    void ChangeDrive(int index);

    QString currentFolder_;
    QString pattern_ = QStringLiteral("*.rol");
    QString defaultExtension_;
    int helpContext_ = 105;
    int splitterLastX_ = 0;
    bool dragging_ = false;
    bool programClose_ = false;
    bool settingDrive_ = false;
};

}  // namespace kv
