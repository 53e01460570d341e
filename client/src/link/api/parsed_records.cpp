// The fields of the records the reply parser reads itself, in their declared order.
#include "client/src/link/api/parsed_records.hpp"

namespace dunavrel_client::api {
namespace {

// Ties JSON field names to the members of the shop, clan and refusal records. Each table lists a
// record's members with the name to look for and, where given, how strongly the field is needed.
// The macros at the end join each table to its record, which gives the reply parser its readers.
constexpr FieldSpec SHOP_VIEW[] = {
    field<&ShopView::coins>("coins"),
    field<&ShopView::diamonds>("diamonds", Need::Defaulted),
    field<&ShopView::owned>("owned"),
    field<&ShopView::equipped>("equipped", Need::Defaulted),
    field<&ShopView::dynamite>("dynamite", Need::Defaulted),
    field<&ShopView::celebration>("celebration", Need::Defaulted),
    field<&ShopView::frame>("frame", Need::Defaulted),
    field<&ShopView::tombstone>("tombstone", Need::Defaulted),
    field<&ShopView::emotes>("emotes", Need::Defaulted),
    field<&ShopView::disabled>("disabled"),
    field<&ShopView::offers>("offers", Need::Defaulted),
    field<&ShopView::prices_change_at>("prices_change_at", Need::Defaulted),
    field<&ShopView::offers_end_at>("offers_end_at", Need::Defaulted),
    field<&ShopView::gifts_left>("gifts_left", Need::Defaulted),
    field<&ShopView::race>("race", Need::Defaulted),
    field<&ShopView::races_unlocked>("races_unlocked", Need::Defaulted),
};

constexpr FieldSpec CLAN_BRIEF[] = {
    field<&ClanBrief::id>("id"),     field<&ClanBrief::name>("name"),
    field<&ClanBrief::icon>("icon"), field<&ClanBrief::color>("color"),
    field<&ClanBrief::open>("open"), field<&ClanBrief::members>("members"),
};

// All three fields are marked Defaulted, unlike those of CLAN_BRIEF: a player with no clan, no
// requests and no waiting time is an ordinary case.
constexpr FieldSpec MY_CLAN[] = {
    field<&MyClan::clan>("clan", Need::Defaulted),
    field<&MyClan::requests>("requests", Need::Defaulted),
    field<&MyClan::wait_until>("wait_until", Need::Defaulted),
};

// When a refusal body does not read by this table, parse_api_response reports the bare HTTP status
// instead.
constexpr FieldSpec API_ERROR[] = {
    field<&ApiError::error>("error"),
    field<&ApiError::retry_after>("retry_after", Need::Defaulted),
    field<&ApiError::attempts_left>("attempts_left", Need::Defaulted),
    field<&ApiError::until>("until", Need::Defaulted),
};

}  // namespace

// A member added to a struct also needs a row in its table, since nothing else here links it to a
// JSON name.
DUNAVREL_API_RECORD(ShopView, SHOP_VIEW)
DUNAVREL_API_RECORD(ClanBrief, CLAN_BRIEF)
DUNAVREL_API_RECORD(MyClan, MY_CLAN)
DUNAVREL_API_RECORD(ApiError, API_ERROR)

}  // namespace dunavrel_client::api
