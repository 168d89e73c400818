// The game state: every program-wide variable and fixed table of the game, in one
// place, reached through gs().
//
// Names are the game's own. Per-seat, per-bet tables are indexed (seat, bet) and lie at
// seat + 9 * bet; statistics columns are seat + 9 * period (45 columns). Flags are
// 32-bit integers holding -1 for true and 0 for false, because that is how the files
// store them. Everything starts as zero, false or empty text; SetDefaults (defaults.h)
// then gives the settings their default values.
//
// Other parts of the game add their variables here, in a group of their own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/money.h"
#include "state/grid.h"
#include "state/marked_grid.h"
#include "state/records.h"
#include "state/touched_grid.h"

namespace kv {

using Flag = std::int32_t;    // -1 true, 0 false
using Colour = std::int32_t;  // red + 256 * green + 65536 * blue

inline constexpr int kSeats = 9;            // 0 the house, 1 to 8 the rail
inline constexpr int kBetRows = 201;        // bets 0 to 200 (100 to 199 the check stacks)
inline constexpr int kWorkBets = 101;       // bets 0 to 100 of the working tables
inline constexpr int kColumns = 45;         // seat + 9 * period, periods 0 to 4
inline constexpr int kRollEvents = 91;      // roll events 0 to 90
inline constexpr int kEventGaps = 201;      // gaps 0 to 200
inline constexpr int kHistorySlots = 1051;  // bankroll ring slots 0 to 1050
inline constexpr int kChipListRows = 2000;  // rows 1 to 2000 of the bet-change list
inline constexpr int kCheckStacks = 100;
// The rows of the bet tables that hold checks: the bets on the layout and the players'
// check stacks.
struct BetRowRange {
    int first, last;
};
inline constexpr BetRowRange kLayoutBetRows{1, 93};
inline constexpr BetRowRange kCheckStackRows{100, 199};
inline constexpr int kSavedViews = 10;
inline constexpr double kBankLimit = 9999999.0;

// A seat of the rail, 1 to 8.
constexpr bool ValidSeat(int seat) { return static_cast<unsigned>(seat) - 1u < 8u; }

// Statistics periods.
enum StatPeriod : int {
    kCurrentHand = 0,
    kLastHand = 1,
    kCurrentSession = 2,
    kLastSession = 3,
    kAllSessions = 4,
};
inline constexpr int Column(int seat, int period) { return seat + 9 * period; }

// The marks of SmallTallRolled: bit t for each total t rolled, the small totals 2 to 6 and
// the tall 8 to 12.
inline constexpr std::int32_t kSmallMarks = 0x7C;
inline constexpr std::int32_t kTallMarks = 0x1F00;
inline constexpr std::int32_t kAllMarks = kSmallMarks | kTallMarks;

// One row of the bet-change list.
struct ChipDisplayEntry {
    std::int32_t seat = 0;
    std::int32_t bet = 0;    // 0 marks an emptied row
    std::int32_t check = 0;  // 1 to 5 the checks, 6 a whole stack shown as one check
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const ChipDisplayEntry&, const ChipDisplayEntry&) = default;
};

// Payoff table: element (column, row) at column + 4 * row.
enum PayoffColumn : int { MinimumUnit = 0, WonAmount = 1, ToForm = 2, StakeAmount = 3 };
template <std::size_t Rows>
using PayoffTable = Grid<Money, 4, Rows>;

// The loaded-dice table: 14 rows by 8 columns of (flags, weight) pairs, element number
// component + 2 * column + 16 * row.
struct ProbabilityMatrix {
    Array1<std::int32_t, 224> v;
    std::int32_t& Flags(int row, int column) { return v[2 * column + 16 * row]; }
    std::int32_t& Weight(int row, int column) { return v[1 + 2 * column + 16 * row]; }
    std::int32_t Flags(int row, int column) const { return v[2 * column + 16 * row]; }
    std::int32_t Weight(int row, int column) const { return v[1 + 2 * column + 16 * row]; }
    friend bool operator==(const ProbabilityMatrix&, const ProbabilityMatrix&) = default;
};

