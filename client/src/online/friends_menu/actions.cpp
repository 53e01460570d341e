// What the friends rows' buttons do, the kept invitations, the focus kept on its row and the
// frame system.
#include <algorithm>
#include <utility>

#include "client/src/online/friends_menu/friends_menu.hpp"
#include "client/src/online/friends_menu/inputs.hpp"

namespace dunavrel_client::friends_menu {
namespace {

using dunavrel_engine::World;

// The menu state stores its screen kind as a number, so this number is what the code below
// compares it with.
constexpr uint64_t FRIENDS_SCREEN = menu::screen_number(menu::ScreenKind::FriendsScreen);

// Every entry with the id off the three lists.
void drop_person(online_ui::OnlineUi& online, uint64_t id, bool friends_too) {
    auto& view = online.social.friends;
    // Without a received list there is nothing to drop; the caller still sends its request.
    if (!view) return;
    // The cast brings the entry's id to the unsigned type of the ids carried by the rows.
    auto same = [id](const auto& entry) { return static_cast<uint64_t>(entry.id) == id; };
    std::erase_if(view->incoming, same);
    // Accepting passes false and clears the incoming request alone; declining, removing and
    // cancelling pass true and clear the person from all three lists.
    if (!friends_too) return;
    std::erase_if(view->outgoing, same);
    std::erase_if(view->friends, same);
}

std::string friend_nick(const online_ui::OnlineUi& online, uint64_t id) {
    const api::Friend* f = find_friend(online, id);
    // A person missing from the list gives an empty name, which then goes into the notice as it
    // is.
    return f != nullptr ? f->nick : std::string();
}

void invite_friend(World& world, uint64_t id) {
    inputs::connect_to_server(world);
    // If the link is still idle after the connect call, nothing is sent, recorded or announced.
    if (inputs::link_state(world) == net::LINK_IDLE) return;
    inputs::send_to_server(
        world, dunavrel_protocol::ClientMsg{
                   dunavrel_protocol::ClientMsg::InviteFriend{static_cast<int64_t>(id)}});
    const float now = inputs::real_now(world);
    auto& online = inputs::online_of(world);
    // An earlier record for the same friend goes first, so the friend has one record and its time
    // restarts: invited at 3 s and again at 9 s, it expires at 19 s, not 13 s.
    std::erase_if(online.social.sent_invites,
                  [id](const online_ui::SentInvite& s) { return s.friend_id == id; });
    online.social.sent_invites.push_back(online_ui::SentInvite{id, now});
    const Lang lang = inputs::language(world);
    inputs::set_notice(world,
                       texts::fill_text(inputs::online_text(lang, texts::OnlineText::InviteSentTo),
                                        friend_nick(online, id)));
}

// Carries out the selected button; false only for the inert "Invited".
bool carry_out(World& world, const SocialItem& item, const FriendAction& action) {
    using K = FriendActionKind;
    auto reset = [&] { inputs::reset_friend_action(world); };
    switch (action.kind) {
        case K::Accept:
            // A button that does not fit the row's kind does nothing, yet the press still counts
            // as handled.
            if (item.kind != ItemKind::Request) break;
            drop_person(inputs::online_of(world), item.id, false);
            inputs::send_api(world, api::ApiRequest::AcceptFriend{static_cast<int64_t>(item.id)});
            reset();
            break;
        case K::Decline:
        case K::ConfirmRemove:
        case K::CancelRequest:
            drop_person(inputs::online_of(world), item.id, true);
            reset();
            inputs::send_api(world, api::ApiRequest::RemoveFriend{static_cast<int64_t>(item.id)});
            break;
        case K::Remove: {
            if (item.kind != ItemKind::Friend) break;
            auto& social = inputs::online_of(world).social;
            // Nothing is sent yet. The friend's id is remembered and the selection moves to button
            // 1, the second one, for the next press to act on.
            social.armed_action = item.id;
            social.armed_flag = 1;
            break;
        }
        case K::KeepFriend:
            reset();
            break;
        case K::Join:
            join_friend_room(world, action.code);
            reset();
            break;
        case K::Invite:
            if (item.kind != ItemKind::Friend) break;
            invite_friend(world, action.id);
            reset();
            break;
        case K::Invited:
            return false;
        case K::JoinInvite:
            // The invitation is used up by joining. If its serial is already gone, no room is left
            // or entered, but the selection is still reset.
            if (auto kept = take_invite(world, action.serial)) join_friend_room(world, kept->code);
            reset();
            break;
        case K::DismissInvite:
            (void)take_invite(world, action.serial);
            reset();
            break;
    }
    return true;
}

}  // namespace

std::optional<online_ui::KeptInvite> take_invite(World& world, uint32_t serial) {
    // The search uses const access, so an unknown serial returns before the mutable state is asked
    // for.
    const auto& kept = inputs::online_of(std::as_const(world)).social.invites;
    const auto found = std::ranges::find(kept, serial, &online_ui::KeptInvite::serial);
    if (found == kept.end()) return std::nullopt;
    // The position is kept as an index because the const iterator cannot be used to move the
    // element out.
    const auto index = static_cast<std::ptrdiff_t>(found - kept.begin());
    auto& invites = inputs::online_of(world).social.invites;
    // The element must be moved out before the erase, which would otherwise destroy it.
    online_ui::KeptInvite taken = std::move(invites[static_cast<std::size_t>(index)]);
    invites.erase(invites.begin() + index);
    return taken;
}

void join_friend_room(World& world, const std::string& code) {
    // Leaving comes first; the other way round it would act on the room just entered.
    inputs::leave_room(world);
    inputs::enter_room_by_code(world, code);
}

bool friends_menu_action(World& world, const SocialItem& item, int8_t step, bool activate) {
    const FriendContext ctx{inputs::net_of(world), inputs::online_of(std::as_const(world)),
                            inputs::real_now(world)};
    // The buttons are rebuilt on each call and hold their own code, id and serial, so carrying one
    // out may change the lists they came from.
    std::vector<FriendAction> actions = friend_row_actions(ctx, item);
    const auto n = static_cast<int32_t>(actions.size());
    // The stored selection can outlive a longer row, so it is clamped: 2 on a row of two buttons
    // means button 1.
    const int32_t selected = n == 0 ? 0 : std::min<int32_t>(ctx.online.social.armed_flag, n - 1);
    if (!activate) {
        if (n < 2) return false;
        // Adding n before the second remainder keeps a step back from going negative: with three
        // buttons, -1 from 0 gives -1, then 2, so the selection wraps round.
        const int32_t next = ((step + selected) % n + n) % n;
        inputs::online_of(world).social.armed_flag = static_cast<uint8_t>(next);
        return true;
    }
    if (n == 0) return false;
    return carry_out(world, item, actions[static_cast<std::size_t>(selected)]);
}

void keep_rows_focus(World& world, const std::function<void()>& change) {
    // The row is kept by value, since `change` may rebuild the lists; it stays empty when another
    // screen is open or the focus lies past the last row.
    std::optional<menu::MenuRow> kept;
    {
        const menu::MenuState& state = inputs::menu_of(world);
        if (state.screen.kind == FRIENDS_SCREEN) {
            const auto& social = inputs::online_of(std::as_const(world)).social;
            const auto rows = friends_menu_rows(social.friends, social.invites);
            if (state.focus < rows.size()) kept = rows[state.focus];
        }
    }
    change();
    if (!kept) return;
    const auto& social = inputs::online_of(std::as_const(world)).social;
    const auto rows = friends_menu_rows(social.friends, social.invites);
    const auto found = std::ranges::find(rows, *kept);
    // When the focused row itself has gone, the focus keeps its old number.
    if (found == rows.end()) return;
    // If two rows appear above a friend focused at 4, the same row is found at 6 and the focus
    // follows it.
    const auto focus = static_cast<uint64_t>(found - rows.begin());
    if (inputs::menu_of(world).focus != focus) inputs::menu_mut(world).focus = focus;
}

void keep_friend_focus(World& world, const api::FriendsView& view) {
    // The whole list is replaced, so a person dropped locally comes back if the new list still has
    // them.
    keep_rows_focus(world, [&] { inputs::online_of(world).social.friends = view; });
}

void refresh_friends(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const float now = inputs::real_now(world);
    const auto& social = inputs::online_of(std::as_const(world)).social;
    const auto old_invite = [now](const online_ui::KeptInvite& k) {
        // The limit itself counts as expired: an invitation kept at 10 s goes at 130 s.
        return now - k.at >= KEPT_INVITE_SECS;
    };
    const auto old_sent = [now](const online_ui::SentInvite& s) {
        return now - s.sent_at >= SENT_INVITE_SECS;
    };
    // Checking first spares the frames where nothing expires from building the rows twice and
    // touching the mutable state.
    if (std::ranges::any_of(social.invites, old_invite) ||
        std::ranges::any_of(social.sent_invites, old_sent)) {
        // Erased invitations shift the rows below them up, so the erasing runs inside the focus
        // keeper.
        keep_rows_focus(world, [&] {
            auto& s = inputs::online_of(world).social;
            std::erase_if(s.invites, old_invite);
            std::erase_if(s.sent_invites, old_sent);
        });
    }
    // This runs on each update while the screen is open; no timer is kept here, the interval is
    // passed along with the request.
    if (inputs::menu_of(world).screen.kind == FRIENDS_SCREEN && inputs::in_menu_state(world))
        inputs::request_friends(world, FRIENDS_REFRESH_SECS);
}

}  // namespace dunavrel_client::friends_menu
