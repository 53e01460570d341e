// The pass actions: the paid track's purchase, the pass's load and its reload when stale. Their
// in-flight marks are cleared by the online menu's reply handling, whatever the reply.
#include "client/src/online/season_pass/inputs.hpp"
#include "client/src/online/season_pass/season_pass.hpp"

namespace dunavrel_client::season_pass {

void buy_pass(dunavrel_engine::World& world) {
    const online_ui::OnlineUi& online = world.resource<online_ui::OnlineUi>();
    const online_ui::PassUi& pass = online.shop.pass;
    if (online.shop.shop_request || pass.buying || !pass.view || pass.view->premium) return;
    const uint64_t number = inputs::shop_api_request(world, api::ApiRequest::BuyPass{});
    online_ui::PassUi& now = inputs::online_mut(world)->shop.pass;
    now.confirm.reset();
    now.buying = number;
}

void refresh_pass(dunavrel_engine::World& world) {
    if (!inputs::settings_of(world).account_token) return;
    const uint64_t number = inputs::shop_api_request(world, api::ApiRequest::GetPass{});
    online_ui::PassUi& pass = inputs::online_mut(world)->shop.pass;
    pass.req = number;
    pass.loading = !pass.view.has_value();
}

void refresh_pass_if_stale(dunavrel_engine::World& world) {
    const float now = inputs::clock_secs(world);
    const online_ui::PassUi& pass = world.resource<online_ui::OnlineUi>().shop.pass;
    if (pass.loading) return;
    if (pass.fetched && now - *pass.fetched <= PASS_STALE_SECS) return;
    refresh_pass(world);
}

}  // namespace dunavrel_client::season_pass
