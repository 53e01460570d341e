// The Bagre's lake: water cells, landing zones, wave bands, strikes and the dive.
#include "core/src/campaign/chefes/bagre/lake.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/chefes/bagre/bagre.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// The numbers in the centre helpers and in the landing search's distance are worked out by hand
// from this 4 by 3 size, so a change to either constant has to be carried into them too.
constexpr int32_t ZONE_W = 4;
constexpr int32_t ZONE_H = 3;

bool lake_battle_royale(const GameState& game) {
    return game.mode == Mode::BattleRoyale;
}

// The range test must come first: features is one flat array, so a column past the edge would read
// a cell of another row. A cell outside the layout counts as not water.
bool layout_water(const Layout& layout, int32_t col, int32_t row) {
    return col >= 0 && row >= 0 && col < layout.width && row < layout.height &&
           layout.features[cell_index(col, row, layout.width)].tag == FeatureTag::Water;
}

// The grid test guards cell_at, and it is also what stops a wave lane at the edge of the map.
bool lake_walkable(const GameState& game, CellXY c) {
    return game.in_grid(c.x, c.y) && is_open_ground(game.cell_at(c.x, c.y));
}

bool no_cell(int32_t, int32_t) {
    return false;
}

// Landing zones and wave bands both pass through here, so the two attacks are held to the same
// escape rule.
bool lake_fair(const GameState& game, std::span<const CellXY> cells, uint16_t aviso) {
    return boss_move_escape_check(game, {cells, aviso}, no_cell);
}

}  // namespace

bool is_water_cell(const GameState& game, CellXY c) {
    // Battle royale leaves before the map definition is looked up. Beyond that the answer comes
    // from the layout and not from the live cell, so whatever stands on the water does not change
    // it.
    if (lake_battle_royale(game) || !game.in_grid(c.x, c.y)) return false;
    return layout_water(game_map_def(game), c.x, c.y);
}

std::vector<CellXY> water_cells(const GameState& game) {
    std::vector<CellXY> out;
    if (lake_battle_royale(game)) return out;
    const Layout& layout = game_map_def(game);
    // The smaller of the two sizes bounds the scan, so each cell returned lies inside both the
    // layout and the live grid.
    for (int32_t row = 0; row < std::min(layout.height, game.height); ++row) {
        for (int32_t col = 0; col < std::min(layout.width, game.width); ++col) {
            if (layout_water(layout, col, row)) out.push_back({col, row});
        }
    }
    return out;
}

std::vector<CellXY> bagre_flood_cells(const GameState& game) {
    std::vector<CellXY> out;
    const CampaignLevel* level = game_level_def(game);
    if (!level || level->variants.empty()) return out;
    const Layout& base = level->layout;
    const Layout& risen = level->variants.front();
    for (int32_t row = 0; row < risen.height; ++row) {
        for (int32_t col = 0; col < risen.width; ++col) {
            // A cell outside the base layout reads as dry there, so water that only the risen
            // layout has room for counts as added.
            if (layout_water(risen, col, row) && !layout_water(base, col, row)) {
                out.push_back({col, row});
            }
        }
    }
    return out;
}

std::optional<CellXY> nearest_water_cell(const GameState& game, CellXY from,
                                         std::span<const CellXY> excluded) {
    const std::vector<CellXY> water = water_cells(game);
    // Runs once without the excluded cells and, only if that finds nothing, again over all the
    // water. An empty result therefore means the lake has no water at all.
    const auto best_of = [&](bool skip_excluded) -> std::optional<CellXY> {
        std::optional<CellXY> best;
        int64_t best_d = std::numeric_limits<int64_t>::max();
        // Row-major order settles the ties towards the smaller row, then column.
        for (const CellXY c : water) {
            if (skip_excluded && std::ranges::find(excluded, c) != excluded.end()) continue;
            // The squares are taken in 64 bits because 32-bit products could overflow on far-off
            // cells. From (5, 5) to (8, 9) the distance is 9 + 16 = 25.
            const int64_t dx = c.x - from.x;
            const int64_t dy = c.y - from.y;
            const int64_t d = dx * dx + dy * dy;
            if (d < best_d) {
                best = c;
                best_d = d;
            }
        }
        return best;
    };
    if (const auto c = best_of(true)) return c;
    return best_of(false);
}

// Targeting and striking share this test, so the fish aims only at players its attacks can hit.
bool bagre_exposed(const PlayerState& p) {
    return p.standing() && vulnerable(p);
}

