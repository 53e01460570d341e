// The test encoder: every record's values written in wire order, typed out from the lists.
#include "protocol/tests/support/wire_encoder.hpp"

#include <cstdlib>
#include <vector>

#include "protocol/src/records/players.hpp"

namespace dunavrel_protocol::testing {

namespace {

using namespace dunavrel_core;

// Names one value that can be read from an event. event_fields lists these names in wire order for
// each event, and write_event_field knows how each is read and in which form it is sent. The
// numbers of the enumerators stay in memory, so they can be reordered freely.
enum class Ev : uint8_t {
    Round,
    Player,
    X,
    Y,
    FromX,
    FromY,
    Ax,
    Ay,
    Item,
    Done,
    Curse,
    Cause,
    Points,
    Count,
    Amount,
    Bag,
    Run,
    Trolley,
    Winner,
    By,
    DownedBy,
    EnemyKind,
    On,
    Stage,
    Dir,
    Hp,
    Brain,
    Cue,
};

using L = std::vector<Ev>;

// The fields of each event variant, in wire order.
L event_fields(uint32_t index) {
    using enum Ev;
    // Shared shapes for the cases below; the vectors are built anew on each call and returned by
    // value.
    const L none{};
    const L xy{X, Y};
    const L player{Player};
    const L winner{Winner};
    const L trolley{Trolley};
    const L player_by{Player, By};
    // Indices 0 to 85, 105 and 114 are settled in this switch, the rest of 86 to 113 by the range
    // test after it. The order inside each list matters: event 21 puts the cell before the cell it
    // came from and ends with an item, while event 25 has the same four coordinates but ends with
    // an amount.
    switch (index) {
        case 0:
            return {Round};
        case 1:
        case 2:
        case 5:
        case 9:
        case 10:
        case 11:
            return xy;
        case 3:
        case 4:
        case 6:
        case 7:
        case 8:
        case 14:
        case 17:
            return player;
        case 12:
            return {Player, Item};
        case 13:
            return {Player, X, Y, Done};
        case 15:
            return {Player, Curse};
        case 16:
            return {Player, Cause};
        case 18:
            return {Player, X, Y};
        case 19:
            return {Player, Points};
        case 20:
            return {Player, Count};
        case 21:
            return {X, Y, FromX, FromY, Item};
        case 22:
            return {Player, Amount, Bag};
        case 23:
            return {Player, Run};
        case 24:
            return {Player, Amount};
        case 25:
            return {X, Y, FromX, FromY, Amount};
        case 26:
            return xy;
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
        case 32:
            return none;
        case 33:
        case 34:
        case 35:
        case 36:
        case 37:
        case 38:
        case 39:
            return xy;
        case 40:
        case 41:
            return trolley;
        case 42:
        case 43:
        case 44:
        case 45:
            return xy;
        case 46:
            return player;
        case 47:
            return xy;
        case 48:
            return winner;
        case 49:
        case 50:
            return none;
        case 51:
            return winner;
        case 52:
            return {Player, DownedBy};
        case 53:
            return player_by;
        case 54:
        case 55:
            return player;
        case 56:
            return {X, Y, EnemyKind};
        case 57:
            return {X, Y, EnemyKind, By};
        case 58:
        case 59:
        case 60:
        case 61:
        case 62:
            return xy;
        case 63:
            return none;
        case 64:
            return {X, Y, On};
        case 65:
            return xy;
        case 66:
            return player_by;
        case 67:
        case 68:
            return none;
        case 69:
            return {Stage};
        case 70:
        case 71:
            return none;
        case 72:
            return {Dir};
        case 73:
        case 74:
            return none;
        case 75:
            return {Hp, X, Y};
        case 76:
        case 77:
            return xy;
        case 78:
            return none;
        case 79:
        case 80:
        case 81:
        case 82:
            return xy;
        case 83:
        case 84:
        case 85:
            return none;
        case 105:
            return {X, Y, Ax, Ay};
        case 114:
            return {Brain, Cue, X, Y};
        default:
            break;
    }
    // Covers the run of events that have just a cell. Event 105 lies inside this range but has
    // returned from the switch already with two more coordinates. An index of 115 or above aborts
    // the run, so a new event kind cannot be encoded with guessed fields.
    if (index >= 86 && index <= 113) return xy;
    std::abort();
}

// The owner follows for Flame and Collapse only; for other kinds it is dropped. Events, the cause
// of death and the cause of being down all use this, so a change here alters all three.
void write_cause(WireWriter& w, DeathCause cause) {
    w.write_index(static_cast<uint32_t>(cause.kind));
    if (cause.kind == DeathCauseKind::Flame || cause.kind == DeathCauseKind::Collapse)
        w.write_u8(cause.owner);
}

void write_opt_slot(WireWriter& w, OptSlot s) {
    w.write_option(s.has_value());
    if (s.has_value()) w.write_u8(s.slot);
}

// Fixes the form of each field: coordinates and points are signed i32, enumerations are indices,
// the round is a varint, and small numbers are single bytes. The switch has no default, so a new
// Ev without a case would write nothing and shift whatever follows it.
void write_event_field(WireWriter& w, const GameEvent& e, Ev f) {
    switch (f) {
        case Ev::Round:
            w.write_varint(e.round());
            return;
        case Ev::Player:
            w.write_u8(e.player());
            return;
        case Ev::X:
            w.write_i32(e.x);
            return;
        case Ev::Y:
            w.write_i32(e.y);
            return;
        case Ev::FromX:
            w.write_i32(e.from_x);
            return;
        case Ev::FromY:
            w.write_i32(e.from_y);
            return;
        case Ev::Ax:
            w.write_i32(e.ax());
            return;
        case Ev::Ay:
            w.write_i32(e.ay());
            return;
        case Ev::Item:
            w.write_index(static_cast<uint32_t>(e.item()));
            return;
        case Ev::Done:
            w.write_bool(e.done());
            return;
        case Ev::Curse:
            w.write_index(static_cast<uint32_t>(e.curse()));
            return;
        case Ev::Cause:
            write_cause(w, e.cause());
            return;
        case Ev::Points:
            w.write_i32(e.points());
            return;
        case Ev::Count:
            w.write_u8(e.count());
            return;
        case Ev::Amount:
            w.write_u8(e.amount());
            return;
        case Ev::Bag:
            w.write_u8(e.bag());
            return;
        case Ev::Run:
            w.write_u8(e.run());
            return;
        case Ev::Trolley:
            w.write_u8(e.trolley());
            return;
        case Ev::Winner:
            write_opt_slot(w, e.winner());
            return;
        case Ev::By:
            w.write_u8(e.by());
            return;
        case Ev::DownedBy:
            write_opt_slot(w, e.downed_by());
            return;
        case Ev::EnemyKind:
            w.write_u8(e.enemy_kind());
            return;
        case Ev::On:
            w.write_bool(e.on());
            return;
        case Ev::Stage:
            w.write_u8(e.stage());
            return;
        case Ev::Dir:
            w.write_index(static_cast<uint32_t>(e.dir()));
            return;
        case Ev::Hp:
            w.write_u8(e.hp());
            return;
        case Ev::Brain:
            w.write_index(static_cast<uint32_t>(e.brain()));
            return;
        case Ev::Cue:
            w.write_u8(e.cue());
            return;
    }
}

void write_pair(WireWriter& w, int32_t x, int32_t y) {
    w.write_i32(x);
    w.write_i32(y);
}

void write_opt_pair(WireWriter& w, const std::optional<CellXY>& cell) {
    w.write_option(cell.has_value());
    if (cell) write_pair(w, cell->x, cell->y);
}

void write_dir(WireWriter& w, Direction d) {
    w.write_index(static_cast<uint32_t>(d));
}

void write_flag(WireWriter& w, uint8_t v) {
    w.write_bool(v != 0);
}

void write_cells(WireWriter& w, const std::vector<CellXY>& cells) {
    w.write_count(cells.size());
    for (const CellXY& c : cells) write_pair(w, c.x, c.y);
}

}  // namespace

// Writes the kind, then its fields one after the other. Event 57, for example, gives index 57, x
// and y as i32, the enemy kind byte and the `by` byte.
void encode_event(WireWriter& w, const GameEvent& event) {
    const auto index = static_cast<uint32_t>(event.kind);
    w.write_index(index);
    for (Ev f : event_fields(index)) write_event_field(w, event, f);
}

// The events follow the count back to back with no length of their own, so one wrong field in an
// event misplaces all the later ones.
void encode_event_list(WireWriter& w, std::span<const GameEvent> events) {
    w.write_count(events.size());
    for (const GameEvent& e : events) encode_event(w, e);
}

// Writes a player as 49 numbered values. Several of these are optional groups, so the byte
// position of a value depends on the ones before it. Sentinel values in memory, such as
// CurseKind::None or Ground::OnFloor, turn into absent options here.
void encode_player(WireWriter& w, const PlayerState& p) {
    w.write_u8(p.slot);            // 1
    w.write_bool(p.alive);         // 2
    w.write_varint(p.dead_ticks);  // 3
    write_pair(w, p.x, p.y);       // 4, 5
    write_dir(w, p.facing);        // 6
    w.write_bool(p.moved);         // 7
    w.write_u8(p.bombs);           // 8
    w.write_u8(p.fire);            // 9
    w.write_u8(p.speed);           // 10
    for (uint8_t flag : {p.kick, p.glove, p.remote, p.pierce, p.powder, p.pickaxe})
        write_flag(w, flag);                                                 // 11-16
    write_opt_pair(w, p.dig_cell);                                           // 17
    w.write_varint(p.dig_ticks);                                             // 18
    for (uint8_t flag : {p.helmet, p.canary, p.boots}) write_flag(w, flag);  // 19-21
    w.write_option(p.curse != CurseKind::None);                              // 22
    if (p.curse != CurseKind::None) w.write_index(static_cast<uint32_t>(p.curse));
    // Written even when there is no curse, unlike the curse itself.
    w.write_varint(p.curse_ticks);       // 23
    // Only tag 1 counts as holding something; with any other tag the id is ignored.
    w.write_option(p.holding.tag == 1);  // 24
    if (p.holding.tag == 1) w.write_varint(static_cast<uint32_t>(p.holding.id));
    w.write_varint(p.stun_ticks);       // 25
    w.write_u8(p.wins);                 // 26
    w.write_varint(p.respawn_ticks);    // 27
    write_opt_pair(w, p.respawn_cell);  // 28
    // The nine counters in wire order, from shield_ticks as 29 to zone_ticks as 37. The braced
    // list compiles only while they share one type, so a counter that changes type has to be
    // written on its own, in the same place.
    for (uint16_t v : {p.shield_ticks, p.roller_ticks, p.kills, p.deaths, p.self_kills, p.streak,
                       p.best_streak, p.breath, p.zone_ticks})
        w.write_varint(v);                                       // 29-37
    w.write_option(p.death_cause.kind != DeathCauseKind::None);  // 38
    if (p.death_cause.kind != DeathCauseKind::None) write_cause(w, p.death_cause);
    w.write_u8(p.team);                                    // 39
    // down_cause decides for the whole group: when it is None, bleed and rescue ticks are left out
    // even if they are nonzero. The cause is put together from down_cause and down_by so that
    // write_cause can apply its owner rule.
    w.write_option(p.down_cause != DeathCauseKind::None);  // 40
    if (p.down_cause != DeathCauseKind::None) {
        w.write_varint(p.bleed_ticks);
        w.write_varint(p.rescue_ticks);
        write_cause(w, DeathCause{p.down_cause, p.down_by});
    }
    write_flag(w, p.disconnected);                // 41
    // A player on the floor has no ride data. InCage is sent as 0 and Launched as 1, fixed numbers
    // that do not depend on the Ground enumerators. A further Ground value would need its own
    // branch, or the marker would announce data that does not follow.
    w.write_option(p.ground != Ground::OnFloor);  // 42
    if (p.ground == Ground::InCage) {
        w.write_index(0);
        w.write_varint(p.ride.ride_a);
        w.write_varint(p.ride.ride_b);
        write_pair(w, p.ride.dest_x, p.ride.dest_y);
    } else if (p.ground == Ground::Launched) {
        w.write_index(1);
        write_dir(w, p.ride.dir);
        w.write_u8(p.ride.fly_left);
        w.write_u8(p.ride.fly_len);
        w.write_i32(p.ride.progress);
        w.write_u8(p.ride.flown);
    }
    const BotGoal& goal = p.bot_memory.goal;  // 43
    // goal.kind holds two sentinels, giving three outcomes. CONTROL_HUMAN means that no bot memory
    // is sent. GOAL_NONE sends the memory with an absent goal, still followed by the cooldown and
    // the last input. Any other kind sends the goal as well.
    w.write_option(goal.kind != CONTROL_HUMAN);
    if (goal.kind != CONTROL_HUMAN) {
        w.write_option(goal.kind != GOAL_NONE);
        if (goal.kind != GOAL_NONE) {
            write_pair(w, goal.col, goal.row);
            // The stored kind is translated for the wire, but the test on the next line uses the
            // stored number. Kind 7 puts `spare` between the kind and the deadline.
            w.write_index(wire_goal_kind(goal.kind));
            if (goal.kind == 7) w.write_index(goal.spare);
            w.write_varint(goal.deadline);
        }
        w.write_u8(p.bot_memory.bomb_cooldown);
        w.write_u8(p.bot_memory.last_input);
    }
    w.write_index(static_cast<uint32_t>(p.bot_level));  // 44
    w.write_u8(p.input);                                // 45
    w.write_u8(p.prev_input);                           // 46
    w.write_option(p.last_dir != Direction::None);      // 47
    if (p.last_dir != Direction::None) write_dir(w, p.last_dir);
    // The step is tied to the direction: without a last move direction neither is sent.
    w.write_option(p.last_move_dir != Direction::None);  // 48
    if (p.last_move_dir != Direction::None) {
        write_dir(w, p.last_move_dir);
        w.write_varint(p.last_move_step);
    }
    // State 2 stands for no tap and is sent as absent. Otherwise the deadline precedes the state,
    // and only state 0 adds an id: state 0 gives deadline, 0, id, and state 1 gives deadline, 1.
    w.write_option(p.lift_tap.state != 2);  // 49
    if (p.lift_tap.state != 2) {
        w.write_varint(p.lift_tap.deadline);
        w.write_index(p.lift_tap.state);
        if (p.lift_tap.state == 0) w.write_varint(static_cast<uint32_t>(p.lift_tap.id));
    }
}

void encode_player_list(WireWriter& w, std::span<const PlayerState> players) {
    w.write_count(players.size());
    for (const PlayerState& p : players) encode_player(w, p);
}

// Writes a dynamite record as 12 values. The tenth depends on the kind, and `variant` is sent in a
// different form from kind to kind.
void encode_entity(WireWriter& w, const Dynamite& d) {
    w.write_varint(static_cast<uint32_t>(d.id));  // 1
    w.write_u8(d.owner);                          // 2
    write_pair(w, d.x, d.y);                      // 3, 4
    w.write_varint(d.fuse);                       // 5
    w.write_u8(d.power);                          // 6
    write_flag(w, d.pierce);                      // 7
    write_flag(w, d.remote);                      // 8
    write_flag(w, d.powder);                      // 9
    switch (d.kind) {                             // 10
        case DynamiteKind::AtRest:
            w.write_index(0);
            break;
        case DynamiteKind::Sliding:
            w.write_index(1);
            // For a sliding stick, as for one on a belt, `variant` is sent as an index.
            w.write_index(static_cast<uint32_t>(d.variant));
            break;
        case DynamiteKind::Held:
            w.write_index(2);
            // Here, as on a trolley, `variant` is sent as one byte; the cast keeps the low 8 bits,
            // so 260 would go out as 4.
            w.write_u8(static_cast<uint8_t>(d.variant));
            break;
        case DynamiteKind::FlyUp:
        case DynamiteKind::FlyDown:
        case DynamiteKind::FlyLeft:
        case DynamiteKind::FlyRight:
            // The four flying kinds share wire index 3, and the second index, the enumerator's own
            // number, tells them apart. The numbering of these four enumerators is thus part of
            // the format. `variant` is sent whole, as a signed i32.
            w.write_index(3);
            w.write_index(static_cast<uint32_t>(d.kind));
            w.write_u8(d.fly_left);
            w.write_u8(d.fly_len);
            w.write_i32(d.variant);
            w.write_u8(d.flown);
            break;
        case DynamiteKind::OnBelt:
            w.write_index(4);
            w.write_index(static_cast<uint32_t>(d.variant));
            break;
        case DynamiteKind::OnTrolley:
            w.write_index(5);
            w.write_u8(static_cast<uint8_t>(d.variant));
            break;
        case DynamiteKind::InCage:
            w.write_index(6);
            break;
    }
    w.write_varint(d.age);    // 11
    write_flag(w, d.barrel);  // 12
}

void encode_entity_records(WireWriter& w, std::span<const Dynamite> entities) {
    w.write_count(entities.size());
    for (const Dynamite& d : entities) encode_entity(w, d);
}

// Writes the phase number and the fields that go with it. Four phases have none, nine have ticks
// alone, and phases 1 to 4 each have a layout of their own. Phase 3 is the one that has fields but
// no ticks.
void encode_boss_phase(WireWriter& w, const BossPhase& phase) {
    const auto index = static_cast<uint32_t>(phase.tag);
    w.write_index(index);
    switch (index) {
        case 9:
        case 23:
        case 30:
        case 45:
            return;
        case 0:
        case 7:
        case 8:
        case 10:
        case 11:
        case 12:
        case 15:
        case 40:
        case 44:
            w.write_varint(phase.ticks);
            return;
        case 1:
            w.write_varint(phase.ticks);
            w.write_u8(phase.target);
            return;
        case 2:
            w.write_varint(phase.ticks);
            w.write_varint(phase.total);
            write_dir(w, phase.dir);
            w.write_i32(phase.speed);
            return;
        case 3:
            write_dir(w, phase.dir);
            w.write_i32(phase.speed);
            return;
        case 4:
            w.write_varint(phase.ticks);
            w.write_varint(phase.total);
            write_dir(w, phase.rear);
            return;
        // Every number not listed sends ticks and total. Unlike event_fields, this does not abort
        // on an unknown number, so a new phase with other fields needs a case of its own or it is
        // encoded wrongly without notice.
        default:
            w.write_varint(phase.ticks);
            w.write_varint(phase.total);
            return;
    }
}

// Writes the boss as value 10 of a level. A level without a boss gets the absent marker alone;
// otherwise 22 numbered values follow.
void encode_boss_state(WireWriter& w, const std::optional<BossState>& boss) {
    w.write_option(boss.has_value());
    if (!boss) return;
    const BossState& b = *boss;
    w.write_u8(b.health);                          // 1
    w.write_u8(b.max_health);                      // 2
    write_pair(w, b.x, b.y);                       // 3, 4
    write_pair(w, b.width, b.height);              // 5, 6
    encode_boss_phase(w, b.phase);                 // 7
    w.write_u8(b.stage);                           // 8
    w.write_u8(b.cycle);                           // 9
    w.write_varint(b.invulnerable);                // 10
    write_cells(w, b.cells);                       // 11
    w.write_varint(b.hits_taken);                  // 12
    write_dir(w, b.heading);                       // 13
    w.write_index(static_cast<uint32_t>(b.kind));  // 14
    w.write_count(b.pieces.size());                // 15
    // Two signed numbers and two bytes for each piece, after the count.
    for (const BossPiece& piece : b.pieces) {
        write_pair(w, piece.a, piece.b);
        w.write_u8(piece.c);
        w.write_u8(piece.d);
    }
    w.write_bool(b.hidden);   // 16
    write_flag(w, b.flag_a);  // 17
    write_dir(w, b.facing);   // 18
    // The six numbers together make up value 19, so the numbering continues with 20 after them.
    for (uint16_t v : {b.aux_a, b.aux_b, b.aux_c, b.aux_d, b.aux_e, b.aux_f})
        w.write_varint(v);          // 19
    write_opt_pair(w, b.point);     // 20
    w.write_varint(b.stage_ticks);  // 21
    write_cells(w, b.extras);       // 22
}

}  // namespace dunavrel_protocol::testing
