// What the social screens read of other modules, in one place: the atlas pictures by name, the
// editor's icons, the kit's pulse, glow and caret markers, the menu's rows, hints and row
// commands, the online menu's record and the friends' rows, texts and buttons, the cosmetic
// catalogue and the touch drag scroll's marker.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/online/friends_menu/friends_menu.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/screens/social_screen/social_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::social_screen::inputs {

namespace ui = dunavrel_engine::ui;

// ---- Pictures of the atlas.

inline constexpr uint64_t SECONDARY_FRAME = assets::UI_FRAMES[2];        // 138
inline constexpr uint64_t SECONDARY_FRAME_FOCUS = assets::UI_FRAMES[3];  // 139
inline constexpr uint64_t RING = assets::UI_FRAMES[4];                   // 140
inline constexpr uint64_t ARROW = assets::ARROW[0];                      // 147
inline constexpr uint64_t PRIMARY_FRAME = assets::UI_FRAMES_2[0];        // 2465
inline constexpr uint64_t PRIMARY_FRAME_FOCUS = assets::UI_FRAMES_2[1];  // 2466
inline constexpr uint64_t DISABLED_FRAME = assets::UI_FRAMES_2[2];       // 2467
inline constexpr uint64_t CARD_FRAME = assets::UI_FRAMES_2[3];           // 2468
inline constexpr uint64_t CARD_FRAME_FOCUS = assets::UI_FRAMES_2[4];     // 2469
inline constexpr uint64_t FIELD_FRAME = assets::UI_FRAMES_2[5];          // 2470
inline constexpr uint64_t CREATE_BADGE = assets::TEAM_ICON[0];           // 2480
inline constexpr uint64_t JOIN_BADGE = assets::LOCK_ICON[0];             // 2405
inline constexpr uint64_t ADD_FRIEND_ICON = assets::HOME_ACCOUNT[0];     // 2475
inline constexpr uint64_t ROOM_PICTURE = assets::UI_FRAMES_3[0];         // 10603
// A mode's accent and emblem (by mode byte), as the match setup shows them.
inline LinearColor mode_accent(uint8_t mode) {
    return match_screen::mode_accent(static_cast<dunavrel_core::Mode>(mode));
}
inline uint64_t mode_icon(uint8_t mode) {
    return match_screen::mode_icon(static_cast<dunavrel_core::Mode>(mode));
}

// The editor's icons the screens draw.
inline constexpr uint8_t ICON_SEND = 27;  // the create-room key and the add-friend button

using assets::atlas_icon_node;
using assets::atlas_image;
// An editor icon; the default (empty) image when the table lacks it.
using editor::icons::icon_handle;
using editor::icons::icons_or_empty;

using Pulse = menu_ui::Pulse;
using Glow = wide_kit::Glow;
using Cursor = wide_kit::Cursor;
using DragScroll = touch::DragScroll;
using ScrollDrag = touch::ScrollDrag;
// Has the menu screen built again the next time its system runs.
inline void rebuild_screen(dunavrel_engine::World& world) {
    if (auto view = world.get_resource_mut<menu::MenuView>()) view->signature.reset();
}
inline void observe_hover_glow(dunavrel_engine::EntityCommands& card) {
    wide_kit::observe_hover_glow(card);
}

// ---- The cosmetic catalogue: the worn skin's place among the characters.

using looks::slot_of_kind;
inline constexpr uint8_t SKIN_KIND = dunavrel_protocol::SKIN;

// ---- The menu's rows, hints and commands.

inline std::string row_hint(const menu::MenuRow& row, Lang lang) {
    return std::string(menu::menu_row_hint(row, lang));
}
// The create-room card's title, the menu's own words for the row.
inline std::string create_room_title(Lang lang) {
    return std::string(texts::base_text(lang, texts::BaseText::CreateRoom));
}
inline void press_row_part(dunavrel_engine::World& world, const menu::MenuRow& row, uint64_t index,
                           uint64_t button) {
    menu::press_row_part(world, row, index, button);
}
template <class F>
void queue(dunavrel_engine::Commands commands, F command) {
    menu::queue_menu_command(commands, std::move(command));
}

// The text field being typed into, when it is of that kind: its buffer.
inline std::optional<std::string> edited_text(const menu_screen::ScreenInputs& in,
                                              menu::TextFieldKind kind) {
    const std::optional<menu::TextEdit>* edit = in.view.text_edit;
    if (edit == nullptr && in.menu != nullptr) edit = &in.menu->text_edit;
    if (edit == nullptr || !edit->has_value() || (*edit)->kind != kind) return std::nullopt;
    return (*edit)->text;
}

// ---- The online menu's record.

inline const online_ui::OnlineUi* online(const menu_screen::ScreenInputs& in) {
    return in.view.online;
}
inline const std::optional<api::FriendsView>* friends(const menu_screen::ScreenInputs& in) {
    return in.view.online != nullptr ? &in.view.online->social.friends : nullptr;
}
inline std::string_view stored_room_code(const menu_screen::ScreenInputs& in) {
    return in.view.online != nullptr ? std::string_view(in.view.online->room_code)
                                     : std::string_view();
}

// The button that waits for a second press (a removal) and the selected button of the
// focused row.
inline std::optional<uint64_t> confirm_remove(const menu_screen::ScreenInputs& in) {
    return in.view.online != nullptr ? in.view.online->social.armed_action : std::nullopt;
}
inline uint8_t friend_action(const menu_screen::ScreenInputs& in) {
    return in.view.online != nullptr ? in.view.online->social.armed_flag : uint8_t{0};
}
inline const online_ui::KeptInvite* kept_invite(const menu_screen::ScreenInputs& in,
                                                uint32_t serial) {
    return in.view.online != nullptr ? friends_menu::find_invite(*in.view.online, serial) : nullptr;
}
inline const api::Friend* find_friend(const menu_screen::ScreenInputs& in, uint64_t id) {
    return in.view.online != nullptr ? friends_menu::find_friend(*in.view.online, id) : nullptr;
}

// ---- The friends' rows, texts and buttons.

using friends_menu::friend_action_label;
using friends_menu::FriendAction;
using friends_menu::FriendActionKind;
using friends_menu::lobby_detail_text;
using friends_menu::social_item;
using friends_menu::sort_friends;
using menu::mode_name;

inline friends_menu::PromptText prompt_text(const menu_screen::ScreenInputs& in,
                                            const friends_menu::SocialItem& item) {
    if (in.view.net == nullptr || in.view.online == nullptr) return {};
    return friends_menu::friend_prompt_text(item, in.language, *in.view.net, *in.view.online);
}
inline std::vector<FriendAction> row_actions(const menu_screen::ScreenInputs& in,
                                             const friends_menu::SocialItem& item) {
    if (in.view.net == nullptr || in.view.online == nullptr) return {};
    return friends_menu::friend_row_actions({*in.view.net, *in.view.online, in.view.now}, item);
}

// A press on a social row: it takes the focus, the row's selection and removal question
// cleared, with the move sound; nothing while a text field or a binding capture is open, or when
// it has the focus already.
inline void focus_social_row(dunavrel_engine::World& world, uint64_t index) {
    if (menu::menu_guarded(world) || menu::menu_of(world).focus == index) return;
    menu::set_focus(world, index);
    (void)online_menu::disarm_menu_row(world);
    world.send(audio::PlaySfx{audio::Sfx::MenuMove});
}

}  // namespace dunavrel_client::social_screen::inputs
