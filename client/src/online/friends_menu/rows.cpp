// The presence texts, the display order, the rows of the friends screen, their texts and their
// buttons: plain functions of the friend data.
#include <algorithm>
#include <utility>

#include "client/src/online/friends_menu/friends_menu.hpp"
#include "client/src/online/friends_menu/inputs.hpp"

namespace dunavrel_client::friends_menu {
namespace {

using texts::OnlineText;

constexpr std::string_view MIDDLE_DOT = " \u00B7 ";

uint8_t presence_rank(const api::Presence& presence) {
    return std::visit(
        [](const auto& p) -> uint8_t {
            using P = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<P, api::Presence::Lobby>) return 0;
            if constexpr (std::is_same_v<P, api::Presence::Online>) return 1;
            if constexpr (std::is_same_v<P, api::Presence::Playing>) return 2;
            return 3;
        },
        presence.state);
}

std::string fill(std::string_view pattern, std::string_view value) {
    return texts::fill_text(pattern, value);
}

// "{members}/{capacity}" and the full mark when the lobby has no seat left.
std::string seats_text(Lang lang, const api::Presence::Lobby& lobby) {
    std::string out = std::to_string(lobby.members) + "/" + std::to_string(lobby.capacity);
    if (lobby.members >= lobby.capacity) {
        out += " (";
        out += inputs::online_text(lang, OnlineText::RoomFull);
        out += ")";
    }
    return out;
}

std::string lobby_line(Lang lang, const api::Presence::Lobby& lobby) {
    std::string out(inputs::mode_name(lang, lobby.mode));
    out += MIDDLE_DOT;
    out += seats_text(lang, lobby);
    return out;
}

const api::FriendRequest* find_request(const std::vector<api::FriendRequest>& list, uint64_t id) {
    for (const api::FriendRequest& r : list)
        if (static_cast<uint64_t>(r.id) == id) return &r;
    return nullptr;
}

FriendAction act(FriendActionKind kind, std::string code = {}, uint64_t id = 0,
                 uint32_t serial = 0) {
    return FriendAction{kind, std::move(code), id, serial};
}

// The player's room code for the presence texts: only of a room that is not ranked.
std::optional<std::string_view> own_room_code(const net::Net& net) {
    const auto& room = net::room(net);
    if (!room || room->ranked) return std::nullopt;
    return std::string_view(room->code);
}

std::string header_text(Lang lang, FriendSection section, const online_ui::OnlineUi& online) {
    const auto& view = online.social.friends;
    std::string_view name;
    std::size_t count = 0;
    switch (section) {
        case FriendSection::Invites:
            name = inputs::online_text(lang, OnlineText::Invites);
            count = online.social.invites.size();
            break;
        case FriendSection::Requests:
            name = inputs::online_text(lang, OnlineText::FriendRequests);
            count = view ? view->incoming.size() : 0;
            break;
        case FriendSection::Friends:
            name = inputs::online_text(lang, OnlineText::FriendsSection);
            count = view ? view->friends.size() : 0;
            break;
        case FriendSection::Sent:
            name = inputs::online_text(lang, OnlineText::SentRequests);
            count = view ? view->outgoing.size() : 0;
            break;
    }
    std::string out(name);
    out += " (";
    out += std::to_string(count);
    out += ")";
    return out;
}

}  // namespace

const api::Friend* find_friend(const online_ui::OnlineUi& online, uint64_t id) {
    const auto& view = online.social.friends;
    if (!view) return nullptr;
    for (const api::Friend& f : view->friends)
        if (static_cast<uint64_t>(f.id) == id) return &f;
    return nullptr;
}

const online_ui::KeptInvite* find_invite(const online_ui::OnlineUi& online, uint32_t serial) {
    for (const online_ui::KeptInvite& k : online.social.invites)
        if (k.serial == serial) return &k;
    return nullptr;
}

std::string presence_label(Lang lang, const api::Presence& presence,
                           std::optional<std::string_view> own_room) {
    return std::visit(
        [&](const auto& p) -> std::string {
            using P = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<P, api::Presence::Offline>) {
                return std::string(inputs::online_text(lang, OnlineText::StatusOffline));
            } else if constexpr (std::is_same_v<P, api::Presence::Online>) {
                return std::string(inputs::online_text(lang, OnlineText::StatusOnline));
            } else if constexpr (std::is_same_v<P, api::Presence::Playing>) {
                return fill(inputs::online_text(lang, OnlineText::PlayingMode),
                            inputs::mode_name(lang, p.mode));
            } else {
                if (own_room && *own_room == p.code)
                    return std::string(inputs::online_text(lang, OnlineText::InYourRoom));
                std::string out = fill(inputs::online_text(lang, OnlineText::InRoomCode), p.code);
                out += MIDDLE_DOT;
                out += lobby_line(lang, p);
                return out;
            }
        },
        presence.state);
}

