/*
 * Builds the betting-rules page of the settings window and ties its controls to the shared game
 * state reached through gs(). The constructor creates and connects the controls, Fill copies the
 * state into them, and user edits then flow back through the change handlers. Plain settings are
 * written straight to the state, while the Don't bar and the optional bets go through rule
 * functions, and an optional bet may be refused there. Programmatic changes are marked with
 * SettingControlsScope so that the guarded handlers ignore them. SetSizes replaces the
 * constructor's twip positions with a layout measured from the font, and paintEvent draws bevels
 * around the resulting rectangles.
 */
#include "config/bets_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "config/amount_edit.h"
#include "config/bets_panels.h"
#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "config/page_metrics.h"
#include "config/table_rules.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// The labels of the limit and odds boxes by their design captions.
void NameLimitLabel(QLabel* label, const char* caption) {
    // The captions must stay in step with those passed to LimitBox. A caption that matches no
    // entry leaves its label unnamed, and SetSizes later finds these labels by name, using the
    // three odds captions without testing the result.
    constexpr std::pair<const char*, const char*> kNames[] = {
        {"Minimum bet", "lblMinBet"},      {"Maximum bet", "lblMaxBet"},
        {"Min prop bet", "lblMinPropBet"}, {"Max prop bet payoff", "lblMaxPropBet"},
        {"Max odds bet", "lblMaxOddsBet"}, {"4 and 10", "lbl4and10"},
        {"5 and 9", "lbl5and9"},           {"6 and 8", "lbl6and8"}};
    for (const auto& [text, name] : kNames) {
        if (std::string_view(text) == caption) NameControl(label, name);
    }
}

// The box of an optional bet, by the order of the switches.
constexpr OptionalBet kOptional[4] = {OptionalBet::Big68, OptionalBet::Midway,
                                      OptionalBet::SpecialProps, OptionalBet::Fire};

// Flags show as the absolute value of the setting.
bool Ticked(Flag setting) { return setting != 0; }

}  // namespace

