// Pictures of the emotes and the kill feed for docs/screenshots, taken by the program's own app
// under a virtual display: a match with two balloons up and the first player's wheel open, and a
// deathmatch with kill rows and floating texts. The capture stages a still match (held as an
// online one, so nothing steps it), holds the taunt key, fills the balloons and feeds the
// frame's events itself, then saves the window. Runs only when DUNAVREL_EMOTE_SHOTS names the
// folder to write to (scripts/take-screenshots sets it).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/src/app/app.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/emote/emote.hpp"
#include "client/src/feed/feed.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/app_env.hpp"
#include "core/src/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::emote {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using core::DeathCauseKind;
using core::GameEvent;

constexpr uint32_t STAGE_FRAME = 3;

struct ShotPlan {
    std::string path;
    core::GameState game;
    std::map<uint32_t, std::vector<GameEvent>> events = {};  // by frame
    std::map<uint32_t, std::vector<std::pair<std::size_t, std::size_t>>> balloons = {};
    bool taunt = false;
    uint32_t shot_frame = 60;
    uint32_t frame = 0;
};

void stage_and_shoot(engine::SystemCtx& ctx) {
    ShotPlan& plan = ctx.resource_mut<ShotPlan>().bypass();
    ++plan.frame;
    if (plan.frame == STAGE_FRAME) {
        ctx.resource_mut<settings::Settings>()->effects = settings::EffectsLevel::High;
        ctx.commands().insert_resource(
            session::Match{plan.game, {0}, session::OnlineSeat{0, false}});
        ctx.commands().insert_resource(camera::Spectate{});
        ctx.commands().set_state(common::AppState::InMatch);
    }
    if (plan.taunt && plan.frame == STAGE_FRAME + 2) {
        engine::input::KeyboardInput e;
        e.key_code = engine::input::KeyCode::KeyQ;
        e.state = engine::input::ButtonState::Pressed;
        ctx.send(e);
    }
    const float now = engine::secs_f32(ctx.resource<engine::RealTime>().elapsed);
    if (const auto found = plan.balloons.find(plan.frame); found != plan.balloons.end())
        if (auto b = ctx.get_resource_mut<Balloons>())
            for (const auto& [player, row] : found->second) b->players[player] = Balloon{row, now};
    if (const auto found = plan.events.find(plan.frame); found != plan.events.end())
        if (auto frame = ctx.get_resource_mut<session::FrameEvents>())
            frame->events = found->second;
    if (plan.frame == plan.shot_frame)
        ctx.resource_mut<engine::render::Screenshots>()->save_window(plan.path);
    if (plan.frame == plan.shot_frame + 5) ctx.send(engine::AppExit::success());
}

void shoot(ShotPlan plan) {
    const std::string path = plan.path;
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    app::build_app(app, dunavrel_client::testing::app_env({{"KOVARN_WINDOW", "1440x810"}}));
    app.insert_resource(common::FixedQuality{});
    ASSERT_TRUE(app.world().contains_resource<engine::render::Screenshots>());
    app.insert_resource(std::move(plan));
    app.add_systems(engine::Update, engine::system<&stage_and_shoot>()
                                        .before<&read_emote_input>()
                                        .before<&feed::update_kill_feed>());
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

// Floor on a cell and its four neighbours, with player `p` standing in its middle.
void stand(core::GameState& g, std::size_t p, int32_t col, int32_t row) {
    for (const auto [dc, dr] :
         std::array<std::array<int32_t, 2>, 5>{{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}})
        if (g.in_grid(col + dc, row + dr) &&
            g.cell_at(col + dc, row + dr).kind() == core::CELL_CRATE)
            g.cells[core::cell_index(col + dc, row + dr, g.width)] = core::Cell::floor();
    g.cells[core::cell_index(col, row, g.width)] = core::Cell::floor();
    g.players[p].x = col * 256 + 128;
    g.players[p].y = row * 256 + 128;
}

core::GameState match_of(core::Mode mode, uint64_t seed) {
    core::MatchSetup setup;
    setup.mode = mode;
    setup.players = 4;
    setup.bots = 3;
    core::GameState g = core::new_game(setup, seed);
    g.phase = core::MatchPhase::playing();
    g.rules.time_secs = 120;
    g.tick = 50 * 60;  // well into the round: no calls in the middle
    return g;
}

TEST(EmoteShots, BalloonsAWheelAndTheKillFeed) {
    const char* dir = std::getenv("DUNAVREL_EMOTE_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_EMOTE_SHOTS is not set";
    const std::filesystem::path out(dir);

    ShotPlan balloons;
    balloons.path = (out / "emote-balloons.png").string();
    balloons.game = match_of(core::Mode::Classic, 11);
    stand(balloons.game, 0, 5, 7);
    stand(balloons.game, 1, 9, 5);
    stand(balloons.game, 2, 3, 3);
    stand(balloons.game, 3, 11, 9);
    balloons.taunt = true;
    balloons.shot_frame = 70;
    balloons.balloons[40] = {{1, 79}, {3, 81}};  // a laugh and a heart, half a second old
    shoot(std::move(balloons));

    ShotPlan kills;
    kills.path = (out / "feed-kills.png").string();
    kills.game = match_of(core::Mode::Deathmatch, 5);
    stand(kills.game, 0, 7, 5);
    stand(kills.game, 1, 3, 9);
    for (const std::size_t p : {2u, 3u}) {
        kills.game.players[p].alive = false;
        kills.game.players[p].dead_ticks = 400;
        kills.game.players[p].x = -1'000'000;
    }
    kills.events[40] = {GameEvent::player_died(2, {DeathCauseKind::Flame, 0}),
                        GameEvent::player_died(3, {DeathCauseKind::Flame, 0}),
                        GameEvent::multi_kill(0, 2), GameEvent::scored(0, 2)};
    kills.events[44] = {GameEvent::item_picked(1, core::ItemKind::FullFire)};
    kills.events[50] = {GameEvent::player_died(1, {DeathCauseKind::Flame, 1})};  // its own blast
    kills.shot_frame = 62;
    shoot(std::move(kills));
}

}  // namespace
}  // namespace dunavrel_client::emote
