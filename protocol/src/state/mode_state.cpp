// The declared tables of the mode states. The wire names most campaign values by form only;
// their core fields are these tables' choice. Folds: an optional counter is the core's
// active/ticks pair (absent: inactive, 0 ticks); the three f32 of the campaign are its three
// per-player byte quartets (byte k of the little-endian word is player k's), read as raw
// bytes so every bit is kept; the enemy's optional parent is its origin flag and parent; the
// custom-map identity is the custom-level flag and the id.
#include "protocol/src/state/mode_state.hpp"

#include <array>

#include "core/src/campaign/campaign_run.hpp"
#include "protocol/src/records/boss.hpp"
#include "protocol/src/records/wire_enums.hpp"
#include "protocol/src/state/cells.hpp"

namespace dunavrel_protocol {

namespace {

using namespace dunavrel_core;

using F = WireForm;

constexpr uint32_t MINER_STATES = 3;
constexpr uint32_t ENEMY_STATES = 32;
constexpr uint32_t OUTCOMES = 2;  // Won, Failed; absent: none yet
// Stands for "no target" in an enemy's target value; read_enemy_target turns it into -1.
constexpr uint16_t NO_TARGET_WIRE = 0xFFFF;

// No count is read: the length is the size of the core's array. Changing that size in the core
// therefore changes how many values are taken from the wire, and shifts all that follows.
template <class T, size_t N, class ReadOne>
void read_array(WireReader& r, std::array<T, N>& out, ReadOne read_one) {
    for (T& v : out) v = read_one(r);
}

// The count comes first, then that many elements. T is named by the caller, since it can't be
// deduced from the arguments. The result is a new vector; read_counted_into is the variant for
// lists that are read over old ones.
template <class T, class ReadOne>
std::vector<T> read_counted(WireReader& r, ReadOne read_one) {
    const uint64_t count = r.read_count();
    return read_list<T>(r, count, read_one);
}

// The same into `out`, whose storage is kept: a level state read over its base reuses it.
template <class T, class ReadOne>
void read_counted_into(WireReader& r, std::vector<T>& out, ReadOne read_one) {
    const uint64_t count = r.read_count();
    read_list_into(r, count, read_one, out);
}

// This and the two functions below wrap reader methods as plain functions, so that read_array can
// be given them by name.
int32_t read_i32(WireReader& r) {
    return r.read_i32();
}
uint16_t read_u16(WireReader& r) {
    return r.read_u16();
}
uint8_t read_u8(WireReader& r) {
    return r.read_u8();
}

// Four raw bytes: one per player slot.
void read_byte_quartet(WireReader& r, std::array<uint8_t, 4>& out) {
    // A little-endian word 0x04030201 arrives as the bytes 1, 2, 3, 4 and gives out = {1, 2, 3,
    // 4}. No float is formed on the way, so a bit pattern that is a NaN can't be altered.
    for (uint8_t& b : out) b = r.read_u8();
}

// ---- deathmatch, gold rush, paint ----

void read_dm_points(WireReader& r, DeathmatchState& s) {
    // Deathmatch has this single value and so no row table; read_mode_state calls this function
    // directly.
    read_array(r, s.points, read_i32);
}

using G = GoldRushState;
// The row readers share one signature, the cursor and the state to fill, so that their addresses
// can stand in a table of rows.
void read_banked(WireReader& r, G& s) {
    read_array(r, s.banked, read_i32);
}
void read_bag(WireReader& r, G& s) {
    read_array(r, s.bag, read_u8);
}
void read_picked(WireReader& r, G& s) {
    read_array(r, s.picked, read_u16);
}
void read_spilled(WireReader& r, G& s) {
    read_array(r, s.spilled, read_u16);
}
void read_bank_ticks(WireReader& r, G& s) {
    read_array(r, s.bank_ticks, read_u8);
}
void read_bank_run(WireReader& r, G& s) {
    read_array(r, s.bank_run, read_u8);
}
void read_next_cave_in(WireReader& r, G& s) {
    s.next_cave_in = r.read_u32();
}
void read_cave_in_targets(WireReader& r, G& s) {
    s.cave_in_targets = read_counted<CellXY>(r, read_pair);
}

// The order of the rows is the order on the wire. The numbers in the first column are checked
// against it at compile time by in_wire_order, so a row put in the middle means renumbering those
// after it.
constexpr std::array<WireRow<G>, 9> GOLD_RUSH_ROWS = {{
    {1, F::Array, 0, "banked", &read_banked},
    {2, F::Array, 0, "bag", &read_bag},
    {3, F::Array, 0, "picked", &read_picked},
    {4, F::Array, 0, "spilled", &read_spilled},
    {5, F::Array, 0, "bank_ticks", &read_bank_ticks},
    {6, F::Array, 0, "bank_run", &read_bank_run},
    {7, F::U32, 0, "next_cave_in", &read_next_cave_in},
    {8, F::List, 0, "cave_in_targets", &read_cave_in_targets},
    {9, F::Bool, 0, "cave_in_warned", &read_flag_into<&G::cave_in_warned>},
}};

// An optional byte: a cell painted in that colour, or not.
PaintCell read_paint_cell(WireReader& r) {
    if (!r.read_option()) return {};
    // The leading 1 marks the cell as painted. A cell painted in colour 0 gives {1, 0}, so the
    // flag and not the colour tells it from a bare one.
    return {1, r.read_u8()};
}

using P = PaintState;
void read_painted_cells(WireReader& r, P& s) {
    s.painted_cells = read_counted<PaintCell>(r, read_paint_cell);
}
void read_pending_paint(WireReader& r, P& s) {
    s.pending_paint = read_counted<PaintCell>(r, read_paint_cell);
}
void read_painted_count(WireReader& r, P& s) {
    read_array(r, s.painted_count, read_u16);
}

constexpr std::array<WireRow<P>, 3> PAINT_ROWS = {{
    {1, F::List, 0, "painted_cells", &read_painted_cells},
    {2, F::List, 0, "pending_paint", &read_pending_paint},
    {3, F::Array, 0, "painted_count", &read_painted_count},
}};

// ---- battle royale ----

ZoneRect read_rect(WireReader& r) {
    ZoneRect z;
    // The four values have the same form, so two swapped lines would still decode without a
    // failure and merely give a wrong rectangle.
    z.x = r.read_i32();
    z.y = r.read_i32();
    z.w = r.read_i32();
    z.h = r.read_i32();
    return z;
}

ZonePhase read_zone_phase(WireReader& r) {
    // Five u32 ticks or periods come before the one u16; only the order of these lines tells the
    // u32 values apart.
    ZonePhase z;
    z.start = r.read_u32();
    z.reveal = r.read_u32();
    z.shrink_start = r.read_u32();
    z.end = r.read_u32();
    z.radar_period = r.read_u32();
    z.gas_drain = r.read_u16();
    return z;
}

// An optional tick: the tick the player went out, absent while in.
Elimination read_elimination(WireReader& r) {
    if (!r.read_option()) return {};
    // A player who went out at tick 0 gives {1, 0}; the leading 1 is what sets that apart from a
    // player still in.
    return {1, r.read_u32()};
}

using B = BattleRoyaleState;
void read_regions(WireReader& r, B& s) {
    s.regions = read_counted<ZoneRect>(r, read_rect);
}
void read_zone_rects(WireReader& r, B& s) {
    s.zone_rects = read_counted<ZoneRect>(r, read_rect);
}
void read_zone_phases(WireReader& r, B& s) {
    s.zone_phases = read_counted<ZonePhase>(r, read_zone_phase);
}
void read_eliminations(WireReader& r, B& s) {
    s.eliminations = read_counted<Elimination>(r, read_elimination);
}
void read_radar(WireReader& r, B& s) {
    // An absent radar leaves the field untouched. That is enough here because read_record starts
    // from a new state; a reader that runs over an old state has to clear first, as
    // read_exit_opened_at does.
    if (r.read_option()) s.radar = read_royale_drop(r);
}

constexpr std::array<WireRow<B>, 6> BATTLE_ROYALE_ROWS = {{
    {1, F::List, 0, "regions", &read_regions},
    {2, F::List, 0, "zone_rects", &read_zone_rects},
    {3, F::List, 0, "zone_phases", &read_zone_phases},
    {4, F::List, 0, "eliminations", &read_eliminations},
    {5, F::U8, 0, "br_team_size", &read_u8_into<&B::br_team_size>},
    {6, F::Option, 0, "radar", &read_radar},
}};

// ---- campaign: kits, enemies and the level's lists ----

constexpr std::array<WireRow<Kit>, 12> KIT_ROWS = {{
    {1, F::U8, 0, "bombs", &read_u8_into<&Kit::bombs>},
    {2, F::U8, 0, "fire", &read_u8_into<&Kit::fire>},
    {3, F::U8, 0, "speed", &read_u8_into<&Kit::speed>},
    {4, F::Bool, 0, "kick", &read_flag_into<&Kit::kick>},
    {5, F::Bool, 0, "glove", &read_flag_into<&Kit::glove>},
    {6, F::Bool, 0, "remote", &read_flag_into<&Kit::remote>},
    {7, F::Bool, 0, "pierce", &read_flag_into<&Kit::pierce>},
    {8, F::Bool, 0, "powder", &read_flag_into<&Kit::powder>},
    {9, F::Bool, 0, "pickaxe", &read_flag_into<&Kit::pickaxe>},
    {10, F::Bool, 0, "helmet", &read_flag_into<&Kit::helmet>},
    {11, F::Bool, 0, "canary", &read_flag_into<&Kit::canary>},
    {12, F::Bool, 0, "boots", &read_flag_into<&Kit::boots>},
}};

using E = Enemy;
// One wire value fills two core fields, which is why its row names both.
void read_enemy_goal(WireReader& r, E& e) {
    const CellXY goal = read_pair(r);
    e.goal_col = goal.x;
    e.goal_row = goal.y;
}
// The followed player's index as a u16, 65535 for none.
void read_enemy_target(WireReader& r, E& e) {
    const uint16_t t = r.read_u16();
    // Wire value 2 gives target 2, and 65535 gives -1.
    e.target = t == NO_TARGET_WIRE ? int16_t{-1} : static_cast<int16_t>(t);
}
void read_enemy_parent(WireReader& r, E& e) {
    // When there is no parent, origin and parent keep what the new Enemy of read_enemy holds, so
    // this reader relies on a fresh record.
    if (!r.read_option()) return;
    e.origin = 1;
    e.parent = r.read_u16();
}
void read_enemy_age(WireReader& r, E& e) {
    e.age = r.read_u32();
}

// For dir and state the bound stands twice, in the row and as the template argument of the reader;
// the two must be changed together. Rows 13 and 15 each fill two fields, so the 15 wire values set
// 17 core fields.
constexpr std::array<WireRow<E>, 15> ENEMY_ROWS = {{
    {1, F::U16, 0, "serial", &read_u16_into<&E::serial>},
    {2, F::U8, 0, "kind", &read_u8_into<&E::kind>},
    {3, F::I32, 0, "x", &read_i32_into<&E::x>},
    {4, F::I32, 0, "y", &read_i32_into<&E::y>},
    {5, F::Enum, WIRE_DIRECTIONS, "dir", &read_enum_into<&E::dir, WIRE_DIRECTIONS>},
    {6, F::U8, 0, "health", &read_u8_into<&E::health>},
    {7, F::U16, 0, "timer", &read_u16_into<&E::timer>},
    {8, F::Enum, ENEMY_STATES, "state", &read_enum_into<&E::state, ENEMY_STATES>},
    {9, F::U16, 0, "hurt", &read_u16_into<&E::hurt>},
    {10, F::U32, 0, "age", &read_enemy_age},
    {11, F::U16, 0, "hot", &read_u16_into<&E::hot>},
    {12, F::U16, 0, "ride_cooldown", &read_u16_into<&E::ride_cooldown>},
    {13, F::Record, 0, "goal_col, goal_row", &read_enemy_goal},
    {14, F::U16, 0, "target", &read_enemy_target},
    {15, F::Option, 0, "origin, parent", &read_enemy_parent},
}};

Enemy read_enemy(WireReader& r) {
    Enemy e;
    // Index 0 is a valid player, so a record whose target has not been read yet must say -1 to
    // mean none.
    e.target = -1;
    read_rows<Enemy>(r, ENEMY_ROWS, e);
    return e;
}

SwitchRecord read_switch(WireReader& r) {
    SwitchRecord s;
    s.x = r.read_i32();
    s.y = r.read_i32();
    // The core keeps this flag, and ever_lit below, as a number that is 0 or 1, hence the
    // conversion from bool.
    s.returns = r.read_bool() ? 1 : 0;
    s.return_ticks = r.read_u16();
    s.ever_lit = r.read_bool() ? 1 : 0;
    s.flash = r.read_u16();
    return s;
}

DoorLink read_door_link(WireReader& r) {
    // The door's cell comes before the switch's. All four coordinates are i32, so mixing up the
    // pairs would link the wrong cells without any decoding failure.
    DoorLink d;
    d.door_x = r.read_i32();
    d.door_y = r.read_i32();
    d.switch_x = r.read_i32();
    d.switch_y = r.read_i32();
    d.delay = r.read_u16();
    d.elapsed = r.read_u16();
    return d;
}

ReviveMarker read_revive_marker(WireReader& r) {
    // One presence tag covers both the cell and the progress. An absent marker takes no further
    // bytes, and the tag of the next slot follows at once.
    if (!r.read_option()) return {};
    ReviveMarker m;
    m.cell = read_pair(r);
    m.progress = r.read_u16();
    return m;
}

Miner read_miner(WireReader& r) {
    Miner m;
    m.x = r.read_i32();
    m.y = r.read_i32();
    m.heading = read_direction(r);
    // The state is kept as a plain byte in the core, so the bound given to read_index is the one
    // check on its range here.
    m.state = static_cast<uint8_t>(r.read_index(MINER_STATES));
    m.chain = r.read_u8();
    m.stun = r.read_u16();
    m.age = r.read_u16();
    return m;
}

WaveSpawn read_wave_spawn(WireReader& r) {
    WaveSpawn s;
    const CellXY at = read_pair(r);
    s.x = at.x;
    s.y = at.y;
    s.kind = r.read_u8();
    return s;
}

// A list inside a list element: each wave has its own count of spawns, followed by its two u16
// values. The wave is built new, so there is no old storage to reuse and read_counted serves.
PendingWave read_pending_wave(WireReader& r) {
    PendingWave w;
    w.spawns = read_counted<WaveSpawn>(r, read_wave_spawn);
    w.countdown = r.read_u16();
    w.total = r.read_u16();
    return w;
}

SlowCell read_slow_cell(WireReader& r) {
    SlowCell s;
    s.x = r.read_i32();
    s.y = r.read_i32();
    s.ticks_left = r.read_u16();
    s.owner_serial = r.read_u16();
    return s;
}

FixedPos read_fixed_pos(WireReader& r) {
    const CellXY p = read_pair(r);
    return {p.x, p.y};
}

StrandedTicks read_stranded(WireReader& r) {
    StrandedTicks s;
    s.serial = r.read_u16();
    s.ticks = r.read_u16();
    return s;
}

// An optional counter: the core's active flag with its ticks.
ActiveTicks read_active_ticks(WireReader& r) {
    if (!r.read_option()) return {};
    // A counter that is present with 0 ticks left gives {1, 0}, which is active, unlike the absent
    // one above.
    return {1, r.read_u16()};
}

using C = CampaignWire;
// The campaign readers write through c.level, a reference to the level state. They may run over a
// state decoded earlier, so a reader must replace its whole field, also when an optional value is
// absent or a list is empty; otherwise parts of the old value would survive.
void read_level_index(WireReader& r, C& c) {
    c.level.level_index = r.read_u16();
}
void read_level_players(WireReader& r, C& c) {
    c.level.level_players = r.read_u8();
}
void read_any_player_counts(WireReader& r, C& c) {
    c.level.any_player_counts = r.read_bool() ? 1 : 0;
}
void read_difficulty(WireReader& r, C& c) {
    c.level.difficulty = static_cast<uint8_t>(r.read_index(DIFFICULTY_COUNT));
}
void read_friendly_fire(WireReader& r, C& c) {
    c.level.friendly_fire = r.read_bool() ? 1 : 0;
}
void read_lives(WireReader& r, C& c) {
    c.level.lives = r.read_u8();
}
// Each kit goes through read_kit, which fills a new Kit from KIT_ROWS, so nothing of a kit held
// before is kept.
void read_carried_kits(WireReader& r, C& c) {
    read_array(r, c.level.carried_kits, read_kit);
}
void read_enemies(WireReader& r, C& c) {
    read_counted_into(r, c.level.enemies, read_enemy);
}
void read_enemy_serial(WireReader& r, C& c) {
    c.level.enemy_serial = r.read_u16();
}
// The boss record's own table, with its piece count checked against its kind (read before
// it) as the count is reached.
void read_boss(WireReader& r, C& c) {
    // Clears a boss left by the base state, since the absent case returns on the next line without
    // writing anything.
    c.level.boss.reset();
    if (!r.read_option()) return;
    // The number of rows read before the piece count. The pieces are therefore row index 14, and
    // the boss table must keep them there, with the kind among the rows before them.
    constexpr size_t PIECES_ROW = 14;
    const std::span<const WireRow<BossState>> rows = boss_wire_rows();
    BossState boss;
    read_rows<BossState>(r, rows.first(PIECES_ROW), boss);
    // The kind may not have been read after a failure, so the piece check below must not use it.
    if (r.failed()) return;
    // Taken before the count is read, so that the error points at the count itself and not at what
    // follows it.
    const size_t at = r.position();
    // A copy of the cursor looks at the count while r stays in front of it, because the second
    // group of rows reads the count again. If the look ahead fails, no error is set here: r meets
    // the same bytes in that second read and reports the failure itself.
    WireReader ahead = r;
    const uint64_t pieces = ahead.read_count();
    if (!ahead.failed() && !boss_pieces_fit(boss.kind, pieces)) {
        r.fail(DecodeErrorKind::InvalidValue, at);
        return;
    }
    read_rows<BossState>(r, rows.subspan(PIECES_ROW), boss);
    // This also runs when the second group failed. The boss may then be incomplete, and it is the
    // caller's check of r.failed() that discards it.
    c.level.boss = std::move(boss);
}
void read_keys_found(WireReader& r, C& c) {
    c.level.keys_found = r.read_u8();
}
void read_keys_total(WireReader& r, C& c) {
    c.level.keys_total = r.read_u8();
}
void read_switches(WireReader& r, C& c) {
    read_counted_into(r, c.level.switches, read_switch);
}
void read_door_links(WireReader& r, C& c) {
    read_counted_into(r, c.level.door_links, read_door_link);
}
void read_exit_open(WireReader& r, C& c) {
    c.level.exit_open = r.read_bool() ? 1 : 0;
}
void read_exit_opened_at(WireReader& r, C& c) {
    // The reset is needed when reading over a base: an exit that had been opened there would
    // otherwise keep its tick when the new state has none.
    c.level.exit_opened_at.reset();
    if (r.read_option()) c.level.exit_opened_at = r.read_u32();
}
void read_alt_exit_revealed(WireReader& r, C& c) {
    c.level.alt_exit_revealed = r.read_bool() ? 1 : 0;
}
void read_exit_countdown(WireReader& r, C& c) {
    c.level.exit_countdown = read_active_ticks(r);
}
void read_sample_taken(WireReader& r, C& c) {
    c.level.sample_taken = r.read_bool() ? 1 : 0;
}
void read_revive_markers(WireReader& r, C& c) {
    read_array(r, c.level.revive_markers, read_revive_marker);
}
void read_no_stand_ticks(WireReader& r, C& c) {
    c.level.no_stand_ticks = r.read_u16();
}
void read_spared_cells(WireReader& r, C& c) {
    read_counted_into(r, c.level.spared_cells, read_pair);
}
void read_outcome(WireReader& r, C& c) {
    // The index is read only when the tag says it is there. Both branches assign, so an outcome
    // from a base state can't linger.
    c.level.outcome =
        r.read_option() ? static_cast<LevelOutcome>(r.read_index(OUTCOMES)) : LevelOutcome::None;
}
void read_kills(WireReader& r, C& c) {
    c.level.kills = r.read_u16();
}
void read_deaths(WireReader& r, C& c) {
    c.level.deaths = r.read_u16();
}
void read_miners(WireReader& r, C& c) {
    read_counted_into(r, c.level.miners, read_miner);
}
void read_miners_delivered(WireReader& r, C& c) {
    c.level.miners_delivered = r.read_u8();
}
void read_miners_freed(WireReader& r, C& c) {
    c.level.miners_freed = r.read_u8();
}
void read_miner_leader(WireReader& r, C& c) {
    c.level.miner_leader = r.read_u8();
}
void read_targets_total(WireReader& r, C& c) {
    c.level.targets_total = r.read_u8();
}
void read_nuggets_carried(WireReader& r, C& c) {
    // Four per-player bytes in the place of one f32, which is why its row has the form F32, as do
    // the rows of bank_timer and bank_run.
    read_byte_quartet(r, c.level.nuggets_carried);
}
void read_nuggets_banked(WireReader& r, C& c) {
    c.level.nuggets_banked = r.read_u8();
}
void read_bank_timer(WireReader& r, C& c) {
    read_byte_quartet(r, c.level.bank_timer);
}
void read_level_bank_run(WireReader& r, C& c) {
    read_byte_quartet(r, c.level.bank_run);
}
void read_next_wave(WireReader& r, C& c) {
    c.level.next_wave = r.read_u8();
}
void read_pending_waves(WireReader& r, C& c) {
    read_counted_into(r, c.level.pending_waves, read_pending_wave);
}
void read_elevator(WireReader& r, C& c) {
    c.level.elevator = read_active_ticks(r);
}
void read_slow_cells(WireReader& r, C& c) {
    read_counted_into(r, c.level.slow_cells, read_slow_cell);
}
void read_slow_timers(WireReader& r, C& c) {
    read_array(r, c.level.slow_timers, read_u16);
}
void read_position_rings(WireReader& r, C& c) {
    // The number of rings is fixed by the core's type and is not sent, while each ring brings its
    // own count. An empty ring is thus a count of 0 and still has to be present.
    for (std::vector<FixedPos>& ring : c.level.position_rings)
        read_counted_into(r, ring, read_fixed_pos);
}
void read_stranded_ticks(WireReader& r, C& c) {
    read_counted_into(r, c.level.stranded_ticks, read_stranded);
}
void read_layout_variant(WireReader& r, C& c) {
    // This value goes into c itself and not into the level, as it belongs to the match state. The
    // functions that run the table hand it on through their layout_variant parameter.
    c.layout_variant = r.read_u8();
}
void read_module_route(WireReader& r, C& c) {
    for (ArenaIndex& a : c.level.module_route)
        a = static_cast<ArenaIndex>(r.read_index(WIRE_ARENAS));
}
void read_custom_map(WireReader& r, C& c) {
    // Flag and id are both cleared before the tag is read, so a level without a custom map, read
    // over one that had it, keeps neither.
    c.level.is_custom_level = 0;
    c.level.custom_map_id = {};
    if (!r.read_option()) return;
    c.level.is_custom_level = 1;
    c.level.custom_map_id.bytes = r.read_array16();
}

// A row's index is also its index in CampaignOffsets, which needs one entry more than there are
// rows: the begin of each of the 44 values and the end of the last. Adding or moving a row changes
// the meaning of those offsets too.
constexpr std::array<WireRow<C>, 44> CAMPAIGN_ROWS = {{
    {1, F::U16, 0, "level_index", &read_level_index},
    {2, F::U8, 0, "level_players", &read_level_players},
    {3, F::Bool, 0, "any_player_counts", &read_any_player_counts},
    {4, F::Enum, DIFFICULTY_COUNT, "difficulty", &read_difficulty},
    {5, F::Bool, 0, "friendly_fire", &read_friendly_fire},
    {6, F::U8, 0, "lives", &read_lives},
    {7, F::Array, 0, "carried_kits", &read_carried_kits},
    {8, F::List, 0, "enemies", &read_enemies},
    {9, F::U16, 0, "enemy_serial", &read_enemy_serial},
    {10, F::Option, 0, "boss", &read_boss},
    {11, F::U8, 0, "keys_found", &read_keys_found},
    {12, F::U8, 0, "keys_total", &read_keys_total},
    {13, F::List, 0, "switches", &read_switches},
    {14, F::List, 0, "door_links", &read_door_links},
    {15, F::Bool, 0, "exit_open", &read_exit_open},
    {16, F::Option, 0, "exit_opened_at", &read_exit_opened_at},
    {17, F::Bool, 0, "alt_exit_revealed", &read_alt_exit_revealed},
    {18, F::Option, 0, "exit_countdown", &read_exit_countdown},
    {19, F::Bool, 0, "sample_taken", &read_sample_taken},
    {20, F::Array, 0, "revive_markers", &read_revive_markers},
    {21, F::U16, 0, "no_stand_ticks", &read_no_stand_ticks},
    {22, F::List, 0, "spared_cells", &read_spared_cells},
    {23, F::Option, OUTCOMES, "outcome", &read_outcome},
    {24, F::U16, 0, "kills", &read_kills},
    {25, F::U16, 0, "deaths", &read_deaths},
    {26, F::List, 0, "miners", &read_miners},
    {27, F::U8, 0, "miners_delivered", &read_miners_delivered},
    {28, F::U8, 0, "miners_freed", &read_miners_freed},
    {29, F::U8, 0, "miner_leader", &read_miner_leader},
    {30, F::U8, 0, "targets_total", &read_targets_total},
    {31, F::F32, 0, "nuggets_carried", &read_nuggets_carried},
    {32, F::U8, 0, "nuggets_banked", &read_nuggets_banked},
    {33, F::F32, 0, "bank_timer", &read_bank_timer},
    {34, F::F32, 0, "bank_run", &read_level_bank_run},
    {35, F::U8, 0, "next_wave", &read_next_wave},
    {36, F::List, 0, "pending_waves", &read_pending_waves},
    {37, F::Option, 0, "elevator", &read_elevator},
    {38, F::List, 0, "slow_cells", &read_slow_cells},
    {39, F::Array, 0, "slow_timers", &read_slow_timers},
    {40, F::Array, 0, "position_rings", &read_position_rings},
    {41, F::List, 0, "stranded_ticks", &read_stranded_ticks},
    {42, F::U8, 0, "layout_variant (of the match state)", &read_layout_variant},
    {43, F::Array, WIRE_ARENAS, "module_route", &read_module_route},
    {44, F::Option, 0, "is_custom_level, custom_map_id", &read_custom_map},
}};

// The table is taken by reference as a template argument, which lets its contents be examined
// during compilation. Row 0 must have position 1, row 1 position 2, and so on. The numbering alone
// is compared: a row with the wrong reader but the right number passes.
template <auto& Rows>
consteval bool in_wire_order() {
    for (size_t i = 0; i < Rows.size(); ++i)
        if (Rows[i].position != i + 1) return false;
    return true;
}
static_assert(in_wire_order<GOLD_RUSH_ROWS>());
static_assert(in_wire_order<PAINT_ROWS>());
static_assert(in_wire_order<BATTLE_ROYALE_ROWS>());
static_assert(in_wire_order<KIT_ROWS>());
static_assert(in_wire_order<ENEMY_ROWS>());
static_assert(in_wire_order<CAMPAIGN_ROWS>());

template <class T, size_t N>
T read_record(WireReader& r, const std::array<WireRow<T>, N>& rows) {
    // Starts from a new value, on which readers such as read_radar depend, since they write
    // nothing when their optional value is absent.
    T value{};
    read_rows<T>(r, rows, value);
    return value;
}

}  // namespace

// The span refers to a table with static storage, so it stays valid for the whole run of the
// program. The same holds for the functions below.
std::span<const WireRow<GoldRushState>> gold_rush_wire_rows() {
    return GOLD_RUSH_ROWS;
}
std::span<const WireRow<PaintState>> paint_wire_rows() {
    return PAINT_ROWS;
}
std::span<const WireRow<BattleRoyaleState>> battle_royale_wire_rows() {
    return BATTLE_ROYALE_ROWS;
}
std::span<const WireRow<CampaignWire>> campaign_wire_rows() {
    return CAMPAIGN_ROWS;
}
std::span<const WireRow<Enemy>> enemy_wire_rows() {
    return ENEMY_ROWS;
}
std::span<const WireRow<Kit>> kit_wire_rows() {
    return KIT_ROWS;
}

// Has external linkage, unlike the readers above, and is also what read_carried_kits passes to
// read_array for its slots.
Kit read_kit(WireReader& r) {
    return read_record(r, KIT_ROWS);
}

ModeState read_mode_state(WireReader& r, uint8_t& layout_variant) {
    // Set first, so that a mode without this value, or a failed tag, reports 0 and not what the
    // caller's variable held.
    layout_variant = 0;
    const auto mode = static_cast<Mode>(r.read_index(WIRE_MODES));
    // The index of a failed read must not select a case and so start reading a payload.
    if (r.failed()) return {};
    switch (mode) {
        case Mode::Classic:
            // Classic has no values of its own; the tag is all that is consumed.
            return ClassicState{};
        case Mode::Deathmatch: {
            DeathmatchState s;
            read_dm_points(r, s);
            return s;
        }
        case Mode::GoldRush:
            return read_record(r, GOLD_RUSH_ROWS);
        case Mode::Paint: {
            // The lists come from the wire, not from the standard arena's size.
            PaintState s;
            read_rows<PaintState>(r, PAINT_ROWS, s);
            return s;
        }
        case Mode::BattleRoyale:
            return read_record(r, BATTLE_ROYALE_ROWS);
        case Mode::Campaign: {
            // The value the wire does not send (the enemies the step holds aside) is 0.
            LevelState level;
            // c refers to level and does not copy it, so what the rows write is in level when it
            // is returned. The layout variant lives in c and has to be copied out separately.
            CampaignWire c{level};
            read_rows<CampaignWire>(r, CAMPAIGN_ROWS, c);
            layout_variant = c.layout_variant;
            return level;
        }
    }
    // Reached only for a mode that none of the cases takes, as each of them returns.
    return {};
}

void read_mode_state_over(WireReader& r, ModeState& state, uint8_t& layout_variant,
                          CampaignOffsets& offsets, const CampaignBase* base) {
    // The tag is read on a copy of the cursor. If the mode is not Campaign, r still stands before
    // the tag and read_mode_state can read it again. A failed tag takes the same way, so that the
    // failure is recorded in r and not just in the copy. The offsets are not written on that path.
    WireReader ahead = r;
    const auto mode = static_cast<Mode>(ahead.read_index(WIRE_MODES));
    LevelState* level = std::get_if<LevelState>(&state);
    if (ahead.failed() || mode != Mode::Campaign) {
        state = read_mode_state(r, layout_variant);
        return;
    }
    r = ahead;
    // Every campaign value is read whole into its fields, so a value read over the one the base
    // held leaves nothing of it; the value the wire does not send stays as the base's reading
    // left it, 0.
    const bool over = base != nullptr && base->offsets != nullptr && level != nullptr;
    // Without a usable base, or with a state that is not a campaign level, the level starts new.
    // Assigning to the variant replaces its contents, so the pointer taken above is fetched again.
    if (!over) {
        state = LevelState{};
        level = &std::get<LevelState>(state);
        layout_variant = 0;
    }
    // Seeded with the caller's layout variant because its row may be skipped as unchanged. The
    // assignment at the end would otherwise replace the right value with a default.
    CampaignWire c{*level, layout_variant};
    for (size_t k = 0; k < CAMPAIGN_ROWS.size(); ++k) {
        // The new offset is stored before the base's entry of the same index is read, so offsets
        // and base->offsets must be two different objects.
        offsets[k] = r.position();
        if (over) {
            // With base offsets 40 and 43 for this row, its value is the three bytes 40 to 42 of
            // the base. If the cursor stands at the same three bytes, the value is the same and
            // the field in state is left alone. This holds only if state is what those base bytes
            // were decoded into.
            const size_t from = (*base->offsets)[k];
            const size_t to = (*base->offsets)[k + 1];
            // Both bounds are checked before use: with from above to, the unsigned difference
            // would wrap to a huge length, and subspan does not permit a range outside the bytes.
            // After a match nothing else advances the cursor, so same_bytes has to step over the
            // value itself; after a mismatch the reader below needs it unmoved.
            if (from <= to && to <= base->bytes.size() &&
                r.same_bytes(base->bytes.subspan(from, to - from)))
                continue;
        }
        CAMPAIGN_ROWS[k].read(r, c);
        // Leaves the level part old and part new, the later offsets unwritten and layout_variant
        // not updated. The caller must test the reader before using any of them.
        if (r.failed()) return;
    }
    // The end of the last value, which a later call needs as the upper bound of row index 43 when
    // this state is its base.
    offsets.back() = r.position();
    layout_variant = c.layout_variant;
}

std::expected<ModeState, DecodeError> decode_mode_state(WireReader& r) {
    // read_mode_state needs a place for this value; here it is dropped, since ModeState has no
    // field for it.
    uint8_t layout_variant = 0;
    ModeState s = read_mode_state(r, layout_variant);
    if (r.failed()) return std::unexpected(*r.error());
    return s;
}

}  // namespace dunavrel_protocol
