// The decision of an enemy on a cell centre, by brain: the charger's sight, the wall
// follower, the spider's turns, the brakeman's rails, the hound's hunt, the sapper's flight,
// the eel's bite, and the roamers' firefly, termite, rest and random-step rules.
#include <algorithm>
#include <span>
#include <vector>

#include "core/src/campaign/enemies/enemy_common.hpp"
#include "core/src/campaign/enemies/enemy_hits.hpp"
#include "core/src/campaign/enemies/step_enemies.hpp"
#include "core/src/campaign/enemy_directions.hpp"
#include "core/src/campaign/level_helpers.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

using namespace enemy_detail;

namespace {

// Chooses what an enemy does on a cell centre: true means it walks on along its heading, false
// means it stays, often because it has just entered another state. step_enemy builds a Decision
// around the enemy's cell and picks a rule by state and brain. The rules write the heading, state,
// timer and target straight into the enemy and push events. Many end in a random step when they
// find nothing better. Random draws come from the game's shared generator, so adding, dropping or
// reordering one changes every later draw.
constexpr uint16_t STUNNED_BUMP_TICKS = 75;
constexpr uint16_t IGNITING_TICKS = 24;
constexpr uint32_t FLYER_STRAIGHT_CHANCE = 70;
constexpr uint32_t WALKER_STRAIGHT_CHANCE = 60;
constexpr uint32_t RAIL_STRAIGHT_CHANCE = 70;
constexpr uint32_t BACK_TO_RAIL_STEPS = 40;
constexpr uint32_t CHASE_STEPS = 30;
constexpr uint32_t HOUND_STEPS = 64;
// A hound keeps its quarry unless the new one is nearer by more than this many steps.
constexpr uint32_t HOUND_LOYALTY_STEPS = 2;

// The first entry of the list standing on the cell; null for none.
const PlayerCell* player_on(std::span<const PlayerCell> players, CellXY c) {
    const auto it = std::ranges::find_if(
        players, [&](const PlayerCell& p) { return p.col == c.x && p.row == c.y; });
    return it == players.end() ? nullptr : &*it;
}

// The methods are const, yet they change the enemy and the game through the references. `at` is
// computed once, so it holds only while the enemy stays on that cell.
struct Decision {
    GameState& game;
    Enemy& e;
    const EnemyDef& def;
    CellXY at;

    [[nodiscard]] bool open(CellXY c) const { return can_enter(game, def, c); }
    [[nodiscard]] bool open(Direction d) const { return open(step_cell(at, d)); }
    void emit(EventKind kind) const { game.events.push_back(GameEvent::at(kind, at.x, at.y)); }

    // A random step with the chance of going straight on; false when boxed in.
    bool random_step(uint32_t straight) const {
        const Direction d = random_enemy_step(game, e, straight, entry_test(game, def));
        if (d == Direction::None) return false;
        e.dir = d;
        return true;
    }

    // Breadth first through the cells the enemy may enter.
    [[nodiscard]] std::optional<Found> search(std::optional<uint32_t> max_steps,
                                              const std::function<bool(CellXY)>& goal) const {
        return search_from(game, at, max_steps, [this](CellXY c) { return open(c); }, goal);
    }

    // The first cell (by the search) holding a player of the list, and that player.
    struct Quarry {
        Found path;
        uint64_t player = 0;
    };
    [[nodiscard]] std::optional<Quarry> find_player(std::span<const PlayerCell> players,
                                                    std::optional<uint32_t> max_steps) const {
        if (players.empty()) return std::nullopt;
        const std::optional<Found> f =
            search(max_steps, [&](CellXY c) { return player_on(players, c) != nullptr; });
        if (!f) return std::nullopt;
        // The goal was met on this cell, so player_on cannot return null here. If two players
        // share the cell, the one earlier in the list is taken.
        return Quarry{*f, player_on(players, f->cell)->player};
    }
    // The same among alive_player_cells.
    [[nodiscard]] std::optional<Quarry> find_player(std::optional<uint32_t> max_steps) const {
        return find_player(alive_player_cells(game.players), max_steps);
    }