BetsPage::BetsPage(QWidget* parent, ConfigureHost& host) : QWidget(parent), host_(host) {
    lblLimitsTitle = new QLabel(QStringLiteral("Limits"), this);
    lblLimitsTitle->setAlignment(Qt::AlignCenter);
    PlaceTwips(lblLimitsTitle, 600, 84, 3375, 255);
    picMinMax = new QFrame(this);
    PlaceTwips(picMinMax, 600, 360, 3384, 3780);
    // Each limit box is bound to one GameState member by a member pointer, so LimitBox can serve
    // both the bet limits and the odds multiples. The label sits 30 twips lower than its box, for
    // example 150 against 120, to line up with the text inside it.
    txtMinPlacardBet =
        LimitBox("Minimum bet", 150, 2280, 120, 900, 324, 7, &GameState::MinPlacardBet);
    txtMaxPlacardBet =
        LimitBox("Maximum bet", 462, 2280, 432, 900, 324, 7, &GameState::MaxPlacardBet);
    txtMinPlacardPropBet =
        LimitBox("Min prop bet", 774, 2280, 744, 900, 324, 7, &GameState::MinPlacardPropBet);
    txtMaxPropBetPayoff = LimitBox("Max prop bet payoff", 1086, 2280, 1056, 900, 324, 7,
                                   &GameState::MaxPropBetPayoff);
    txtMaxOddsBet = LimitBox("Max odds bet", 1398, 2280, 1368, 900, 324, 7, &GameState::MaxOddsBet);
    auto* odds = new QLabel(QStringLiteral("Odds allowed:"), picMinMax);
    NameControl(odds, "lblOddsAllowed");
    MoveTwips(odds, 240, 1740);
    limitLabels_.push_back(odds);
    txtOddsAllowed410 =
        LimitBox("4 and 10", 1920, 2385, 1890, 525, 330, 4, &GameState::OddsAllowed410);
    txtOddsAllowed59 =
        LimitBox("5 and 9", 2235, 2385, 2205, 525, 330, 4, &GameState::OddsAllowed59);
    txtOddsAllowed68 =
        LimitBox("6 and 8", 2550, 2385, 2520, 525, 330, 4, &GameState::OddsAllowed68);
    const char* const xNames[3] = {"Label4", "Label23", "Label24"};
    for (int top : {1920, 2235, 2550}) {
        auto* x = new QLabel(QStringLiteral("X"), picMinMax);
        // The tops are 315 twips apart, so 1920, 2235 and 2550 give the indexes 0, 1 and 2.
        // Changing one top without the divisor would pick a wrong name, and SetSizes would then
        // place the wrong X beside a box.
        NameControl(x, xNames[(top - 1920) / 315]);
        MoveTwips(x, 2960, top);
        limitLabels_.push_back(x);
    }
    auto* method = new QLabel(QStringLiteral("Odds calculation method:"), picMinMax);
    NameControl(method, "lblOddsCalcMethod");
    MoveTwips(method, 240, 2940);
    limitLabels_.push_back(method);
    cmbOddsCalcMethod = new QComboBox(picMinMax);
    cmbOddsCalcMethod->addItems(
        {QStringLiteral("Auto select"), QStringLiteral("X Flat - No Push"),
         QStringLiteral("X Flat w/ Minor Push"), QStringLiteral("X Flat w/ Color Push"),
         QStringLiteral("X Flat - Single Odds"), QStringLiteral("Flat - Single Odds X")});
    PlaceTwips(cmbOddsCalcMethod, 240, 3240, 2895, 345);
    // Connected after the items are added: a combo box selects its first entry when it is filled,
    // and an earlier connection would write that 0 over the stored method.
    connect(cmbOddsCalcMethod, &QComboBox::currentIndexChanged, this,
            [](int i) { gs().OddsCalcMethod = i; });

    lblDontBar = new QLabel(QStringLiteral("Don't Pass / Don't Come"), this);
    lblDontBar->setAlignment(Qt::AlignCenter);
    PlaceTwips(lblDontBar, 600, 4344, 3375, 255);
    picBar212 = new QFrame(this);
    PlaceTwips(picBar212, 600, 4620, 3384, 540);
    optBarDont[0] = new QRadioButton(QStringLiteral("Bar 2"), picBar212);
    optBarDont[1] = new QRadioButton(QStringLiteral("Bar 12"), picBar212);
    MoveTwips(optBarDont[0], 240, 120);
    MoveTwips(optBarDont[1], 1680, 120);
    for (int i = 0; i < 2; ++i) {
        connect(optBarDont[static_cast<std::size_t>(i)], &QRadioButton::toggled, this,
                [this, i](bool on) {
                    // A switch between the two options toggles both buttons, one off and one on.
                    // Acting on the one turned on calls SetBarNumber once, with 2 or 12, and a
                    // load does not call it at all.
                    if (on && !host_.SettingControls()) SetBarNumber(i == 1 ? 12 : 2);
                });
    }

    cmbBetNeededToShoot = new QComboBox(this);
    cmbBetNeededToShoot->addItems({QStringLiteral("No bets required to shoot"),
                                   QStringLiteral("Line bet required to shoot"),
                                   QStringLiteral("Any bet required to shoot")});
    PlaceTwips(cmbBetNeededToShoot, 4800, 2280, 3408, 312);
    cmbBetNeededToShoot->setCurrentIndex(-1);  // nothing chosen until the load selects the setting
    // This handler has no SettingControls test, so a selection made by Fill is written back too.
    // That is harmless because it is the value just read, but it is also why the list is cleared
    // to -1 before the connection is made.
    connect(cmbBetNeededToShoot, &QComboBox::currentIndexChanged, this,
            [](int i) { gs().BetNeededToShoot = i; });
    chkAllowPutBets = new QCheckBox(QStringLiteral("Allow \"Put\" bets"), this);
    MoveTwips(chkAllowPutBets, 4800, 2844);
    // Flags are stored as -1 for on and 0 for off. Since this handler also runs during Fill, a
    // stored 1 that ticks an unticked box is rewritten as -1.
    connect(chkAllowPutBets, &QCheckBox::toggled, this,
            [](bool on) { gs().AllowPutBets = on ? -1 : 0; });
    chkReturnAbandonedBets = new QCheckBox(QStringLiteral("Return abandoned contract bets"), this);
    MoveTwips(chkReturnAbandonedBets, 4800, 3240);
    connect(chkReturnAbandonedBets, &QCheckBox::toggled, this,
            [](bool on) { gs().ReturnAbandonedBets = on ? -1 : 0; });
    // The last argument is an index into kOptional, so these numbers and the order of that array
    // have to change together. The doubled ampersand shows as a single one instead of marking a
    // shortcut key.
    chkUseBig68 = OptionalBox("Use Big 6 && 8 bets", 3648, 0);
    chkUseMidwayBet = OptionalBox("Use Midway bet", 4056, 1);
    chkUseSpecialPropBets = OptionalBox("Use special prop bets", 4464, 2);
    chkUseFireBet = OptionalBox("Use Fire bet", 4872, 3);
    lblMaxFireBet = new QLabel(QStringLiteral("Max"), this);
    MoveTwips(lblMaxFireBet, 6120, 4884);
    txtMaxFireBet = new AmountEdit(this, 2, false, 7);
    PlaceTwips(txtMaxFireBet, 6960, 4824, 900, 330);
    txtMaxFireBet->OnChange([this] {
        gs().MaxFireBet = txtMaxFireBet->Amount();
        txtMaxFireBet->ColorBySign();
    });

    // The panels last, so that an open panel lies over the controls below it.
    picVigorish = new VigPanel(this, host_);
    PlaceTwips(picVigorish, 4800, 1332, 3408, 708);
    picVigorish->resize(picVigorish->width(), picVigorish->HeaderHeight());
    // The open height reaches from the panel's top at 360 twips to the bottom of the Fire maximum
    // box at 4824 + 330 = 5154, which is 4794 twips. Both edges are converted to pixels
    // separately, so the panel's bottom follows the same conversion as a position on the page.
    // SetSizes later replaces this height.
    picWorkOnComeout = new WorkOnComeOutPanel(this, TwipsToPx(4824 + 330) - TwipsToPx(360));
    PlaceTwips(picWorkOnComeout, 4800, 360, 3408, 708);
    picWorkOnComeout->resize(picWorkOnComeout->width(), picWorkOnComeout->HeaderHeight());
    // The come-out panel is the later sibling and lies above the vig panel, which starts within
    // its open area. Collapsing it when the vig panel gets the focus uncovers the vig controls.
    picVigorish->OnFocusIn([this] { picWorkOnComeout->Collapse(); });
    picVigorish->OnToggled([this] { update(); });
    picWorkOnComeout->OnToggled([this] { update(); });
}

