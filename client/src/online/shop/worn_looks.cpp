// The worn looks kept in the settings, the account's looks, races and balance taken over, and
// the rewarded advertisement's request.
#include <algorithm>
#include <utility>

#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/online/shop/steps.hpp"

namespace dunavrel_client::shop {

namespace engine = dunavrel_engine;

void store_worn_looks(engine::World& world, dunavrel_protocol::Looks looks) {
    if (inputs::settings_of(world).looks == looks) return;  // the file stays as it is
    inputs::settings_mut(world)->looks = std::move(looks);
}

void sync_looks_from_account(engine::World& world, const api::Account& account) {
    store_worn_looks(world, looks_from_account(account));
    add_unlocked_races(world, account.races_unlocked);
    OnlineUi& online = inputs::online_ui(world);
    if (!online.shop_view) return;
    api::ShopView& view = *online.shop_view;
    view.coins = account.coins;
    view.diamonds = account.diamonds;
    const api::Race race = view.race;  // the worn items and taunts follow, the race stays
    copy_looks_into_view(view, looks_from_account(account));
    view.race = race;
    view.races_unlocked = account.races_unlocked;
}

void request_rewarded_ad(engine::World& world) {
    constexpr uint8_t IDLE = 2;
    constexpr uint8_t REQUESTED = 3;
    OnlineUi& online = inputs::online_ui(world);
    // Without an account record there is no one to pay: the request would go unanswered.
    if (!online.account) return;
    online_ui::RewardedAd& ad = online.rewarded;
    if (ad.byte == 1 && ad.choice.value_or(0) > 0 && ad.state == IDLE) ad.state = REQUESTED;
}

}  // namespace dunavrel_client::shop
