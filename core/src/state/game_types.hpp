// The per-cell, per-stick and per-player records of the match state, and the match phase.
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "core/src/state/cell.hpp"
#include "core/src/state/ground.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/questions.hpp"

namespace dunavrel_core {

// One per grid cell, same index as the cell.
struct Flame {
    uint32_t owners = 0;  // bit n: player slot n; bit 31: an enemy's dynamite
    uint16_t burn = 0;    // ticks left; 0 = no flame
    uint8_t shape = 0;    // 1 up, 2 down, 4 left, 8 right: joined neighbours; 16 a blast centre
    uint8_t last_owner = 0;
    uint8_t powder = 0;
    friend bool operator==(const Flame&, const Flame&) = default;
    template <class Self = Flame>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.owners, s.burn, s.shape, s.last_owner, s.powder);
    }
};

// Motion states of a dynamite stick; 0-3 are flying in that direction.
enum class DynamiteKind : uint8_t {
    FlyUp = 0,
    FlyDown = 1,
    FlyLeft = 2,
    FlyRight = 3,
    AtRest = 4,
    Sliding = 5,
    Held = 6,
    OnBelt = 8,
    OnTrolley = 9,
    InCage = 10,
};

inline constexpr uint8_t ENEMY_OWNER = 31;

struct Dynamite {
    // Depends on `kind`: flying, the progress 0-255 through the current cell; sliding or on a
    // belt, the direction in the low byte; held, the holder's slot; on a trolley, its index.
    int32_t variant = 0;
    uint8_t fly_left = 0;
    uint8_t fly_len = 0;
    uint8_t flown = 0;
    DynamiteKind kind = DynamiteKind::AtRest;
    int32_t id = 0;
    int32_t x = 0;  // fixed point
    int32_t y = 0;
    uint16_t fuse = 0;
    uint16_t age = 0;
    uint8_t owner = 0;  // player slot, or ENEMY_OWNER
    uint8_t power = 0;
    uint8_t pierce = 0;
    uint8_t remote = 0;
    uint8_t powder = 0;
    uint8_t barrel = 0;
    friend bool operator==(const Dynamite&, const Dynamite&) = default;
    template <class Self = Dynamite>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.variant, s.fly_left, s.fly_len, s.flown, s.kind, s.id, s.x, s.y, s.fuse,
                        s.age, s.owner, s.power, s.pierce, s.remote, s.powder, s.barrel);
    }
};

// A cell that received a killed player's power-ups, valued more by the bots until `until`.
struct CellHold {
    int32_t x = 0;
    int32_t y = 0;
    uint32_t until = 0;
    friend bool operator==(const CellHold&, const CellHold&) = default;
    template <class Self = CellHold>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.x, s.y, s.until);
    }
};

// Cage-ride and vent-hop data of a player.
struct RideBlock {
    uint16_t ride_a = 0;  // first cage ride timer
    uint16_t ride_b = 0;  // second cage ride timer
    int32_t dest_x = 0;   // destination cell
    int32_t dest_y = 0;
    uint8_t fly_left = 0;
    uint8_t fly_len = 0;
    uint8_t flown = 0;
    Direction dir = Direction::Up;
    int32_t progress = 0;  // 0-256 fixed-point units through the current cell
    friend bool operator==(const RideBlock&, const RideBlock&) = default;
    template <class Self = RideBlock>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.ride_a, s.ride_b, s.dest_x, s.dest_y, s.fly_left, s.fly_len, s.flown,
                        s.dir, s.progress);
    }
};

// The kind byte of a bot's goal doubles as the player's control byte.
inline constexpr uint8_t CONTROL_HUMAN = 254;
inline constexpr uint8_t GOAL_NONE = 255;

struct BotGoal {
    int32_t col = 0;
    int32_t row = 0;
    uint16_t deadline = 0;  // ticks left
    uint8_t kind = GOAL_NONE;
    uint8_t spare = 0;
    friend bool operator==(const BotGoal&, const BotGoal&) = default;
    template <class Self = BotGoal>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.col, s.row, s.deadline, s.kind, s.spare);
    }
};

struct BotMemory {
    BotGoal goal{};
    uint8_t bomb_cooldown = 0;
    uint8_t last_input = 0;
    uint8_t unused_a = 0;
    uint8_t unused_b = 0;
    friend bool operator==(const BotMemory&, const BotMemory&) = default;
    template <class Self = BotMemory>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.goal, s.bomb_cooldown, s.last_input, s.unused_a, s.unused_b);
    }
};

struct Holding {
    uint32_t tag = 0;  // 1: holds lifted dynamite
    int32_t id = 0;
    friend bool operator==(const Holding&, const Holding&) = default;
    template <class Self = Holding>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.tag, s.id);
    }
};

// The glove's double-press memory: state 0 placed, 1 lifted, 2 idle.
struct LiftTap {
    uint32_t state = 2;
    int32_t id = 0;
    uint32_t deadline = 0;
    friend bool operator==(const LiftTap&, const LiftTap&) = default;
    template <class Self = LiftTap>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.state, s.id, s.deadline);
    }
};

// Input byte bits.
inline constexpr uint8_t INPUT_UP = 1;
inline constexpr uint8_t INPUT_DOWN = 2;
inline constexpr uint8_t INPUT_LEFT = 4;
inline constexpr uint8_t INPUT_RIGHT = 8;
inline constexpr uint8_t INPUT_ACTION = 16;
inline constexpr uint8_t INPUT_DETONATOR = 32;

inline constexpr uint16_t BREATH_FULL = 7200;

