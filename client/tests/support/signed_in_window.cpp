#include "client/tests/support/signed_in_window.hpp"

#include <utility>

#include "client/src/api/api.hpp"
#include "client/src/settings/settings.hpp"

namespace dunavrel_client::testing {

void sign_in_to_stand_in(dunavrel_engine::World& w, const dunavrel_stand_in::StandIn& stand_in,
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

SignedInWindow::SignedInWindow(const char* window, bool touch)
    : api(std::make_shared<dunavrel_stand_in::api::ApiStandIn>()),
      stand_in(options(api)),
      driver({environment(window, touch), true, std::nullopt}) {
    driver.frame();
    sign_in_to_stand_in(driver.world(), stand_in, *api);
    driver.drawing(false);
    driver.frames(20);
}

dunavrel_stand_in::Options SignedInWindow::options(
    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api) {
    dunavrel_stand_in::Options o;
    o.tls = true;
    o.api = std::move(api);
    return o;
}

std::map<std::string, std::string> SignedInWindow::environment(const char* window, bool touch) {
    std::map<std::string, std::string> env{{"KOVARN_WINDOW", window}};
    if (touch) env["KOVARN_TOUCH"] = "1";
    return env;
}

void SignedInWindow::save(const std::filesystem::path& file) {
    driver.drawing(true);
    driver.frames(30);
    driver.save_window(file);
    driver.frames(2);
    driver.drawing(false);
}

}  // namespace dunavrel_client::testing
