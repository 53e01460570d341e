// The campaign's markers and lights on a headless app: grease, spider and toad warnings, rain
// rocks, waves, door sparks, the SOS over a downed miner, the exit arrows, and the lights the
// level casts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "client/src/match/camera/camera.hpp"
#include "client/src/match/render_campaign/lights.hpp"
#include "client/tests/match/render_campaign/campaign_app.hpp"
#include "core/src/campaign/level_queries.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/layout.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render_campaign {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::transform::Vec3;
using test_support::CampaignApp;
using S = core::EnemyState;

// Adds the lighting resource to the headless campaign app, so that the lights cast in a frame can
// be read back through lights().
struct CampaignMarkers : CampaignApp {
    CampaignMarkers() { world().insert_resource(camera::Lighting{}); }
    // Enters a level built from the campaign program, where start() only takes a mode. A failed
    // ASSERT returns from this helper alone, so the calling test would go on without its match.
    void start_level(std::string_view id) {
        std::optional<core::GameState> g =
            core::start_campaign_level(core::program_campaign(), core::CampaignRun{}, id, 2, 0, 3);
        ASSERT_TRUE(g.has_value()) << id;
        auto& l = std::get<core::LevelState>(g->mode_state);
        // Done before the state is copied into the match, so the level's own enemies don't add
        // marks or lights to those a test counts.
        l.enemies.clear();
        world().insert_resource(session::Match{*g, {0}});
        // Setting the next state only queues the change. The frame that follows applies it, and
        // the caller then finds the match running.
        world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
        frame();
    }
    // The picture slot 0 of `Marker` shows; 0 when hidden.
    template <class Marker>
    uint64_t picture_of_slot(size_t k = 0) {
        // The fixture can only be asked whether an entity shows a given picture, so the number is
        // found by trying 2400 to 10999 in turn. A visible entity with a picture outside that
        // range gives 1, which keeps it apart from the 0 of a hidden one.
        const engine::Entity e = slot<Marker>(k);
        if (!shown(e)) return 0;
        for (uint64_t i = 2400; i < 11000; ++i)
            if (shows(e, i)) return i;
        return 1;
    }
    // Hands over the lights gathered so far and empties the list, so the next call sees only what
    // later frames add. Tests also call it for the emptying alone, just before the frame they want
    // to measure.
    std::vector<camera::Light> lights() {
        std::vector<camera::Light> out = world().resource<camera::Lighting>().lights;
        world().resource_mut<camera::Lighting>()->lights.clear();
        return out;
    }
};

