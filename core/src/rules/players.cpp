// The player stage: input and facing, movement with lanes, corners and kicks, action buttons.
#include "core/src/rules/players.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/trick_slots.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Runs each living player through one step: keys become a movement direction, the move is made,
// hooks for digging, tricks, paint and items follow, and the action buttons come last, at the new
// position. `steer` tries the held directions through `move_player`, which keeps players on cell
// centre lines, eases them round corners and kicks sticks in the way. The last movement direction,
// the previous input and the lift memory carry over between steps, so paths that leave a step
// early still have to keep the previous input up to date.
constexpr int32_t LANE_KEY_LIMIT = 65;    // off the lane by this much, a key away is obeyed
constexpr int32_t CORNER_HELP_FROM = 95;  // beyond this, the corner is taken unasked
// Within this distance of the lane, a crate in front of a pickaxe owner counts as a way ahead, so
// the player lines up with it instead of slipping round it.
constexpr int32_t PICKAXE_LINE_UP = 64;
// A movement direction is remembered for the 8 steps after it was made; at a difference of 9 it no
// longer counts.
constexpr uint32_t TURN_HINT_STEPS = 9;

// Direction keys sit at the bit numbered by their direction. `Direction::None` has no key, so
// callers rule it out first.
uint8_t bit_of(Direction d) {
    return static_cast<uint8_t>(1u << static_cast<uint8_t>(d));
}

// Reverse: up and down, left and right trade places; the buttons stay.
uint8_t reversed_input(uint8_t b) {
    // Both bits are read before either is cleared. Up alone becomes down alone, and a pair held
    // together stays held together.
    const auto swap = [](uint8_t v, uint8_t lo, uint8_t hi) {
        const bool a = (v & lo) != 0;
        const bool c = (v & hi) != 0;
        v = static_cast<uint8_t>(v & ~(lo | hi));
        return static_cast<uint8_t>(v | (a ? hi : 0) | (c ? lo : 0));
    };
    return swap(swap(b, INPUT_UP, INPUT_DOWN), INPUT_LEFT, INPUT_RIGHT);
}

// True only in the step where the key goes down; a key still held from the step before gives
// false.
bool pressed(uint8_t input, uint8_t prev, uint8_t bits) {
    return (input & bits) != 0 && (prev & bits) == 0;
}

bool covered_for_players(const GameState& game, int32_t x, int32_t y) {
    return living_boss_covers(game, x, y) || sleeping_mimic_at(game, x, y);
}

bool kickable_dynamite_ahead(const GameState& game, int32_t x, int32_t y, Direction dir) {
    // Looks at only the first blocking stick in list order on that cell.
    const auto index = entity_at_cell(game, x, y);
    return index && kick_would_move(game, *index, dir);
}

// Turning a little early keeps the player running in the old direction until the opening.
void pre_turn(GameState& game, size_t i, Direction held, Direction old_dir, uint8_t input) {
    PlayerState& p = game.players[i];
    const int32_t cx = cell_of(p.x);
    const int32_t cy = cell_of(p.y);
    const CellXY n{cx + dir_dx(held), cy + dir_dy(held)};
    const CellXY o{cx + dir_dx(old_dir), cy + dir_dy(old_dir)};
    // A stick to kick or a crate to dig on the held side is the player's likely target, so running
    // past it is ruled out.
    if (p.kick != 0 && kickable_dynamite_ahead(game, n.x, n.y, held)) return;
    if (p.pickaxe != 0 && game.cell_at(n.x, n.y).kind() == CELL_CRATE) return;
    // Both the next cell and the one beside it must be free. Running right from (4,3) with down
    // held, this needs (5,3) and (5,4), so the player is carried on only when the turn can be made
    // one cell later.
    if (!player_can_enter(game, i, o.x, o.y) ||
        !player_can_enter(game, i, o.x + dir_dx(held), o.y + dir_dy(held))) {
        return;
    }
    const int32_t speed = player_speed_at(game, p);
    // The forced hint is needed because the held key is perpendicular to this move, and the
    // ordinary lane rules could refuse the move because of it.
    if (move_player(game, i, old_dir, speed, !p.downed(), MOVE_HINT_FORCED, input)) {
        game.players[i].facing = old_dir;
    }
}