// What the game keeps of the main window: the live values the game file saves and the
// places it restores. The window shows them and writes its changes back.
struct MainWindowState {
    std::int32_t WindowState = 0;  // 0 normal, 1 minimised, 2 maximised
    float Top = 0, Left = 0, Height = 0, Width = 0;
    std::string Caption = "Kestrova";
    Array1<float, kSeats> StatusLeft;  // picStatus(1..8) left and top, pixels
    Array1<float, kSeats> StatusTop;
    Array1<Flag, kSeats> StatusVisible;
    Flag mnuAutoSize = 0;
    Flag mnuKeyInBetAmounts = 0;
    Flag mnuDisplayBetAmounts = 0;
    Array1<Flag, 5> mnuStatusView;
    std::string EnterBetTag = "43";  // txtEnterBet.Tag: the key-in bet spot as text
    Flag EnterBetVisible = 0;
    float EnterBetLeft = 0, EnterBetTop = 0;
    std::int32_t RecorderWidth = 0, RecorderHeight = 0;  // picRecorder, pixels
};

// The windows that were open when the default game was saved (counts for windows that
// can be open more than once), read from the game file for the window step.
struct WindowsToReopen {
    std::int32_t DiceRollFiles = 0, AutoPlay = 0, AutoBet = 0, RYON = 0, Sessions = 0,
                 EventsLog = 0, Summary = 0, Bankroll = 0, RollTotals = 0, RollFreqs = 0,
                 BetResults = 0, BetTrends = 0, CheckStacks = 0, Hands = 0, HotKeys = 0, Move = 0;
};

struct GameState {
    // ---- Record buffers shared by the game file, probability file and sessions log.
    NameRecord NameBlock;
    TextRecord TextBlock;
    IntegersRecord IntegerBlock;
    LongsRecord LongBlock;
    SinglesRecord SingleBlock;
    CurrencyRecord CurrencyBlock;

    // ---- Program, folders and files.
    std::string ProgramFolder;  // ends in "/"
    std::string GameFileFolder, AutoBetFileFolder, RollFileFolder, ProbFileFolder,
        SessionsLogFolder, EventsLogFolder;
    std::string HelpFileName;
    std::string EventsLogFileName;
    std::string GameFileName;
    std::string DiceRollFileName;
    std::string PopupRollFileName;
    Flag PopupRollFileOn = 0;
    std::string ProbFileName;
    Flag ProbChanged = 0;
    Flag GameChanged = 0;
    std::string CommandLine;

    // ---- Start-up: machine and environment.
    std::int32_t Language = 0;
    std::string TableFontName;
    std::int32_t TwipsPerPixelX = 0, TwipsPerPixelY = 0;
    double TableCos = 0, TableSin = 0;
    std::int32_t LoopsPer10Ms = 0;
    std::int32_t RngType = 0;
    std::int32_t MissingDllFlags = 0;
    std::int32_t LcgSeed = 0, LastSeed = 0;
    Flag UseUserSeed = 0;
    Flag ReseedNewSessions = 0;

    // ---- Sounds.
    std::vector<std::string> StickPersonVoices{"0"};
    std::int32_t StickPersonVoice = 0;
    Array1<std::string, 21> StickCallFiles;
    std::vector<std::string> DiceSoundFiles{"0"}, WinSoundFiles{"0"}, CheckSoundFiles{"0"};
    std::int32_t DiceSound = 0, WinSound = 0, CheckSound = 0;
    Flag DisableAllSound = 0;
    Flag DisableAutoBetSounds = 0;

    // ---- Message box exchange.
    std::string MsgText, MsgTitle;
    std::int32_t MsgOptions = 0, MsgHelpId = 0, MsgResult = 0;
    std::string InputText, InputText2;
    Money InputAmount, InputAmount2;
    std::int32_t NotifyFlags = 0;
    std::int32_t InfoTips = 0;
    Flag SnapMouse = 0;
    std::int32_t BaseFontSize = 0;

