// frmEventsLog: pages through the events log by its line index, searches it, switches
// the recording and its classes, and starts, opens, renames and prints logs.
#pragma once

#include <QImage>
#include <QPointer>

#include <cstdint>
#include <string>
#include <vector>

#include "logs/log_window_base.h"
#include "ui/paced_refresh.h"

class QAction;
class QMenu;
class QPushButton;
class QScrollBar;

namespace kv {

// The page of the events log as the window shows it: lines from the top line on, in the
// log's colours with the roll total boxed in light cyan, shifted left by hOffset pixels.
// Drawn into `page`, which keeps its pixels' room when it has the size already.
void DrawEventsLogPage(QImage& page, const std::vector<std::string>& lines, const QFont& font,
                       int width, int height, int hOffset);

class frmEventsLog : public LogWindowBase {
    Q_OBJECT
public:
    explicit frmEventsLog(QWidget* owner = nullptr);
    ~frmEventsLog() override;

    void Form_Load();
    void Form_Resize() override;
    // The redraw of the page (the window's Refresh).
    void Redraw();
    // Finds the text from the top line on, over every line of the log (a page left for
    // the next frame is drawn first, so that the lines of the rolls since count).
    void Find(int searchDirection);
    // The Print command, over every line of the log.
    void mnuPrint_Click();

    // After a roll (and the other lines written while the window is open): the redraw,
    // at the screen's next frame while Hyper-Drive rolls.
    void RefreshWindow() override { refresh_.Refresh(); }
    void ComposeWindow() override { refresh_.ComposeNow(); }
    void ReloadWindow() override { Form_Load(); }

    const QImage& PagePicture() const { return page_; }
    std::int32_t LogLineCount() const { return logLineCount_; }
    std::int32_t LogLineHeight() const { return logLineHeight_; }
    QFont LogFont() const;

    QPushButton* cmdRecordEvents = nullptr;
    QWidget* picEventsLog = nullptr;
    QScrollBar* vsbEventsLog = nullptr;
    QScrollBar* hsbEventslog = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuPrint = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuRecord = nullptr;
    QAction* mnuRecordAll = nullptr;
    QAction* mnuDeselectAllEvents = nullptr;
    QAction* mnuRecordClass[8] = {};
    QAction* mnuClearLog = nullptr;
    QAction* mnuKeepLatestRollOnTop = nullptr;
    QMenu* mnuFont = nullptr;
    QAction* mnuFontItalic = nullptr;
    QAction* mnuFontBold = nullptr;
    QAction* mnuFontSize[3] = {};
    QAction* mnuFind = nullptr;
    QAction* mnuFindNext = nullptr;
    QAction* mnuFindPrevious = nullptr;
    QAction* mnuHelp = nullptr;

    // Commands.
    void cmdRecordEvents_Click();
    void mnuFontSize_Click(int index);
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSaveAs_Click();
    void mnuFind_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LoadCaptions();
    void ShowRecordState();
    void ShowCaption(bool fromLanguage);
    void VerticalScrolled(int value);
    void ResetToFirstLine();
    bool SaveAs();

    QImage page_;
    QImage background_;
    std::int32_t logLineCount_ = 0;
    std::int32_t logLineHeight_ = 15;
    std::string logSearchText_;
    bool scrollBarBusy_ = false;
    bool recordingShown_ = false;  // what the Active/Inactive button shows
    PacedRefresh refresh_{[this] { Redraw(); }};
};

frmEventsLog* EventsLogWindow();
// Opens the window (or brings the open one forward).
frmEventsLog* ShowEventsLog(QWidget* owner);
// Puts the window's routines into the game's hooks.
void InstallEventsLogWindow();

}  // namespace kv
