// Where each value of the game stands in the game file: record by record and slot by
// slot, as the file format lays them out. Reader and writer share one pass over the
// records, so a value in a wrong slot would still come back; these tests look at the
// bytes.
#include <functional>
#include <string>
#include <vector>

#include "game/game_file.h"
#include "state/records.h"
#include "state_fixture.h"

namespace kv {
namespace {

using GameFileMap = test::FreshGame;

// Fetches one whole record of type R from the written bytes by its number in the file. The caller
// has to name the type that fits the record, since the number alone does not tell whether its 256
// bytes hold longs, Money values, singles, 16-bit integers or text. Records are counted from 1, so
// record 430 ends at byte 110080.
template <typename R>
R MapRecord(const std::vector<unsigned char>& bytes, long long number) {
    // The record is made empty first and then filled by the reader, so R has to be
    // default-constructible and a type that Read accepts.
    R record;
    RecordFileReader(bytes).Read(number, record);
    return record;
}

// One place in the map: the record, the slot in it counted from 0, and the game value that belongs
// there. The pointer leads into the live game, because ExpectInPlace writes through it before the
// game is saved.
struct LongSlot {
    long long record;
    int slot;
    std::int32_t* value;
};
// Exactly one of the two pointers is set. ExpectInPlace tests only money and follows whole
// whenever money is null, so a row with both null would crash the test.
struct MoneySlot {  // a Money value, or a whole number stored as Money
    long long record;
    int slot;
    Money* money;
    std::int32_t* whole;
};
// Follows the same rule as MoneySlot: one pointer set, the other null. ExpectInPlace tests single
// and otherwise follows whole.
struct FloatSlot {  // a float, or a whole number stored as a float
    long long record;
    int slot;
    float* single;
    std::int32_t* whole;
};

// Gives every listed value a number of its own, writes the game and finds each number
// where the map puts it.
void ExpectInPlace(const std::vector<LongSlot>& longs, const std::vector<MoneySlot>& monies,
                   const std::vector<FloatSlot>& floats) {
    // The running number goes through longs, monies and floats in that order, and the checks below
    // count again in the same order instead of keeping a list of what was given out. A value may
    // stand in the lists only once: a second row would overwrite the first number, and the first
    // row's check would fail.
    int next = 101;
    for (const LongSlot& s : longs) *s.value = next++;
    // A Money value gets a raw amount ending in 1, a whole number the plain count. With four
    // decimals to a Money, 101 gives raw 101001, or 10.1001, while a whole 101 is stored as raw
    // 1010000. The two kinds can therefore never be equal, and the last decimal has to survive the
    // writing too.
    for (const MoneySlot& s : monies) {
        if (s.money)
            *s.money = Money::FromRaw(1000 * next++ + 1);
        else
            *s.whole = next++;
    }
    // A quarter is exact in binary, so 101.25 goes into a single and comes back without rounding
    // and the checks can compare for equality. The fraction also shows that a float field is not
    // cut down to a whole number.
    for (const FloatSlot& s : floats) {
        if (s.single)
            *s.single = static_cast<float>(next++) + 0.25f;
        else
            *s.whole = next++;
    }
    // The bytes are taken once, after all three lists have been filled, so each check looks at the
    // same written game.
    const std::vector<unsigned char> bytes = GameFileBytes();
    // Starts the count over for the checks. This start and the one above must stay the same, or
    // each expectation is off by the difference.
    next = 101;
    for (const LongSlot& s : longs)
        EXPECT_EQ(MapRecord<LongsRecord>(bytes, s.record).Get(s.slot), next++)
            << "record " << s.record << " slot " << s.slot;
    for (const MoneySlot& s : monies) {
        // The expected value has to follow the same formula as the one given out above. The count
        // is used in both branches, so it moves on in a separate step afterwards.
        const Money expected = s.money ? Money::FromRaw(1000 * next + 1) : Money::FromWhole(next);
        ++next;
        EXPECT_EQ(MapRecord<CurrencyRecord>(bytes, s.record).Get(s.slot), expected)
            << "record " << s.record << " slot " << s.slot;
    }
    for (const FloatSlot& s : floats) {
        // A whole number is expected without the quarter: for 101 the slot holds 101.25 from a
        // float field and 101.0 from a whole one.
        const float expected = static_cast<float>(next) + (s.single ? 0.25f : 0.0f);
        ++next;
        EXPECT_EQ(MapRecord<SinglesRecord>(bytes, s.record).Get(s.slot), expected)
            << "record " << s.record << " slot " << s.slot;
    }
}

TEST_F(GameFileMap, WindowRecords) {
    // Covers records 2 and 3, which hold singles, and record 4, which holds longs. ExpectInPlace
    // leaves its numbers in the game, which does no harm here as nothing is read from it
    // afterwards.
    GameState& g = gs();
    MainWindowState& w = g.MainWindow;
    // A window's open flag or count is a whole number stored as a float, so it fills the last
    // column, while its position and size fill the third. The slots are not all consecutive: the
    // AutoPlay form has no height and width rows, so after slot 12 the list goes on at 15.
    std::vector<FloatSlot> floats = {
        {2, 0, nullptr, &w.WindowState},
        {2, 1, &w.Top, nullptr},
        {2, 2, &w.Left, nullptr},
        {2, 3, &w.Height, nullptr},
        {2, 4, &w.Width, nullptr},
        {2, 5, nullptr, &g.DiceRollFilesFormOpen},
        {2, 6, &g.DiceRollFilesFormTop, nullptr},
        {2, 7, &g.DiceRollFilesFormLeft, nullptr},
        {2, 8, &g.DiceRollFilesFormHeight, nullptr},
        {2, 9, &g.DiceRollFilesFormWidth, nullptr},
        {2, 10, nullptr, &g.AutoPlayFormOpen},
        {2, 11, &g.AutoPlayFormTop, nullptr},
        {2, 12, &g.AutoPlayFormLeft, nullptr},
        {2, 15, nullptr, &g.AutoBetFormOpen},
        {2, 16, &g.AutoBetFormTop, nullptr},
        {2, 17, &g.AutoBetFormLeft, nullptr},
        {2, 18, &g.AutoBetFormHeight, nullptr},
        {2, 19, &g.AutoBetFormWidth, nullptr},
        {2, 20, nullptr, &g.RYONFormOpen},
        {2, 21, &g.RYONFormTop, nullptr},
        {2, 22, &g.RYONFormLeft, nullptr},
        {2, 23, &g.RYONFormHeight, nullptr},
        {2, 24, &g.RYONFormWidth, nullptr},
        {3, 0, nullptr, &g.SessionsFormOpen},
        {3, 1, &g.SessionsFormTop, nullptr},
        {3, 2, &g.SessionsFormLeft, nullptr},
        {3, 3, &g.SessionsFormHeight, nullptr},
        {3, 4, &g.SessionsFormWidth, nullptr},
        {3, 5, nullptr, &g.EventsLogFormOpen},
        {3, 6, &g.EventsLogFormTop, nullptr},
        {3, 7, &g.EventsLogFormLeft, nullptr},
        {3, 8, &g.EventsLogFormHeight, nullptr},
        {3, 9, &g.EventsLogFormWidth, nullptr},
        {3, 10, nullptr, &g.SummaryFormCount},
        {3, 11, &g.SummaryFormTop, nullptr},
        {3, 12, &g.SummaryFormLeft, nullptr},
        {3, 13, &g.SummaryFormHeight, nullptr},
        {3, 14, &g.SummaryFormWidth, nullptr},
        {3, 15, nullptr, &g.BankrollFormCount},
        {3, 16, &g.BankrollFormTop, nullptr},
        {3, 17, &g.BankrollFormLeft, nullptr},
        {3, 18, &g.BankrollFormHeight, nullptr},
        {3, 19, &g.BankrollFormWidth, nullptr},
        {3, 20, nullptr, &g.RollTotalsFormCount},
        {3, 21, &g.RollTotalsFormTop, nullptr},
        {3, 22, &g.RollTotalsFormLeft, nullptr},
        {3, 23, &g.RollTotalsFormHeight, nullptr},
        {3, 24, &g.RollTotalsFormWidth, nullptr},
        {3, 25, &g.LastRollTotalsSplit, nullptr},
        {3, 26, nullptr, &g.RollFreqsFormCount},
        {3, 27, &g.RollFreqsFormTop, nullptr},
        {3, 28, &g.RollFreqsFormLeft, nullptr},
        {3, 29, &g.RollFreqsFormHeight, nullptr},
        {3, 30, &g.RollFreqsFormWidth, nullptr},
        {3, 31, nullptr, &g.BetResultsFormCount},
        {3, 32, &g.BetResultsFormTop, nullptr},
        {3, 33, &g.BetResultsFormLeft, nullptr},
        {3, 34, &g.BetResultsFormHeight, nullptr},
        {3, 35, &g.BetResultsFormWidth, nullptr},
        {3, 36, nullptr, &g.BetTrendsFormCount},
        {3, 37, &g.BetTrendsFormTop, nullptr},
        {3, 38, &g.BetTrendsFormLeft, nullptr},
        {3, 39, &g.BetTrendsFormHeight, nullptr},
        {3, 40, &g.BetTrendsFormWidth, nullptr},
        {3, 41, nullptr, &g.CheckStacksFormCount},
        {3, 42, &g.CheckStacksFormTop, nullptr},
        {3, 43, &g.CheckStacksFormLeft, nullptr},
        {3, 44, &g.CheckStacksFormHeight, nullptr},
        {3, 45, &g.CheckStacksFormWidth, nullptr},
        {3, 46, nullptr, &g.HandsFormCount},
        {3, 47, &g.HandsFormTop, nullptr},
        {3, 48, &g.HandsFormLeft, nullptr},
        {3, 49, &g.HandsFormHeight, nullptr},
        {3, 50, &g.HandsFormWidth, nullptr},
        {3, 51, nullptr, &g.HotKeysFormOpen},
        {3, 52, &g.HotKeysFormTop, nullptr},
        {3, 53, &g.HotKeysFormLeft, nullptr},
        {3, 54, &g.HotKeysFormHeight, nullptr},
        {3, 55, &g.HotKeysFormWidth, nullptr},
        {3, 56, &g.FileFormTop, nullptr},
        {3, 57, &g.FileFormLeft, nullptr},
        {3, 58, &g.FileFormHeight, nullptr},
        {3, 59, &g.FileFormWidth, nullptr},
        {3, 60, nullptr, &g.FileDirListWidth},
        {3, 61, nullptr, &g.MoveFormOpen},
        {3, 62, &g.MoveFormTop, nullptr},
        {3, 63, &g.MoveFormLeft, nullptr},
    };
    // Two runs of eight that adjoin, not pairs: the left edges take slots 30 to 37 and the tops 38
    // to 45. Seat 3, for example, has its left edge in slot 32 and its top in slot 40.
    for (int seat = 1; seat <= 8; ++seat) {
        floats.push_back({2, 29 + seat, &w.StatusLeft(seat), nullptr});
        floats.push_back({2, 37 + seat, &w.StatusTop(seat), nullptr});
    }
    std::vector<LongSlot> longs;
    // Ten views of four longs each, the view number changing slowest: view 0 takes slots 0 to 3,
    // and view 9 ends at 4 * 9 + 3 = 39.
    for (int v = 0; v <= 9; ++v)
        for (int k = 0; k <= 3; ++k) longs.push_back({4, 4 * v + k, &g.SavedViews(v, k)});
    // No Money values stand in these records, so that list is empty.
    ExpectInPlace(longs, {}, floats);
}

TEST_F(GameFileMap, GameAndSettingsRecords) {
    // The longs and Money values are checked in one pass. The slots whose content is worked out
    // from something else, such as the count in slot 0 of record 11, are left out of the lists and
    // checked at the end of the test.
    GameState& g = gs();
    // Gaps in the slot numbers of records 424 and 426 are mostly the colour runs that the loops
    // below add: 17 to 22 in record 424 and 39 to 44 in record 426.
    std::vector<LongSlot> longs = {
        {11, 1, &g.SelectedPlayer},
        {11, 2, &g.Shooter},
        {11, 3, &g.LastShooter},
        {11, 4, &g.OriginalShooter},
        {11, 5, &g.Point},
        {11, 6, &g.PointBeforeRoll},
        {11, 7, &g.PriorRollPoint},
        {11, 8, &g.Die1},
        {11, 9, &g.Die2},
        {11, 10, &g.SharpShooterPoints},
        {11, 11, &g.RideTheLinePasses},
        {11, 12, &g.FirePointsMade},
        {11, 13, &g.LcgSeed},
        {11, 14, &g.LastSeed},
        {11, 15, &g.TableAngle},
        {11, 16, &g.TableOriginX},
        {11, 17, &g.TableOriginY},
        {11, 18, &g.TableDrawWidth},
        {11, 19, &g.ChipListCount},
        {11, 21, &g.AutoPlayPlayers},
        {11, 22, &g.LastSummaryPlayer},
        {11, 23, &g.LastBetResultsPlayer},
        {11, 24, &g.LastCSPlayer},
        {11, 25, &g.ConfigurePlayer},
        {11, 26, &g.LastBankrollPlayer},
        {11, 27, &g.AutoBetEditPlayer},
        {11, 28, &g.SessionsPlayer},
        {11, 29, &g.LastHandsPlayer},
        {11, 30, &g.LastBetTrendsPlayer},
        {11, 31, &g.SmallTallRolled},
        {11, 32, &g.RollsWithoutSeven},
        {16, 0, &g.RecordEvents},
        {16, 1, &g.ClearLogOnNewSession},
        {16, 2, &g.NewRollsOnTop},
        {16, 3, &g.EventsLogFontSize},
        {16, 4, &g.EventsLogBold},
        {16, 5, &g.EventsLogItalic},
        {16, 6, &g.RecordBetsWon},
        {16, 7, &g.RecordBetsLost},
        {16, 8, &g.RecordBetChanges},
        {16, 9, &g.RecordCheckStackChanges},
        {16, 10, &g.RecordPassesMisses},
        {16, 11, &g.RecordShooterChanges},
        {16, 12, &g.RecordBankrollChanges},
        {16, 13, &g.RecordRolls},
        {424, 1, &g.LastRollTotalsDisplay},
        {424, 2, &g.LastRTBGColor},
        {424, 3, &g.LastRollTotalsViewWidth},
        {424, 4, &g.LastRollTotalsHScroll},
        {424, 5, &g.LastRollTotalsVScroll},
        {424, 6, &g.RollTotalsSkew},
        {424, 7, &g.LastRollTotalsHand},
        {424, 8, &g.LastRollTotalsPlayer},
        {424, 10, &g.HandComeOutRolls},
        {424, 11, &g.HandPasses},
        {424, 12, &g.HandMisses},
        {424, 13, &g.HandsUnits},
        {424, 14, &g.HandsHandChoice},
        {424, 15, &g.SummaryHandChoice},
        {424, 16, &g.LastDisplayItems},
        {424, 23, &g.LastRollTotalsViewHeight},
        {424, 24, &g.LastBetTrendsTopBet},
        {424, 25, &g.LastBetResultsHand},
        {424, 26, &g.LastBetResultsViewWidth},
        {424, 27, &g.LastBetResultsViewHeight},
        {424, 28, &g.LastBetResultsHScroll},
        {424, 29, &g.LastBetResultsVScroll},
        {424, 30, &g.HandsViewWidth},
        {424, 31, &g.HandsViewHeight},
        {424, 32, &g.HandsHScroll},
        {424, 33, &g.HandsVScroll},
        {424, 34, &g.SummaryViewWidth},
        {424, 35, &g.SummaryViewHeight},
        {424, 36, &g.SummaryHScroll},
        {424, 37, &g.SummaryVScroll},
        {426, 0, &g.MainWindow.mnuAutoSize},
        {426, 1, &g.MainWindow.mnuKeyInBetAmounts},
        {426, 2, &g.MainWindow.mnuDisplayBetAmounts},
        {426, 5, &g.PropBetsLayout},
        {426, 6, &g.StatusBoxLayout},
        {426, 7, &g.CheckStacksShowZero},
        {426, 8, &g.CheckStacksScroll},
        {426, 9, &g.CheckStacksFontSize},
        {426, 10, &g.LastRollFreqsOutcome},
        {426, 11, &g.SessionsInclude},
        {426, 12, &g.SessionsStat},
        {426, 13, &g.RYONOptions},
        {426, 15, &g.RecorderMode},
        {426, 16, &g.RollEntryMode},
        {426, 17, &g.RollListAutoScroll},
        {426, 18, &g.RollListDisplay},
        {426, 19, &g.RollListColumns},
        {426, 20, &g.RollListFontSize},
        {426, 21, &g.RollPrintFontSize},
        {426, 22, &g.RollFileNextRoll},
        {426, 23, &g.RollFileLastRoll},
        {426, 24, &g.BRHistoryPos},
        {426, 25, &g.BankrollAutoPrint},
        {426, 26, &g.LastBRGraphRefLines},
        {426, 27, &g.LastBRGbackColor},
        {426, 28, &g.BankrollPlotType},
        {426, 29, &g.LastBRGraphAdjustType},
        {426, 30, &g.LastBRGraphStyle},
        {426, 31, &g.LastBRGraphGridLines},
        {426, 32, &g.LastBRGraphShowAverage},
        {426, 33, &g.LastBRGraphAverageRolls},
        {426, 34, &g.RollThrottle},
        {426, 35, &g.CheckStacksItalic},
        {426, 36, &g.CheckStacksBold},
        {426, 37, &g.HideNextRolls},
        {426, 38, &g.StatusBoxSizeIndex},
        {426, 45, &g.LastRollFreqsViewWidth},
        {426, 46, &g.LastRollFreqsViewHeight},
        {426, 47, &g.LastRollFreqsHScroll},
        {426, 48, &g.LastRollFreqsVScroll},
        {426, 49, &g.LastDisplaySkewProbable},
        {426, 50, &g.LastBRGraphThickness},
        {426, 51, &g.LastBRGplotColor},
        {426, 52, &g.LastRefColor1},
        {426, 53, &g.LastRefColor2},
        {426, 54, &g.LastRefColor3},
        {426, 55, &g.LastRefColor4},
        {428, 0, &g.ShowAutoBetSteps},
        {428, 1, &g.ShowScriptLineNumbers},
        {428, 2, &g.ShowSyntaxLists},
        {428, 3, &g.AutoIndent},
        {428, 4, &g.HighlightScript},
        {428, 5, &g.ScriptFontItalic},
        {428, 6, &g.ScriptFontBold},
        {428, 7, &g.ScriptFontSize},
        {428, 8, &g.AutoBetActive(0)},
        {42, 5, &g.Spotlight},
    };
    // Six colours to a run. The two sets of RollTotalColors alternate in record 430: colour 0
    // takes slots 37 and 38, one for each set, and colour 5 takes 47 and 48.
    for (int c = 0; c <= 5; ++c) {
        longs.push_back({424, 17 + c, &g.RollTotalsColors(c, 0)});
        longs.push_back({426, 39 + c, &g.RYONColors(c)});
        longs.push_back({430, 37 + 2 * c, &g.RollTotalColors(0, c)});
        longs.push_back({430, 38 + 2 * c, &g.RollTotalColors(1, c)});
    }
    // Three runs of eight in record 428, one after the other: slots 10 to 17, 18 to 25 and 26 to
    // 33.
    for (int seat = 1; seat <= 8; ++seat) {
        longs.push_back({428, 9 + seat, &g.AllowReset(seat)});
        longs.push_back({428, 17 + seat, &g.AllowAct4Others(seat)});
        longs.push_back({428, 25 + seat, &g.AllowActProb(seat)});
    }
    // A six by six grid counted from slot 1, the first index changing slowest: (1, 1) is slot 1,
    // (2, 1) is slot 7 and (6, 6) is slot 36, just before the colours that start at 37.
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) longs.push_back({430, (a - 1) * 6 + b, &g.RollHiLite(a, b)});
    // The 49 entries of the colour table start at slot 0 and fit in one record of 64 longs.
    for (int i = 0; i <= 48; ++i) longs.push_back({41, i, &g.ColorTable(i)});
    // The five textures come before Spotlight, which the list above puts in slot 5 of the same
    // record.
    for (int i = 0; i <= 4; ++i) longs.push_back({42, i, &g.Textures(i)});
    // A hundred longs do not fit in a record of 64, so the run goes on in the next one: bet 64 is
    // slot 63 of record 19, bet 65 is slot 0 of record 20 and bet 100 is slot 35.
    for (int bet = 1; bet <= 100; ++bet)
        longs.push_back({bet <= 64 ? 19 : 20, bet <= 64 ? bet - 1 : bet - 65, &g.CompBets(bet)});

