// What the menu reads of other modules, in one place: the environment, the shared texts, the
// text cut, the clocks, the online side's facts, and the seams of the modules above.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/account/account.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu/stack.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/catalogue/cosmetic_names.hpp"
#include "protocol/src/names/names.hpp"

namespace dunavrel_client::menu::inputs {

inline dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

inline std::string ellipsize(std::string_view text, unsigned max_chars, bool from_end) {
    return ui_kit::ellipsize(text, max_chars, from_end);
}

inline RestoreFacts restore_facts(const dunavrel_engine::World& world) {
    const auto& net = read_required<Net>(world, "net::Net");
    const auto& online = read_required<OnlineUi>(world, "online_menu::OnlineUi");
    return RestoreFacts{net.rules.room.has_value(), online.ranked_lobby,
                        online.ranked_search.has_value()};
}

// Leaving the menu gives the music back to the match and the campaign.
inline void clear_music_override(dunavrel_engine::World& world) {
    if (auto music = world.get_resource_mut<audio::MusicOverride>())
        music.set_if_neq(&audio::MusicOverride::track, audio::NO_TRACK);
}

// The custom maps the program knows, which the map rows list and check.
inline const dunavrel_core::CustomMapSet& known_maps(const dunavrel_engine::World& world) {
    return session::known_maps(world);
}

// The seams of `menu.hpp`.
inline bool campaign_module_present(const dunavrel_engine::World& world) {
    return common::seam_value<CampaignModulePresent>(world).on;
}
// The queue's wait and the suspension, in the account texts' words.
inline std::string format_wait_days(Lang lang, uint32_t secs) {
    return texts::format_wait_time(lang, secs);
}
inline std::string suspension_text(Lang lang, uint64_t until) {
    return texts::account_error_text(lang, static_cast<int64_t>(until));
}

// The item's display name; none for a key the catalogue does not hold.
inline std::optional<std::string_view> cosmetic_item_name(Lang lang, std::string_view key) {
    return dunavrel_protocol::cosmetic_name(key, static_cast<std::size_t>(lang));
}

// The clan, friends and shop rows take their texts from their screens' modules when they are
// there; the others show the unknown mark.
inline RowTexts outside_row_texts(const MenuRow& row, const RowContext& ctx, Lang lang) {
    if (row.kind == MenuRowKind::ClanOption && ctx.neighbours != nullptr &&
        ctx.neighbours->clan_row_texts)
        return ctx.neighbours->clan_row_texts(row, lang, ctx.text_edit, ctx.online);
    if (row.kind == MenuRowKind::ShopOption && ctx.neighbours != nullptr &&
        ctx.neighbours->shop_entry_texts)
        return ctx.neighbours->shop_entry_texts(row, ctx);
    if (row.kind == MenuRowKind::FriendEntry && ctx.neighbours != nullptr &&
        ctx.neighbours->friend_row_texts) {
        FriendRowText t = ctx.neighbours->friend_row_texts(row, lang, ctx.net, ctx.online);
        return RowTexts{std::move(t.label), std::move(t.value)};
    }
    return RowTexts{"…", std::nullopt};
}
// The shop screen's rows, from the shop when the context carries it.
inline std::vector<MenuRow> shop_screen_rows(const RowContext& ctx) {
    if (ctx.neighbours != nullptr && ctx.neighbours->shop_rows)
        return ctx.neighbours->shop_rows(ctx);
    return {};
}
// The account rows: the account items' words (payload the item, the second value its index).
inline RowTexts account_row_texts(const MenuRow& row, const settings::Settings& settings,
                                  const std::optional<TextEdit>& edit, const Net& net,
                                  const online_ui::OnlineUi& online, uint64_t screen) {
    if (row.value >= account::ACCOUNT_ITEM_COUNT) return RowTexts{"…", std::nullopt};
    std::optional<account::OpenField> field;
    if (edit) field = account::OpenField{static_cast<uint8_t>(edit->kind), edit->text};
    account::RowText t = account::account_item_texts(
        static_cast<account::AccountItem>(row.value), row.value2, settings.lang,
        account::MenuStateView{field, &net, online}, screen);
    return RowTexts{std::move(t.label), std::move(t.value)};
}

// The account items of a sign-in step's page, in order.
inline std::span<const account::AccountItem> sign_in_items(online_ui::LoginStep step) {
    return account::sign_in_items(step);
}

// ---- What the row actions read and ask of other modules.

inline void play_sfx(dunavrel_engine::World& world, uint8_t sound) {
    world.send(audio::PlaySfx{static_cast<audio::Sfx>(sound)});
}
inline void set_music_override(dunavrel_engine::World& world, uint8_t track) {
    if (auto music = world.get_resource_mut<audio::MusicOverride>())
        music.set_if_neq(&audio::MusicOverride::track, track);
}
inline void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set_if_neq(state);
}
inline void exit_app(dunavrel_engine::World& world) {
    world.send(dunavrel_engine::AppExit::success());
}
// What holds the input module's menu navigation back: a focused text field, a binding capture.
inline void insert_navigation_holds(dunavrel_engine::App& app) {
    app.insert_resource(input::TextFieldFocused{});
    app.insert_resource(input::BindingCapture{});
}
inline void write_navigation_holds(dunavrel_engine::World& world, bool text_field, bool capture) {
    if (auto focused = world.get_resource_mut<input::TextFieldFocused>())
        focused.set_if_neq(&input::TextFieldFocused::on, text_field);
    if (auto binding = world.get_resource_mut<input::BindingCapture>())
        binding.set_if_neq(&input::BindingCapture::on, capture);
}
// Touch input takes no hover (off while the input module's mode is absent).
inline bool touch_input(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr && *mode == input::InputMode::Touch;
}
inline double real_secs(const dunavrel_engine::World& world) {
    const auto* clock = world.get_resource<dunavrel_engine::RealTime>();
    return clock != nullptr ? dunavrel_engine::secs_f64(clock->elapsed) : 0.0;
}
inline dunavrel_engine::Mut<remote_pad::RemotePads> remote_pads(dunavrel_engine::World& world) {
    return write_required<remote_pad::RemotePads>(world, "remote_pad::RemotePads");
}

