// The configuration window's load, captions, colours and layout.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include <cmath>

#include "config/advantage_page.h"
#include "config/amount_edit.h"
#include "config/bankroll_page.h"
#include "config/bets_page.h"
#include "config/bets_panels.h"
#include "config/checks_dice_page.h"
#include "config/colors_page.h"
#include "config/comps_page.h"
#include "config/config_widgets.h"
#include "config/configure_captions.h"
#include "config/configure_tabs.h"
#include "config/configure_window.h"
#include "config/misc_page.h"
#include "config/page_metrics.h"
#include "config/payoffs_page.h"
#include "config/probability_page.h"
#include "config/sound_page.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// Every guarded step in this file passes this one name, in SetSizes as well as in Load, so the
// name alone does not tell which page was being laid out.
constexpr const char* kWhere = "Form Configure Form_Load";

// nearbyint follows the current rounding mode, which by default sends halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

// The boxes that take the second window background, by name.
// clang-format off
constexpr const char* kSecondBackground[] = {
    "picMinMax",   "picBar212",     "picWorkOnComeout", "picVigorish", "picLayVig",         "picBuyVig",
    "picAxis",     "picAxisDie1",   "picAxisDie2",      "picATM",      "picBankrollStatus", "picBankrollNew",
    "picCompList", "picNotices",    "picFontsize",      "picRNG",      "chkAutoBetSounds",  "chkDisableAllSound",
    "lblVolume",   "lblMax",        "lblMin"};
// clang-format on

// The widgets that carry a caption: labels, buttons, group boxes.
void SetCaption(QWidget* widget, const QString& text) {
    // QAbstractButton covers check boxes, radio buttons and push buttons alike. A widget of
    // another kind falls through all three tests and keeps what it shows.
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
}

}  // namespace

