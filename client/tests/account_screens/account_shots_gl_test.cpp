// The account and profile screens in the game's own window against the stand-in's API on
// 127.0.0.1 over https, signed in with a seeded account: with DUNAVREL_ACCOUNT_SHOTS naming a
// folder, the pictures of docs/screenshots of the account screen with two orders
// (account.png), its code panel during an e-mail change (account-code.png), the player's own
// profile (profile.png) and the same profile in a portrait touch window (profile-narrow.png). Every
// wait is a bounded count of frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/src/menu/menu.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/tests/support/signed_in_window.hpp"

namespace dunavrel_client::account_screens {
namespace {

// The signed-in window with the account loaded.
struct AccountRun : testing::SignedInWindow {
    AccountRun(const char* window, bool touch) : SignedInWindow(window, touch) {
        online_menu::request_account(world());
        EXPECT_TRUE(until([&] { return online().account.has_value(); })) << "no account came";
    }
    template <typename Done>
    bool until(Done done, int limit = 3000) {
        return frames_until(done, limit);
    }
    void open_profile() {
        const std::string nick = online().account->nick;
        online_menu::open_player_profile(world(), nick);
        ASSERT_TRUE(until([&] { return online().profile.data && !online().profile.loading; }))
            << "the profile never came";
    }
    void save(const std::filesystem::path& file) {
        SignedInWindow::save(file);
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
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
