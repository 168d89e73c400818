// The summary window's fixed texts in the six languages.
#include <gtest/gtest.h>

#include <array>

#include "stats/summary_captions.h"

namespace kv {
namespace {

// Checks the caption setters by running them on a caption object and reading the texts back. In
// the summary window all six languages set the title and menus, but just English and Italian set
// the labels, so the labels can depend on the language set before. SetCompBasisNames is a second
// step that writes over some names SetSummaryCaptions left, so it has to come after it. The hands
// window has its own object and setter, with rows that are translated in part.
constexpr int kEnglish = 0, kSpanish = 1, kGerman = 2, kTurkish = 4, kItalian = 5;

TEST(SummaryCaptionsTest, GermanSetsTitleAndMenusOverEnglishLabels) {
    SummaryCaptions c;
    SetSummaryCaptions(c, kGerman);
    // Basis 0 puts the star on name 4; the tests below have basis 1 star name 0 and basis 2 name
    // 3.
    SetCompBasisNames(c, 0);
    EXPECT_EQ(c.title, "Zusammenfassung");
    EXPECT_EQ(c.mnuPrint, "&Drucken");
    EXPECT_EQ(c.summary[0], "Total rolls");
    EXPECT_EQ(c.compNames[4], "* Theoretical vig $");
}

TEST(SummaryCaptionsTest, ItalianLabelsButTheBasisCompNamesInEnglish) {
    SummaryCaptions c;
    SetSummaryCaptions(c, kItalian);
    // This call turns names 0, 3 and 4 English, starred or not, while 1 and 2 stay Italian.
    // Without it they would all be Italian, as the full table below expects.
    SetCompBasisNames(c, 1);
    EXPECT_EQ(c.title, "Sommario");
    EXPECT_EQ(c.summary[8], "Fondi correnti");
    EXPECT_EQ(c.resolvedHeadings[4], "Netto %");
    EXPECT_EQ(c.compNames[1], "Totale # scommesse gratuite");
    EXPECT_EQ(c.compNames[0], "* Total comp action $");
    EXPECT_EQ(c.compNames[3], "Avg action x time $");
    EXPECT_EQ(c.compNames[4], "Theoretical vig $");
}

TEST(SummaryCaptionsTest, ItalianToSpanishKeepsTheItalianLabelsAndBackToEnglishRestoresAll) {
    SummaryCaptions c;
    SetSummaryCaptions(c, kItalian);
    SetCompBasisNames(c, 2);
    // Spanish brings no labels, so the Italian ones must survive this call while the title and
    // menus change.
    SetSummaryCaptions(c, kSpanish);
    SetCompBasisNames(c, 2);
    EXPECT_EQ(c.title, "Resumen");
    EXPECT_EQ(c.mnuNew, "&Nuevo");
    EXPECT_EQ(c.tableTitle, "Tavolo");
    EXPECT_EQ(c.compNames[3], "* Avg action x time $");
    EXPECT_EQ(c.compNames[2], "Media azione gratuita $");
    // English has to write its labels too, or the switch back would leave Tavolo as the table
    // title.
    SetSummaryCaptions(c, kEnglish);
    SetCompBasisNames(c, 0);
    EXPECT_EQ(c.tableTitle, "Table");
    EXPECT_EQ(c.compNames[2], "Avg comp action $");
    EXPECT_EQ(c.resolvedHeadings[0], "Wagers");
}

TEST(SummaryCaptionsTest, TurkishMenusAndAnUnknownLanguageChangesNothing) {
    SummaryCaptions c;
    SetSummaryCaptions(c, kTurkish);
    EXPECT_EQ(c.title, "Özet");
    EXPECT_EQ(c.mnuHelp, "&Yardim");
    // Starting from Turkish matters: a fallback to English would turn Özet into Summary and be
    // noticed. 6 and -1 lie just outside the valid 0 to 5.
    for (int unknown : {6, 9, -1}) {
        SetSummaryCaptions(c, unknown);
        EXPECT_EQ(c.title, "Özet") << unknown;
        EXPECT_EQ(c.mnuHelp, "&Yardim") << unknown;
    }
}

// The title and menus in all six languages; every label in English and Italian, and the
// four other languages keep the labels they find (here the Italian ones).
TEST(SummaryCaptionsTest, TheTablesInEveryLanguage) {
    struct Menus {
        const char *title, *mnuNew, *mnuPrint, *mnuHelp;
    };
    // Indexed by language number, so the rows have to stay in the order 0 to 5.
    const Menus menus[] = {
        {"Summary", "&New", "&Print", "&Help"},
        {"Resumen", "&Nuevo", "&Imprimir", "&Ayuda"},
        {"Zusammenfassung", "&Neu", "&Drucken", "&Hilfe"},
        {"Résumé", "&Nouveau", "&Imprimer", "&Aide"},
        {"Özet", "&Yeni", "&Baski", "&Yardim"},
        {"Sommario", "&Nuovo", "&Stampare", "&Aiuto"},
    };
    struct Labels {
        const char *table, *player;
        // These sizes drive the loops in expectLabels. A list with too few texts still compiles
        // and leaves null pointers at its end, so a new label needs an entry in both tables.
        std::array<const char*, 12> summary;
        std::array<const char*, 7> comps;
        std::array<const char*, 5> resolved;
    };
    const Labels english{
        "Table",
        "Player(s)",
        {"Total rolls", "Rolls / hour", "Sim hours", "Total hands", "Beginning bankroll",
         "High bankroll", "Low bankroll", "Average bankroll", "Current bankroll", "Resolved",
         "Total #", "Total $"},
        {"Total comp action $", "Total # comp bets", "Avg comp action $", "Avg action x time $",
         "Theoretical vig $", "Comp rate %", "Total comp value $"},
        {"Wagers", "Wins", "Losses", "Net", "Net %"}};
    const Labels italian{"Tavolo",
                         "Giocatore",
                         {"Rotoli totali", "Rotoli / ora", "Ore simulate", "Mani totali",
                          "Fondi iniziali", "Fondi elevati", "Fondi bassi", "Fondi medi",
                          "Fondi correnti", "Risoluto", "Totale #", "Totale $"},
                         {"Azione totale gratuita $", "Totale # scommesse gratuite",
                          "Media azione gratuita $", "Azione media x tempo $", "Vigore teorico $",
                          "Tariffa gratuita %", "Valore totale gratuito $"},
                         {"Scommesse", "Vittorie", "Perdite", "Netto", "Netto %"}};
    const auto expectLabels = [](const SummaryCaptions& c, const Labels& l, int language) {
        EXPECT_EQ(c.tableTitle, l.table) << language;
        EXPECT_EQ(c.playerTitle, l.player) << language;
        for (std::size_t i = 0; i < l.summary.size(); ++i)
            EXPECT_EQ(c.summary[i], l.summary[i]) << language << " " << i;
        for (std::size_t i = 0; i < l.comps.size(); ++i)
            EXPECT_EQ(c.compNames[i], l.comps[i]) << language << " " << i;
        for (std::size_t i = 0; i < l.resolved.size(); ++i)
            EXPECT_EQ(c.resolvedHeadings[i], l.resolved[i]) << language << " " << i;
    };
    for (int language = 0; language <= 5; ++language) {
        SummaryCaptions c;
        // Italian goes in first so that kept labels can be told from written ones: after languages
        // 1 to 4 they are still Italian, and after 0 they must be English.
        SetSummaryCaptions(c, kItalian);
        SetSummaryCaptions(c, language);
        const Menus& m = menus[language];
        EXPECT_EQ(c.title, m.title) << language;
        EXPECT_EQ(c.mnuNew, m.mnuNew) << language;
        EXPECT_EQ(c.mnuPrint, m.mnuPrint) << language;
        EXPECT_EQ(c.mnuHelp, m.mnuHelp) << language;
        expectLabels(c, language == kEnglish ? english : italian, language);
    }
}

TEST(HandsCaptionsTest, TitleMenusAndTheFirstThreeNamesByLanguage) {
    // One object passes through all the calls, so a row that a language does not write shows an
    // earlier text or the default. German translates row 3 but leaves row 4 in English.
    HandsCaptions c;
    SetHandsCaptions(c, kGerman);
    EXPECT_EQ(c.title, "Hände");
    EXPECT_EQ(c.mnuHelp, "&Hilfe");
    EXPECT_EQ(c.rows[3], "Durchschnittliche rollen pro hand");
    EXPECT_EQ(c.rows[4], "Most c/o rolls in a hand");
    SetHandsCaptions(c, kItalian);
    EXPECT_EQ(c.rows[1], "Rotoli totali");
    EXPECT_EQ(c.rows[2], "Most rolls in a hand");
    SetHandsCaptions(c, 6);
    EXPECT_EQ(c.title, "Mani");
    SetHandsCaptions(c, kEnglish);
    EXPECT_EQ(c.rows[3], "Avg rolls per hand");
    // The first row's title comes from its own function: argument 2 gives hands and 1 gives rolls.
    EXPECT_EQ(HandsFirstRowTitle(kEnglish, 2), "Total hands");
    EXPECT_EQ(HandsFirstRowTitle(kEnglish, 1), "Total rolls");
}

}  // namespace
}  // namespace kv
