/*
 * Checks where the automatic play window puts its controls and which texts it shows. Most layout
 * tests build made-up font measurements with Metrics, take one language's captions from
 * AutoPlayCaptionsFor and pass both to LayOutAutoPlay, then compare the returned boxes with each
 * other and with fixed pixel distances. No window or real font is needed, so the expected numbers
 * can be worked out by hand. The last two tests compare caption tables and the player label with
 * texts written out per language. The label text depends on the language in the game state, so
 * that has to be set before it is asked for.
 */
#include <gtest/gtest.h>

#include <string>

#include "autoplay/autoplay_layout.h"
#include "autoplay/autoplay_texts.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv::test {
namespace {

// A font of fixed-width characters.
AutoPlayMetrics Metrics(int lineHeight, int charWidth, int twips = 15) {
    // Fields not set below keep their defaults. One of them is firstLoad, which the reload test
    // switches off itself because it changes where the working list ends.
    AutoPlayMetrics m;
    m.lineHeight = lineHeight;
    // charWidth is captured by value because the function object outlives this call; a reference
    // would dangle once Metrics returns.
    m.textWidth = [charWidth](std::string_view text) {
        // The width counts bytes, not letters. In UTF-8 an accented letter such as "ü" takes two
        // bytes, so at 8 px per character it measures 16 px and translated captions come out
        // slightly wider than they look.
        return static_cast<int>(text.size()) * charWidth;
    };
    // 1440 twips make an inch, so the default of 15 twips per pixel stands for a 96 dpi screen.
    m.twipsPerPixelX = m.twipsPerPixelY = twips;
    // The extra 6 px come back as the expected bias box height of lh + 6 in the bias list test;
    // change both together.
    m.comboHeight = lineHeight + 6;
    m.panelBorder = 2;
    m.playerEntries = 3;
    return m;
}

// Edges may touch: a box whose right() equals the width still counts as inside, one pixel more
// does not.
bool Inside(const LayoutBox& inner, int width, int height) {
    return inner.left >= 0 && inner.top >= 0 && inner.right() <= width && inner.bottom() <= height;
}

// Gives these tests a suite name of their own on top of the shared game state. The player label
// test is the only one here that writes to that state, and it leaves gs().Language at 5.
class AutoPlayLayoutTest : public FreshGame {};

TEST_F(AutoPlayLayoutTest, TheDesignedMarginsStayAndEverythingElseFollowsTheFont) {
    // AutoPlayCaptionsFor returns an optional, and dereferencing it is valid only for a known
    // language id.
    const AutoPlayCaptions captions = *AutoPlayCaptionsFor(kEnglish);
    // Several line heights separate the two kinds of distance: fixed margins must come out the
    // same in each pass, while font-dependent ones must change with lh. For 17 the character width
    // is 8, as lh / 2 is an integer division.
    for (const int lh : {14, 17, 20}) {
        const AutoPlayMetrics m = Metrics(lh, lh / 2);
        const AutoPlayLayout l = LayOutAutoPlay(captions, m);
        EXPECT_EQ(l.lblPlayer.left, 16);
        EXPECT_EQ(l.lblPlayer.top, 32);
        EXPECT_EQ(l.lstPlayer.top, 72);
        // Room for the three entries set in Metrics plus 4 px: 46 px at a line height of 14, 64 px
        // at 20.
        EXPECT_EQ(l.lstPlayer.height, 3 * lh + 4);
        EXPECT_EQ(l.winning[0].top, 8);
        // An option row is one text line high with 8 px before the next, so at a line height of 14
        // the second row starts at 8 + 14 + 8 = 30.
        EXPECT_EQ(l.winning[1].top, 8 + lh + 8);
        EXPECT_EQ(l.lstWork.top, 12);
        for (const LayoutBox& b : {l.operators[0], l.operators[1], l.units[0], l.units[1]})
            EXPECT_EQ(b.width, 21);
        // The units button overlaps its box by a pixel; the boxes sit on their option rows.
        EXPECT_EQ(l.units[1].left, l.amounts[1].right() - 1);
        // Amount boxes 1 and 3 belong to the losing side, on its last two options, "Same bet" and
        // "Bet".
        EXPECT_EQ(l.amounts[1].top, l.losing[6].top);
        EXPECT_EQ(l.amounts[3].top, l.losing[7].top);
        // The operator button starts where the caption of its option ends, so a longer translation
        // pushes the operator to the right. The panel has to be wide enough for the whole row, not
        // just for the caption.
        EXPECT_EQ(l.operators[0].left, l.winning[6].right());
        // Columns one left margin apart, rows one top margin apart, titles 2 px above.
        EXPECT_EQ(l.panels[kLosingPanel].left, l.lblPlayer.right() + 16);
        EXPECT_EQ(l.panels[kAdjustPanel].left, l.panels[kLosingPanel].right() + 16);
        // The winning and losing panels share the left column, one above the other, and the
        // adjusting panel stands to the right of them.
        EXPECT_EQ(l.panels[kLosingPanel].top, l.panels[kWinningPanel].bottom() + 32);
        EXPECT_EQ(l.titles[kWorkingPanel].bottom(), l.panels[kWorkingPanel].top - 2);
        EXPECT_EQ(l.innerWidth, l.panels[kAdjustPanel].right() + 16);
        EXPECT_EQ(l.innerHeight, l.panels[kAdjustPanel].bottom() + 32);
        EXPECT_EQ(l.switches[0].top, l.panels[kLosingPanel].top);
        // A full blank text line separates the switches, so this gap grows with the font, unlike
        // the fixed margins.
        EXPECT_EQ(l.switches[1].top, l.switches[0].bottom() + lh);
        // Two rows of two buttons, 10 px above the panel's inner bottom.
        const int innerHeight = PanelInnerHeight(l.panels[kWorkingPanel], m);
        // Controls in a panel are placed relative to the panel's inner area, not to the window.
        // That is why the bottom is compared with the inner height and not with the panel's own
        // bottom().
        EXPECT_EQ(l.cmdSelectAll.bottom(), innerHeight - 10);
        EXPECT_EQ(l.cmdYes.bottom(), l.cmdSelectAll.top);
        EXPECT_EQ(l.cmdNo.left, l.cmdYes.right());
        EXPECT_EQ(l.lstWork.bottom(), l.cmdYes.top - 10);
        // The bias boxes are checked from the bottom up: the last one ends 8 px above the inner
        // edge and the one before it ends 5 px higher than its top.
        EXPECT_EQ(l.biases[3].bottom(), PanelInnerHeight(l.panels[kAdjustPanel], m) - 8);
        EXPECT_EQ(l.biases[2].bottom(), l.biases[3].top - 5);
    }
}

// The four bias lists are drop-down boxes of the font's height, stacked 5 pixels apart
// across the adjusting panel's width less its margins.
TEST_F(AutoPlayLayoutTest, TheBiasListsStackFivePixelsApart) {
    for (const int lh : {14, 20}) {
        SCOPED_TRACE(lh);
        const AutoPlayMetrics m = Metrics(lh, lh / 2);
        const AutoPlayLayout l = LayOutAutoPlay(*AutoPlayCaptionsFor(kEnglish), m);
        for (std::size_t i = 0; i < l.biases.size(); ++i) {
            EXPECT_EQ(l.biases[i].height, lh + 6) << i;
            EXPECT_EQ(l.biases[i].width, l.biases[0].width) << i;
            EXPECT_GT(l.biases[i].width, l.biases[i].height) << i;
            // The guard matters because i is unsigned: i - 1 at 0 would wrap round to a huge
            // index.
            if (i > 0) EXPECT_EQ(l.biases[i].top - l.biases[i - 1].bottom(), 5) << i;
        }
    }
}

TEST_F(AutoPlayLayoutTest, AReloadEndsTheWorkingList5PixelsAboveItsButtons) {
    AutoPlayMetrics m = Metrics(16, 8);
    // With firstLoad at its default the list ends 10 px above the buttons, as the first layout
    // test expects; only this flag makes the difference.
    m.firstLoad = false;
    const AutoPlayLayout l = LayOutAutoPlay(*AutoPlayCaptionsFor(kEnglish), m);
    EXPECT_EQ(l.lstWork.bottom(), l.cmdYes.top - 5);
}

TEST_F(AutoPlayLayoutTest, DesignedValuesScaleWithTheScreensTwips) {
    // At 12 twips per pixel the same design takes more pixels. The left margin of 16 px at 15
    // twips is 240 twips, and 240 / 12 = 20.
    const AutoPlayLayout l = LayOutAutoPlay(*AutoPlayCaptionsFor(kEnglish), Metrics(16, 8, 12));
    EXPECT_EQ(l.lblPlayer.left, 20);
    EXPECT_EQ(l.lblPlayer.top, 40);
    // The division need not come out even: 21 px at 15 twips is 315 twips, and 315 / 12 = 26.25,
    // which gives 26.
    EXPECT_EQ(l.operators[0].width, 26);
}

TEST_F(AutoPlayLayoutTest, EveryOptionStaysInsideItsPanelInEveryLanguage) {
    // Caption lengths differ a lot between languages. The Italian "Nessuna scommessa/prendere
    // resto (se esiste)" has 44 characters, which is 352 px of text at 8 px each, and the panel
    // must still hold it.
    for (LanguageId language = 0; language < kLanguageCount; ++language) {
        const AutoPlayMetrics m = Metrics(16, 8);
        const AutoPlayLayout l = LayOutAutoPlay(*AutoPlayCaptionsFor(language), m);
        const int w = PanelInnerWidth(l.panels[kWinningPanel], m),
                  h = PanelInnerHeight(l.panels[kWinningPanel], m);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_TRUE(Inside(l.winning[i], w, h)) << language << " win " << i;
            // The losing options are measured against the winning panel's inner size, so this
            // check relies on both panels having the same size.
            EXPECT_TRUE(Inside(l.losing[i], w, h)) << language << " lose " << i;
        }
        for (const LayoutBox& b : {l.units[0], l.units[1], l.amounts[2], l.amounts[3]})
            EXPECT_TRUE(Inside(b, w, h)) << language;
        const int aw = PanelInnerWidth(l.panels[kAdjustPanel], m),
                  ah = PanelInnerHeight(l.panels[kAdjustPanel], m);
        for (const LayoutBox& b : l.adjustOptions) EXPECT_TRUE(Inside(b, aw, ah)) << language;
        for (const LayoutBox& b : l.biases) EXPECT_TRUE(Inside(b, aw, ah)) << language;
        // The comparison is strict: at least one pixel must stay free between the last adjusting
        // option and the first bias box.
        EXPECT_LT(l.adjustOptions[2].bottom(), l.biases[0].top) << language;
    }
}

