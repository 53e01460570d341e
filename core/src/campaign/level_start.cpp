// Starting a campaign level: its level state, and the level's part of every round start.
#include "core/src/campaign/level_start.hpp"

#include <algorithm>

#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/spawn_enemy.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/kit.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Matches the numbering of the level state's difficulty, where 0 is the easy setting tested in the
// boss health.
constexpr uint8_t HARD = 2;
// Nests find their enemy by this catalogue name, so renaming that entry in the data would leave
// every nest empty.
constexpr char NEST_ENEMY[] = "ninho";

uint8_t flag(bool on) {
    return on ? 1 : 0;
}

// Only a switch objective can list returning cells; under any other objective every switch is
// recorded as not returning.
bool objective_returns(const Objective& objective, CellXY cell) {
    const auto* switches = std::get_if<ObjInterruptores>(&objective);
    if (!switches) return false;
    return std::find(switches->voltam.begin(), switches->voltam.end(), cell) !=
           switches->voltam.end();
}

BossState new_boss(const CampaignSource& campaign, const BossDef& def, const Layout& layout,
                   uint8_t difficulty, uint8_t level_players) {
    BossState boss;
    boss.phase = BossPhase{BossPhaseTag::Entrada, BOSS_INTRO_TICKS};
    boss.x = cell_centre(def.start.x);
    boss.y = cell_centre(def.start.y);
    boss.width = def.body.width;
    boss.height = def.body.height;
    boss.kind = def.kind;
    boss.health = boss_starting_health(def.life, difficulty, level_players);
    boss.max_health = boss.health;
    // Runs last so that the behaviour finds position, body and health already filled in and may
    // build on them. A kind without a behaviour keeps just these base values.
    if (const BossBehaviour* behaviour = campaign.boss_behaviour(def.kind)) {
        behaviour->init_boss(boss, layout);
    }
    return boss;
}

void spawn_facing_drawn(GameState& game, uint8_t kind, CellXY cell) {
    // The facing is drawn before the spawn is tried, so the draw is spent whatever `spawn_enemy`
    // answers. The four values are the numeric values of the directions.
    const auto facing = static_cast<Direction>(below(game.rng, 4));
    (void)spawn_enemy(game, kind, cell.x, cell.y, facing, std::nullopt);
}

}  // namespace

// Difficulty adjusts the base first, then each player beyond the first adds a quarter of that
// adjusted value, rounded to the nearest whole with halves going up. Life 6 on hard with three
// players: 7, plus (2 * 7 + 2) / 4 = 4, gives 11.
uint8_t boss_starting_health(uint8_t life, uint8_t difficulty, uint8_t level_players) {
    uint32_t v = life;
    if (difficulty == 0) {
        // Easy takes one off but never ends below 2, so a life of 1 is raised to 2, and 3 also
        // gives 2.
        v = life >= 4 ? life - 1u : 2u;
    } else if (difficulty == HARD) {
        v = saturating_inc(life);
    }
    // Zero players count as one; without this the unsigned `p - 1` would wrap to a huge number.
    const uint32_t p = std::max<uint32_t>(level_players, 1);
    return saturating_cast<uint8_t>(v + ((p - 1) * v + 2) / 4);
}

// Flags are tested for nonzero and written back as exactly 0 or 1, whatever nonzero value came in.
Kit merge_kits(const Kit& carried, const Kit& level_kit) {
    const auto either = [](uint8_t a, uint8_t b) { return a != 0 || b != 0; };
    Kit k;
    k.bombs = std::max(carried.bombs, level_kit.bombs);
    k.fire = std::max(carried.fire, level_kit.fire);
    k.speed = std::max(carried.speed, level_kit.speed);
    k.kick = flag(either(carried.kick, level_kit.kick));
    k.glove = flag(either(carried.glove, level_kit.glove));
    k.pickaxe = flag(either(carried.pickaxe, level_kit.pickaxe));
    k.helmet = flag(either(carried.helmet, level_kit.helmet));
    k.canary = flag(either(carried.canary, level_kit.canary));
    k.boots = flag(either(carried.boots, level_kit.boots));
    // The detonator, the pierce and the black powder exclude each other.
    k.remote = flag(either(carried.remote, level_kit.remote));
    // The order of these assignments matters: the pierce reads the finished remote, and the powder
    // reads both. A carried powder merged with a level's remote leaves the remote alone.
    k.pierce = flag(either(carried.pierce, level_kit.pierce) && k.remote == 0);
    k.powder = flag(either(carried.powder, level_kit.powder) && k.remote == 0 && k.pierce == 0);
    return k;
}

