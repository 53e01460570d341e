// The game's own window signed in to the stand-in's API on 127.0.0.1 over https as the seed's
// first account, in English (`sign_in_to_stand_in`, which a windowless program uses too), for the
// pictures of the online screens: frames until a condition, and a picture of the window after
// the screen has settled. Every wait is a bounded count of frames.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "client/src/api/api.hpp"
#include "client/src/online_ui/online_ui.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::testing {

// Points the program's world at the stand-in: its game address, its API trusted by the
// stand-in's own certificate, signed in as the seed's first account, in English.
inline void sign_in_to_stand_in(dunavrel_engine::World& w,
                                const dunavrel_stand_in::StandIn& stand_in,
                                const dunavrel_stand_in::api::ApiStandIn& accounts) {
    {
        auto s = w.resource_mut<settings::Settings>();
        s->lang = settings::Language::En;
        s->server_url = stand_in.game_address("127.0.0.1");
        s->account_token = accounts.token_of(0);
    }
    api::PoolOptions pool;
    pool.trust_file = stand_in.certificate_file().string();
    w.resource_mut<api::Api>()->fetch = api::pool_fetch(std::make_shared<api::HttpPool>(pool));
}

struct SignedInWindow {
    SignedInWindow(const char* window, bool touch)
        : api(std::make_shared<dunavrel_stand_in::api::ApiStandIn>()),
          stand_in(options(api)),
          driver({environment(window, touch), true, std::nullopt}) {
        driver.frame();
        sign_in_to_stand_in(driver.world(), stand_in, *api);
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
    const online_ui::OnlineUi& online() { return world().resource<online_ui::OnlineUi>(); }
    online_ui::OnlineUi& online_mut() { return *world().resource_mut<online_ui::OnlineUi>(); }
    // Frames until `done` holds, at most `limit` of them; whether it came.
    template <typename Done>
    bool frames_until(Done done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) driver.frame();
        return done();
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

}  // namespace dunavrel_client::testing
