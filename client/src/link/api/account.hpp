// The sign-in and account records: the account, the sign-up answer and the code check's answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/src/link/api/enums.hpp"
#include "client/src/link/api/ranking.hpp"
#include "client/src/link/api/social.hpp"
#include "client/src/link/api/value_io.hpp"

namespace dunavrel_client::api {

struct Account {
    int64_t id = 0;
    std::string nick;
    std::string email;
    SeasonInfo season;
    std::vector<ModeRating> modes;
    int32_t total = 0;
    std::optional<uint32_t> total_position;
    std::optional<int64_t> nick_change_at;  // Unix seconds from which the nick may change again
    uint32_t coins = 0;
    std::optional<std::string> skin;  // item keys of the worn looks
    int32_t diamonds = 0;
    std::optional<std::string> dynamite;
    std::optional<std::string> celebration;
    std::optional<std::string> frame;
    std::optional<std::string> tombstone;
    std::vector<std::string> emotes;
    std::optional<uint16_t> birth_year;
    Race race = Race::Humano;
    int32_t all_time_peak = 0;
    std::vector<Race> races_unlocked;
    std::optional<ClanEmblem> clan;
    uint32_t pending_crates = 0;
    friend bool operator==(const Account&, const Account&) = default;
};

// The sign-up's answer. The token is the account's bearer token: it is never logged.
struct AuthResponse {
    std::string token;
    Account account;
    friend bool operator==(const AuthResponse&, const AuthResponse&) = default;
};

// The code check's answer, told apart by the key "status".
struct VerifyResponse {
    struct LoggedIn {
        std::string token;
        Account account;
        friend bool operator==(const LoggedIn&, const LoggedIn&) = default;
    };
    struct NeedNick {
        std::string ticket;  // sent back by the sign-up
        friend bool operator==(const NeedNick&, const NeedNick&) = default;
    };
    std::variant<LoggedIn, NeedNick> status;
    friend bool operator==(const VerifyResponse&, const VerifyResponse&) = default;
};

DUNAVREL_API_READER(Account);
DUNAVREL_API_READER(AuthResponse);
DUNAVREL_API_READER(VerifyResponse);

}  // namespace dunavrel_client::api