    // Flags, colours and choices in these records are whole numbers stored as Money, so they are
    // named in the last column and expected as whole amounts. The real amounts and rates are in
    // the third column and are checked down to the fourth decimal.
    std::vector<MoneySlot> monies = {
        {17, 0, nullptr, &g.ConfigureTab},
        {17, 1, nullptr, &g.SelectedTool},
        {17, 2, nullptr, &g.CheckStyle},
        {17, 3, nullptr, &g.DiceStyle},
        {17, 4, nullptr, &g.DiceAction},
        {17, 5, &g.RollsPerHour, nullptr},
        {17, 6, nullptr, &g.UseCentsSymbol},
        {17, 7, nullptr, &g.AutoArrangeChips},
        {17, 8, nullptr, &g.StickPersonVoice},
        {17, 9, nullptr, &g.DiceSound},
        {17, 10, nullptr, &g.CheckSound},
        {17, 11, nullptr, &g.WinSound},
        {17, 12, nullptr, &g.DisableAutoBetSounds},
        {17, 13, nullptr, &g.DisableAllSound},
        {17, 14, nullptr, &g.InfoTips},
        {17, 15, nullptr, &g.Language},
        {17, 20, nullptr, &g.NotifyFlags},
        {17, 21, nullptr, &g.PrintPositiveColor},
        {17, 22, nullptr, &g.PrintNegativeColor},
        {17, 23, nullptr, &g.PrintHighlightColor},
        {17, 24, nullptr, &g.SnapMouse},
        {17, 25, nullptr, &g.RngType},
        {17, 26, nullptr, &g.UseUserSeed},
        {17, 27, nullptr, &g.ReseedNewSessions},
        {17, 28, nullptr, &g.BaseFontSize},
        {17, 29, nullptr, &g.ProbMatrixActive},
        {17, 30, nullptr, &g.ProbDisplayMode},
        {18, 0, &g.MinPlacardBet, nullptr},
        {18, 1, &g.MinPlacardPropBet, nullptr},
        {18, 2, &g.MaxPlacardBet, nullptr},
        {18, 3, &g.MaxPropBetPayoff, nullptr},
        {18, 4, &g.MaxOddsBet, nullptr},
        {18, 5, &g.OddsAllowed410, nullptr},
        {18, 6, &g.OddsAllowed59, nullptr},
        {18, 7, &g.OddsAllowed68, nullptr},
        {18, 8, nullptr, &g.OddsCalcMethod},
        {18, 9, nullptr, &g.BarNumber},
        {18, 10, &g.LayVigRate, nullptr},
        {18, 11, nullptr, &g.RoundLayVig},
        {18, 12, nullptr, &g.LayVigUpFront},
        {18, 13, &g.BuyVigRate, nullptr},
        {18, 14, nullptr, &g.RoundBuyVig},
        {18, 15, nullptr, &g.BuyVigUpFront},
        {18, 16, nullptr, &g.AllowPutBets},
        {18, 17, nullptr, &g.BetNeededToShoot},
        {18, 18, nullptr, &g.UseBig68},
        {18, 19, nullptr, &g.UseMidwayBet},
        {18, 20, nullptr, &g.UseSpecialPropBets},
        {18, 21, nullptr, &g.UseFireBet},
        {18, 22, &g.MaxFireBet, nullptr},
        {18, 23, nullptr, &g.ReturnAbandonedBets},
        {21, 0, nullptr, &g.CompsBasis},
        {21, 1, nullptr, &g.CompsUseTrueProbs},
        {21, 2, &g.CompRate, nullptr},
        {21, 3, nullptr, &g.CountZeroOutcomes},
        {21, 4, nullptr, &g.ShowMiscData},
        {21, 5, nullptr, &g.AdvantageScroll},
        {21, 6, nullptr, &g.PayoffsScroll},
        {429, 0, &g.LastBRGraphScale, nullptr},
        {429, 1, &g.LastBRGraphBaseScale, nullptr},
        {429, 2, &g.LastBRGraphTop, nullptr},
        {429, 3, &g.AutoRollDelay, nullptr},
        {429, 4, &g.AutoStopRolls, nullptr},
    };
    // The denominations are counted from 1 and follow the seven values listed for record 21, so
    // they take slots 7 to 11.
    for (int i = 1; i <= 5; ++i) monies.push_back({21, 6 + i, &g.ChipDenomination(i), nullptr});
    ExpectInPlace(longs, monies, {});

