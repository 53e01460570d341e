// The campaign world map drawn: the crew walking to a picked node and drawn on its cell; and,
// when DUNAVREL_CAMPAIGN_MAP_SHOTS names a folder, the picture of docs/screenshots of the map
// dragged by the mouse. The campaign menu's page over the map is hidden, so that the map itself
// shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

// A run with the depths before `cleared_depths` cleared, in file order (every node for all of
// them), standing on `at`.
core::CampaignRun run_through(std::size_t cleared_depths, const core::Node& at) {
    const core::MineMap& map = *core::campaign_catalog().map;
    core::CampaignRun run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    for (std::size_t d = 0; d < cleared_depths && d < map.profundidade.size(); ++d)
        for (const core::Node& n : map.no)
            if (n.profundidade == map.profundidade[d].id) {
                run.cleared.insert(n.id);
                run.medals[n.id] = {true, d % 2 == 0, d == 0};
            }
    if (cleared_depths > 0) run.node = at.id;
    return run;
}

// The program on the run page of `run` with `at` selected, the crew of `people` players and
// `bots` bots.
void open_run_page(testing::MatchDriver& driver, const core::CampaignRun& run, const core::Node& at,
                   uint8_t people = 1, uint8_t bots = 0) {
    driver.frame();
    {
        auto c = driver.world().resource_mut<campaign::Campaign>();
        c->saves.slots[0] = run;
        c->selected_slot = 0;
        c->people = people;
        c->bots = bots;
    }
    driver.world().resource_mut<engine::NextState<common::AppState>>()->set(
        common::AppState::CampaignMap);
    // Entering may open the run page on the run's suggested node; the scene is built again once
    // the page opens on `at`, so that the crew stands there.
    driver.frames(3);
    driver.world().resource_mut<campaign_menu::MenuView>()->page =
        campaign_menu::MenuPage::saved_games();
    driver.frame();
    auto v = driver.world().resource_mut<campaign_menu::MenuView>();
    v->page = campaign_menu::MenuPage::of(campaign_menu::PageTag::Run);
    v->node = at.id;
}

// Frames with the campaign menu's page over the map hidden, so that the map itself shows.
void map_frames(testing::MatchDriver& driver, int n) {
    for (int i = 0; i < n; ++i) {
        std::vector<engine::Entity> hidden;
        driver.world().query<const campaign_menu::Root>().each(
            [&](engine::Entity e, const campaign_menu::Root&) { hidden.push_back(e); });
        for (const engine::Entity e : hidden)
            driver.world().insert(e, engine::render::Visibility::Hidden);
        driver.frame();
    }
}

const core::Node& node(std::string_view id) {
    const core::Node* n = core::node_by_id(*core::campaign_catalog().map, id);
    EXPECT_NE(n, nullptr) << id;
    return *n;
}

testing::DriverOptions window(const char* size, bool touch = false) {
    testing::DriverOptions options;
    options.env = {{"KOVARN_WINDOW", size}, {"KOVARN_SETTINGS_RESET", "1"}};
    if (touch) options.env.emplace("KOVARN_TOUCH", "1");
    options.window = true;
    return options;
}

// Steps until the crew stands still with no route left; false when it never does.
bool walk_until_standing(testing::MatchDriver& driver) {
    for (int i = 0; i < 600; ++i) {
        map_frames(driver, 1);
        const MapScene& s = driver.world().resource<MapScene>();
        if (s.miner_path.empty() && !s.miner_walking) return true;
    }
    return false;
}

