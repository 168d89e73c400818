/*
 * Builds the page for notices, info tips, font size, random numbers, printing and the mouse
 * pointer. Most controls write their setting into the game state as soon as they change; the
 * notice boxes have no handler and are read through NoticeFlagsShown. Fill carries the stored
 * settings back into the controls, guarding or blocking the handlers that should not react to it.
 * SetSizes computes every position from the font and the page size, and paintEvent draws the
 * bevels around the boxes it has placed.
 */
#include "config/misc_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "config/page_metrics.h"
#include "roll/game_seeding.h"
#include "roll/random_generators.h"
#include "state/game_state.h"
#include "state/show_message.h"
#include "table/crap_table_window.h"
#include "table/table_controls.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// The position in this table is the id of the option button. Fill maps 9, 11 and 13 back to 0, 1
// and 2 with its own comparison, so a changed size must be changed there as well.
constexpr int kFontSizes[3] = {9, 11, 13};
constexpr int kDesignBoxHeight = 17;  // 255 twips: the user seed option and the re-seed box
// Only the look of the three options: each is shown in its own sample size, while the size stored
// on a choice comes from kFontSizes. SetSizes does not reset these fonts.
constexpr double kFontOptionPoints[3] = {7.8, 10.8, 13.2};
const char* const kInfoTips[5] = {"Don't show any info", "Show amounts only", "Show names only",
                                  "Show names and amounts only", "Show all info"};

int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// The table window's info-tip timer runs for every choice but "Don't show any info".
void SetInfoTipTimer(bool on) {
    auto* table = qobject_cast<frmCrapTable*>(TableWindow());
    // Without a table window of this type there is no timer to set, and the stored choice stands
    // by itself.
    if (!table) return;
    QTimer& timer = table->controls().tmrInfoTip;
    // Starting a running timer would begin its interval anew, so an active one is left alone.
    if (on && !timer.isActive()) timer.start();
    if (!on) timer.stop();
}

// Bright blue, red and magenta of the 16-colour palette, or black for all three.
void SetPrintColours(bool on) {
    // The three colours are switched together, which is why Fill can tell the setting from
    // PrintPositiveColor alone.
    GameState& g = gs();
    g.PrintPositiveColor = on ? 9 : 0;
    g.PrintNegativeColor = on ? 12 : 0;
    g.PrintHighlightColor = on ? 13 : 0;
}

}  // namespace

