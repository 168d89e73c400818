/*
 * Ties the sound settings to controls whose handlers act at once: the lists and switches write
 * into the shared GameState, and the slider sets the level of the sound port. The constructor
 * connects these handlers before any value is loaded, so Fill has to control which of its changes
 * reach them. The test buttons read the current file list and choice at the moment of the click
 * and play through the same port. SetSizes places the controls at construction and again on each
 * resize, and paintEvent takes its frame from the positions SetSizes left.
 */
#include "config/sound_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "config/config_widgets.h"
#include "config/configure_host.h"
#include "config/page_metrics.h"
#include "config/sound_choices.h"
#include "ports/ports.h"
#include "roll/random_generators.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// At 15 twips to the pixel, 255 / 15 = 17 and 300 / 15 = 20.
constexpr int kVolumeWidth = 17;   // 255 twips
constexpr int kSwitchHeight = 20;  // 300 twips: the two sound switches

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

void FillList(QComboBox* list, const std::vector<std::string>& items, int& choice) {
    {
        // A combo box selects its first item by itself when items are added to an empty list.
        // Unblocked, that would run the handler and overwrite the stored setting with 0 before
        // `choice` is read below. The blocker ends with this scope, so the final selection does
        // signal.
        const QSignalBlocker quiet(list);
        list->clear();
        for (const std::string& item : items) list->addItem(QString::fromStdString(item));
        // With no item selected, the final setCurrentIndex is a real change even for index 0, and
        // so the handler runs for it too.
        list->setCurrentIndex(-1);
    }
    // Selecting runs the list's handler, which stores an index it had to correct.
    list->setCurrentIndex(SoundListSelection(choice, list->count()));
}

// Plays a file of the program folder from the start, stopping what plays.
void PlayTest(const std::string& file) {
    GameState& g = gs();
    g.SoundFileName = g.ProgramFolder + file;
    SoundPort& sound = ports().Sound();
    sound.StopAll();
    sound.PlayAsync(g.SoundFileName);
}

}  // namespace

// Shared by HeightAt and paintEvent: the measured height fits the painted text only while both
// break the lines by the same flags.
constexpr int kNarrowFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere;

// Line breaks are skipped because they take no width of their own. An empty caption gives 0, so
// the caller needs a lower bound of its own.
int NarrowLabel::WidestCharacter() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QChar c : text()) {
        if (c != QLatin1Char('\n')) widest = std::max(widest, metrics.horizontalAdvance(c));
    }
    return widest;
}

// The box is 1 << 20 pixels tall so that only the width decides where lines break, and a width
// below 1 is raised to 1.
int NarrowLabel::HeightAt(int width) const {
    return QFontMetrics(font())
        .boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), kNarrowFlags, text())
        .height();
}

void NarrowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), kNarrowFlags, text());
}