// Gives the controls the names by which SetConfigureCaptions and SetColors find them later, so it
// has to run before Load. The names are matched by exact text, and a control with a changed name
// drops out of both without any error: it just keeps its old text or colour. The pages are used
// without a null check, so they must all exist by now.
void frmConfigure::NameControls() {
    NameControl(bets->picMinMax, "picMinMax");
    NameControl(bets->lblLimitsTitle, "lblLimitsTitle");
    NameControl(bets->lblDontBar, "lblDontBar");
    NameControl(bets->picBar212, "picBar212");
    for (int i = 0; i < 2; ++i)
        NameControl(bets->optBarDont[static_cast<std::size_t>(i)], "optBarDont", i);
    NameControl(bets->picWorkOnComeout, "picWorkOnComeout");
    NameControl(bets->picWorkOnComeout->Caption(), "lblWorkingOnComeout");
    NameControl(bets->picVigorish, "picVigorish");
    NameControl(bets->picVigorish->Caption(), "lblVigorish");
    NameControl(bets->picVigorish->lay.pic, "picLayVig");
    NameControl(bets->picVigorish->buy.pic, "picBuyVig");
    NameControl(bets->picVigorish->lay.title, "lblLayBets");
    NameControl(bets->picVigorish->buy.title, "lblBuyBets");
    // These names are lookup keys, not descriptions. An odd one has to stay as it is for as long
    // as the caption table uses it.
    NameControl(bets->picVigorish->lay.lblPct, "Label18");
    NameControl(bets->picVigorish->buy.lblPct, "Label17");
    for (int i = 0; i < 2; ++i) {
        NameControl(bets->picVigorish->lay.opt[static_cast<std::size_t>(i)], "optLayVig", i);
        NameControl(bets->picVigorish->buy.opt[static_cast<std::size_t>(i)], "optBuyVig", i);
    }
    NameControl(bets->picVigorish->lay.txtPct, "txtLayVigPct");
    NameControl(bets->picVigorish->buy.txtPct, "txtBuyVigPct");
    // The lists table in SetConfigureCaptions finds these two combo boxes by name; under another
    // name their items would stay in the previous language.
    NameControl(bets->picVigorish->lay.cmbRound, "cmbRoundLayVig");
    NameControl(bets->picVigorish->buy.cmbRound, "cmbRoundBuyVig");
    NameControl(bets->cmbOddsCalcMethod, "cmbOddsCalcMethod");
    NameControl(bets->cmbBetNeededToShoot, "cmbBetNeededToShoot");
    NameControl(bets->chkAllowPutBets, "chkAllowPutBets");
    NameControl(bets->chkReturnAbandonedBets, "chkReturnAbandonedBets");
    NameControl(bets->chkUseBig68, "chkUseBig68");
    NameControl(bets->chkUseMidwayBet, "chkUseMidwayBet");
    NameControl(bets->chkUseSpecialPropBets, "chkUseSpecialPropBets");
    NameControl(bets->chkUseFireBet, "chkUseFireBet");
    NameControl(bets->lblMaxFireBet, "lblMaxFireBet");
    NameControl(bets->txtMaxFireBet, "txtMaxFireBet");
    NameControl(bets->txtMinPlacardBet, "txtMinPlacardBet");
    NameControl(bets->txtMaxPlacardBet, "txtMaxPlacardBet");
    NameControl(bets->txtMinPlacardPropBet, "txtMinPlacardPropBet");
    NameControl(bets->txtMaxPropBetPayoff, "txtMaxPropBetPayoff");
    NameControl(bets->txtMaxOddsBet, "txtMaxOddsBet");
    NameControl(bets->txtOddsAllowed410, "txtOddsAllowed410");
    NameControl(bets->txtOddsAllowed59, "txtOddsAllowed59");
    NameControl(bets->txtOddsAllowed68, "txtOddsAllowed68");
    const char* const workingButtons[4] = {"cmdWorkingYes", "cmdWorkingNo", "cmdWorkingSelectAll",
                                           "cmdWorkingDefault"};
    // Unlike the list on the comps page, this one is tested for null; without it, only the list
    // and its four buttons go unnamed.
    if (BetFlagListBox* list = bets->picWorkOnComeout->list) {
        NameControl(list->lst, "lstWorkOnComeOut");
        for (std::size_t i = 0; i < 4; ++i) NameControl(list->cmd[i], workingButtons[i]);
    }

    NameControl(comps->picCompList, "picCompList");
    NameControl(comps->lblComps, "lblComps");
    NameControl(comps->lstCompBets->lst, "lstCompBets");
    const char* const compButtons[4] = {"cmdYes", "cmdNo", "cmdSelectAll", "cmdDefault"};
    for (std::size_t i = 0; i < 4; ++i) NameControl(comps->lstCompBets->cmd[i], compButtons[i]);
    NameControl(comps->lblFigureComps, "lblFigureComps");
    for (int i = 0; i < 3; ++i)
        NameControl(comps->optBaseComps[static_cast<std::size_t>(i)], "optBaseComps", i);
    NameControl(comps->chkCompsUseTrueProbs, "chkCompsUseTrueProbs");
    NameControl(comps->lblCompRate, "lblCompRate");
    NameControl(comps->txtCompRate, "txtCompRate");
    NameControl(comps->lblPct, "lblPct");

    NameControl(bankroll->cmbPlayer, "cmbPlayer");
    NameControl(bankroll->picBankrollStatus, "picBankrollStatus");
    NameControl(bankroll->lblAmountInv, "lblAmountInv");
    NameControl(bankroll->lblInvestedBankroll, "lblInvestedBankroll");
    NameControl(bankroll->lblWonLost, "lblWonLost");
    NameControl(bankroll->lblNet, "lblNet");
    NameControl(bankroll->lblCurrentBR, "lblCurrentBR");
    NameControl(bankroll->lblCurrentBankroll, "lblCurrentBankroll");
    // SetColors relies on both names: picATM stands in kSecondBackground, and lblATM is looked up
    // on its own for its special text colour.
    NameControl(bankroll->picATM, "picATM");
    NameControl(bankroll->lblATM, "lblATM");
    NameControl(bankroll->txtAddSub, "txtAddSub");
    for (int i = 0; i < 2; ++i)
        NameControl(bankroll->cmdAddSub[static_cast<std::size_t>(i)], "cmdAddSub", i);
    NameControl(bankroll->chkAllowNegBankroll, "chkAllowNegBankroll");
    NameControl(bankroll->Line1, "Line1");
    NameControl(bankroll->lblForEvery, "lblForEvery");
    NameControl(bankroll->picBankrollNew, "picBankrollNew");
    for (int i = 0; i < 3; ++i)
        NameControl(bankroll->optBankrollInitType[static_cast<std::size_t>(i)],
                    "optBankrollInitType", i);
    NameControl(bankroll->txtBankrollInitAmount, "txtBankrollInitAmount");

    NameControl(payoffs->picBetPayoffs, "picBetPayoffs");
    NameControl(payoffs->picFieldPayoffs, "picFieldPayoffs");
    NameControl(payoffs->vsbPayoffs, "vsbPayoffs");
    NameControl(payoffs->txtPayoffs, "txtPayoffs");
    NameControl(payoffs->lblBet, "lblBet");
    NameControl(payoffs->lblBetPayoff, "lblBetPayoff");
    NameControl(payoffs->lblField, "lblField");
    NameControl(payoffs->lblFieldPayoff, "lblFieldPayoff");
    // An action is not a widget, so it takes its object name directly. The action loop in
    // SetConfigureCaptions compares this same property.
    payoffs->mnuOptionsPayoffs->setObjectName(QStringLiteral("mnuOptionsPayoffs"));
    payoffs->mnuRestoreDefaultPayoffs->setObjectName(QStringLiteral("mnuRestoreDefaultPayoffs"));
    // clang-format off
    const char* const fieldItems[] = {"mnuSFField",      "mnuSFPass",   "mnuSFDontPass", "mnuSFPlace6", "mnuSFPlaceLose8",
                                      "mnuSFBuy10",      "mnuSFLay4",   "mnuSFHard8",    "mnuSFHorn",   "mnuSFWorld",
                                      "mnuSFHop13",      "mnuSFMidway", "mnuSFCrapless"};
    // clang-format on
    for (std::size_t i = 0; i < payoffs->mnuSetSuperField.size() && i < std::size(fieldItems);
         ++i) {
        // Names and entries pair up by position, so both must keep the same order. A null entry is
        // skipped without shifting those after it, and an entry past the thirteenth name stays
        // unnamed.
        if (payoffs->mnuSetSuperField[i] != nullptr)
            payoffs->mnuSetSuperField[i]->setObjectName(QLatin1String(fieldItems[i]));
    }
    if (!payoffs->mnuSetSuperField.empty() && payoffs->mnuSetSuperField[0] != nullptr) {
        // The submenu is reached through its first action, which works because that action has the
        // menu as its parent. With any other parent the cast gives null and the submenu keeps no
        // name.
        if (auto* menu = qobject_cast<QMenu*>(payoffs->mnuSetSuperField[0]->parent()))
            menu->setObjectName(QStringLiteral("mnuSetSuperField"));
    }

    NameControl(probability->txtPercent, "txtPercent");
    for (int i = 0; i < 4; ++i)
        NameControl(probability->optProbability[static_cast<std::size_t>(i)], "optProbability", i);
    NameControl(probability->txtRollsOutOf, "txtRollsOutOf");
    NameControl(probability->cmdUnLock, "cmdUnLock");
    NameControl(probability->cmdProbabilityActive, "cmdProbabilityActive");
    NameControl(probability->lblPercentageDice, "lblPercentageDice");
    NameControl(probability->lblPrbFileName, "lblPrbFileName");
    // The three axis boxes also stand in kSecondBackground, so their names here and there must
    // agree.
    NameControl(probability->picAxisDie1, "picAxisDie1");
    NameControl(probability->picAxis, "picAxis");
    NameControl(probability->picAxisDie2, "picAxisDie2");
    NameControl(probability->txtDie1SE, "txtDie1SE");
    NameControl(probability->txtDie2SE, "txtDie2SE");
    for (int i = 0; i < 3; ++i) {
        NameControl(probability->optDie1Axis[static_cast<std::size_t>(i)], "optDie1Axis", i);
        NameControl(probability->optDie2Axis[static_cast<std::size_t>(i)], "optDie2Axis", i);
    }
    NameControl(probability->cmdAxisOK, "cmdAxisOK");
    NameControl(probability->cmdAxisCancel, "cmdAxisCancel");
    // These actions are used unchecked, so the probability page must have built its menu entries
    // before the naming starts.
    probability->mnuNew->setObjectName(QStringLiteral("mnuNew"));
    probability->mnuOpen->setObjectName(QStringLiteral("mnuOpen"));
    probability->mnuSave->setObjectName(QStringLiteral("mnuSave"));
    probability->mnuSaveAs->setObjectName(QStringLiteral("mnuSaveAs"));
    probability->mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    probability->mnuAxes->setObjectName(QStringLiteral("mnuAxes"));

    for (int i = 0; i < 7; ++i)
        NameControl(advantage->lblAdvTitle[static_cast<std::size_t>(i)], "lblAdvTitle", i);
    NameControl(advantage->vsbAdvantage, "vsbAdvantage");
    advantage->mnuShowMiscData->setObjectName(QStringLiteral("mnuShowMiscData"));
    advantage->mnuIncludeZeroOutcomes->setObjectName(QStringLiteral("mnuIncludeZeroOutcomes"));
    for (int i = 0; i < 5; ++i)
        NameControl(checksDice->txtDenomination[static_cast<std::size_t>(i)], "txtDenomination", i);
}

