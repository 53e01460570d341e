// The shop's purchase dialogs in the game's own window against the stand-in's API on 127.0.0.1
// over https: a pack's first press orders it and the second opens the order's page once in the
// browser recorder, with the checkout prompt up; a diamond look dearer than the balance opens
// the shortfall dialog; the gift dialog opens once the friends have come. Every wait is a
// bounded count of frames.
#include <gtest/gtest.h>

#include <string>

#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/signed_in_window.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop {
namespace {

struct ShopRun : testing::SignedInWindow {
    using SignedInWindow::SignedInWindow;
    void open_shop() {
        online_menu::request_account(world());
        ASSERT_TRUE(frames_until([&] { return online().account.has_value(); }))
            << "the account never came";
        online_menu::open_menu_screen(world(), menu::screen_number(menu::ScreenKind::ShopScreen),
                                      0);
        ASSERT_TRUE(frames_until([&] { return online().shop_view.has_value(); }))
            << "the shop never came";
    }
    void tab(uint8_t tab) {
        select_shop_tab(world(), tab);
        world().flush();
        driver.frames(10);
    }
    void diamonds_tab() {
        tab(online_ui::TAB_DIAMONDS);
        ASSERT_TRUE(frames_until([&] {
            return online().diamond_packs.has_value() && !online().diamond_packs->packs.empty();
        })) << "the packs never came";
    }
};

// The dearest diamond look on sale in the view that the account does not own yet.
uint64_t dearest_diamond_look(const api::ShopView& view) {
    uint64_t best = 0;
    uint32_t price = 0;
    for (uint64_t row = 0; row < dunavrel_protocol::COSMETICS.size(); ++row) {
        const auto& def = dunavrel_protocol::COSMETICS[row];
        if (def.currency != dunavrel_protocol::DIAMONDS || def.for_sale == 0 ||
            dunavrel_protocol::owns_cosmetic(view.owned, def.id))
            continue;
        const api::Offer* offer = find_owned_item(view, def.id);
        if (offer != nullptr && offer->price > price) {
            best = row;
            price = offer->price;
        }
    }
    return best;
}

TEST(ShopDialogs, ACheckoutOpensItsPageOnceAndTheShortfallAndGiftDialogsOpen) {
    ShopRun run("1440x810", false);
    run.world().insert_resource(BrowserOpener{true, {}});
    ASSERT_NO_FATAL_FAILURE(run.open_shop());

    // The payment page: the first press orders, the second opens the order's page.
    ASSERT_NO_FATAL_FAILURE(run.diamonds_tab());
    activate_pack(run.world(), 0);
    ASSERT_TRUE(run.frames_until([&] { return run.online().shop.pending_order.has_value(); }))
        << "the order never came";
    const std::string link = run.online().shop.pending_order->link;
    activate_pack(run.world(), 0);
    run.driver.frames(10);
    ASSERT_NE(run.online().shop.checkout_prompt.state, online_ui::PROMPT_CLOSED);
    const auto& opened = run.world().resource<BrowserOpener>().opened;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], link);
    run.online_mut().shop.checkout_prompt = {};

    run.tab(online_ui::TAB_LOOKS);
    const uint64_t dear = dearest_diamond_look(*run.online().shop_view);
    const api::Offer* offer =
        find_owned_item(*run.online().shop_view, dunavrel_protocol::COSMETICS[dear].id);
    ASSERT_NE(offer, nullptr) << "no diamond look on sale";
    open_shortfall_dialog(
        run.world(), online_ui::TopUpTarget{online_ui::TopUpKind::Item, api::Currency::Diamonds,
                                            offer->price, dear});
    run.driver.frames(10);
    ASSERT_TRUE(run.online().shop.shortfall.has_value());
    run.online_mut().shop.shortfall.reset();
    run.driver.frames(5);

    online_menu::request_friends(run.world(), 0.0f);
    ASSERT_TRUE(run.frames_until([&] { return run.online().social.friends.has_value(); }))
        << "the friends never came";
    open_gift_dialog(run.world(), dear);
    run.driver.frames(10);
    ASSERT_NE(run.online().shop.gift_dialog.state, online_ui::GIFT_CLOSED);
}

}  // namespace
}  // namespace dunavrel_client::shop
