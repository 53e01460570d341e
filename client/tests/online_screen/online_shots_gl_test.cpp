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
#include "client/tests/support/match_driver.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::online_screen {
namespace {

using testing::MatchDriver;

struct OnlineRun {
    OnlineRun(const char* window, bool touch)
        : api(std::make_shared<dunavrel_stand_in::api::ApiStandIn>()),
          stand_in(options(api)),
          driver({environment(window, touch), true, std::nullopt}) {
        driver.frame();
        dunavrel_engine::World& world = driver.world();
        {
            auto s = world.resource_mut<settings::Settings>();
            s->lang = settings::Language::En;
            s->server_url = stand_in.game_address("127.0.0.1");
            s->account_token = api->token_of(0);
        }
        api::PoolOptions pool;
        pool.trust_file = stand_in.certificate_file().string();
        world.resource_mut<api::Api>()->fetch =
            api::pool_fetch(std::make_shared<api::HttpPool>(pool));
        driver.drawing(false);
        driver.frames(20);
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
    online_ui::OnlineUi& online() { return *world().resource_mut<online_ui::OnlineUi>(); }
    template <typename Done>
    bool frames_until(Done done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) driver.frame();
        return done();
    }
    void open_online_screen() {
        online_menu::request_account(world());
        ASSERT_TRUE(frames_until([&] { return online().account.has_value(); }))
            << "the account never came";
        online().ranked_choice = {false, {true, false, false, true}};
        online_menu::open_menu_screen(world(), menu::screen_number(menu::ScreenKind::RankedScreen),
                                      0);
        driver.frames(60);
        // Ratings in the other modes too: a gate held in gold rush, the top league in paint.
        auto& modes = online().account->modes;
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
    void save(const std::filesystem::path& file) {
        driver.drawing(true);
        driver.frames(30);
        driver.save_window(file);
        driver.frames(2);
        driver.drawing(false);
    }

    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api;
    dunavrel_stand_in::StandIn stand_in;
    MatchDriver driver;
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
        run.online().ranked_search = online_ui::RankedSearch{{0, 3}, 0.0f};
        run.online().queued_modes = {0, 3};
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
