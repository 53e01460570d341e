// Nests: children counted by their parent's serial, kinds drawn from `gera`, a free side cell.
#include "core/src/campaign/enemies/nests.hpp"

#include <algorithm>
#include <vector>

#include "core/src/campaign/enemies/enemy_common.hpp"
#include "core/src/campaign/spawn_enemy.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

using namespace enemy_detail;

namespace {

// Nests cycle between two states here: a Roam nest with its timer out and room for a child enters
// NestSpawn as a warning, and when that runs out it tries to place one child and returns to Roam.
// The timers themselves are counted down in the enemy step, which must have put the enemy list
// back before step_nests runs. Children are tied to their nest by its serial, not by list
// position.
constexpr uint16_t SPAWN_WARN_TICKS = 40;
constexpr uint16_t FULL_WAIT_TICKS = 60;
constexpr uint16_t NEST_RETRY_TICKS = 30;

// The kinds of `gera`, in order, each the first enemy of the table with that id.
std::vector<uint8_t> candidate_kinds(std::span<const EnemyDef> table, const EnemyDef& nest) {
    std::vector<uint8_t> kinds;
    for (const std::string& id : nest.gera) {
        const auto it = std::ranges::find(table, id, &EnemyDef::name);
        // Ids not in the table are dropped, as are places above 255, which a kind cannot hold. An
        // id listed twice stays twice and is drawn twice as often.
        if (it != table.end() && it - table.begin() <= UINT8_MAX)
            kinds.push_back(static_cast<uint8_t>(it - table.begin()));
    }
    return kinds;
}

bool enemy_on(const LevelState& level, CellXY c) {
    return std::ranges::any_of(level.enemies, [&](const Enemy& e) { return enemy_cell(e) == c; });
}

// Spawns one child beside the nest at `index`; false when nothing could be placed.
bool spawn_child(GameState& game, size_t index, std::span<const EnemyDef> table,
                 const EnemyDef& def) {
    const std::vector<uint8_t> kinds = candidate_kinds(table, def);
    // Leaving before the draws keeps the random sequence untouched for a nest with nothing to
    // spawn.
    if (kinds.empty()) return false;
    const uint8_t kind = kinds[below(game.rng, kinds.size())];
    const uint64_t r = next_u64(game.rng);
    const EnemyDef& child = table[kind];
    const auto& level = std::get<LevelState>(game.mode_state);
    // A copy, because spawning appends to the list this entry lives in.
    const Enemy nest = level.enemies[index];
    const CellXY at = enemy_cell(nest);
    for (uint64_t k = 0; k < 4; ++k) {
        // The tries run round from a random start: r = 6 gives 2, 3, 0, 1. Even if r + k wraps,
        // 2^64 is a multiple of 4, so four different values come out.
        const auto d = static_cast<Direction>((r + k) % 4);
        const CellXY c = step_cell(at, d);
        if (!can_enter(game, child, c) || living_player_near(game, c, 0) || enemy_on(level, c) ||
            cell_burning(game, c)) {
            continue;
        }
        return spawn_enemy(game, kind, c.x, c.y, d, nest.serial);
    }
    return false;
}

}  // namespace

void step_nests(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    const std::span<const EnemyDef> table = enemy_table(game);
    std::vector<size_t> nests;
    // Places are gathered first, so an enemy spawned during the loop below is not itself stepped
    // as a nest in this pass.
    for (size_t i = 0; i < level->enemies.size(); ++i) {
        const EnemyDef* def = enemy_def_of(game, level->enemies[i].kind);
        if (def && def->cerebro == EnemyBrain::Gera) nests.push_back(i);
    }
    for (const size_t i : nests) {
        // Spawning appends to the list: reach the nest by its place each time.
        Enemy& nest = std::get<LevelState>(game.mode_state).enemies[i];
        const EnemyDef* def = enemy_def_of(game, nest.kind);
        if (!def || nest.timer != 0) continue;
        if (in_state(nest, EnemyState::Roam)) {
            const uint16_t serial = nest.serial;
            const auto children = std::ranges::count_if(
                std::get<LevelState>(game.mode_state).enemies,
                [&](const Enemy& e) { return e.origin == 1 && e.parent == serial; });
            if (children < std::max<int>(def->max_gerados, 1)) {
                set_state(nest, EnemyState::NestSpawn, SPAWN_WARN_TICKS);
                const CellXY at = enemy_cell(nest);
                game.events.push_back(GameEvent::at(EventKind::NestSpawning, at.x, at.y));
            } else {
                nest.timer = FULL_WAIT_TICKS;
            }
            continue;
        }
        if (!in_state(nest, EnemyState::NestSpawn)) continue;
        const bool spawned = spawn_child(game, i, table, *def);
        // `nest` may dangle once spawn_child has grown the list, so the entry is fetched anew.
        Enemy& after = std::get<LevelState>(game.mode_state).enemies[i];
        set_state(after, EnemyState::Roam, spawned ? def->recarga : NEST_RETRY_TICKS);
    }
}

}  // namespace dunavrel_core
