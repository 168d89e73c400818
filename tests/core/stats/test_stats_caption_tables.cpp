// The caption tables of the hands, bet results, bet trends and bankroll graph windows,
// every row in the six languages.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "ports/language.h"
#include "state_fixture.h"
#include "stats/bankroll_captions.h"
#include "stats/bet_stats_captions.h"
#include "stats/roll_stats_captions.h"
#include "stats/summary_captions.h"

namespace kv::caption_tables {
namespace {

using Six = std::array<const char*, kLanguageCount>;

// Indexed by language id in the order English, Spanish, German, French, Turkish, Italian, as is
// each Six here. The tests of the hands, roll and bet windows share this row, so a change to one
// of those windows' print captions alone needs a row of its own. The ampersand is part of the
// compared text.
const Six kPrint = {"&Print", "&Imprimir", "&Drucken", "&Imprimer", "&Baski", "&Stampare"};
// Shared like kPrint, but not by the bankroll window, whose table spells out its own help row:
// Italian is "&Help" there and "&Aiuto" here.
const Six kHelp = {"&Help", "&Ayuda", "&Hilfe", "&Aide", "&Yardim", "&Aiuto"};

// Adds nothing to FreshGame; it only gives the tests below a suite name and the fixture's set-up
// before each of them.
class StatsCaptionTablesTest : public test::FreshGame {};

// Fills one HandsCaptions again and again through SetHandsCaptions and compares it after each
// fill, then asks HandsFirstRowTitle for the one caption that depends on the period as well as the
// language.
TEST_F(StatsCaptionTablesTest, HandsWindow) {
    const Six title = {"Hands", "Manos", "Hände", "Mains", "Hazir Para", "Mani"};
    const Six mnuNew = {"&New", "&Nuevo", "&Neu", "&Nouveau", "&Yeni", "&Nuovo"};
    const Six rolls = {"Total rolls",        "Rollos totales", "Gesamtrollen",
                       "Total des rouleaux", "Toplam rulo",    "Rotoli totali"};
    // clang-format off
    const Six most = {"Most rolls in a hand",  "La mayoría rollos en una mano", "Meisten rollen in einer hand",
                      "Most rolls in a hand",  "Bir eldeki çogu rulo",          "Most rolls in a hand"};
    // Only the Italian entry repeats the English text here, while in the table above both French
    // and Italian do. The two rows therefore can't share one rule for which languages fall back to
    // English.
    const Six average = {"Avg rolls per hand",       "Rollos promedio por mano", "Durchschnittliche rollen pro hand",
                         "Rouleaux moyens par main", "El basina ortalama rulo",  "Avg rolls per hand"};
    // clang-format on
    // The first figure's name: message 166 for the sessions, 167 for the hands.
    const Six hands = {"Total hands",     "Manos totales", "Total hände",
                       "Total des mains", "Toplam eller",  "Mani totali"};
    // Subscripts match those of HandsCaptions::rows, which is why four empty strings pad the
    // front. They are never compared: the loop that reads this array starts at 4, and rows 1 to 3
    // have the translated tables above. Rows 4 to 9 are expected in English whatever the language.
    const char* english[10] = {"",
                               "",
                               "",
                               "",
                               "Most c/o rolls in a hand",
                               "Avg c/o rolls per hand",
                               "Most passes in a hand",
                               "Avg passes per hand",
                               "Most misses in a hand",
                               "Avg misses per hand"};
    // One set of captions through every language, the last first: each language writes
    // over what the one before left.
    HandsCaptions c;
    // Runs from 5 down to 0, so English is written last, over the Spanish text. A caption that
    // SetHandsCaptions skipped for some language would still hold the text of the language before
    // it and fail wherever the two differ. The loop ends when the id reaches -1, so LanguageId has
    // to stay a signed type.
    for (LanguageId language = kLanguageCount - 1; language >= 0; --language) {
        // Adds the language id to each failure message raised in this pass, since the comparisons
        // below don't print it themselves.
        SCOPED_TRACE(language);
        const auto i = static_cast<std::size_t>(language);
        // Writes into the caller's object instead of returning a fresh set, unlike the lookups in
        // the next two tests. That is what makes leftovers from an earlier language possible.
        SetHandsCaptions(c, language);
        EXPECT_EQ(c.title, title[i]);
        EXPECT_EQ(c.mnuNew, mnuNew[i]);
        EXPECT_EQ(c.mnuPrint, kPrint[i]);
        EXPECT_EQ(c.mnuHelp, kHelp[i]);
        // This is also the text HandsFirstRowTitle must give for periods 0 and 1, checked at the
        // end of the pass. Row 0 is not compared in this test.
        EXPECT_EQ(c.rows[1], rolls[i]);
        EXPECT_EQ(c.rows[2], most[i]);
        EXPECT_EQ(c.rows[3], average[i]);
        // The same six English texts are compared in each pass, so translating one of these rows
        // means replacing its entry in the array by a table with one text per language. The row
        // number is streamed because the trace names only the language.
        for (std::size_t r = 4; r < 10; ++r) EXPECT_EQ(c.rows[r], english[r]) << r;
        // Periods 0 and 1 are named by rolls, periods 2, 3 and 4 by hands. In German (id 2),
        // period 1 gives "Gesamtrollen" and period 2 gives "Total hände".
        for (int period = 0; period < 5; ++period)
            EXPECT_EQ(HandsFirstRowTitle(language, period), period >= 2 ? hands[i] : rolls[i])
                << period;
    }
}

// Looks up the captions of both windows for each valid id and compares them field by field, then
// checks that ids outside the range yield no captions at all instead of falling back to some
// language.
TEST_F(StatsCaptionTablesTest, RollFrequenciesAndRollTotalsWindows) {
    // clang-format off
    const Six window = {"Roll Frequencies",       "Frecuencias de Rollos", "Rollen Frequenzen",
                        "Fréquences de Rouleaux", "Zar Frekanslari",       "Rotolo Frequenze"};
    // clang-format on
    // clang-format off
    const Six displayFreqs = {"Roll frequencies for:", "Frecuencias de rollo para:", "Frequenzen für:",
                              "Fréquences pour:",      "Frekanslar için:",           "Rotolo frequenze per:"};
    const Six sessionRolls = {"Total session rolls:",           "Total rollos de sesión:",
                              "Gesamt sitzung rollt:",          "Total des rouleaux de session:",
                              "Toplam oturum rulolari:",        "Rotoli di sessione totali:"};
    const Six selectionRolls = {"Total rolls this selection:",     "Total rollos esta selección:",
                                "Total rollt diese auswahl:",      "Total rouleaux cette sélection:",
                                "Toplam rulo bu seçim:",           "Totale rotoli questa selezione:"};
    const Six sinceLast = {"# rolls since last rolled:",         "# rollos desde el último rollo:",
                           "# rolls seit zuletzt gerollt:",      "# rolls depuis le dernier rouleau:",
                           "# rolls son haddelenmis beri:",      "# rotoli dall'ultimo rotolato:"};
    // The comparison is exact, so spacing, the percent sign and the closing colon all count: the
    // Turkish text has no space before its percent sign, the other five do.
    const Six actual = {"Actual % rolled:", "% real rodados:",    "Tatsächliche % gerollt:",
                        "% réel laminé:",   "Fiili% haddelenmis:", "Effettivo % rotolato:"};
    const Six average = {"Average # of rolls:",       "Número medio de rollos:", "Durchschnitt # der rollen:",
                         "Nombre moyen de rouleaux:", "Ortalama rulo sayisi:",   "# medio di rotoli:"};
    // Title of the second window, compared with the RollTotalsCaptions; the table named window
    // above belongs to the frequencies window.
    const Six totals = {"Roll Totals",         "Total de rollos", "Rollen Gesamt",
                        "Totaux des Rouleaux", "Zar Toplamlari",  "Rotolo Totali"};
    // clang-format on
    const Six mnuNew = {"&New", "&Nuevo", "&Neu", "&Nouveau", "&Yeni", "&Nuovo"};
    // Italian is expected to keep the English caption here, although the New, Print and Help
    // captions of the same window are translated.
    const Six display = {"&Display", "&Visualización", "&Anzeige",
                         "&Etalage", "&Görüntüle",     "&Display"};
    // Upward order is enough here: each lookup returns its own value, so nothing can carry over
    // from one language to the next.
    for (LanguageId language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        const auto i = static_cast<std::size_t>(language);
        const std::optional<RollFreqsCaptions> f = RollFreqsCaptionsFor(language);
        // ASSERT rather than EXPECT, because the lines below dereference the optional. An empty
        // one ends the test here, and the remaining languages are not tried.
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->window, window[i]);
        EXPECT_EQ(f->print, kPrint[i]);
        EXPECT_EQ(f->help, kHelp[i]);
        EXPECT_EQ(f->displayFreqs, displayFreqs[i]);
        EXPECT_EQ(f->sessionRolls, sessionRolls[i]);
        EXPECT_EQ(f->selectionRolls, selectionRolls[i]);
        EXPECT_EQ(f->sinceLast, sinceLast[i]);
        EXPECT_EQ(f->actual, actual[i]);
        EXPECT_EQ(f->average, average[i]);
        const std::optional<RollTotalsCaptions> t = RollTotalsCaptionsFor(language);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->window, totals[i]);
        EXPECT_EQ(t->newWindow, mnuNew[i]);
        EXPECT_EQ(t->display, display[i]);
        EXPECT_EQ(t->print, kPrint[i]);
        EXPECT_EQ(t->help, kHelp[i]);
    }
    // Covers the id just below the range, the first one past it (the valid ids are 0 to 5) and two
    // further out. Adding a seventh language makes 6 valid, so this list and the other literal 6s
    // in these tests would have to move with it.
    for (const LanguageId language : {-1, 6, 7, 100}) {
        EXPECT_FALSE(RollFreqsCaptionsFor(language).has_value()) << language;
        EXPECT_FALSE(RollTotalsCaptionsFor(language).has_value()) << language;
    }
}

