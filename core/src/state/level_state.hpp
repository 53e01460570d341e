// The campaign part of the match state: enemies, switches, miners, waves, counters, outcome.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "core/src/state/boss_state.hpp"
#include "core/src/state/enemy_states.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/kit.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

// Gathers what a campaign level changes as it runs into one value, LevelState, which is the
// campaign alternative of the ModeState variant. The smaller records are its parts, and they name
// each other by serial, coordinates or index instead of by pointer. Each record compares member by
// member and offers fields(), a tuple of references in declaration order. No rule runs here: a
// limit such as MAX_ENEMIES holds only if the code that adds elements checks it first.
inline constexpr int MAX_ENEMIES = 24;
// The `target` of an enemy that copies or hunts no one.
inline constexpr int16_t NO_TARGET = -1;

// Enemy states more than one rule asks about.
inline constexpr auto ENEMY_STATE_HARMLESS =
    static_cast<uint8_t>(EnemyState::Ceiling);  // a ceiling dropper before it falls
// Cast to the byte type of Enemy::state, so the two compare without a cast at each use.
inline constexpr auto ENEMY_STATE_SLEEPING_MIMIC = static_cast<uint8_t>(EnemyState::Disguised);

struct Enemy {
    uint16_t origin = 0;  // 1 for an enemy born of a nest
    uint16_t parent = 0;  // serial of the nest or spawner
    int32_t x = 0;        // fixed point
    int32_t y = 0;
    uint32_t age = 0;  // ticks since spawn
    int32_t goal_col = 0;
    int32_t goal_row = 0;
    // The number that parent and SlowCell::owner_serial refer to. A position in
    // LevelState::enemies would not do, since erasing one enemy shifts those behind it.
    uint16_t serial = 0;
    uint16_t timer = 0;
    uint16_t hurt = 0;  // 40 after a hit
    uint16_t hot = 0;   // heated ticks
    uint16_t ride_cooldown = 0;
    // Signed so that -1 can stand for no target. Test for it before indexing, and know which sort
    // of enemy is being read, since the number does not say whether it names a player or a
    // trolley.
    int16_t target = NO_TARGET;  // player index; a riding stowaway's trolley
    Direction dir = Direction::Up;
    uint8_t state = 0;
    uint8_t kind = 0;  // index into the catalogue's enemy table
    uint8_t health = 0;
    friend bool operator==(const Enemy&, const Enemy&) = default;
    // As a template, the body is compiled only where fields() is called. std::tie gives
    // references, so the tuple must not outlive the enemy or a reallocation of the vector holding
    // it. The defaulted comparison picks up a new member by itself; this list does not, so add the
    // member here too, in its declared place.
    template <class Self = Enemy>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.origin, s.parent, s.x, s.y, s.age, s.goal_col, s.goal_row, s.serial,
                        s.timer, s.hurt, s.hot, s.ride_cooldown, s.target, s.dir, s.state, s.kind,
                        s.health);
    }
};

struct SwitchRecord {
    int32_t x = 0;
    int32_t y = 0;
    uint16_t return_ticks = 0;
    uint16_t flash = 0;
    uint8_t returns = 0;
    uint8_t ever_lit = 0;
    friend bool operator==(const SwitchRecord&, const SwitchRecord&) = default;
    template <class Self = SwitchRecord>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.x, s.y, s.return_ticks, s.flash, s.returns, s.ever_lit);
    }
};

// Both ends are found by coordinates, so a link does not depend on the order of
// LevelState::switches. The coordinates must equal those of the SwitchRecord exactly for a lookup
// to match.
struct DoorLink {
    int32_t door_x = 0;
    int32_t door_y = 0;
    int32_t switch_x = 0;
    int32_t switch_y = 0;
    uint16_t delay = 0;
    uint16_t elapsed = 0;
    friend bool operator==(const DoorLink&, const DoorLink&) = default;
    template <class Self = DoorLink>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.door_x, s.door_y, s.switch_x, s.switch_y, s.delay, s.elapsed);
    }
};

struct Miner {
    int32_t x = 0;  // fixed point
    int32_t y = 0;
    uint16_t stun = 0;
    uint16_t age = 0;
    uint8_t chain = 0;
    Direction heading = Direction::Down;
    uint8_t state = 0;  // 0 trapped, 1 following, 2 delivered
    friend bool operator==(const Miner&, const Miner&) = default;
    template <class Self = Miner>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.x, s.y, s.stun, s.age, s.chain, s.heading, s.state);
    }
};

struct WaveSpawn {
    int32_t x = 0;
    int32_t y = 0;
    uint8_t kind = 0;
    friend bool operator==(const WaveSpawn&, const WaveSpawn&) = default;
    template <class Self = WaveSpawn>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.x, s.y, s.kind);
    }
};

struct PendingWave {
    std::vector<WaveSpawn> spawns;
    uint16_t countdown = 0;
    // Stored apart from spawns, so removing entries from the vector leaves this count as it was.
    uint16_t total = 0;
    friend bool operator==(const PendingWave&, const PendingWave&) = default;
    template <class Self = PendingWave>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.spawns, s.countdown, s.total);
    }
};

struct SlowCell {
    int32_t x = 0;
    int32_t y = 0;
    uint16_t ticks_left = 0;
    uint16_t owner_serial = 0;  // the enemy that laid it
    friend bool operator==(const SlowCell&, const SlowCell&) = default;
    template <class Self = SlowCell>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.x, s.y, s.ticks_left, s.owner_serial);
    }
};

struct FixedPos {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const FixedPos&, const FixedPos&) = default;
    template <class Self = FixedPos>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.x, s.y);
    }
};