    // The key-in box's bet spot is its tag read as a number; the count of players is
    // that of the named seats.
    g.MainWindow.EnterBetTag = "57";
    // Has more decimals than a Money can hold: stored with four, 36.123456 is rounded to 36.1235,
    // which is raw 361235.
    g.ProbRollsOutOf = 36.123456;
    // Only seat 4 is named, so slot 0 of record 11 has to be 1. A 4 there would mean that the
    // seat's number had been written instead of the count.
    g.PlayerNames(4) = "Di";
    // ExpectInPlace left its running number, 119, in this count. It goes back to 0 so that the
    // second writing has no chip rows to add.
    g.ChipListCount = 0;
    // The bytes ExpectInPlace looked at are gone and were made before these values were set, so
    // the game has to be written again.
    const std::vector<unsigned char> bytes = GameFileBytes();
    EXPECT_EQ(MapRecord<LongsRecord>(bytes, 426).Get(4), 57);
    EXPECT_EQ(MapRecord<CurrencyRecord>(bytes, 17).Get(31), Money::FromRaw(361235));
    EXPECT_EQ(MapRecord<LongsRecord>(bytes, 11).Get(0), 1);
    // Record 43 holds 16-bit integers, one for each bet from 0 to 100. The test sets none of them;
    // it compares the slots with what the game holds at this point.
    IntegersRecord working = MapRecord<IntegersRecord>(bytes, 43);
    for (int bet = 0; bet <= 100; ++bet)
        EXPECT_EQ(working.Get(bet), g.WorksOnComeOut(0, bet)) << bet;
}

// The names and texts, each in its record, left-aligned and padded with spaces.
TEST_F(GameFileMap, NameAndTextRecords) {
    GameState& g = gs();
    // The order of this array is the order of records 5 to 10, and each folder has a letter of its
    // own, so two swapped folders would show.
    const std::string folders[] = {"/g/", "/a/", "/r/", "/p/", "/s/", "/e/"};
    g.GameFileFolder = folders[0];
    g.AutoBetFileFolder = folders[1];
    g.RollFileFolder = folders[2];
    g.ProbFileFolder = folders[3];
    g.SessionsLogFolder = folders[4];
    g.EventsLogFolder = folders[5];
    // No such file is made, so the test shows that the name is stored all the same, with an empty
    // stamp.
    g.DiceRollFileName = Path("gone.rll");
    g.PopupRollFileName = Path("popup.txt");
    // The blanks in front, here and in the template below, have to come back as they are: the
    // padding goes behind the text only.
    g.LastBetResultsBets = "  bets";
    g.RollPrintTemplate = " Roll# Total";
    const std::vector<unsigned char> bytes = GameFileBytes();
    for (int i = 0; i < 6; ++i) {
        const NameRecord r = MapRecord<NameRecord>(bytes, 5 + i);
        // A name takes 200 characters of its record. RawText keeps the padding, so the check
        // covers the fill as well as the name: a folder of three letters is followed by 197
        // spaces.
        EXPECT_EQ(r.RawText(), folders[i] + std::string(200 - folders[i].size(), ' '));
        EXPECT_EQ(r.Stamp(), "");
    }
    EXPECT_EQ(MapRecord<NameRecord>(bytes, 12).Text(), Path("gone.rll"))
        << "kept though it is gone";
    EXPECT_EQ(MapRecord<NameRecord>(bytes, 12).Stamp(), "");
    EXPECT_EQ(MapRecord<NameRecord>(bytes, 13).Text(), Path("popup.txt"));
    EXPECT_EQ(MapRecord<NameRecord>(bytes, 15).Text(), "") << "no events log on disk";
    // A text record is 256 characters of text with no stamp, so 6 letters and blanks are followed
    // by 250 spaces, and the 12 of the template below by 244.
    EXPECT_EQ(MapRecord<TextRecord>(bytes, 425).RawText(), "  bets" + std::string(250, ' '));
    EXPECT_EQ(MapRecord<TextRecord>(bytes, 427).RawText(), " Roll# Total" + std::string(244, ' '));
}

// Records 22 to 40: each payoff table a run of its own, columns 1 to 3, rows from 1.
TEST_F(GameFileMap, PayoffRuns) {
    GameState& g = gs();
    // Describes one payoff table: the name used in a failure message, the record its run starts
    // in, its number of rows, and access to a cell. The cell function returns a reference, so that
    // the test can set the game's own value through it.
    struct Table {
        const char* name;
        long long firstRecord;
        int rows;
        std::function<Money&(int, int)> cell;
    };
    // Each lambda spells out its Money& result. Without it the return type would be a plain Money,
    // a copy, and the game's table could not be set through it.
    const Table tables[] = {
        {"Payoffs", 22, 100, [&](int c, int r) -> Money& { return g.Payoffs(c, r); }},
        {"7 Point 7", 32, 2,
         [&](int c, int r) -> Money& { return g.SevenPointSevenPayoffs(c, r); }},
        {"Midway", 33, 5, [&](int c, int r) -> Money& { return g.MidwayPayoffs(c, r); }},
        {"Sharp Shooter", 34, 11,
         [&](int c, int r) -> Money& { return g.SharpShooterPayoffs(c, r); }},
        {"Ride The Line", 36, 12,
         [&](int c, int r) -> Money& { return g.RideTheLinePayoffs(c, r); }},
        {"Fire", 38, 6, [&](int c, int r) -> Money& { return g.FirePayoffs(c, r); }},
        {"Field", 39, 21, [&](int c, int r) -> Money& { return g.FieldPayoffs(c, r); }},
    };
    // The value tells the column and the row: column 2, row 5 gets raw 200005. Rows stay at 100 or
    // below, so they never run into the column's digits.
    for (const Table& t : tables)
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= t.rows; ++r) t.cell(c, r) = Money::FromRaw(100000 * c + r);
    const std::vector<unsigned char> bytes = GameFileBytes();
    // That is 430 records of 256 bytes: with no seat named, the file ends after record 430. A
    // wrong length stops the test here, before any record is looked up.
    ASSERT_EQ(bytes.size(), 110080u);
    for (const Table& t : tables) {
        for (int c = 1; c <= 3; ++c) {
            for (int r = 1; r <= t.rows; ++r) {
                // The place in the run, counted from 0, with a whole column before the next one
                // and 32 Money values to a record. Sharp Shooter has 33 values: column 3, row 11
                // gives 2 * 11 + 10 = 32, so it stands alone in slot 0 of record 35.
                const int i = (c - 1) * t.rows + r - 1;
                EXPECT_EQ(MapRecord<CurrencyRecord>(bytes, t.firstRecord + i / 32).Get(i % 32),
                          Money::FromRaw(100000 * c + r))
                    << t.name << " column " << c << " row " << r;
            }
        }
    }
    // Record 31 holds the last 12 values of the main table.
    EXPECT_EQ(MapRecord<CurrencyRecord>(bytes, 31).Get(11), Money::FromRaw(300100));
}