std::optional<CellXY> nearest_player_on_land(const GameState& game, CellXY from) {
    std::vector<CellXY> all;
    std::vector<CellXY> dry;
    for (const PlayerState& p : game.players) {
        if (!bagre_exposed(p)) continue;
        const CellXY c{cell_of(p.x), cell_of(p.y)};
        all.push_back(c);
        if (lake_battle_royale(game) || !is_water_cell(game, c)) dry.push_back(c);
    }
    // Players in the water are considered only when no exposed player is dry: one on the bank nine
    // cells away is chosen before a swimmer one cell away.
    const std::vector<CellXY>& pool = dry.empty() ? all : dry;
    // Row and column complete the key, so the choice does not depend on the order of the players.
    const auto key = [&](CellXY c) { return std::tuple{manhattan(c, from), c.y, c.x}; };
    const auto best = std::ranges::min_element(pool, {}, key);
    if (best == pool.end()) return std::nullopt;
    return *best;
}

std::vector<CellXY> bagre_footprint(int32_t x, int32_t y) {
    std::vector<CellXY> out;
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    // Checked before the loops, since x + ZONE_W or y + ZONE_H past the largest int32_t would be
    // undefined behaviour.
    if (x > top - ZONE_W || y > top - ZONE_H) return out;
    out.reserve(ZONE_W * ZONE_H);
    for (int32_t row = y; row < y + ZONE_H; ++row) {
        for (int32_t col = x; col < x + ZONE_W; ++col) out.push_back({col, row});
    }
    return out;
}

CellXY bagre_footprint_centre(CellXY top_left) {
    // Half of four cells is two whole cells, and half of three is three half cells. A zone at (5,
    // 7) has its centre 7 cells across and 8.5 down, given in units rather than cells.
    return {top_left.x * CELL_UNITS + 2 * CELL_UNITS, top_left.y * CELL_UNITS + 3 * HALF_CELL};
}

CellXY bagre_footprint_centre_cell(CellXY top_left) {
    // Four columns have no middle one, so the right-hand of the two inner columns is taken: a zone
    // at (5, 7) gives (7, 8).
    return {top_left.x + 2, top_left.y + 1};
}

bool bagre_zone_walkable(const GameState& game, CellXY top_left) {
    const std::vector<CellXY> zone = bagre_footprint(top_left.x, top_left.y);
    // all_of is true for an empty range, so without the first test a corner that overflows would
    // pass as walkable.
    return !zone.empty() &&
           std::ranges::all_of(zone, [&](CellXY c) { return lake_walkable(game, c); });
}

bool bagre_jump_is_fair(const GameState& game, CellXY top_left, uint16_t aviso) {
    const std::vector<CellXY> zone = bagre_footprint(top_left.x, top_left.y);
    return lake_fair(game, zone, aviso);
}

std::optional<CellXY> bagre_landing_spot(const GameState& game, CellXY over, uint16_t aviso) {
    struct Candidate {
        int32_t w = 0;
        int32_t d = 0;
        CellXY at;
    };
    // Candidates are gathered and ranked first, then given the escape check from the best down,
    // which ends at the first fair one.
    std::vector<Candidate> kept;
    const bool royale = lake_battle_royale(game);
    // These are the 12 corners whose zone contains the target: up to two rows above it and up to
    // three columns to its left.
    for (int32_t y = over.y - (ZONE_H - 1); y <= over.y; ++y) {
        for (int32_t x = over.x - (ZONE_W - 1); x <= over.x; ++x) {
            // Keeps the whole zone inside the border. On a grid 15 wide x runs from 1 to 10, where
            // the zone covers columns 10 to 13 and leaves column 14 free.
            if (y <= 0 || y + ZONE_H > game.height - 1 || x <= 0 || x + ZONE_W > game.width - 1) {
                continue;
            }
            if (!bagre_zone_walkable(game, {x, y})) continue;
            const std::vector<CellXY> zone = bagre_footprint(x, y);
            const auto w = royale ? 0
                                  : static_cast<int32_t>(std::ranges::count_if(
                                        zone, [&](CellXY c) { return is_water_cell(game, c); }));
            // Distance from the zone's middle to the target, doubled to stay in whole numbers.
            // With the target in column 10, x of 7, 8, 9 and 10 gives 3, 1, 1 and 3.
            const int32_t d = std::abs(2 * (y - over.y) + 2) + std::abs(2 * (x - over.x) + 3);
            kept.push_back({w, d, {x, y}});
        }
    }
    std::ranges::sort(kept, {},
                      [](const Candidate& c) { return std::tuple{c.w, c.d, c.at.y, c.at.x}; });
    for (const Candidate& c : kept) {
        if (bagre_jump_is_fair(game, c.at, aviso)) return c.at;
    }
    return std::nullopt;
}

