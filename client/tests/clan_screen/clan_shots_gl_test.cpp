// The clan's join view in the game's own window against the stand-in's API on 127.0.0.1 over
// https: with DUNAVREL_CLAN_SHOTS naming a folder, the picture of docs/screenshots of a player in
// no clan with a name typed and the search's results (clan-join-view.png). Every wait is a
// bounded count of frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/src/api/api.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/signed_in_window.hpp"

namespace dunavrel_client::clan_screen {
namespace {

struct ClanRun : testing::SignedInWindow {
    ClanRun(const char* window, bool touch, size_t account) : SignedInWindow(window, touch) {
        world().resource_mut<settings::Settings>()->account_token = api->token_of(account);
    }
    // Opens the clan screen and waits for the clan, the account and the crates.
    void open_clan() {
        online_menu::open_menu_screen(world(), menu::screen_number(menu::ScreenKind::ClanScreen),
                                      0);
        ASSERT_TRUE(frames_until([&] {
            return online().my_clan && online().account && !online().crates.empty() &&
                   !online().clan_pending;
        })) << "the clan never came";
    }
};

TEST(ClanShots, TheJoinView) {
    const char* dir = std::getenv("DUNAVREL_CLAN_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_CLAN_SHOTS is not set";
    const std::filesystem::path folder(dir);
    ClanRun run("1440x810", false, 2);
    ASSERT_NO_FATAL_FAILURE(run.open_clan());
    run.online_mut().clan_name = "Veio Fundo";
    run.online_mut().clan_icon = 3;
    run.online_mut().clan_color = 2;
    run.online_mut().clan_query = "a";
    run.online_mut().clan_search_request =
        online_menu::comp_api_request(run.world(), api::ApiRequest::SearchClans{"a"});
    ASSERT_TRUE(run.frames_until([&] { return !run.online().clan_search_results.empty(); }))
        << "the search never came";
    run.save(folder / "clan-join-view.png");
    EXPECT_TRUE(std::filesystem::exists(folder / "clan-join-view.png"));
}

}  // namespace
}  // namespace dunavrel_client::clan_screen
