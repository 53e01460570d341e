// The season pass's track and the replies of the pass and of its paid track's purchase.
#include <array>

#include "client/src/shop/inputs.hpp"
#include "client/src/shop/shop.hpp"
#include "client/src/shop/steps.hpp"

namespace dunavrel_client::shop {

namespace engine = dunavrel_engine;
using K = api::ApiKind;
using R = api::ApiResult;

namespace {

// Holds the rewards of the pass's two tracks and applies the server's replies about the pass. The
// tables are merged at compile time into one list of tier levels and summed at run time for the
// purchase notice. apply_pass_reply first matches a reply to the request noted in PassUi, then
// updates the view, balances, flags and notice in OnlineUi. A purchase, whether it succeeds or is
// refused for an ordinary reason, also asks for the shop again.
constexpr uint8_t COINS = 0;
constexpr uint8_t DIAMONDS = 1;
constexpr uint8_t ITEM = 2;
// The sound of a bought paid track.
constexpr uint16_t SOUND_CONFIRM = 18;

// Each row is level, kind, amount and item. Coins and diamonds use the amount and leave the item
// empty; an item has amount 0 and its id. Levels may not exceed 50, the last slot TIER_LEVELS can
// mark.
constexpr auto FREE_TRACK = std::to_array<PassReward>({
    {3, COINS, 150, {}},
    {5, DIAMONDS, 25, {}},
    {8, COINS, 150, {}},
    {12, COINS, 150, {}},
    {15, DIAMONDS, 25, {}},
    {18, COINS, 150, {}},
    {22, COINS, 150, {}},
    {25, DIAMONDS, 25, {}},
    {28, COINS, 150, {}},
    {30, ITEM, 0, "vagalume"},
    {33, COINS, 150, {}},
    {35, DIAMONDS, 25, {}},
    {38, COINS, 150, {}},
    {42, COINS, 150, {}},
    {45, DIAMONDS, 25, {}},
    {48, COINS, 150, {}},
    {50, DIAMONDS, 25, {}},
});
constexpr auto PAID_TRACK = std::to_array<PassReward>({
    {1, ITEM, 0, "escafandro"},
    {2, COINS, 250, {}},
    {4, COINS, 250, {}},
    {6, DIAMONDS, 25, {}},
    {8, COINS, 250, {}},
    {10, ITEM, 0, "moldura_kovarna"},
    {12, DIAMONDS, 25, {}},
    {14, COINS, 250, {}},
    {16, COINS, 250, {}},
    {18, DIAMONDS, 25, {}},
    {20, ITEM, 0, "dinamite_realeza"},
    {22, COINS, 250, {}},
    {24, DIAMONDS, 25, {}},
    {26, COINS, 250, {}},
    {28, COINS, 250, {}},
    {30, DIAMONDS, 25, {}},
    {32, COINS, 250, {}},
    {35, ITEM, 0, "comemoracao_kovarna"},
    {36, DIAMONDS, 25, {}},
    {38, COINS, 250, {}},
    {40, COINS, 250, {}},
    {42, DIAMONDS, 25, {}},
    {44, COINS, 250, {}},
    {48, DIAMONDS, 25, {}},
    {50, ITEM, 0, "rei_kovarna"},
});

constexpr auto TIER_LEVELS = [] {
    // Marking levels by index removes duplicates: the 17 free and 25 paid rows share 11 levels,
    // such as 8 and 12, which leaves 31. A level above 50 makes `at` fail and stops the build.
    std::array<bool, 51> seen{};
    for (const PassReward& r : FREE_TRACK) seen.at(r.level) = true;
    for (const PassReward& r : PAID_TRACK) seen.at(r.level) = true;
    size_t n = 0;
    for (const bool s : seen) n += s ? 1 : 0;
    std::array<uint8_t, 31> out{};
    size_t at = 0;
    // Walking the marks upwards gives the levels in rising order without a sort.
    for (uint8_t level = 0; level < seen.size(); ++level)
        if (seen.at(level) && at < out.size()) out.at(at++) = level;
    // A count other than 31 gives an array of zeros, whose last entry fails the assertion below. A
    // change to either track that alters the count must change the 31s too.
    return n == out.size() ? out : std::array<uint8_t, 31>{};
}();
static_assert(TIER_LEVELS.back() == 50, "both tracks together have 31 levels");

std::string paid_track_notice(Lang lang, const api::PassView& pass) {
    // The totals are worked out for season 2 alone; any other season gets the text with zero sums
    // and no items.
    if (pass.season != 2) return paid_track_text(lang, 0, 0, {});
    uint32_t coins = 0;
    uint32_t diamonds = 0;
    std::vector<std::string> labels;
    for (const PassReward& r : PAID_TRACK) {
        // Sums what the levels reached so far hold. At level 10 that is 750 coins (levels 2, 4 and
        // 8), 25 diamonds (level 6) and two items (levels 1 and 10).
        if (r.level > pass.level) continue;
        if (r.kind == COINS) coins += r.amount;
        if (r.kind == DIAMONDS) diamonds += r.amount;
        if (r.kind == ITEM) labels.push_back(cosmetic_label(lang, r.item));
    }
    return paid_track_text(lang, coins, diamonds, labels);
}

}  // namespace

std::span<const PassReward> free_track() {
    return FREE_TRACK;
}
std::span<const PassReward> paid_track() {
    return PAID_TRACK;
}
std::span<const uint8_t> pass_tier_levels() {
    return TIER_LEVELS;
}

void apply_pass_reply(engine::World& world, const api::ApiEvent& event) {
    const K kind = event.request.kind();
    online_ui::PassUi& pass = inputs::online_ui(world).shop.pass;
    if (kind == K::GetPass) {
        // A reply to an older request is dropped before it can clear the loading mark of the newer
        // one.
        if (event.number != pass.req) return;
        pass.loading = false;
    } else {
        // With no purchase pending `buying` is empty and equals no number, so the reply is
        // dropped. Clearing it next means a purchase is answered only once.
        if (pass.buying != event.number) return;
        pass.buying.reset();
    }
    const Lang lang = inputs::lang_of(world);
    const float now = inputs::now(world);
    if (const auto* reply = event.result.as<R::PassReply>()) {
        const api::PassView& view = reply->value;
        OnlineUi& online = inputs::online_ui(world);
        // The balances are kept in two places, each of which may be absent; both are updated so
        // that they agree.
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
        p.fetched = now;
        if (kind == K::BuyPass) {
            p.confirm.reset();
            online.shop.notice =
                online_ui::ShopNotice{paid_track_notice(lang, view), online_ui::SHOP_SUCCESS};
        }
        p.view = view;
        if (kind == K::BuyPass) {
            request_shop(world);
            inputs::play_sfx(world, SOUND_CONFIRM);
        }
        return;
    }
    const api::ApiFailure* failure = event.result.failure();
    // A result that is neither a pass reply nor a failure ends here, with only the pending mark
    // cleared.
    if (failure == nullptr) return;
    const api::ApiError* error = server_error(*failure);
    // An unavailable pass is a state, not an error: the old view goes, no notice is shown even
    // after a purchase, and the time is stamped as for a good reply.
    if (error != nullptr && error->error == api::ApiErrorCode::PassUnavailable) {
        pass.view.reset();
        pass.unavailable = true;
        pass.failed = false;
        pass.confirm.reset();
        pass.fetched = now;
        return;
    }
    pass.confirm.reset();
    if (kind == K::BuyPass) {
        inputs::online_ui(world).shop.notice =
            online_ui::ShopNotice{online_ui::api_error_text(lang, *failure), online_ui::SHOP_ERROR};
        // After a failed purchase the pass and the shop are both asked for again, so the screen
        // does not rest on what was known before it.
        refresh_pass(world);
        request_shop(world);
    } else if (!pass.view) {
        // Set only when there is nothing to show; a failed reload leaves the earlier view in
        // place.
        pass.failed = true;
    }
}

}  // namespace dunavrel_client::shop
