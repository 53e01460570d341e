#include "client/tests/support/signed_in_window.hpp"

#include "client/src/api/api.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/api_stand_in.hpp"

namespace dunavrel_client::testing {

void sign_in_to_stand_in(dunavrel_engine::World& w, const dunavrel_stand_in::StandIn& stand_in,
                         const dunavrel_stand_in::api::ApiStandIn& accounts) {
    {
        auto s = w.resource_mut<settings::Settings>();
        s->lang = settings::Language::En;
        s->server_url = stand_in.game_address("127.0.0.1");
        s->account_token = accounts.token_of(0);
    }
    w.resource_mut<api::Api>()->fetch = trusted_fetch(stand_in);
}

SignedInWindow::SignedInWindow(const char* window, bool touch)
    : api(std::make_shared<dunavrel_stand_in::api::ApiStandIn>()),
      stand_in(tls_api_options(api)),
      driver({environment(window, touch), true, std::nullopt}) {
    driver.frame();
    sign_in_to_stand_in(driver.world(), stand_in, *api);
    driver.drawing(false);
    driver.frames(20);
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
