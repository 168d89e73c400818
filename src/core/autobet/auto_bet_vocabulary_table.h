// The data of the auto-bet vocabulary (see auto_bet_vocabulary_table.cpp).
#pragma once

#include <vector>

namespace kv::autobet {

struct VocabularyItem {
    const char* phrase;       // or the phrase prefix of a counted entry
    const char* replacement;  // or the code prefix of a counted entry
    const char* countedTail;  // nullptr for a single row
};

const std::vector<VocabularyItem>& VocabularyItems();

}  // namespace kv::autobet
