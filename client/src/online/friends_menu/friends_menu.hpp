// The friends as menu rows: the presence texts, the display order, the rows of the friends
// screen with their texts and buttons, what the buttons do (accept, decline, remove, invite,
// join, the kept invitations), the focus kept on its row when the lists change, and the frame
// system that expires old invitations and asks for the list again while the screen is open.
// Its state is the social part of `online_ui::OnlineUi`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::friends_menu {

using Lang = texts::Language;

// ---- Lookups.

// The friend with the user id in the received list; none without a list or such a friend.
[[nodiscard]] const api::Friend* find_friend(const online_ui::OnlineUi& online, uint64_t id);
// The kept invitation with the serial, if any.
[[nodiscard]] const online_ui::KeptInvite* find_invite(const online_ui::OnlineUi& online,
                                                       uint32_t serial);

// ---- Presence texts.

// A friend's presence in one line; `own_room` is the player's room code when the player is in
// a room that is not ranked, and a lobby of that very code (byte for byte) is "In your room".
[[nodiscard]] std::string presence_label(Lang lang, const api::Presence& presence,
                                         std::optional<std::string_view> own_room);
// A lobby's mode, members and capacity without its code; any other presence its label.
[[nodiscard]] std::string lobby_detail_text(Lang lang, const api::Presence& presence);

// ---- Rows.

// What a friends row stands for, by its stored number.
enum class ItemKind : uint8_t { Header = 0, Hint, Invite, Request, Friend, Sent, Joinable };
enum class FriendSection : uint8_t { Invites = 0, Requests, Friends, Sent };
inline constexpr uint8_t HINT_LOADING = 0;
inline constexpr uint8_t HINT_NO_FRIENDS = 1;

// The payload of a friends row: the section (headers) or hint byte, the invitation's serial
// (invitations), the other person's user id (requests, friends, sent requests).
struct SocialItem {
    ItemKind kind = ItemKind::Header;
    uint8_t section = 0;
    uint32_t serial = 0;
    uint64_t id = 0;
    friend bool operator==(const SocialItem&, const SocialItem&) = default;
};

// The add-friend field, always the first row of the friends screen.
inline constexpr uint64_t ADD_FRIEND_ITEM = 29;
[[nodiscard]] menu::MenuRow add_friend_row();
// A friends row of the menu and back; none for a row of another kind.
[[nodiscard]] menu::MenuRow social_row(const SocialItem& item);
[[nodiscard]] std::optional<SocialItem> social_item(const menu::MenuRow& row);

// The friends in display order: in a lobby, online, playing, offline; equals keep the
// server's order.
[[nodiscard]] std::vector<const api::Friend*> sort_friends(std::span<const api::Friend> friends);
// The rows of the friends screen, in order.
[[nodiscard]] std::vector<menu::MenuRow> friends_menu_rows(
    const std::optional<api::FriendsView>& friends, std::span<const online_ui::KeptInvite> invites);

struct PromptText {
    std::string main;
    std::optional<std::string> second;
    friend bool operator==(const PromptText&, const PromptText&) = default;
};
// A row's texts; a name that cannot be found is an empty text.
[[nodiscard]] PromptText friend_prompt_text(const SocialItem& item, Lang lang, const net::Net& net,
                                            const online_ui::OnlineUi& online);

// ---- Buttons.

enum class FriendActionKind : uint8_t {
    Accept = 0,
    Decline,
    CancelRequest,
    Join,    // code
    Invite,  // id
    Invited,
    Remove,
    ConfirmRemove,
    KeepFriend,
    JoinInvite,     // serial
    DismissInvite,  // serial
};
struct FriendAction {
    FriendActionKind kind = FriendActionKind::Accept;
    std::string code;
    uint64_t id = 0;
    uint32_t serial = 0;
    friend bool operator==(const FriendAction&, const FriendAction&) = default;
};
// A button's word.
[[nodiscard]] std::string_view friend_action_label(Lang lang, FriendActionKind kind);

// What the buttons are decided on; `now` is real-clock seconds.
struct FriendContext {
    const net::Net& net;
    const online_ui::OnlineUi& online;
    float now = 0.0f;
};
[[nodiscard]] std::vector<FriendAction> friend_row_actions(const FriendContext& ctx,
                                                           const SocialItem& item);
// The join or invite button of a friend, if any.
[[nodiscard]] std::optional<FriendAction> friend_invite_action(const FriendContext& ctx,
                                                               const api::Friend& friend_);

// ---- With the world.

// Removes the first kept invitation with the serial and gives it.
std::optional<online_ui::KeptInvite> take_invite(dunavrel_engine::World& world, uint32_t serial);
// Leaves the room the player is in, if any, and joins the one with the code.
void join_friend_room(dunavrel_engine::World& world, const std::string& code);
// A step (-1 or +1, `activate` false) or an activation on a friends row; whether it was
// handled.
bool friends_menu_action(dunavrel_engine::World& world, const SocialItem& item, int8_t step,
                         bool activate);
// Runs `change` keeping the friends screen's focus on the same row when it is open.
void keep_rows_focus(dunavrel_engine::World& world, const std::function<void()>& change);
// Stores a newly received friend list, the focus kept on its row.
void keep_friend_focus(dunavrel_engine::World& world, const api::FriendsView& view);

// How long a kept invitation and a sent one last, and how often the open friends screen asks
// for the list (real-clock seconds).
inline constexpr float KEPT_INVITE_SECS = 120.0f;
inline constexpr float SENT_INVITE_SECS = 10.0f;
inline constexpr float FRIENDS_REFRESH_SECS = 5.0f;
inline constexpr std::size_t KEPT_INVITES = 8;

// Update, with the world, every state: expires old invitations and refreshes the open list.
void refresh_friends(dunavrel_engine::SystemCtx& ctx);
// PreUpdate: the emote balloons' friend names follow the friend list (none until it arrives).
void publish_friend_names(dunavrel_engine::SystemCtx& ctx);

// Registers `refresh_friends` and `publish_friend_names`, and fills the menu's friends rows and
// the online menu's friend list seam.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::friends_menu