MiscPage::MiscPage(QWidget* parent, ConfigureHost& host) : QWidget(parent), host_(host) {
    NameControl(this, "picMisc");
    auto label = [this](const char* name, const char* caption) {
        auto* l = new QLabel(QString::fromUtf8(caption), this);
        NameControl(l, name);
        return l;
    };
    auto group = [this](const char* name) {
        auto* f = new QFrame(this);
        NameControl(f, name);
        // A plain child frame does not paint its own background. This lets the box show the second
        // window background instead of the page behind it.
        f->setAutoFillBackground(true);
        return f;
    };
    lblNotices = label("lblNotices", "Notices");
    picNotices = group("picNotices");
    const char* notices[5] = {"Actions not allowed", "Betting limits reached",
                              "Charges and/or change", "Auto-bet messages normal play",
                              "Auto-bet messages hyper-drive"};
    for (int i = 0; i < 5; ++i) {
        chkNotify[static_cast<std::size_t>(i)] =
            new QCheckBox(QString::fromUtf8(notices[i]), picNotices);
        NameControl(chkNotify[static_cast<std::size_t>(i)], "chkNotify", i);
    }
    lblInfoTips = label("lblInfoTips", "InfoTips");
    cmbInfoTips = new QComboBox(this);
    NameControl(cmbInfoTips, "cmbInfoTips");
    // The first item added is selected automatically. No handler is connected yet, so this does
    // not reach the stored setting.
    for (const char* tip : kInfoTips) cmbInfoTips->addItem(QString::fromUtf8(tip));
    cmbInfoTips->setCurrentIndex(-1);  // nothing chosen until the load selects the setting
    connect(cmbInfoTips, &QComboBox::currentIndexChanged, this, [](int index) {
        // Index -1 means that nothing is selected and must not be stored as a choice.
        if (index < 0) return;
        gs().InfoTips = index;
        SetInfoTipTimer(index != 0);
    });
    lblBasicFontSize = label("lblBasicFontSize", "Basic Font Size");
    picFontsize = group("picFontsize");
    fontSize_ = new QButtonGroup(this);
    const char* sizes[3] = {"Small", "Medium", "Large"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(sizes[i]), picFontsize);
        NameControl(option, "optFontSize", i);
        option->setFont(WindowFont(kFontOptionPoints[i], true));
        fontSize_->addButton(option, i);
        optFontSize[static_cast<std::size_t>(i)] = option;
    }
    connect(fontSize_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change of option sends two signals, one for the button going off and one for the
        // button going on; only the second counts. While Fill sets the buttons, the host's flag
        // keeps the stored size and the layout untouched.
        if (!on || host_.SettingControls()) return;
        gs().BaseFontSize = kFontSizes[id];
        // The callback is optional; without one the size is stored but no new layout is requested
        // from here.
        if (onFontSize_) onFontSize_();
        update();
    });
    lblRNG = label("lblRNG", "Random Number Generator");
    picRNG = group("picRNG");
    cmbRNG = new QComboBox(picRNG);
    NameControl(cmbRNG, "cmbRNG");
    // Generator kinds count from 1 and list positions from 0, so kind 3 is item 2. The list is
    // filled before its handler is connected, or the automatic selection of the first item would
    // already choose a generator.
    for (int kind = 1; kind <= 8; ++kind)
        cmbRNG->addItem(QString::fromLatin1(GeneratorListText(kind).data(),
                                            static_cast<int>(GeneratorListText(kind).size())));
    connect(cmbRNG, &QComboBox::currentIndexChanged, this,
            [this](int index) { ChooseGenerator(index); });
    seed_ = new QButtonGroup(this);
    const char* seeds[2] = {"Seed normally", "User seed"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(seeds[i]), picRNG);
        NameControl(option, "optSeedRNG", i);
        seed_->addButton(option, i);
        optSeedRNG[static_cast<std::size_t>(i)] = option;
    }
    // Checked before the connection below, so that building the page does not overwrite the stored
    // UseUserSeed.
    optSeedRNG[0]->setChecked(true);
    // Either signal of a change reads the state of the second button itself, so it does not matter
    // which one arrives last. True is stored as -1, and Fill accepts any value other than 0.
    connect(seed_, &QButtonGroup::idToggled, this,
            [this](int, bool) { gs().UseUserSeed = optSeedRNG[1]->isChecked() ? -1 : 0; });
    cmdSeedRNG = new QPushButton(QStringLiteral("Seed RNG now"), picRNG);
    NameControl(cmdSeedRNG, "cmdSeedRNG");
    connect(cmdSeedRNG, &QPushButton::clicked, this, [this] { SeedNow(); });
    chkReSeed = new QCheckBox(QStringLiteral("Re-seed new sessions"), picRNG);
    NameControl(chkReSeed, "chkReSeed");
    connect(chkReSeed, &QCheckBox::toggled, this,
            [](bool on) { gs().ReseedNewSessions = on ? -1 : 0; });
    lblEnteredSeed = new QLabel(QStringLiteral("Last entered seed:"), picRNG);
    lblEnteredSeed->setAlignment(Qt::AlignCenter);
    NameControl(lblEnteredSeed, "lblEnteredSeed");
    lblLastSeed = new QLabel(picRNG);
    lblLastSeed->setAlignment(Qt::AlignCenter);
    NameControl(lblLastSeed, "lblLastSeed");
    chkColorPrint = new QCheckBox(QStringLiteral("Color printer"), this);
    NameControl(chkColorPrint, "chkColorPrint");
    connect(chkColorPrint, &QCheckBox::toggled, this, [](bool on) { SetPrintColours(on); });
    chkSnapMouse = new QCheckBox(QStringLiteral("Snap mouse-pointer"), this);
    NameControl(chkSnapMouse, "chkSnapMouse");
    connect(chkSnapMouse, &QCheckBox::toggled, this, [](bool on) { gs().SnapMouse = on ? -1 : 0; });
    // A first layout at an assumed width of 600, so that the controls have sensible places before
    // the page gets its real size.
    SetSizes(PageMetricsFor(host_.BaseFontPoints(), 600));
}