    // ---- Table rules, limits, odds and vig.
    Money AtmAmount;
    Money MinPlacardBet, MinPlacardPropBet, MaxPlacardBet, MaxPropBetPayoff, MaxOddsBet, MaxFireBet;
    Money OddsAllowed410, OddsAllowed59, OddsAllowed68;
    std::int32_t OddsCalcMethod = 0;
    std::int32_t BarNumber = 0;
    Money LayVigRate, BuyVigRate;
    std::int32_t RoundLayVig = 0, RoundBuyVig = 0;
    Flag LayVigUpFront = 0, BuyVigUpFront = 0;
    std::int32_t BetNeededToShoot = 0;
    Flag AllowPutBets = 0, UseBig68 = 0, UseMidwayBet = 0, UseSpecialPropBets = 0, UseFireBet = 0;
    std::int32_t PropBetsLayout = 0;
    Flag ReturnAbandonedBets = 0;

    // ---- Checks, dice and comps.
    std::int32_t CheckStyle = 0, DiceStyle = 0, DiceAction = 0;
    std::int32_t Die1 = 0, Die2 = 0, DiceTotal = 0;
    Flag UseCentsSymbol = 0;
    Money RollsPerHour;
    Flag AutoArrangeChips = 0;
    Array1<Money, 6> ChipDenomination;  // 1 to 5; element 1 is the table unit
    std::int32_t SelectedTool = 0;
    Money CompRate;
    Array1<Flag, 101> CompBets;  // bets 1 to 100
    Flag CompsUseTrueProbs = 0;
    std::int32_t CompsBasis = 0;
    std::int32_t CountZeroOutcomes = 0, ShowMiscData = 0, AdvantageScroll = 0, PayoffsScroll = 0;
    std::int32_t ConfigureTab = 0;
    std::int32_t PayoffEditRow = 0;
    std::int32_t PayoffEditColumn = 0;  // the payoff editor's column, 1 to 6; not saved

    // ---- Payoff tables.
    PayoffTable<101> Payoffs;
    PayoffTable<22> FieldPayoffs;
    PayoffTable<3> SevenPointSevenPayoffs;
    PayoffTable<6> MidwayPayoffs;
    PayoffTable<12> SharpShooterPayoffs;
    PayoffTable<13> RideTheLinePayoffs;
    PayoffTable<7> FirePayoffs;

    // ---- Results of the limit, odds and vig routines.
    Money MaxAllowedAmount, MinAllowedAmount;
    Money OddsMultiple;
    Money BuyVigAmount, LayVigAmount;
    Money AcceptedChange;

    // ---- Probabilities.
    ProbabilityMatrix ProbMatrix;
    double ProbRollsOutOf = 0;
    Flag ProbMatrixActive = 0;
    std::int32_t ProbDisplayMode = 0;

    // ---- Colours and looks.
    Array1<Colour, 49> ColorTable;
    Array1<std::int32_t, 5> Textures;
    std::int32_t Spotlight = 0;
    Colour NegativeColor = 0;
    std::int32_t PrintPositiveColor = 0, PrintNegativeColor = 0, PrintHighlightColor = 0;

    // ---- Game progress and seat references.
    std::int32_t PlayerCount = 0;
    std::int32_t SelectedPlayer = 0;
    std::int32_t Shooter = 0, LastShooter = 0, OriginalShooter = 0;
    std::int32_t Point = 0, PointBeforeRoll = 0, PriorRollPoint = 0;
    std::int32_t SharpShooterPoints = 0, RideTheLinePasses = 0;
    std::int32_t FirePointsMade = 0, FirePointCount = 0;
    std::int32_t SmallTallRolled = 0, RollsWithoutSeven = 0;
    std::int32_t AutoPlayPlayers = 0, LastSummaryPlayer = 0, LastBetResultsPlayer = 0,
                 LastHandsPlayer = 0, LastRollTotalsPlayer = 0;
    std::int32_t LastCSPlayer = 0, ConfigurePlayer = 0, LastBankrollPlayer = 0,
                 AutoBetEditPlayer = 0, SessionsPlayer = 0, LastBetTrendsPlayer = 0;
    std::int32_t StoppedByPlayer = 0;
    std::int32_t TableClickMode = 0;
    Flag HyperDriveActive = 0, AutoRollActive = 0;
    std::int32_t HandComeOutRolls = 0, HandPasses = 0, HandMisses = 0;

