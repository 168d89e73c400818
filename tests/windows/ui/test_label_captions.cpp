// The captions the windows' labels show, in every language: "&" marks an access key,
// which a label shows as an underlined letter when it has a control to move the focus
// to; a label without one shows no mark at all.
#include <QDialog>
#include <QLabel>
#include <QTextDocument>

#include <vector>

#include "autobet/editor/find_replace_window.h"
#include "autobet/editor/permissions_window.h"
#include "autobet/hot_keys_window.h"
#include "autoplay/auto_play_window.h"
#include "config/configure_window.h"
#include "installed_game.h"
#include "logs/log_windows.h"
#include "rollfiles/dice_roll_files_window.h"
#include "state/show_message.h"
#include "stats/stats_windows_install.h"
#include "ui/palette_window.h"

namespace kv::test {
namespace {

// The labels of `window` whose shown text prints a mark: without a buddy a label shows
// its text as it is, so "&" before a letter (or a second "&") is printed.
void CollectPrintedMarks(QWidget& window, int language, std::vector<std::string>& found) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) continue;
        const QString text = label->text();
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            continue;
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == '&' && !text[i + 1].isSpace()) {
                found.push_back("language " + std::to_string(language) + ", " +
                                window.objectName().toStdString() + "." +
                                label->objectName().toStdString() + ": \"" + text.toStdString() +
                                "\"");
                break;
            }
        }
    }
}

class LabelCaptions : public InstalledGame {};

TEST_F(LabelCaptions, NoLabelPrintsAnAccessKeyMarkInAnyLanguage) {
    StartUp();
    Seat(1, "Ann", 1000);
    GameState& g = gs();
    g.Shooter = 1;
    // The windows that stay open: each loads its captions again when the language changes.
    QWidget* table = &Table();
    ShowHotKeys(table);
    ShowAutoPlayWindow(table, false);
    frmAutoBet* editor = ShowAutoBetWindow(table, false);
    ASSERT_NE(editor, nullptr);
    LoadFindReplace(*editor)->show();
    OpenSessionsLogWindow(table);
    OpenEventsLogWindow(table);
    ShowDiceRollFiles(table);
    for (auto open :
         {RollTotalsMenuCommand, RollFreqsMenuCommand, SummaryMenuCommand, HandsMenuCommand,
          BetResultsMenuCommand, BankrollMenuCommand, BetTrendsMenuCommand, CheckStacksMenuCommand})
        open();
    // The modal windows, opened in each language and closed once read.
    const std::vector<std::function<void()>> dialogs = {
        [] { ShowAboutBox(); },
        [table] { frmConfigure::ShowConfigure(table); },
        [table] {
            gs().ColorPalMode = 1;
            ShowColorPalette(table);
        },
        [table] { ShowPermissionsWindow(table); },
        [table] { AskGameFile(table, "Open session file", 136, 105); },
        [] { ShowMessage("Notice", "Notice", 0, 0x10049); },
    };

    std::vector<std::string> found;
    for (int language = 0; language <= 5; ++language) {
        g.Language = language;
        ReloadOpenForms();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) CollectPrintedMarks(*w, language, found);
        }
        ModalResponder readAndClose([&](QWidget& modal) {
            CollectPrintedMarks(modal, language, found);
            if (auto* about = qobject_cast<frmAbout*>(&modal)) {
                about->cmdAboutOK->click();
            } else if (auto* box = qobject_cast<frmMsg*>(&modal)) {
                ClickFirstShown(*box, {0});
            } else if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
                dialog->reject();
            }
        });
        for (const auto& open : dialogs) open();
    }
    std::string all;
    for (const std::string& f : found) all += f + "\n";
    EXPECT_TRUE(found.empty()) << all;
}

}  // namespace
}  // namespace kv::test
