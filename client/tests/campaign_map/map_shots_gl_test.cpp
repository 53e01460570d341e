// The pictures of docs/screenshots of the campaign world map, when DUNAVREL_CAMPAIGN_MAP_SHOTS
// names a folder: a new run, a run in mid-game across the first three regions, and a run with
// every node cleared. The campaign menu's page over the map is hidden, so that each picture
// shows the map itself; the plates are hung under their nodes here, and what stands at the
// origin until its systems move it is hidden.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "client/src/camera/camera.hpp"
#include "client/src/campaign/campaign.hpp"
#include "client/src/campaign_map/campaign_map.hpp"
#include "client/src/campaign_menu/campaign_menu.hpp"
#include "client/src/common/common.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

struct Shot {
    const char* name;
    std::size_t cleared_depths;  // depths cleared, in file order; all of them for the last
    const char* at;              // the node the view is centred on
};

TEST(CampaignMapShots, ANewRunMidGameAndEveryNodeCleared) {
    const char* dir = std::getenv("DUNAVREL_CAMPAIGN_MAP_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_CAMPAIGN_MAP_SHOTS is not set";
    const std::filesystem::path out(dir);
    const core::MineMap& map = *core::campaign_catalog().map;
    const Shot shots[] = {
        {"campaign-map-start.png", 0, "1-1"},
        {"campaign-map-mid.png", 2, "perfuratriz"},
        {"campaign-map-all.png", map.profundidade.size(), "mandibula"},
    };
    for (const Shot& shot : shots) {
        testing::DriverOptions options;
        options.env = {{"KOVARN_WINDOW", "1440x810"}, {"KOVARN_SETTINGS_RESET", "1"}};
        options.window = true;
        testing::MatchDriver driver(options);
        driver.frame();
        core::CampaignRun run =
            core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
        for (std::size_t d = 0; d < shot.cleared_depths && d < map.profundidade.size(); ++d)
            for (const core::Node& n : map.no)
                if (n.profundidade == map.profundidade[d].id) {
                    run.cleared.insert(n.id);
                    run.medals[n.id] = {true, d % 2 == 0, d == 0};
                }
        const core::Node* at = core::node_by_id(map, shot.at);
        ASSERT_NE(at, nullptr) << shot.at;
        if (shot.cleared_depths > 0) run.node = at->id;
        {
            auto c = driver.world().resource_mut<campaign::Campaign>();
            c->saves.slots[0] = run;
            c->selected_slot = 0;
        }
        driver.world().resource_mut<engine::NextState<common::AppState>>()->set(
            common::AppState::CampaignMap);
        driver.frame();
        {
            auto v = driver.world().resource_mut<campaign_menu::MenuView>();
            v->page = campaign_menu::MenuPage::of(campaign_menu::PageTag::Run);
            v->node = at->id;
        }
        // The view centred on the node.
        {
            auto view = driver.world().resource_mut<camera::View>();
            const float px = 16.0f * static_cast<float>(at->em.x) + 8.0f;
            const float py = -16.0f * static_cast<float>(at->em.y) - 8.0f;
            view->scroll = {px - 8.0f * static_cast<float>(view->cols),
                            12.0f - py - 8.0f * static_cast<float>(view->rows)};
            view->scroll_smooth = view->scroll;
        }
        for (int i = 0; i < 30; ++i) {
            std::vector<engine::Entity> hidden;
            driver.world().query<const campaign_menu::Root>().each(
                [&](engine::Entity e, const campaign_menu::Root&) { hidden.push_back(e); });
            for (const engine::Entity e : hidden)
                driver.world().insert(e, engine::render::Visibility::Hidden);
            driver.frame();
        }
        ASSERT_TRUE(driver.world().resource<MapScene>().built) << shot.name;
        driver.save_window(out / shot.name);
        driver.frames(2);
        EXPECT_TRUE(std::filesystem::exists(out / shot.name));
    }
}

}  // namespace
}  // namespace dunavrel_client::campaign_map