// Records 44 to 423: the statistics runs, where they start and how full their last
// record is.
TEST_F(GameFileMap, StatisticsRuns) {
    // Sets the first and last values of the runs, and some on either side of a record's end, each
    // to a different number. If the ends of a run are right, its start, its length and the number
    // of values to a record must fit together.
    GameState& g = gs();
    g.RollEventCounts(0, 0) = 11;
    g.RollEventCounts(0, 90) = 12;
    g.RollEventCounts(1, 0) = 13;
    g.RollEventCounts(44, 90) = 14;
    // These three sit around the record ends of a run that puts only 32 longs in a record, though
    // 64 would fit: event 31 is the last of the first record, 32 opens the second, and 90 is slot
    // 90 - 64 = 26 of the third.
    g.RollsSinceEvent(31) = 15;
    g.RollsSinceEvent(32) = 16;
    g.RollsSinceEvent(90) = 17;
    // This run starts with event 1, not 0, and has 201 values for each event. Ninety events make
    // 18090 values: 282 full records of 64 and 42 more, which ends the run in record 393.
    g.RollEventGaps(1, 0) = 18;
    g.RollEventGaps(1, 200) = 19;
    g.RollEventGaps(90, 200) = 20;
    // Each column has 33 values, points 2 to 12 by 1 to 3, so (0, 12, 3) is slot 32 of the first
    // record. The 45 columns make 1485 values, 23 full records and 13 more.
    g.PointStats(0, 2, 1) = 21;
    g.PointStats(0, 12, 3) = 22;
    g.PointStats(44, 12, 3) = 23;
    // From here on each statistic has a record to itself and the index is the slot. Each index
    // differs from the others, so a value read from the wrong record would not match.
    g.HandsPlayed(44) = 24;
    g.PlayerRolls(3) = 25;
    g.MostRollsInHand(9) = 26;
    g.MostComeOutRollsInHand(18) = 27;
    g.MostPassesInHand(27) = 28;
    g.MostMissesInHand(36) = 29;
    const std::vector<unsigned char> bytes = GameFileBytes();
    // Reads one long from the bytes taken above; all the runs in this test are stored as longs.
    const auto at = [&](long long record, int slot) {
        return MapRecord<LongsRecord>(bytes, record).Get(slot);
    };
    EXPECT_EQ(at(44, 0), 11);
    EXPECT_EQ(at(45, 26), 12);   // value 90
    EXPECT_EQ(at(45, 27), 13);   // value 91: column 1, event 0
    // There are 45 columns of 91 events, 4095 values in all, one short of 64 full records. The
    // last value is therefore in slot 62 and slot 63 is left over.
    EXPECT_EQ(at(107, 62), 14);  // record 107 holds 63 values
    EXPECT_EQ(at(108, 31), 15);
    EXPECT_EQ(at(109, 0), 16);  // 32 to a record
    EXPECT_EQ(at(110, 26), 17);
    EXPECT_EQ(at(111, 0), 18);
    EXPECT_EQ(at(114, 8), 19);   // value 200
    EXPECT_EQ(at(393, 41), 20);  // record 393 holds 42 values
    EXPECT_EQ(at(394, 0), 21);
    EXPECT_EQ(at(394, 32), 22);
    EXPECT_EQ(at(417, 12), 23);  // record 417 holds 13 values
    EXPECT_EQ(at(418, 44), 24);
    EXPECT_EQ(at(419, 3), 25);
    EXPECT_EQ(at(420, 9), 26);
    EXPECT_EQ(at(421, 18), 27);
    EXPECT_EQ(at(422, 27), 28);
    EXPECT_EQ(at(423, 36), 29);
}

