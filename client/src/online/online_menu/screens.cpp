// Opening screens, the menu notice, the request launchers with their one-in-flight rule, the
// name on the link, connecting, and entering the ranked queue.
#include <utility>

#include "client/src/online/online_menu/inputs.hpp"
#include "client/src/online/online_menu/online_menu.hpp"

namespace dunavrel_client::online_menu {

namespace {

using dunavrel_engine::World;
using menu::screen_number;
using menu::ScreenKind;

// The fields a screen starts from when it opens.
void reset_screen_fields(OnlineUi& online, uint64_t kind) {
    // Screens not listed keep their fields from the last visit. Forgetting `pending_request` also
    // frees `send_menu_request`, which would otherwise refuse the new screen's requests until the
    // old one was answered.
    switch (static_cast<ScreenKind>(kind)) {
        case ScreenKind::SignInScreen:
            online.login = online_ui::Login{};
            online.pending_request.reset();
            break;
        case ScreenKind::LeaderboardScreen:
            online.board.page = 1;
            online.board.season = 0;
            online.board.data.reset();
            online.board.top.clear();
            break;
        case ScreenKind::AccountScreen:
            online.account_ui = online_ui::AccountUi{};
            online.pending_request.reset();
            break;
        case ScreenKind::FriendsScreen:
            online.social.armed_action.reset();
            online.social.armed_flag = 0;
            online.pending_request.reset();
            break;
        // Only the armed action and the search are cleared. `clan_pending` stays, so a clan
        // request in flight still blocks another after the screen is reopened.
        case ScreenKind::ClanScreen:
            online.clan_armed.reset();
            online.clan_search_results.clear();
            online.clan_query.clear();
            break;
        default:
            break;
    }
}

}  // namespace

// The fields are reset before the screen's data is loaded; the other way round, the reset could
// wipe what loading had just set.
void open_menu_screen(World& world, uint64_t kind, uint64_t arg) {
    menu::push_menu_screen(inputs::menu_state(world), kind, arg);
    OnlineUi& online = inputs::online_ui(world);
    online.notice.reset();
    online.shop.notice.reset();
    reset_screen_fields(online, kind);
    inputs::load_screen_data(world, kind);
}

// `after` is the screen to go to once signed in. Without one, any destination left from an earlier
// request is cleared, so that signing in does not lead to a place the player no longer asked for.
void require_sign_in(World& world, std::optional<uint64_t> after) {
    open_menu_screen(world, screen_number(ScreenKind::SignInScreen), 0);
    OnlineUi& online = inputs::online_ui(world);
    if (after)
        online.after_sign_in = online_ui::AfterSignIn{*after, 0};
    else
        online.after_sign_in.reset();
}

namespace {
void open_signed_in(World& world, ScreenKind kind) {
    // Tests only that a token is stored, not that the server still accepts it.
    if (inputs::settings_of(world).account_token)
        open_menu_screen(world, screen_number(kind), 0);
    else
        require_sign_in(world, screen_number(kind));
}
}  // namespace

void open_friends_screen(World& world) {
    open_signed_in(world, ScreenKind::FriendsScreen);
}

void open_clan_screen(World& world) {
    open_signed_in(world, ScreenKind::ClanScreen);
}

// Cancels a row action waiting for its confirming press, and returns the menu state so the caller
// can go on with it. The clan screen's `clan_armed` is separate and is not touched.
OnlineUi& disarm_menu_row(World& world) {
    OnlineUi& online = inputs::online_ui(world);
    if (online.social.armed_action || online.social.armed_flag != 0) {
        online.social.armed_action.reset();
        online.social.armed_flag = 0;
    }
    return online;
}

// Sets the notice the menu shows, replacing the one before. It does not touch `pending_request`.
void set_pending_request(World& world, const std::string& text, uint8_t kind) {
    inputs::online_ui(world).notice = online_ui::Notice{text, kind};
}

// Sends without any in-flight check and returns the request's number; a caller that needs to match
// the answer must keep it.
uint64_t comp_api_request(World& world, api::ApiRequest request) {
    const settings::Settings& settings = inputs::settings_of(world);
    return api::send_api_request(inputs::api_of(world), settings, std::move(request));
}

void send_menu_request(World& world, api::ApiRequest request) {
    // A request made while another is pending is dropped, not queued.
    if (inputs::online_ui(world).pending_request) return;
    const uint64_t number = comp_api_request(world, std::move(request));
    inputs::online_ui(world).pending_request = number;
}

// Has its own flag and number, apart from `pending_request`, so one clan request and one menu
// request can be in flight together. Sending also disarms the clan action and clears the notice,
// while a refused call leaves both as they were.
void clan_api_request(World& world, api::ApiRequest request) {
    if (inputs::online_ui(world).clan_pending) return;
    const uint64_t number = inputs::shop_api_request(world, std::move(request));
    OnlineUi& online = inputs::online_ui(world);
    online.clan_pending = true;
    online.clan_request = number;
    online.clan_armed.reset();
    online.notice.reset();
}

// Without a token the typed name is used. With one, the loaded account's nick comes first, then
// the text remembered on the link, and a fixed word if neither is there yet.
std::string online_display_name(const World& world) {
    const settings::Settings& settings = inputs::settings_of(world);
    if (!settings.account_token) return settings.player_name;
    const OnlineUi& online = inputs::online_ui(world);
    if (online.account) return online.account->nick;
    const auto& remembered = inputs::net_of(world).welcome_text;
    return remembered ? *remembered : std::string("Jogador");
}

// Makes sure the link matches the current address and token, and may be called again freely: a
// link that already matches is kept, and anything else is closed and replaced.
void connect_to_server(World& world) {
    const settings::Settings& settings = inputs::settings_of(world);
    const std::string address = inputs::normalize_server_address(settings.server_url);
    std::optional<std::string> token = settings.account_token;
    std::string name = online_display_name(world);
    net::Net& net = inputs::net_of(world);
    net.keep_open = false;
    net.no_auto_reconnect = false;
    // The comparison uses the values of the existing link, so it has to come before they are
    // overwritten below. An idle link does not count as usable, even when address and token agree.
    if (net.link && net.server_url == address && net.rules.config.token == token &&
        net.link_state != net::LINK_IDLE) {
        // The name may have changed since the link was opened, for example once the account
        // loaded; that alone is no reason to reconnect.
        net.rules.config.name = std::move(name);
        return;
    }
    net::close_server_link(net);
    net.server_url = address;
    net.rules.config.address = address;
    net.rules.config.name = std::move(name);
    net.rules.config.token = std::move(token);
    // Cleared before the start, so that a failure recorded below is not lost.
    net.last_error.reset();
    net::start_server_link(net, net::LINK_CONNECTING);
    if (!net.link) {
        // Going back to idle lets the next call try again from the beginning.
        net.link_state = net::LINK_IDLE;
        net.last_error = net::DisconnectReason{net::DisconnectKind::Unreachable, {}, {}};
    }
}

void join_ranked_queue(World& world, const std::vector<uint8_t>& modes) {
    connect_to_server(world);
    const auto started_at = static_cast<float>(inputs::link_clock(world));  // the menu's clock
    net::Net& net = inputs::net_of(world);
    net.last_error.reset();
    std::vector<dunavrel_core::Mode> queued;
    queued.reserve(modes.size());
    // The numbers are cast without a range check, so the caller must pass valid mode values.
    for (const uint8_t mode : modes) queued.push_back(static_cast<dunavrel_core::Mode>(mode));
    net::send_to_server(net, net::ClientMsg{net::ClientMsg::JoinQueue{std::move(queued)}});
    OnlineUi& online = inputs::online_ui(world);
    online.notice.reset();
    online.found_from_room = false;
    // The menu keeps the modes as plain numbers, beside the typed list that went to the server.
    // `started_at` is on the menu's clock, so the time spent searching can be measured against it.
    online.queued_modes = modes;
    online.ranked_search = online_ui::RankedSearch{modes, started_at};
}

}  // namespace dunavrel_client::online_menu