    // ---- Table view.
    std::int32_t TableAngle = 0, TableOriginX = 0, TableOriginY = 0, TableDrawWidth = 0;
    Grid<std::int32_t, kSavedViews, 4> SavedViews;  // (view, item)
    Grid<std::int32_t, kSeats, kBetRows> ChipSpotX, ChipSpotY;
    Grid<std::int32_t, kSeats, kBetRows> ChipDrawOrder;
    Grid<std::int32_t, kSeats, 5> RailStacks;  // (seat, slot 1 to 4)
    std::int32_t StatusBoxLayout = 0, StatusBoxSizeIndex = 0;
    std::int32_t KeyInReturnBet = 0, KeyInReturnBet2 = 0, KeyInRowBet = 0;
    std::int32_t KeyInRailStack = 0;  // the rail stack the key-in box last stood on; 0 none
    Money DragBetAmount;
    MainWindowState MainWindow;

    // ---- Bet-change list.
    Array1<ChipDisplayEntry, kChipListRows + 1> ChipList;  // row 0 unused
    std::int32_t ChipListCount = 0;

    // ---- Names.
    Array1<std::string, kSeats> PlayerNames;
    Array1<std::string, 105> BetNames;
    Grid<std::string, kSeats, kCheckStacks> CheckStackNames;  // (seat, stack)

    // ---- Per-seat money and settings.
    Array1<Money, kSeats> InvestedBankroll, BankrollSum, RollStartBankroll, LastRollBankroll,
        LastAvailableBankroll, TotalOnTable;
    Array1<std::int32_t, kSeats> BankrollInitType;
    Array1<Money, kSeats> BankrollInitAmount;
    Array1<Flag, kSeats> AllowNegBankroll;
    Array1<std::int32_t, kSeats> AutoAdjustBetAmounts;
    Array1<Flag, kSeats> AutoTakeFullOdds, AutoLayFullOdds, AutoDownPlaceBets, AutoPassDice;
    Array1<std::int32_t, kSeats> HandleWinningBets, HandleLosingBets;
    Array1<std::int32_t, kSeats> LayBias, PlaceBias, DoBias, DontBias;
    Array1<std::int32_t, kSeats> LastWinSettleChoice, LastLossSettleChoice;
    Grid<std::int32_t, kSeats, 13> SettleOperator;  // (seat, option 5 to 12)
    Grid<Money, kSeats, 13> SettleAmount, SettleUnits;
    Array1<Flag, kSeats> AllowReset, AllowActProb, AllowAct4Others;

    // ---- Bets.
    MarkedGrid<Money, kSeats, kBetRows> BetAmount, BetAmountAtRoll, BetAmountAfterRoll;
    MarkedGrid<Money, kSeats, 100> ContractBetAmount;  // bets 0 to 99
    Grid<Money, kSeats, 7> LayBetVig;                  // Lay 4 to Lay 10 as 1 to 6
    Grid<Money, kSeats, 7> BuyBetVig;                  // Buy 4 to Buy 10 as 1 to 6 (bets 37 to 42)
    Grid<Money, kSeats, 7> ComeBetMoved;  // Come 4 to Come 10 as 1 to 6 (bets 19 to 24)
    TouchedGrid3<std::int32_t, kSeats, kWorkBets, 2> BetTrend;  // (seat, bet, layer)
    Grid<std::int32_t, kSeats, kWorkBets> WorksOnComeOut;
    TouchedGrid<std::int32_t, kSeats, kWorkBets> BetWorkingState, BetWorkingAfterRoll;