TEST_F(CampaignMarkers, GreaseDriesInThreeLooksAndTheSpiderAndToadCountDown) {
    start(core::Mode::Campaign);
    struct Case {
        uint16_t left;
        uint64_t picture;
    };
    // The looks change at multiples of 160 ticks left: 480 to 321 is the first, 320 to 161 the
    // second, 160 to 1 the third. Both sides of each change are tried.
    for (const Case c : {Case{480, 3038}, Case{321, 3038}, Case{320, 3039}, Case{161, 3039},
                         Case{160, 3040}, Case{1, 3040}}) {
        level().slow_cells = {core::SlowCell{3, 2, c.left, 1}};
        frame();
        EXPECT_EQ(picture_of_slot<GreaseTile>(), c.picture) << c.left;
    }
    // The tile of cell (3, 2) has its x at the column's centre, 16 * 3 + 8 = 56, but its y at the
    // row's lower edge, -16 * 3 = -48.
    EXPECT_EQ(transform(slot<GreaseTile>(0)).translation, (Vec3{56.0f, -48.0f, 2.52f}));

    add_enemy("aranha", 5, 5, static_cast<uint8_t>(S::Shadow));
    // From 60 down to 40 the first picture holds, and the next group starts at 39, so the change
    // lies exactly between 40 and 39.
    for (const uint16_t t : {60, 50, 40}) {
        level().enemies[0].timer = t;
        frame();
        EXPECT_EQ(picture_of_slot<SpiderMark>(), 3124u) << t;
    }
    for (const uint16_t t : {39, 30, 24}) {
        level().enemies[0].timer = t;
        frame();
        EXPECT_EQ(picture_of_slot<SpiderMark>(), 3125u) << t;
    }
    // Near the end the timer no longer settles the picture alone: it stays at 10 while the game
    // tick goes from 0 to 4, and the mark switches between the second and third pictures.
    level().enemies[0].timer = 10;
    game().tick = 0;
    frame();
    EXPECT_EQ(picture_of_slot<SpiderMark>(), 3125u);
    game().tick = 4;
    frame();
    EXPECT_EQ(picture_of_slot<SpiderMark>(), 3126u);
    // The mark belongs to the Shadow state, so leaving it hides the slot although the timer is
    // still at 10.
    level().enemies[0].state = static_cast<uint8_t>(S::Roam);
    frame();
    EXPECT_EQ(picture_of_slot<SpiderMark>(), 0u);

    level().enemies.clear();
    core::Enemy& toad = add_enemy("sapo", 2, 2, static_cast<uint8_t>(S::Crouch));
    // The goal is set apart from the toad's own cell (2, 2) so that the position check further
    // down can tell the landing cell from the body.
    toad.goal_col = 6;
    toad.goal_row = 3;
    struct Stage {
        uint16_t timer;
        uint64_t picture;
    };
    // The changes fall at 20 / 19 and 10 / 9, ten ticks to a picture. At 0 the last picture still
    // shows, as the state is still Crouch.
    for (const Stage s : {Stage{30, 3124}, Stage{20, 3124}, Stage{19, 3125}, Stage{10, 3125},
                          Stage{9, 3126}, Stage{0, 3126}}) {
        level().enemies[0].timer = s.timer;
        frame();
        EXPECT_EQ(picture_of_slot<FoeMark>(), s.picture) << s.timer;
    }
    // The mark lies on the goal cell (6, 3) and not on the toad: 16 * 6 + 8 = 104 across, and the
    // lower edge of row 3, -64, down.
    EXPECT_EQ(transform(slot<FoeMark>(0)).translation, (Vec3{104.0f, -64.0f, 2.57f}));
}

TEST_F(CampaignMarkers, RocksFallInTheRainWindowAndWavesCountDownInSixStages) {
    start(core::Mode::Campaign);
    core::BossState boss;
    boss.kind = core::BossKind::Perfuratriz;
    boss.cells = {{3, 4}};
    // The two numbers are the ticks left and the length of the phase. The lambda below rewrites
    // the ticks, and the rock's height follows from them.
    boss.phase = {core::BossPhaseTag::Chuva, 30, 60};
    level().boss = boss;
    // Poses the first rock for a boss kind and a tick count. It returns no value when the rock is
    // hidden, so one call checks both the window and the height. The 80 is the lower edge of row
    // 4, 16 * 5.
    const auto rock = [&](uint16_t ticks, core::BossKind kind) -> std::optional<float> {
        level().boss->kind = kind;
        level().boss->phase.ticks = ticks;
        frame();
        const engine::Entity e = slot<Rock>(0);
        if (!shown(e)) return std::nullopt;
        return transform(e).translation.y + 80.0f;  // above the cell's lower edge
    };
    EXPECT_FALSE(rock(30, core::BossKind::Perfuratriz));
    // The drop is linear over 24 ticks, 2 + 90 * k / 24 with k ticks to go. This boss lands at the
    // end of the phase, so k is the tick count itself: 24 gives 92 and 0 gives 2.
    EXPECT_EQ(rock(24, core::BossKind::Perfuratriz), 92.0f);
    EXPECT_EQ(rock(0, core::BossKind::Perfuratriz), 2.0f);
    // This boss's rocks land 26 ticks before the phase ends, so k is ticks - 26: 50 gives 24 and
    // the full 92, 27 gives 1 and 2 + 3.75 = 5.75. At 26 the rock is already gone, while the other
    // kind still shows one at its own 0.
    EXPECT_EQ(rock(50, core::BossKind::MaeKovarna), 92.0f);
    EXPECT_EQ(rock(27, core::BossKind::MaeKovarna), 5.75f);
    EXPECT_FALSE(rock(26, core::BossKind::MaeKovarna));
    EXPECT_FALSE(rock(24, core::BossKind::MaeKovarna));
    level().boss.reset();

    core::PendingWave wave;
    wave.spawns = {{2, 2, 0}, {3, 2, 0}};
    wave.total = 120;
    struct Case {
        uint16_t left;
        uint64_t picture;
    };
    // With a total of 120 each stage lasts 20 ticks: (120 - 100) / 20 = 1, (120 - 61) / 20 = 2 and
    // (120 - 1) / 20 = 5, added to 2780.
    for (const Case c : {Case{120, 2780}, Case{100, 2781}, Case{61, 2782}, Case{1, 2785}}) {
        wave.countdown = c.left;
        level().pending_waves = {wave};
        frame();
        EXPECT_EQ(picture_of_slot<WaveMark>(1), c.picture) << c.left;
    }
    // One mark for each of the wave's two spawns, with the rest of the pool hidden.
    EXPECT_EQ(shown_count<WaveMark>(), 2u);
}

