// The campaign world map, headless at the UI size of a 1440 x 810 window: the scene build of the
// whole open mine (the layout, the looks, the chunk index and the fixed entities); a frame in
// which the view crosses a chunk border (one column of chunks despawned, one spawned with its
// plates and labels, and the UI layout that follows); and the map's frame, the whole chain with
// the crew walking across the mine while the mouse drags the view over chunk borders.
#include <benchmark/benchmark.h>

#include <string>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/match/camera/camera.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace {

namespace engine = dunavrel_engine;
namespace client = dunavrel_client;
namespace core = dunavrel_core;
using client::campaign_menu::MenuPage;
using client::campaign_menu::PageTag;

struct MapApp {
    engine::App app;

    MapApp() {
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin,
                        &engine::text::text_plugin, &engine::ui::ui_plugin>();
        app.init_state(client::common::AppState::CampaignMap);
        engine::World& w = app.world();
        w.insert_resource(engine::ui::UiSurface{{480.0f, 270.0f}, 3.0f});
        w.insert_resource(client::common::NoSave{});
        w.insert_resource(client::settings::Settings{});
        w.insert_resource(client::assets::GameAssets{});
        w.insert_resource(client::camera::View{});
        w.insert_resource(client::camera::RenderTargets{});
        w.insert_resource(client::camera::Lighting{});
        w.insert_resource(client::campaign_menu::MenuView{});
        // Every node cleared: the whole mine stands open, its secret nodes too.
        client::campaign::Campaign c;
        core::CampaignRun run =
            core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
        for (const core::Node& n : core::campaign_catalog().map->no) {
            run.cleared.insert(n.id);
            run.medals[n.id] = {true, true, true};
        }
        c.saves.slots[0] = run;
        c.selected_slot = 0;
        w.insert_resource(std::move(c));
        app.add_plugins<&client::campaign_map::plugin>();
        app.update();
    }
    void page(PageTag tag) {
        app.world().resource_mut<client::campaign_menu::MenuView>()->page = MenuPage::of(tag);
    }
    void corner(float x, float y) {
        app.world().resource_mut<client::camera::RenderTargets>()->light_origin = {x, y};
    }
    // The canvas's corner where the camera subsystem puts it for the view's scroll.
    void follow_view() {
        const auto& v = app.world().resource<client::camera::View>();
        const auto& t = app.world().resource<client::camera::RenderTargets>();
        const float cx = v.scroll[0] + 8.0f * static_cast<float>(v.cols);
        const float cy = 12.0f - v.scroll[1] - 8.0f * static_cast<float>(v.rows);
        corner(cx - static_cast<float>(t.canvas[0]) / 2.0f,
               cy + static_cast<float>(t.canvas[1]) / 2.0f);
    }
};

// Opening the map page far from every chunk, so that the frame is the build alone.
void BM_SceneBuildWholeMine(benchmark::State& state) {
    MapApp m;
    m.corner(1e6f, 1e6f);
    for (auto _ : state) {
        state.PauseTiming();
        m.page(PageTag::SavedGames);
        m.app.update();
        m.page(PageTag::Run);
        state.ResumeTiming();
        m.app.update();
    }
    state.counters["pieces"] = static_cast<double>(
        m.app.world().resource<client::campaign_map::MapScene>().layout.ground.size());
}
BENCHMARK(BM_SceneBuildWholeMine)->Unit(benchmark::kMillisecond);

// The view over the mine's middle, where the two halves of a depth run side by side, stepping one
// chunk right and back: every frame crosses a border.
void BM_FrameCrossingAChunkBorder(benchmark::State& state) {
    MapApp m;
    m.page(PageTag::Run);
    m.app.update();
    const core::Node& middle = *core::node_by_id(*core::campaign_catalog().map, "2b-5");
    const float x = 16.0f * static_cast<float>(middle.em.x) - 240.0f;
    const float y = -16.0f * static_cast<float>(middle.em.y) + 135.0f;
    m.corner(x, y);
    m.app.update();
    bool right = false;
    for (auto _ : state) {
        right = !right;
        m.corner(right ? x + 64.0f : x, y);
        m.app.update();
    }
    const auto& scene = m.app.world().resource<client::campaign_map::MapScene>();
    state.counters["chunks"] = static_cast<double>(scene.loaded_chunks.size());
    state.counters["built"] = scene.built ? 1.0 : 0.0;
}
BENCHMARK(BM_FrameCrossingAChunkBorder)->Unit(benchmark::kMicrosecond);

// The chain of eight over the whole open mine: the crew walks from the start to the deepest node
// and back while the held mouse drags the map 64 pixels (four cells, a chunk) up and down each
// frame (the mine is narrower than the view, which stays centred across); the lights, plates,
// cursor, bats and animations follow.
void BM_MapFrameWalkingAndDragging(benchmark::State& state) {
    MapApp m;
    const core::MineMap& map = *core::campaign_catalog().map;
    const std::string ends[2] = {map.inicio, map.no.back().id};
    m.page(PageTag::Run);
    m.app.world().resource_mut<client::campaign_menu::MenuView>()->node = ends[0];
    m.app.update();
    m.app.world().send(engine::input::MouseButtonInput{engine::input::MouseButton::Left,
                                                       engine::input::ButtonState::Pressed});
    m.app.update();
    bool right = false;
    std::size_t end = 0, walks = 0;
    for (auto _ : state) {
        const auto& scene = m.app.world().resource<client::campaign_map::MapScene>();
        if (scene.miner_path.empty()) {
            end = 1 - end;
            m.app.world().resource_mut<client::campaign_menu::MenuView>()->node = ends[end];
            ++walks;
        }
        right = !right;
        m.app.world().send(engine::input::MouseMotion{{0.0f, right ? 64.0f : -64.0f}});
        m.app.world().resource_mut<client::camera::Lighting>()->lights.clear();
        m.app.update();
        m.follow_view();
    }
    const auto& scene = m.app.world().resource<client::campaign_map::MapScene>();
    state.counters["chunks"] = static_cast<double>(scene.loaded_chunks.size());
    state.counters["walking"] = scene.miner_walking ? 1.0 : 0.0;
    state.counters["dragging"] = scene.dragging ? 1.0 : 0.0;
    state.counters["walks"] = static_cast<double>(walks);
    state.counters["lights"] =
        static_cast<double>(m.app.world().resource<client::camera::Lighting>().lights.size());
}
BENCHMARK(BM_MapFrameWalkingAndDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
