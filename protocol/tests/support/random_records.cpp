// Seeded random records for the round trips.
#include "protocol/tests/support/random_records.hpp"

#include <limits>

#include "core/src/state/rng.hpp"

namespace dunavrel_protocol::testing {

namespace {

using namespace dunavrel_core;

// Numbers spread over the whole range, with the ends and small values common.
template <class T>
T any(uint64_t& rng) {
    // Out of eight picks, one gives the type's lowest value (0 when unsigned), one its highest,
    // two a number from 0 to 129, and four the low bits of a full 64-bit draw.
    const uint64_t pick = below(rng, 8);
    if (pick == 0) return std::numeric_limits<T>::min();
    if (pick == 1) return std::numeric_limits<T>::max();
    if (pick < 4) return static_cast<T>(below(rng, 130));
    return static_cast<T>(next_u64(rng));
}

uint8_t flag(uint64_t& rng) {
    return static_cast<uint8_t>(below(rng, 2));
}
bool chance(uint64_t& rng) {
    return below(rng, 2) == 1;
}
Direction dir(uint64_t& rng) {
    return static_cast<Direction>(below(rng, 4));
}
CellXY pair(uint64_t& rng) {
    const int32_t x = any<int32_t>(rng);
    return {x, any<int32_t>(rng)};
}
DeathCause cause(uint64_t& rng, uint8_t no_owner) {
    const auto kind = static_cast<DeathCauseKind>(below(rng, 8));
    // Just these two kinds draw an owner. The others take the caller's marker and use no draw, so
    // the number of draws depends on the kind.
    const bool owned = kind == DeathCauseKind::Flame || kind == DeathCauseKind::Collapse;
    return {kind, owned ? any<uint8_t>(rng) : no_owner};
}
std::vector<CellXY> cells(uint64_t& rng) {
    // Zero to four cells, so the empty list turns up about one time in five.
    std::vector<CellXY> out(below(rng, 5));
    for (CellXY& c : out) c = pair(rng);
    return out;
}

}  // namespace

// Fills the record in one fixed sequence of draws from the caller's state. Adding, removing or
// moving a draw changes every value after it for the same seed, in this record and in those made
// from the same state later.
PlayerState random_player(uint64_t& rng) {
    // Goes with causes that have no owner. An owned cause can also draw 255, so the kind, not this
    // value, tells the two apart.
    constexpr uint8_t NO_KILLER = 255;
    PlayerState p;
    p.slot = any<uint8_t>(rng);
    p.alive = chance(rng);
    p.dead_ticks = any<uint16_t>(rng);
    p.x = any<int32_t>(rng);
    p.y = any<int32_t>(rng);
    p.facing = dir(rng);
    p.moved = chance(rng);
    p.bombs = any<uint8_t>(rng);
    p.fire = any<uint8_t>(rng);
    p.speed = any<uint8_t>(rng);
    for (uint8_t* f : {&p.kick, &p.glove, &p.remote, &p.pierce, &p.powder, &p.pickaxe, &p.helmet,
                       &p.canary, &p.boots, &p.disconnected})
        *f = flag(rng);
    // Optional fields are filled about half the time, so both the present and the absent form come
    // up.
    if (chance(rng)) p.dig_cell = pair(rng);
    p.dig_ticks = any<uint16_t>(rng);
    if (chance(rng)) p.curse = static_cast<CurseKind>(below(rng, 7));
    p.curse_ticks = any<uint16_t>(rng);
    if (chance(rng)) p.holding = {1, any<int32_t>(rng)};
    p.stun_ticks = any<uint16_t>(rng);
    p.wins = any<uint8_t>(rng);
    p.respawn_ticks = any<uint16_t>(rng);
    if (chance(rng)) p.respawn_cell = pair(rng);
    for (uint16_t* v : {&p.shield_ticks, &p.roller_ticks, &p.kills, &p.deaths, &p.self_kills,
                        &p.streak, &p.best_streak, &p.breath, &p.zone_ticks})
        *v = any<uint16_t>(rng);
    if (chance(rng)) p.death_cause = cause(rng, NO_KILLER);
    p.team = any<uint8_t>(rng);
    // The bleed, rescue and down fields are set together or all left at their defaults, so a
    // record never has just some of them drawn.
    if (chance(rng)) {
        p.bleed_ticks = any<uint16_t>(rng);
        p.rescue_ticks = any<uint16_t>(rng);
        // Drawn as one cause and then split, so that an unowned kind still comes with 255 as its
        // owner.
        const DeathCause down = cause(rng, NO_KILLER);
        p.down_cause = down.kind;
        p.down_by = down.owner;
    }
    // The ground decides which ride fields are drawn: the ride pair and destination in a cage, the
    // flight fields when launched. In the third case neither the ground nor the ride is touched.
    switch (below(rng, 3)) {
        case 0:
            p.ground = Ground::InCage;
            p.ride.ride_a = any<uint16_t>(rng);
            p.ride.ride_b = any<uint16_t>(rng);
            p.ride.dest_x = any<int32_t>(rng);
            p.ride.dest_y = any<int32_t>(rng);
            break;
        case 1:
            p.ground = Ground::Launched;
            p.ride.dir = dir(rng);
            p.ride.fly_left = any<uint8_t>(rng);
            p.ride.fly_len = any<uint8_t>(rng);
            p.ride.progress = any<int32_t>(rng);
            p.ride.flown = any<uint8_t>(rng);
            break;
        default:
            break;
    }
    // The goal's kind also marks a human. In that case nothing else in the bot memory is drawn.
    if (chance(rng)) {
        p.bot_memory.goal.kind = CONTROL_HUMAN;
    } else {
        BotGoal& goal = p.bot_memory.goal;
        // A bot may have no goal and keep the default one, but its cooldown and last input are
        // drawn either way.
        if (chance(rng)) {
            goal.col = any<int32_t>(rng);
            goal.row = any<int32_t>(rng);
            goal.kind = static_cast<uint8_t>(below(rng, 13));
            // The spare field holds a direction for kind 7 alone; for the other kinds it stays at
            // its default.
            if (goal.kind == 7) goal.spare = static_cast<uint8_t>(dir(rng));
            goal.deadline = any<uint16_t>(rng);
        }
        p.bot_memory.bomb_cooldown = any<uint8_t>(rng);
        p.bot_memory.last_input = any<uint8_t>(rng);
    }
    p.bot_level = static_cast<BotLevel>(below(rng, 4));
    p.input = any<uint8_t>(rng);
    p.prev_input = any<uint8_t>(rng);
    if (chance(rng)) p.last_dir = dir(rng);
    if (chance(rng)) {
        p.last_move_dir = dir(rng);
        p.last_move_step = any<uint32_t>(rng);
    }
    // Three forms: a 0 with a drawn second value, a 1 whose second value must be 0, and the
    // untouched default.
    switch (below(rng, 3)) {
        case 0:
            p.lift_tap = {0, any<int32_t>(rng), any<uint32_t>(rng)};
            break;
        case 1:
            p.lift_tap = {1, 0, any<uint32_t>(rng)};
            break;
        default:
            break;
    }
    return p;
}

Dynamite random_entity(uint64_t& rng) {
    Dynamite d;
    d.id = any<int32_t>(rng);
    d.owner = any<uint8_t>(rng);
    d.x = any<int32_t>(rng);
    d.y = any<int32_t>(rng);
    d.fuse = any<uint16_t>(rng);
    d.power = any<uint8_t>(rng);
    d.pierce = flag(rng);
    d.remote = flag(rng);
    d.powder = flag(rng);
    // What variant holds depends on the kind: a direction when sliding or on a belt, a byte when
    // held or on a trolley, a full 32-bit number in flight, and its default at rest or in a cage.
    switch (below(rng, 7)) {
        case 0:
            d.kind = DynamiteKind::AtRest;
            break;
        case 1:
            d.kind = DynamiteKind::Sliding;
            d.variant = static_cast<int32_t>(dir(rng));
            break;
        case 2:
            d.kind = DynamiteKind::Held;
            d.variant = any<uint8_t>(rng);
            break;
        case 3:
            // The direction's number, 0 to 3, is used as the kind itself, so four kinds share this
            // case and its flight fields. Renumbering the enum would break this.
            d.kind = static_cast<DynamiteKind>(dir(rng));
            d.fly_left = any<uint8_t>(rng);
            d.fly_len = any<uint8_t>(rng);
            d.variant = any<int32_t>(rng);
            d.flown = any<uint8_t>(rng);
            break;
        case 4:
            d.kind = DynamiteKind::OnBelt;
            d.variant = static_cast<int32_t>(dir(rng));
            break;
        case 5:
            d.kind = DynamiteKind::OnTrolley;
            d.variant = any<uint8_t>(rng);
            break;
        default:
            d.kind = DynamiteKind::InCage;
            break;
    }
    d.age = any<uint16_t>(rng);
    d.barrel = flag(rng);
    return d;
}

// Draws a tag from 0 to 65, then just the fields that tag has; the rest stay at their defaults.
// The tests go by tag number, so a change to the enum's order or size must be carried over to the
// bound and to each index here.
BossPhase random_boss_phase(uint64_t& rng) {
    BossPhase phase;
    const auto index = static_cast<uint32_t>(below(rng, 66));
    phase.tag = static_cast<BossPhaseTag>(index);
    const bool unit = index == 9 || index == 23 || index == 30 || index == 45;
    const bool ticks_only = index == 0 || index == 7 || index == 8 || index == 10 || index == 11 ||
                            index == 12 || index == 15 || index == 40 || index == 44;
    if (unit) return phase;
    // Tag 3 has neither ticks nor total, just a direction and a speed. Tag 2 has all four.
    if (index != 3) phase.ticks = any<uint16_t>(rng);
    if (ticks_only) return phase;
    // Tag 1 has a target in place of a total, so it leaves before the total is drawn.
    if (index == 1) {
        phase.target = any<uint8_t>(rng);
        return phase;
    }
    if (index != 3) phase.total = any<uint16_t>(rng);
    if (index == 2 || index == 3) {
        phase.dir = dir(rng);
        phase.speed = any<int32_t>(rng);
    }
    if (index == 4) phase.rear = dir(rng);
    return phase;
}

BossState random_boss(uint64_t& rng) {
    BossState b;
    // Health and its maximum are drawn apart, so health can be the larger. The record suits
    // encoding tests, not play.
    b.health = any<uint8_t>(rng);
    b.max_health = any<uint8_t>(rng);
    b.x = any<int32_t>(rng);
    b.y = any<int32_t>(rng);
    b.width = any<int32_t>(rng);
    b.height = any<int32_t>(rng);
    b.phase = random_boss_phase(rng);
    b.stage = any<uint8_t>(rng);
    b.cycle = any<uint8_t>(rng);
    b.invulnerable = any<uint16_t>(rng);
    b.cells = cells(rng);
    b.hits_taken = any<uint16_t>(rng);
    b.heading = dir(rng);
    b.kind = static_cast<BossKind>(below(rng, 11));
    // Zero to six pieces; resizing first lets the loop below fill each one in place.
    b.pieces.resize(below(rng, 7));
    for (BossPiece& piece : b.pieces)
        piece = {any<int32_t>(rng), any<int32_t>(rng), any<uint8_t>(rng), any<uint8_t>(rng)};
    b.hidden = chance(rng);
    b.flag_a = flag(rng);
    b.facing = dir(rng);
    for (uint16_t* v : {&b.aux_a, &b.aux_b, &b.aux_c, &b.aux_d, &b.aux_e, &b.aux_f})
        *v = any<uint16_t>(rng);
    if (chance(rng)) b.point = pair(rng);
    b.stage_ticks = any<uint16_t>(rng);
    b.extras = cells(rng);
    return b;
}

}  // namespace dunavrel_protocol::testing
