/*
 * Writes a whole game as a run of fixed-size records and reads it back. One set of Pass functions
 * walks the record map in both directions, and a RecordPass decides whether each slot is copied
 * from the game state or into it. SaveGame and GameFileBytes run WriteGame; OpenGame fetches the
 * bytes, and OpenGameBytes checks the header, keeps a copy of the state, runs ReadGame and puts
 * the copy back on an error. Named files, the generator and the windows follow only after a
 * complete read. Records carry no labels, so the order of the Pass calls is the file format.
 */
#include "game/game_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "autobet/script_file.h"
#include "autobet/script_store.h"
#include "roll/dice_roll_file.h"
#include "roll/game_seeding.h"
#include "rules/bet_limits.h"
#include "rules/payoffs.h"
#include "rules/working_bets.h"
#include "runtime/rounding.h"
#include "runtime/text_convert.h"
#include "state/defaults.h"
#include "state/events_log.h"
#include "state/events_log_index.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/hooks.h"
#include "state/probability_file.h"
#include "state/records.h"
#include "state/reload_open_forms.h"
#include "state/safe_file_name.h"
#include "state/show_message.h"
#include "state/startup.h"
#include "state/stat_window_kinds.h"

namespace kv {
namespace {

// A header must contain this text for the file to be opened at all. ReadGame then looks for
// kGameFileHeader to tell the two layouts apart, so a newly written header has to contain this
// text too.
constexpr const char* kOlderHeader = "Kestrova Pro Game File, Data Format 2.4";

// Refuses a value read from the file that would index a table or bound a loop.
void Require(bool ok) {
    // The error ends the read and reaches OpenGameBytes, which puts the previous game back. A
    // value may therefore be stored in the state first and tested afterwards, as long as nothing
    // uses it in between.
    if (!ok) Raise(ErrorNumber::SubscriptOutOfRange);
}

// Both ends belong to the range, and a range whose high end is below its low end holds nothing.
bool InRange(long long v, long long low, long long high) { return v >= low && v <= high; }

// One pass over the records, writing them or reading them back: the record map lives
// in one place and both directions follow it.
class RecordPass {
public:
    // Writing.
    explicit RecordPass(GameState& g) : g_(g), writing_(true) {}
    // Reading.
    RecordPass(GameState& g, const RecordFileReader& in) : g_(g), writing_(false), in_(&in) {}

    bool Writing() const { return writing_; }
    // Filled only by a writing pass; a reading pass leaves it empty.
    RecordFileWriter& Out() { return out_; }
    long long NextRecord() const { return next_; }

    template <typename R>
    R& Begin(R& block) {
        // The blocks are shared members of the game state and are used again for record after
        // record. Starting from a fresh block keeps values of the previous record out of slots
        // that a Pass function leaves unset.
        if (writing_) {
            block = R{};
        } else {
            // The number is raised before the read, so the first Begin of a pass reads record 1.
            in_->Read(++next_, block);
        }
        return block;
    }
    void End(const RecordBytes& block) {
        // A written block enters the output here, so End must come after its last slot has been
        // set. On reading it does nothing.
        if (writing_) out_.Append(block);
    }
    // Moves the running record number on without reading.
    void SkipOnRead(int records) {
        // Has no effect on writing, where records simply follow one another.
        if (!writing_) next_ += records;
    }

    // The same call serves both directions: v is the source on writing and the target on reading.
    // Callers have to pass the live variable, or copy a local one back themselves.
    void Long(LongsRecord& r, int slot, std::int32_t& v) {
        if (writing_)
            r.Set(slot, v);
        else
            v = r.Get(slot);
    }
    void Int16(IntegersRecord& r, int slot, std::int32_t& v) {
        if (writing_) {
            // The state holds 32 bits and the slot only 16, so a value outside -32768 to 32767
            // raises an error. Cut down without a word, 40000 would come back as -25536.
            if (!InRange(v, INT16_MIN, INT16_MAX)) Raise(ErrorNumber::Overflow);
            r.Set(slot, static_cast<std::int16_t>(v));
        } else {
            v = r.Get(slot);
        }
    }
    void Single(SinglesRecord& r, int slot, float& v) {
        if (writing_)
            r.Set(slot, v);
        else
            v = r.Get(slot);
    }
    // A window's top, left, height and width from the slot on.
    void Place(SinglesRecord& r, int slot, float& top, float& left, float& height, float& width) {
        Single(r, slot, top);
        Single(r, slot + 1, left);
        Single(r, slot + 2, height);
        Single(r, slot + 3, width);
    }
    // Whole numbers in a record of floats. A float holds them exactly up to 16,777,216, far beyond
    // flags, counts and widths.
    void SingleInt(SinglesRecord& r, int slot, std::int32_t& v) {
        if (writing_)
            r.Set(slot, static_cast<float>(v));
        else
            v = CLng(r.Get(slot));
    }
    void Cur(CurrencyRecord& r, int slot, Money& v) {
        if (writing_)
            r.Set(slot, v);
        else
            v = r.Get(slot);
    }
    // Whole numbers in a record of amounts: 7 is written as the amount 7 and read back through a
    // double and CLng.
    void CurInt(CurrencyRecord& r, int slot, std::int32_t& v) {
        if (writing_)
            r.Set(slot, Money::FromWhole(v));
        else
            v = CLng(r.Get(slot).ToDouble());
    }
    // A name record with an empty stamp; read back trimmed.
    void Name(std::string& v) {
        // Name and StampedName both use the one NameBlock, so neither may be called between the
        // Begin and End of another name record.
        NameRecord& r = Begin(g_.NameBlock);
        if (writing_) {
            r.SetText(v);
            r.SetStamp("");
        } else {
            v = r.Text();
        }
        End(r);
    }
    // A name record stamped with the named file's date and time; the stamp read is
    // handed back for the later check of the file.
    void StampedName(std::string& v, std::string& stamp) {
        NameRecord& r = Begin(g_.NameBlock);
        if (writing_) {
            r.SetText(v);
            // The stamp is the file's date and time at the moment of saving. ReopenNamedFiles
            // compares it with what it finds on opening to tell that the file has been changed
            // since.
            r.SetStamp(v.empty() ? "" : FileDateTimeText(v));
        } else {
            v = r.Text();
            stamp = r.Stamp();
        }
        End(r);
    }