    void head(const Found& f) const {
        // A path of no steps has no first direction, as when the player stands on the enemy's own
        // cell; the old heading then stays.
        if (f.first != Direction::None) e.dir = f.first;
    }
};

// Stricter than alive_player_cells: a shielded or unhittable player does not set off a charge,
// though other brains still hunt one.
bool noticeable(const PlayerState& p) {
    return p.alive && p.ground == Ground::OnFloor && p.shield_ticks == 0 && hittable(p);
}

bool clear_sight(const GameState& game, CellXY c) {
    return game.in_grid(c.x, c.y) && is_open_ground(game.cell_at(c.x, c.y)) &&
           !blocking_dynamite_at(game, c.x, c.y);
}

// The charger looks along the four lines for a player to charge at.
bool charger_spots(const Decision& k) {
    for (const Direction d : DIRECTIONS) {
        // A line ends at the first cell that blocks sight, so players behind walls or blocking
        // dynamite go unseen. Directions are tried in order and the first hit wins: a player five
        // cells up is charged before one two cells down.
        for (int32_t n = 1; n <= k.def.alcance; ++n) {
            const CellXY c = step_cell(k.at, d, n);
            if (!clear_sight(k.game, c)) break;
            const bool seen = std::ranges::any_of(k.game.players, [&](const PlayerState& p) {
                return noticeable(p) && cell_of(p.x) == c.x && cell_of(p.y) == c.y;
            });
            if (!seen) continue;
            k.e.dir = d;
            set_state(k.e, EnemyState::ChargeWarn, k.def.aviso);
            return true;
        }
    }
    return false;
}

// The order sets the priority: lighting a barrel, then eating, then resting, then walking. Each of
// the first three returns false, so the enemy stays on its cell while it acts.
bool generic_roam(const Decision& k) {
    if (k.def.acende) {
        for (const Direction d : DIRECTIONS) {
            const CellXY c = step_cell(k.at, d);
            if (!k.game.in_grid(c.x, c.y) || k.game.cell_at(c.x, c.y).kind() != CELL_BARREL)
                continue;
            barrel_hit(k.game, c.x, c.y, ENEMY_OWNER);
            k.e.dir = d;
            set_state(k.e, EnemyState::Igniting, IGNITING_TICKS);
            k.emit(EventKind::EnemyIgnited);
            return false;
        }
    }
    if (k.def.come != 0) {
        const CellXY ahead = step_cell(k.at, k.e.dir);
        if (termite_can_eat(k.game, ahead)) {
            set_state(k.e, EnemyState::Eating, k.def.come);
            k.game.events.push_back(GameEvent::at(EventKind::TermiteEating, ahead.x, ahead.y));
            return false;
        }
    }
    // The random draw comes last, so enemies that cannot rest use up no random number. `pausa` is
    // a percentage: with 15, the draws 0 to 14 out of 0 to 99 start a rest. Enemies with `escalda`
    // set never rest here; the flying ones among them stop through try_pause.
    if (k.def.pausa != 0 && k.def.escalda == 0 && in_state(k.e, EnemyState::Roam) &&
        below(k.game.rng, 100) < k.def.pausa) {
        set_state(k.e, EnemyState::Rest, k.def.pausa_passos);
        return false;
    }
    return k.random_step(k.def.cerebro == EnemyBrain::Sobrevoa ? FLYER_STRAIGHT_CHANCE
                                                               : WALKER_STRAIGHT_CHANCE);
}

// Right hand on the wall.
bool wall_follower(const Decision& k) {
    const Direction r = turn_clockwise(k.e.dir);
    const CellXY behind_right = step_cell(step_cell(k.at, r), opposite(k.e.dir));
    // It turns right only where the wall on that side has just ended. Heading up at (5, 5), that
    // means (6, 5) is open and (6, 6) behind it is not. Without the second test it would circle on
    // the spot in open floor.
    if (k.open(r) && !k.open(behind_right)) {
        k.e.dir = r;
        return true;
    }
    if (k.open(k.e.dir)) return true;
    // Straight ahead is blocked here. Left comes first, because that keeps the wall on the right;
    // turning back is the last resort.
    for (const Direction d : {turn_counter_clockwise(k.e.dir), r, opposite(k.e.dir)}) {
        if (!k.open(d)) continue;
        k.e.dir = d;
        return true;
    }
    return false;
}

bool spider_walks(const Decision& k) {
    if (k.open(k.e.dir)) return true;
    const Direction l = turn_counter_clockwise(k.e.dir);
    const Direction r = turn_clockwise(k.e.dir);
    const bool l_open = k.open(l);
    const bool r_open = k.open(r);
    if (l_open && r_open) {
        // The coin is tossed only when both sides are open; a single open side is taken without a
        // draw.
        k.e.dir = (next_u64(k.game.rng) & 1) == 0 ? l : r;
        return true;
    }
    if (l_open || r_open) {
        k.e.dir = l_open ? l : r;
        return true;
    }
    if (!k.open(opposite(k.e.dir))) return false;
    k.e.dir = opposite(k.e.dir);
    return true;
}

std::optional<LayoutFeature> rail_at(const GameState& game, CellXY c) {
    auto f = map_cell_at(game, c.x, c.y);
    if (!f || f->tag != FeatureTag::Track) return std::nullopt;
    return f;
}

bool brakeman(const Decision& k) {
    if (k.e.timer == 0) {
        // A negative reach is clamped to 0, since the cast would turn -1 into a search of over
        // four billion steps. The reach counts steps of a walkable path, not straight distance.
        const uint32_t reach = static_cast<uint32_t>(std::max(k.def.alcance, 0));
        if (const auto q = k.find_player(reach)) {
            k.head(q->path);
            k.e.target = static_cast<int16_t>(q->player);
            set_state(k.e, EnemyState::Whistle, k.def.aviso);
            k.emit(EventKind::RailWhistle);
            return false;
        }
    }
    if (k.game.mode != Mode::BattleRoyale) {
        if (const auto rail = rail_at(k.game, k.at)) {
            std::vector<Direction> listed;
            for (const Direction d : DIRECTIONS) {
                // `a` holds one bit per direction, numbered by the enum value: a direction of
                // value 2 is on the rail when a is 4 or 6, not when it is 3. The next cell must
                // also be open, so a blocked rail counts as no rail.
                if ((rail->a >> static_cast<uint8_t>(d) & 1) != 0 && k.open(d)) listed.push_back(d);
            }
            const Direction back = opposite(k.e.dir);
            const auto has = [&](Direction d) {
                return std::ranges::find(listed, d) != listed.end();
            };
            const auto first_not_back = [&]() -> std::optional<Direction> {
                const auto it =
                    std::ranges::find_if(listed, [&](Direction d) { return d != back; });
                return it == listed.end() ? std::nullopt : std::optional(*it);
            };
            std::optional<Direction> choice;
            // Straight on is preferred, then the first listed direction that does not turn back,
            // and turning back only at a dead end.
            if (has(k.e.dir)) {
                choice = k.e.dir;
            } else if (const auto other = first_not_back()) {
                choice = other;
            } else if (has(back)) {
                choice = back;
            }
            // At a station it turns back on a coin toss.
            if (rail->b == 1 && (next_u64(k.game.rng) & 1) == 0) {
                // If the way back is not listed, the toss gives the first other listed direction,
                // which may be a bend even when straight on is open.
                choice = has(back) ? std::optional(back) : first_not_back();
            }
            if (choice) {
                k.e.dir = *choice;
                return true;
            }
            return k.random_step(RAIL_STRAIGHT_CHANCE);
        }
        // Its own cell has no rail at this point, so any rail found is at least one step away and
        // the path has a first direction.
        const auto to_rail =
            k.search(BACK_TO_RAIL_STEPS, [&](CellXY c) { return rail_at(k.game, c).has_value(); });
        if (to_rail) {
            k.head(*to_rail);
            return true;
        }
    }
    return k.random_step(RAIL_STRAIGHT_CHANCE);
}

bool listed(std::span<const PlayerCell> players, int16_t player) {
    if (player < 0) return false;
    return std::ranges::any_of(
        players, [&](const PlayerCell& p) { return p.player == static_cast<uint64_t>(player); });
}

bool hound(const Decision& k) {
    // While the timer runs the hound keeps its heading without a search; a blocked way makes it
    // search early.
    if (k.e.timer != 0 && k.open(k.e.dir)) return true;
    const std::vector<PlayerCell> players = alive_player_cells(k.game.players);
    if (const auto q = k.find_player(players, HOUND_STEPS)) {
        bool keep = k.e.target >= 0 && q->player == static_cast<uint64_t>(k.e.target);
        Found path = q->path;
        // The old target may have died or be off the floor since it was chosen. Being in the list
        // also proves its index is valid for the lookup below.
        if (!keep && listed(players, k.e.target)) {
            const PlayerState& t = k.game.players[static_cast<size_t>(k.e.target)];
            const CellXY target_cell{cell_of(t.x), cell_of(t.y)};
            const auto to_target =
                k.search(HOUND_STEPS, [&](CellXY c) { return c == target_cell; });
            // With the nearest player 5 steps away, an old target at 7 steps is kept and one at 8
            // is dropped. An old target beyond the search limit is dropped too.
            if (to_target && to_target->steps <= q->path.steps + HOUND_LOYALTY_STEPS) {
                keep = true;
                path = *to_target;
            }
        }
        if (keep) {
            k.e.timer = k.def.recalcula;
            k.head(path);
            return true;
        }
        k.e.target = static_cast<int16_t>(q->player);
        // Changing quarry costs the hound a warning before it moves; keeping the old one above
        // does not.
        set_state(k.e, EnemyState::Growl, k.def.aviso);
        k.emit(EventKind::HoundGrowled);
        return false;
    }
    // No way to a player now: head for one as if dynamite stood nowhere.
    if (!players.empty()) {
        // This test leaves out dynamite and the hound's own entry rule, so the path may begin with
        // a cell it cannot enter. The return value below tests that cell again, and the hound then
        // waits facing it.
        const auto through = [&](CellXY c) {
            return is_open_ground(k.game.cell_at(c.x, c.y)) &&
                   !living_boss_covers(k.game, c.x, c.y) && !sleeping_mimic_at(k.game, c.x, c.y);
        };
        const auto holds_player = [&](CellXY c) { return player_on(players, c) != nullptr; };
        if (const auto f = search_from(k.game, k.at, HOUND_STEPS, through, holds_player)) {
            k.head(*f);
            return k.open(k.e.dir);
        }
    }
    // With the target cleared, the next player it finds counts as new and is growled at.
    k.e.target = -1;
    return k.random_step(RAIL_STRAIGHT_CHANCE);
}

bool sapper_flees(const Decision& k) {
    // The danger cells marked on the grid: the search asks at every cell it takes.
    const GameState& g = k.game;
    std::vector<bool> danger(static_cast<size_t>(g.width) * static_cast<size_t>(g.height), false);
    for (const CellXY c : danger_cells(g))
        if (g.in_grid(c.x, c.y)) danger[cell_index(c.x, c.y, g.width)] = true;
    const auto endangered = [&](CellXY c) {
        return g.in_grid(c.x, c.y) && danger[cell_index(c.x, c.y, g.width)];
    };
    // Outside danger it stands still: fleeing only ever leads to the nearest cell that is out of
    // danger, not farther.
    if (!endangered(k.at)) return false;
    // The search has no step limit and may cross other endangered cells. If no way out exists the
    // sapper stays where it is.
    const auto safe = k.search(std::nullopt, [&](CellXY c) { return !endangered(c); });
    if (!safe) return false;
    k.head(*safe);
    return true;
}

bool brakeman_chases(const Decision& k) {
    // The nearest player by path is chosen afresh at each decision, without the hound's loyalty to
    // its old target.
    if (const auto q = k.find_player(CHASE_STEPS)) {
        k.e.target = static_cast<int16_t>(q->player);
        k.head(q->path);
        return true;
    }
    return k.random_step(RAIL_STRAIGHT_CHANCE);
}

bool eel(const Decision& k) {
    // While the timer runs the eel only swims about and ignores players beside it.
    if (k.e.timer != 0) return k.random_step(RAIL_STRAIGHT_CHANCE);
    const std::vector<PlayerCell> players = alive_player_cells(k.game.players);
    for (const Direction d : DIRECTIONS) {
        const CellXY side = step_cell(k.at, d);
        // The side cell is not tested for entry, so a player on ground the eel cannot enter is
        // still a target.
        if (!player_on(players, side)) continue;
        k.e.dir = d;
        // The goal is the cell the player stands on now; no player index is stored, so it does not
        // follow someone who steps away.
        k.e.goal_col = side.x;
        k.e.goal_row = side.y;
        set_state(k.e, EnemyState::Surfaced, k.def.aviso);
        k.game.events.push_back(GameEvent::eel_surfaced(k.at.x, k.at.y, side.x, side.y));
        return false;
    }
    return k.random_step(RAIL_STRAIGHT_CHANCE);
}

}  // namespace