    // ---- Bankroll statistics and history.
    Array1<Money, kColumns> BeginningBankroll, Bankroll, HighBankroll, LowBankroll;
    Grid<Money, kSeats, kHistorySlots> BRHistory, BRAverageHistory;  // (seat, slot)
    std::int32_t BRHistoryPos = 0;

    // ---- Bet statistics: (column, bet 0 to 100, section 0 to 6).
    MarkedGrid3<Money, kColumns, kWorkBets, 7> BetDecidedStats, BetWonStats, BetLostStats;
    Grid<Money, kColumns, 7> ComeBetMovedTotal;  // (column, Come 4 to 10 as 1 to 6)

    // ---- Roll statistics.
    Grid<std::int32_t, kColumns, kRollEvents> RollEventCounts;  // (column, event)
    // The rolls of the current session at the table.
    std::int32_t SessionRolls() const { return RollEventCounts.At(Column(0, kCurrentSession), 0); }
    Array1<std::int32_t, kRollEvents> RollsSinceEvent;
    Grid<std::int32_t, kRollEvents, kEventGaps> RollEventGaps;  // (event, gap)
    Grid3<std::int32_t, kColumns, 13, 4> PointStats;            // (column, total, kind)
    Array1<std::int32_t, kColumns> HandsPlayed, PlayerRolls, MostRollsInHand,
        MostComeOutRollsInHand, MostPassesInHand, MostMissesInHand;

    // ---- Events log.
    Flag RecordEvents = 0, ClearLogOnNewSession = 0, NewRollsOnTop = 0;
    std::int32_t EventsLogFontSize = 0;
    Flag EventsLogBold = 0, EventsLogItalic = 0;
    Flag RecordBetsWon = 0, RecordBetsLost = 0, RecordBetChanges = 0, RecordCheckStackChanges = 0,
         RecordPassesMisses = 0, RecordShooterChanges = 0, RecordBankrollChanges = 0,
         RecordRolls = 0;

    // ---- Auto-bet scripts and permissions.
    Array1<Flag, kSeats> AutoBetActive;  // element 0: any seat's script active
    Array1<Flag, kSeats> AutoBetActiveLogged;
    Array1<Flag, kSeats> AutoBetModified;
    Array1<std::string, kSeats> AutoBetFileName, AutoBetOutputFileName, SessionsLogFileName;
    Array1<std::vector<std::string>, kSeats> ScriptLines;
    Array1<std::vector<std::int32_t>, kSeats> ScriptLineDepth, ScriptLineBand;
    Array1<std::int32_t, kSeats> ScriptTopLine, ScriptLeftCol, ScriptSelStartX, ScriptSelEndX,
        ScriptSelStartY, ScriptSelEndY;
    std::vector<std::string> EditorLines;
    std::vector<std::int32_t> EditorLineDepth, EditorLineBand;
    std::int32_t EditorLineCount = 1;  // lines of the editor's buffers (0 after an empty file)
    Flag AutoBetsRunning = 0, AutoBetsCompiled = 0;
    Flag InitializingScripts = 0;  // -1 during an initialisation run of the scripts
    // The hot-key table, rows 1 to HotKeyCount (row 0 unused): column 1 the key letter,
    // 2 the auto-bet file path, 3 the description, 4 the selected flag ("-1" or "0").
    std::vector<std::array<std::string, 5>> HotKeys = std::vector<std::array<std::string, 5>>(1);
    std::int32_t HotKeyCount = 0;
    Flag HotKeyRunning = 0;  // -1 while a hot-key script is read, compiled and run
    Flag ShowAutoBetSteps = 0, ShowScriptLineNumbers = 0, ShowSyntaxLists = 0, AutoIndent = 0,
         HighlightScript = 0, ScriptFontItalic = 0, ScriptFontBold = 0;
    std::int32_t ScriptFontSize = 0;
    std::int32_t FindDirection = 0;
    Flag MatchCase = 0;  // the find and replace dialog's Match case, for the run of the program

