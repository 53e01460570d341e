// The stand-in's community maps: three published maps, one of each kind (an arena, a challenge
// and a generated battle royale), listed two to a page and filtered by kind, mode or code; a
// map's detail by its share code (any letter case), not found for another six-symbol code (any
// other text, and the calls on a map it does not keep, are left to the seed's replies);
// publishing and updating, refused with a copy problem for the name "copia" and with a slow test
// for the name "teste_demorado"; a vote answered with the map's detail; and a report, refused as
// already made when the same account reports the same map again. A signed-in account's
// publications of a readable map text are kept: each gets a new share code (the server's
// "avisos" name a missing description), can be opened by any player (its author is told it is
// theirs), updated and deleted by its author only, and is listed in the author's maps. A
// published challenge keeps the victory tape ("fita") it was sent with, or the one a later update
// sends, and its detail hands it back ("fita" null when it came without one); the lists carry
// no tapes.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/online_stand_in/api/http_parts.hpp"

namespace dunavrel_stand_in::api {

class LevelShelf {
  public:
    // `replies` is the seed's "replies" object: its "level" gives the fields every map shares.
    explicit LevelShelf(const nlohmann::json& replies);

    // Answers a community call (the target with its query); none for any other path. `account`
    // is null for a call without a token.
    [[nodiscard]] std::optional<BookAnswer> answer(std::string_view method, std::string_view target,
                                                   const nlohmann::json& account,
                                                   const nlohmann::json& body);

    // The share codes of the arena, challenge and battle-royale maps.
    static constexpr std::string_view ARENA_CODE = "K7Q2MA";
    static constexpr std::string_view CHALLENGE_CODE = "D3SAF9";
    static constexpr std::string_view BR_CODE = "BR7Z4X";

  private:
    using Kept = std::pair<int64_t, nlohmann::json>;  // the author's account id, the detail
    [[nodiscard]] const nlohmann::json* find(std::string_view code) const;
    [[nodiscard]] std::string next_code();
    [[nodiscard]] std::optional<BookAnswer> publish(const nlohmann::json& account,
                                                    const nlohmann::json& body);
    [[nodiscard]] std::optional<BookAnswer> update(const nlohmann::json& account,
                                                   std::string_view code,
                                                   const nlohmann::json& body);
    [[nodiscard]] Kept* own(const nlohmann::json& account, std::string_view code);
    [[nodiscard]] nlohmann::json mine(const nlohmann::json& account) const;
    [[nodiscard]] nlohmann::json page(std::string_view target) const;

    nlohmann::json shared_;                // the fields every map shares
    std::vector<nlohmann::json> details_;  // in list order, each with its map text
    std::vector<Kept> published_;          // the accounts' publications, oldest first
    std::set<int64_t> publishers_;         // the accounts that published here
    uint64_t codes_made_ = 0;
    std::set<std::pair<int64_t, std::string>> reported_;
};

}  // namespace dunavrel_stand_in::api
