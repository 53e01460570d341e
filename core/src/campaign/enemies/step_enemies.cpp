// One tick of the campaign enemies: the list taken out and put back, the echoes' position
// history, timers, boarding, the state handlers, movement, grease and heat, then the nests.
#include "core/src/campaign/enemies/step_enemies.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/src/campaign/enemies/enemy_common.hpp"
#include "core/src/campaign/enemies/grease_heat.hpp"
#include "core/src/campaign/enemies/planned_moves.hpp"
#include "core/src/campaign/level_helpers.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core {

using namespace enemy_detail;

namespace {

// Each tick, step_enemies takes the enemy list out of the level, steps each enemy on its own,
// joins the list again and then runs the nests. Within step_one the timers go down first, then a
// stowaway may board; otherwise handle_state makes the state changes and returns a speed, which
// enemy_walk spends on movement. Grease and heat come last, from the cell reached. Decisions about
// direction are taken only on cell centres, so the walk must never skip one.
constexpr uint16_t BUMP_STUN_TICKS = 75;
constexpr uint16_t AFTER_STUN_TICKS = 90;
constexpr uint16_t FALLING_TICKS = 16;
constexpr uint16_t FLEE_TICKS = 194;
constexpr uint16_t ENEMY_FUSE_TICKS = 150;

void emit_at(GameState& game, EventKind kind, CellXY c) {
    game.events.push_back(GameEvent::at(kind, c.x, c.y));
}

int32_t attack_speed(const EnemyDef& def) {
    return def.velocidade_ataque.value_or(def.speed);
}

// The speed of a roaming enemy that walks; 0 for the brains that do not.
int32_t roam_speed(const Enemy& e, const EnemyDef& def) {
    if (def.cerebro == EnemyBrain::Caca) {
        const int32_t ramp = def.rampa == 0 ? 0 : static_cast<int32_t>(e.age / def.rampa);
        // With speed 4, rampa 100 and velocidade_max 10, an age of 250 gives 4 + 2 = 6. The inner
        // max keeps a limit set below the base speed from slowing the enemy.
        return std::min(def.speed + ramp, std::max(def.speed, def.velocidade_max));
    }
    if (e.health < def.vida && def.has_speed2) return def.speed2;
    return def.speed;
}

void feed_position_history(GameState& game, LevelState& level) {
    for (size_t i = 0; i < game.players.size() && i < level.position_rings.size(); ++i) {
        std::vector<FixedPos>& ring = level.position_rings[i];
        ring.push_back({game.players[i].x, game.players[i].y});
        if (ring.size() > POSITION_RING_MAX) {
            // The oldest positions go from the front, so the newest is always at the back.
            ring.erase(ring.begin(), ring.end() - POSITION_RING_MAX);
        }
    }
}

void sapper_plants(GameState& game, Enemy& e, const EnemyDef& def) {
    const CellXY at = enemy_cell(e);
    // The spot is judged when the warning ends. If it fails, nothing is planted and the sapper
    // roams for half its recharge before its timer is out.
    if (!sapper_spot_safe(game, at, def, entry_test(game, def))) {
        set_state(e, EnemyState::Roam, static_cast<uint16_t>(def.recarga / 2));
        return;
    }
    Dynamite stick = new_stick(game, at.x, at.y);
    stick.fuse = ENEMY_FUSE_TICKS;
    stick.owner = ENEMY_OWNER;
    stick.power = std::max<uint8_t>(def.fogo, 1);
    const int32_t id = stick.id;
    game.dynamite.push_back(stick);
    bomb_trick_effects(game, id);
    emit_at(game, EventKind::EnemyPlanted, at);
    // The flight of 194 ticks is set to outlast the 150-tick fuse given above by 44 ticks.
    set_state(e, EnemyState::Flee, FLEE_TICKS);
}

void termite_eats(GameState& game, Enemy& e) {
    const CellXY ahead = step_cell(enemy_cell(e), e.dir);
    // The state changes before the cell is tested, so a bite that finds nothing edible still ends
    // the meal instead of repeating it.
    set_state(e, EnemyState::Roam);
    if (!game.in_grid(ahead.x, ahead.y) || !termite_can_eat(game, ahead)) return;
    if (game.cell_at(ahead.x, ahead.y).kind() == CELL_PROP) {
        // The escorada trick takes the prop; without it the prop stands.
        prop_hit(game, ahead.x, ahead.y, ENEMY_OWNER);
    } else {
        game.cells[cell_index(ahead.x, ahead.y, game.width)] = Cell::floor();
    }
    emit_at(game, EventKind::TermiteAte, ahead);
}

// The state handler: changes of state, the planned moves, and the speed the enemy walks at
// this tick (0 for none).
int32_t handle_state(GameState& game, Enemy& e, const EnemyDef& def, bool expired) {
    const CellXY at = enemy_cell(e);
    switch (static_cast<EnemyState>(e.state)) {
        case EnemyState::Roam:
            switch (def.cerebro) {
                case EnemyBrain::Salta:
                    if (expired) frog_plan(game, e, def);
                    return 0;
                case EnemyBrain::Copia:
                    echo_replay(game, e, def);
                    return 0;
                case EnemyBrain::Gera:
                    // The nest's timer still runs down in step_one, but its changes of state
                    // belong to step_nests, which needs the whole list in place.
                    return 0;
                case EnemyBrain::Torre:
                    eye_take_aim(game, e, def);
                    return 0;
                case EnemyBrain::Atravessa:
                    if (!expired) return roam_speed(e, def);
                    set_state(e, EnemyState::Vanished, def.ausencia);
                    emit_at(game, EventKind::GhostVanished, at);
                    return 0;
                default:
                    return roam_speed(e, def);
            }
        case EnemyState::ChargeWarn:
            if (expired) set_state(e, EnemyState::Charge);
            return 0;
        case EnemyState::Charge:
            // No timer ends a charge here; enemy_walk turns it into Stunned when the way ahead is
            // shut.
            return attack_speed(def);
        case EnemyState::Rest:
        case EnemyState::Waking:
        case EnemyState::Growl:
        case EnemyState::Igniting:
            if (expired) set_state(e, EnemyState::Roam);
            return 0;
        case EnemyState::Stunned:
            if (expired) set_state(e, EnemyState::Roam, AFTER_STUN_TICKS);
            return 0;
        case EnemyState::PlantWarn:
            if (expired) sapper_plants(game, e, def);
            return 0;
        case EnemyState::Flee:
        case EnemyState::Chase:
            if (!expired) return attack_speed(def);
            set_state(e, EnemyState::Roam, def.recarga);
            return 0;
        case EnemyState::Aim:
            if (!expired) return 0;
            set_state(e, EnemyState::Fire, def.disparo);
            emit_at(game, def.reto ? EventKind::WhipCracked : EventKind::RayFired, at);
            return 0;
        case EnemyState::Fire:
        case EnemyState::Scald:
            if (expired) set_state(e, EnemyState::Roam, def.recarga);
            return 0;
        case EnemyState::Eating:
            if (expired) termite_eats(game, e);
            return 0;
        case EnemyState::Ceiling:
            if (expired) spider_drop(game, e, def);
            return 0;
        case EnemyState::Shadow:
            if (expired) set_state(e, EnemyState::Falling, FALLING_TICKS);
            return 0;
        case EnemyState::Falling:
            if (!expired) return 0;
            set_state(e, EnemyState::Landed, LANDED_TICKS);
            emit_at(game, EventKind::SpiderLanded, at);
            return 0;
        case EnemyState::Landed:
            if (!expired) return 0;
            set_state(e, EnemyState::Roam);
            if (def.cerebro == EnemyBrain::Salta) {
                // The pause is what spaces the jumps: frog_plan is called only once this timer has
                // run out.
                e.timer = def.pausa_passos;
            } else if (def.carona) {
                e.ride_cooldown = def.recarga;
            }
            return 0;
        case EnemyState::Whistle:
            if (expired) set_state(e, EnemyState::Chase, def.persegue);
            return 0;
        case EnemyState::Riding:
            stowaway_ride(game, e, def, expired);
            return 0;
        case EnemyState::JumpWarn:
            stowaway_jump_warn(game, e, def, expired);
            return 0;
        case EnemyState::Vanished:
            // It shows itself only where no one stands next to it, carried players included.
            if (!expired || living_player_near(game, at, 1)) return 0;
            // While someone is near, the timer stays at 0 and `expired` stays true, so the test is
            // repeated every tick until the place is free.
            set_state(e, EnemyState::Roam, def.recarga);
            emit_at(game, EventKind::GhostAppeared, at);
            return 0;
        case EnemyState::ScaldWarn:
            if (!expired) return 0;
            set_state(e, EnemyState::Scald, def.escalda);
            emit_at(game, EventKind::CloudHisses, at);
            return 0;
        case EnemyState::Submerged:
            return def.speed;
        case EnemyState::Surfaced:
            if (!expired) return 0;
            set_state(e, EnemyState::Biting, def.disparo);
            emit_at(game, EventKind::EelBit, at);
            return 0;
        case EnemyState::Biting:
            if (expired) set_state(e, EnemyState::Submerged, def.recarga);
            return 0;
        case EnemyState::Crouch:
            if (!expired) return 0;
            set_state(e, EnemyState::Leap, def.salto);
            emit_at(game, EventKind::FrogLeaped, at);
            return 0;
        case EnemyState::Leap:
            frog_leap(game, e, def, expired);
            return 0;
        case EnemyState::Disguised: {
            // A reach of 0 is raised to 1, so a player on a neighbouring cell always wakes it.
            // Carried players do not count.
            const int32_t reach = std::max(def.alcance, 1);
            const bool woken = std::ranges::any_of(game.players, [&](const PlayerState& p) {
                return p.alive && p.ground == Ground::OnFloor &&
                       manhattan({cell_of(p.x), cell_of(p.y)}, at) <= reach;
            });
            if (!woken) return 0;
            set_state(e, EnemyState::Waking, def.aviso);
            emit_at(game, EventKind::MimicWoke, at);
            return 0;
        }
        case EnemyState::EchoWait:
            echo_replay(game, e, def);
            return 0;
        case EnemyState::NestSpawn:
            return 0;
    }
    // Reached only by a state number without a case above; such an enemy stands still.
    return 0;
}

// The states in which an enemy walks by itself.
bool walking_state(const Enemy& e) {
    return in_state(e, EnemyState::Roam) || in_state(e, EnemyState::Charge) ||
           in_state(e, EnemyState::Flee) || in_state(e, EnemyState::Chase) ||
           in_state(e, EnemyState::Submerged);
}

// Signed offset from the cell's centre along the heading: positive once past it.
int32_t past_centre(const Enemy& e) {
    const int32_t along = is_vertical(e.dir) ? e.y : e.x;
    const int32_t sign = dir_dx(e.dir) + dir_dy(e.dir);
    // At 45 with the centre at 50 and a heading of sign -1, the result is (45 - 50) * -1 = 5:
    // already past.
    return (along - cell_centre(cell_of(along))) * sign;
}

void enemy_walk(GameState& game, Enemy& e, const EnemyDef& def, int32_t speed) {
    // Heat adds half the speed, rounded down: 5 becomes 7.
    int32_t s = e.hot != 0 ? speed * 3 / 2 : speed;
    while (s > 0 && e.dir != Direction::None) {
        // Only here may the brain choose a new heading; between centres the enemy keeps to its
        // line.
        if (on_centre_line(e.x) && on_centre_line(e.y)) {
            // An enemy that stopped walking (stunned mid-cell) stays on the centre it reached.
            if (!walking_state(e) || !step_enemy(game, e, def)) return;
        }
        int32_t d = past_centre(e);
        // Short of the centre (d < 0) the next cell does not matter yet, since the enemy can still
        // finish its approach.
        if (d >= 0 && !can_enter(game, def, step_cell(enemy_cell(e), e.dir))) {
            if (in_state(e, EnemyState::Charge)) {
                // The stun does not end the loop: speed left over this tick still moves the enemy,
                // until the walking_state test stops it on a centre.
                set_state(e, EnemyState::Stunned, BUMP_STUN_TICKS);
                emit_at(game, EventKind::EnemyBump, enemy_cell(e));
            }
            e.dir = opposite(e.dir);
            // Turning mirrors the offset: 3 past the centre becomes 3 short of it, so the enemy
            // can walk back. On the centre itself d stays 0, which is why the cell behind is
            // tested next.
            d = -d;
            // Turned on a centre with the way back shut too: it waits for the next tick.
            if (d >= 0 && !can_enter(game, def, step_cell(enemy_cell(e), e.dir))) return;
        }
        // The distance to the next centre: 3 for d = -3, CELL_UNITS - 3 for d = 3, a full cell for
        // d = 0. Capping each move at it makes the loop stop on every centre, and the minimum of 1
        // guarantees progress.
        const int32_t m = std::max(d < 0 ? -d : CELL_UNITS - d, 1);
        const int32_t move = std::min(s, m);
        e.x += dir_dx(e.dir) * move;
        e.y += dir_dy(e.dir) * move;
        s -= move;
    }
}

void step_one(GameState& game, Enemy& e, const EnemyDef& def) {
    // Read before the decrement: a timer of 1 or 0 counts as expired, so a state given 16 ticks
    // acts on its 16th step, and one with timer 0 acts on every step.
    const bool expired = e.timer <= 1;
    const bool may_board = e.ride_cooldown <= 1;
    e.age += 1;
    e.timer = tick_down(e.timer);
    e.hurt = tick_down(e.hurt);
    e.ride_cooldown = tick_down(e.ride_cooldown);
    const bool free_to_board = in_state(e, EnemyState::Roam) || in_state(e, EnemyState::Rest);
    // stowaway_board changes the game, so it stands last and is called only when the other
    // conditions hold. Boarding takes the place of the state handler for this tick.
    const bool boarded = def.carona && may_board && free_to_board && stowaway_board(game, e);
    if (!boarded) {
        const int32_t speed = handle_state(game, e, def, expired);
        if (speed > 0) enemy_walk(game, e, def, speed);
    }
    grease_and_heat(game, e, def);
}

}  // namespace

