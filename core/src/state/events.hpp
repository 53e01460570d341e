// The match's event records: what happened in a step, as a 20-byte value the views and the network
// read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

// The discriminant of an event record (byte 0); the numbers are part of the wire format.
enum class EventKind : uint8_t {
    RoundStart = 0,
    BombPlaced = 1,
    BombKicked = 2,
    BombLifted = 3,
    BombThrown = 4,
    BombLanded = 5,
    PlayerStunned = 6,
    Paused = 7,
    Resumed = 8,
    Explosion = 9,
    BlockDestroyed = 10,
    ItemDestroyed = 11,
    ItemPicked = 12,
    PickaxeHit = 13,
    HelmetBroken = 14,
    Cursed = 15,
    PlayerDied = 16,
    PlayerRespawned = 17,
    Splashed = 18,
    Scored = 19,
    MultiKill = 20,
    ItemDropped = 21,
    GoldPicked = 22,
    GoldBanked = 23,
    DepositDone = 24,
    GoldDropped = 25,
    CaveIn = 26,
    GoldRushStarted = 27,
    SuddenDeathStarted = 28,
    ZoneRevealed = 29,
    GasAdvancing = 30,
    FinalZone = 31,
    Radar = 32,
    WallDropped = 33,
    BarrelLit = 34,
    CrystalHit = 35,
    BeltsReversed = 36,
    PropHit = 37,
    Collapse = 38,
    PropRebuilt = 39,
    TrolleyDeparts = 40,
    BombBoarded = 41,
    CageClosed = 42,
    CageArrived = 43,
    VentWarning = 44,
    VentErupted = 45,
    PlayerLaunched = 46,
    BombWetted = 47,
    RoundOver = 48,
    Overtime = 49,
    TimeUp = 50,
    MatchOver = 51,
    PlayerDowned = 52,
    PlayerRescued = 53,
    ConnectionLost = 54,
    ConnectionBack = 55,
    EnemyHurt = 56,
    EnemyDied = 57,
    EnemyBump = 58,
    DoorPowered = 59,
    EnemySpawned = 60,
    ExitOpened = 61,
    ExitRevealed = 62,
    ExitCountdown = 63,
    SwitchHit = 64,
    DoorOpened = 65,
    PlayerRevived = 66,
    LevelCleared = 67,
    LevelFailed = 68,
    BossStage = 69,
    BossWarning = 70,
    BossAlert = 71,
    BossCharge = 72,
    BossBump = 73,
    BossExposed = 74,
    BossHit = 75,
    BossImmune = 76,
    BossRock = 77,
    BossDied = 78,
    MinerFreed = 79,
    MinerStunned = 80,
    MinerDelivered = 81,
    TargetDestroyed = 82,
    WaveWarning = 83,
    WaveArrived = 84,
    ElevatorArriving = 85,
    EnemyIgnited = 86,
    EnemyPlanted = 87,
    EnemySplit = 88,
    RayAiming = 89,
    RayFired = 90,
    GreaseLaid = 91,
    TermiteEating = 92,
    TermiteAte = 93,
    SpiderShadow = 94,
    SpiderLanded = 95,
    RailWhistle = 96,
    StowawayBoarded = 97,
    StowawayJumped = 98,
    GhostVanished = 99,
    GhostAppeared = 100,
    WhipCracked = 101,
    EnemyHeated = 102,
    EnemyImmune = 103,
    CloudHisses = 104,
    EelSurfaced = 105,
    EelBit = 106,
    FrogLeaped = 107,
    FrogSplash = 108,
    MimicWoke = 109,
    EchoAppeared = 110,
    EchoStep = 111,
    HoundGrowled = 112,
    NestSpawning = 113,
    BossCue = 114,
};
inline constexpr int EVENT_KIND_COUNT = 115;

// Size of the encoded record.
inline constexpr size_t EVENT_BYTES = 20;

// One event of a step. Bytes 1-3 and the four i32s hold the kind's fields at the places its
// layout gives (see event_table.hpp); bytes a kind does not use stay 0. Build events through
// the named constructors, which keep that rule, and read them through the typed accessors.
struct GameEvent {
    EventKind kind = EventKind::RoundStart;
    uint8_t byte1 = 0;
    uint8_t byte2 = 0;
    uint8_t byte3 = 0;
    // Cell coordinates (column, row); x also carries the points of Scored.
    int32_t x = 0;
    int32_t y = 0;
    // The cell an item or gold came from; the aim cell (ax, ay) of EelSurfaced.
    int32_t from_x = 0;
    int32_t from_y = 0;

