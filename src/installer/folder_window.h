// The folder dialog: the user picks or types the folder to install into.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kvi {

class frmFile : public QDialog {
public:
    explicit frmFile(QWidget* parent = nullptr);

    // The folder the folder list shows, ending in "/".
    QString FolderListPath() const { return dirPath_; }
    // Shows a folder in the folder list; false when it is not a readable folder.
    bool SetFolderListPath(const QString& folder);

    QLabel* Label3 = nullptr;
    QComboBox* drvDrive = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* dirDirectory = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtInstallFolder = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QWidget* picInstructions = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblDefaultFolderEntered = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void FormLoad();
    bool FormKeyDown(QKeyEvent& key);
    void DriveChange();
    void FolderListChange();
    void OKClick();
    void CancelClick();
    void SetDriveFor(const QString& folder);

    QString dirPath_;
    bool FolderListLoading = false;
};

// The drive-list entry a folder lies on: the home folder or "/".
QString DriveOf(const QString& folder);

}  // namespace kvi
