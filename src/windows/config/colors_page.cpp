#include "config/colors_page.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>

#include "config/configure_host.h"
#include "config/page_metrics.h"
#include "config/sample_pictures.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

const char* const kItemCaptions[49] = {
    "Felt (ext)", "Lines", "Rail (int)", "Rail (ext)", "Floor", "Die 1", "Pips", "Die 2", "Pips",
    "Hardway dice", "Pips", "Prop dice", "Pips", "Passline", "Come", "Don't Pass", "Don't Come",
    "Point 4", "Point 5", "Point 6", "Point 8", "Point 9", "Point 10", "Field", "Midway", "Seven",
    "Any craps", "C (craps)", "E (eleven)", "World", "Horn", "Big 6", "Big 8", "Over 7", "Under 7",
    "All Small", "All Tall", "Make All", "4 Rolls No 7", "7 Point 7", "Point 7", "Sharp Shooter",
    "Ride The Line", "Fire", "Hop bets", "Prop payoffs", "Forms bg1", "Forms bg2", "Felt (int)"};

const char* const kPresetCaptions[8] = {
    "Set traditional &green table", "Set b&urgundy table", "Set hot &chocolate table", "Set &oak table",
    "Set &sunrise table", "Set blue &velvet table", "Set blue &jeans table", "Set &black-light table"};
const char* const kPresetNames[8] = {
    "mnuSetTableTraditionalGreen", "mnuSetTableBurgundy", "mnuSetTableHotChocolate", "mnuSetTableOak",
    "mnuSetTableSunrise", "mnuSetTableBlueVelvet", "mnuSetTableBlueJeans", "mnuSetTableBlackLight"};

}  // namespace

ColorsPage::ColorsPage(QWidget* parent, ConfigureHost& host)
    : QWidget(parent), host_(host), samples_(std::make_unique<SamplePictures>()) {
    NameControl(this, "picColors");
    items_ = new QButtonGroup(this);
    for (int i = 0; i < 49; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(kItemCaptions[i]), this);
        NameControl(option, "optTableColors", i);
        items_->addButton(option, i);
        optTableColors[static_cast<std::size_t>(i)] = option;
    }
    for (int k = 0; k < 3; ++k) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        NameControl(bar, "hsbColor", k);
        hsbColor[static_cast<std::size_t>(k)] = bar;
    }
    lblRGB = new QLabel(this);
    NameControl(lblRGB, "lblRGB");
    picColorpal = new QWidget(this);
    NameControl(picColorpal, "picColorpal");
    picTextures = new QWidget(this);
    NameControl(picTextures, "picTextures");
    hsbTextures = new QScrollBar(Qt::Horizontal, picTextures);
    hsbTextures->setRange(0, 15);
    NameControl(hsbTextures, "hsbTextures");
    frameSpotlight = new QGroupBox(QStringLiteral("Spotlight"), this);
    NameControl(frameSpotlight, "frameSpotlight");
    spotlight_ = new QButtonGroup(this);
    const char* levels[4] = {"Off", "Low", "Med", "Hi"};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(levels[i]), frameSpotlight);
        NameControl(option, "optSpotlight", i);
        spotlight_->addButton(option, i);
        optSpotlight[static_cast<std::size_t>(i)] = option;
    }
    mnuOptionsColors = new QMenu(QStringLiteral("&Options"), this);
    mnuOptionsColors->setObjectName(QStringLiteral("mnuOptionsColors"));
    for (int p = 0; p < 8; ++p) {
        QAction* action = mnuOptionsColors->addAction(QString::fromUtf8(kPresetCaptions[p]));
        action->setObjectName(QString::fromLatin1(kPresetNames[p]));
        mnuSetTable[static_cast<std::size_t>(p)] = action;
        connect(action, &QAction::triggered, this, [this, p] { SetTablePreset(p); });
    }
}

ColorsPage::~ColorsPage() = default;

void ColorsPage::Fill() {
    // Unfinished: the item, the spotlight and the sliders are shown in a later step.
}

void ColorsPage::SetSizes(const PageMetrics& metrics) { (void)metrics; }
void ColorsPage::Shown() {}
void ColorsPage::SetTablePreset(int preset) { (void)preset; }
void ColorsPage::SelectItem(int item) { selected_ = item; }
void ColorsPage::LoadColorSliders() {}

void ColorsPage::paintEvent(QPaintEvent* event) { QWidget::paintEvent(event); }
void ColorsPage::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
bool ColorsPage::eventFilter(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }

}  // namespace kv