    friend bool operator==(const GameEvent&, const GameEvent&) = default;
    template <class Self = GameEvent>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.kind, s.byte1, s.byte2, s.byte3, s.x, s.y, s.from_x, s.from_y);
    }

    // Generic shapes; each checks that the kind has exactly that layout.
    [[nodiscard]] static GameEvent unit(EventKind kind);
    [[nodiscard]] static GameEvent at(EventKind kind, int32_t x, int32_t y);
    [[nodiscard]] static GameEvent of_player(EventKind kind, uint8_t slot);

    // Kinds with fields of their own; parameters in the kind's field order.
    [[nodiscard]] static GameEvent round_start(uint16_t round);
    [[nodiscard]] static GameEvent item_picked(uint8_t slot, ItemKind item);
    [[nodiscard]] static GameEvent pickaxe_hit(uint8_t slot, int32_t x, int32_t y, bool done);
    [[nodiscard]] static GameEvent cursed(uint8_t slot, CurseKind curse);
    // The owner is kept for Flame and Collapse only.
    [[nodiscard]] static GameEvent player_died(uint8_t slot, DeathCause cause);
    [[nodiscard]] static GameEvent splashed(uint8_t slot, int32_t x, int32_t y);
    [[nodiscard]] static GameEvent scored(uint8_t slot, int32_t points);
    [[nodiscard]] static GameEvent multi_kill(uint8_t slot, uint8_t count);
    [[nodiscard]] static GameEvent item_dropped(int32_t x, int32_t y, int32_t from_x,
                                                int32_t from_y, ItemKind item);
    [[nodiscard]] static GameEvent gold_picked(uint8_t slot, uint8_t amount, uint8_t bag);
    [[nodiscard]] static GameEvent gold_banked(uint8_t slot, uint8_t run);
    [[nodiscard]] static GameEvent deposit_done(uint8_t slot, uint8_t amount);
    [[nodiscard]] static GameEvent gold_dropped(int32_t x, int32_t y, int32_t from_x,
                                                int32_t from_y, uint8_t amount);
    [[nodiscard]] static GameEvent trolley_departs(uint8_t trolley);
    [[nodiscard]] static GameEvent bomb_boarded(uint8_t trolley);
    // A winner of none is a draw.
    [[nodiscard]] static GameEvent round_over(OptSlot winner);
    [[nodiscard]] static GameEvent match_over(OptSlot winner);
    // `by` is the player whose blast downed the victim, if any.
    [[nodiscard]] static GameEvent player_downed(uint8_t slot, OptSlot by);
    [[nodiscard]] static GameEvent player_rescued(uint8_t slot, uint8_t by);
    [[nodiscard]] static GameEvent player_revived(uint8_t slot, uint8_t by);
    // `kind` is the enemy's kind byte; `by` the credited player.
    [[nodiscard]] static GameEvent enemy_hurt(int32_t x, int32_t y, uint8_t kind);
    [[nodiscard]] static GameEvent enemy_died(int32_t x, int32_t y, uint8_t kind, uint8_t by);
    [[nodiscard]] static GameEvent switch_hit(int32_t x, int32_t y, bool on);
    [[nodiscard]] static GameEvent boss_stage(uint8_t stage);
    [[nodiscard]] static GameEvent boss_charge(Direction dir);
    [[nodiscard]] static GameEvent boss_hit(uint8_t hp, int32_t x, int32_t y);
    [[nodiscard]] static GameEvent eel_surfaced(int32_t x, int32_t y, int32_t ax, int32_t ay);
    // `cue` is a code of the boss's own.
    [[nodiscard]] static GameEvent boss_cue(BossKind brain, uint8_t cue, int32_t x, int32_t y);

    // Typed reads. Asking for a field the kind does not carry is a broken invariant.
    [[nodiscard]] uint16_t round() const;
    [[nodiscard]] uint8_t player() const;
    [[nodiscard]] ItemKind item() const;
    [[nodiscard]] bool done() const;
    [[nodiscard]] CurseKind curse() const;
    [[nodiscard]] DeathCause cause() const;
    [[nodiscard]] int32_t points() const;
    [[nodiscard]] uint8_t count() const;
    [[nodiscard]] uint8_t amount() const;
    [[nodiscard]] uint8_t bag() const;
    [[nodiscard]] uint8_t run() const;
    [[nodiscard]] uint8_t trolley() const;
    [[nodiscard]] OptSlot winner() const;
    // The optional `by` of PlayerDowned.
    [[nodiscard]] OptSlot downed_by() const;
    // The one-byte `by` of PlayerRescued, PlayerRevived and EnemyDied.
    [[nodiscard]] uint8_t by() const;
    // The `kind` field of the enemy events.
    [[nodiscard]] uint8_t enemy_kind() const;
    [[nodiscard]] bool on() const;
    [[nodiscard]] uint8_t stage() const;
    [[nodiscard]] Direction dir() const;
    [[nodiscard]] uint8_t hp() const;
    [[nodiscard]] BossKind brain() const;
    [[nodiscard]] uint8_t cue() const;
    [[nodiscard]] int32_t ax() const;
    [[nodiscard]] int32_t ay() const;
};

// The state holds these in a vector and hashes their fields: no padding, no indirection.
static_assert(sizeof(GameEvent) == EVENT_BYTES);
static_assert(std::is_trivially_copyable_v<GameEvent>);
static_assert(std::has_unique_object_representations_v<GameEvent>);

struct EventDecodeError {
    enum class Kind : uint8_t {
        TooShort,     // fewer than EVENT_BYTES bytes
        UnknownKind,  // discriminant above the last kind
        BadValue,     // an enumeration, flag or option tag out of its range
    };
    Kind kind = Kind::TooShort;
    // The byte of the record where reading stopped (the buffer size for TooShort).
    size_t offset = 0;
    friend bool operator==(const EventDecodeError&, const EventDecodeError&) = default;
};

// The 20-byte record: discriminant, bytes 1-3, then x, y, from_x, from_y as little-endian
// signed i32. Bytes the kind does not use are written as 0.
[[nodiscard]] std::array<uint8_t, EVENT_BYTES> event_bytes(const GameEvent& event);

// Reads the record in the first EVENT_BYTES bytes (any bytes after them are left to the
// caller). Unused bytes are ignored and come back as 0, so decoding is canonical.
[[nodiscard]] std::expected<GameEvent, EventDecodeError> event_from_bytes(
    std::span<const uint8_t> bytes);

// "RoundStart", ...; empty for a discriminant outside the table.
[[nodiscard]] std::string_view event_kind_name(EventKind kind);

// The debug text form, one line: the kind's name, then its fields in order as `name: value`
// between braces (`PlayerDied { player: 2, cause: Flame { owner: 3 } }`), or the name alone
// for a kind without fields (`Overtime`).
[[nodiscard]] std::string event_text(const GameEvent& event);

}  // namespace dunavrel_core
