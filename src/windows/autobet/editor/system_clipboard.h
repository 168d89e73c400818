// The script editor's clipboard on the system clipboard: plain text, and Rich Text
// Format data under the "text/rtf" type.
#pragma once

#include "autobet/editor/editor_model.h"

namespace kv {

class SystemClipboard : public editor::ClipboardPort {
public:
    std::string PlainText() const override;
    std::string RichText() const override;
    void SetPlainText(const std::string& text) override;
};

}  // namespace kv