// The text fields belong to the text-input module, which sits over the menu: the program
// installs its opening in the seam, and without it the field opens with the value it edits.
inline void open_text_field(dunavrel_engine::World& world, TextFieldKind kind) {
    if (ask_text_input(world, kind, AfterCommit::Nothing)) return;
    auto state = write_required<MenuState>(world, "menu::MenuState");
    std::string value;
    if (kind == TextFieldKind::PlayerName)
        value = read_required<settings::Settings>(world, "Settings").player_name;
    else if (kind == TextFieldKind::ServerAddress)
        value = read_required<settings::Settings>(world, "Settings").server_url;
    else if (kind == TextFieldKind::RoomCode)
        value = read_required<OnlineUi>(world, "online_menu::OnlineUi").room_code;
    state->text_edit = TextEdit{std::move(value), 0.0f, false, AfterCommit::Nothing, kind};
}

inline void open_online_screen(dunavrel_engine::World& world, uint64_t kind) {
    common::run_seam<OpenOnlineScreen>(world, kind);
}
inline void require_sign_in(dunavrel_engine::World& world, int64_t then) {
    common::run_seam<RequireSignIn>(world, then);
}
inline void online_room_action(dunavrel_engine::World& world, MenuRowKind kind, int8_t step) {
    common::run_seam<OnlineRoomAction>(world, kind, step);
}
inline bool branch_action(dunavrel_engine::World& world, const MenuRow& row, int8_t step,
                          bool confirm) {
    return common::run_seam<BranchAction>(world, row.kind, row.value, row.value2, step, confirm);
}
inline void open_crate_screen(dunavrel_engine::World& world) {
    common::run_seam<OpenCrateScreen>(world);
}
inline bool activate_milestone(dunavrel_engine::World& world, uint64_t index) {
    return common::run_seam<ActivateMilestone>(world, index);
}
inline void apply_community_filter(dunavrel_engine::World& world) {
    common::run_seam<ApplyCommunityFilter>(world);
}
inline void start_local_controller(dunavrel_engine::World& world) {
    common::run_seam<StartLocalController>(world);
}
// ---- The list panel's pictures.

using assets::atlas_icon_node;
using assets::atlas_image;
// The ten-pip level meter of the pause menu; white when focused.
inline void spawn_pip_meter(dunavrel_engine::ChildCommands& parent, uint32_t lit, bool focused) {
    pause::spawn_pip_meter(parent, lit, focused);
}

// Whether two player names are the same without regard to letter case.
inline bool same_player_name(std::string_view a, std::string_view b) {
    return dunavrel_protocol::lower_case(a) == dunavrel_protocol::lower_case(b);
}

}  // namespace dunavrel_client::menu::inputs

namespace dunavrel_client::menu::assets_ids {

inline constexpr uint64_t LIST_PANEL = assets::UI_FRAMES[1];
inline constexpr uint64_t PLATE = assets::UI_FRAMES[2];
inline constexpr uint64_t PLATE_FOCUSED = assets::UI_FRAMES[3];
inline constexpr uint64_t CHIP_PLATE = assets::UI_FRAMES[4];
inline constexpr uint64_t INPUT_BOX = assets::UI_FRAMES[10];
inline constexpr uint64_t MORE_ARROW = assets::ARROW[0];
inline constexpr uint64_t BUTTON = assets::UI_FRAMES_2[0];
inline constexpr uint64_t BUTTON_FOCUSED = assets::UI_FRAMES_2[1];
inline constexpr uint64_t BUTTON_DISABLED = assets::UI_FRAMES_2[2];
inline constexpr uint64_t MODE_FRAME = assets::UI_FRAMES_2[5];
inline constexpr uint64_t CHECK_OFF = assets::FLASH_ICONS[0];
inline constexpr uint64_t CHECK_ON = assets::FLASH_ICONS[1];

// The icon of rule item kind 0-18: the match items, the mine items, the campaign items.
inline constexpr uint64_t item_icon(uint8_t item) {
    if (item < 10) return assets::ITEM_ICONS[item];
    if (item < 15) return assets::MINE_ITEM_ICONS[item - 10u];
    return assets::CAMPAIGN_ITEM_ICONS[std::min<uint8_t>(item, 18) - 15u];
}

}  // namespace dunavrel_client::menu::assets_ids
