// The API reply fuzz target: the readers of votes, the shop's offers and packs, and the
// enumerations.
#include "fuzz/api_reply_checks.hpp"

namespace dunavrel_fuzz::api_reply {

void check_shop_readers(std::string_view body) {
    check_readers<VoteRequest, Offer, AdsView, PacksView, PackView, MonthLimit, CheckoutResponse>(
        body);
    check_readers<ApiErrorCode, CrateTier, Race, Mode, Currency, TrophyScope, MissionPeriod,
                  CosmeticKind, CampaignEnding>(body);
}

}  // namespace dunavrel_fuzz::api_reply