// Creates a label and an amount box inside picMinMax and returns the box. The limit also chooses
// the label's column: 4 marks an odds box, whose label starts at 1200 twips, and other limits
// start at 240. The label is kept in limitLabels_ so that ApplyColours reaches it.
AmountEdit* BetsPage::LimitBox(const char* caption, int labelTop, int left, int top, int width,
                               int height, int limit, Money GameState::*setting) {
    auto* label = new QLabel(QString::fromUtf8(caption), picMinMax);
    NameLimitLabel(label, caption);
    MoveTwips(label, limit == 4 ? 1200 : 240, labelTop);
    limitLabels_.push_back(label);
    auto* box = new AmountEdit(picMinMax, 2, false, limit);
    PlaceTwips(box, left, top, width, height);
    // The member pointer is captured rather than an address inside the state, so gs() is asked
    // anew at each change and the amount goes to the state in force at that moment.
    box->OnChange([box, setting] {
        gs().*setting = box->Amount();
        box->ColorBySign();
    });
    return box;
}

// Creates the check box of one optional bet, where which must be 0 to 3. SwitchOptionalBet decides
// and returns the state to show, so the tick follows the outcome rather than the click.
QCheckBox* BetsPage::OptionalBox(const char* caption, int top, int which) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), this);
    MoveTwips(box, 4800, top);
    connect(box, &QCheckBox::toggled, this, [this, box, which](bool on) {
        if (host_.SettingControls()) return;
        const OptionalBet kind = kOptional[which];
        const bool shown = SwitchOptionalBet(kind, on);
        if (shown != on) {
            // Putting the tick back toggles the box again and re-enters this handler. The scope
            // makes that inner call return at once, so the refused switch is not sent a second
            // time.
            SettingControlsScope scope(host_);
            box->setChecked(shown);
        }
        // Uses the outcome, not the requested state: a refused attempt to turn Fire on leaves its
        // maximum hidden, and a refused attempt to turn it off leaves it visible.
        if (kind == OptionalBet::Fire) {
            lblMaxFireBet->setVisible(shown);
            txtMaxFireBet->setVisible(shown);
        }
    });
    return box;
}