std::optional<WaveBand> bagre_plan_move(const GameState& game, CellXY from, CellXY target,
                                        uint8_t largura, uint16_t aviso) {
    // With the fish on the target there is no direction to work out, so the wave rolls right.
    const Direction dir = from == target ? Direction::Right : bagre_direction(from, target);
    const int32_t n = std::max<int32_t>(largura, 1);
    std::vector<std::vector<int32_t>> sets;
    if (n > 1) {
        std::vector<int32_t> ahead;
        std::vector<int32_t> behind;
        // For a width of 3 the lane offsets are 0, 1, 2 and then -2, -1, 0. Both sets hold offset
        // 0, the target's own lane.
        for (int32_t o = 0; o < n; ++o) ahead.push_back(o);
        for (int32_t o = 1 - n; o <= 0; ++o) behind.push_back(o);
        sets.push_back(std::move(ahead));
        sets.push_back(std::move(behind));
    }
    // The single lane comes last, as the fallback when neither wide band reaches the target
    // fairly. A width of 0 or 1 tries only this.
    sets.push_back({0});
    const bool vertical = is_vertical(dir);
    for (const std::vector<int32_t>& offsets : sets) {
        WaveBand band{{}, dir};
        for (const int32_t o : offsets) {
            // Each lane starts level with the fish but on the target's side offset. From (3, 5) to
            // (8, 6) going right, lane 0 starts at (3, 6) and runs along row 6 until a cell is not
            // walkable.
            CellXY c = vertical ? CellXY{target.x + o, from.y} : CellXY{from.x, target.y + o};
            while (lake_walkable(game, c)) {
                band.cells.push_back(c);
                c = {c.x + dir_dx(dir), c.y + dir_dy(dir)};
            }
        }
        // An obstacle before the target cuts its lane short, and a band that cannot reach the
        // target is dropped.
        if (std::ranges::find(band.cells, target) == band.cells.end()) continue;
        if (!lake_fair(game, band.cells, aviso)) continue;
        return band;
    }
    return std::nullopt;
}

// The outer loop is over players, so each is struck at most once per call even if a cell is listed
// twice.
void bagre_strike_players(GameState& game, std::span<const CellXY> cells) {
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!bagre_exposed(p)) continue;
        const CellXY at{cell_of(p.x), cell_of(p.y)};
        if (std::ranges::find(cells, at) == cells.end()) continue;
        strike_player(game, i);
    }
}

void bagre_dive(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    const std::optional<BagreJump> jump = bagre_stage_jump(def, bagre_stage_index(boss, def));
    // A stage without a jump falls back to the default deafness of BagreJump.
    const uint16_t surdez = jump ? jump->surdez : BagreJump{}.surdez;
    const CellXY c = bagre_centre_cell(boss);
    const std::vector<CellXY> body = boss_body_cells(boss);
    // Leaving out the body makes the fish swim away from where it lies. Without any water the
    // point is its own centre, so it dives on the spot.
    boss.point = nearest_water_cell(game, c, body).value_or(c);
    if (BossPiece* origin = boss_piece(boss, BAGRE_ORIGIN)) *origin = {boss.x, boss.y, 0, 0};
    boss.cells.clear();
    // Jumps still left in the series give the fixed series deafness; otherwise it is worked out
    // from the stage and the difficulty. The jump count is only read here.
    bagre_deaf(boss) =
        bagre_jumps_left(boss) != 0 ? BAGRE_SERIES_DEAF : bagre_deaf_ticks(surdez, difficulty);
    bagre_silence(boss) = 0;
    bagre_intent(boss) = INTENT_NONE;
    game.events.push_back(GameEvent::boss_cue(BossKind::Bagre, CUE_DIVE, c.x, c.y));
    boss.hidden = false;
    // Remaining and total ticks start equal, so the dive begins at its full length.
    boss.phase = {BossPhaseTag::Mergulha, BAGRE_DIVE_TICKS, BAGRE_DIVE_TICKS};
}

}  // namespace dunavrel_core
