/*
 * Checks the table of dice weights and its trip to and from a 1280-byte file. A matrix in the
 * shared game state is written by SaveProbabilityFile or turned into bytes by
 * ProbabilityFileBytes, then read back by LoadProbabilityFile or LoadProbabilityBytes. A load
 * answers -1 when it takes the file and 0 when it refuses it, and a refusal leaves the matrix and
 * the file name as they were. Saving and loading also set the file name, so the tests put a known
 * one back before a load that should be refused.
 */
#include <fstream>

#include "state/probability_file.h"
#include "state/records.h"
#include "state_fixture.h"

namespace kv {
namespace {

using ProbabilityFileTest = test::FreshGame;

TEST_F(ProbabilityFileTest, FairMatrix) {
    const ProbabilityMatrix& m = gs().ProbMatrix;
    // Row r stands for the total r + 1, with its weight out of 100000 in column 1: six of 36
    // throws make 7, so row 6 holds 600000 / 36, rounded to 16667.
    const int totals[11] = {2778, 5556, 8333, 11111, 13889, 16667, 13889, 11111, 8333, 5556, 2778};
    int pairs = 0, pairSum = 0;
    for (int row = 1; row <= 11; ++row) {
        EXPECT_EQ(m.Weight(row, 1), totals[row - 1]);
        for (int column = 2; column <= 7; ++column) {
            if (m.Weight(row, column) != 0) {
                ++pairs;
                pairSum += m.Weight(row, column);
            }
        }
    }
    EXPECT_EQ(pairs, 36);
    // Each pair weighs 100000 / 36, rounded up to 2778, so the sum is 36 * 2778 = 100008 and not
    // 100000.
    EXPECT_EQ(pairSum, 100008);
    for (int column = 2; column <= 7; ++column) EXPECT_EQ(m.Weight(6, column), 2778);  // total 7
    EXPECT_EQ(m.Weight(11, 2), 2778);                                                  // total 12
    EXPECT_EQ(m.Weight(11, 3), 0);
    for (int row : {12, 13})  // die 1, die 2
        for (int column = 2; column <= 7; ++column)
            EXPECT_EQ(m.Weight(row, column), 16667) << "row " << row << ", face " << column - 1;
}

TEST_F(ProbabilityFileTest, RoundTripsEveryCell) {
    GameState& g = gs();
    // Distinct values make a swapped cell show; the first 50 run from -50000 to -951, and the rest
    // start at 50.
    for (int i = 0; i < 224; ++i) g.ProbMatrix.v[i] = i * 1001 - 50000;
    // The weights of the totals, pairs and faces are never negative (a file holding one
    // is refused); every other cell keeps its negative value through the file.
    for (int row = 1; row <= 11; ++row)
        for (int column = 1; column <= 7 - std::abs(6 - row); ++column)
            g.ProbMatrix.Weight(row, column) = std::abs(g.ProbMatrix.Weight(row, column));
    for (int row = 12; row <= 13; ++row)
        for (int column = 2; column <= 7; ++column)
            g.ProbMatrix.Weight(row, column) = std::abs(g.ProbMatrix.Weight(row, column));
    ASSERT_LT(g.ProbMatrix.Weight(1, 3), 0) << "a cell without meaning holds a negative weight";
    const ProbabilityMatrix saved = g.ProbMatrix;
    g.ProbChanged = -1;
    SaveProbabilityFile(Path("t.prb"));
    EXPECT_EQ(g.ProbChanged, 0);
    EXPECT_EQ(g.ProbFileName, Path("t.prb"));
    // Five records of 256 bytes: one for the header and four for the 224 values, 64 to a record at
    // four bytes each.
    EXPECT_EQ(ReadFileBytes(Path("t.prb")).size(), 1280u);
    // Blanked so that the comparison below can only succeed with what the file brought back.
    g.ProbMatrix = ProbabilityMatrix{};
    g.ProbChanged = -1;
    EXPECT_EQ(LoadProbabilityFile("t.prb"), -1) << "a bare name is in the program folder";
    EXPECT_TRUE(g.ProbMatrix == saved);
    EXPECT_EQ(g.ProbFileName, Path("t.prb"));
    EXPECT_EQ(g.ProbChanged, 0);
}

TEST_F(ProbabilityFileTest, DefaultNameInAnyCaseAndFolder) {
    // Only the end of the path has to match, so the "My" in front of the default name does no
    // harm.
    EXPECT_TRUE(IsDefaultProbabilityFile("/some/folder/MyDefault.PRB"));
    EXPECT_TRUE(IsDefaultProbabilityFile("default.prb"));
    EXPECT_FALSE(IsDefaultProbabilityFile("/some/folder/loaded.prb"));
    EXPECT_FALSE(IsDefaultProbabilityFile(""));
}

// A negative weight of a total, a pair or a face is refused and changes nothing; one in
// a cell that means nothing is read as it is.
TEST_F(ProbabilityFileTest, NegativeWeightIsRefusedWhereItMeansAProbability) {
    struct Case {
        int row, column;
        bool refused;
    };
    const Case cases[] = {
        {1, 1, true},    // total 2
        {11, 1, true},   // total 12
        {6, 3, true},    // the pair 2 and 5
        {6, 7, true},    // the pair 6 and 1
        {11, 2, true},   // the pair 6 and 6
        {12, 2, true},   // die 1 showing 1
        {13, 7, true},   // die 2 showing 6
        {1, 3, false},   // total 2 has one pair only
        {10, 4, false},  // total 11 has two pairs
        {11, 3, false},  // total 12 has one pair only
        {0, 5, false},   // row 0
        {7, 0, false},   // column 0
        {12, 1, false},  // the face rows start at column 2
    };
    GameState& g = gs();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        SetFairProbabilities();
        g.ProbMatrix.Weight(c.row, c.column) = -5;
        SaveProbabilityFile(Path("bad.prb"));
        const ProbabilityMatrix written = g.ProbMatrix;
        SetFairProbabilities();
        // With 0 here the matrix differs from the file's -5 in the tested cell, so both a refused
        // load that stored it and an accepted load that skipped it would show.
        g.ProbMatrix.Weight(c.row, c.column) = 0;
        const ProbabilityMatrix before = g.ProbMatrix;
        g.ProbFileName = "kept.prb";
        shown.clear();
        EXPECT_EQ(LoadProbabilityFile(Path("bad.prb")), c.refused ? 0 : -1);
        EXPECT_TRUE(g.ProbMatrix == (c.refused ? before : written));
        EXPECT_EQ(g.ProbFileName, c.refused ? "kept.prb" : Path("bad.prb"));
        ASSERT_EQ(shown.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(shown[0].helpId, 105);
            EXPECT_EQ(shown[0].options, 0x201);
        }
    }
}

TEST_F(ProbabilityFileTest, FileOrderIsFlagsThenWeightsColumnByColumn) {
    GameState& g = gs();
    g.ProbMatrix.Flags(1, 0) = 11;   // second flag of column 0
    g.ProbMatrix.Weight(0, 1) = 22;  // first weight of column 1: value 112 + 14
    // Flags and weights are 14 rows by 8 columns each, 112 values, and a cell lies at column * 14
    // + row in its half. Weight(0, 1) is therefore value 126, place 62 of record 3.
    const std::vector<unsigned char> bytes = ProbabilityFileBytes(g.ProbMatrix);
    LongsRecord r;
    RecordFileReader(bytes).Read(2, r);
    EXPECT_EQ(r.Get(1), 11);
    RecordFileReader(bytes).Read(3, r);  // values 64 to 127
    EXPECT_EQ(r.Get(112 + 14 - 64), 22);
}

TEST_F(ProbabilityFileTest, HeaderChecks) {
    GameState& g = gs();
    std::vector<unsigned char> bytes = ProbabilityFileBytes(g.ProbMatrix);
    for (int i = 42; i < 60; ++i) bytes[static_cast<std::size_t>(i)] = 'x';
    EXPECT_EQ(LoadProbabilityBytes(bytes, "extra.prb"), -1) << "text after the header is accepted";

    const ProbabilityMatrix before = g.ProbMatrix;
    g.ProbFileName = "kept.prb";
    g.ProbChanged = -1;
    // These bytes are compared exactly, so even a small k at the front is refused, while bytes 42
    // to 59 above may hold anything.
    for (int at : {0, 40, 41}) {
        std::vector<unsigned char> bad = ProbabilityFileBytes(g.ProbMatrix);
        bad[static_cast<std::size_t>(at)] = static_cast<unsigned char>(at == 0 ? 'k' : '7');
        shown.clear();
        EXPECT_EQ(LoadProbabilityBytes(bad, "bad.prb"), 0) << at;
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].text.find("bad.prb"), std::string::npos);
        EXPECT_NE(shown[0].text.find("is not a true Kestrova Probability File."),
                  std::string::npos);
    }
    std::vector<unsigned char> shortFile = ProbabilityFileBytes(g.ProbMatrix);
    // The values end at 256 + 224 * 4 = 1152, so 1200 bytes still hold them all; the file is
    // refused because its last record is not whole.
    shortFile.resize(1200);
    EXPECT_EQ(LoadProbabilityBytes(shortFile, "short.prb"), 0);
    EXPECT_TRUE(g.ProbMatrix == before);
    EXPECT_EQ(g.ProbFileName, "kept.prb");
    EXPECT_EQ(g.ProbChanged, -1);
}

TEST_F(ProbabilityFileTest, MissingFileIsAnError) {
    EXPECT_THROW(LoadProbabilityFile(Path("none.prb")), RunTimeError);
}

TEST_F(ProbabilityFileTest, SavingReplacesALongerFileWhole) {
    {
        // The inner block closes the stream, so the 5000 bytes are on disk before the first save
        // looks at the file.
        std::ofstream out(Path("long.prb"), std::ios::binary);
        out << std::string(5000, 'z');
    }
    EXPECT_THROW(SaveProbabilityFile(Path("long.prb"), true), RunTimeError)
        << "a file of another kind is not replaced through a stored path";
    // Without the second argument the save overwrites whatever is there. The file is then a
    // probability file, which is why the same guarded call succeeds below.
    SaveProbabilityFile(Path("long.prb"));
    EXPECT_EQ(ReadFileBytes(Path("long.prb")).size(), 1280u);
    SaveProbabilityFile(Path("long.prb"), true);
}

}  // namespace
}  // namespace kv