    // A run of 32-bit values, perRecord to a record, each run in records of its own. `at`
    // gives the value of each index (a callable taken as it is: a game's statistics are
    // tens of thousands of values, each a call).
    template <typename At>
    void LongRun(int count, int perRecord, const At& at) {
        LongsRecord& r = g_.LongBlock;
        // With 100 values at 64 to a record, values 0 to 63 fill the first record and 64 to 99
        // take slots 0 to 35 of the second, which the test for the last value closes. A count of 0
        // makes no record at all.
        for (int i = 0; i < count; ++i) {
            const int slot = i % perRecord;
            if (slot == 0) Begin(r);
            Long(r, slot, at(i));
            if (slot == perRecord - 1 || i == count - 1) End(r);
        }
    }
    template <typename At>
    void MoneyRun(int count, const At& at) {
        CurrencyRecord& r = g_.CurrencyBlock;
        for (int i = 0; i < count; ++i) {
            // Works like LongRun with all the slots of the record in use. The next run starts a
            // record of its own even when this one ends half full.
            const int slot = i % CurrencyRecord::kSlots;
            if (slot == 0) Begin(r);
            Cur(r, slot, at(i));
            if (slot == CurrencyRecord::kSlots - 1 || i == count - 1) End(r);
        }
    }

private:
    GameState& g_;
    bool writing_;
    // Null on a writing pass; Begin uses it only when reading. The reader is not owned and has to
    // outlive the pass.
    const RecordFileReader* in_ = nullptr;
    RecordFileWriter out_;
    // The number of the record read or skipped last, 0 before the first. A writing pass leaves it
    // at 0.
    long long next_ = 0;
};

// Stamps read from the named-file records, checked after the file has been read.
struct ReadStamps {
    std::string diceRollFile, probabilityFile, eventsLog;
    // Kept here instead of in the game state, because the probability file is loaded only after
    // the game has been read completely.
    std::string probabilityFileName;
    Array1<std::string, kSeats> autoBetFile;
};

// ---- The record map ------------------------------------------------------------

void PassRecord2(RecordPass& io, GameState& g, bool windowPlaces) {
    SinglesRecord& r = io.Begin(g.SingleBlock);
    MainWindowState& w = g.MainWindow;
    // Without windowPlaces a read takes only the status box places, slots 30 to 45, and leaves all
    // window places and open flags alone.
    if (io.Writing() || windowPlaces) {
        WindowsToReopen& open = g.SavedOpenWindows;
        // The flags pass through local copies. On reading they end up in SavedOpenWindows, so the
        // flags that say which windows are open now do not change.
        std::int32_t dice = g.DiceRollFilesFormOpen, autoPlay = g.AutoPlayFormOpen,
                     autoBet = g.AutoBetFormOpen, ryon = g.RYONFormOpen;
        // Writing takes the place from the main window itself, and its window state goes into slot
        // 0. Reading does not look at slot 0 and puts the place into the CrapTableForm fields
        // first.
        if (io.Writing()) {
            io.SingleInt(r, 0, w.WindowState);
            io.Place(r, 1, w.Top, w.Left, w.Height, w.Width);
        } else {
            io.Place(r, 1, g.CrapTableFormTop, g.CrapTableFormLeft, g.CrapTableFormHeight,
                     g.CrapTableFormWidth);
            // The main window goes there when the windows are restored.
            w.Top = g.CrapTableFormTop;
            w.Left = g.CrapTableFormLeft;
            w.Height = g.CrapTableFormHeight;
            w.Width = g.CrapTableFormWidth;
        }
        io.SingleInt(r, 5, dice);
        io.Place(r, 6, g.DiceRollFilesFormTop, g.DiceRollFilesFormLeft, g.DiceRollFilesFormHeight,
                 g.DiceRollFilesFormWidth);
        io.SingleInt(r, 10, autoPlay);
        // This window has a top and a left but no size, so slots 13 and 14 stay unused.
        io.Single(r, 11, g.AutoPlayFormTop);
        io.Single(r, 12, g.AutoPlayFormLeft);
        io.SingleInt(r, 15, autoBet);
        io.Place(r, 16, g.AutoBetFormTop, g.AutoBetFormLeft, g.AutoBetFormHeight,
                 g.AutoBetFormWidth);
        io.SingleInt(r, 20, ryon);
        io.Place(r, 21, g.RYONFormTop, g.RYONFormLeft, g.RYONFormHeight, g.RYONFormWidth);
        if (!io.Writing()) {
            open.DiceRollFiles = dice;
            open.AutoPlay = autoPlay;
            open.AutoBet = autoBet;
            open.RYON = ryon;
        }
    }
    // Slots 30 to 37 hold the left edges of boxes 1 to 8, slots 38 to 45 their tops.
    for (int i = 1; i <= 8; ++i) {
        io.Single(r, 29 + i, w.StatusLeft(i));
        io.Single(r, 37 + i, w.StatusTop(i));
    }
    io.End(r);
}

void PassRecord3(RecordPass& io, GameState& g) {
    SinglesRecord& r = io.Begin(g.SingleBlock);
    WindowsToReopen& open = g.SavedOpenWindows;
    // A group: the open flag or count (written from the live one, read into the windows
    // to open again), then top, left, height and width.
    auto passGroup = [&](int slot, std::int32_t& live, std::int32_t& saved, float& top, float& left,
                         float& height, float& width) {
        // The choice yields a reference to one of the two variables, not a copy, so a read really
        // stores into the saved one.
        io.SingleInt(r, slot, io.Writing() ? live : saved);
        io.Place(r, slot + 1, top, left, height, width);
    };
    passGroup(0, g.SessionsFormOpen, open.Sessions, g.SessionsFormTop, g.SessionsFormLeft,
              g.SessionsFormHeight, g.SessionsFormWidth);
    passGroup(5, g.EventsLogFormOpen, open.EventsLog, g.EventsLogFormTop, g.EventsLogFormLeft,
              g.EventsLogFormHeight, g.EventsLogFormWidth);
    for (const StatWindowKeep& kind : kStatWindowKinds)
        passGroup(kind.fileSlot, g.*kind.count, open.*kind.reopen, g.*kind.top, g.*kind.left,
                  g.*kind.height, g.*kind.width);
    io.Single(r, 25, g.LastRollTotalsSplit);
    passGroup(51, g.HotKeysFormOpen, open.HotKeys, g.HotKeysFormTop, g.HotKeysFormLeft,
              g.HotKeysFormHeight, g.HotKeysFormWidth);
    io.Place(r, 56, g.FileFormTop, g.FileFormLeft, g.FileFormHeight, g.FileFormWidth);
    io.SingleInt(r, 60, g.FileDirListWidth);
    io.SingleInt(r, 61, io.Writing() ? g.MoveFormOpen : open.Move);
    io.Single(r, 62, g.MoveFormTop);
    io.Single(r, 63, g.MoveFormLeft);
    io.End(r);
}

void PassRecord4(RecordPass& io, GameState& g) {
    LongsRecord& r = io.Begin(g.LongBlock);
    // Each view takes four slots in a row: view 2 has slots 8 to 11.
    for (int v = 0; v < kSavedViews; ++v)
        for (int k = 0; k < 4; ++k) io.Long(r, 4 * v + k, g.SavedViews(v, k));
    io.End(r);
}

void PassFolders(RecordPass& io, GameState& g) {
    // These are records 5 to 10. The order of the list is the order in the file, so a folder can't
    // be moved within it.
    for (std::string* folder : {&g.GameFileFolder, &g.AutoBetFileFolder, &g.RollFileFolder,
                                &g.ProbFileFolder, &g.SessionsLogFolder, &g.EventsLogFolder})
        io.Name(*folder);
}

void PassRecord11(RecordPass& io, GameState& g) {
    LongsRecord& r = io.Begin(g.LongBlock);
    // The place in this list is the slot number. A new entry may take the null place or go at the
    // end; put in the middle, it would shift the meaning of all the slots after it in existing
    // files.
    std::int32_t* const slots[] = {&g.PlayerCount,
                                   &g.SelectedPlayer,
                                   &g.Shooter,
                                   &g.LastShooter,
                                   &g.OriginalShooter,
                                   &g.Point,
                                   &g.PointBeforeRoll,
                                   &g.PriorRollPoint,
                                   &g.Die1,
                                   &g.Die2,
                                   &g.SharpShooterPoints,
                                   &g.RideTheLinePasses,
                                   &g.FirePointsMade,
                                   &g.LcgSeed,
                                   &g.LastSeed,
                                   &g.TableAngle,
                                   &g.TableOriginX,
                                   &g.TableOriginY,
                                   &g.TableDrawWidth,
                                   &g.ChipListCount,
                                   nullptr,
                                   &g.AutoPlayPlayers,
                                   &g.LastSummaryPlayer,
                                   &g.LastBetResultsPlayer,
                                   &g.LastCSPlayer,
                                   &g.ConfigurePlayer,
                                   &g.LastBankrollPlayer,
                                   &g.AutoBetEditPlayer,
                                   &g.SessionsPlayer,
                                   &g.LastHandsPlayer,
                                   &g.LastBetTrendsPlayer,
                                   &g.SmallTallRolled,
                                   &g.RollsWithoutSeven};
    int slot = 0;
    for (std::int32_t* v : slots) {
        // A null entry marks a slot that carries nothing. It is left unset on writing and passed
        // over on reading, but still counted, so the entries after it keep their slots.
        if (v != nullptr) io.Long(r, slot, *v);
        ++slot;
    }
    io.End(r);
}

void PassRecord16(RecordPass& io, GameState& g) {
    LongsRecord& r = io.Begin(g.LongBlock);
    // clang-format off
    std::int32_t* const slots[] = {
        &g.RecordEvents,         &g.ClearLogOnNewSession, &g.NewRollsOnTop,
        &g.EventsLogFontSize,    &g.EventsLogBold,        &g.EventsLogItalic,
        &g.RecordBetsWon,        &g.RecordBetsLost,       &g.RecordBetChanges,
        &g.RecordCheckStackChanges, &g.RecordPassesMisses, &g.RecordShooterChanges,
        &g.RecordBankrollChanges, &g.RecordRolls};
    // clang-format on
    int slot = 0;
    for (std::int32_t* v : slots) io.Long(r, slot++, *v);
    io.End(r);
}

// The generator type is handed over apart from the game state. On reading it stays in the caller's
// variable until the whole file is accepted, and only then goes to SelectGameGenerator.
void PassRecord17(RecordPass& io, GameState& g, std::int32_t& rngType) {
    CurrencyRecord& r = io.Begin(g.CurrencyBlock);
    std::int32_t* const ints[] = {&g.ConfigureTab,
                                  &g.SelectedTool,
                                  &g.CheckStyle,
                                  &g.DiceStyle,
                                  &g.DiceAction,
                                  nullptr,
                                  &g.UseCentsSymbol,
                                  &g.AutoArrangeChips,
                                  &g.StickPersonVoice,
                                  &g.DiceSound,
                                  &g.CheckSound,
                                  &g.WinSound,
                                  &g.DisableAutoBetSounds,
                                  &g.DisableAllSound,
                                  &g.InfoTips,
                                  &g.Language,
                                  nullptr,
                                  nullptr,
                                  nullptr,
                                  nullptr,
                                  &g.NotifyFlags,
                                  &g.PrintPositiveColor,
                                  &g.PrintNegativeColor,
                                  &g.PrintHighlightColor,
                                  &g.SnapMouse,
                                  &rngType,
                                  &g.UseUserSeed,
                                  &g.ReseedNewSessions,
                                  &g.BaseFontSize,
                                  &g.ProbMatrixActive,
                                  &g.ProbDisplayMode};
    int slot = 0;
    for (std::int32_t* v : ints) {
        if (v != nullptr) io.CurInt(r, slot, *v);
        ++slot;
    }
    // Slot 5 is a null entry in the list above, because this value is a real amount and must not
    // be rounded to a whole number.
    io.Cur(r, 5, g.RollsPerHour);
    // The state holds this as a double and the record as an amount, so it passes through a local
    // in both directions.
    Money outOf = io.Writing() ? Money::FromDouble(g.ProbRollsOutOf) : Money();
    io.Cur(r, 31, outOf);
    if (!io.Writing()) {
        // Tested before it is stored: from 0 up to the largest 32-bit number.
        Require(outOf >= Money() && outOf <= Money::FromWhole(INT32_MAX));
        g.ProbRollsOutOf = outOf.ToDouble();
    }
    io.End(r);
}

void PassRecord18(RecordPass& io, GameState& g) {
    // Amounts and rates go through Cur, which keeps their fractions; flags and choices go through
    // CurInt. Taking the vig rate of 0.05 through CurInt would turn it into 0.
    CurrencyRecord& r = io.Begin(g.CurrencyBlock);
    io.Cur(r, 0, g.MinPlacardBet);
    io.Cur(r, 1, g.MinPlacardPropBet);
    io.Cur(r, 2, g.MaxPlacardBet);
    io.Cur(r, 3, g.MaxPropBetPayoff);
    io.Cur(r, 4, g.MaxOddsBet);
    io.Cur(r, 5, g.OddsAllowed410);
    io.Cur(r, 6, g.OddsAllowed59);
    io.Cur(r, 7, g.OddsAllowed68);
    io.CurInt(r, 8, g.OddsCalcMethod);
    io.CurInt(r, 9, g.BarNumber);
    io.Cur(r, 10, g.LayVigRate);
    io.CurInt(r, 11, g.RoundLayVig);
    io.CurInt(r, 12, g.LayVigUpFront);
    io.Cur(r, 13, g.BuyVigRate);
    io.CurInt(r, 14, g.RoundBuyVig);
    io.CurInt(r, 15, g.BuyVigUpFront);
    io.CurInt(r, 16, g.AllowPutBets);
    io.CurInt(r, 17, g.BetNeededToShoot);
    io.CurInt(r, 18, g.UseBig68);
    io.CurInt(r, 19, g.UseMidwayBet);
    io.CurInt(r, 20, g.UseSpecialPropBets);
    io.CurInt(r, 21, g.UseFireBet);
    io.Cur(r, 22, g.MaxFireBet);
    io.CurInt(r, 23, g.ReturnAbandonedBets);
    io.End(r);
}

void PassComps(RecordPass& io, GameState& g) {
    // Comp settings 1 to 100 take two records, 64 in the first and 36 in the second.
    io.LongRun(100, 64, [&](int i) -> std::int32_t& { return g.CompBets(i + 1); });
    CurrencyRecord& r = io.Begin(g.CurrencyBlock);
    io.CurInt(r, 0, g.CompsBasis);
    io.CurInt(r, 1, g.CompsUseTrueProbs);
    io.Cur(r, 2, g.CompRate);
    io.CurInt(r, 3, g.CountZeroOutcomes);
    io.CurInt(r, 4, g.ShowMiscData);
    io.CurInt(r, 5, g.AdvantageScroll);
    io.CurInt(r, 6, g.PayoffsScroll);
    // The five check values follow the seven settings, in slots 7 to 11.
    for (int i = 1; i <= 5; ++i) io.Cur(r, 6 + i, g.ChipDenomination(i));
    io.End(r);
}

template <typename Table>
void PassPayoffTable(RecordPass& io, Table& t, int rows) {
    // All rows of the first column come first, then those of the second and third. In the table of
    // 100 rows, i = 205 is column 1 + 2 = 3 and row 1 + 5 = 6.
    io.MoneyRun(3 * rows, [&](int i) -> Money& { return t(1 + i / rows, 1 + i % rows); });
}

void PassPayoffs(RecordPass& io, GameState& g) {
    // Rows are counted from 1, so a row 0 is never in the file; for the Fire table ReadGame calls
    // RestoreFireRowZero afterwards. Each table starts a new record, so a different row count
    // would move everything behind it.
    PassPayoffTable(io, g.Payoffs, 100);
    PassPayoffTable(io, g.SevenPointSevenPayoffs, 2);
    PassPayoffTable(io, g.MidwayPayoffs, 5);
    PassPayoffTable(io, g.SharpShooterPayoffs, 11);
    PassPayoffTable(io, g.RideTheLinePayoffs, 12);
    PassPayoffTable(io, g.FirePayoffs, 6);
    PassPayoffTable(io, g.FieldPayoffs, 21);
}

void PassColours(RecordPass& io, GameState& g) {
    LongsRecord& colours = io.Begin(g.LongBlock);
    for (int i = 0; i <= 48; ++i) io.Long(colours, i, g.ColorTable(i));
    io.End(colours);
    LongsRecord& textures = io.Begin(g.LongBlock);
    for (int i = 0; i <= 4; ++i) io.Long(textures, i, g.Textures(i));
    // The spotlight shares the record of the five textures, in the slot right after them.
    io.Long(textures, 5, g.Spotlight);
    io.End(textures);
}

template <typename Table>
void PassWorking(RecordPass& io, GameState& g, Table& table, int seat) {
    IntegersRecord& r = io.Begin(g.IntegerBlock);
    // Holds 101 values, for bets 0 to 100. Seat 0 is the row of table-wide settings that
    // SetDefaultWorking fills; seats 1 to 8 have their own rows in the seat blocks.
    for (int bet = 0; bet <= 100; ++bet) io.Int16(r, bet, table(seat, bet));
    io.End(r);
}

void PassStatistics(RecordPass& io, GameState& g) {
    // Runs through all events of one column before the next: the quotient is the column, the
    // remainder the event.
    io.LongRun(kColumns * kRollEvents, 64, [&](int i) -> std::int32_t& {
        return g.RollEventCounts(i / kRollEvents, i % kRollEvents);
    });
    // The number of values to a record is part of the format. Here it is 32, and reading with 64
    // would look for the values in the wrong records.
    io.LongRun(kRollEvents, 32, [&](int i) -> std::int32_t& { return g.RollsSinceEvent(i); });
    io.LongRun(90 * kEventGaps, 64, [&](int i) -> std::int32_t& {
        return g.RollEventGaps(1 + i / kEventGaps, i % kEventGaps);
    });
    // Each column has 11 rows of 3 values. For i = 40 the column is 1, the remainder 7 gives row 2
    // + 2 = 4, and 40 % 3 = 1 gives item 2.
    io.LongRun(kColumns * 11 * 3, 64, [&](int i) -> std::int32_t& {
        return g.PointStats(i / 33, 2 + (i % 33) / 3, 1 + i % 3);
    });
    // Six tables, one record each, with the column as the slot number.
    for (auto* table : {&g.HandsPlayed, &g.PlayerRolls, &g.MostRollsInHand,
                        &g.MostComeOutRollsInHand, &g.MostPassesInHand, &g.MostMissesInHand}) {
        LongsRecord& r = io.Begin(g.LongBlock);
        for (int c = 0; c < kColumns; ++c) io.Long(r, c, (*table)(c));
        io.End(r);
    }
}

void PassRecord424(RecordPass& io, GameState& g) {
    LongsRecord& r = io.Begin(g.LongBlock);
    std::int32_t* const slots[] = {nullptr,
                                   &g.LastRollTotalsDisplay,
                                   &g.LastRTBGColor,
                                   &g.LastRollTotalsViewWidth,
                                   &g.LastRollTotalsHScroll,
                                   &g.LastRollTotalsVScroll,
                                   &g.RollTotalsSkew,
                                   &g.LastRollTotalsHand,
                                   &g.LastRollTotalsPlayer,
                                   nullptr,
                                   &g.HandComeOutRolls,
                                   &g.HandPasses,
                                   &g.HandMisses,
                                   &g.HandsUnits,
                                   &g.HandsHandChoice,
                                   &g.SummaryHandChoice,
                                   &g.LastDisplayItems};
    int slot = 0;
    for (std::int32_t* v : slots) {
        if (v != nullptr) io.Long(r, slot, *v);
        ++slot;
    }
    // The six colours take slots 17 to 22, right behind the 17 entries above, and the next list
    // starts at 23. A longer first list would overwrite them.
    for (int c = 0; c <= 5; ++c) io.Long(r, 17 + c, g.RollTotalsColors(c, 0));
    std::int32_t* const more[] = {&g.LastRollTotalsViewHeight,
                                  &g.LastBetTrendsTopBet,
                                  &g.LastBetResultsHand,
                                  &g.LastBetResultsViewWidth,
                                  &g.LastBetResultsViewHeight,
                                  &g.LastBetResultsHScroll,
                                  &g.LastBetResultsVScroll,
                                  &g.HandsViewWidth,
                                  &g.HandsViewHeight,
                                  &g.HandsHScroll,
                                  &g.HandsVScroll,
                                  &g.SummaryViewWidth,
                                  &g.SummaryViewHeight,
                                  &g.SummaryHScroll,
                                  &g.SummaryVScroll};
    slot = 23;
    for (std::int32_t* v : more) io.Long(r, slot++, *v);
    io.End(r);
    TextRecord& t = io.Begin(g.TextBlock);
    if (io.Writing())
        t.Set(g.LastBetResultsBets);
    else
        g.LastBetResultsBets = t.RawText();
    io.End(t);
}

// On writing, enterBet holds the number taken from the box's tag. On reading it comes back
// unchecked, and CheckRecords424To426 must see it before it is used as an index.
void PassRecord426(RecordPass& io, GameState& g, std::int32_t& enterBet) {
    LongsRecord& r = io.Begin(g.LongBlock);
    MainWindowState& w = g.MainWindow;
    std::int32_t* const slots[] = {&w.mnuAutoSize,
                                   &w.mnuKeyInBetAmounts,
                                   &w.mnuDisplayBetAmounts,
                                   nullptr,
                                   &enterBet,
                                   &g.PropBetsLayout,
                                   &g.StatusBoxLayout,
                                   &g.CheckStacksShowZero,
                                   &g.CheckStacksScroll,
                                   &g.CheckStacksFontSize,
                                   &g.LastRollFreqsOutcome,
                                   &g.SessionsInclude,
                                   &g.SessionsStat,
                                   &g.RYONOptions,
                                   nullptr,
                                   &g.RecorderMode,
                                   &g.RollEntryMode,
                                   &g.RollListAutoScroll,
                                   &g.RollListDisplay,
                                   &g.RollListColumns,
                                   &g.RollListFontSize,
                                   &g.RollPrintFontSize,
                                   &g.RollFileNextRoll,
                                   &g.RollFileLastRoll,
                                   &g.BRHistoryPos,
                                   &g.BankrollAutoPrint,
                                   &g.LastBRGraphRefLines,
                                   &g.LastBRGbackColor,
                                   &g.BankrollPlotType,
                                   &g.LastBRGraphAdjustType,
                                   &g.LastBRGraphStyle,
                                   &g.LastBRGraphGridLines,
                                   &g.LastBRGraphShowAverage,
                                   &g.LastBRGraphAverageRolls,
                                   &g.RollThrottle,
                                   &g.CheckStacksItalic,
                                   &g.CheckStacksBold,
                                   &g.HideNextRolls,
                                   &g.StatusBoxSizeIndex};
    int slot = 0;
    for (std::int32_t* v : slots) {
        if (v != nullptr) io.Long(r, slot, *v);
        ++slot;
    }
    // Slots 39 to 44, between the 39 entries above and the second list, which begins at 45.
    for (int c = 0; c <= 5; ++c) io.Long(r, 39 + c, g.RYONColors(c));
    std::int32_t* const more[] = {&g.LastRollFreqsViewWidth,
                                  &g.LastRollFreqsViewHeight,
                                  &g.LastRollFreqsHScroll,
                                  &g.LastRollFreqsVScroll,
                                  &g.LastDisplaySkewProbable,
                                  &g.LastBRGraphThickness,
                                  &g.LastBRGplotColor,
                                  &g.LastRefColor1,
                                  &g.LastRefColor2,
                                  &g.LastRefColor3,
                                  &g.LastRefColor4};
    slot = 45;
    for (std::int32_t* v : more) io.Long(r, slot++, *v);
    io.End(r);
}

void PassRecords427To430(RecordPass& io, GameState& g) {
    TextRecord& t = io.Begin(g.TextBlock);
    if (io.Writing())
        t.Set(g.RollPrintTemplate);
    else
        g.RollPrintTemplate = t.Text();
    io.End(t);

    LongsRecord& r = io.Begin(g.LongBlock);
    // clang-format off
    std::int32_t* const slots[] = {&g.ShowAutoBetSteps, &g.ShowScriptLineNumbers,
                                   &g.ShowSyntaxLists,  &g.AutoIndent,
                                   &g.HighlightScript,  &g.ScriptFontItalic,
                                   &g.ScriptFontBold,   &g.ScriptFontSize,
                                   &g.AutoBetActive(0)};
    // clang-format on
    int slot = 0;
    for (std::int32_t* v : slots) io.Long(r, slot++, *v);
    // Three groups of eight: slots 10 to 17, 18 to 25 and 26 to 33. Slot 9 lies between the list
    // above and the first group and stays unused.
    for (int seat = 1; seat <= 8; ++seat) {
        io.Long(r, 9 + seat, g.AllowReset(seat));
        io.Long(r, 17 + seat, g.AllowAct4Others(seat));
        io.Long(r, 25 + seat, g.AllowActProb(seat));
    }
    io.End(r);

    CurrencyRecord& c = io.Begin(g.CurrencyBlock);
    io.Cur(c, 0, g.LastBRGraphScale);
    io.Cur(c, 1, g.LastBRGraphBaseScale);
    io.Cur(c, 2, g.LastBRGraphTop);
    io.Cur(c, 3, g.AutoRollDelay);
    io.Cur(c, 4, g.AutoStopRolls);
    io.End(c);

    LongsRecord& h = io.Begin(g.LongBlock);
    // The 36 pairs of dice take slots 1 to 36: a 3 and a 4 give (3 - 1) * 6 + 4 = 16. Slot 0 stays
    // unused.
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) io.Long(h, (a - 1) * 6 + b, g.RollHiLite(a, b));
    // Each group has two neighbouring slots, the colour and its contrast colour, from 37 and 38 up
    // to 47 and 48.
    for (int group = 0; group <= 5; ++group) {
        io.Long(h, 37 + 2 * group, g.RollTotalColors(0, group));
        io.Long(h, 38 + 2 * group, g.RollTotalColors(1, group));
    }
    io.End(h);
}

// The seat block after its first record; `seat` is known by then.
void PassSeatBlock(RecordPass& io, GameState& g, int seat, ReadStamps& stamps) {
    io.Name(g.PlayerNames(seat));
    std::string autoBetFile = g.AutoBetFileName(seat);
    // Only the local copy is cleared when the script file is gone. The saved game then names no
    // script, while the running game keeps the name it has.
    if (io.Writing() && !FileExists(autoBetFile)) autoBetFile.clear();
    io.StampedName(autoBetFile, stamps.autoBetFile(seat));
    if (!io.Writing()) g.AutoBetFileName(seat) = autoBetFile;
    io.Name(g.AutoBetOutputFileName(seat));
    io.Name(g.SessionsLogFileName(seat));

    CurrencyRecord& s = io.Begin(g.CurrencyBlock);
    io.CurInt(s, 0, g.AllowNegBankroll(seat));
    io.CurInt(s, 1, g.BankrollInitType(seat));
    io.Cur(s, 2, g.BankrollInitAmount(seat));
    // There is one such amount for the whole game, yet each seat block carries it; after a read
    // the value of the last block stands.
    io.Cur(s, 3, g.AtmAmount);
    io.Cur(s, 4, g.BankrollSum(seat));
    io.Cur(s, 5, g.InvestedBankroll(seat));
    // clang-format off
    std::int32_t* const ints[] = {&g.AutoAdjustBetAmounts(seat), &g.AutoTakeFullOdds(seat),
                                  &g.AutoLayFullOdds(seat),      &g.AutoDownPlaceBets(seat),
                                  &g.AutoPassDice(seat),         &g.HandleWinningBets(seat),
                                  &g.HandleLosingBets(seat),     &g.LayBias(seat),
                                  &g.PlaceBias(seat),            &g.DoBias(seat),
                                  &g.DontBias(seat)};
    // clang-format on
    int slot = 6;
    for (std::int32_t* v : ints) io.CurInt(s, slot++, *v);
    io.End(s);

    // No bet has the number 0, so row 0 of these two tables carries the seat's bankroll at the
    // start of the roll and after the last one. Writing puts them in just before the tables go
    // out, and reading takes them out again below.
    if (io.Writing()) {
        g.BetAmountAtRoll(seat, 0) = g.RollStartBankroll(seat);
        g.BetAmountAfterRoll(seat, 0) = g.LastRollBankroll(seat);
    }
    for (auto* table : {&g.BetAmount, &g.BetAmountAtRoll, &g.BetAmountAfterRoll})
        io.MoneyRun(kBetRows, [&](int bet) -> Money& { return (*table)(seat, bet); });
    if (!io.Writing()) {
        g.RollStartBankroll(seat) = g.BetAmountAtRoll(seat, 0);
        g.LastRollBankroll(seat) = g.BetAmountAfterRoll(seat, 0);
    }
    io.MoneyRun(99, [&](int i) -> Money& { return g.ContractBetAmount(seat, i + 1); });
    CurrencyRecord& vig = io.Begin(g.CurrencyBlock);
    // Lay vig in slots 1 to 6 and Buy vig in 7 to 12; slot 0 stays unused.
    for (int k = 1; k <= 6; ++k) {
        io.Cur(vig, k, g.LayBetVig(seat, k));
        io.Cur(vig, 6 + k, g.BuyBetVig(seat, k));
    }
    io.End(vig);
    // Two sets of 100 bets, one after the other. At 32 to a record they take seven records, the
    // last with 8 values.
    io.LongRun(200, 32,
               [&](int i) -> std::int32_t& { return g.BetTrend(seat, 1 + i % 100, i / 100); });

    PassWorking(io, g, g.WorksOnComeOut, seat);
    if (!io.Writing()) ResetBetWorkingStates();
    PassWorking(io, g, g.BetWorkingState, seat);

    for (int stack = 0; stack < kCheckStacks; ++stack) {
        TextRecord& t = io.Begin(g.TextBlock);
        if (io.Writing())
            t.Set(g.CheckStackNames(seat, stack));
        else
            g.CheckStackNames(seat, stack) = t.Text();
        io.End(t);
    }
    io.MoneyRun(kHistorySlots, [&](int i) -> Money& { return g.BRHistory(seat, i); });
    for (auto* table : {&g.BetDecidedStats, &g.BetWonStats, &g.BetLostStats}) {
        // Five columns of 100 bets with 6 values each. For i = 1234 the column is 1234 / 600 = 2,
        // the remainder 34 gives bet 1 + 34 / 6 = 6, and 1234 % 6 = 4 gives item 5.
        io.MoneyRun(5 * 100 * 6, [&](int i) -> Money& {
            return (*table)(Column(seat, i / 600), 1 + (i % 600) / 6, 1 + i % 6);
        });
    }
    io.MoneyRun(
        30, [&](int i) -> Money& { return g.ComeBetMovedTotal(Column(seat, i / 6), 1 + i % 6); });
    CurrencyRecord& moved = io.Begin(g.CurrencyBlock);
    for (int k = 1; k <= 6; ++k) io.Cur(moved, k, g.ComeBetMoved(seat, k));
    io.End(moved);
    // The index runs over all columns, not just this seat's, so each seat block holds the four
    // tables complete and the last block read decides their content.
    for (auto* table : {&g.BeginningBankroll, &g.Bankroll, &g.HighBankroll, &g.LowBankroll})
        io.MoneyRun(kColumns, [&](int c) -> Money& { return (*table)(c); });

    CurrencyRecord& settle = io.Begin(g.CurrencyBlock);
    // Only options 5, 7, 9 and 10 have their operator in the file, in slots 0 to 3. The amounts of
    // options 5 to 12 follow in slots 4 to 11 and the units of options 5 to 10 in slots 12 to 17.
    const int operatorOptions[] = {5, 7, 9, 10};
    for (int i = 0; i < 4; ++i) io.CurInt(settle, i, g.SettleOperator(seat, operatorOptions[i]));
    for (int row = 0; row <= 7; ++row) io.Cur(settle, 4 + row, g.SettleAmount(seat, 5 + row));
    for (int row = 0; row <= 5; ++row) io.Cur(settle, 12 + row, g.SettleUnits(seat, 5 + row));
    io.End(settle);
}

void PassSeatHead(RecordPass& io, GameState& g, std::int32_t& seat) {
    CurrencyRecord& r = io.Begin(g.CurrencyBlock);
    io.CurInt(r, 0, seat);
    // The next lines use the seat number as an index, so it has to be tested here and not with the
    // other checks of the seat.
    if (!io.Writing()) Require(InRange(seat, 1, 8));
    io.Cur(r, 1, g.TotalOnTable(seat));
    io.CurInt(r, 2, g.AutoBetActive(seat));
    io.CurInt(r, 3, g.AutoBetActiveLogged(seat));
    // The four stacks use slots 6 to 9; slots 4 and 5 stay unused.
    for (int slot = 1; slot <= 4; ++slot) io.CurInt(r, 5 + slot, g.RailStacks(seat, slot));
    io.End(r);
}

void PassChipList(RecordPass& io, GameState& g) {
    IntegersRecord& r = g.IntegerBlock;
    // Must have passed CheckRecord11 before a read gets here, because it bounds the loop and
    // indexes the list.
    const int count = g.ChipListCount;
    for (int row = 1; row <= count; ++row) {
        // A record holds 25 chips of five values each. Row 26 has place 0 again and begins the
        // next record, and the last row closes a record that is not full. An empty list makes no
        // record.
        const int place = (row - 1) % 25;
        if (place == 0) io.Begin(r);
        ChipDisplayEntry& e = g.ChipList(row);
        io.Int16(r, 5 * place, e.seat);
        io.Int16(r, 5 * place + 1, e.bet);
        io.Int16(r, 5 * place + 2, e.check);
        io.Int16(r, 5 * place + 3, e.x);
        io.Int16(r, 5 * place + 4, e.y);
        if (place == 24 || row == count) io.End(r);
    }
}

std::string NameOf(const std::string& path) {
    std::string copy = path;
    return FileNameFromPath(copy);
}

// ---- Writing -------------------------------------------------------------------

void WriteGame(RecordPass& io, GameState& g, bool defaultGame) {
    // StampedName fills a stamp only when reading, so these stay empty and serve just as
    // arguments.
    ReadStamps unused;
    // The file holds one block for every named seat, and its count says how many.
    g.PlayerCount = 0;
    for (int seat = 1; seat <= 8; ++seat)
        if (!g.PlayerNames(seat).empty()) ++g.PlayerCount;
    NameRecord& header = io.Begin(g.NameBlock);
    header.SetText(kGameFileHeader);
    header.SetStamp("");
    io.End(header);
    PassRecord2(io, g, true);
    PassRecord3(io, g);
    PassRecord4(io, g);
    PassFolders(io, g);
    PassRecord11(io, g);

    std::string diceRollFile = g.DiceRollFileName;
    io.StampedName(diceRollFile, unused.diceRollFile);
    io.Name(g.PopupRollFileName);
    std::string probabilityFile;
    // Changed probabilities are stored in a file only along with the default game. Any other game
    // with unsaved changes names no probability file, and neither does one whose file no longer
    // exists.
    if (g.ProbChanged != 0) {
        if (defaultGame) {
            SaveProbabilityFile(g.ProgramFolder + "default.prb");
            probabilityFile = g.ProbFileName;
        }
    } else if (FileExists(g.ProbFileName)) {
        probabilityFile = g.ProbFileName;
    }
    io.StampedName(probabilityFile, unused.probabilityFile);
    std::string eventsLog = FileExists(g.EventsLogFileName) ? g.EventsLogFileName : "";
    io.StampedName(eventsLog, unused.eventsLog);

    PassRecord16(io, g);
    std::int32_t rngType = g.RngType;
    PassRecord17(io, g, rngType);
    PassRecord18(io, g);
    PassComps(io, g);
    PassPayoffs(io, g);
    PassColours(io, g);
    PassWorking(io, g, g.WorksOnComeOut, 0);
    PassStatistics(io, g);
    PassRecord424(io, g);
    // The tag is text, and Val and CLng turn it into the number for the record. Reading builds the
    // text again in CheckRecords424To426.
    std::int32_t enterBet = CLng(Val(g.MainWindow.EnterBetTag));
    PassRecord426(io, g, enterBet);
    PassRecords427To430(io, g);

    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        // A seat without a name leaves no block, so blocks and seats do not match by number: with
        // players at 2 and 5 the file has two blocks, and the head of each says which seat it is
        // for.
        if (g.PlayerNames(seat).empty()) continue;
        PassSeatHead(io, g, seat);
        PassSeatBlock(io, g, seat, unused);
    }
    PassChipList(io, g);
}

