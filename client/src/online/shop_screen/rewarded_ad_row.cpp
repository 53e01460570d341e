// The rewarded-advert row of the Diamonds tab. No advert is played here: the row shows what the
// advert record holds and its press only asks the shop for one.
#include <fmt/format.h>

#include "client/src/online/shop_screen/tab_parts.hpp"

namespace dunavrel_client::shop_screen {

using texts::ShopText;

namespace {
constexpr uint8_t AD_IDLE = 2;
}  // namespace

// The record holds the coins per advert, the availability flag and the views left; the views
// are known once the server has answered.
AdValues ad_values(const online_ui::RewardedAd& ad) {
    AdValues v;
    if (!ad.choice) return v;
    v.reward = ad.value;
    v.left = *ad.choice;
    v.available = ad.byte != 0 && v.left > 0 && ad.state == AD_IDLE;
    return v;
}

uint64_t ad_face(const AdValues& v, bool focused) {
    if (!v.available) return OFF_FACE;
    return focused ? ARMED_FACE + 1 : PLAIN_FACE;
}

std::string ad_description(Lang lang, const AdValues& v) {
    std::string text = online_ui::localized_text(
        lang, "Veja um anúncio até o fim e ganhe {} moedas. Até {} por dia; hoje ainda: {}",
        "Watch an ad to the end and get {} coins. Up to {} a day; left today: {}",
        "Mira un anuncio hasta el final y gana {} monedas. Hasta {} por día; hoy quedan: {}");
    text = texts::fill_text(text, std::to_string(v.reward));
    text = texts::fill_text(text, std::to_string(v.daily_limit));
    return texts::fill_text(text, std::to_string(v.left));
}

}  // namespace dunavrel_client::shop_screen

// ---- The row's nodes.

namespace dunavrel_client::shop_screen {

using namespace parts;

void build_rewarded_ad_row(ChildCommands& parent, const TabCtx& ctx, float width) {
    std::optional<uint64_t> index;
    for (uint64_t i = 0; i < ctx.listing.size() && !index; ++i)
        if (ctx.listing[i].kind == EntryKind::RewardedAd) index = i;
    if (!index) return;
    const online_ui::RewardedAd& ad = ctx.online->rewarded;
    const AdValues v = ad_values(ad);
    action_row(parent, ctx, width, 0.6f, *index,
               std::string(texts::shop_text(ctx.lang, ShopText::RewardedAd)),
               ad_description(ctx.lang, v), [&](ChildCommands& actions, bool focused) {
                   picture(actions, ctx, COIN_SPRITE, 9.0f, 9.0f, v.available ? WHITE : OFF_GREY);
                   text(actions, ctx, fmt::format("+{}", v.reward), v.available ? GOLD : OFF_GREY,
                        8.0f);
                   spawn_row_button(actions, ctx, ctx.touch, ad_face(v, focused),
                                    shop::rewarded_ad_button_text(ctx.lang, ad), v.available);
               });
}

}  // namespace dunavrel_client::shop_screen
