// The Sound tab offscreen: the lists from the start-up lists, the test buttons through
// the sound port, the switches, and the program's own volume.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include "config/sound_page.h"
#include "config_window_fixture.h"
#include "sound_qt.h"
#include "ports/recording_ports.h"
#include "roll/random_generators.h"
#include "runtime/run_time_error.h"
#include "state/defaults.h"

namespace kv::test {
namespace {

// A uniform source that gives one number and counts its calls.
class FixedSource : public UniformSource {
public:
    FixedSource(double value, int& calls) : value_(value), calls_(calls) {}
    double Next() override {
        ++calls_;
        return value_;
    }

private:
    double value_;
    int& calls_;
};

class SoundPageTest : public ConfigWindowTest {
protected:
    void SetUp() override {
        ConfigWindowTest::SetUp();
        auto port = std::make_unique<RecordingSoundPort>();
        sound = port.get();
        sound->SetVolume(0x80FF);
        ports().SetSound(std::move(port));
        GameState& g = gs();
        g.DiceSoundFiles = {"2", "soft.dce", "hard.dce"};
        g.CheckSoundFiles = {"1", "clack.chp"};
        g.WinSoundFiles = {"0"};
        g.StickPersonVoices = {"2", "Ann", "Bob"};
    }
    void TearDown() override {
        ProgramGenerators().Streams().Restore(RandomStream::Effects);
        ports().SetSound(nullptr);
        ConfigWindowTest::TearDown();
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> paths;
        for (const auto& e : sound->Events())
            if (e.kind == RecordingSoundPort::Event::Kind::Async) paths.push_back(e.path);
        return paths;
    }
    RecordingSoundPort* sound = nullptr;
};

TEST_F(SoundPageTest, OpeningFillsTheListsCorrectsChoicesAndSetsBothChannelsToTheShownLevel) {
    GameState& g = gs();
    g.DiceSound = 3;   // random, kept
    g.CheckSound = 2;  // one file: no random entry
    g.WinSound = 1;    // no files
    g.StickPersonVoice = 3;
    Open(kTabSound);
    SoundPage& page = *window->sound;
    EXPECT_EQ(page.cmbDiceSound->count(), 4);
    EXPECT_EQ(page.cmbDiceSound->itemText(3), "< random >");
    EXPECT_EQ(page.cmbDiceSound->currentIndex(), 3);
    EXPECT_EQ(page.cmbCheckSound->count(), 2);
    EXPECT_EQ(g.CheckSound, 0);
    EXPECT_EQ(g.WinSound, 0);
    EXPECT_EQ(page.cmbStickPerson->itemText(2), "Bob");
    EXPECT_EQ(g.StickPersonVoice, 0);
    EXPECT_EQ(page.vsbVolume->value(), 0x80);
    // The left channel's level read, 0x80FF, is shown as 0x80 and set back as 0x80 * 257.
    EXPECT_EQ(sound->Volume(), 0x8080);
    EXPECT_TRUE(page.vsbVolume->isEnabled());
}

TEST_F(SoundPageTest, ALevelShownAsTheSlidersFirstZeroIsNotSetAgain) {
    sound->SetVolume(0x00FF);
    Open(kTabSound);
    EXPECT_EQ(window->sound->vsbVolume->value(), 0);
    EXPECT_EQ(sound->Volume(), 0x00FF);
}

// The panel behind the sound controls: two sunken rings outside the box from (a, b) to
// (c, d), its black outline on those very pixels, and the second background inside.
TEST_F(SoundPageTest, ThePanelBehindTheControlsEndsOnItsCornerPixels) {
    gs().ColorTable(46) = Rgb(200, 200, 200);
    gs().ColorTable(47) = Rgb(10, 120, 30);
    Open(kTabSound);
    SoundPage& page = *window->sound;
    const QImage shown = page.grab().toImage();
    const int a = page.cmdTestStickPerson->x() - 30, b = page.cmdTestStickPerson->y() - 30;
    const int c = page.vsbVolume->x() + page.vsbVolume->width() + 30;
    const int d = page.chkDisableAllSound->y() + page.chkDisableAllSound->height() + 30;
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128),
               inside = qRgb(10, 120, 30);
    const int midX = (a + c) / 2, midY = (b + d) / 2;
    for (const QPoint at : {QPoint(a, midY), QPoint(c, midY), QPoint(midX, b), QPoint(midX, d)})
        EXPECT_EQ(shown.pixel(at), black) << at.x() << "," << at.y();
    for (const QPoint at :
         {QPoint(a + 1, midY), QPoint(c - 1, midY), QPoint(midX, b + 1), QPoint(midX, d - 1)})
        EXPECT_EQ(shown.pixel(at), inside) << at.x() << "," << at.y();
    for (const QPoint at :
         {QPoint(c + 1, midY), QPoint(c + 2, midY), QPoint(midX, d + 1), QPoint(midX, d + 2)})
        EXPECT_EQ(shown.pixel(at), white) << at.x() << "," << at.y();
    for (const QPoint at :
         {QPoint(a - 1, midY), QPoint(a - 2, midY), QPoint(midX, b - 1), QPoint(midX, b - 2)})
        EXPECT_EQ(shown.pixel(at), grey) << at.x() << "," << at.y();
}

// A part of the shown volume bar, in the bar's own pixels.
QRect VolumePart(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// The volume bar under the real mouse: 255 at the top, 0 at the bottom; an arrow steps
// 10 the way it points, a click on the track above or below the thumb 50, each held at
// the ends; every step sets both channels to the value times 257.
TEST_F(SoundPageTest, TheVolumeBarStepsByItsArrowsAndTrack) {
    enum class Where { UpArrow, DownArrow, TrackAbove, TrackBelow };
    struct Row {
        int from;
        Where where;
        int to;
    };
    const Row rows[] = {
        {128, Where::UpArrow, 138},    {128, Where::DownArrow, 118}, {128, Where::TrackAbove, 178},
        {128, Where::TrackBelow, 78},  {250, Where::UpArrow, 255},   {5, Where::DownArrow, 0},
        {230, Where::TrackAbove, 255}, {30, Where::TrackBelow, 0},   {0, Where::UpArrow, 10},
    };
    for (const Row& row : rows) {
        sound->SetVolume(row.from * 257);
        Open(kTabSound);
        QScrollBar* bar = window->sound->vsbVolume;
        ASSERT_EQ(bar->value(), row.from);
        const QRect up = VolumePart(bar, QStyle::SC_ScrollBarSubLine);
        const QRect down = VolumePart(bar, QStyle::SC_ScrollBarAddLine);
        const QRect thumb = VolumePart(bar, QStyle::SC_ScrollBarSlider);
        ASSERT_LT(up.bottom(), thumb.top());
        ASSERT_GT(down.top(), thumb.bottom());
        QPoint at;
        switch (row.where) {
            case Where::UpArrow:
                at = up.center();
                break;
            case Where::DownArrow:
                at = down.center();
                break;
            case Where::TrackAbove:
                at = QPoint(bar->width() / 2, (up.bottom() + thumb.top()) / 2);
                break;
            case Where::TrackBelow:
                at = QPoint(bar->width() / 2, (thumb.bottom() + down.top()) / 2);
                break;
        }
        const std::string where = "from " + std::to_string(row.from) + ", click at " +
                                  std::to_string(at.y()) + " of " + std::to_string(bar->height());
        if (row.where == Where::TrackAbove) {
            ASSERT_GT(at.y(), up.bottom()) << where;
        }
        if (row.where == Where::TrackBelow) {
            ASSERT_LT(at.y(), down.top()) << where;
        }
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(sound->Volume(), row.to * 257) << where;
        EXPECT_EQ(bar->value(), row.to) << where;
        // Up is louder: the thumb of a louder level stands higher.
        const int top = VolumePart(bar, QStyle::SC_ScrollBarSlider).top();
        if (row.to > row.from) {
            EXPECT_LT(top, thumb.top()) << where;
        } else {
            EXPECT_GT(top, thumb.top()) << where;
        }
        window = std::make_unique<ConfigHostWindow>();
    }
}

// The arrow keys step the bar the way they point; a dragged thumb sets the level when
// it is let go, not on its way.
TEST_F(SoundPageTest, TheVolumeBarByKeysAndByADraggedThumb) {
    sound->SetVolume(100 * 257);
    Open(kTabSound);
    QScrollBar* bar = window->sound->vsbVolume;
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(sound->Volume(), 110 * 257);
    QTest::keyClick(bar, Qt::Key_Down);
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(sound->Volume(), 90 * 257);
    bar->setSliderDown(true);
    bar->setSliderPosition(200);
    bar->setSliderPosition(240);
    EXPECT_EQ(sound->Volume(), 90 * 257) << "nothing while dragged";
    bar->setSliderDown(false);
    EXPECT_EQ(sound->Volume(), 240 * 257);
}

// The level set on the page is the output's, kept from one run of the program to the
// next: a new output port, as the next start makes, finds it and the page shows it.
TEST_F(SoundPageTest, TheLevelSetIsKeptAcrossARestart) {
    QTemporaryDir config;
    const QString kept = config.filePath(QStringLiteral("Kestrova/volume"));
    ports().SetSound(std::make_unique<QtSoundPort>(kept, true));
    ASSERT_EQ(ports().Sound().Volume(), 0xFFFF) << "nothing kept yet: full volume";
    Open(kTabSound);
    QScrollBar* bar = window->sound->vsbVolume;
    EXPECT_EQ(bar->value(), 255);
    const QRect down = VolumePart(bar, QStyle::SC_ScrollBarAddLine);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, down.center());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, down.center());
    EXPECT_EQ(ports().Sound().Volume(), 235 * 257);
    window = std::make_unique<ConfigHostWindow>();