// A seat block: its first record, names, settings, runs and settle modifiers.
TEST_F(GameFileMap, SeatBlock) {
    GameState& g = gs();
    // The seat's number does not decide where its block stands. Seat 3 is the only one named, so
    // its block starts right after the common records, at 431.
    const int s = 3;
    // The name has to be set before ExpectInPlace writes the game: with no named seat the file
    // ends at record 430, and there would be no block to look into.
    g.PlayerNames(s) = "Cy";
    g.AutoBetOutputFileName(s) = "/out.txt";
    g.SessionsLogFileName(s) = "/cy.slg";
    // Long runs are given by their first and last values, 32 to a record. BetAmount runs from 0 to
    // 200, and 200 = 6 * 32 + 8 puts its end in slot 8 of record 443. The statistics by column
    // have 5 * 100 * 6 = 3000 values, so the last is 93 records on, in slot 23. AtmAmount and the
    // bankroll tables from 0 to 44 take no seat number, yet they stand in the block as well.
    std::vector<MoneySlot> monies = {
        {431, 1, &g.TotalOnTable(s), nullptr},
        {431, 2, nullptr, &g.AutoBetActive(s)},
        {431, 3, nullptr, &g.AutoBetActiveLogged(s)},
        {436, 0, nullptr, &g.AllowNegBankroll(s)},
        {436, 1, nullptr, &g.BankrollInitType(s)},
        {436, 2, &g.BankrollInitAmount(s), nullptr},
        {436, 3, &g.AtmAmount, nullptr},
        {436, 4, &g.BankrollSum(s), nullptr},
        {436, 5, &g.InvestedBankroll(s), nullptr},
        {436, 6, nullptr, &g.AutoAdjustBetAmounts(s)},
        {436, 7, nullptr, &g.AutoTakeFullOdds(s)},
        {436, 8, nullptr, &g.AutoLayFullOdds(s)},
        {436, 9, nullptr, &g.AutoDownPlaceBets(s)},
        {436, 10, nullptr, &g.AutoPassDice(s)},
        {436, 11, nullptr, &g.HandleWinningBets(s)},
        {436, 12, nullptr, &g.HandleLosingBets(s)},
        {436, 13, nullptr, &g.LayBias(s)},
        {436, 14, nullptr, &g.PlaceBias(s)},
        {436, 15, nullptr, &g.DoBias(s)},
        {436, 16, nullptr, &g.DontBias(s)},
        {437, 0, &g.BetAmount(s, 0), nullptr},
        {443, 8, &g.BetAmount(s, 200), nullptr},
        {444, 0, &g.RollStartBankroll(s), nullptr},
        {444, 1, &g.BetAmountAtRoll(s, 1), nullptr},
        {450, 8, &g.BetAmountAtRoll(s, 200), nullptr},
        {451, 0, &g.LastRollBankroll(s), nullptr},
        {457, 8, &g.BetAmountAfterRoll(s, 200), nullptr},
        {458, 0, &g.ContractBetAmount(s, 1), nullptr},
        {461, 2, &g.ContractBetAmount(s, 99), nullptr},
        {572, 0, &g.BRHistory(s, 0), nullptr},
        {604, 26, &g.BRHistory(s, 1050), nullptr},
        {605, 0, &g.BetDecidedStats(Column(s, 0), 1, 1), nullptr},
        {698, 23, &g.BetDecidedStats(Column(s, 4), 100, 6), nullptr},
        {699, 0, &g.BetWonStats(Column(s, 0), 1, 1), nullptr},
        {792, 23, &g.BetWonStats(Column(s, 4), 100, 6), nullptr},
        {793, 0, &g.BetLostStats(Column(s, 0), 1, 1), nullptr},
        {886, 23, &g.BetLostStats(Column(s, 4), 100, 6), nullptr},
        {887, 0, &g.ComeBetMovedTotal(Column(s, 0), 1), nullptr},
        {887, 29, &g.ComeBetMovedTotal(Column(s, 4), 6), nullptr},
        {889, 0, &g.BeginningBankroll(0), nullptr},
        {890, 12, &g.BeginningBankroll(44), nullptr},
        {891, 0, &g.Bankroll(0), nullptr},
        {892, 12, &g.Bankroll(44), nullptr},
        {893, 0, &g.HighBankroll(0), nullptr},
        {894, 12, &g.HighBankroll(44), nullptr},
        {895, 0, &g.LowBankroll(0), nullptr},
        {896, 12, &g.LowBankroll(44), nullptr},
    };
    // The four rail stacks are counted from 1 and take slots 6 to 9 of the block's first record.
    for (int slot = 1; slot <= 4; ++slot)
        monies.push_back({431, 5 + slot, nullptr, &g.RailStacks(s, slot)});
    // These runs are counted from 1 and leave slot 0 out: in record 462 the lay values take slots
    // 1 to 6 and the buy values 7 to 12, and record 888 holds its six in slots 1 to 6.
    for (int k = 1; k <= 6; ++k) {
        monies.push_back({462, k, &g.LayBetVig(s, k), nullptr});
        monies.push_back({462, 6 + k, &g.BuyBetVig(s, k), nullptr});
        monies.push_back({888, k, &g.ComeBetMoved(s, k), nullptr});
    }
    // The settle modifiers: operators of options 5, 7, 9 and 10; amounts of 5 to 12; units
    // of 5 to 10.
    const int operators[] = {5, 7, 9, 10};
    // Only four options have an operator, so the slot is the place in the array and not the
    // option: option 9 is in slot 2.
    for (int i = 0; i < 4; ++i)
        monies.push_back({897, i, nullptr, &g.SettleOperator(s, operators[i])});
    // The amounts follow the four operators: option 5 is in slot 4 and option 12 in slot 11.
    for (int option = 5; option <= 12; ++option)
        monies.push_back({897, option - 1, &g.SettleAmount(s, option), nullptr});
    // The units follow the amounts without a gap: option 5 is in slot 12 and option 10 in slot 17.
    for (int option = 5; option <= 10; ++option)
        monies.push_back({897, option + 7, &g.SettleUnits(s, option), nullptr});
    // Two runs of 100 longs, again 32 to a record, with the last index changing slowest. The first
    // ends in slot 3 of record 466 and the second starts in the very next slot, not in a new
    // record.
    std::vector<LongSlot> longs = {
        {463, 0, &g.BetTrend(s, 1, 0)},
        {466, 3, &g.BetTrend(s, 100, 0)},
        {466, 4, &g.BetTrend(s, 1, 1)},
        {469, 7, &g.BetTrend(s, 100, 1)},
    };
    ExpectInPlace(longs, monies, {});

    // These are 16-bit integers and texts, which the slot lists cannot describe, so they are set
    // by hand and read from a second writing.
    g.WorksOnComeOut(s, 0) = 1;
    g.WorksOnComeOut(s, 100) = 1;
    // A negative value, to show that the sign is kept in a 16-bit slot.
    g.BetWorkingState(s, 100) = -1;
    // Each check stack name has a text record of its own, so names 0 to 99 take records 472 to
    // 571, right up to the bankroll history at 572.
    g.CheckStackNames(s, 0) = "first";
    g.CheckStackNames(s, 99) = "last";
    const std::vector<unsigned char> bytes = GameFileBytes();
    // A seat block is 467 records long, so with one named seat the file ends with record 897, the
    // one that holds the settle modifiers.
    ASSERT_EQ(bytes.size(), 256u * (430 + 467));
    // The block opens with the number of its seat, stored as Money.
    EXPECT_EQ(MapRecord<CurrencyRecord>(bytes, 431).Get(0), Money::FromWhole(3));
    EXPECT_EQ(MapRecord<NameRecord>(bytes, 432).Text(), "Cy");
    EXPECT_EQ(MapRecord<NameRecord>(bytes, 433).Text(), "") << "no script file on disk";
    EXPECT_EQ(MapRecord<NameRecord>(bytes, 434).Text(), "/out.txt");
    EXPECT_EQ(MapRecord<NameRecord>(bytes, 435).Text(), "/cy.slg");
    EXPECT_EQ(MapRecord<IntegersRecord>(bytes, 470).Get(0), 1);
    EXPECT_EQ(MapRecord<IntegersRecord>(bytes, 470).Get(100), 1);
    EXPECT_EQ(MapRecord<IntegersRecord>(bytes, 471).Get(100), -1);
    EXPECT_EQ(MapRecord<TextRecord>(bytes, 472).Text(), "first");
    EXPECT_EQ(MapRecord<TextRecord>(bytes, 571).Text(), "last");
}