    // ---- Statistics windows' view state.
    std::int32_t SummaryHandChoice = 0, HandsHandChoice = 0, LastRollTotalsHand = 0,
                 LastBetResultsHand = 0;
    float LastRollTotalsSplit = 0;
    Colour LastRTBGColor = 0;
    Grid<Colour, 6, 1> RollTotalsColors;  // (colour, window 0 = the saved set)
    std::int32_t LastDisplayItems = 0;
    Array1<Colour, 6> RYONColors;
    Grid<Colour, 2, 6> RollTotalColors;   // (0 back / 1 text, group)
    Grid<std::int32_t, 7, 7> RollHiLite;  // (a, b), 1 to 6
    std::int32_t LastRollTotalsDisplay = 0, LastRollTotalsViewWidth = 0, LastRollTotalsHScroll = 0,
                 LastRollTotalsVScroll = 0, RollTotalsSkew = 0, LastRollTotalsViewHeight = 0;
    std::int32_t HandsUnits = 0;
    std::int32_t LastBetTrendsTopBet = 0;
    std::int32_t LastBetResultsViewWidth = 0, LastBetResultsViewHeight = 0,
                 LastBetResultsHScroll = 0, LastBetResultsVScroll = 0;
    std::int32_t HandsViewWidth = 0, HandsViewHeight = 0, HandsHScroll = 0, HandsVScroll = 0;
    std::int32_t SummaryViewWidth = 0, SummaryViewHeight = 0, SummaryHScroll = 0,
                 SummaryVScroll = 0;
    std::string LastBetResultsBets;
    std::int32_t LastRollFreqsOutcome = 0;
    std::int32_t LastRollFreqsViewWidth = 0, LastRollFreqsViewHeight = 0, LastRollFreqsHScroll = 0,
                 LastRollFreqsVScroll = 0;
    std::int32_t LastDisplaySkewProbable = 0;
    std::int32_t SessionsInclude = 0, SessionsStat = 0;
    Flag CheckStacksShowZero = 0, CheckStacksItalic = 0, CheckStacksBold = 0;
    std::int32_t CheckStacksScroll = 0, CheckStacksFontSize = 0;
    std::int32_t CheckStacksEditStack = 0;  // the stack under the editor box; not in the game file

    // ---- Roll pad and dice roll files.
    std::int32_t RYONOptions = 0;
    std::int32_t RecorderMode = 0;
    std::int32_t RollEntryMode = 0;
    std::string RollPrintTemplate;
    std::int32_t RollListColumns = 0, RollListDisplay = 0, RollListAutoScroll = 0,
                 RollListFontSize = 0, RollPrintFontSize = 0;
    std::int32_t RollFileNextRoll = 0, RollFileLastRoll = 0, RollFileAnchor = 0;
    Flag HideNextRolls = 0;
    std::int32_t RollThrottle = 0;

    // ---- Bankroll graph and Auto-Roll.
    Money LastBRGraphScale, LastBRGraphBaseScale, LastBRGraphTop;
    std::int32_t LastBRGraphAdjustType = 0, LastBRGraphThickness = 0, LastBRGraphStyle = 0;
    Flag LastBRGraphGridLines = 0, LastBRGraphShowAverage = 0;
    std::int32_t LastBRGraphRefRolls1 = 0, LastBRGraphRefRolls2 = 0, LastBRGraphAverageRolls = 0;
    std::int32_t LastBRGraphRefLines = 0;
    std::int32_t GraphsPerPage = 0;
    Flag BankrollAutoPrint = 0;
    std::int32_t BankrollPlotType = 0;
    Money AutoRollDelay;
    Money AutoStopRolls;
    Colour LastBRGbackColor = 0, LastBRGplotColor = 0, LastRefColor1 = 0, LastRefColor2 = 0,
           LastRefColor3 = 0, LastRefColor4 = 0;

