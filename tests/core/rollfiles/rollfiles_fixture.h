// A fresh game with an open dice roll file of given rolls, the roll list view reset and
// helpers to read the file back.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "roll/dice_roll_file.h"
#include "roll/roll_services.h"
#include "rollfiles/roll_file_commands.h"
#include "rollfiles/roll_list.h"
#include "state_fixture.h"
#include "ui/file_dialog.h"

namespace kv::test {

class RollFilesGame : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        FreshGame::TearDown();
    }
    static void Reset() {
        CloseDiceRollFile();
        FailDiceRollWritesAfter(-1);
        rollListView() = RollListView{};
        diceRollFilesWindow() = DiceRollFilesWindowCalls{};
        fileDialogSeams() = FileDialogSeams{};
        rollServices() = RollServices{};
    }

    static std::vector<std::uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // n rolls whose bytes differ from one roll to the next (and from one block to the next).
    static std::vector<std::uint8_t> Rolls(std::size_t n, std::size_t seed = 0) {
        std::vector<std::uint8_t> rolls(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = (i * 7 + seed + i / 30000) % 36;
            rolls[i] = DiceRollByte(static_cast<int>(k / 6) + 1, static_cast<int>(k % 6) + 1);
        }
        return rolls;
    }
    // Opens `bytes` as the dice roll file the way the window's load leaves it, with the
    // window open (a recording view) and a list of `rows` rows and `columns` columns.
    std::string OpenRolls(const std::vector<std::uint8_t>& bytes,
                          const std::string& name = "rolls.rol", std::int64_t rows = 10,
                          std::int64_t columns = 1) {
        const std::string path = Path(name);
        WriteBytes(path, bytes);
        GameState& g = gs();
        g.DiceRollFileName = path;
        g.RollFileNextRoll = 1;
        g.RollFileAnchor = 1;
        g.DiceRollFilesFormOpen = -1;
        rollListView().rows = rows;
        rollListView().columns = columns;
        LoadRollFileCounters();
        return path;
    }
    void Select(std::int32_t anchor, std::int32_t next) {
        gs().RollFileAnchor = anchor;
        gs().RollFileNextRoll = next;
    }
    std::vector<std::uint8_t> FileBytes() {
        UpdateDiceRollFile();
        return ReadBytes(gs().DiceRollFileName);
    }
};

}  // namespace kv::test