// The map dragged by the mouse, for docs/screenshots when DUNAVREL_CAMPAIGN_MAP_SHOTS names a
// folder: the mouse drags the map up, away from the crew (the mine is narrower than the view,
// which stays centred across).
TEST(CampaignMapShots, TheMapDraggedByTheMouse) {
    const char* dir = std::getenv("DUNAVREL_CAMPAIGN_MAP_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_CAMPAIGN_MAP_SHOTS is not set";
    const std::filesystem::path file = std::filesystem::path(dir) / "campaign-map-drag.png";
    testing::MatchDriver driver(window("1440x810"));
    const core::Node& at = node("2b-5");
    open_run_page(driver, run_through(4, at), at, 2);
    driver.drawing(false);
    map_frames(driver, 30);
    driver.cursor(720.0f, 400.0f);
    driver.mouse(true);
    map_frames(driver, 1);
    for (int i = 0; i < 20; ++i) {
        driver.world().send(engine::input::MouseMotion{{0.0f, -15.0f}});
        map_frames(driver, 1);
    }
    EXPECT_TRUE(driver.world().resource<MapScene>().dragging);
    driver.drawing(true);
    map_frames(driver, 3);
    driver.save_window(file);
    driver.frames(2);
    EXPECT_TRUE(std::filesystem::exists(file));
    driver.mouse(false);
    driver.frame();
}

// A node three cells below the crew picked as a plate press would: the crew walks there, and
// the leader is drawn on the node's cell.
TEST(CampaignMapGl, TheCrewWalksToAPickedNodeAndIsDrawnOnIt) {
    testing::MatchDriver driver(window("960x540"));
    driver.frame();
    driver.world().resource_mut<settings::Settings>()->effects = settings::EffectsLevel::Minimal;
    core::CampaignRun run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    run.cleared.insert("1-1");
    open_run_page(driver, run, node("1-1"));
    driver.drawing(false);
    map_frames(driver, 10);
    const GridPoint goal = node("1-2").em;
    ASSERT_EQ(goal.x, node("1-1").em.x);
    ASSERT_EQ(goal.y, node("1-1").em.y + 3);
    campaign_menu::pick_campaign_node(driver.world(), "1-2");
    driver.world().flush();
    map_frames(driver, 1);
    ASSERT_EQ(driver.world().resource<MapScene>().miner_node, "1-2");
    ASSERT_TRUE(walk_until_standing(driver));
    map_frames(driver, 60);  // the crew closes up

    // Everything that moves on its own stands still: the animations, the cursor and the bats.
    engine::World& world = driver.world();
    std::vector<engine::Entity> gone;
    world.query<const Cursor>().each([&](engine::Entity e, const Cursor&) { gone.push_back(e); });
    world.query<const FarBat>().each([&](engine::Entity e, const FarBat&) { gone.push_back(e); });
    for (const engine::Entity e : gone) world.despawn(e);
    world.query<Anim>().each([](engine::Mut<Anim> a) { a->frames = 1; });
    std::optional<engine::Entity> leader;
    world.query<const Miner>().each([&](engine::Entity e, const Miner& m) {
        if (m.slot == 0) leader = e;
    });
    ASSERT_TRUE(leader.has_value());
    driver.drawing(true);
    map_frames(driver, 2);
    const engine::render::CapturedImage with = driver.capture_window();
    world.remove<Miner>(*leader);
    world.insert(*leader, engine::render::Visibility::Hidden);
    map_frames(driver, 1);
    const engine::render::CapturedImage without = driver.capture_window();
    ASSERT_EQ(with.width, without.width);
    ASSERT_EQ(with.height, without.height);
    ASSERT_FALSE(with.rgba.empty());

    // Where the two pictures differ is the leader; its box stands on the node's cell.
    int64_t x0 = INT64_MAX, x1 = INT64_MIN, y0 = INT64_MAX, y1 = INT64_MIN;
    for (uint32_t y = 0; y < with.height; ++y)
        for (uint32_t x = 0; x < with.width; ++x) {
            const std::size_t i = (std::size_t{y} * with.width + x) * 4;
            if (with.rgba[i] == without.rgba[i] && with.rgba[i + 1] == without.rgba[i + 1] &&
                with.rgba[i + 2] == without.rgba[i + 2])
                continue;
            x0 = std::min<int64_t>(x0, x);
            x1 = std::max<int64_t>(x1, x);
            y0 = std::min<int64_t>(y0, y);
            y1 = std::max<int64_t>(y1, y);
        }
    ASSERT_LE(x0, x1) << "the leader is not drawn";
    const auto& targets = world.resource<camera::RenderTargets>();
    const float k = static_cast<float>(with.width) / static_cast<float>(targets.canvas[0]);
    // Window pixels back to world pixels (y up).
    const float left = targets.light_origin[0] + static_cast<float>(x0) / k;
    const float right = targets.light_origin[0] + static_cast<float>(x1 + 1) / k;
    const float foot = targets.light_origin[1] - static_cast<float>(y1 + 1) / k;
    const float cell_x = 16.0f * static_cast<float>(goal.x) + 8.0f;
    const float cell_bottom = -16.0f * static_cast<float>(goal.y + 1);
    EXPECT_NEAR((left + right) / 2.0f, cell_x, 1.0f);
    EXPECT_NEAR(foot, cell_bottom + 4.0f, 1.0f) << "4 pixels above the cell's bottom edge";
    EXPECT_LE(right - left, 16.0f);
}

}  // namespace
}  // namespace dunavrel_client::campaign_map