    ports().SetSound(std::make_unique<QtSoundPort>(kept, true));  // the next run
    EXPECT_EQ(ports().Sound().Volume(), 235 * 257);
    Open(kTabSound);
    EXPECT_EQ(window->sound->vsbVolume->value(), 235);
    EXPECT_EQ(ports().Sound().Volume(), 235 * 257);
    sound = nullptr;  // replaced
}

// A level that cannot be kept still applies for the run, and the failure is recorded
// under the volume handler's name.
TEST_F(SoundPageTest, ALevelThatCannotBeKeptIsRecordedAndApplies) {
    QTemporaryDir config;
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("Kestrova/volume")));  // a folder
    ports().SetSound(std::make_unique<QtSoundPort>(config.filePath("Kestrova/volume"), true));
    Open(kTabSound);
    LastErrorText().clear();
    QScrollBar* bar = window->sound->vsbVolume;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      VolumePart(bar, QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(ports().Sound().Volume(), 245 * 257);
    EXPECT_NE(LastErrorText().find(" occurred at: Form Configure Volume Change"),
              std::string::npos)
        << LastErrorText();
    sound = nullptr;  // replaced
}

TEST_F(SoundPageTest, WithoutASoundDeviceTheVolumeIsDisabled) {
    sound->RemoveDevice();
    Open(kTabSound);
    SoundPage& page = *window->sound;
    EXPECT_FALSE(page.vsbVolume->isEnabled());
    EXPECT_FALSE(sound->Volume().has_value()) << "opening writes nothing";
    // The sound switch leaves it so; the rest of the page works.
    page.chkDisableAllSound->click();
    page.chkDisableAllSound->click();
    EXPECT_FALSE(page.vsbVolume->isEnabled());
    EXPECT_TRUE(page.cmdTestDice->isEnabled());
}

