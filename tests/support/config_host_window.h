// A plain window that hosts the configuration pages for tests and trials: a tab strip,
// the pages, the Options and Print menus, and the window-level operations the pages
// call. Changing the tab and closing run the check of all settings first.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <map>
#include <string>

#include "config/advantage_page.h"
#include "config/amount_edit.h"
#include "config/bankroll_page.h"
#include "config/bets_page.h"
#include "config/bets_panels.h"
#include "config/checks_dice_page.h"
#include "config/colors_page.h"
#include "config/comps_page.h"
#include "config/configure_host.h"
#include "config/configure_print.h"
#include "config/denomination_boxes.h"
#include "config/misc_page.h"
#include "config/page_metrics.h"
#include "config/payoffs_page.h"
#include "config/probability_page.h"
#include "config/settings_validation.h"
#include "config/sound_page.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "ui/window_helpers_qt.h"

namespace kv::test {

// Hosts the configuration pages in one window and acts as the ConfigureHost they call back into.
// The constructor builds pages and menus but fills nothing, so Load has to run before the pages
// show settings. The current tab lives in gs().ConfigureTab: TabClicked writes it after a passed
// check, and ShowTab brings the stack, the tab strip and the menus into line with it. Load takes
// the snapshot that ValidateSettings is later given on a tab change and on closing.
class ConfigHostWindow : public QWidget, public ConfigureHost {
public:
    ConfigHostWindow() {
        setWindowTitle(QStringLiteral("Configure"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        menuBar = new QMenuBar(this);
        layout->setMenuBar(menuBar);
        mnuOptions = menuBar->addMenu(QStringLiteral("&Options"));
        // Two menus carry the same caption; ShowTab shows this one on the Advantage tab and the
        // other on Checks/Dice, so they don't appear together.
        mnuOptionsAdvantage = menuBar->addMenu(QStringLiteral("&Options"));
        // These two pages are built ahead of the rest because their menus join the bar here, and
        // the order of the calls is the order from left to right.
        payoffs = new PayoffsPage(nullptr, *this);
        probability = new ProbabilityPage(nullptr, *this);
        mnuFile = menuBar->addMenu(probability->mnuFile);
        menuBar->addMenu(payoffs->mnuOptionsPayoffs);
        mnuProbabilityOptions = menuBar->addMenu(probability->mnuOptions);
        mnuPrintAdvPay = menuBar->addAction(QStringLiteral("&Print"));
        tabs = new QTabBar(this);
        layout->addWidget(tabs);
        stack = new QStackedWidget(this);
        layout->addWidget(stack, 1);
        checksDice = new ChecksDicePage(nullptr, *this);
        checks = checksDice->denominations;
        colors = new ColorsPage(nullptr, *this);
        sound = new SoundPage(nullptr, *this);
        misc = new MiscPage(nullptr, *this);
        comps = new CompsPage(nullptr, *this);
        bankroll = new BankrollPage(nullptr, *this);
        bets = new BetsPage(nullptr, *this);
        advantage = new AdvantagePage(nullptr, *this);
        AddPage(kTabChecksDice, QStringLiteral("Checks/Dice"), checksDice);
        AddPage(kTabColors, QStringLiteral("Colors"), colors);
        AddPage(kTabComps, QStringLiteral("Comps"), comps);
        AddPage(kTabSound, QStringLiteral("Sound"), sound);
        AddPage(kTabMisc, QStringLiteral("Misc"), misc);
        AddPage(kTabBankroll, QStringLiteral("Bankroll"), bankroll);
        AddPage(kTabBets, QStringLiteral("Bets"), bets);
        AddPage(kTabPayoffs, QStringLiteral("Payoffs"), payoffs);
        AddPage(kTabProbability, QStringLiteral("Probability"), probability);
        AddPage(kTabAdvantage, QStringLiteral("Advantage"), advantage);
        mnuRestoreDefaultDenoms =
            mnuOptions->addAction(QStringLiteral("&Restore default denominations"));
        // With checks as the context object, Qt drops the connection when the boxes are destroyed.
        QObject::connect(mnuRestoreDefaultDenoms, &QAction::triggered, checks,
                         [this] { checks->RestoreDefaults(); });
        menuBar->addMenu(colors->mnuOptionsColors);
        mnuOptionsAdvantage->addAction(advantage->mnuShowMiscData);
        mnuOptionsAdvantage->addAction(advantage->mnuIncludeZeroOutcomes);
        QObject::connect(mnuPrintAdvPay, &QAction::triggered, this, [] { PrintAdvPayClick(); });
        misc->OnFontSizeChanged([this] { RelayoutPages(); });
        // tabBarClicked comes from the mouse alone, so the setCurrentIndex call in ShowTab can't
        // lead back into TabClicked.
        QObject::connect(tabs, &QTabBar::tabBarClicked, this,
                         [this](int index) { TabClicked(index); });
        // Integer division: 9000 / 15 + 20 = 620 wide, and 5600 / 15 gives 373, so 543 high.
        resize(9000 / 15 + 20, 5600 / 15 + 170);
        hooks().ConfigureWindowActive = [] { return true; };
    }
    // The hook is global and would go on answering true after the window is gone. The pages are
    // deleted later still, by the QWidget base, when this class's members no longer exist, so a
    // page's destructor must not call its host.
    ~ConfigHostWindow() override { hooks().ConfigureWindowActive = nullptr; }

    // The load: every page filled with SettingControls set, the snapshot taken, the
    // colours and the current tab shown.
    void Load() {
        SetSettingControls(true);
        // The default is stored, not just assumed as in BaseFontPoints, so code that reads the
        // field directly also finds 11.
        if (gs().BaseFontSize <= 0) gs().BaseFontSize = 11;
        snapshot.Take();
        layout()->activate();  // the pages at their size before the window shows
        // Reads the stack's width, which is why the layout has to be activated first.
        RelayoutPages();
        checksDice->Fill();
        sound->Fill();
        misc->Fill();
        comps->Fill();
        bankroll->Fill();
        bets->Fill();
        // A stacked widget sizes only its current page, so a page behind it must be given a size
        // by hand: 620 by 483 for a window still at 620 by 543.
        if (!isVisible())
            advantage->resize(width(), height() - 60);  // its size before the window shows
        advantage->SetSizes();
        advantage->Fill();
        bets->ApplyColours();
        bankroll->ApplyColours();
        if (!isVisible()) {
            payoffs->resize(width(), height() - 60);
            // Has to come before the SetSizes call below, which works out its metrics from this
            // width.
            probability->resize(width(), height() - 60);
        }
        payoffs->SetSizes();
        payoffs->Fill();
        probability->Fill();
        probability->SetSizes(PageMetricsFor(BaseFontPoints(), probability->width()));
        colors->Fill();
        // Lowered only after the last Fill, so SettingControls() answers true to a page throughout
        // the filling.
        SetSettingControls(false);
        ShowTab();
    }

    // The pages laid out again at the base font size.
    void RelayoutPages() {
        // One set of metrics serves these five pages; the Advantage, Payoffs and Probability pages
        // get their sizes in Load.
        const PageMetrics m = PageMetricsFor(BaseFontPoints(), stack->width());
        checksDice->SetSizes(m);
        colors->SetSizes(m);
        comps->SetSizes(m);
        sound->SetSizes(m);
        misc->SetSizes(m);
    }

    // A click on a tab: the open panels close, the settings are checked, and only then
    // does the tab change.
    void TabClicked(int index) {
        // The page's id comes from the tab's data, since a position in the strip need not equal a
        // kTab value.
        const int tab = tabs->tabData(index).toInt();
        bets->picWorkOnComeout->Collapse();
        bets->picVigorish->Collapse();
        // A refused check skips the assignment, and ShowTab then shows the page ConfigureTab
        // names.
        if (ValidateSettings(false, *this, snapshot)) gs().ConfigureTab = tab;
        ShowTab();
    }

    bool SettingControls() const override { return settingControls; }
    void SetSettingControls(bool on) override { settingControls = on; }
    int PayoffRowHeight() const override {
        // Rounds to the nearest whole pixel, with halves going to the even number in the default
        // rounding mode: a height of 16.5 gives 18.5 and so 18.
        return static_cast<int>(
            std::nearbyint(QFontMetricsF(WindowFont(BaseFontPoints(), false)).height() + 2));
    }
    double BaseFontPoints() const override {
        return gs().BaseFontSize > 0 ? gs().BaseFontSize : 11;
    }
    void DrawSelectedChecks() override {
        ++checkDraws;
        checksDice->DrawSelectedChecks();
    }
    bool RollRateChanged() override { return checksDice->RollRateChanged(); }
    bool ValidateRollRate() override { return checksDice->ApplyRollRate(); }
    // An id with no page leaves the stack and the strip as they are, while the menus handled here
    // are all hidden.
    void ShowTab() override {
        const int tab = gs().ConfigureTab;
        const auto page = pages.find(tab);
        if (page != pages.end()) stack->setCurrentWidget(page->second);
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabData(i).toInt() == tab) {
                // Holds back the strip's own signals, currentChanged among them, until the end of
                // this block.
                const QSignalBlocker quiet(tabs);
                tabs->setCurrentIndex(i);
            }
        }
        // The bar displays a menu through its action, so the action is what gets hidden; hiding
        // the QMenu would only close its popup.
        mnuOptions->menuAction()->setVisible(tab == kTabChecksDice);
        mnuOptionsAdvantage->menuAction()->setVisible(tab == kTabAdvantage);
        colors->mnuOptionsColors->menuAction()->setVisible(tab == kTabColors);
        if (tab == kTabChecksDice) checksDice->DrawSelectedDice();
        if (tab == kTabColors) colors->Shown();
        mnuPrintAdvPay->setVisible(tab == kTabPayoffs || tab == kTabAdvantage);
        payoffs->mnuOptionsPayoffs->menuAction()->setVisible(tab == kTabPayoffs);
        mnuFile->setVisible(tab == kTabProbability);
        mnuProbabilityOptions->setVisible(tab == kTabProbability);
        if (tab == kTabPayoffs) {
            payoffs->DrawBetPayoffs();
            payoffs->DrawFieldPayoffs();
        }
        // Counts every call, including the one from Load and those after a refused tab change.
        ++tabsShown;
    }
    // A denomination index outside 0 to 4 falls through to the Bets page's lookup, like any name
    // not listed here.
    void FocusControl(const std::string& name, int index) override {
        QWidget* control = nullptr;
        if (name == "txtRollsPerHour")
            control = checksDice->txtRollsPerHour;
        else if (name == "txtDenomination" && index >= 0 && index < 5)
            control = checks->txtDenomination[static_cast<std::size_t>(index)];
        else if (name == "txtPayoffs")
            control = payoffs->txtPayoffs;
        else
            control = bets->Control(name);
        // Recorded before the null test, so a request that finds no control still leaves its
        // trace, such as "txtPayoffs(0)".
        focused = name + "(" + std::to_string(index) + ")";
        if (control) control->setFocus(Qt::OtherFocusReason);
    }

