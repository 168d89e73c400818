/*
 * Shows and edits the bankroll settings of one seat and lets the user withdraw from or deposit to
 * its bankroll. The seat is gs().ConfigurePlayer: choosing a name sets it, ShowPlayer loads the
 * controls from it and the handlers write back to it, so it must be right before a control is
 * filled. Setting a control from code can fire the same signals as the user does, which is why
 * SettingControlsScope marks such stretches and some handlers ask the host about it. SetSizes
 * replaces the constructor's placement with one measured from the font and the captions.
 */
#include "config/bankroll_page.h"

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
#include <utility>

#include "config/amount_edit.h"
#include "config/bankroll_settings.h"
#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "config/page_metrics.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

QLabel* Label(QWidget* parent, const QString& text, int left, int top, int width,
              Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(align | Qt::AlignVCenter);
    PlaceTwips(label, left, top, width, 252);
    return label;
}

void SetTextColour(QLabel* label, std::int32_t colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, GameColour(colour));
    label->setPalette(p);
}

}  // namespace

BankrollPage::BankrollPage(QWidget* parent, ConfigureHost& host) : QWidget(parent), host_(host) {
    cmbPlayer = new QComboBox(this);
    PlaceTwips(cmbPlayer, 1680, 240, 2295, 312);
    picBankrollStatus = new QFrame(this);
    PlaceTwips(picBankrollStatus, 1680, 840, 3612, 1572);
    lblAmountInv = Label(picBankrollStatus, QStringLiteral("Amount invested:"), 120, 240, 1776,
                         Qt::AlignRight);
    lblInvestedBankroll = Label(picBankrollStatus, QString(), 1968, 240, 1404, Qt::AlignRight);
    lblWonLost =
        Label(picBankrollStatus, QStringLiteral("Won/Lost:"), 120, 600, 1776, Qt::AlignRight);
    lblNet = Label(picBankrollStatus, QString(), 1968, 600, 1404, Qt::AlignRight);
    Line1 = new QFrame(picBankrollStatus);
    Line1->setFrameShape(QFrame::HLine);
    PlaceTwips(Line1, 1920, 945, 1560, 30);
    lblCurrentBR = Label(picBankrollStatus, QStringLiteral("Current bankroll:"), 120, 1080, 1776,
                         Qt::AlignRight);
    lblCurrentBankroll = Label(picBankrollStatus, QString(), 1968, 1080, 1404, Qt::AlignRight);

    picATM = new QFrame(this);
    PlaceTwips(picATM, 5520, 840, 1488, 1572);
    lblATM = Label(picATM, QStringLiteral("ATM"), 0, 36, 1452, Qt::AlignHCenter);
    lblATM->setFont(WindowFont(12, true));
    // The amount is typed without a sign because the button pressed gives the direction; the
    // starting bankroll box further down does allow a negative amount.
    txtAddSub = new AmountEdit(picATM, 2, false, 7);
    PlaceTwips(txtAddSub, 120, 360, 1215, 360);
    cmdAddSub[0] = new QPushButton(QStringLiteral("Withdraw"), picATM);
    cmdAddSub[1] = new QPushButton(QStringLiteral("Deposit"), picATM);
    PlaceTwips(cmdAddSub[0], 120, 780, 1215, 330);
    PlaceTwips(cmdAddSub[1], 120, 1116, 1215, 330);

    chkAllowNegBankroll = new QCheckBox(QStringLiteral("Allow negative bankroll"), this);
    MoveTwips(chkAllowNegBankroll, 1920, 2640);
    lblForEvery =
        Label(this, QStringLiteral("For every new session:"), 1680, 3204, 5412, Qt::AlignLeft);
    picBankrollNew = new QFrame(this);
    PlaceTwips(picBankrollNew, 1680, 3480, 5376, 1470);
    initGroup_ = new QButtonGroup(picBankrollNew);
    const QString captions[3] = {QStringLiteral("Start bankroll with:"),
                                 QStringLiteral("Prompt for starting bankroll"),
                                 QStringLiteral("Carry forward bankroll from previous session")};
    // The button ids 0 to 2 are the very values stored in BankrollInitType, so the order of the
    // captions must not change.
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[i], picBankrollNew);
        MoveTwips(option, 240, 240 + 360 * i);
        initGroup_->addButton(option, i);
        optBankrollInitType[static_cast<std::size_t>(i)] = option;
    }
    txtBankrollInitAmount = new AmountEdit(picBankrollNew, 2, true, 7);
    PlaceTwips(txtBankrollInitAmount, 2400, 180, 1215, 360);

    // The signals are connected after all controls are built, so nothing done while building
    // writes to the game state.
    connect(cmbPlayer, &QComboBox::currentIndexChanged, this, [this] { ShowPlayer(); });
    // idClicked reports clicks but not setChecked, so ShowPlayer can select an option without the
    // choice being written back.
    connect(initGroup_, &QButtonGroup::idClicked, this, [this](int id) { InitTypeClicked(id); });
    txtBankrollInitAmount->OnChange([this] { InitAmountChanged(); });
    connect(chkAllowNegBankroll, &QCheckBox::toggled, this,
            [this](bool on) { AllowNegativeToggled(on); });
    // Each change of the text is stored at once, so the amount is already in the game state when a
    // button is pressed.
    txtAddSub->OnChange([this] {
        gs().AtmAmount = txtAddSub->Amount();
        txtAddSub->ColorBySign();
    });
    for (int i = 0; i < 2; ++i) {
        // Index 0 is Withdraw and 1 is Deposit. The figures are shown again afterwards because the
        // transaction can change them.
        connect(cmdAddSub[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            AtmFromPage(i);
            ShowFigures();
        });
    }
}