// Loads the state into the controls in separate steps. The scope stays alive until the function
// returns, so the Don't bar and optional bet handlers do not treat the load as a user's choice. A
// BarNumber other than 2 shows as Bar 12.
void BetsPage::Fill() {
    SettingControlsScope scope(host_);
    GameState& g = gs();
    RunLoadSteps({
        [this, &g] {
            txtMinPlacardBet->SetAmount(g.MinPlacardBet);
            txtMinPlacardPropBet->SetAmount(g.MinPlacardPropBet);
            txtMaxPlacardBet->SetAmount(g.MaxPlacardBet);
            txtMaxPropBetPayoff->SetAmount(g.MaxPropBetPayoff);
            txtMaxOddsBet->SetAmount(g.MaxOddsBet);
            txtOddsAllowed410->SetAmount(g.OddsAllowed410);
            txtOddsAllowed59->SetAmount(g.OddsAllowed59);
            txtOddsAllowed68->SetAmount(g.OddsAllowed68);
            txtMaxFireBet->SetAmount(g.MaxFireBet);
        },
        // The line under the header: 2 pixels above the bottom of the closed panel.
        [this] {
            // Just the height of the line is reset here; its two x values are kept, because
            // SetSizes sets the right end from the panel's width.
            QLine& line = picWorkOnComeout->LineWOCO;
            line.setLine(line.x1(), picWorkOnComeout->HeaderHeight() - 2, line.x2(),
                         picWorkOnComeout->HeaderHeight() - 2);
        },
        [this] { picWorkOnComeout->Fill(); },
        [this] { picVigorish->Fill(); },
        // Unchecked: a choice outside the list selects nothing and keeps the setting.
        [this, &g] { SelectListItem(cmbBetNeededToShoot, g.BetNeededToShoot); },
        [this, &g] { optBarDont[g.BarNumber == 2 ? 0 : 1]->setChecked(true); },
        [this, &g] {
            chkAllowPutBets->setChecked(Ticked(g.AllowPutBets));
            chkReturnAbandonedBets->setChecked(Ticked(g.ReturnAbandonedBets));
            chkUseBig68->setChecked(Ticked(g.UseBig68));
            chkUseSpecialPropBets->setChecked(Ticked(g.UseSpecialPropBets));
            chkUseMidwayBet->setChecked(Ticked(g.UseMidwayBet));
            chkUseFireBet->setChecked(Ticked(g.UseFireBet));
        },
        [this, &g] {
            // The load has to set this visibility itself, because the Fire box's handler returns
            // before its own visibility step while SettingControls is set.
            lblMaxFireBet->setVisible(g.UseFireBet == -1);
            txtMaxFireBet->setVisible(g.UseFireBet == -1);
        },
        [this, &g] {
            const int method = g.OddsCalcMethod;
            cmbOddsCalcMethod->setCurrentIndex(method >= 0 && method <= 5 ? method : 0);
            // Stored explicitly because the combo box signals real changes of index alone. With an
            // unknown method of 9 and entry 0 already selected, setCurrentIndex(0) stays silent
            // and the 9 would remain in the state.
            g.OddsCalcMethod =
                cmbOddsCalcMethod->currentIndex();  // an unknown method is stored as Auto select
        },
    });
}

