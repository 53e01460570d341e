// The shop's rows driven by Enter against the stand-in's API on 127.0.0.1: a look bought in two
// presses, a diamond look while short opening the shortfall dialog on the suggested pack, the
// exchange that finishes its purchase by itself, a pack's checkout recorded and not launched,
// and a gift reaching the friend's owned looks.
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
using E = EntryKind;

struct ShopKeys : ::testing::Test {
    ShopKeys() {
        online.rig.world().init_resource<campaign::Campaign>();
        online.rig.app.add_plugin(&plugin, "shop");
        // With this opener an address to open is kept in `opened` and no browser starts.
        online.rig.world().insert_resource(BrowserOpener{true, {}});
        online.rig.settings().lang = texts::Language::En;
        // The client plays as account 0; account 1 is the friend who receives the gift.
        online.rig.settings().account_token = online.api->token_of(0);
    }
    void open_shop() {
        // Opening the screen sends the requests; settle() waits for their answers, without which
        // there would be no rows to focus.
        online_menu::open_menu_screen(world(), menu::screen_number(menu::ScreenKind::ShopScreen),
                                      0);
        ASSERT_TRUE(online.settle());
        ASSERT_TRUE(ui().shop_view.has_value());
        ASSERT_TRUE(ui().diamond_packs.has_value());
    }
    dunavrel_engine::World& world() { return online.rig.world(); }
    OnlineUi& ui() { return online.rig.online(); }
    // Built anew from the current state at each call, so a row number holds only until the tab,
    // the filter or a dialog changes.
    std::vector<menu::MenuRow> rows() { return shop_menu_rows(ui(), true, false); }
    // The tab and filter keys, then the arrows, bring the focus to the row of `entry`.
    void focus_on(ShopEntry entry) {
        for (const uint8_t tab :
             {online_ui::TAB_LOOKS, online_ui::TAB_SHOWCASE, online_ui::TAB_DIAMONDS})
            for (uint8_t kind = 0; kind < 6; ++kind) {
                // The tab and filter stay where the row was found, because enter() and focused()
                // build the list again from them.
                ui().shop.tab = tab;
                ui().shop.kind_filter = kind;
                const auto list = rows();
                for (uint64_t i = 0; i < list.size(); ++i)
                    if (same_entry(entry_of_row(list[i]), entry)) {
                        online.rig.menu().focus = i;
                        return;
                    }
            }
        // FAIL ends this helper only; the calling test carries on with the focus unmoved.
        FAIL() << "no row of kind " << static_cast<int>(entry.kind);
    }
    // Enter on the focused row.
    void enter() {
        // A dialog replaces the listed rows, so the list is read again at each press and the focus
        // checked against it.
        const auto list = rows();
        const uint64_t focus = online.rig.menu().focus;
        ASSERT_LT(focus, list.size());
        menu::confirm_focused_row(world(), list[focus]);
    }
    ShopEntry focused() { return entry_of_row(rows().at(online.rig.menu().focus)); }
    json served_shop(size_t account) {
        dunavrel_stand_in::api::Call call{
            "GET", "/api/shop", {{"Authorization", "Bearer " + online.api->token_of(account)}}, {}};
        return json::parse(online.api->answer(call).body);
    }
    static bool has(const json& list, std::string_view id) {
        // A JSON null counts as an empty list here, so nothing is found in it.
        return std::find(list.begin(), list.end(), std::string(id)) != list.end();
    }
    StandInOnline online;
};

// The ids must be in the catalogue, since the lookup's result is used without a check.
const uint64_t CARAMELO = *dunavrel_protocol::cosmetic_index("caramelo");
const uint64_t CIPO = *dunavrel_protocol::cosmetic_index("moldura_cipo");

TEST_F(ShopKeys, ALookIsBoughtInTwoPresses) {
    open_shop();
    focus_on({E::Item, 0, CARAMELO});
    enter();
    EXPECT_TRUE(online.settle());
    EXPECT_FALSE(has(served_shop(0)["owned"], "caramelo")) << "the first press only asks";
    enter();
    // The purchase's answer makes the client send the equip, so each needs a settle() of its own.
    ASSERT_TRUE(online.settle());
    ASSERT_TRUE(online.settle()) << "the equip that follows";
    EXPECT_TRUE(has(served_shop(0)["owned"], "caramelo"));
    // 1250 coins less the look's 500.
    EXPECT_EQ(served_shop(0)["coins"], 750);
    EXPECT_EQ(ui().shop_view->equipped, std::string("caramelo"));
}

