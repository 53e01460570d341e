// What online play reads and writes of other modules, in one place: the game-server link, the
// online menu's record and its operations, the application state, the campaign and its menu,
// the sounds, the camera, the presses latched for the match, the results' options, the clocks,
// the screenshots, and the co-op campaign's seam.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "client/src/audio/audio.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/campaign/campaign.hpp"
#include "client/src/campaign_menu/campaign_menu.hpp"
#include "client/src/common/common.hpp"
#include "client/src/input/input.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online/online.hpp"
#include "client/src/pause/pause.hpp"
#include "client/src/render_campaign/render_campaign.hpp"
#include "client/src/results/results.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/ws_link/ws_link.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::online::inputs {

inline std::shared_ptr<spdlog::logger> online_log() {
    return dunavrel_engine::logger("dunavrel_client::online");
}

// ---- clocks and the application state ---------------------------------------------------------

inline double real_secs(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::RealTime>();
    return time != nullptr ? time->elapsed_secs_f64() : 0.0;
}
inline bool in_state(const dunavrel_engine::World& world, common::AppState state) {
    const auto* s = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return s != nullptr && s->get() == state;
}
inline void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set(state);
}
inline void cancel_state_request(dunavrel_engine::World& world) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->reset();
}

// ---- the link and the online menu -------------------------------------------------------------

inline const std::optional<RoomView>& room(const dunavrel_engine::World& world) {
    return world.resource<net::Net>().rules.room;
}
inline void send(dunavrel_engine::World& world, dunavrel_protocol::ClientMsg msg) {
    net::send_to_server(*world.resource_mut<net::Net>(), std::move(msg));
}
inline online_ui::OnlineUi& online_ui(dunavrel_engine::World& world) {
    return *world.resource_mut<online_ui::OnlineUi>();
}
inline void leave_room(dunavrel_engine::World& world) {
    if (const auto* hook = world.get_resource<LeaveRoom>(); hook != nullptr && hook->run) {
        hook->run(world);
        return;
    }
    auto net = world.resource_mut<net::Net>();
    if (net->rules.room) net::send_to_server(*net, {dunavrel_protocol::ClientMsg::LeaveRoom{}});
    net->rules.room.reset();
}
inline void join_friend_room(dunavrel_engine::World& world, const std::string& code) {
    if (const auto* hook = world.get_resource<JoinFriendRoom>(); hook != nullptr && hook->run) {
        hook->run(world, code);
        return;
    }
    leave_room(world);
    send(world, {dunavrel_protocol::ClientMsg::JoinRoom{code}});
}
inline void copy_rank_update(dunavrel_engine::World& world) {
    common::run_seam<CopyRankUpdate>(world);
}

// ---- the co-op campaign -----------------------------------------------------------------------

// An online co-op campaign is active.
inline bool coop_linked(const dunavrel_engine::World& world) {
    const auto* c = world.get_resource<campaign::Campaign>();
    return c != nullptr && c->online.has_value();
}
template <auto Member, class... Args>
void run_coop(dunavrel_engine::World& world, Args&&... args) {
    const auto* seam = world.get_resource<CoopCampaign>();
    if (seam != nullptr && seam->*Member != nullptr)
        (seam->*Member)(world, std::forward<Args>(args)...);
}
inline dunavrel_core::CampaignHandle program_campaign() {
    return dunavrel_core::program_campaign();
}

// ---- what the capture reads -------------------------------------------------------------------

inline std::optional<uint8_t> campaign_page(const dunavrel_engine::World& world) {
    const auto* view = world.get_resource<campaign_menu::MenuView>();
    if (view == nullptr) return std::nullopt;
    return static_cast<uint8_t>(view->page.tag);
}
inline std::optional<std::set<std::string>> active_run_nodes(const dunavrel_engine::World& world) {
    const auto* c = world.get_resource<campaign::Campaign>();
    if (c == nullptr) return std::nullopt;
    const auto run = campaign::active_campaign_run(*c);
    if (!run) return std::nullopt;
    return run->unlocked;
}
inline void apply_results_choice(dunavrel_engine::World& world, uint64_t index) {
    results::apply_results_choice(world, index);
}
inline void save_screenshot(dunavrel_engine::World& world, std::string path) {
    if (auto shots = world.get_resource_mut<dunavrel_engine::render::Screenshots>())
        shots->save_window(std::move(path));
}

// ---- the shown match --------------------------------------------------------------------------

inline void play_leave_sound(dunavrel_engine::World& world) {
    world.send(audio::PlaySfx{audio::Sfx::MenuBack});
}
inline void mark_custom_map_played(dunavrel_engine::World& world, const dunavrel_core::MapId& map) {
    session::mark_custom_map_played(world, map);
}
inline void show_view(dunavrel_engine::World& world, const session::ViewSize& size, uint64_t seat) {
    camera::View view;
    view.cols = size.cols;
    view.rows = size.rows;
    view.fit_exact = size.royale;
    world.insert_resource(view);
    world.insert_resource(camera::Spectate{seat, seat});
}
inline void clear_press_latch(dunavrel_engine::World& world) {
    if (world.contains_resource<input::PressLatch>()) world.insert_resource(input::PressLatch{});
}
// The first local player's input byte this fixed step; 0 without the input module.
inline uint8_t local_input(dunavrel_engine::World& world) {
    if (!world.contains_resource<input::PressLatch>()) return 0;
    const std::vector<uint8_t> bytes = input::pack_local_inputs(world, 1);
    return bytes.empty() ? 0 : bytes.front();
}
// The campaign renderer's position index, when it draws.
inline void rebuild_track(dunavrel_engine::World& world, const dunavrel_core::GameState& game) {
    if (auto track = world.get_resource_mut<render_campaign::Track>())
        render_campaign::rebuild_entity_index(game, *track);
}
// Without the camera (windowless runs) there is nothing to fade.
inline void start_fade(dunavrel_engine::World& world) {
    if (!world.contains_resource<camera::FadeClock>()) return;
    (void)world.run_system_cached<&camera::start_fade>();
}

}  // namespace dunavrel_client::online::inputs
