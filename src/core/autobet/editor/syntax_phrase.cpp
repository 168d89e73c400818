/*
 * Keeps the armed phrase and does the pixel arithmetic for button releases and lists that open
 * upwards.
 */
#include "autobet/editor/syntax_phrase.h"

#include "autobet/editor/editor_model.h"

namespace kv::editor {

void PendingPhrase::Arm(SyntaxList list, const std::string& label, ClipboardPort* clipboard) {
    list_ = list;
    text_ = InsertionText(label);
    pending_ = true;
    if (clipboard != nullptr) clipboard->SetPlainText(text_);
}

std::optional<PixelPoint> ReleaseInScriptArea(const PixelBox& button, const PixelBox& scriptArea,
                                              int x, int y) {
    if (x >= 0 && x <= button.width && y >= 0 && y <= button.height) return std::nullopt;
    // With the button's left at 300, the area's at 100 and x at -50, at.x is 150.
    const PixelPoint at{button.left + x - scriptArea.left, button.top + y - scriptArea.top};
    if (at.x < 0 || at.x > scriptArea.width || at.y < 0 || at.y > scriptArea.height)
        return std::nullopt;
    return at;
}

DroppedListPlace PlaceDroppedList(int rows, int rowHeight, int labelBoxTop) {
    int height = rows * rowHeight + 2;
    // Twenty rows of 13 pixels need 262; with labelBoxTop 200 the height becomes 200 and top 1.
    if (height > labelBoxTop) height = labelBoxTop;
    return {labelBoxTop - height + 1, height};
}

}  // namespace kv::editor