// The rings are plain vectors and do not drop old entries themselves. With the newest at the back,
// code that appends to a full ring has to remove the front entry. A full ring holds 200 positions
// of 8 bytes, 1600 bytes, and there are four to copy with the state.
inline constexpr int POSITION_RING_MAX = 200;

struct StrandedTicks {
    uint16_t serial = 0;
    uint16_t ticks = 0;
    friend bool operator==(const StrandedTicks&, const StrandedTicks&) = default;
    template <class Self = StrandedTicks>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.serial, s.ticks);
    }
};

// An empty cell means there is no marker. Progress is compared even then, so clearing the cell
// without zeroing progress leaves a record that differs from a fresh one.
struct ReviveMarker {
    std::optional<CellXY> cell;
    uint16_t progress = 0;
    friend bool operator==(const ReviveMarker&, const ReviveMarker&) = default;
    template <class Self = ReviveMarker>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.cell, s.progress);
    }
};

// The campaign run's values, handed over by the level start and kept unread by the tick.
struct RunValues {
    std::vector<uint8_t> bytes;
    friend bool operator==(const RunValues&, const RunValues&) = default;
    template <class Self = RunValues>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.bytes);
    }
};

// The count is separate from the active value, so clearing active does not restart ticks; both
// take part in comparison.
struct ActiveTicks {
    uint16_t active = 0;
    uint16_t ticks = 0;
    friend bool operator==(const ActiveTicks&, const ActiveTicks&) = default;
    template <class Self = ActiveTicks>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.active, s.ticks);
    }
};

// Zero is Won, not the neutral value, so an outcome must never be left to zero-initialisation.
// LevelState sets None explicitly for this reason, and a test for a finished level has to compare
// with None.
enum class LevelOutcome : uint8_t { Won = 0, Failed = 1, None = 2 };

struct LevelState {
    std::vector<Enemy> enemies;  // at most MAX_ENEMIES
    std::vector<SwitchRecord> switches;
    std::vector<DoorLink> door_links;
    std::vector<CellXY> spared_cells;
    std::vector<Miner> miners;
    std::vector<PendingWave> pending_waves;
    std::vector<SlowCell> slow_cells;
    std::array<std::vector<FixedPos>, 4> position_rings;  // newest last, at most 200 each
    std::vector<StrandedTicks> stranded_ticks;
    std::optional<BossState> boss;
    // Optional because tick 0 is a valid time; an empty value is what tells a missing time from
    // that one.
    std::optional<uint32_t> exit_opened_at;
    std::array<ReviveMarker, 4> revive_markers{};
    RunValues run_values{};
    std::array<Kit, 4> carried_kits{};  // the kit each player index brings into the level
    std::array<uint16_t, 4> slow_timers{};
    uint64_t enemies_held = 0;
    ActiveTicks exit_countdown{};
    ActiveTicks elevator{};
    std::array<uint8_t, 4> nuggets_carried{};
    std::array<uint8_t, 4> bank_timer{};
    std::array<uint8_t, 4> bank_run{};
    uint16_t level_index = 0;
    // Has the width of Enemy::serial and the fields that refer to it. Counting past 65535 returns
    // to 0, and widening this field alone would cut its values when they are stored in an enemy.
    uint16_t enemy_serial = 0;
    uint16_t no_stand_ticks = 0;
    uint16_t kills = 0;
    uint16_t deaths = 0;
    uint8_t any_player_counts = 0;
    uint8_t friendly_fire = 0;
    uint8_t exit_open = 0;
    uint8_t alt_exit_revealed = 0;
    uint8_t sample_taken = 0;
    uint8_t is_custom_level = 0;
    MapId custom_map_id{};
    uint8_t difficulty = 1;  // 0 easy, 1 normal, 2 hard
    LevelOutcome outcome = LevelOutcome::None;
    uint8_t level_players = 1;
    uint8_t lives = 0;
    uint8_t keys_found = 0;
    uint8_t keys_total = 0;
    uint8_t miners_delivered = 0;
    uint8_t miners_freed = 0;
    uint8_t miner_leader = 0;
    uint8_t targets_total = 0;
    uint8_t nuggets_banked = 0;
    uint8_t next_wave = 0;
    // The final fight's route through the level modules, one built-in arena a stage; the
    // level start leaves it all 0, which the fight reads as its default route.
    std::array<ArenaIndex, 4> module_route{};
    // Vectors compare element by element in order, so two states with the same enemies in a
    // different order are unequal.
    friend bool operator==(const LevelState&, const LevelState&) = default;
    template <class Self = LevelState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(
            s.enemies, s.switches, s.door_links, s.spared_cells, s.miners, s.pending_waves,
            s.slow_cells, s.position_rings, s.stranded_ticks, s.boss, s.exit_opened_at,
            s.revive_markers, s.run_values, s.carried_kits, s.slow_timers, s.enemies_held,
            s.exit_countdown, s.elevator, s.nuggets_carried, s.bank_timer, s.bank_run,
            s.level_index, s.enemy_serial, s.no_stand_ticks, s.kills, s.deaths, s.any_player_counts,
            s.friendly_fire, s.exit_open, s.alt_exit_revealed, s.sample_taken, s.is_custom_level,
            s.custom_map_id, s.difficulty, s.outcome, s.level_players, s.lives, s.keys_found,
            s.keys_total, s.miners_delivered, s.miners_freed, s.miner_leader, s.targets_total,
            s.nuggets_banked, s.next_wave, s.module_route);
    }
};

}  // namespace dunavrel_core
