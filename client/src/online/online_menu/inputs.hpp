// What the online menu reads and writes of other modules: the settings, the game-server link,
// the menu's state and text fields, the local match setup and the known maps, the HTTP API, the
// clocks, the clipboard, and the seams of the modules below that it fills.
#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/link/ws_link/ws_link.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_hub/menu_hub.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/src/shell/results/results.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/input/clipboard.hpp"

namespace dunavrel_client::online_menu::inputs {

inline std::shared_ptr<spdlog::logger> online_menu_log() {
    return dunavrel_engine::logger("dunavrel_client::online_menu");
}

// ---- The resources the plugins insert at start; a missing one is a broken set-up.

inline OnlineUi& online_ui(dunavrel_engine::World& world) {
    return *menu::write_required<OnlineUi>(world, "online_ui::OnlineUi");
}
inline const OnlineUi& online_ui(const dunavrel_engine::World& world) {
    return menu::read_required<OnlineUi>(world, "online_ui::OnlineUi");
}
inline const settings::Settings& settings_of(const dunavrel_engine::World& world) {
    return menu::read_required<settings::Settings>(world, "Settings");
}
inline dunavrel_engine::Mut<settings::Settings> settings_mut(dunavrel_engine::World& world) {
    return menu::write_required<settings::Settings>(world, "Settings");
}
using menu::net_of;
inline menu::MenuState& menu_state(dunavrel_engine::World& world) {
    return menu::menu_mut(world);
}
inline session::MatchSetup& match_setup(dunavrel_engine::World& world) {
    return *menu::write_required<session::MatchSetup>(world, "session::MatchSetup");
}
inline const session::MatchSetup& match_setup(const dunavrel_engine::World& world) {
    return menu::read_required<session::MatchSetup>(world, "session::MatchSetup");
}
inline api::Api& api_of(dunavrel_engine::World& world) {
    return *menu::write_required<api::Api>(world, "api::Api");
}
inline const dunavrel_core::CustomMapSet& known_maps(const dunavrel_engine::World& world) {
    return session::known_maps(world);
}

// ---- Clocks.

// The frame clock's elapsed seconds.
inline double frame_secs(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::FrameTime>();
    DUNAVREL_ENGINE_CHECK(time != nullptr, "the resource {} is missing", "FrameTime");
    return time->elapsed_secs_f64();
}

// ---- The link.

inline void send(dunavrel_engine::World& world, dunavrel_protocol::ClientMsg msg) {
    net::send_to_server(net_of(world), std::move(msg));
}
inline std::string normalize_server_address(std::string_view address) {
    return ws_link::normalize_server_address(address);
}
inline std::expected<ws_link::Request, std::string> server_request(std::string_view address) {
    return ws_link::server_request(address);
}

// ---- The menu.

// Opens a text field; false when no module opens fields.
inline bool open_text_input(dunavrel_engine::World& world, menu::TextFieldKind kind,
                            menu::AfterCommit then) {
    return menu::ask_text_input(world, kind, then);
}
// The shop's launcher, through which the clan requests go.
inline uint64_t shop_api_request(dunavrel_engine::World& world, const api::ApiRequest& request) {
    return menu::shop_api_request(world, request);
}
// The shop's screen-data loader of a screen just opened.
inline void load_screen_data(dunavrel_engine::World& world, uint64_t kind) {
    menu::load_screen_data(world, kind);
}

// ---- The clipboard: the test's when there is one, else the system's.

inline bool put_on_clipboard(dunavrel_engine::World& world, const std::string& text,
                             std::string& error) {
    if (const auto* fake = world.get_resource<Clipboard>(); fake != nullptr && fake->run)
        return fake->run(world, text);
    auto done = dunavrel_engine::input::set_clipboard_text(text);
    if (!done) error = done.error().reason;
    return done.has_value();
}

// ---- Sounds.

inline void play_synth(dunavrel_engine::World& world, audio::SynthClip clip) {
    world.send(audio::PlaySynth{clip});
}

// ---- The link keeper's and the start-up joins' clocks, state and environment.

// The link's clock (the pump's retry times are on it).
inline double link_clock(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::RealTime>();
    return time != nullptr ? time->elapsed_secs_f64() : 0.0;
}
inline uint64_t frame_nanos(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::FrameTime>();
    return time != nullptr ? static_cast<uint64_t>(time->elapsed.count()) : 0;
}
inline common::AppState app_state(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return s != nullptr ? s->get() : common::AppState::Menu;
}
inline const dunavrel_core::env::Environment& environment(const dunavrel_engine::World& world) {
    return world.resource<common::env::SharedEnv>().env;
}

// ---- The account.

// The settings' server address, normalized, and the account token.
struct Account {
    std::string server;
    const std::optional<std::string>& token;
};
inline Account account(const dunavrel_engine::World& world) {
    const auto& s = world.resource<settings::Settings>();
    return {ws_link::normalize_server_address(s.server_url), s.account_token};
}
inline void name_player_if_unnamed(dunavrel_engine::World& world, std::string name) {
    if (!world.resource<settings::Settings>().player_name.empty()) return;
    world.resource_mut<settings::Settings>()->player_name = std::move(name);
}

// ---- The menu screens the start-up joins open.

inline uint64_t screen_kind(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<menu::MenuState>();
    return state != nullptr ? state->screen.kind : 0;
}
inline void push_screen(dunavrel_engine::World& world, uint64_t kind) {
    menu::push_menu_screen(*world.resource_mut<menu::MenuState>(), kind, 0);
}
inline void set_join_code(dunavrel_engine::World& world, const std::string& code) {
    online_ui(world).room_code = code;
}
// The room entry as the menu's rows reach it.
inline void enter_room(dunavrel_engine::World& world, uint8_t join) {
    menu::enter_room(world, join);
}

// ---- The local match setup and the campaign.

inline void set_royale_setup(dunavrel_engine::World& world, uint8_t mode,
                             std::optional<uint32_t> slots, std::optional<uint32_t> teams) {
    auto setup = world.resource_mut<session::MatchSetup>();
    setup->mode = static_cast<dunavrel_core::Mode>(mode);
    dunavrel_core::Rules& rules = session::rules_for_mode_mut(*setup);
    if (slots) rules.slots = static_cast<uint8_t>(*slots);
    if (teams) rules.team_size = static_cast<uint8_t>(*teams);
}
// Selects the first save slot, with a new normal run for one player when it holds none.
inline void prepare_first_campaign_slot(dunavrel_engine::World& world) {
    auto c = world.get_resource_mut<campaign::Campaign>();
    if (!c) return;
    c->selected_slot = 0;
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
    if (world.get_resource<PickRoomCustomMap>() != nullptr) {
        common::run_seam<PickRoomCustomMap>(world, map);
        return;
    }
    online_menu_log()->info(
        "KOVARN_AUTOJOIN_MAP: sem mapas de sala nesta versão; sala com a partida atual");
    enter_room(world, 0);
}

// The crate opening, which the crate replies reach (nothing to reach without its plugin).
inline bool crate_opening_present(const dunavrel_engine::World& world) {
    return world.contains_resource<crate_open::CrateOpenState>();
}
inline void present_crate(dunavrel_engine::World& world, const api::CrateView& crate) {
    if (crate_opening_present(world)) crate_open::present_crate(world, crate);
}
inline void crate_open_failed(dunavrel_engine::World& world, std::optional<int64_t> id) {
    if (crate_opening_present(world)) crate_open::crate_open_failed(world, id);
}
inline void apply_open_crate_result(dunavrel_engine::World& world,
                                    const api::OpenCrateResult& result) {
    if (crate_opening_present(world)) crate_open::apply_open_crate_result(world, result);
}

}  // namespace dunavrel_client::online_menu::inputs