struct PlayerState {
    std::optional<CellXY> dig_cell;
    Holding holding{};
    std::optional<CellXY> respawn_cell;
    LiftTap lift_tap{};
    Ground ground = Ground::OnFloor;
    RideBlock ride{};
    Direction last_move_dir = Direction::None;
    uint32_t last_move_step = 0;
    BotMemory bot_memory{};
    int32_t x = 0;  // fixed-point centre
    int32_t y = 0;
    DeathCause death_cause{};
    DeathCauseKind down_cause = DeathCauseKind::None;  // None: not downed
    uint8_t down_by = 0;
    uint16_t bleed_ticks = 0;
    uint16_t rescue_ticks = 0;
    uint16_t dead_ticks = 0;
    uint16_t dig_ticks = 0;
    uint16_t curse_ticks = 0;
    uint16_t stun_ticks = 0;
    uint16_t respawn_ticks = 0;
    uint16_t shield_ticks = 0;
    uint16_t roller_ticks = 0;
    uint16_t kills = 0;
    uint16_t deaths = 0;
    uint16_t self_kills = 0;
    uint16_t streak = 0;
    uint16_t best_streak = 0;
    uint16_t breath = BREATH_FULL;
    uint16_t zone_ticks = 0;
    bool alive = true;
    bool moved = false;
    uint8_t kick = 0;
    uint8_t glove = 0;
    uint8_t remote = 0;
    uint8_t pierce = 0;
    uint8_t powder = 0;
    uint8_t pickaxe = 0;
    uint8_t helmet = 0;
    uint8_t canary = 0;
    uint8_t boots = 0;
    uint8_t disconnected = 0;
    Direction facing = Direction::Down;
    BotLevel bot_level = BotLevel::Normal;
    Direction last_dir = Direction::None;
    CurseKind curse = CurseKind::None;
    uint8_t slot = 0;
    uint8_t bombs = 0;
    uint8_t fire = 0;
    uint8_t speed = 0;
    uint8_t wins = 0;
    uint8_t team = 0;
    uint8_t input = 0;
    uint8_t prev_input = 0;

    // The control byte: CONTROL_HUMAN for a player fed by the caller, anything else a bot.
    [[nodiscard]] uint8_t control() const { return bot_memory.goal.kind; }
    [[nodiscard]] bool is_human() const { return control() == CONTROL_HUMAN; }
    [[nodiscard]] bool downed() const { return down_cause != DeathCauseKind::None; }
    [[nodiscard]] bool standing() const { return alive && !downed(); }
    // Standing and on the floor: who picks things up and acts.
    [[nodiscard]] bool standing_on_floor() const { return standing() && ground == Ground::OnFloor; }

    friend bool operator==(const PlayerState&, const PlayerState&) = default;
    template <class Self = PlayerState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.dig_cell, s.holding, s.respawn_cell, s.lift_tap, s.ground, s.ride,
                        s.last_move_dir, s.last_move_step, s.bot_memory, s.x, s.y, s.death_cause,
                        s.down_cause, s.down_by, s.bleed_ticks, s.rescue_ticks, s.dead_ticks,
                        s.dig_ticks, s.curse_ticks, s.stun_ticks, s.respawn_ticks, s.shield_ticks,
                        s.roller_ticks, s.kills, s.deaths, s.self_kills, s.streak, s.best_streak,
                        s.breath, s.zone_ticks, s.alive, s.moved, s.kick, s.glove, s.remote,
                        s.pierce, s.powder, s.pickaxe, s.helmet, s.canary, s.boots, s.disconnected,
                        s.facing, s.bot_level, s.last_dir, s.curse, s.slot, s.bombs, s.fire,
                        s.speed, s.wins, s.team, s.input, s.prev_input);
    }
};

inline bool hittable(const PlayerState& p) {
    return p.ground == Ground::OnFloor || (p.ground == Ground::InCage && p.ride.ride_a != 0);
}

inline bool vulnerable(const PlayerState& p) {
    return p.alive && p.shield_ticks == 0 && hittable(p);
}

enum class MatchPhaseTag : uint8_t {
    Countdown = 0,
    Playing,
    Overtime,
    Ending,
    Settling,
    RoundOver,
    MatchOver,
};

// Phase lengths in ticks.
inline constexpr uint16_t COUNTDOWN_TICKS = 180;
inline constexpr uint16_t SETTLING_TICKS = 120;
inline constexpr uint16_t ROUND_OVER_TICKS = 180;
inline constexpr uint16_t ENDING_TICKS = 150;
inline constexpr uint32_t OVERTIME_MAX_TICKS = 3600;

// The phase with its payload: `ticks` left for Countdown, Ending, Settling and RoundOver;
// `winner` for Ending, RoundOver and MatchOver. Fields a tag does not carry stay zero.
struct MatchPhase {
    MatchPhaseTag tag = MatchPhaseTag::Countdown;
    uint16_t ticks = 0;
    OptSlot winner{};

    static constexpr MatchPhase countdown(uint16_t t) { return {MatchPhaseTag::Countdown, t, {}}; }
    static constexpr MatchPhase playing() { return {MatchPhaseTag::Playing, 0, {}}; }
    static constexpr MatchPhase overtime() { return {MatchPhaseTag::Overtime, 0, {}}; }
    static constexpr MatchPhase ending(uint16_t t, OptSlot w) {
        return {MatchPhaseTag::Ending, t, w};
    }
    static constexpr MatchPhase settling(uint16_t t) { return {MatchPhaseTag::Settling, t, {}}; }
    static constexpr MatchPhase round_over(uint16_t t, OptSlot w) {
        return {MatchPhaseTag::RoundOver, t, w};
    }
    static constexpr MatchPhase match_over(OptSlot w) { return {MatchPhaseTag::MatchOver, 0, w}; }

    friend bool operator==(const MatchPhase&, const MatchPhase&) = default;
    template <class Self = MatchPhase>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.tag, s.ticks, s.winner);
    }
};

}  // namespace dunavrel_core
