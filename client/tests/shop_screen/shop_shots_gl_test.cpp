// The shop in the game's own window against the stand-in's API on 127.0.0.1 over https: with
// DUNAVREL_SHOP_SHOTS naming a folder, the pictures of docs/screenshots of the Looks tab
// (shop-looks.png, and in Portuguese shop-looks-pt.png), the Showcase with its reduced offers
// and the weekly line (shop-showcase.png), the Pass tab signed out (shop-signed-out.png) and the
// Looks tab in a portrait touch window (shop-portrait.png). Every wait is a bounded count of
// frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "client/src/menu/menu.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/shop/shop.hpp"
#include "client/tests/support/signed_in_window.hpp"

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
};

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

}  // namespace
}  // namespace dunavrel_client::shop
