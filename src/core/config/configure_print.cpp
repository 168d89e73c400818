/*
 * Runs the print command of the configuration window: a click chooses which table to draw, and a
 * shared frame handles confirmation, pointer, document and errors. The page function only draws on
 * the printer it is given; the frame ends the document or discards it.
 */
#include "config/configure_print.h"

#include <exception>

#include "config/configure_actions.h"
#include "config/configure_messages.h"
#include "config/table_printouts.h"
#include "ports/lang_text.h"
#include "ports/ports.h"
#include "rules/advantage_printout.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/show_message.h"
#include "ui/message_box.h"

namespace kv {

void PrintAdvPayClick() {
    // The tab is read when the page is drawn, after the confirmation.
    RunConfigurePrint("frmConfigure mnuPrintAdvPay", [](PrintDevice& printer) {
        if (gs().ConfigureTab == kTabAdvantage)
            PrintAdvantageTable(printer);
        else
            PrintPayoffTables(printer);
    });
}

void RunConfigurePrint(const char* where, const std::function<void(PrintDevice&)>& page) {
    GameState& g = gs();
    g.MsgHelpId = 130;
    // Declining leaves before the pointer changes, so there is nothing to undo.
    if (!ConfirmPrint()) return;
    ScreenPort& screen = ports().Screen();
    PrintDevice& printer = ports().Printing().Printer();
    screen.SetMousePointer(MousePointer::Hourglass);
    try {
        page(printer);
        if (printer.DocumentOpen()) printer.EndDoc();
        screen.SetMousePointer(MousePointer::Default);
    } catch (const std::exception& e) {
        RecordError(e, where);
        // A half-built page is never sent by a later printout.
        try {
            // A failure while discarding is swallowed so that the pointer is still restored and
            // the message still appears.
            if (printer.DocumentOpen()) printer.KillDoc();
        } catch (const std::exception&) {
        }
        screen.SetMousePointer(MousePointer::Default);
        ShowMessage(GetConfigureMessage(36), LangText(g.Language, 37, {}), 210,
                    MsgFlags::OK | MsgFlags::IconStop);
    }
}

}  // namespace kv
