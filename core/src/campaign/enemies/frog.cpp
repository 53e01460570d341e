// The frog's planned jump: obstacles first, towards the nearest player or by chance, then a
// straight leap of two cells and a splash when it lands in water.
#include <algorithm>
#include <vector>

#include "core/src/campaign/enemies/enemy_common.hpp"
#include "core/src/campaign/enemies/enemy_hits.hpp"
#include "core/src/campaign/enemies/planned_moves.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

using namespace enemy_detail;

namespace {

// A frog's jump is planned once and then flown from stored values. frog_plan writes the heading
// and the goal cell into the enemy and enters Crouch; frog_leap works out each tick's position
// from those fields and the timer, so neither may change before the landing. A landing in water
// outside battle royale ends in splash, which touches the players' slow timers and the sticks
// around the cell.
constexpr uint16_t SPLASH_SLOW_TICKS = 60;
constexpr int32_t LEAP_UNITS = 2 * CELL_UNITS;

struct Jump {
    Direction dir = Direction::Up;
    CellXY landing{};
    bool obstacle = false;
};

// The middle cell of a jump: something to jump over, a plain hop, or in the way.
enum class Middle : uint8_t { Obstacle, Hop, Blocked };

Middle middle_cell(const GameState& game, const EnemyDef& def, CellXY m) {
    const uint8_t kind = game.cell_at(m.x, m.y).kind();
    // Obstacles are recognised before can_enter is asked, since a cell the frog could not stand on
    // may still be jumped over. Only what is neither an obstacle nor enterable blocks the jump.
    if (kind <= 2 || kind == CELL_CRATE || blocking_dynamite_at(game, m.x, m.y))
        return Middle::Obstacle;
    return can_enter(game, def, m) ? Middle::Hop : Middle::Blocked;
}

bool water_cell(const GameState& game, CellXY c) {
    const auto feature = map_cell_at(game, c.x, c.y);
    return feature && feature->tag == FeatureTag::Water;
}

int32_t frog_sign(int32_t v) {
    return (v > 0) - (v < 0);
}

// The water cells around the landing cell: players there slow down, and the first stick on
// each is pushed a cell further out when it can go there.
void splash(GameState& game, CellXY landing) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const CellXY n{landing.x + dx, landing.y + dy};
            if (!game.in_grid(n.x, n.y) || !water_cell(game, n)) continue;
            // Without a level state the players are skipped but the sticks below are still pushed.
            // The second bound keeps a short slow_timers list from being overrun.
            for (size_t i = 0; level && i < game.players.size() && i < level->slow_timers.size();
                 ++i) {
                const PlayerState& p = game.players[i];
                if (!p.alive || cell_of(p.x) != n.x || cell_of(p.y) != n.y) continue;
                // The larger value wins, so a splash never shortens a longer slowdown already
                // running.
                level->slow_timers[i] = std::max(level->slow_timers[i], SPLASH_SLOW_TICKS);
            }
            const auto stick = std::ranges::find_if(game.dynamite, [&](const Dynamite& d) {
                return is_blocking_dynamite(d) && cell_of(d.x) == n.x && cell_of(d.y) == n.y;
            });
            if (stick == game.dynamite.end()) continue;
            // Straight above or below goes on vertically; every other neighbour sideways.
            const CellXY to =
                dx == 0 ? CellXY{n.x, n.y + frog_sign(dy)} : CellXY{n.x + frog_sign(dx), n.y};
            // With a landing at (5,5), a stick on (6,4) goes to (7,4) and one on (5,4) to (5,3).
            // Each target lies outside the ring being scanned, so no stick is pushed twice by one
            // splash. A closed target leaves the stick where it is.
            if (!cell_open(game, to.x, to.y)) continue;
            stick->x = cell_centre(to.x);
            stick->y = cell_centre(to.y);
            bomb_trick_effects(game, stick->id);
        }
    }
}

}  // namespace

void frog_plan(GameState& game, Enemy& frog, const EnemyDef& def) {
    const CellXY at = enemy_cell(frog);
    std::vector<Jump> jumps;
    for (const Direction d : DIRECTIONS) {
        const CellXY landing = step_cell(at, d, 2);
        if (!game.in_grid(landing.x, landing.y) || !can_enter(game, def, landing)) continue;
        const Middle m = middle_cell(game, def, step_cell(at, d));
        if (m == Middle::Blocked) continue;
        jumps.push_back({d, landing, m == Middle::Obstacle});
    }
    if (jumps.empty()) {
        // The frog stays in Roam and plans again after half the usual pause, rounded down: 15
        // gives 7.
        frog.timer = static_cast<uint16_t>(def.pausa_passos / 2);
        return;
    }
    if (std::ranges::any_of(jumps, &Jump::obstacle))
        std::erase_if(jumps, [](const Jump& j) { return !j.obstacle; });
    const std::optional<PlayerCell> player = nearest_alive_player(game.players, at.x, at.y);
    const Jump* chosen = nullptr;
    // Without a player the coin is not tossed, so that path takes one draw fewer than a random
    // jump with a player present. Reordering the two tests would shift every later random result.
    if (!player || (next_u64(game.rng) & 1) == 1) {
        chosen = &jumps[below(game.rng, jumps.size())];
    } else {
        const CellXY p{player->col, player->row};
        // Distance is measured from the landing cell, not from the frog; on a tie the earlier
        // entry in DIRECTIONS wins.
        chosen = &*std::ranges::min_element(jumps, {},
                                            [&](const Jump& j) { return manhattan(j.landing, p); });
    }
    frog.dir = chosen->dir;
    frog.goal_col = chosen->landing.x;
    frog.goal_row = chosen->landing.y;
    set_state(frog, EnemyState::Crouch, def.aviso);
}

void frog_leap(GameState& game, Enemy& frog, const EnemyDef& def, bool expired) {
    const int32_t t = frog.timer;
    const int32_t length = std::max<int32_t>(def.salto, 1);
    // The position is counted back from the goal by the ticks left: with salto 20 and timer 10 the
    // frog is one cell short of it. At timer 0 it sits exactly on the goal's centre. The minimum
    // length of 1 avoids a division by zero.
    frog.x = cell_centre(frog.goal_col) - dir_dx(frog.dir) * LEAP_UNITS * t / length;
    frog.y = cell_centre(frog.goal_row) - dir_dy(frog.dir) * LEAP_UNITS * t / length;
    if (!expired) return;
    set_state(frog, EnemyState::Landed, LANDED_TICKS);
    if (game.mode == Mode::BattleRoyale) return;
    const CellXY landing{frog.goal_col, frog.goal_row};
    if (!water_cell(game, landing)) return;
    game.events.push_back(GameEvent::at(EventKind::FrogSplash, landing.x, landing.y));
    splash(game, landing);
}

}  // namespace dunavrel_core
