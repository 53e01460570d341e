/*
 * Builds a headless app around the online menu whose API calls are recorded in a list. A test sets
 * state through the accessors, runs an action, reads what was asked for through targets, and can
 * hand back an answer with reply or fail. These helpers work on the world directly and run no
 * frame.
 */
#include "client/tests/online/online_menu/account_rig.hpp"

namespace dunavrel_client::online_menu::testing {

AccountRig::AccountRig() {
    app.add_plugins<&engine::headless_plugins>();
    engine::World& w = app.world();
    settings::Settings s;
    s.server_url = "ws://127.0.0.1:9";
    w.insert_resource(std::move(s));
    w.init_resource<net::Net>();
    w.init_resource<menu::MenuState>();
    w.init_resource<menu::Neighbours>();
    w.init_resource<session::MatchSetup>();
    w.insert_resource(dunavrel_client::testing::recording_api(calls));
    app.add_message<audio::PlaySfx>();
    app.add_message<audio::PlayVoice>();
    // Added last, once the resources and messages above are in place.
    app.add_plugin(&plugin, "online_menu");
    // The data each screen asks for when it opens is the shop's.
    w.resource_mut<menu::Neighbours>()->load_screen_data = &shop::load_screen_data;
}

OnlineUi& AccountRig::online() {
    return *world().resource_mut<OnlineUi>();
}
settings::Settings& AccountRig::settings() {
    return *world().resource_mut<settings::Settings>();
}
menu::MenuState& AccountRig::menu() {
    return *world().resource_mut<menu::MenuState>();
}
uint64_t AccountRig::last_number() {
    return world().resource<api::Api>().last_number;
}
uint64_t AccountRig::screen() {
    return menu().screen.kind;
}

void AccountRig::open(menu::ScreenKind kind) {
    menu::push_menu_screen(menu(), menu::screen_number(kind), 0);
}

void AccountRig::set_frame_secs(double secs) {
    // Sets the elapsed time outright without running a frame, so a test can jump to any moment.
    world().resource_mut<engine::FrameTime>()->elapsed =
        std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
}

std::vector<std::string> AccountRig::targets() const {
    return dunavrel_client::testing::request_targets(*calls);
}

void AccountRig::sign_in_as(std::string token) {
    // Signing in has two parts, the token in the settings and the account in the menu's state;
    // both are set here and no request is made.
    settings().account_token = std::move(token);
    api::Account account;
    account.nick = "Ana";
    account.email = "ana@mina.test";
    online().account = account;
}

void AccountRig::reply(api::ApiRequest request, api::ApiResult result, uint64_t number) {
    // Passes the reply straight to the menu's handler. The number says which request is being
    // answered, so last_number gives the one for the newest.
    apply_api_reply(world(), api::ApiEvent{std::move(request), std::move(result), number});
}

void AccountRig::fail(api::ApiRequest request, api::ApiFailure failure, uint64_t number) {
    reply(std::move(request), api::failed(std::move(failure)), number);
}

api::ApiFailure refused(api::ApiErrorCode code, uint16_t status) {
    api::ApiError error;
    error.error = code;
    return api::ApiFailure{api::ApiFailure::Rejected{status, error}};
}

std::string notice_text(const OnlineUi& online) {
    // The placeholder lets a test compare text without first checking that there is a notice.
    return online.notice ? online.notice->text : std::string("(none)");
}

}  // namespace dunavrel_client::online_menu::testing
