// The texts a statistics window shows, kept by label name and index: the routine that
// fills a window writes every figure here, the window draws from them and its printout
// prints them, so that paper and screen always agree.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace kv {

class FigureTexts {
public:
    void Set(std::string_view label, int index, std::string text);
    // The text of a label; "" when it was never written.
    const std::string& Get(std::string_view label, int index) const;
    // The colour a figure was drawn in (0x00BBGGRR), 0 when none was set.
    void SetColour(std::string_view label, int index, std::int32_t colour);
    std::int32_t Colour(std::string_view label, int index) const;

private:
    std::map<std::pair<std::string, int>, std::pair<std::string, std::int32_t>, std::less<>> texts_;
};

}  // namespace kv
