// The fields of the account records, and the code check's answer told apart by its "status".
#include "client/src/link/api/account.hpp"

namespace dunavrel_client::api {

namespace {

// Describes the account records as tables that tie JSON keys to members, for the shared record
// reader to fill. Account and AuthResponse each have one table. VerifyResponse takes one of two
// shapes, so its reader first finds the tag in "status" and then reads the fields of the matching
// variant.
constexpr FieldSpec ACCOUNT[] = {
    field<&Account::id>("id"),
    field<&Account::nick>("nick"),
    field<&Account::email>("email"),
    field<&Account::season>("season"),
    field<&Account::modes>("modes"),
    field<&Account::total>("total"),
    field<&Account::total_position>("total_position", Need::ObjectOnly),
    field<&Account::nick_change_at>("nick_change_at", Need::ObjectOnly),
    field<&Account::coins>("coins", Need::Defaulted),
    field<&Account::skin>("skin", Need::Defaulted),
    field<&Account::diamonds>("diamonds", Need::Defaulted),
    field<&Account::dynamite>("dynamite", Need::Defaulted),
    field<&Account::celebration>("celebration", Need::Defaulted),
    field<&Account::frame>("frame", Need::Defaulted),
    field<&Account::tombstone>("tombstone", Need::Defaulted),
    field<&Account::emotes>("emotes", Need::Defaulted),
    field<&Account::birth_year>("birth_year", Need::Defaulted),
    field<&Account::race>("race", Need::Defaulted),
    field<&Account::all_time_peak>("all_time_peak", Need::Defaulted),
    field<&Account::races_unlocked>("races_unlocked", Need::Defaulted),
    field<&Account::clan>("clan", Need::Defaulted),
    field<&Account::pending_crates>("pending_crates", Need::Defaulted),
};

constexpr FieldSpec AUTH_RESPONSE[] = {
    field<&AuthResponse::token>("token"),
    field<&AuthResponse::account>("account"),
};

// The order sets the tag number tested in the reader: "logged_in" is 0 and "need_nick" is 1. A
// status added here needs a branch of its own there, or it would be read as NeedNick.
constexpr std::string_view VERIFY_STATUSES[] = {"logged_in", "need_nick"};

constexpr FieldSpec LOGGED_IN[] = {
    field<&VerifyResponse::LoggedIn::token>("token"),
    field<&VerifyResponse::LoggedIn::account>("account"),
};
constexpr FieldSpec NEED_NICK[] = {
    field<&VerifyResponse::NeedNick::ticket>("ticket"),
};
constexpr RecordSpec LOGGED_IN_SPEC{"struct variant VerifyResponse::LoggedIn", LOGGED_IN};
constexpr RecordSpec NEED_NICK_SPEC{"struct variant VerifyResponse::NeedNick", NEED_NICK};

}  // namespace

DUNAVREL_API_RECORD(Account, ACCOUNT)
DUNAVREL_API_RECORD(AuthResponse, AUTH_RESPONSE)

bool ValueIo<VerifyResponse>::read(JsonReader& r, VerifyResponse& out) {
    Tagged tagged;
    // When the tag cannot be read, the function returns before it writes to out, so the caller's
    // value stays as it was.
    if (!read_tagged(r, "status", "internally tagged enum VerifyResponse", VERIFY_STATUSES,
                     tagged)) {
        return false;
    }
    // emplace switches out.status to the new variant before its fields are read. If read_variant
    // then fails, the former value is already gone, so out must not be used after a false result.
    if (tagged.tag == 0) {
        return read_variant(r, tagged, &out.status.emplace<VerifyResponse::LoggedIn>(),
                            LOGGED_IN_SPEC);
    }
    return read_variant(r, tagged, &out.status.emplace<VerifyResponse::NeedNick>(), NEED_NICK_SPEC);
}

}  // namespace dunavrel_client::api