bool step_enemy(GameState& game, Enemy& enemy, const EnemyDef& def) {
    const Decision k{game, enemy, def, enemy_cell(enemy)};
    const bool roaming = in_state(enemy, EnemyState::Roam);
    const EnemyBrain brain = def.cerebro;
    // With its timer running a charger skips the sight test and falls through to generic_roam in
    // the switch below. The sapper's planting test further down works the same way.
    if (brain == EnemyBrain::Investe && roaming && enemy.timer == 0) {
        return charger_spots(k) ? false : generic_roam(k);
    }
    if (in_state(enemy, EnemyState::Charge)) {
        // A charge never turns: it goes on until the next cell is closed, and the bump then stuns
        // the enemy.
        if (k.open(enemy.dir)) return true;
        set_state(enemy, EnemyState::Stunned, STUNNED_BUMP_TICKS);
        k.emit(EventKind::EnemyBump);
        return false;
    }
    if (brain == EnemyBrain::Sobrevoa && def.escalda != 0 && roaming) {
        // For these flyers `pausa` is the percent chance of the scald warning and `aviso` its
        // length in ticks.
        return try_pause(game, enemy, def.pausa, def.aviso) ? false : generic_roam(k);
    }
    if (brain == EnemyBrain::Bombardeia && roaming && enemy.timer == 0) {
        return sapper_try_plant(game, enemy, def, entry_test(game, def)) ? false : generic_roam(k);
    }
    if (roaming) {
        switch (brain) {
            case EnemyBrain::Patrulha:
                return wall_follower(k);
            case EnemyBrain::CaiDoTeto:
                return spider_walks(k);
            case EnemyBrain::AndaNoTrilho:
                return brakeman(k);
            case EnemyBrain::Caca:
                return hound(k);
            default:
                return generic_roam(k);
        }
    }
    if (in_state(enemy, EnemyState::Flee) && brain == EnemyBrain::Bombardeia)
        return sapper_flees(k);
    if (in_state(enemy, EnemyState::Chase) && brain == EnemyBrain::AndaNoTrilho)
        return brakeman_chases(k);
    if (in_state(enemy, EnemyState::Submerged) && brain == EnemyBrain::Nada) return eel(k);
    // Any other walking state of a brain without a rule of its own.
    return k.random_step(brain == EnemyBrain::Sobrevoa ? FLYER_STRAIGHT_CHANCE
                                                       : WALKER_STRAIGHT_CHANCE);
}

}  // namespace dunavrel_core