void MiscPage::Fill() {
    SettingControlsScope scope(host_);
    GameState& g = gs();
    RunLoadSteps({
        [this, &g] {
            // Any size other than 11 or 13 shows as Small, so a stored 10 does too. The stored
            // value itself is not changed by this.
            const int size = g.BaseFontSize == 13 ? 2 : g.BaseFontSize == 11 ? 1 : 0;
            optFontSize[static_cast<std::size_t>(size)]->setChecked(true);
        },
        [this, &g] {
            {
                // The list signals only when its index really changes. Blocking the signal and
                // calling ChooseGenerator directly makes the choice run exactly once, even if the
                // index was already right. A stored type outside the list falls back to the first
                // item.
                const QSignalBlocker quiet(cmbRNG);
                cmbRNG->setCurrentIndex(
                    g.RngType >= 1 && g.RngType <= cmbRNG->count() ? g.RngType - 1 : 0);
            }
            ChooseGenerator(cmbRNG->currentIndex());
        },
        [this, &g] {
            if (g.UseUserSeed != 0)
                optSeedRNG[1]->setChecked(true);
            else
                optSeedRNG[0]->setChecked(true);
        },
        [this, &g] {
            chkReSeed->setChecked(g.ReseedNewSessions != 0);
            lblLastSeed->setText(QString::number(g.LastSeed));
        },
        [this, &g] {
            // Bit i belongs to box i: a value of 5, binary 101, checks the first and third boxes
            // and clears the rest.
            for (int i = 0; i < 5; ++i)
                chkNotify[static_cast<std::size_t>(i)]->setChecked((g.NotifyFlags & (1 << i)) != 0);
        },
        // The stored choice, unchecked: one outside the list selects nothing and is kept.
        [this, &g] {
            {
                const QSignalBlocker quiet(cmbInfoTips);
                SelectListItem(cmbInfoTips, g.InfoTips);
            }
            // With the signal blocked the handler did not run, so the timer is set here. It
            // follows the stored value, even one that selects nothing in the list.
            SetInfoTipTimer(g.InfoTips != 0);
        },
        [this, &g] {
            // Any positive colour counts as on, and all three are then rewritten with the standard
            // set, so a stored 4 becomes 9. The signal is blocked because the colours are set by
            // the direct call.
            if (g.PrintPositiveColor > 0) {
                const QSignalBlocker quiet(chkColorPrint);
                chkColorPrint->setChecked(true);
                SetPrintColours(true);
            }
        },
        [this, &g] { chkSnapMouse->setChecked(g.SnapMouse != 0); },
    });
}

// Tries the chosen generator and keeps it if SelectGameGenerator returns zero or more. On a
// negative result the list returns to the type in g.RngType and a message names the kind that was
// refused.
void MiscPage::ChooseGenerator(int index) {
    // An empty selection is ignored, and so is a change that arrives while a refusal is still
    // being handled.
    if (index < 0 || choosingGenerator_) return;
    GameState& g = gs();
    const int kind = index + 1;
    if (SelectGameGenerator(kind) >= 0) return;  // now the generator in use
    // Unavailable: the list goes back to the generator in use, without asking again.
    choosingGenerator_ = true;
    {
        const QSignalBlocker quiet(cmbRNG);
        cmbRNG->setCurrentIndex(g.RngType >= 1 && g.RngType <= cmbRNG->count() ? g.RngType - 1 : 0);
    }
    g.MsgText = std::to_string(kind);
    const std::string text =
        PageMessage(host_, 42, "Unfortunately, RNG #" + g.MsgText + " is currently unavailable.",
                    "Random Number Generator");
    ShowMessage(text, g.MsgTitle, 131, MsgFlags::OK | MsgFlags::IconStop);
    // Cleared only after the message has been closed, so the list cannot start another choice
    // while it is open.
    choosingGenerator_ = false;
}

