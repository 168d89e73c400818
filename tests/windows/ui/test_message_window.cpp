#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "line_edit_keys.h"
#include "state/show_message.h"
#include "ui/message_box.h"
#include "ui_test_support.h"
#include "painted_colours.h"

namespace kv {
namespace {

using test::SendKey;
using test::TypeText;
using test::WhenModalShows;

class MessageWindow : public test::UiWindowTest {};

void Ask(const char* text, const char* title, std::uint32_t options) {
    gs().MsgText = text;
    gs().MsgTitle = title;
    gs().MsgOptions = static_cast<std::int32_t>(options);
    ShowMessage(1);
}

TEST_F(MessageWindow, QuestionWithInputAnswersTheDefaultButtonOnEnter) {
    bool checked = false;
    WhenModalShows<frmMsg>([&](frmMsg& box) {
        EXPECT_TRUE(box.cmdButton[1]->isVisible());
        EXPECT_TRUE(box.cmdButton[2]->isVisible());
        EXPECT_TRUE(box.cmdButton[3]->isVisible());
        EXPECT_FALSE(box.cmdButton[0]->isVisible());
        EXPECT_TRUE(box.cmdButton[1]->isDefault());
        EXPECT_TRUE(box.txtInput[0]->isVisible());
        EXPECT_FALSE(box.txtInput[1]->isVisible());
        EXPECT_EQ(box.txtInput[0]->text(), "Ann");
        EXPECT_EQ(box.cmdButton[1]->text(), "&Yes");
        // The buttons stand in one row, 7 pixels apart, under the field.
        EXPECT_EQ(box.cmdButton[2]->x() - box.cmdButton[1]->x(), box.cmdButton[1]->width() + 7);
        EXPECT_GT(box.cmdButton[1]->y(), box.txtInput[0]->y() + box.txtInput[0]->height());
        box.txtInput[0]->selectAll();
        TypeText(box.txtInput[0], "Bob & Co");
        test::SaveScreenshot(box, "message_question_input");
        checked = true;
        SendKey(box.txtInput[0], Qt::Key_Return, "\r");
    });
    gs().MsgPresetInput = "Ann";
    Ask("What is the new player's name?\r\rType it below.", "New Player", 0x144E);
    EXPECT_TRUE(checked);
    EXPECT_EQ(gs().MsgResult, 6);
    EXPECT_EQ(gs().InputText, "Bob & Co");
    EXPECT_TRUE(gs().MsgPresetInput.empty());
}

TEST_F(MessageWindow, EnterAnswersNoWhenNoIsTheDefault) {
    WhenModalShows<frmMsg>([](frmMsg& box) {
        EXPECT_TRUE(box.cmdButton[2]->hasFocus() || box.focusWidget() == box.cmdButton[2]);
        SendKey(&box, Qt::Key_Escape);  // Esc does nothing
        EXPECT_TRUE(box.isVisible());
        SendKey(box.cmdButton[2], Qt::Key_Return, "\r");
    });
    Ask("Stop the session?", "Question", 0x2406);
    EXPECT_EQ(gs().MsgResult, 7);
}

TEST_F(MessageWindow, NumericFilterInTheRealBox) {
    const struct {
        std::uint32_t options;
        const char* typed;
        const char* kept;
    } cases[] = {
        {0x49 | 0x20 | (2u << 20), "-12.345a", "-12.34"},
        {0x49 | 0x20 | 0x800000, "-5.5x7", "557"},
        {0x49, "-5.5x7", "-5.5x7"},  // without the filter any text is taken
        {0x49 | 0x20 | (4u << 20), "12345678901234567", "12345678901234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        WhenModalShows<frmMsg>([&](frmMsg& box) {
            TypeText(box.txtInput[0], c.typed);
            EXPECT_EQ(box.txtInput[0]->text().toStdString(), c.kept);
            box.cmdButton[0]->click();
        });
        Ask("Amount?", "Amount", c.options);
        EXPECT_EQ(gs().InputText, c.kept);
        EXPECT_EQ(gs().MsgResult, 1);
    }
}

TEST_F(MessageWindow, HideBoxClearsItsNoticeBit) {
    gs().NotifyFlags = 15;
    WhenModalShows<frmMsg>([](frmMsg& box) {
        ASSERT_TRUE(box.chkHide->isVisible());
        EXPECT_EQ(box.chkHide->text(), "Hide");
        box.chkHide->setChecked(true);
        box.cmdButton[0]->click();
    });
    Ask("That action is not allowed now.", "Not Allowed", 0x10201);
    EXPECT_EQ(gs().NotifyFlags, 14);
}

// The Hide box, checked and unchecked, shows its state under a light, a dark and a
// black window background.
TEST_F(MessageWindow, TheHideBoxShowsItsStateUnderEveryBackground) {
    for (const std::int32_t back : {Rgb(255, 255, 192), Rgb(0, 0, 96), Rgb(0, 0, 0)}) {
        gs().ColorTable(46) = back;
        gs().Back1TextColor = back == Rgb(255, 255, 192) ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
        gs().NotifyFlags = 15;
        WhenModalShows<frmMsg>([back](frmMsg& box) {
            EXPECT_TRUE(box.chkHide->isVisible());
            for (const std::string& wrong : test::IndicatorsDiffer(&box))
                ADD_FAILURE() << "background " << back << ": " << wrong;
            box.cmdButton[0]->click();
        });
        Ask("That action is not allowed now.", "Not Allowed", 0x10201);
    }
}

TEST_F(MessageWindow, PrinterListChoosesThePrinterAndHelpAnswersOK) {
    rec->printing.SetCurrentPrinter("Test Printer");
    WhenModalShows<frmMsg>([](frmMsg& box) {
        ASSERT_TRUE(box.cmbUser->isVisible());
        EXPECT_EQ(box.cmbUser->currentText(), "Test Printer");
        EXPECT_LT(box.cmbUser->y(), box.lblMsg->y());
        box.cmdButton[4]->click();
    });
    gs().MsgHelpId = 310;
    Ask("Confirm ready to print?", "Print", 0x6002416);
    EXPECT_EQ(gs().MsgResult, 1);
    EXPECT_EQ(gs().InputAmount, Money::FromWhole(1));
    EXPECT_EQ(rec->help.Topics(), (std::vector<std::int32_t>{310}));
}

// The numeric input fields refuse the line edit's own editing keys with the key filter.
TEST_F(MessageWindow, NumericFieldsRefuseTheLineEditsOwnKeys) {
    WhenModalShows<frmMsg>([](frmMsg& box) {
        for (QLineEdit* field : box.txtInput) {
            ASSERT_TRUE(field->isVisible());
            test::ExpectLineEditOwnKeysRefused(field);
        }
        box.cmdButton[0]->click();
    });
    // OK, two numeric fields with two decimals.
    Ask("Low and high?", "Range", 0x2000E1);
    EXPECT_EQ(gs().MsgResult, 1);
}

TEST_F(MessageWindow, ANoticeStaysUntilUnloaded) {
    gs().MsgText = "Sending output to printer.\r\rStandby . . .";
    gs().MsgTitle = "Bankroll Graph";
    gs().MsgOptions = 0x4000000;
    gs().MsgResult = 7;
    ShowMessage(0);
    EXPECT_EQ(gs().MsgFormOpen, -1);
    EXPECT_TRUE(ports().Message().NoticeOpen());
    EXPECT_EQ(gs().MsgResult, 7);
    QCoreApplication::processEvents();
    UnloadMessageBox();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ports().Message().NoticeOpen());
    EXPECT_EQ(gs().MsgFormOpen, 0);