    // ---- Window places (twips) and open windows.
    float CrapTableFormTop = 0, CrapTableFormLeft = 0, CrapTableFormHeight = 0,
          CrapTableFormWidth = 0;
    std::int32_t DiceRollFilesFormOpen = 0;
    float DiceRollFilesFormTop = 0, DiceRollFilesFormLeft = 0, DiceRollFilesFormHeight = 0,
          DiceRollFilesFormWidth = 0;
    std::int32_t AutoPlayFormOpen = 0;
    float AutoPlayFormTop = 0, AutoPlayFormLeft = 0;
    std::int32_t AutoBetFormOpen = 0;
    float AutoBetFormTop = 0, AutoBetFormLeft = 0, AutoBetFormHeight = 0, AutoBetFormWidth = 0;
    std::int32_t RYONFormOpen = 0;
    float RYONFormTop = 0, RYONFormLeft = 0, RYONFormHeight = 0, RYONFormWidth = 0;
    std::int32_t SessionsFormOpen = 0;
    float SessionsFormTop = 0, SessionsFormLeft = 0, SessionsFormHeight = 0, SessionsFormWidth = 0;
    std::int32_t EventsLogFormOpen = 0;
    float EventsLogFormTop = 0, EventsLogFormLeft = 0, EventsLogFormHeight = 0,
          EventsLogFormWidth = 0;
    std::int32_t SummaryFormCount = 0;
    float SummaryFormTop = 0, SummaryFormLeft = 0, SummaryFormHeight = 0, SummaryFormWidth = 0;
    std::int32_t BankrollFormCount = 0;
    float BankrollFormTop = 0, BankrollFormLeft = 0, BankrollFormHeight = 0, BankrollFormWidth = 0;
    std::int32_t RollTotalsFormCount = 0;
    float RollTotalsFormTop = 0, RollTotalsFormLeft = 0, RollTotalsFormHeight = 0,
          RollTotalsFormWidth = 0;
    std::int32_t RollFreqsFormCount = 0;
    float RollFreqsFormTop = 0, RollFreqsFormLeft = 0, RollFreqsFormHeight = 0,
          RollFreqsFormWidth = 0;
    std::int32_t BetResultsFormCount = 0;
    float BetResultsFormTop = 0, BetResultsFormLeft = 0, BetResultsFormHeight = 0,
          BetResultsFormWidth = 0;
    std::int32_t BetTrendsFormCount = 0;
    float BetTrendsFormTop = 0, BetTrendsFormLeft = 0, BetTrendsFormHeight = 0,
          BetTrendsFormWidth = 0;
    std::int32_t CheckStacksFormCount = 0;
    float CheckStacksFormTop = 0, CheckStacksFormLeft = 0, CheckStacksFormHeight = 0,
          CheckStacksFormWidth = 0;
    std::int32_t HandsFormCount = 0;
    float HandsFormTop = 0, HandsFormLeft = 0, HandsFormHeight = 0, HandsFormWidth = 0;
    std::int32_t HotKeysFormOpen = 0;
    float HotKeysFormTop = 0, HotKeysFormLeft = 0, HotKeysFormHeight = 0, HotKeysFormWidth = 0;
    float FileFormTop = 0, FileFormLeft = 0, FileFormHeight = 0, FileFormWidth = 0;
    std::int32_t FileDirListWidth = 0;
    std::int32_t MoveFormOpen = 0;
    float MoveFormTop = 0, MoveFormLeft = 0;
    WindowsToReopen SavedOpenWindows;

    // ---- Bets being changed and decided: the bet decided last, its payoff, the
    // handling flags and the texts the bet routines compose.
    std::int32_t DecidedBet = 0;
    Money PayoffExact, PayoffRounded;
    Flag TakeBetDown = 0;
    Money PressUnit;
    Flag MovingComeBet = 0;
    Flag ArrangeChecksNow = 0;
    std::string SoundFileName;
    std::string EventsLogLine, EventsLogHeading;