// Facing and movement; gives whether the player moved.
bool steer(GameState& game, size_t i, uint8_t input, uint8_t prev) {
    PlayerState& p = game.players[i];
    for (const Direction d : DIRECTIONS) {
        // If several direction keys go down in the same step, the last in direction order wins.
        if (pressed(input, prev, bit_of(d))) p.last_dir = d;
    }
    // The newest held direction first, then the others in direction order.
    Direction candidates[4] = {};
    int count = 0;
    // Once the newest key is released, the other held keys are taken in direction order, not in
    // the order they were pressed.
    const bool newest_held = p.last_dir != Direction::None && (input & bit_of(p.last_dir)) != 0;
    if (newest_held) candidates[count++] = p.last_dir;
    for (const Direction d : DIRECTIONS) {
        if ((input & bit_of(d)) != 0 && !(newest_held && d == p.last_dir)) candidates[count++] = d;
    }
    uint8_t hint = MOVE_HINT_NONE;
    if (p.last_move_dir != Direction::None && game.steps - p.last_move_step < TURN_HINT_STEPS) {
        hint = static_cast<uint8_t>(p.last_move_dir);
    }
    if (count == 0) return false;

    // The player turns towards the newest key even when the way is blocked, so a throw can be
    // aimed at a wall.
    p.facing = candidates[0];
    for (int c = 0; c < count; ++c) {
        const int32_t speed = player_speed_at(game, game.players[i]);
        const bool may_kick = !game.players[i].downed();
        // The first direction that moves the player wins and becomes the facing. With right newest
        // but blocked and down also held, the player goes down and faces down.
        if (move_player(game, i, candidates[c], speed, may_kick, hint, input)) {
            game.players[i].facing = candidates[c];
            return true;
        }
    }
    // Early turning applies to a single held key that is perpendicular to the recent movement.
    // With two keys held, the loop above has already tried the second one.
    if (count == 1 && hint != MOVE_HINT_NONE) {
        const auto old_dir = static_cast<Direction>(hint);
        if (is_vertical(old_dir) != is_vertical(candidates[0])) {
            const int32_t x0 = game.players[i].x;
            const int32_t y0 = game.players[i].y;
            pre_turn(game, i, candidates[0], old_dir, input);
            // `pre_turn` returns nothing, so movement is detected by comparing positions.
            return game.players[i].x != x0 || game.players[i].y != y0;
        }
    }
    return false;
}

// Lift, place, detonate. Runs only for a standing player on the ground.
void action_buttons(GameState& game, size_t i, uint8_t input, uint8_t prev) {
    PlayerState& p = game.players[i];
    if (p.holding.tag == 1) {
        // The stick stays in hand while the button is held and flies when it is released. The
        // return below also means a player holding a stick can neither lay nor detonate.
        if ((input & INPUT_ACTION) == 0) throw_dynamite(game, i);
        return;
    }
    const bool press = pressed(input, prev, INPUT_ACTION);
    const bool glove_press = press && p.glove != 0;
    bool memory_fresh = false;
    bool lifted = false;
    bool try_place = press;
    if (glove_press) {
        const LiftTap memory = p.lift_tap;
        // The last step of the window still counts. The copy is taken first because the record is
        // reset on the next line, whatever this press leads to.
        memory_fresh = memory.state != LIFT_TAP_IDLE && game.steps <= memory.deadline;
        // Idle keeps no stick and no deadline, so the record reads the same everywhere it goes.
        p.lift_tap = LiftTap{};
        const auto here = entity_at_cell(game, cell_of(p.x), cell_of(p.y));
        // A stick underfoot is lifted first, whatever the memory says. The cases below are reached
        // only when none there can be lifted.
        if (here && movable_by_player(game.dynamite[*here])) {
            lift_dynamite(game, i, *here);
            lifted = true;
        } else if (memory_fresh && memory.state == LIFT_TAP_PLACED) {
            const auto laid = find_dynamite(game, memory.id);
            if (laid && movable_by_player(game.dynamite[*laid]) &&
                std::abs(game.dynamite[*laid].x - p.x) <= CELL_UNITS &&
                std::abs(game.dynamite[*laid].y - p.y) <= CELL_UNITS) {
                lift_dynamite(game, i, *laid);
                lifted = true;
            }
        } else if (memory_fresh) {
            // A press right after a lift does nothing.
            try_place = false;
        }
        try_place = try_place && !lifted;
    }
    // The curse lays only in steps without a press, so it cannot undo a lift or a press that was
    // meant to do nothing.
    if (!press && p.curse == CurseKind::AutoBomb) try_place = true;
    // Comes after the other curse and the press so that it overrules both. Lifting has already
    // happened and is not affected.
    if (p.curse == CurseKind::NoBombs) try_place = false;
    // An attempt can still be refused by the limits or the cell; `placed` is then empty and no
    // memory is started.
    const auto placed = try_place ? lay_dynamite(game, i) : std::nullopt;
    // Only a glove press outside a running window starts a new one. Lay, then lift within the
    // window therefore ends the pair, and sticks laid by the curse without a press are not
    // remembered.
    if (glove_press && !memory_fresh) {
        PlayerState& q = game.players[i];
        if (placed) {
            q.lift_tap = {LIFT_TAP_PLACED, *placed, game.steps + LIFT_TAP_STEPS};
        } else if (lifted) {
            q.lift_tap = {LIFT_TAP_LIFTED, 0, game.steps + LIFT_TAP_STEPS};
        }
    }
    const PlayerState& now = game.players[i];
    // The same two conditions under which `lay_dynamite` makes remote sticks. Laying comes first,
    // so a stick laid in this step can be the one detonated.
    if (pressed(input, prev, INPUT_DETONATOR) && now.remote != 0 && now.pierce == 0) {
        fire_detonator(game, i);
    }
}

