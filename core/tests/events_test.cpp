// Event records: byte layout, round trips over every kind, refused bytes, text form and names.
#include "core/src/events.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/src/event_table.hpp"

using namespace dunavrel_core;

namespace {

using Bytes = std::array<uint8_t, EVENT_BYTES>;

// A record that is zero except at the listed offsets.
Bytes record(std::initializer_list<std::pair<size_t, uint8_t>> set) {
    Bytes b{};
    for (auto [at, v] : set) b[at] = v;
    return b;
}

// A valid sample value for a field type, different per field so that misplaced bytes show.
uint32_t sample_value(EventFieldType type, size_t index) {
    const auto n = static_cast<uint32_t>(index);
    switch (type) {
        case EventFieldType::U8:
            return 0xC0 + n;
        case EventFieldType::Bool:
            return 1;
        case EventFieldType::U16:
            return 0xBEEF;
        case EventFieldType::I32:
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
            return 1 | (3u << 8);
        case EventFieldType::Cause:
            return 4 | (2u << 8);  // Collapse by slot 2
    }
    return 0;
}

// The clean record of a kind with every field set, and the same with junk in every unused byte.
std::pair<Bytes, Bytes> sample_records(const EventLayout& layout) {
    Bytes clean{};
    Bytes dirty;
    dirty.fill(0xA5);
    clean[0] = dirty[0] = static_cast<uint8_t>(layout.kind);
    size_t index = 0;
    for (const EventFieldAt& f : layout.fields()) {
        const EventFieldInfo& info = EVENT_FIELDS[static_cast<size_t>(f.field)];
        const uint32_t v = sample_value(info.type, index++);
        for (size_t i = 0; i < info.width; ++i)
            clean[f.offset + i] = dirty[f.offset + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    return {clean, dirty};
}

GameEvent decode_ok(const Bytes& b) {
    auto r = event_from_bytes(b);
    EXPECT_TRUE(r.has_value());
    return r.has_value() ? *r : GameEvent{};
}

}  // namespace

TEST(EventBytes, LayoutOfNamedConstructors) {
    struct Case {
        const char* name;
        GameEvent event;
        Bytes want;
    };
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

TEST(EventBytes, EveryKindRoundTripsAndIgnoresUnusedBytes) {
    ASSERT_EQ(EVENT_LAYOUTS.size(), static_cast<size_t>(EVENT_KIND_COUNT));
    for (const EventLayout& layout : EVENT_LAYOUTS) {
        const auto [clean, dirty] = sample_records(layout);
        const GameEvent from_clean = decode_ok(clean);
        const GameEvent from_dirty = decode_ok(dirty);
        EXPECT_EQ(from_clean.kind, layout.kind) << layout.name;
        EXPECT_EQ(from_dirty, from_clean) << layout.name;
        EXPECT_EQ(event_bytes(from_dirty), clean) << layout.name;
        EXPECT_EQ(decode_ok(event_bytes(from_clean)), from_clean) << layout.name;
    }
}

TEST(EventBytes, MeaninglessPartsOfFieldsNormalise) {
    struct Case {
        const char* name;
        Bytes with_junk;
        Bytes canonical;
    };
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

TEST(EventBytes, RefusesBadRecords) {
    using K = EventDecodeError::Kind;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        EventDecodeError want;
    };
    auto full = [](std::initializer_list<std::pair<size_t, uint8_t>> set) {
        const Bytes b = record(set);
        return std::vector<uint8_t>(b.begin(), b.end());
    };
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
        ASSERT_FALSE(r.has_value()) << c.name;
        EXPECT_EQ(r.error(), c.want) << c.name;
    }
}

TEST(EventBytes, ReadsOnlyTheFirstRecordOfALongerBuffer) {
    const Bytes b = event_bytes(GameEvent::of_player(EventKind::Paused, 2));
    std::vector<uint8_t> stream(b.begin(), b.end());
    stream.push_back(0xFF);
    const auto r = event_from_bytes(stream);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, GameEvent::of_player(EventKind::Paused, 2));
}

TEST(EventText, RepresentativeKinds) {
    struct Case {
        GameEvent event;
        const char* want;
    };
    const std::vector<Case> cases = {
        {GameEvent::round_start(1), "RoundStart { round: 1 }"},
        {GameEvent::unit(EventKind::Overtime), "Overtime"},
        {GameEvent::at(EventKind::BombPlaced, -1, 12), "BombPlaced { x: -1, y: 12 }"},
        {GameEvent::of_player(EventKind::HelmetBroken, 3), "HelmetBroken { player: 3 }"},
        {GameEvent::item_picked(0, ItemKind::FireUp), "ItemPicked { player: 0, item: FireUp }"},
        {GameEvent::pickaxe_hit(1, 2, 3, true), "PickaxeHit { player: 1, x: 2, y: 3, done: true }"},
        {GameEvent::cursed(1, CurseKind::Reverse), "Cursed { player: 1, curse: Reverse }"},
        {GameEvent::player_died(2, {DeathCauseKind::Flame, 3}),
         "PlayerDied { player: 2, cause: Flame(3) }"},
        {GameEvent::player_died(2, {DeathCauseKind::Collapse, 1}),
         "PlayerDied { player: 2, cause: Collapse(1) }"},
        {GameEvent::player_died(2, {DeathCauseKind::BossMove, 1}),
         "PlayerDied { player: 2, cause: BossMove }"},
        {GameEvent::splashed(1, 4, 5), "Splashed { player: 1, x: 4, y: 5 }"},
        {GameEvent::scored(0, -1), "Scored { player: 0, points: -1 }"},
        {GameEvent::multi_kill(0, 3), "MultiKill { player: 0, count: 3 }"},
        {GameEvent::item_dropped(1, 2, 3, 4, ItemKind::BlackPowder),
         "ItemDropped { x: 1, y: 2, from_x: 3, from_y: 4, item: BlackPowder }"},
        {GameEvent::gold_picked(1, 2, 9), "GoldPicked { player: 1, amount: 2, bag: 9 }"},
        {GameEvent::gold_banked(1, 4), "GoldBanked { player: 1, run: 4 }"},
        {GameEvent::deposit_done(1, 5), "DepositDone { player: 1, amount: 5 }"},
        {GameEvent::gold_dropped(1, 2, 3, 4, 6),
         "GoldDropped { x: 1, y: 2, from_x: 3, from_y: 4, amount: 6 }"},
        {GameEvent::trolley_departs(1), "TrolleyDeparts { trolley: 1 }"},
        {GameEvent::bomb_boarded(0), "BombBoarded { trolley: 0 }"},
        {GameEvent::round_over(OptSlot::some(2)), "RoundOver { winner: Some(2) }"},
        {GameEvent::round_over(OptSlot::none()), "RoundOver { winner: None }"},
        {GameEvent::match_over(OptSlot::some(0)), "MatchOver { winner: Some(0) }"},
        {GameEvent::player_downed(1, OptSlot::some(3)), "PlayerDowned { player: 1, by: Some(3) }"},
        {GameEvent::player_downed(1, OptSlot::none()), "PlayerDowned { player: 1, by: None }"},
        {GameEvent::player_rescued(1, 2), "PlayerRescued { player: 1, by: 2 }"},
        {GameEvent::player_revived(0, 3), "PlayerRevived { player: 0, by: 3 }"},
        {GameEvent::enemy_hurt(1, 2, 7), "EnemyHurt { x: 1, y: 2, kind: 7 }"},
        {GameEvent::enemy_died(1, 2, 7, 3), "EnemyDied { x: 1, y: 2, kind: 7, by: 3 }"},
        {GameEvent::switch_hit(1, 2, false), "SwitchHit { x: 1, y: 2, on: false }"},
        {GameEvent::boss_stage(2), "BossStage { stage: 2 }"},
        {GameEvent::boss_charge(Direction::Left), "BossCharge { dir: Left }"},
        {GameEvent::boss_hit(9, 1, 2), "BossHit { hp: 9, x: 1, y: 2 }"},
        {GameEvent::eel_surfaced(1, 2, 3, 4), "EelSurfaced { x: 1, y: 2, ax: 3, ay: 4 }"},
        {GameEvent::boss_cue(BossKind::Drusa, 3, 4, 5),
         "BossCue { brain: Drusa, cue: 3, x: 4, y: 5 }"},
        // Values no decoded record can hold still print, as numbers.
        {GameEvent::boss_charge(Direction::None), "BossCharge { dir: 255 }"},
        {GameEvent::cursed(0, CurseKind::None), "Cursed { player: 0, curse: 255 }"},
        {GameEvent::player_died(0, DeathCause{}), "PlayerDied { player: 0, cause: 255 }"},
    };
    for (const Case& c : cases) EXPECT_EQ(event_text(c.event), c.want);
}

TEST(EventAccessors, ReadWhatTheConstructorsWrote) {
    const GameEvent dropped = GameEvent::item_dropped(1, 2, -3, -4, ItemKind::Key);
    EXPECT_EQ(dropped.item(), ItemKind::Key);
    EXPECT_EQ(dropped.from_x, -3);
    EXPECT_EQ(GameEvent::item_picked(0, ItemKind::Glove).item(), ItemKind::Glove);
    EXPECT_EQ(GameEvent::gold_dropped(0, 0, 0, 0, 6).amount(), 6);
    EXPECT_EQ(GameEvent::gold_picked(0, 2, 9).amount(), 2);
    EXPECT_EQ(GameEvent::round_start(300).round(), 300);
    EXPECT_EQ(GameEvent::player_died(2, {DeathCauseKind::Flame, 3}).cause(),
              (DeathCause{DeathCauseKind::Flame, 3}));
    EXPECT_EQ(GameEvent::round_over(OptSlot::some(2)).winner(), OptSlot::some(2));
    EXPECT_EQ(GameEvent::player_downed(1, OptSlot::some(0)).downed_by(), OptSlot::some(0));
    EXPECT_EQ(GameEvent::enemy_died(0, 0, 7, 3).by(), 3);
    EXPECT_EQ(GameEvent::enemy_died(0, 0, 7, 3).enemy_kind(), 7);
    EXPECT_EQ(GameEvent::scored(0, -1).points(), -1);
    const GameEvent eel = GameEvent::eel_surfaced(1, 2, -3, 4);
    EXPECT_EQ(eel.ax(), -3);
    EXPECT_EQ(eel.ay(), 4);
    const GameEvent cue = GameEvent::boss_cue(BossKind::MaeKovarna, 3, 0, 0);
    EXPECT_EQ(cue.brain(), BossKind::MaeKovarna);
    EXPECT_EQ(cue.cue(), 3);
    EXPECT_TRUE(GameEvent::switch_hit(0, 0, true).on());
    EXPECT_EQ(GameEvent::boss_charge(Direction::Up).dir(), Direction::Up);
}

TEST(EventAccessorsDeathTest, WrongShapeIsABrokenInvariant) {
    EXPECT_DEATH((void)GameEvent::at(EventKind::ItemPicked, 1, 2), "field its kind lacks");
    EXPECT_DEATH((void)GameEvent::of_player(EventKind::Explosion, 1), "wrong fields");
    EXPECT_DEATH((void)GameEvent::at(EventKind::BombPlaced, 1, 2).player(), "field read from");
}

TEST(EventKinds, EveryKindHasADistinctName) {
    std::set<std::string_view> names;
    for (int k = 0; k < EVENT_KIND_COUNT; ++k) {
        const std::string_view name = event_kind_name(static_cast<EventKind>(k));
        EXPECT_FALSE(name.empty()) << k;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 115u);
    EXPECT_EQ(event_kind_name(EventKind::RoundStart), "RoundStart");
    EXPECT_EQ(event_kind_name(EventKind::Overtime), "Overtime");
    EXPECT_EQ(event_kind_name(EventKind::EnemyDied), "EnemyDied");
    EXPECT_EQ(event_kind_name(EventKind::BossCue), "BossCue");
    EXPECT_EQ(static_cast<int>(EventKind::BossCue), 114);
    EXPECT_TRUE(event_kind_name(static_cast<EventKind>(115)).empty());
}
