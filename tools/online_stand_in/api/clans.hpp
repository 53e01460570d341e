// The stand-in's clans, kept across the accounts: creating one, the search by name, joining an
// open clan or asking a closed one, withdrawing a request, the owner's accepting, refusing and
// removing, opening or closing, and leaving (after which the player waits a day before joining
// again). Each clan keeps its members' weekly wins, its wins of the week, its tiers and the end
// of its week. It starts from the seed's clan and the other clans its search lists.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "tools/online_stand_in/api/http_parts.hpp"

namespace dunavrel_stand_in::api {

class ClanBook {
  public:
    // `replies` is the seed's "replies" object; `now` gives Unix seconds for the waits.
    explicit ClanBook(const nlohmann::json& replies, int64_t (*now)() = nullptr);
    // Answers one of the clan calls (its path, and the search's text from the query) for the
    // signed-in `account`; none for any other path.
    [[nodiscard]] std::optional<BookAnswer> answer(std::string_view method, std::string_view path,
                                                   std::string_view query,
                                                   const nlohmann::json& account,
                                                   const nlohmann::json& body);

  private:
    struct Player {
        std::set<int64_t> asked;  // the clans asked to join
        std::optional<int64_t> wait_until;
    };
    [[nodiscard]] nlohmann::json my_clan(int64_t player);
    [[nodiscard]] std::optional<int64_t> clan_of(int64_t player) const;
    [[nodiscard]] nlohmann::json brief(const nlohmann::json& clan) const;
    void drop_requests_of(int64_t player);

    std::map<int64_t, nlohmann::json> clans_;
    std::map<int64_t, Player> players_;
    int64_t next_id_ = 100;
    int64_t (*now_)() = nullptr;
};

}  // namespace dunavrel_stand_in::api