void step_player(GameState& game, size_t i) {
    PlayerState& p = game.players[i];
    if (!p.alive) return;
    if (p.ground != Ground::OnFloor) {
        p.moved = false;
        // Keys are recorded even though they do nothing, so one held all along does not count as a
        // new press once the player is back on the floor.
        p.prev_input = p.input;
        return;
    }
    if (p.stun_ticks > 0) {
        // The step that counts down to 0 is still lost, so a stun of n ticks costs n steps. The
        // trick hook runs all the same.
        --p.stun_ticks;
        p.moved = false;
        p.prev_input = p.input;
        trick_hooks.player_step(game, i);
        return;
    }
    if (p.disconnected != 0) {
        // Both inputs are cleared so that no key from before the break is still held or counts as
        // released later, and digging progress is given up.
        p.input = 0;
        p.prev_input = 0;
        p.moved = false;
        p.dig_cell.reset();
        p.dig_ticks = 0;
        return;
    }
    uint8_t input = p.input;
    uint8_t prev = p.prev_input;
    if (p.curse == CurseKind::Reverse) {
        input = reversed_input(input);
        // Both inputs are swapped, or a key held across two steps would look like a new press of
        // the opposite one.
        prev = reversed_input(prev);
    }
    const int32_t x0 = p.x;
    const int32_t y0 = p.y;
    const bool moved = steer(game, i, input, prev);

    PlayerState& after = game.players[i];
    after.moved = moved;
    const int32_t dx = after.x - x0;
    const int32_t dy = after.y - y0;
    if (dx != 0 || dy != 0) {
        // Taken from the actual displacement, not from the key, since easing round a corner moves
        // the player sideways. Equal distances count as horizontal.
        if (std::abs(dx) >= std::abs(dy)) {
            after.last_move_dir = dx > 0 ? Direction::Right : Direction::Left;
        } else {
            after.last_move_dir = dy > 0 ? Direction::Down : Direction::Up;
        }
        after.last_move_step = game.steps;
    }
    item_hooks.dig(game, i);
    trick_hooks.player_step(game, i);
    const PlayerState& placed = game.players[i];
    // Compared with the cell at the start of the step, after the trick hook, so a cell change made
    // by that hook counts too.
    if (cell_of(placed.x) != cell_of(x0) || cell_of(placed.y) != cell_of(y0)) {
        paint_hooks.player_entered_cell(game, i);
    }
    item_hooks.pick_up(game, i);
    const PlayerState& ready = game.players[i];
    // Checked again because the hooks since the move may have changed the player's state.
    if (ready.standing_on_floor()) action_buttons(game, i, input, prev);
    // The raw input is stored, not the swapped one. A curse that starts or ends between steps then
    // creates no false presses.
    game.players[i].prev_input = game.players[i].input;
}

}  // namespace

