// The player record's declared table. Each wire value fills one core field, or one group of
// fields that the core only ever sets together; a core state that the wire leaves out (a
// player on the floor has no ride, a human no bot memory) decodes as the core's own default.
#include "protocol/src/records/players.hpp"

#include <array>

#include "core/src/rules/players.hpp"
#include "core/src/rules/teams.hpp"
#include "protocol/src/records/wire_enums.hpp"

namespace dunavrel_protocol {

namespace {

using dunavrel_core::CurseKind;
using dunavrel_core::Direction;
using dunavrel_core::Ground;
using dunavrel_core::PlayerState;

inline constexpr uint32_t RIDE_VARIANTS = 2;       // 0 in a cage lift, 1 launched by a vent
inline constexpr uint32_t GOAL_KIND_WITH_DIR = 7;  // the one goal kind that carries a direction
inline constexpr uint32_t LIFT_TAP_VARIANTS = 2;   // 0 placed (with the stick's id), 1 lifted
inline constexpr uint32_t BOT_LEVELS = 4;

[[gnu::always_inline]] inline void read_dig_cell(WireReader& r, PlayerState& p) {
    if (r.read_option()) p.dig_cell = read_pair(r);
}

[[gnu::always_inline]] inline void read_respawn_cell(WireReader& r, PlayerState& p) {
    if (r.read_option()) p.respawn_cell = read_pair(r);
}

[[gnu::always_inline]] inline void read_curse(WireReader& r, PlayerState& p) {
    p.curse =
        r.read_option() ? static_cast<CurseKind>(r.read_index(WIRE_CURSE_KINDS)) : CurseKind::None;
}

// The lifted stick's id while the player holds one.
[[gnu::always_inline]] inline void read_holding(WireReader& r, PlayerState& p) {
    if (!r.read_option()) return;
    p.holding.tag = 1;
    p.holding.id = static_cast<int32_t>(r.read_u32());
}

[[gnu::always_inline]] inline void read_death(WireReader& r, PlayerState& p) {
    // Elimination keeps no killer for a cause without owner.
    if (r.read_option()) p.death_cause = read_death_cause(r, dunavrel_core::NO_KILLER);
}

[[gnu::always_inline]] inline void read_downed(WireReader& r, PlayerState& p) {
    if (!r.read_option()) return;
    p.bleed_ticks = r.read_u16();
    p.rescue_ticks = r.read_u16();
    const dunavrel_core::DeathCause cause = read_death_cause(r, dunavrel_core::NO_KILLER);
    p.down_cause = cause.kind;
    p.down_by = cause.owner;
}

// Where the player is: absent on the floor; choice 0 in a cage lift, 1 launched by a vent.
[[gnu::always_inline]] inline void read_ride(WireReader& r, PlayerState& p) {
    if (!r.read_option()) return;
    if (r.read_index(RIDE_VARIANTS) == 0) {
        p.ground = Ground::InCage;
        p.ride.ride_a = r.read_u16();
        p.ride.ride_b = r.read_u16();
        p.ride.dest_x = r.read_i32();
        p.ride.dest_y = r.read_i32();
    } else {
        p.ground = Ground::Launched;
        p.ride.dir = read_direction(r);
        p.ride.fly_left = r.read_u8();
        p.ride.fly_len = r.read_u8();
        p.ride.progress = r.read_i32();
        p.ride.flown = r.read_u8();
    }
}

// The bot memory, absent for a human; inside it the goal, absent while the bot has none.
[[gnu::always_inline]] inline void read_bot(WireReader& r, PlayerState& p) {
    if (!r.read_option()) {
        p.bot_memory.goal.kind = dunavrel_core::CONTROL_HUMAN;
        return;
    }
    if (r.read_option()) {
        dunavrel_core::BotGoal& goal = p.bot_memory.goal;
        goal.col = r.read_i32();
        goal.row = r.read_i32();
        goal.kind = static_cast<uint8_t>(r.read_index(WIRE_GOAL_KINDS));
        if (goal.kind == GOAL_KIND_WITH_DIR) goal.spare = static_cast<uint8_t>(read_direction(r));
        goal.deadline = r.read_u16();
    }
    p.bot_memory.bomb_cooldown = r.read_u8();
    p.bot_memory.last_input = r.read_u8();
}

[[gnu::always_inline]] inline void read_last_dir(WireReader& r, PlayerState& p) {
    if (r.read_option()) p.last_dir = read_direction(r);
}

// The last step's direction with the step it was taken on.
[[gnu::always_inline]] inline void read_last_move(WireReader& r, PlayerState& p) {
    if (!r.read_option()) return;
    p.last_move_dir = read_direction(r);
    p.last_move_step = r.read_u32();
}

// The glove's double-press memory, absent while idle.
[[gnu::always_inline]] inline void read_lift_tap(WireReader& r, PlayerState& p) {
    if (!r.read_option()) return;
    p.lift_tap.deadline = r.read_u32();
    if (r.read_index(LIFT_TAP_VARIANTS) == 0) {
        p.lift_tap.state = dunavrel_core::LIFT_TAP_PLACED;
        p.lift_tap.id = static_cast<int32_t>(r.read_u32());
    } else {
        p.lift_tap.state = dunavrel_core::LIFT_TAP_LIFTED;
    }
}

using Row = WireRow<PlayerState>;
using F = WireForm;
using P = PlayerState;

constexpr std::array<Row, 49> PLAYER_ROWS = {{
    {1, F::U8, 0, "slot", &read_u8_into<&P::slot>},
    {2, F::Bool, 0, "alive", &read_flag_into<&P::alive>},
    {3, F::U16, 0, "dead_ticks", &read_u16_into<&P::dead_ticks>},
    {4, F::I32, 0, "x", &read_i32_into<&P::x>},
    {5, F::I32, 0, "y", &read_i32_into<&P::y>},
    {6, F::Enum, WIRE_DIRECTIONS, "facing", &read_enum_into<&P::facing, WIRE_DIRECTIONS>},
    {7, F::Bool, 0, "moved", &read_flag_into<&P::moved>},
    {8, F::U8, 0, "bombs", &read_u8_into<&P::bombs>},
    {9, F::U8, 0, "fire", &read_u8_into<&P::fire>},
    {10, F::U8, 0, "speed", &read_u8_into<&P::speed>},
    {11, F::Bool, 0, "kick", &read_flag_into<&P::kick>},
    {12, F::Bool, 0, "glove", &read_flag_into<&P::glove>},
    {13, F::Bool, 0, "remote", &read_flag_into<&P::remote>},
    {14, F::Bool, 0, "pierce", &read_flag_into<&P::pierce>},
    {15, F::Bool, 0, "powder", &read_flag_into<&P::powder>},
    {16, F::Bool, 0, "pickaxe", &read_flag_into<&P::pickaxe>},
    {17, F::Option, 0, "dig_cell", &read_dig_cell},
    {18, F::U16, 0, "dig_ticks", &read_u16_into<&P::dig_ticks>},
    {19, F::Bool, 0, "helmet", &read_flag_into<&P::helmet>},
    {20, F::Bool, 0, "canary", &read_flag_into<&P::canary>},
    {21, F::Bool, 0, "boots", &read_flag_into<&P::boots>},
    {22, F::Option, WIRE_CURSE_KINDS, "curse", &read_curse},
    {23, F::U16, 0, "curse_ticks", &read_u16_into<&P::curse_ticks>},
    {24, F::Option, 0, "holding", &read_holding},
    {25, F::U16, 0, "stun_ticks", &read_u16_into<&P::stun_ticks>},
    {26, F::U8, 0, "wins", &read_u8_into<&P::wins>},
    {27, F::U16, 0, "respawn_ticks", &read_u16_into<&P::respawn_ticks>},
    {28, F::Option, 0, "respawn_cell", &read_respawn_cell},
    {29, F::U16, 0, "shield_ticks", &read_u16_into<&P::shield_ticks>},
    {30, F::U16, 0, "roller_ticks", &read_u16_into<&P::roller_ticks>},
    {31, F::U16, 0, "kills", &read_u16_into<&P::kills>},
    {32, F::U16, 0, "deaths", &read_u16_into<&P::deaths>},
    {33, F::U16, 0, "self_kills", &read_u16_into<&P::self_kills>},
    {34, F::U16, 0, "streak", &read_u16_into<&P::streak>},
    {35, F::U16, 0, "best_streak", &read_u16_into<&P::best_streak>},
    {36, F::U16, 0, "breath", &read_u16_into<&P::breath>},
    {37, F::U16, 0, "zone_ticks", &read_u16_into<&P::zone_ticks>},
    {38, F::Option, WIRE_DEATH_CAUSES, "death_cause", &read_death},
    {39, F::U8, 0, "team", &read_u8_into<&P::team>},
    {40, F::Option, WIRE_DEATH_CAUSES, "bleed_ticks, rescue_ticks, down_cause, down_by",
     &read_downed},
    {41, F::Bool, 0, "disconnected", &read_flag_into<&P::disconnected>},
    {42, F::Option, RIDE_VARIANTS, "ground, ride", &read_ride},
    {43, F::Option, WIRE_GOAL_KINDS, "bot_memory", &read_bot},
    {44, F::Enum, BOT_LEVELS, "bot_level", &read_enum_into<&P::bot_level, BOT_LEVELS>},
    {45, F::U8, 0, "input", &read_u8_into<&P::input>},
    {46, F::U8, 0, "prev_input", &read_u8_into<&P::prev_input>},
    {47, F::Option, WIRE_DIRECTIONS, "last_dir", &read_last_dir},
    {48, F::Option, WIRE_DIRECTIONS, "last_move_dir, last_move_step", &read_last_move},
    {49, F::Option, LIFT_TAP_VARIANTS, "lift_tap", &read_lift_tap},
}};

consteval bool rows_in_wire_order() {
    for (size_t i = 0; i < PLAYER_ROWS.size(); ++i)
        if (PLAYER_ROWS[i].position != i + 1) return false;
    return true;
}
static_assert(rows_in_wire_order());

// The core's defaults are what an absent optional value stands for.
void read_player_into(WireReader& r, PlayerState& p) {
    read_rows_inline<PLAYER_ROWS>(r, p);
}

}  // namespace

std::span<const WireRow<PlayerState>> player_wire_rows() {
    return PLAYER_ROWS;
}

std::expected<PlayerState, DecodeError> decode_player(WireReader& r) {
    PlayerState p;
    read_player_into(r, p);
    if (r.failed()) return std::unexpected(*r.error());
    return p;
}

std::expected<std::vector<PlayerState>, DecodeError> decode_player_list(WireReader& r) {
    const uint64_t count = r.read_count();
    std::vector<PlayerState> players;
    read_list_in_place(r, count, read_player_into, players);
    if (r.failed()) return std::unexpected(*r.error());
    return players;
}

}  // namespace dunavrel_protocol