// Puts every text of the window into the current language. Each caption is tried on the window
// itself, then on menus and actions, and last on widgets. It can run again after a language
// change, because it overwrites texts in place and leaves the controls and their choices alone.
void frmConfigure::SetConfigureCaptions() {
    const int language = gs().Language;
    // The tab captions skip the name lookup below. They go into three parallel arrays that share
    // the tab number as index, so name, key position and letter of a tab always come from the same
    // language.
    for (int tab = 0; tab < kConfigureTabCount; ++tab) {
        const auto i = static_cast<std::size_t>(tab);
        const TabCaption& caption = ConfigureTabCaption(language, tab);
        tabNames_[i] = QString::fromUtf8(caption.name);
        altPos_[i] = caption.altKeyPos;
        altLetters_[i] = QString::fromStdString(TabAltLetter(language, tab));
    }
    // Both lists are collected once, since each caption is compared with all of their entries. The
    // search is recursive, so menus and actions deep inside the pages are included.
    const QList<QAction*> actions = findChildren<QAction*>();
    const QList<QMenu*> menus = findChildren<QMenu*>();
    for (const ControlCaption& c : ConfigureCaptions(language)) {
        const QString name = QString::fromStdString(c.control);
        const QString text = LinesOf(c.text);
        // findChildren looks only at descendants, never at the object it is called on, so the
        // window's own title needs this separate case.
        if (c.control == "frmConfigure") {
            setWindowTitle(text);
            continue;
        }
        bool found = false;
        // A QMenu is a widget too, but SetCaption knows no menus, so a menu left to the widget
        // search below would keep its old title.
        for (QMenu* menu : menus) {
            if (menu->objectName() == name) {
                menu->setTitle(text);
                found = true;
            }
        }
        for (QAction* action : actions) {
            // An action that opens a submenu takes its text from that menu's title, so it is left
            // to the menu loop above.
            if (action->objectName() == name && action->menu() == nullptr) {
                action->setText(text);
                found = true;
            }
        }
        // A name that matched a menu or action is finished. Otherwise every widget of that name
        // gets the text, not just the first one found.
        if (found) continue;
        for (QWidget* widget : findChildren<QWidget*>(name)) SetCaption(widget, text);
    }
    // The six lists keep their items' order and data; only their texts change.
    // clang-format off
    const std::pair<const char*, ConfigureList> lists[] = {
        {"cmbRollsPerTime", ConfigureList::RollsPerTime},         {"cmbOddsCalcMethod", ConfigureList::OddsCalcMethod},
        {"cmbRoundLayVig", ConfigureList::RoundLayVig},           {"cmbRoundBuyVig", ConfigureList::RoundBuyVig},
        {"cmbBetNeededToShoot", ConfigureList::BetNeededToShoot}, {"cmbInfoTips", ConfigureList::InfoTips}};
    // clang-format on
    for (const auto& [name, list] : lists) {
        auto* combo = findChild<QComboBox*>(QLatin1String(name));
        // A combo box that is not found is passed over, and the remaining lists are still
        // translated.
        if (combo == nullptr) continue;
        const std::vector<std::string> items = ConfigureListItems(language, list);
        // Adding the first item to an empty combo box selects it. With signals on, its handler
        // would take that for the user's choice and could store it over the saved setting.
        const QSignalBlocker quiet(combo);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const QString text = QString::fromStdString(items[static_cast<std::size_t>(i)]);
            // Overwriting the text at the same position keeps the selection and the item data. If
            // the new list is shorter than the box, the surplus items keep their old texts.
            if (i < combo->count())
                combo->setItemText(i, text);
            else
                combo->addItem(text);
            // A newly added item carries no data, so this list has the data of each position
            // written again along with its text.
            if (list == ConfigureList::RollsPerTime) combo->setItemData(i, RollsPerTimeItemData(i));
        }
    }
}