TEST_F(CampaignMarkers, ADoorSparkRunsAlongTheSwitchRowThenUpTheDoorColumnWithItsLight) {
    start(core::Mode::Campaign);
    set_effects(settings::EffectsLevel::Low);
    // Switch four cells right of and three below its door: d = 7, 31 ticks.
    const core::DoorLink link{2, 2, 6, 5, 31, 0};
    // Replaces the links with one copy at the given progress and draws a frame. The position comes
    // back even when the spark is hidden, so visibility needs its own check.
    const auto at = [&](uint16_t elapsed) {
        core::DoorLink l = link;
        l.elapsed = elapsed;
        level().door_links = {l};
        frame();
        return transform(slot<DoorSpark>(0)).translation;
    };
    // It starts at the centre of the switch's cell (6, 5): 16 * 6 + 8 = 104 and -(16 * 5 + 8) =
    // -88.
    EXPECT_EQ(at(0), (Vec3{104.0f, -88.0f, 22.0f}));
    // 64 of the 112 units at the corner under the door.
    const float corner_share = 31.0f * 64.0f / 112.0f;
    // The corner is reached at 31 * 64 / 112 = 17.7 ticks. Rounding down to 17 keeps the spark on
    // the switch's row, just before the turn.
    const Vec3 turn = at(static_cast<uint16_t>(std::floor(corner_share)));
    EXPECT_FLOAT_EQ(turn.y, -88.0f);
    // Drops the lights left by the earlier frames, so the size check below counts those of the
    // frame at 30 ticks alone.
    lights();
    // At 30 of 31 ticks the corner is behind it: x is held at the door's column, 16 * 2 + 8 = 40,
    // and y has begun to rise.
    EXPECT_EQ(at(30).x, 40.0f);
    EXPECT_GT(transform(slot<DoorSpark>(0)).translation.y, -88.0f);
    std::vector<camera::Light> lit = lights();
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0].radius, 34.0f);
    // Elapsed equal to the total already counts as arrived: spark and light both go on that tick,
    // not one later.
    at(31);
    EXPECT_FALSE(shown(slot<DoorSpark>(0)));
    EXPECT_TRUE(lights().empty());
    // A switch in the door's column runs straight up; no leg divides by zero.
    level().door_links = {core::DoorLink{2, 2, 2, 6, 22, 11}};
    frame();
    // Halfway, 11 of 22 ticks, between the centres of rows 6 and 2: (-104 - 40) / 2 = -72.
    EXPECT_EQ(transform(slot<DoorSpark>(0)).translation, (Vec3{40.0f, -72.0f, 22.0f}));
}

