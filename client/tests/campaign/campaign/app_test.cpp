// The whole program, windowless, started with `KOVARN_CAMPAIGN=1-1`: it opens on that level,
// and winning it books the level once and writes campaign.json once.
#include <gtest/gtest.h>

#include "client/src/match/hud/hud.hpp"
#include "client/tests/campaign/campaign/rig.hpp"
#include "client/tests/support/program_app.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/game_map.hpp"

namespace dunavrel_client::campaign {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

using testing::committed_tape;

TEST(CampaignApp, TheStartUpLevelOpensAndItsWinIsBookedAndSavedOnce) {
    dunavrel_client::testing::ProgramApp program(
        {{"KOVARN_SETTINGS_RESET", "1"}, {"KOVARN_CAMPAIGN", "1-1"}});
    engine::App& app = program.app;

    for (int i = 0; i < 4 && app.world().get_resource<session::Match>() == nullptr; ++i)
        app.update();
    const auto* match = app.world().get_resource<session::Match>();
    ASSERT_NE(match, nullptr) << "the match opens by itself";
    EXPECT_EQ(app.world().resource<engine::State<common::AppState>>().value,
              common::AppState::InMatch);
    const core::CampaignLevel* level = core::game_level_def(match->game);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, "1-1");
    EXPECT_EQ(app.world().resource<Campaign>().current_node, "1-1");
    app.update();
    const auto& title = app.world().resource<hud::CampaignLevelTitle>().title;
    ASSERT_TRUE(title);
    EXPECT_NE(title->find(level->nome.en), std::string::npos) << *title;
    // The title is kept between frames, and formatted again when the language changes.
    app.world().resource_mut<settings::Settings>()->lang = settings::Language::Pt;
    app.update();
    ASSERT_TRUE(title);
    EXPECT_NE(title->find(level->nome.pt), std::string::npos) << *title;
    app.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
    app.update();

    const core::Tape tape = committed_tape("1-1");
    {
        auto live = app.world().resource_mut<session::Match>();
        core::GameState& game = live->game;
        // The frames so far stepped the level without input: it starts again from the tape's
        // own start, which is the start-up level (seed 1, one player, Normal).
        std::optional<core::GameState> start = core::tape_game(core::program_campaign(), tape);
        ASSERT_TRUE(start);
        EXPECT_EQ(start->mode_state.index(), game.mode_state.index());
        EXPECT_EQ(std::get<core::LevelState>(start->mode_state).level_index,
                  std::get<core::LevelState>(game.mode_state).level_index);
        game = std::move(*start);
        testing::step_tape(game, tape);
        ASSERT_EQ(std::get<core::LevelState>(game.mode_state).outcome, core::LevelOutcome::Won);
    }
    const auto file = program.home() / "dunavrel" / "campaign.json";
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing to save before the end";
    app.update();
    EXPECT_TRUE(app.world().resource<Campaign>().level_booked);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(read_campaign_json(testing::slurp(file)));
    std::filesystem::remove(file);
    for (int i = 0; i < 30; ++i) app.update();
    EXPECT_FALSE(std::filesystem::exists(file)) << "written once";
}

}  // namespace
}  // namespace dunavrel_client::campaign