    void CommitPayoffEntry() override { payoffs->CommitEntry(); }
    void SelectPayoffCell(bool fieldGrid, int scroll, int row) override {
        payoffs->SelectCell(fieldGrid, scroll, row);
    }

    // Plain pointers without ownership: the widgets belong to their Qt parents, and the pages to
    // the stack once AddPage has run.
    QMenuBar* menuBar = nullptr;
    QAction* mnuFile = nullptr;
    QAction* mnuProbabilityOptions = nullptr;
    PayoffsPage* payoffs = nullptr;
    ProbabilityPage* probability = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuOptionsAdvantage = nullptr;
    QAction* mnuRestoreDefaultDenoms = nullptr;
    QAction* mnuPrintAdvPay = nullptr;
    QTabBar* tabs = nullptr;
    QStackedWidget* stack = nullptr;
    // Not a page of its own but the denomination boxes inside checksDice.
    DenominationBoxes* checks = nullptr;
    ChecksDicePage* checksDice = nullptr;
    ColorsPage* colors = nullptr;
    SoundPage* sound = nullptr;
    MiscPage* misc = nullptr;
    CompsPage* comps = nullptr;
    BankrollPage* bankroll = nullptr;
    BetsPage* bets = nullptr;
    AdvantagePage* advantage = nullptr;
    WorkingSnapshot snapshot;
    bool settingControls = false;
    int checkDraws = 0, tabsShown = 0;
    std::string focused;

protected:
    void closeEvent(QCloseEvent* event) override {
        // Passes true where TabClicked passes false; ignoring the event keeps the window open.
        if (!ValidateSettings(true, *this, snapshot)) {
            event->ignore();
            return;
        }
        event->accept();
    }

private:
    // Files the id twice, in the map for finding the page and in the tab's data for finding the
    // tab, so each id may be used only once: a repeat would replace the map's entry but still add
    // a second tab.
    void AddPage(int tab, const QString& caption, QWidget* page) {
        stack->addWidget(page);
        pages[tab] = page;
        tabs->setTabData(tabs->addTab(caption), tab);
    }
    std::map<int, QWidget*> pages;
};

}  // namespace kv::test
