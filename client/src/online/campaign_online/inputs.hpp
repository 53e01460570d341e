// What the online co-op reads and writes of other modules, in one place: the campaign and its
// saves, the campaign menu's view, the story flow, the game-server link, the online menu's
// record, the online sync, the application state, the clocks, the sounds and the music, the
// clipboard and the switches.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "client/src/base/common/common.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/campaign/campaign_story/campaign_story.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/results/results.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/env.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/input/clipboard.hpp"

namespace dunavrel_client::campaign_online::inputs {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

inline std::shared_ptr<spdlog::logger> log() {
    return engine::logger("dunavrel_client::campaign_online");
}

// ---- the campaign ---------------------------------------------------------------------------

inline campaign::Campaign& session(engine::World& world) {
    return *world.resource_mut<campaign::Campaign>();
}
inline const campaign::Campaign& session_read(const engine::World& world) {
    return world.resource<campaign::Campaign>();
}
inline void save_campaign(engine::World& world) {
    campaign::save_campaign(world);
}
inline core::CampaignRun new_run(core::Difficulty difficulty, bool friendly_fire) {
    return core::new_campaign_run(*core::program_campaign(), difficulty, friendly_fire, 1);
}
inline uint64_t local_fingerprint() {
    return core::campaign_catalog().data_fingerprint;
}
// Whether the local campaign map holds the node; without a map no node is known.
inline bool known_node(std::string_view id) {
    const auto& catalog = core::campaign_catalog();
    return catalog.map && core::node_by_id(*catalog.map, id) != nullptr;
}
inline std::string suggested_node(const core::CampaignRun& run) {
    return core::suggested_node(*core::program_campaign(), run);
}
inline core::env::Environment environment(const engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : core::env::Environment::process();
}

// ---- the campaign menu and the story flow ---------------------------------------------------

inline engine::Mut<campaign_menu::MenuView> view(engine::World& world) {
    return world.resource_mut<campaign_menu::MenuView>();
}
inline const campaign_menu::MenuView& view_read(const engine::World& world) {
    return world.resource<campaign_menu::MenuView>();
}
inline void clear_music_override(engine::World& world) {
    if (world.contains_resource<audio::MusicOverride>())
        world.resource_mut<audio::MusicOverride>()->track = audio::NO_TRACK;
}
inline void play_confirm(engine::World& world) {
    world.send(audio::PlaySfx{audio::Sfx::MenuConfirm});
}
inline void play_back(engine::World& world) {
    world.send(audio::PlaySfx{audio::Sfx::MenuBack});
}

// ---- the link, the online menu and the online sync ------------------------------------------

inline net::Net& net_of(engine::World& world) {
    return *world.resource_mut<net::Net>();
}
inline const std::optional<dunavrel_protocol::RoomView>& room(const engine::World& world) {
    return world.resource<net::Net>().rules.room;
}
inline void send(engine::World& world, dunavrel_protocol::ClientMsg msg) {
    net::send_to_server(net_of(world), std::move(msg));
}
// The link on the configured address, opened when there is none; before any link of this run,
// the online menu's own on the settings' server and account.
inline void connect_to_server(engine::World& world) {
    net::Net& net = net_of(world);
    if (net.link) return;
    if (net.server_url.empty()) return online_menu::connect_to_server(world);
    net::start_server_link(net, net::LINK_CONNECTING);
}
inline bool link_open(const engine::World& world) {
    return world.resource<net::Net>().link.has_value();
}
inline online_ui::OnlineUi* online_ui(engine::World& world) {
    auto ui = world.get_resource_mut<online_ui::OnlineUi>();
    return ui ? &*ui : nullptr;
}
// The online menu's notice while it is shown.
inline std::optional<uint8_t> shown_toast(const online_ui::OnlineUi& ui, double now) {
    return menu::shown_toast(ui, now);
}
inline const online_ui::OnlineUi* online_ui_read(const engine::World& world) {
    return world.get_resource<online_ui::OnlineUi>();
}
inline void leave_room(engine::World& world) {
    if (const auto* hook = world.get_resource<online::LeaveRoom>(); hook != nullptr && hook->run)
        return hook->run(world);
    net::Net& net = net_of(world);
    if (net.rules.room) net::send_to_server(net, {dunavrel_protocol::ClientMsg::LeaveRoom{}});
    net.rules.room.reset();
}
inline void drop_online_sync(engine::World& world) {
    online::remove_online_sync(world);
}
inline bool has_snapshots(const engine::World& world) {
    const auto* sync = world.get_resource<online::OnlineSync>();
    return sync != nullptr && !sync->state.snapshots.empty();
}
inline bool newest_snapshot_is_campaign(const engine::World& world) {
    const auto* sync = world.get_resource<online::OnlineSync>();
    return sync != nullptr && !sync->state.snapshots.empty() &&
           core::on_campaign_level(sync->state.snapshots.back().game);
}
inline bool local_campaign_level(const engine::World& world) {
    const auto* match = world.get_resource<session::Match>();
    return match != nullptr && !match->online && core::on_campaign_level(match->game);
}
inline bool set_clipboard(std::string_view text) {
    return engine::input::set_clipboard_text(text).has_value();
}

// ---- the application state and the clocks --------------------------------------------------

inline std::optional<common::AppState> app_state(const engine::World& world) {
    const auto* s = world.get_resource<engine::State<common::AppState>>();
    if (s == nullptr) return std::nullopt;
    return s->get();
}
inline void request_state(engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<engine::NextState<common::AppState>>()) next->set(state);
}
inline double real_secs(const engine::World& world) {
    const auto* time = world.get_resource<engine::RealTime>();
    return time != nullptr ? time->elapsed_secs_f64() : 0.0;
}

}  // namespace dunavrel_client::campaign_online::inputs
