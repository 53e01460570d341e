// The salamander's posts and the cells its landing and breath cover.
#include <algorithm>
#include <array>

#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/chefes/salamandra/salamandra.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Matches boss centres to the vents on the map and turns each pair into a post: centre, vent,
// landing cell on the far side, and facing. The other functions read posts or the boss body and
// list the cells that a landing, a breath or the landing-side niches take up. Landing and breath
// cells pass through one open-cell test, while niche cells come out unfiltered. Cell lists can
// then go to the strike function, and the last function looks up the cycle entry that the boss's
// health stage gives.
struct VentCase {
    Direction points;  // the vent's throw
    int32_t dx = 0;    // vent cell from the centre; the landing lies opposite
    int32_t dy = 0;
    Direction facing;
};

// A vent pointing up sits below the body, and so on round.
constexpr std::array<VentCase, 4> VENT_CASES = {{
    {Direction::Up, 0, 2, Direction::Down},
    {Direction::Down, 0, -2, Direction::Up},
    {Direction::Right, -2, 0, Direction::Left},
    {Direction::Left, 2, 0, Direction::Right},
}};

}  // namespace

// Scans row by row and returns the first vent that has both the right offset and the right throw
// for this centre. With the centre at (5,5), a vent at (5,7) throwing Up gives landing (5,3) and
// facing Down. A vent at the right distance with another throw is ignored.
std::optional<SalamandraPost> salamandra_post_at(const Layout& layout, int32_t cx, int32_t cy) {
    for (int32_t y = 0; y < layout.height; ++y) {
        for (int32_t x = 0; x < layout.width; ++x) {
            const size_t i = cell_index(x, y, layout.width);
            // Stops the scan when the feature list is shorter than width times height, so the
            // index below stays in range.
            if (i >= layout.features.size()) return std::nullopt;
            const LayoutFeature f = layout.features[i];
            if (f.tag != FeatureTag::Vent) continue;
            for (const VentCase& v : VENT_CASES) {
                if (static_cast<uint8_t>(v.points) != f.b || x != cx + v.dx || y != cy + v.dy) {
                    continue;
                }
                return SalamandraPost{{cx, cy}, {x, y}, {cx - v.dx, cy - v.dy}, v.facing};
            }
        }
    }
    return std::nullopt;
}

// Keeps the order of def.posts but drops any centre without a matching vent, so the result can be
// shorter than def.posts or empty.
std::vector<SalamandraPost> salamandra_posts(const Layout& layout, const BossDef& def) {
    std::vector<SalamandraPost> out;
    for (const CellXY p : def.posts) {
        if (const auto post = salamandra_post_at(layout, p.x, p.y)) out.push_back(*post);
    }
    return out;
}

// Wraps only on the exact last index, so current must be below count: with 4 posts, 3 goes to 0.
size_t salamandra_next_post(size_t current, size_t count) {
    return current + 1 == count ? 0 : current + 1;
}

bool salamandra_open_cell(const GameState& game, CellXY c) {
    // The bounds test has to come before the cell is read; cells off the grid count as closed.
    if (!game.in_grid(c.x, c.y)) return false;
    const uint8_t k = game.cell_at(c.x, c.y).kind();
    return k != CELL_WALL && k != CELL_CART && k != CELL_CRYSTAL && k != CELL_LEVER &&
           k != CELL_SWITCH && k != CELL_DOOR;
}

// Takes the three by three block round the post's centre, not round its landing cell, and leaves
// out closed cells, so it gives nine cells at most.
std::vector<CellXY> salamandra_landing_cells(const GameState& game, const SalamandraPost& post) {
    std::vector<CellXY> out;
    for (int32_t y = post.centre.y - 1; y <= post.centre.y + 1; ++y) {
        for (int32_t x = post.centre.x - 1; x <= post.centre.x + 1; ++x) {
            if (salamandra_open_cell(game, {x, y})) out.push_back({x, y});
        }
    }
    return out;
}

// Lays rows three cells wide, nearest first, starting just past the body's edge. Facing Right with
// col_max 6, centre row 4 and reach 2, it takes columns 7 and 8 in rows 3 to 5. A reach of 0 gives
// no cells.
std::vector<CellXY> salamandra_breath_cells(const GameState& game, const BossState& boss,
                                            uint8_t reach) {
    const BodyRange r = boss_body_range(boss);
    const CellXY c{cell_of(boss.x), cell_of(boss.y)};
    std::vector<CellXY> out;
    for (int32_t k = 1; k <= reach; ++k) {
        for (int32_t side = -1; side <= 1; ++side) {
            CellXY at{};
            switch (boss.facing) {
                case Direction::Up:
                    at = {c.x + side, r.row_min - k};
                    break;
                case Direction::Down:
                    at = {c.x + side, r.row_max + k};
                    break;
                case Direction::Left:
                    at = {r.col_min - k, c.y + side};
                    break;
                case Direction::Right:
                    at = {r.col_max + k, c.y + side};
                    break;
                case Direction::None:
                    return out;
            }
            // A closed cell drops out alone; open cells behind it are still added, so a wall does
            // not shorten the breath.
            if (salamandra_open_cell(game, at)) out.push_back(at);
        }
    }
    return out;
}

std::vector<CellXY> salamandra_niche_cells(const GameState& game) {
    std::vector<CellXY> out;
    const BossDef* def = level_boss_def(game);
    if (!def) return out;
    for (const SalamandraPost& p : salamandra_posts(game_map_def(game), *def)) {
        const CellXY l = p.landing;
        // The three cells lie across the facing: side by side in x when it faces up or down,
        // stacked in y otherwise.
        const bool across_x = p.facing == Direction::Up || p.facing == Direction::Down;
        out.push_back(l);
        out.push_back(across_x ? CellXY{l.x - 1, l.y} : CellXY{l.x, l.y - 1});
        out.push_back(across_x ? CellXY{l.x + 1, l.y} : CellXY{l.x, l.y + 1});
    }
    return out;
}

// Tests each player against the whole list instead of looping over the cells, so a cell listed
// twice still strikes a player once.
void salamandra_strike_cells(GameState& game, std::span<const CellXY> cells) {
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!p.standing() || !boss_touchable(p)) continue;
        const CellXY at{cell_of(p.x), cell_of(p.y)};
        if (std::ranges::find(cells, at) != cells.end()) strike_player(game, i);
    }
}

// Returns the entry `offset` places after the current one, wrapping at the end: in a cycle of 5,
// cycle 4 with offset 1 reads entry 0. The result is null for a missing stage, an empty cycle or a
// name not in def.moves. The pointer refers into def and must not outlive it.
const file::MoveDef* salamandra_current_variant(const BossState& boss, const BossDef& def,
                                                uint8_t offset) {
    const size_t stage = stage_for_health(boss, def);
    if (stage >= def.stages.size() || def.stages[stage].ciclo.empty()) return nullptr;
    const std::vector<std::string>& ciclo = def.stages[stage].ciclo;
    const auto it = def.moves.find(ciclo[(size_t{boss.cycle} + offset) % ciclo.size()]);
    return it != def.moves.end() ? &it->second : nullptr;
}

}  // namespace dunavrel_core
