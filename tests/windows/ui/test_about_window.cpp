#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include "ui/about_window.h"
#include "ui_test_support.h"

namespace kv {
namespace {

class AboutWindow : public test::UiWindowTest {};

void Click(QWidget* target, QPoint at, QEvent::Type type = QEvent::MouseButtonPress) {
    QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void ChooseEntry(frmAbout& about, int row) {
    QListWidget* list = about.lstLanguages;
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
    SetMenuCaptionsSeam() = nullptr;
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

TEST_F(AboutWindow, CtrlAltEShowsTheLastError) {
    frmAbout about;
    about.show();
    QString shown;
    test::WhenModalShows<QMessageBox>([&](QMessageBox& box) {
        shown = box.windowTitle() + "|" + box.text();
        box.accept();
    });
    LastErrorText() = "Overflow, Error #6\r occurred at: Somewhere";
    test::SendKey(&about, Qt::Key_E, "e", Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shown, "Last Error|Overflow, Error #6\n occurred at: Somewhere");
    shown.clear();
    test::SendKey(&about, Qt::Key_E, "e", Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
}  // namespace kv
