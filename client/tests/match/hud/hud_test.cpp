// The match HUD: the card layout, the cards' portraits, names, scores, bags and icons, the paint
// bar, the clock, the centre message, the banner and the badges; the tree `build_hud` spawns and
// the systems through a headless app.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/hud/banner.hpp"
#include "client/src/match/hud/cards.hpp"
#include "client/src/match/hud/center.hpp"
#include "client/src/match/hud/clock.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/hud/layout.hpp"
#include "client/src/match/hud/shares.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::hud {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = engine::ui;
using common::AppState;
using core::MatchPhase;
using engine::render::LinearColor;
using engine::transform::Visibility;

// Checks the HUD in two layers. The first tests call its layout, text and colour functions
// directly on game states built by `game_of`, `playing` and `bare_level`, with no app running. The
// later ones use `HudApp`, whose `start` puts a match into the world and enters the match state; a
// test then edits the game, updates the app and reads the components of the spawned nodes. An edit
// reaches those nodes only through an update. Times are ticks, 60 to a second: `tick` counts up
// from the start of the round, while the numbers in the countdown and ending phases are ticks
// still to go.
constexpr uint8_t PT = 0, EN = 1, ES = 2;

// Builds on `new_game` with a fixed seed, so a test sees the same state on each run. With the
// default of three bots among four players, slot 0 is the human and the others carry the CPU mark.
// The round length is overwritten with 90 s because the clock and score tests work out their ticks
// from it.
core::GameState game_of(core::Mode mode, uint8_t players = 4, uint8_t bots = 3) {
    core::MatchSetup setup;
    setup.mode = mode;
    setup.players = players;
    setup.bots = bots;
    core::GameState game = core::new_game(setup, 7);
    game.rules.time_secs = 90;
    return game;
}

// In play at round tick `tick` of a round of `secs` seconds.
core::GameState playing(core::Mode mode, uint32_t secs, uint32_t tick) {
    // `secs` replaces the 90 s that `game_of` sets, and it must fit in 16 bits. The time left is
    // `secs * 60 - tick`, so `playing(mode, 90, 5341)` has 59 ticks to go. A tick beyond the end
    // is allowed and is how the overtime and sudden death states are made.
    core::GameState game = game_of(mode);
    game.rules.time_secs = static_cast<uint16_t>(secs);
    game.phase = MatchPhase::playing();
    game.tick = tick;
    return game;
}

// A campaign level whose level record is not found: only the state's own calls apply.
core::LevelState bare_level() {
    // Callers fill in what they need, such as lives, an exit countdown or a boss, before they
    // assign the level to `mode_state`. The assignment copies it, so later changes have to go
    // through `std::get` on the game and not through the local variable.
    core::LevelState level;
    level.is_custom_level = 1;
    level.custom_map_id.bytes.fill(0xEE);
    return level;
}

// ---- Card layout.

TEST(CardLayout, EdgesAndPlacesOfTheLayouts) {
    // `l`, `t`, `r` and `b` are the expected arena edges and `place` the card's x, y, width and
    // height, then one more layout value. The arena is 15 cells of 16 = 240 wide and 13 * 16 + 24
    // = 232 high. On a 480 x 270 canvas it is centred at (480 - 240) / 2 = 120 and (270 - 232) / 2
    // = 19. A card beside it ends 8 short of the edge, 120 - 8 - 104 = 8, and starts 24 below the
    // top, 19 + 24 = 43.
    struct Case {
        const char* name;
        CanvasInputs in;
        CardSide side;
        float l, t, r, b;
        bool narrow;
        CardPlace place;
    };
    // Widths 466 and 468 pin the switch to the narrow layout: a left edge of 114 still leaves 114
    // - 8 - 104 = 2 beside the card, 113 would leave 1. In touch portrait two cards share the
    // width, (240 - 2) / 2 = 119 each, in two rows above the arena: with the top at 58 the lower
    // row is at 58 - 3 - 25 = 30 and the upper at 30 - 2 - 25 = 3. In touch landscape a margin of
    // 30 squeezes the card to 30 - 2 * 3 = 24.
    const Case cases[] = {
        {"16:9, 15 x 13, slot 0 top-left",
         {480, 270, 15, 13, false, false},
         {false, false},
         120,
         19,
         360,
         251,
         false,
         {8, 43, 104, 52, 5}},
        {"16:9, slot 1 bottom-right",
         {480, 270, 15, 13, false, false},
         {true, true},
         120,
         19,
         360,
         251,
         false,
         {368, 199, 104, 52, 5}},
        {"L 113 is narrow: above the arena",
         {466, 300, 15, 13, false, false},
         {false, false},
         113,
         34,
         353,
         266,
         true,
         {113, 1, 104, 30, 5}},
        {"narrow, bottom-right below the arena",
         {466, 300, 15, 13, false, false},
         {true, true},
         113,
         34,
         353,
         266,
         true,
         {249, 269, 104, 30, 5}},
        {"L 114 is beside",
         {468, 300, 15, 13, false, false},
         {false, false},
         114,
         34,
         354,
         266,
         false,
         {2, 58, 104, 52, 5}},
        {"touch portrait between its margins",
         {256, 500, 15, 13, true, false},
         {true, true},
         8,
         97,
         248,
         329,
         true,
         {129, 69, 119, 25, 2}},
        {"touch portrait too short starts at k",
         {256, 280, 15, 13, true, false},
         {false, false},
         8,
         58,
         248,
         290,
         true,
         {8, 3, 119, 25, 2}},
        {"touch portrait, battle-royale view",
         {256, 280, 15, 13, true, true},
         {false, true},
         8,
         8,
         248,
         240,
         true,
         {8, -20, 119, 25, 2}},
        {"touch landscape corners",
         {500, 300, 15, 13, true, false},
         {true, true},
         130,
         34,
         370,
         266,
         false,
         {393, 30, 104, 25, 2}},
        {"touch landscape, narrow margin",
         {300, 240, 15, 13, true, false},
         {false, false},
         30,
         4,
         270,
         236,
         true,
         {3, 3, 24, 25, 2}},
    };
    // The edges are computed first because `card_place` takes them as input, so a wrong edge
    // usually shows up in the place as well. The expected values are whole numbers, which floats
    // hold exactly, hence the plain equality.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ArenaEdges e = arena_edges(c.in);
        EXPECT_EQ(e.left, c.l);
        EXPECT_EQ(e.top, c.t);
        EXPECT_EQ(e.right, c.r);
        EXPECT_EQ(e.bottom, c.b);
        EXPECT_EQ(e.narrow, c.narrow);
        EXPECT_EQ(card_place(c.in, e, c.side), c.place);
    }
}

