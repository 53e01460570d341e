// A headless world for the account actions and the replies: the settings (the player on a
// loopback server), the link, the menu's state, the local match setup, the API with the calls it
// makes kept (method, path and body), the clocks and the online menu; and replies made up as the
// API module would hand them over. The bodies are in account_rig.cpp, compiled once.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/api_calls.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::online_menu::testing {

namespace engine = dunavrel_engine;

struct AccountRig {
    AccountRig();
    engine::World& world() { return app.world(); }
    OnlineUi& online();
    settings::Settings& settings();
    menu::MenuState& menu();
    uint64_t last_number();
    uint64_t screen();
    void open(menu::ScreenKind kind);
    void set_frame_secs(double secs);

    // The path and query of each call, in order.
    std::vector<std::string> targets() const;
    void sign_in_as(std::string token = "tok");
    void reply(api::ApiRequest request, api::ApiResult result, uint64_t number);
    void fail(api::ApiRequest request, api::ApiFailure failure, uint64_t number);

    std::shared_ptr<std::vector<api::HttpRequest>> calls =
        std::make_shared<std::vector<api::HttpRequest>>();
    engine::App app;
};

// A refusal by the server with `code`, at HTTP `status`.
api::ApiFailure refused(api::ApiErrorCode code, uint16_t status = 400);

std::string notice_text(const OnlineUi& online);

}  // namespace dunavrel_client::online_menu::testing
