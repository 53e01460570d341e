// The layout of every event kind (its name and where its fields sit in the 20-byte record) and
// the names that the event text gives to enumeration values.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/src/state/events.hpp"

namespace dunavrel_core {

// How a field's bytes read.
enum class EventFieldType : uint8_t {
    U8,
    Bool,
    U16,
    I32,
    // Item, Curse, Dir and Boss are one-byte enumeration numbers. They have types of their own so
    // that a reader can tell them from plain U8 numbers and pick the matching name table at the
    // end of this header.
    Item,
    Curse,
    Dir,
    Boss,
    OptSlot,  // tag (0 none, 1 some), then the slot
    Cause,    // DeathCauseKind, then the owner slot (meaningful for Flame and Collapse)
};

// The numeric value of each entry is its row in EVENT_FIELDS, so a new field must be added at the
// same position in both, and EVENT_FIELD_COUNT raised with them.
enum class EventField : uint8_t {
    Round,
    Player,
    X,
    Y,
    // FromX and FromY are a second pair of coordinates beside X and Y. Only ItemDropped and
    // GoldDropped carry them, at bytes 12 and 16.
    FromX,
    FromY,
    // Ax and Ay occupy the same bytes, 12 and 16, as FromX and FromY, but in EelSurfaced. The kind
    // has to be known before those bytes can be read.
    Ax,
    Ay,
    Item,
    Done,
    Curse,
    // Two bytes wide: in PlayerDied, which starts it at 2, the cause's kind is byte 2 and the
    // owner slot is byte 3.
    Cause,
    Points,
    Count,
    Amount,
    Bag,
    Run,
    Trolley,
    // An optional slot, so RoundOver and MatchOver can say that there is no winner. It starts at
    // byte 1, which puts the tag there and the slot in byte 2.
    Winner,
    // By and DownedBy both print as "by" but differ in the record: By is a bare slot in one byte,
    // while DownedBy is a tag and a slot in two. Reading one as the other would take the tag for a
    // slot, so they stay separate fields.
    By,
    DownedBy,
    // Typed as a plain U8, so unlike Brain it has no value names in this header.
    Kind,
    On,
    Stage,
    Dir,
    Hp,
    Brain,
    Cue,
};
// Must equal the number of entries in EventField. If it is larger than the number of rows in
// EVENT_FIELDS, the array still compiles and the missing rows get an empty name and a width of 0.
inline constexpr int EVENT_FIELD_COUNT = 28;

// What is the same for a field in every event that carries it. Where the field sits differs by
// event and is kept in EventFieldAt: Amount is byte 2 in GoldPicked but byte 1 in GoldDropped.
struct EventFieldInfo {
    std::string_view name;  // as the event text prints it
    EventFieldType type;
    // Offset plus width gives the first byte after the field, which must not pass the next field's
    // start or the record's 20 bytes. In ItemDropped, FromY starts at 16 and is 4 wide, so it ends
    // exactly at 20.
    uint8_t width;  // bytes in the record
};

// Indexed by EventField.
inline constexpr std::array<EventFieldInfo, EVENT_FIELD_COUNT> EVENT_FIELDS = {{
    {"round", EventFieldType::U16, 2},      {"player", EventFieldType::U8, 1},
    {"x", EventFieldType::I32, 4},          {"y", EventFieldType::I32, 4},
    {"from_x", EventFieldType::I32, 4},     {"from_y", EventFieldType::I32, 4},
    {"ax", EventFieldType::I32, 4},         {"ay", EventFieldType::I32, 4},
    {"item", EventFieldType::Item, 1},      {"done", EventFieldType::Bool, 1},
    {"curse", EventFieldType::Curse, 1},    {"cause", EventFieldType::Cause, 2},
    {"points", EventFieldType::I32, 4},     {"count", EventFieldType::U8, 1},
    {"amount", EventFieldType::U8, 1},      {"bag", EventFieldType::U8, 1},
    {"run", EventFieldType::U8, 1},         {"trolley", EventFieldType::U8, 1},
    {"winner", EventFieldType::OptSlot, 2}, {"by", EventFieldType::U8, 1},
    {"by", EventFieldType::OptSlot, 2},     {"kind", EventFieldType::U8, 1},
    {"on", EventFieldType::Bool, 1},        {"stage", EventFieldType::U8, 1},
    {"dir", EventFieldType::Dir, 1},        {"hp", EventFieldType::U8, 1},
    {"brain", EventFieldType::Boss, 1},     {"cue", EventFieldType::U8, 1},
}};

// A field and the record byte where it starts.
struct EventFieldAt {
    EventField field;
    // Counted from the start of the record. No layout places a field at byte 0; one-byte fields
    // begin at 1, and four-byte ones sit at multiples of 4.
    uint8_t offset;
};

// The longest layouts, ItemDropped and GoldDropped, use all five. A longer row in the constexpr
// table does not compile, because the constructor would write past the array; raise this number
// first.
inline constexpr size_t EVENT_MAX_FIELDS = 5;

// One row of the layout table. It has no default constructor, so a table with fewer rows than
// EVENT_KIND_COUNT fails to compile instead of being padded with blank rows. The order of the rows
// gets no such check from this type.
struct EventLayout {
    EventKind kind;
    std::string_view name;
    // Entries from field_count on are zero-filled and look like Round at byte 0, so go through
    // fields() instead of walking the whole array.
    std::array<EventFieldAt, EVENT_MAX_FIELDS> field_at{};
    uint8_t field_count = 0;

