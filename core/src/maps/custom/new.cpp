// The makers of new custom maps.
#include "core/src/maps/custom/new.hpp"

#include <array>
#include <cstdlib>

#include "core/src/maps/builtin_texts.hpp"
#include "core/src/modes/br_generate.hpp"
#include "core/src/state/match_setup.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_core {
namespace {

// Crate chance of each built-in arena when copied, by arena index.
constexpr std::array<uint32_t, ARENA_COUNT> BUILTIN_CRATES = {75, 78, 70, 70, 70, 85, 85, 88, 92};

// The sides must stay in ascending order: br_custom_map_side swaps its pick only for a strictly
// nearer side, so the earlier one wins a tie.
constexpr std::array<int32_t, 4> BR_SIDES = {31, 45, 55, 63};

// Positions off the grid are dropped, so callers can pass computed cells without checking them
// first. The grid is row-major: on a map 15 wide, (3, 2) is cell 2 * 15 + 3 = 33.
void put(CustomMapDoc& doc, int32_t x, int32_t y, char32_t c) {
    if (!doc.inside(x, y)) return;
    doc.cells[static_cast<size_t>(y) * static_cast<size_t>(doc.width) + static_cast<size_t>(x)] = c;
}

// The one place that calls the battle-royale generator, seeded apart from any match.
std::expected<BrLayout, std::string> generate_br(uint64_t seed, uint8_t players,
                                                 const Rules& rules) {
    uint64_t rng = seed;
    GeneratedBrArena arena = generate_br_layout(rng, players, rules);
    BrLayout out;
    out.cells = std::move(arena.cells);
    out.width = arena.width;
    out.height = arena.height;
    // The generator's starts travel on as wells, which custom_map_from_br_layout writes as "P"
    // cells.
    out.wells = std::move(arena.starts);
    for (const ZoneRect& r : arena.regions) out.rects.push_back({r.x, r.y, r.w, r.h});
    return out;
}

}  // namespace

CustomMapDoc new_blank_custom_map(CustomMapKind kind, int32_t width, int32_t height) {
    CustomMapDoc doc;
    doc.versao = 1;
    doc.caixotes = 75;
    doc.kind = kind;
    // 255 is the theme byte of galeria, the same value custom_map_from_builtin reaches for index
    // 0.
    doc.tema = 255;
    doc.width = width;
    doc.height = height;
    // The sizes are tested before the casts below, because a negative side turned into size_t
    // would ask for an enormous grid.
    if (width >= 1 && height >= 1) {
        doc.cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), U'.');
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const bool border =
                    width == 1 || y == 0 || y == height - 1 || x == 0 || x == width - 1;
                if (border) put(doc, x, y, U'#');
            }
        }
    }
    // Other kinds leave `desafio` empty, which matches read_custom_map: it fills that part for a
    // Desafio only.
    if (kind == CustomMapKind::Desafio) {
        DesafioPart part;
        part.objetivo = DocCacada{};
        part.semente = 1;
        part.tempo = 120;
        part.alvo = 90;
        doc.desafio = std::move(part);
    }
    return doc;
}

CustomMapDoc new_custom_map_template(CustomMapKind kind, int32_t width, int32_t height) {
    CustomMapDoc doc = new_blank_custom_map(kind, width, height);
    const int32_t w = width;
    const int32_t h = height;
    if (w >= 4 && h >= 4) {
        // On 15 x 13 the pillars take columns 2 to 12 and rows 2 to 10 in steps of two, which
        // makes 6 * 5 = 30 of them.
        for (int32_t y = 2; y <= h - 2; y += 2) {
            for (int32_t x = 2; x <= w - 2; x += 2) put(doc, x, y, U'#');
        }
    }
    if (kind == CustomMapKind::Br) return doc;

    // These are the columns and rows next to the spawns, one step towards the middle. For a width
    // of 15 the spawns stand in columns 1 and 13, with left_free 2 and right_free 12. The
    // conditions pick other cells for very small sides: a width of 2 gives 0 and 1.
    const int32_t left_free = w >= 4 ? 2 : 0;
    const int32_t top_free = h >= 4 ? 2 : 0;
    const int32_t right_free = w - 2 < w / 2 ? w - 1 : w - 3;
    const int32_t bottom_free = h - 2 < h / 2 ? h - 1 : h - 3;
    // The spawns must be written after the pillars. On 16 x 14 the cell (14, 12) already holds a
    // pillar, and the later write turns it into spawn 2. Spawns 1 and 2 face each other across one
    // diagonal, 3 and 4 across the other.
    put(doc, 1, 1, U'1');
    put(doc, left_free, 1, U'_');
    put(doc, 1, top_free, U'_');
    put(doc, w - 2, 1, U'3');
    put(doc, right_free, 1, U'_');
    put(doc, w - 2, top_free, U'_');
    put(doc, 1, h - 2, U'4');
    put(doc, left_free, h - 2, U'_');
    put(doc, 1, bottom_free, U'_');
    put(doc, w - 2, h - 2, U'2');
    put(doc, right_free, h - 2, U'_');
    put(doc, w - 2, bottom_free, U'_');
    return doc;
}

