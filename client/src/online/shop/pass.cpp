// The replies of the season pass and of its paid track's purchase.
#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/online/shop/steps.hpp"

namespace dunavrel_client::shop {

namespace engine = dunavrel_engine;
using K = api::ApiKind;
using R = api::ApiResult;

namespace {

// The sound of a bought paid track.

}  // namespace

// Sums up what the purchase pays out at once: paid rewards up to the player's level. At level 5,
// rewards of 100 coins at level 3 and 50 at level 5 give 150, while a look at level 8 is left out.
// For a season other than the built-in track's the rewards are unknown here, so only the unlock
// text is returned.
std::string paid_track_notice(Lang lang, const api::PassView& pass) {
    if (pass.season != season_pass::TRACK_SEASON) return paid_track_text(lang, 0, 0, {});
    uint32_t coins = 0;
    uint32_t diamonds = 0;
    std::vector<std::string> labels;
    for (const season_pass::PassReward& r : season_pass::season_pass_track().paid) {
        if (r.level > pass.level) continue;
        switch (r.kind) {
            case season_pass::RewardKind::Coins:
                coins += r.amount;
                break;
            case season_pass::RewardKind::Diamonds:
                diamonds += r.amount;
                break;
            case season_pass::RewardKind::Look:
                labels.push_back(cosmetic_label(lang, r.look));
                break;
        }
    }
    return paid_track_text(lang, coins, diamonds, labels);
}

// Handles replies both to loading the pass and to buying its paid track. Each has its own pending
// number, and a reply that does not match it changes nothing.
void apply_pass_reply(engine::World& world, const api::ApiEvent& event) {
    const K kind = event.request.kind();
    online_ui::PassUi& pass = inputs::online_ui(world).shop.pass;
    if (kind == K::GetPass) {
        // A reply to an older request is dropped before loading is cleared, so the newer request
        // still counts as running.
        if (event.number != pass.req) return;
        pass.loading = false;
    } else {
        // Also drops the reply when no purchase is pending, since an empty optional equals no
        // number.
        if (pass.buying != event.number) return;
        pass.buying.reset();
    }
    const Lang lang = inputs::lang_of(world);
    const float now = inputs::now(world);
    if (const auto* reply = event.result.as<R::PassReply>()) {
        const api::PassView& view = reply->value;
        OnlineUi& online = inputs::online_ui(world);
        // The reply carries fresh balances. Both copies are updated so that the shop and the
        // account show the same amounts, and either may be absent.
        if (online.shop_view) {
            online.shop_view->coins = view.coins;
            online.shop_view->diamonds = view.diamonds;
        }
        if (online.account) {
            online.account->coins = view.coins;
            online.account->diamonds = view.diamonds;
        }
        online_ui::PassUi& p = online.shop.pass;
        p.unavailable = false;
        p.failed = false;
        // Records the time of this answer, in seconds of the frame clock, as the age of the pass
        // data.
        p.fetched = now;
        if (kind == K::BuyPass) {
            p.confirm.reset();
            online.shop.notice =
                online_ui::ShopNotice{paid_track_notice(lang, view), online_ui::SHOP_SUCCESS};
        }
        p.view = view;
        if (kind == K::BuyPass) {
            // The pass reply updates only the balances here, so the shop is asked again for the
            // rest of its view, such as the items owned.
            request_shop(world);
            inputs::play_sfx(world, audio::MENU_CONFIRM);
        }
        return;
    }
    const api::ApiFailure* failure = event.result.failure();
    if (failure == nullptr) return;
    const api::ApiError* error = server_error(*failure);
    // This error counts as an answer and not as a failed load: the old view goes, failed is
    // cleared and the time is stamped as on success. It applies to a purchase too, which then
    // shows no error notice.
    if (error != nullptr && error->error == api::ApiErrorCode::PassUnavailable) {
        pass.view.reset();
        pass.unavailable = true;
        pass.failed = false;
        pass.confirm.reset();
        pass.fetched = now;
        return;
    }
    // Any other failure closes the purchase question, whichever request it came from.
    pass.confirm.reset();
    if (kind == K::BuyPass) {
        inputs::online_ui(world).shop.notice =
            online_ui::ShopNotice{online_ui::api_error_text(lang, *failure), online_ui::SHOP_ERROR};
        // After a failed purchase the pass and the shop are both requested again, so the screen
        // follows the server's state and not a guess.
        season_pass::refresh_pass(world);
        request_shop(world);
    } else if (!pass.view) {
        // A failed reload is marked only when there is no pass to show; an earlier view stays on
        // screen untouched.
        pass.failed = true;
    }
}

}  // namespace dunavrel_client::shop
