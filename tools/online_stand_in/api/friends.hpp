// The stand-in's friendships, kept per account: the friends, the requests each way, a request
// sent and accepted by the other account, a friend or a request removed from both sides. Each
// friend's presence comes from the presence source (the rooms the stand-in's games hold and
// who is connected); with none, the presence the seed gives that friend, else offline.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/online_stand_in/api/api_stand_in.hpp"
#include "tools/online_stand_in/api/http_parts.hpp"

namespace dunavrel_stand_in::api {

// A presence as the API writes it ({"state": "lobby", "code": ..., ...}).
[[nodiscard]] nlohmann::json presence_json(const Presence& presence);

class FriendsBook {
  public:
    // `replies` is the seed's "replies" object (its "friends" view is the first account's),
    // `accounts` its "accounts" list.
    FriendsBook(const nlohmann::json& replies, const nlohmann::json& accounts);

    // Answers the friends' calls of the account `account`; none for any other path.
    [[nodiscard]] std::optional<BookAnswer> answer(std::string_view method, std::string_view path,
                                                   const nlohmann::json& account,
                                                   const nlohmann::json& body);
    void set_presence_source(PresenceSource source) { presence_ = std::move(source); }
    // The notices the answers since the last call brought about (a request, an acceptance).
    [[nodiscard]] std::vector<Notice> take_notices() { return std::exchange(notices_, {}); }
    // The nick of `friend_id` when it is a friend of `id`; none else.
    [[nodiscard]] std::optional<std::string> friend_nick(int64_t id, int64_t friend_id) const;

  private:
    struct Lists {
        std::set<int64_t> friends;
        std::set<int64_t> incoming;  // asked to be this account's friend
        std::set<int64_t> outgoing;  // this account asked
    };
    Lists& lists_of(int64_t id);
    [[nodiscard]] nlohmann::json view_of(int64_t id) const;
    [[nodiscard]] std::string nick_of(int64_t id) const;
    [[nodiscard]] nlohmann::json presence_of(int64_t id) const;
    [[nodiscard]] std::optional<int64_t> id_of_nick(const std::string& nick) const;
    void unlink(int64_t a, int64_t b);

    std::map<int64_t, Lists> lists_;
    std::map<int64_t, std::string> nicks_;
    std::map<int64_t, nlohmann::json> seeded_presence_;
    std::map<int64_t, bool> gift_ok_;
    PresenceSource presence_;
    std::vector<Notice> notices_;
};

}  // namespace dunavrel_stand_in::api