// ---- Reading -------------------------------------------------------------------

void ShowOpenMessage(const std::string& text, const std::string& title, int options) {
    ShowMessage(text, title, 105, options);
}

std::string UnableTitle() { return GameLangText(55); }

// Checks and corrections of the values just read, record by record.
void CheckRecord11(const GameState& g) {
    // Runs straight after its record, since several of these values steer the rest of the read:
    // PlayerCount sets the number of seat blocks and ChipListCount the length of the chip list.
    Require(InRange(g.PlayerCount, 0, 8));
    Require(InRange(g.SelectedPlayer, 0, 8));
    Require(InRange(g.Shooter, 0, 8));
    Require(InRange(g.LastShooter, 0, 8));
    Require(g.OriginalShooter <= 8);
    // A point is either 0, for none, or one of the six box numbers; 7 or 11 would be refused.
    for (int point : {g.Point, g.PointBeforeRoll})
        Require(point == 0 || point == 4 || point == 5 || point == 6 || point == 8 || point == 9 ||
                point == 10);
    Require(InRange(g.Die1, 1, 6) && InRange(g.Die2, 1, 6));
    Require(g.SharpShooterPoints >= 0 && g.RideTheLinePasses >= 0);
    Require(InRange(g.ChipListCount, 0, kChipListRows));
    for (int seat : {g.LastCSPlayer, g.ConfigurePlayer, g.LastBankrollPlayer, g.AutoBetEditPlayer,
                     g.SessionsPlayer, g.LastBetTrendsPlayer})
        Require(InRange(seat, 0, 8));
}

