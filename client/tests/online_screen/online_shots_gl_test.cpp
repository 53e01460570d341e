// The online play screen and the ranked queue screen in the game's own window, signed in to the
// stand-in's API on 127.0.0.1 over https with a seeded account: with DUNAVREL_ONLINE_SCREEN_SHOTS
// naming a folder, the pictures of docs/screenshots of the online screen (online-ranked.png), the
// same in a portrait touch window (online-ranked-narrow.png), the queue while it searches with
// the server's count (ranked-queue.png) and once the match is found (ranked-found.png). Every wait
// is a bounded count of frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "client/src/api/api.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/online_screen/online_screen.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/signed_in_window.hpp"

namespace dunavrel_client::online_screen {
namespace {

struct OnlineRun : testing::SignedInWindow {
    using SignedInWindow::SignedInWindow;
    void open_online_screen() {
        online_menu::request_account(world());
        ASSERT_TRUE(frames_until([&] { return online().account.has_value(); }))
            << "the account never came";
        online_mut().ranked_choice = {false, {true, false, false, true}};
        online_menu::open_menu_screen(world(), menu::screen_number(menu::ScreenKind::RankedScreen),
                                      0);
        driver.frames(60);
        // Ratings in the other modes too: a gate held in gold rush, the top league in paint.
        auto& modes = online_mut().account->modes;
        const auto add = [&](const char* key, int32_t points, int32_t floor, uint32_t games) {
            api::ModeRating r;
            r.mode = key;
            r.points = points;
            r.floor = floor;
            r.games = games;
            r.wins = games / 3;
            r.position = 140;
            modes.push_back(r);
        };
        add("gold", 420, 350, 22);
        add("paint", 1870, 0, 61);
        if (auto view = world().get_resource_mut<menu::MenuView>()) view->signature.reset();
        driver.frames(5);
    }
};

TEST(OnlineScreenShots, TheRankedScreenTheQueueAndTheMatchFound) {
    const char* dir = std::getenv("DUNAVREL_ONLINE_SCREEN_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ONLINE_SCREEN_SHOTS is not set";
    const std::filesystem::path folder(dir);
    {
        OnlineRun run("1440x810", false);
        ASSERT_NO_FATAL_FAILURE(run.open_online_screen());
        run.save(folder / "online-ranked.png");

        // The queue as the server tells it, without a server to pair with.
        run.online_mut().ranked_search = online_ui::RankedSearch{{0, 3}, 0.0f};
        run.online_mut().queued_modes = {0, 3};
        online_menu::open_menu_screen(run.world(),
                                      menu::screen_number(menu::ScreenKind::RankedQueueScreen), 0);
        run.world().resource_mut<net::Net>()->rules.queue = dunavrel_protocol::QueueStatus{
            {dunavrel_core::Mode::Classic, dunavrel_core::Mode::Paint}, 83, 7};
        run.save(folder / "ranked-queue.png");

        {
            auto link = run.world().resource_mut<net::Net>();
            link->matched_mode = 3;
            link->matched_at = 0.0;
            link->rules.queue.reset();  // as the found match clears it
        }
        if (auto view = run.world().get_resource_mut<menu::MenuView>()) view->signature.reset();
        run.save(folder / "ranked-found.png");
    }
    {
        OnlineRun run("720x1280", true);
        ASSERT_NO_FATAL_FAILURE(run.open_online_screen());
        run.save(folder / "online-ranked-narrow.png");
    }
    for (const char* name :
         {"online-ranked.png", "online-ranked-narrow.png", "ranked-queue.png", "ranked-found.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

}  // namespace
}  // namespace dunavrel_client::online_screen
