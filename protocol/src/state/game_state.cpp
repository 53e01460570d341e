// The match state's declared table. Besides reading, the rows check what the core relies on:
// a grid of 1-255 by 1-255 cells with one cell and one cell record each, one player record per
// slot in slot order, a pause by an existing player, the mode state of the match's mode, and
// sudden-death cells inside the grid (the core derives those, so they are dropped once read).
// The values the wire does not hold are rebuilt the core's way: the round's start cells from
// the map.
#include "protocol/src/state/game_state.hpp"

#include <algorithm>
#include <array>

#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/known_maps.hpp"
#include "core/src/match/round_start.hpp"
#include "protocol/src/records/entities.hpp"
#include "protocol/src/records/events.hpp"
#include "protocol/src/records/players.hpp"
#include "protocol/src/records/wire_enums.hpp"
#include "protocol/src/state/cells.hpp"
#include "protocol/src/state/match_setup.hpp"
#include "protocol/src/state/mode_state.hpp"
#include "protocol/src/state/steppable.hpp"

namespace dunavrel_protocol {

namespace {

using namespace dunavrel_core;

using F = WireForm;

constexpr uint32_t MOVER_LOADS = 2;  // 0 a player, 1 a stick

OptSlot read_opt_slot(WireReader& r) {
    if (!r.read_option()) return OptSlot::none();
    return OptSlot::some(r.read_u8());
}

// ---- the trick states ----

HitProp read_hit_prop(WireReader& r) {
    HitProp h;
    h.x = r.read_i32();
    h.y = r.read_i32();
    h.owner = r.read_u8();
    h.fall_ticks = r.read_u16();
    return h;
}

PropRebuild read_rebuild(WireReader& r) {
    PropRebuild p;
    p.x = r.read_i32();
    p.y = r.read_i32();
    p.ticks = static_cast<int32_t>(r.read_u32());
    return p;
}

Trolley read_trolley(WireReader& r) {
    Trolley t;
    t.x = r.read_i32();
    t.y = r.read_i32();
    t.dir = read_direction(r);
    t.countdown = r.read_u16();
    t.stopped = r.read_bool() ? 1 : 0;
    return t;
}

// A cage lift: its two ends, what it carries (absent when idle), its cooldown and whether it
// is broken.
CageLift read_mover(WireReader& r) {
    CageLift lift;
    lift.ends[0] = read_pair(r);
    lift.ends[1] = read_pair(r);
    if (r.read_option()) {
        if (r.read_index(MOVER_LOADS) == 0) {
            lift.state = CageLoad::Player;
            lift.player = r.read_u8();
        } else {
            lift.state = CageLoad::Dynamite;
            lift.dynamite = static_cast<int32_t>(r.read_u32());
        }
        lift.origin = read_pair(r);
        lift.dest = read_pair(r);
        lift.ride_a = r.read_u16();
        lift.ride_b = r.read_u16();
        lift.ride_started = r.read_u32();
    }
    lift.cooldown = r.read_u16();
    lift.broken = r.read_bool() ? 1 : 0;
    return lift;
}

int32_t read_soaked(WireReader& r) {
    return static_cast<int32_t>(r.read_u32());
}

template <class T, class ReadOne>
std::vector<T> read_counted(WireReader& r, ReadOne read_one) {
    const uint64_t count = r.read_count();
    return read_list<T>(r, count, read_one);
}

// ---- the rows ----

using G = GameState;

void read_player_count(WireReader& r, G& g) {
    g.player_count = r.read_u8();
}
void read_bot_count(WireReader& r, G& g) {
    g.bot_count = r.read_u8();
}
void read_mode(WireReader& r, G& g) {
    g.mode = static_cast<Mode>(r.read_index(WIRE_MODES));
}
void read_rules_into(WireReader& r, G& g) {
    g.rules = read_rules(r);
}
void read_map_choice_into(WireReader& r, G& g) {
    g.map_choice = read_map_choice(r);
}

int32_t read_grid_side(WireReader& r) {
    const size_t at = r.position();
    const int32_t side = r.read_i32();
    if (!r.failed() && (side < 1 || side > WIRE_GRID_MAX))
        r.fail(DecodeErrorKind::InvalidValue, at);
    return side;
}
void read_width(WireReader& r, G& g) {
    g.width = read_grid_side(r);
}
void read_height(WireReader& r, G& g) {
    g.height = read_grid_side(r);
}

// The core walks its own sudden-death order; the cells are only checked.
void read_collapse_cells(WireReader& r, G& g) {
    const uint64_t count = r.read_count();
    for (uint64_t i = 0; i < count && !r.failed();) {
        // The pairs of one-byte values inside the grid (every pair of a grid under 64 cells a
        // side), taken straight from the bytes; any other is read and checked below.
        const std::span<const uint8_t> bytes = r.unread();
        size_t used = 0;
        // Eight pairs at a time first: a value inside is even (not negative) and under twice
        // the side.
        const auto x_end = static_cast<uint32_t>(std::min(2 * g.width, 0x80));
        const auto y_end = static_cast<uint32_t>(std::min(2 * g.height, 0x80));
        for (; count - i >= 8 && bytes.size() - used >= 16; i += 8, used += 16) {
            uint32_t outside = 0;
            for (size_t k = used; k < used + 16; k += 2) {
                outside |= (bytes[k] & 1u) | (bytes[k + 1] & 1u) | uint32_t{bytes[k] >= x_end} |
                           uint32_t{bytes[k + 1] >= y_end};
            }
            if (outside != 0) break;
        }
        for (; i < count && used + 1 < bytes.size(); ++i, used += 2) {
            if (bytes[used] >= 0x80 || bytes[used + 1] >= 0x80) break;
            const auto x = static_cast<int32_t>(unzigzag(bytes[used]));
            const auto y = static_cast<int32_t>(unzigzag(bytes[used + 1]));
            if (!g.in_grid(x, y)) break;
        }
        r.skip(used);
        if (i == count) break;
        const size_t at = r.position();
        const CellXY c = read_pair(r);
        if (!r.failed() && !g.in_grid(c.x, c.y)) r.fail(DecodeErrorKind::InvalidValue, at);
        ++i;
    }
}

void read_phase(WireReader& r, G& g) {
    g.phase = read_match_phase(r);
}
void read_steps(WireReader& r, G& g) {
    g.steps = r.read_u32();
}
void read_round(WireReader& r, G& g) {
    g.round = r.read_u16();
}
void read_tick(WireReader& r, G& g) {
    g.tick = r.read_u32();
}

// A list count that must equal `expected`, refused at the count.
uint64_t read_exact_count(WireReader& r, uint64_t expected) {
    const size_t at = r.position();
    const uint64_t count = r.read_count();
    if (!r.failed() && count != expected) r.fail(DecodeErrorKind::InvalidValue, at);
    return r.failed() ? 0 : count;
}

uint64_t grid_cells(const G& g) {
    return static_cast<uint64_t>(g.width) * static_cast<uint64_t>(g.height);
}

void read_cells(WireReader& r, G& g) {
    const uint64_t count = read_exact_count(r, grid_cells(g));
    read_cell_list(r, count, g.cells);
}
void read_cell_records(WireReader& r, G& g) {
    const uint64_t count = read_exact_count(r, grid_cells(g));
    read_cell_record_list(r, count, g.flames);
}

// One record per slot, each carrying its own slot number.
void read_players(WireReader& r, G& g) {
    const uint64_t count = read_exact_count(r, g.player_count);
    g.players.clear();
    g.players.reserve(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count && !r.failed(); ++i) {
        const size_t at = r.position();
        if (!r.draw_storage(sizeof(PlayerState), at)) return;
        auto p = decode_player(r);
        if (!p) return;
        if (p->slot != i) {
            r.fail(DecodeErrorKind::InvalidValue, at);
            return;
        }
        g.players.push_back(std::move(*p));
    }
}

void read_entities(WireReader& r, G& g) {
    auto sticks = decode_entity_records(r);
    if (sticks) g.dynamite = std::move(*sticks);
}

void read_pause(WireReader& r, G& g) {
    g.paused = r.read_option();
    g.paused_by = 0;
    if (!g.paused) return;
    const size_t at = r.position();
    g.paused_by = r.read_u8();
    if (!r.failed() && g.paused_by >= g.players.size()) r.fail(DecodeErrorKind::InvalidValue, at);
}

// The mode state, which must be that of the mode; with `base`, over the level state `g` holds.
void read_mode_state_checked(WireReader& r, G& g, CampaignOffsets& offsets,
                             const CampaignBase* base) {
    const size_t at = r.position();
    read_mode_state_over(r, g.mode_state, g.layout_variant, offsets, base);
    if (!r.failed() && mode_of(g.mode_state) != g.mode) r.fail(DecodeErrorKind::InvalidValue, at);
}
void read_mode_state_into(WireReader& r, G& g) {
    CampaignOffsets offsets{};
    read_mode_state_checked(r, g, offsets, nullptr);
}

void read_arena(WireReader& r, G& g) {
    g.arena = static_cast<ArenaIndex>(r.read_index(WIRE_ARENAS));
}
void read_map(WireReader& r, G& g) {
    g.map = read_trick_state(r);
}

CellHold read_due_cell(WireReader& r) {
    CellHold h;
    h.x = r.read_i32();
    h.y = r.read_i32();
    h.until = r.read_u32();
    return h;
}
void read_due_cells(WireReader& r, G& g) {
    g.cell_holds = read_counted<CellHold>(r, read_due_cell);
}
void read_next_id(WireReader& r, G& g) {
    g.next_dynamite_id = r.read_u32();
}
void read_wall_drop(WireReader& r, G& g) {
    g.wall_drop = r.read_u16();
}
void read_rng(WireReader& r, G& g) {
    g.rng = r.read_u64();
}
void read_events(WireReader& r, G& g) {
    const uint64_t count = r.read_count();
    if (r.failed()) return;
    auto events = decode_event_list(r, count);
    if (events) g.events = std::move(*events);
}
void read_module_arena(WireReader& r, G& g) {
    g.module = NO_MODULE;
    g.module_map.reset();
    if (!r.read_option()) return;
    // The built-in arena of a module and its trick kind share their numbers.
    g.module = static_cast<ArenaIndex>(r.read_index(WIRE_ARENAS));
    g.module_map = read_trick_state(r);
}

constexpr std::array<WireRow<G>, 26> GAME_STATE_ROWS = {{
    {1, F::U8, 0, "player_count", &read_player_count},
    {2, F::U8, 0, "bot_count", &read_bot_count},
    {3, F::Enum, WIRE_MODES, "mode", &read_mode},
    {4, F::Record, 0, "rules", &read_rules_into},
    {5, F::Choice, 3, "map_choice", &read_map_choice_into},
    {6, F::I32, 0, "width (1-255)", &read_width},
    {7, F::I32, 0, "height (1-255)", &read_height},
    {8, F::List, 0, "(derived: checked inside the grid, dropped)", &read_collapse_cells},
    {9, F::Choice, WIRE_MATCH_PHASES, "phase", &read_phase},
    {10, F::U32, 0, "steps", &read_steps},
    {11, F::U16, 0, "round", &read_round},
    {12, F::U32, 0, "tick", &read_tick},
    {13, F::List, 0, "cells (width x height)", &read_cells},
    {14, F::List, 0, "flames (width x height)", &read_cell_records},
    {15, F::List, 0, "players (player_count, in slot order)", &read_players},
    {16, F::List, 0, "dynamite", &read_entities},
    {17, F::Option, 0, "paused, paused_by (an existing player)", &read_pause},
    {18, F::Choice, WIRE_MODES, "mode_state (of `mode`), layout_variant", &read_mode_state_into},
    {19, F::Enum, WIRE_ARENAS, "arena", &read_arena},
    {20, F::Choice, WIRE_TRICK_STATES, "map", &read_map},
    {21, F::List, 0, "cell_holds", &read_due_cells},
    {22, F::U32, 0, "next_dynamite_id", &read_next_id},
    {23, F::U16, 0, "wall_drop", &read_wall_drop},
    {24, F::U64, 0, "rng", &read_rng},
    {25, F::List, 0, "events", &read_events},
    {26, F::Option, WIRE_ARENAS, "module, module_map", &read_module_arena},
}};

// The mode state's row, which a decode over its base reads value by value.
constexpr size_t MODE_STATE_ROW = 18 - 1;
static_assert(GAME_STATE_ROWS[MODE_STATE_ROW].read == &read_mode_state_into);

// The values whose checks read another value, as bits of the values they read: a value may be
// copied from a base only while those were copied too.
constexpr uint32_t bit(int value) {
    return 1u << (value - 1);
}
constexpr std::array<uint32_t, 26> ROW_READS = [] {
    std::array<uint32_t, 26> reads{};
    reads[8 - 1] = bit(6) | bit(7);    // the sudden-death cells inside the grid
    reads[13 - 1] = bit(6) | bit(7);   // one cell a grid cell
    reads[14 - 1] = bit(6) | bit(7);   // one record a grid cell
    reads[15 - 1] = bit(1);            // one player a slot
    reads[17 - 1] = bit(1) | bit(15);  // a pause by an existing player
    reads[18 - 1] = bit(3);            // the mode state of the mode
    return reads;
}();

// Copies value `row` (0-based) of the base's state.
void copy_value(size_t row, const G& from, G& to) {
    switch (row + 1) {
        case 1:
            to.player_count = from.player_count;
            break;
        case 2:
            to.bot_count = from.bot_count;
            break;
        case 3:
            to.mode = from.mode;
            break;
        case 4:
            to.rules = from.rules;
            break;
        case 5:
            to.map_choice = from.map_choice;
            break;
        case 6:
            to.width = from.width;
            break;
        case 7:
            to.height = from.height;
            break;
        case 8:
            break;
        case 9:
            to.phase = from.phase;
            break;
        case 10:
            to.steps = from.steps;
            break;
        case 11:
            to.round = from.round;
            break;
        case 12:
            to.tick = from.tick;
            break;
        case 13:
            to.cells = from.cells;
            break;
        case 14:
            to.flames = from.flames;
            break;
        case 15:
            to.players = from.players;
            break;
        case 16:
            to.dynamite = from.dynamite;
            break;
        case 17:
            to.paused = from.paused;
            to.paused_by = from.paused_by;
            break;
        case 18:
            to.mode_state = from.mode_state;
            to.layout_variant = from.layout_variant;
            break;
        case 19:
            to.arena = from.arena;
            break;
        case 20:
            to.map = from.map;
            break;
        case 21:
            to.cell_holds = from.cell_holds;
            break;
        case 22:
            to.next_dynamite_id = from.next_dynamite_id;
            break;
        case 23:
            to.wall_drop = from.wall_drop;
            break;
        case 24:
            to.rng = from.rng;
            break;
        case 25:
            to.events = from.events;
            break;
        case 26:
            to.module = from.module;
            to.module_map = from.module_map;
            break;
        default:
            break;
    }
}

// Takes value `row` from the base when its bytes at the reader's place are the base's own and
// every value its checks read was taken so too; a state decoded over its own base already
// holds it.
bool copy_unchanged(WireReader& r, size_t row, uint32_t read_again, const DecodedState& base,
                    G& g) {
    if ((ROW_READS[row] & read_again) != 0) return false;
    const auto& at = base.offsets->values;
    const size_t length = at[row + 1] - at[row];
    if (!r.same_bytes(base.bytes.subspan(at[row], length))) return false;
    if (base.game != &g) copy_value(row, *base.game, g);
    return true;
}

consteval bool rows_in_wire_order() {
    for (size_t i = 0; i < GAME_STATE_ROWS.size(); ++i)
        if (GAME_STATE_ROWS[i].position != i + 1) return false;
    return true;
}
static_assert(rows_in_wire_order());

}  // namespace

std::span<const WireRow<GameState>> game_state_wire_rows() {
    return GAME_STATE_ROWS;
}

MatchPhase read_match_phase(WireReader& r) {
    const auto tag = static_cast<MatchPhaseTag>(r.read_index(WIRE_MATCH_PHASES));
    if (r.failed()) return {};
    MatchPhase phase{tag, 0, {}};
    switch (tag) {
        case MatchPhaseTag::Countdown:
        case MatchPhaseTag::Settling:
            phase.ticks = r.read_u16();
            break;
        case MatchPhaseTag::Ending:
        case MatchPhaseTag::RoundOver:
            phase.ticks = r.read_u16();
            phase.winner = read_opt_slot(r);
            break;
        case MatchPhaseTag::MatchOver:
            phase.winner = read_opt_slot(r);
            break;
        case MatchPhaseTag::Playing:
        case MatchPhaseTag::Overtime:
            break;
    }
    return phase;
}

TrickState read_trick_state(WireReader& r) {
    const uint32_t index = r.read_index(WIRE_TRICK_STATES);
    if (r.failed()) return {};
    switch (index) {
        case 1: {
            BeltsState s;
            s.reversed = r.read_bool() ? 1 : 0;
            s.lock = r.read_u16();
            return s;
        }
        case 2: {
            PropsState s;
            s.hit = read_counted<HitProp>(r, read_hit_prop);
            s.rebuild = read_counted<PropRebuild>(r, read_rebuild);
            for (uint64_t& word : s.rubble) word = r.read_u64();
            return s;
        }
        case 3: {
            TrolleysState s;
            s.trolleys = read_counted<Trolley>(r, read_trolley);
            return s;
        }
        case 4: {
            CagesState s;
            s.lifts = read_counted<CageLift>(r, read_mover);
            s.step_off = r.read_u32();
            return s;
        }
        case 5:
            return VentsState{};
        case 6: {
            WaterState s;
            s.soaked = read_counted<int32_t>(r, read_soaked);
            return s;
        }
        default:
            return NoTrick{};
    }
}

std::expected<TrickState, DecodeError> decode_trick_state(WireReader& r) {
    TrickState s = read_trick_state(r);
    if (r.failed()) return std::unexpected(*r.error());
    return s;
}

std::expected<ModuleArena, DecodeError> decode_module_arena(WireReader& r) {
    GameState scratch;
    read_module_arena(r, scratch);
    if (r.failed()) return std::unexpected(*r.error());
    return ModuleArena{scratch.module, std::move(scratch.module_map)};
}

std::expected<void, DecodeError> decode_server_state_into(std::span<const uint8_t> bytes,
                                                          GameState& g, StateOffsets* offsets,
                                                          const DecodedState* base) {
    WireReader r(bytes);
    StateOffsets starts{};
    uint32_t read_again = 0;  // bit n - 1: value n was read, not copied
    for (size_t i = 0; i < GAME_STATE_ROWS.size(); ++i) {
        starts.values[i] = r.position();
        if (base && copy_unchanged(r, i, read_again, *base, g)) {
            // The level state's values moved with the mode state's bytes.
            if (i == MODE_STATE_ROW)
                for (size_t k = 0; k < starts.campaign.size(); ++k)
                    starts.campaign[k] =
                        base->offsets->campaign[k] - base->offsets->values[i] + starts.values[i];
            continue;
        }
        read_again |= 1u << i;
        if (i == MODE_STATE_ROW) {
            const CampaignBase level_base{base ? base->bytes : std::span<const uint8_t>{},
                                          base ? &base->offsets->campaign : nullptr};
            read_mode_state_checked(r, g, starts.campaign,
                                    base && base->game == &g ? &level_base : nullptr);
        } else {
            GAME_STATE_ROWS[i].read(r, g);
        }
        if (r.failed()) return std::unexpected(*r.error());
    }
    starts.values.back() = r.position();
    // The map and the campaign are not on the wire: the state plays the program's own copy of
    // the map it names, and the program's campaign unless it was given one.
    dunavrel_core::attach_known_custom_map(g);
    if (!g.campaign && dunavrel_core::on_campaign_level(g))
        g.campaign = dunavrel_core::program_campaign();
    g.spawns = round_spawns(g);
    // A state the step could not take is refused at the value that holds the fault; a value
    // copied from the base passed these checks there.
    if (const auto row = unsteppable_value(g, read_again))
        return std::unexpected(DecodeError{DecodeErrorKind::InvalidValue, starts.values[*row - 1]});
    if (offsets) *offsets = starts;
    return {};
}

std::expected<GameState, DecodeError> decode_server_state(std::span<const uint8_t> bytes) {
    GameState g;
    if (auto done = decode_server_state_into(bytes, g); !done) return std::unexpected(done.error());
    return g;
}

}  // namespace dunavrel_protocol
