/*
 * Checks the new-session dialog through its plain functions, from the options it starts with to
 * the call that starts the session. DefaultNewSessionChoice turns a roll file name and a recorder
 * state into a choice, the tests change that choice as a user would, and NewSessionRollFileMode or
 * StartChosenNewSession turns it into a mode, flags and cleared scripts. Captions are looked up by
 * language number. The layout is computed from measured text sizes passed in by the tests, so the
 * expected pixel positions don't depend on fonts or a screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state_fixture.h"
#include "table/new_session_dialog.h"

namespace kv {
namespace {

// The dice roll file mode a new session gets from the dialog's starting options and
// what the user changes in them.
TEST(NewSessionDialog, RollFileModeFromTheChoices) {
    struct Case {
        const char* file;
        // 0 is off, 1 recording and 2 playing back, as the rows below use it.
        int recorder;
        int preserve;  // -1 as the dialog starts, else 0 or 1 as the user leaves it
        int rewind;    // -1 as the dialog starts, else 0 or 1
        // 0 closes the file, 1 rewinds it and 2 goes on from where it is.
        int mode;
    };
    const Case cases[] = {
        {"", 0, -1, -1, 0},  // no file: the box is cleared and hidden
        {"", 1, -1, -1, 0},
        {"rolls.rol", 0, -1, -1, 2},  // recorder off: "continue inactive" is chosen
        {"rolls.rol", 1, -1, -1, 1},  // recording: rewind and play back what was recorded
        {"rolls.rol", 2, -1, -1, 1},  // playing back: rewind
        {"rolls.rol", 2, -1, 0, 2},   // playing back, "continue playback as is"
        {"rolls.rol", 0, -1, 1, 1},   // recorder off, rewind chosen by hand
        {"rolls.rol", 1, 0, -1, 0},   // unchecked: the file is closed whatever is chosen
        {"rolls.rol", 1, 0, 0, 0},
        {"rolls.rol", 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // The defaults are built first and only then overridden, so a -1 in a row tests the
        // default itself. In the row {"rolls.rol", 2, -1, 0, 2} the file stays preserved by
        // default, rewind is turned off by hand, and the mode goes from 1 to 2.
        NewSessionChoice choice = DefaultNewSessionChoice(c.file, c.recorder);
        if (c.preserve >= 0) choice.preserveDiceRollFile = c.preserve == 1;
        if (c.rewind >= 0) choice.rewind = c.rewind == 1;
        EXPECT_EQ(NewSessionRollFileMode(choice), c.mode)
            << c.file << " recorder " << c.recorder << " preserve " << c.preserve << " rewind "
            << c.rewind;
    }
}

TEST(NewSessionDialog, StartingOptionsAndSecondOptionCaption) {
    const NewSessionChoice d = DefaultNewSessionChoice("", 0);
    EXPECT_FALSE(d.preserveCheckstacks);
    EXPECT_TRUE(d.preservePrevSessions);
    EXPECT_TRUE(d.preserveSessionsLogs);
    EXPECT_TRUE(d.preserveAutoBets);
    EXPECT_FALSE(d.preserveDiceRollFile);
    // The file name is all that differs from the choice above, so the box starts checked only
    // because there is a file.
    EXPECT_TRUE(DefaultNewSessionChoice("x.rol", 0).preserveDiceRollFile);
    // The caption comes back as a number, 135 less the argument: 135 - 2 = 133.
    EXPECT_EQ(ContinueOptionText(2), 133);
    EXPECT_EQ(ContinueOptionText(1), 134);
    EXPECT_EQ(ContinueOptionText(0), 135);
}

TEST(NewSessionDialog, CaptionsByLanguage) {
    const NewSessionCaptions en = NewSessionCaptionsFor(kEnglish);
    EXPECT_EQ(en.window, "New Session");
    EXPECT_EQ(en.prevSessions, "Preserve previous sessions data");
    EXPECT_EQ(en.cancel, "&Cancel");
    const NewSessionCaptions es = NewSessionCaptionsFor(kSpanish);
    EXPECT_EQ(es.window, "Nueva sesión");
    EXPECT_EQ(es.checkstacks, "Preserve pilas de &cheques");
    EXPECT_EQ(NewSessionCaptionsFor(kTurkish).ok, "&Tamam");
    EXPECT_EQ(NewSessionCaptionsFor(kItalian).rewind, "riavvolgimento e riproduzione");
    // The languages run from 0 to 5. Numbers on either side of that range, here 9 and -1, must
    // give the English captions and not read past a table.
    EXPECT_EQ(NewSessionCaptionsFor(9).window, "New Session");
    EXPECT_EQ(NewSessionCaptionsFor(-1).help, "&Help");
}

// Records what StartChosenNewSession passes on and when. The print hook and the start callback
// write to the same order list, which is how a test can tell which of them ran first.
class NewSessionOk : public test::FreshGame {
public:
    struct Call {
        int prev, stacks, logs, mode;
    };
    // The returned callback holds a pointer to the fixture, so it must not be called after the
    // test has ended.
    StartNewSessionCall Recorder() {
        return [this](int prev, int stacks, int logs, int mode) {
            order.push_back("start");
            calls.push_back({prev, stacks, logs, mode});
        };
    }
    std::vector<Call> calls;
    std::vector<std::string> order;
};

// Checked boxes arrive as -1 and cleared ones as 0, so a test for 1 would miss a checked box. The
// print job has to be ended before the new session starts.
TEST_F(NewSessionOk, PassesTheBoxesAsFlagsAfterEndingThePrintJob) {
    hooks().EndPrintJob = [this] { order.push_back("print"); };
    NewSessionChoice c = DefaultNewSessionChoice("r.rol", 1);
    // These two differ from the defaults, so stacks -1 and logs 0 can only come from the choice,
    // while prev -1 comes from the default left alone.
    c.preserveCheckstacks = true;
    c.preserveSessionsLogs = false;
    StartChosenNewSession(c, Recorder());
    // Stops the test here if nothing was recorded, because calls[0] below would then be out of
    // range.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].prev, -1);
    EXPECT_EQ(calls[0].stacks, -1);
    EXPECT_EQ(calls[0].logs, 0);
    EXPECT_EQ(calls[0].mode, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"print", "start"}));
}

TEST_F(NewSessionOk, ScriptsKeptOrClearedOnEverySeat) {
    GameState& g = gs();
    g.PlayerNames(2) = "Bo";
    for (int seat = 1; seat <= 8; ++seat) {  // seat 5 is empty and still has a script
        g.ScriptLines(seat) = {"", "Bet $5 on the Pass Line"};
        g.AutoBetFileName(seat) = Path("s.bet");
        g.AutoBetActive(seat) = -1;
    }
    // Seat 0 has no script here but has an active flag, which the clearing must reset as well.
    g.AutoBetActive(0) = -1;

    // A choice built without the dialog's defaults also keeps the scripts.
    NewSessionChoice keep;
    StartChosenNewSession(keep, Recorder());
    EXPECT_EQ(g.AutoBetActive(2), -1);
    EXPECT_EQ(g.ScriptLines(5).size(), 2u);

    NewSessionChoice clear;
    clear.preserveAutoBets = false;
    StartChosenNewSession(clear, Recorder());
    for (int seat = 0; seat <= 8; ++seat) EXPECT_EQ(g.AutoBetActive(seat), 0) << seat;
    for (int seat = 1; seat <= 8; ++seat) {
        // A cleared script is a list holding one empty string, not an empty list. Scripts keep an
        // unused entry at index 0, so the one-line script set above has size 2.
        EXPECT_EQ(g.ScriptLines(seat), std::vector<std::string>{""}) << seat;  // no lines
        EXPECT_TRUE(g.AutoBetFileName(seat).empty()) << seat;
    }
    EXPECT_EQ(calls.size(), 2u);
}

// Sample text sizes shared by the layout tests. The second box is the widest at 260, which with a
// margin of 32 on both sides gives a dialog 324 wide.
NewSessionMeasures Measures() {
    NewSessionMeasures m;
    m.checkWidths = {200, 260, 190, 210, 180};
    m.xxxWidth = 27;
    m.blankHeight = 16;  // boxes 24 high, 36 apart
    m.buttonTextWidth = 70;
    return m;
}

TEST(NewSessionDialogLayout, WithADiceRollFile) {
    const NewSessionLayout l = LayoutNewSessionDialog(Measures(), true);
    EXPECT_EQ(l.check[0], (PixelRect{32, 24, 200, 24}));
    EXPECT_EQ(l.check[1], (PixelRect{32, 60, 260, 24}));
    EXPECT_EQ(l.check[4], (PixelRect{32, 168, 180, 24}));
    EXPECT_EQ(l.width, 2 * 32 + 260);  // from the previous-sessions box alone
    // The options are indented by xxxWidth, 32 + 27 = 59, and end 2 pixels short of the dialog's
    // right edge.
    EXPECT_EQ(l.option[0], (PixelRect{59, 192, 324 - 2 - 59, 24}));
    EXPECT_EQ(l.option[1], (PixelRect{59, 216, 324 - 2 - 59, 24}));
    // The buttons stand two box heights below the second option: 216 + 48 = 264.
    EXPECT_EQ(l.ok, (PixelRect{32, 264, 70, 24}));
    EXPECT_EQ(l.help, (PixelRect{324 - 32 - 70, 264, 70, 24}));
    // Cancel starts midway between the left edges of OK and Help, which centres it because the
    // three buttons are equally wide.
    EXPECT_EQ(l.cancel.left, (222 + 32) / 2);
    EXPECT_EQ(l.height, 264 + 24 + 32);
    EXPECT_TRUE(l.diceRollShown);
}

TEST(NewSessionDialogLayout, WithoutAFileShorterAndWideButtonsWidenIt) {
    NewSessionMeasures m = Measures();
    const NewSessionLayout open = LayoutNewSessionDialog(m, true);
    const NewSessionLayout none = LayoutNewSessionDialog(m, false);
    EXPECT_FALSE(none.diceRollShown);
    // With the roll file box and its options hidden, the buttons hang from the fourth box instead:
    // 132 + 48 = 180.
    EXPECT_EQ(none.ok.top, none.check[3].top + 48);
    EXPECT_LT(none.height, open.height);

    // The 96 is a margin of 32 at both sides and a gap of 16 on both sides of Cancel.
    m.buttonTextWidth = 101;  // 3 x 101 + 96 = 399 > 324
    const NewSessionLayout wide = LayoutNewSessionDialog(m, false);
    EXPECT_EQ(wide.width, 399);
    EXPECT_EQ(wide.help.left + wide.help.width, 399 - 32);
    EXPECT_EQ(wide.cancel.left, (wide.help.left + 32) / 2);
}

// Every caption of the dialog in each of the six languages; any other language keeps the
// English ones.
TEST(NewSessionDialog, EveryCaptionInEveryLanguage) {
    // clang-format off
    const NewSessionCaptions expected[] = {
        {"New Session", "Preserve checkstacks", "Preserve previous sessions data", "Preserve sessions logs", "Preserve auto-bet scripts", "Preserve dice roll file", "rewind and playback", "&OK", "&Cancel", "&Help"},
        {"Nueva sesión", "Preserve pilas de &cheques", "Preserve datos de &sesiones anteriores", "Preserve &registros de sesiones", "Preserve scripts de apuesta automática", "Preserve el archivo de dados rollos", "rebobinado y reproducción", "&OK", "&Cancelar", "&Ayuda"},
        {"Neue Sitzung", "Scheckstapel beibehalten", "Vorherige sitzungsdaten beibehalten", "Sitzungsprotokolle beibehalten", "Auto-wette skripte beibehalten", "Würfelrollen-datei beibehalten", "rücklauf und wiedergabe", "&OK", "&Abbrechen", "&Hilfe"},
        {"Nouvelle session", "Conserver les piles de chèques", "Conserver les données des sessions précédentes", "Conserver les journaux de sessions", "Conserver les scripts de mise automatique", "Conserver le fichier de rouleau de dés", "rembobinage et lecture", "&OK", "&Annuler", "&Aide"},
        {"Yeni Oturum", "Çek yiginlari koru", "Önceki oturumlar verilerini koru", "Oturumlari koru günlükleri", "Otomatik bahis scriptleri koru", "Zar rulo dosyalari koru", "geri sarma ve oynatma", "&Tamam", "&Iptal", "&Yardim"},
        {"Nuova Sessione", "Conserva cheques-pile", "Conserva dati delle sessioni precedenti", "Conserva registri delle sessioni", "Conserva script di auto-scommessa", "Conserva file dei dadi", "riavvolgimento e riproduzione", "&OK", "&Annulla", "&Aiuto"},
    };
    // clang-format on
    for (int language = 0; language <= 6; ++language) {
        // Language 6 has no row and is compared with the English one, which also keeps the index
        // inside the array. The rows are filled by position, so they must follow the field order
        // of NewSessionCaptions.
        const NewSessionCaptions& e = expected[language <= 5 ? language : 0];
        const NewSessionCaptions c = NewSessionCaptionsFor(language);
        SCOPED_TRACE(language);
        EXPECT_EQ(c.window, e.window);
        EXPECT_EQ(c.checkstacks, e.checkstacks);
        EXPECT_EQ(c.prevSessions, e.prevSessions);
        EXPECT_EQ(c.sessionsLogs, e.sessionsLogs);
        EXPECT_EQ(c.autoBets, e.autoBets);
        EXPECT_EQ(c.diceRollFile, e.diceRollFile);
        EXPECT_EQ(c.rewind, e.rewind);
        EXPECT_EQ(c.ok, e.ok);
        EXPECT_EQ(c.cancel, e.cancel);
        EXPECT_EQ(c.help, e.help);
    }
}

// Each box below the first stands lower by the whole part of 1.5 times its height: 37
// for boxes 25 high.
TEST(NewSessionDialogLayout, BoxesStepByTheWholePartOfOneAndAHalfHeights) {
    NewSessionMeasures m = Measures();
    m.blankHeight = 17;  // boxes 25 high
    const NewSessionLayout l = LayoutNewSessionDialog(m, true);
    // 1.5 x 25 is 37.5, cut to 37. The cut step is added each time, so the last top is 24 + 4 x 37
    // = 172 and not 24 + 150 = 174.
    const int tops[] = {24, 61, 98, 135, 172};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(l.check[static_cast<std::size_t>(i)].top, tops[i]) << i;
        EXPECT_EQ(l.check[static_cast<std::size_t>(i)].height, 25) << i;
    }
    // The options follow at full box heights, without the extra half that separates the boxes.
    EXPECT_EQ(l.option[0].top, 172 + 25);
    EXPECT_EQ(l.option[1].top, 172 + 50);
}

}  // namespace
}  // namespace kv