void CheckRecord17(GameState& g) {
    // Simple preferences such as tips, language, font size and sounds are brought back into range.
    // Styles, tool and print colours outside their range refuse the whole file instead.
    if (!InRange(g.InfoTips, 0, 4)) g.InfoTips = 0;
    if (!InRange(g.Language, 0, 5)) g.Language = 0;
    if (g.BaseFontSize < 9) g.BaseFontSize = 9;
    if (g.BaseFontSize > 13) g.BaseFontSize = 13;
    Require(InRange(g.CheckStyle, 1, 7) && InRange(g.DiceStyle, 1, 5));
    const int tool = g.SelectedTool;
    Require(InRange(tool, 0, 5) || InRange(tool, 7, 10) || InRange(tool, 990, 992));
    for (int colour : {g.PrintPositiveColor, g.PrintNegativeColor, g.PrintHighlightColor})
        Require(InRange(colour, 0, 15));
    const auto count = [](const std::vector<std::string>& list) {
        // Gives the highest valid index. An empty list gives -1, so any number read is then out of
        // range and becomes 0. The cast comes before the subtraction because an unsigned 0 less 1
        // would be a huge number.
        return static_cast<long long>(list.size()) - 1;
    };
    if (!InRange(g.StickPersonVoice, 0, count(g.StickPersonVoices))) g.StickPersonVoice = 0;
    if (!InRange(g.DiceSound, 0, count(g.DiceSoundFiles))) g.DiceSound = 0;
    if (g.CheckSound < 0) g.CheckSound = 0;
    if (g.WinSound < 0) g.WinSound = 0;
    SetStickCallSounds();
}

