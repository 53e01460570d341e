/*
 * Builds a headless shop over the account rig and answers its requests by hand. Replies and
 * failures take one path into the shop's reply handler, and the readers give back the notice and
 * the last call for the checks.
 */
#include "client/tests/online/shop/shop_rig.hpp"

namespace dunavrel_client::shop::testing {

ShopRig::ShopRig() {
    // The shop pays for cleared campaign nodes, so its world needs the campaign's saves.
    rig.world().init_resource<campaign::Campaign>();
    rig.app.add_plugin(&plugin, "shop");
}

ClaimState& ShopRig::claims() {
    return *world().resource_mut<ClaimState>();
}

std::string ShopRig::notice() {
    return shop().notice ? shop().notice->text : std::string("(none)");
}

void ShopRig::reply(api::ApiRequest request, api::ApiResult result, uint64_t number) {
    // Calls the handler directly, without a frame, so a test can check the state right after it.
    apply_shop_reply(world(), api::ApiEvent{std::move(request), std::move(result), number});
}

void ShopRig::fail(api::ApiRequest request, api::ApiFailure failure, uint64_t number) {
    reply(std::move(request), api::failed(std::move(failure)), number);
}

std::string ShopRig::last_target() {
    const auto targets = rig.targets();
    return targets.empty() ? std::string("(none)") : targets.back();
}

std::string ShopRig::last_body() {
    // Empty both when no call was made and when the last call had no body.
    return rig.calls->empty() ? std::string() : rig.calls->back().body;
}

api::ApiResult shop_reply(api::ShopView view) {
    return api::ApiResult{api::ApiResult::ShopReply{std::move(view)}};
}

api::Offer offer_of(uint64_t row, uint32_t price, std::optional<uint32_t> full) {
    // `row` must be below the catalogue's count; it is not checked here.
    const dunavrel_protocol::CosmeticDef& def = dunavrel_protocol::COSMETICS[row];
    return api::Offer{std::string(def.id),
                      def.currency == dunavrel_protocol::DIAMONDS ? api::Currency::Diamonds
                                                                  : api::Currency::Coins,
                      price, full};
}

}  // namespace dunavrel_client::shop::testing
