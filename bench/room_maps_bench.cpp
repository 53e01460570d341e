// The room map row's step when the room's map is a custom map and no entry is remembered: every
// one of a full list of drafts is read and written back to find the room's map among them (here
// none is, the worst case), then the picker moves on. The step runs once per key press.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <variant>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/room_maps/room_maps.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"

namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace client = dunavrel_client;

void BM_RoomMapStepAmongDrafts(benchmark::State& state) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    app.init_state(client::common::AppState::Menu);
    engine::World& w = app.world();
    w.insert_resource(client::settings::Settings{});
    w.init_resource<client::net::Net>();
    w.init_resource<client::menu::MenuState>();
    w.init_resource<client::menu::Neighbours>();
    w.init_resource<client::session::MatchSetup>();
    w.init_resource<client::online_ui::OnlineUi>();
    w.init_resource<client::editor::Drafts>();
    app.add_message<client::net::NetEvent>();
    app.add_plugin(&client::room_maps::plugin, "room_maps");
    const auto drafts = static_cast<uint32_t>(state.range(0));
    for (uint32_t i = 0; i < drafts; ++i) {
        core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
        doc.caixotes = i;
        client::editor::Draft d;
        d.id = i + 1;
        d.name = "Rascunho " + std::to_string(i);
        d.body = core::write_custom_map(doc);
        w.resource_mut<client::editor::Drafts>()->list.push_back(std::move(d));
    }
    core::CustomMapDoc other = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
    other.caixotes = 99;
    dunavrel_protocol::RoomView room;
    room.members.resize(2);
    room.settings.map.tag = core::MapChoiceTag::Custom;
    room.settings.map.custom = core::custom_map_id(other);
    w.resource_mut<client::net::Net>()->rules.room = room;
    for (auto _ : state) {
        w.resource_mut<client::online_ui::OnlineUi>()->room_map_pick = {};
        client::room_maps::apply_room_map_choice(w, 1, false);
    }
    if (drafts > 0 && !std::holds_alternative<client::online_ui::RoomMapDraft>(
                          w.resource<client::online_ui::OnlineUi>().room_map_pick))
        state.SkipWithError("the step did not land on the first draft");
}
BENCHMARK(BM_RoomMapStepAmongDrafts)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
