/*
 * Builds the controls for the look of checks and dice and writes a choice straight into the game
 * state, then redraws the samples or the table it affects. The roll rate is the exception: typing
 * only sets rollRatePending_, and ApplyRollRate later checks and stores the value. Both pickers
 * and both samples draw through the one SamplePictures object, which has to be built again when
 * the check style changes. Fill loads the controls under a SettingControlsScope, so that the two
 * switches do not answer as if the user had clicked them.
 */
#include "config/checks_dice_page.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

#include <cmath>

#include "config/amount_edit.h"
#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "config/denomination_boxes.h"
#include "config/page_metrics.h"
#include "config/roll_rate.h"
#include "config/sample_pictures.h"
#include "config/style_picker.h"
#include "ports/lang_text.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"
#include "table/check_sprites.h"
#include "table/crap_table_window.h"
#include "table/sprite_pictures.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr int kCheckRadius = 14;
constexpr int kBoxHeight = 46;  // the closed boxes and their arrows
constexpr int kArrowWidth = 17;
constexpr int kCheckListHeight = 249;
constexpr int kDiceListHeight = 210;
constexpr int kHelpTopic = 130;
constexpr int kOkHelpStop = MsgFlags::OK | MsgFlags::Help | MsgFlags::IconStop;

// With the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// The unit list: a pending typed rate is stored before the list opens.
class RollUnitList : public QComboBox {
public:
    RollUnitList(QWidget* parent, std::function<void()> beforeDrop)
        : QComboBox(parent), beforeDrop_(std::move(beforeDrop)) {}
    // The order matters: choosing another unit makes ShowRollRate overwrite the rate box, so a
    // typed rate has to be read in the old unit before the choice.
    void showPopup() override {
        beforeDrop_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> beforeDrop_;
};

// The rate box: a key on "<.0001" empties it first, and every key marks it typed.
class RollRateEdit : public AmountEdit {
public:
    RollRateEdit(QWidget* parent, bool& pending)
        : AmountEdit(parent, 4, false, 14), pending_(pending) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Arrows and other keys without text, and Ctrl or Alt combinations, neither empty the box
        // nor mark it as typed. Delete counts as typing whatever text it carries.
        const bool typing = !event->text().isEmpty() &&
                            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!typing && event->key() != Qt::Key_Delete) {
            AmountEdit::keyPressEvent(event);
            return;
        }
        if (RollRateShowsBelowLimit(text().toStdString())) clear();
        AmountEdit::keyPressEvent(event);
        // Set even when the key left the text as it was, for example Backspace in an empty box.
        pending_ = true;
    }

private:
    // The page's own rollRatePending_, held by reference, so that a key typed here is seen at once
    // by the unit list and ApplyRollRate.
    bool& pending_;
};

}  // namespace

