// Enemies against flames and players, and slow cells.
#include "core/src/campaign/enemy_pass.hpp"

#include <algorithm>
#include <bit>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/enemies/enemy_rules.hpp"
#include "core/src/campaign/ray_path.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/enemy_states.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Settles one tick of contact between enemies, flames and players, and ages the slow cells.
// enemy_pass takes the enemy list out of the level, burns it first and then looks for players hurt
// by the survivors, so an enemy that dies this tick hurts nobody. Splits and player hits are only
// collected on the way: children are placed once the dead have left the list, and players are hit
// after the list is back in the level. slow_cells_upkeep works apart from this and shares only the
// flame lookup.
constexpr uint32_t ENEMY_FLAME_BIT = 1u << 31;
// The same number as the position of the enemy bit in a flame's owner mask, so it cannot stand for
// a player there.
constexpr uint8_t NO_PLAYER = 31;

// A death that leaves children, kept until the burning loop is over; `def` points into the
// catalogue's table.
struct SplitRequest {
    CellXY cell{};
    const EnemyDef* def = nullptr;
};

CellXY pass_enemy_cell(const Enemy& e) {
    return {cell_of(e.x), cell_of(e.y)};
}

// Null for a cell outside the grid as well as for one that is not burning, so callers need no
// bounds check.
const Flame* live_flame(const GameState& game, CellXY c) {
    if (!game.in_grid(c.x, c.y)) return nullptr;
    const Flame& f = game.flames[cell_index(c.x, c.y, game.width)];
    return f.burn > 0 ? &f : nullptr;
}

// The flame's last owner gets the kill; failing that, the lowest player in its mask. With bits 1,
// 2 and the enemy bit set, player 1 is credited.
uint8_t killer_of(const Flame& f) {
    if (f.last_owner != NO_PLAYER) return f.last_owner;
    const uint32_t players = f.owners & ~ENEMY_FLAME_BIT;
    return players == 0 ? NO_PLAYER : static_cast<uint8_t>(std::countr_zero(players));
}

// Children face away from the death cell, sideways on a tie: from (4,4) a child at (5,5) faces
// right. One on the death cell itself has no such direction and takes its number modulo 4.
Direction child_facing(CellXY death, CellXY at, size_t number) {
    const int32_t dx = at.x - death.x;
    const int32_t dy = at.y - death.y;
    if (dx == 0 && dy == 0) return static_cast<Direction>(number % 4);
    if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? Direction::Right : Direction::Left;
    return dy > 0 ? Direction::Down : Direction::Up;
}

// Stops after index 255 because an enemy stores its kind in one byte; `kind` is written only when
// the name is found.
const EnemyDef* def_named(std::span<const EnemyDef> table, const std::string& name, uint8_t& kind) {
    for (size_t i = 0; i < table.size() && i <= UINT8_MAX; ++i) {
        if (table[i].name == name) {
            kind = static_cast<uint8_t>(i);
            return &table[i];
        }
    }
    return nullptr;
}

void place_children(GameState& game, LevelState& level, std::vector<Enemy>& enemies,
                    std::span<const EnemyDef> table, const SplitRequest& r) {
    uint8_t kind = 0;
    const EnemyDef* child = def_named(table, *r.def->ao_morrer, kind);
    if (!child) return;
    std::vector<CellXY> cells;
    for (int32_t y = 0; y < game.height; ++y) {
        for (int32_t x = 0; x < game.width; ++x) {
            if (enemy_can_enter_cell(game, child->dinamite_segura, child->movement_class, x, y)) {
                cells.push_back({x, y});
            }
        }
    }
    // Nearest cells first, with row and column settling ties, so the same grid gives the same
    // placement. Each child gets a cell of its own.
    std::ranges::stable_sort(
        cells, {}, [&](const CellXY& c) { return std::tuple{manhattan(c, r.cell), c.y, c.x}; });
    const size_t n = std::min<size_t>(r.def->ao_morrer_n, cells.size());
    for (size_t k = 0; k < n; ++k) {
        // Held enemies count towards the limit too. With a limit of 24, 22 in the list and 1 held,
        // one child is placed and the next is refused.
        if (enemies.size() + level.enemies_held >= MAX_ENEMIES) return;
        Enemy e;
        e.x = cell_centre(cells[k].x);
        e.y = cell_centre(cells[k].y);
        e.serial = level.enemy_serial;
        level.enemy_serial = static_cast<uint16_t>(level.enemy_serial + 1);
        // A child can appear in the flame that killed its parent; starting hurt keeps that flame
        // from burning it at once.
        e.hurt = ENEMY_HURT_TICKS;
        e.dir = child_facing(r.cell, cells[k], k);
        e.kind = kind;
        e.health = child->vida;
        enemies.push_back(e);
    }
}

}  // namespace