void player_stage(GameState& game) {
    // Players act in list order, so a later one already meets the positions and sticks the earlier
    // ones left in this tick.
    for (size_t i = 0; i < game.players.size(); ++i) step_player(game, i);
}

// Spends the budget in short legs, each either along the lane or across it, and reads position and
// surroundings anew for every leg. The result is true if any leg moved, even when a later one was
// blocked.
bool move_player(GameState& game, size_t player, Direction dir, int32_t budget, bool may_kick,
                 uint8_t hint, uint8_t input) {
    if (dir == Direction::None || player >= game.players.size()) return false;
    const bool vert = is_vertical(dir);
    const int32_t dx = dir_dx(dir);
    const int32_t dy = dir_dy(dir);
    const int32_t sgn = dx + dy;
    // The perpendicular keys, by the side of the lane they point to.
    const uint8_t key_minus = vert ? INPUT_LEFT : INPUT_UP;
    const uint8_t key_plus = vert ? INPUT_RIGHT : INPUT_DOWN;
    const Direction side_minus = vert ? Direction::Left : Direction::Up;
    const Direction side_plus = vert ? Direction::Right : Direction::Down;
    const bool forced = hint == MOVE_HINT_FORCED;

    bool moved = false;
    for (int sub = 0; sub < MOVE_SUB_STEPS && budget > 0; ++sub) {
        const PlayerState& p = game.players[player];
        const int32_t cx = cell_of(p.x);
        const int32_t cy = cell_of(p.y);
        const int32_t along = vert ? p.y : p.x;
        const int32_t across = vert ? p.x : p.y;
        // Distance past the cell's centre in the direction of travel, negative while approaching;
        // `q` is the sideways distance from the lane, positive to the right or down.
        const int32_t ks = (along - cell_centre(cell_of(along))) * sgn;
        const int32_t q = across - cell_centre(cell_of(across));
        const int32_t nx = cx + dx;
        const int32_t ny = cy + dy;

        bool bomb_ahead = false;
        // A kick needs the player at or past the centre. Before that the call only tells whether a
        // stick is there, so the player still walks up to it.
        if (may_kick && p.kick != 0) bomb_ahead = kick_into(game, nx, ny, dir, ks >= 0);
        const PlayerState& me = game.players[player];
        if (me.pickaxe != 0 && std::abs(q) <= PICKAXE_LINE_UP &&
            game.cell_at(nx, ny).kind() == CELL_CRATE) {
            bomb_ahead = true;
        }

        int32_t along_move = 0;
        int32_t across_move = 0;
        if (q == 0) {
            if (ks < 0) {
                // Up to the centre no cell has to be checked. With a budget of 30 and `ks` at -10,
                // this leg uses 10 and the next pass takes 20 into the next cell if it can be
                // entered.
                along_move = std::min(budget, -ks);
            } else if (player_can_enter(game, player, nx, ny)) {
                along_move = std::min(budget, CELL_UNITS - ks);
            } else {
                return moved;
            }
        } else if (bomb_ahead || player_can_enter(game, player, nx, ny)) {
            // Off the lane with the way ahead usable: return to the lane first. With `q` at 20 and
            // a budget of 30, 20 go sideways and 10 are left for the next pass. A held key
            // pointing further away stops this from 65 units on, leaving the turn to that key.
            const uint8_t key_away = q > 0 ? key_plus : key_minus;
            if (!forced && std::abs(q) >= LANE_KEY_LIMIT && (input & key_away) != 0) return moved;
            across_move = (q > 0 ? -1 : 1) * std::min(budget, std::abs(q));
        } else {
            // The way ahead is blocked, so the player may be eased round the corner on the side
            // already leaned towards.
            const int32_t t = q > 0 ? 1 : -1;
            if (!forced) {
                const uint8_t key_to_t = t > 0 ? key_plus : key_minus;
                const uint8_t key_from_t = t > 0 ? key_minus : key_plus;
                if ((input & key_from_t) != 0) return moved;
                if ((input & key_to_t) == 0) {
                    const auto toward_t = static_cast<uint8_t>(t > 0 ? side_plus : side_minus);
                    // With neither side key held, help comes beyond 95 units, or earlier if the
                    // player was just moving to that side.
                    if (std::abs(q) <= CORNER_HELP_FROM && hint != toward_t) return moved;
                }
            }
            const int32_t sx = vert ? cx + t : cx;
            const int32_t sy = vert ? cy : cy + t;
            // Both the side cell and the one diagonally ahead must be free, otherwise sliding
            // sideways would lead to another blocked way.
            if (!player_can_enter(game, player, sx, sy) ||
                !player_can_enter(game, player, sx + dx, sy + dy)) {
                return moved;
            }
            // Heads for the neighbouring lane's centre: at `q` 100 that is 156 units away. Once
            // over the border `q` is measured from the new lane and changes sign, and the branch
            // above finishes the move.
            across_move = t * std::min(budget, CELL_UNITS - std::abs(q));
        }

        PlayerState& mover = game.players[player];
        (vert ? mover.y : mover.x) += sgn * along_move;
        (vert ? mover.x : mover.y) += across_move;
        // Sideways movement costs as much as forward movement, so corners give no extra speed.
        budget -= along_move + std::abs(across_move);
        moved = true;
    }
    return moved;
}

