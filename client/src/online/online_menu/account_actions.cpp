// The sign-in, account, friends, leaderboard, profile and ranked rows' actions, and the text
// fields' commits they lead to.
#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "client/src/online/online_menu/inputs.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "protocol/src/names/names.hpp"

namespace dunavrel_client::online_menu {

namespace {

using dunavrel_engine::World;
using menu::screen_number;
using menu::ScreenKind;
using menu::TextFieldKind;

texts::Language language_of(const World& world) {
    return inputs::settings_of(world).lang;
}

// Goes by the token in the settings, not by the loaded account, so it can be true while
// `OnlineUi::account` is still empty.
bool signed_in(const World& world) {
    return inputs::settings_of(world).account_token.has_value();
}

// Opens a text field again; without the text-input module it opens empty on the menu's state.
void open_field(World& world, TextFieldKind kind) {
    if (inputs::open_text_input(world, kind, menu::AfterCommit::Nothing)) return;
    inputs::menu_state(world).text_edit =
        menu::TextEdit{{}, 0.0f, false, menu::AfterCommit::Nothing, kind};
}

void set_sending_notice(World& world) {
    set_pending_request(
        world, std::string(texts::online_text(language_of(world), texts::OnlineText::Sending)),
        online_ui::NOTICE_INFO);
}

// Covers the current screen with `kind`, focus 0, its argument left as it was.
void push_keeping_arg(World& world, ScreenKind kind) {
    menu::MenuState& state = inputs::menu_state(world);
    menu::push_menu_screen(state, screen_number(kind), state.screen.arg);
}

// The mode of a board value: none for the total board.
std::optional<dunavrel_core::Mode> board_mode(uint8_t board) {
    // Board values 0 to 4 are cast straight to the mode, so the numbering of the modes has to keep
    // matching them.
    if (board > 4) return std::nullopt;
    return static_cast<dunavrel_core::Mode>(board);
}

// The order in which the boards are stepped through. The cycle moves by the place in this array,
// not by the board value.
constexpr std::array<uint8_t, 6> BOARD_CYCLE = {online_ui::BOARD_TOTAL, 0, 1, 2, 3, 4};

// A step through a cycle of `count` places, kept in 0..count-1.
uint64_t wrapped(uint64_t at, int8_t step, uint64_t count) {
    // Signed arithmetic, because the remainder of a negative number is negative: place 0, step -1,
    // count 6 gives -1, and adding 6 makes it 5. The count must not be zero.
    const auto n = static_cast<int64_t>(count);
    const int64_t moved = (static_cast<int64_t>(at) + step) % n;
    return static_cast<uint64_t>(moved < 0 ? moved + n : moved);
}

void set_ranked_mode(online_ui::RankedChoice& choice, uint64_t index) {
    // An index above 3 changes nothing, though the row still counts as handled in `run_code`.
    if (index > 3) return;
    if (choice.any) {
        // Picking a mode while "any" is on starts from a cleared set, so the picked mode stands
        // alone instead of joining the flags left from before.
        choice.any = false;
        choice.modes = {};
        choice.modes[index] = true;
    } else {
        choice.modes[index] = !choice.modes[index];
    }
}

// What `code` of a row does; false when the row does not take it.
bool run_code(World& world, uint64_t code, uint64_t index, int8_t step) {
    OnlineUi& online = inputs::online_ui(world);
    // Codes sharing a case are different rows with one action. True means that the row took the
    // input, even where nothing came of it, as with a season step while there is nothing to step
    // to.
    switch (code) {
        case 0:
        case 20:
            open_field(world, TextFieldKind::Email);
            return true;
        case 1:
        case 3:
            request_sign_in_code(world);
            return true;
        case 2:
        case 27:
            open_field(world, TextFieldKind::EmailCode);
            return true;
        case 4:
            restart_sign_in(world);
            return true;
        case 5:
        case 19:
            open_field(world, TextFieldKind::Nickname);
            return true;
        case 6:
        case 21:
            open_field(world, TextFieldKind::BirthYear);
            return true;
        case 7:
            submit_signup(world);
            return true;
        case 8:
            set_ranked_mode(online.ranked_choice, index);
            return true;
        case 9:
            // The single modes' flags are left alone, so switching "any" on and off again brings
            // back the earlier picks.
            online.ranked_choice.any = !online.ranked_choice.any;
            return true;
        case 10:
            start_ranked_search(world);
            return true;
        case 11:
            queue_battle_royale(world);
            return true;
        case 13:
            cycle_leaderboard(world, step);
            return true;
        case 14: {
            auto& board = online.board;
            // With one season there is nowhere to go, and with none the count passed to `wrapped`
            // would be a division by zero.
            if (board.seasons.size() < 2) return true;
            board.season = wrapped(board.season, step, board.seasons.size());
            board.page = 1;
            // The top rows belong to the season just left; the reply for page 1 fills them again
            // in `apply_board_page`.
            board.top.clear();
            request_leaderboard_page(world);
            return true;
        }
        case 15: {
            const auto rows = online_ui::podium_rows(online.board);
            if (index >= rows.size()) return false;
            open_player_profile(world, rows[index].nick);
            return true;
        }
        case 16: {
            const auto& data = online.board.data;
            if (!data || index >= data->rows.size()) return false;
            // A copy, so that the name does not hang on the board's data while the profile is
            // opened and requests go out.
            const std::string nick = data->rows[index].nick;
            open_player_profile(world, nick);
            return true;
        }
        case 17:
            if (online.board.data && online.board.data->me) {
                const std::string nick = online.board.data->me->nick;
                open_player_profile(world, nick);
            }
            return true;
        case 18: {
            auto& board = online.board;
            // At least 1, because clamp needs its upper bound not to lie below the lower one.
            // Before a page has loaded the last page is 1, so a step from page 1 goes nowhere.
            const uint32_t last = board.data ? std::max<uint32_t>(board.data->pages, 1) : 1;
            // Signed and wider than the page, so a step back from page 1 gives 0 and is clamped to
            // 1 instead of wrapping round to a huge number.
            const int64_t wanted = static_cast<int64_t>(board.page) + step;
            const auto page = static_cast<uint32_t>(std::clamp<int64_t>(wanted, 1, last));
            // At either end of the board the page stays the same and no request goes out.
            if (page == board.page) return true;
            board.page = page;
            request_leaderboard_page(world);
            return true;
        }
        case 22:
            if (online.account) {
                const std::string nick = online.account->nick;
                open_player_profile(world, nick);
            }
            return true;
        case 23:
            open_menu_screen(world, screen_number(ScreenKind::ClanScreen), index);
            return true;
        case 24:
        case 25:
            // Code 25 asks for a sign-out on all devices, 24 on this one; the reply handler treats
            // a failure of the two differently.
            send_menu_request(world, api::ApiRequest::SignOut{code == 25});
            return true;
        case 26:
            request_deletion_code(world);
            return true;
        case 28:
            cancel_email_change(world);
            return true;
        case 29:
            open_field(world, TextFieldKind::FriendName);
            return true;
        case 30: {
            const std::string nick = online.profile.nick;
            const uint8_t status = friend_status(online, nick);
            // Already a friend or already asked: the row refuses the input. While the friend list
            // is not loaded the status is 0 and the request is still sent.
            if (status == 2 || status == 3) return false;
            send_friend_request(world, nick);
            return true;
        }
        default:
            return false;
    }
}

// The codes that also run on left and right steps.
bool steps_too(uint64_t code) {
    // Codes 8 and 9 are toggles that do not look at the direction, so left and right do the same
    // there; the other three move by the step.
    return code == 8 || code == 9 || code == 13 || code == 14 || code == 18;
}

// An unsigned 16-bit decimal: digits only, one leading "+" allowed.
std::optional<uint16_t> read_birth_year(std::string_view text) {
    // from_chars does not take a leading plus, so it is removed by hand: "+1990" reads as 1990.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // A second sign is refused here, as is a text that was empty or held nothing but the plus.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: "70000" does not fit 16 bits and gives an error, while "1990a"
    // parses without one but stops before the end.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string lowered(std::string_view text) {
    return dunavrel_protocol::lower_case(text);
}

}  // namespace

bool comp_menu_action(World& world, uint64_t code, uint64_t index, int8_t step, bool activated) {
    // Leaving is the menu's own; the other codes run on activation, some on steps too.
    if (code == 12) return false;
    if (!activated && !steps_too(code)) return false;
    // An activation passes step 0, so activating the board or season row keeps the choice and
    // loads its page 1 again.
    return run_code(world, code, index, activated ? 0 : step);
}

void request_sign_in_code(World& world) {
    OnlineUi& online = inputs::online_ui(world);
    // An address that does not pass opens its field instead of being sent. The stored text stays
    // as typed until the reply, which replaces it with the trimmed address that went out.
    if (!dunavrel_protocol::valid_email(online.login.email)) {
        open_field(world, TextFieldKind::Email);
        return;
    }
    // The address goes without the spaces typed around it.
    std::string address = dunavrel_protocol::trim_text(online.login.email);
    set_sending_notice(world);
    send_menu_request(world,
                      api::ApiRequest::RequestSignInCode{std::move(address), language_of(world)});
}

void submit_signup(World& world) {
    OnlineUi& online = inputs::online_ui(world);
    // The ticket comes with the reply to the sign-in code when the address has no account yet;
    // without it there is nothing to sign up with.
    if (!online.login.ticket) return;
    // The checks run in the order nickname, then birth year, and the first that fails opens its
    // own field, so one call opens at most one field.
    if (!dunavrel_protocol::valid_nickname(online.login.nick)) {
        open_field(world, TextFieldKind::Nickname);
        return;
    }
    // Only the form of the number is checked here; a value from 0 to 65535 goes on to the server.
    const std::optional<uint16_t> year = read_birth_year(online.login.birth);
    if (!year) {
        open_field(world, TextFieldKind::BirthYear);
        return;
    }
    // The ticket and the name are copied, not moved: if the sign-up is refused, the reply handler
    // still needs the login's texts for another try.
    api::ApiRequest::SignUp request{*online.login.ticket, online.login.nick, *year};
    set_sending_notice(world);
    send_menu_request(world, std::move(request));
}

void restart_sign_in(World& world) {
    OnlineUi& online = inputs::online_ui(world);
    // The address is left in place, so the player can correct it or send it again.
    online.login.nick.clear();
    online.login.birth.clear();
    online.login.ticket.reset();
    online.login.step = online_ui::LoginStep::Email;
    online.notice.reset();
    // With no request waited for, a late reply to the abandoned step fails `take_pending_request`
    // and cannot move the sign-in on to another page.
    online.pending_request.reset();
}

void cancel_email_change(World& world) {
    OnlineUi& online = inputs::online_ui(world);
    // Back to idle from whichever step the change was in. As the request waited for is dropped
    // too, a late reply to the change cannot open the code step again.
    online.account_ui.flow = online_ui::AccountIdle{};
    online.notice.reset();
    online.pending_request.reset();
}

void request_deletion_code(World& world) {
    const OnlineUi& online = inputs::online_ui(world);
    // The code goes to the account's own address, so the account has to be loaded. The reply to
    // this resend is what opens the deletion's code step.
    if (!online.account) return;
    send_menu_request(world,
                      api::ApiRequest::ResendSignInCode{online.account->email, language_of(world)});
}

void verify_email_change(World& world, const std::string& code) {
    const auto* flow =
        std::get_if<online_ui::AccountEmailCode>(&inputs::online_ui(world).account_ui.flow);
    // The new address is held by the code step itself, which begins when the server has accepted
    // the change; outside that step there is no address to verify.
    if (flow == nullptr) return;
    send_menu_request(world, api::ApiRequest::VerifyEmailChange{flow->email, code});
}

void send_friend_request(World& world, const std::string& nickname) {
    OnlineUi& online = inputs::online_ui(world);
    // One request at a time: a second would overwrite the stored nickname that the first one's
    // reply is going to show.
    if (online.pending_request) return;
    online.social.friend_request_nick = nickname;
    set_sending_notice(world);
    send_menu_request(world, api::ApiRequest::SendFriendRequest{nickname});
}

void open_player_profile(World& world, const std::string& nickname) {
    push_keeping_arg(world, ScreenKind::ProfileScreen);
    // The friend list decides whether the profile's friend row can be used; one asked for less
    // than 15 seconds ago is recent enough.
    if (signed_in(world)) request_friends(world, 15.0f);
    const uint64_t number = comp_api_request(world, api::ApiRequest::GetProfile{nickname});
    OnlineUi& online = inputs::online_ui(world);
    online.notice.reset();
    online.profile.nick = nickname;
    // The last player's record goes at once, so it does not stand under the new name while
    // loading.
    online.profile.data.reset();
    // The reply is matched by this number: when a second profile is opened before the first has
    // answered, the first answer is dropped.
    online.profile.req = number;
    online.profile.loading = true;
}

void request_friends(World& world, float max_age) {
    if (!signed_in(world)) return;
    const auto now = static_cast<float>(inputs::frame_secs(world));
    const auto& asked = inputs::online_ui(std::as_const(world)).social.friends_request;
    // The age counts from the asking, so a slow answer does not cause repeated requests. With a
    // maximum of 15 and an ask at 100, a call at 110 is skipped and one at 115 asks again; a
    // maximum of 0 asks again at once.
    if (asked && max_age > now - asked->asked_at) return;
    const uint64_t number = comp_api_request(world, api::ApiRequest::GetFriends{});
    // The number is also the upper bound by which the reply handler judges friend list answers.
    inputs::online_ui(world).social.friends_request = online_ui::FriendsAsk{now, number};
}

void request_leaderboard_page(World& world) {
    const online_ui::BoardUi& board = inputs::online_ui(world).board;
    std::optional<int32_t> season;
    // Place 0 sends no season id, and neither does a place outside the list, which may not have
    // arrived yet.
    if (board.season != 0 && board.season < board.seasons.size())
        season = board.seasons[board.season].id;
    api::ApiRequest::GetLeaderboard request{board_mode(board.board), board.page, season};
    const uint64_t number = comp_api_request(world, std::move(request));
    OnlineUi& online = inputs::online_ui(world);
    // Quick steps send several requests; only the answer to the latest is applied. The old page's
    // data stays until then.
    online.board.req = number;
    online.board.loading = true;
    online.board.error.reset();
    online.notice.reset();
}

void cycle_leaderboard(World& world, int8_t step) {
    online_ui::BoardUi& board = inputs::online_ui(world).board;
    const auto at = std::find(BOARD_CYCLE.begin(), BOARD_CYCLE.end(), board.board);
    // A board value not found in the cycle counts as place 0. From board 4, at place 5, a step of
    // 1 comes round to the total board.
    const uint64_t position =
        at == BOARD_CYCLE.end() ? 0 : static_cast<uint64_t>(at - BOARD_CYCLE.begin());
    board.board = BOARD_CYCLE[wrapped(position, step, BOARD_CYCLE.size())];
    board.page = 1;
    board.top.clear();
    request_leaderboard_page(world);
}

void start_ranked_search(World& world) {
    const online_ui::RankedChoice& choice = inputs::online_ui(world).ranked_choice;
    const std::vector<uint8_t> modes = online_ui::online_screen_ranked_modes(choice);
    // Checked before the sign-in, so a signed-out player with nothing picked is told about the
    // modes first.
    if (modes.empty()) {
        set_pending_request(world,
                            std::string(texts::online_text(language_of(world),
                                                           texts::OnlineText::PickAtLeastOneMode)),
                            online_ui::NOTICE_WARNING);
        return;
    }
    if (!signed_in(world)) {
        require_sign_in(world, std::nullopt);
        return;
    }
    join_ranked_queue(world, modes);
    push_keeping_arg(world, ScreenKind::RankedQueueScreen);
}

void queue_battle_royale(World& world) {
    if (!signed_in(world)) {
        require_sign_in(world, std::nullopt);
        return;
    }
    // Uses the same queue as the ranked search, with this single mode and without looking at the
    // ranked choice.
    join_ranked_queue(world, {static_cast<uint8_t>(dunavrel_core::Mode::BattleRoyale)});
    push_keeping_arg(world, ScreenKind::RankedQueueScreen);
}

// Gives 0 while the list is not loaded, 1 for nobody known, 2 for a friend and 3 for a request
// already sent. An incoming request alone still gives 1, so it can be answered by sending one
// back.
uint8_t friend_status(const OnlineUi& online, std::string_view nickname) {
    const auto& friends = online.social.friends;
    if (!friends) return 0;
    // Both sides are lowered, so "Ana" and "ANA" are the same player. Friends are searched first,
    // so 2 wins over 3.
    const std::string wanted = lowered(nickname);
    for (const auto& f : friends->friends)
        if (lowered(f.nick) == wanted) return 2;
    for (const auto& f : friends->outgoing)
        if (lowered(f.nick) == wanted) return 3;
    return 1;
}

}  // namespace dunavrel_client::online_menu