SoundPage::SoundPage(QWidget* parent, ConfigureHost& host) : QWidget(parent), host_(host) {
    NameControl(this, "picSound");
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        NameControl(b, name);
        return b;
    };
    cmdTestStickPerson = button("cmdTestStickPerson", "StickPerson");
    cmdTestDice = button("cmdTestDice", "Dice");
    cmdTestChecks = button("cmdTestChecks", "Checks");
    cmdTestWin = button("cmdTestWin", "Win");
    // The member pointer names the GameState field a list writes, so one handler serves all four
    // lists. Index -1, which means nothing is selected, is not stored and leaves the setting as it
    // was.
    auto list = [this](const char* name, std::int32_t GameState::*setting) {
        auto* c = new QComboBox(this);
        NameControl(c, name);
        connect(c, &QComboBox::currentIndexChanged, this, [setting](int index) {
            if (index >= 0) gs().*setting = index;
        });
        return c;
    };
    cmbStickPerson = list("cmbStickPerson", &GameState::StickPersonVoice);
    cmbDiceSound = list("cmbDiceSound", &GameState::DiceSound);
    cmbCheckSound = list("cmbCheckSound", &GameState::CheckSound);
    cmbWinSound = list("cmbWinSound", &GameState::WinSound);
    chkAutoBetSounds = new QCheckBox(QStringLiteral("Disable auto-bet sounds"), this);
    NameControl(chkAutoBetSounds, "chkAutoBetSounds");
    chkDisableAllSound = new QCheckBox(QStringLiteral("Disable all game sounds"), this);
    NameControl(chkDisableAllSound, "chkDisableAllSound");
    // Both switches are stored as -1 for on and 0 for off, while Fill takes any non-zero value as
    // on.
    connect(chkAutoBetSounds, &QCheckBox::toggled, this,
            [](bool on) { gs().DisableAutoBetSounds = on ? -1 : 0; });
    // Everything that chooses or tests a sound is greyed out while all sound is off. This switch
    // is not in the list, since disabling it would leave no way to turn the sound on again.
    connect(chkDisableAllSound, &QCheckBox::toggled, this, [this](bool on) {
        gs().DisableAllSound = on ? -1 : 0;
        for (QWidget* w :
             {static_cast<QWidget*>(cmbStickPerson), static_cast<QWidget*>(cmbDiceSound),
              static_cast<QWidget*>(cmbCheckSound), static_cast<QWidget*>(cmbWinSound),
              static_cast<QWidget*>(chkAutoBetSounds), static_cast<QWidget*>(cmdTestChecks),
              static_cast<QWidget*>(cmdTestDice), static_cast<QWidget*>(cmdTestStickPerson),
              static_cast<QWidget*>(cmdTestWin)})
            w->setEnabled(!on);
    });
    const auto effects = [] {
        return ProgramGenerators().Streams().Stream(RandomStream::Effects).Next();
    };
    // The handler keeps pointers to the GameState members, not their values, so a click tests what
    // is selected at that moment. When ListedSoundFile returns no file, nothing is played and what
    // is playing goes on.
    auto test = [this, effects](QPushButton* b, std::vector<std::string> GameState::*files,
                                std::int32_t GameState::*choice) {
        connect(b, &QPushButton::clicked, this, [files, choice, effects] {
            const GameState& g = gs();
            if (const auto file = ListedSoundFile(g.*files, g.*choice, effects)) PlayTest(*file);
        });
    };
    test(cmdTestDice, &GameState::DiceSoundFiles, &GameState::DiceSound);
    test(cmdTestChecks, &GameState::CheckSoundFiles, &GameState::CheckSound);
    test(cmdTestWin, &GameState::WinSoundFiles, &GameState::WinSound);
    connect(cmdTestStickPerson, &QPushButton::clicked, this, [] {
        const GameState& g = gs();
        if (const auto file = StickPersonTestFile(g.StickPersonVoices, g.StickPersonVoice))
            PlayTest(*file);
    });

    // A scroll bar from 255 at the top to 0 at the bottom, so that up is louder: its
    // arrows step 10 and the clicks beside its thumb 50, each the way it points.
    vsbVolume = new QScrollBar(Qt::Vertical, this);
    NameControl(vsbVolume, "vsbVolume");
    vsbVolume->setRange(0, 255);
    vsbVolume->setSingleStep(10);
    vsbVolume->setPageStep(50);
    ReverseScrollBar(vsbVolume);
    vsbVolume->setTracking(false);  // a dragged thumb takes effect when let go
    connect(vsbVolume, &QScrollBar::valueChanged, this, [](int v) {
        // Both channels at v * 257; a level that cannot be kept is recorded and the
        // page goes on.
        GuardedStep("Form Configure Volume Change", [v] { ports().Sound().SetVolume(v * 257); });
    });
    lblVolume = new NarrowLabel(QStringLiteral("VOLUME"), this);
    NameControl(lblVolume, "lblVolume");
    lblMax = new QLabel(QStringLiteral("max"), this);
    NameControl(lblMax, "lblMax");
    lblMin = new QLabel(QStringLiteral("min"), this);
    NameControl(lblMin, "lblMin");
    for (QLabel* small : {lblMax, lblMin}) small->setFont(WindowFont(7.8, true));
    // A first layout with the metrics for a width of 600, so that the controls have a place before
    // the first resize; resizeEvent repeats it with the page's real width.
    SetSizes(PageMetricsFor(host_.BaseFontPoints(), 600));
}

void SoundPage::Fill() {
    GameState& g = gs();
    RunLoadSteps({
        // The level read from the device: the slider shows its left channel, and setting a
        // value other than the slider's first 0 sets both channels to what it shows.
        [this] {
            const std::optional<int> level = ports().Sound().Volume();
            // Without a sound device there is no level to set: the slider stays disabled.
            vsbVolume->setEnabled(level.has_value());
            // This undoes the handler's v * 257: the low 16 bits are one channel, and dividing by
            // 256 gives v back. For v = 128 the channel holds 32896, and 32896 / 256 = 128; for
            // 255 it holds 65535, which gives 255.
            if (level) vsbVolume->setValue((*level & 0xFFFF) / 256);
        },
        [this, &g] {
            chkAutoBetSounds->setChecked(g.DisableAutoBetSounds != 0);
            chkDisableAllSound->setChecked(g.DisableAllSound != 0);
            // setChecked signals only when the state changes, so a box that already matches the
            // setting would not run its handler. Emitting the signal here sets the enabled state
            // of the other controls in either case; a second run gives the same result.
            emit chkDisableAllSound->toggled(chkDisableAllSound->isChecked());
        },
        [this, &g] {
            FillList(cmbStickPerson, SoundListItems(g.StickPersonVoices, true), g.StickPersonVoice);
        },
        [this, &g] {
            FillList(cmbDiceSound, SoundListItems(g.DiceSoundFiles, false), g.DiceSound);
        },
        [this, &g] {
            FillList(cmbCheckSound, SoundListItems(g.CheckSoundFiles, false), g.CheckSound);
        },
        [this, &g] { FillList(cmbWinSound, SoundListItems(g.WinSoundFiles, false), g.WinSound); },
    });
}

