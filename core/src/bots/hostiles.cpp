// Rivals and campaign enemies a bot treats as hostile.
#include "core/src/bots/hostiles.hpp"

#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/enemies/enemy_rules.hpp"
#include "core/src/state/enemy_states.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Gathers the cells a bot should count as holding a foe: rival players inside its window, then on
// campaign levels the enemies and the boss's attack cells. A plain walker adds its present cell
// and the end of a walk simulated cell by cell over the grid as it is now. The lists carry no
// times and may hold the same cell twice.
constexpr int32_t PROJECTION_TICKS = 150;
constexpr uint8_t ACTIVE_BOSS_PHASE_BITS = 0x77;

bool walks_plainly(EnemyBrain b) {
    return b == EnemyBrain::Vagueia || b == EnemyBrain::Investe || b == EnemyBrain::Patrulha;
}

// Where the enemy's walk ends within `moves` moves: straight on, round single bends, stopping
// at a junction or a dead end.
CellXY projected_walk(const GameState& game, const EnemyDef& def, CellXY from, Direction dir,
                      int32_t moves) {
    const auto cls = static_cast<uint8_t>(def.cerebro);
    auto enters = [&](CellXY c, Direction d) {
        return enemy_can_enter_cell(game, false, cls, c.x + dir_dx(d), c.y + dir_dy(d));
    };
    CellXY at = from;
    for (int32_t done = 0; done < moves; ++done) {
        // A clear cell ahead wins even where there are side openings, so a junction ends the walk
        // just when the way ahead is shut. With one other way open the walk turns there; with none
        // or two it ends. Turning back does not count as a way.
        if (!enters(at, dir)) {
            Direction only = Direction::None;
            int open = 0;
            for (const Direction d : DIRECTIONS) {
                if (d == opposite(dir) || !enters(at, d)) continue;
                only = d;
                ++open;
            }
            if (open != 1) break;
            dir = only;
        }
        at = {at.x + dir_dx(dir), at.y + dir_dy(dir)};
    }
    return at;
}

}  // namespace

std::vector<CellXY> enemy_player_positions(std::span<const PlayerState> players, size_t slot,
                                           const GameState&, const ThreatWindow& window) {
    std::vector<CellXY> out;
    // A slot past the end of the list has no team to compare, so every vulnerable player inside
    // the window is then a rival.
    const bool in_list = slot < players.size();
    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerState& p = players[i];
        if (!vulnerable(p) || i == slot) continue;
        if (in_list && p.team == players[slot].team) continue;
        const CellXY c{cell_of(p.x), cell_of(p.y)};
        if (c.x < window.x || c.y < window.y || c.x >= window.x + window.w ||
            c.y >= window.y + window.h)
            continue;
        out.push_back(c);
    }
    return out;
}

void add_enemy_threats(const GameState& game, std::vector<CellXY>& hostiles) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    const std::span<const EnemyDef> table = campaign_of(game).enemies();
    for (const Enemy& e : level->enemies) {
        if (e.hurt != 0 || passive_enemy_state(e.state)) continue;
        const CellXY at{cell_of(e.x), cell_of(e.y)};
        if (!game.in_grid(at.x, at.y) || !is_open_ground(game.cell_at(at.x, at.y))) continue;
        // Added before the checks on state and kind, so an enemy that is not roaming, or whose
        // kind lies outside the table, still counts where it stands.
        hostiles.push_back(at);
        if (!enemy_in(e.state, EnemyState::Roam) || e.kind >= table.size()) continue;
        const EnemyDef& def = table[e.kind];
        int32_t speed = def.speed;
        if (speed <= 0 || !walks_plainly(def.cerebro)) continue;
        if (def.has_speed2 && e.health < def.speed2_below) speed = def.speed2;
        // Whole cells: the division drops the remainder, and a walker too slow to cover one cell
        // in that time gets no projected cell.
        const int32_t moves = speed * PROJECTION_TICKS / CELL_UNITS;
        if (moves <= 0) continue;
        const CellXY end = projected_walk(game, def, at, e.dir, moves);
        if (end != at) hostiles.push_back(end);
    }
    if (level->boss &&
        (static_cast<uint8_t>(level->boss->phase.tag) & ACTIVE_BOSS_PHASE_BITS) != 0) {
        if (const BossBehaviour* b = boss_behaviour(game, level->boss->kind))
            b->add_attack_cells(game, *level->boss, hostiles);
    }
}

}  // namespace dunavrel_core