CustomMapDoc custom_map_from_builtin(ArenaIndex arena) {
    auto index = static_cast<size_t>(arena);
    // The index is settled before its three uses below, so text, crate chance and theme come from
    // the same arena. Index 1, for example, gives 78 crates and theme 0.
    if (index >= BUILTIN_ARENA_TEXTS.size()) index = 0;
    const std::vector<std::vector<char32_t>> rows =
        split_layout_rows(BUILTIN_ARENA_TEXTS[index].text);
    CustomMapDoc doc;
    doc.versao = 1;
    doc.kind = CustomMapKind::Arena;
    doc.width = rows.empty() ? 0 : static_cast<int32_t>(rows[0].size());
    doc.height = static_cast<int32_t>(rows.size());
    doc.cells = fill_layout_from_rows(rows);
    doc.caixotes = BUILTIN_CRATES[index];
    // Galeria (0) has no trick: 0 - 1 gives 255, its theme byte.
    doc.tema = static_cast<uint8_t>(index - 1);
    return doc;
}

int32_t br_custom_map_side(int32_t wished) {
    int32_t best = BR_SIDES[0];
    for (const int32_t side : BR_SIDES) {
        // The distances are taken in 64 bits because a wished side near the ends of int32_t would
        // overflow the subtraction. A wish of 50 is 5 away from both 45 and 55, and 45 stays.
        if (std::llabs(int64_t{side} - wished) < std::llabs(int64_t{best} - wished)) best = side;
    }
    return best;
}

CustomMapDoc custom_map_from_br_layout(const BrLayout& generated) {
    // The blank map supplies the size and the fixed fields. The loop then writes over its cells,
    // border included, so the walls come from the generated cells wherever there is one.
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Br, generated.width, generated.height);
    doc.caixotes = 65;
    for (size_t i = 0; i < generated.cells.size(); ++i) {
        // Stops before the remainder and the division below could divide by zero.
        if (generated.width <= 0) break;
        const auto x = static_cast<int32_t>(i % static_cast<size_t>(generated.width));
        const auto y = static_cast<int32_t>(i / static_cast<size_t>(generated.width));
        char32_t c = U'.';
        // Only the low byte is compared, so the higher bits of a cell do not affect the test.
        // Walls are tested before the rectangles, so a wall inside a rectangle stays "#".
        if ((generated.cells[i].bits & 0xFF) == CELL_WALL) {
            c = U'#';
        } else {
            for (const BrRect& r : generated.rects) {
                // Both edges belong to the rectangle: x = 4 with width 3 covers columns 4 to 6.
                // The far edge is summed in 64 bits so that a large origin plus width cannot
                // overflow.
                if (x >= r.x && int64_t{x} <= int64_t{r.x} + r.width - 1 && y >= r.y &&
                    int64_t{y} <= int64_t{r.y} + r.height - 1) {
                    c = U'_';
                    break;
                }
            }
        }
        put(doc, x, y, c);
    }
    // Wells go in last, because the loop above would otherwise replace them with the character of
    // the cell beneath.
    for (const CellXY& well : generated.wells) put(doc, well.x, well.y, U'P');
    return doc;
}

std::expected<CustomMapDoc, std::string> new_battle_royale_custom_map(int32_t wished_side,
                                                                      uint64_t seed) {
    const int32_t side = br_custom_map_side(wished_side);
    Rules rules;
    rules.items_off = 0;
    rules.time_secs = 90;
    rules.wins_to_match = 3;
    rules.respawn_secs = 3;
    rules.slots = 32;
    rules.team_size = 1;
    rules.items = Items::Normal;
    rules.bot_level = BotLevel::Easy;
    rules.sudden_death = true;
    rules.curses = true;
    rules.arsenal = false;
    rules.hide_score_at_end = false;
    // The side reaches the generator only as a player count. The width and height of the document
    // are those the generator reports back.
    auto generated = generate_br(seed, br_map_capacity(side), rules);
    if (!generated) return std::unexpected(std::move(generated.error()));
    return custom_map_from_br_layout(*generated);
}

}  // namespace dunavrel_core