void BankrollPage::Fill() {
    SettingControlsScope scope(host_);
    GameState& g = gs();
    RunLoadSteps({
        [this, &g] {
            {
                // The first item added to an empty combo box becomes current. Unblocked, that
                // would run ShowPlayer and overwrite ConfigurePlayer before it is looked up below.
                const QSignalBlocker quiet(cmbPlayer);
                cmbPlayer->clear();
                for (int seat = 1; seat <= 8; ++seat) {
                    // Empty seats are left out, so a list position is not a seat number; the seat
                    // travels as the item's data. With names in seats 2 and 5, positions 0 and 1
                    // hold 2 and 5.
                    if (!g.PlayerNames(seat).empty())
                        cmbPlayer->addItem(QString::fromStdString(g.PlayerNames(seat)), seat);
                }
            }
            if (cmbPlayer->count() == 0) {
                g.ConfigurePlayer = 0;
                return;
            }
            const int item = cmbPlayer->findData(g.ConfigurePlayer);
            // After the silent filling item 0 is already current, and selecting it again would
            // send no signal. Going through -1, which ShowPlayer ignores, makes the next line a
            // real change. A stored seat that is not in the list falls back to the first player.
            cmbPlayer->setCurrentIndex(-1);
            cmbPlayer->setCurrentIndex(item >= 0 ? item : 0);  // shows the player
        },
        [this, &g] { txtAddSub->SetAmount(g.AtmAmount); },
    });
}

// Loads the controls from the chosen seat. ConfigurePlayer is set first because filling the amount
// box runs InitAmountChanged, which writes to that seat; with the old seat still set, this
// player's amount would land there.
void BankrollPage::ShowPlayer() {
    GameState& g = gs();
    if (cmbPlayer->currentIndex() < 0) return;
    g.ConfigurePlayer = cmbPlayer->currentData().toInt();
    const int seat = g.ConfigurePlayer;
    const int type = g.BankrollInitType(seat);
    // The test keeps a stored type outside 0 to 2 from indexing past the three options.
    if (type >= 0 && type <= 2)
        optBankrollInitType[static_cast<std::size_t>(type)]->setChecked(true);
    ShowFigures();
    txtBankrollInitAmount->SetAmount(g.BankrollInitAmount(seat));
    // The box shows the seat's flag; setting it is no click of the user's.
    SettingControlsScope scope(host_);
    chkAllowNegBankroll->setChecked(g.AllowNegBankroll(seat) != 0);
}

void BankrollPage::ShowFigures() {
    const BankrollFigures f = FiguresOfSeat(gs().ConfigurePlayer);
    lblInvestedBankroll->setText(QString::fromStdString(f.investedText));
    lblCurrentBankroll->setText(QString::fromStdString(f.currentText));
    lblNet->setText(QString::fromStdString(f.netText));
    lblWonLost->setText(
        QString::fromStdString(f.wonLostCaption.empty() ? "Won/Lost:" : f.wonLostCaption));
    // The caption's width changes with its text, so it has to be placed again to keep ending at
    // the middle of the box.
    PlaceCaption(lblWonLost);
    ApplyColours();
}

