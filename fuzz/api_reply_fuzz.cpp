// The HTTP API's reply reader and body writer: every record and list reader takes any bytes
// without a crash; a body that reads reads again to the same record; a failure is one line
// ending in its position; no failure text holds the contents of a string it met; and a request
// body that reads is written as bytes that read back to it and write the same again.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/api_reply_checks.hpp"
#include "fuzz/check.hpp"

namespace {

using namespace dunavrel_fuzz::api_reply;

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

namespace dunavrel_fuzz::api_reply {

void check_request_bodies(std::string_view body) {
    check_bodies<CodeRequest, VerifyRequest, SignupRequest, BirthYearRequest, NickRequest,
                 EmailRequest, LogoutRequest, DeleteAccountRequest, BuyRequest, GiftRequest,
                 EquipRequest, ExchangeRequest, CheckoutRequest, CreateClanRequest,
                 ClanSettingsRequest, TrophyClaimRequest, ClaimedNode, CampaignClaimRequest,
                 PublishLevelRequest, UpdateLevelRequest, PlayResultRequest, VoteRequest,
                 ReportRequest>(body);
}

}  // namespace dunavrel_fuzz::api_reply

// The readers are checked in three more files, each compiled by itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body = dunavrel_fuzz::text_of(data, size);
    check_account_readers(body);
    check_progress_readers(body);
    check_shop_readers(body);
    check_request_bodies(body);
    check_contents_kept_out(body);
    return 0;
}
