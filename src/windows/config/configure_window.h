// The configuration window (frmConfigure): ten pages behind two rows of hand-drawn
// tabs, each page with its own menus. A page changes only after every setting has
// passed the check; closing checks once more, the proposition bets included, and
// carries the changes over to the table and the other windows. The window is built
// anew at every opening and shown modally from the table window's Configure command.
#pragma once

#include <QDialog>

#include <array>
#include <string>

#include "config/configure_host.h"
#include "config/settings_validation.h"

class QAction;
class QCheckBox;
class QMenu;
class QMenuBar;

namespace kv {

class AdvantagePage;
class BankrollPage;
class BetsPage;
class ChecksDicePage;
class ColorsPage;
class CompsPage;
class MiscPage;
class PayoffsPage;
class ProbabilityPage;
class SoundPage;
class ConfigureSurface;

class frmConfigure : public QDialog, public ConfigureHost {
public:
    explicit frmConfigure(QWidget* parent = nullptr);
    ~frmConfigure() override;

    // The table window's Configure command: opens the window modally on a fresh
    // instance and, once it has closed, reloads every open window.
    static void ShowConfigure(QWidget* parent);
    // The open configuration window, or null.
    static frmConfigure* Open();

    // The load: captions, colours, layout, then every page filled from the game state.
    void Load();
    // The captions of the current language, by control name.
    void SetConfigureCaptions();
    // The colours of the two window backgrounds on the window and its pages.
    void SetColors();
    // The layout for the base font size: the window's size and place, the tab strip and
    // every page.
    void SetSizes();

    // Closing: the check of all settings, then the carry-over. False (and nothing
    // changed) when a setting failed; the window then stays open on its page.
    bool RunClosing();

    // The tab under a point of the drawing surface (-1: none), and a click there.
    int TabAt(QPointF at) const;
    void SurfaceMouseDown(QPointF at);
    // Selects tab `tab` as Alt with its letter does: through the check of all settings.
    void AltKeyClick(int tab);

    // ConfigureHost.
    bool SettingControls() const override { return IgnoreEvents; }
    void SetSettingControls(bool on) override { IgnoreEvents = on; }
    int PayoffRowHeight() const override { return RowHeight; }
    double BaseFontPoints() const override;
    void DrawSelectedChecks() override;
    void ShowTab() override;
    void FocusControl(const std::string& name, int index) override;
    bool RollRateChanged() override;
    bool ValidateRollRate() override;
    void CommitPayoffEntry() override;
    void SelectPayoffCell(bool fieldGrid, int scroll, int row) override;

    // The page panels by tab (picLayout, picColors, ..., picAdvantage).
    QWidget* Panel(int tab) const { return panels_[static_cast<std::size_t>(tab)]; }
    // The drawing surface below the menu bar (the window's own client area).
    QWidget* Surface() const;
    QMenuBar* MenuBar() const { return menuBar_; }
    // The Alt letter of tab i in the current language.
    QString AltLetter(int tab) const { return altLetters_[static_cast<std::size_t>(tab)]; }

    ChecksDicePage* checksDice = nullptr;
    ColorsPage* colors = nullptr;
    CompsPage* comps = nullptr;
    SoundPage* sound = nullptr;
    MiscPage* misc = nullptr;
    BankrollPage* bankroll = nullptr;
    BetsPage* bets = nullptr;
    PayoffsPage* payoffs = nullptr;
    ProbabilityPage* probability = nullptr;
    AdvantagePage* advantage = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuPrintAdvPay = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuRestoreDefaultDenoms = nullptr;
    QAction* mnuHelp = nullptr;

    // Layout variables, pixels.
    int RowHeight = 17, TabHeight = 23, TabWidth = 120, TabStripTop = 10, FrameTop = 56,
        FrameBottom = 400;
    bool IgnoreEvents = false;
    WorkingSnapshot SavedWorksOnComeOut;
    // How many times the tab strip was drawn (tests).
    int stripDraws = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ConfigureSurface;
    void BuildMenus();
    void NameControls();
    // Draws the strip and the page frame (the surface's paint).
    void PaintStrip(QPainter& painter);
    int AltTabOfKey(const QKeyEvent& key) const;

    ConfigureSurface* surface_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::array<QWidget*, 10> panels_{};
    std::array<QString, 10> tabNames_{};
    std::array<QString, 10> altLetters_{};
    std::array<int, 10> altPos_{};
    bool closed_ = false;
};

}  // namespace kv