    constexpr EventLayout(EventKind k, std::string_view n, std::initializer_list<EventFieldAt> fs)
        : kind(k), name(n) {
        // The entries are copied because the initializer list's storage ends with the constructor
        // call. List order is kept, and field_count ends as the number of fields: 0 for an empty
        // list such as Overtime's.
        for (const EventFieldAt& f : fs) field_at[field_count++] = f;
    }
    // In the order the event text lists them.
    [[nodiscard]] constexpr std::span<const EventFieldAt> fields() const {
        // The span points into this object, so it must not outlive the layout. Those taken from
        // EVENT_LAYOUTS stay valid for the whole program.
        return {field_at.data(), field_count};
    }
};

namespace event_table_detail {
using enum EventField;

// Indexed by the discriminant.
inline constexpr std::array<EventLayout, EVENT_KIND_COUNT> EVENT_LAYOUTS = {{
    {EventKind::RoundStart, "RoundStart", {{Round, 2}}},
    {EventKind::BombPlaced, "BombPlaced", {{X, 4}, {Y, 8}}},
    {EventKind::BombKicked, "BombKicked", {{X, 4}, {Y, 8}}},
    {EventKind::BombLifted, "BombLifted", {{Player, 1}}},
    {EventKind::BombThrown, "BombThrown", {{Player, 1}}},
    {EventKind::BombLanded, "BombLanded", {{X, 4}, {Y, 8}}},
    {EventKind::PlayerStunned, "PlayerStunned", {{Player, 1}}},
    {EventKind::Paused, "Paused", {{Player, 1}}},
    {EventKind::Resumed, "Resumed", {{Player, 1}}},
    {EventKind::Explosion, "Explosion", {{X, 4}, {Y, 8}}},
    {EventKind::BlockDestroyed, "BlockDestroyed", {{X, 4}, {Y, 8}}},
    {EventKind::ItemDestroyed, "ItemDestroyed", {{X, 4}, {Y, 8}}},
    {EventKind::ItemPicked, "ItemPicked", {{Player, 1}, {Item, 2}}},
    {EventKind::PickaxeHit, "PickaxeHit", {{Player, 1}, {X, 4}, {Y, 8}, {Done, 2}}},
    {EventKind::HelmetBroken, "HelmetBroken", {{Player, 1}}},
    {EventKind::Cursed, "Cursed", {{Player, 1}, {Curse, 2}}},
    {EventKind::PlayerDied, "PlayerDied", {{Player, 1}, {Cause, 2}}},
    {EventKind::PlayerRespawned, "PlayerRespawned", {{Player, 1}}},
    {EventKind::Splashed, "Splashed", {{Player, 1}, {X, 4}, {Y, 8}}},
    {EventKind::Scored, "Scored", {{Player, 1}, {Points, 4}}},
    {EventKind::MultiKill, "MultiKill", {{Player, 1}, {Count, 2}}},
    {EventKind::ItemDropped, "ItemDropped", {{X, 4}, {Y, 8}, {FromX, 12}, {FromY, 16}, {Item, 1}}},
    {EventKind::GoldPicked, "GoldPicked", {{Player, 1}, {Amount, 2}, {Bag, 3}}},
    {EventKind::GoldBanked, "GoldBanked", {{Player, 1}, {Run, 2}}},
    {EventKind::DepositDone, "DepositDone", {{Player, 1}, {Amount, 2}}},
    {EventKind::GoldDropped,
     "GoldDropped",
     {{X, 4}, {Y, 8}, {FromX, 12}, {FromY, 16}, {Amount, 1}}},
    {EventKind::CaveIn, "CaveIn", {{X, 4}, {Y, 8}}},
    {EventKind::GoldRushStarted, "GoldRushStarted", {}},
    {EventKind::SuddenDeathStarted, "SuddenDeathStarted", {}},
    {EventKind::ZoneRevealed, "ZoneRevealed", {}},
    {EventKind::GasAdvancing, "GasAdvancing", {}},
    {EventKind::FinalZone, "FinalZone", {}},
    {EventKind::Radar, "Radar", {}},
    {EventKind::WallDropped, "WallDropped", {{X, 4}, {Y, 8}}},
    {EventKind::BarrelLit, "BarrelLit", {{X, 4}, {Y, 8}}},
    {EventKind::CrystalHit, "CrystalHit", {{X, 4}, {Y, 8}}},
    {EventKind::BeltsReversed, "BeltsReversed", {{X, 4}, {Y, 8}}},
    {EventKind::PropHit, "PropHit", {{X, 4}, {Y, 8}}},
    {EventKind::Collapse, "Collapse", {{X, 4}, {Y, 8}}},
    {EventKind::PropRebuilt, "PropRebuilt", {{X, 4}, {Y, 8}}},
    {EventKind::TrolleyDeparts, "TrolleyDeparts", {{Trolley, 1}}},
    {EventKind::BombBoarded, "BombBoarded", {{Trolley, 1}}},
    {EventKind::CageClosed, "CageClosed", {{X, 4}, {Y, 8}}},
    {EventKind::CageArrived, "CageArrived", {{X, 4}, {Y, 8}}},
    {EventKind::VentWarning, "VentWarning", {{X, 4}, {Y, 8}}},
    {EventKind::VentErupted, "VentErupted", {{X, 4}, {Y, 8}}},
    {EventKind::PlayerLaunched, "PlayerLaunched", {{Player, 1}}},
    {EventKind::BombWetted, "BombWetted", {{X, 4}, {Y, 8}}},
    {EventKind::RoundOver, "RoundOver", {{Winner, 1}}},
    {EventKind::Overtime, "Overtime", {}},
    {EventKind::TimeUp, "TimeUp", {}},
    {EventKind::MatchOver, "MatchOver", {{Winner, 1}}},
    {EventKind::PlayerDowned, "PlayerDowned", {{Player, 1}, {DownedBy, 2}}},
    {EventKind::PlayerRescued, "PlayerRescued", {{Player, 1}, {By, 2}}},
    {EventKind::ConnectionLost, "ConnectionLost", {{Player, 1}}},
    {EventKind::ConnectionBack, "ConnectionBack", {{Player, 1}}},
    {EventKind::EnemyHurt, "EnemyHurt", {{X, 4}, {Y, 8}, {Kind, 1}}},
    {EventKind::EnemyDied, "EnemyDied", {{X, 4}, {Y, 8}, {Kind, 1}, {By, 2}}},
    {EventKind::EnemyBump, "EnemyBump", {{X, 4}, {Y, 8}}},
    {EventKind::DoorPowered, "DoorPowered", {{X, 4}, {Y, 8}}},
    {EventKind::EnemySpawned, "EnemySpawned", {{X, 4}, {Y, 8}}},
    {EventKind::ExitOpened, "ExitOpened", {{X, 4}, {Y, 8}}},
    {EventKind::ExitRevealed, "ExitRevealed", {{X, 4}, {Y, 8}}},
    {EventKind::ExitCountdown, "ExitCountdown", {}},
    {EventKind::SwitchHit, "SwitchHit", {{X, 4}, {Y, 8}, {On, 1}}},
    {EventKind::DoorOpened, "DoorOpened", {{X, 4}, {Y, 8}}},
    {EventKind::PlayerRevived, "PlayerRevived", {{Player, 1}, {By, 2}}},
    {EventKind::LevelCleared, "LevelCleared", {}},
    {EventKind::LevelFailed, "LevelFailed", {}},
    {EventKind::BossStage, "BossStage", {{Stage, 1}}},
    {EventKind::BossWarning, "BossWarning", {}},
    {EventKind::BossAlert, "BossAlert", {}},
    {EventKind::BossCharge, "BossCharge", {{Dir, 1}}},
    {EventKind::BossBump, "BossBump", {}},
    {EventKind::BossExposed, "BossExposed", {}},
    {EventKind::BossHit, "BossHit", {{Hp, 1}, {X, 4}, {Y, 8}}},
    {EventKind::BossImmune, "BossImmune", {{X, 4}, {Y, 8}}},
    {EventKind::BossRock, "BossRock", {{X, 4}, {Y, 8}}},
    {EventKind::BossDied, "BossDied", {}},
    {EventKind::MinerFreed, "MinerFreed", {{X, 4}, {Y, 8}}},
    {EventKind::MinerStunned, "MinerStunned", {{X, 4}, {Y, 8}}},
    {EventKind::MinerDelivered, "MinerDelivered", {{X, 4}, {Y, 8}}},
    {EventKind::TargetDestroyed, "TargetDestroyed", {{X, 4}, {Y, 8}}},
    {EventKind::WaveWarning, "WaveWarning", {}},
    {EventKind::WaveArrived, "WaveArrived", {}},
    {EventKind::ElevatorArriving, "ElevatorArriving", {}},
    {EventKind::EnemyIgnited, "EnemyIgnited", {{X, 4}, {Y, 8}}},
    {EventKind::EnemyPlanted, "EnemyPlanted", {{X, 4}, {Y, 8}}},
    {EventKind::EnemySplit, "EnemySplit", {{X, 4}, {Y, 8}}},
    {EventKind::RayAiming, "RayAiming", {{X, 4}, {Y, 8}}},
    {EventKind::RayFired, "RayFired", {{X, 4}, {Y, 8}}},
    {EventKind::GreaseLaid, "GreaseLaid", {{X, 4}, {Y, 8}}},
    {EventKind::TermiteEating, "TermiteEating", {{X, 4}, {Y, 8}}},
    {EventKind::TermiteAte, "TermiteAte", {{X, 4}, {Y, 8}}},
    {EventKind::SpiderShadow, "SpiderShadow", {{X, 4}, {Y, 8}}},
    {EventKind::SpiderLanded, "SpiderLanded", {{X, 4}, {Y, 8}}},
    {EventKind::RailWhistle, "RailWhistle", {{X, 4}, {Y, 8}}},
    {EventKind::StowawayBoarded, "StowawayBoarded", {{X, 4}, {Y, 8}}},
    {EventKind::StowawayJumped, "StowawayJumped", {{X, 4}, {Y, 8}}},
    {EventKind::GhostVanished, "GhostVanished", {{X, 4}, {Y, 8}}},
    {EventKind::GhostAppeared, "GhostAppeared", {{X, 4}, {Y, 8}}},
    {EventKind::WhipCracked, "WhipCracked", {{X, 4}, {Y, 8}}},
    {EventKind::EnemyHeated, "EnemyHeated", {{X, 4}, {Y, 8}}},
    {EventKind::EnemyImmune, "EnemyImmune", {{X, 4}, {Y, 8}}},
    {EventKind::CloudHisses, "CloudHisses", {{X, 4}, {Y, 8}}},
    {EventKind::EelSurfaced, "EelSurfaced", {{X, 4}, {Y, 8}, {Ax, 12}, {Ay, 16}}},
    {EventKind::EelBit, "EelBit", {{X, 4}, {Y, 8}}},
    {EventKind::FrogLeaped, "FrogLeaped", {{X, 4}, {Y, 8}}},
    {EventKind::FrogSplash, "FrogSplash", {{X, 4}, {Y, 8}}},
    {EventKind::MimicWoke, "MimicWoke", {{X, 4}, {Y, 8}}},
    {EventKind::EchoAppeared, "EchoAppeared", {{X, 4}, {Y, 8}}},
    {EventKind::EchoStep, "EchoStep", {{X, 4}, {Y, 8}}},
    {EventKind::HoundGrowled, "HoundGrowled", {{X, 4}, {Y, 8}}},
    {EventKind::NestSpawning, "NestSpawning", {{X, 4}, {Y, 8}}},
    {EventKind::BossCue, "BossCue", {{Brain, 2}, {Cue, 1}, {X, 4}, {Y, 8}}},
}};
}  // namespace event_table_detail

using event_table_detail::EVENT_LAYOUTS;

// Whether a kind's layout holds the field.
[[nodiscard]] constexpr bool event_has_field(EventKind kind, EventField field) {
    // The kind's number selects the row directly, and the row's own kind is not compared. A row
    // out of order would therefore answer for the wrong event.
    const auto k = static_cast<size_t>(kind);
    // A number past the table, such as one cast from an unknown byte, has no fields, so
    // event_at_cell and event_of_player are false for it too.
    if (k >= EVENT_LAYOUTS.size()) return false;
    for (const EventFieldAt& f : EVENT_LAYOUTS[k].fields())
        if (f.field == field) return true;
    return false;
}
// The kinds that happen at a cell (their x and y), and those that name a player.
[[nodiscard]] constexpr bool event_at_cell(EventKind kind) {
    // Only X and Y count. FromX, FromY, Ax and Ay are separate fields and do not make an event
    // happen at a cell.
    return event_has_field(kind, EventField::X) && event_has_field(kind, EventField::Y);
}
// True only for the Player field. EnemyDied holds a slot in By and RoundOver may hold one in
// Winner, yet both give false. For PlayerRescued the player meant is the one in Player, not the
// one in By.
[[nodiscard]] constexpr bool event_of_player(EventKind kind) {
    return event_has_field(kind, EventField::Player);
}

// Value names of the enumerations that events carry, indexed by their numbers.
inline constexpr std::array<std::string_view, ITEM_KIND_COUNT> ITEM_KIND_NAMES = {
    "BombUp",      "FireUp", "FullFire", "SpeedUp", "Kick",   "Glove",  "Remote",
    "Pierce",      "Curse",  "Roller",   "Pickaxe", "Helmet", "Canary", "Boots",
    "BlackPowder", "Life",   "Clock",    "Sample",  "Key",
};
// The length 7 is written out here, not taken from a count constant, so a new curse needs both the
// number and a name. A reader must check that the value is below 7 before indexing.
inline constexpr std::array<std::string_view, 7> CURSE_KIND_NAMES = {
    "Slow", "Fast", "ShortFire", "NoBombs", "AutoBomb", "Reverse", "ShortFuse",
};
// The order is the meaning: a Dir byte of 2 reads as "Left".
inline constexpr std::array<std::string_view, 4> DIRECTION_NAMES = {"Up", "Down", "Left", "Right"};
// Sized by BOSS_KIND_COUNT: too many names fail to compile, while a missing one leaves an empty
// name at the end. BossCue's Brain byte indexes it, so 2 reads as "Drusa".
inline constexpr std::array<std::string_view, BOSS_KIND_COUNT> BOSS_KIND_NAMES = {
    "Perfuratriz", "Estopim",    "Drusa", "Mandibula",    "CupimRei",   "MariaFumaca",
    "MaoDoPoco",   "Salamandra", "Bagre", "FalsoCoracao", "MaeKovarna",
};
// Indexed by the first byte of a Cause field only; the second byte is the owner slot. Bytes 4 and
// 1 read as "Collapse" with owner slot 1, whereas for "Gas", number 2, the slot carries no
// meaning.
inline constexpr std::array<std::string_view, 8> DEATH_CAUSE_NAMES = {
    "Flame", "Wall", "Gas", "Quit", "Collapse", "Trolley", "Enemy", "BossMove",
};

}  // namespace dunavrel_core