// Both windows go through one loop because only their titles differ; their print and help captions
// are checked against the same shared rows.
TEST_F(StatsCaptionTablesTest, BetResultsAndBetTrendsWindows) {
    // clang-format off
    const Six results = {"Bet Results",       "Resultados de Apuestas", "Wetten Ergebnisse",
                         "Résultats du Pari", "Bahis Sonuçlari",        "Risultati Scommesse"};
    const Six trends = {"Bet Trends",        "Tendencias de Apuestas", "Wetten Trends",
                        "Tendances du Pari", "Bahis Egilimleri",       "Tendenze di Scommessa"};
    // clang-format on
    for (LanguageId language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        const auto i = static_cast<std::size_t>(language);
        const auto r = BetResultsCaptionsFor(language);
        const auto t = BetTrendsCaptionsFor(language);
        // Each optional converts to whether it holds a value, so one empty result is enough to end
        // the test before either is dereferenced.
        ASSERT_TRUE(r && t);
        EXPECT_EQ(r->window, results[i]);
        EXPECT_EQ(t->window, trends[i]);
        EXPECT_EQ(r->print, kPrint[i]);
        EXPECT_EQ(t->print, kPrint[i]);
        EXPECT_EQ(r->help, kHelp[i]);
        EXPECT_EQ(t->help, kHelp[i]);
    }
    // One end of the range for each function: the first id past the last language here, the id
    // below the first on the next line.
    EXPECT_FALSE(BetResultsCaptionsFor(6));
    EXPECT_FALSE(BetTrendsCaptionsFor(-1));
}

