// The shop in the game's own window against the stand-in's API on 127.0.0.1 over https: with
// DUNAVREL_SHOP_SHOTS naming a folder, the pictures of docs/screenshots of the Looks tab
// (shop-looks.png, and in Portuguese shop-looks-pt.png), the Showcase with its reduced offers
// and the weekly line (shop-showcase.png), the Pass tab signed out (shop-signed-out.png) and the
// Looks tab in a portrait touch window (shop-portrait.png); the Diamonds tab wide, in Portuguese
// and upright (shop-diamonds.png, shop-diamonds-pt.png, shop-diamonds-portrait.png), the Pass
// tab signed in (shop-pass.png), the shortfall dialog (shop-shortfall.png), the checkout prompt
// with the stand-in's payment page in the browser recorder (shop-checkout.png) and the gift
// dialog (shop-gift.png). Every wait is a bounded count of frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "client/src/menu/menu.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/shop/shop.hpp"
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

TEST(ShopShots, TheLooksTheShowcaseSignedOutAPortraitAndPortuguese) {
    const char* dir = std::getenv("DUNAVREL_SHOP_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_SHOP_SHOTS is not set";
    const std::filesystem::path folder(dir);
    {
        ShopRun run("1440x810", false);
        ASSERT_NO_FATAL_FAILURE(run.open_shop());
        run.save(folder / "shop-looks.png");
        run.tab(online_ui::TAB_SHOWCASE);
        run.save(folder / "shop-showcase.png");
        run.world().resource_mut<settings::Settings>()->lang = settings::Language::Pt;
        run.tab(online_ui::TAB_LOOKS);
        run.save(folder / "shop-looks-pt.png");
        run.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
        run.world().resource_mut<settings::Settings>()->account_token.reset();
        run.tab(online_ui::TAB_PASS);
        run.save(folder / "shop-signed-out.png");
    }
    {
        ShopRun run("720x1280", true);
        ASSERT_NO_FATAL_FAILURE(run.open_shop());
        run.save(folder / "shop-portrait.png");
    }
    for (const char* name : {"shop-looks.png", "shop-showcase.png", "shop-looks-pt.png",
                             "shop-signed-out.png", "shop-portrait.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

TEST(ShopShots, TheDiamondsThePassAndTheThreeDialogs) {
    const char* dir = std::getenv("DUNAVREL_SHOP_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_SHOP_SHOTS is not set";
    const std::filesystem::path folder(dir);
    {
        ShopRun run("1440x810", false);
        run.world().insert_resource(BrowserOpener{true, {}});
        ASSERT_NO_FATAL_FAILURE(run.open_shop());
        ASSERT_NO_FATAL_FAILURE(run.diamonds_tab());
        run.save(folder / "shop-diamonds.png");
        run.world().resource_mut<settings::Settings>()->lang = settings::Language::Pt;
        run.tab(online_ui::TAB_DIAMONDS);
        run.save(folder / "shop-diamonds-pt.png");
        run.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
        run.tab(online_ui::TAB_PASS);
        run.save(folder / "shop-pass.png");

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
        run.save(folder / "shop-checkout.png");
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
        run.save(folder / "shop-shortfall.png");
        run.online_mut().shop.shortfall.reset();
        run.driver.frames(5);

        online_menu::request_friends(run.world(), 0.0f);
        ASSERT_TRUE(run.frames_until([&] { return run.online().social.friends.has_value(); }))
            << "the friends never came";
        open_gift_dialog(run.world(), dear);
        run.driver.frames(10);
        ASSERT_NE(run.online().shop.gift_dialog.state, online_ui::GIFT_CLOSED);
        run.save(folder / "shop-gift.png");
    }
    {
        ShopRun run("720x1280", true);
        ASSERT_NO_FATAL_FAILURE(run.open_shop());
        ASSERT_NO_FATAL_FAILURE(run.diamonds_tab());
        run.save(folder / "shop-diamonds-portrait.png");
    }
    for (const char* name :
         {"shop-diamonds.png", "shop-diamonds-pt.png", "shop-diamonds-portrait.png",
          "shop-pass.png", "shop-shortfall.png", "shop-checkout.png", "shop-gift.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

}  // namespace
}  // namespace dunavrel_client::shop
