// The script editor's own texts in the six languages: the captions of its menus and
// buttons, its numbered messages, and the captions of its find and replace dialog.
// Texts it shares with other windows come from LangText.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ports/language.h"

namespace kv::editor {

// One translated caption: the control's name, its index in a control array (-1 for a
// single control) and the text in each language.
struct EditorCaption {
    const char* control;
    int index;
    const char* text[kLanguageCount];
};

// The 41 captions of the editor window (35 menu items, 6 buttons) in the order they are
// set. The three font size items carry the text alone; FontSizeCaption adds the key.
std::span<const EditorCaption> EditorCaptions();

// The caption of the font size item 0 (smaller), 1 (normal) or 2 (larger): the text, a
// tab and the key label ("Ctrl -", "Ctrl 0", "Ctrl +"). Empty outside 0 to 5 or 0 to 2.
std::string FontSizeCaption(LanguageId language, int index);

// Editor text 1 to 13 in `language`. Texts 3 and 4 write the lines of the selection
// (selStartY, selEndY) as plain numbers; texts 6 and 8 end with the question "Do you
// want to stop auto-betting?" (stopQuestion, LangText 145 of the language). Empty for a
// number outside 1 to 13 or a language outside 0 to 5.
std::string EditorText(LanguageId language, std::int32_t number, std::int32_t selStartY,
                       std::int32_t selEndY, const std::string& stopQuestion);

// The find and replace dialog's captions, in the order they are set: the dialog itself
// ("frmFindReplace"), lblFind, lblReplace, chkMatchCase, frameDirection, optDirection 0
// and 1, cmdFindNext, cmdReplace, cmdReplaceAll, cmdHelp.
std::span<const EditorCaption> FindReplaceCaptions();

}  // namespace kv::editor