// The bankroll graph window's table: each row's design text and its text in English,
// Spanish, German, French, Turkish and Italian; nullptr where a language leaves the text
// as it is. Italian gives the English text on every row but "&New", "&Print" and
// "&Options".
struct BankrollRow {
    // Key by which the test finds the matching BankrollCaptionRow. It must be unique in the table,
    // since the number of entries is compared with the number of distinct names.
    const char* control;
    // Expected once per row, independent of language. It can differ from the English text: "Print
    // &now" becomes "&Print now", and "High:" becomes "High".
    const char* design;
    // A nullptr means the lookup must return no value, which is not the same as an empty string.
    // Leaving out trailing entries would also make them nullptr, so write out all six.
    Six languages;
};
// Rows are matched by control name, so their order here is free. A control added to or removed
// from the window's captions needs the same change here, or the size check fails.
const BankrollRow kBankrollRows[] = {
    {"title", "Bankroll", {"Bankroll", "Financiar", "Bankroll", "Bankroll", "Eller", "Bankroll"}},
    {"mnuNew", "&New", {"&New", "&Nuevo", "&Neu", "&Nouveau", "&Yeni", "&Nuovo"}},
    {"mnuPrint",
     "&Print",
     {"&Print", "&Imprimir", "&Imprimir", "&Imprimir", "&Imprimir", "&Stampare"}},
    {"mnuAutoPrint",
     "&Auto-print",
     {"&Auto-print", "&Impresión automática", "&Auto-Druck", "&Impression automatique",
      "&Otomatik baski", "&Auto-print"}},
    {"mnuPrintNow",
     "Print &now",
     {"&Print now", "I&mprimir ahora", "&Jetzt drucken", "I&mprimez maintenant", "&Simdi yazdir",
      "&Print now"}},
    {"mnuOptions",
     "&Options",
     {"&Options", "&Opciones", "&Optionen", "&Options", "&Seçenekleri", "&Opzioni"}},
    {"mnuGraphPlots",
     "Graph &plot",
     {"&Graph plot", "&Diagrama de gráfico", "Diagrama de gráfico", nullptr, nullptr,
      "&Graph plot"}},
    {"mnuGraphPlotType0", "Page", {"&Page", "&Página", "&Página", nullptr, nullptr, "&Page"}},
    {"mnuGraphPlotType1", "Scroll", {"&Scroll", "&Voluta", "&Voluta", nullptr, nullptr, "&Scroll"}},
    {"mnuPlotThickness1", "&Fine", {"&Fine", "&Delgado", "&Delgado", nullptr, nullptr, "&Fine"}},
    {"mnuPlotThickness2", "&Medium", {"&Medium", "&Medio", "&Medio", nullptr, nullptr, "&Medium"}},
    {"mnuPlotThickness3", "&Wide", {"&Wide", "&Ancho", "&Ancho", nullptr, nullptr, "&Wide"}},
    {"mnuPlotThickness5",
     "&Extra wide",
     {"&Extra wide", "&Extra ancho", "&Extra ancho", nullptr, nullptr, "&Extra wide"}},
    {"mnuGraphAdjustments",
     "Graph &adjustments",
     {"G&raph adjustments", "&Ajustes de gráficos", nullptr, nullptr, nullptr,
      "G&raph adjustments"}},
    {"mnuGraphAdjustType0",
     "&Manual",
     {"&Manual", "&Manual", nullptr, nullptr, nullptr, "&Manual"}},
    {"mnuGraphAdjustType1",
     "Auto-&shift ",
     {"Auto-&shift", "Cambio &automático", nullptr, nullptr, nullptr, "Auto-&shift"}},
    {"mnuGraphAdjustType2",
     "Auto-shift with &expanding scale",
     {"Auto-shift with &expanding scale", "Cambio automático con escala de &expansión", nullptr,
      nullptr, nullptr, "Auto-shift with &expanding scale"}},
    {"mnuGraphAdjustType3",
     "Auto-shift with s&nap-back scale",
     {"Auto-shift with s&nap-back scale", "Cambio automático con escala &snap-back", nullptr,
      nullptr, nullptr, "Auto-shift with s&nap-back scale"}},
    {"mnuSetGraphStyle",
     "Graph &style",
     {"Graph &style", "&Estilo de gráfico", nullptr, nullptr, nullptr, "Graph &style"}},
    {"mnuGraphStyle0", "&Plain", {"&Plain", "&Llanura", nullptr, nullptr, nullptr, "&Plain"}},
    {"mnuGraphStyle1", "&Striped", {"&Striped", "&A rayas", nullptr, nullptr, nullptr, "&Striped"}},
    {"mnuGraphStyle2", "S&olid", {"S&olid", "Sólido", nullptr, nullptr, nullptr, "S&olid"}},
    {"mnuSetGraphColor",
     "Graph &color",
     {"Graph &color", "Graph &color", nullptr, nullptr, nullptr, "Graph &color"}},
    {"mnuSetColor0", "&Black", {"&Black", "&Negro", nullptr, nullptr, nullptr, "&Black"}},
    {"mnuSetColor1", "&Cyan", {"&Cyan", "&Cian", nullptr, nullptr, nullptr, "&Cyan"}},
    {"mnuSetColor2", "&White", {"&White", "&Blanco", nullptr, nullptr, nullptr, "&White"}},
    {"mnuSetColor3", "&Red", {"&Red", "&Rojo", nullptr, nullptr, nullptr, "&Red"}},
    {"mnuSetColor4", "&Green", {"&Green", "&Verde", nullptr, nullptr, nullptr, "&Green"}},
    {"mnuSetColor5", "&Yellow", {"&Yellow", "&Amarillo", nullptr, nullptr, nullptr, "&Yellow"}},
    {"mnuSetColor6", "Bl&ue", {"Bl&ue", "A&zul", nullptr, nullptr, nullptr, "Bl&ue"}},
    {"mnuSetColor7", "Gr&ay", {"Gr&ay", "&Gris", nullptr, nullptr, nullptr, "Gr&ay"}},
    {"mnuSetColor8", "&Tan", {"&Tan", "Br&oncear", nullptr, nullptr, nullptr, "&Tan"}},
    {"mnuSetColor9", "Br&own", {"Br&own", "&Marrón", nullptr, nullptr, nullptr, "Br&own"}},
    {"mnuSetColor10", "C&ustom colors ...", {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"mnuDisplayGridLines",
     "Display &grid lines",
     {"Display gr&id lines", "Mostrar líneas de cua&drícula", nullptr, nullptr, nullptr,
      "Display gr&id lines"}},
    {"mnuDisplayRefLines",
     "Display &reference lines",
     {"Display &reference lines", "Mostrar líneas de &referencia", nullptr, nullptr, nullptr,
      "Display &reference lines"}},
    {"mnuDisplayAverage",
     "Display &moving average",
     {"Display &moving average", "Mostrar promedio &móvil", nullptr, nullptr, nullptr,
      "Display &moving average"}},
    {"mnuSetAverage",
     "Set m&oving average ...",
     {"Set m&oving average ...", "Establecer promedio mó&vil ...", nullptr, nullptr, nullptr,
      "Set m&oving average ..."}},
    {"mnuSetTimeDelay",
     "Set auto-roll time delay ...",
     {"Set auto-roll &time delay ...", "Establecer demora de &tiempo de auto-roll ...", nullptr,
      nullptr, nullptr, "Set auto-roll &time delay ..."}},
    {"mnuSetAutoStop",
     "Set auto-stop ...",
     {"Set &auto-stop ...", "Establecer parada a&utomática ...", nullptr, nullptr, nullptr,
      "Set &auto-stop ..."}},
    {"mnuShowLoggedMessages",
     "Show a&uto-bet messages",
     {"Show a&uto-bet messages", "Mostrar mensajes de apuestas aut&omáticas", nullptr, nullptr,
      nullptr, "Show a&uto-bet messages"}},
    {"mnuHelp", "&Help", {"&Help", "&Ayuda", "&Hilfe", "&Aide", "&Yardim", "&Help"}},
    {"cmdScale", "- Scale +", {"- Scale +", "- Escala +", nullptr, nullptr, nullptr, "- Scale +"}},
    {"lblAutoPrint",
     "Auto-Print",
     {"Auto-print", "Impresión automática", nullptr, nullptr, nullptr, "Auto-print"}},
    {"lblVertAxis",
     "B a n k r o l l",
     {"B\rA\rN\rK\rR\rO\rL\rL", "F\ri\rn\ra\rn\rc\ri\ra\rr", nullptr, nullptr, nullptr,
      "B\rA\rN\rK\rR\rO\rL\rL"}},
    {"lblHAxis", "ROLLS", {"Rolls", "Rollos", nullptr, nullptr, nullptr, "Rolls"}},
    {"Label1",
     "Total rolls:",
     {"Total rolls", "Rollos totales", nullptr, nullptr, nullptr, "Total rolls"}},
    {"Label2",
     "Rolls / hr:",
     {"Rolls / hr", "Rollos / hr", nullptr, nullptr, nullptr, "Rolls / hr"}},
    {"Label3", "Sim hrs:", {"Sim hrs", "Sim hrs", nullptr, nullptr, nullptr, "Sim hrs"}},
    {"lblHigh", "High:", {"High", "Alto", nullptr, nullptr, nullptr, "High"}},
    {"lblCurrent", "Current:", {"Current", "Corriente", nullptr, nullptr, nullptr, "Current"}},
    {"lblLow", "Low:", {"Low", "Bajo", nullptr, nullptr, nullptr, "Low"}},
    {"lblSlow", "slow", {"slow", "lento", nullptr, nullptr, nullptr, "slow"}},
    {"lblFast", "fast", {"fast", "rápido", nullptr, nullptr, nullptr, "fast"}},
};

// Indexes the rows under test by control name, then walks the expected table and checks each row's
// design text, its six languages and one id out of range.
TEST_F(StatsCaptionTablesTest, BankrollGraphWindowEveryRowInEveryLanguage) {
    // The keys are strings, so lookup compares the characters of a name and not the address of a
    // literal. The values are pointers read long after the filling loop, so BankrollCaptionRows
    // must hand out rows that outlive that loop.
    std::map<std::string, const BankrollCaptionRow*> rows;
    for (const BankrollCaptionRow& row : BankrollCaptionRows()) rows[row.control] = &row;
    // Together with the lookup of each expected name below, equal sizes mean both sides name the
    // same controls. As an EXPECT it lets the test go on, so the loop can still name a control
    // that is missing.
    EXPECT_EQ(rows.size(), std::size(kBankrollRows)) << "one row for each control of the table";
    for (const BankrollRow& expected : kBankrollRows) {
        SCOPED_TRACE(expected.control);
        const auto found = rows.find(expected.control);
        // Stops before the end iterator would be dereferenced; the trace above gives the name of
        // the control that was not found.
        ASSERT_NE(found, rows.end());
        const BankrollCaptionRow& row = *found->second;
        // Compares characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(row.design, expected.design);
        for (LanguageId language = 0; language < kLanguageCount; ++language) {
            const char* text = expected.languages[static_cast<std::size_t>(language)];
            const std::optional<std::string> got = BankrollCaption(row, language);
            // Null has to be handled first, as a std::string can't be compared with a null
            // pointer. For "mnuGraphPlots" ids 3 and 4 take this branch and the other four compare
            // text; for "mnuSetColor10" all six take it, English included.
            if (text == nullptr) {
                EXPECT_FALSE(got.has_value()) << language;
            } else {
                ASSERT_TRUE(got.has_value()) << language;
                // Compares the contents, control characters too: the "lblVertAxis" text has to
                // carry a carriage return between its letters.
                EXPECT_EQ(*got, text) << language;
            }
        }
        // Repeated for each row, so even a row with text in all six languages must give nothing
        // for the first id past them.
        EXPECT_FALSE(BankrollCaption(row, 6).has_value());
    }
}

}  // namespace
}  // namespace kv::caption_tables