TEST_F(ShopKeys, ADiamondLookWhileShortOpensTheShortfallOnTheSuggestedPack) {
    open_shop();
    focus_on({E::Item, 0, CIPO});
    enter();
    ASSERT_TRUE(ui().shop.shortfall.has_value()) << "15 diamonds for a look of 100";
    // Opening the dialog moves the focus from the look's row to the suggested pack, so a further
    // Enter would act on that pack.
    EXPECT_EQ(online.rig.menu().focus, suggested_pack_index(ui()));
    EXPECT_EQ(focused().kind, E::DialogPack);
    // A dialog pack's payload is its index in the served list of packs.
    const api::PackView& pack = ui().diamond_packs->packs.at(focused().payload);
    // 100 diamonds less the 15 held leaves 85, and the bonus counts towards it.
    EXPECT_GE(pack.diamonds + pack.bonus, 85u);
}

TEST_F(ShopKeys, TheExchangeFinishesThePurchaseByItself) {
    // The look costs 500 coins, so 400 leaves 100 missing, which the 15 diamonds can cover by
    // exchange.
    online.api->set_shop_balance(0, 400, 15);
    open_shop();
    focus_on({E::Item, 0, CARAMELO});
    enter();
    ASSERT_TRUE(ui().shop.shortfall.has_value());
    EXPECT_EQ(focused().kind, E::FinishPurchase) << "10 diamonds cover the 100 coins";
    // One Enter starts the whole chain: each answer sends the next request, hence the three
    // settles without another press.
    enter();
    ASSERT_TRUE(online.settle()) << "the exchange";
    ASSERT_TRUE(online.settle()) << "the purchase";
    ASSERT_TRUE(online.settle()) << "the equip";
    const json served = served_shop(0);
    EXPECT_TRUE(has(served["owned"], "caramelo"));
    // 15 diamonds less the 10 exchanged; the coins go 400 + 100 - 500 = 0.
    EXPECT_EQ(served["diamonds"], 5);
    EXPECT_EQ(served["coins"], 0);
}

TEST_F(ShopKeys, APacksCheckoutIsRecordedAndNothingLaunched) {
    open_shop();
    focus_on({E::Pack, 0, 0});
    enter();
    ASSERT_TRUE(online.settle());
    ASSERT_TRUE(ui().shop.pending_order.has_value()) << "the first press makes an order";
    // The order alone opens nothing; the payment page waits for the second press.
    EXPECT_TRUE(world().resource<BrowserOpener>().opened.empty());
    enter();
    const auto& opened = world().resource<BrowserOpener>().opened;
    ASSERT_EQ(opened.size(), 1u);
    const std::string address = online.rig.settings().server_url.substr(6);  // past "wss://"
    // Takes the host up to the first slash; with no slash, find() gives npos and the whole rest is
    // the host.
    const std::string host = address.substr(0, address.find('/'));
    EXPECT_EQ(opened[0], "https://" + host + "/pagar/" + ui().shop.checkout_prompt.order);
    EXPECT_TRUE(ui().shop.checkout_prompt.opened);

    // A payment page off the server, scripted into the stand-in, is neither opened nor kept.
    ASSERT_TRUE(menu::close_shop_dialog_and_views(world()));
    online.api->script_checkout_url("https://pagamento.elsewhere.test/pedido");
    // Another pack than before, so this press makes an order that gets the scripted address.
    focus_on({E::Pack, 0, 1});
    enter();
    ASSERT_TRUE(online.settle());
    enter();
    // The one address is still that of the first checkout.
    EXPECT_EQ(world().resource<BrowserOpener>().opened.size(), 1u);
    EXPECT_FALSE(ui().shop.checkout_prompt.opened);
    EXPECT_TRUE(ui().shop.checkout_prompt.link.empty());
}

TEST_F(ShopKeys, AGiftReachesTheFriendsOwnedLooks) {
    // Enough diamonds for the look of 100, so that no shortfall dialog takes the place of the
    // gift's.
    online.api->set_shop_balance(0, 1250, 150);
    open_shop();
    gift_focused_item(world(), CIPO, false);
    ASSERT_EQ(ui().shop.gift_dialog.state, online_ui::GIFT_CHOOSING);
    ASSERT_TRUE(online.settle()) << "the friend list";
    // The focus lands on a friend once the list has arrived; before that there is no such row.
    ASSERT_EQ(focused().kind, E::GiftTo);
    // Both presses come before the settle, as no answer has to be awaited between them.
    enter();
    enter();
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(ui().shop.gift_dialog.state, online_ui::GIFT_CLOSED);
    EXPECT_TRUE(has(served_shop(1)["owned"], "moldura_cipo"));
    // The giver pays, 150 - 100, while the look goes to account 1.
    EXPECT_EQ(served_shop(0)["diamonds"], 50);
}

}  // namespace
}  // namespace dunavrel_client::shop