// An arena card goes to the quarter of the screen where its player spawns: on this 15 x 13 grid, x
// = 13 means right and y = 11 means bottom. Slot 1 at (13, 11) therefore gets both flags set.
TEST(CardLayout, SidesFollowSpawnsInArenasAndSlotsInCampaign) {
    core::GameState game = game_of(core::Mode::Classic);
    game.spawns = {{1, 1}, {13, 11}, {13, 1}, {1, 11}};
    EXPECT_EQ(card_side(game, 0), (CardSide{false, false}));
    EXPECT_EQ(card_side(game, 1), (CardSide{true, true}));
    EXPECT_EQ(card_side(game, 2), (CardSide{true, false}));
    EXPECT_EQ(card_side(game, 3), (CardSide{false, true}));
    // Only slot 0 keeps a spawn, so slot 3 has to fall back and must not read past the end of the
    // list.
    game.spawns.resize(1);
    EXPECT_EQ(card_side(game, 3), (CardSide{false, false})) << "no spawn: cell (1, 1)";

    // Spawns that would say otherwise do not move campaign cards.
    game.mode_state = core::LevelState{};
    // Slots 0 and 1 swap spawns compared with the arena half of the test, and so do 2 and 3. If
    // campaign cards still followed spawns, each of the four checks below would fail.
    game.spawns = {{13, 11}, {1, 1}, {1, 11}, {13, 1}};
    EXPECT_EQ(card_side(game, 0), (CardSide{false, false}));
    EXPECT_EQ(card_side(game, 1), (CardSide{true, true}));
    EXPECT_EQ(card_side(game, 2), (CardSide{true, false}));
    EXPECT_EQ(card_side(game, 3), (CardSide{false, true}));
}

// The touch canvas has wide margins, with a left edge of (500 - 240) / 2 = 130, so it is not
// narrow. It is touch alone that rules out the side layout there, while the 466 canvas is ruled
// out by its width alone.
TEST(CardLayout, OnlyTheSideLayoutHasThePanelAndTheCardsPowerRows) {
    const CanvasInputs side{480, 270, 15, 13, false, false};
    const CanvasInputs narrow{466, 300, 15, 13, false, false};
    const CanvasInputs touch{500, 300, 15, 13, true, false};
    EXPECT_TRUE(side_layout(side, arena_edges(side)));
    EXPECT_FALSE(side_layout(narrow, arena_edges(narrow)));
    EXPECT_FALSE(side_layout(touch, arena_edges(touch)));
}

// ---- Cards.

TEST(PlayerCards, Portraits) {
    // `look` holds an optional skin, the race, the mood and whether the player is alive. A skin
    // takes precedence over the race, and for a living player the skin's portrait does not depend
    // on the mood.
    struct Case {
        const char* name;
        FaceLook look;
        uint64_t sprite;
    };
    // The skin table holds 68 normal portraits followed by 68 hurt ones, so skin 5 dead is entry
    // 73 and skin 90 is held to the last normal one, 67. Without a skin the sprite is 9958 + 161 *
    // race + mood: race 2 with mood 2 gives 9958 + 322 + 2 = 10282. Death overrides the mood with
    // 3, so race 1 gives 9958 + 161 + 3 = 10122 although its row passes mood 2.
    const Case cases[] = {
        {"skin 5 alive", {5, 0, 2, true}, assets::SKIN_PORTRAITS[5]},
        {"skin 5 dead: its hurt face", {5, 0, 2, false}, assets::SKIN_PORTRAITS[68 + 5]},
        {"skin past the sheets", {90, 0, 0, true}, assets::SKIN_PORTRAITS[67]},
        {"race 0 neutral", {std::nullopt, 0, 0, true}, 9958},
        {"race 2 pleased", {std::nullopt, 2, 2, true}, 9958 + 161 * 2 + 2},
        {"race 3 cheering", {std::nullopt, 3, 5, true}, 9958 + 161 * 3 + 5},
        {"race 1 dead: the hurt face", {std::nullopt, 1, 2, false}, 9961 + 161},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(portrait_sprite(c.look), c.sprite);
    }
    EXPECT_EQ(face_tint(true), LinearColor::white());
    EXPECT_EQ(face_tint(false), LinearColor::srgb(0.6f, 0.55f, 0.65f, 0.8f));
    EXPECT_EQ(frame_tint(false), LinearColor::srgb(0.75f, 0.7f, 0.8f, 0.7f));
}

// The flag says whether the player is human, so `false` is what adds the suffix.
TEST(PlayerCards, BotsCarryTheCpuMark) {
    EXPECT_EQ(card_name("Blue", false), "Blue · CPU");
    EXPECT_EQ(card_name("Red", true), "Red");
}

TEST(PlayerCards, ScoresByModeAndPaintShares) {
    // The percentage is cut, not rounded: 4500 / 160 = 28.125 gives 28. An empty arena would
    // otherwise divide by zero, and with a divisor of 1 three cells come out as 300.
    EXPECT_EQ(paint_percent(45, 160), 28u);
    EXPECT_EQ(paint_percent(3, 0), 300u) << "divides by at least 1";

    core::GameState dm = playing(core::Mode::Deathmatch, 90, 100);
    // Points can fall below zero, and the card must then show the sign.
    std::get<core::DeathmatchState>(dm.mode_state).points[1] = -2;
    EXPECT_EQ(card_score(dm, 1), "-2");
    EXPECT_EQ(score_colour(dm), LinearColor::white());
    EXPECT_EQ(score_colour(game_of(core::Mode::GoldRush)),
              LinearColor::srgb(1.0f, 0.82f, 0.25f, 1.0f));

    // Starts with exactly 16 s left, one second before the score may be hidden, so that the single
    // step of 60 ticks further down crosses the limit.
    core::GameState paint = playing(core::Mode::Paint, 90, 90 * 60 - 16 * 60);
    auto& counts = std::get<core::PaintState>(paint.mode_state).painted_count;
    // The number of paintable cells is asked of the game and not written down, so the expected
    // text is computed by the same division. For an odd total, half of the cells gives 49% and not
    // 50%.
    const uint32_t total = paint_total(paint);
    counts[0] = static_cast<uint16_t>(total / 2);
    const std::string half = std::to_string(paint_percent(total / 2, total)) + "%";
    EXPECT_EQ(card_score(paint, 0), half);
    paint.rules.hide_score_at_end = true;
    EXPECT_EQ(card_score(paint, 0), half) << "16 s left";
    // From 960 ticks left to 900. Fifteen seconds is already inside the hidden stretch, and
    // overtime, whose tick is past the end of the round, must stay hidden too.
    paint.tick += 60;
    EXPECT_EQ(card_score(paint, 0), "??") << "15 s left";
    paint.phase = MatchPhase::overtime();
    paint.tick = 90 * 60 + 30;
    EXPECT_EQ(card_score(paint, 0), "??") << "overtime";

    // The ending counts the shares up over its first 90 ticks.
    const uint32_t full = paint_percent(total / 2, total);
    // The ending runs down from 150, so 150 - 105 = 45 ticks have passed at the second check, half
    // of the 90, and half of the share is shown. At 60 the full share is reached, and at 10 it
    // must hold there instead of growing on. `hide_score_at_end` is still set, so this also shows
    // that the ending lifts the hiding.
    paint.phase = MatchPhase::ending(150, {});
    EXPECT_EQ(card_score(paint, 0), "0%");
    paint.phase = MatchPhase::ending(105, {});
    EXPECT_EQ(card_score(paint, 0), std::to_string(full / 2) + "%");
    paint.phase = MatchPhase::ending(60, {});
    EXPECT_EQ(card_score(paint, 0), half);
    paint.phase = MatchPhase::ending(10, {});
    EXPECT_EQ(card_score(paint, 0), half);
}

