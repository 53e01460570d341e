// Event records: byte layout, round trips over every kind, refused bytes, text form and names.
#include "core/src/state/events.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/src/state/event_table.hpp"

using namespace dunavrel_core;

namespace {

using Bytes = std::array<uint8_t, EVENT_BYTES>;

// A record that is zero except at the listed offsets.
Bytes record(std::initializer_list<std::pair<size_t, uint8_t>> set) {
    Bytes b{};
    // Offsets that are not listed stay zero, so a comparison with such a record also proves that
    // the remaining bytes are zero.
    for (auto [at, v] : set) b[at] = v;
    return b;
}

// A valid sample value for a field type, different per field so that misplaced bytes show.
uint32_t sample_value(EventFieldType type, size_t index) {
    // The value comes back as raw bits in 32, lowest byte first, ready to be cut into the field's
    // width. Enumerations use their highest valid number, so a range check that is one too strict
    // fails.
    const auto n = static_cast<uint32_t>(index);
    switch (type) {
        case EventFieldType::U8:
            return 0xC0 + n;
        case EventFieldType::Bool:
            return 1;
        case EventFieldType::U16:
            return 0xBEEF;
        case EventFieldType::I32:
            // Negative, so the high bytes are set and a field cut short or widened without its
            // sign shows: index 1 gives -1007.
            return static_cast<uint32_t>(-1000 * static_cast<int>(n) - 7);
        case EventFieldType::Item:
            return ITEM_KIND_COUNT - 1;
        case EventFieldType::Curse:
            return 6;
        case EventFieldType::Dir:
            return 3;
        case EventFieldType::Boss:
            return BOSS_KIND_COUNT - 1;
        case EventFieldType::OptSlot:
            // An optional slot takes two bytes: tag 1 for "some" in the low byte, slot 3 in the
            // next.
            return 1 | (3u << 8);
        case EventFieldType::Cause:
            return 4 | (2u << 8);  // Collapse by slot 2
    }
    // Each type above returns on its own; this line only gives the function a value on its last
    // path.
    return 0;
}

// The clean record of a kind with every field set, and the same with junk in every unused byte.
std::pair<Bytes, Bytes> sample_records(const EventLayout& layout) {
    // Builds both records side by side from the layout table. Wherever a field lies they get the
    // same bytes; elsewhere the clean one keeps 0 and the dirty one keeps 0xA5.
    Bytes clean{};
    Bytes dirty;
    dirty.fill(0xA5);
    // Byte 0 is the discriminant in every record, outside the listed fields.
    clean[0] = dirty[0] = static_cast<uint8_t>(layout.kind);
    size_t index = 0;
    for (const EventFieldAt& f : layout.fields()) {
        const EventFieldInfo& info = EVENT_FIELDS[static_cast<size_t>(f.field)];
        // The index grows with each field, so two fields of the same type, such as a pair of
        // coordinates, get different values.
        const uint32_t v = sample_value(info.type, index++);
        // Fields are stored lowest byte first, at offsets the layout gives and with the width of
        // their type.
        for (size_t i = 0; i < info.width; ++i)
            clean[f.offset + i] = dirty[f.offset + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    return {clean, dirty};
}

// On a refused record this notes the failure and returns a default event, so the comparison in the
// caller still has something to work on.
GameEvent decode_ok(const Bytes& b) {
    auto r = event_from_bytes(b);
    EXPECT_TRUE(r.has_value());
    return r.has_value() ? *r : GameEvent{};
}

}  // namespace

// Fixes the byte layout from the encoding side, with expected bytes written out by hand. A change
// to an offset or a discriminant breaks these rows even if encoding and decoding still agree with
// each other.
TEST(EventBytes, LayoutOfNamedConstructors) {
    struct Case {
        const char* name;
        GameEvent event;
        Bytes want;
    };
    // Reading the rows: RoundStart is kind 0, so its byte 0 does not appear in the list. The y of
    // -256 is 0xFFFFFF00, so byte 8 is zero and only bytes 9 to 11 are listed. Any non-zero tag is
    // written as 1, and a slot or owner that has no meaning for the value is written as 0. The
    // item is at byte 2 when picked but at byte 1 when dropped, because the dropped record has no
    // player.
    const std::vector<Case> cases = {
        {"first round, little-endian u16", GameEvent::round_start(1), record({{2, 1}})},
        {"round high byte", GameEvent::round_start(0x1234), record({{2, 0x34}, {3, 0x12}})},
        {"draw", GameEvent::round_over(OptSlot::none()), record({{0, 48}})},
        {"win by slot 2", GameEvent::round_over(OptSlot::some(2)),
         record({{0, 48}, {1, 1}, {2, 2}})},
        {"any non-zero tag is some", GameEvent::match_over(OptSlot{7, 2}),
         record({{0, 51}, {1, 1}, {2, 2}})},
        {"flame by slot 3", GameEvent::player_died(1, {DeathCauseKind::Flame, 3}),
         record({{0, 16}, {1, 1}, {2, 0}, {3, 3}})},
        {"wall has no owner", GameEvent::player_died(1, {DeathCauseKind::Wall, 3}),
         record({{0, 16}, {1, 1}, {2, 1}})},
        {"collapse keeps its owner", GameEvent::player_died(0, {DeathCauseKind::Collapse, 2}),
         record({{0, 16}, {2, 4}, {3, 2}})},
        {"downed by nobody drops the slot", GameEvent::player_downed(1, OptSlot{0, 3}),
         record({{0, 52}, {1, 1}})},
        {"downed by slot 3", GameEvent::player_downed(1, OptSlot::some(3)),
         record({{0, 52}, {1, 1}, {2, 1}, {3, 3}})},
        {"blast on (0, 12)", GameEvent::at(EventKind::Explosion, 0, 12), record({{0, 9}, {8, 12}})},
        {"negative cells", GameEvent::at(EventKind::BombPlaced, -1, -256),
         record({{0, 1},
                 {4, 0xFF},
                 {5, 0xFF},
                 {6, 0xFF},
                 {7, 0xFF},
                 {9, 0xFF},
                 {10, 0xFF},
                 {11, 0xFF}})},
        {"points below zero", GameEvent::scored(2, -1),
         record({{0, 19}, {1, 2}, {4, 0xFF}, {5, 0xFF}, {6, 0xFF}, {7, 0xFF}})},
        {"item picked at byte 2", GameEvent::item_picked(3, ItemKind::Key),
         record({{0, 12}, {1, 3}, {2, 18}})},
        {"item dropped at byte 1", GameEvent::item_dropped(1, 2, 3, 0x01020304, ItemKind::Key),
         record({{0, 21}, {1, 18}, {4, 1}, {8, 2}, {12, 3}, {16, 4}, {17, 3}, {18, 2}, {19, 1}})},
        {"gold picked uses bytes 1-3", GameEvent::gold_picked(1, 2, 3),
         record({{0, 22}, {1, 1}, {2, 2}, {3, 3}})},
        {"boss cue: cue at 1, brain at 2", GameEvent::boss_cue(BossKind::Drusa, 7, 4, 5),
         record({{0, 114}, {1, 7}, {2, 2}, {4, 4}, {8, 5}})},
        {"eel aim in the last words", GameEvent::eel_surfaced(1, 2, 3, 4),
         record({{0, 105}, {4, 1}, {8, 2}, {12, 3}, {16, 4}})},
    };
    for (const Case& c : cases) EXPECT_EQ(event_bytes(c.event), c.want) << c.name;
}

// Decoding the dirty record must give the same event as the clean one, and encoding that event
// must give the clean bytes. Together these show that unused bytes are ignored on reading and
// written as zero.
TEST(EventBytes, EveryKindRoundTripsAndIgnoresUnusedBytes) {
    // The loop walks the table itself, so a kind missing from the table would go untested without
    // this count.
    ASSERT_EQ(EVENT_LAYOUTS.size(), static_cast<size_t>(EVENT_KIND_COUNT));
    for (const EventLayout& layout : EVENT_LAYOUTS) {
        // The records are built from the same table the test walks, so this proves that reading
        // and writing agree, not that the offsets are the intended ones; the fixed rows of the
        // layout test cover those.
        const auto [clean, dirty] = sample_records(layout);
        const GameEvent from_clean = decode_ok(clean);
        const GameEvent from_dirty = decode_ok(dirty);
        EXPECT_EQ(from_clean.kind, layout.kind) << layout.name;
        EXPECT_EQ(from_dirty, from_clean) << layout.name;
        EXPECT_EQ(event_bytes(from_dirty), clean) << layout.name;
        EXPECT_EQ(decode_ok(event_bytes(from_clean)), from_clean) << layout.name;
    }
}

// Bytes inside a field can be meaningless too: the slot behind an empty option, or the owner of a
// death that has none. A record with junk there is accepted, equals the tidy one and is written
// back tidy.
TEST(EventBytes, MeaninglessPartsOfFieldsNormalise) {
    struct Case {
        const char* name;
        Bytes with_junk;
        Bytes canonical;
    };
    // In the draw, tag 0 at byte 1 makes the 9 at byte 2 irrelevant. In the gas death, cause 2
    // carries no owner, so the 9 at byte 3 is dropped.
    const std::vector<Case> cases = {
        {"slot of a draw", record({{0, 48}, {2, 9}}), record({{0, 48}})},
        {"slot of downed by nobody", record({{0, 52}, {1, 1}, {3, 9}}), record({{0, 52}, {1, 1}})},
        {"owner of a gas death", record({{0, 16}, {2, 2}, {3, 9}}), record({{0, 16}, {2, 2}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode_ok(c.with_junk), decode_ok(c.canonical)) << c.name;
        EXPECT_EQ(event_bytes(decode_ok(c.with_junk)), c.canonical) << c.name;
    }
}

// The second part of the expected error depends on its kind: the length received for a record that
// is too short, the offset of the offending byte otherwise.
TEST(EventBytes, RefusesBadRecords) {
    using K = EventDecodeError::Kind;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        EventDecodeError want;
    };
    // Gives a full-length record as a vector, so that it can share the table with the records that
    // are too short.
    auto full = [](std::initializer_list<std::pair<size_t, uint8_t>> set) {
        const Bytes b = record(set);
        return std::vector<uint8_t>(b.begin(), b.end());
    };
    // Most values here are the first past their range: 115 for kinds, 19 for items, 7 for curses,
    // 11 for bosses, 8 for causes. Direction 255 is Direction::None, which an event can hold in
    // memory but a record may not. An option tag of 2 is refused too, although the constructors
    // take any non-zero tag as "some".
    const std::vector<Case> cases = {
        {"empty", {}, {K::TooShort, 0}},
        {"one byte short", std::vector<uint8_t>(19, 0), {K::TooShort, 19}},
        {"discriminant 115", full({{0, 115}}), {K::UnknownKind, 0}},
        {"discriminant 255", full({{0, 255}}), {K::UnknownKind, 0}},
        {"item 19 at byte 2", full({{0, 12}, {2, 19}}), {K::BadValue, 2}},
        {"item 19 at byte 1", full({{0, 21}, {1, 19}}), {K::BadValue, 1}},
        {"curse 7", full({{0, 15}, {2, 7}}), {K::BadValue, 2}},
        {"no direction", full({{0, 72}, {1, 255}}), {K::BadValue, 1}},
        {"boss 11", full({{0, 114}, {2, 11}}), {K::BadValue, 2}},
        {"flag 2", full({{0, 64}, {1, 2}}), {K::BadValue, 1}},
        {"option tag 2", full({{0, 48}, {1, 2}}), {K::BadValue, 1}},
        {"death cause 8", full({{0, 16}, {2, 8}}), {K::BadValue, 2}},
    };
    for (const Case& c : cases) {
        const auto r = event_from_bytes(c.bytes);
        // The error may be read only when there is no value, so an accepted record ends the test
        // here.
        ASSERT_FALSE(r.has_value()) << c.name;
        EXPECT_EQ(r.error(), c.want) << c.name;
    }
}

// Bytes after the first 20 are neither an error nor part of the event, so a caller may hand over a
// buffer that goes on behind the record.
TEST(EventBytes, ReadsOnlyTheFirstRecordOfALongerBuffer) {
    const Bytes b = event_bytes(GameEvent::of_player(EventKind::Paused, 2));
    std::vector<uint8_t> stream(b.begin(), b.end());
    stream.push_back(0xFF);
    const auto r = event_from_bytes(stream);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, GameEvent::of_player(EventKind::Paused, 2));
}

// Every kind, in discriminant order, with the names and order of its fields; the texts are
// written out here rather than derived from the layout table, so a misnamed or misplaced field
// in the table shows.
TEST(EventText, EveryKindInDiscriminantOrder) {
    struct Case {
        GameEvent event;
        const char* want;
    };
    // A row's position is its kind's discriminant. Rows built with at() use that number as x and
    // its negative as y, so Explosion, kind 9, has x 9 and y -9; swapped coordinates or a lost
    // sign then change the text. A new kind needs its row at its own position, not at the end.
    const std::vector<Case> cases = {
        {GameEvent::round_start(300), "RoundStart { round: 300 }"},
        {GameEvent::at(EventKind::BombPlaced, 1, -1), "BombPlaced { x: 1, y: -1 }"},
        {GameEvent::at(EventKind::BombKicked, 2, -2), "BombKicked { x: 2, y: -2 }"},
        {GameEvent::of_player(EventKind::BombLifted, 3), "BombLifted { player: 3 }"},
        {GameEvent::of_player(EventKind::BombThrown, 0), "BombThrown { player: 0 }"},
        {GameEvent::at(EventKind::BombLanded, 5, -5), "BombLanded { x: 5, y: -5 }"},
        {GameEvent::of_player(EventKind::PlayerStunned, 2), "PlayerStunned { player: 2 }"},
        {GameEvent::of_player(EventKind::Paused, 3), "Paused { player: 3 }"},
        {GameEvent::of_player(EventKind::Resumed, 0), "Resumed { player: 0 }"},
        {GameEvent::at(EventKind::Explosion, 9, -9), "Explosion { x: 9, y: -9 }"},
        {GameEvent::at(EventKind::BlockDestroyed, 10, -10), "BlockDestroyed { x: 10, y: -10 }"},
        {GameEvent::at(EventKind::ItemDestroyed, 11, -11), "ItemDestroyed { x: 11, y: -11 }"},
        {GameEvent::item_picked(0, ItemKind::BlackPowder),
         "ItemPicked { player: 0, item: BlackPowder }"},
        {GameEvent::pickaxe_hit(1, 13, -13, true),
         "PickaxeHit { player: 1, x: 13, y: -13, done: true }"},
        {GameEvent::of_player(EventKind::HelmetBroken, 2), "HelmetBroken { player: 2 }"},
        {GameEvent::cursed(1, CurseKind::ShortFuse), "Cursed { player: 1, curse: ShortFuse }"},
        {GameEvent::player_died(0, {DeathCauseKind::Flame, 2}),
         "PlayerDied { player: 0, cause: Flame { owner: 2 } }"},
        {GameEvent::of_player(EventKind::PlayerRespawned, 1), "PlayerRespawned { player: 1 }"},
        {GameEvent::splashed(2, 18, -18), "Splashed { player: 2, x: 18, y: -18 }"},
        {GameEvent::scored(3, -19), "Scored { player: 3, points: -19 }"},
        {GameEvent::multi_kill(0, 3), "MultiKill { player: 0, count: 3 }"},
        {GameEvent::item_dropped(21, -21, 22, -22, ItemKind::Key),
         "ItemDropped { x: 21, y: -21, from_x: 22, from_y: -22, item: Key }"},
        {GameEvent::gold_picked(2, 5, 9), "GoldPicked { player: 2, amount: 5, bag: 9 }"},
        {GameEvent::gold_banked(3, 4), "GoldBanked { player: 3, run: 4 }"},
        {GameEvent::deposit_done(0, 12), "DepositDone { player: 0, amount: 12 }"},
        {GameEvent::gold_dropped(25, -25, 26, -26, 6),
         "GoldDropped { x: 25, y: -25, from_x: 26, from_y: -26, amount: 6 }"},
        {GameEvent::at(EventKind::CaveIn, 26, -26), "CaveIn { x: 26, y: -26 }"},
        {GameEvent::unit(EventKind::GoldRushStarted), "GoldRushStarted"},
        {GameEvent::unit(EventKind::SuddenDeathStarted), "SuddenDeathStarted"},
        {GameEvent::unit(EventKind::ZoneRevealed), "ZoneRevealed"},
        {GameEvent::unit(EventKind::GasAdvancing), "GasAdvancing"},
        {GameEvent::unit(EventKind::FinalZone), "FinalZone"},
        {GameEvent::unit(EventKind::Radar), "Radar"},
        {GameEvent::at(EventKind::WallDropped, 33, -33), "WallDropped { x: 33, y: -33 }"},
        {GameEvent::at(EventKind::BarrelLit, 34, -34), "BarrelLit { x: 34, y: -34 }"},
        {GameEvent::at(EventKind::CrystalHit, 35, -35), "CrystalHit { x: 35, y: -35 }"},
        {GameEvent::at(EventKind::BeltsReversed, 36, -36), "BeltsReversed { x: 36, y: -36 }"},
        {GameEvent::at(EventKind::PropHit, 37, -37), "PropHit { x: 37, y: -37 }"},
        {GameEvent::at(EventKind::Collapse, 38, -38), "Collapse { x: 38, y: -38 }"},
        {GameEvent::at(EventKind::PropRebuilt, 39, -39), "PropRebuilt { x: 39, y: -39 }"},
        {GameEvent::trolley_departs(1), "TrolleyDeparts { trolley: 1 }"},
        {GameEvent::bomb_boarded(2), "BombBoarded { trolley: 2 }"},
        {GameEvent::at(EventKind::CageClosed, 42, -42), "CageClosed { x: 42, y: -42 }"},
        {GameEvent::at(EventKind::CageArrived, 43, -43), "CageArrived { x: 43, y: -43 }"},
        {GameEvent::at(EventKind::VentWarning, 44, -44), "VentWarning { x: 44, y: -44 }"},
        {GameEvent::at(EventKind::VentErupted, 45, -45), "VentErupted { x: 45, y: -45 }"},
        {GameEvent::of_player(EventKind::PlayerLaunched, 2), "PlayerLaunched { player: 2 }"},
        {GameEvent::at(EventKind::BombWetted, 47, -47), "BombWetted { x: 47, y: -47 }"},
        {GameEvent::round_over(OptSlot::none()), "RoundOver { winner: None }"},
        {GameEvent::unit(EventKind::Overtime), "Overtime"},
        {GameEvent::unit(EventKind::TimeUp), "TimeUp"},
        {GameEvent::match_over(OptSlot::some(1)), "MatchOver { winner: Some(1) }"},
        {GameEvent::player_downed(2, OptSlot::none()), "PlayerDowned { player: 2, by: None }"},
        {GameEvent::player_rescued(2, 3), "PlayerRescued { player: 2, by: 3 }"},
        {GameEvent::of_player(EventKind::ConnectionLost, 2), "ConnectionLost { player: 2 }"},
        {GameEvent::of_player(EventKind::ConnectionBack, 3), "ConnectionBack { player: 3 }"},
        {GameEvent::enemy_hurt(56, -56, 7), "EnemyHurt { x: 56, y: -56, kind: 7 }"},
        {GameEvent::enemy_died(57, -57, 8, 1), "EnemyDied { x: 57, y: -57, kind: 8, by: 1 }"},
        {GameEvent::at(EventKind::EnemyBump, 58, -58), "EnemyBump { x: 58, y: -58 }"},
        {GameEvent::at(EventKind::DoorPowered, 59, -59), "DoorPowered { x: 59, y: -59 }"},
        {GameEvent::at(EventKind::EnemySpawned, 60, -60), "EnemySpawned { x: 60, y: -60 }"},
        {GameEvent::at(EventKind::ExitOpened, 61, -61), "ExitOpened { x: 61, y: -61 }"},
        {GameEvent::at(EventKind::ExitRevealed, 62, -62), "ExitRevealed { x: 62, y: -62 }"},
        {GameEvent::unit(EventKind::ExitCountdown), "ExitCountdown"},
        {GameEvent::switch_hit(64, -64, false), "SwitchHit { x: 64, y: -64, on: false }"},
        {GameEvent::at(EventKind::DoorOpened, 65, -65), "DoorOpened { x: 65, y: -65 }"},
        {GameEvent::player_revived(0, 3), "PlayerRevived { player: 0, by: 3 }"},
        {GameEvent::unit(EventKind::LevelCleared), "LevelCleared"},
        {GameEvent::unit(EventKind::LevelFailed), "LevelFailed"},
        {GameEvent::boss_stage(2), "BossStage { stage: 2 }"},
        {GameEvent::unit(EventKind::BossWarning), "BossWarning"},
        {GameEvent::unit(EventKind::BossAlert), "BossAlert"},
        {GameEvent::boss_charge(Direction::Left), "BossCharge { dir: Left }"},
        {GameEvent::unit(EventKind::BossBump), "BossBump"},
        {GameEvent::unit(EventKind::BossExposed), "BossExposed"},
        {GameEvent::boss_hit(9, 75, -75), "BossHit { hp: 9, x: 75, y: -75 }"},
        {GameEvent::at(EventKind::BossImmune, 76, -76), "BossImmune { x: 76, y: -76 }"},
        {GameEvent::at(EventKind::BossRock, 77, -77), "BossRock { x: 77, y: -77 }"},
        {GameEvent::unit(EventKind::BossDied), "BossDied"},
        {GameEvent::at(EventKind::MinerFreed, 79, -79), "MinerFreed { x: 79, y: -79 }"},
        {GameEvent::at(EventKind::MinerStunned, 80, -80), "MinerStunned { x: 80, y: -80 }"},
        {GameEvent::at(EventKind::MinerDelivered, 81, -81), "MinerDelivered { x: 81, y: -81 }"},
        {GameEvent::at(EventKind::TargetDestroyed, 82, -82), "TargetDestroyed { x: 82, y: -82 }"},
        {GameEvent::unit(EventKind::WaveWarning), "WaveWarning"},
        {GameEvent::unit(EventKind::WaveArrived), "WaveArrived"},
        {GameEvent::unit(EventKind::ElevatorArriving), "ElevatorArriving"},
        {GameEvent::at(EventKind::EnemyIgnited, 86, -86), "EnemyIgnited { x: 86, y: -86 }"},
        {GameEvent::at(EventKind::EnemyPlanted, 87, -87), "EnemyPlanted { x: 87, y: -87 }"},
        {GameEvent::at(EventKind::EnemySplit, 88, -88), "EnemySplit { x: 88, y: -88 }"},
        {GameEvent::at(EventKind::RayAiming, 89, -89), "RayAiming { x: 89, y: -89 }"},
        {GameEvent::at(EventKind::RayFired, 90, -90), "RayFired { x: 90, y: -90 }"},
        {GameEvent::at(EventKind::GreaseLaid, 91, -91), "GreaseLaid { x: 91, y: -91 }"},
        {GameEvent::at(EventKind::TermiteEating, 92, -92), "TermiteEating { x: 92, y: -92 }"},
        {GameEvent::at(EventKind::TermiteAte, 93, -93), "TermiteAte { x: 93, y: -93 }"},
        {GameEvent::at(EventKind::SpiderShadow, 94, -94), "SpiderShadow { x: 94, y: -94 }"},
        {GameEvent::at(EventKind::SpiderLanded, 95, -95), "SpiderLanded { x: 95, y: -95 }"},
        {GameEvent::at(EventKind::RailWhistle, 96, -96), "RailWhistle { x: 96, y: -96 }"},
        {GameEvent::at(EventKind::StowawayBoarded, 97, -97), "StowawayBoarded { x: 97, y: -97 }"},
        {GameEvent::at(EventKind::StowawayJumped, 98, -98), "StowawayJumped { x: 98, y: -98 }"},
        {GameEvent::at(EventKind::GhostVanished, 99, -99), "GhostVanished { x: 99, y: -99 }"},
        {GameEvent::at(EventKind::GhostAppeared, 100, -100), "GhostAppeared { x: 100, y: -100 }"},
        {GameEvent::at(EventKind::WhipCracked, 101, -101), "WhipCracked { x: 101, y: -101 }"},
        {GameEvent::at(EventKind::EnemyHeated, 102, -102), "EnemyHeated { x: 102, y: -102 }"},
        {GameEvent::at(EventKind::EnemyImmune, 103, -103), "EnemyImmune { x: 103, y: -103 }"},
        {GameEvent::at(EventKind::CloudHisses, 104, -104), "CloudHisses { x: 104, y: -104 }"},
        {GameEvent::eel_surfaced(105, -105, 106, -106),
         "EelSurfaced { x: 105, y: -105, ax: 106, ay: -106 }"},
        {GameEvent::at(EventKind::EelBit, 106, -106), "EelBit { x: 106, y: -106 }"},
        {GameEvent::at(EventKind::FrogLeaped, 107, -107), "FrogLeaped { x: 107, y: -107 }"},
        {GameEvent::at(EventKind::FrogSplash, 108, -108), "FrogSplash { x: 108, y: -108 }"},
        {GameEvent::at(EventKind::MimicWoke, 109, -109), "MimicWoke { x: 109, y: -109 }"},
        {GameEvent::at(EventKind::EchoAppeared, 110, -110), "EchoAppeared { x: 110, y: -110 }"},
        {GameEvent::at(EventKind::EchoStep, 111, -111), "EchoStep { x: 111, y: -111 }"},
        {GameEvent::at(EventKind::HoundGrowled, 112, -112), "HoundGrowled { x: 112, y: -112 }"},
        {GameEvent::at(EventKind::NestSpawning, 113, -113), "NestSpawning { x: 113, y: -113 }"},
        {GameEvent::boss_cue(BossKind::FalsoCoracao, 9, 7, 4),
         "BossCue { brain: FalsoCoracao, cue: 9, x: 7, y: 4 }"},
    };
    // Checked before the loop, because a kind without a row would otherwise pass unnoticed.
    ASSERT_EQ(cases.size(), static_cast<size_t>(EVENT_KIND_COUNT));
    for (size_t k = 0; k < cases.size(); ++k) {
        // Catches a row out of order, which would still print its own text correctly.
        EXPECT_EQ(static_cast<size_t>(cases[k].event.kind), k) << cases[k].want;
        EXPECT_EQ(event_text(cases[k].event), cases[k].want);
    }
}

// Each value of the enumerations that payloads carry, by its number.
TEST(EventText, EnumerationsInsidePayloads) {
    // The position in each list is the number stored in a record: BombUp is 0 and Key, the last,
    // is 18. Changing the order of an enumeration therefore breaks this test, as it would change
    // the meaning of stored bytes.
    const std::vector<std::string> items = {
        "BombUp",      "FireUp", "FullFire", "SpeedUp", "Kick",   "Glove",  "Remote",
        "Pierce",      "Curse",  "Roller",   "Pickaxe", "Helmet", "Canary", "Boots",
        "BlackPowder", "Life",   "Clock",    "Sample",  "Key",
    };
    ASSERT_EQ(items.size(), static_cast<size_t>(ITEM_KIND_COUNT));
    // Every item is put through the same kind of event, so the item's name is the only part of the
    // text that changes.
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(event_text(GameEvent::item_picked(1, static_cast<ItemKind>(i))),
                  "ItemPicked { player: 1, item: " + items[i] + " }");

    // Numbers 0 to 6; the value for no curse lies outside this run and prints as a number.
    const std::vector<std::string> curses = {"Slow",     "Fast",    "ShortFire", "NoBombs",
                                             "AutoBomb", "Reverse", "ShortFuse"};
    for (size_t i = 0; i < curses.size(); ++i)
        EXPECT_EQ(event_text(GameEvent::cursed(0, static_cast<CurseKind>(i))),
                  "Cursed { player: 0, curse: " + curses[i] + " }");

    const std::vector<std::string> dirs = {"Up", "Down", "Left", "Right"};
    for (size_t i = 0; i < dirs.size(); ++i)
        EXPECT_EQ(event_text(GameEvent::boss_charge(static_cast<Direction>(i))),
                  "BossCharge { dir: " + dirs[i] + " }");

    const std::vector<std::string> bosses = {
        "Perfuratriz", "Estopim",    "Drusa", "Mandibula",    "CupimRei",   "MariaFumaca",
        "MaoDoPoco",   "Salamandra", "Bagre", "FalsoCoracao", "MaeKovarna",
    };
    // A boss added to the enumeration without a name here fails at this line, before the loop.
    ASSERT_EQ(bosses.size(), static_cast<size_t>(BOSS_KIND_COUNT));
    for (size_t i = 0; i < bosses.size(); ++i)
        EXPECT_EQ(event_text(GameEvent::boss_cue(static_cast<BossKind>(i), 0, 0, 0)),
                  "BossCue { brain: " + bosses[i] + ", cue: 0, x: 0, y: 0 }");

    // Only Flame and Collapse carry their owner.
    const std::vector<std::string> causes = {
        "Flame { owner: 3 }",    "Wall",    "Gas",   "Quit",
        "Collapse { owner: 3 }", "Trolley", "Enemy", "BossMove",
    };
    // Slot 3 is passed for all eight causes, so a text without an owner shows that the slot was
    // dropped and not merely absent.
    for (size_t i = 0; i < causes.size(); ++i)
        EXPECT_EQ(event_text(GameEvent::player_died(1, {static_cast<DeathCauseKind>(i), 3})),
                  "PlayerDied { player: 1, cause: " + causes[i] + " }");
}

// Covers the ends of the ranges and the difference between none and zero: an owner in slot 0 is
// still printed, a missing winner is None, and the lowest 32-bit number keeps its sign.
TEST(EventText, OptionsAndOwnersAndOutOfRangeValues) {
    struct Case {
        GameEvent event;
        const char* want;
    };
    // 65535 is the largest round that fits in its two bytes. The last three rows hold the "none"
    // value of their enumeration; the printer has no name for it and falls back to 255, where the
    // decoder would refuse the byte.
    const std::vector<Case> cases = {
        {GameEvent::round_over(OptSlot::some(2)), "RoundOver { winner: Some(2) }"},
        {GameEvent::match_over(OptSlot::none()), "MatchOver { winner: None }"},
        {GameEvent::player_downed(1, OptSlot::some(3)), "PlayerDowned { player: 1, by: Some(3) }"},
        {GameEvent::player_died(3, {DeathCauseKind::Collapse, 0}),
         "PlayerDied { player: 3, cause: Collapse { owner: 0 } }"},
        {GameEvent::player_died(1, {DeathCauseKind::Gas, 2}),
         "PlayerDied { player: 1, cause: Gas }"},
        {GameEvent::at(EventKind::Explosion, 3, 5), "Explosion { x: 3, y: 5 }"},
        {GameEvent::round_start(65535), "RoundStart { round: 65535 }"},
        {GameEvent::scored(0, INT32_MIN), "Scored { player: 0, points: -2147483648 }"},
        // Values no decoded record can hold still print, as numbers.
        {GameEvent::boss_charge(Direction::None), "BossCharge { dir: 255 }"},
        {GameEvent::cursed(0, CurseKind::None), "Cursed { player: 0, curse: 255 }"},
        {GameEvent::player_died(0, DeathCause{}), "PlayerDied { player: 0, cause: 255 }"},
    };
    for (const Case& c : cases) EXPECT_EQ(event_text(c.event), c.want);
}

// The two questions are independent: a pickaxe hit has both a cell and a player, a round start
// neither. What counts is the fields of the kind, so TrolleyDeparts, whose number is a trolley, is
// not an event of a player.
TEST(EventTable, KindsThatCarryACellOrAPlayer) {
    struct Case {
        EventKind kind;
        bool at_cell;
        bool of_player;
    };
    // Kind 200 lies past the last one, 114, and must answer no to both instead of reading beyond
    // the table.
    const Case cases[] = {
        {EventKind::RoundStart, false, false},     {EventKind::BombPlaced, true, false},
        {EventKind::PlayerDied, false, true},      {EventKind::PickaxeHit, true, true},
        {EventKind::Splashed, true, true},         {EventKind::ItemDropped, true, false},
        {EventKind::TrolleyDeparts, false, false}, {EventKind::EelSurfaced, true, false},
        {EventKind::BossHit, true, false},         {EventKind::BossCue, true, false},
        {EventKind::ConnectionLost, false, true},  {static_cast<EventKind>(200), false, false},
    };
    for (const Case& c : cases) {
        // Adds the kind's number to a failure of either check below.
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(event_at_cell(c.kind), c.at_cell);
        EXPECT_EQ(event_of_player(c.kind), c.of_player);
    }
}

// Fields of the same name lie at different bytes in different kinds, so an accessor has to go by
// the event's kind. The item is at byte 1 of a dropped item and byte 2 of a picked one, and both
// must come back right.
TEST(EventAccessors, ReadWhatTheConstructorsWrote) {
    // The source cell is negative and differs from the target cell, so mixing up the two pairs
    // would show.
    const GameEvent dropped = GameEvent::item_dropped(1, 2, -3, -4, ItemKind::Key);
    EXPECT_EQ(dropped.item(), ItemKind::Key);
    EXPECT_EQ(dropped.from_x, -3);
    EXPECT_EQ(GameEvent::item_picked(0, ItemKind::Glove).item(), ItemKind::Glove);
    EXPECT_EQ(GameEvent::gold_dropped(0, 0, 0, 0, 6).amount(), 6);
    // The amount is 2 and the bag 9, so reading the neighbouring byte would fail.
    EXPECT_EQ(GameEvent::gold_picked(0, 2, 9).amount(), 2);
    EXPECT_EQ(GameEvent::round_start(300).round(), 300);
    EXPECT_EQ(GameEvent::player_died(2, {DeathCauseKind::Flame, 3}).cause(),
              (DeathCause{DeathCauseKind::Flame, 3}));
    EXPECT_EQ(GameEvent::round_over(OptSlot::some(2)).winner(), OptSlot::some(2));
    EXPECT_EQ(GameEvent::player_downed(1, OptSlot::some(0)).downed_by(), OptSlot::some(0));
    EXPECT_EQ(GameEvent::enemy_died(0, 0, 7, 3).by(), 3);
    EXPECT_EQ(GameEvent::enemy_died(0, 0, 7, 3).enemy_kind(), 7);
    EXPECT_EQ(GameEvent::scored(0, -1).points(), -1);
    // The eel's aim is read through ax() and ay(), and the negative value checks that the sign
    // survives.
    const GameEvent eel = GameEvent::eel_surfaced(1, 2, -3, 4);
    EXPECT_EQ(eel.ax(), -3);
    EXPECT_EQ(eel.ay(), 4);
    const GameEvent cue = GameEvent::boss_cue(BossKind::MaeKovarna, 3, 0, 0);
    EXPECT_EQ(cue.brain(), BossKind::MaeKovarna);
    EXPECT_EQ(cue.cue(), 3);
    EXPECT_TRUE(GameEvent::switch_hit(0, 0, true).on());
    EXPECT_EQ(GameEvent::boss_charge(Direction::Up).dir(), Direction::Up);
}

// Using a constructor or an accessor that does not fit the kind ends the program with a message
// instead of yielding a wrong event. EXPECT_DEATH runs the statement in a child process, so the
// test itself goes on, and it looks for the given text in what the child printed.
TEST(EventAccessorsDeathTest, WrongShapeIsABrokenInvariant) {
    // ItemPicked carries a player and an item but no cell, so at() would have to set fields the
    // kind does not have.
    EXPECT_DEATH((void)GameEvent::at(EventKind::ItemPicked, 1, 2), "field its kind lacks");
    EXPECT_DEATH((void)GameEvent::of_player(EventKind::Explosion, 1), "wrong fields");
    // Here the event is well formed; it is the read that breaks the rule, because BombPlaced has
    // no player.
    EXPECT_DEATH((void)GameEvent::at(EventKind::BombPlaced, 1, 2).player(), "field read from");
}

// A set keeps one copy of equal names, so a name used twice makes the final count too small.
TEST(EventKinds, EveryKindHasADistinctName) {
    std::set<std::string_view> names;
    for (int k = 0; k < EVENT_KIND_COUNT; ++k) {
        const std::string_view name = event_kind_name(static_cast<EventKind>(k));
        EXPECT_FALSE(name.empty()) << k;
        names.insert(name);
    }
    // Written as a number and not as EVENT_KIND_COUNT, so adding or removing a kind has to be
    // acknowledged here.
    EXPECT_EQ(names.size(), 115u);
    // A few fixed pairs, among them the first and the last kind, catch names that are distinct but
    // shifted against their numbers.
    EXPECT_EQ(event_kind_name(EventKind::RoundStart), "RoundStart");
    EXPECT_EQ(event_kind_name(EventKind::Overtime), "Overtime");
    EXPECT_EQ(event_kind_name(EventKind::EnemyDied), "EnemyDied");
    EXPECT_EQ(event_kind_name(EventKind::BossCue), "BossCue");
    EXPECT_EQ(static_cast<int>(EventKind::BossCue), 114);
    // 115 is the first number past the last kind; it gets an empty name, which is also how a
    // caller can tell an unknown kind.
    EXPECT_TRUE(event_kind_name(static_cast<EventKind>(115)).empty());
}