TEST_F(CampaignMarkers, ADownedMinerCallsForHelpAndBubblesOncePerEighteenthTick) {
    start_level("teste-sobreviver");
    set_effects(settings::EffectsLevel::Low);
    // The cause alone marks the miner as down here. Slot k follows player k, so only the second
    // slot may show.
    game().players[1].down_cause = core::DeathCauseKind::Enemy;
    const size_t before = count<Bit>();
    // 36 is a multiple of 18, so a bubble is due. Drawing the same tick twice must still add just
    // one, as frames can outnumber game ticks.
    game().tick = 36;
    frame_at(0.0f);
    frame_at(0.0f);
    EXPECT_EQ(count<Bit>(), before + 1);
    const engine::Entity sos = slot<DownedSos>(1);
    ASSERT_TRUE(shown(sos));
    EXPECT_FALSE(shown(slot<DownedSos>(0)));
    const core::PlayerState& p = game().players[1];
    // The player's y is in 256ths of a cell, so dividing by 16 gives scene units. The feet lie 4
    // lower, and the result is rounded to quarter units as the renderer's is.
    const float base = std::round(4.0f * (-static_cast<float>(p.y) / 16.0f - 4.0f)) / 4.0f;
    EXPECT_FLOAT_EQ(transform(sos).translation.y, base + 34.0f);
    const float t = 0.2f;
    frame_at(t);
    // The bob runs on time, not on game ticks: 10 * sin(0.9) = 7.83 rounds to 8, and 8 / 4 lifts
    // the sign by 2 units.
    EXPECT_FLOAT_EQ(transform(sos).translation.y,
                    base + 34.0f + std::round(10.0f * std::sin(4.5f * t)) / 4.0f);
    game().tick = 37;
    frame_at(t);
    EXPECT_EQ(count<Bit>(), before + 1);
    set_effects(settings::EffectsLevel::Minimal);
    // 54 is again a multiple of 18, so here it is the Minimal level and not the tick that keeps
    // the bubble away.
    game().tick = 54;
    frame_at(t);
    EXPECT_EQ(count<Bit>(), before + 1);
    game().players[1].down_cause = core::DeathCauseKind::None;
    frame_at(t);
    EXPECT_FALSE(shown(sos));
}

TEST_F(CampaignMarkers, TheExitArrowHangsOverTheSurviveExitAndBobs) {
    start_level("teste-sobreviver");
    frame_at(0.0f);
    const engine::Entity arrow = slot<ExitArrow>(0);
    ASSERT_TRUE(shown(arrow));
    EXPECT_FALSE(shown(slot<ExitArrow>(1)));
    const std::optional<core::CellXY> exit = core::exit_cells(game());
    ASSERT_TRUE(exit.has_value());
    // The arrow rests 16.25 units over the lower edge of the exit's row. Tick and time are fixed
    // so that the bob can't shift it.
    EXPECT_FLOAT_EQ(transform(arrow).translation.y, -16.0f * (exit->y + 1) + 16.25f);
    // The two pictures alternate every 16 ticks: 16 / 16 is odd and shows 10512, 32 / 16 is even
    // and shows 10511.
    game().tick = 16;
    frame_at(0.0f);
    EXPECT_TRUE(shows(arrow, 10512));
    game().tick = 32;
    frame_at(0.0f);
    EXPECT_TRUE(shows(arrow, 10511));
    // A trapped miner still waiting keeps the arrow away; the level won takes it.
    level().miners.push_back(core::Miner{});
    frame_at(0.0f);
    EXPECT_FALSE(shown(arrow));
    level().miners.clear();
    level().outcome = core::LevelOutcome::Won;
    frame_at(0.0f);
    EXPECT_FALSE(shown(arrow));
}