ChecksDicePage::ChecksDicePage(QWidget* parent, ConfigureHost& host)
    : QWidget(parent), host_(host), samples_(std::make_unique<SamplePictures>()) {
    NameControl(this, "picLayout");
    // The denomination boxes' handlers stay with their own class; the boxes stand here.
    denominations = new DenominationBoxes(this, host);
    // The holder itself stays hidden; its boxes and label become children of the page below, so
    // CheckSampleX, SetSizes and paintEvent can use their positions in page coordinates.
    denominations->hide();
    for (std::size_t i = 0; i < 5; ++i) {
        txtDenomination[i] = denominations->txtDenomination[i];
        txtDenomination[i]->setParent(this);
        NameControl(txtDenomination[i], "txtDenomination", static_cast<int>(i));
    }
    lblDenominations = denominations->lblDenominations;
    lblDenominations->setParent(this);
    NameControl(lblDenominations, "lblDenominations");

    StylePicker::Looks checks;
    checks.count = 7;
    checks.sampleSize = 2 * kCheckRadius;
    checks.boxLeft = 11;
    checks.boxRight = 11;
    checks.current = [] { return gs().CheckStyle; };
    checks.choose = [](int style) { gs().CheckStyle = style; };
    checks.drawSample = [this] { DrawSelectedChecks(); };
    checks.drawRows = [this](Picture& list, int gap) {
        GameState& g = gs();
        // A style out of range is not just drawn as 1, it is stored as 1.
        if (g.CheckStyle < 1 || g.CheckStyle > 7) g.CheckStyle = 1;
        const std::int32_t style = g.CheckStyle;
        for (int c = 1; c <= 7; ++c) {
            // Build is given only the radius and takes the style from the game state, so each row
            // sets its style and builds again. The chosen style is put back after the loop and
            // built once more, or later samples would show style 7.
            g.CheckStyle = c;
            samples_->Build(kCheckRadius);
            // The centre of row c lies 14 pixels, one radius, above c * (28 + gap). With a gap of
            // 4, row 1 is centred at 18 and row 7 at 210, which leaves 4 pixels above each check.
            for (int k = 1; k <= 5; ++k)
                samples_->DrawCheck(list, CheckSampleX(k), c * (28 + gap) - 14, k);
        }
        g.CheckStyle = style;
        samples_->Build(kCheckRadius);
    };
    // A QRect made from two points includes both corners: a size of 281 by 46 gives (11, 6) to
    // (269, 38).
    checks.focusBox = [](const QSize& size) {
        return QRect(QPoint(11, 6), QPoint(size.width() - 12, size.height() - 8));
    };
    picChecksSelected = new StylePicker(this, checks);
    NameControl(picChecksSelected, "picChecksSelected");
    NameControl(picChecksSelected->arrow, "imgChipsDnArw");
    NameControl(picChecksSelected->list, "picChecks");

    StylePicker::Looks dice;
    dice.count = 5;
    dice.sampleSize = 32;
    dice.boxLeft = 17;
    dice.boxRight = 19;
    dice.current = [] { return gs().DiceStyle; };
    dice.choose = [](int style) { gs().DiceStyle = style; };
    dice.drawSample = [this] { DrawSelectedDice(); };
    dice.drawRows = [this](Picture& list, int gap) {
        GameState& g = gs();
        if (g.DiceStyle < 1 || g.DiceStyle > 5) g.DiceStyle = 1;
        const int sw = list.Width();
        // DrawDie is given the style as an argument, so unlike the check list this loop needs
        // neither a changed setting nor a new build.
        for (int d = 1; d <= 5; ++d) {
            // One gap stands above each die of 32 pixels: with a gap of 8 the tops are 8, 48, 88,
            // 128 and 168.
            const int top = d * gap + 32 * (d - 1);
            // The pair is centred with 10 pixels between the dice: in a list 100 wide they start
            // at 13 and 55 and end at 45 and 87.
            samples_->DrawDie(list, Round(sw / 2.0 - 37), top, 3, d);
            samples_->DrawDie(list, Round(sw / 2.0 + 5), top, 4, d);
        }
    };
    dice.focusBox = [](const QSize& size) {
        return QRect(QPoint(17, 3), QPoint(size.width() - 19, size.height() - 4));
    };
    picDiceSelected = new StylePicker(this, dice);
    NameControl(picDiceSelected, "picDiceSelected");
    NameControl(picDiceSelected->arrow, "imgDiceDnArw");
    NameControl(picDiceSelected->list, "picDice");

    chkUseCentsSymbol = new QCheckBox(QStringLiteral("Use \u00A2 symbol for checks < 1"), this);
    NameControl(chkUseCentsSymbol, "chkUseCentsSymbol");
    chkAutoArrangeChips = new QCheckBox(QStringLiteral("Auto-arrange checks"), this);
    NameControl(chkAutoArrangeChips, "chkAutoArrangeChips");
    connect(chkUseCentsSymbol, &QCheckBox::toggled, this, [this](bool on) { CentsClicked(on); });
    connect(chkAutoArrangeChips, &QCheckBox::toggled, this,
            [this](bool on) { AutoArrangeClicked(on); });

    lblDiceAction = new QLabel(QStringLiteral(" Dice Action: "), this);
    lblDiceAction->setAutoFillBackground(true);
    NameControl(lblDiceAction, "lblDiceAction");
    diceAction_ = new QButtonGroup(this);
    const QString actions[3] = {QStringLiteral("Normal"), QStringLiteral("Stationary"),
                                QStringLiteral("Center")};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(actions[i], this);
        NameControl(option, "optDiceAction", i);
        diceAction_->addButton(option, i);
        optDiceAction[static_cast<std::size_t>(i)] = option;
    }
    connect(diceAction_, &QButtonGroup::idToggled, this, [](int id, bool on) {
        // A change also reports the old option going off; without this test its id could be stored
        // too. The load needs no guard here, since it turns on the option of the action already
        // stored.
        if (on) gs().DiceAction = id;
    });

    lblSimRollRate = new QLabel(QStringLiteral(" Sim roll rate: "), this);
    lblSimRollRate->setAutoFillBackground(true);
    NameControl(lblSimRollRate, "lblSimRollRate");
    cmbRollsPerTime = new RollUnitList(this, [this] {
        if (rollRatePending_) ApplyRollRate();
    });
    NameControl(cmbRollsPerTime, "cmbRollsPerTime");
    // The index of an item doubles as the unit number given to RollRateText and ReadRollRate, and
    // as the index into RollRateUnits in ApplyRollRate, so the list must keep the order of that
    // table. The factor travels as item data.
    for (const RollRateUnit& unit : RollRateUnits())
        cmbRollsPerTime->addItem(QString::fromLatin1(unit.text), unit.factor);
    auto* rate = new RollRateEdit(this, rollRatePending_);
    txtRollsPerHour = rate;
    NameControl(txtRollsPerHour, "txtRollsPerHour");
    rate->OnChange([rate] { rate->ColorBySign(); });
    // textEdited comes from the user's edits and not from setText, so ShowRollRate can fill the
    // box without marking it as typed.
    connect(rate, &QLineEdit::textEdited, this, [this] { rollRatePending_ = true; });
    // Connected only after the items are in and the rate box exists: the first addItem moves the
    // index from -1 to 0, and ShowRollRate would then write to a null txtRollsPerHour.
    connect(cmbRollsPerTime, &QComboBox::currentIndexChanged, this, [this] { ShowRollRate(); });

    // A first layout for an assumed width of 600; resizeEvent repeats it with the real one. It
    // places every control and draws both samples, so it has to stand last.
    SetSizes(PageMetricsFor(host_.BaseFontPoints(), 600));
}