void CheckRecords424To426(GameState& g, std::int32_t enterBet) {
    for (int period :
         {g.LastRollTotalsHand, g.HandsHandChoice, g.SummaryHandChoice, g.LastBetResultsHand})
        Require(InRange(period, 0, 4));
    Require(InRange(g.LastBetTrendsTopBet, 0, 100));
    MainWindowState& w = g.MainWindow;
    // Any value other than 0 becomes -1, the form in which the program stores a tick.
    for (Flag* check : {&w.mnuAutoSize, &w.mnuKeyInBetAmounts, &w.mnuDisplayBetAmounts})
        *check = *check != 0 ? -1 : 0;
    // Allows bets 1 to 83 and the four rail stacks 101 to 104. Anything else becomes 1 before the
    // number is used to look up a chip spot.
    if (!(InRange(enterBet, 1, 83) || InRange(enterBet, 101, 104))) enterBet = 1;
    w.EnterBetTag = std::to_string(enterBet);
    // With no player selected there is no spot to look up, and the box keeps its place.
    if (g.SelectedPlayer > 0) {
        w.EnterBetLeft = static_cast<float>(g.ChipSpotX(g.SelectedPlayer, enterBet) - 11);
        w.EnterBetTop = static_cast<float>(g.ChipSpotY(g.SelectedPlayer, enterBet) - 11);
    }
    w.EnterBetVisible = w.mnuKeyInBetAmounts;
    Require(InRange(g.PropBetsLayout, 1, 4));
    w.mnuStatusView.Fill(0);
    // Layout 94 ticks the first entry and 98 the fifth, so 95 ticks index 1. All ticks were
    // cleared just before, so at most one is set; a layout outside the range leaves none.
    if (InRange(g.StatusBoxLayout, 94, 98)) w.mnuStatusView(g.StatusBoxLayout - 94) = -1;
    if (!InRange(g.StatusBoxSizeIndex, 0, 3)) g.StatusBoxSizeIndex = 2;
    // The anchor is not in the file and starts at the next roll.
    g.RollFileAnchor = g.RollFileNextRoll;
    // Dice roll file settings out of range take their start-up values.
    if (!InRange(g.RecorderMode, 0, 2)) g.RecorderMode = 0;
    if (!InRange(g.RollEntryMode, 0, 1)) g.RollEntryMode = 1;
    if (!InRange(g.RollListAutoScroll, 0, 3)) g.RollListAutoScroll = 2;
    if (!InRange(g.RollListFontSize, 0, 200)) g.RollListFontSize = 0;
    if (g.RollListColumns < 1) g.RollListColumns = 1;
    // The value just read is dropped: a game never opens with automatic printing on.
    g.BankrollAutoPrint = 0;
    Require(InRange(g.BRHistoryPos, 0, kHistorySlots - 1));
    g.LastBRGraphAverageRolls = std::clamp(g.LastBRGraphAverageRolls, 0, kHistorySlots - 1);
    g.CheckStacksScroll = std::clamp(g.CheckStacksScroll, 0, kCheckStacks - 1);
    g.LastRollFreqsOutcome = std::clamp(g.LastRollFreqsOutcome, 0, kRollEvents - 1);
    for (int i = 0; i <= 4; ++i) Require(g.Textures(i) <= 15);
    Require(InRange(g.Spotlight, 0, 3));
}

