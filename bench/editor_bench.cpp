// The editor's map check after one stroke: building and validating a full 15 x 13 arena, and a
// 15 x 13 challenge with 24 actors. Goal: at most 1 ms median each.
#include <benchmark/benchmark.h>

#include <string>

#include "client/src/editor/editor.hpp"
#include "client/src/net/net.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/edit.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/ui/style.hpp"

namespace {

namespace core = dunavrel_core;
namespace editor = dunavrel_client::editor;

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

// The hub rebuilt on the Explore tab with 12 community cards whose pictures are already made:
// the pictures looked up again, the screen's nodes spawned and taken down. Goal: at most 2 ms.
void BM_HubRebuildTwelveCards(benchmark::State& state) {
    dunavrel_engine::World world;
    world.insert_resource(dunavrel_client::net::Net{});
    world.insert_resource(dunavrel_engine::render::Assets<dunavrel_engine::render::Image>{});
    world.insert_resource(editor::hub_art::Thumbs{});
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
    editor::hub_art::prepare_hub_art(world);
    for (auto _ : state) {
        auto root = world.commands().spawn(dunavrel_engine::ui::Node{});
        const dunavrel_engine::Entity id = root.id();
        root.with_children([&](dunavrel_engine::ChildCommands& parent) {
            editor::hub::spawn_editor_hub(world, parent, false);
        });
        world.flush();
        state.PauseTiming();
        world.despawn(id);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HubRebuildTwelveCards)->Unit(benchmark::kMicrosecond);

}  // namespace