TEST_F(AutoPlayLayoutTest, CaptionsInSixLanguages) {
    // The window's caption table, language by language.
    struct Column {
        // The rows below fill these fields by position. Since they are nearly all plain strings,
        // two swapped fields would still compile and only show up as failed comparisons, so keep
        // the order in step with the rows.
        const char* window;
        const char* switches[4];
        const char* handleWin;
        const char* winning[8];
        const char* handleLose;
        const char* losing[8];
        const char* working;
        const char* yes;
        const char* no;
        const char* selectAll;
        const char* houseDefault;
        const char* adjust;
        const char* adjustOptions[3];
        const char* help;
    };
    // The row number is the LanguageId. Texts are compared exactly, including the & that marks a
    // caption's access key and the leading spaces in some French and Turkish entries, so tidying
    // up a space here breaks the match.
    const Column columns[6] = {
        {"Auto-Play",
         {"Auto-&Take Full Odds", "Auto-&Lay Full Odds", "Auto-&Down Place Bets",
          "Auto-&Pass the Dice"},
         "Handle Winning &Bets",
         {"Manual", "Take bet and winnings", "Same bet/Take winnings", "Press 1 unit",
          "Press double", "Parlay", "Same bet", "Bet"},
         "Handle Los&ing Bets",
         {"Manual", "No bet/Take remainder (if any)", "Same bet", "Bet remainder (if any)",
          "Same bet plus 1 Unit", "Double bet", "Same bet", "Bet"},
         "&Working on the Come-out Roll",
         "&Yes",
         "&No",
         "S&elect All",
         "De&fault",
         "&Adjust Bet Amounts",
         {"Manual", "Auto w/ minor correction", "Auto w/ color correction"},
         "&Help"},
        {"Juego Automático",
         {"&Toma completo odds", "&Lay completo odds", "&Eliminar apuestas Place",
          "Pase los &dados"},
         "Manejar Apuestas &Ganadoras",
         {"Manual", "Toma apuesta y ganancias", "Misma apuesta / Toma ganancias",
          "Misma apuesta más 1 unidad", "Apuesta doble", "Misma apuesta mas todas ganancias",
          "Misma apuesta", "Apuesta"},
         "Manejar Apuestas &Perdidas",
         {"Manual", "Sin apuesta / Toma el resto (si hay)", "Misma apuesta",
          "Apuesta el resto (si hay)", "Misma apuesta más 1 unidad", "Apuesta doble",
          "Misma apuesta", "Apuesta"},
         "Tra&bajando en el rollo de salida",
         "&Sí",
         "&No",
         "Select&o todo",
         "De&fecto",
         "&Ajustar Cantidades Apuesta",
         {"Manual", "Automático (mínimo)", "Automático (normal)"},
         "Ay&uda"},
        {"Automatisches Abspielen",
         {"&Take Full Odds", "&Lay Full Odds", "&Down Place Bets", "Übergeben die &Würfel"},
         "Handle Winning &Bets",
         {"Manuelle", "Nehmen wette und gewinne", "Gleiche wette/Nehmen gewinne",
          "Gleiche wette plus 1 einheit", "Doppelte wette", "Parlay", "Gleiche wette", "Wette"},
         "Handle Los&ing Bets",
         {"Manuelle", "Keine wette/Nehmen rest", "Gleiche wette", "Wette Rest",
          "Gleiche wette plus 1 einheit", "Doppelte wette", "Gleiche wette", "Wette"},
         "&Working on the Come-out Roll",
         "&Ja",
         "&Nein",
         "S&elect All",
         "De&fault",
         "&Adjust Bet Amounts",
         {"Manuelle", "Automatisch (minimum)", "Automatisch (normal)"},
         "&Hilfe"},
        {"Jeu Automatique",
         {"Auto-&Take Full Odds", "Auto-&Lay Full Odds", "Auto-&Down Place Bets",
          "Auto-&Pass the Dice"},
         "Auto-Handle Winning &Bets",
         {"Manuel", "Prenez le pari et les gains", " Same Bet/Take Winnings", " Press 1 Unit",
          "Pari double", "Parlay", "Même pari", "Pari"},
         "Auto-Handle Los&ing Bets",
         {"Manuel", " No Bet/Take Remainder (if any)", " Same Bet", " Bet Remainder (if any)",
          " Same Bet Plus 1 Unit", "Pari double", "Même pari", "Pari"},
         "&Working on the Come-out Roll",
         "&Oui",
         "&Non",
         "S&elect All",
         "De&fault",
         "Auto-&Adjust Bet Amounts",
         {"Manuel", " Auto w/ minor correction", " Auto w/ color correction"},
         "&Aide"},
        {"Otomatik Oynatma",
         {"Auto-&Take Full Odds", "Auto-&Lay Full Odds", "Auto-&Down Place Bets",
          "Zarlari otomatik olarak geçir"},
         "Auto-Handle Winning &Bets",
         {"Manuel", " Take Bet and Winnings", " Same Bet/Take Winnings", "1 birim artir",
          "Iki kat bahis", " Parlay", " Same Bet", " Bet"},
         "Auto-Handle Los&ing Bets",
         {"Manuel", " No Bet/Take Remainder (if any)", " Same Bet", " Bet Remainder (if any)",
          " Same Bet Plus 1 Unit", "Iki kat bahis", " Same Bet", " Bet"},
         "&Working on the Come-out Roll",
         "&Evet",
         "&Yok hayir",
         "S&elect All",
         "De&fault",
         "Auto-&Adjust Bet Amounts",
         {"Manuel", " Auto w/ minor correction", " Auto w/ color correction"},
         "Yardim"},
        {"Gioco Automatico",
         {"Pr&endere pieno odds", "P&osare odds completo", "&Rimuovi scommesse posto",
          "Passare i &dadi"},
         "Gestisci Scommesse &Vincenti",
         {"Manuale", "Accetta scommesse e vincite", "Stessa scommessa/prendi vincite",
          "Stessa scommessa più 1 unità", "Scommessa doppio", "Parlay", "Stessa scommessa",
          "Scommessa"},
         "Gestisci Scommesse &Perdenti",
         {"Manuale", "Nessuna scommessa/prendere resto (se esiste)", "Stessa scommessa",
          "Scommessa resto (se esiste)", "Stessa scommessa più 1 unità", "Scommessa doppio",
          "Stessa scommessa", "Scommessa"},
         "&Lavorando sul Vieni-Fuori Rotolo",
         "&Sì",
         "&No",
         "Seleziona &tutto",
         "Prede&finito",
         "Aggi&ustare Importi Scommesse",
         {"Manuale", "Automatico (minimo)", "Automatico (normale)"},
         "&Aiuto"},
    };
    // kLanguageCount must not exceed the six rows of columns, as the id is used directly as index.
    // A new language needs a new row and a change to the check for id 6 below.
    for (LanguageId language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        const Column& e = columns[language];
        const AutoPlayCaptions c = *AutoPlayCaptionsFor(language);
        EXPECT_EQ(c.window, e.window);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(c.switches[i], e.switches[i]);
        EXPECT_EQ(c.handleWin, e.handleWin);
        EXPECT_EQ(c.handleLose, e.handleLose);
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(c.winning[i], e.winning[i]) << i;
            EXPECT_EQ(c.losing[i], e.losing[i]) << i;
        }
        EXPECT_EQ(c.working, e.working);
        EXPECT_EQ(c.yes, e.yes);
        EXPECT_EQ(c.no, e.no);
        EXPECT_EQ(c.selectAll, e.selectAll);
        EXPECT_EQ(c.houseDefault, e.houseDefault);
        EXPECT_EQ(c.adjust, e.adjust);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(c.adjustOptions[i], e.adjustOptions[i]);
        EXPECT_EQ(c.help, e.help);
    }
    // 6 is the first id past the table and -1 the last one before it. Both give an empty optional
    // instead of falling back to some language.
    EXPECT_FALSE(AutoPlayCaptionsFor(6).has_value());
    EXPECT_FALSE(AutoPlayCaptionsFor(-1).has_value());
    // The bias boxes, the same in every language.
    const char* const bias[4][3] = {
        {"Lay bets bias: nearest", "Lay bets bias: increase", "Lay bets bias: decrease"},
        {"Place bets bias: nearest", "Place bets bias: increase", "Place bets bias: decrease"},
        {"\"Do\" odds bias: nearest", "\"Do\" odds bias: increase", "\"Do\" odds bias: decrease"},
        {"\"Don't\" odds bias: nearest", "\"Don't\" odds bias: increase",
         "\"Don't\" odds bias: decrease"},
    };
    // The cast ties the rows of bias to the enumerator values: 0 is Lay, 1 Place, 2 Do and 3
    // Don't. Reordering AutoPlayBias would break this loop.
    for (int b = 0; b < 4; ++b)
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(BiasItems(static_cast<AutoPlayBias>(b))[i], bias[b][i]);
}