void CheckRecords428To429(GameState& g) {
    for (int seat = 1; seat <= 8; ++seat) {
        for (Flag* f : {&g.AllowReset(seat), &g.AllowAct4Others(seat), &g.AllowActProb(seat)})
            *f = *f != 0 ? -1 : 0;
    }
    // The order matters, since the base scale falls back to the scale already corrected here. If
    // both were read as 0, both become 0.2.
    if (g.LastBRGraphScale <= Money()) g.LastBRGraphScale = Money::FromDouble(0.2);
    if (g.LastBRGraphBaseScale <= Money()) g.LastBRGraphBaseScale = g.LastBRGraphScale;
    // The delay is held between 0 and 300 rather than refusing the file.
    if (g.AutoRollDelay < Money()) g.AutoRollDelay = Money();
    if (g.AutoRollDelay > Money::FromWhole(300)) g.AutoRollDelay = Money::FromWhole(300);
}

void CheckSeat(GameState& g, int seat) {
    for (int slot = 1; slot <= 4; ++slot) Require(InRange(g.RailStacks(seat, slot), 100, 199));
    Require(InRange(g.BankrollInitType(seat), 0, 2));
    Require(InRange(g.AutoAdjustBetAmounts(seat), 0, 2));
    Require(InRange(g.HandleWinningBets(seat), 0, 7) && InRange(g.HandleLosingBets(seat), 0, 7));
    for (int bias : {g.LayBias(seat), g.PlaceBias(seat), g.DoBias(seat), g.DontBias(seat)})
        Require(InRange(bias, 0, 2));
    // Takes the sign off this one amount, so -50 becomes 50. It has to come before the loop below,
    // which sets negative amounts to 0.
    g.SettleAmount(seat, 5) =
        g.SettleAmount(seat, 5) < Money() ? -g.SettleAmount(seat, 5) : g.SettleAmount(seat, 5);
    for (int option = 5; option <= 12; ++option) {
        if (!InRange(g.SettleOperator(seat, option), 0, 3)) g.SettleOperator(seat, option) = 0;
        if (g.SettleAmount(seat, option) < Money()) g.SettleAmount(seat, option) = Money();
        // Units must be 0 to 6; a value outside that becomes 0 and the file is still accepted.
        if (g.SettleUnits(seat, option) < Money() ||
            g.SettleUnits(seat, option) > Money::FromWhole(6))
            g.SettleUnits(seat, option) = Money();
    }
}

void CheckChipList(const GameState& g) {
    for (int row = 1; row <= g.ChipListCount; ++row) {
        const ChipDisplayEntry& e = g.ChipList(row);
        // Tests the rows after the whole list has been read, and before anything draws from them.
        Require(InRange(e.seat, 1, 8) && InRange(e.bet, 0, 200) && InRange(e.check, 0, 6));
    }
}

// The bet units follow the payoffs just read. Payoffs whose units no amount can hold
// (a table unit near the largest amount) keep the units the game had: the game opens
// all the same, and the error is recorded.
void ComputeUnitsOfReadPayoffs(GameState& g) {
    std::array<Money, 101> units;
    // Copied beforehand, because ComputeBetUnits may have replaced some of the units by the time
    // it throws.
    for (int bet = 0; bet <= 100; ++bet) units[bet] = g.Payoffs(MinimumUnit, bet);
    try {
        ComputeBetUnits();
    } catch (const RunTimeError& e) {
        RecordError(e, "Open Game");
        for (int bet = 0; bet <= 100; ++bet) g.Payoffs(MinimumUnit, bet) = units[bet];
    }
}

struct ReadResult {
    // What the read finds out but may not act on yet. OpenGameBytes uses it only once the whole
    // file has been accepted.
    ReadStamps stamps;
    std::int32_t rngType = 0;
    bool newerLayout = true;
};

