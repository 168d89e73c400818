/*
 * Keeps text and colour together in one map entry for a label and index, so setting either one
 * creates the entry and leaves the other as it was, or empty.
 */
#include "stats/figure_texts.h"

namespace kv {

void FigureTexts::Set(std::string_view label, int index, std::string text) {
    texts_[{std::string(label), index}].first = std::move(text);
}

const std::string& FigureTexts::Get(std::string_view label, int index) const {
    // Static because Get returns a reference, which must outlive the call.
    static const std::string kNone;
    const auto it = texts_.find(std::pair<std::string, int>{std::string(label), index});
    return it == texts_.end() ? kNone : it->second.first;
}

void FigureTexts::SetColour(std::string_view label, int index, std::int32_t colour) {
    texts_[{std::string(label), index}].second = colour;
}

std::int32_t FigureTexts::Colour(std::string_view label, int index) const {
    const auto it = texts_.find(std::pair<std::string, int>{std::string(label), index});
    return it == texts_.end() ? 0 : it->second.second;
}

}  // namespace kv
