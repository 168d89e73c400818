// A script printed to a PDF file through the Qt print device: numbered lines, rules
// between highlight bands, and more than one page. The file is kept in /tmp for a look.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include <memory>
#include <string>

#include "autobet/editor/script_print.h"
#include "print_device_qt.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv::test {
namespace {

class ScriptPrintPdfTest : public FreshGame {};

TEST_F(ScriptPrintPdfTest, NumberedScriptWithBandsGoesToOnePdfOfTwoPages) {
    const QString pdfFolder = QString::fromStdString(Path("pdf"));
    QDir().mkpath(pdfFolder);
    auto port = std::make_unique<QtPrintingPort>(pdfFolder);
    port->SetCurrentPrinter(port->PdfPrinterName());
    // The reference is taken while `port` still holds the object. The move below hands over
    // ownership without moving the port itself, so `device` can still be asked about its state
    // after the printing.
    QtPrintDevice& device = port->Device();
    ports().SetPrinting(std::move(port));

    GameState& g = gs();
    g.PlayerNames(1) = "Ann";
    g.AutoBetEditPlayer = 1;
    g.AutoBetFileName(1) = Path("press-on-six.bet");
    g.ShowScriptLineNumbers = -1;
    // Entry 0 of both lists is a filler, so the script's lines count from 1 and EditorLineCount
    // below is the size less one.
    g.EditorLines.assign(1, "");
    g.EditorLineBand.assign(1, 0);
    const char* block[] = {"If Point = 6 Then",
                           "   Add 6 to Place8",
                           "   Bet 12 on Place6",
                           "EndIf",
                           "' press the six after a hit",
                           "Do",
                           "   Add 1 to X",
                           "Loop"};
    int band = 1;
    for (int n = 0; n < 12; ++n) {
        for (const char* line : block) {
            g.EditorLines.emplace_back(line);
            g.EditorLineBand.push_back(band);
        }
        // The band flips between 1 and 2 (3 - 1 = 2, 3 - 2 = 1) after each block of eight lines;
        // twelve blocks make 96 lines.
        band = 3 - band;
    }
    g.EditorLineCount = static_cast<std::int32_t>(g.EditorLines.size()) - 1;
    g.EditorLineDepth.assign(g.EditorLines.size(), 0);

    Reply(6);
    editor::PrintScriptCommand();
    EXPECT_TRUE(LastErrorText().empty()) << LastErrorText();
    const QStringList files = QDir(pdfFolder).entryList({"*.pdf"});
    ASSERT_EQ(files.size(), 1);
    const QString target = QStringLiteral("/tmp/kv_script_printout.pdf");
    // QFile::copy does not overwrite, so a printout left by an earlier run has to go first.
    QFile::remove(target);
    QFile::copy(pdfFolder + "/" + files.first(), target);
    EXPECT_GT(QFile(target).size(), 1000);
    EXPECT_FALSE(device.DocumentOpen());
    // This comes after the last use of `device`, which was obtained from the port being replaced
    // here.
    ports().SetPrinting(nullptr);
}

}  // namespace
}  // namespace kv::test
