// The player choice of the summary and hands windows: the caption over the list in every
// language, the choice a reload keeps, the caption and names their pages print, and the
// rule that joins the caption to the period list.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ports/language.h"
#include "ports/recording_print_device.h"
#include "stats/bet_results_window.h"
#include "stats/hands_window.h"
#include "stats/summary_window.h"
#include "stats_window_fixture.h"

namespace kv {
namespace {

// The texts of the caption over the player list, by language.
struct ChoiceTexts {
    const char *present, *noneSelected, *oneSelected, *someSelected, *allSelected, *player,
        *players;
};
const ChoiceTexts kChoiceTexts[kLanguageCount] = {
    {"No players present", "No players selected", "player selected", "players selected",
     "All players selected", "Player", "Players"},
    {"Jugadores no presentes", "Jugadores no seleccionados", "jugador seleccionado",
     "jugadores seleccionados", "Todos seleccionados jugadores", "Jugador", "Jugadores"},
    {"Keine Spieler anwesend", "Keine spieler ausgewählt", "spieler ausgewählt",
     "spieler ausgewählt", "Alle Spieler ausgewählt", "Spieler", "Spieler"},
    {"Aucun joueur présent", "Aucun joueur sélectionné", "joueur sélectionné",
     "joueurs sélectionnés", "Tous joueurs sélectionnés", "Joueur", "Joueurs"},
    {"Oyuncu yok", "Oyuncular seçilmedi", "oyuncu seçildi", "oyuncular seçildi",
     "Tüm oyuncular seçildi", "Oyuncu", "Oyuncular"},
    {"Nessun giocatore presente", "Nessun giocatore selezionato", "giocatore selezionato",
     "giocatori selezionati", "Tutti i giocatori selezionati", "Giocatore", "Giocatori"},
};

// What a test needs of either window: its player list, its chosen seats, its print
// command.
struct ChoiceWindow {
    StatsWindow* window = nullptr;
    PlayerList* players = nullptr;
    std::function<int()> chosen;
    std::function<void()> print;
    QLabel* playerTitle = nullptr;  // the summary's column heading, none in the hands window
    QWidget* cmbHand = nullptr;
};

class SummaryHandsChoiceTest : public test::StatsWindowFixture {
public:
    ChoiceWindow OpenSummary(int width = 800, int height = 600) {
        auto* w = Open<frmSummary>(width, height);
        return {w,
                w->players,
                [w] { return static_cast<int>(w->SummaryPlayer); },
                [w] { w->PrintCommand(); },
                w->lblPlayerTitle,
                w->cmbHand};
    }
    ChoiceWindow OpenHands(int width = 600, int height = 700) {
        auto* w = Open<frmHands>(width, height);
        return {w,
                w->players,
                [w] { return static_cast<int>(w->HandsPlayer); },
                [w] { w->PrintCommand(); },
                nullptr,
                w->cmbHand};
    }
    std::vector<std::pair<const char*, std::function<ChoiceWindow()>>> Kinds() {
        return {{"summary", [this] { return OpenSummary(); }},
                {"hands", [this] { return OpenHands(); }}};
    }
    static QString Q(const std::string& text) { return QString::fromStdString(text); }
    // Selects the listed players at these rows, as the user does.
    static void Choose(const ChoiceWindow& w, const std::vector<int>& rows) {
        w.players->lstPlayer->clearSelection();
        for (const int row : rows) w.players->lstPlayer->item(row)->setSelected(true);
    }
    // The text printed on the last page begun.
    bool Printed(const std::string& text) {
        const auto texts = printing->Device().Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// The caption over the list takes messages 100 to 104 in the current language, the
// summary's heading over the players' figures messages 98 and 99, and the page prints
// the caption as the window shows it.
TEST_F(SummaryHandsChoiceTest, TheCaptionOverTheListInEveryLanguage) {
    for (const auto& [kind, open] : Kinds()) {
        for (LanguageId language = 0; language < kLanguageCount; ++language) {
            SCOPED_TRACE(std::string(kind) + " in language " + std::to_string(language));
            const ChoiceTexts& t = kChoiceTexts[language];
            gs().Language = language;
            for (int seat = 1; seat <= 8; ++seat) ClearPlayer(seat);
            gs().PlayerCount = 0;
            gs().LastSummaryPlayer = gs().LastHandsPlayer = 0;
            const ChoiceWindow w = open();
            EXPECT_EQ(w.players->lblPlayer->text(), QString::fromUtf8(t.present));
            EXPECT_TRUE(w.players->lstPlayer->isHidden());
            if (w.playerTitle) {
                EXPECT_EQ(w.playerTitle->text(), QString::fromUtf8(t.player));
            }
            for (int seat = 1; seat <= 5; ++seat) Seat(seat, ("P" + std::to_string(seat)).c_str());
            ReloadOpenForms();
            EXPECT_FALSE(w.players->lstPlayer->isHidden());
            struct Step {
                std::vector<int> rows;
                std::string caption;
                const char* title;
            };
            const Step steps[] = {
                {{}, t.noneSelected, t.player},
                {{1}, std::string("1 ") + t.oneSelected, t.player},
                {{0, 2, 4}, std::string("3 ") + t.someSelected, t.players},
                {{0, 1, 2, 3, 4}, t.allSelected, t.players},
            };
            for (const Step& step : steps) {
                Choose(w, step.rows);
                EXPECT_EQ(w.players->lblPlayer->text(), Q(step.caption));
                if (w.playerTitle) {
                    EXPECT_EQ(w.playerTitle->text(), QString::fromUtf8(step.title)) << step.caption;
                }
            }
            Reply(static_cast<int>(MsgAnswer::Yes));
            w.print();
            EXPECT_TRUE(Printed(t.allSelected));
            w.window->close();
            QCoreApplication::processEvents();
        }
    }
}

// The bet results window keeps its selection texts in English in every language.
TEST_F(SummaryHandsChoiceTest, TheBetResultsCaptionStaysEnglish) {
    gs().Language = kGerman;
    auto* w = Open<frmBetResults>(640, 520);
    EXPECT_EQ(w->players->lblPlayer->text(), QStringLiteral("No players present"));
    Seat(1, "Ann");
    Seat(2, "Bob");
    ReloadOpenForms();
    w->players->lstPlayer->item(0)->setSelected(true);
    EXPECT_EQ(w->players->lblPlayer->text(), QStringLiteral("1 player selected"));
}

// A reload selects the listed players of the chosen seats and keeps the chosen seats:
// a seat whose player left stays chosen, and the next player seated there is selected.
// The page names every chosen seat, in seat order.
TEST_F(SummaryHandsChoiceTest, AReloadKeepsTheChosenSeats) {
    for (const auto& [kind, open] : Kinds()) {
        SCOPED_TRACE(kind);
        for (int seat = 1; seat <= 8; ++seat) ClearPlayer(seat);
        gs().PlayerCount = 0;
        Seat(2, "Ann");
        Seat(5, "Bob");
        Seat(7, "Cy");
        const int annAndBob = (1 << 2) | (1 << 5);
        gs().LastSummaryPlayer = gs().LastHandsPlayer = annAndBob;
        const ChoiceWindow w = open();
        EXPECT_EQ(w.chosen(), annAndBob);
        EXPECT_EQ(w.players->lblPlayer->text(), QStringLiteral("2 players selected"));
        RemovePlayer(5);
        ReloadOpenForms();
        EXPECT_EQ(w.chosen(), annAndBob) << "the reload leaves the choice as it was";
        EXPECT_EQ(w.players->lblPlayer->text(), QStringLiteral("1 player selected"));
        Reply(static_cast<int>(MsgAnswer::Yes));
        w.print();
        // The names' box holds two lines: Ann's and the empty name of the seat left.
        const RecordingPrintDevice& device = printing->Device();
        const PrintOp* ann = device.FindText("Ann");
        ASSERT_NE(ann, nullptr);
        RecordingPrintDevice measure;
        measure.SetFontSize(9);
        const double line = measure.TextHeight("X");
        EXPECT_TRUE(std::any_of(device.Ops().begin(), device.Ops().end(), [&](const PrintOp& op) {
            return op.kind == PrintOp::Kind::Box && op.x1 == 500 && op.y1 == ann->y1 &&
                   op.y2 == ann->y1 + 2 * line;
        }));
        Seat(5, "Dee");
        ReloadOpenForms();
        EXPECT_EQ(w.players->lblPlayer->text(), QStringLiteral("2 players selected"));
        EXPECT_TRUE(w.players->lstPlayer->item(1)->isSelected());
        // Moving a player takes the choice along.
        hooks().ExchangeSeatsInOpenWindows(2, 8);
        EXPECT_EQ(w.chosen(), (1 << 8) | (1 << 5));
        w.window->close();
        QCoreApplication::processEvents();
    }
}

// The engraved rule from the player caption to the period list: dark grey, light grey
// and white lines one above the other, the light one at the caption's middle, half its
// height taken to the nearest pixel with a half to the even one.
TEST_F(SummaryHandsChoiceTest, TheRuleStandsAtTheCaptionsMiddle) {
    bool oddHalf = false;
    for (const int height : {400, 600, 800}) {
        for (const auto& [kind, open] :
             std::vector<std::pair<const char*, std::function<ChoiceWindow()>>>{
                 {"summary", [this, height] { return OpenSummary(800, height); }},
                 {"hands", [this, height] { return OpenHands(600, height); }}}) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(height));
            const ChoiceWindow w = open();
            const QLabel* label = w.players->lblPlayer;
            const int half = label->height() / 2;
            if (label->height() % 2 == 1 && half % 2 == 1)
                oddHalf = true;  // 10.5 is 10, 11.5 is 12
            const int y =
                label->y() + (label->height() % 2 == 0 || half % 2 == 0 ? half : half + 1);
            const QImage surface = w.window->Surface()->grab().toImage();
            const int x = label->x() + label->width() + 2;
            ASSERT_LT(x, w.cmbHand->x() - 1);
            EXPECT_EQ(surface.pixelColor(x, y - 1), QColor(128, 128, 128));
            EXPECT_EQ(surface.pixelColor(x, y), QColor(192, 192, 192));
            EXPECT_EQ(surface.pixelColor(x, y + 1), QColor(255, 255, 255));
            w.window->close();
            QCoreApplication::processEvents();
        }
    }
    EXPECT_TRUE(oddHalf) << "no caption height whose half rounds down to the even pixel";
}

}  // namespace
}  // namespace kv
