// What the shop reads and writes of other modules.
#pragma once

#include <cstdint>

#include "client/src/api/api.hpp"
#include "client/src/audio/audio.hpp"
#include "client/src/campaign/campaign.hpp"
#include "client/src/common/common.hpp"
#include "client/src/looks/looks.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/menu_screen/menu_screen.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/online_ui/online_ui.hpp"
#include "client/src/options_screen/options_screen.hpp"
#include "client/src/season_pass/season_pass.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/shop/shop.hpp"
#include "client/src/texts/texts.hpp"
#include "client/src/touch/touch.hpp"
#include "client/src/ui_kit/ui_kit.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/input/clipboard.hpp"
#include "protocol/src/catalogue/cosmetic_names.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop::inputs {

// Gives the shop short ways to reach the world's resources, messages, clipboard and environment.
// Most readers and writers of state go through menu::read_required and menu::write_required with
// the resource's type and a name for it. Those that use get_resource deal with a missing resource
// themselves, by a default, a fallback or a check. Sounds and voices are sent as messages, and API
// requests go out with the current settings.
inline OnlineUi& online_ui(dunavrel_engine::World& world) {
    return *menu::write_required<OnlineUi>(world, "online_ui::OnlineUi");
}
inline const OnlineUi& online_ui(const dunavrel_engine::World& world) {
    return menu::read_required<OnlineUi>(world, "online_ui::OnlineUi");
}
inline const settings::Settings& settings_of(const dunavrel_engine::World& world) {
    return menu::read_required<settings::Settings>(world, "Settings");
}
// Hands out the Mut handle itself, where online_ui and menu_state give a plain reference taken
// from one.
inline dunavrel_engine::Mut<settings::Settings> settings_mut(dunavrel_engine::World& world) {
    return menu::write_required<settings::Settings>(world, "Settings");
}
inline Lang lang_of(const dunavrel_engine::World& world) {
    return settings_of(world).lang;
}
// A stored token is the whole test; no request is made to the server.
inline bool signed_in(const dunavrel_engine::World& world) {
    return settings_of(world).account_token.has_value();
}
inline menu::MenuState& menu_state(dunavrel_engine::World& world) {
    return *menu::write_required<menu::MenuState>(world, "menu::MenuState");
}
// The kind is a plain number, not an enum value.
inline uint64_t screen_kind(const dunavrel_engine::World& world) {
    return menu::read_required<menu::MenuState>(world, "menu::MenuState").screen.kind;
}
inline bool touch_layout(const dunavrel_engine::World& world) {
    // Without a TouchLayout resource the layout counts as off.
    const auto* layout = world.get_resource<ui_kit::TouchLayout>();
    return layout != nullptr && layout->on;
}
// The frame clock, in seconds.
inline float now(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::FrameTime>();
    // The clock is required here: a missing FrameTime fails the check instead of reading as zero,
    // since callers store this time and would take a zero for a real moment.
    DUNAVREL_ENGINE_CHECK(time != nullptr, "the resource FrameTime is missing");
    return static_cast<float>(time->elapsed_secs_f64());
}
// The menu's step sound.
inline constexpr uint16_t SOUND_STEP = 17;
// The number is cast straight to audio::Sfx, so SOUND_STEP here and SOUND_CONFIRM in pass.cpp must
// follow that enum's numbering. Renumbering the enum changes the sound without any compile error.
inline void play_sfx(dunavrel_engine::World& world, uint16_t sound) {
    world.send(audio::PlaySfx{static_cast<audio::Sfx>(sound)});
}
inline void play_voice(dunavrel_engine::World& world, uint8_t race, uint8_t line) {
    // `line` is cast in the same way and must be a number of audio::VoiceLine; `race` is passed on
    // as it is.
    world.send(audio::PlayVoice{race, static_cast<audio::VoiceLine>(line)});
}
inline uint64_t send_api(dunavrel_engine::World& world, const api::ApiRequest& request) {
    // The handle on api::Api is held while the settings are read; the two are separate resources.
    auto api = menu::write_required<api::Api>(world, "api::Api");
    return api::send_api_request(*api, settings_of(world), request);
}
// The clipboard: the tests' recording one when there is one, else the system's.
inline bool put_on_clipboard(dunavrel_engine::World& world, const std::string& text) {
    // A Clipboard resource counts only when its `run` is set; one with an empty `run` falls
    // through to the system's clipboard. In both cases the result tells whether the text was put
    // there.
    if (const auto* fake = world.get_resource<online_menu::Clipboard>(); fake && fake->run)
        return fake->run(world, text);
    return dunavrel_engine::input::set_clipboard_text(text).has_value();
}
// An automated screenshot or film run.
inline bool automated_run(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    // The shared environment wins over the process's own, so a world can carry its own variables.
    // The environment is copied on each call, and only the presence of the variable matters to the
    // result, not its text.
    const dunavrel_core::env::Environment env =
        shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
    return dunavrel_core::env::read_env_var(env, "KOVARN_AUTOSHOT").has_value();
}
inline bool invite_toast_shown(const dunavrel_engine::World& world) {
    return common::seam_value<InviteToastShown>(world).on;
}
inline std::shared_ptr<spdlog::logger> shop_log() {
    return dunavrel_engine::logger("dunavrel_client::shop");
}

}  // namespace dunavrel_client::shop::inputs
