// What online play reads and writes of other modules, in one place: the game-server link, the
// online menu's record and its operations, the application state, the campaign and its menu,
// the sounds, the camera, the presses latched for the match, the results' options, the clocks,
// the screenshots, and the co-op campaign's seam.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/ws_link/ws_link.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/render_campaign/render_campaign.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/results/results.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::online::inputs {

std::shared_ptr<spdlog::logger> online_log();

// ---- clocks and the application state ---------------------------------------------------------

double real_secs(const dunavrel_engine::World& world);
bool in_state(const dunavrel_engine::World& world, common::AppState state);
void request_state(dunavrel_engine::World& world, common::AppState state);
void cancel_state_request(dunavrel_engine::World& world);

// ---- the link and the online menu -------------------------------------------------------------

const std::optional<RoomView>& room(const dunavrel_engine::World& world);
void send(dunavrel_engine::World& world, dunavrel_protocol::ClientMsg msg);
online_ui::OnlineUi& online_ui(dunavrel_engine::World& world);
void leave_room(dunavrel_engine::World& world);
void join_friend_room(dunavrel_engine::World& world, const std::string& code);
void copy_rank_update(dunavrel_engine::World& world);

// ---- the co-op campaign -----------------------------------------------------------------------

// An online co-op campaign is active.
bool coop_linked(const dunavrel_engine::World& world);
template <auto Member, class... Args>
void run_coop(dunavrel_engine::World& world, Args&&... args) {
    const auto* seam = world.get_resource<CoopCampaign>();
    if (seam != nullptr && seam->*Member != nullptr)
        (seam->*Member)(world, std::forward<Args>(args)...);
}
dunavrel_core::CampaignHandle program_campaign();

// ---- what the capture reads -------------------------------------------------------------------

std::optional<uint8_t> campaign_page(const dunavrel_engine::World& world);
std::optional<std::set<std::string>> active_run_nodes(const dunavrel_engine::World& world);
void apply_results_choice(dunavrel_engine::World& world, uint64_t index);
void save_screenshot(dunavrel_engine::World& world, std::string path);

// ---- the shown match --------------------------------------------------------------------------

void play_leave_sound(dunavrel_engine::World& world);
void mark_custom_map_played(dunavrel_engine::World& world, const dunavrel_core::MapId& map);
void show_view(dunavrel_engine::World& world, const session::ViewSize& size, uint64_t seat);
void clear_press_latch(dunavrel_engine::World& world);
// The first local player's input byte this fixed step; 0 without the input module.
uint8_t local_input(dunavrel_engine::World& world);
// The campaign renderer's position index, when it draws.
void rebuild_track(dunavrel_engine::World& world, const dunavrel_core::GameState& game);
// Without the camera (windowless runs) there is nothing to fade.
void start_fade(dunavrel_engine::World& world);

}  // namespace dunavrel_client::online::inputs
