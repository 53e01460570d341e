// The shop records: an offer of the cosmetics shop, the rewarded-ad allowance, the diamond store
// with its packs and monthly limit, and the answer to a checkout with its payment page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/link/api/enums.hpp"
#include "client/src/link/api/value_io.hpp"

namespace dunavrel_client::api {

struct Offer {
    std::string key;  // the cosmetic's key
    Currency currency = Currency::Coins;
    uint32_t price = 0;
    std::optional<uint32_t> full;  // the full price, when `price` is reduced
    friend bool operator==(const Offer&, const Offer&) = default;
};

struct AdsView {
    bool enabled = false;
    uint8_t left = 0;    // ads the player may still watch
    uint32_t coins = 0;  // earned by one ad watched to the end
    friend bool operator==(const AdsView&, const AdsView&) = default;
};

struct PackView {
    std::string key;  // names the pack in the checkout request
    uint32_t diamonds = 0;
    uint32_t amount = 0;   // in cents of `currency`
    std::string currency;  // a money currency's code, such as "brl"
    uint32_t bonus = 0;
    bool once = false;
    friend bool operator==(const PackView&, const PackView&) = default;
};

// The monthly purchase limit of a young player, in cents.
struct MonthLimit {
    uint32_t cents = 0;
    uint32_t left = 0;
    friend bool operator==(const MonthLimit&, const MonthLimit&) = default;
};

struct PacksView {
    bool enabled = false;
    std::vector<PackView> packs;
    bool test = false;  // no real money is charged
    bool web = true;    // packs are bought through the web checkout
    bool play = false;
    std::optional<MonthLimit> limit;
    bool birth_year_needed = false;
    friend bool operator==(const PacksView&, const PacksView&) = default;
};

// The payment page's address is kept as received: `checkout_url_allowed` says whether the shop
// may open it.
struct CheckoutResponse {
    std::string order;
    std::string url;
    friend bool operator==(const CheckoutResponse&, const CheckoutResponse&) = default;
};

// The longest payment address opened, in bytes.
inline constexpr std::size_t CHECKOUT_URL_MAX_BYTES = 2048;

// An https:// address without a user part, of printable ASCII only, at most
// CHECKOUT_URL_MAX_BYTES long, with a host.
[[nodiscard]] bool checkout_url_allowed(std::string_view url);

DUNAVREL_API_READER(Offer);
DUNAVREL_API_READER(AdsView);
DUNAVREL_API_READER(PackView);
DUNAVREL_API_READER(MonthLimit);
DUNAVREL_API_READER(PacksView);
DUNAVREL_API_READER(CheckoutResponse);

}  // namespace dunavrel_client::api
