// The theme tile sets and the floor variant of a cell.
#include "client/src/match/render/tile_sets.hpp"

#include <variant>

namespace dunavrel_client::render {
namespace {

constexpr uint64_t THEME_SPECIAL_FIRST = 4563;  // 44 pictures per theme
constexpr uint64_t THEME_SPECIAL_STRIDE = 44;
constexpr uint64_t THEME_TILES_FIRST = 3706;  // 15 pictures per theme
constexpr uint64_t THEME_TILES_STRIDE = 15;

// For theme 2, b is 3706 + 30 = 3736: floors 3736 to 3739, border walls 3740 to 3742, pillars 3743
// and 3744, crates 3745 and 3746, damage stages 3747 to 3750. That uses up all 15 pictures, and
// theme 3 starts at 3751.
constexpr ThemeTileSet themed(uint64_t t) {
    const uint64_t b = THEME_TILES_FIRST + THEME_TILES_STRIDE * t;
    return {1,     THEME_SPECIAL_FIRST + THEME_SPECIAL_STRIDE * t,
            b,     b + 4,
            b + 7, b + 8,
            b + 9, b + 10,
            b + 11};
}

// Written out in full because an empty initialiser would give the plain look's defaults.
constexpr ThemeTileSet ZEROS{0, 0, 0, 0, 0, 0, 0, 0, 0};

constexpr uint32_t variant_hash(uint32_t x) {
    x ^= x >> 15;
    x *= 739982445u;
    x ^= x >> 12;
    return x & 3u;
}

}  // namespace

const std::array<ThemeTileSet, THEME_ROWS> THEME_TILE_SETS = {
    ThemeTileSet{}, themed(0), themed(1), themed(2), themed(3), themed(4),
    themed(5),      themed(6), themed(7), themed(8), ZEROS,     ZEROS,
};

bool theme_has_row(uint8_t theme) {
    return static_cast<uint8_t>(theme + 1) < THEME_ROWS;
}

const ThemeTileSet& theme_tile_set(uint8_t theme) {
    // The cast back to eight bits wraps 255 to row 0; theme 11 gives 12, past the table, and falls
    // back to the plain row.
    const auto row = static_cast<uint8_t>(theme + 1);
    return row < THEME_ROWS ? THEME_TILE_SETS[row] : THEME_TILE_SETS[0];
}

bool is_plain_set(const ThemeTileSet& set) {
    // Compares whole sets, since the zero rows also have `themed` 0.
    return set == THEME_TILE_SETS[0];
}

uint64_t tile_variant_at(const dunavrel_core::GameState& game, int32_t col, int32_t row,
                         const ThemeTileSet& set) {
    const auto c = static_cast<uint32_t>(col);
    const auto r = static_cast<uint32_t>(row);
    if (std::holds_alternative<dunavrel_core::GoldRushState>(game.mode_state) && row == 6 &&
        col >= 6 && col <= 8) {
        constexpr uint64_t PLAIN_CENTRE = 5;
        if (set.themed == 0) return PLAIN_CENTRE;
        // The constant is 6 * 2246822519 wrapped to 32 bits, so this is the general floor hash
        // with row 6 filled in.
        return set.special_floor + variant_hash((c * 2654435761u) ^ 596033226u);
    }
    if (const auto* br = std::get_if<dunavrel_core::BattleRoyaleState>(&game.mode_state);
        br != nullptr && is_plain_set(set)) {
        constexpr uint64_t LIT_ROOM = 4;
        // Edges are inclusive: x 4 with width 3 covers columns 4 to 6.
        for (const dunavrel_core::ZoneRect& z : br->regions)
            if (col >= z.x && col <= z.x + z.w - 1 && row >= z.y && row <= z.y + z.h - 1)
                return LIT_ROOM;
    }
    return set.floor + variant_hash((c * 2654435761u) ^ (r * 2246822519u));
}

}  // namespace dunavrel_client::render