    // A message shown while a notice is up takes its place; the caller's later unload
    // then has nothing to take down.
    ShowMessage(0);
    ASSERT_TRUE(ports().Message().NoticeOpen());
    bool noticeGone = false;
    WhenModalShows<frmMsg>([&](frmMsg& box) {
        noticeGone = !ports().Message().NoticeOpen();
        box.cmdButton[0]->click();
    });
    Ask("The printer is not ready.", "Bankroll Graph", 0x201);
    EXPECT_TRUE(noticeGone);
    EXPECT_EQ(gs().MsgFormOpen, 0);
    UnloadMessageBox();
    EXPECT_FALSE(ports().Message().NoticeOpen());
}

TEST_F(MessageWindow, ReloadPutsTheCaptionsIntoTheNewLanguage) {
    WhenModalShows<frmMsg>([](frmMsg& box) {
        gs().Language = 2;
        ReloadOpenForms();
        EXPECT_EQ(box.cmdButton[3]->text(), "&Abbrechen");
        EXPECT_EQ(box.chkHide->text(), "Ausblenden");
        test::SaveScreenshot(box, "message_german");
        box.cmdButton[3]->click();
    });
    Ask("Eine Frage?", "Frage", 0x2040E | 0x400);
    EXPECT_EQ(gs().MsgResult, 2);
}