// Works from the general to the particular: the window, the drawing surface, the pages, the boxes
// on the pages, then single labels. The later calls replace what the earlier ones painted, so
// moving a specific step ahead of a general one would lose its colour.
void frmConfigure::SetColors() {
    const GameState& g = gs();
    const std::int32_t f1 = g.ColorTable(46), f2 = g.ColorTable(47);
    SetWidgetColours(this, f1, g.Back1TextColor, true);
    // The menu bar, the scroll bars and the drop-down arrows keep the system's colours
    // (a light text colour would paint their arrows light on their light faces).
    KeepSystemColours(menuBar_);
    for (QScrollBar* bar : findChildren<QScrollBar*>()) KeepSystemColours(bar);
    for (QToolButton* arrow : findChildren<QToolButton*>()) KeepSystemColours(arrow);
    SetWidgetColours(Surface(), f1, g.Back1TextColor, false);
    for (QWidget* panel : panels_) SetWidgetColours(panel, f1, g.Back1TextColor, true);
    // The boxes lie inside the pages, so they come after the pages' colouring. A name without a
    // widget yields an empty list and is harmless.
    for (const char* name : kSecondBackground) {
        for (QWidget* box : findChildren<QWidget*>(QLatin1String(name)))
            SetWidgetColours(box, f2, g.Back2TextColor, true);
    }
    // A label drawn in a colour of its own by design takes the window's text colour.
    SetWidgetColours(probability->lblPercentageDice, f1, g.Back1TextColor, false);
    bets->ApplyColours();
    if (QWidget* atm = findChild<QWidget*>(QStringLiteral("lblATM"))) {
        QPalette p = atm->palette();
        // On a bright second background the label turns blue, otherwise it takes that background's
        // text colour: brightness 170 gives blue, 169 does not. palette() returns a copy in
        // effect, so the change counts only once it is set back.
        p.setColor(QPalette::WindowText,
                   g.Back2Brightness >= 170 ? QColor(0, 0, 255) : GameColour(g.Back2TextColor));
        atm->setPalette(p);
    }
    bankroll->ApplyColours();
    // During Load this block is skipped, because the colours are set before probability->Fill has
    // run and the cells have nothing to show yet. A later colour change redraws them here.
    if (!IgnoreEvents) {
        probability->DrawProbabilityHeadings();
        probability->DrawProbabilityCells();
    }
    Surface()->update();
}

