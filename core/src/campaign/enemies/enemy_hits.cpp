// The players the enemies aim at, a roamer's chance stop, and blasts on mimics and the boss.
#include "core/src/campaign/enemies/enemy_hits.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/campaign_mode.hpp"
#include "core/src/campaign/enemies/enemy_common.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

namespace {

// Picks the players that enemies go for and applies a blast's hit to whatever enemy or boss is on
// a cell. The target helpers work on the player list alone, while try_pause and hit_enemy_at
// change the game. A hit looks first for a disguised mimic on the cell and goes on to the boss
// only if there is none, so one call never hurts both.
constexpr uint16_t HURT_FLASH_TICKS = 40;

bool not_carried(const PlayerState& p) {
    return p.ground == Ground::OnFloor;
}

}  // namespace

// Players off the floor are left out, so an entry's place in this list can differ from its player
// index; use the stored index to reach the player.
std::vector<PlayerCell> alive_player_cells(std::span<const PlayerState> players) {
    std::vector<PlayerCell> out;
    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerState& p = players[i];
        if (p.alive && not_carried(p)) out.push_back({i, cell_of(p.x), cell_of(p.y)});
    }
    return out;
}

std::optional<PlayerCell> nearest_alive_player(std::span<const PlayerState> players, int32_t col,
                                               int32_t row) {
    std::optional<PlayerCell> best;
    int32_t best_d = 0;
    for (const PlayerCell& p : alive_player_cells(players)) {
        const int32_t d = manhattan({p.col, p.row}, {col, row});
        // The strict comparison gives a tie to the lower player index.
        if (!best || d < best_d) {
            best = p;
            best_d = d;
        }
    }
    return best;
}

// A living target is kept however far away it is; a new one is sought only when the old is dead or
// unset. Unlike alive_player_cells, this accepts players off the floor.
std::optional<uint8_t> copycat_target(std::span<const PlayerState> players, const Enemy& enemy) {
    if (enemy.target >= 0 && static_cast<size_t>(enemy.target) < players.size() &&
        players[static_cast<size_t>(enemy.target)].alive) {
        return static_cast<uint8_t>(enemy.target);
    }
    const CellXY at = enemy_detail::enemy_cell(enemy);
    std::optional<uint8_t> best;
    int32_t best_d = 0;
    // The result is a uint8_t, so the loop stops at index 255; 256 would wrap to player 0.
    for (size_t i = 0; i < players.size() && i <= UINT8_MAX; ++i) {
        const PlayerState& p = players[i];
        if (!p.alive) continue;
        const int32_t d = manhattan({cell_of(p.x), cell_of(p.y)}, at);
        if (!best || d < best_d) {
            best = static_cast<uint8_t>(i);
            best_d = d;
        }
    }
    return best;
}

bool try_pause(GameState& game, Enemy& enemy, uint32_t chance, uint16_t ticks) {
    if (enemy.timer != 0) return false;
    const CellXY at = enemy_detail::enemy_cell(enemy);
    if (!game.in_grid(at.x, at.y) || !is_open_ground(game.cell_at(at.x, at.y))) return false;
    // The draw runs from 0 to 99, so a chance of 0 never stops the enemy and 100 does so each time
    // it gets here.
    if (below(game.rng, 100) >= chance) return false;
    enemy_detail::set_state(enemy, EnemyState::ScaldWarn, ticks);
    return true;
}

bool disguised_mimic_at(const GameState& game, int32_t col, int32_t row) {
    return sleeping_mimic_at(game, col, row);
}

void hit_enemy_at(GameState& game, int32_t col, int32_t row, uint8_t by, uint8_t hit_kind) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    const auto mimic = std::ranges::find_if(level->enemies, [&](const Enemy& e) {
        return enemy_detail::in_state(e, EnemyState::Disguised) &&
               enemy_detail::enemy_cell(e) == CellXY{col, row};
    });
    if (mimic != level->enemies.end()) {
        // A blast nobody owns (an enemy's stick, a barrel an enemy lit) leaves a mimic asleep.
        if (by == ENEMY_OWNER) return;
        Enemy& e = *mimic;
        const uint8_t had = e.health;
        e.health = had > 0 ? static_cast<uint8_t>(had - 1) : 0;
        e.hurt = HURT_FLASH_TICKS;
        // `had` is the health before the hit: 2 drops to 1 and the mimic wakes, while 1 or 0 means
        // it dies below.
        if (had >= 2) {
            // Without a definition there is no waking time to set, so the mimic is hurt but stays
            // disguised.
            if (const EnemyDef* def = enemy_detail::enemy_def_of(game, e.kind)) {
                game.events.push_back(GameEvent::at(EventKind::MimicWoke, col, row));
                enemy_detail::set_state(e, EnemyState::Waking, def->aviso);
            }
            game.events.push_back(GameEvent::enemy_hurt(col, row, e.kind));
            return;
        }
        // The kind is copied because erasing the mimic leaves `e` referring to an element that is
        // gone.
        const uint8_t kind = e.kind;
        level->enemies.erase(mimic);
        level->kills = saturating_inc(level->kills);
        if (game.has_slot(by)) game.players[by].kills = saturating_inc(game.players[by].kills);
        game.events.push_back(GameEvent::enemy_died(col, row, kind, by));
        return;
    }
    const CampaignLevel* def = game_level_def(game);
    if (!def || !def->boss || !level->boss) return;
    // The boss is moved out of the level for the call, so the reference passed on stays valid even
    // if the mode state is replaced. Until it is put back, the level shows no boss.
    BossState boss = std::move(*level->boss);
    level->boss.reset();
    damage_boss_at_cell(game, boss, *def->boss, level->difficulty, col, row, by, hit_kind);
    // The pipeline may have changed the mode state; the record goes back to the level it left.
    if (auto* back = std::get_if<LevelState>(&game.mode_state)) back->boss = std::move(boss);
}

}  // namespace dunavrel_core