TEST_F(AutoPlayLayoutTest, ThePlayerLabelInEveryLanguage) {
    // Texts 100 to 104 of each language: no players present, no players selected, player
    // selected, players selected, all players selected.
    const char* const texts[6][5] = {
        {"No players present", "No players selected", "player selected", "players selected",
         "All players selected"},
        {"Jugadores no presentes", "Jugadores no seleccionados", "jugador seleccionado",
         "jugadores seleccionados", "Todos seleccionados jugadores"},
        {"Keine Spieler anwesend", "Keine spieler ausgewählt", "spieler ausgewählt",
         "spieler ausgewählt", "Alle Spieler ausgewählt"},
        {"Aucun joueur présent", "Aucun joueur sélectionné", "joueur sélectionné",
         "joueurs sélectionnés", "Tous joueurs sélectionnés"},
        {"Oyuncu yok", "Oyuncular seçilmedi", "oyuncu seçildi", "oyuncular seçildi",
         "Tüm oyuncular seçildi"},
        {"Nessun giocatore presente", "Nessun giocatore selezionato", "giocatore selezionato",
         "giocatori selezionati", "Tutti i giocatori selezionati"},
    };
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        // SelectedPlayersText takes no language argument, so the language must be in the game
        // state before the cases run.
        gs().Language = language;
        const auto* t = texts[language];
        struct Case {
            int chosen, seated;
            std::string text;
        };
        // The cases fix which text wins when two could apply. 0 of 0 says nobody is present, not
        // that everybody is selected, and 1 of 1 says "1 player selected", while 3 of 3 gives the
        // text for all players.
        for (const Case& c :
             {Case{0, 0, t[0]}, Case{0, 3, t[1]}, Case{1, 1, std::string("1 ") + t[2]},
              Case{1, 3, std::string("1 ") + t[2]}, Case{3, 3, t[4]},
              Case{2, 3, std::string("2 ") + t[3]}, Case{7, 8, std::string("7 ") + t[3]}})
            EXPECT_EQ(SelectedPlayersText(c.chosen, c.seated), c.text)
                << c.chosen << "/" << c.seated;
        // The label is laid out for the widest of the texts it can show.
        const std::array<std::string, 5> widest = {t[0], t[1], std::string("1 ") + t[2],
                                                   std::string("8 ") + t[3], t[4]};
        // The labels are compared as finished strings, number included, because their whole width
        // counts. In English the longest is "All players selected" with 20 characters, or 160 px
        // at 8 px each.
        EXPECT_EQ(AutoPlayCaptionsFor(static_cast<LanguageId>(language))->playerLabels, widest);
    }
}

}  // namespace
}  // namespace kv::test
