/*
 * Appends match, mode, ranked and room records to a WireWriter as a plain run of values with no
 * field names, so the order of the write calls is the format. encode_game_state is the root for a
 * match: it hands the grid, phase, mode and trick parts to functions here, and players, dynamite
 * and events to the encoders of wire_encoder.hpp. encode_room_view is the root for a room and
 * reaches encode_run through the room's settings. Missing data is marked by write_option ahead of
 * its fields, and lists of varying length start with write_count. The functions share nothing but
 * the writer.
 */
#include "protocol/tests/support/state_encoder.hpp"

#include <cstdlib>

#include "core/src/modes/shared_rules.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

namespace dunavrel_protocol::testing {

namespace {

using namespace dunavrel_core;

void pair(WireWriter& w, int32_t x, int32_t y) {
    w.write_i32(x);
    w.write_i32(y);
}

// The enumerator's number itself goes out, so renumbering Direction would change the bytes of
// everything that has a heading.
void dir(WireWriter& w, Direction d) {
    w.write_index(static_cast<uint32_t>(d));
}

// The slot byte follows only when the marker says there is one; an empty slot costs the marker
// alone.
void opt_slot(WireWriter& w, OptSlot s) {
    w.write_option(s.has_value());
    if (s.has_value()) w.write_u8(s.slot);
}

// Writes what a crate holds. The tag decides how the value is sent: tag 0 sends it as an index,
// other tags as a raw byte. Tag 0 with value 5 gives the marker, index 0 and index 5, while tag 1
// with value 5 gives the marker, index 1 and the byte 5. For CRATE_EMPTY the value is dropped.
void content(WireWriter& w, uint8_t tag, uint8_t value) {
    w.write_option(tag != CRATE_EMPTY);
    if (tag == CRATE_EMPTY) return;
    w.write_index(tag);
    if (tag == 0) {
        w.write_index(value);
    } else {
        w.write_u8(value);
    }
}

// Takes the upper half of the cell's bits: 0x01230045 gives 0x0123, which is 291. encode_cell uses
// it for breaking crates, where those 16 bits are one number and not two parameter bytes.
uint16_t param16(Cell c) {
    return static_cast<uint16_t>(c.bits >> 16);
}

void kit(WireWriter& w, const Kit& k) {
    w.write_u8(k.bombs);
    w.write_u8(k.fire);
    w.write_u8(k.speed);
    // The braced order is the wire order. The flags are stored as bytes, and the comparison turns
    // any nonzero value into true.
    for (uint8_t f :
         {k.kick, k.glove, k.remote, k.pierce, k.powder, k.pickaxe, k.helmet, k.canary, k.boots})
        w.write_bool(f != 0);
}

void rect(WireWriter& w, const ZoneRect& z) {
    w.write_i32(z.x);
    w.write_i32(z.y);
    w.write_i32(z.w);
    w.write_i32(z.h);
}

// Ticks left over in an inactive timer are not sent, so two inactive timers with different ticks
// encode alike.
void opt_active(WireWriter& w, const ActiveTicks& a) {
    w.write_option(a.active != 0);
    if (a.active != 0) w.write_varint(a.ticks);
}

// Four bytes with no count in front, which the array type guarantees; a longer array would change
// the format.
void quartet(WireWriter& w, const std::array<uint8_t, 4>& bytes) {
    for (uint8_t b : bytes) w.write_u8(b);
}

void enemy(WireWriter& w, const Enemy& e) {
    w.write_varint(e.serial);
    w.write_u8(e.kind);
    w.write_i32(e.x);
    w.write_i32(e.y);
    dir(w, e.dir);
    w.write_u8(e.health);
    w.write_varint(e.timer);
    w.write_index(e.state);
    w.write_varint(e.hurt);
    w.write_varint(e.age);
    w.write_varint(e.hot);
    w.write_varint(e.ride_cooldown);
    pair(w, e.goal_col, e.goal_row);
    // The cast keeps the low 16 bits, so a target of -1 goes out as 65535 and not as a much longer
    // varint.
    w.write_varint(static_cast<uint16_t>(e.target));
    // The origin value itself is not sent, just whether it is nonzero; the parent serial is
    // written in that case alone.
    w.write_option(e.origin != 0);
    if (e.origin != 0) w.write_varint(e.parent);
}

// Writes a level as 44 numbered values. The numbers count values and not bytes, since one value
// can be a whole list or an optional group. layout_variant is a parameter because it is kept on
// the game state and not in LevelState, yet its place on the wire is in the middle of the level,
// as value 42.
void level(WireWriter& w, const LevelState& l, uint8_t layout_variant) {
    w.write_varint(l.level_index);                  // 1
    w.write_u8(l.level_players);                    // 2
    w.write_bool(l.any_player_counts != 0);         // 3
    w.write_index(l.difficulty);                    // 4
    w.write_bool(l.friendly_fire != 0);             // 5
    w.write_u8(l.lives);                            // 6
    // No count goes out for the kits, so the reader has to know how many there are. The same holds
    // for the revive markers, slow timers, position rings and module route below.
    for (const Kit& k : l.carried_kits) kit(w, k);  // 7
    w.write_count(l.enemies.size());                // 8
    for (const Enemy& e : l.enemies) enemy(w, e);
    w.write_varint(l.enemy_serial);    // 9
    encode_boss_state(w, l.boss);      // 10
    w.write_u8(l.keys_found);          // 11
    w.write_u8(l.keys_total);          // 12
    w.write_count(l.switches.size());  // 13
    for (const SwitchRecord& s : l.switches) {
        pair(w, s.x, s.y);
        w.write_bool(s.returns != 0);
        w.write_varint(s.return_ticks);
        w.write_bool(s.ever_lit != 0);
        w.write_varint(s.flash);
    }
    w.write_count(l.door_links.size());  // 14
    for (const DoorLink& d : l.door_links) {
        pair(w, d.door_x, d.door_y);
        pair(w, d.switch_x, d.switch_y);
        w.write_varint(d.delay);
        w.write_varint(d.elapsed);
    }
    w.write_bool(l.exit_open != 0);                // 15
    w.write_option(l.exit_opened_at.has_value());  // 16
    if (l.exit_opened_at) w.write_varint(*l.exit_opened_at);
    w.write_bool(l.alt_exit_revealed != 0);           // 17
    opt_active(w, l.exit_countdown);                  // 18
    w.write_bool(l.sample_taken != 0);                // 19
    for (const ReviveMarker& m : l.revive_markers) {  // 20
        // Each marker writes at least its presence flag, so its position in the list is kept.
        // Without a cell the loop moves on and the progress is not sent.
        w.write_option(m.cell.has_value());
        if (!m.cell) continue;
        pair(w, m.cell->x, m.cell->y);
        w.write_varint(m.progress);
    }
    w.write_varint(l.no_stand_ticks);      // 21
    w.write_count(l.spared_cells.size());  // 22
    for (const CellXY& c : l.spared_cells) pair(w, c.x, c.y);
    // LevelOutcome::None becomes an absent option, so its number does not appear on the wire; the
    // other outcomes keep their enumerator numbers unshifted.
    w.write_option(l.outcome != LevelOutcome::None);  // 23
    if (l.outcome != LevelOutcome::None) w.write_index(static_cast<uint32_t>(l.outcome));
    w.write_varint(l.kills);         // 24
    w.write_varint(l.deaths);        // 25
    w.write_count(l.miners.size());  // 26
    for (const Miner& m : l.miners) {
        pair(w, m.x, m.y);
        dir(w, m.heading);
        w.write_index(m.state);
        w.write_u8(m.chain);
        w.write_varint(m.stun);
        w.write_varint(m.age);
    }
    w.write_u8(l.miners_delivered);         // 27
    w.write_u8(l.miners_freed);             // 28
    w.write_u8(l.miner_leader);             // 29
    w.write_u8(l.targets_total);            // 30
    quartet(w, l.nuggets_carried);          // 31
    w.write_u8(l.nuggets_banked);           // 32
    quartet(w, l.bank_timer);               // 33
    quartet(w, l.bank_run);                 // 34
    w.write_u8(l.next_wave);                // 35
    w.write_count(l.pending_waves.size());  // 36
    for (const PendingWave& p : l.pending_waves) {
        // The spawns of a wave precede its two counters, so the reader has to take the whole inner
        // list before it reaches the countdown.
        w.write_count(p.spawns.size());
        for (const WaveSpawn& s : p.spawns) {
            pair(w, s.x, s.y);
            w.write_u8(s.kind);
        }
        w.write_varint(p.countdown);
        w.write_varint(p.total);
    }
    opt_active(w, l.elevator);           // 37
    w.write_count(l.slow_cells.size());  // 38
    for (const SlowCell& s : l.slow_cells) {
        pair(w, s.x, s.y);
        w.write_varint(s.ticks_left);
        w.write_varint(s.owner_serial);
    }
    for (uint16_t t : l.slow_timers) w.write_varint(t);           // 39
    // The number of rings is not written, but each ring has its own count, so an empty ring still
    // takes up a count of 0.
    for (const std::vector<FixedPos>& ring : l.position_rings) {  // 40
        w.write_count(ring.size());
        for (const FixedPos& p : ring) pair(w, p.x, p.y);
    }
    w.write_count(l.stranded_ticks.size());  // 41
    for (const StrandedTicks& s : l.stranded_ticks) {
        w.write_varint(s.serial);
        w.write_varint(s.ticks);
    }
    w.write_u8(layout_variant);                                                   // 42
    for (ArenaIndex a : l.module_route) w.write_index(static_cast<uint32_t>(a));  // 43
    // The map id follows for custom levels only; for others the marker is the last thing the level
    // writes.
    w.write_option(l.is_custom_level != 0);                                       // 44
    if (l.is_custom_level != 0) w.write_array16(l.custom_map_id.bytes);
}

// Writes one entry per cell, unowned ones included, because the cell is identified by its position
// in the list. The colour of an unowned cell is dropped.
void paint_list(WireWriter& w, const std::vector<PaintCell>& cells) {
    w.write_count(cells.size());
    for (const PaintCell& c : cells) {
        w.write_option(c.owned != 0);
        if (c.owned != 0) w.write_u8(c.colour);
    }
}

void rules(WireWriter& w, const Rules& r) {
    w.write_u8(r.wins_to_match);
    w.write_varint(r.time_secs);
    w.write_bool(r.sudden_death);
    w.write_u8(r.respawn_secs);
    w.write_index(static_cast<uint32_t>(r.items));
    w.write_bool(r.curses);
    w.write_varint(r.items_off);
    w.write_bool(r.arsenal);
    w.write_bool(r.hide_score_at_end);
    w.write_u8(r.slots);
    w.write_u8(r.team_size);
    w.write_index(static_cast<uint32_t>(r.bot_level));
}

// Only Fixed and Custom choices have a payload, an index and a 16-byte id respectively. With any
// other tag, the tag index is all that is written, whatever the builtin and custom fields hold.
void map_choice(WireWriter& w, const MapChoice& m) {
    w.write_index(static_cast<uint32_t>(m.tag));
    if (m.tag == MapChoiceTag::Fixed) w.write_index(static_cast<uint32_t>(m.builtin));
    if (m.tag == MapChoiceTag::Custom) w.write_array16(m.custom.bytes);
}

void opt_text(WireWriter& w, const std::optional<std::string>& t) {
    w.write_option(t.has_value());
    if (t) w.write_text(*t);
}

// The campaign run comes last and can be long; a room without one ends at the absent marker.
void room_settings(WireWriter& w, const RoomSettings& s) {
    w.write_index(static_cast<uint32_t>(s.mode));
    rules(w, s.rules);
    w.write_bool(s.bots);
    map_choice(w, s.map);
    w.write_option(s.campaign.has_value());
    if (s.campaign) encode_run(w, *s.campaign);
}

}  // namespace

// Gives the cell to compare with after a round trip, so it has to follow encode_cell: parameters
// which that function leaves out are cleared here. Crates, breaking or not, come back whole. The
// four kinds listed keep their first parameter and lose the rest, and other kinds keep the kind
// alone. If encode_cell starts to write another parameter, this switch must keep it too.
Cell wire_normalised(Cell c) {
    const uint8_t k = c.kind();
    if (is_breaking_crate(c) || k == CELL_CRATE) return c;
    switch (k) {
        case CELL_ITEM:
        case CELL_GOLD:
        case CELL_CRYSTAL:
        case CELL_SWITCH:
            return Cell::make(k, c.p0());
        default:
            return Cell::make(k);
    }
}

void encode_cell(WireWriter& w, Cell c) {
    const uint8_t k = c.kind();
    // This test has to come before any use of the kind. In a breaking crate the kind byte holds
    // the tag of the contents and the first parameter their value, so reading it as an ordinary
    // kind would pick the wrong branch. Index 3 marks such a cell on the wire, followed by the
    // contents and the 16-bit number.
    if (is_breaking_crate(c)) {
        w.write_index(3);
        content(w, k, c.p0());
        w.write_varint(param16(c));
        return;
    }
    // Ordinary kinds are shifted down by 3, so kind 3 goes out as 0 and kind 10 as 7. Kinds below
    // 3 must not get here, as the subtraction would turn negative and the cast would make it a
    // huge index.
    w.write_index(static_cast<uint32_t>(k - 3));
    switch (k) {
        case CELL_CRATE:
            // In a crate at rest the contents sit one place further along than in a breaking one:
            // tag in the first parameter, value in the second.
            content(w, c.p0(), c.p1());
            break;
        case CELL_ITEM:
        case CELL_CRYSTAL:
            w.write_index(c.p0());
            break;
        case CELL_GOLD:
            w.write_u8(c.p0());
            break;
        case CELL_SWITCH:
            w.write_bool(c.p0() != 0);
            break;
        default:
            break;
    }
}

void encode_cell_record(WireWriter& w, const Flame& f) {
    w.write_varint(f.burn);
    w.write_u8(f.shape);
    w.write_u8(f.last_owner);
    w.write_varint(f.owners);
    w.write_bool(f.powder != 0);
}

// Each change names its cell by its own index, written in full and not as a distance from the
// previous one, so the entries can be in any order.
void encode_cell_changes(WireWriter& w, std::span<const CellChange> changes) {
    w.write_count(changes.size());
    for (const CellChange& c : changes) {
        w.write_varint(c.index);
        encode_cell(w, c.cell);
    }
}

void encode_cell_record_changes(WireWriter& w, std::span<const CellRecordChange> changes) {
    w.write_count(changes.size());
    for (const CellRecordChange& c : changes) {
        w.write_varint(c.index);
        encode_cell_record(w, c.record);
    }
}

void encode_royale_drop(WireWriter& w, const std::optional<RadarSnapshot>& drop) {
    w.write_option(drop.has_value());
    if (!drop) return;
    w.write_varint(drop->tick);
    w.write_count(drop->marks.size());
    for (const RadarMark& m : drop->marks) {
        w.write_u8(m.slot);
        pair(w, m.col, m.row);
    }
}

// The tag decides which fields follow. Countdown and Settling have ticks, Ending and RoundOver
// have ticks and then a winner, and MatchOver has a winner without ticks. Other phases are the tag
// alone, so ticks or a winner left in them are not sent.
void encode_match_phase(WireWriter& w, const MatchPhase& p) {
    w.write_index(static_cast<uint32_t>(p.tag));
    switch (p.tag) {
        case MatchPhaseTag::Countdown:
        case MatchPhaseTag::Settling:
            w.write_varint(p.ticks);
            break;
        case MatchPhaseTag::Ending:
        case MatchPhaseTag::RoundOver:
            w.write_varint(p.ticks);
            opt_slot(w, p.winner);
            break;
        case MatchPhaseTag::MatchOver:
            opt_slot(w, p.winner);
            break;
        default:
            break;
    }
}

// Writes the position of the held alternative in the variant, then its fields. Reordering the
// alternatives of TrickState would therefore change the format. An alternative without a branch
// here goes out as its index alone. encode_game_state calls this for the map and again for the
// module map.
void encode_trick_state(WireWriter& w, const TrickState& t) {
    w.write_index(static_cast<uint32_t>(t.index()));
    if (const auto* b = std::get_if<BeltsState>(&t)) {
        w.write_bool(b->reversed != 0);
        w.write_varint(b->lock);
    } else if (const auto* p = std::get_if<PropsState>(&t)) {
        w.write_count(p->hit.size());
        for (const HitProp& h : p->hit) {
            pair(w, h.x, h.y);
            w.write_u8(h.owner);
            w.write_varint(h.fall_ticks);
        }
        w.write_count(p->rebuild.size());
        for (const PropRebuild& r : p->rebuild) {
            pair(w, r.x, r.y);
            w.write_varint(static_cast<uint32_t>(r.ticks));
        }
        // The rubble words go out without a count, unlike the two lists before them.
        for (uint64_t word : p->rubble) w.write_varint(word);
    } else if (const auto* tr = std::get_if<TrolleysState>(&t)) {
        w.write_count(tr->trolleys.size());
        for (const Trolley& x : tr->trolleys) {
            pair(w, x.x, x.y);
            dir(w, x.dir);
            w.write_varint(x.countdown);
            w.write_bool(x.stopped != 0);
        }
    } else if (const auto* c = std::get_if<CagesState>(&t)) {
        w.write_count(c->lifts.size());
        for (const CageLift& l : c->lifts) {
            pair(w, l.ends[0].x, l.ends[0].y);
            pair(w, l.ends[1].x, l.ends[1].y);
            // An idle lift skips the load, the origin, the destination and the ride values. A
            // loaded one starts with index 0 and a player byte, or index 1 and a dynamite id.
            // Cooldown and broken lie outside this block and are written for idle lifts as well.
            w.write_option(l.state != CageLoad::Idle);
            if (l.state != CageLoad::Idle) {
                if (l.state == CageLoad::Player) {
                    w.write_index(0);
                    w.write_u8(l.player);
                } else {
                    w.write_index(1);
                    w.write_varint(static_cast<uint32_t>(l.dynamite));
                }
                pair(w, l.origin.x, l.origin.y);
                pair(w, l.dest.x, l.dest.y);
                w.write_varint(l.ride_a);
                w.write_varint(l.ride_b);
                w.write_varint(l.ride_started);
            }
            w.write_varint(l.cooldown);
            w.write_bool(l.broken != 0);
        }
        w.write_varint(c->step_off);
    } else if (const auto* wa = std::get_if<WaterState>(&t)) {
        w.write_count(wa->soaked.size());
        // The ids are signed in memory and are sent as their unsigned bit pattern, so -1 would
        // become 4294967295.
        for (int32_t id : wa->soaked) w.write_varint(static_cast<uint32_t>(id));
    }
}

// Like encode_trick_state, this sends the variant index and then the fields of the alternative
// held. layout_variant is used by the level branch alone, which is why other callers can leave it
// at its default.
void encode_mode_state(WireWriter& w, const ModeState& s, uint8_t layout_variant) {
    w.write_index(static_cast<uint32_t>(s.index()));
    if (const auto* dm = std::get_if<DeathmatchState>(&s)) {
        for (int32_t p : dm->points) w.write_i32(p);
    } else if (const auto* g = std::get_if<GoldRushState>(&s)) {
        // These seven runs of numbers have no counts between them, so their lengths and order must
        // match what the reader expects. Signed totals go out as i32, while bytes and 16-bit
        // values use write_u8 and write_varint.
        for (int32_t v : g->banked) w.write_i32(v);
        for (uint8_t v : g->bag) w.write_u8(v);
        for (uint16_t v : g->picked) w.write_varint(v);
        for (uint16_t v : g->spilled) w.write_varint(v);
        for (uint8_t v : g->bank_ticks) w.write_u8(v);
        for (uint8_t v : g->bank_run) w.write_u8(v);
        w.write_varint(g->next_cave_in);
        w.write_count(g->cave_in_targets.size());
        for (const CellXY& c : g->cave_in_targets) pair(w, c.x, c.y);
        w.write_bool(g->cave_in_warned != 0);
    } else if (const auto* p = std::get_if<PaintState>(&s)) {
        paint_list(w, p->painted_cells);
        paint_list(w, p->pending_paint);
        for (uint16_t v : p->painted_count) w.write_varint(v);
    } else if (const auto* br = std::get_if<BattleRoyaleState>(&s)) {
        w.write_count(br->regions.size());
        for (const ZoneRect& z : br->regions) rect(w, z);
        w.write_count(br->zone_rects.size());
        for (const ZoneRect& z : br->zone_rects) rect(w, z);
        w.write_count(br->zone_phases.size());
        for (const ZonePhase& z : br->zone_phases) {
            // Start, reveal, shrink start, end and radar period, in that order; gas_drain is
            // written apart from them because the braced list needs a single type.
            for (uint32_t v : {z.start, z.reveal, z.shrink_start, z.end, z.radar_period})
                w.write_varint(v);
            w.write_varint(z.gas_drain);
        }
        w.write_count(br->eliminations.size());
        // One entry per elimination record, with the tick only where `out` is set.
        for (const Elimination& e : br->eliminations) {
            w.write_option(e.out != 0);
            if (e.out != 0) w.write_varint(e.tick);
        }
        w.write_u8(br->br_team_size);
        encode_royale_drop(w, br->radar);
    } else if (const auto* l = std::get_if<LevelState>(&s)) {
        level(w, *l, layout_variant);
    }
}

void encode_game_state(WireWriter& w, const GameState& g, std::array<size_t, 26>* starts) {
    // Index of the next slot in `starts`: 0 belongs to player_count, 7 to the spiral, 17 to the
    // mode state and 25 to the module.
    size_t value = 0;
    // Must run right before each value is written, since it records the size of the writer at that
    // moment. It counts bytes already in the writer, so offsets start at 0 only if the writer was
    // empty. There are exactly 26 calls for 26 slots and the index is not checked; another call
    // would write past the array unless that grows with it.
    auto next = [&] {
        if (starts) (*starts)[value] = w.bytes().size();
        ++value;
    };
    next();
    w.write_u8(g.player_count);
    next();
    w.write_u8(g.bot_count);
    next();
    w.write_index(static_cast<uint32_t>(g.mode));
    next();
    rules(w, g.rules);
    next();
    map_choice(w, g.map_choice);
    next();
    w.write_i32(g.width);
    next();
    w.write_i32(g.height);
    next();
    // Worked out from width and height on each call and not read from the state, so the list
    // follows the grid size even when a test changes it.
    const std::vector<CellXY> spiral = spiral_cells(0, 0, g.width, g.height);
    w.write_count(spiral.size());
    for (const CellXY& c : spiral) pair(w, c.x, c.y);
    next();
    encode_match_phase(w, g.phase);
    next();
    w.write_varint(g.steps);
    next();
    w.write_varint(g.round);
    next();
    w.write_varint(g.tick);
    next();
    w.write_count(g.cells.size());
    // The cells go out as they are, without wire_normalised, so a decoded state is to be compared
    // with normalised cells.
    for (Cell c : g.cells) encode_cell(w, c);
    next();
    w.write_count(g.flames.size());
    for (const Flame& f : g.flames) encode_cell_record(w, f);
    next();
    encode_player_list(w, g.players);
    next();
    encode_entity_records(w, g.dynamite);
    next();
    w.write_option(g.paused);
    if (g.paused) w.write_u8(g.paused_by);
    next();
    encode_mode_state(w, g.mode_state, g.layout_variant);
    next();
    w.write_index(static_cast<uint32_t>(g.arena));
    next();
    encode_trick_state(w, g.map);
    next();
    w.write_count(g.cell_holds.size());
    for (const CellHold& h : g.cell_holds) {
        pair(w, h.x, h.y);
        w.write_varint(h.until);
    }
    next();
    w.write_varint(g.next_dynamite_id);
    next();
    w.write_varint(g.wall_drop);
    next();
    w.write_varint(g.rng);
    next();
    encode_event_list(w, g.events);
    next();
    // Both conditions must hold: a module map left beside NO_MODULE, or a module number without a
    // map, is sent as absent.
    const bool module = g.module_map.has_value() && g.module != NO_MODULE;
    w.write_option(module);
    if (module) {
        w.write_index(static_cast<uint32_t>(g.module));
        encode_trick_state(w, *g.module_map);
    }
}

void encode_ranked_report(WireWriter& w, const std::optional<RankedReport>& report) {
    w.write_option(report.has_value());
    if (!report) return;
    const RankedReport& r = *report;
    w.write_i32(r.value_1);
    w.write_varint(r.value_2);
    w.write_varint(r.value_3);
    w.write_bool(r.value_4);
    w.write_varint(r.value_5);
    w.write_u8(r.value_6);
    w.write_u8(r.value_7);
    w.write_bool(r.value_8);
    // Missions and looks take the ninth and tenth places, which is why value_8 is followed by
    // value_11 after the two lists.
    w.write_count(r.missions.size());
    for (const MissionEntry& m : r.missions) {
        w.write_index(m.state);
        w.write_index(static_cast<uint32_t>(m.kind.tag));
        // The mode is sent for PlayMode missions only; for other kinds the tag ends the entry.
        if (m.kind.tag == MissionKindWireTag::PlayMode)
            w.write_index(static_cast<uint32_t>(m.kind.mode));
    }
    w.write_count(r.looks.size());
    for (const LookEntry& l : r.looks) {
        w.write_bool(l.flag);
        w.write_u8(l.kind);
    }
    w.write_i32(r.value_11);
}

void encode_looks(WireWriter& w, const Looks& l) {
    // The list holds pointers so that the optional strings are not copied. Its order is the wire
    // order, with a presence marker for each text.
    for (const auto* t : {&l.skin, &l.dynamite, &l.celebration, &l.frame, &l.tombstone})
        opt_text(w, *t);
    w.write_count(l.emotes.size());
    for (const std::string& e : l.emotes) w.write_text(e);
    w.write_index(static_cast<uint32_t>(l.race));
}

void encode_member_view(WireWriter& w, const MemberView& m) {
    w.write_text(m.name);
    w.write_bool(m.ready);
    w.write_bool(m.connected);
    w.write_option(m.slot.has_value());
    if (m.slot) w.write_u8(*m.slot);
    w.write_option(m.rank.has_value());
    // Two options are nested here: a member may have no rank at all, or a rank with points but no
    // position.
    if (m.rank) {
        w.write_i32(m.rank->points);
        w.write_option(m.rank->position.has_value());
        if (m.rank->position) w.write_varint(*m.rank->position);
    }
    w.write_option(m.team.has_value());
    if (m.team) w.write_u8(*m.team);
    encode_looks(w, m.looks);
    w.write_option(m.clan.has_value());
    if (m.clan) {
        w.write_u8(m.clan->icon);
        w.write_u8(m.clan->color);
    }
}

void encode_room_view(WireWriter& w, const RoomView& r) {
    w.write_text(r.code);
    w.write_bool(r.ranked);
    room_settings(w, r.settings);
    w.write_index(static_cast<uint32_t>(r.status));
    w.write_count(r.members.size());
    for (const MemberView& m : r.members) encode_member_view(w, m);
    w.write_u8(r.host);
    w.write_u8(r.you);
    w.write_bool(r.searching);
}

void encode_queue_status(WireWriter& w, const std::optional<QueueStatus>& q) {
    w.write_option(q.has_value());
    if (!q) return;
    w.write_count(q->modes.size());
    for (Mode m : q->modes) w.write_index(static_cast<uint32_t>(m));
    w.write_varint(q->waited_secs);
    w.write_varint(q->in_queue);
}

void encode_run(WireWriter& w, const CampaignRun& run) {
    w.write_index(static_cast<uint32_t>(run.difficulty));
    w.write_bool(run.friendly_fire);
    w.write_text(run.node);
    // Cleared and unlocked share one layout and are told apart by their order alone. Keys go out
    // in the container's own iteration order, as do those of the maps below.
    for (const auto* set : {&run.cleared, &run.unlocked}) {
        w.write_count(set->size());
        for (const std::string& key : *set) w.write_text(key);
    }
    w.write_count(run.medals.size());
    for (const auto& [key, m] : run.medals) {
        w.write_text(key);
        for (bool b : {m.cleared, m.target, m.sample}) w.write_bool(b);
    }
    // The kits have no count, while the continue, branch, story and ending lists around them do.
    for (const Kit& k : run.kits) kit(w, k);
    w.write_u8(run.lives);
    w.write_u8(run.people);
    w.write_count(run.continues_used.size());
    for (const auto& [key, n] : run.continues_used) {
        w.write_text(key);
        w.write_u8(n);
    }
    w.write_varint(run.ticks_played);
    w.write_count(run.last_branch.size());
    for (const auto& [key, v] : run.last_branch) {
        w.write_text(key);
        w.write_text(v);
    }
    w.write_count(run.story_seen.size());
    for (const std::string& key : run.story_seen) w.write_text(key);
    w.write_count(run.endings.size());
    for (Ending e : run.endings) w.write_index(static_cast<uint32_t>(e));
}

}  // namespace dunavrel_protocol::testing
