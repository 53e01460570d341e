// A headless world for the account actions and the replies: the settings (the player on a
// loopback server), the link, the menu's state, the local match setup, the API with the calls it
// makes kept (method, path and body), the clocks and the online menu; and replies made up as the
// API module would hand them over.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/src/api/api.hpp"
#include "client/src/audio/audio.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/shop/shop.hpp"
#include "client/tests/support/api_calls.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::online_menu::testing {

namespace engine = dunavrel_engine;

struct AccountRig {
    AccountRig() {
        app.add_plugins<&engine::headless_plugins>();
        engine::World& w = app.world();
        settings::Settings s;
        s.server_url = "ws://127.0.0.1:9";
        w.insert_resource(std::move(s));
        w.init_resource<net::Net>();
        w.init_resource<menu::MenuState>();
        w.init_resource<menu::Neighbours>();
        w.init_resource<session::MatchSetup>();
        w.insert_resource(api::make_api([log = calls](api::HttpRequest request, api::FetchDone) {
            log->push_back(std::move(request));
        }));
        app.add_message<audio::PlaySfx>();
        app.add_message<audio::PlayVoice>();
        app.add_plugin(&plugin, "online_menu");
        // The data each screen asks for when it opens is the shop's.
        w.resource_mut<menu::Neighbours>()->load_screen_data = &shop::load_screen_data;
    }
    engine::World& world() { return app.world(); }
    OnlineUi& online() { return *world().resource_mut<OnlineUi>(); }
    settings::Settings& settings() { return *world().resource_mut<settings::Settings>(); }
    menu::MenuState& menu() { return *world().resource_mut<menu::MenuState>(); }
    uint64_t last_number() { return world().resource<api::Api>().last_number; }
    uint64_t screen() { return menu().screen.kind; }
    void open(menu::ScreenKind kind) {
        menu::push_menu_screen(menu(), menu::screen_number(kind), 0);
    }
    void set_frame_secs(double secs) {
        world().resource_mut<engine::FrameTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
    }

    // The path and query of each call, in order.
    std::vector<std::string> targets() const {
        return dunavrel_client::testing::request_targets(*calls);
    }
    void sign_in_as(std::string token = "tok") {
        settings().account_token = std::move(token);
        api::Account account;
        account.nick = "Ana";
        account.email = "ana@mina.test";
        online().account = account;
    }
    void reply(api::ApiRequest request, api::ApiResult result, uint64_t number) {
        apply_api_reply(world(), api::ApiEvent{std::move(request), std::move(result), number});
    }
    void fail(api::ApiRequest request, api::ApiFailure failure, uint64_t number) {
        reply(std::move(request), api::failed(std::move(failure)), number);
    }

    std::shared_ptr<std::vector<api::HttpRequest>> calls =
        std::make_shared<std::vector<api::HttpRequest>>();
    engine::App app;
};

// A refusal by the server with `code`, at HTTP `status`.
inline api::ApiFailure refused(api::ApiErrorCode code, uint16_t status = 400) {
    api::ApiError error;
    error.error = code;
    return api::ApiFailure{api::ApiFailure::Rejected{status, error}};
}

inline std::string notice_text(const OnlineUi& online) {
    return online.notice ? online.notice->text : std::string("(none)");
}

}  // namespace dunavrel_client::online_menu::testing