// The pointer goes to the window's left plus the button's left and half its width plus
// half the frame's width, and to the window's top plus the button's top and half its
// height plus the whole frame's height, each rounded half to even.
TEST_F(MessageWindow, SnapMouseLandsOnTheDefaultButton) {
    gs().SnapMouse = -1;
    ScreenPoint expected;
    WhenModalShows<frmMsg>([&](frmMsg& box) {
        QTimer::singleShot(30, &box, [&] {  // once the box has settled
            QPushButton* no = box.cmdButton[2];
            const QRect outer = box.frameGeometry();
            const double x =
                outer.x() + no->x() + no->width() / 2.0 + (outer.width() - box.width()) / 2.0;
            const double y =
                outer.y() + no->y() + (outer.height() - box.height()) + no->height() / 2.0;
            expected = {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
            no->click();
        });
    });
    Ask("Sure?", "Question", 0x2406 | 0x40);
    ASSERT_FALSE(rec->input.CursorMoves().empty());
    EXPECT_EQ(rec->input.CursorMoves().front(), expected);
}

// The captions of the five buttons and the Hide box in every language (English for any
// other value); every button is as wide as the widest caption followed by "XX",
// measured with its access-key mark, and as high as a line plus 8; the printer list is
// as wide as "XXMicrosoft XPS Document WriterXX"; the text takes Back2TextColor.
TEST_F(MessageWindow, CaptionsAndMeasuresInEveryLanguage) {
    const struct {
        LanguageId language;
        const char* buttons[5];
        const char* hide;
    } cases[] = {
        {0, {"&OK", "&Yes", "&No", "&Cancel", "&Help"}, "Hide"},
        {1, {"&OK", "&Sí", "&No", "&Cancelar", "&Ayuda"}, "Ocultar"},
        {2, {"&OK", "&Ja", "&Nein", "&Abbrechen", "&Hilfe"}, "Ausblenden"},
        {3, {"&OK", "&Oui", "&Pas", "&Annuler", "&Aide"}, "Cacher"},
        {4, {"&Tamam", "&Evet", "&No", "&Iptal", "&Yardim"}, "Gizle"},
        {5, {"&OK", "&Sì", "&No", "&Annulla", "&Aiuto"}, "Nascondi"},
        {9, {"&OK", "&Yes", "&No", "&Cancel", "&Help"}, "Hide"},
    };
    gs().Back2TextColor = static_cast<Colour>(RGB(1, 2, 3));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        gs().Language = c.language;
        frmMsg box;
        const QFontMetrics fm(box.font());
        int widest = 0;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(box.cmdButton[i]->text(), QString::fromUtf8(c.buttons[i]));
            widest = std::max(widest, fm.horizontalAdvance(QString::fromUtf8(c.buttons[i]) + "XX"));
        }
        EXPECT_EQ(box.chkHide->text(), QString::fromUtf8(c.hide));
        for (QPushButton* b : box.cmdButton) {
            EXPECT_EQ(b->width(), widest);
            EXPECT_EQ(b->height(), fm.height() + 8);
        }
        EXPECT_EQ(box.cmbUser->width(),
                  fm.horizontalAdvance(QStringLiteral("XXMicrosoft XPS Document WriterXX")));
        EXPECT_EQ(box.lblMsg->palette().color(QPalette::WindowText), QColor(1, 2, 3));
    }
}

// The printer list is as wide as "XXMicrosoft XPS Document WriterXX", or wider when a
// printer's name needs it to show whole between "XX" and "XX": the PDF stand-in, named
// by its folder, is read whole in the print confirmation.
TEST_F(MessageWindow, ThePrinterListShowsEveryPrinterNameWhole) {
    const std::string pdf = "PDF files in ~/.local/share/Kestrova/printouts";
    const struct {
        std::vector<std::string> printers;
        QString widest;
    } cases[] = {
        {{"Office", "Cellar"}, "XXMicrosoft XPS Document WriterXX"},
        {{"Office", pdf}, QString::fromStdString("XX" + pdf + "XX")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printers.back());
        ports().SetPrinting(std::make_unique<RecordingPrintingPort>(c.printers));
        ports().Printing().SetCurrentPrinter(c.printers.back());
        WhenModalShows<frmMsg>([&](frmMsg& box) {
            EXPECT_EQ(box.cmbUser->currentText().toStdString(), c.printers.back());
            EXPECT_EQ(box.cmbUser->width(),
                      QFontMetrics(box.cmbUser->font()).horizontalAdvance(c.widest));
            EXPECT_GE(box.cmbUser->x(), 0);
            EXPECT_LE(box.cmbUser->x() + box.cmbUser->width(), box.width());
            test::SaveScreenshot(
                box, c.printers.back() == pdf ? "message_printer_pdf" : "message_printer_short");
            box.cmdButton[2]->click();
        });
        EXPECT_FALSE(ConfirmPrint());
    }
}