std::string lobby_detail_text(Lang lang, const api::Presence& presence) {
    if (const auto* lobby = std::get_if<api::Presence::Lobby>(&presence.state))
        return lobby_line(lang, *lobby);
    return presence_label(lang, presence, std::nullopt);
}

// ---- Rows.

menu::MenuRow add_friend_row() {
    return menu::row_of(menu::MenuRowKind::OnlineOption, 0, ADD_FRIEND_ITEM);
}

menu::MenuRow social_row(const SocialItem& item) {
    const uint64_t value = uint64_t{std::to_underlying(item.kind)} | (uint64_t{item.section} << 8) |
                           (uint64_t{item.serial} << 32);
    return menu::row_of(menu::MenuRowKind::FriendEntry, 0, value, item.id);
}

std::optional<SocialItem> social_item(const menu::MenuRow& row) {
    if (row.kind != menu::MenuRowKind::FriendEntry) return std::nullopt;
    const auto kind = static_cast<uint8_t>(row.value & 0xFF);
    if (kind > std::to_underlying(ItemKind::Joinable)) return std::nullopt;
    return SocialItem{static_cast<ItemKind>(kind), static_cast<uint8_t>((row.value >> 8) & 0xFF),
                      static_cast<uint32_t>(row.value >> 32), row.value2};
}

std::vector<const api::Friend*> sort_friends(std::span<const api::Friend> friends) {
    std::vector<const api::Friend*> out;
    out.reserve(friends.size());
    for (const api::Friend& f : friends) out.push_back(&f);
    std::ranges::stable_sort(out, {},
                             [](const api::Friend* f) { return presence_rank(f->presence); });
    return out;
}

std::vector<menu::MenuRow> friends_menu_rows(const std::optional<api::FriendsView>& friends,
                                             std::span<const online_ui::KeptInvite> invites) {
    std::vector<menu::MenuRow> rows{add_friend_row()};
    auto header = [&](FriendSection s) {
        rows.push_back(social_row(SocialItem{ItemKind::Header, std::to_underlying(s)}));
    };
    auto entry = [&](ItemKind kind, int64_t id) {
        rows.push_back(social_row(SocialItem{kind, 0, 0, static_cast<uint64_t>(id)}));
    };
    if (!invites.empty()) {
        header(FriendSection::Invites);
        for (const online_ui::KeptInvite& k : invites)
            rows.push_back(social_row(SocialItem{ItemKind::Invite, 0, k.serial, 0}));
    }
    if (!friends) {
        if (invites.empty()) rows.push_back(social_row(SocialItem{ItemKind::Hint, HINT_LOADING}));
        return rows;
    }
    if (!friends->incoming.empty()) {
        header(FriendSection::Requests);
        for (const api::FriendRequest& r : friends->incoming) entry(ItemKind::Request, r.id);
    }
    if (!friends->friends.empty()) {
        header(FriendSection::Friends);
        for (const api::Friend* f : sort_friends(friends->friends)) entry(ItemKind::Friend, f->id);
    }
    if (!friends->outgoing.empty()) {
        header(FriendSection::Sent);
        for (const api::FriendRequest& r : friends->outgoing) entry(ItemKind::Sent, r.id);
    }
    if (rows.size() == 1) rows.push_back(social_row(SocialItem{ItemKind::Hint, HINT_NO_FRIENDS}));
    return rows;
}