// Asks only about the destination. A player standing on a freshly laid stick can therefore walk
// off it, but without boots cannot step back on.
bool player_can_enter(const GameState& game, size_t player, int32_t x, int32_t y) {
    if (!game.in_grid(x, y)) return false;
    if (!is_open_ground(game.cell_at(x, y))) return false;
    const PlayerState& p = game.players[player];
    if (p.boots == 0 && blocking_dynamite_at(game, x, y)) return false;
    if (!on_campaign_level(game)) return true;
    // A player caught under the boss or on a mimic may always walk out.
    if (covered_for_players(game, cell_of(p.x), cell_of(p.y))) return true;
    return !covered_for_players(game, x, y);
}

// A given direction passes through unchanged. Otherwise the larger offset is corrected first: 40
// right and 10 up with a threshold of 8 gives left. The threshold is at least 1, so an offset of
// one unit is left alone.
Direction recentre_direction(Direction dir, int32_t x, int32_t y, int32_t threshold) {
    if (dir != Direction::None) return dir;
    const int32_t dx = x - cell_centre(cell_of(x));
    const int32_t dy = y - cell_centre(cell_of(y));
    const int32_t b = std::max(threshold, 1);
    if (std::abs(dx) >= std::abs(dy) && std::abs(dx) > b) {
        return dx <= 0 ? Direction::Right : Direction::Left;
    }
    if (std::abs(dy) > b) return dy <= 0 ? Direction::Down : Direction::Up;
    return Direction::None;
}

// A second stun restarts the timer and does not add to it. Dropping the held stick may erase it
// from the list, so indices and references to sticks are stale after this call.
void stun_player(GameState& game, size_t player) {
    PlayerState& p = game.players[player];
    p.stun_ticks = STUN_TICKS;
    p.moved = false;
    p.dig_cell.reset();
    p.dig_ticks = 0;
    drop_carried_item(game, player);
    game.events.push_back(GameEvent::of_player(EventKind::PlayerStunned, p.slot));
    gold_rush_hooks.player_stunned(game, player);
}

void fresh_life(PlayerState& p, CellXY spawn, StartLevels levels) {
    // The copy is needed because the next line resets the whole record. A field not copied back
    // below starts again at its default, so a new one that must outlive a death has to be added
    // here.
    const PlayerState kept = p;
    p = PlayerState{};
    p.kills = kept.kills;
    p.deaths = kept.deaths;
    p.self_kills = kept.self_kills;
    p.streak = kept.streak;
    p.best_streak = kept.best_streak;
    p.bot_level = kept.bot_level;
    p.slot = kept.slot;
    p.wins = kept.wins;
    p.team = kept.team;
    p.disconnected = kept.disconnected;
    // A bot forgets its goal; a human stays human.
    p.bot_memory.goal.kind = kept.is_human() ? CONTROL_HUMAN : GOAL_NONE;
    p.x = cell_centre(spawn.x);
    p.y = cell_centre(spawn.y);
    p.bombs = levels.bombs;
    p.fire = levels.fire;
    p.speed = levels.speed;
}

}  // namespace dunavrel_core
