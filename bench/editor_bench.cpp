// The editor's map check after one stroke: building and validating a full 15 x 13 arena, and a
// 15 x 13 challenge with 24 actors. Goal: at most 1 ms median each. The upkeep's frame while the
// player draws nothing, which only compares counters (goal: under 2 us), and the actions menu's
// rows of the select tool (goal: under 2 us). And the document's share of an editor frame with
// the problems and the playable modes live: at most 2 ms. The canvas's scene and
// overlay on the largest slot grid (65 x 65 slots over a 63 x 63 challenge with 48 creatures and
// 24 items): after a one-cell pan, goal at most 0.5 ms; on a still frame, at most 20 us. One
// step of the hub's focus over 100 laid-out controls: goal at most 50 us.
#include <benchmark/benchmark.h>

#include <string>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/touch/touch.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/edit.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace {

namespace core = dunavrel_core;
namespace editor = dunavrel_client::editor;
namespace render = dunavrel_engine::render;

// The pillar template with crates on half its free cells.
core::CustomMapDoc full_map(core::CustomMapKind kind) {
    core::CustomMapDoc map = core::new_custom_map_template(kind, 15, 13);
    for (size_t i = 0; i < map.cells.size(); ++i)
        if (map.cells[i] == U'.' && i % 2 == 0) map.cells[i] = U'b';
    return map;
}

// The pillar template with 24 actors on the free cells of its middle, away from the spawns.
core::CustomMapDoc challenge_map() {
    core::CustomMapDoc map = core::new_custom_map_template(core::CustomMapKind::Desafio, 15, 13);
    const auto& enemies = core::campaign_catalog().enemies;
    const std::string kind = enemies && !enemies->empty() ? enemies->front().id : "toupeira";
    int placed = 0;
    for (int32_t y = 3; y <= 9 && placed < 24; ++y)
        for (int32_t x = 4; x <= 10 && placed < 24; ++x)
            if (map.char_at(x, y) == U'.' && core::add_actor(map, {kind, x, y, false, 1})) {
                map.cells[static_cast<size_t>(x + map.width * y)] = U'_';
                ++placed;
            }
    // The one exit.
    map.cells[static_cast<size_t>(7 + map.width * 1)] = U'X';
    return map;
}

void check_after_one_stroke(benchmark::State& state, core::CustomMapDoc map) {
    editor::EditorDocument doc = editor::new_editor_document(1, "Mina", "", std::move(map));
    doc.brush = U'#';
    for (auto _ : state) {
        state.PauseTiming();
        editor::apply_editor_tool_at(doc, {4, 1}, (state.iterations() % 2) != 0);
        editor::extend_editor_stroke(doc, {6, 1});
        editor::finish_editor_stroke(doc);
        state.ResumeTiming();
        editor::refresh_document_checks(doc);
        benchmark::DoNotOptimize(doc.problems.data());
    }
    state.counters["problems"] = static_cast<double>(doc.problems.size());
}

void BM_RefreshDocumentChecksArena(benchmark::State& state) {
    check_after_one_stroke(state, full_map(core::CustomMapKind::Arena));
}
BENCHMARK(BM_RefreshDocumentChecksArena)->Unit(benchmark::kMicrosecond);

void BM_RefreshDocumentChecksChallenge(benchmark::State& state) {
    check_after_one_stroke(state, challenge_map());
}
BENCHMARK(BM_RefreshDocumentChecksChallenge)->Unit(benchmark::kMicrosecond);

