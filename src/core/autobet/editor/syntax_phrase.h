// Choosing and dropping syntax-list phrases into a script: the pending phrase that a
// list's button arms, where a released button lands, and where a dropped-down list
// goes. The editor keeps its own copy of the armed text, so what a click inserts is the
// phrase armed, whatever the clipboard holds by then.
#pragma once

#include <optional>
#include <string>

#include "autobet/editor/syntax_lists.h"

namespace kv::editor {

class ClipboardPort;

class PendingPhrase {
public:
    // Arms the phrase of a list's label: its insertion text (the statement skeletons
    // expanded) is kept here and put on the clipboard as plain text (when there is one).
    void Arm(SyntaxList list, const std::string& label, ClipboardPort* clipboard);
    void End() { pending_ = false; }
    bool Pending() const { return pending_; }
    SyntaxList List() const { return list_; }
    // The text a click inserts.
    const std::string& Text() const { return text_; }

private:
    bool pending_ = false;
    SyntaxList list_ = SyntaxList::kLogic;
    std::string text_;
};

struct PixelBox {
    int left = 0, top = 0, width = 0, height = 0;
};
struct PixelPoint {
    int x = 0, y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A pressed button released at (x, y), relative to the button's top left: the point in
// the script area's pixels when it lies over the script area (its edges included),
// nothing when it lies on the button itself or anywhere else. Both boxes are in the
// window's pixels.
std::optional<PixelPoint> ReleaseInScriptArea(const PixelBox& button, const PixelBox& scriptArea,
                                              int x, int y);

// A dropped-down list opens upwards from its label box: `rows` rows of `rowHeight`
// pixels and two more, but no taller than the label box's top, its bottom edge one
// pixel below the label box's top edge.
struct DroppedListPlace {
    int top = 0, height = 0;
};
DroppedListPlace PlaceDroppedList(int rows, int rowHeight, int labelBoxTop);

}  // namespace kv::editor