// Defined here because the header only declares SamplePictures, and unique_ptr needs the complete
// type to delete it.
ChecksDicePage::~ChecksDicePage() = default;

// The result is relative to the picker's left edge and holds only once SetSizes has placed the
// boxes. They are 71 wide and 50 apart, so k = 1 gives 35 + 5 = 40, k = 2 gives 90 and k = 5 gives
// 240.
int ChecksDicePage::CheckSampleX(int k) const {
    const int pitch = txtDenomination[2]->x() - txtDenomination[1]->x();
    return Round(pitch * (k - 1) + txtDenomination[0]->width() / 2 + 5);
}

void ChecksDicePage::Fill() {
    // CentsClicked and AutoArrangeClicked ask the host whether controls are being set and return
    // at once, so loading neither writes the settings back nor redraws the table for them.
    SettingControlsScope scope(host_);
    GameState& g = gs();
    RunLoadSteps({
        [this] { denominations->Fill(); },
        [this, &g] {
            chkUseCentsSymbol->setChecked(g.UseCentsSymbol != 0);
            chkAutoArrangeChips->setChecked(g.AutoArrangeChips != 0);
        },
        [this] { DrawSelectedChecks(); },
        // Unchecked: an action outside the three leaves the options and the setting.
        [this, &g] { TurnOnOption(optDiceAction, g.DiceAction); },
        [this] {
            // Cleared before the rate is shown, because ShowRollRate sets it again when the stored
            // rate is zero or less.
            rollRatePending_ = false;
            // setCurrentIndex signals only a real change, so with unit 0 already chosen the rate
            // has to be shown by a direct call.
            if (cmbRollsPerTime->currentIndex() == 0)
                ShowRollRate();
            else
                cmbRollsPerTime->setCurrentIndex(0);
        },
    });
}

void ChecksDicePage::DrawSelectedChecks() {
    DrawCheckSample();
    CallHook(hooks().DrawTable);
}