void MiscPage::SeedNow() {
    GameState& g = gs();
    // If seeding does not go through, the shown seed stays as it was and no confirmation appears.
    if (!SeedGameGenerators(0)) return;
    lblLastSeed->setText(QString::number(g.LastSeed));
    const std::string text =
        PageMessage(host_, 40, "RNG #" + std::to_string(g.RngType) + " has now been seeded.",
                    "Random Number Generator");
    ShowMessage(text, g.MsgTitle, 130, MsgFlags::OK);
}

// The reverse of the notice step in Fill: the first, third and fifth boxes checked give 1 + 4 + 16
// = 21.
std::int32_t MiscPage::NoticeFlagsShown() const {
    std::int32_t flags = 0;
    for (int i = 0; i < 5; ++i) {
        if (chkNotify[static_cast<std::size_t>(i)]->checkState() == Qt::Checked) flags |= 1 << i;
    }
    return flags;
}

// Works in dependency order: text widths first, then the free space, then the boxes. Contents are
// placed before a box whose height depends on them, and headings after the box they belong to.
// Captions are measured as they stand, so new texts need another run.
void MiscPage::SetSizes(const PageMetrics& m) {
    const QFont font = WindowFont(m.fontPoints, true);
    setFont(font);
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmbInfoTips, lblNotices, lblInfoTips, lblBasicFontSize, lblRNG, cmbRNG, optSeedRNG[0],
             optSeedRNG[1], cmdSeedRNG, chkReSeed, lblEnteredSeed, lblLastSeed, chkColorPrint,
             chkSnapMouse, picNotices, picRNG})
        w->setFont(font);
    for (QCheckBox* box : chkNotify) box->setFont(font);
    const int th = Round(TextHeight(font, QStringLiteral(" ")));
    const int notifyLeft = 16;  // 240 twips
    const int noticesWidth =
        4 * notifyLeft +
        Round(TextWidth(font, QStringLiteral("XXXXAuto-bet messages normal play")));
    // The generator box is as wide as a fixed text in every language.
    const int listLeft = 16;  // 240 twips
    const int rngWidth = Round(TextWidth(font, QStringLiteral("XXRandom Number GeneratorXX")));
    // What is left of the width becomes three equal gaps: left, between the columns and right.
    // With a page of 586 and columns of 260 and 220 each gap is 35, and the generator box starts
    // at 330. A page that is too narrow gets gaps of 0, not negative ones.
    const int gap = std::max(0, (width() - noticesWidth - rngWidth) / 3);
    // Notices.
    for (int i = 0; i < 5; ++i)
        chkNotify[static_cast<std::size_t>(i)]->setGeometry(
            notifyLeft, m.tabHeight / 2 + static_cast<int>(1.5 * m.tabHeight) * i, noticesWidth,
            th);
    // With a tab height of 24 and text 16 high, the boxes start at 12, 48, 84, 120 and 156, and
    // the frame is 156 + 16 + 12 = 184 high.
    const int noticesHeight = chkNotify[4]->y() + th + m.tabHeight / 2;
    // Font sizes, each option measured in its own size.
    int fontBoxHeight = 89;  // 1332 twips
    int optionTop[3] = {8, 32, 56};
    int fontOptionWidth[3]{};
    for (int i = 0; i < 3; ++i)
        fontOptionWidth[i] = Round(
            TextWidth(WindowFont(kFontSizes[i], true),
                      optFontSize[static_cast<std::size_t>(i)]->text() + QStringLiteral("XXX")));
    const int comboHeight = cmbInfoTips->sizeHint().height();
    // The left column has three boxes and four equal gaps. For a page height of 441 and boxes of
    // 184, 24 and 89 the gap is 144 / 4 = 36, which puts them at 36, 256 and 316.
    const int v = std::max(0, (height() - noticesHeight - comboHeight - fontBoxHeight) / 4);
    picNotices->setGeometry(gap, v, noticesWidth, noticesHeight);
    cmbInfoTips->setGeometry(gap, v + noticesHeight + v, noticesWidth, comboHeight);
    picFontsize->setGeometry(gap, cmbInfoTips->y() + comboHeight + v, noticesWidth, fontBoxHeight);
    for (int i = 0; i < 3; ++i)
        optFontSize[static_cast<std::size_t>(i)]->setGeometry(
            notifyLeft, optionTop[i], fontOptionWidth[i], std::max(m.rowHeight, 24));
    // A heading sits in the gap 3 pixels above its box and copies the box's left edge and width,
    // so the box must already have its final geometry.
    auto heading = [&](QLabel* label, QWidget* box) {
        label->setGeometry(box->x(), box->y() - m.rowHeight - 3, box->width(), m.rowHeight);
    };
    heading(lblNotices, picNotices);
    heading(lblInfoTips, cmbInfoTips);
    heading(lblBasicFontSize, picFontsize);
    // The generator box.
    const int rngLeft = gap + noticesWidth + gap;
    // From here each control starts below the bottom of the one before it, so a change in height
    // or order moves everything underneath.
    cmbRNG->setGeometry(listLeft, m.tabHeight / 2, rngWidth - 2 * listLeft,
                        cmbRNG->sizeHint().height());
    const int seedWidth[2] = {Round(CaptionWidth(optSeedRNG[0], optSeedRNG[0]->text(), "XXX")),
                              Round(CaptionWidth(optSeedRNG[1], optSeedRNG[1]->text(), "XXX"))};
    // The wider option is centred and the other shares its left edge, which keeps the two round
    // buttons in line: widths of 100 and 80 in a box of 220 both start at 60.
    const int seedLeft = (rngWidth - std::max(seedWidth[0], seedWidth[1])) / 2;
    optSeedRNG[0]->setGeometry(seedLeft, cmbRNG->y() + cmbRNG->height() + m.tabHeight / 2,
                               seedWidth[0], th);
    optSeedRNG[1]->setGeometry(seedLeft, optSeedRNG[0]->y() + m.tabHeight, seedWidth[1],
                               kDesignBoxHeight);
    cmdSeedRNG->setGeometry(listLeft,
                            optSeedRNG[1]->y() + optSeedRNG[1]->height() + m.tabHeight / 2,
                            cmbRNG->width(), th + 10);
    const int reseedWidth = Round(CaptionWidth(chkReSeed, chkReSeed->text(), "XXX"));
    chkReSeed->setGeometry((rngWidth - reseedWidth) / 2,
                           cmdSeedRNG->y() + cmdSeedRNG->height() + m.tabHeight / 2, reseedWidth,
                           kDesignBoxHeight);
    lblEnteredSeed->setGeometry(listLeft, chkReSeed->y() + chkReSeed->height() + m.tabHeight / 2,
                                cmbRNG->width(), th);
    lblLastSeed->setGeometry(listLeft, lblEnteredSeed->y() + th + m.tabHeight / 2, cmbRNG->width(),
                             th);
    // Sized last, as its height ends below the last seed label. It shares the top v with the
    // notices box, so both columns start level.
    picRNG->setGeometry(rngLeft, v, rngWidth, lblLastSeed->y() + th + m.tabHeight / 2);
    heading(lblRNG, picRNG);
    // These two check boxes belong to the page and not to picRNG, so their positions include the
    // box's own offset.
    const int printTop = picRNG->y() + picRNG->height() + static_cast<int>(1.5 * m.tabHeight);
    chkColorPrint->setGeometry(rngLeft + listLeft + 1, printTop,
                               Round(CaptionWidth(chkColorPrint, chkColorPrint->text(), "XXX")),
                               th);
    chkSnapMouse->setGeometry(chkColorPrint->x(), printTop + static_cast<int>(1.5 * m.tabHeight),
                              Round(CaptionWidth(chkSnapMouse, chkSnapMouse->text(), "XXX")), th);
    // The bevels are painted on the page itself and have to be drawn again wherever the boxes have
    // moved.
    update();
}

void MiscPage::resizeEvent(QResizeEvent*) {
    // Placing the children does not change the page's own size, so this does not set off another
    // resize.
    SetSizes(PageMetricsFor(host_.BaseFontPoints(), width()));
}

void MiscPage::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (const QWidget* box :
         {static_cast<const QWidget*>(picNotices), static_cast<const QWidget*>(picRNG),
          static_cast<const QWidget*>(picFontsize)}) {
        // Read at paint time, so the bevels follow the latest layout without any stored copy of
        // it.
        const QRect r = box->geometry();
        DrawBevelBox(painter, false, 2, r.left(), r.width(), r.top(), r.height());
    }
}

}  // namespace kv