// Figures the seat again rather than taking ShowFigures' result, so the colours can be renewed
// without touching the texts.
void BankrollPage::ApplyColours() {
    const BankrollFigures f = FiguresOfSeat(gs().ConfigurePlayer);
    SetTextColour(lblInvestedBankroll, f.investedColour);
    SetTextColour(lblCurrentBankroll, f.currentColour);
    SetTextColour(lblNet, f.netColour);
}

// Stores the chosen type for the current seat. Both the seat and the list are checked, as the list
// may be empty.
void BankrollPage::InitTypeClicked(int index) {
    GameState& g = gs();
    if (ValidSeat(g.ConfigurePlayer) && cmbPlayer->count() > 0) {
        g.BankrollInitType(g.ConfigurePlayer) = index;
        return;
    }
    // No player: the option just chosen is cleared again.
    initGroup_->setExclusive(false);
    optBankrollInitType[static_cast<std::size_t>(index)]->setChecked(false);
    initGroup_->setExclusive(true);
    ShowMissingPlayers();
}

// Runs on each change of the text, typed or set by ShowPlayer; in the latter case it writes the
// seat's own amount back and colours it.
void BankrollPage::InitAmountChanged() {
    GameState& g = gs();
    if (ValidSeat(g.ConfigurePlayer) && cmbPlayer->count() > 0) {
        g.BankrollInitAmount(g.ConfigurePlayer) = txtBankrollInitAmount->Amount();
        txtBankrollInitAmount->ColorBySign();
        return;
    }
    // Setting the text to 0 below enters this handler again, and this test ends that second call.
    // A typed 5 is thus turned into 0 and the message appears once, from the outer call.
    if (txtBankrollInitAmount->text() == QLatin1String("0")) return;
    txtBankrollInitAmount->setText(QStringLiteral("0"));
    // While controls are being set from code the text is reset without a message.
    if (!host_.SettingControls()) ShowMissingPlayers();
}

void BankrollPage::AllowNegativeToggled(bool on) {
    if (host_.SettingControls()) return;
    // The callback puts the box into the state it is given. That fires toggled again, and the
    // scope makes the nested call return at the test above.
    SetAllowNegativeBankroll(on, [this](bool shown) {
        SettingControlsScope scope(host_);
        chkAllowNegBankroll->setChecked(shown);
    });
}