void BM_UpkeepIdleFrame(benchmark::State& state) {
    dunavrel_engine::World world;
    world.insert_resource(dunavrel_engine::FrameTime{});
    editor::Editor e;
    e.doc = editor::new_editor_document(1, "Mina", "", full_map(core::CustomMapKind::Arena));
    e.editing = true;
    e.seen_revision = e.checks_revision = e.saved_revision = e.doc->edit_revision;
    world.insert_resource(std::move(e));
    if (!world.run_system_cached<&editor::editor_upkeep>()) {
        state.SkipWithError("the upkeep did not run");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(world.run_system_cached<&editor::editor_upkeep>());
}
BENCHMARK(BM_UpkeepIdleFrame)->Unit(benchmark::kMicrosecond);

void BM_AvailableActionsSelect(benchmark::State& state) {
    editor::EditorDocument doc =
        editor::new_editor_document(1, "Mina", "", full_map(core::CustomMapKind::Arena));
    doc.tool = editor::EditorTool::Select;
    for (auto _ : state) benchmark::DoNotOptimize(editor::available_editor_actions(&doc).size());
}
BENCHMARK(BM_AvailableActionsSelect)->Unit(benchmark::kMicrosecond);

// One editor frame of document work with the problems and the playable modes shown live: a
// stroke, the checks and the compile for play on the full 15 x 13 arena.
void BM_StrokeChecksAndPlayModes(benchmark::State& state) {
    editor::EditorDocument doc =
        editor::new_editor_document(1, "Mina", "", full_map(core::CustomMapKind::Arena));
    doc.brush = U'#';
    size_t modes = 0;
    for (auto _ : state) {
        editor::apply_editor_tool_at(doc, {4, 1}, (state.iterations() % 2) != 0);
        editor::extend_editor_stroke(doc, {6, 1});
        editor::finish_editor_stroke(doc);
        editor::refresh_document_checks(doc);
        const auto playable = editor::compile_map_for_play(doc.map);
        modes = playable ? playable->modes.size() : 0;
        benchmark::DoNotOptimize(modes);
    }
    state.counters["modes"] = static_cast<double>(modes);
}
BENCHMARK(BM_StrokeChecksAndPlayModes)->Unit(benchmark::kMicrosecond);

// What the panel system reads, around a full arena being edited.
struct PanelScene {
    PanelScene() {
        editor::Editor e;
        e.editing = true;
        e.doc = editor::new_editor_document(1, "Mina", "", full_map(core::CustomMapKind::Arena));
        e.doc->error_count = 1;
        world.insert_resource(std::move(e));
        world.insert_resource(editor::view::Frame{});
        world.insert_resource(render::Assets<render::Image>{});
        world.insert_resource(editor::icons::build_editor_icons(world));
        world.insert_resource(editor::Drafts{});
        world.insert_resource(dunavrel_client::touch::ScrollDrag{});
    }
    dunavrel_engine::World world;
};

// A world with the editor's scene of a large challenge, its pools spawned and drawn once.
struct SceneWorld {
    SceneWorld() {
        namespace engine = dunavrel_engine;
        editor::insert_bench_scene(world);
        editor::view::Frame frame;
        frame.canvas = {0.0f, 0.0f, 800.0f, 800.0f};
        world.insert_resource(frame);
        world.insert_resource(dunavrel_client::input::InputMode::KeyboardMouse);
        world.insert_resource(dunavrel_client::assets::GameAssets{});
        world.insert_resource(engine::render::Assets<engine::render::Image>{});
        core::CustomMapDoc map =
            core::new_custom_map_template(core::CustomMapKind::Desafio, 63, 63);
        for (int32_t i = 0; i < 48; ++i)
            map.desafio->atores.push_back({"rato", 2 + i % 30, 2 + i / 30 * 3, false, 1});
        for (int32_t i = 0; i < 24; ++i) map.desafio->itens_fixos.push_back({"bomba", {3 + i, 20}});
        editor::Editor e;
        e.editing = true;
        e.doc = editor::new_editor_document(1, "Bancada", "", std::move(map));
        e.doc->zoom = 12.0f;
        e.doc->view_centre = {31.5f, 31.5f};
        world.insert_resource(std::move(e));
        frame_once();
        frame_once();
    }
    void frame_once() {
        (void)world.run_system_cached<&editor::sync_editor_view>();
        (void)world.run_system_cached<&editor::sync_editor_overlay>();
    }
    dunavrel_engine::World world;
};

// One whole rebuild of the main panel and the despawn of the last one. Goal: at most 1.5 ms.
void BM_MainPanelRebuild(benchmark::State& state) {
    PanelScene scene;
    dunavrel_engine::World& world = scene.world;
    std::optional<dunavrel_engine::Entity> root;
    size_t nodes = 0;
    for (auto _ : state) {
        if (root) world.despawn(*root);
        root = world.spawn().id();
        dunavrel_engine::ChildCommands parent(world.commands(), *root);
        editor::build_bench_main_panel(world, parent, false);
        world.flush();
        nodes = world.entity_count();
    }
    state.counters["entities"] = static_cast<double>(nodes);
}
BENCHMARK(BM_MainPanelRebuild)->Unit(benchmark::kMicrosecond);

// The panel system in a frame where nothing it shows changed. Goal: at most 30 us.
void BM_PanelsFrameUnchanged(benchmark::State& state) {
    PanelScene scene;
    dunavrel_engine::World& world = scene.world;
    (void)world.run_system_cached<&editor::build_editor_panels>();
    for (auto _ : state) {
        auto ran = world.run_system_cached<&editor::build_editor_panels>();
        benchmark::DoNotOptimize(ran);
    }
}
BENCHMARK(BM_PanelsFrameUnchanged)->Unit(benchmark::kMicrosecond);

void BM_SceneAfterAOneCellPan(benchmark::State& state) {
    SceneWorld scene;
    float step = 1.0f;
    for (auto _ : state) {
        scene.world.resource_mut<editor::Editor>()->doc->view_centre[0] += step;
        step = -step;
        scene.frame_once();
    }
    state.counters["slots"] = static_cast<double>(editor::bench_scene_slots(scene.world));
}
BENCHMARK(BM_SceneAfterAOneCellPan)->Unit(benchmark::kMicrosecond);

void BM_SceneStillFrame(benchmark::State& state) {
    SceneWorld scene;
    for (auto _ : state) scene.frame_once();
}
BENCHMARK(BM_SceneStillFrame)->Unit(benchmark::kMicrosecond);

// The hub rebuilt on the Explore tab with 12 community cards whose pictures are already made:
// the pictures looked up again, the screen's nodes spawned and taken down. Goal: at most 2 ms.
void BM_HubRebuildTwelveCards(benchmark::State& state) {
    dunavrel_engine::World world;
    world.insert_resource(dunavrel_client::net::Net{});
    world.insert_resource(dunavrel_engine::render::Assets<dunavrel_engine::render::Image>{});
    dunavrel_client::community::CommunityState community;
    community.page_status.state = dunavrel_client::community::PageState::Loaded;
    for (int i = 0; i < 12; ++i) {
        dunavrel_client::api::LevelCard card;
        card.codigo = "MAP" + std::to_string(100 + i);
        card.nome = "Mina " + std::to_string(i);
        card.autor = "autor";
        card.tipo = i % 3 == 0 ? "br" : "arena";
        card.estrelas_n = i;
        card.estrelas_soma = 4 * i;
        card.jogadores = 900 * i;
        card.etiquetas = {"labirinto"};
        core::CustomMapDoc map = full_map(core::CustomMapKind::Arena);
        map.cells[static_cast<size_t>(16 + i)] = U'o';
        card.corpo = core::write_custom_map(map);
        community.cards.push_back(std::move(card));
    }
    community.selected = 3;
    world.insert_resource(std::move(community));
    editor::Editor hub;
    hub.hub_tab = 0;
    world.insert_resource(std::move(hub));
    world.insert_resource(editor::view::Frame{});
    editor::prepare_bench_hub(world);
    for (auto _ : state) {
        auto root = world.commands().spawn(dunavrel_engine::ui::Node{});
        const dunavrel_engine::Entity id = root.id();
        root.with_children([&](dunavrel_engine::ChildCommands& parent) {
            editor::spawn_bench_hub(world, parent);
        });
        world.flush();
        state.PauseTiming();
        world.despawn(id);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HubRebuildTwelveCards)->Unit(benchmark::kMicrosecond);

// The whole editor frame on a full 15 x 13 arena with the problems page open: a stroke, the
// checks, and the panels rebuilt with the page. Goal: at most 2 ms.
void BM_EditorFrameProblemsPage(benchmark::State& state) {
    PanelScene scene;
    dunavrel_engine::World& world = scene.world;
    {
        auto e = world.resource_mut<editor::Editor>();
        e->modal = editor::dialog::Problems{};
        e->doc->brush = U'#';
    }
    std::optional<dunavrel_engine::Entity> root;
    size_t problems = 0;
    for (auto _ : state) {
        {
            auto e = world.resource_mut<editor::Editor>();
            editor::EditorDocument& doc = *e->doc;
            editor::apply_editor_tool_at(doc, {4, 1}, (state.iterations() % 2) != 0);
            editor::extend_editor_stroke(doc, {6, 1});
            editor::finish_editor_stroke(doc);
            editor::refresh_document_checks(doc);
            problems = doc.problems.size();
        }
        if (root) world.despawn(*root);
        root = world.spawn().id();
        dunavrel_engine::ChildCommands parent(world.commands(), *root);
        editor::build_bench_main_panel(world, parent, true);
        world.flush();
    }
    state.counters["problems"] = static_cast<double>(problems);
    state.counters["entities"] = static_cast<double>(world.entity_count());
}
BENCHMARK(BM_EditorFrameProblemsPage)->Unit(benchmark::kMicrosecond);

// One key press of the hub's focus over a 10 x 10 grid of laid-out controls: the candidates
// gathered, the focus found, the move scored, the ring left alone.
void BM_HubNavStep(benchmark::State& state) {
    using dunavrel_engine::input::KeyCode;
    dunavrel_engine::World world;
    editor::Editor hub;
    hub.hub_tab = 2;
    world.insert_resource(std::move(hub));
    world.insert_resource(dunavrel_engine::input::ButtonInput<KeyCode>{});
    editor::spawn_bench_focus_grid(world, 10, 10, 55);
    bool right = true;
    for (auto _ : state) {
        auto& keys = world.resource_mut<dunavrel_engine::input::ButtonInput<KeyCode>>().bypass();
        keys.press(right ? KeyCode::ArrowRight : KeyCode::ArrowLeft);
        const auto ran = world.run_system_cached<&editor::navigate_editor_hub>();
        benchmark::DoNotOptimize(ran);
        keys.release_all();
        keys.clear();
        right = !right;
    }
    state.counters["controls"] = 100;
}
BENCHMARK(BM_HubNavStep)->Unit(benchmark::kMicrosecond);

}  // namespace
