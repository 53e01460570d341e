// The enumerations the API records share, with their JSON names in value order: the error
// codes of the error body, crate tiers, races, play modes and in-game currencies.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "client/src/link/api/value_io.hpp"
#include "core/src/state/kinds.hpp"
#include "protocol/src/catalogue/season.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::api {

// The cause a failed call names in its error body's "error" key; each value is its position.
enum class ApiErrorCode : uint8_t {
    // Values run from 0 without gaps, and each one is the index of its name in
    // EnumNames<ApiErrorCode>: this is 0, "nick_taken". A code inserted in the middle shifts those
    // after it, so its name must go in at the same place.
    NickTaken,
    NickInvalid,
    NickCooldown,
    EmailInvalid,
    EmailTaken,
    CodeInvalid,
    CodeExpired,
    TicketInvalid,
    RateLimited,
    Banned,
    // Also made by the client itself, with status 0, when a call lacks the token it needs.
    Unauthorized,
    NotFound,
    BadRequest,
    Unavailable,
    Internal,
    FriendLimit,
    AlreadyFriends,
    SelfFriend,
    NotEnoughCoins,
    SkinUnavailable,
    SkinNotOwned,
    NotEnoughDiamonds,
    PriceChanged,
    PayDisabled,
    PayBlocked,
    PackUnavailable,
    PassUnavailable,
    GiftNotAllowed,
    GiftLimit,
    GiftFriendTooNew,
    GiftOwned,
    BirthYearInvalid,
    BirthYearNeeded,
    MinorLimit,
    ClanNameTaken,
    ClanNameInvalid,
    ClanAlready,
    ClanWait,
    ClanFull,
    ClanRequestLimit,
    ClanNotOwner,
    MilestoneNotReached,
    // The last code, value 42, so the count below is 43.
    RaceLocked,
};
// Kept by hand. A count too small for the names does not compile, but one too large compiles and
// leaves empty names at the end.
inline constexpr std::size_t API_ERROR_CODES = 43;

enum class CrateTier : uint8_t { Wood = 0, Iron, Gold, Kovarn };
enum class Currency : uint8_t { Coins = 0, Diamonds };
using Race = dunavrel_protocol::Race;
using Mode = dunavrel_core::Mode;

template <>
struct EnumNames<ApiErrorCode> {
    // Two names a row, so row r, from 0, holds the values 2r and 2r + 1: PriceChanged is 22 and
    // opens row 11.
    static constexpr std::array<std::string_view, API_ERROR_CODES> names = {
        "nick_taken",        "nick_invalid",
        "nick_cooldown",     "email_invalid",
        "email_taken",       "code_invalid",
        "code_expired",      "ticket_invalid",
        "rate_limited",      "banned",
        "unauthorized",      "not_found",
        "bad_request",       "unavailable",
        "internal",          "friend_limit",
        "already_friends",   "self_friend",
        "not_enough_coins",  "skin_unavailable",
        "skin_not_owned",    "not_enough_diamonds",
        "price_changed",     "pay_disabled",
        "pay_blocked",       "pack_unavailable",
        "pass_unavailable",  "gift_not_allowed",
        "gift_limit",        "gift_friend_too_new",
        "gift_owned",        "birth_year_invalid",
        "birth_year_needed", "minor_limit",
        "clan_name_taken",   "clan_name_invalid",
        "clan_already",      "clan_wait",
        "clan_full",         "clan_request_limit",
        "clan_not_owner",    "milestone_not_reached",
        "race_locked",
    };
};

template <>
struct EnumNames<CrateTier> {
    static constexpr std::array<std::string_view, 4> names = {"wood", "iron", "gold", "kovarn"};
};

template <>
struct EnumNames<Race> {
    // Race is declared in the protocol, so a change of its order there must be followed here by
    // hand.
    static constexpr std::array<std::string_view, 4> names = {"humano", "goblin", "anao",
                                                              "esqueleto"};
};

template <>
struct EnumNames<Mode> {
    // Taken from the protocol's own table; a table of another size would not compile here.
    static constexpr std::array<std::string_view, 6> names = dunavrel_protocol::API_MODE_NAMES;
};

template <>
struct EnumNames<Currency> {
    // The text of the purchase body's currency: the default, Coins, is written "coins".
    static constexpr std::array<std::string_view, 2> names = {"coins", "diamonds"};
};

}  // namespace dunavrel_client::api