void step_enemies(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    // With the list moved out, enemies added during the loop land in the level's emptied list and
    // cannot invalidate the references in use here. enemies_held tells how many are out meanwhile.
    std::vector<Enemy> stepping = std::exchange(level->enemies, {});
    level->enemies_held = stepping.size();
    const std::span<const EnemyDef> table = enemy_table(game);
    const bool echo_here = std::ranges::any_of(stepping, [&](const Enemy& e) {
        return e.kind < table.size() && table[e.kind].cerebro == EnemyBrain::Copia;
    });
    // Recorded before any enemy steps, so every echo works from the same history this tick.
    if (echo_here) feed_position_history(game, *level);
    for (Enemy& e : stepping) {
        // A kind off the table is bad data: that enemy stands still, timers and all.
        if (e.kind >= table.size()) continue;
        step_one(game, e, table[e.kind]);
    }
    // The mode state is looked up again because a step may have replaced it; if it is no longer a
    // level, the stepped enemies are dropped.
    level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    // Stepped enemies keep their order and newcomers follow them, taking their first step next
    // tick.
    stepping.insert(stepping.end(), level->enemies.begin(), level->enemies.end());
    level->enemies = std::move(stepping);
    level->enemies_held = 0;
    step_nests(game);
}

}  // namespace dunavrel_core
