// A fresh game with the real configuration window opened on a tab, in a language and at
// a base font size, for the tests of a page's layout.
#pragma once

#include <QApplication>
#include <QDir>

#include <memory>

#include "config/configure_window.h"
#include "ports/language.h"
#include "state_fixture.h"

namespace kv::test {

class ConfigureAtSizeTest : public FreshGame {
public:
    void TearDown() override {
        window.reset();
        FreshGame::TearDown();
    }
    void OpenTabAt(int tab, int points, int language = kEnglish) {
        GameState& g = gs();
        g.ConfigureTab = tab;
        g.Language = language;
        g.BaseFontSize = points;
        window = std::make_unique<frmConfigure>();
        window->Load();
        window->show();
        QApplication::processEvents();
    }
    // Saves the window's picture when KV_CONFIGURE_SHOTS names a folder.
    void SaveWindowShot(const QString& name) {
        const QByteArray folder = qgetenv("KV_CONFIGURE_SHOTS");
        if (folder.isEmpty()) return;
        QApplication::processEvents();
        window->grab().save(
            QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".png")));
    }
    std::unique_ptr<frmConfigure> window;
};

}  // namespace kv::test
