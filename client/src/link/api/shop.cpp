// The fields of the shop records, and the check of a payment page's address.
#include "client/src/link/api/shop.hpp"

namespace dunavrel_client::api {

namespace {

// Row order is part of the format: read_record fills the array form by position. Three elements
// pass and leave `full` as it was, two fail because `price` is required.
constexpr FieldSpec OFFER[] = {
    field<&Offer::key>("key"),
    field<&Offer::currency>("currency"),
    field<&Offer::price>("price"),
    field<&Offer::full>("full", Need::Defaulted),
};

constexpr FieldSpec ADS_VIEW[] = {
    field<&AdsView::enabled>("enabled"),
    field<&AdsView::left>("left"),
    field<&AdsView::coins>("coins"),
};

constexpr FieldSpec PACK_VIEW[] = {
    field<&PackView::key>("key"),
    field<&PackView::diamonds>("diamonds"),
    field<&PackView::amount>("amount"),
    field<&PackView::currency>("currency"),
    field<&PackView::bonus>("bonus", Need::Defaulted),
    field<&PackView::once>("once", Need::Defaulted),
};

constexpr FieldSpec MONTH_LIMIT[] = {
    field<&MonthLimit::cents>("cents"),
    field<&MonthLimit::left>("left"),
};

// A defaulted key that is absent leaves the member untouched, so a fresh PacksView keeps `web`
// true while `test` and `play` stay false.
constexpr FieldSpec PACKS_VIEW[] = {
    field<&PacksView::enabled>("enabled"),
    field<&PacksView::packs>("packs"),
    field<&PacksView::test>("test", Need::Defaulted),
    field<&PacksView::web>("web", Need::Defaulted),
    field<&PacksView::play>("play", Need::Defaulted),
    field<&PacksView::limit>("limit", Need::Defaulted),
    field<&PacksView::birth_year_needed>("birth_year_needed", Need::Defaulted),
};

constexpr FieldSpec CHECKOUT_RESPONSE[] = {
    field<&CheckoutResponse::order>("order"),
    field<&CheckoutResponse::url>("url"),
};

}  // namespace

DUNAVREL_API_RECORD(Offer, OFFER)
DUNAVREL_API_RECORD(AdsView, ADS_VIEW)
DUNAVREL_API_RECORD(PackView, PACK_VIEW)
DUNAVREL_API_RECORD(MonthLimit, MONTH_LIMIT)
DUNAVREL_API_RECORD(PacksView, PACKS_VIEW)
DUNAVREL_API_RECORD(CheckoutResponse, CHECKOUT_RESPONSE)

bool checkout_url_allowed(std::string_view url) {
    constexpr std::string_view SCHEME = "https://";
    // The prefix match is case-sensitive, and exactly 2048 bytes still pass.
    if (url.size() > CHECKOUT_URL_MAX_BYTES || !url.starts_with(SCHEME)) return false;
    // Where char is signed, bytes above 127 are negative and fail the first comparison; where it
    // is unsigned, they fail the second.
    for (const char c : url) {
        // Printable ASCII without the space: a control, a space or a non-ASCII byte refuses.
        if (c <= ' ' || c > '~') return false;
    }
    const std::string_view rest = url.substr(SCHEME.size());
    // With no delimiter, find_first_of gives npos and the whole rest is taken. For "host:443/a@b"
    // the authority is "host:443", so an '@' in the path does not refuse.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // A user part ("user:pass@host") could dress one host up as another.
    if (authority.find('@') != std::string_view::npos) return false;
    // Cuts the port: "host:443" leaves "host", a name without a colon stays whole, and ":443"
    // leaves nothing and is refused.
    const std::string_view host = authority.substr(0, authority.rfind(':'));
    return !host.empty();
}

}  // namespace dunavrel_client::api
