// The stand-in's community maps: three published maps, one of each kind (an arena, a challenge
// and a generated battle royale), listed two to a page and filtered by kind, mode or code; a
// map's detail by its share code (any letter case), not found for another six-symbol code (any
// other text, and the calls on a map it does not keep, are left to the seed's replies);
// publishing and updating, refused with a copy problem for the name "copia" and with a slow test
// for the name "teste_demorado"; a vote answered with the map's detail; and a report, refused as
// already made when the same account reports the same map again.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dunavrel_stand_in::api {

struct LevelsAnswer {
    uint16_t status = 200;
    nlohmann::json body;  // null: no body (204)
};

class LevelShelf {
  public:
    // `replies` is the seed's "replies" object: its "level" gives the fields every map shares.
    explicit LevelShelf(const nlohmann::json& replies);

    // Answers a community call (the target with its query); none for any other path. `account`
    // is null for a call without a token.
    [[nodiscard]] std::optional<LevelsAnswer> answer(std::string_view method,
                                                     std::string_view target,
                                                     const nlohmann::json& account,
                                                     const nlohmann::json& body);

    // The share codes of the arena, challenge and battle-royale maps.
    static constexpr std::string_view ARENA_CODE = "K7Q2MA";
    static constexpr std::string_view CHALLENGE_CODE = "D3SAF9";
    static constexpr std::string_view BR_CODE = "BR7Z4X";

  private:
    [[nodiscard]] const nlohmann::json* find(std::string_view code) const;
    [[nodiscard]] nlohmann::json page(std::string_view target) const;

    std::vector<nlohmann::json> details_;  // in list order, each with its map text
    std::set<std::pair<int64_t, std::string>> reported_;
};

}  // namespace dunavrel_stand_in::api