TEST_F(SoundPageTest, TestButtonsPlayTheChosenFileFromTheStart) {
    gs().DiceSound = 2;
    gs().StickPersonVoice = 1;
    Open(kTabSound);
    SoundPage& page = *window->sound;
    page.cmdTestDice->click();
    page.cmdTestStickPerson->click();
    page.cmdTestWin->click();  // no files: silence
    const std::string folder = gs().ProgramFolder;
    EXPECT_EQ(Played(), (std::vector<std::string>{folder + "hard.dce", folder + "Ann13.stk"}));
    ASSERT_GE(sound->Events().size(), 2u);
    EXPECT_EQ(sound->Events()[0].kind, RecordingSoundPort::Event::Kind::Stop);
    page.cmbStickPerson->setCurrentIndex(0);
    page.cmdTestStickPerson->click();
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(SoundPageTest, RandomDrawsFromTheEffectsStreamAndABadIndexPlaysNothing) {
    int effects = 0;
    ProgramGenerators().Streams().Replace(RandomStream::Effects,
                                          std::make_unique<FixedSource>(0.75, effects));
    gs().DiceSound = 3;
    Open(kTabSound);
    window->sound->cmdTestDice->click();
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(Played(), (std::vector<std::string>{gs().ProgramFolder + "hard.dce"}));
    gs().DiceSound = 7;  // set behind the list's back: beyond it
    window->sound->cmdTestDice->click();
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(SoundPageTest, DisablingAllSoundGreysTheListsAndButtonsButNotTheVolume) {
    Open(kTabSound);
    SoundPage& page = *window->sound;
    page.chkDisableAllSound->click();
    EXPECT_EQ(gs().DisableAllSound, -1);
    for (QWidget* w : std::initializer_list<QWidget*>{
             page.cmbStickPerson, page.cmbDiceSound, page.cmbCheckSound, page.cmbWinSound,
             page.chkAutoBetSounds, page.cmdTestChecks, page.cmdTestDice, page.cmdTestStickPerson,
             page.cmdTestWin})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(page.vsbVolume->isEnabled());
    page.chkDisableAllSound->click();
    EXPECT_TRUE(page.cmdTestWin->isEnabled());
    page.chkAutoBetSounds->click();
    EXPECT_EQ(gs().DisableAutoBetSounds, -1);
}

}  // namespace
}  // namespace kv::test
