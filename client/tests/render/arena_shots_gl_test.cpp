// Pictures of running matches for docs/screenshots, taken by the program's own app under a
// virtual display: the capture builds the match itself (bots in every seat but the first) and
// stages what the seconds of play would have left, then saves the window. Runs only when
// DUNAVREL_ARENA_SHOTS names the folder to write to (scripts/take-screenshots sets it).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "client/src/app/app.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/looks/looks.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/app_env.hpp"
#include "core/src/dynamite.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/maps/game_map.hpp"
#include "core/src/maps/grid_queries.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/match/step.hpp"
#include "core/src/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/screenshot.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::render {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;

constexpr uint32_t STAGE_FRAME = 3;
constexpr uint32_t SHOT_FRAME = 60;  // the fade of entering the match is long gone

struct ShotPlan {
    std::string path;
    std::function<core::GameState()> make;
    bool royale_view = false;  // the exact-fit 30 x 15 view the royale starter sets
    uint32_t frame = 0;
    // Runs on the world this many frames before the shot, before that frame's steps: what the
    // last moments of play would have sent.
    std::function<void(engine::World&)> just_before;
    uint32_t before_frames = 0;
};

void stage_late_events(engine::SystemCtx& ctx) {
    ShotPlan& plan = ctx.resource_mut<ShotPlan>().bypass();
    if (plan.just_before && plan.frame + 1 == SHOT_FRAME - plan.before_frames)
        plan.just_before(ctx.world());
}

void stage_and_shoot(engine::SystemCtx& ctx) {
    ShotPlan& plan = ctx.resource_mut<ShotPlan>().bypass();
    ++plan.frame;
    if (plan.frame == STAGE_FRAME) ctx.commands().set_state(common::AppState::InMatch);
    // Entering the match builds the setup's own local match; the staged one replaces it after.
    if (plan.frame == STAGE_FRAME + 2) {
        ctx.commands().insert_resource(session::Match{plan.make(), {0}});
        ctx.commands().insert_resource(camera::Spectate{});
        if (plan.royale_view)
            ctx.commands().insert_resource(camera::View{{}, {}, {}, 30, 15, true});
    }
    if (plan.frame == SHOT_FRAME)
        ctx.resource_mut<engine::render::Screenshots>()->save_window(plan.path);
    if (plan.frame == SHOT_FRAME + 5) ctx.send(engine::AppExit::success());
}