PromptText friend_prompt_text(const SocialItem& item, Lang lang, const net::Net& net,
                              const online_ui::OnlineUi& online) {
    const auto& view = online.social.friends;
    switch (item.kind) {
        case ItemKind::Header:
            return {
                header_text(lang, static_cast<FriendSection>(std::min<uint8_t>(item.section, 3)),
                            online),
                std::nullopt};
        case ItemKind::Hint:
            return {std::string(inputs::online_text(lang, item.section == HINT_LOADING
                                                              ? OnlineText::Loading
                                                              : OnlineText::NoFriendsYet)),
                    std::nullopt};
        case ItemKind::Invite: {
            const auto* kept = find_invite(online, item.serial);
            if (kept == nullptr) return {};
            return {fill(fill(inputs::online_text(lang, OnlineText::InvitedYou), kept->from),
                         inputs::mode_name(lang, kept->mode)),
                    std::nullopt};
        }
        case ItemKind::Request:
        case ItemKind::Sent: {
            const bool incoming = item.kind == ItemKind::Request;
            const api::FriendRequest* r =
                view ? find_request(incoming ? view->incoming : view->outgoing, item.id) : nullptr;
            return {r != nullptr ? r->nick : std::string(),
                    std::string(inputs::online_text(
                        lang, incoming ? OnlineText::WantsToBeFriends : OnlineText::RequestSent))};
        }
        case ItemKind::Friend:
        case ItemKind::Joinable: {
            const api::Friend* f = find_friend(online, item.id);
            const std::string nick = f != nullptr ? f->nick : std::string();
            if (item.kind == ItemKind::Friend && online.social.armed_action == item.id)
                return {fill(inputs::online_text(lang, OnlineText::RemoveFromFriends), nick),
                        std::nullopt};
            if (f == nullptr) return {};
            return {nick, presence_label(lang, f->presence, own_room_code(net))};
        }
    }
    return {};
}

// ---- Buttons.

std::string_view friend_action_label(Lang lang, FriendActionKind kind) {
    using K = FriendActionKind;
    switch (kind) {
        case K::Accept:
            return inputs::online_text(lang, OnlineText::Accept);
        case K::Decline:
            return inputs::online_text(lang, OnlineText::Decline);
        case K::CancelRequest:
        case K::KeepFriend:
            return inputs::online_text(lang, OnlineText::Cancel);
        case K::Join:
        case K::JoinInvite:
            return inputs::online_text(lang, OnlineText::Join);
        case K::Invite:
            return inputs::online_text(lang, OnlineText::Invite);
        case K::Invited:
            return inputs::online_text(lang, OnlineText::Invited);
        case K::Remove:
        case K::ConfirmRemove:
            return inputs::online_text(lang, OnlineText::Remove);
        case K::DismissInvite:
            return inputs::online_text(lang, OnlineText::Dismiss);
    }
    return {};
}

std::optional<FriendAction> friend_invite_action(const FriendContext& ctx,
                                                 const api::Friend& friend_) {
    const auto& room = net::room(ctx.net);
    if (room && (room->ranked || room->status != dunavrel_protocol::RoomStatus::Lobby))
        return std::nullopt;
    const auto& state = friend_.presence.state;
    if (std::holds_alternative<api::Presence::Offline>(state)) return std::nullopt;
    if (const auto* lobby = std::get_if<api::Presence::Lobby>(&state)) {
        if (!room) {
            if (lobby->members < lobby->capacity) return act(FriendActionKind::Join, lobby->code);
            return std::nullopt;
        }
        if (room->code == lobby->code) return std::nullopt;
    } else if (!room) {
        return std::nullopt;
    }
    const std::size_t limit =
        room->settings.mode == dunavrel_core::Mode::BattleRoyale ? room->settings.rules.slots : 4;
    if (room->members.size() >= limit) return std::nullopt;
    const auto id = static_cast<uint64_t>(friend_.id);
    for (const online_ui::SentInvite& sent : ctx.online.social.sent_invites)
        if (sent.friend_id == id && ctx.now - sent.sent_at < SENT_INVITE_SECS)
            return act(FriendActionKind::Invited);
    return act(FriendActionKind::Invite, {}, id);
}

std::vector<FriendAction> friend_row_actions(const FriendContext& ctx, const SocialItem& item) {
    using K = FriendActionKind;
    switch (item.kind) {
        case ItemKind::Invite:
            return {act(K::JoinInvite, {}, 0, item.serial),
                    act(K::DismissInvite, {}, 0, item.serial)};
        case ItemKind::Request:
            return {act(K::Accept), act(K::Decline)};
        case ItemKind::Friend: {
            if (ctx.online.social.armed_action == item.id)
                return {act(K::ConfirmRemove), act(K::KeepFriend)};
            std::vector<FriendAction> out;
            if (const api::Friend* f = find_friend(ctx.online, item.id))
                if (auto action = friend_invite_action(ctx, *f)) out.push_back(std::move(*action));
            out.push_back(act(K::Remove));
            return out;
        }
        case ItemKind::Sent:
            return {act(K::CancelRequest)};
        case ItemKind::Joinable: {
            if (const api::Friend* f = find_friend(ctx.online, item.id))
                if (auto action = friend_invite_action(ctx, *f); action && action->kind == K::Join)
                    return {std::move(*action)};
            return {};
        }
        case ItemKind::Header:
        case ItemKind::Hint:
            return {};
    }
    return {};
}

}  // namespace dunavrel_client::friends_menu
