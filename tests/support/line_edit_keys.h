// The editing keys a line edit brings of its own, sent as real key events to a text box
// whose typed keys pass a key filter: the box keeps its text, its caret and its undo
// history's effect (the filter refuses them, as the control characters they are).
#pragma once

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

namespace kv::test {

struct LineEditOwnKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool selectAll;  // the whole text selected first (for cut)
};

inline constexpr LineEditOwnKey kLineEditOwnKeys[] = {
    {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, false},
    {"Ctrl+Shift+Backspace", Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier, false},
    {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier, false},
    {"Ctrl+K", Qt::Key_K, Qt::ControlModifier, false},
    {"Ctrl+U", Qt::Key_U, Qt::ControlModifier, false},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, false},
    {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false},
    {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, false},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, true},
};

// For each key: the box holds `start` with `typed` typed after it (so there is something
// to undo), the caret after the first character; the key leaves the text as it was.
// `skipped` names the keys that are a menu's shortcut in the box's window.
inline void ExpectLineEditOwnKeysRefused(QLineEdit* box, const QString& start = "12",
                                         const QString& typed = "3",
                                         const std::vector<std::string>& skipped = {}) {
    ASSERT_NE(box, nullptr);
    for (const LineEditOwnKey& k : kLineEditOwnKeys) {
        bool skip = false;
        for (const std::string& name : skipped) skip = skip || name == k.name;
        if (skip) continue;
        SCOPED_TRACE(k.name);
        box->setText(start);
        box->setCursorPosition(static_cast<int>(start.size()));
        QTest::keyClicks(box, typed);
        const QString before = box->text();
        ASSERT_EQ(before, start + typed);
        box->setCursorPosition(1);
        if (k.selectAll) box->selectAll();
        QTest::keyClick(box, k.key, k.modifiers);
        EXPECT_EQ(box->text(), before);
    }
}

}  // namespace kv::test