void SoundPage::SetSizes(const PageMetrics& m) {
    // Fonts come first, because the caption widths, size hints and label heights measured below
    // depend on them. lblMax and lblMin are not in the loop and keep the small font from the
    // constructor.
    const QFont font = WindowFont(m.fontPoints, true);
    setFont(font);
    for (QWidget* w :
         {static_cast<QWidget*>(cmdTestStickPerson), static_cast<QWidget*>(cmdTestDice),
          static_cast<QWidget*>(cmdTestChecks), static_cast<QWidget*>(cmdTestWin),
          static_cast<QWidget*>(chkAutoBetSounds), static_cast<QWidget*>(chkDisableAllSound),
          static_cast<QWidget*>(cmbStickPerson), static_cast<QWidget*>(cmbDiceSound),
          static_cast<QWidget*>(cmbCheckSound), static_cast<QWidget*>(cmbWinSound),
          static_cast<QWidget*>(lblVolume)})
        w->setFont(font);
    // The column is as wide as two buttons or the longer check box caption, whichever is greater.
    // The button width is measured on one caption only, so a longer caption on another button
    // would need to be measured here too.
    const double buttonWidth = CaptionWidth(cmdTestStickPerson, cmdTestStickPerson->text(), "XXXX");
    int w = Round(2 * buttonWidth);
    for (QCheckBox* box : {chkAutoBetSounds, chkDisableAllSound})
        w = std::max(w, Round(CaptionWidth(box, box->text(), "XXX")));
    const int half = w / 2;
    const int block = 3 * kVolumeWidth + w;
    const int left = (width() - block) / 2;
    const int buttonHeight = cmbStickPerson->sizeHint().height();
    // The top lies 4.5 button heights above the middle, which puts the fourth row on the middle.
    // With a height of 400 and buttons of 24, top is 200 - 108 = 92, the rows start at 92, 128,
    // 164 and 200, the switches at 248 and 272, and the slider runs from 92 to 292.
    const int top = static_cast<int>(std::floor(height() / 2 - 4.5 * buttonHeight));
    QPushButton* buttons[4] = {cmdTestStickPerson, cmdTestDice, cmdTestChecks, cmdTestWin};
    QComboBox* lists[4] = {cmbStickPerson, cmbDiceSound, cmbCheckSound, cmbWinSound};
    for (int i = 0; i < 4; ++i) {
        const int y = top + Round(1.5 * buttonHeight * i);
        buttons[i]->setGeometry(left, y, half, buttonHeight);
        // The list takes w - half rather than half, so that an odd width loses no pixel: 241
        // splits into 120 and 121, and the lists end flush with the check boxes.
        lists[i]->setGeometry(left + half, y, w - half, buttonHeight);
    }
    chkAutoBetSounds->setGeometry(left, cmdTestWin->y() + 2 * buttonHeight, w, kSwitchHeight);
    chkDisableAllSound->setGeometry(left, chkAutoBetSounds->y() + buttonHeight, w, kSwitchHeight);
    const int volumeLeft = left + block;
    const int volumeBottom = chkDisableAllSound->y() + chkDisableAllSound->height();
    vsbVolume->setGeometry(volumeLeft, top, kVolumeWidth, volumeBottom - top);
    // The word down the slider's left: a column one blank wide, or as wide as its widest
    // letter, 1.3 slider widths left of the slider; its height is what its lines take.
    const int volumeWidth =
        std::max(Round(TextWidth(font, QStringLiteral(" "))), lblVolume->WidestCharacter());
    const int volumeHeight = lblVolume->HeightAt(volumeWidth);
    lblVolume->setGeometry(volumeLeft - Round(1.3 * vsbVolume->width()),
                           top + (vsbVolume->height() - volumeHeight) / 2, volumeWidth,
                           volumeHeight);
    for (QLabel* l : {lblMax, lblMin}) l->adjustSize();
    lblMax->move(volumeLeft - lblMax->width() - 4, top);
    lblMin->move(volumeLeft - lblMin->width() - 4, volumeBottom - lblMin->height());
    // The frame in paintEvent follows the controls, so the whole page is repainted once they have
    // moved.
    update();
}

void SoundPage::resizeEvent(QResizeEvent*) {
    SetSizes(PageMetricsFor(host_.BaseFontPoints(), width()));
}

void SoundPage::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    // The frame stands 30 pixels outside the controls: the first button gives its top-left corner,
    // the slider its right edge and the lower switch its bottom. Moving any of these moves the
    // frame.
    const int a = cmdTestStickPerson->x() - 30;
    const int b = cmdTestStickPerson->y() - 30;
    const int c = vsbVolume->x() + vsbVolume->width() + 30;
    const int d = chkDisableAllSound->y() + chkDisableAllSound->height() + 30;
    DrawBevelBox(painter, false, 2, a, c - a + 1, b, d - b + 1);
    painter.setPen(Qt::black);
    DrawBoxLines(painter, a, b, c, d);
    // Filled last and one pixel inside the black lines, so they stay visible. A QRect made from
    // two points includes both, so a frame from 124 to 493 is filled from 125 to 492.
    painter.fillRect(QRect(QPoint(a + 1, b + 1), QPoint(c - 1, d - 1)),
                     GameColour(gs().ColorTable(47)));
}

}  // namespace kv
