// The scenery that follows the arenas' mechanisms, through a headless app: trolleys on the rail
// spur, the ceiling of a cracking prop, splashes in water, steam and jets over geysers, the cage
// shaft's doors and lamps, and the belts and geysers drawn over the paint.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "client/tests/match/render_maps/scenery_app.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::render_maps {
namespace {

using namespace test_support;

// Belts running right, down and left round the top; a pair of cages and a cage without a
// partner; geysers blowing left and right; a pool in the lower left.
constexpr std::string_view WORKINGS = R"(###############
#1__>>>v_____2#
#_#_#_#v#_#_#_#
#__A___<___A__#
#_#_#_#_#_#_#_#
#_w___B_____e_#
#_#_#_#_#_#_#_#
#~~~__________#
#_#_#_#_#_#_#_#
#_____________#
#_#_#_#_#_#_#_#
#3___________4#
###############)";

struct Mechanisms : SceneryApp {
    // A frame without a fixed step: the recorded positions stay those of the last step.
    void frame_between_steps() { engine::update_by(app, engine::Duration{0}); }
    // alpha is the weight of the present position against the recorded one: 0 draws the place of
    // the last step, 1 the present place.
    void set_blend(float a) { world().resource_mut<session::Interp>()->alpha = a; }
    // Visits the entities that hold a C and keeps the last match, so the predicate has to fit a
    // single entity. Without a match the result is a default Entity, which a test can compare with
    // Entity{} before it relies on it.
    template <class C, class F>
    engine::Entity find(F&& is) {
        engine::Entity found{};
        world().query<const C>().each([&](engine::Entity e, const C& c) {
            if (is(c)) found = e;
        });
        return found;
    }
    const Transform& at(engine::Entity e) { return *world().get<Transform>(e); }
    // A hidden piece answers false before its sprite is read. `index` is the game's picture number
    // and goes through atlas_cell(), because the sprite holds the atlas's own index.
    bool shows(engine::Entity e, uint64_t index) {
        return shown(e) && sprite(e).atlas->index == atlas_cell(index);
    }
    // Part 0 is the body, 1 the shadow, 2 the lamp and 3 the beam; t counts the trolleys from 0.
    engine::Entity trolley_part(uint64_t part, uint64_t t = 0) {
        return find<TrolleyPart>(
            [&](const TrolleyPart& p) { return p.part == part && p.trolley == t; });
    }
    engine::Entity door(int32_t c, int32_t r) {
        return find<CageDoor>([&](const CageDoor& d) { return d.col == c && d.row == r; });
    }
    engine::Entity lamp(int32_t c, int32_t r) {
        return find<CageLamp>([&](const CageLamp& d) { return d.col == c && d.row == r; });
    }
    // The round tick at which the geyser on (c, r) is `countdown` ticks from erupting.
    uint32_t tick_for(int32_t c, int32_t r, uint32_t countdown) {
        // A copy, so the search moves no tick of the running match. It starts at 1000, well past
        // the eruption at the start of play that blows no jet, and its 2000 ticks span more than
        // four cycles of 480.
        core::GameState probe = game();
        for (uint32_t t = 1000; t < 3000; ++t) {
            probe.tick = t;
            if (core::vent_countdown(probe, {c, r}) == countdown) return t;
        }
        // GoogleTest allows its fatal assertions only in functions that return void, so this
        // records the failure and the caller goes on with tick 0.
        ADD_FAILURE() << "no tick gives countdown " << countdown;
        return 0;
    }
};

TEST_F(Mechanisms, TrolleysRollBetweenTheStepsWithTheirLampsAndWheels) {
    DrawnArena arena(SCENERY, trick(core::ArenaIndex::Ramal));
    play(arena.game);
    const engine::Entity body = trolley_part(0), shadow = trolley_part(1);
    const engine::Entity lamp = trolley_part(2), beam = trolley_part(3);
    // Positions count 16 units to a pixel and y turns negative on screen: x = 896 is drawn at 56,
    // and y = 1408 lies at -88, with the body 4 lower at -92.
    const core::Trolley rolling{.x = 896, .y = 1408, .countdown = 0, .dir = core::Direction::Right};
    // Changes a copy of the rolling trolley, so a row names just the fields in which it differs.
    const auto with = [&](auto change) {
        core::Trolley t = rolling;
        change(t);
        return t;
    };
    const er::LinearColor grey = er::LinearColor::srgb(0.6f, 0.6f, 0.62f, 1.0f);
    // Positions up to 255 units apart are blended, from 256 on the trolley is taken to have
    // jumped. At alpha 0.5, 641 and 896 meet at 768.5 units, or 48.03 pixels, drawn at 48; one
    // unit further back the body stays at its present 56.
    const struct {
        const char* what;
        std::optional<std::array<int32_t, 2>> prev;  // none: not yet recorded
        core::Trolley now;
        float body_x;
        uint64_t frame;
        bool lit;
        er::LinearColor colour;
    } cases[] = {
        {"not yet recorded: where it is", std::nullopt, rolling, 56, 2432, true,
         er::LinearColor::white()},
        {"255 units: blended", std::array{896 - 255, 1408}, rolling, 48, 2432, true,
         er::LinearColor::white()},
        {"256 units: a jump, where it is", std::array{896 - 256, 1408}, rolling, 56, 2432, true,
         er::LinearColor::white()},
        {"64 units on: the wheels turn", std::array{960, 1408},
         with([](core::Trolley& t) { t.x = 960; }), 60, 2433, true, er::LinearColor::white()},
        {"waiting 61: dark", std::array{960, 1408},
         with([](core::Trolley& t) { t.x = 960, t.countdown = 61; }), 60, 2432, false,
         er::LinearColor::white()},
        {"waiting 60: lit, still", std::array{960, 1408},
         with([](core::Trolley& t) { t.x = 960, t.countdown = 60; }), 60, 2432, true,
         er::LinearColor::white()},
        {"stopped for good: grey and dark", std::array{960, 1408},
         with([](core::Trolley& t) { t.x = 960, t.stopped = 1; }), 60, 2432, false, grey},
    };
    set_blend(0.5f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::get<core::TrolleysState>(game().map).trolleys.at(0) = c.now;
        auto& track = world().resource_mut<TrolleyTrack>().bypass();
        // An empty record is the state before a step has run. The frame that follows must not
        // contain a fixed step, which would record the present position over the one set here and
        // leave nothing to blend.
        track.prev.clear();
        if (c.prev) track.prev.push_back(*c.prev);
        frame_between_steps();
        ASSERT_TRUE(shows(body, c.frame));
        EXPECT_EQ(at(body).translation.x, c.body_x);
        EXPECT_EQ(at(body).translation.y, -92.0f);  // 4 below the track point
        // z grows by 1/8192 for each pixel down the map, so of two bodies the lower one gets the
        // greater z. The shadow keeps a fixed 2.5, below them all.
        EXPECT_FLOAT_EQ(at(body).translation.z, 10.0f + 92.0f / 8192.0f);
        EXPECT_EQ(sprite(body).color, c.colour);
        EXPECT_TRUE(shown(shadow));
        EXPECT_EQ(at(shadow).translation, (er::Vec3{c.body_x, -91.0f, 2.5f}));
        EXPECT_EQ(shown(lamp), c.lit);
        EXPECT_EQ(shown(beam), c.lit);
        EXPECT_EQ(at(lamp).translation.x, c.body_x + 6);  // placed even while dark
        EXPECT_EQ(at(beam).scale, (er::Vec3{1.5f, 0.8f, 1.0f}));
    }
    // A map with more stations than trolleys: the spare pieces stay hidden.
    std::get<core::TrolleysState>(game().map).trolleys.resize(2);
    app.update();
    // The map has three stations and so pieces for trolley 2, but the list now ends at index 1.
    // The pieces have to compare their number with the length of the list before they read it.
    for (uint64_t part = 0; part < 4; ++part) EXPECT_FALSE(shown(trolley_part(part, 2)));
    EXPECT_TRUE(shown(trolley_part(0, 1)));
}

TEST_F(Mechanisms, ATrolleyKeepsFacingTheWayItLastRolledAcross) {
    DrawnArena arena(SCENERY, trick(core::ArenaIndex::Ramal));
    play(arena.game);
    const engine::Entity body = trolley_part(0), lamp = trolley_part(2), beam = trolley_part(3);
    core::Trolley& t = std::get<core::TrolleysState>(game().map).trolleys.at(0);
    t = core::Trolley{.x = 896, .y = 1408, .countdown = 0, .dir = core::Direction::Up};
    app.update();
    EXPECT_FALSE(sprite(body).flip_x);  // only up and down so far: facing right
    EXPECT_EQ(at(lamp).translation.x, 56.0f + 6.0f);
    // The order of the rows carries the test: Up and Down come after Left, so the body can be
    // mirrored there only because the side was remembered. The lamp stays 6 pixels to the
    // remembered side, while the beam follows the present direction and swaps its two scales when
    // upright.
    const struct {
        core::Direction dir;
        bool mirrored;
        float lamp_dx;
        er::Vec3 beam_scale;
    } turns[] = {
        {core::Direction::Left, true, -6, {1.5f, 0.8f, 1}},
        {core::Direction::Up, true, -6, {0.8f, 1.5f, 1}},
        {core::Direction::Down, true, -6, {0.8f, 1.5f, 1}},
        {core::Direction::Right, false, 6, {1.5f, 0.8f, 1}},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(static_cast<int>(turn.dir));
        std::get<core::TrolleysState>(game().map).trolleys.at(0).dir = turn.dir;
        app.update();
        EXPECT_EQ(sprite(body).flip_x, turn.mirrored);
        EXPECT_EQ(at(lamp).translation.x, 56.0f + turn.lamp_dx);
        EXPECT_EQ(at(beam).scale, turn.beam_scale);
    }
    // One remembered side for each trolley, stored as the number of the direction: 3 is right.
    ASSERT_EQ(world().resource<TrolleyTrack>().facing.size(), 3u);
    EXPECT_EQ(world().resource<TrolleyTrack>().facing[0], 3);
    // Without trolleys the pieces hide and the memory is emptied, so trolleys that come later do
    // not start with an old facing.
    game().map = core::NoTrick{};
    app.update();
    EXPECT_FALSE(shown(body));
    EXPECT_TRUE(world().resource<TrolleyTrack>().facing.empty());
}

TEST(CeilingDust, ThickensByTheCellsDelay) {
    // With k = 0 the pictures change at one and two thirds. With k = 3 the figures fit a start
    // held back to 0.18 and the rest squeezed into what remains: 0.18 + 0.82 / 3 = 0.453 and 0.18
    // + 2 x 0.82 / 3 = 0.727. Both reach the last picture by f = 1.
    const struct {
        float f;
        uint32_t k;
        uint64_t frame;
    } cases[] = {
        {0.0f, 0, 94},   {0.333f, 0, 94}, {0.334f, 0, 95}, {0.666f, 0, 95},
        {0.667f, 0, 96}, {1.0f, 0, 96},   {0.18f, 3, 94},  {0.452f, 3, 94},
        {0.455f, 3, 95}, {0.725f, 3, 95}, {0.728f, 3, 96}, {1.0f, 3, 96},
    };
    for (const auto& c : cases) EXPECT_EQ(dust_frame(c.f, c.k), c.frame) << c.f << " k " << c.k;
}

TEST_F(Mechanisms, ACrackingPropDarkensTheCeilingAndShedsDust) {
    DrawnArena arena(SCENERY, trick(core::ArenaIndex::Escorada));
    play(arena.game);
    // The prop at (5, 8) holds up nine cells; a cell beside it whose dust starts at once.
    const engine::Entity shade = find<CeilingShadow>(
        [](const CeilingShadow& s) { return s.prop_col == 5 && s.col == 5 && s.row == 8; });
    engine::Entity early{};
    world().query<const CeilingDust>().each([&](engine::Entity e, const CeilingDust& d) {
        // With a delay of 0 the dust begins together with the crack, so its first picture can be
        // checked in the first cracking frame.
        if (d.prop_col == 5 && (d.col != 5 || d.row != 8) && dust_delay(d.col, d.row) == 0)
            early = e;
    });
    ASSERT_NE(early, engine::Entity{});
    app.update();
    EXPECT_FALSE(shown(shade));  // not cracking
    EXPECT_FALSE(shown(early));

    set_blend(0.0f);
    auto& props = std::get<core::PropsState>(game().map);
    // With 66 ticks left the shadow is at its faint 0.2 and the dust on picture 94; with none left
    // the shadow has reached 0.62 and the dust picture 96.
    props.hit = {core::HitProp{.x = 5, .y = 8, .fall_ticks = 66}};
    frame_between_steps();
    ASSERT_TRUE(shown(shade));
    EXPECT_FALSE(sprite(shade).image.is_null());  // a white texel to tint, or nothing draws
    EXPECT_FLOAT_EQ(sprite(shade).color.a, 0.2f);
    EXPECT_TRUE(shows(early, 94));
    EXPECT_FLOAT_EQ(sprite(early).color.a, 0.55f);
    props.hit[0].fall_ticks = 0;
    frame_between_steps();
    EXPECT_FLOAT_EQ(sprite(shade).color.a, 0.62f);
    // Cells start their dust at different delays, but these no longer matter at the end of the
    // fall, so one picture is expected for the whole block.
    world().query<const CeilingDust>().each([&](engine::Entity e, const CeilingDust& d) {
        // Every cell of the coming collapse at its thickest; the other prop stands.
        EXPECT_EQ(d.prop_col == 5 ? shows(e, 96) : shown(e), d.prop_col == 5)
            << d.col << "," << d.row;
    });
    // It stands on its cell's bottom edge, raised by 2 less the bob.
    const CeilingDust& d = *world().get<CeilingDust>(early);
    const float bottom = -16.0f * static_cast<float>(d.row + 1);
    EXPECT_EQ(at(early).translation.x, 16.0f * d.col + 8);
    EXPECT_GE(at(early).translation.y, bottom);
    EXPECT_LE(at(early).translation.y, bottom + 2);

    // A covered cell turned to a wall, then the prop gone from the list: hidden that frame.
    game().cells[core::cell_index(d.col, d.row, game().width)] = core::Cell::wall();
    frame_between_steps();
    EXPECT_FALSE(shown(early));
    // The wall takes away the dust of its own cell and nothing else: the shadow over (5, 8) lasts
    // until the prop leaves the list.
    EXPECT_TRUE(shown(shade));
    props.hit.clear();
    frame_between_steps();
    EXPECT_FALSE(shown(shade));
}

TEST_F(Mechanisms, MinersSplashOnlyWhileTheyWalkThroughWater) {
    DrawnArena arena(WORKINGS, NO_TRICK);
    play(arena.game);
    const engine::Entity splash = find<Splash>([](const Splash& s) { return s.player == 0; });
    // A cell is 256 units wide, so c * 256 + 128 is its middle: column 3 gives 896. Each call sets
    // the ground back to OnFloor but leaves `alive` as it was, so a fallen player has to be
    // revived separately.
    const auto put = [&](int32_t c, int32_t r, bool walking) {
        core::PlayerState& p = game().players.at(0);
        p.x = c * 256 + 128;
        p.y = r * 256 + 128;
        p.moved = walking;
        p.ground = core::Ground::OnFloor;
    };
    // Row 7 holds water in columns 1 to 3. Standing in it shows nothing, so both the cell and the
    // movement are needed.
    const struct {
        const char* what;
        int32_t col, row;
        bool walking;
        bool splash;
    } cases[] = {
        {"walking on the floor", 1, 6, true, false},
        {"walking into the water", 1, 7, true, true},
        {"standing in the water", 2, 7, false, false},
        {"walking on through it", 3, 7, true, true},
    };
    for (const auto& c : cases) {
        put(c.col, c.row, c.walking);
        app.update();
        EXPECT_EQ(shown(splash), c.splash) << c.what;
    }
    // The miner is still in the water at (3, 7) with `moved` set, so the ground state alone hides
    // the splash here, and `alive` alone in the check after it.
    game().players[0].ground = core::Ground::Launched;
    app.update();
    EXPECT_FALSE(shown(splash)) << "thrown through the air";
    game().players[0].ground = core::Ground::OnFloor;
    game().players[0].alive = false;
    app.update();
    EXPECT_FALSE(shown(splash)) << "fallen";

    // Drawn at the feet, blended between the steps and snapped to quarter pixels; two frames
    // eight steps apart.
    put(3, 7, true);
    game().players[0].alive = true;
    game().steps = 8;
    // The recorded x is 10 units behind 896, so at 0.3 the miner is drawn at 886 + 3 = 889. That
    // is 55.5625 pixels, and the nearest quarter is 55.5. The feet lie at -120 - 4 = -124 and the
    // splash one pixel lower.
    set_blend(0.3f);
    world().resource_mut<session::Interp>()->players = {{3 * 256 + 128 - 10, 7 * 256 + 128}};
    frame_between_steps();
    ASSERT_TRUE(shows(splash, 2464));
    const float x = std::round(4.0f * (3 * 256 + 128 - 7) / 16.0f) / 4.0f;
    const float y = -(7 * 256 + 128) / 16.0f - 4.0f;
    EXPECT_EQ(at(splash).translation, (er::Vec3{x, y - 1.0f, 10.0006f - y / 8192.0f}));
    EXPECT_FLOAT_EQ(sprite(splash).color.a, 0.85f);

    // A splash whose player is gone from the list.
    const uint64_t n = game().players.size();
    const engine::Entity last = find<Splash>([&](const Splash& s) { return s.player == n - 1; });
    put(1, 7, true);
    // Copying player 0 puts the last player into the water as well. Its splash has to be seen
    // first, or finding it hidden after the removal would prove nothing.
    game().players[n - 1] = game().players[0];
    app.update();
    ASSERT_TRUE(shown(last));
    // The splash pieces stay when the list gets shorter, so this one now carries a number past the
    // end and has to hide without reading that entry.
    game().players.pop_back();
    app.update();
    EXPECT_FALSE(shown(last));
}

TEST_F(Mechanisms, GeysersSteamBeforeTheyEruptAndBlowTheirJetsAfter) {
    DrawnArena arena(WORKINGS, trick(core::ArenaIndex::Termal));
    play(arena.game);
    // Column 2 holds a single geyser, so the column and the index together name one puff.
    const auto puff = [&](uint8_t k) {
        return find<SteamPuff>([&](const SteamPuff& p) { return p.col == 2 && p.index == k; });
    };
    const auto jet = [&](uint8_t k) {
        return find<JetPuff>([&](const JetPuff& p) { return p.col == 2 && p.index == k; });
    };
    ASSERT_EQ(world().get<JetPuff>(jet(4))->dir, 2);  // blowing left
    const uint32_t period = core::vent_cycle(game()).period;
    ASSERT_EQ(period, 480u);
    // The countdown falls to 1 and starts again at 480 on the tick of the eruption. Steam shows
    // from 60 to 1. The jet shows for 30 ticks, from 480 to 451, and is gone at 450.
    const struct {
        uint32_t countdown;
        bool steam, jet;
    } cases[] = {
        {61, false, false}, {60, true, false},  {1, true, false},    {480, false, true},
        {479, false, true}, {451, false, true}, {450, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countdown);
        game().tick = tick_for(2, 5, c.countdown);
        app.update();
        for (uint8_t k = 0; k < 3; ++k) EXPECT_EQ(shown(puff(k)), c.steam) << "puff " << int{k};
        for (uint8_t k = 0; k < 5; ++k) EXPECT_EQ(shown(jet(k)), c.jet) << "jet " << int{k};
    }
    // This geyser erupts as play begins: that eruption, due before the first tick, blows no jet.
    for (uint32_t tick = 0; tick < 30; ++tick) {
        game().tick = tick;
        ASSERT_EQ(core::vent_countdown(game(), {2, 5}), tick == 0 ? 480 : 480 - tick);
        app.update();
        EXPECT_FALSE(shown(jet(0))) << tick;
    }

    // The outer puff of a geyser blowing left ends 36 pixels left of its centre, growing as it
    // fades.
    game().tick = tick_for(2, 5, 480 - 8);
    set_blend(0.0f);
    frame_between_steps();
    // The jet lasts 30 ticks and 8 have passed, so t = 0.267. The scale is 1.52 + 0.107 = 1.627
    // and the alpha 0.733 to the power 0.7, times 0.6, about 0.48. The puff sits at 40 - 36 = 4.
    const float t = 8.0f / 30.0f;
    ASSERT_TRUE(shown(jet(4)));
    EXPECT_EQ(at(jet(4)).translation.x, 16.0f * 2 + 8 - 36);
    EXPECT_FLOAT_EQ(at(jet(4)).scale.x, 1.52f + 0.4f * t);
    EXPECT_FLOAT_EQ(at(jet(4)).translation.z, 20.04f);
    EXPECT_FLOAT_EQ(sprite(jet(4)).color.a, std::pow(1.0f - t, 0.7f) * 0.6f);

    // A direction past the four shows no jet.
    world().get_mut<JetPuff>(jet(4))->dir = 7;
    app.update();
    EXPECT_FALSE(shown(jet(4)));
    EXPECT_TRUE(shown(jet(3)));
}

TEST_F(Mechanisms, CageDoorsAndLampsFollowTheirPair) {
    DrawnArena arena(WORKINGS, trick(core::ArenaIndex::Gaiolas));
    play(arena.game);
    // `lifts`, and `lift` below, refer into the map's state, so they are good only until the map
    // is replaced at the end of the test.
    auto& lifts = std::get<core::CagesState>(game().map).lifts;
    ASSERT_EQ(lifts.size(), 1u);  // the lone cage has no pair
    core::CageLift& lift = lifts[0];
    ASSERT_EQ(lift.ends[0], (core::CellXY{3, 3}));
    const engine::Entity door_a = door(3, 3), door_b = door(11, 3);
    const engine::Entity lamp_a = lamp(3, 3), lamp_b = lamp(11, 3);
    const er::LinearColor white = er::LinearColor::white();
    const er::LinearColor green = er::LinearColor::srgb(0.55f, 1.0f, 0.6f, 1.0f);
    const er::LinearColor red = er::LinearColor::srgb(0.55f, 0.16f, 0.12f, 1.0f);
    const er::LinearColor amber = er::LinearColor::srgb(1.0f, 0.72f, 0.3f, 1.0f);
    // idle() leaves ride_a alone and entered() leaves the cooldown alone, so a row inherits what
    // the rows before it set. The table keeps this harmless: it enters after a cooldown of 0 and
    // goes idle after a ride_a of 0.
    const auto idle = [](uint16_t cooldown) {
        return [=](core::CageLift& l) { l.state = core::CageLoad::Idle, l.cooldown = cooldown; };
    };
    const auto entered = [](uint16_t closing) {
        return [=](core::CageLift& l) {
            l.state = core::CageLoad::Player;
            l.origin = l.ends[0];
            l.ride_a = closing;
        };
    };
    // Door picture 2434 is open, 2435 half shut and 2436 shut. The entered door stays half shut
    // while ride_a is 8 or more and is shut from 7 down; the far door is shut from the start. Both
    // lamps agree: green when ready, amber when occupied, red while cooling down.
    const struct {
        const char* what;
        std::function<void(core::CageLift&)> set;
        uint64_t a, b;
        er::LinearColor lamps;
    } cases[] = {
        {"ready", idle(0), 2434, 2434, green},
        {"entered through A, shutting", entered(15), 2435, 2436, amber},
        {"still shutting at 8", entered(8), 2435, 2436, amber},
        {"shut at 7", entered(7), 2436, 2436, amber},
        {"riding", entered(0), 2436, 2436, amber},
        {"empty, cooling down", idle(9), 2434, 2434, red},
        {"ready again", idle(0), 2434, 2434, green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(lift);
        app.update();
        EXPECT_TRUE(shows(door_a, c.a));
        EXPECT_TRUE(shows(door_b, c.b));
        EXPECT_EQ(sprite(door_a).color, white);
        ASSERT_TRUE(shown(lamp_a) && shown(lamp_b));
        EXPECT_EQ(sprite(lamp_a).color, c.lamps);
        EXPECT_EQ(sprite(lamp_b).color, c.lamps);
        EXPECT_TRUE(sprite(lamp_a).atlas->index == atlas_cell(118));  // the lamp keeps its spark
    }
    // The cage without a partner shows nothing at all.
    EXPECT_FALSE(shown(door(6, 5)));
    EXPECT_FALSE(shown(lamp(6, 5)));

    // Broken when A became a wall: A's door and both lamps go, B's door stays open, greyed.
    lift.broken = 1;
    game().cells[core::cell_index(3, 3, game().width)] = core::Cell::wall();
    app.update();
    EXPECT_FALSE(shown(door_a));
    EXPECT_FALSE(shown(lamp_a));
    EXPECT_FALSE(shown(lamp_b));
    EXPECT_TRUE(shows(door_b, 2434));
    EXPECT_EQ(sprite(door_b).color, er::LinearColor::srgb(0.6f, 0.6f, 0.62f, 1.0f));
    // This destroys the lift that `lift` refers to, so nothing after this line may use it. The
    // open door of the broken pair goes with the state.
    game().map = core::NoTrick{};
    app.update();
    EXPECT_FALSE(shown(door_b));
}

TEST_F(Mechanisms, PaintedBeltsAndGeysersShowTheirMechanismOverThePaint) {
    DrawnArena arena(WORKINGS, NO_TRICK, core::Mode::Paint);
    ASSERT_EQ(core::game_theme(arena.game), 255);  // the plain look
    play(arena.game);
    const auto overlay = [&](int32_t c, int32_t r) {
        return find<OverPaint>([&](const OverPaint& o) { return o.col == c && o.row == r; });
    };
    // The belt at (5, 1) runs right and the geyser at (12, 5) blows right.
    const engine::Entity belt = overlay(5, 1), geyser = overlay(12, 5);
    ASSERT_NE(belt, engine::Entity{});
    app.update();
    EXPECT_FALSE(shown(belt));  // not painted
    auto& paint = std::get<core::PaintState>(game().mode_state);
    for (const auto& [c, r] : {std::pair{5, 1}, {12, 5}})
        paint.painted_cells[core::cell_index(c, r, game().width)] = {1, 2};
    // The frame is (tick >> 3) & 3, so it changes every eight ticks: 0, 8 and 16 give frames 0, 1
    // and 2, and tick 32 would be back at 0.
    for (const uint32_t tick : {0u, 8u, 16u}) {
        game().tick = tick;
        app.update();
        const uint64_t phase = (tick >> 3) & 3;
        EXPECT_TRUE(shows(belt, assets::BELTS[phase])) << tick;  // the belt's current frame
    }
    EXPECT_TRUE(shows(geyser, assets::VENTS[3]));  // the plain geyser blowing right
    EXPECT_FLOAT_EQ(sprite(belt).color.a, 0.62f);
    // The overlay is anchored at the bottom edge of its cell: for row 1 that is -16 x 2 = -32,
    // while x is the middle of column 5.
    EXPECT_EQ(at(belt).translation, (er::Vec3{16.0f * 5 + 8, -32.0f, 1.2f}));
    // The belt turning left is its rightward frame mirrored.
    paint.painted_cells[core::cell_index(7, 3, game().width)] = {1, 0};
    app.update();
    EXPECT_TRUE(sprite(overlay(7, 3)).flip_x);
    // Just mode_state changes, not `mode`, so the scene key stands and the overlay is still there:
    // it has to hide because the paint is gone.
    game().mode_state = core::ClassicState{};
    app.update();
    EXPECT_FALSE(shown(belt));
}

}  // namespace
}  // namespace dunavrel_client::render_maps
