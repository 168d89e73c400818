// The script editor in the program as main() builds it, under the program's own message box.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <string>

#include "autobet/editor/script_area.h"
#include "installed_game.h"
#include "script_picture_rows.h"

namespace kv::test {
namespace {

class EditorInProgram : public InstalledGame {};

// Check Script selects the faulty span and names it in a message: the span stays drawn
// selected behind the message, for the editor's active control is still the script.
TEST_F(EditorInProgram, CheckScriptsFaultShowsSelectedBehindItsMessage) {
    StartUp();
    Seat(1, "Ann", 1000);
    gs().ScriptLines(1) = {"", "x = 1"};
    frmAutoBet* w = ShowAutoBetWindow(&Table(), false);
    ASSERT_NE(w, nullptr);
    w->resize(900, 520);
    w->activateWindow();
    w->picLoggedBets->setFocus();
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != w)
        GTEST_SKIP() << "this platform does not activate windows";

    std::string title;
    editor::EditorSelection span{};
    QImage behind;
    bool messageWasActive = false;
    ModalResponder answers([&](QWidget& modal) {
        auto* box = qobject_cast<frmMsg*>(&modal);
        if (box == nullptr) return;
        QCoreApplication::processEvents();
        title = box->windowTitle().toStdString();
        messageWasActive = QApplication::activeWindow() == box;
        span = w->CurrentSelection();
        behind = w->picLoggedBets->Shown();
        ClickFirstShown(*box, {0, 2});
    });
    w->cmdCheckScript->click();

    EXPECT_EQ(title, "Auto-bet script error in line 1");
    EXPECT_TRUE(messageWasActive);
    ASSERT_EQ(span.SelStartY, 1);
    ASSERT_EQ(span.SelEndY, 1);
    ASSERT_LT(span.SelStartX, span.SelEndX);
    // The span, on the first line, is a blue box from its first column to its last.
    const int lh = w->LineHeight();
    const double s = w->picLoggedBets->Metrics().charWidth;
    const int from = static_cast<int>(4 + span.SelStartX * s),
              to = static_cast<int>(4 + span.SelEndX * s);
    EXPECT_TRUE(RowHas(behind, 0, lh, QColor(0, 0, 255), from, to));
    // Another control of the editor taking the focus hides it.
    w->activateWindow();
    QCoreApplication::processEvents();
    w->cmbPlayer->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(RowHas(w->picLoggedBets->Shown(), 0, lh, QColor(0, 0, 255), from, to));
}

}  // namespace
}  // namespace kv::test