void ChecksDicePage::DrawCheckSample() {
    Picture& sample = picChecksSelected->Sample();
    sample.Clear(RGB(255, 255, 255));
    // Built on every draw, since a new check style or cent setting reaches this point with the old
    // pictures still in place.
    samples_->Build(kCheckRadius);
    const int y = Round(picChecksSelected->height() / 2.0 - 1);
    for (int k = 1; k <= 5; ++k) samples_->DrawCheck(sample, CheckSampleX(k), y, k);
    picChecksSelected->update();
}

void ChecksDicePage::DrawSelectedDice() {
    Picture& sample = picDiceSelected->Sample();
    sample.Clear(RGB(255, 255, 255));
    samples_->Build(kCheckRadius);
    const int style = gs().DiceStyle;
    const double sw = sample.Width();
    const double sh = sample.Height();
    // Half a die, 16 pixels, is taken off the middle: a sample 46 high puts the top at 7.
    samples_->DrawDie(sample, Round(sw / 2 - 37), Round(sh / 2 - 16), 3, style);
    samples_->DrawDie(sample, Round(sw / 2 + 5), Round(sh / 2 - 16), 4, style);
    picDiceSelected->update();
    // The table's dice sprites take the new look; the table shows it when next drawn.
    auto* table = qobject_cast<frmCrapTable*>(TableWindow());
    // The sprites are left alone while there is no table window or the chip radius is still 0.
    if (table && gs().ChipRadius > 0) DrawChecksNDice(table->tablePictures(), spritePictures());
}

void ChecksDicePage::CentsClicked(bool on) {
    if (host_.SettingControls()) return;
    // On is stored as -1, which is why Fill tests the setting against zero and not against 1.
    gs().UseCentsSymbol = on ? -1 : 0;
    DrawSelectedChecks();
}

void ChecksDicePage::AutoArrangeClicked(bool on) {
    if (host_.SettingControls()) return;
    gs().AutoArrangeChips = on ? -1 : 0;
    // Switching on goes over the bets already standing, 8 seats times 93 bets or 744 hook calls,
    // before the table is shown once. Switching off calls none of them.
    if (on) {
        for (int seat = 1; seat <= 8; ++seat) {
            for (int bet = 1; bet <= 93; ++bet) CallHook(hooks().DrawBetChips, seat, bet);
        }
    }
    CallHook(hooks().ShowTable);
}

bool ChecksDicePage::RollRateChanged() const { return rollRatePending_; }

void ChecksDicePage::ShowRollRate() {
    const int unit = cmbRollsPerTime->currentIndex();
    // A combo box without a current item has index -1.
    if (unit < 0) return;
    const Money stored = gs().RollsPerHour;
    txtRollsPerHour->setText(QString::fromStdString(
        RollRateText(stored, unit, cmbRollsPerTime->itemData(unit).toInt())));
    // A rate that nothing may divide by shows empty and waits to be asked for.
    if (stored.Raw() <= 0) rollRatePending_ = true;
}

// On failure the stored rate is untouched and rollRatePending_ stays set, so the same text is
// checked again at the next call.
bool ChecksDicePage::ApplyRollRate() {
    const int unit = cmbRollsPerTime->currentIndex();
    const RollRateResult result = ReadRollRate(txtRollsPerHour->text().toStdString(), unit,
                                               cmbRollsPerTime->itemData(unit).toInt());
    GameState& g = gs();
    if (result.check == RollRateCheck::Stored) {
        g.RollsPerHour = result.rollsPerHour;
        rollRatePending_ = false;
        return true;
    }
    // The check can fail while another tab is showing; the tab is changed first so that the
    // message and the focus below refer to a box the user can see.
    if (g.ConfigureTab != kTabChecksDice) {
        g.ConfigureTab = kTabChecksDice;
        host_.ShowTab();
    }
    std::string text;
    if (result.check == RollRateCheck::NotPositive) {
        text = PageMessage(host_, 24, "The simulated roll rate must be greater than zero.");
    } else {
        // Any result other than Stored or NotPositive is reported as a rate above the unit's
        // maximum. With no unit chosen, the name and limit of the first one are used.
        const RollRateUnit& limits = RollRateUnits()[static_cast<std::size_t>(unit < 0 ? 0 : unit)];
        g.MsgText = cmbRollsPerTime->itemText(unit < 0 ? 0 : unit).toStdString();
        text = PageMessage(host_, 25, "The maximum simulated " + g.MsgText + " rate is ") +
               limits.limitText;
    }
    ShowMessage(text, LangText(g.Language, 37, {}), kHelpTopic, kOkHelpStop);
    host_.FocusControl("txtRollsPerHour", 0);
    txtRollsPerHour->setFocus(Qt::OtherFocusReason);
    return false;
}