TEST_F(CampaignMarkers, OpenExitsGetTheFirstTwoArrowsTheHiddenAlternativeNone) {
    start_level("teste-sobreviver");
    // The level as a custom map with exits at (1, 3), (7, 5) and (1, 9) and an alternative
    // exit at (13, 3).
    core::CampaignLevel def = *core::game_level_def(game());
    core::Layout& layout = def.layout;
    def.variants.clear();
    const auto put = [&](int32_t c, int32_t r, core::LayoutKind k) {
        // Cells are stored row by row, so (c, r) is at r * width + c.
        layout.cells[static_cast<size_t>(r * layout.width + c)] = core::LayoutCell{k, 0};
    };
    put(1, 3, core::LayoutKind::Exit);
    put(13, 3, core::LayoutKind::AltExit);
    put(1, 9, core::LayoutKind::Exit);
    // The features are worked out from the cells and stored beside them, so they must be rebuilt
    // after the last put() or the new exits would not be in them.
    layout.features = *core::layout_grid(layout.width, layout.height, layout.cells);
    core::CustomMap map;
    map.id.bytes = {0x81, 0xef, 0xfe, 0xc7, 3};
    map.kind = core::CustomMapKind::Desafio;
    map.layout = layout;
    map.level = def;
    game().custom_map = std::make_shared<const core::CustomMap>(map);
    level().is_custom_level = 1;
    // The level refers to its map by id, so this must equal the id of the map the game holds.
    level().custom_map_id = map.id;
    level().exit_open = 1;
    frame_at(0.0f);
    const float up = 16.25f;
    // Exits are taken row by row, not in the order they were put: (1, 3) comes first, then (7, 5)
    // at 16 * 7 + 8 = 120. The third, (1, 9), gets no arrow.
    EXPECT_EQ(transform(slot<ExitArrow>(0)).translation.x, 24.0f);
    EXPECT_EQ(transform(slot<ExitArrow>(0)).translation.y, -64.0f + up);
    EXPECT_EQ(transform(slot<ExitArrow>(1)).translation.x, 120.0f);
    EXPECT_EQ(transform(slot<ExitArrow>(1)).translation.y, -96.0f + up);
    EXPECT_EQ(sprite(slot<ExitArrow>(1)).color,
              engine::render::LinearColor::srgb(1.0f, 0.86f, 0.32f));
    lights();
    level().alt_exit_revealed = 1;
    frame_at(0.0f);
    // Once revealed, the alternative exit at (13, 3) comes before (7, 5) in row order and takes
    // the second arrow: 16 * 13 + 8 = 216, in its own colour.
    EXPECT_EQ(transform(slot<ExitArrow>(1)).translation.x, 216.0f);
    EXPECT_EQ(sprite(slot<ExitArrow>(1)).color,
              engine::render::LinearColor::srgb(0.35f, 1.0f, 0.84f));
    // The exits' lights: the three and the revealed alternative.
    EXPECT_EQ(lights().size(), 4u);
}