    // ---- The roll routine, its events-log lines and continuous rolling.
    Flag RollInProgress = 0;     // -1 from the set-up of a roll until it ends
    std::string StopReason;      // why continuous rolling stopped; "" = none
    std::int32_t LastPoint = 0;  // the last point decided
    Flag RYONRollPending = 0;    // the roll pad has put the next roll's dice here
    std::int32_t RYONDie1 = 0, RYONDie2 = 0;
    Flag DiceOnTable = 0;                                     // the dice are drawn at the shooter
    std::int32_t Die1X = 0, Die1Y = 0, Die2X = 0, Die2Y = 0;  // table design points
    std::int32_t DieSize = 0;                                 // pixels
    std::int32_t DrawnDieFace = 0;
    std::int32_t EventsLogTopLine = 0;
    std::int32_t LastAutoPrintRoll = 0;
    std::int32_t GraphsOnPage = 0;  // bankroll graph blocks on the open printer page
    // The content size and scroll offsets of the bankroll graph window used last (kept for
    // the run of the program, not in the game file).
    std::int32_t BankrollViewWidth = 0, BankrollViewHeight = 0, BankrollHScroll = 0,
                 BankrollVScroll = 0;
    std::int64_t AutoRollTimeStamp = 0;  // milliseconds of the clock port
    std::int32_t AutoBettor = 0;         // the seat whose script is being run

    // ---- Table drawing: the view transform's products, the sprite sizes, the drawing's
    // busy flag and the start of a drag of the table. (Die1X, 0 when there are no dice
    // to erase, is with the roll's values above.)
    double TableScaleX = 0, TableScaleY = 0;
    double TableScaleCosX = 0, TableScaleSinX = 0, TableScaleCosY = 0, TableScaleSinY = 0;
    std::int32_t ChipRadius = 0, LammerRadius = 0;
    Flag TableDrawBusy = 0;
    std::int32_t TableDragX = 0, TableDragY = 0;
    std::int32_t StatusBoxGrabX = 0, StatusBoxGrabY = 0;  // where a dragged status box was taken

    // ---- Message box, file dialog and colour palette: shared call variables.
    Flag MsgFormOpen = 0;                         // -1 while the message box is up
    std::string MsgPresetInput, MsgPresetInput2;  // texts put into the input fields by
                                                  // the caller before ShowMessage; used once
    std::string FileDialogKind;                   // "Session file", "Roll file", ... or empty
    std::string FileDialogName;                   // the name proposed in the file dialog
    std::string FileDialogPath;                   // the full path the file dialog accepted
    std::int32_t ColorPalMode = 0;                // the colour palette's target, 1 to 5

    // ---- Checks, lammers, dice, puck and ring on the table; contrast colours.
    std::int32_t Puck1X = 0, Puck1Y = 0, Puck2X = 0, Puck2Y = 0;  // puck centres, pixels
    std::int32_t ChipRingTick = 0;              // ring frame 1 to 4 (0 before the first tick)
    std::int32_t ChipRingX = 0, ChipRingY = 0;  // where the tool in hand was last drawn
                                                // beside the selected rack, layout units
    double Back1Brightness = 0, Back2Brightness = 0;
    Colour Back1TextColor = 0, Back2TextColor = 0;
    Colour Back1NegativeColor = 0, Back2NegativeColor = 0;
    Colour Back1HighlightColor = 0, Back2HighlightColor = 0;
};

namespace detail {
// The game state in use. The first one is made before any other static object of the
// program is constructed (game_state.cpp), so a call of gs() costs one load.
extern GameState* currentGameState;
}  // namespace detail

// The one game state of the program.
inline GameState& gs() { return *detail::currentGameState; }
// Replaces the game state with a fresh one (every value zero or empty); tests start
// from ResetGameState() followed by SetDefaults().
void ResetGameState();

}  // namespace kv