// Lays the page out from the top down. The order matters: fonts come before measuring, the ATM
// box's contents give the height of both upper boxes, and the status box must have its size before
// its captions are placed.
void BankrollPage::SetSizes(const PageMetrics& metrics) {
    const int rh = metrics.rowHeight, th = metrics.tabHeight;
    const QFont font = WindowFont(metrics.fontPoints, true);
    setFont(font);
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(font);
    const int m = TwipsToPx(120);
    auto tw = [&font](const QString& text) {
        return static_cast<int>(std::nearbyint(TextWidth(font, text)));
    };
    // The three extra letters leave room for the option's round button beside its text.
    for (QRadioButton* option : optBankrollInitType)
        option->resize(tw(option->text() + QStringLiteral("XXX")), rh);
    // The status box grows with its widest caption, measured in the current language: the
    // won/lost caption as the page may write it, whose widest form names both.
    int w = 0;
    for (QLabel* label : {lblAmountInv, lblWonLost, lblCurrentBR})
        w = std::max(w, label->sizeHint().width());
    {
        // sizeHint measures the label's own text, so the caption is put in for measuring and the
        // shown text is restored afterwards.
        const QString shown = lblWonLost->text();
        lblWonLost->setText(QString::fromStdString(WonLostCaption(gs().Language, Money())));
        w = std::max(w, lblWonLost->sizeHint().width());
        lblWonLost->setText(shown);
    }
    // Both halves of the status box can hold the widest caption. With m at 8 and w at 120 the box
    // is 24 + 240 = 264 wide.
    const int statusWidth = 3 * m + 2 * w;
    const int atmWidth = 2 * m + tw(QStringLiteral("WithdrawXXX"));
    // The lower box spans the two upper boxes and the gap of two tab heights between them, and the
    // whole group is centred by this width.
    const int newWidth = atmWidth + statusWidth + 2 * th;
    const int left = (width() - newWidth) / 2;
    cmbPlayer->setGeometry(left, th, tw(QStringLiteral("XXNo players selectedXX")),
                           cmbPlayer->sizeHint().height());
    const int boxesTop = cmbPlayer->y() + cmbPlayer->height() + th;
    // The ATM box.
    lblATM->setGeometry(0, TwipsToPx(36), atmWidth, rh);
    txtAddSub->setGeometry(m, TwipsToPx(360), atmWidth - 2 * m, th);
    cmdAddSub[0]->setGeometry(m, txtAddSub->y() + th + m, txtAddSub->width(), th);
    cmdAddSub[1]->setGeometry(m, cmdAddSub[0]->y() + th, txtAddSub->width(), th);
    // The ATM box's last button decides the height, and the status box takes the same so that the
    // two line up.
    const int boxHeight = cmdAddSub[1]->y() + th + m + 2;
    picATM->setGeometry(left + newWidth - atmWidth, boxesTop, atmWidth, boxHeight);
    picBankrollStatus->setGeometry(left, boxesTop, statusWidth, boxHeight);
    // The status box: captions ending at the middle, amounts at the right.
    const int mid = statusWidth / 2;
    // Only the row and the height count here; PlaceCaption then sets the left edge and the width
    // from the text.
    lblAmountInv->setGeometry(0, rh, 0, rh);
    lblWonLost->setGeometry(0, (boxHeight - rh) / 2, 0, rh);
    lblCurrentBR->setGeometry(0, boxHeight - 2 * rh, 0, rh);
    for (QLabel* label : {lblAmountInv, lblWonLost, lblCurrentBR}) PlaceCaption(label);
    // The amounts start one margin right of the middle. In a box 264 wide with m at 8, mid is 132
    // and the width 108, so they run from 140 to 248.
    const int valueWidth = std::max(0, mid - 3 * m);
    for (auto [value, level] :
         {std::pair{lblInvestedBankroll, lblAmountInv}, std::pair{lblNet, lblWonLost},
          std::pair{lblCurrentBankroll, lblCurrentBR}})
        value->setGeometry(statusWidth - valueWidth - 2 * m, level->y(), valueWidth, rh);
    // The line lies midway between the won/lost row and the current bankroll. With rows of 20 and
    // a box height of 160, the former ends at 90 and the latter starts at 120, so lineY is 105.
    const int lineY = lblCurrentBR->y() - (lblCurrentBR->y() - (lblWonLost->y() + rh)) / 2;
    Line1->setGeometry(mid + m, lineY - 1, statusWidth - m - (mid + m), 3);
    // The negative bankroll switch in line with the options of the box below.
    const int optionLeft = TwipsToPx(240);
    // The switch is a child of the page while the options belong to the box, so the box's left
    // edge is added to bring them into line.
    chkAllowNegBankroll->setGeometry(left + optionLeft + 1, boxesTop + boxHeight + th,
                                     tw(chkAllowNegBankroll->text() + QStringLiteral("XXX")),
                                     TwipsToPx(255));
    const int newTop = chkAllowNegBankroll->y() + chkAllowNegBankroll->height() + rh + th;
    lblForEvery->setGeometry(
        left, newTop - static_cast<int>(TextHeight(font, QStringLiteral(" "))) - 6, newWidth, rh);
    int top = rh;
    for (QRadioButton* option : optBankrollInitType) {
        option->move(optionLeft, top);
        // Options are 1.2 tab heights apart, cut to whole pixels: with th at 24 and rh at 20 they
        // stand at 20, 48 and 76, and the box is then 76 + 20 + 20 = 116 high.
        top += static_cast<int>(1.2 * th);
    }
    QRadioButton* last = optBankrollInitType[2];
    picBankrollNew->setGeometry(left, newTop, newWidth, last->y() + last->height() + rh);
    QRadioButton* first = optBankrollInitType[0];
    txtBankrollInitAmount->setGeometry(first->x() + first->width(),
                                       first->y() + (first->height() - rh) / 2, txtAddSub->width(),
                                       rh);
    update();
}

// Makes a caption end at the middle of the status box whatever its text: in a box 264 wide, a
// caption of 100 starts at 32 and ends at 132. It reads the box's current width, so the box must
// be sized first.
void BankrollPage::PlaceCaption(QLabel* label) {
    const int width = label->sizeHint().width();
    label->setGeometry(picBankrollStatus->width() / 2 - width, label->y(), width, label->height());
}

// The bevels belong to the page's own painting and follow the frames' geometry, so moving a frame
// calls for a repaint of the page, as SetSizes asks for at its end.
void BankrollPage::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (const QWidget* w :
         {static_cast<const QWidget*>(picBankrollNew), static_cast<const QWidget*>(picATM),
          static_cast<const QWidget*>(picBankrollStatus)}) {
        const QRect r = w->geometry();
        DrawBevelBox(painter, false, 2, r.left(), r.width(), r.top(), r.height());
    }
}

}  // namespace kv