// Paints the boxes, their labels and the come-out caption with colour 47 of the table and the
// second text colour. The vig panel colours its own controls. Labels added to picMinMax need to be
// in limitLabels_ to be included.
void BetsPage::ApplyColours() {
    const GameState& g = gs();
    picWorkOnComeout->SetBackColour(g.ColorTable(47));
    for (QWidget* w :
         {static_cast<QWidget*>(picMinMax), static_cast<QWidget*>(picBar212),
          static_cast<QWidget*>(optBarDont[0]), static_cast<QWidget*>(optBarDont[1]),
          static_cast<QWidget*>(picWorkOnComeout->Caption())})
        SetWidgetColours(w, g.ColorTable(47), g.Back2TextColor);
    for (QLabel* label : limitLabels_) SetWidgetColours(label, g.ColorTable(47), g.Back2TextColor);
    picVigorish->ApplyColours();
}

// Places everything from font measurements, top to bottom: later positions are read back from
// controls already placed, so the order of the blocks matters. The page must already have its
// final width and height, since both columns are centred from them.
void BetsPage::SetSizes(const PageMetrics& metrics) {
    const int rh = metrics.rowHeight, th = metrics.tabHeight;
    const QFont font = WindowFont(metrics.fontPoints, true);
    setFont(font);
    // The font goes to every descendant before anything is measured, because the size hints used
    // below depend on the font each control has at that time.
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(font);
    auto tw = [&font](const QString& text) {
        return static_cast<int>(std::nearbyint(TextWidth(font, text)));
    };
    const int spaceHeight = static_cast<int>(TextHeight(font, QStringLiteral(" ")));
    auto named = [this](const char* name) { return findChild<QLabel*>(QLatin1String(name)); };
    const int m = TwipsToPx(240);
    // The limits box and the widths that follow from it.
    const int boxWidth =
        tw(QStringLiteral("Max prop bet payoff") + QStringLiteral("999999999")) + 3 * m;
    const int dropWidth = boxWidth + 4 * m;
    const int arrowWidth = TwipsToPx(264);
    int top = m;
    const std::pair<AmountEdit*, const char*> limits[] = {{txtMinPlacardBet, "lblMinBet"},
                                                          {txtMaxPlacardBet, "lblMaxBet"},
                                                          {txtMinPlacardPropBet, "lblMinPropBet"},
                                                          {txtMaxPropBetPayoff, "lblMaxPropBet"},
                                                          {txtMaxOddsBet, "lblMaxOddsBet"}};
    const int limitWidth = tw(QStringLiteral("999999999"));
    for (const auto& [box, labelName] : limits) {
        box->setGeometry(boxWidth - limitWidth - m, top, limitWidth, rh);
        if (QLabel* label = named(labelName)) label->setGeometry(m, top, tw(label->text()) + 5, rh);
        // Advancing one pixel less than the height lets neighbouring boxes overlap by their
        // border, so a single line separates them.
        top += rh - 1;
    }
    const std::pair<AmountEdit*, std::pair<const char*, const char*>> odds[] = {
        {txtOddsAllowed410, {"Label4", "lbl4and10"}},
        {txtOddsAllowed59, {"Label23", "lbl5and9"}},
        {txtOddsAllowed68, {"Label24", "lbl6and8"}}};
    // Two row heights below the top of the last limit box leave about one empty row before the
    // odds.
    top = txtMaxOddsBet->y() + rh + rh;
    const int oddsWidth = tw(QStringLiteral("99999"));
    for (const auto& [box, labels] : odds) {
        QLabel* x = named(labels.first);
        QLabel* caption = named(labels.second);
        const QSize xSize = x->sizeHint();
        // Each odds row is built from the right: the X ends a margin before the box's edge, the
        // amount box ends 10 pixels left of the X, and the caption gets its final x after the
        // loop.
        x->setGeometry(boxWidth - xSize.width() - m, top + (rh - xSize.height()) / 2, xSize.width(),
                       xSize.height());
        box->setGeometry(x->x() - oddsWidth - 10, top, oddsWidth, rh);
        caption->setGeometry(0, x->y(), caption->sizeHint().width(), xSize.height());
        top += rh - 1;
    }
    // The three captions share the Left of the first.
    const int captionLeft = txtOddsAllowed410->x() - named("lbl4and10")->width() - 20;
    for (const auto& entry : odds)
        named(entry.second.second)->move(captionLeft, named(entry.second.second)->y());
    if (QLabel* allowed = named("lblOddsAllowed")) {
        // A caption on one line that would reach the odds captions at its right wraps
        // within the room left of them.
        allowed->setWordWrap(false);
        // Wrapping is switched off first so that the hint is the width of the whole caption on one
        // line. With a room of 99 pixels, a caption 110 wide wraps to 99, and one 90 wide keeps
        // its single line.
        const QSize natural = allowed->sizeHint();
        const int room = std::max(1, captionLeft - m - 5);
        allowed->setWordWrap(natural.width() > room);
        const int width = std::min(natural.width(), room);
        const int height = allowed->wordWrap() ? allowed->heightForWidth(width) : natural.height();
        // The caption is centred on the X of the middle row, so it stays level with the group of
        // three whether it takes one line or more.
        QLabel* middle = named("Label23");
        allowed->setGeometry(m, middle->y() + (middle->height() - height) / 2, width, height);
    }
    // Two rows are left free between the last odds box and this list; the method caption set next
    // stands in that space.
    cmbOddsCalcMethod->setGeometry(m, txtOddsAllowed68->y() + rh + 2 * rh, boxWidth - 2 * m,
                                   cmbOddsCalcMethod->sizeHint().height());
    if (QLabel* method = named("lblOddsCalcMethod"))
        method->setGeometry(m, cmbOddsCalcMethod->y() - spaceHeight - 5, boxWidth - 2 * m, rh);
    const int boxHeight = cmbOddsCalcMethod->y() + cmbOddsCalcMethod->height() + m;
    const int barHeight = TwipsToPx(540);
    // Down the left column, and the two columns across the page.
    const int boxTop =
        static_cast<int>(std::nearbyint((height() - boxHeight - barHeight - 2 * rh) / 2.0));
    // The same gap is used left of, between and right of the columns. A page 800 wide with columns
    // of 250 and 314 leaves 236, so each gap is 78 after integer division.
    const int gap = (width() - boxWidth - dropWidth) / 3;
    picMinMax->setGeometry(gap, boxTop, boxWidth, boxHeight);
    picBar212->setGeometry(gap, boxTop + boxHeight + 2 * rh, boxWidth, barHeight);
    lblLimitsTitle->setGeometry(gap, boxTop - spaceHeight - 5, boxWidth, rh);
    lblDontBar->setGeometry(gap, picBar212->y() - spaceHeight - 5, boxWidth, rh);
    for (int i = 0; i < 2; ++i) {
        QRadioButton* option = optBarDont[static_cast<std::size_t>(i)];
        // The three extra letters leave room for the round indicator beside the text; the check
        // boxes and vig options below use the same allowance.
        option->setGeometry(i == 0 ? m : m + boxWidth / 2, TwipsToPx(120),
                            tw(option->text() + QStringLiteral("XXX")), rh);
    }
    const int right = gap + boxWidth + gap;
    for (DropPanel* panel :
         {static_cast<DropPanel*>(picWorkOnComeout), static_cast<DropPanel*>(picVigorish)}) {
        // The panels are closed before they are moved, since the geometry given below is that of
        // the bare header and would not match an open panel.
        panel->Collapse();
        panel->Caption()->setGeometry(0, TwipsToPx(210), dropWidth - arrowWidth, rh);
        panel->Arrow()->setGeometry(dropWidth - arrowWidth + 1, -1, arrowWidth, TwipsToPx(708));
    }
    // The right column starts level with the limits box, or higher where it would run
    // past the bottom of the page.
    const int comboHeight = cmbBetNeededToShoot->sizeHint().height();
    // Adds up the column as it is laid out below: two headers, a row of space after each, the
    // list, and six check boxes that each take a row of space and a row of height, hence 12 rows.
    const int columnHeight = 2 * picWorkOnComeout->HeaderHeight() + 2 * rh + comboHeight + 12 * rh;
    // With a height of 600, a bottom margin of 8 and a limits box at 68, a column of 520 could
    // start at 72 and so starts at 68, while one of 560 moves up to 32. The result is never above
    // the page's top.
    const int rightTop = std::max(0, std::min(boxTop, height() - columnHeight - TwipsToPx(120)));
    picWorkOnComeout->setGeometry(right, rightTop, dropWidth, picWorkOnComeout->HeaderHeight());
    picVigorish->setGeometry(right, rightTop + picWorkOnComeout->HeaderHeight() + rh, dropWidth,
                             picVigorish->HeaderHeight());
    // The shooter's list and the optional bets below the panels.
    cmbBetNeededToShoot->setGeometry(right, picVigorish->y() + picVigorish->HeaderHeight() + rh,
                                     dropWidth, comboHeight);
    // Each check box is placed from the bottom of the control before it, starting with the list,
    // so the order in the loop is the order on the page.
    QWidget* above = cmbBetNeededToShoot;
    for (QCheckBox* box : {chkAllowPutBets, chkReturnAbandonedBets, chkUseBig68, chkUseMidwayBet,
                           chkUseSpecialPropBets, chkUseFireBet}) {
        box->setGeometry(right, above->y() + above->height() + rh,
                         tw(box->text() + QStringLiteral("XXX")), rh);
        above = box;
    }
    lblMaxFireBet->setGeometry(chkUseFireBet->x() + chkUseFireBet->width(), chkUseFireBet->y(),
                               TwipsToPx(732), rh);
    txtMaxFireBet->setGeometry(lblMaxFireBet->x() + lblMaxFireBet->width() + 5, lblMaxFireBet->y(),
                               TwipsToPx(900), rh);
    // The bottom of the Fire maximum box, in page coordinates. Both drop panels are sized to end
    // at or near this level when open. It is valid even while the box is hidden, because the
    // geometry is set regardless.
    const int level = txtMaxFireBet->y() + txtMaxFireBet->height();
    // Inside the working panel: the list and its buttons end a margin above that level.
    BetFlagListBox* list = picWorkOnComeout->list;
    const int inner = TwipsToPx(120), listTop = TwipsToPx(840);
    const int listWidth = dropWidth - 2 * inner;
    // Converts the level to the panel's own coordinates and then works upwards. With a bottom of
    // 500, buttons 24 high and a margin of 8, Select All starts at 468 and Yes at 444, and the
    // list control ends at 492.
    const int bottom = level - picWorkOnComeout->y();
    const int selectAllTop = bottom - th - inner;
    const int yesTop = selectAllTop - th;
    const int half = listWidth / 2;
    list->setGeometry(inner, listTop, listWidth, std::max(0, selectAllTop + th - listTop));
    list->lst->setGeometry(0, 0, listWidth, std::max(rh, yesTop - listTop - inner));
    // Yes and No fill the upper row and Select All and Default the lower. Tops are reduced by
    // listTop because the buttons are placed relative to the list control, not the panel.
    for (int i = 0; i < 4; ++i) {
        const int column = i % 2;
        list->cmd[static_cast<std::size_t>(i)]->setGeometry(
            column * half, (i < 2 ? yesTop : selectAllTop) - listTop, half, th);
    }
    picWorkOnComeout->SetOpenHeight(bottom);
    picWorkOnComeout->LineWOCO.setP2(QPoint(dropWidth, picWorkOnComeout->LineWOCO.y2()));
    // The vig panels share the height down to the same level.
    const int vigTop = TwipsToPx(684);
    // Each vig frame gets half the room between the header area and the common level.
    // VigPanel::OpenHeight reads these frame heights, so no separate open height is set for that
    // panel.
    const int sideHeight = (level - picVigorish->y() - vigTop) / 2;
    for (VigPanel::Side* side : {&picVigorish->lay, &picVigorish->buy}) {
        QFrame* pic = side->pic;
        // The second frame starts one pixel early so that the two borders coincide, and the x of
        // -1 puts the left edge just outside the panel.
        pic->setGeometry(-1, side == &picVigorish->lay ? vigTop : vigTop + sideHeight - 1,
                         dropWidth, sideHeight);
        side->title->setGeometry(TwipsToPx(120), TwipsToPx(120), tw(side->title->text()), rh);
        const int pctLeft = TwipsToPx(240);
        side->txtPct->setGeometry(pctLeft, side->title->y() + rh + side->title->x(),
                                  tw(QStringLiteral("9999")), rh);
        const QSize pct = side->lblPct->sizeHint();
        side->lblPct->setGeometry(side->txtPct->x() + side->txtPct->width() + 5,
                                  side->txtPct->y() + (rh - pct.height()) / 2, pct.width(),
                                  pct.height());
        const int roundWidth = static_cast<int>(0.7 * dropWidth);
        side->cmbRound->setGeometry(dropWidth - roundWidth - pctLeft, side->txtPct->y(), roundWidth,
                                    side->cmbRound->sizeHint().height());
        int optionTop = side->txtPct->y() + rh + static_cast<int>(0.7 * rh);
        for (QRadioButton* option : side->opt) {
            option->setGeometry(pctLeft, optionTop, tw(option->text() + QStringLiteral("XXX")), rh);
            optionTop += th;
        }
    }
    // The bevels are painted by the page from the controls' geometry, so moving the controls calls
    // for a repaint of the page itself.
    update();
}