// The chip list after the last seat block: five slots a row, 25 rows a record.
TEST_F(GameFileMap, ChipRows) {
    GameState& g = gs();
    // One named seat gives one block, whichever seat it is, so the chip rows start at record 898.
    g.PlayerNames(6) = "Fa";
    // Two rows more than one record holds, so the list has to go on in a second. The five fields
    // of a row get different numbers, the last one negative, so that swapped fields or a lost sign
    // would show.
    for (int row = 1; row <= 27; ++row)
        g.ChipList(row) = ChipDisplayEntry{6, 40 + row, row % 7, 300 + row, -row};
    // The count is set apart from the rows and has to match them: it is what says how many rows
    // are in the list.
    g.ChipListCount = 27;
    const std::vector<unsigned char> bytes = GameFileBytes();
    // The 27 rows add two records, the second one whole although only two rows are in it.
    ASSERT_EQ(bytes.size(), 256u * (430 + 467 + 2));
    const IntegersRecord first = MapRecord<IntegersRecord>(bytes, 898);
    const std::int16_t row1[] = {6, 41, 1, 301, -1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(first.Get(i), row1[i]);
    // Row 25 is the last in its record: it starts at slot 24 * 5 = 120 and ends at 124. The last
    // three of the 128 slots stay outside the rows, as a row is not split between records. Its
    // third field is 25 % 7 = 4.
    const std::int16_t row25[] = {6, 65, 4, 325, -25};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(first.Get(120 + i), row25[i]);
    const IntegersRecord second = MapRecord<IntegersRecord>(bytes, 899);
    // Row 26 opens the second record, so row 27 starts at slot 5. Its third field is 27 % 7 = 6.
    const std::int16_t row27[] = {6, 67, 6, 327, -27};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(second.Get(5 + i), row27[i]);
}

}  // namespace
}  // namespace kv
