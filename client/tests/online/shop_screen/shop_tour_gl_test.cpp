// A player's tour of the shop in the game's own window against the stand-in's API on 127.0.0.1
// over https: signed in, a coin skin is bought with its two presses and worn, the home screen's
// hero wears it, and after the app restarts on the same home folder it is still worn. Every
// wait is a bounded count of frames.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/tests/support/api_stand_in.hpp"
#include "client/tests/support/signed_in_window.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop {
namespace {

using dunavrel_protocol::COSMETICS;
using testing::DriverOptions;
using testing::MatchDriver;
using testing::SignedInWindow;

struct ShopTour : ::testing::Test {
    ShopTour()
        : api(std::make_shared<dunavrel_stand_in::api::ApiStandIn>()),
          stand_in(dunavrel_client::testing::tls_api_options(api)),
          home(std::filesystem::path(::testing::TempDir()) /
               ("dunavrel-shop-tour-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
    }
    ~ShopTour() override {
        driver.reset();
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
    }
    // The app started (again) on the tour's home folder, saving its settings there, and
    // talking to the stand-in.
    void start() {
        driver.reset();
        auto env = SignedInWindow::environment("1280x720", false);
        env["HOME"] = home.string();
        env["XDG_CONFIG_HOME"] = (home / "config").string();
        driver = std::make_unique<MatchDriver>(DriverOptions{env, true, std::nullopt});
        world().remove_resource<common::NoSave>();
        world().resource_mut<api::Api>()->fetch = dunavrel_client::testing::trusted_fetch(stand_in);
        driver->frame();
        driver->drawing(false);
    }
    dunavrel_engine::World& world() { return driver->world(); }
    const settings::Settings& settings() { return world().resource<settings::Settings>(); }
    const online_ui::OnlineUi& online() { return world().resource<online_ui::OnlineUi>(); }
    // Frames until `done` holds, at most `limit` of wall time: the replies come over loopback
    // from the stand-in's threads, later on a loaded machine, so a count of frames is no bound.
    template <typename Done>
    bool frames_until(Done done,
                      std::chrono::steady_clock::duration limit = std::chrono::seconds(20)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < until) driver->frame();
        return done();
    }
    bool settled() {
        return frames_until([&] { return !online().shop.shop_request.has_value(); });
    }
    // The first coin skin on sale that the account can pay and does not own yet.
    std::optional<uint64_t> affordable_skin() {
        const api::ShopView& view = *online().shop_view;
        for (uint64_t row = 0; row < COSMETICS.size(); ++row) {
            const auto& def = COSMETICS[row];
            if (def.kind != dunavrel_protocol::SKIN || def.for_sale == 0 ||
                dunavrel_protocol::owns_cosmetic(view.owned, def.id))
                continue;
            const api::Offer* offer = find_owned_item(view, def.id);
            if (offer != nullptr && offer->currency == api::Currency::Coins &&
                offer->price <= view.coins)
                return row;
        }
        return std::nullopt;
    }
    // The face the home screen's chip draws for the settings as they are.
    uint64_t chip_face() {
        menu_screen::ChipFacts facts;
        facts.lang = settings().lang;
        facts.settings = &settings();
        facts.net = &world().resource<menu::Net>();
        facts.online = &online();
        return menu_screen::screen_chip(facts).face;
    }

    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api;
    dunavrel_stand_in::StandIn stand_in;
    std::filesystem::path home;
    std::unique_ptr<MatchDriver> driver;
};

TEST_F(ShopTour, ALookBoughtAndWornIsOnTheHeroAtHomeAndAfterARestart) {
    start();
    {
        auto s = world().resource_mut<settings::Settings>();
        s->lang = settings::Language::En;
        s->server_url = stand_in.game_address("127.0.0.1");
        s->account_token = api->token_of(0);
    }
    driver->frames(20);
    const uint64_t bare_face = chip_face();

    online_menu::request_account(world());
    ASSERT_TRUE(frames_until([&] { return online().account.has_value(); }))
        << "the account never came";
    online_menu::open_menu_screen(world(), menu::screen_number(menu::ScreenKind::ShopScreen), 0);
    ASSERT_TRUE(frames_until([&] { return online().shop_view.has_value(); }))
        << "the shop never came";
    const std::optional<uint64_t> row = affordable_skin();
    ASSERT_TRUE(row.has_value()) << "the seed's account can pay for no coin skin";
    const std::string id(COSMETICS[*row].id);

    // The first press asks, the second buys; the look bought is put on, or a third press does.
    use_or_buy_item(world(), *row);
    ASSERT_TRUE(online().shop.confirm.has_value()) << "the first press only asks";
    use_or_buy_item(world(), *row);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(dunavrel_protocol::owns_cosmetic(online().shop_view->owned, id));
    if (settings().looks.skin != id) {
        ASSERT_TRUE(settled());
        use_or_buy_item(world(), *row);
        ASSERT_TRUE(settled());
    }
    ASSERT_TRUE(frames_until([&] { return settings().looks.skin == id; }))
        << "the bought look was not worn";
    EXPECT_EQ(online().shop_view->equipped, id);

    online_menu::open_menu_screen(world(), menu::screen_number(menu::ScreenKind::HomeScreen), 0);
    driver->frames(10);
    EXPECT_EQ(world().resource<menu::MenuState>().screen.kind,
              menu::screen_number(menu::ScreenKind::HomeScreen));
    EXPECT_EQ(settings().looks.skin, id) << "the hero at home";
    EXPECT_NE(chip_face(), bare_face) << "the home chip shows the skin's face";
    const uint64_t worn_face = chip_face();

    // The same home folder again: the look comes back from the saved settings before any call.
    start();
    EXPECT_EQ(settings().looks.skin, id) << "worn after the restart";
    EXPECT_EQ(settings().account_token, api->token_of(0));
    EXPECT_EQ(chip_face(), worn_face);
    online_menu::request_account(world());
    ASSERT_TRUE(frames_until([&] { return online().account.has_value(); }))
        << "the account never came after the restart";
    driver->frames(10);
    EXPECT_EQ(settings().looks.skin, id) << "the account agrees";
}

}  // namespace
}  // namespace dunavrel_client::shop
