// What the shop reads and writes of other modules.
#pragma once

#include <cstdint>
#include <expected>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/link/ws_link/ws_link.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/season_pass/season_pass.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/src/shell/screen_nav/screen_nav.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/input/clipboard.hpp"
#include "protocol/src/catalogue/cosmetic_names.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop::inputs {

// Neither overload has a null result to test for: both go through the menu's required lookups, so
// the resource has to be in the world before the shop runs.
OnlineUi& online_ui(dunavrel_engine::World& world);
const OnlineUi& online_ui(const dunavrel_engine::World& world);
const settings::Settings& settings_of(const dunavrel_engine::World& world);
dunavrel_engine::Mut<settings::Settings> settings_mut(dunavrel_engine::World& world);
// Read from the settings at each call, so a text built after a language change comes out in the
// new language.
Lang lang_of(const dunavrel_engine::World& world);
bool signed_in(const dunavrel_engine::World& world);
// Needs a mutable world. Code with a const one reads the screen through screen_kind instead.
menu::MenuState& menu_state(dunavrel_engine::World& world);
uint64_t screen_kind(const dunavrel_engine::World& world);
bool touch_layout(const dunavrel_engine::World& world);
// The frame clock, in seconds.
float now(const dunavrel_engine::World& world);
// The menu's step sound.
inline constexpr uint16_t SOUND_STEP = audio::MENU_MOVE;
// Takes the audio module's numeric constants, such as SOUND_STEP here or audio::MENU_CONFIRM in
// the pass replies.
void play_sfx(dunavrel_engine::World& world, uint16_t sound);
void play_voice(dunavrel_engine::World& world, uint8_t race, uint8_t line);
// Gives back the number that api::send_api_request returns. Pass replies are matched by number, so
// a caller that awaits an answer has to keep it.
uint64_t send_api(dunavrel_engine::World& world, const api::ApiRequest& request);
// The clipboard: the tests' recording one when there is one, else the system's.
bool put_on_clipboard(dunavrel_engine::World& world, const std::string& text);
// An automated screenshot or film run.
bool automated_run(const dunavrel_engine::World& world);
// Reads the flag through common::seam_value, not by a resource lookup of its own.
bool invite_toast_shown(const dunavrel_engine::World& world);
std::shared_ptr<spdlog::logger> shop_log();
// The server address as the link reads it.
inline std::expected<ws_link::Request, std::string> server_request(std::string_view address) {
    // An address that cannot be turned into a request comes back as the link's error string,
    // passed on unchanged.
    return ws_link::server_request(address);
}

}  // namespace dunavrel_client::shop::inputs