// Reads every record into the game state, checking as it goes. Raises on a damaged
// file; the caller puts the previous game back.
void ReadGame(const RecordFileReader& in, GameState& g, bool defaultGame, ReadResult& result) {
    RecordPass io(g, in);
    NameRecord& header = io.Begin(g.NameBlock);
    const std::string text = header.RawText();
    result.newerLayout = text.find(kGameFileHeader) != std::string::npos;

    io.SkipOnRead(3);  // records 2 to 4 are read last
    PassFolders(io, g);
    PassRecord11(io, g);
    CheckRecord11(g);
    // Not in the file. It follows from the two dice, which CheckRecord11 has just held to 1 to 6.
    g.DiceTotal = g.Die1 + g.Die2;
    // The factor is pi / 180, which turns degrees into radians; an angle of 90 gives a cosine of
    // about 0 and a sine of 1. Both are kept so that they match the angle just read.
    g.TableCos = std::cos(g.TableAngle * 0.017453292519943278);
    g.TableSin = std::sin(g.TableAngle * 0.017453292519943278);

    io.StampedName(g.DiceRollFileName, result.stamps.diceRollFile);
    // An older file has no record for this name. Leaving the read out keeps the record number in
    // step, so the records that follow sit one place earlier in such a file.
    if (result.newerLayout) {
        io.Name(g.PopupRollFileName);
    } else {
        g.PopupRollFileName.clear();
    }
    g.PopupRollFileOn = g.PopupRollFileName.empty() ? 0 : -1;
    io.StampedName(result.stamps.probabilityFileName, result.stamps.probabilityFile);
    std::string eventsLog;
    io.StampedName(eventsLog, result.stamps.eventsLog);
    g.EventsLogFileName = eventsLog;

    PassRecord16(io, g);
    PassRecord17(io, g, result.rngType);
    CheckRecord17(g);
    PassRecord18(io, g);
    PassComps(io, g);
    for (int i = 1; i <= 5; ++i) {
        // One value of 0 or less is enough to replace all five, and the search can stop there.
        if (g.ChipDenomination(i) <= Money()) {
            SetCheckDenominations();
            break;
        }
    }
    PassPayoffs(io, g);
    RestoreFireRowZero();
    // Needs the payoffs just read, so it can't come before PassPayoffs.
    ComputeUnitsOfReadPayoffs(g);
    PassColours(io, g);
    PassWorking(io, g, g.WorksOnComeOut, 0);
    PassStatistics(io, g);
    PassRecord424(io, g);
    std::int32_t enterBet = 0;
    PassRecord426(io, g, enterBet);
    PassRecords427To430(io, g);
    // Besides its own records this tests the textures and the spotlight, so the colours must have
    // been read as well.
    CheckRecords424To426(g, enterBet);
    CheckRecords428To429(g);

    // An empty name marks a seat not read yet, so the names of the previous game have to go before
    // the first block.
    for (int seat = 1; seat <= 8; ++seat) g.PlayerNames(seat).clear();
    int seated = 0;
    for (int block = 0; block < g.PlayerCount; ++block) {
        std::int32_t seat = 0;
        PassSeatHead(io, g, seat);
        Require(g.PlayerNames(seat).empty());  // each seat once
        PassSeatBlock(io, g, seat, result.stamps);
        // A block without a name is refused. Otherwise the seat would still look unread, and a
        // second block for it would pass the test above.
        Require(!g.PlayerNames(seat).empty());
        CheckSeat(g, seat);
        ++seated;
    }
    g.PlayerCount = seated;
    for (int seat = 1; seat <= 8; ++seat) {
        g.MainWindow.StatusVisible(seat) = g.PlayerNames(seat).empty() ? 0 : -1;
    }
    PassChipList(io, g);
    CheckChipList(g);

    // This table is not in the file; it starts as a copy of the working states just read.
    for (int seat = 1; seat <= 8; ++seat)
        for (int bet = 1; bet <= 93; ++bet)
            g.BetWorkingAfterRoll(seat, bet) = g.BetWorkingState(seat, bet);

    // The window records, by their fixed numbers.
    RecordPass windows(g, in);
    // Passing over the header brings the second pass to record 2. An ordinary game takes just the
    // status box places from it, while the default game also brings back its windows and saved
    // views.
    windows.SkipOnRead(1);
    PassRecord2(windows, g, defaultGame);
    if (defaultGame) {
        PassRecord3(windows, g);
        PassRecord4(windows, g);
    }
}

// On this system file names differ by letter case, so only "default.crp" itself is the
// default game.
bool IsDefaultGameName(const std::string& name) { return name == "default.crp"; }

// A path read from a game file names a file the game will write to later. It is kept
// only when that file is of the expected kind: a sessions log carries its header; an
// events log is the program folder's own or has its line index beside it.
bool IsSessionsLog(const std::string& path) {
    // Any read error means no: a missing file, a folder or a file without a first record all give
    // false, and the caller falls back to the standard log.
    try {
        const RecordFileReader reader(ReadFileBytes(path, kRecordSize));
        NameRecord header;
        reader.Read(1, header);
        return header.RawText().find("Kestrova Sessions Log") != std::string::npos;
    } catch (const RunTimeError&) {
        return false;
    }
}

bool IsEventsLog(const std::string& path) {
    if (!FileExists(path)) return false;
    // The program's own log is accepted even without an index beside it. Any other file needs one,
    // and nothing else may stand where that index goes.
    if (path == gs().ProgramFolder + "Events Log.txt") return true;
    return FileExists(EventsLogIndexFor(path)) && !EventsLogIndexInTheWay(path);
}

// Reads a seat's auto-bet file; false when it could not be read.
bool ReadAutoBets(int seat, const std::string& path) {
    // An exception is recorded and then counts like a plain failure, so one bad script doesn't
    // stop the opening of the game.
    try {
        return OpenAutoBets(seat, path);
    } catch (const std::exception& e) {
        RecordError(e, "Open Game");
        return false;
    }
}

// The effects of an opened game outside the state: named files, notices, scripts,
// generator and the windows. Runs only after the whole file was read and checked.
void ReopenNamedFiles(const ReadResult& result, const std::string& previousEventsLog,
                      bool& rollFileLost) {
    GameState& g = gs();
    // The state already names the new game's roll file here, so the one in use is closed first.
    CloseDiceRollFile();
    if (!g.DiceRollFileName.empty()) {
        const std::string name = g.DiceRollFileName;
        if (!FileExists(name)) {
            ShowOpenMessage(
                "The following Dice Roll file (that was in use when this game "
                "was saved) was not found:\r\r" +
                    name,
                "Missing Dice Roll File", MsgFlags::OK);
            // The name is dropped so that nothing tries to open the missing file later.
            g.DiceRollFileName.clear();
            rollFileLost = true;
        } else {
            // The file itself opens on its first read or write.
            if (FileDateTimeText(name) != result.stamps.diceRollFile) {
                ShowOpenMessage(
                    "The following Dice Roll file (that was in use when this game "
                    "was saved) has been changed:\r\r" +
                        name,
                    "Altered Dice Roll File", MsgFlags::OK);
                // The name stays, but the saved roll numbers need no longer fit the changed file.
                // OpenGameBytes therefore starts them afresh, as for a missing one.
                rollFileLost = true;
            }
        }
    }

    const std::string prob = result.stamps.probabilityFileName;
    if (!prob.empty()) {
        const std::string full = ProbabilityFilePath(prob);
        const std::string missing =
            "The following Probability file (that was in use when this game "
            "was saved) was not found:\r\r" +
            full;
        int loaded = 0;
        bool missingFile = !FileExists(full);
        if (!missingFile) {
            try {
                loaded = LoadProbabilityFile(full);
            } catch (const RunTimeError& e) {
                RecordError(e, "Open Game");
                // A file that is there but fails to load gets the same notice as a missing one;
                // the cause goes into the error record.
                missingFile = true;
            }
        }
        if (missingFile) {
            ShowOpenMessage(missing, "Missing Probability File", MsgFlags::OK);
        } else if (loaded != 0 && FileDateTimeText(full) != result.stamps.probabilityFile) {
            ShowOpenMessage(
                "The following Probability file (that was in use when this game "
                "was saved) has been changed:\r\r" +
                    full,
                "Altered Probability File", MsgFlags::OK);
        }
    }

    FlushEventsLog();
    CallHook(hooks().CloseEventsLog);
    // Four outcomes: no name takes the program folder's log; a file whose index would overwrite
    // something else leaves the log in use; a file that is no events log gives a notice and the
    // program folder's log; otherwise the saved name stands.
    if (g.EventsLogFileName.empty()) {
        g.EventsLogFileName = g.ProgramFolder + "Events Log.txt";
    } else if (FileExists(g.EventsLogFileName) && EventsLogIndexInTheWay(g.EventsLogFileName)) {
        // Its index would replace a file of another kind: the log in use stays.
        ShowOpenMessage(
            "The following Events Log (that was open when this game was saved) can't be used:\r\r" +
                DoubleAmpersands(g.EventsLogFileName) + "\r\r" +
                EventsLogIndexInTheWayText(g.EventsLogFileName) +
                "\r\rThe events log in use stays " + DoubleAmpersands(previousEventsLog) + ".",
            UnableTitle(), MsgFlags::OK);
        g.EventsLogFileName = previousEventsLog;
    } else if (!IsEventsLog(g.EventsLogFileName)) {
        ShowOpenMessage(
            "The following Events Log (that was open when this game "
            "was saved) was not found.\r\r" +
                g.EventsLogFileName,
            "Missing Events Log", MsgFlags::OK);
        g.EventsLogFileName = g.ProgramFolder + "Events Log.txt";
    }

    for (int seat = 1; seat <= 8; ++seat) {
        if (g.PlayerNames(seat).empty()) continue;
        const std::string player = g.PlayerNames(seat);
        const std::string script = g.AutoBetFileName(seat);
        // Kept aside and put back after the script has been read or cleared, so the saved output
        // name stands whichever branch runs.
        const std::string output = g.AutoBetOutputFileName(seat);
        if (script.empty()) {
            ClearAutoBetScript(seat);
        } else if (!FileExists(script)) {
            ShowOpenMessage(player + "'s auto-bet file was not found:\r\r" + script,
                            "Auto-Bet File Not Found", MsgFlags::OK);
            ClearAutoBetScript(seat);
        } else if (!ReadAutoBets(seat, script)) {
            ShowOpenMessage("An error occurred while attempting to load " + player +
                                "'s auto-bet file:\r\r" + script,
                            UnableTitle(), MsgFlags::OK);
            ClearAutoBetScript(seat);
        } else if (FileDateTimeText(script) != result.stamps.autoBetFile(seat)) {
            ShowOpenMessage(player + "'s auto-Bet file has been changed:\r\r" + script,
                            "Auto-Bet File Changed", MsgFlags::OK);
        }
        g.AutoBetOutputFileName(seat) = output;

        const std::string log = g.SessionsLogFileName(seat);
        const std::string standard = SessionsLogPath(g.ProgramFolder, player);
        // The standard path for the player is accepted without a look at the file. Any other path
        // must lead to a file with the log's header, or the standard one takes its place.
        if (log != standard && !IsSessionsLog(log)) {
            ShowOpenMessage(
                "The following Sessions Log for " + player + " was not found: \r\r" + log + "\r\r" +
                    (FileExists(standard)
                         ? "The following existing Sessions Log will be opened instead:"
                         : "The following new Sessions Log will be created and opened instead:") +
                    "\r\r" + standard,
                "Sessions Log Not Found", MsgFlags::OK);
            g.SessionsLogFileName(seat) = standard;
        }
    }
}

