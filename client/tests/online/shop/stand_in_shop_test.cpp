// The shop against the stand-in's API on 127.0.0.1: signed in, the shop opens on the worn look,
// a coin look bought by its row is paid, owned, worn and saved as the stand-in keeps it, and a
// cleared campaign node is paid once, and the rewarded advert's information and an advert
// asked for go through.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "client/src/campaign/campaign/campaign.hpp"
#include "client/tests/online/online_menu/stand_in_rig.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop {
namespace {

using dunavrel_protocol::COSMETICS;
using nlohmann::json;
using online_menu::testing::StandInOnline;

struct ShopOnline {
    ShopOnline() {
        online.rig.world().init_resource<campaign::Campaign>();
        online.rig.app.add_plugin(&plugin, "shop");
        online.rig.settings().lang = texts::Language::En;
        online.rig.settings().account_token = online.api->token_of(0);
    }
    dunavrel_engine::World& world() { return online.rig.world(); }
    OnlineUi& ui() { return online.rig.online(); }
    // The stand-in's own view of the shop for the account.
    json served_shop() {
        dunavrel_stand_in::api::Call call{
            "GET", "/api/shop", {{"Authorization", "Bearer " + online.api->token_of(0)}}, {}};
        return json::parse(online.api->answer(call).body);
    }
    StandInOnline online;
};

TEST(ShopOnline, ALookBoughtByItsRowIsPaidOwnedWornAndSaved) {
    ShopOnline s;
    load_screen_data(s.world(), menu::screen_number(menu::ScreenKind::HomeScreen));
    ASSERT_TRUE(s.online.settle());
    ASSERT_TRUE(s.ui().shop_view.has_value());
    online_menu::open_menu_screen(s.world(), menu::screen_number(menu::ScreenKind::ShopScreen), 0);
    ASSERT_TRUE(s.online.settle());
    const auto rows = shop_listing(listing_inputs(s.ui(), true, false));
    const uint64_t focus = s.online.rig.menu().focus;
    ASSERT_LT(focus, rows.size());
    ASSERT_EQ(rows[focus].kind, EntryKind::Item) << "the worn look takes the focus";
    EXPECT_EQ(COSMETICS[rows[focus].payload].id, *s.ui().shop_view->equipped);

    // The first coin look on sale that is not owned yet.
    const ShopEntry* pick = nullptr;
    for (const ShopEntry& e : rows)
        if (e.kind == EntryKind::Item && !pick &&
            COSMETICS[e.payload].currency == dunavrel_protocol::COINS &&
            !dunavrel_protocol::owns_cosmetic(s.ui().shop_view->owned, COSMETICS[e.payload].id))
            pick = &e;
    ASSERT_NE(pick, nullptr);
    const auto& def = COSMETICS[pick->payload];
    const uint32_t coins = s.ui().shop_view->coins;
    send_buy_request(s.world(), pick->payload, api::Currency::Coins, def.price);
    ASSERT_TRUE(s.online.settle());
    ASSERT_TRUE(s.online.settle()) << "the equip that follows";

    const json served = s.served_shop();
    const api::ShopView& view = *s.ui().shop_view;
    EXPECT_EQ(view.coins, coins - def.price);
    EXPECT_EQ(served["coins"].get<uint32_t>(), view.coins);
    EXPECT_TRUE(dunavrel_protocol::owns_cosmetic(view.owned, def.id));
    EXPECT_EQ(served["equipped"], std::string(def.id));
    EXPECT_EQ(view.equipped, std::string(def.id));
    EXPECT_EQ(s.online.rig.settings().looks.skin, std::string(def.id))
        << "what settings.json keeps";
    EXPECT_EQ(s.ui().shop.notice->text,
              "Now wearing: " + cosmetic_name(texts::Language::En, def.id));
}

TEST(ShopOnline, AClearedNodeIsPaidOnceOnTheHomeScreen) {
    ShopOnline s;
    s.online.rig.open(menu::ScreenKind::HomeScreen);
    dunavrel_core::CampaignRun run;
    run.cleared = {"1-1", "not_a_node"};
    s.world().resource_mut<campaign::Campaign>()->saves.slots[0] = run;
    s.online.rig.set_frame_secs(10.0);
    s.online.rig.app.update();
    ASSERT_TRUE(s.online.settle());
    ASSERT_TRUE(s.ui().shop.notice.has_value());
    const std::string paid = s.ui().shop.notice->text;
    EXPECT_TRUE(paid.starts_with("+") && paid.ends_with(" coins from the Campaign")) << paid;
    // The same progress again, later: not sent; sent anew after a restart, it pays nothing.
    s.ui().shop.notice.reset();
    s.online.rig.set_frame_secs(30.0);
    s.online.rig.app.update();
    ASSERT_TRUE(s.online.settle());
    EXPECT_FALSE(s.ui().shop.notice.has_value());
    *s.world().resource_mut<ClaimState>() = ClaimState{};
    s.online.rig.set_frame_secs(60.0);
    s.online.rig.app.update();
    ASSERT_TRUE(s.online.settle());
    EXPECT_FALSE(s.ui().shop.notice.has_value()) << "the server pays a node once";
    EXPECT_TRUE(s.world().resource<ClaimState>().last_claimed.has_value());
}

TEST(ShopOnline, TheAdvertInformationAndAnAdvertAskedForGoThrough) {
    ShopOnline s;
    s.ui().account = api::Account{};
    s.online.rig.app.update();
    ASSERT_TRUE(s.online.settle());
    s.online.rig.app.update();  // the information allows an advert: it is ready
    const online_ui::RewardedAd& ad = s.ui().rewarded;
    ASSERT_TRUE(ad.choice.has_value());
    EXPECT_EQ(*ad.choice, 3);
    EXPECT_EQ(ad.value, 25u);
    EXPECT_EQ(ad.state, 2);
    EXPECT_EQ(rewarded_ad_button_text(texts::Language::En, ad), "Watch ad");

    request_rewarded_ad(s.world());
    s.online.rig.app.update();
    ASSERT_TRUE(s.online.settle());
    ASSERT_TRUE(s.online.settle()) << "the shop view fetched after the answer";
    EXPECT_EQ(ad.state, 2);
    EXPECT_TRUE(s.ui().shop_view.has_value());
    size_t asked = 0;
    for (const auto& call : s.online.api->calls()) asked += call.target == "/api/ads" ? 1 : 0;
    EXPECT_EQ(asked, 2u) << "the information, then the advert asked for";
}

}  // namespace
}  // namespace dunavrel_client::shop
