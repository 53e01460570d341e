// Pictures of the boss fights for docs/screenshots, taken by the program's own app under a
// virtual display: each fight replayed from its committed tape up to the middle of one of the
// boss's phases, then held there (boss-perfuratriz.png ... boss-bagre.png). Runs only when
// DUNAVREL_BOSS_SHOTS names the folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "client/src/app/app.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/session/session.hpp"
#include "client/tests/render_campaign/boss_tapes.hpp"
#include "client/tests/support/app_env.hpp"
#include "core/src/match/step.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::render_campaign {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using core::BossPhaseTag;
using testing::fight_at;

constexpr uint32_t STAGE_FRAME = 3;
// The match is staged in frame 5, so 65 frames of play go by before the picture is taken.
constexpr uint32_t SHOT_FRAME = 70;

// The plan for one picture, kept as a resource that both systems read. held is a copy of the boss
// apart from game, because the match goes on changing its own.
struct BossShot {
    std::string path;
    core::GameState game;
    core::BossState held;
    uint32_t frame = 0;
};

// The boss stays in the phase it was staged in while the match goes on around it.
void hold_the_boss(engine::SystemCtx& ctx) {
    const BossShot& plan = ctx.resource<BossShot>();
    auto* match = ctx.world().get_resource<session::Match>();
    // Up to frame 5 the staged match may not be in the world yet, and a boss must not be written
    // into some other one.
    if (plan.frame <= STAGE_FRAME + 2 || match == nullptr) return;
    auto* level = std::get_if<core::LevelState>(
        &ctx.world().resource_mut<session::Match>().bypass().game.mode_state);
    // The whole boss is put back, not just its phase, so its position and counters return to the
    // staged values too.
    if (level != nullptr) level->boss = plan.held;
}

void stage_and_shoot(engine::SystemCtx& ctx) {
    BossShot& plan = ctx.resource_mut<BossShot>().bypass();
    // Counted before the comparisons, so the first update is frame 1.
    ++plan.frame;
    if (plan.frame == STAGE_FRAME) ctx.commands().set_state(common::AppState::InMatch);
    // Two frames after the state change was asked for, so the staged record goes in once InMatch
    // has been entered.
    if (plan.frame == STAGE_FRAME + 2) {
        ctx.commands().insert_resource(session::Match{plan.game, {0}});
        ctx.commands().insert_resource(camera::Spectate{});
    }
    if (plan.frame == SHOT_FRAME)
        ctx.resource_mut<engine::render::Screenshots>()->save_window(plan.path);
    // The app runs five frames more after the picture is asked for, since shoot looks for the file
    // as soon as run returns.
    if (plan.frame == SHOT_FRAME + 5) ctx.send(engine::AppExit::success());
}

void shoot(const std::filesystem::path& path, const std::string& id, BossPhaseTag tag,
           uint16_t least_ticks = 0) {
    std::optional<core::GameState> game = fight_at(id, tag, least_ticks);
    // fight_at has already recorded the failure, so leaving quietly is enough.
    if (!game) return;
    // Copied before game is moved into the plan below. The boss is there to be read, because
    // fight_at returns a game only from a step where it has one.
    const core::BossState held = *std::get<core::LevelState>(game->mode_state).boss;
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    app::build_app(app, dunavrel_client::testing::app_env({{"KOVARN_WINDOW", "1440x810"}}));
    app.insert_resource(common::FixedQuality{});
    app.insert_resource(BossShot{path.string(), std::move(*game), held, 0});
    app.add_systems(engine::Update, engine::system<&stage_and_shoot>());
    app.add_systems(engine::FixedPostUpdate, engine::system<&hold_the_boss>());
    // A failed ASSERT leaves only this function, so the remaining fights still get their pictures.
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST(BossShots, EachFightMidPhase) {
    const char* dir = std::getenv("DUNAVREL_BOSS_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_BOSS_SHOTS is not set";
    const std::filesystem::path out(dir);
    shoot(out / "boss-perfuratriz.png", "perfuratriz", BossPhaseTag::Aviso);
    // The 12 matters only if the phase has no length: the fight then stops once its ticks are 12
    // or fewer. With a length, ticks count down to half of it, such as 45 of 90, and the 12 goes
    // unused.
    shoot(out / "boss-estopim.png", "estopim", BossPhaseTag::Planta, 12);
    shoot(out / "boss-drusa.png", "drusa", BossPhaseTag::Cristais);
    shoot(out / "boss-mandibula.png", "mandibula", BossPhaseTag::Abre);
    shoot(out / "boss-falso-coracao.png", "falso-coracao", BossPhaseTag::Bate);
    shoot(out / "boss-mae-kovarna.png", "mae-kovarna", BossPhaseTag::Nucleo);
    shoot(out / "boss-cupim-rei.png", "cupim-rei", BossPhaseTag::Bote);
    shoot(out / "boss-maria-fumaca.png", "maria-fumaca", BossPhaseTag::Corre);
    shoot(out / "boss-mao-do-poco.png", "mao-do-poco", BossPhaseTag::Agarra);
    shoot(out / "boss-salamandra.png", "salamandra", BossPhaseTag::Sopro);
    shoot(out / "boss-bagre.png", "bagre", BossPhaseTag::Onda);
}

}  // namespace
}  // namespace dunavrel_client::render_campaign
