// The social records: friends with their presence, friend requests, the answer to a friend
// request, the player's clan with its members and weekly tiers, and the clan emblem.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/src/link/api/enums.hpp"
#include "client/src/link/api/value_io.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::api {

using ClanEmblem = dunavrel_protocol::ClanEmblem;

// Where a friend is now, told apart by the key "state".
struct Presence {
    struct Offline {
        friend bool operator==(const Offline&, const Offline&) = default;
    };
    struct Online {
        friend bool operator==(const Online&, const Online&) = default;
    };
    struct Lobby {
        std::string code;  // the room's code
        Mode mode = Mode::Classic;
        uint8_t members = 0;
        uint8_t capacity = 0;
        friend bool operator==(const Lobby&, const Lobby&) = default;
    };
    struct Playing {
        Mode mode = Mode::Classic;
        friend bool operator==(const Playing&, const Playing&) = default;
    };
    std::variant<Offline, Online, Lobby, Playing> state;
    friend bool operator==(const Presence&, const Presence&) = default;
};

struct Friend {
    int64_t id = 0;
    std::string nick;
    Presence presence;
    bool gift_ok = false;
    friend bool operator==(const Friend&, const Friend&) = default;
};

// A friend request either way, or a clan join request.
struct FriendRequest {
    int64_t id = 0;  // the other player
    std::string nick;
    friend bool operator==(const FriendRequest&, const FriendRequest&) = default;
};

struct FriendsView {
    std::vector<Friend> friends;
    std::vector<FriendRequest> incoming;
    std::vector<FriendRequest> outgoing;
    friend bool operator==(const FriendsView&, const FriendsView&) = default;
};

struct FriendAdded {
    bool accepted = false;
    friend bool operator==(const FriendAdded&, const FriendAdded&) = default;
};

struct ClanMember {
    int64_t id = 0;
    std::string nick;
    uint32_t wins = 0;
    Race race = Race::Humano;
    std::optional<std::string> skin;  // item key
    friend bool operator==(const ClanMember&, const ClanMember&) = default;
};

struct ClanTierView {
    bool reached = false;
    bool received = false;
    friend bool operator==(const ClanTierView&, const ClanTierView&) = default;
};

struct ClanView {
    int64_t id = 0;
    std::string name;
    uint8_t icon = 0;
    uint8_t color = 0;
    bool open = false;  // anyone may join; otherwise the owner answers requests
    int64_t owner = 0;  // the owning member's id
    std::vector<ClanMember> members;
    uint32_t wins = 0;
    int64_t week_ends_at = 0;         // Unix seconds
    std::vector<ClanTierView> tiers;  // lowest first
    std::vector<FriendRequest> requests;
    friend bool operator==(const ClanView&, const ClanView&) = default;
};

DUNAVREL_API_READER(ClanEmblem);
DUNAVREL_API_READER(Presence);
DUNAVREL_API_READER(Friend);
DUNAVREL_API_READER(FriendRequest);
DUNAVREL_API_READER(FriendsView);
DUNAVREL_API_READER(FriendAdded);
DUNAVREL_API_READER(ClanMember);
DUNAVREL_API_READER(ClanTierView);
DUNAVREL_API_READER(ClanView);

}  // namespace dunavrel_client::api
