// The account screen in the game's own window against the stand-in's API on 127.0.0.1 over
// https, signed in with a seeded account: with DUNAVREL_ACCOUNT_SHOTS naming a folder, the
// picture of docs/screenshots of the account screen with two orders (account.png). Every wait
// is a bounded count of frames.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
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
    bool until(Done done) {
        return frames_until(done);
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

TEST(AccountShots, TheAccountWithTwoOrders) {
    const char* dir = std::getenv("DUNAVREL_ACCOUNT_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ACCOUNT_SHOTS is not set";
    const std::filesystem::path folder(dir);
    AccountRun run("1440x810", false);
    ASSERT_TRUE(run.online().account);
    run.world().resource_mut<online_ui::OnlineUi>()->orders = std::vector<online_ui::OrderView>{
        order(500, 1'990, online_ui::OrderStatus::Paid, 1'765'000'000),
        order(1'200, 4'490, online_ui::OrderStatus::Waiting, 1'766'000'000)};
    online_menu::open_menu_screen(run.world(), menu::screen_number(menu::ScreenKind::AccountScreen),
                                  0);
    run.save(folder / "account.png");
}

}  // namespace
}  // namespace dunavrel_client::account_screens
