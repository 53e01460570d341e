// A campaign level in the tick: the order of the campaign stages, the boss's phase and contact,
// revive markers, the exits, the win and the failure check, and a level player's death.
#include "core/src/campaign/level_tick.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <variant>

#include "core/src/campaign/boss/tick.hpp"
#include "core/src/campaign/enemies/step_enemies.hpp"
#include "core/src/campaign/enemy_pass.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/campaign/level_helpers.hpp"
#include "core/src/campaign/level_setup.hpp"
#include "core/src/campaign/miners.hpp"
#include "core/src/campaign/objectives.hpp"
#include "core/src/campaign/stranded.hpp"
#include "core/src/campaign/waves.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Runs the campaign's share of a tick as four stages, each a fixed sequence of steps on the
// LevelState held in game.mode_state. A death booked here spends one of the group's lives or, with
// none left, leaves a revive marker, which the marker step later turns back into a standing
// player. The last stage lets the objective open the exits, the open exits lead to the win, and
// the failure check close the tick. The steps defined here do nothing when the match holds another
// mode.
constexpr uint8_t GOLD_MAX = 9;

LevelState* level_of(GameState& game) {
    return std::get_if<LevelState>(&game.mode_state);
}

CellXY cell_of_player(const PlayerState& p) {
    return {cell_of(p.x), cell_of(p.y)};
}

bool boss_dying(const LevelState& level) {
    return level.boss && level.boss->phase.tag == BossPhaseTag::Morte;
}

// Whether he was a person is read before fresh_life starts the new life, because that mark is
// written back into the goal kind afterwards. The cell comes by value, so clearing the marker it
// was read from cannot change it.
void revive(GameState& game, LevelState& level, size_t i, CellXY cell, uint8_t by) {
    PlayerState& p = game.players[i];
    const bool human = p.is_human();
    fresh_life(p, cell, item_limits(game));
    // A revived player is a person again only when he was one.
    p.bot_memory.goal.kind = human ? CONTROL_HUMAN : GOAL_NONE;
    p.facing = Direction::Down;
    p.shield_ticks = REVIVE_SHIELD_TICKS;
    // A marker left in place would go on counting and revive the player again.
    level.revive_markers[i] = {};
    apply_level_player_setup(game, static_cast<uint8_t>(i));
    game.events.push_back(GameEvent::player_revived(static_cast<uint8_t>(i), by));
}

// Each unit goes to the nearest cell free for a drop, the first in row-major order on ties.
void drop_nuggets(GameState& game, CellXY from, uint32_t units) {
    // The whole grid is searched again for each unit, since the unit placed before may have
    // changed which cells are free.
    for (uint32_t u = 0; u < units; ++u) {
        std::optional<CellXY> best;
        int32_t best_d = std::numeric_limits<int32_t>::max();
        for (int32_t y = 0; y < game.height; ++y) {
            for (int32_t x = 0; x < game.width; ++x) {
                if (!cell_empty_for_spawn(game, {x, y})) continue;
                const int32_t d = manhattan(from, CellXY{x, y});
                if (d < best_d) {
                    best_d = d;
                    best = CellXY{x, y};
                }
            }
        }
        // With no free cell left the remaining units vanish; the carrier's count was already
        // lowered by the caller.
        if (!best) return;
        Cell& c = game.cells[cell_index(best->x, best->y, game.width)];
        // A unit landing on gold joins the pile: 3 becomes 4, while a pile of 9 stays at 9 and the
        // event is still sent.
        const uint8_t had = c.kind() == CELL_GOLD ? c.p0() : 0;
        c = Cell::gold(std::min<uint8_t>(static_cast<uint8_t>(had + 1), GOLD_MAX));
        game.events.push_back(GameEvent::gold_dropped(best->x, best->y, from.x, from.y, 1));
    }
}

}  // namespace

// With two level players and any_player_counts at 0, a person at index 1 counts, but a bot at
// index 1 or a person at index 2 does not.
bool is_level_player(const LevelState& level, const PlayerState& p, size_t index) {
    return index < level.level_players && (level.any_player_counts != 0 || p.is_human());
}

void revive_markers_step(GameState& game) {
    LevelState* level = level_of(game);
    if (!level) return;
    const size_t count = std::min<size_t>(game.players.size(), level->revive_markers.size());
    for (size_t i = 0; i < count; ++i) {
        ReviveMarker& marker = level->revive_markers[i];
        if (!marker.cell) continue;
        const PlayerState* reviver = nullptr;
        // Anyone else standing on the cell can revive, bots and players who don't count for the
        // level included; the first in player order is credited.
        for (const PlayerState& o : game.players) {
            if (o.slot != i && o.standing() && cell_of_player(o) == *marker.cell) {
                reviver = &o;
                break;
            }
        }
        if (!reviver) {
            // Progress is lost on the first tick nobody stands there, though helpers may swap as
            // long as one is on the cell each tick.
            marker.progress = 0;
            continue;
        }
        // Ticks 1 to 239 only count; the 240th in a row revives.
        if (marker.progress + 1 < REVIVE_TICKS) {
            ++marker.progress;
            continue;
        }
        revive(game, *level, i, *marker.cell, reviver->slot);
    }
}

void open_exits_when_done(GameState& game) {
    LevelState* level = level_of(game);
    // The exits open once, so exit_opened_at keeps the tick of the first opening even if the
    // objective later stops being met.
    if (!level || level->exit_open != 0) return;
    const CampaignLevel* def = game_level_def(game);
    if (!def || !objective_met(game, *def)) return;
    level->exit_open = 1;
    level->exit_opened_at = game.tick;
    // A map without an exit still opens, with the event placed at cell 0, 0.
    const CellXY at = exit_cells(game).value_or(CellXY{0, 0});
    game.events.push_back(GameEvent::at(EventKind::ExitOpened, at.x, at.y));
}

