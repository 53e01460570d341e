// The community's reads of the other modules, compiled once here rather than in every file that
// includes inputs.hpp.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/inputs.hpp"

namespace dunavrel_client::community::inputs {

std::shared_ptr<spdlog::logger> community_log() {
    return dunavrel_engine::logger("dunavrel_client::community");
}

const settings::Settings& settings_of(const dunavrel_engine::World& world) {
    return menu::read_required<settings::Settings>(world, "Settings");
}

texts::Language language(const dunavrel_engine::World& world) {
    return settings_of(world).lang;
}

// Both the saved token and an account already read are needed, so an account still held in
// `OnlineUi` does not count once the token is gone.
std::optional<std::string> account_nick(const dunavrel_engine::World& world) {
    if (!settings_of(world).account_token) return std::nullopt;
    const auto* online = world.get_resource<online_ui::OnlineUi>();
    if (online == nullptr || !online->account) return std::nullopt;
    return online->account->nick;
}

// Goes through `set_if_neq`, so saving the filter that is already stored is no change to the
// settings.
void save_filter(dunavrel_engine::World& world, const BrowseFilter& filter) {
    menu::write_required<settings::Settings>(world, "Settings")
        .set_if_neq(&settings::Settings::maps_view, filter);
}

uint64_t send_request(dunavrel_engine::World& world, api::ApiRequest request) {
    const settings::Settings& settings = settings_of(world);
    auto api = menu::write_required<api::Api>(world, "api::Api");
    return api::send_api_request(*api, settings, std::move(request));
}

std::string api_error_text(texts::Language lang, const api::ApiFailure& failure) {
    return online_ui::api_error_text(lang, failure);
}

// The frame clock is optional here, unlike the settings: without it the time reads 0.
float frame_secs(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::FrameTime>();
    return time != nullptr ? dunavrel_engine::secs_f32(time->elapsed) : 0.0f;
}

bool set_clipboard(std::string_view text) {
    return dunavrel_engine::input::set_clipboard_text(text).has_value();
}

// All three must hold: the player is picking a room map, the link has a room, and its host is this
// player. With host 2 and `you` 2 the answer is true, with `you` 3 it is false, and a missing
// resource also gives false.
bool room_host(const dunavrel_engine::World& world) {
    const auto* online = world.get_resource<online_ui::OnlineUi>();
    const auto* net = world.get_resource<net::Net>();
    if (online == nullptr || net == nullptr || !online->picking_room_map) return false;
    const auto& room = net::room(*net);
    return room.has_value() && room->host == room->you;
}

const dunavrel_core::CustomMap* known_map(const dunavrel_engine::World& world,
                                          const dunavrel_core::MapId& id) {
    return session::known_maps(world).find(id);
}

const dunavrel_core::CustomMap* register_checked_map(dunavrel_engine::World& world,
                                                     dunavrel_core::CustomMap map) {
    return net::register_server_map(world, std::move(map));
}

void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set_if_neq(state);
}

bool touch_layout(const dunavrel_engine::World& world) {
    const auto* touch = world.get_resource<ui_kit::TouchLayout>();
    return touch != nullptr && touch->on;
}

// The reset is done on a copy and stored only when it differs, so a scroll already at rest is not
// marked as changed.
void reset_scroll(dunavrel_engine::World& world) {
    if (auto drag = world.get_resource_mut<touch::ScrollDrag>()) {
        touch::ScrollDrag reset = drag.get();
        touch::reset_drag(reset);
        drag.set_if_neq(reset);
    }
}

void set_map_name(dunavrel_engine::World& world, const dunavrel_core::MapId& id,
                  std::string_view name) {
    (void)custom_meta::set_custom_map_name(world, id, name);
}

const menu::MapCache& map_cache(const dunavrel_engine::World& world) {
    return menu::read_required<menu::MapCache>(world, "menu::MapCache");
}

// The reference points into the `Rate` resource. Copy the question out before anything that may
// change the rating, such as `dismiss_rate_prompt`.
const std::optional<rate::RateQuestion>& rate_question(const dunavrel_engine::World& world) {
    return menu::read_required<rate::Rate>(world, "rate::Rate").question;
}

void dismiss_rate_prompt(dunavrel_engine::World& world) {
    rate::dismiss_rate_prompt(world);
}

// The resource itself is required even without an editor. It is the single operations in it that
// may be empty, so callers test each one before calling it.
const EditorSide& editor_side(const dunavrel_engine::World& world) {
    return menu::read_required<EditorSide>(world, "community::EditorSide");
}

// An empty operation reads as no dialog and is not logged, while `set_dialog` does log it. As a
// result `close_dialog` stays silent without an editor.
EditorDialog dialog(const dunavrel_engine::World& world) {
    const EditorSide& side = editor_side(world);
    return side.dialog ? side.dialog(world) : EditorDialog{};
}

void set_dialog(dunavrel_engine::World& world, EditorDialog value) {
    const EditorSide& side = editor_side(world);
    if (!side.set_dialog) return log_missing_editor(world, EDITOR_SET_DIALOG, "set_dialog");
    // The function is copied out first because it receives the whole world mutably and could
    // replace the `EditorSide` that holds it while it is still running.
    auto set = side.set_dialog;
    set(world, std::move(value));
}

void close_dialog(dunavrel_engine::World& world) {
    // A dialog of the editor's own also reads as none here, so it stays open. Calling `set_dialog`
    // without this test would close it too.
    if (!std::holds_alternative<std::monostate>(dialog(world))) set_dialog(world, std::monostate{});
}

void play_sfx(dunavrel_engine::World& world, uint8_t sound) {
    // The number is cast without a range check, so callers must pass a value that `audio::Sfx`
    // has, such as `SOUND_CHANGE`.
    world.send(audio::PlaySfx{static_cast<audio::Sfx>(sound)});
}

void open_search_field(dunavrel_engine::World& world, std::string value) {
    const auto* neighbours = world.get_resource<menu::Neighbours>();
    // The operation in `Neighbours` comes first when it is filled in. Otherwise the field is
    // written straight into the menu state, starting with `value`.
    if (neighbours != nullptr && neighbours->open_text_input) {
        neighbours->open_text_input(world, menu::TextFieldKind::CommunitySearch,
                                    menu::AfterCommit::Nothing);
        return;
    }
    auto state = menu::write_required<menu::MenuState>(world, "menu::MenuState");
    state->text_edit = menu::TextEdit{std::move(value), 0.0f, false, menu::AfterCommit::Nothing,
                                      menu::TextFieldKind::CommunitySearch};
}

void enter_editor(dunavrel_engine::World& world) {
    menu::enter_editor(world);
}

void open_sign_in_screen(dunavrel_engine::World& world) {
    auto state = menu::write_required<menu::MenuState>(world, "menu::MenuState");
    // Starts from a default `MenuState` rather than the current one, so the history, the focus and
    // a text edit in progress are all dropped before the sign-in screen is opened.
    menu::MenuState next;
    menu::go_to_screen(next, menu::screen_number(menu::ScreenKind::SignInScreen));
    state.set_if_neq(std::move(next));
}

bool tag_fits_kind(std::string_view tag, std::string_view kind) {
    return dunavrel_protocol::find_map_tag(tag, kind);
}

std::optional<std::string> read_switch(const dunavrel_engine::World& world, std::string_view name) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    // When the shared environment exists its answer is final: a switch missing there is not looked
    // up again in the process environment.
    if (shared != nullptr) return dunavrel_core::env::read_env_var(shared->env, name);
    return dunavrel_core::env::read_env_var(name);
}

}  // namespace dunavrel_client::community::inputs
