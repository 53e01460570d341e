// What the battle-royale HUD shows, as functions of the match: the time texts, the top bar's
// alive, zone and radar texts, the downed label, the death feed's lines and colours, the items
// row's order and key, the breath bar, the arrows toward teammates out of view, the name tags and
// the team panel's rows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "client/src/match/br_hud/logic.hpp"
#include "client/tests/support/royale_game.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_client::br_hud {
namespace {

namespace core = dunavrel_core;
using core::DeathCauseKind;
using core::GameEvent;
using core::GameState;
using core::ItemKind;
using core::PlayerState;
using core::ZonePhase;
using texts::Language;

// Colours are compared as linear values, alpha included, with a small tolerance for the conversion
// from sRGB. A failure points at these lines, so the callers' traces are what names the case.
void expect_colour(const LinearColor& got, const LinearColor& want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
}

using testing::at;
using testing::royale;

// Sixty ticks make a second, and any started second counts in full: 601 / 60 = 10.02 gives 0:11.
// The rounding comes before the split into minutes, so 3541 ticks, 59.02 s, read 1:00 and not
// 0:60. Zero stays 0:00, and minutes are not padded.
TEST(TimeText, SecondsRoundUp) {
    const std::vector<std::pair<uint32_t, std::string>> cases = {
        {0, "0:00"},    {1, "0:01"},    {60, "0:01"},   {61, "0:02"},    {601, "0:11"},
        {3000, "0:50"}, {3541, "1:00"}, {3601, "1:01"}, {36000, "10:00"}};
    for (const auto& [ticks, text] : cases) EXPECT_EQ(time_text(ticks), text) << ticks;
}

TEST(StatusTexts, TheAliveCounterSoloAndInTeams) {
    std::vector<PlayerState> solo;
    // Slots 0 to 4 are alive, and each player is a team of one, so the text has no team part.
    for (uint8_t i = 0; i < 8; ++i) solo.push_back(at(i, 1, i, i < 5));
    EXPECT_EQ(status_texts(royale(solo), Language::Pt).alive, "VIVOS 5/8");
    EXPECT_EQ(status_texts(royale(solo), Language::En).alive, "ALIVE 5/8");
    // Teams of two: teams 0 and 1 whole, team 2 with one alive, team 3 out.
    std::vector<PlayerState> pairs;
    // Five are alive. Teams 0 and 1 have both members and team 2 has one, so three of the four
    // teams are still in.
    const bool alive[] = {true, true, true, true, true, false, false, false};
    for (uint8_t i = 0; i < 8; ++i) pairs.push_back(at(i, 1, i / 2, alive[i]));
    EXPECT_EQ(status_texts(royale(pairs, 2), Language::En).alive, "TEAMS 3/4  ·  ALIVE 5");
    EXPECT_EQ(status_texts(royale(pairs, 2), Language::Es).alive, "EQUIPOS 3/4  ·  VIVOS 5");
    // Seven players in teams of two make four teams.
    pairs.pop_back();
    // The last slot, a dead player of team 3, is gone, but slot 6 still stands for that team. The
    // total is rounded up, 7 / 2 to 4, and the five alive are unchanged.
    EXPECT_EQ(status_texts(royale(pairs, 2), Language::En).alive, "TEAMS 3/4  ·  ALIVE 5");
}

TEST(StatusTexts, TheZoneTextAndItsColour) {
    // One phase shrinking from 1000 to 1600, a second from 2000 to 2500.
    const std::vector<ZonePhase> phases = {{0, 100, 1000, 1600, 300, 0},
                                           {1600, 1700, 2000, 2500, 300, 0}};
    struct Case {
        const char* name;
        std::vector<ZonePhase> phases;
        uint32_t tick;
        uint32_t steps;
        Language lang;
        std::string text;
        LinearColor colour;
    };
    // The countdown runs to the current phase's shrink: at tick 399 it is 1000 - 399 = 601 ticks,
    // or 0:11. From 600 ticks down it blinks, changing every 15 steps with red first. Tick 1600
    // already belongs to the second phase, 400 ticks before its shrink. After the last phase the
    // final zone lasts 3000 ticks in steady green, so from 2500 it ends at 5500. With no phases it
    // counts from tick 0.
    const Case cases[] = {
        {"601 before the shrink: steady", phases, 399, 0, Language::En, "GAS IN 0:11", gas_green()},
        {"600 before: blinking red", phases, 400, 0, Language::En, "GAS IN 0:10", alarm_red()},
        {"61 before: blinking green", phases, 939, 15, Language::En, "GAS IN 0:02", gas_green()},
        {"61 before: blinking red", phases, 939, 30, Language::En, "GAS IN 0:02", alarm_red()},
        {"shrinking", phases, 1000, 0, Language::Pt, "GÁS AVANÇANDO", alarm_red()},
        {"the next phase", phases, 1600, 0, Language::Es, "GAS EN 0:07", alarm_red()},
        {"after the last phase", phases, 2500, 0, Language::Pt, "ZONA FINAL 0:50", gas_green()},
        {"the final zone's last tick", phases, 5499, 0, Language::En, "FINAL ZONE 0:01",
         gas_green()},
        {"then danger", phases, 5500, 15, Language::Es, "¡PELIGRO!", gas_green()},
        {"no phases", {}, 0, 0, Language::En, "FINAL ZONE 0:50", gas_green()},
        {"no phases, later", {}, 3000, 0, Language::En, "DANGER!", alarm_red()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState g = royale({at(1, 1)}, 1, c.phases);
        // The time left goes by the tick and the blinking by the steps. The two are set apart
        // here, so one tick can be checked in both colours.
        g.tick = c.tick;
        g.steps = c.steps;
        const StatusTexts s = status_texts(g, c.lang);
        EXPECT_EQ(s.zone, c.text);
        expect_colour(s.zone_colour, c.colour);
    }
}

// The bar fills from the last ping, or from the start of the count when there was none, up to the
// next ping, while the text gives the time left until then.
TEST(StatusTexts, TheRadarTextAndBar) {
    struct Case {
        const char* name;
        std::vector<ZonePhase> phases;
        std::optional<uint32_t> snapshot;
        uint32_t tick;
        std::string text;
        float fill;
    };
    // The phase starts at 600 with a ping every 300 ticks, so the first is due at 900. Until the
    // phase starts the count runs from tick 0: at 450 half of the 900 ticks are gone and 7.5 s are
    // left, shown as 0:08.
    const ZonePhase first{600, 700, 1200, 1800, 300, 0};
    // At tick 700 the count runs from the phase's start, with 100 of 300 ticks gone and 200 left,
    // shown as 0:04. With the snapshot at 900, tick 1000 gives the same. An interval of 0 is taken
    // as 1, so at tick 10 the next ping is at 11 and the bar is at 10 / 11. An interval of 200 in
    // a phase that ends at 100 leaves no ping to count down to, so the text is bare and the bar
    // empty.
    const Case cases[] = {
        {"no phases: live and full", {}, std::nullopt, 10, "RADAR LIVE", 1.0f},
        {"after the last phase: live", {first}, std::nullopt, 1800, "RADAR LIVE", 1.0f},
        {"before the first phase: from round start", {first}, std::nullopt, 0, "RADAR 0:15", 0.0f},
        {"before the first phase, half way", {first}, std::nullopt, 450, "RADAR 0:08", 0.5f},
        {"within the phase from its start", {first}, std::nullopt, 700, "RADAR 0:04", 1.0f / 3},
        {"from the latest snapshot", {first}, 900, 1000, "RADAR 0:04", 1.0f / 3},
        {"an interval of 0 reads as 1",
         {{0, 0, 50, 100, 0, 0}},
         std::nullopt,
         10,
         "RADAR 0:01",
         10.0f / 11},
        {"no ping left before the phase ends",
         {{0, 0, 50, 100, 200, 0}},
         std::nullopt,
         10,
         "RADAR",
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState g = royale({at(1, 1)}, 1, c.phases);
        g.tick = c.tick;
        // The snapshot's tick is set only where the case has one; the others keep the state as
        // royale made it. std::get throws if the match holds another mode's state.
        if (c.snapshot) std::get<core::BattleRoyaleState>(g.mode_state).radar = {{}, *c.snapshot};
        const StatusTexts s = status_texts(g, Language::En);
        EXPECT_EQ(s.radar, c.text);
        EXPECT_NEAR(s.radar_fill, c.fill, 1e-5f);
    }
}

TEST(FeedLines, WordsAndColoursByEvent) {
    // Deaths and downings are gold when the local player is part of them, on either side, and
    // white otherwise. Rescues use the two greens in the same way, the stronger one for the local
    // player.
    const LinearColor gold = LinearColor::srgb(1.0f, 214.0f / 255, 80.0f / 255);
    const LinearColor white = LinearColor::white();
    const LinearColor green = LinearColor::srgb(0.6f, 1.0f, 0.6f);
    const LinearColor pale_green = LinearColor::srgb(0.75f, 0.95f, 0.75f);
    const LocalFacts one_local{1, std::nullopt};
    // Online, the client sits in slot 2 although it still has one local slot. The seat decides who
    // is "you" when somebody goes down, so slot 0 is then just another name.
    const LocalFacts online{1, uint8_t{2}};
    // The owner matters for the blasts, Flame and Collapse. For the other causes it is left at 0
    // and must not be read as the local player's doing: a player crushed by the trolley still gets
    // a white line without a culprit.
    const auto died = [](uint8_t victim, DeathCauseKind kind, uint8_t owner = 0) {
        return GameEvent::player_died(victim, {kind, owner});
    };
    // No downer means the gas did it, and a downer equal to the slot means the player's own
    // dynamite; each has its own wording.
    const auto downed = [](uint8_t slot, std::optional<uint8_t> by) {
        return GameEvent::player_downed(slot,
                                        by ? core::OptSlot::some(*by) : core::OptSlot::none());
    };
    struct Case {
        const char* name;
        GameEvent event;
        LocalFacts local;
        Language lang;
        std::string text;
        LinearColor colour;
    };
    // The local player becomes "you" only in sentences for which the language has such a form.
    // Spanish has one for choking on the gas, while English names the player there; for one's own
    // blast English and Spanish have one and Portuguese keeps the name. Who is concerned decides
    // the colour, so a line that names P0 is still gold.
    const Case cases[] = {
        {"one's own blast, local, Spanish", died(0, DeathCauseKind::Flame, 0), one_local,
         Language::Es, "Te volaste", gold},
        {"another's own blast, Spanish", died(2, DeathCauseKind::Flame, 2), one_local, Language::Es,
         "P2 se voló", white},
        {"one's own blast, local, Portuguese: the name", died(0, DeathCauseKind::Flame, 0),
         one_local, Language::Pt, "P0 se explodiu", gold},
        {"one's own blast, local, English", died(0, DeathCauseKind::Collapse, 0), one_local,
         Language::En, "You blew yourself up", gold},
        {"a blast by the local player", died(3, DeathCauseKind::Flame, 0), one_local, Language::En,
         "P0 blew up P3", gold},
        {"the local player blown up, English", died(0, DeathCauseKind::Flame, 1), one_local,
         Language::En, "P1 blew up you", gold},
        {"the local player blown up, Portuguese", died(0, DeathCauseKind::Flame, 1), one_local,
         Language::Pt, "P1 explodiu você", gold},
        {"the local player blown up, Spanish", died(0, DeathCauseKind::Flame, 1), one_local,
         Language::Es, "P1 te voló", gold},
        {"another blown up by another, Spanish", died(3, DeathCauseKind::Flame, 1), one_local,
         Language::Es, "P1 voló a P3", white},
        {"another crushed", died(2, DeathCauseKind::Trolley), one_local, Language::En,
         "P2 was crushed", white},
        {"crushed by a wall, local", died(0, DeathCauseKind::Wall), one_local, Language::Es,
         "Fuiste aplastado", gold},
        {"gas, local, English has no form of its own", died(0, DeathCauseKind::Gas), one_local,
         Language::En, "P0 choked on the gas", gold},
        {"gas, local, Spanish", died(0, DeathCauseKind::Gas), one_local, Language::Es,
         "Te asfixiaste en el gas", gold},
        {"quit", died(3, DeathCauseKind::Quit), one_local, Language::Pt, "P3 abandonou", white},
        {"a boss's move is a crushing", died(1, DeathCauseKind::BossMove), one_local, Language::Pt,
         "P1 foi esmagado", white},
        {"downed in the gas", downed(2, std::nullopt), one_local, Language::En,
         "P2 went down in the gas", white},
        {"downed with no downer, local", downed(0, std::nullopt), one_local, Language::En,
         "You went down in the gas", gold},
        {"downed by one's own dynamite", downed(2, 2), one_local, Language::Es,
         "P2 cayó con su propia dinamita", white},
        {"downed by the local player", downed(2, 0), one_local, Language::En, "P0 downed P2", gold},
        {"the local player downed, Spanish", downed(0, 3), one_local, Language::Es, "P3 te derribó",
         gold},
        {"online the seat is the one downed", downed(2, 3), online, Language::En, "P3 downed you",
         gold},
        {"online slot 0 is not the player", downed(0, 3), online, Language::En, "P3 downed P0",
         white},
        {"online a death still counts the local slots", died(0, DeathCauseKind::Gas), online,
         Language::Es, "Te asfixiaste en el gas", gold},
        {"the local player rescued, Spanish", GameEvent::player_rescued(0, 1), one_local,
         Language::Es, "P1 te rescató", green},
        {"the local player rescued, English", GameEvent::player_rescued(0, 1), one_local,
         Language::En, "P1 rescued you", green},
        {"a rescue by the local player", GameEvent::player_rescued(3, 0), one_local, Language::Pt,
         "P0 resgatou P3", green},
        {"others' rescue", GameEvent::player_rescued(3, 2), one_local, Language::En,
         "P2 rescued P3", pale_green},
    };
    const NameOf name = [](uint64_t slot) { return "P" + std::to_string(slot); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto line = feed_line(c.event, c.local, c.lang, name);
        // A fatal check, since the line is dereferenced right after it.
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->text, c.text);
        expect_colour(line->colour, c.colour);
    }
    // An event that is no death, downing or rescue makes no line at all, and the feed can be
    // handed any event of the match.
    EXPECT_FALSE(feed_line(GameEvent::scored(0, 1), one_local, Language::En, name).has_value());
}

TEST(ItemsRow, IconsInTheRowsOrder) {
    struct Case {
        const char* name;
        // Pointers to the player's item fields, so that a case can name what is held in an order
        // of its own and show that the row does not follow it.
        std::vector<uint8_t PlayerState::*> held;
        std::vector<uint64_t> sprites;
    };
    using P = PlayerState;
    // The drill, the detonator and the black powder share one place: the drill wins over both
    // others, and the detonator over the powder. Holding all three therefore gives 48 alone. The
    // case with seven items lists them with kick last, yet 45 comes first; the order is the row's
    // own and not that of the sprite numbers, as 2409 comes before 2407.
    const Case cases[] = {
        {"kick, glove and the drill", {&P::kick, &P::glove, &P::pierce}, {45, 46, 48}},
        {"black powder in the drill's place", {&P::kick, &P::glove, &P::powder}, {45, 46, 2410}},
        {"the drill before the detonator before the powder",
         {&P::remote, &P::pierce, &P::powder},
         {48}},
        {"the detonator before the powder", {&P::remote, &P::powder}, {47}},
        {"seven items",
         {&P::canary, &P::helmet, &P::boots, &P::pickaxe, &P::remote, &P::glove, &P::kick},
         {45, 46, 47, 2406, 2409, 2407, 2408}},
        {"nothing held", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState p;
        for (auto field : c.held) p.*field = 1;
        std::vector<uint64_t> sprites;
        for (const ItemKind item : held_items(p)) sprites.push_back(inputs::item_icon(item));
        EXPECT_EQ(sprites, c.sprites);
    }
    // The key has an icon, though none of the rows above contains it.
    EXPECT_EQ(inputs::item_icon(ItemKind::Key), 2663u);
}

TEST(ItemsRow, TheKeyOfWhatTheRowShows) {
    PlayerState p;
    p.bombs = 3;
    p.fire = 5;
    p.speed = 2;
    p.kick = 1;
    // The key holds the slot, the three counters and one bit for each item, here bit 4 for kick.
    // Because the slot is part of it, switching to another player with the same items also gives a
    // new key.
    EXPECT_EQ(row_key(4, p), (RowKey{4, 3, 5, 2, 1u << 4}));
    p.curse = core::CurseKind::ShortFire;
    EXPECT_EQ(row_key(4, p).range, 1) << "the short-fire curse shows range 1";
    // Another curse leaves the range alone. The fire was 5 throughout, so the 1 above comes from
    // the key's own calculation and not from a change to the player.
    p.curse = core::CurseKind::Slow;
    EXPECT_EQ(row_key(4, p).range, 5);
}

TEST(BreathBar, WidthAndColourFromEmptyToFull) {
    struct Case {
        uint16_t breath;
        float percent;
        LinearColor colour;
    };
    // The width is breath / 7200. The colour is mixed between the two end colours in sRGB and only
    // then made linear: halfway, red is (1.0 + 0.45) / 2 = 0.725 and green (0.25 + 0.85) / 2 =
    // 0.55. Mixing linear values would give another middle.
    const Case cases[] = {
        {0, 0.0f, LinearColor::srgb(1.0f, 0.25f, 0.2f)},
        {3600, 50.0f, LinearColor::srgb(0.725f, 0.55f, 0.6f)},
        {7199, 99.98611f, LinearColor::srgb(0.450076f, 0.849917f, 0.999889f)},
        {7200, 100.0f, LinearColor::srgb(0.45f, 0.85f, 1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breath);
        const BreathBar bar = breath_bar(c.breath);
        EXPECT_NEAR(bar.percent, c.percent, 1e-3f);
        expect_colour(bar.colour, c.colour);
    }
}

// The view at the world's corner, 15 by 13 cells: HUD x = world x, HUD y = world y + 24.
constexpr ViewRect VIEW{0.0f, 0.0f, 15, 13};

// A teammate at a HUD point, in fixed point (16 units a pixel).
PlayerState at_hud(float x, float y, uint8_t team = 0) {
    // This undoes the mapping from world to HUD given for VIEW, so it holds only for a view at the
    // world's corner. The smallest step is 1 / 16 pixel: x = 14.9375 becomes 239 units, one short
    // of the edge at 15 x 16 = 240. Points above the view give a negative y.
    PlayerState p;
    p.x = static_cast<int32_t>(std::lround(x * 16.0f));
    p.y = static_cast<int32_t>(std::lround((y - 24.0f) * 16.0f));
    p.team = team;
    return p;
}

TEST(AllyArrows, TargetsOnTheEdgeNearestFirst) {
    // The view's centre is (120, 128); the edge runs x 15-225, y 33-210.
    struct Case {
        const char* name;
        PlayerState mate;
        std::optional<ArrowTarget> target;
    };
    // The edge itself still counts as in view. Angles are measured with y pointing down, so
    // straight up is minus a quarter turn. The distance is the larger of the two offsets in cells,
    // rounded: 280 / 16 = 17.5 gives 18, and for the offset (80, 272) it is 272 / 16 = 17. That
    // arrow stops where it first meets an edge, the bottom one 82 below the centre, so both
    // offsets are scaled by 82 / 272.
    const Case cases[] = {
        {"on the left edge: visible", at_hud(15.0f, 128.0f), std::nullopt},
        {"just past it: an arrow on the left edge", at_hud(14.9375f, 128.0f),
         ArrowTarget{15.0f, 128.0f, std::numbers::pi_v<float>, 7, {}}},
        {"straight right", at_hud(400.0f, 128.0f), ArrowTarget{225.0f, 128.0f, 0.0f, 18, {}}},
        {"straight up", at_hud(120.0f, -100.0f),
         ArrowTarget{120.0f, 33.0f, -std::numbers::pi_v<float> / 2, 14, {}}},
        {"down and right, the bottom edge first", at_hud(200.0f, 400.0f),
         ArrowTarget{120.0f + 80.0f * (82.0f / 272.0f), 210.0f, std::atan2(272.0f, 80.0f), 17, {}}},
        {"another team", at_hud(400.0f, 128.0f, 1), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The viewed player stands exactly at the view's centre, so the offsets are the same
        // whether taken from the player or from the view.
        GameState g = royale({at_hud(120.0f, 128.0f), c.mate}, 2);
        const auto targets = arrow_targets(g, 0, VIEW);
        // The count must be right before the first target is read; a case that expects no arrow
        // ends after it.
        ASSERT_EQ(targets.size(), c.target ? 1u : 0u);
        if (!c.target) continue;
        EXPECT_NEAR(targets[0].x, c.target->x, 1e-3f);
        EXPECT_NEAR(targets[0].y, c.target->y, 1e-3f);
        EXPECT_NEAR(targets[0].angle, c.target->angle, 1e-5f);
        EXPECT_EQ(targets[0].distance, c.target->distance);
    }
}

TEST(AllyArrows, OrderAndWhoCounts) {
    // Two at the same distance keep their slot order; the nearer comes first; the dead, the
    // viewed player and an invalid viewed player give none.
    const GameState g = royale(
        {at(7, 6), at(40, 6), at(7, 39), at(20, 6), at(30, 30, 0, false), at(8, 7, 1), at(8, 7)},
        4);
    // Slot 3 is 20 - 7 = 13 cells away. Slot 1, to the right, and slot 2, below, are both 33 away.
    // Slot 4 is dead, slot 5 is in another team, and slot 6 is in view.
    const auto targets = arrow_targets(g, 0, VIEW);
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0].distance, 13);
    EXPECT_EQ(targets[1].distance, 33);
    EXPECT_EQ(targets[2].distance, 33);
    // The distances of the two are equal, so the edges tell them apart: slot 1's arrow is on the
    // right edge and slot 2's on the bottom one.
    EXPECT_FLOAT_EQ(targets[1].x, 225.0f) << "the slot-1 teammate before slot 2";
    EXPECT_FLOAT_EQ(targets[2].y, 210.0f);
    // There are only seven players, so slot 9 has no place to measure from and the list is empty.
    EXPECT_TRUE(arrow_targets(g, 9, VIEW).empty());
}

TEST(AllyTags, StackedDroppedAndLifted) {
    struct Case {
        const char* name;
        std::vector<PlayerState> players;
        uint32_t steps;
        std::vector<TagEntry> tags;
    };
    // The three special teammates share the cell of the ordinary one, so whatever differs in their
    // tags comes from their state and not from where they stand.
    PlayerState down = at(5, 5);
    down.down_cause = DeathCauseKind::Flame;
    PlayerState out = at(5, 5, 0, false);
    PlayerState off_board = at(5, 5);
    off_board.x = inputs::OFF_BOARD_X;
    // The middle of cell (5, 5) in HUD pixels: 5 x 16 + 8 = 88 across, and 88 + 24 = 112 down.
    const float x = 5 * 16 + 8, y = 5 * 16 + 8 + 24;
    // A tag sits 36 above the player's middle, 12 more when downed, and each further tag on the
    // spot goes 8 higher in slot order. The view has columns 0 to 14, so column 15 is the first
    // without a tag. In row 3 the middle is at 80 and the tags would be at 44, 36, 28 and 20; the
    // last two are too high and are dropped, not moved elsewhere.
    const Case cases[] = {
        {"one teammate", {at(1, 1), at(5, 5)}, 0, {{1, x, y - 36}}},
        {"bobbing a pixel up", {at(1, 1), at(5, 5)}, 20, {{1, x, y - 37}}},
        {"a downed teammate 12 higher", {at(1, 1), down}, 0, {{1, x, y - 48}}},
        {"three on one spot stack 8 apart",
         {at(1, 1), at(5, 5), at(5, 5), at(5, 5)},
         0,
         {{1, x, y - 36}, {2, x, y - 44}, {3, x, y - 52}}},
        {"the out, the unplaced and other teams have none",
         {at(1, 1), out, off_board, at(5, 5, 1)},
         0,
         {}},
        {"out of view", {at(1, 1), at(15, 5)}, 0, {}},
        {"pushed into the top bar: gone",
         {at(1, 1), at(5, 3), at(5, 3), at(5, 3), at(5, 3)},
         0,
         {{1, x, 3 * 16 + 8 + 24 - 36}, {2, x, 3 * 16 + 8 + 24 - 44}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState g = royale(c.players, 4);
        // The bobbing goes by the steps and not by the tick, so the cases change nothing else: 0
        // is the rest position and 20 is a pixel higher.
        g.steps = c.steps;
        const auto tags = tag_entries(g, 0, VIEW);
        // The sizes must agree before the loop, which reads both lists by the same index.
        ASSERT_EQ(tags.size(), c.tags.size());
        for (std::size_t i = 0; i < tags.size(); ++i) {
            EXPECT_EQ(tags[i].slot, c.tags[i].slot);
            EXPECT_FLOAT_EQ(tags[i].x, c.tags[i].x);
            EXPECT_FLOAT_EQ(tags[i].y, c.tags[i].y);
        }
    }
}

TEST(TeamRows, MembersAndTheirStates) {
    PlayerState down = at(2, 2);
    down.down_cause = DeathCauseKind::Gas;
    // Slots 0 and 3 are team 1, and slots 1 and 2 are team 0, so a team's members need not be
    // neighbours. Slot 3 is dead and is still listed, since its row has to say that it is out. A
    // team nobody belongs to gives an empty list.
    const GameState g = royale({at(1, 1, 1), at(2, 2, 0), down, at(3, 3, 1, false)}, 2);
    EXPECT_EQ(team_members(g, 0), (std::vector<uint64_t>{0, 3}));
    EXPECT_EQ(team_members(g, 1), (std::vector<uint64_t>{1, 2}));
    EXPECT_TRUE(team_members(g, 7).empty());
    struct Case {
        const char* name;
        uint16_t bleed;
        uint32_t steps;
        Language lang;
        uint64_t member;
        std::string state;
        LinearColor state_colour;
    };
    const LinearColor red = LinearColor::srgb(1.0f, 0.42f, 0.32f);
    // The seconds are the bleed ticks rounded up, as in the time texts: 901 gives 16, 61 gives 2
    // and 60 gives 1. The downed text is red at 0 steps and pale at 15. A dead member reads as out
    // in grey, and one who is up has an empty state.
    const Case cases[] = {
        {"just down", 901, 0, Language::En, 2, "DOWN 16", red},
        {"61 ticks left", 61, 15, Language::En, 2, "DOWN 2", LinearColor::srgb(1.0f, 0.7f, 0.55f)},
        {"the last second", 60, 0, Language::En, 2, "DOWN 1", red},
        {"just down, Spanish", 901, 0, Language::Es, 2, "CAÍDO 16", red},
        {"out, Spanish", 0, 0, Language::Es, 3, "FUERA",
         LinearColor::srgb(120.0f / 255, 112.0f / 255, 130.0f / 255)},
        {"up", 0, 0, Language::Pt, 0, "", red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on a copy, so its bleed ticks and steps do not carry over to the next.
        // The ticks go to slot 2 every time, the only member that is downed.
        GameState h = g;
        h.players[2].bleed_ticks = c.bleed;
        h.steps = c.steps;
        const RowLook look = row_look(h, c.member, 0, c.lang);
        EXPECT_EQ(look.state, c.state);
        expect_colour(look.state_colour, c.state_colour);
    }
    // The third argument is the viewed slot: a member's own row has its name in pale gold, and
    // seen from slot 3 the same name is white. The swatch goes by the team, so slot 0 gets the
    // colour of team 1.
    expect_colour(row_look(g, 0, 0, Language::En).name_colour, pale_gold());
    expect_colour(row_look(g, 0, 3, Language::En).name_colour, LinearColor::white());
    expect_colour(row_look(g, 0, 0, Language::En).swatch, team_colour(1));
}

}  // namespace
}  // namespace dunavrel_client::br_hud