void ChecksDicePage::RestoreDefaultDenominations() { denominations->RestoreDefaults(); }

// Positions build on controls placed earlier, so the order counts. The dice column is laid out
// first, because the two check boxes at the end of the checks column take their rows from the unit
// list and the rate box.
void ChecksDicePage::SetSizes(const PageMetrics& m) {
    const QFont font = WindowFont(m.fontPoints, true);
    setFont(font);
    // Across: the checks picker, then the dice picker, gaps between.
    const int checksWidth = 281;
    const int diceWidth = std::max(40, m.tabWidth - kArrowWidth);
    // Three equal gaps: left of the checks, between the pickers and right of the dice. With a
    // width of 600 and a diceWidth of 80 the gap is 205 / 3 = 68, so the checks start at 68 and
    // the dice at 434.
    const int gap = (width() - checksWidth - diceWidth - 2 * kArrowWidth) / 3;
    const int checksLeft = gap;
    const int diceLeft = checksLeft + checksWidth + kArrowWidth + gap;
    // Down the dice column.
    const int top = (height() - kBoxHeight - 11 * m.tabHeight) / 2;
    picDiceSelected->Place(diceLeft, top, diceWidth, kBoxHeight, kArrowWidth, kDiceListHeight);
    picChecksSelected->Place(checksLeft, top, checksWidth, kBoxHeight, kArrowWidth,
                             kCheckListHeight);
    const int bottomOfBoxes = top + kBoxHeight;
    // The suffix widens the measured caption to leave room for the button's indicator. The cast is
    // unchecked, so only check boxes and radio buttons may be passed.
    auto textWidth = [](QWidget* w, const char* suffix) {
        return Round(CaptionWidth(w, static_cast<QAbstractButton*>(w)->text(), suffix));
    };
    lblDiceAction->setFont(font);
    lblDiceAction->setGeometry(diceLeft + 10, bottomOfBoxes + m.tabHeight,
                               Round(TextWidth(font, lblDiceAction->text())), m.rowHeight);
    // QRect::bottom() is the last row inside the rectangle, so + 1 leads to the first row below
    // the caption.
    int y = lblDiceAction->geometry().bottom() + 1 + 10;
    for (QRadioButton* option : optDiceAction) {
        option->setFont(font);
        option->setGeometry(lblDiceAction->x() + 10, y, textWidth(option, "XXX"), m.rowHeight);
        y += m.tabHeight;
    }
    const int optionsBottom = optDiceAction[2]->y() + m.rowHeight;
    lblSimRollRate->setFont(font);
    lblSimRollRate->setGeometry(diceLeft + 10, optionsBottom + m.tabHeight + 14,
                                Round(TextWidth(font, lblSimRollRate->text())), m.tabHeight);
    cmbRollsPerTime->setFont(font);
    // The dice column's width less a margin, or wider where an item of the current
    // language needs it (the box under the list follows).
    const int listWidth =
        std::max(diceWidth + kArrowWidth - 40, ListWidthForItems(cmbRollsPerTime));
    cmbRollsPerTime->setGeometry(lblSimRollRate->x() + 10, lblSimRollRate->y() + m.tabHeight + 5,
                                 listWidth, cmbRollsPerTime->sizeHint().height());
    txtRollsPerHour->setFont(font);
    txtRollsPerHour->setGeometry(lblSimRollRate->x() + 10,
                                 cmbRollsPerTime->y() + cmbRollsPerTime->height() + 10, listWidth,
                                 m.rowHeight);
    // Down the checks column: boxes 0, 2, 4 in the upper row, 1 and 3 half a row lower.
    for (int i = 0; i < 5; ++i) {
        AmountEdit* box = txtDenomination[static_cast<std::size_t>(i)];
        box->setFont(font);
        // Boxes 71 wide at steps of 50 overlap their neighbours by 21 pixels across, so the odd
        // ones must clear the upper row. With bottomOfBoxes 113, tabHeight 20 and rowHeight 18 the
        // upper row spans 133 to 153 and the lower one starts at 162.
        const int boxTop = i % 2 == 0 ? bottomOfBoxes + m.tabHeight
                                      : bottomOfBoxes + 2 * m.tabHeight + m.rowHeight / 2;
        box->setGeometry(checksLeft + 5 + 50 * i, boxTop, 71, m.tabHeight);
    }
    lblDenominations->setFont(font);
    lblDenominations->setGeometry(checksLeft, txtDenomination[1]->y() + m.tabHeight + m.rowHeight,
                                  checksWidth, m.rowHeight);
    chkUseCentsSymbol->setFont(font);
    chkUseCentsSymbol->setGeometry(checksLeft, cmbRollsPerTime->y(),
                                   textWidth(chkUseCentsSymbol, "XXX"), m.rowHeight);
    chkAutoArrangeChips->setFont(font);
    chkAutoArrangeChips->setGeometry(checksLeft, txtRollsPerHour->y(),
                                     textWidth(chkAutoArrangeChips, "XXX"), m.rowHeight);
    for (QWidget* w : {static_cast<QWidget*>(lblDiceAction), static_cast<QWidget*>(lblSimRollRate)})
        w->raise();
    // Raised last, so that the open lists lie over the options and boxes below the pickers.
    picChecksSelected->list->raise();
    picDiceSelected->list->raise();
    // The closed boxes' drawings start afresh at their new size.
    DrawCheckSample();
    DrawSelectedDice();
    update();
}

