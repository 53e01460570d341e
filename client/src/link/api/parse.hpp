// The typed result of one call, and the reading of a reply into it by the request's kind:
// which status is a success, which record each kind gives, what a failure carries.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "client/src/link/api/account.hpp"
#include "client/src/link/api/levels.hpp"
#include "client/src/link/api/parsed_records.hpp"
#include "client/src/link/api/progress.hpp"
#include "client/src/link/api/ranking.hpp"
#include "client/src/link/api/request.hpp"
#include "client/src/link/api/shop.hpp"
#include "client/src/link/api/social.hpp"
#include "core/src/state/variant_kinds.hpp"

namespace dunavrel_client::api {

// Why a call gave no reply record.
struct ApiFailure {
    // No HTTP reply at all.
    struct Transport {
        friend bool operator==(const Transport&, const Transport&) = default;
    };
    // A reply with nothing better than its status; 200 when a success body did not read.
    struct HttpStatus {
        uint16_t status = 0;
        friend bool operator==(const HttpStatus&, const HttpStatus&) = default;
    };
    // The server refused and said why. Answered here for a kind that needs an account while
    // nobody is signed in, with status 0, which no reader uses.
    struct Rejected {
        uint16_t status = 0;
        ApiError error;
        friend bool operator==(const Rejected&, const Rejected&) = default;
    };
    // A map refused with its problems.
    struct MapProblems {
        uint16_t status = 0;
        std::vector<LevelProblem> problems;
        friend bool operator==(const MapProblems&, const MapProblems&) = default;
    };
    std::variant<Transport, HttpStatus, Rejected, MapProblems> kind;
    friend bool operator==(const ApiFailure&, const ApiFailure&) = default;
};

// One call's result: the kind's reply record, or a failure. Several kinds share a variant; the
// request beside the result tells them apart.
struct ApiResult {
    struct Done {
        friend bool operator==(const Done&, const Done&) = default;
    };
    template <class T, int N>
    struct Of {
        T value;
        friend bool operator==(const Of&, const Of&) = default;
    };
    using VerifyReply = Of<VerifyResponse, 1>;
    using AuthReply = Of<AuthResponse, 2>;
    using AccountReply = Of<Account, 3>;
    using LeaderboardReply = Of<LeaderboardPage, 4>;
    using ProfileReply = Of<Profile, 5>;
    using SeasonsReply = Of<std::vector<SeasonInfo>, 6>;
    using FriendsReply = Of<FriendsView, 7>;
    using FriendAddedReply = Of<FriendAdded, 8>;
    using ShopReply = Of<ShopView, 9>;
    using PacksReply = Of<PacksView, 10>;
    using AdsReply = Of<AdsView, 11>;
    using ClanReply = Of<MyClan, 12>;
    using ClanSearchReply = Of<std::vector<ClanBrief>, 13>;
    using CheckoutReply = Of<CheckoutResponse, 14>;
    using PassReply = Of<PassView, 15>;
    using CampaignClaimReply = Of<ClaimResult, 16>;
    using TrophyRoadReply = Of<TrophyRoadView, 17>;
    using TrophyClaimReply = Of<ClaimTrophyResult, 18>;
    using CratesReply = Of<std::vector<CrateView>, 19>;
    using CrateOpenedReply = Of<OpenCrateResult, 20>;
    using LevelsReply = Of<LevelPage, 21>;
    using LevelReply = Of<LevelDetail, 22>;
    using PublishedReply = Of<Published, 23>;
    using MyLevelsReply = Of<MyLevels, 24>;
    using Failed = Of<ApiFailure, 25>;

    using Value =
        std::variant<Done, VerifyReply, AuthReply, AccountReply, LeaderboardReply, ProfileReply,
                     SeasonsReply, FriendsReply, FriendAddedReply, ShopReply, PacksReply, AdsReply,
                     ClanReply, ClanSearchReply, CheckoutReply, PassReply, CampaignClaimReply,
                     TrophyRoadReply, TrophyClaimReply, CratesReply, CrateOpenedReply, LevelsReply,
                     LevelReply, PublishedReply, MyLevelsReply, Failed>;
    Value value;

    // Made once, in parse.cpp, as the request's are: `Done` by default, or one of the results.
    ApiResult();
    template <class V>
        requires(dunavrel_core::IS_ALTERNATIVE<V, Value>)
    ApiResult(V v);  // NOLINT: a result is an ApiResult
    ApiResult(const ApiResult& other);
    ApiResult(ApiResult&& other) noexcept;
    ApiResult& operator=(const ApiResult& other);
    ApiResult& operator=(ApiResult&& other) noexcept;
    ~ApiResult();

    template <class V>
    [[nodiscard]] const V* as() const {
        return std::get_if<V>(&value);
    }
    // The failure, when the call failed.
    [[nodiscard]] const ApiFailure* failure() const;
    friend bool operator==(const ApiResult&, const ApiResult&);
};

inline constexpr size_t API_RESULT_VARIANTS = std::variant_size_v<ApiResult::Value>;

[[nodiscard]] ApiResult failed(ApiFailure failure);

// A status of 200-299 is a success.
[[nodiscard]] bool is_success_status(uint16_t status);

// The reply of one call read by its kind. Logs at info only a success body that does not read.
[[nodiscard]] ApiResult parse_api_response(ApiKind kind, uint16_t status, std::string_view body);

}  // namespace dunavrel_client::api