// Knows four names and returns null for others, including amount boxes that do exist, such as
// txtMaxOddsBet. A caller has to allow for null.
QWidget* BetsPage::Control(const std::string& name) {
    if (name == "txtMinPlacardBet") return txtMinPlacardBet;
    if (name == "txtMaxPlacardBet") return txtMaxPlacardBet;
    if (name == "txtMinPlacardPropBet") return txtMinPlacardPropBet;
    if (name == "txtMaxFireBet") return txtMaxFireBet;
    return nullptr;
}

// The bevels lie on the page outside the child widgets, which would paint over anything drawn
// beneath them. For the drop panels the header height is used instead of the current height, so
// the frame is the same whether a panel is open or closed.
void BetsPage::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (const QWidget* w :
         {static_cast<const QWidget*>(picMinMax), static_cast<const QWidget*>(picBar212)}) {
        const QRect r = w->geometry();
        DrawBevelBox(painter, false, 2, r.left(), r.width(), r.top(), r.height());
    }
    for (const DropPanel* panel : {static_cast<const DropPanel*>(picWorkOnComeout),
                                   static_cast<const DropPanel*>(picVigorish)}) {
        const QRect r = panel->geometry();
        DrawBevelBox(painter, false, 2, r.left(), r.width(), r.top(), panel->HeaderHeight());
    }
}

}  // namespace kv