void ChecksDicePage::resizeEvent(QResizeEvent*) {
    SetSizes(PageMetricsFor(host_.BaseFontPoints(), width()));
}

void ChecksDicePage::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    const QRect checks = picChecksSelected->geometry();
    const QRect dice = picDiceSelected->geometry();
    DrawBevelBox(painter, false, 2, checks.left(),
                 picChecksSelected->arrow->width() + checks.width() - 1, checks.top(),
                 checks.height());
    DrawBevelBox(painter, false, 2, dice.left(), picDiceSelected->arrow->width() + dice.width() - 1,
                 dice.top(), dice.height());
    const int sampleBottom = checks.top() + checks.height();
    // A grey and a white line side by side form a groove from each box up to its check sample. The
    // x agrees with CheckSampleX: with the picker at 68, box 0 starts at 73 and its groove is at
    // 108, which is 68 + 40.
    for (const AmountEdit* box : txtDenomination) {
        const int x = box->x() + box->width() / 2;
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(x - 1, box->y(), x - 1, sampleBottom);
        painter.setPen(Qt::white);
        painter.drawLine(x, box->y(), x, sampleBottom + 1);
    }
    // The etched frames of the dice action and the roll rate, broken by their captions.
    const int left = dice.left();
    const int columnRight = picDiceSelected->arrow->x() + picDiceSelected->arrow->width();
    // Both frames keep their margin right of a roll-rate list wider than the column.
    const int right = std::max(columnRight, cmbRollsPerTime->x() + cmbRollsPerTime->width() + 20);
    // The white outline lies one pixel right of and below the black one, which gives the etched
    // look; whiteExtra is therefore one more than blackExtra. The top edge runs at half the
    // caption's height, where the label's filled background covers it.
    auto etched = [&](const QLabel* caption, int bottom, int whiteExtra, int blackExtra) {
        const int top = caption->y() + caption->height() / 2;
        painter.setPen(Qt::white);
        DrawBoxLines(painter, left, top, right, bottom + whiteExtra);
        painter.setPen(Qt::black);
        DrawBoxLines(painter, left - 1, top - 1, right - 1, bottom + blackExtra);
    };
    etched(lblDiceAction, optDiceAction[2]->y() + optDiceAction[2]->height(), 15, 14);
    etched(lblSimRollRate, txtRollsPerHour->y() + txtRollsPerHour->height(), 20, 19);
}

}  // namespace kv
