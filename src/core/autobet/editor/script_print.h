// Printing the script the editor shows: every line of the working copy, unsaved
// changes included, with a heading on each page (title and page number, date and time,
// the script's file name), optional line numbers in a framed column, and a thin rule
// wherever the highlight band of the lines changes.
#pragma once

namespace kv {
class PrintDevice;
}

namespace kv::editor {

// Lays the shown seat's working copy (EditorLines 1 to EditorLineCount with their bands,
// ShowScriptLineNumbers, the seat's AutoBetFileName) out on the printer as one
// document and ends it, so that it goes to the printer. Ends a document still open
// first. A printer failure raises and leaves the document open for the caller.
void PrintScriptDocument(PrintDevice& printer);

// The File menu's Print: asks "Confirm ready to print?" with the choice of printer
// (help topic 220), then prints under the hourglass pointer. A printout that fails is
// thrown away, not left to go out with the next one; the failure is recorded in
// LastErrorText and told. Changes nothing in the editor or the game.
void PrintScriptCommand();

}  // namespace kv::editor
