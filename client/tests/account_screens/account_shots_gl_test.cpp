// The account and profile screens in the game's own window against the stand-in's API on
// 127.0.0.1 over https, signed in with a seeded account: with DUNAVREL_ACCOUNT_SHOTS naming a
// folder, the pictures of docs/screenshots of the account screen with two orders
// (account.png), its code panel during an e-mail change (account-code.png), the player's own
// profile (profile.png) and the same profile in a portrait touch window (profile-narrow.png). Every
// wait is a bounded count of frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "client/src/api/api.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::account_screens {
namespace {

using testing::MatchDriver;

struct AccountRun {
    AccountRun(const char* window, bool touch)
        : api(std::make_shared<dunavrel_stand_in::api::ApiStandIn>()),
          stand_in(options(api)),
          driver({environment(window, touch), true, std::nullopt}) {
        driver.frame();
        dunavrel_engine::World& w = world();
        {
            auto s = w.resource_mut<settings::Settings>();
            s->lang = settings::Language::En;
            s->server_url = stand_in.game_address("127.0.0.1");
            s->account_token = api->token_of(0);
        }
        api::PoolOptions pool;
        pool.trust_file = stand_in.certificate_file().string();
        w.resource_mut<api::Api>()->fetch = api::pool_fetch(std::make_shared<api::HttpPool>(pool));
        driver.drawing(false);
        driver.frames(20);
        online_menu::request_account(w);
        EXPECT_TRUE(until([&] { return online().account.has_value(); })) << "no account came";
    }
    static dunavrel_stand_in::Options options(
        std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api) {
        dunavrel_stand_in::Options o;
        o.tls = true;
        o.api = std::move(api);
        return o;
    }
    static std::map<std::string, std::string> environment(const char* window, bool touch) {
        std::map<std::string, std::string> env{{"KOVARN_WINDOW", window}};
        if (touch) env["KOVARN_TOUCH"] = "1";
        return env;
    }
    dunavrel_engine::World& world() { return driver.world(); }
    const online_ui::OnlineUi& online() { return world().resource<online_ui::OnlineUi>(); }
    template <typename Done>
    bool until(Done done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) driver.frame();
        return done();
    }
    void open_profile() {
        const std::string nick = online().account->nick;
        online_menu::open_player_profile(world(), nick);
        ASSERT_TRUE(until([&] { return online().profile.data && !online().profile.loading; }))
            << "the profile never came";
    }
    void save(const std::filesystem::path& file) {
        driver.drawing(true);
        driver.frames(30);
        driver.save_window(file);
        driver.frames(2);
        driver.drawing(false);
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }

    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api;
    dunavrel_stand_in::StandIn stand_in;
    MatchDriver driver;
};

online_ui::OrderView order(uint32_t diamonds, uint32_t cents, online_ui::OrderStatus status,
                           int64_t at) {
    online_ui::OrderView o;
    o.diamonds = diamonds;
    o.amount = cents;
    o.currency = "brl";
    o.status = status;
    o.created_at = at;
    return o;
}

TEST(AccountShots, TheAccountItsCodePanelAndTheProfile) {
    const char* dir = std::getenv("DUNAVREL_ACCOUNT_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ACCOUNT_SHOTS is not set";
    const std::filesystem::path folder(dir);
    {
        AccountRun run("1440x810", false);
        ASSERT_TRUE(run.online().account);
        run.world().resource_mut<online_ui::OnlineUi>()->orders = std::vector<online_ui::OrderView>{
            order(500, 1'990, online_ui::OrderStatus::Paid, 1'765'000'000),
            order(1'200, 4'490, online_ui::OrderStatus::Waiting, 1'766'000'000)};
        online_menu::open_menu_screen(run.world(),
                                      menu::screen_number(menu::ScreenKind::AccountScreen), 0);
        run.save(folder / "account.png");

        online_menu::send_menu_request(run.world(),
                                       api::ApiRequest::ChangeEmail{"ana.nova@mina.test"});
        ASSERT_TRUE(run.until([&] {
            return std::holds_alternative<online_ui::AccountEmailCode>(
                       run.online().account_ui.flow) &&
                   !run.online().pending_request;
        })) << "the e-mail change never asked for its code";
        run.save(folder / "account-code.png");

        ASSERT_NO_FATAL_FAILURE(run.open_profile());
        run.save(folder / "profile.png");
    }
    {
        AccountRun run("720x1280", true);
        ASSERT_TRUE(run.online().account);
        ASSERT_NO_FATAL_FAILURE(run.open_profile());
        run.save(folder / "profile-narrow.png");
    }
}

}  // namespace
}  // namespace dunavrel_client::account_screens