TEST_F(CampaignMarkers, TheLevelsLightsFollowItsExitsEnemiesObjectivesAndBoss) {
    std::optional<core::GameState> g = core::start_campaign_level(
        core::program_campaign(), core::CampaignRun{}, "teste-sobreviver", 1, 0, 3);
    ASSERT_TRUE(g.has_value());
    core::LevelState& l = std::get<core::LevelState>(g->mode_state);
    l.enemies.clear();
    const std::span<const core::file::EnemyDef> table = inputs::enemy_table();
    // Calls the light function directly on a state the test owns, with a new list each time.
    // Nothing carries over between calls, so no frame or draining is needed.
    const auto lit = [&] {
        std::vector<camera::Light> out;
        campaign_lights(*g, l, table, out);
        return out;
    };
    EXPECT_TRUE(lit().empty());

    l.elevator = {1, 0};
    g->tick = 0;
    // The light widens with the elevator's ticks, from 26 at 0 to 36 at 150, and its strength also
    // varies with the game tick. At 300 ticks it is out.
    ASSERT_EQ(lit().size(), 1u);
    EXPECT_FLOAT_EQ(lit()[0].radius, 26.0f);
    l.elevator.ticks = 150;
    EXPECT_FLOAT_EQ(lit()[0].radius, 36.0f);
    g->tick = 4;
    EXPECT_FLOAT_EQ(lit()[0].intensity, 0.6f * 0.55f);
    l.elevator.ticks = 300;
    EXPECT_TRUE(lit().empty());
    l.elevator = {};

    // A quartz eye brightens as it aims, from 0.4 to 0.9.
    core::Enemy eye;
    eye.kind = kind_of("olho");
    eye.state = static_cast<uint8_t>(S::Aim);
    eye.x = core::cell_centre(3);
    eye.y = core::cell_centre(3);
    // The aim timer counts down from `aviso`, so the full value is the start of the aim, dim and
    // small, and 0 its end, bright and wide.
    eye.timer = table[eye.kind].aviso;
    l.enemies = {eye};
    EXPECT_FLOAT_EQ(lit()[0].intensity, 0.4f);
    EXPECT_FLOAT_EQ(lit()[0].radius, 20.0f);
    l.enemies[0].timer = 0;
    EXPECT_FLOAT_EQ(lit()[0].intensity, 0.9f);
    EXPECT_FLOAT_EQ(lit()[0].radius, 34.0f);
    EXPECT_FLOAT_EQ(lit()[0].y, -56.0f + 8.0f);
    l.enemies.clear();

    // An objective cell glows red until done, then green.
    l.switches = {core::SwitchRecord{4, 3}};
    // The light needs both parts: the record tells where the objective is, and the grid cell tells
    // whether it is done. Only the cell changes between the two checks.
    g->cells[static_cast<size_t>(3 * g->width + 4)] = core::Cell::switch_cell(0);
    EXPECT_EQ(lit()[0].color, (std::array<float, 3>{1.0f, 0.35f, 0.3f}));
    g->cells[static_cast<size_t>(3 * g->width + 4)] = core::Cell::switch_cell(1);
    EXPECT_EQ(lit()[0].color, (std::array<float, 3>{0.45f, 1.0f, 0.6f}));
    l.switches.clear();

    // A stunned boss shows its rear, away from its facing.
    core::BossState boss;
    boss.x = core::cell_centre(7);
    boss.y = core::cell_centre(5);
    boss.phase = {core::BossPhaseTag::Atordoada, 60, 60};
    l.boss = boss;
    struct Rear {
        core::Direction facing;
        float dx, dy;
    };
    // The boss is centred on (7, 5), world (120, -88). World y falls going down the map, so facing
    // up puts the rear 16 units lower, at -104.
    for (const Rear r :
         {Rear{core::Direction::Up, 0, -16}, Rear{core::Direction::Down, 0, 16},
          Rear{core::Direction::Left, 16, 0}, Rear{core::Direction::Right, -16, 0}}) {
        l.boss->facing = r.facing;
        const std::vector<camera::Light> out = lit();
        ASSERT_FALSE(out.empty());
        EXPECT_FLOAT_EQ(out[0].x, 120.0f + r.dx);
        EXPECT_FLOAT_EQ(out[0].y, -88.0f + r.dy);
        EXPECT_EQ(out[0].radius, 44.0f);
    }
    l.boss->phase.tag = core::BossPhaseTag::Pausa;
    EXPECT_TRUE(lit().empty());
}

TEST_F(CampaignMarkers, AtMinimalEffectsTheLevelAddsNoLight) {
    start_level("teste-sobreviver");
    level().elevator = {1, 10};
    set_effects(settings::EffectsLevel::Low);
    frame();
    // Reading also empties the list, so the check at Minimal can't pass or fail on lights left
    // from this frame.
    EXPECT_FALSE(lights().empty());
    set_effects(settings::EffectsLevel::Minimal);
    frame();
    EXPECT_TRUE(lights().empty());
}

}  // namespace
}  // namespace dunavrel_client::render_campaign