void shoot(const std::filesystem::path& path, std::function<core::GameState()> make,
           bool royale_view = false, std::function<void(engine::World&)> just_before = {},
           uint32_t before_frames = 0) {
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    app::build_app(app, dunavrel_client::testing::app_env({{"KOVARN_WINDOW", "1440x810"}}));
    app.insert_resource(common::FixedQuality{});
    ASSERT_TRUE(app.world().contains_resource<engine::render::Screenshots>());
    app.insert_resource(ShotPlan{path.string(), std::move(make), royale_view, 0,
                                 std::move(just_before), before_frames});
    app.add_systems(engine::Update, engine::system<&stage_and_shoot>());
    // Before the frame's steps and the arena chain, as the steps' own events would be.
    app.add_systems(engine::PreUpdate, engine::system<&stage_late_events>());
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

// A built-in arena a few seconds into a round.
core::GameState arena_round(core::ArenaIndex arena, uint64_t seed) {
    core::MatchSetup setup;
    setup.rules = session::default_rules_for(core::Mode::Classic);
    setup.players = 4;
    setup.bots = 3;
    setup.map_choice.builtin = arena;
    core::GameState g = core::new_game(setup, seed);
    while (g.phase.tag == core::MatchPhaseTag::Countdown) core::step_match(g);
    for (int i = 0; i < 4 * 60 && g.phase.tag == core::MatchPhaseTag::Playing; ++i)
        core::step_match(g);
    return g;
}

// Miners at work: the match is staged again after every step, so that the miners hold the
// pose the picture wants (walking, hopping, cheering) while the renderer animates them.
struct MinerPlan {
    std::string path;
    std::function<core::GameState()> make;
    std::function<void(core::GameState&)> pose;
    looks::Outfits outfits;
    looks::Races races;
    looks::Worn worn;
    uint32_t frame = 0;
};

void stage_miners(engine::SystemCtx& ctx) {
    MinerPlan& plan = ctx.resource_mut<MinerPlan>().bypass();
    ++plan.frame;
    // Entering the match builds a local one; the staged match replaces it a frame later.
    if (plan.frame == STAGE_FRAME) {
        ctx.resource_mut<settings::Settings>()->effects = settings::EffectsLevel::High;
        ctx.commands().set_state(common::AppState::InMatch);
    }
    if (plan.frame == STAGE_FRAME + 2) {
        ctx.commands().insert_resource(session::Match{plan.make(), {0}});
        ctx.commands().insert_resource(camera::Spectate{});
        ctx.commands().insert_resource(plan.outfits);
        ctx.commands().insert_resource(plan.races);
        ctx.commands().insert_resource(plan.worn);
    }
    if (plan.frame == SHOT_FRAME)
        ctx.resource_mut<engine::render::Screenshots>()->save_window(plan.path);
    if (plan.frame == SHOT_FRAME + 5) ctx.send(engine::AppExit::success());
}

// After each step: the staged poses again, the drawn positions on them.
void hold_miners(engine::SystemCtx& ctx) {
    MinerPlan& plan = ctx.resource_mut<MinerPlan>().bypass();
    if (plan.frame <= STAGE_FRAME + 2 || !ctx.world().contains_resource<session::Match>()) return;
    core::GameState& g = ctx.world().resource_mut<session::Match>().bypass().game;
    plan.pose(g);
    auto& interp = ctx.world().resource_mut<session::Interp>().bypass();
    interp.players.clear();
    for (const core::PlayerState& p : g.players) interp.players.push_back({p.x, p.y});
}

void shoot_miners(MinerPlan plan) {
    const std::filesystem::path path = plan.path;
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    app::build_app(app, dunavrel_client::testing::app_env({{"KOVARN_WINDOW", "1440x810"}}));
    app.insert_resource(common::FixedQuality{});
    app.insert_resource(std::move(plan));
    app.add_systems(engine::Update, engine::system<&stage_miners>());
    app.add_systems(engine::FixedPostUpdate, engine::system<&hold_miners>());
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

core::GameState open_floor(core::Mode mode, uint8_t players) {
    core::MatchSetup setup;
    setup.mode = mode;
    setup.players = players;
    core::GameState g = core::new_game(setup, 11);
    for (int i = 0; i < 181; ++i) core::step_match(g);
    // Clear the middle of the arena to floor so that the miners stand in the open.
    for (int32_t r = 3; r <= 9; ++r)
        for (int32_t c = 2; c <= 12; ++c)
            if (g.cell_at(c, r).kind() != core::CELL_WALL)
                g.cells[core::cell_index(c, r, g.width)] = core::Cell::floor();
    return g;
}

void place(core::PlayerState& p, int32_t c, int32_t r, core::Direction facing, bool walking) {
    p.x = c * 256 + 128;
    p.y = r * 256 + 128;
    p.facing = facing;
    p.moved = walking;
    p.ground = core::Ground::OnFloor;
    p.shield_ticks = 0;
}

// A cross of fire round a blast centre.
void blast(core::GameState& g, int32_t c, int32_t r, uint16_t burn) {
    // Each arm's end joins the centre only (1 up, 2 down, 4 left, 8 right).
    const std::array<std::array<int32_t, 3>, 5> arms{
        {{0, 0, 16 | 15}, {1, 0, 4}, {-1, 0, 8}, {0, 1, 1}, {0, -1, 2}}};
    for (const auto& a : arms) {
        core::Flame& f = g.flames[core::cell_index(c + a[0], r + a[1], g.width)];
        f.burn = burn;
        f.shape = static_cast<uint8_t>(a[2]);
    }
}

uint16_t row_of(std::string_view id) {
    return static_cast<uint16_t>(*dunavrel_protocol::cosmetic_index(id));
}

TEST(ArenaShots, MinersOfEveryRaceABagAndAWinner) {
    const char* dir = std::getenv("DUNAVREL_ARENA_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ARENA_SHOTS is not set";
    const std::filesystem::path out(dir);

    MinerPlan races;
    races.path = (out / "miners-races.png").string();
    races.make = [] { return open_floor(core::Mode::Classic, 4); };
    races.pose = [](core::GameState& g) {
        place(g.players[0], 4, 5, core::Direction::Right, true);
        place(g.players[1], 7, 5, core::Direction::Down, false);
        g.players[1].ground = core::Ground::Launched;
        g.players[1].ride.fly_len = 2;
        g.players[1].ride.fly_left = 1;
        g.players[1].ride.progress = 40;
        place(g.players[2], 10, 6, core::Direction::Down, true);
        place(g.players[3], 6, 8, core::Direction::Left, true);
        // A stick in the player 0's melon look, a remote one and one about to blow; a blast.
        g.dynamite.clear();
        const auto stick = [&](int32_t id, int32_t c, int32_t r, uint8_t owner, uint16_t fuse) {
            core::Dynamite d;
            d.id = id;
            d.x = c * 256 + 128;
            d.y = r * 256 + 128;
            d.owner = owner;
            d.fuse = fuse;
            d.age = 30;
            g.dynamite.push_back(d);
            return &g.dynamite.back();
        };
        stick(900, 3, 5, 0, 120);
        stick(901, 9, 3, 3, 120)->remote = 1;
        stick(902, 5, 9, 2, 20);
        blast(g, 11, 7, 40);
        g.flames[core::cell_index(3, 7, g.width)] = core::Flame{0, 6, 4 | 8, 0, 0};
    };
    races.races.by_player = {0, 1, 2, 3};
    races.worn.kinds = {{1, {row_of("dinamite_melancia")}}, {2, {}}, {5, {}}};
    shoot_miners(races);

    MinerPlan bag;
    bag.path = (out / "miners-gold.png").string();
    bag.make = [] { return open_floor(core::Mode::GoldRush, 4); };
    bag.pose = [](core::GameState& g) {
        place(g.players[0], 6, 6, core::Direction::Up, true);
        place(g.players[1], 8, 5, core::Direction::Down, false);
        place(g.players[2], 4, 7, core::Direction::Left, true);
        place(g.players[3], 9, 8, core::Direction::Left, true);
        auto& gold = std::get<core::GoldRushState>(g.mode_state);
        gold.bag = {10, 6, 3, 0};
        g.cells[core::cell_index(7, 7, g.width)] = core::Cell::gold(3);
        g.cells[core::cell_index(5, 4, g.width)] = core::Cell::gold(1);
        g.dynamite.clear();
    };
    bag.races.by_player = {2, 0, 1, 3};
    bag.outfits.by_player = {std::nullopt, row_of("cangaceiro"), std::nullopt, std::nullopt};
    shoot_miners(bag);

    MinerPlan winner;
    winner.path = (out / "miners-winner.png").string();
    winner.make = [] { return open_floor(core::Mode::Classic, 4); };
    winner.pose = [](core::GameState& g) {
        g.phase = core::MatchPhase::round_over(170, core::OptSlot::some(1));
        place(g.players[1], 7, 6, core::Direction::Down, false);
        for (size_t i : {0u, 2u, 3u}) {
            g.players[i].alive = false;
            g.players[i].dead_ticks = 200;
        }
        g.dynamite.clear();
    };
    winner.races.by_player = {0, 1, 2, 3};
    winner.worn.kinds = {{1, {}}, {2, {std::nullopt, row_of("comemoracao_fogos")}}, {5, {}}};
    shoot_miners(winner);
}

// The trick arenas' moving scenery. Ramal a few seconds in: its trolleys rolling between their
// stations with their lamps lit.
core::GameState ramal_trolleys() {
    core::GameState g = arena_round(core::ArenaIndex::Ramal, 35);
    g.events.clear();
    return g;
}

// Two props of escorada begin to crack a moment before the picture, one well before the other,
// so that the ceiling over the first is darker and sheds thicker dust.
void crack_two_props(engine::World& world) {
    core::GameState& g = world.resource_mut<session::Match>().bypass().game;
    auto* props = std::get_if<core::PropsState>(&g.map);
    if (props == nullptr) return;
    props->hit.clear();
    const uint16_t countdowns[] = {36, 64};
    for (int32_t r = 0; r < g.height && props->hit.size() < std::size(countdowns); ++r)
        for (int32_t c = 0; c < g.width && props->hit.size() < std::size(countdowns); ++c)
            if (g.cell_at(c, r).kind() == core::CELL_PROP &&
                (props->hit.empty() || std::abs(props->hit[0].x - c) > 3))
                props->hit.push_back(core::HitProp{c, r, countdowns[props->hit.size()], 1});
}

// Termal's geysers of one phase erupt a few ticks before the picture: their jets are blowing.
void geysers_erupt(engine::World& world) {
    core::GameState& g = world.resource_mut<session::Match>().bypass().game;
    const uint32_t period = core::vent_cycle(g).period;
    for (int32_t r = 0; r < g.height; ++r)
        for (int32_t c = 0; c < g.width; ++c)
            if (core::vent_countdown(g, {c, r})) {
                // Three ticks after this geyser's eruption; the frames left add the rest.
                const uint32_t start = g.tick;
                while (g.tick < start + period && *core::vent_countdown(g, {c, r}) != period - 3)
                    ++g.tick;
                return;
            }
}

// Gaiolas: the first miner has stepped into a cage a moment before the picture and rides it; the
// other pair waits out its reuse countdown, its lamps red.
void ride_a_cage(engine::World& world) {
    core::GameState& g = world.resource_mut<session::Match>().bypass().game;
    auto* cages = std::get_if<core::CagesState>(&g.map);
    if (cages == nullptr || cages->lifts.size() < 2) return;
    for (core::CageLift& lift : cages->lifts) {
        lift.state = core::CageLoad::Idle;
        lift.cooldown = 0;
    }
    cages->step_off = 0;
    const core::CellXY end = cages->lifts[0].ends[0];
    g.players[0].x = core::cell_centre(end.x);
    g.players[0].y = core::cell_centre(end.y);
    g.players[0].ground = core::Ground::OnFloor;
    g.players[0].alive = true;
    core::lift_player_entry(g, 0);
    cages->lifts[1].cooldown = core::LIFT_COOLDOWN_TICKS;
}

// A paint match on britagem: the floor painted round the belts, which still show over it.
core::GameState paint_belts() {
    core::MatchSetup setup;
    setup.mode = core::Mode::Paint;
    setup.rules = session::default_rules_for(core::Mode::Paint);
    setup.players = 4;
    setup.bots = 3;
    setup.map_choice.builtin = core::ArenaIndex::Britagem;
    core::GameState g = core::new_game(setup, 13);
    for (int i = 0; i < 180 + 120; ++i) core::step_match(g);
    auto& paint = std::get<core::PaintState>(g.mode_state);
    for (int32_t r = 1; r + 1 < g.height; ++r)
        for (int32_t c = 1; c + 1 < g.width; ++c) {
            if (g.cell_at(c, r).kind() != core::CELL_FLOOR) continue;
            const auto team = static_cast<uint8_t>((c < 7 ? 0 : 1) + (r < 6 ? 0 : 2));
            if ((c * 5 + r * 3) % 7 == 0) continue;  // a few cells left bare
            paint.painted_cells[core::cell_index(c, r, g.width)] = {1, team};
            ++paint.painted_count[team];
        }
    g.events.clear();
    return g;
}

TEST(ArenaShots, TheTrickArenasMovingScenery) {
    const char* dir = std::getenv("DUNAVREL_ARENA_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ARENA_SHOTS is not set";
    const std::filesystem::path out(dir);
    shoot(out / "ramal-trolleys.png", &ramal_trolleys);
    shoot(
        out / "escorada-dust.png", [] { return arena_round(core::ArenaIndex::Escorada, 33); },
        false, &crack_two_props, 30);
    shoot(
        out / "termal-steam.png", [] { return arena_round(core::ArenaIndex::Termal, 37); }, false,
        &geysers_erupt, 6);
    shoot(
        out / "gaiolas-cages.png", [] { return arena_round(core::ArenaIndex::Gaiolas, 39); }, false,
        &ride_a_cage, 30);
    shoot(out / "paint-belts.png", &paint_belts);

    // Alagada: the miners held wading through its water.
    MinerPlan wading;
    wading.path = (out / "alagada-splashes.png").string();
    wading.make = [] { return arena_round(core::ArenaIndex::Alagada, 41); };
    wading.pose = [](core::GameState& g) {
        std::vector<std::array<int32_t, 2>> water;
        for (int32_t r = 0; r < g.height; ++r)
            for (int32_t c = 0; c < g.width; ++c) {
                const auto f = core::map_cell_at(g, c, r);
                if (f && f->tag == core::FeatureTag::Water) water.push_back({c, r});
            }
        const core::Direction ways[] = {core::Direction::Right, core::Direction::Down,
                                        core::Direction::Left, core::Direction::Up};
        for (size_t i = 0; i < g.players.size() && !water.empty(); ++i) {
            const auto [c, r] = water[(i * 5) % water.size()];
            place(g.players[i], c, r, ways[i % 4], true);
            g.players[i].alive = true;
        }
        g.dynamite.clear();
    };
    wading.races.by_player = {0, 1, 2, 3};
    shoot_miners(wading);
}

}  // namespace
}  // namespace dunavrel_client::render