TEST(PlayerCards, TheBagShowsOnlyWhileItHoldsGold) {
    core::GameState game = playing(core::Mode::GoldRush, 120, 10);
    auto& bags = std::get<core::GoldRushState>(game.mode_state).bag;
    bags[1] = 3;
    EXPECT_EQ(shown_bag(game, 1), uint8_t{3});
    EXPECT_EQ(shown_bag(game, 0), std::nullopt) << "empty";
    // The bag still holds 3 here. The check before the death proves that it would show, so the
    // empty result can only come from the player being dead.
    game.players[1].alive = false;
    EXPECT_EQ(shown_bag(game, 1), std::nullopt) << "dead";
    EXPECT_EQ(shown_bag(playing(core::Mode::Classic, 90, 10), 1), std::nullopt);
}

TEST(PlayerCards, IconPlacesAndCounters) {
    core::PlayerState p;
    p.bombs = 3;
    p.fire = 5;
    p.speed = 2;
    EXPECT_EQ(power_counter(p, 0), 3);
    EXPECT_EQ(power_counter(p, 1), 5);
    EXPECT_EQ(power_counter(p, 2), 2);
    // Slots 0 to 6 have an item each. Slot 7 lies past them and must give nothing even for a
    // player with powers, which is why the loop runs to 8.
    for (std::size_t slot = 0; slot < 8; ++slot)
        EXPECT_EQ(icon_item(p, slot), std::nullopt) << slot;

    struct Case {
        const char* name;
        // A pointer to the member, so that one loop can set a different flag for each row.
        uint8_t core::PlayerState::* flag;
        std::size_t slot;
        core::ItemKind item;
    };
    const Case cases[] = {
        {"kick", &core::PlayerState::kick, 0, core::ItemKind::Kick},
        {"glove", &core::PlayerState::glove, 1, core::ItemKind::Glove},
        {"gunpowder alone", &core::PlayerState::powder, 2, core::ItemKind::BlackPowder},
        {"detonator over gunpowder", &core::PlayerState::remote, 2, core::ItemKind::Remote},
        {"drill over detonator", &core::PlayerState::pierce, 2, core::ItemKind::Pierce},
        {"pickaxe", &core::PlayerState::pickaxe, 3, core::ItemKind::Pickaxe},
        {"boots", &core::PlayerState::boots, 4, core::ItemKind::Boots},
        {"helmet", &core::PlayerState::helmet, 5, core::ItemKind::Helmet},
        {"canary", &core::PlayerState::canary, 6, core::ItemKind::Canary},
    };
    // Cumulative: each row adds its item to the ones before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Flags are never cleared between rows, and that is what tests the order within slot 2:
        // when `remote` is set `powder` still is, and when `pierce` is set both are, yet the
        // newest has to win each time.
        p.*c.flag = 1;
        EXPECT_EQ(icon_item(p, c.slot), c.item);
    }
}

TEST(CardBadges, LeaguesOf300Points) {
    // A league is 300 points wide: 1799 / 300 gives 5 and 1800 gives 6. Negative points stay in
    // league 0 and points beyond the last league stay in 6.
    const std::pair<int32_t, uint32_t> cases[] = {{-50, 0},  {0, 0},    {299, 0},   {300, 1},
                                                  {1799, 5}, {1800, 6}, {100000, 6}};
    for (const auto& [points, league] : cases) EXPECT_EQ(league_of(points), league) << points;
}

// ---- Paint bar.

TEST(PaintBar, SegmentsFollowSharesAndTheReveal) {
    // 600 ticks into a 90 s round leaves 80 s, well before the score is hidden. `counts` refers
    // into `mode_state`, so writing to it changes the game directly.
    core::GameState game = playing(core::Mode::Paint, 90, 600);
    auto& counts = std::get<core::PaintState>(game.mode_state).painted_count;
    const uint32_t total = paint_total(game);
    counts[0] = static_cast<uint16_t>(total / 4);
    counts[1] = static_cast<uint16_t>(total / 4);
    const float quarter = static_cast<float>(total / 4) / static_cast<float>(total) * 240.0f;
    // Cutting `total / 4` to whole cells loses less than one cell, and one cell is 240 / total
    // wide, which is the tolerance here.
    EXPECT_NEAR(quarter, 60.0f, 240.0f / static_cast<float>(total));

    auto w = paint_segment_widths(game, 240.0f);
    EXPECT_FLOAT_EQ(w[0], quarter);
    EXPECT_FLOAT_EQ(w[1], quarter);
    EXPECT_EQ(w[2], 0.0f);

    game.rules.hide_score_at_end = true;
    game.tick = 90 * 60 - 15 * 60;
    // The hiding covers the bar as well as the score text, from the same 900 ticks left.
    w = paint_segment_widths(game, 240.0f);
    EXPECT_EQ(w[0] + w[1], 0.0f) << "hidden from 15 s left";

    // 45 ticks into the ending: the left half of the bar.
    game.phase = MatchPhase::ending(105, {});
    // The ending uncovers the bar from the left instead of scaling the segments. Player 0 owns
    // about 0 to 180 of the 240 and is cut off at the 120 uncovered so far; player 1 would start
    // near 180 and so has no width yet. With equal shares the two could not be told apart this
    // way, as the border would lie at the cut.
    counts[0] = static_cast<uint16_t>(total * 3 / 4);
    counts[1] = static_cast<uint16_t>(total / 4);
    w = paint_segment_widths(game, 240.0f);
    EXPECT_FLOAT_EQ(w[0], 120.0f);
    EXPECT_EQ(w[1], 0.0f);
    game.phase = MatchPhase::ending(60, {});
    w = paint_segment_widths(game, 240.0f);
    EXPECT_GT(w[1], 0.0f);
}

// ---- Clock.