void enemy_pass(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    const CampaignSource& source = campaign_of(game);
    if (!source.loaded()) return;
    const std::span<const EnemyDef> table = source.enemies();
    // From here until the list is put back, code that reads level->enemies finds it empty.
    std::vector<Enemy> enemies = std::move(level->enemies);
    level->enemies.clear();

    std::vector<SplitRequest> splits;
    std::vector<Enemy> kept;
    kept.reserve(enemies.size());
    for (Enemy& e : enemies) {
        const CellXY at = pass_enemy_cell(e);
        const Flame* f = passive_enemy_state(e.state) ? nullptr : live_flame(game, at);
        // A flame owned by enemies alone does no harm, but one that also carries a player's bit
        // does. An enemy still hurt from an earlier flame is passed over, so a long burn does not
        // take health every tick.
        if (!f || f->owners == ENEMY_FLAME_BIT || e.hurt > 0) {
            kept.push_back(e);
            continue;
        }
        // A hot enemy loses no health, yet its hurt timer starts, which keeps the immune event
        // from repeating every tick.
        if (e.hot > 0) {
            e.hurt = ENEMY_HURT_TICKS;
            game.events.push_back(GameEvent::at(EventKind::EnemyImmune, at.x, at.y));
            kept.push_back(e);
            continue;
        }
        const uint8_t before = e.health;
        e.health = before > 0 ? static_cast<uint8_t>(before - 1) : 0;
        e.hurt = ENEMY_HURT_TICKS;
        const EnemyDef* def = e.kind < table.size() ? &table[e.kind] : nullptr;
        // Tests the health before the hit, so 1 and 0 both die. The level counts the kill even
        // when no player can be credited, and a kind outside the table dies without splitting.
        if (before <= 1) {
            level->kills = saturating_inc(level->kills);
            const uint8_t killer = killer_of(*f);
            if (killer < game.players.size()) {
                game.players[killer].kills = saturating_inc(game.players[killer].kills);
            }
            game.events.push_back(GameEvent::enemy_died(at.x, at.y, e.kind, killer));
            if (def && def->ao_morrer) splits.push_back({at, def});
            continue;
        }
        // The daze replaces whatever the enemy was doing, and the stunned state also keeps it from
        // hurting players in the loop below.
        if (def && def->velocidade_ferido != 0) {
            e.state = static_cast<uint8_t>(EnemyState::Stunned);
            e.timer = ENEMY_DAZE_TICKS;
        }
        game.events.push_back(GameEvent::enemy_hurt(at.x, at.y, e.kind));
        kept.push_back(e);
    }
    enemies = std::move(kept);

    std::vector<uint8_t> noted;
    for (const Enemy& e : enemies) {
        if (e.kind >= table.size()) continue;
        if (e.state == static_cast<uint8_t>(EnemyState::Stunned) || passive_enemy_state(e.state)) {
            continue;
        }
        const EnemyDef& def = table[e.kind];
        const bool mimic =
            enemy_in(e.state, EnemyState::Disguised) || enemy_in(e.state, EnemyState::Waking);
        // A kind without `escalda` hurts by touch at any time; one with it only while scalding.
        const bool scalds_now = def.escalda == 0 || enemy_in(e.state, EnemyState::Scald);
        const bool touch = !mimic && scalds_now;
        std::vector<CellXY> threatened;
        if (enemy_in(e.state, EnemyState::Biting)) {
            threatened.push_back(pass_enemy_cell(e));
        } else if (enemy_in(e.state, EnemyState::Fire)) {
            for (const RayPathCell& c :
                 trace_ray_path(game, pass_enemy_cell(e), e.dir, def.alcance, !def.reto)) {
                threatened.push_back({c.col, c.row});
            }
        }
        for (size_t i = 0; i < game.players.size(); ++i) {
            const PlayerState& p = game.players[i];
            if (!vulnerable(p)) continue;
            // Touch compares positions, strictly: 127 units apart on both axes hits, 128 on either
            // does not. Bites and shots compare whole cells.
            const bool touched = touch && std::abs(p.x - e.x) < ENEMY_TOUCH_UNITS &&
                                 std::abs(p.y - e.y) < ENEMY_TOUCH_UNITS;
            const CellXY pc{cell_of(p.x), cell_of(p.y)};
            const bool shot = std::ranges::find(threatened, pc) != threatened.end();
            if (!touched && !shot) continue;
            const auto slot = static_cast<uint8_t>(i);
            // Each player is noted once, so two enemies on the same player make one hit and use up
            // one helmet at most.
            if (std::ranges::find(noted, slot) == noted.end()) noted.push_back(slot);
        }
    }

    // Splits are served in order of death, so near the limit the earlier ones get their children
    // first.
    for (const SplitRequest& r : splits) place_children(game, *level, enemies, table, r);
    level = std::get_if<LevelState>(&game.mode_state);
    level->enemies = std::move(enemies);
    for (const SplitRequest& r : splits) {
        game.events.push_back(GameEvent::at(EventKind::EnemySplit, r.cell.x, r.cell.y));
    }
    for (const uint8_t i : noted) {
        if (!helmet_takes_hit(game, i)) {
            down_or_kill_player(game, game.players[i].slot, DeathCauseKind::Enemy, NO_KILLER);
        }
    }
}

void slow_cells_upkeep(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    // Found before the cells age, so a player on a cell in its last tick is still slowed for the
    // full time.
    std::vector<bool> on_slow(game.players.size(), false);
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!p.alive) continue;
        const CellXY pc{cell_of(p.x), cell_of(p.y)};
        on_slow[i] = std::ranges::any_of(
            level->slow_cells, [&](const SlowCell& s) { return s.x == pc.x && s.y == pc.y; });
    }
    std::vector<SlowCell> kept;
    kept.reserve(level->slow_cells.size());
    for (SlowCell s : level->slow_cells) {
        const uint16_t before = s.ticks_left;
        if (s.ticks_left > 0) --s.ticks_left;
        // A cell with 1 tick left goes now, one with 2 stays with 1; a live flame removes it
        // whatever its time.
        if (before <= 1 || live_flame(game, {s.x, s.y})) continue;
        kept.push_back(s);
    }
    level->slow_cells = std::move(kept);
    const size_t n = std::min<size_t>(game.players.size(), level->slow_timers.size());
    for (size_t i = 0; i < n; ++i) {
        uint16_t& t = level->slow_timers[i];
        if (on_slow[i]) {
            // Set afresh, not added to, so standing on slow cells never builds up more than
            // SLOW_TICKS.
            t = SLOW_TICKS;
        } else if (t > 0) {
            --t;
        }
    }
}

}  // namespace dunavrel_core
