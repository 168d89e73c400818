/*
 * Moves the dice weights between the game state, a byte image and a file. Saving turns the matrix
 * into one header record and four records of 32-bit values; loading reverses this into a local
 * matrix and copies it to the game state after the header, the length and the weights have passed.
 * Both directions walk the matrix through ForEachFileValue, so they cannot disagree on the order.
 * Success also sets the file name and clears the changed mark.
 */
#include "state/probability_file.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "runtime/replace_file.h"
#include "runtime/text_convert.h"

#include "state/game_text.h"
#include "state/records.h"
#include "state/show_message.h"

namespace kv {
namespace {

// The file order: component (flags, weights) outer, then column, then row.
template <typename F>
void ForEachFileValue(F f) {
    // Component varies fastest in memory but slowest in the file: component 1, column 3, row 2 is
    // element 1 + 6 + 32 = 39, while the file begins with elements 0, 16, 32. Changing the loop
    // order would change the file format.
    for (int component = 0; component < 2; ++component)
        for (int column = 0; column < 8; ++column)
            for (int row = 0; row < 14; ++row) f(component + 2 * column + 16 * row);
}

// Returns before touching the message fields while Hyper-Drive is active, so no box halts it.
void TellRefused(const std::string& path) {
    GameState& g = gs();
    if (g.HyperDriveActive != 0) return;
    g.MsgText = path +
                "\r\rThis file is either from an older version, has been corrupted, or is "
                "not a true Kestrova Probability File.";
    g.MsgTitle = GameLangText(55);
    g.MsgHelpId = 105;
    g.MsgOptions = MsgFlags::OK | MsgFlags::IconStop;
    ShowMessage(1);
}

// The weights of the totals, of the 36 pairs and of the faces of both dice.
bool MeaningfulWeightsAtLeastZero(const ProbabilityMatrix& m) {
    // Rows 1 to 11 stand for totals 2 to 12. Row 1 has 6 - 5 = 1 pair, row 6 has 6, row 11 has 1;
    // column 1 holds the total and the pairs follow from column 2.
    for (int row = 1; row <= 11; ++row) {
        const int pairs = 6 - std::abs(6 - row);
        for (int column = 1; column <= 1 + pairs; ++column)
            if (m.Weight(row, column) < 0) return false;
    }
    for (int row = 12; row <= 13; ++row)
        for (int column = 2; column <= 7; ++column)
            if (m.Weight(row, column) < 0) return false;
    return true;
}

bool HeaderMatches(const NameRecord& header) {
    // The header is exactly 42 characters long; whatever follows it in the 200-character text is
    // ignored.
    return header.RawText().compare(0, 42, kProbabilityFileHeader) == 0;
}

}  // namespace

void SetFairProbabilities() {
    ProbabilityMatrix& m = gs().ProbMatrix;
    for (int row = 1; row <= 11; ++row) {
        const int pairs = 6 - std::abs(6 - row);
        for (int column = 2; column <= 1 + pairs; ++column) m.Weight(row, column) = 2778;
    }
    // Weights are in hundred-thousandths, rounded: one pair in 36 is 2778, and the six pairs of
    // row 6 make 16667.
    static constexpr int kTotals[11] = {2778,  5556,  8333, 11111, 13889, 16667,
                                        13889, 11111, 8333, 5556,  2778};
    for (int row = 1; row <= 11; ++row) m.Weight(row, 1) = kTotals[row - 1];
    for (int row = 12; row <= 13; ++row)
        for (int column = 2; column <= 7; ++column) m.Weight(row, column) = 16667;
}

std::string ProbabilityFilePath(const std::string& path) {
    if (path.find('/') == std::string::npos) return gs().ProgramFolder + path;
    return path;
}

std::vector<unsigned char> ProbabilityFileBytes(const ProbabilityMatrix& matrix) {
    RecordFileWriter writer;
    NameRecord header;
    header.SetText(kProbabilityFileHeader);
    header.SetStamp("");
    writer.Append(header);
    LongsRecord record;
    int slot = 0;
    ForEachFileValue([&](int element) {
        record.Set(slot++, matrix.v[element]);
        if (slot == LongsRecord::kSlots) {
            writer.Append(record);
            // A fresh record is all zeros, so the slots left over in the last one are written as
            // zeros and not as repeats of earlier values.
            record = LongsRecord{};
            slot = 0;
        }
    });
    // 224 values fill three records of 64 and leave 32 for this fourth one; with the header that
    // makes 5 * 256 = 1280 bytes.
    if (slot > 0) writer.Append(record);
    return writer.Bytes();
}

bool IsProbabilityFile(const std::string& path) {
    // A missing, unreadable or too short file raises inside the reader and counts here as not
    // being a probability file.
    try {
        const RecordFileReader reader = RecordFileReader::FromFile(path);
        NameRecord header;
        reader.Read(1, header);
        return HeaderMatches(header);
    } catch (const RunTimeError&) {
        return false;
    }
}

int LoadProbabilityBytes(std::vector<unsigned char> bytes, const std::string& path,
                         bool tellRefusal) {
    const RecordFileReader reader(std::move(bytes));
    // Filled apart from the game's matrix, so a file that fails halfway leaves the weights in use
    // untouched.
    ProbabilityMatrix read;
    try {
        NameRecord header;
        reader.Read(1, header);
        if (!HeaderMatches(header)) {
            if (tellRefusal) TellRefused(path);
            return 0;
        }
        LongsRecord record;
        int recordNumber = 1;
        // Starting at a full count makes the first value fetch record 2, the one after the header.
        int slot = LongsRecord::kSlots;
        ForEachFileValue([&](int element) {
            if (slot == LongsRecord::kSlots) {
                reader.Read(++recordNumber, record);
                slot = 0;
            }
            read.v[element] = record.Get(slot++);
        });
    } catch (const RunTimeError&) {
        if (tellRefusal) TellRefused(path);
        return 0;
    }
    // A negative weight is no probability: a table holding one is refused. Only the
    // cells that mean something are looked at; the others are kept as they are.
    if (!MeaningfulWeightsAtLeastZero(read)) {
        if (tellRefusal) TellRefused(path);
        return 0;
    }
    GameState& g = gs();
    g.ProbMatrix = read;
    g.ProbFileName = path;
    g.ProbChanged = 0;
    return -1;
}

int LoadProbabilityFile(const std::string& path, bool tellRefusal) {
    const std::string full = ProbabilityFilePath(path);
    if (!FileExists(full)) Raise(ErrorNumber::FileNotFound);
    // Five records hold the whole format, so a longer file is read no further and its extra bytes
    // are ignored.
    return LoadProbabilityBytes(ReadFileBytes(full, 5 * kRecordSize), full, tellRefusal);
}

bool IsDefaultProbabilityFile(const std::string& path) {
    std::string tail = Trim(path.size() > 11 ? path.substr(path.size() - 11) : path);
    // tolower is defined only for unsigned char values and EOF, hence the unsigned parameter.
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == "default.prb";
}

void SaveProbabilityFile(const std::string& path, bool onlyOverProbabilityFile) {
    // Checked before anything is written, so a refused save leaves the other file as it was.
    if (onlyOverProbabilityFile && FileExists(path) && !IsProbabilityFile(path))
        Raise(ErrorNumber::PermissionDenied);
    WriteFileReplacing(path, ProbabilityFileBytes(gs().ProbMatrix));
    gs().ProbFileName = path;
    gs().ProbChanged = 0;
}

}  // namespace kv