// Derives the whole layout from the basic font size: row and tab heights, window size, page
// rectangle and then each page's own arrangement. Load runs it after the captions are set, because
// pages such as MiscPage measure their controls' texts to find widths.
void frmConfigure::SetSizes() {
    GameState& g = gs();
    // A missing or negative size is replaced in the game state itself, so the pages that read it
    // afterwards see 9 too.
    if (g.BaseFontSize <= 0) g.BaseFontSize = 9;
    const double points = g.BaseFontSize;
    // The window widens by the measured width of one sample text, not by the ratio of point sizes,
    // since glyph widths need not grow in exact proportion. If the text measures 80 at 9 points
    // and 100 at the chosen size, the scale is 1.25.
    const double at9 =
        QFontMetricsF(WindowFont(9, true)).horizontalAdvance(QStringLiteral("String Width"));
    const double atBase =
        QFontMetricsF(WindowFont(points, true)).horizontalAdvance(QStringLiteral("String Width"));
    const double scale = at9 > 0 ? atBase / at9 : 1.0;  // SizeScale
    const QFontMetricsF metrics(WindowFont(points, true));
    // With a font height of 16, a row is 18 and a tab 24 pixels high. FrameTop is then 58, just
    // below two rows of tabs that start at 10.
    RowHeight = Round(metrics.height() + 2);
    TabHeight = Round(metrics.height() + 8);
    TabStripTop = 10;
    FrameTop = 2 * TabHeight + 10;
    // 9672 twips at the basic font is the outer width: the inside is the frame narrower.
    const int width = Round(9672 * scale / 15) - WindowFrameSize(*this).width();
    // The height allows 25 text rows below the frame's top edge: with rows of 18 and FrameTop at
    // 58 it is 58 + 10 + 450 = 518.
    const int height = FrameTop + 10 + 25 * RowHeight;
    Surface()->setFixedSize(width, height);
    // The font comes first because the menu bar inherits it and its size hint depends on it. The
    // bar's height is then added on top, as the surface's height does not include it.
    setFont(WindowFont(points, true));
    setFixedSize(width, height + menuBar_->sizeHint().height());
    // Centring needs the final size, so the window is placed only after setFixedSize.
    PlaceFormOnScreen(*this, CentreOnWindow, TableWindow());
    FrameBottom = height - TabStripTop;
    // Five tabs share a row. The division drops up to 4 pixels, and the page rectangle below uses
    // 5 * TabWidth rather than the full width so that it ends in line with the last tab. For a
    // width of 629 a tab is 119 and the page 586 wide.
    TabWidth = (width - 30) / 5;
    const QRect page(TabStripTop + 6, FrameTop + 5, 5 * TabWidth - 9,
                     FrameBottom - (FrameTop + 5) - 4);
    // All pages get the same rectangle, one on top of the other; which one is seen is left to
    // ShowTab at the end.
    for (QWidget* panel : panels_) {
        panel->setGeometry(page);
        panel->setFont(WindowFont(points, true));
    }
    // The metrics use the page's width, not the window's, so the rectangle has to be settled
    // first.
    const PageMetrics m = PageMetricsFor(points, page.width());
    GuardedStep(kWhere, [&] { checksDice->SetSizes(m); });
    GuardedStep(kWhere, [&] { payoffs->SetSizes(); });
    GuardedStep(kWhere, [&] { probability->SetSizes(m); });
    GuardedStep(kWhere, [&] { colors->SetSizes(m); });
    GuardedStep(kWhere, [&] { bets->SetSizes(m); });
    GuardedStep(kWhere, [&] { bankroll->SetSizes(m); });
    GuardedStep(kWhere, [&] { comps->SetSizes(m); });
    GuardedStep(kWhere, [&] { sound->SetSizes(m); });
    // The page also lays itself out when resized, but an unchanged size sends no resize event, so
    // a new font needs this call.
    GuardedStep(kWhere, [&] { misc->SetSizes(m); });
    GuardedStep(kWhere, [&] { advantage->SetSizes(); });
    ShowTab();
}

