// Reading a reply by its kind: a success status gives the kind's record (or `Done` without
// looking at the body), a failure status the refusal the body names.
#include "client/src/link/api/parse.hpp"

#include "client/src/link/api/reply.hpp"

namespace dunavrel_client::api {

// Turns one HTTP reply into an ApiResult, choosing the record by the request's kind.
// parse_api_response splits on the status: a success goes through read_success to read_as, which
// parses the body into the payload type of the chosen variant. A refusal is tried as a list of map
// problems for some kinds, then as an ApiError, and last falls back to the bare status. No state
// is kept between calls, so a result depends on the three arguments. A default-made result holds
// Done, the variant's first alternative, and so counts as a success until something is assigned to
// it.
ApiResult::ApiResult() = default;
// The body of this template is visible in this file alone, so other files link against the
// explicit instantiations below. in_place_type names the alternative outright, which leaves no
// overload choice to the variant.
template <class V>
    requires(dunavrel_core::IS_ALTERNATIVE<V, ApiResult::Value>)
ApiResult::ApiResult(V v) : value(std::in_place_type<V>, std::move(v)) {}
ApiResult::ApiResult(const ApiResult& other) = default;
ApiResult::ApiResult(ApiResult&& other) noexcept = default;
ApiResult& ApiResult::operator=(const ApiResult& other) = default;
ApiResult& ApiResult::operator=(ApiResult&& other) noexcept = default;
ApiResult::~ApiResult() = default;
// Variants compare by held alternative first and by content second, so two results with equal
// payloads but different reply types are unequal.
bool operator==(const ApiResult&, const ApiResult&) = default;

// The result of each kind, made here once for every file that makes one.
template ApiResult::ApiResult(ApiResult::Done);
// A new alternative in ApiResult::Value needs its own line in this list; without it, a file that
// builds a result from that type compiles but fails to link.
template ApiResult::ApiResult(ApiResult::VerifyReply);
template ApiResult::ApiResult(ApiResult::AuthReply);
template ApiResult::ApiResult(ApiResult::AccountReply);
template ApiResult::ApiResult(ApiResult::LeaderboardReply);
template ApiResult::ApiResult(ApiResult::ProfileReply);
template ApiResult::ApiResult(ApiResult::SeasonsReply);
template ApiResult::ApiResult(ApiResult::FriendsReply);
template ApiResult::ApiResult(ApiResult::FriendAddedReply);
template ApiResult::ApiResult(ApiResult::ShopReply);
template ApiResult::ApiResult(ApiResult::PacksReply);
template ApiResult::ApiResult(ApiResult::AdsReply);
template ApiResult::ApiResult(ApiResult::ClanReply);
template ApiResult::ApiResult(ApiResult::ClanSearchReply);
template ApiResult::ApiResult(ApiResult::CheckoutReply);
template ApiResult::ApiResult(ApiResult::PassReply);
template ApiResult::ApiResult(ApiResult::CampaignClaimReply);
template ApiResult::ApiResult(ApiResult::TrophyRoadReply);
template ApiResult::ApiResult(ApiResult::TrophyClaimReply);
template ApiResult::ApiResult(ApiResult::CratesReply);
template ApiResult::ApiResult(ApiResult::CrateOpenedReply);
template ApiResult::ApiResult(ApiResult::LevelsReply);
template ApiResult::ApiResult(ApiResult::LevelReply);
template ApiResult::ApiResult(ApiResult::PublishedReply);
template ApiResult::ApiResult(ApiResult::MyLevelsReply);
template ApiResult::ApiResult(ApiResult::Failed);

// The move operations above are declared noexcept, so an exception from an alternative's move
// would end the program through std::terminate. This turns such an alternative into a build error.
static_assert(std::is_nothrow_move_constructible_v<ApiResult::Value> &&
              std::is_nothrow_move_assignable_v<ApiResult::Value>);

namespace {

using Result = ApiResult;

// V is one of the Of<T, N> replies, and T is taken from its value member: for LeaderboardReply, T
// is LeaderboardPage. Done has no value member and cannot be used here.
template <class V>
ApiResult read_as(std::string_view body) {
    using T = decltype(V::value);
    auto read = read_reply_body<T>(body);
    // A success reply can still end as a failure: when the body does not read, the caller gets
    // HttpStatus with the status held in the reader's error, not a partly filled record.
    if (!read) return failed({ApiFailure::HttpStatus{read.error().status}});
    // The inner braces build the reply type around the moved record, and the outer ones call the
    // converting constructor of ApiResult.
    return {V{std::move(*read)}};
}

// The switch has no default label, so a compiler with switch warnings on can point out an ApiKind
// that was added without a case. The exact status is not passed in; 200 and 204 are handled alike.
ApiResult read_success(ApiKind kind, std::string_view body) {
    switch (kind) {
        case ApiKind::RequestSignInCode:
        case ApiKind::ChangeEmail:
        case ApiKind::SignOut:
        case ApiKind::ResendSignInCode:
        case ApiKind::DeleteAccount:
        case ApiKind::AcceptFriend:
        case ApiKind::RemoveFriend:
        case ApiKind::DeleteLevel:
        case ApiKind::RecordLevelPlay:
        case ApiKind::ReportLevel:
            // The body is ignored for these kinds, so an empty or unexpected one cannot turn a
            // success into a failure.
            return {Result::Done{}};
        case ApiKind::VerifySignInCode:
            return read_as<Result::VerifyReply>(body);
        case ApiKind::SignUp:
            return read_as<Result::AuthReply>(body);
        case ApiKind::SetBirthYear:
        case ApiKind::GetAccount:
        case ApiKind::ChangeNick:
        case ApiKind::VerifyEmailChange:
            return read_as<Result::AccountReply>(body);
        case ApiKind::GetLeaderboard:
            return read_as<Result::LeaderboardReply>(body);
        case ApiKind::GetProfile:
            return read_as<Result::ProfileReply>(body);
        case ApiKind::GetSeasons:
            return read_as<Result::SeasonsReply>(body);
        case ApiKind::GetFriends:
            return read_as<Result::FriendsReply>(body);
        case ApiKind::SendFriendRequest:
            return read_as<Result::FriendAddedReply>(body);
        case ApiKind::GetShop:
        case ApiKind::BuyItem:
        case ApiKind::GiftItem:
        case ApiKind::EquipItem:
        case ApiKind::ExchangeDiamonds:
            // Buying, gifting, equipping and exchanging are read as the same full ShopView that
            // GetShop gives, so one record type serves the whole group.
            return read_as<Result::ShopReply>(body);
        case ApiKind::GetDiamondPacks:
            return read_as<Result::PacksReply>(body);
        case ApiKind::GetAds:
            return read_as<Result::AdsReply>(body);
        case ApiKind::GetClan:
        case ApiKind::CreateClan:
        case ApiKind::JoinClan:
        case ApiKind::CancelClanRequest:
        case ApiKind::LeaveClan:
        case ApiKind::AcceptClanMember:
        case ApiKind::RemoveClanMember:
        case ApiKind::SetClanOpen:
            // Clan actions share the reply of GetClan. The result alone does not tell a join from
            // a leave; the caller has to keep the request's kind.
            return read_as<Result::ClanReply>(body);
        case ApiKind::SearchClans:
            return read_as<Result::ClanSearchReply>(body);
        case ApiKind::StartCheckout:
            return read_as<Result::CheckoutReply>(body);
        case ApiKind::GetPass:
        case ApiKind::BuyPass:
            return read_as<Result::PassReply>(body);
        case ApiKind::ClaimCampaignRewards:
            return read_as<Result::CampaignClaimReply>(body);
        case ApiKind::GetTrophyRoad:
            return read_as<Result::TrophyRoadReply>(body);
        case ApiKind::ClaimTrophyMilestone:
            return read_as<Result::TrophyClaimReply>(body);
        case ApiKind::GetCrates:
            return read_as<Result::CratesReply>(body);
        case ApiKind::OpenCrate:
            return read_as<Result::CrateOpenedReply>(body);
        case ApiKind::ListLevels:
            return read_as<Result::LevelsReply>(body);
        case ApiKind::GetLevel:
        case ApiKind::VoteLevel:
            return read_as<Result::LevelReply>(body);
        case ApiKind::PublishLevel:
        case ApiKind::UpdateLevel:
            return read_as<Result::PublishedReply>(body);
        case ApiKind::GetMyLevels:
            return read_as<Result::MyLevelsReply>(body);
    }
    // Reached only when kind matches no case above, such as an integer cast to ApiKind. The real
    // status is unknown here, so 200 stands for a success that could not be read.
    return failed({ApiFailure::HttpStatus{200}});
}

// The kinds whose refusals may list problems; a report refused as already made is one of them.
bool is_map_kind(ApiKind kind) {
    // RecordLevelPlay and ReportLevel give a plain Done on success, yet their refusals may carry
    // problems. DeleteLevel is not in this list, so its refusals go straight to the ApiError
    // reading.
    return kind == ApiKind::PublishLevel || kind == ApiKind::UpdateLevel ||
           kind == ApiKind::RecordLevelPlay || kind == ApiKind::VoteLevel ||
           kind == ApiKind::ReportLevel;
}

}  // namespace

ApiResult failed(ApiFailure failure) {
    return {Result::Failed{std::move(failure)}};
}

bool is_success_status(uint16_t status) {
    // One comparison tests both ends of the range, because the cast wraps values below 200 to
    // large ones: 204 gives 4 and passes, 300 gives 100 and fails, 199 gives 65535 and fails, and
    // status 0 gives 65336 and fails.
    return static_cast<uint16_t>(status - 200) < 100;
}

ApiResult parse_api_response(ApiKind kind, uint16_t status, std::string_view body) {
    if (is_success_status(status)) return read_success(kind, body);
    // Refusals are not logged: the screens word them.
    if (is_map_kind(kind)) {
        // The more specific shape is tried first. A body that does not read as LevelProblems is
        // not an error yet: it falls through and is read again from the start as an ApiError.
        auto problems = read_body<LevelProblems>(body);
        if (problems)
            return failed({ApiFailure::MapProblems{status, std::move(problems->problemas)}});
    }
    auto error = read_body<ApiError>(body);
    if (error) return failed({ApiFailure::Rejected{status, *error}});
    // Keeps the real status when the body has neither shape, for instance a 502 whose body is an
    // HTML page from a proxy.
    return failed({ApiFailure::HttpStatus{status}});
}

// Here rather than inline in the header: its look-up into the variant of fifty results would
// otherwise be made again in every file that includes the API's header.
const ApiFailure* ApiResult::failure() const {
    // The pointer leads into this result, so it is valid only while the result lives and is not
    // assigned to. It is null for every alternative but Failed, which makes it the test for
    // success too.
    const Failed* f = as<Failed>();
    return f != nullptr ? &f->value : nullptr;
}

}  // namespace dunavrel_client::api
