// The HTTP API's reply reader and body writer: every record and list reader takes any bytes
// without a crash; a body that reads reads again to the same record; a failure is one line
// ending in its position; no failure text holds the contents of a string it met; and a request
// body that reads is written as bytes that read back to it and write the same again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/api/api.hpp"
#include "fuzz/check.hpp"

namespace {

using namespace dunavrel_client::api;

bool ends_with_position(std::string_view text) {
    const std::size_t at = text.rfind(" at line ");
    if (at == std::string_view::npos) return false;
    const std::size_t column = text.find(" column ", at);
    return column != std::string_view::npos && column + 8 < text.size();
}

template <class T>
void check_reader(std::string_view body) {
    const auto read = read_body<T>(body);
    if (read) {
        const auto again = read_body<T>(body);
        FUZZ_CHECK(again.has_value() && *again == *read, "a body reads the same twice");
        return;
    }
    const std::string& text = read.error();
    FUZZ_CHECK(ends_with_position(text), text);
    // An echoed name is cut to 64 bytes (six with its escape each); the rest is the reader's own
    // wording, the longest listing the 43 error codes.
    FUZZ_CHECK(text.size() < 64 * 6 + 1024, "a failure text stays short");
    for (const char c : text) {
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20, "no raw control in a failure text");
    }
}

template <class T>
void check_body(std::string_view body) {
    const auto read = read_body<T>(body);
    if (!read) return;
    const std::string written = write_body(*read);
    const auto again = read_body<T>(written);
    FUZZ_CHECK(again.has_value() && *again == *read, written);
    FUZZ_CHECK(write_body(*again) == written, "writing is a fixed point");
}

template <class... T>
void check_bodies(std::string_view body) {
    (check_body<T>(body), ...);
}

template <class... T>
void check_readers(std::string_view body) {
    (check_reader<T>(body), ...);
    (check_reader<std::vector<T>>(body), ...);
}

// The input as the contents of a string where a number is due: the failure names a string and
// nothing of what it held.
void check_contents_kept_out(std::string_view input) {
    for (const char c : input) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || u < 0x20 || u >= 0x80) return;
    }
    const std::string body = R"({"id":")" + std::string(input) + R"(","nick":"n"})";
    const auto read = read_body<FriendRequest>(body);
    FUZZ_CHECK(!read.has_value(), "a string is not an i64");
    const std::string expected =
        "invalid type: string, expected i64 at line 1 column " + std::to_string(input.size() + 8);
    FUZZ_CHECK(read.error() == expected, read.error());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body = dunavrel_fuzz::text_of(data, size);
    check_readers<Account, AuthResponse, VerifyResponse, SeasonInfo, ModeRating, Stats, PastBoard,
                  PastSeason, BoardRow, LeaderboardPage, Profile, FriendsView, Friend,
                  FriendRequest, FriendAdded, Presence, ClanView, ClanMember, ClanTierView,
                  ClanEmblem>(body);
    check_readers<OpenCrateResult, ClaimTrophyResult, ClaimResult, PassView, MissionView,
                  TrophyRoadView, MilestoneView, CrateView, MissionKind, LevelCard, LevelPage,
                  LevelDetail, MyLevel, MyLevels, Published, LevelProblem, LevelProblems, LevelRef,
                  VoteRequest, Offer, AdsView, PacksView, PackView, MonthLimit, CheckoutResponse>(
        body);
    check_readers<ApiErrorCode, CrateTier, Race, Mode, Currency, TrophyScope, MissionPeriod,
                  CosmeticKind, CampaignEnding>(body);
    check_bodies<CodeRequest, VerifyRequest, SignupRequest, BirthYearRequest, NickRequest,
                 EmailRequest, LogoutRequest, DeleteAccountRequest, BuyRequest, GiftRequest,
                 EquipRequest, ExchangeRequest, CheckoutRequest, CreateClanRequest,
                 ClanSettingsRequest, TrophyClaimRequest, ClaimedNode, CampaignClaimRequest,
                 PublishLevelRequest, UpdateLevelRequest, PlayResultRequest, VoteRequest,
                 ReportRequest>(body);
    check_contents_kept_out(body);
    return 0;
}