namespace dunavrel_client::online_menu {

namespace {

bool branch_action(dunavrel_engine::World& world, menu::MenuRowKind kind, uint64_t value,
                   uint64_t value2, int8_t step, bool confirm) {
    // The menu hands over rows of other kinds too; false says that they are not handled here. For
    // this kind `value` is the row's code and `value2` its index.
    if (kind != menu::MenuRowKind::OnlineOption) return false;
    return comp_menu_action(world, value, value2, step, confirm);
}

}  // namespace

// The home's friends shortcut counts the incoming friend requests of the list last loaded.
void publish_friend_requests(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto& friends = inputs::online_ui(std::as_const(world)).social.friends;
    const auto count = friends ? static_cast<uint32_t>(friends->incoming.size()) : 0U;
    // Writes when the count differs, so an unchanged list does not touch the resource on each run.
    world.resource_mut<menu_screen::FriendRequests>().set_if_neq(
        &menu_screen::FriendRequests::count, count);
}

void install_account_seams(dunavrel_engine::App& app) {
    dunavrel_engine::World& world = app.world();
    // The operations are installed only if the resource is already there, so whatever inserts it
    // has to run before this.
    if (auto seam = world.get_resource_mut<menu::Neighbours>()) {
        menu::Neighbours& n = *seam;
        n.request_sign_in_code = &request_sign_in_code;
        n.submit_signup = &submit_signup;
        n.verify_email_change = &verify_email_change;
        n.send_friend_request = &send_friend_request;
    }
    app.insert_resource(menu::BranchAction{&branch_action});
    app.init_resource<ReplyNeighbours>();
    app.init_resource<SignInGeneration>();
    common::declare_seam_operation<&ReplyNeighbours::shop>(app, "online_menu");
    common::declare_seam_operation<&ReplyNeighbours::community>(app, "online_menu");
    common::declare_seam_operation<&ReplyNeighbours::keep_friend_focus>(app, "online_menu");
    app.init_resource<menu_screen::FriendRequests>();
    app.add_message<api::ApiEvent>();
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&apply_api_events>(),
                    dunavrel_engine::system<&publish_friend_requests>());
}

}  // namespace dunavrel_client::online_menu
