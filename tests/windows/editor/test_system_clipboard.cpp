/*
 * Runs the editor's clipboard class against Qt's application clipboard, writing plain text through
 * it and reading back rich text put there directly.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "autobet/editor/system_clipboard.h"

namespace kv {
namespace {

TEST(SystemClipboardTest, PlainTextGoesOutAndRichTextComesIn) {
    SystemClipboard clipboard;
    clipboard.SetPlainText("a\r\nb");
    EXPECT_EQ(clipboard.PlainText(), "a\r\nb");
    EXPECT_EQ(clipboard.RichText(), "");

    auto* data = new QMimeData;
    data->setText("plain");
    data->setData("text/rtf", "{\\rtf1 abc\\line def}");
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_EQ(clipboard.RichText(), "{\\rtf1 abc\\line def}");
    // The rich text wins over "plain", and its \line becomes a carriage return.
    EXPECT_EQ(editor::ClipboardTextForPaste(clipboard), "abc\r def");
}

}  // namespace
}  // namespace kv
