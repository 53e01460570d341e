// What the online menu reads and writes of other modules, in one place.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/src/campaign/campaign.hpp"
#include "client/src/common/common.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online_menu/startup.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/ws_link/ws_link.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::online_menu::inputs {

// Small inline functions through which the online menu reaches the World's clocks, settings, menu,
// link, match setup and campaign, keeping no state of their own. Several readers answer with a
// default when their resource is absent, while others, such as environment and account, need it to
// be installed. The writers change the resource in place or pass the work on: join_friend_room and
// the fallback of pick_room_custom_map both end in enter_room, and request_account in push_screen.
inline std::shared_ptr<spdlog::logger> log() {
    return dunavrel_engine::logger("dunavrel_client::online_menu");
}

// ---- clocks, the application state and the environment ----------------------------------------

// The link's clock (the pump's retry times are on it).
inline double link_clock(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::RealTime>();
    // Without the clock resource the time stands at 0, so a caller sees no time pass.
    return time != nullptr ? time->elapsed_secs_f64() : 0.0;
}
inline float frame_secs(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::FrameTime>();
    // The time since the last frame; 0 without the resource, as if the frame took no time.
    return time != nullptr ? dunavrel_engine::secs_f32(time->elapsed) : 0.0f;
}
inline uint64_t frame_nanos(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::FrameTime>();
    return time != nullptr ? static_cast<uint64_t>(time->elapsed.count()) : 0;
}
inline common::AppState app_state(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<dunavrel_engine::State<common::AppState>>();
    // Without a state resource the application counts as being in the menu.
    return s != nullptr ? s->get() : common::AppState::Menu;
}
inline const dunavrel_core::env::Environment& environment(const dunavrel_engine::World& world) {
    // Returns a reference into the SharedEnv resource and has no fallback, so that resource must
    // exist before the first call.
    return world.resource<common::env::SharedEnv>().env;
}

// ---- the account -------------------------------------------------------------------------------

// The settings' server address, normalized, and the account token.
struct Account {
    std::string server;
    // A reference into the Settings resource and not a copy, unlike server. Use the Account at
    // once and don't keep it across a change of the settings: the token would change with them, or
    // dangle if the resource went away.
    const std::optional<std::string>& token;
};
inline Account account(const dunavrel_engine::World& world) {
    const auto& s = world.resource<settings::Settings>();
    return {ws_link::normalize_server_address(s.server_url), s.account_token};
}
inline void name_player_if_unnamed(dunavrel_engine::World& world, std::string name) {
    // A name already set wins and the offered one is dropped, so calling this again does no harm.
    if (!world.resource<settings::Settings>().player_name.empty()) return;
    world.resource_mut<settings::Settings>()->player_name = std::move(name);
}
// The name the link presents: the account's nickname, else the server's welcome, else "Jogador".
inline std::string link_display_name(const dunavrel_engine::World& world) {
    const auto& ui = world.resource<menu::OnlineUi>();
    if (ui.profile_nickname) return *ui.profile_nickname;
    const auto& net = world.resource<net::Net>();
    if (net.welcome_text) return *net.welcome_text;
    return "Jogador";
}

// ---- the menu -----------------------------------------------------------------------------------

inline uint64_t screen_kind(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<menu::MenuState>();
    // A missing menu gives 0, which a caller cannot tell from a screen whose kind is 0.
    return state != nullptr ? state->screen.kind : 0;
}
inline void push_screen(dunavrel_engine::World& world, uint64_t kind) {
    menu::push_menu_screen(*world.resource_mut<menu::MenuState>(), kind, 0);
}
inline void set_join_code(dunavrel_engine::World& world, const std::string& code) {
    world.resource_mut<menu::OnlineUi>()->room_code = code;
}
inline void enter_room(dunavrel_engine::World& world, uint8_t join) {
    // The join value is passed on as it is; in this header join_friend_room gives 1 and the
    // fallback for room maps gives 0.
    menu::enter_room(world, join);
}
inline void ensure_player_name(dunavrel_engine::World&) {}
inline void request_account(dunavrel_engine::World& world) {
    push_screen(world, 3);
}
inline void join_friend_room(dunavrel_engine::World& world, const std::string&) {
    auto net = world.resource_mut<net::Net>();
    // A player already in a room leaves it first: the server is told, then the local copy is
    // cleared, and only then is the new room entered. Without a room nothing is sent.
    if (net->rules.room) {
        net::send_to_server(*net, {dunavrel_protocol::ClientMsg::LeaveRoom{}});
        net->rules.room.reset();
    }
    enter_room(world, 1);
}
inline void join_ranked_queue(dunavrel_engine::World&, const std::vector<uint8_t>&) {}

// ---- the local match setup and the campaign
// ------------------------------------------------------

inline void set_royale_setup(dunavrel_engine::World& world, uint8_t mode,
                             std::optional<uint32_t> slots, std::optional<uint32_t> teams) {
    auto setup = world.resource_mut<session::MatchSetup>();
    // The mode has to be set before the rules are fetched, since rules_for_mode_mut picks them
    // from the setup's mode. In the other order the counts would land in the rules of the previous
    // mode.
    setup->mode = static_cast<dunavrel_core::Mode>(mode);
    dunavrel_core::Rules& rules = session::rules_for_mode_mut(*setup);
    // An absent count leaves the value the mode's rules already hold.
    if (slots) rules.slots = static_cast<uint8_t>(*slots);
    if (teams) rules.team_size = static_cast<uint8_t>(*teams);
}
// Selects the first save slot, with a new normal run for one player when it holds none.
inline void prepare_first_campaign_slot(dunavrel_engine::World& world) {
    auto c = world.get_resource_mut<campaign::Campaign>();
    // Without the campaign resource there is nothing to select, and the call does nothing.
    if (!c) return;
    c->selected_slot = 0;
    // Taken by reference, so that the new run is stored in the saves themselves. A slot that
    // already holds a run is only selected and keeps its progress.
    auto& slot = c->saves.slots[0];
    if (!slot)
        slot = dunavrel_core::new_campaign_run(*dunavrel_core::program_campaign(),
                                               dunavrel_core::Difficulty::Normal, false, 1);
}
inline void host_online_campaign(dunavrel_engine::World& world) {
    common::run_seam<HostOnlineCampaign>(world);
}
// Without the room maps: one line, and a room with the current setup.
inline void pick_room_custom_map(dunavrel_engine::World& world, const std::string& map) {
    // The presence of the PickRoomCustomMap resource decides whether room maps are available. The
    // return after the call matters: without it the fallback would run too and enter a second room
    // with the current setup.
    if (world.get_resource<PickRoomCustomMap>() != nullptr) {
        common::run_seam<PickRoomCustomMap>(world, map);
        return;
    }
    log()->info("KOVARN_AUTOJOIN_MAP: sem mapas de sala nesta versão; sala com a partida atual");
    enter_room(world, 0);
}

}  // namespace dunavrel_client::online_menu::inputs
