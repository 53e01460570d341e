// What the shop's three dialogs work out: the shortfall's mode, amounts and panel, the checkout
// link shown when the browser did not open it, and the gift dialog's window of friends.
#include <algorithm>
#include <cmath>

#include "client/src/online/shop_screen/tab_values.hpp"

namespace dunavrel_client::shop_screen {

namespace {
// The fewest diamonds one exchange for coins takes, however small the gap.
constexpr uint32_t EXCHANGE_FLOOR = 10;
constexpr unsigned LINK_CHARS = 64;
}  // namespace

// A price in diamonds can only be met or fall short. A price in coins has a third outcome: enough
// diamonds to exchange for the missing coins. When the balance covers the price, the plan goes
// back with its default mode.
ShortfallPlan shortfall_plan(const online_ui::TopUpTarget& target, uint32_t coins,
                             int32_t diamonds) {
    ShortfallPlan plan;
    const bool track = target.kind == online_ui::TopUpKind::PaidTrack;
    plan.diamonds = track || target.currency == api::Currency::Diamonds;
    plan.price = track ? season_pass::PAID_TRACK_DIAMONDS : target.price;
    const int64_t d = diamonds;
    if (plan.diamonds) {
        // Worked out in signed 64 bits because the balance can be negative: a price of 100 with
        // -20 diamonds is 120 short, where unsigned arithmetic would wrap.
        const int64_t n = int64_t{plan.price} - d;
        if (n <= 0) return plan;
        plan.mode = ShortMode::Short;
        plan.short_by = static_cast<uint32_t>(n);
        plan.summary_gap = plan.short_by;
        plan.summary_mode = 0;
        return plan;
    }
    if (plan.price <= coins) return plan;
    const uint32_t s = plan.price - coins;
    // One diamond stands for ten coins, rounded up: 251 missing coins need 26 diamonds. A gap of
    // 30 would need 3, which the floor lifts to 10.
    const uint32_t e = std::max((s + 9) / 10, EXCHANGE_FLOOR);
    plan.summary_gap = s;
    if (int64_t{e} <= d) {
        plan.mode = ShortMode::Exchange;
        plan.exchange = e;
        plan.summary_mode = 1;
    } else {
        plan.mode = ShortMode::Short;
        // Here short_by counts diamonds while summary_gap stays in coins. Missing 250 coins with 5
        // diamonds in hand gives short_by 20 and summary_gap 250.
        plan.short_by = static_cast<uint32_t>(int64_t{e} - d);
        plan.summary_mode = 0;
    }
    return plan;
}

DialogBox dialog_box(float wanted_width, float window_width, float window_height) {
    DialogBox box;
    // Leaves 10 of the window's width free and rounds down to a whole number.
    box.width = std::floor(std::min(wanted_width, window_width - 10.0f));
    box.compact = window_height < 260.0f;
    if (box.compact) {
        box.padding = 6.0f;
        box.gap = 3.0f;
    }
    return box;
}

// The wide panel is used only when there are packs to show beside a shortage and the layout is not
// narrow.
float shortfall_width(const ShortfallPlan& plan, bool narrow, bool packs_usable) {
    if (plan.mode != ShortMode::Short || narrow) return 300.0f;
    return packs_usable ? 400.0f : 300.0f;
}

float small_card_height(bool compact) {
    return compact ? 68.0f : 76.0f;
}

std::string short_by_text(Lang lang, bool diamonds, uint32_t amount) {
    const std::string pattern =
        diamonds ? std::string(texts::shop_text(lang, texts::ShopText::DiamondsShort))
                 : online_ui::localized_text(lang, "Faltam {} moedas", "{} coins short",
                                             "Faltan {} monedas");
    return texts::fill_text(pattern, std::to_string(amount));
}

std::optional<std::string> checkout_link_text(const online_ui::CheckoutPrompt& p) {
    if (p.opened || !api::checkout_url_allowed(p.link)) return std::nullopt;
    return ui_kit::ellipsize(p.link, LINK_CHARS, false);
}

GiftSummary gift_summary(uint32_t price, int32_t diamonds) {
    // An affordable gift gives the default summary; otherwise the second value is the number of
    // diamonds missing.
    if (int64_t{price} <= diamonds) return {};
    return {0, static_cast<uint32_t>(int64_t{price} - diamonds)};
}

FriendWindow friend_window(size_t friends, size_t focused, bool compact) {
    FriendWindow w;
    w.size = compact ? 3 : 5;
    const auto f = static_cast<std::ptrdiff_t>(focused);
    const auto k = static_cast<std::ptrdiff_t>(w.size);
    const auto n = static_cast<std::ptrdiff_t>(friends);
    // Centres the window on the focus, then holds it inside the list. With 10 friends and a size
    // of 5, focus 4 shows 2 to 6, and focus 9 shows 5 to 9. The values are signed because focus 0
    // or a short list would take the subtractions below zero.
    w.start = static_cast<size_t>(
        std::min(std::max(f - k / 2, std::ptrdiff_t{0}), std::max(n - k, std::ptrdiff_t{0})));
    w.end = std::min(w.start + w.size, friends);
    return w;
}

bool next_page(const FriendWindow& w, size_t friends) {
    return w.start + w.size < friends;
}

}  // namespace dunavrel_client::shop_screen
