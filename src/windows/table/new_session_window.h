// frmNew: the "New Session" dialog. It asks what a new session keeps of the old one and,
// on OK, starts it; Cancel leaves the game as it is.
#pragma once

#include <QDialog>

#include <array>

#include "table/new_session_dialog.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace kv {

class frmNew : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog: captions, sizes and the starting options for the game as it is.
    explicit frmNew(QWidget* parent = nullptr);

    QCheckBox* chkPreserveCheckstacks = nullptr;
    QCheckBox* chkPreservePrevSessions = nullptr;
    QCheckBox* chkPreserveSessionsLogs = nullptr;
    QCheckBox* chkPreserveAutoBets = nullptr;
    QCheckBox* chkPreserveDiceRollFile = nullptr;
    std::array<QRadioButton*, 2> optRewind{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    // The new session OK starts (StartNewSession unless replaced).
    StartNewSessionCall startNewSession;

    // The options as the controls show them.
    NewSessionChoice Choice() const;
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

private:
    void FormLoad();
};

// Shows the dialog modally over `parent`. True when OK started a new session; false
// after Cancel, which leaves MsgResult at 2.
bool ShowNewSessionDialog(QWidget* parent);

}  // namespace kv