void frmConfigure::Load() {
    // Filling the controls sets off their handlers, and this flag tells the window that the
    // changes are not the user's. It stays up through all the steps.
    IgnoreEvents = true;
    GameState& g = gs();
    // The saved tab number is made valid before the steps run, because SetSizes ends by showing a
    // tab.
    g.ConfigureTab = ValidConfigureTab(g.ConfigureTab);
    // Each page fills its controls step by step; a failing step costs that step only.
    RunLoadSteps({
        [this] { SetConfigureCaptions(); },
        [this] { SetColors(); },
        [this] { SetSizes(); },
        [this] { checksDice->Fill(); },
        [this] { sound->Fill(); },
        [this] { bankroll->Fill(); },
        [this] { bets->Fill(); },
        [this] { SavedWorksOnComeOut.Take(); },
        [this] { misc->Fill(); },
        [this] { comps->Fill(); },
        [this] { probability->Fill(); },
        [this] { payoffs->Fill(); },
        [this] { advantage->Fill(); },
        [this] { colors->Fill(); },
    });
    IgnoreEvents = false;
    // SetColors coloured this page before bankroll->Fill had put in the values, so the colouring
    // is repeated now that the amounts are there.
    GuardedStep(kWhere, [this] { bankroll->ApplyColours(); });
}

}  // namespace kv