// The result is always false, so a caller can record, report and return in one statement.
bool FailOpen(const std::string& path, const std::exception& e) {
    RecordError(e, "Open Game");
    ShowOpenMessage("An error occurred while attempting to open:\r\r" + DoubleAmpersands(path) +
                        "\r\rIt may be corrupted or not a true Kestrova game file. \r\r"
                        "Check path, filename, or device.",
                    UnableTitle(), MsgFlags::OK | MsgFlags::IconStop);
    return false;
}

}  // namespace

std::vector<unsigned char> GameFileBytes() {
    RecordPass io(gs());
    // Passing false keeps this free of side effects on disk, as only the default game stores
    // changed probabilities. PlayerCount is still counted anew.
    WriteGame(io, gs(), false);
    return io.Out().Bytes();
}

void SaveGame(std::string& path) {
    // The caller's own string is trimmed, so it sees the path that was really used.
    path = Trim(path);
    GameState& g = gs();
    const std::string name = NameOf(path);
    const bool defaultGame = IsDefaultGameName(name);
    RecordPass io(g);
    // The records are gathered in memory first. An error on the way, such as a value too large for
    // a 16-bit slot, leaves before Commit and so before the file is written.
    WriteGame(io, g, defaultGame);
    io.Out().Commit(path);
    if (defaultGame) {
        // The default game has no name of its own, so neither the caption nor GameFileName shows
        // one. All this follows Commit, and a failed save leaves the name and the change mark as
        // they were.
        g.MainWindow.Caption = "Kestrova";
        g.GameFileName.clear();
    } else {
        g.MainWindow.Caption = "Kestrova (" + name + ")";
        g.GameFileName = path;
    }
    g.GameChanged = 0;
}

bool OpenGameBytes(std::vector<unsigned char> bytes, const std::string& gamePath) {
    std::string path = Trim(gamePath);
    const RecordFileReader in(std::move(bytes));
    try {
        NameRecord header;
        in.Read(1, header);
        const std::string text = header.RawText();
        // Two separate refusals: a file without the program's name is no game file at all, while
        // one with the name but another format text comes from a version that can't be read.
        // Neither has touched the state yet.
        if (text.find("Kestrova") == std::string::npos) {
            ShowOpenMessage(DoubleAmpersands(path) + "\r\rThis is not a Kestrova game file.",
                            UnableTitle(), MsgFlags::OK | MsgFlags::IconStop);
            return false;
        }
        if (text.find(kOlderHeader) == std::string::npos) {
            ShowOpenMessage(DoubleAmpersands(path) +
                                "\r\rThis file appears to be from an incompatible version.",
                            UnableTitle(), MsgFlags::OK | MsgFlags::IconStop);
            return false;
        }
    } catch (const RunTimeError& e) {
        return FailOpen(path, e);
    }

    std::string pathCopy = path;
    const std::string name = FileNameFromPath(pathCopy);
    const bool defaultGame = IsDefaultGameName(name);

    // Read into the live state with the previous game kept aside; a damaged file puts
    // the previous game back whole. The copy is kept in one state from open to open: a
    // new 1.2 MB state for each (mapped and cleared anew) cost more than reading most
    // files where games are opened one after another (the tests, the reader's fuzzing).
    ReadResult result;
    static GameState previous;
    previous = gs();
    try {
        ReadGame(in, gs(), defaultGame, result);
    } catch (const std::exception& e) {
        gs() = previous;
        return FailOpen(path, e);
    }
    // Copied out because the static state is overwritten by the next open, while the notices below
    // still need the name.
    const std::string previousEventsLog = previous.EventsLogFileName;

    GameState& g = gs();
    bool rollFileLost = false;
    // The window text colours follow the game's window backgrounds before the notices of
    // the named files are shown on them.
    CallHook(hooks().SetContrastColors);
    ReopenNamedFiles(result, previousEventsLog, rollFileLost);
    // Only now does the generator type read from the file take effect.
    SelectGameGenerator(result.rngType);
    // Sizing the boxes arranges them; then they take the places the file holds.
    const Array1<float, kSeats> lefts = g.MainWindow.StatusLeft, tops = g.MainWindow.StatusTop;
    CallHook(hooks().StatusBoxSizeClick, g.StatusBoxSizeIndex);
    g.MainWindow.StatusLeft = lefts;
    g.MainWindow.StatusTop = tops;

    if (defaultGame) {
        g.MainWindow.Caption = "Kestrova";
        g.GameFileName.clear();
    } else {
        g.MainWindow.Caption = "Kestrova (" + name + ")";
        g.GameFileName = path;
    }
    // Set for a missing and for a changed roll file. Next roll 1 with last roll 0 describes an
    // empty list, and mode 0 is the start-up value.
    if (rollFileLost) {
        g.RollFileNextRoll = 1;
        g.RollFileLastRoll = 0;
        g.RollFileAnchor = 1;
        g.RecorderMode = 0;
    }
    CallHook(hooks().DrawRecorderState);
    CallHook(hooks().SetSpot90Positions);
    // The default game has just read the main window's place from record 2, so only other games
    // fit the table here.
    if (!defaultGame && g.MainWindow.mnuAutoSize != 0) CallHook(hooks().AutoSizeTable);
    // A RestoreWindows hook takes over for both kinds of game. Without one, only an ordinary game
    // has its open windows loaded again.
    if (hooks().RestoreWindows) {
        hooks().RestoreWindows(defaultGame);
    } else if (!defaultGame) {
        ReloadOpenForms();
    }
    // The scripts have just been replaced, so an earlier compilation no longer counts.
    g.AutoBetsCompiled = 0;
    CallHook(hooks().DrawTable);
    // Cleared at the end, so a change mark set by one of the steps above does not survive the
    // opening.
    g.GameChanged = 0;
    return true;
}

bool OpenGame(const std::string& gamePath) {
    const std::string path = Trim(gamePath);
    std::vector<unsigned char> bytes;
    try {
        bytes = ReadFileBytes(path, kLargestGameFile);
    } catch (const RunTimeError& e) {
        RecordError(e, "Open Game");
        // Tells a wrong path from a file that exists but can't be read, since only the second
        // message gives the cause.
        if (e.number() == ErrorNumber::FileNotFound || e.number() == ErrorNumber::PathNotFound) {
            ShowOpenMessage(DoubleAmpersands(path) +
                                "\r\r"
                                "File not found.\r\rCheck path, filename, or device.",
                            "Game File Not Found", MsgFlags::OK | MsgFlags::IconStop);
        } else {
            // There, but a folder, a pipe, a device or a file that may not be read.
            ShowOpenMessage("An error occurred while attempting to open:\r\r" +
                                DoubleAmpersands(path) + "\r\rThe file could not be read: " +
                                e.description() + ".\r\rCheck path, filename, or device.",
                            UnableTitle(), MsgFlags::OK | MsgFlags::IconStop);
        }
        return false;
    }
    // The bytes are handed over, not copied. From here on the path serves for the name, the
    // caption and the messages; the game file is not read a second time.
    return OpenGameBytes(std::move(bytes), path);
}

}  // namespace kv
