// The online menu's plugin: its record, the seams of the modules below that it fills, and its
// Update systems.
#include <utility>

#include "client/src/online/online_menu/inputs.hpp"
#include "client/src/online/online_menu/online_menu.hpp"

namespace dunavrel_client::online_menu {

namespace {

using dunavrel_engine::World;
using menu::MenuRowKind;

// The menu's screens of online play: friends, clan and account through the sign-in; the
// play-with-friends screen with the account refreshed.
void open_online_screen(World& world, uint64_t kind) {
    // This branch returns before the open_menu_screen call at the end, so for this screen only
    // request_account runs here.
    if (kind == menu::screen_number(menu::ScreenKind::PlayWithFriendsScreen))
        return request_account(world);
    if (kind == menu::screen_number(menu::ScreenKind::FriendsScreen))
        return open_friends_screen(world);
    if (kind == menu::screen_number(menu::ScreenKind::ClanScreen)) return open_clan_screen(world);
    // The friends and clan branches leave the sign-in check to their own functions; the account
    // screen is checked here. Passing `kind` on makes the sign-in come back to this screen, and a
    // player with a token falls through to the plain opening below.
    if (kind == menu::screen_number(menu::ScreenKind::AccountScreen) &&
        !inputs::settings_of(world).account_token)
        return require_sign_in(world, kind);
    open_menu_screen(world, kind, 0);
}

// `step` reaches only the four rows that cycle through values; the toggles and one-shot rows
// ignore it, so -1 and +1 do the same there. A row kind not listed does nothing. No host or lobby
// check is made here: that is left to the actions called.
void room_row_action(World& world, MenuRowKind kind, int8_t step) {
    switch (kind) {
        case MenuRowKind::RoomMode:
            return change_room_mode(world, step);
        case MenuRowKind::RoomSlots:
            return change_room_slots(world, step);
        case MenuRowKind::RoomTeams:
            return change_room_teams(world, step);
        case MenuRowKind::RoomTeamChoice:
            return cycle_slot_choice(world, step);
        case MenuRowKind::RoomBots:
            return toggle_room_flag(world);
        case MenuRowKind::Ready:
            return toggle_ready(world);
        case MenuRowKind::ShareInvite:
            return copy_room_link(world);
        case MenuRowKind::RoomSearch:
            return toggle_room_search(world);
        case MenuRowKind::StartRoomMatch:
            return start_room_match(world);
        default:
            return;
    }
}

// The order matters. The old room is left first, and the notice is cleared after that, so one
// posted while leaving goes too, while one posted by enter_room stays. enter_room takes no code as
// an argument, so the code has to be in the record before the call.
void join_friend_room(World& world, const std::string& code) {
    leave_room(world);
    inputs::online_ui(world).notice.reset();
    inputs::online_ui(world).room_code = code;
    enter_room(world, true);
}

void fill_seams(dunavrel_engine::App& app) {
    World& world = app.world();
    // These seams are filled only when menu::Neighbours is already in the world; otherwise the
    // block is skipped without a message. The resources inserted further down do not depend on it.
    if (auto neighbours = world.get_resource_mut<menu::Neighbours>()) {
        // The seam carries a byte, and any value but 0 means join.
        neighbours->enter_room = [](World& w, uint8_t join) { enter_room(w, join != 0); };
        neighbours->set_pending_request = &set_pending_request;
        neighbours->send_menu_request = [](World& w, const api::ApiRequest& request) {
            send_menu_request(w, request);
        };
        neighbours->leave_room = &leave_room;
        neighbours->clear_online_errors = &clear_online_errors;
        neighbours->send_room_settings = [](World& w, const dunavrel_protocol::RoomSettings& s) {
            send_room_settings(w, s);
        };
    }
    world.insert_resource(menu::OpenOnlineScreen{&open_online_screen});
    // A negative `then` stands for no screen to open afterwards: -1 becomes nullopt, while 13
    // becomes the clan screen. 0 is passed on as a screen number.
    world.insert_resource(menu::RequireSignIn{[](World& w, int64_t then) {
        require_sign_in(w, then < 0 ? std::nullopt : std::optional<uint64_t>(then));
    }});
    world.insert_resource(menu::OnlineRoomAction{&room_row_action});
    world.insert_resource(OpenTrophyRoad{&open_trophy_road});
    world.insert_resource(
        menu_hub::RequireSignIn{[](World& w) { require_sign_in(w, std::nullopt); }});
    // Goes through open_online_screen rather than straight to the screen, so a guest gets the
    // sign-in first.
    world.insert_resource(menu_hub::OpenAccountScreen{[](World& w) {
        open_online_screen(w, menu::screen_number(menu::ScreenKind::AccountScreen));
    }});
    // publish_online_facts writes these four through resource_mut on each run, so they are put in
    // the world before that system is registered.
    world.init_resource<menu_screen::QueueJoinedAt>();
    world.init_resource<menu_screen::AccountOffline>();
    world.init_resource<menu_screen::ClanLoaded>();
    world.init_resource<options_screen::ClanShown>();
    world.insert_resource(online::LeaveRoom{&leave_room});
    world.insert_resource(online::JoinFriendRoom{&join_friend_room});
    world.insert_resource(online::CopyRankUpdate{&apply_rank_update});
    // Unlike menu::Neighbours above, this resource is put in place here before it is filled.
    world.init_resource<results::Neighbours>();
    if (auto neighbours = world.get_resource_mut<results::Neighbours>()) {
        // The lambda's deduced return type is a value, so the caller gets a copy of the modes, not
        // a reference into the record.
        neighbours->ranked_modes = [](const World& w) { return inputs::online_ui(w).queued_modes; };
        neighbours->back_to_group = [](World& w) {
            inputs::send(
                w, dunavrel_protocol::ClientMsg{dunavrel_protocol::ClientMsg::ResultsContinue{}});
        };
        neighbours->join_ranked_queue = &join_ranked_queue;
    }
}

}  // namespace

void publish_online_facts(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    // as_const picks the read-only overload of online_ui, so the record is not opened for writing
    // each frame.
    const OnlineUi& online = inputs::online_ui(std::as_const(world));
    // Without a ranked search the value is nullopt, which clears the queue's start on the first
    // run after the search ends.
    const std::optional<float> joined = online.ranked_search
                                            ? std::optional<float>(online.ranked_search->started_at)
                                            : std::nullopt;
    // The clan screen draws its card and members only for a player in a clan; the join view
    // (no clan yet) is the plain list of the clan rows.
    const bool clan_shown = online.my_clan.has_value() && online.my_clan->clan.has_value();
    // False both while no clan reply is held and when the reply held says the player has no clan.
    const bool offline = online.account_offline;
    world.resource_mut<menu_screen::QueueJoinedAt>().set_if_neq(&menu_screen::QueueJoinedAt::at,
                                                                joined);
    world.resource_mut<menu_screen::AccountOffline>().set_if_neq(&menu_screen::AccountOffline::on,
                                                                 offline);
    // ClanLoaded gets the same value as ClanShown: a reply that holds no clan leaves both off.
    world.resource_mut<menu_screen::ClanLoaded>().set_if_neq(&menu_screen::ClanLoaded::on,
                                                             clan_shown);
    world.resource_mut<options_screen::ClanShown>().set_if_neq(&options_screen::ClanShown::on,
                                                               clan_shown);
}

void plugin(dunavrel_engine::App& app) {
    auto& world = app.world();
    // Comes first because publish_online_facts reads the record as a required resource.
    if (world.get_resource<OnlineUi>() == nullptr) world.insert_resource(OnlineUi{});
    fill_seams(app);
    install_account_seams(app);
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&publish_online_facts>());
    add_start_up_links(app);
}

}  // namespace dunavrel_client::online_menu