TEST_F(MessageWindow, ConfirmPrintKeepsTheChosenPrinterAfterNo) {
    ports().SetPrinting(
        std::make_unique<RecordingPrintingPort>(std::vector<std::string>{"Office", "Cellar"}));
    ports().Printing().SetCurrentPrinter("Office");
    WhenModalShows<frmMsg>([](frmMsg& box) {
        EXPECT_EQ(box.cmbUser->currentText(), "Office");
        EXPECT_EQ(box.lblMsg->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        box.cmbUser->setCurrentIndex(1);
        emit box.cmbUser->activated(1);
        box.cmdButton[2]->click();
    });
    EXPECT_FALSE(ConfirmPrint());
    EXPECT_EQ(ports().Printing().CurrentPrinter(), "Cellar");
    EXPECT_EQ(gs().InputAmount, Money::FromWhole(2));
}

// Three frames of the turning dice left of the text, over the box's background: red dice,
// or blue ones on a reddish background.
TEST_F(MessageWindow, TheDiceTurnWhileTheBoxWaits) {
    const test::ScopedRotatingDice dice;
    const RotatingDiceStrips strips = TableDiceStrips();
    const struct {
        ColorRef background;
        bool blue;
    } cases[] = {{RGB(221, 221, 221), false}, {RGB(200, 40, 40), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blue);
        gs().ColorTable(47) = static_cast<std::int32_t>(c.background);
        std::vector<QImage> frames;
        for (int k = 0; k < 16; ++k)
            frames.push_back(
                DiceFrameImage(strips, k, static_cast<std::int32_t>(c.background), c.blue)
                    .convertToFormat(QImage::Format_RGB32));
        std::vector<int> seen;  // the frames shown, in turn
        WhenModalShows<frmMsg>([&](frmMsg& box) {
            // Left of the text, centred in the margin, 20 pixels down.
            const QPoint place(static_cast<int>(std::nearbyint((box.lblMsg->x() - 47) / 2.0)), 20);
            while (seen.size() < 3) {
                int frame = -1;
                const bool turned = test::WaitUntil([&] {
                    const QImage die = box.grab(QRect(place, QSize(47, 41)))
                                           .toImage()
                                           .convertToFormat(QImage::Format_RGB32);
                    const auto at = std::find(frames.begin(), frames.end(), die);
                    frame = at == frames.end() ? -1 : static_cast<int>(at - frames.begin());
                    return frame >= 0 && (seen.empty() || frame != seen.back());
                });
                if (!turned) break;
                seen.push_back(frame);
            }
            test::SaveScreenshot(box, c.blue ? "message_blue_dice" : "message_red_dice");
            box.cmdButton[2]->click();
        });
        Ask("Roll again?", "Question", 0x2406);
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_NE(seen[0], seen[2]);
        for (int k : seen)
            EXPECT_GT(test::PixelsOtherThan(frames[k], QColorFromColorRef(c.background)),
                      47 * 41 / 3);
    }
}

TEST_F(MessageWindow, F2OnAScriptPromptAsksToStopAutoRoll) {
    gs().AutoRollActive = -1;
    int toggles = 0;
    messageBoxSeams().StopContinuousRolling = [&] { ++toggles; };
    QString question;
    WhenModalShows<frmMsg>([&](frmMsg& box) {
        test::WhenModalShows<QMessageBox>([&](QMessageBox& ask) {
            question = ask.windowTitle() + "|" + ask.text();
            ask.button(QMessageBox::Yes)->click();
        });
        SendKey(box.txtInput[0], Qt::Key_F2);
    });
    gs().MsgResult = 0;
    Ask("Bet how much?", "Auto-Bet (Ann)", 0x49);
    EXPECT_EQ(question, "Auto-Roll Active|Do you want to stop Auto-Rolling?");
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(gs().MsgResult, 6);  // the answer of the question; no button closed the box
    messageBoxSeams() = MessageBoxSeams{};
}

}  // namespace
}  // namespace kv
