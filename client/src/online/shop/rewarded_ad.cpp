// The rewarded advert's flow. Nothing here plays an advertisement: once signed in, the server's
// advert information is asked for; information that allows an advert makes it ready at once;
// an advert asked for (by the shop row or the results offer) goes straight to the server as a
// new information request, whose answer, the reward and the views left, is stored as it comes,
// and the shop view is fetched again so the balance shows what the server paid.
#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"

namespace dunavrel_client::shop {

namespace engine = dunavrel_engine;

namespace {

// The request states of `online_ui::RewardedAd::state`.
constexpr uint8_t ALLOWED = 1;  // information that allows an advert came
constexpr uint8_t READY = 2;    // idle: an advert can be offered
constexpr uint8_t ASKED = 3;    // an advert was asked for

// Seconds before a failed information request is sent again.
constexpr float INFO_BACK_OFF = 60.0f;

}  // namespace

void run_rewarded_ad(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (!inputs::settings_of(world).account_token) return;
    const OnlineUi& seen = std::as_const(world).resource<OnlineUi>();
    if (!seen.account) return;
    const online_ui::RewardedAd& ad = seen.rewarded;
    const AdvertFlow& flow = world.resource<AdvertFlow>();
    if (!ad.choice && ad.number == 0) {
        if (flow.next_try > inputs::now(world)) return;
        const uint64_t number = shop_api_request(world, api::ApiRequest::GetAds{});
        inputs::online_ui(world).rewarded.number = number;
    } else if (ad.state == ALLOWED) {
        inputs::online_ui(world).rewarded.state = READY;
    } else if (ad.state == ASKED && !flow.asked) {
        const uint64_t number = shop_api_request(world, api::ApiRequest::GetAds{});
        inputs::online_ui(world).rewarded.number = number;
        world.resource_mut<AdvertFlow>()->asked = number;
    }
}

void apply_advert_reply(engine::World& world, const api::ApiEvent& event) {
    const api::ApiFailure* failure = event.result.failure();
    online_ui::RewardedAd& ad = inputs::online_ui(world).rewarded;
    auto flow = world.resource_mut<AdvertFlow>();
    if (flow->asked == event.number) {
        flow->asked.reset();
        if (ad.state == ASKED) ad.state = READY;
        if (failure != nullptr) {
            inputs::shop_log()->warn("anúncio: o servidor não respondeu ao pedido");
            return;
        }
        inputs::shop_log()->info("anúncio: +{} moedas, restam {}", ad.value, ad.choice.value_or(0));
        return request_shop(world);
    }
    if (failure != nullptr && event.number == ad.number && !ad.choice) {
        ad.number = 0;
        flow->next_try = inputs::now(world) + INFO_BACK_OFF;
    }
}

}  // namespace dunavrel_client::shop
