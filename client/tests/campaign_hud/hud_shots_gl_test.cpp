// Pictures of the campaign HUD, the boss cards and the level results for docs/screenshots,
// taken by the program's own app under a virtual display: a level in play (campaign-hud.png),
// a boss fight announcing its second stage (campaign-hud-boss.png), a boss fight's intro card
// (boss-intro-card.png), a cleared level's results (campaign-results-cleared.png) and the last
// fight of a Boss Rush with its summary (campaign-results-rush.png). Runs only when
// DUNAVREL_CAMPAIGN_HUD_SHOTS names the folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "client/src/app/app.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/campaign/campaign.hpp"
#include "client/src/common/common.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/app_env.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/level_state.hpp"
#include "core/src/match/step.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::campaign_hud {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;

constexpr uint32_t STAGE_FRAME = 3;

struct HudShot {
    std::string path;
    std::function<core::GameState()> make;
    uint32_t shot_frame = 60;
    // Run after every step once the level is staged: what the shot holds still.
    std::function<void(core::GameState&)> hold;
    // Run once with the campaign as the level is staged.
    std::function<void(campaign::Campaign&)> campaign;
    uint32_t frame = 0;
};

void hold_still(engine::SystemCtx& ctx) {
    const HudShot& plan = ctx.resource<HudShot>();
    if (!plan.hold || plan.frame <= STAGE_FRAME + 2 ||
        !ctx.world().contains_resource<session::Match>())
        return;
    plan.hold(ctx.world().resource_mut<session::Match>().bypass().game);
}

void stage_and_shoot(engine::SystemCtx& ctx) {
    HudShot& plan = ctx.resource_mut<HudShot>().bypass();
    ++plan.frame;
    if (plan.frame == STAGE_FRAME) ctx.commands().set_state(common::AppState::InMatch);
    if (plan.frame == STAGE_FRAME + 2) {
        if (plan.campaign) plan.campaign(*ctx.world().resource_mut<campaign::Campaign>());
        ctx.commands().insert_resource(session::Match{plan.make(), {0}});
        ctx.commands().insert_resource(camera::Spectate{});
    }
    if (plan.frame == plan.shot_frame)
        ctx.resource_mut<engine::render::Screenshots>()->save_window(plan.path);
    if (plan.frame == plan.shot_frame + 5) ctx.send(engine::AppExit::success());
}

void shoot(std::filesystem::path file, std::function<core::GameState()> make,
           uint32_t shot_frame = 60, std::function<void(core::GameState&)> hold = {},
           std::function<void(campaign::Campaign&)> staged = {}) {
    const std::string path = file.string();
    HudShot plan{path, std::move(make), shot_frame, std::move(hold), std::move(staged), 0};
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    app::build_app(app, dunavrel_client::testing::app_env(
                            {{"KOVARN_WINDOW", "1440x810"}, {"KOVARN_CAMPAIGN_NO_SAVE", "1"}}));
    app.insert_resource(common::FixedQuality{});
    app.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
    app.insert_resource(std::move(plan));
    app.add_systems(engine::Update, engine::system<&stage_and_shoot>());
    app.add_systems(engine::FixedPostUpdate, engine::system<&hold_still>());
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

core::LevelState& level_of(core::GameState& g) {
    return std::get<core::LevelState>(g.mode_state);
}

// A level some seconds into play.
core::GameState in_play(std::string_view id, int steps) {
    core::CampaignRun run;
    run.lives = 5;
    std::optional<core::GameState> game =
        core::start_campaign_level(core::program_campaign(), run, id, 2, 0, 9);
    EXPECT_TRUE(game.has_value()) << id;
    if (!game) return {};
    for (int i = 0; i < steps; ++i) core::step_match(*game);
    return *game;
}

// The switches level with two of its switches lit and the sample taken.
core::GameState switches_level() {
    core::GameState g = in_play("1-3", 400);
    return g;
}

// A fight in its second stage, the announcement fully shown, health gone down.
void second_stage(core::GameState& g) {
    auto& boss = *level_of(g).boss;
    boss.stage = 1;
    boss.stage_ticks = 40;
    boss.health = static_cast<uint8_t>(boss.max_health * 6 / 10);
    if (boss.phase.tag == core::BossPhaseTag::Entrada) boss.phase = {core::BossPhaseTag::Pausa, 30};
}

core::GameState won(core::GameState g, uint32_t ticks) {
    level_of(g).outcome = core::LevelOutcome::Won;
    level_of(g).sample_taken = 1;
    g.tick = ticks;
    g.phase = core::MatchPhase::match_over(core::OptSlot::none());
    return g;
}

// The Boss Rush before its fifth and last fight, four bosses beaten.
void last_rush_fight(campaign::Campaign& c) {
    core::BossRush rush;
    rush.bosses = {"perfuratriz", "estopim", "mandibula", "cupim-rei", "drusa"};
    rush.times = {4100, 6220, 5400, 7010};
    rush.next = 4;
    rush.ticks = 4100 + 6220 + 5400 + 7010;
    rush.continues = 1;
    rush.lives = 3;
    c.rush = rush;
    c.current_node = "drusa";
    c.level_booked = false;
}

TEST(CampaignHudShots, TheHudTheCardsAndTheLevelResults) {
    const char* dir = std::getenv("DUNAVREL_CAMPAIGN_HUD_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_CAMPAIGN_HUD_SHOTS is not set";
    const std::filesystem::path out(dir);
    shoot(out / "campaign-hud.png", &switches_level);
    shoot(
        out / "campaign-hud-boss.png", [] { return in_play("mae-kovarna", 300); }, 60,
        &second_stage);
    shoot(
        out / "boss-intro-card.png", [] { return in_play("mao-do-poco", 0); },
        STAGE_FRAME + 2 + 30);
    shoot(out / "campaign-results-cleared.png", [] { return won(in_play("1-3", 200), 2400); }, 90);
    shoot(
        out / "campaign-results-rush.png", [] { return won(in_play("drusa", 200), 5400); }, 90, {},
        &last_rush_fight);
}

}  // namespace
}  // namespace dunavrel_client::campaign_hud
