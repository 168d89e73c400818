// frmFindReplace: the script editor's find and replace dialog. It searches the editor's
// working copy line by line and shows what it found through the editor's selection; its
// find and replace histories outlive it for the run of the program.
#pragma once

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

#include "ports/window_registry.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kv {

class frmAutoBet;

class frmFindReplace : public QDialog, public OpenWindow {
public:
    explicit frmFindReplace(frmAutoBet& editor);
    ~frmFindReplace() override;

    void Form_Load();
    void cmdCancel_Click() { close(); }
    void cmdFindNext_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();
    void cmdHelp_Click();
    void ReloadWindow() override { Form_Load(); }

    // The Find box's text, and setting it.
    std::string FindText() const;
    void SetFindText(const std::string& text);
    std::string ReplaceText() const;
    // A box's drop-down list, and the list written back (its text kept).
    static std::vector<std::string> ListOf(const QComboBox* box);
    static void SetList(QComboBox* box, const std::vector<std::string>& list);

    QLabel* lblFind = nullptr;
    QComboBox* cmbFind = nullptr;
    QLabel* lblReplace = nullptr;
    QComboBox* cmbReplace = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QGroupBox* frameDirection = nullptr;
    QRadioButton* optDirection[2] = {};
    QPushButton* cmdFindNext = nullptr;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdReplaceAll = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetFindReplaceCaptions();
    void LayOut();
    void StoreHistories();
    void RestoreHistories();

    frmAutoBet& editor_;
    bool closed_ = false;
    WindowRegistry::Registration registration_;
};

// The loaded dialog, or null; loading it (without showing) when asked to.
frmFindReplace* FindReplaceWindow();
frmFindReplace* LoadFindReplace(frmAutoBet& editor);

}  // namespace kv