// Builds the state from the level's data alone and draws nothing at random. Enemies are not placed
// here; that happens in `begin_level_round`, which needs the finished game.
LevelState instantiate_arena(const CampaignSource& campaign, const CampaignLevel& level,
                             uint8_t level_players, uint8_t difficulty, const LevelStart& start) {
    LevelState state;
    state.level_players = std::clamp<uint8_t>(level_players, 1, 4);
    state.difficulty = difficulty;
    state.outcome = LevelOutcome::None;
    state.level_index = start.level_index;
    if (start.custom_map) {
        state.is_custom_level = 1;
        state.custom_map_id = *start.custom_map;
    }
    state.lives = start.lives;
    state.friendly_fire = start.friendly_fire;
    state.run_values = start.run_values;
    // Kept in the state because every round start merges from these kits again.
    state.carried_kits = start.kits;

    const Layout& layout = level.layout;
    uint32_t keys = 0;
    uint32_t targets = 0;
    // The row-by-row scan fixes the order of the switch and miner lists.
    for (int32_t y = 0; y < layout.height; ++y) {
        for (int32_t x = 0; x < layout.width; ++x) {
            switch (layout.cells[cell_index(x, y, layout.width)].kind) {
                case LayoutKind::Switch: {
                    SwitchRecord s;
                    s.x = x;
                    s.y = y;
                    s.returns = flag(objective_returns(level.objective, {x, y}));
                    state.switches.push_back(s);
                    break;
                }
                case LayoutKind::Key:
                    ++keys;
                    break;
                case LayoutKind::Miner: {
                    Miner m;
                    m.x = cell_centre(x);
                    m.y = cell_centre(y);
                    m.heading = Direction::Down;
                    state.miners.push_back(m);
                    break;
                }
                case LayoutKind::Target:
                    ++targets;
                    break;
                default:
                    break;
            }
        }
    }
    // Counted in 32 bits and held at 255, so a map with more keys does not wrap round to a small
    // total.
    state.keys_total = saturating_cast<uint8_t>(keys);
    state.targets_total = saturating_cast<uint8_t>(targets);
    if (level.boss) {
        // Takes the clamped player count from the state, not the raw argument, so the boss health
        // is worked out for 1-4 players.
        state.boss = new_boss(campaign, *level.boss, layout, difficulty, state.level_players);
    }
    return state;
}

CarriedKits carried_kits(const LevelState& level) {
    return level.carried_kits;
}

// Depends on the mode state already holding the level state from `instantiate_arena`: kits,
// difficulty and player count are read from there, and without it nothing happens.
void begin_level_round(GameState& game, const CampaignLevel& level) {
    auto* state = std::get_if<LevelState>(&game.mode_state);
    if (!state) return;

    const CarriedKits kits = carried_kits(*state);
    const size_t kit_players = std::min<size_t>(game.players.size(), kits.size());
    for (size_t i = 0; i < kit_players; ++i) {
        PlayerState& p = game.players[i];
        // Without a kit of its own the level offers the start levels the player already has.
        const Kit level_kit = level.start_kit ? *level.start_kit : Kit{p.bombs, p.fire, p.speed};
        // The fallback kit is built from the player before the new one is applied. As the merge
        // takes the larger level, a carried kit with 1 bomb cannot lower a player who already has
        // 2.
        apply_kit(p, merge_kits(kits[i], level_kit));
    }

    const uint8_t level_players = state->level_players;
    const bool hard = state->difficulty == HARD;
    for (const Actor& actor : level.atores) {
        // Skipped actors draw no facing, so difficulty and player count also change the random
        // sequence that follows.
        if (actor.min_players > level_players) continue;
        if (!hard && actor.hard_only == 1) continue;
        spawn_facing_drawn(game, actor.kind, actor.cell);
    }

    // An enemy's kind is its position in this table, so the index of the first entry with the nest
    // name is the kind to spawn.
    const std::span<const EnemyDef> enemies = campaign_of(game).enemies();
    const auto nest = std::find_if(enemies.begin(), enemies.end(),
                                   [](const EnemyDef& e) { return e.name == NEST_ENEMY; });
    // Enemy kinds are bytes: a nest entry past 255 cannot be named by an enemy.
    if (nest == enemies.end() || nest - enemies.begin() > UINT8_MAX) return;
    const auto nest_kind = static_cast<uint8_t>(nest - enemies.begin());
    const Layout& layout = game_map_def(game);
    for (int32_t y = 0; y < layout.height; ++y) {
        for (int32_t x = 0; x < layout.width; ++x) {
            if (layout.cells[cell_index(x, y, layout.width)].kind == LayoutKind::Nest) {
                spawn_facing_drawn(game, nest_kind, {x, y});
            }
        }
    }
}

}  // namespace dunavrel_core
