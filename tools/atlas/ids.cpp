// The header of the atlas's names, written from the page table, the kind runs, the named page
// runs and the race layers.
#include "tools/atlas/ids.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <vector>

#include "tools/atlas/campaign_fx.hpp"
#include "tools/atlas/catalogue.hpp"
#include "tools/atlas/enemy_cast.hpp"
#include "tools/atlas/kind_runs.hpp"
#include "tools/atlas/looks.hpp"
#include "tools/atlas/page_runs.hpp"
#include "tools/atlas/pages.hpp"

namespace dunavrel_tools::atlas {

// Flattens the sprite tables into the text of one C++ header and, as a separate step, checks that
// the range names can stand in it. check_names and ids_header walk the same tables: kind runs,
// named page runs, enemy cast, campaign effects, race layers and skins. ids_header checks nothing
// itself, so changed tables must pass check_names before its text is used. This assertion keeps
// SKIN_RACES whole: the array is declared with SKIN_SHEETS elements but filled from SKIN_LOOKS,
// and a shorter list would leave the last sheets at 0, humano.
static_assert(SKIN_LOOKS.size() == SKIN_SHEETS, "one look per skin sheet");

namespace {

// The result is false every time, so a failed check can report and give up in one return
// statement.
bool fail(const std::string& why) {
    std::fprintf(stderr, "atlas_gen: %s\n", why.c_str());
    return false;
}

// "boss_mae_kovarna_0" gives "BossMaeKovarna0".
std::string camel_case(std::string_view name) {
    std::string out;
    bool upper = true;
    for (const char c : name) {
        if (c == '_') {
            upper = true;
            continue;
        }
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values, which a plain char may hold. Digits pass through unchanged.
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

std::string range(uint32_t first, uint32_t count) {
    std::ostringstream o;
    o << "{" << first << ", " << count << "}";
    return o.str();
}

void add_range(std::ostringstream& o, std::string_view name, uint32_t first, uint32_t count) {
    // SCORCHES, 20 and 3 give "inline constexpr SpriteRange SCORCHES{20, 3};", so the order first,
    // count must match the fields of the SpriteRange that ids_header writes.
    o << "inline constexpr SpriteRange " << name << range(first, count) << ";\n";
}

// The length of the page run that starts at `first`; 0 when none does.
uint32_t run_count(uint32_t first) {
    // Only an exact start matches; an index in the middle of a run gives 0, which check_names then
    // rejects.
    for (const PageRun& run : PAGE_RUNS)
        if (run.first == first) return run.count;
    return 0;
}

}  // namespace

bool check_names(uint32_t sprites) {
    std::vector<std::string_view> names;
    const auto add = [&](std::string_view name, uint32_t first, uint32_t count) {
        // The sum is one past the run's last index, so it may equal `sprites`: UI_FRAMES_3, 15
        // indices from 10603, needs a table of at least 10618.
        if (count == 0 || first + count > sprites)
            return fail(std::string(name) + " names no run of the sprite table");
        // Every range name becomes a constant in the same generated namespace, so names must
        // differ across all the tables, not just within one.
        if (std::find(names.begin(), names.end(), name) != names.end())
            return fail("two ranges named " + std::string(name));
        names.push_back(name);
        return true;
    };
    for (const KindRun& run : KIND_RUNS)
        if (!add(run.name, run.first, run.count)) return false;
    for (const RunName& run : RUN_NAMES)
        if (!add(run.name, run.first, run_count(run.first))) return false;
    for (const CastRun& run : ENEMY_CAST)
        if (!add(run.name, run.first, run.count)) return false;
    for (const FxRun& run : CAMPAIGN_FX)
        if (!add(run.name, run.first, run.count)) return false;
    // A layer's name covers one range per race, so each is tested against the whole block of all
    // the races, 161 * 4 = 644 indices from 9803, which contains every one of them.
    for (const LayerRun& layer : RACE_LAYERS)
        if (!add(layer.name, RACE_FIRST, RACE_STRIDE * RACES)) return false;
    return add("SKINS", SKIN_FIRST, SKIN_FRAMES * SKIN_SHEETS);
}

std::string ids_header(uint32_t sprites) {
    std::ostringstream o;
    o << "// Made by tools/atlas at build time: the atlas's counts, its pages by name, and the "
         "ranges\n// of sprite indices that the game names.\n"
         "#pragma once\n\n#include <array>\n#include <cstdint>\n\n"
         "namespace dunavrel_client::assets {\n\n"
      << "inline constexpr uint32_t SPRITE_COUNT = " << sprites << ";\n"
      << "inline constexpr uint32_t PAGE_COUNT = " << PAGES.size() << ";\n\n"
      << "// The atlas pages, by page number.\nenum class Page : uint8_t {\n";
    // A page's number is its position in PAGES, so inserting or moving an entry renumbers the
    // pages after it.
    for (size_t p = 0; p < PAGES.size(); ++p)
        o << "    " << camel_case(PAGES[p].name) << " = " << p << ",\n";
    o << "};\n\n"
         "// Consecutive sprite indices: `count` of them from `first`; `range[k]` is the k-th.\n"
         "struct SpriteRange {\n"
         "    uint32_t first;\n"
         "    uint32_t count;\n"
         "    constexpr uint32_t operator[](uint32_t k) const { return first + k; }\n"
         "    constexpr uint32_t last() const { return first + count - 1; }\n"
         "};\n\n"
         "// Pictures by kind.\n";
    for (const KindRun& run : KIND_RUNS) add_range(o, run.name, run.first, run.count);
    o << "\n// Families of pictures that fill a run of their page.\n";
    for (const RunName& run : RUN_NAMES) add_range(o, run.name, run.first, run_count(run.first));
    o << "\n// The campaign's enemy cast and trapped miners: each run of frames, a facing block "
         "laid\n"
         "// out down, up, right (the rat's charge right, down, up).\n";
    for (const CastRun& run : ENEMY_CAST) add_range(o, run.name, run.first, run.count);
    o << "\n// The campaign's effects, markers and warnings.\n";
    for (const FxRun& run : CAMPAIGN_FX) add_range(o, run.name, run.first, run.count);
    o << "\n// The skins: SKIN_SHEETS miner sheets of SKIN_FRAMES frames, sheet s's frame f at\n"
         "// SKINS[SKIN_FRAMES * s + f].\n"
      << "inline constexpr uint32_t SKIN_FRAMES = " << SKIN_FRAMES << ";\n"
      << "inline constexpr uint32_t SKIN_SHEETS = " << SKIN_SHEETS << ";\n";
    add_range(o, "SKINS", SKIN_FIRST, SKIN_FRAMES * SKIN_SHEETS);
    o << "// The race each skin sheet's figure is drawn as: 0 humano, 1 goblin, 2 anão, "
         "3 esqueleto.\ninline constexpr std::array<uint8_t, SKIN_SHEETS> SKIN_RACES = {{";
    // The race is a uint8_t, which a stream would print as a character, hence the int. A new row
    // starts every 24 entries, so 68 sheets take rows of 24, 24 and 20.
    for (size_t s = 0; s < SKIN_LOOKS.size(); ++s)
        o << (s == 0 ? "" : s % 24 == 0 ? ",\n    " : ", ") << int{SKIN_LOOKS[s].race};
    o << "}};\n";
    o << "\n// The miners by race, layer by layer: RACE_BODIES[r] is race r's bare body sheet.\n"
      << "inline constexpr uint32_t MINER_RACES = " << RACES << ";\n";
    // Where the current layer starts inside a race's block. It is 0 for the backs, 3 for the
    // bodies and 71 for the outfits, so race 1's bodies start at 9803 + 161 + 3 = 9967.
    uint32_t offset = 0;
    for (const LayerRun& layer : RACE_LAYERS) {
        // The double braces are the std::array and the plain array inside it; both are needed
        // because each element is itself a braced list.
        o << "inline constexpr std::array<SpriteRange, MINER_RACES> " << layer.name << " = {{";
        for (uint32_t r = 0; r < RACES; ++r)
            o << (r == 0 ? "" : ", ") << range(RACE_FIRST + RACE_STRIDE * r + offset, layer.count);
        o << "}};\n";
        offset += layer.count;
    }
    o << "\n}  // namespace dunavrel_client::assets\n";
    return o.str();
}

}  // namespace dunavrel_tools::atlas