void exit_countdown_step(GameState& game) {
    LevelState* level = level_of(game);
    if (!level || level->exit_open != 1 || !game_level_def(game)) return;
    // n counts the standing level players and m those of them on an exit they may use.
    int n = 0;
    int m = 0;
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!p.standing() || !is_level_player(*level, p, i)) continue;
        ++n;
        const std::optional<LayoutFeature> f = map_cell_at(game, cell_of(p.x), cell_of(p.y));
        if (!f || f->tag != FeatureTag::Exit) continue;
        // An exit whose a is not 0 counts only once the alternative exit has been revealed.
        if (f->a == 0 || level->alt_exit_revealed == 1) ++m;
    }
    ActiveTicks& countdown = level->exit_countdown;
    if (countdown.active == 0) {
        // One player on an exit is enough to start the countdown; stepping off afterwards does not
        // stop it.
        if (m < 1) return;
        game.events.push_back(GameEvent::unit(EventKind::ExitCountdown));
        countdown = {1, EXIT_COUNTDOWN_TICKS};
    } else {
        const uint16_t before = countdown.ticks;
        if (before > 0) --countdown.ticks;
        // Set to 600 on the starting tick and lowered from the next one, the countdown wins 600
        // ticks after it started.
        if (before <= 1) {
            level->outcome = LevelOutcome::Won;
            return;
        }
    }
    // When all standing level players are on exits the win is immediate, even on the starting
    // tick. Without the n >= 1 test, nobody standing would give 0 == 0 and win.
    if (n >= 1 && m == n) level->outcome = LevelOutcome::Won;
}

void failure_check(GameState& game) {
    LevelState* level = level_of(game);
    // While the boss is in its death phase the level cannot fail, and the waiting count stands
    // still.
    if (!level || boss_dying(*level)) return;
    bool standing_level_player = false;
    bool anyone_standing = false;
    bool respawn_pending = false;
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (p.standing()) {
            anyone_standing = true;
            if (is_level_player(*level, p, i)) standing_level_player = true;
        }
        if (!p.alive && p.respawn_ticks != 0) respawn_pending = true;
    }
    if (standing_level_player) {
        level->no_stand_ticks = 0;
        return;
    }
    // The count saturates, so a long wait cannot wrap it back below the limit.
    level->no_stand_ticks = saturating_inc(level->no_stand_ticks);
    const bool waited_out = level->no_stand_ticks >= NO_STAND_FAIL_TICKS;
    // With lives left or someone else still standing, the group gets 1200 ticks before failing.
    // With neither, it fails at once, unless a respawn is still pending, which buys the same 1200
    // ticks.
    if (level->lives > 0 || anyone_standing) {
        if (waited_out) level->outcome = LevelOutcome::Failed;
    } else if (!respawn_pending || waited_out) {
        level->outcome = LevelOutcome::Failed;
    }
}

void book_level_death(GameState& game, uint8_t slot) {
    LevelState* level = level_of(game);
    if (!level || !game.has_slot(slot)) return;
    const PlayerState& p = game.players[slot];
    const CellXY at = cell_of_player(p);
    // A campaign player's own index is his place among the level players.
    const uint8_t team = p.slot;
    // This comes before the level player check, so a bot that costs no life still drops nuggets.
    // Half is kept, rounded down: of 5 carried, 2 stay and 3 fall; a single one falls.
    if (team < level->nuggets_carried.size() && level->nuggets_carried[team] > 0) {
        const uint8_t c = level->nuggets_carried[team];
        const auto kept = static_cast<uint8_t>(c / 2);
        level->nuggets_carried[team] = kept;
        drop_nuggets(game, at, std::max<uint32_t>(c - kept, 1u));
    }
    level = level_of(game);
    if (team >= level->level_players) return;
    if (level->any_player_counts == 0 && !game.players[slot].is_human()) return;
    level->deaths = saturating_inc(level->deaths);
    // A spent life leaves the respawn fields as they are; only a death without lives cancels the
    // respawn and sets a marker.
    if (level->lives > 0) {
        --level->lives;
        return;
    }
    PlayerState& dead = game.players[slot];
    dead.respawn_ticks = 0;
    dead.respawn_cell.reset();
    if (team < level->revive_markers.size()) level->revive_markers[team] = {at, 0};
    // The grid test comes first so that cell_at is never asked for a cell outside the map.
    if (!game.in_grid(at.x, at.y) || game.cell_at(at.x, at.y).kind() == CELL_WALL) {
        remove_enemies_at(game, at);
    }
}

void campaign_creatures_stage(GameState& game) {
    step_enemies(game);
    stranded_pass(game);
    slow_cells_upkeep(game);
    boss_phase_step(game);
    miners_walk(game);
}

void campaign_flames_stage(GameState& game) {
    enemy_pass(game);
    boss_contact(game);
    miners_stunned(game);
}

void campaign_objectives_stage(GameState& game) {
    revive_markers_step(game);
    escape_gas_step(game);
    bank_at_cart(game);
    free_miners(game);
}

// The order matters: exits opened here are seen by the countdown in the same tick, so a player
// already waiting on one starts it without delay.
void level_end_stage(GameState& game) {
    waves_and_elevator(game);
    open_exits_when_done(game);
    exit_countdown_step(game);
    failure_check(game);
}

}  // namespace dunavrel_core
