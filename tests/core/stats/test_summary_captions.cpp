// The summary window's fixed texts in the six languages.
#include <gtest/gtest.h>

#include "stats/summary_captions.h"

namespace kv {
namespace {

constexpr int kEnglish = 0, kSpanish = 1, kGerman = 2, kTurkish = 4, kItalian = 5;

TEST(SummaryCaptionsTest, GermanSetsTitleAndMenusOverEnglishLabels) {
    SummaryCaptions c;
    SetSummaryCaptions(c, kGerman);
    SetCompBasisNames(c, 0);
    EXPECT_EQ(c.title, "Zusammenfassung");
    EXPECT_EQ(c.mnuPrint, "&Drucken");
    EXPECT_EQ(c.summary[0], "Total rolls");
    EXPECT_EQ(c.compNames[4], "* Theoretical vig $");
}

TEST(SummaryCaptionsTest, ItalianLabelsButTheBasisCompNamesInEnglish) {
    SummaryCaptions c;
    SetSummaryCaptions(c, kItalian);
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
    SetSummaryCaptions(c, kSpanish);
    SetCompBasisNames(c, 2);
    EXPECT_EQ(c.title, "Resumen");
    EXPECT_EQ(c.mnuNew, "&Nuevo");
    EXPECT_EQ(c.tableTitle, "Tavolo");
    EXPECT_EQ(c.compNames[3], "* Avg action x time $");
    EXPECT_EQ(c.compNames[2], "Media azione gratuita $");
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
    SetSummaryCaptions(c, 9);
    EXPECT_EQ(c.title, "Özet");
}

TEST(HandsCaptionsTest, TitleMenusAndTheFirstThreeNamesByLanguage) {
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
    EXPECT_EQ(HandsFirstRowTitle(kEnglish, 2), "Total hands");
    EXPECT_EQ(HandsFirstRowTitle(kEnglish, 1), "Total rolls");
}

}  // namespace
}  // namespace kv
