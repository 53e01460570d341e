// The requests of the HTTP API: one call's record holding one kind with its parameters
// (`request_kinds.hpp`), the HTTP request record a call sends, and the building of that record
// (method, path and query, headers, JSON body).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "client/src/link/api/inputs.hpp"
#include "client/src/link/api/request_kinds.hpp"
#include "core/src/state/variant_kinds.hpp"

namespace dunavrel_client::api {

using texts::Language;

// Whether a kind sends the account's token.
enum class TokenRule : uint8_t { Never = 0, Optional, Required };
[[nodiscard]] TokenRule token_rule(ApiKind kind);

// One call of the API: its kind and that kind's parameters, owned by the value, which comes
// back unchanged with the call's result.
struct ApiRequest {
    using RequestSignInCode = kinds::RequestSignInCode;
    using VerifySignInCode = kinds::VerifySignInCode;
    using SignUp = kinds::SignUp;
    using SetBirthYear = kinds::SetBirthYear;
    using GetAccount = kinds::GetAccount;
    using ChangeNick = kinds::ChangeNick;
    using ChangeEmail = kinds::ChangeEmail;
    using VerifyEmailChange = kinds::VerifyEmailChange;
    using SignOut = kinds::SignOut;
    using ResendSignInCode = kinds::ResendSignInCode;
    using DeleteAccount = kinds::DeleteAccount;
    using GetLeaderboard = kinds::GetLeaderboard;
    using GetProfile = kinds::GetProfile;
    using GetSeasons = kinds::GetSeasons;
    using GetFriends = kinds::GetFriends;
    using SendFriendRequest = kinds::SendFriendRequest;
    using AcceptFriend = kinds::AcceptFriend;
    using RemoveFriend = kinds::RemoveFriend;
    using GetShop = kinds::GetShop;
    using BuyItem = kinds::BuyItem;
    using GiftItem = kinds::GiftItem;
    using EquipItem = kinds::EquipItem;
    using ExchangeDiamonds = kinds::ExchangeDiamonds;
    using GetDiamondPacks = kinds::GetDiamondPacks;
    using GetAds = kinds::GetAds;
    using GetClan = kinds::GetClan;
    using CreateClan = kinds::CreateClan;
    using SearchClans = kinds::SearchClans;
    using JoinClan = kinds::JoinClan;
    using CancelClanRequest = kinds::CancelClanRequest;
    using LeaveClan = kinds::LeaveClan;
    using AcceptClanMember = kinds::AcceptClanMember;
    using RemoveClanMember = kinds::RemoveClanMember;
    using SetClanOpen = kinds::SetClanOpen;
    using StartCheckout = kinds::StartCheckout;
    using GetPass = kinds::GetPass;
    using BuyPass = kinds::BuyPass;
    using ClaimCampaignRewards = kinds::ClaimCampaignRewards;
    using GetTrophyRoad = kinds::GetTrophyRoad;
    using ClaimTrophyMilestone = kinds::ClaimTrophyMilestone;
    using GetCrates = kinds::GetCrates;
    using OpenCrate = kinds::OpenCrate;
    using ListLevels = kinds::ListLevels;
    using GetLevel = kinds::GetLevel;
    using PublishLevel = kinds::PublishLevel;
    using UpdateLevel = kinds::UpdateLevel;
    using DeleteLevel = kinds::DeleteLevel;
    using RecordLevelPlay = kinds::RecordLevelPlay;
    using VoteLevel = kinds::VoteLevel;
    using ReportLevel = kinds::ReportLevel;
    using GetMyLevels = kinds::GetMyLevels;

    using Kinds =
        std::variant<RequestSignInCode, VerifySignInCode, SignUp, SetBirthYear, GetAccount,
                     ChangeNick, ChangeEmail, VerifyEmailChange, SignOut, ResendSignInCode,
                     DeleteAccount, GetLeaderboard, GetProfile, GetSeasons, GetFriends,
                     SendFriendRequest, AcceptFriend, RemoveFriend, GetShop, BuyItem, GiftItem,
                     EquipItem, ExchangeDiamonds, GetDiamondPacks, GetAds, GetClan, CreateClan,
                     SearchClans, JoinClan, CancelClanRequest, LeaveClan, AcceptClanMember,
                     RemoveClanMember, SetClanOpen, StartCheckout, GetPass, BuyPass,
                     ClaimCampaignRewards, GetTrophyRoad, ClaimTrophyMilestone, GetCrates,
                     OpenCrate, ListLevels, GetLevel, PublishLevel, UpdateLevel, DeleteLevel,
                     RecordLevelPlay, VoteLevel, ReportLevel, GetMyLevels>;

    Kinds value;

    // The special members and the comparison are made once, in request.cpp, and so is the
    // request of each kind: a file that builds, copies or compares requests does not make the
    // variant's code of fifty kinds again.
    ApiRequest();
    template <class K>
        requires(dunavrel_core::IS_ALTERNATIVE<K, Kinds>)
    ApiRequest(K k);  // NOLINT: a kind is a request
    ApiRequest(const ApiRequest& other);
    ApiRequest(ApiRequest&& other) noexcept;
    ApiRequest& operator=(const ApiRequest& other);
    ApiRequest& operator=(ApiRequest&& other) noexcept;
    ~ApiRequest();

    [[nodiscard]] ApiKind kind() const;
    template <class K>
    [[nodiscard]] const K* as() const {
        return std::get_if<K>(&value);
    }
    friend bool operator==(const ApiRequest&, const ApiRequest&);
};

inline constexpr size_t API_KIND_COUNT = std::variant_size_v<ApiRequest::Kinds>;

// The name of a kind as the code calls it ("GetAccount").
[[nodiscard]] std::string_view kind_name(ApiKind kind);

enum class HttpMethod : uint8_t { Get = 0, Post, Put, Delete, Patch };
[[nodiscard]] std::string_view method_text(HttpMethod method);

inline constexpr std::chrono::milliseconds API_TIMEOUT{30000};

// What the HTTP client sends for one call.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  // in sending order
    std::string body;                                          // empty: none
    std::chrono::milliseconds timeout = API_TIMEOUT;
    friend bool operator==(const HttpRequest&, const HttpRequest&) = default;
};

// The record of a request against `base` ("https://host:port"), with the token where the
// kind's rule lets it go; none when the kind needs an account and there is no token.
[[nodiscard]] std::optional<HttpRequest> build_api_request(std::string_view base,
                                                           const std::optional<std::string>& token,
                                                           const ApiRequest& request);

// Every byte but A-Z, a-z, 0-9 and "-._~" as "%" and two upper-case hexadecimal digits.
[[nodiscard]] std::string percent_encode(std::string_view text);

// "" or "?" and the present fields' pairs, ordered by key, values percent-encoded.
[[nodiscard]] std::string build_level_query(const LevelQuery& query);

}  // namespace dunavrel_client::api
