// Pictures of running matches for docs/screenshots, taken by the program's own app under a
// virtual display: the capture builds the match itself (bots in every seat but the first) and
// stages what the seconds of play would have left, then saves the window. Runs only when DUNAVREL_ARENA_SHOTS names
// the folder to write to (scripts/take-screenshots sets it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>

#include "client/src/app/app.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/looks/looks.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/session/session.hpp"
#include "core/src/modes/br_zone.hpp"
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
};

void stage_and_shoot(engine::SystemCtx& ctx) {
    ShotPlan& plan = ctx.resource_mut<ShotPlan>().bypass();
    ++plan.frame;
    if (plan.frame == STAGE_FRAME) {
        ctx.commands().insert_resource(session::Match{plan.make(), {0}});
        ctx.commands().insert_resource(camera::Spectate{});
        if (plan.royale_view)
            ctx.commands().insert_resource(camera::View{{}, {}, {}, 30, 15, true});
        ctx.commands().set_state(common::AppState::InMatch);
    }
    if (plan.frame == SHOT_FRAME)
        ctx.resource_mut<engine::render::Screenshots>()->save_window(plan.path);
    if (plan.frame == SHOT_FRAME + 5) ctx.send(engine::AppExit::success());
}

void shoot(const std::filesystem::path& path, std::function<core::GameState()> make,
           bool royale_view = false) {
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    app::build_app(app, core::env::Environment::from_table({{"KOVARN_WINDOW", "1440x810"}}));
    ASSERT_TRUE(app.world().contains_resource<engine::render::Screenshots>());
    app.insert_resource(ShotPlan{path.string(), std::move(make), royale_view});
    app.add_systems(engine::Update, engine::system<&stage_and_shoot>());
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

core::GameState match_of(core::Mode mode, uint8_t players, uint64_t seed) {
    core::MatchSetup setup;
    setup.mode = mode;
    setup.players = players;
    setup.bots = static_cast<uint8_t>(players - 1);
    return core::new_game(setup, seed);
}

// A paint match some seconds in: each team has coloured the floor around its corner, the
// claims meeting in the middle.
core::GameState paint_match() {
    core::GameState g = match_of(core::Mode::Paint, 4, 5);
    for (int i = 0; i < 180 + 60; ++i) core::step_match(g);
    auto& paint = std::get<core::PaintState>(g.mode_state);
    const std::array<std::array<int32_t, 2>, 4> corners{{{1, 1}, {13, 1}, {1, 11}, {13, 11}}};
    for (int32_t r = 1; r + 1 < g.height; ++r)
        for (int32_t c = 1; c + 1 < g.width; ++c) {
            if (g.cell_at(c, r).kind() != core::CELL_FLOOR) continue;
            uint8_t nearest = 0;
            int32_t best = INT32_MAX;
            for (uint8_t t = 0; t < 4; ++t) {
                const int32_t d = std::abs(c - corners[t][0]) + std::abs(r - corners[t][1]);
                if (d < best) best = d, nearest = t;
            }
            // Nearer corners are claimed; a ragged front in between.
            if (best > 6 + static_cast<int32_t>((c * 7 + r * 3) % 3)) continue;
            paint.painted_cells[core::cell_index(c, r, g.width)] = {1, nearest};
            ++paint.painted_count[nearest];
        }
    return g;
}

// The zone shrunk round the first player, whom the view follows, so that its edge and the gas
// beyond it cross the view.
core::GameState royale_zone_edge() {
    core::GameState g = match_of(core::Mode::BattleRoyale, 8, 9);
    for (int i = 0; i < 180 + 300; ++i) core::step_match(g);
    auto& br = std::get<core::BattleRoyaleState>(g.mode_state);
    const int32_t px = core::cell_of(g.players[0].x), py = core::cell_of(g.players[0].y);
    br.zone_rects = {core::ZoneRect{px - 2, py - 9, 24, 24}};
    br.zone_phases.clear();
    return g;
}

TEST(ArenaShots, APaintMatchAndARoyaleZoneEdge) {
    const char* dir = std::getenv("DUNAVREL_ARENA_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ARENA_SHOTS is not set";
    const std::filesystem::path out(dir);
    shoot(out / "paint.png", &paint_match);
    shoot(out / "royale-zone.png", &royale_zone_edge, true);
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
    app::build_app(app, core::env::Environment::from_table({{"KOVARN_WINDOW", "1440x810"}}));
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
            if (g.cell_at(c, r).kind() != core::CELL_WALL) g.cells[core::cell_index(c, r, g.width)] = core::Cell::floor();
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
    const std::array<std::array<int32_t, 3>, 5> arms{{{0, 0, 16 | 15}, {1, 0, 4}, {-1, 0, 8}, {0, 1, 1}, {0, -1, 2}}};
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

}  // namespace
}  // namespace dunavrel_client::render
