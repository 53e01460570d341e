// The records the reply parser reads itself: the player's side of the shop, the player's clan
// situation, the short clan record of searches and join requests, and the body of a refusal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/link/api/enums.hpp"
#include "client/src/link/api/levels.hpp"
#include "client/src/link/api/shop.hpp"
#include "client/src/link/api/social.hpp"
#include "client/src/link/api/value_io.hpp"

namespace dunavrel_client::api {

struct ShopView {
    uint32_t coins = 0;
    int32_t diamonds = 0;
    std::vector<std::string> owned;
    std::optional<std::string> equipped;  // item keys of the worn looks
    std::optional<std::string> dynamite;
    std::optional<std::string> celebration;
    std::optional<std::string> frame;
    std::optional<std::string> tombstone;
    std::vector<std::string> emotes;
    std::vector<std::string> disabled;  // item keys not on sale now
    std::vector<Offer> offers;
    std::optional<int64_t> prices_change_at;  // Unix seconds
    std::optional<int64_t> offers_end_at;
    std::optional<uint8_t> gifts_left;
    Race race = Race::Humano;
    std::vector<Race> races_unlocked;
    friend bool operator==(const ShopView&, const ShopView&) = default;
};

// A clan as searches and join requests list it.
struct ClanBrief {
    int64_t id = 0;
    std::string name;
    uint8_t icon = 0;
    uint8_t color = 0;
    bool open = false;
    uint32_t members = 0;
    friend bool operator==(const ClanBrief&, const ClanBrief&) = default;
};

struct MyClan {
    std::optional<ClanView> clan;       // none: not in a clan
    std::vector<ClanBrief> requests;    // the clans the player asked to join
    std::optional<int64_t> wait_until;  // Unix seconds before the player may join a clan
    friend bool operator==(const MyClan&, const MyClan&) = default;
};

// Why the server refused a request; the three optional values go to the screens unchanged.
struct ApiError {
    ApiErrorCode error = ApiErrorCode::Internal;
    std::optional<uint32_t> retry_after;
    std::optional<uint8_t> attempts_left;
    std::optional<int64_t> until;
    friend bool operator==(const ApiError&, const ApiError&) = default;
};

DUNAVREL_API_READER(ShopView);
DUNAVREL_API_READER(ClanBrief);
DUNAVREL_API_READER(MyClan);
DUNAVREL_API_READER(ApiError);

}  // namespace dunavrel_client::api