TEST(MatchClock, TextsColoursAndPulse) {
    // `red0` and `red1` are the two colours of the blink, `yellow0` the first colour of gold
    // rush's final stretch.
    const LinearColor normal = LinearColor::srgb(1.0f, 0.92f, 0.66f);
    const LinearColor red0 = LinearColor::srgb(1.0f, 0.3f, 0.25f);
    const LinearColor red1 = LinearColor::srgb(1.0f, 0.62f, 0.55f);
    const LinearColor yellow0 = LinearColor::srgb(1.0f, 0.8f, 0.2f);
    struct Case {
        const char* name;
        core::GameState game;
        std::string text;
        LinearColor colour;
        bool pulse;
    };
    // Overtime counts upward from the end of the round: 7 * 60 ticks past it reads +0:07.
    core::GameState overtime = playing(core::Mode::Classic, 90, 90 * 60 + 7 * 60);
    overtime.phase = MatchPhase::overtime();
    // Past its end but still in the playing phase. With the sudden death rule on, the clock gives
    // way to the warning.
    core::GameState sudden = playing(core::Mode::Classic, 90, 90 * 60 + 10);
    sudden.rules.sudden_death = true;
    core::GameState countdown = playing(core::Mode::Deathmatch, 90, 90 * 60 - 300);
    // Under 10 s left in deathmatch, which would blink in play. The countdown phase alone keeps
    // the normal colour.
    countdown.phase = MatchPhase::countdown(100);
    core::GameState blink = playing(core::Mode::Deathmatch, 90, 90 * 60 - 600);
    // The blink follows `steps` and not the round tick: this state has the same tick as the red
    // row before it and differs only here.
    blink.steps = 15;
    // The seconds left are rounded up, so a single tick over a second already shows the next
    // number. At tick 5341 of 5400 the 59 ticks left read 0:01, and in gold rush 1801 ticks left
    // read 0:31 while 1800 read 0:30 and start the yellow pulse.
    const Case cases[] = {
        {"1:30 at tick 0", playing(core::Mode::Classic, 90, 0), "1:30", normal, false},
        {"0:01 at tick 5,341", playing(core::Mode::Classic, 90, 5341), "0:01", normal, false},
        {"deathmatch blinks at 10 s", playing(core::Mode::Deathmatch, 90, 90 * 60 - 600), "0:10",
         red0, true},
        {"the blink's second colour", blink, "0:10", red1, true},
        {"and not at 11 s", playing(core::Mode::Deathmatch, 90, 90 * 60 - 660), "0:11", normal,
         false},
        {"classic keeps its colour", playing(core::Mode::Classic, 90, 90 * 60 - 300), "0:05",
         normal, false},
        {"last seconds outside play", countdown, "0:05", normal, false},
        {"gold rush's last 30 s", playing(core::Mode::GoldRush, 120, 5400), "0:30", yellow0, true},
        {"gold rush before them", playing(core::Mode::GoldRush, 120, 5399), "0:31", normal, false},
        {"overtime", overtime, "+0:07", red0, true},
        {"sudden death", sudden, "DANGER!", red0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClockView v = clock_view(c.game, EN);
        EXPECT_EQ(v.text, c.text);
        EXPECT_EQ(v.colour, c.colour);
        EXPECT_EQ(v.pulse, c.pulse);
    }
    EXPECT_EQ(clock_view(sudden, PT).text, "PERIGO!");
    EXPECT_EQ(clock_view(sudden, ES).text, "¡PELIGRO!");
    EXPECT_EQ(minutes_seconds(600), "10:00");
}

TEST(MatchClock, CampaignExitCountdownAndNoClockInBossLevels) {
    core::GameState game = playing(core::Mode::Classic, 90, 100);
    core::LevelState level = bare_level();
    // 599 ticks are 9.98 s and round up to 10; 540 ticks are exactly 9 s.
    level.exit_countdown = {1, 599};
    game.mode_state = level;
    EXPECT_EQ(clock_view(game, EN).text, "10");
    EXPECT_TRUE(clock_view(game, EN).pulse);
    std::get<core::LevelState>(game.mode_state).exit_countdown.ticks = 540;
    EXPECT_EQ(clock_view(game, EN).text, "9");
    // The exit countdown is still running at this point, so the empty text shows that a boss takes
    // precedence over it.
    std::get<core::LevelState>(game.mode_state).boss = core::BossState{};
    EXPECT_EQ(clock_view(game, EN).text, "");
}

TEST(MatchClock, TheBadgeSwellsOnThePositiveHalfOfTheWave) {
    EXPECT_EQ(badge_scale(false, 0.2f), 1.0f);
    // Both times fit a sine of 8 * t. At pi / 16 the angle is pi / 2, the peak, and the badge
    // grows by the full 0.08. At 3 * pi / 16 it is 3 * pi / 2, the trough, where the scale is held
    // at 1 and does not shrink. Without a pulse the time has no effect.
    EXPECT_FLOAT_EQ(badge_scale(true, 3.14159265f / 16.0f), 1.08f);
    EXPECT_EQ(badge_scale(true, 3.14159265f * 3.0f / 16.0f), 1.0f) << "negative half rests";
}

// ---- Centre message.

CenterView message(const core::GameState& game, uint8_t lang = EN, std::string winner = "") {
    // A new memory for each call makes the result depend on the given state alone. Calls that have
    // to remember earlier frames, such as the revive call, cannot be followed with this helper and
    // need a memory kept by the test.
    CenterMemory memory;
    CenterInputs in;
    in.lang = lang;
    in.viewer = uint8_t{0};
    in.winner_name = std::move(winner);
    return center_view(game, in, memory);
}

TEST(CentreMessage, ArenaCalls) {
    const LinearColor white = LinearColor::white();
    const LinearColor gold = LinearColor::srgb(1.0f, 0.84f, 0.3f);
    const LinearColor red = LinearColor::srgb(1.0f, 0.42f, 0.35f);
    struct Case {
        const char* name;
        core::GameState game;
        std::string winner;
        std::string text;
        LinearColor colour;
    };
    // The states below are copies of this one, so its phase and round must be set before the first
    // copy is taken. Countdown seconds round up: 150 ticks show 3 and 61 show 2. The round line
    // appears from round 2 on.
    core::GameState round1 = game_of(core::Mode::Classic);
    round1.phase = MatchPhase::countdown(150);
    round1.round = 1;
    core::GameState round2 = round1;
    round2.round = 2;
    round2.phase = MatchPhase::countdown(61);
    core::GameState won = round1;
    won.phase = MatchPhase::round_over(100, core::OptSlot::some(1));
    core::GameState draw = round1;
    draw.phase = MatchPhase::round_over(100, {});
    core::GameState ending = round1;
    ending.phase = MatchPhase::ending(100, {});
    // 89 ticks into overtime is the last tick of the 90 for which the call shows; the copy one
    // tick later must be empty.
    core::GameState overtime = playing(core::Mode::Classic, 90, 90 * 60 + 89);
    overtime.phase = MatchPhase::overtime();
    core::GameState overtime_late = overtime;
    overtime_late.tick += 1;
    // 900 ticks left is 15 s, where the score becomes hidden. The call follows the rounded-up
    // seconds: 781 ticks left still count as 14 and show it, 780 are exactly 13 and do not.
    core::GameState hidden = playing(core::Mode::Paint, 90, 90 * 60 - 900);
    hidden.rules.hide_score_at_end = true;
    core::GameState hidden_end = hidden;
    hidden_end.tick = 90 * 60 - 781;
    core::GameState hidden_over = hidden;
    hidden_over.tick = 90 * 60 - 780;
    const Case cases[] = {
        {"round 1 at 150 ticks", round1, "", "3", white},
        {"round 2 at 61 ticks", round2, "", "Round 2\n2", white},
        {"GO! at tick 44", playing(core::Mode::Classic, 90, 44), "", "GO!", gold},
        {"gone at tick 45", playing(core::Mode::Classic, 90, 45), "", "", white},
        {"round won by slot 1", won, "Blue", "Blue wins\nthe round!", winner_colour(1)},
        {"a draw", draw, "", "Draw!", white},
        {"time", ending, "", "TIME!", red},
        {"overtime's first 90 ticks", overtime, "", "OVERTIME!", red},
        {"and after", overtime_late, "", "", white},
        {"score hidden at 15 s", hidden, "", "SCORE HIDDEN!", gold},
        {"score hidden at 14 s", hidden_end, "", "SCORE HIDDEN!", gold},
        {"not at 13 s", hidden_over, "", "", white},
        {"gold rush call", playing(core::Mode::GoldRush, 120, 5400), "", "GOLD RUSH!", gold},
        {"its last tick", playing(core::Mode::GoldRush, 120, 5489), "", "GOLD RUSH!", gold},
        {"and after", playing(core::Mode::GoldRush, 120, 5490), "", "", white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CenterView v = message(c.game, EN, c.winner);
        EXPECT_EQ(v.text, c.text);
        EXPECT_EQ(v.colour, c.colour);
    }
    const LinearColor blue = winner_colour(1);
    // Checks the colour itself, since the table above compares `winner_colour` only with its own
    // result. The small tolerance allows for rounding in the arithmetic behind it.
    const LinearColor expected = LinearColor::srgb(0.468f, 0.629f, 0.902f);
    EXPECT_NEAR(blue.r, expected.r, 1e-6f);
    EXPECT_NEAR(blue.g, expected.g, 1e-6f);
    EXPECT_NEAR(blue.b, expected.b, 1e-6f);
    EXPECT_EQ(message(round2, PT).text, "Rodada 2\n2");
    EXPECT_EQ(message(won, ES, "Azul").text, "¡Azul gana\nla ronda!");
}

TEST(CentreMessage, BattleRoyaleTruceZonesAndPlacing) {
    core::GameState game = game_of(core::Mode::BattleRoyale, 8, 7);
    auto& br = std::get<core::BattleRoyaleState>(game.mode_state);
    // A single zone, so its end is also the end of the last one and brings the final zone call.
    br.zone_phases.assign(1, core::ZonePhase{});
    br.zone_phases[0].reveal = 7000;
    br.zone_phases[0].shrink_start = 8000;
    br.zone_phases[0].end = 9000;
    game.phase = MatchPhase::playing();
    // Both ends of the calls are pinned. The truce lasts 300 ticks and rounds up, so 240 and 299
    // both show 1. GO! lasts 45 ticks, and the zone calls 120: 9119 still shows and 9120 does not.
    // The danger call comes 3000 ticks after the last zone has closed.
    const std::pair<uint32_t, std::string> cases[] = {
        {0, "TRUCE\n5"},
        {240, "TRUCE\n1"},
        {299, "TRUCE\n1"},
        {300, "GO!"},
        {345, ""},
        {7000, "NEW ZONE!"},
        {7120, ""},
        {8000, "THE GAS IS CLOSING IN!"},
        {9000, "FINAL ZONE!"},
        {9119, "FINAL ZONE!"},
        {9120, ""},
        {12000, "DANGER!"},
        {12119, "DANGER!"},
        {12120, ""},
    };
    for (const auto& [tick, text] : cases) {
        game.tick = tick;
        const CenterView v = message(game);
        EXPECT_EQ(v.text, text) << tick;
        EXPECT_EQ(v.colour, LinearColor::white()) << tick;
    }
    game.tick = 9000;
    EXPECT_EQ(message(game, ES).text, "ZONA FINAL!");

    // Knocked out 150 ticks ago: the placing line, until 200 ticks.
    game.players[0].alive = false;
    // The tick is left at 9000, where the final zone call is due, so the placing line has to win
    // over it. Once 200 ticks have passed since the death, the zone call comes back on the same
    // tick.
    game.players[0].dead_ticks = 150;
    const std::string line = message(game).text;
    // `rfind` from position 0 only tests the start of the text. The ordinal is left open because
    // it comes from the state of the match; `PlacingLines` covers its spelling.
    EXPECT_EQ(line.rfind("You placed ", 0), 0u) << line;
    EXPECT_NE(line.find(" of 8"), std::string::npos) << line;
    game.players[0].dead_ticks = 200;
    EXPECT_EQ(message(game).text, "FINAL ZONE!");
}

TEST(CentreMessage, PlacingLines) {
    // English endings depend on the last digit except in the teens: 22 takes "nd" but 12 takes
    // "th". Portuguese and Spanish use one mark for the numbers tested here.
    EXPECT_EQ(placing_line(EN, 3, 8), "You placed 3rd of 8");
    EXPECT_EQ(placing_line(EN, 1, 8), "You placed 1st of 8");
    EXPECT_EQ(placing_line(EN, 12, 32), "You placed 12th of 32");
    EXPECT_EQ(placing_line(EN, 22, 32), "You placed 22nd of 32");
    EXPECT_EQ(placing_line(PT, 3, 8), "Você ficou em 3º de 8");
    EXPECT_EQ(placing_line(ES, 2, 4), "Quedaste 2º de 4");
}

TEST(CentreMessage, CampaignCalls) {
    core::GameState game = playing(core::Mode::Classic, 120, 10);
    core::LevelState level = bare_level();
    level.exit_opened_at = 100;
    game.mode_state = level;
    // 50 ticks after the exit opened the call shows, and at 220, 120 ticks after, it is gone.
    game.tick = 150;
    EXPECT_EQ(message(game).text, "EXIT OPEN!");
    game.tick = 220;
    EXPECT_EQ(message(game).text, "");

    game.phase = MatchPhase::ending(100, {});
    std::get<core::LevelState>(game.mode_state).outcome = core::LevelOutcome::Won;
    EXPECT_EQ(message(game).text, "LEVEL CLEARED!");
    EXPECT_EQ(message(game).colour, LinearColor::srgb(1.0f, 0.84f, 0.3f));
    std::get<core::LevelState>(game.mode_state).outcome = core::LevelOutcome::Failed;
    EXPECT_EQ(message(game).text, "OUT OF LIVES");
    // The outcome is still `Failed`, but once the match is over the centre stays empty.
    game.phase = MatchPhase::match_over({});
    EXPECT_EQ(message(game).text, "");
    EXPECT_EQ(message(game).colour, LinearColor::srgb(1.0f, 0.84f, 0.3f));
}

TEST(CentreMessage, TheReviveCallArmsOnANewFallenPlayer) {
    core::GameState game = playing(core::Mode::Classic, 120, 1000);
    core::LevelState level = bare_level();
    level.lives = 0;
    level.revive_markers[0].cell = core::CellXY{3, 3};
    game.mode_state = level;
    // The same memory is passed to each call of this test. It is what tells a newly fallen player
    // from one who was already lying there: with a blank one, the call at tick 1180 would arm
    // again and never end while the marker stands.
    CenterMemory memory;
    CenterInputs in;
    EXPECT_EQ(center_view(game, in, memory).text, "no lives left: revive the fallen");
    // First seen at tick 1000, the call lasts 180 ticks: 1179 is its last and 1180 is empty,
    // though the marker is still there.
    game.tick = 1179;
    EXPECT_EQ(center_view(game, in, memory).text, "no lives left: revive the fallen");
    game.tick = 1180;
    EXPECT_EQ(center_view(game, in, memory).text, "");
    // A second player falls while the first still lies: the call shows again.
    std::get<core::LevelState>(game.mode_state).revive_markers[1].cell = core::CellXY{4, 4};
    // The time starts over at the tick where the second marker is first seen, so this call ends at
    // 1500 + 180 = 1680.
    game.tick = 1500;
    EXPECT_EQ(center_view(game, in, memory).text, "no lives left: revive the fallen");
    game.tick = 1680;
    EXPECT_EQ(center_view(game, in, memory).text, "");
}

TEST(CentreMessage, PopInShrinksPastItsSizeAndSettles) {
    // The scale starts at 1.8, dips below 1 around 0.19 s and is exactly 1 from 0.35 s on, however
    // late it is asked for.
    EXPECT_FLOAT_EQ(pop_in_scale(0.0f), 1.8f);
    EXPECT_LT(pop_in_scale(0.19f), 0.9f);
    EXPECT_GT(pop_in_scale(0.19f), 0.8f);
    EXPECT_FLOAT_EQ(pop_in_scale(0.35f), 1.0f);
    EXPECT_FLOAT_EQ(pop_in_scale(2.0f), 1.0f);
    EXPECT_EQ(winner_colour(7), winner_colour(3));
}

// ---- Map banner.

TEST(MapBanner, FadesOutBeforeTheCountdownEnds) {
    core::GameState game = game_of(core::Mode::Classic);
    // The opacity is (ticks - 90) / 20 held between 0 and 1: 100 ticks give 0.5 and 91 give 0.05.
    // The banner is thus gone with 1.5 s of the countdown still to run.
    const std::pair<uint16_t, float> cases[] = {{200, 1.0f}, {110, 1.0f}, {100, 0.5f},
                                                {91, 0.05f}, {90, 0.0f},  {0, 0.0f}};
    for (const auto& [ticks, a] : cases) {
        game.phase = MatchPhase::countdown(ticks);
        EXPECT_NEAR(banner_opacity(game), a, 1e-6f) << ticks;
    }
    game.phase = MatchPhase::playing();
    EXPECT_EQ(banner_opacity(game), 0.0f);
    core::GameState royale = game_of(core::Mode::BattleRoyale, 8, 7);
    royale.phase = MatchPhase::countdown(200);
    // The same 200 ticks give full opacity in an arena match, so the zero is due to the mode.
    EXPECT_EQ(banner_opacity(royale), 0.0f);

    EXPECT_EQ(banner_text_colour(0.5f), LinearColor::srgb(0.96f, 0.9f, 0.74f, 0.5f));
    // The background is never more than 0.6 opaque: an opacity of 0.5 gives 0.6 * 0.5 = 0.3.
    EXPECT_EQ(banner_background(0.5f), LinearColor::srgb(0.05f, 0.03f, 0.08f, 0.3f));
    game.round = 1;
    // The margin grows from round 2 on, the same round from which the countdown message has a
    // second line.
    EXPECT_EQ(banner_margin(game), 16.0f);
    game.round = 2;
    EXPECT_EQ(banner_margin(game), 30.0f);
}

// ---- The tree and the systems through a headless app.

struct HudApp : ::testing::Test {
    // Runs the HUD plugin without a window. The image and atlas stores are created by hand before
    // `start_game_assets` is called with the world. No `camera::RenderTargets` is inserted, and
    // the HUD then lays itself out as on a 480 x 270 canvas; a test that wants another size
    // inserts its own.
    HudApp() {
        app.add_plugins<&engine::headless_plugins, &plugin>();
        app.init_state(AppState::Menu);
        app.world().init_resource<engine::render::Assets<engine::render::Image>>();
        app.world().init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
        assets::start_game_assets(app.world());
        app.update();
    }
    engine::World& world() { return app.world(); }
    // The match goes in before the state changes, because the HUD tree is built on entering the
    // match and reads the mode from it. One update is enough to spawn the tree; the second gives
    // the systems another frame to fill it.
    void start(core::GameState game) {
        world().insert_resource(session::Match{std::move(game), {0}});
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
        app.update();
        app.update();
    }
    // Meant for editing the running match between frames. Call `app.update()` before reading
    // nodes, or they still show the previous state.
    core::GameState& game() { return world().resource_mut<session::Match>().bypass().game; }
    // Counts entities that exist, hidden ones included, so it tells what was spawned and not what
    // is drawn.
    template <class Marker>
    std::size_t count() {
        std::size_t n = 0;
        world().query<const Marker>().each([&](const Marker&) { ++n; });
        return n;
    }
    // `Marker` needs a `slot` member and the slot must exist in the tree. The reference points
    // into the world's own storage, so read it before spawning or removing anything.
    template <class Marker, class C>
    const C& of_slot(std::size_t slot) {
        const C* found = nullptr;
        world().query<const Marker, const C>().each([&](const Marker& m, const C& c) {
            if (m.slot == slot) found = &c;
        });
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The one node of the marker.
    template <class Marker, class C>
    const C& of_slot_free() {
        // For markers that are spawned once and have no slot. With several it would return the
        // last one visited.
        const C* found = nullptr;
        world().query<const Marker, const C>().each([&](const Marker&, const C& c) { found = &c; });
        EXPECT_NE(found, nullptr);
        return *found;
    }
    engine::App app;
};

TEST_F(HudApp, BattleRoyaleHasNoCardsClockOrTouchRow) {
    // What battle royale leaves out is not spawned at all, rather than hidden, hence counts of
    // zero. The paint bar and its four segments are spawned in this mode too.
    start(game_of(core::Mode::BattleRoyale, 8, 7));
    EXPECT_EQ(count<HudFrame>(), 1u);
    EXPECT_EQ(count<PaintBar>(), 1u);
    EXPECT_EQ(count<PaintSegment>(), 4u);
    EXPECT_EQ(count<CenterMessage>(), 1u);
    EXPECT_EQ(count<MapBanner>(), 1u);
    EXPECT_EQ(count<Card>(), 0u);
    EXPECT_EQ(count<HudClock>(), 0u);
    EXPECT_EQ(count<ClockBadge>(), 0u);
    EXPECT_EQ(count<TouchPowers>(), 0u);
}

TEST_F(HudApp, TheSetupsModeDecidesWhileNoMatchExists) {
    session::MatchSetup setup;
    setup.mode = core::Mode::BattleRoyale;
    // Only the setup is inserted, so `start` cannot be used here: it would add a match, and the
    // mode would no longer have to come from the setup.
    world().insert_resource(setup);
    world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
    app.update();
    EXPECT_EQ(count<Card>(), 0u);
    EXPECT_EQ(count<HudFrame>(), 1u);
}

TEST_F(HudApp, ClassicCardsAreLaidOutAndFilled) {
    core::GameState g = game_of(core::Mode::Classic, 3, 2);
    g.spawns = {{1, 1}, {13, 11}, {13, 1}};
    start(std::move(g));
    // Four cards are spawned even for three players; the spare one is hidden. Each card has two
    // power rows with 3 counters and 7 icons in all, and the touch row has one more set: 3 * 4 + 3
    // = 15 counters and 7 * 4 + 7 = 35 icons.
    EXPECT_EQ(count<Card>(), 4u);
    EXPECT_EQ(count<CardPowers>(), 8u);
    EXPECT_EQ(count<PowerCount>(), 15u);
    EXPECT_EQ(count<PowerIcon>(), 35u);

    const ui::Node& card0 = of_slot<Card, ui::Node>(0);
    EXPECT_EQ(card0.left, ui::Val::px(8.0f));
    EXPECT_EQ(card0.top, ui::Val::px(43.0f));
    EXPECT_EQ(card0.width, ui::Val::px(104.0f));
    EXPECT_EQ(card0.height, ui::Val::px(52.0f));
    const ui::Node& card1 = of_slot<Card, ui::Node>(1);
    EXPECT_EQ(card1.left, ui::Val::px(368.0f));
    EXPECT_EQ(card1.top, ui::Val::px(199.0f));
    // The extra parentheses are needed: without them the macro would split its arguments at the
    // comma between the template parameters.
    EXPECT_EQ((of_slot<Card, Visibility>(2)), Visibility::Inherited);
    EXPECT_EQ((of_slot<Card, Visibility>(3)), Visibility::Hidden) << "three players";

    EXPECT_EQ((of_slot<CardName, ui::Text>(0).text), "Red");
    EXPECT_EQ((of_slot<CardName, ui::Text>(1).text), "Blue · CPU");
    EXPECT_EQ((of_slot<CardScore, ui::Text>(1).text), "0");
    EXPECT_EQ((of_slot<CardBadge, Visibility>(0)), Visibility::Hidden) << "local match";

    world().query<const HudFrame, const ui::Node>().each([](const HudFrame&, const ui::Node& n) {
        EXPECT_EQ(n.width, ui::Val::px(240.0f));
        EXPECT_EQ(n.height, ui::Val::px(232.0f));
        EXPECT_EQ(n.top, ui::Val::px(19.0f));
    });
    // The touch row is spawned in the side layout too, but takes no space there.
    EXPECT_EQ(count<TouchPowers>(), 1u);
    world().query<const TouchPowers, const ui::Node>().each(
        [](const TouchPowers&, const ui::Node& n) { EXPECT_EQ(n.display, ui::Display::None); });
}

// Every stat counter that shows stands in its player's card, in each layout: no stray copy of
// player 1's counters anywhere else.
TEST_F(HudApp, CountersShowOnlyInsideTheirCards) {
    struct Case {
        const char* name;
        std::array<uint32_t, 2> canvas;
        bool touch;
        std::size_t shown;  // counters shown: three a card with power rows
    };
    const Case cases[] = {
        {"side layout", {480, 270}, false, 12},
        {"narrow layout", {466, 300}, false, 0},
        {"touch, landscape", {480, 270}, true, 0},
        {"touch, portrait", {270, 480}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Going back to the menu first makes `start` enter the match state afresh, so each case
        // gets a tree built for its own canvas and input mode.
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
        app.update();
        camera::RenderTargets targets;
        targets.canvas = c.canvas;
        world().insert_resource(targets);
        // The world is shared by all the cases, so the touch resource has to be removed again for
        // those without touch.
        if (c.touch)
            world().insert_resource(input::InputMode::Touch);
        else
            world().remove_resource<input::InputMode>();
        start(game_of(core::Mode::Classic));
        std::size_t shown = 0;
        world().query<const PowerCount>().each([&](engine::Entity e, const PowerCount& count) {
            std::optional<std::size_t> card;
            bool drawn = true;
            // Climbs from the counter to the root of its tree. One hidden or collapsed ancestor is
            // enough for the counter not to be drawn, and a `Card` met on the way tells whose card
            // it stands in. The three counters of the touch row have no card above them, so they
            // may exist but must not count as drawn.
            for (std::optional<engine::Entity> at = e; at;) {
                if (const auto* v = world().get<Visibility>(*at); v && *v == Visibility::Hidden)
                    drawn = false;
                if (const auto* n = world().get<ui::Node>(*at);
                    n && n->display == ui::Display::None)
                    drawn = false;
                if (const auto* k = world().get<Card>(*at)) card = k->slot;
                const auto* parent = world().get<engine::ChildOf>(*at);
                at = parent != nullptr ? std::optional(parent->parent) : std::nullopt;
            }
            if (!drawn) return;
            ++shown;
            EXPECT_TRUE(card.has_value())
                << "a counter of player " << count.player << " outside every card";
            if (card) {
                EXPECT_EQ(*card, count.player);
            }
        });
        // Also guards against the loop passing on nothing: in the side layout 4 cards * 3 counters
        // = 12 must really be seen.
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(HudApp, TheClockHidesUnderTheResultsOnceTheMatchIsOver) {
    start(game_of(core::Mode::Classic));
    game().phase = MatchPhase::playing();
    app.update();
    EXPECT_EQ((of_slot_free<ClockBadge, Visibility>()), Visibility::Inherited);
    game().phase = MatchPhase::match_over({});
    app.update();
    EXPECT_EQ((of_slot_free<ClockBadge, Visibility>()), Visibility::Hidden);
}

TEST_F(HudApp, TheNarrowLayoutFoldsTheCardsToTheirHeadRow) {
    // The canvas is set before the match starts, so the tree is narrow from its first frame. The
    // places match the narrow rows of the `CardLayout` table.
    camera::RenderTargets targets;
    targets.canvas = {466, 300};
    world().insert_resource(targets);
    start(game_of(core::Mode::Classic));
    const ui::Node& card0 = of_slot<Card, ui::Node>(0);
    EXPECT_EQ(card0.left, ui::Val::px(113.0f));
    EXPECT_EQ(card0.top, ui::Val::px(1.0f));
    EXPECT_EQ(card0.height, ui::Val::px(30.0f));
    world().query<const CardPowers, const ui::Node>().each(
        [](const CardPowers&, const ui::Node& n) { EXPECT_EQ(n.display, ui::Display::None); });
    world().query<const TouchPowers, const ui::Node, const Visibility>().each(
        [](const TouchPowers&, const ui::Node& n, const Visibility& v) {
            EXPECT_EQ(n.display, ui::Display::None);
            EXPECT_EQ(v, Visibility::Hidden);
        });

    // Resizes under a live tree: the power rows must open again after one update, without leaving
    // the match.
    world().resource_mut<camera::RenderTargets>()->canvas = {480, 270};
    app.update();
    world().query<const CardPowers, const ui::Node>().each(
        [](const CardPowers&, const ui::Node& n) { EXPECT_EQ(n.display, ui::Display::Flex); });
}

TEST_F(HudApp, DeathDimsTheCardAndEmptiesItsIcons) {
    start(game_of(core::Mode::Classic));
    game().players[2].kick = 1;
    app.update();
    std::size_t shown = 0;
    world().query<const PowerIcon, const ui::Node>().each(
        [&](const PowerIcon& icon, const ui::Node& n) {
            if (icon.player == 2 && n.display == ui::Display::Flex) ++shown;
        });
    // Proves that the icon shows while the player lives. The flag stays set afterwards, so the
    // zero further down can only come from the death.
    EXPECT_EQ(shown, 1u);
    game().players[2].alive = false;
    app.update();
    shown = 0;
    world().query<const PowerIcon, const ui::Node>().each(
        [&](const PowerIcon& icon, const ui::Node& n) {
            if (icon.player == 2 && n.display == ui::Display::Flex) ++shown;
        });
    EXPECT_EQ(shown, 0u);
    EXPECT_EQ((of_slot<CardFace, ui::ImageNode>(2).color), face_tint(false));
    EXPECT_EQ((of_slot<CardFrame, ui::ImageNode>(2).color), frame_tint(false));
}

// Counts the HUD's writes of the frame it runs in.
struct Writes {
    std::size_t nodes = 0, texts = 0, images = 0, visibilities = 0, transforms = 0, colours = 0;
};
// Relies on the engine's change marks, which a write sets even if the value stays the same. That
// is how it catches a system that rewrites its node on each frame without need. It must run after
// the HUD systems, so the test registers it in `Last`.
void count_writes(engine::SystemCtx& ctx) {
    Writes& w = ctx.world().resource_mut<Writes>().bypass();
    ctx.world().query<const ui::Node>().changed<ui::Node>().each(
        [&](const ui::Node&) { ++w.nodes; });
    ctx.world().query<const ui::Text>().changed<ui::Text>().each(
        [&](const ui::Text&) { ++w.texts; });
    ctx.world().query<const ui::ImageNode>().changed<ui::ImageNode>().each(
        [&](const ui::ImageNode&) { ++w.images; });
    ctx.world().query<const Visibility>().changed<Visibility>().each(
        [&](const Visibility&) { ++w.visibilities; });
    ctx.world().query<const ui::UiTransform>().changed<ui::UiTransform>().each(
        [&](const ui::UiTransform&) { ++w.transforms; });
    ctx.world().query<const ui::BackgroundColor>().changed<ui::BackgroundColor>().each(
        [&](const ui::BackgroundColor&) { ++w.colours; });
}

TEST_F(HudApp, ASteadyFrameWritesNothing) {
    app.insert_resource(Writes{});
    app.add_systems(engine::Last, engine::system<&count_writes>());
    core::GameState g = playing(core::Mode::Paint, 90, 600);
    g.paused = true;  // nothing moves
    start(std::move(g));
    for (int i = 0; i < 40; ++i) app.update();  // the pop-in settles
    // Drops the counts from spawning the tree and from the pop-in, leaving only those of the one
    // update that follows.
    world().insert_resource(Writes{});
    app.update();
    const Writes w = world().resource<Writes>();
    EXPECT_EQ(w.nodes, 0u);
    EXPECT_EQ(w.texts, 0u);
    EXPECT_EQ(w.images, 0u);
    EXPECT_EQ(w.visibilities, 0u);
    EXPECT_EQ(w.transforms, 0u);
    EXPECT_EQ(w.colours, 0u);

    // One counter changes: its text on the card and on the touch row, nothing else.
    game().players[0].bombs = 4;
    world().insert_resource(Writes{});
    app.update();
    const Writes after = world().resource<Writes>();
    EXPECT_EQ(after.texts, 2u);
    EXPECT_EQ(after.nodes + after.images + after.visibilities + after.transforms, 0u);
}

TEST_F(HudApp, TheBannerNamesTheArenaAndFades) {
    core::GameState g = game_of(core::Mode::Classic);
    g.arena = core::ArenaIndex::Paiol;
    g.phase = MatchPhase::countdown(200);
    start(std::move(g));
    // Returns the text by value with the alpha of its colour, so each check reads the banner
    // afresh after an update.
    const auto banner = [&]() {
        std::pair<std::string, float> out;
        world().query<const MapBanner, const ui::Text>().each(
            [&](const MapBanner&, const ui::Text& t) { out = {t.text, t.color.a}; });
        return out;
    };
    // The phase is set again before each update, so the opacity is read at a known count: 200
    // ticks give 1, 100 give 0.5. At 90 the opacity is 0 and the text itself is emptied.
    game().phase = MatchPhase::countdown(200);
    app.update();
    EXPECT_EQ(banner().first, "Powder Store");
    EXPECT_FLOAT_EQ(banner().second, 1.0f);
    game().phase = MatchPhase::countdown(100);
    app.update();
    EXPECT_EQ(banner().first, "Powder Store");
    EXPECT_FLOAT_EQ(banner().second, 0.5f);
    game().phase = MatchPhase::countdown(90);
    app.update();
    EXPECT_EQ(banner().first, "");

    // A custom map the metadata does not know shows the community word.
    game().phase = MatchPhase::countdown(200);
    // `arena` still names the powder store, so the custom choice has to take precedence over it.
    game().map_choice.tag = core::MapChoiceTag::Custom;
    app.update();
    EXPECT_EQ(banner().first, "Community map");
}

TEST_F(HudApp, TheTouchRowFollowsPlayerZeroInALocalMatch) {
    start(game_of(core::Mode::Classic));
    world().query<const TouchPowers, const engine::Children>().each(
        [&](const TouchPowers&, const engine::Children& children) {
            // The counters and icons are direct children of the row, so one level is enough. Each
            // names the player it shows in its own component.
            for (const engine::Entity child : children) {
                if (const auto* c = world().get<PowerCount>(child)) {
                    EXPECT_EQ(c->player, 0u);
                }
                if (const auto* i = world().get<PowerIcon>(child)) {
                    EXPECT_EQ(i->player, 0u);
                }
            }
        });
    // Taking an online seat in a running match has to point the existing row at seat 2 within one
    // update.
    world().resource_mut<session::Match>()->online = session::OnlineSeat{2, false};
    app.update();
    std::size_t moved = 0;
    world().query<const TouchPowers, const engine::Children>().each(
        [&](const TouchPowers&, const engine::Children& children) {
            for (const engine::Entity child : children) {
                if (const auto* c = world().get<PowerCount>(child)) moved += c->player == 2;
                if (const auto* i = world().get<PowerIcon>(child)) moved += i->player == 2;
            }
        });
    // 3 counters and 7 icons, so the whole row has moved and none was left on player 0.
    EXPECT_EQ(moved, 10u);
}

}  // namespace
}  // namespace dunavrel_client::hud
