// The text import of rolls and the output template on arbitrary bytes. The import turns
// any text into valid rolls only (two faces 1 to 6 each, one roll per two faces); the
// template fills in any text, and its sample line is never shorter than a filled line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_temp_path.h"
#include "roll/dice_roll_file.h"
#include "rollfiles/roll_block_moves.h"
#include "rollfiles/roll_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string stem = kv::fuzz::TempPath("rolltext");
    const std::string text = stem + ".txt", scratch = stem + ".xx~";
    std::FILE* f = std::fopen(text.c_str(), "wb");
    if (!f) return 0;
    if (size != 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::size_t faces = 0;
    for (std::size_t i = 0; i < size; ++i) faces += data[i] >= '1' && data[i] <= '6';
    const std::int64_t rolls = kv::ConvertTextToRolls(text, scratch);
    if (rolls != static_cast<std::int64_t>(faces / 2)) std::abort();
    if (!kv::CheckDiceRollFile(scratch)) std::abort();
    kv::ForEachRollOfRun({scratch, 0, rolls}, [](std::int64_t, std::uint8_t byte) {
        if (!kv::IsPlayableDiceRollByte(byte)) std::abort();
    });
    std::remove(text.c_str());
    std::remove(scratch.c_str());

    const std::string_view tpl(reinterpret_cast<const char*>(data), size);
    const std::string working = kv::WorkingTemplate(tpl);
    const std::string line = kv::FillTemplate(working, 1234567, 6, 6);
    std::string compiled;
    kv::CompiledTemplate(working).AppendLine(compiled, 1234567, 6, 6);
    if (compiled != line) std::abort();
    if (kv::TemplateSampleLine(tpl).size() < line.size()) std::abort();
    return 0;
}
