// The shop's reads of the other modules, compiled once here rather than in every file that
// includes inputs.hpp.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"

namespace dunavrel_client::shop::inputs {

// Dereferences the write handle at once, so the caller holds a plain reference. A non-const world
// picks this overload, so code that only reads passes std::as_const(world), as queue_shop_diamonds
// does.
OnlineUi& online_ui(dunavrel_engine::World& world) {
    return *menu::write_required<OnlineUi>(world, "online_ui::OnlineUi");
}

const OnlineUi& online_ui(const dunavrel_engine::World& world) {
    return menu::read_required<OnlineUi>(world, "online_ui::OnlineUi");
}

const settings::Settings& settings_of(const dunavrel_engine::World& world) {
    return menu::read_required<settings::Settings>(world, "Settings");
}

// Hands back the Mut handle itself, where online_ui gives a plain reference.
dunavrel_engine::Mut<settings::Settings> settings_mut(dunavrel_engine::World& world) {
    return menu::write_required<settings::Settings>(world, "Settings");
}

Lang lang_of(const dunavrel_engine::World& world) {
    return settings_of(world).lang;
}

// Tests only that a token is stored. Whether the server still accepts it is not known here.
bool signed_in(const dunavrel_engine::World& world) {
    return settings_of(world).account_token.has_value();
}

menu::MenuState& menu_state(dunavrel_engine::World& world) {
    return menu::menu_mut(world);
}

uint64_t screen_kind(const dunavrel_engine::World& world) {
    return menu::read_required<menu::MenuState>(world, "menu::MenuState").screen.kind;
}

// A missing TouchLayout resource counts as the layout being off, so callers need no check of their
// own.
bool touch_layout(const dunavrel_engine::World& world) {
    const auto* layout = world.get_resource<ui_kit::TouchLayout>();
    return layout != nullptr && layout->on;
}

float now(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::FrameTime>();
    // The clock has no default, unlike the touch layout: the check has to come before the
    // dereference below.
    DUNAVREL_ENGINE_CHECK(time != nullptr, "the resource FrameTime is missing");
    return static_cast<float>(time->elapsed_secs_f64());
}

// The number is cast with no range check, so the caller must pass one that audio::Sfx defines.
void play_sfx(dunavrel_engine::World& world, uint16_t sound) {
    world.send(audio::PlaySfx{static_cast<audio::Sfx>(sound)});
}

void play_voice(dunavrel_engine::World& world, uint8_t race, uint8_t line) {
    world.send(audio::PlayVoice{race, static_cast<audio::VoiceLine>(line)});
}

uint64_t send_api(dunavrel_engine::World& world, const api::ApiRequest& request) {
    // The handle to Api is held while the settings are read from the same world, so the two must
    // stay separate resources.
    auto api = menu::write_required<api::Api>(world, "api::Api");
    return api::send_api_request(*api, settings_of(world), request);
}

bool put_on_clipboard(dunavrel_engine::World& world, const std::string& text) {
    // The recording clipboard counts only when its run callable is set. A resource with an empty
    // callable falls through to the system clipboard.
    if (const auto* fake = world.get_resource<online_menu::Clipboard>(); fake && fake->run)
        return fake->run(world, text);
    // The error of a failed system write is dropped here, and the caller sees only false.
    return dunavrel_engine::input::set_clipboard_text(text).has_value();
}

bool automated_run(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    // The shared environment wins over the process's own and is copied, so the lookup below works
    // on a local value.
    const dunavrel_core::env::Environment env =
        shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
    // Only the presence of a value is tested, not its text.
    return dunavrel_core::env::read_env_var(env, "KOVARN_AUTOSHOT").has_value();
}

bool invite_toast_shown(const dunavrel_engine::World& world) {
    return common::seam_value<InviteToastShown>(world).on;
}

std::shared_ptr<spdlog::logger> shop_log() {
    return dunavrel_engine::logger("dunavrel_client::shop");
}

}  // namespace dunavrel_client::shop::inputs
