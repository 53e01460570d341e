// The prices of the diamond packs by store channel and the under-18 limit line.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client/src/online/shop/shop.hpp"

namespace dunavrel_client::shop {
namespace {

using texts::Language;

// Prices are in hundredths, so 1990 reads 19.90. One currency code is lower case on purpose of the
// first label check, which still expects "R$". The web channel isn't set here and counts as open
// until a case closes it.
OnlineUi two_packs() {
    OnlineUi online;
    api::PacksView packs;
    packs.enabled = true;
    packs.packs = {{"pequeno", 100, 1990, "brl", 0, false}, {"grande", 600, 500, "USD", 60, false}};
    online.diamond_packs = packs;
    return online;
}

// An empty label means the pack has no price to show, while "…" means that something is still
// awaited: the checkout or the store's price. The currency sign comes from the pack and the
// decimal mark from the language, so 500 USD reads "US$ 5,00" in Portuguese.
TEST(PackPriceLabel, FollowsTheChannelTheOrderAndThePendingQuestion) {
    struct Case {
        const char* what;
        std::function<void(OnlineUi&)> set;
        Language lang;
        size_t pack;
        std::string expected;
    };
    const Case cases[] = {
        {"web price in its own currency", [](OnlineUi&) {}, Language::En, 0, "R$ 19.90"},
        {"other currency, Portuguese", [](OnlineUi&) {}, Language::Pt, 1, "US$ 5,00"},
        {"past the list", [](OnlineUi&) {}, Language::En, 2, ""},
        {"no packs", [](OnlineUi& o) { o.diamond_packs.reset(); }, Language::En, 0, ""},
        {"store disabled", [](OnlineUi& o) { o.diamond_packs->enabled = false; }, Language::En, 0,
         ""},
        {"web channel closed", [](OnlineUi& o) { o.diamond_packs->web = false; }, Language::En, 0,
         ""},
        {"checkout asked for", [](OnlineUi& o) { o.shop.ordering_pack = "pequeno"; }, Language::En,
         0, "…"},
        {"another pack's checkout", [](OnlineUi& o) { o.shop.ordering_pack = "grande"; },
         Language::En, 0, "R$ 19.90"},
        {"order waits: the second press's question",
         [](OnlineUi& o) { o.shop.pending_order = online_ui::Checkout{"pequeno", "o1", "l"}; },
         Language::En, 0, "Pay R$ 19.90?"},
        {"app store not ready",
         [](OnlineUi& o) {
             // On channel 1 an open play flag isn't enough: until app_store_ready is set the label
             // stays empty, and the web price doesn't stand in for it.
             o.shop.store_channel = 1;
             o.diamond_packs->play = true;
         },
         Language::En, 0, ""},
        {"app store price",
         [](OnlineUi& o) {
             // The store's own text is shown as it came. It keeps its comma in English, and the
             // pack's 1990 plays no part.
             o.shop.store_channel = 1;
             o.shop.app_store_ready = true;
             o.diamond_packs->play = true;
             o.shop.store_prices["pequeno"] = "R$ 21,90";
         },
         Language::En, 0, "R$ 21,90"},
        {"app store without this pack's price",
         [](OnlineUi& o) {
             // The store is ready but has sent no price for "grande", so the label waits instead
             // of falling back to the web price of US$ 5.00.
             o.shop.store_channel = 1;
             o.shop.app_store_ready = true;
             o.diamond_packs->play = true;
         },
         Language::En, 1, "…"},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh packs, so what one case sets can't reach the next.
        OnlineUi online = two_packs();
        c.set(online);
        EXPECT_EQ(pack_price_label(c.lang, online, c.pack), c.expected) << c.what;
    }
}

TEST(MinorLimitText, ShowsTheCapAndWhatIsLeftInReais) {
    OnlineUi online = two_packs();
    EXPECT_FALSE(minor_limit_text(Language::En, online)) << "no limit in the reply";
    // The cap comes first and the rest second, both in hundredths: 20000 is R$ 200.00 and 5050 is
    // R$ 50.50. The line is in reais although one of the packs is priced in dollars.
    online.diamond_packs->limit = api::MonthLimit{20000, 5050};
    EXPECT_EQ(minor_limit_text(Language::En, online),
              "Under 18: up to R$ 200.00 in purchases a month; R$ 50.50 left");
    EXPECT_EQ(minor_limit_text(Language::Pt, online),
              "Menor de 18: até R$ 200,00 em compras por mês; ainda pode R$ 50,50");
    // The limit lives inside the packs, so without them there is no line at all, rather than an
    // empty one.
    online.diamond_packs.reset();
    EXPECT_FALSE(minor_limit_text(Language::Pt, online));
}

}  // namespace
}  // namespace dunavrel_client::shop
