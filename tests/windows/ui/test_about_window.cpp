/*
 * Sends mouse and key events straight to the about dialog's widgets and reads back those widgets,
 * the shared state in gs() and pictures grabbed from the window. Each test builds and shows its
 * own frmAbout first, because visibility and item positions depend on it. Clicks are delivered
 * synchronously, so their effect can be checked on the next line; the die turns on a timer and has
 * to be waited for.
 */
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>

#include "ui/about_window.h"
#include "ui_test_support.h"

namespace kv {
namespace {

class AboutWindow : public test::UiWindowTest {};

// A release reports no button as still held, a press the left one, as Qt itself does. sendEvent
// leaves the event to its caller, so a local one will do.
void Click(QWidget* target, QPoint at, QEvent::Type type = QEvent::MouseButtonPress) {
    QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void ChooseEntry(frmAbout& about, int row) {
    QListWidget* list = about.lstLanguages;
    // Item rectangles are in viewport coordinates, so both events go to the viewport and not to
    // the list.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    Click(list->viewport(), at);
    Click(list->viewport(), at, QEvent::MouseButtonRelease);
}

TEST_F(AboutWindow, GlobeOpensTheListAndAChoiceSwitchesTheLanguage) {
    std::vector<LanguageId> menus;
    SetMenuCaptionsSeam() = [&](LanguageId l) { menus.push_back(l); };
    frmAbout about;
    about.show();
    EXPECT_TRUE(about.cmdAboutOK->isVisible());
    EXPECT_EQ(about.windowTitle(), "About Kestrova");
    test::SaveScreenshot(about, "about_english");

    EXPECT_FALSE(about.lstLanguages->isVisible());
    Click(about.imgLanguage, {20, 20});
    ASSERT_TRUE(about.lstLanguages->isVisible());
    EXPECT_EQ(about.lstLanguages->count(), 6);
    EXPECT_EQ(about.lstLanguages->currentRow(), -1);
    test::SaveScreenshot(about, "about_language_list");

    ChooseEntry(about, 4);  // "Italiano"
    // Rows do not follow the language ids: row 4 stands for id 5, and row 5, chosen below, for id
    // 4.
    EXPECT_EQ(gs().Language, 5);
    EXPECT_FALSE(about.lstLanguages->isVisible());
    EXPECT_EQ(about.windowTitle(), "Informazioni su Kestrova");
    EXPECT_EQ(about.cmdAboutOK->text(), "&Giocare");
    EXPECT_EQ(about.lblVersion->text(), "Versione Pro 2.4d");

    Click(about.imgLanguage, {20, 20});
    EXPECT_EQ(about.lstLanguages->item(5)->text(), "Türk");
    ChooseEntry(about, 5);
    EXPECT_EQ(gs().Language, 4);
    EXPECT_EQ(about.cmdAboutOK->text(), "&Tamam");
    test::SaveScreenshot(about, "about_turkish");
    EXPECT_EQ(menus, (std::vector<LanguageId>{0, 5, 4}));
    // The lambda refers to the local vector, so it is taken out before that vector is gone.
    SetMenuCaptionsSeam() = nullptr;
}

// The logo 190 pixels narrower than the window and 4.5 times wider than high, centred;
// "TM" at its top right less 3; the version centred by its English text; the list six
// lines of the window's font and 4 pixels high, its six entries all in view; the
// separator from the web line's left up to, not including, its right edge.
TEST_F(AboutWindow, LoadPlacesTheLogoVersionListAndSeparator) {
    frmAbout about;
    about.show();
    const int inner = about.width();
    // A window 640 wide would give a logo of 450 by 100 at x 95, and "TM" at 95 + 450 - 3 = 542.
    const int logoWidth = inner - 190;
    EXPECT_EQ(about.imgKestrova->width(), logoWidth);
    EXPECT_EQ(about.imgKestrova->height(), static_cast<int>(std::nearbyint(logoWidth / 4.5)));
    EXPECT_EQ(about.imgKestrova->x(), (inner - logoWidth) / 2);
    EXPECT_EQ(about.lblTM->x(), about.imgKestrova->x() + logoWidth - 3);
    EXPECT_EQ(about.lblVersion->x(), (inner - about.lblVersion->width()) / 2);

    const QFontMetrics fm(about.font());
    EXPECT_EQ(about.lstLanguages->height(), 6 * fm.height() + 4);
    Click(about.imgLanguage, {20, 20});
    ASSERT_TRUE(about.lstLanguages->isVisible());
    const QRect view = about.lstLanguages->viewport()->rect();
    for (int row = 0; row < 6; ++row) {
        EXPECT_TRUE(
            view.contains(about.lstLanguages->visualItemRect(about.lstLanguages->item(row))))
            << row;
    }
    Click(about.imgLanguage, {20, 20});

    const QImage shown = about.grab().toImage();
    // Halfway between the version's bottom and the web line's top; nearbyint takes a half to the
    // even number, so 105.5 gives 106 but 104.5 gives 104.
    const int y = static_cast<int>(std::nearbyint(
        (about.lblVersion->y() + about.lblVersion->height() + about.lblWWW->y()) / 2.0));
    // The first column past the separator is right, so its last black pixel is at right - 1.
    const int left = about.lblWWW->x(), right = left + about.lblWWW->width();
    EXPECT_EQ(shown.pixelColor(left, y), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(right - 1, y), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(right - 1, y + 1), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(right, y), QColor(192, 192, 192));
    EXPECT_EQ(shown.pixelColor(right, y + 1), QColor(192, 192, 192));
}

TEST_F(AboutWindow, ClicksOnTheDieChangeItsSpeed) {
    frmAbout about;
    about.show();
    EXPECT_EQ(about.TimerAbout.interval(), 80);
    Click(&about, {40, 40});
    EXPECT_EQ(about.TimerAbout.interval(), 110);
    Click(&about, {40, 40});
    EXPECT_EQ(about.Spin().direction, -1);
    Click(&about, {40, 62});  // outside
    EXPECT_EQ(about.TimerAbout.interval(), 110);
}

// The die as the window shows it: 47 x 41 pixels left of the logo.
QImage DieArea(frmAbout& about) {
    return about.grab(QRect(25, about.imgKestrova->y() + 3, 47, 41)).toImage();
}

TEST_F(AboutWindow, TheDieTurnsLeftOfTheLogoFrameByFrame) {
    const test::ScopedRotatingDice dice;
    const RotatingDiceStrips strips = TableDiceStrips();
    frmAbout about;
    about.show();
    const QColor grey(192, 192, 192);
    std::vector<QImage> shown;
    for (int i = 0; i < 3; ++i) {
        const int next = about.Spin().frame;
        // The frame number read above is the one to be drawn next; once it moves on, that frame is
        // on show.
        ASSERT_TRUE(test::WaitUntil([&] { return about.Spin().frame != next; }));
        const QImage die = DieArea(about);
        // The frame just drawn, over the window's grey, and nothing else.
        const QImage expected = DiceFrameImage(strips, next, 0xC0C0C0, false);
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 47; ++x)
                ASSERT_EQ(die.pixelColor(x, y), expected.pixelColor(x, y))
                    << next << ": " << x << "," << y;
        // More than 642 of the 1927 pixels must not be grey, or two blank pictures would pass the
        // comparison.
        EXPECT_GT(test::PixelsOtherThan(die, grey), 47 * 41 / 3) << next;
        shown.push_back(die);
    }
    test::SaveScreenshot(about, "about_turning_die");
    // All three pairs are compared, since a die flipping between two frames would pass the first
    // two checks.
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_NE(shown[0], shown[2]);
}

TEST_F(AboutWindow, CtrlAltEShowsTheLastError) {
    frmAbout about;
    about.show();
    QString shown;
    // Set up before the key is sent, because the modal box holds up the sending until it is
    // accepted.
    test::WhenModalShows<QMessageBox>([&](QMessageBox& box) {
        shown = box.windowTitle() + "|" + box.text();
        box.accept();
    });
    LastErrorText() = "Overflow, Error #6\r occurred at: Somewhere";
    test::SendKey(&about, Qt::Key_E, "e", Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shown, "Last Error|Overflow, Error #6\n occurred at: Somewhere");
    // Emptied because it still holds the first box's text; Alt without Ctrl must leave it empty.
    shown.clear();
    test::SendKey(&about, Qt::Key_E, "e", Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
}  // namespace kv
