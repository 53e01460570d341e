// Applying the HTTP API's replies to the online menu: the guards that decide whether a reply
// still counts, the sign-in and sign-out, and what each kind's reply stores, shows and asks for
// next. Replies for the shop, the community maps and the friends screen go to the operations
// those modules install.
#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "client/src/online/online_menu/inputs.hpp"
#include "client/src/online/online_menu/online_menu.hpp"

namespace dunavrel_client::online_menu {

namespace {

using dunavrel_engine::World;
using menu::screen_number;
using menu::ScreenKind;
using K = api::ApiKind;
using R = api::ApiResult;

// ---- The operations of `ReplyNeighbours`, each installed by its module; nothing without it.

ReplyNeighbours& reply_neighbours(World& world) {
    // Inserted on first use, so replies can be applied in a world where the account seams were not
    // installed.
    if (world.get_resource<ReplyNeighbours>() == nullptr) world.insert_resource(ReplyNeighbours{});
    return *world.resource_mut<ReplyNeighbours>();
}

void shop_call(World& world, ShopCall call, const api::ApiEvent* event = nullptr,
               const api::Account* account = nullptr) {
    // The hook is copied out of the resource before it runs. `SyncLooks` passes the account,
    // `Reply` the event, and the other calls pass neither; both pointers are meant for the length
    // of the call.
    if (const auto hook = reply_neighbours(world).shop) hook(world, call, event, account);
}

void community_reply(World& world, const api::ApiEvent& event, bool offline) {
    // `offline` tells the module that the request failed in transport rather than being answered
    // by a refusal.
    if (const auto hook = reply_neighbours(world).community) hook(world, event, offline);
}

// Without the social screens the list is stored as it came; with them, they keep the focus.
void keep_friend_focus(World& world, const api::FriendsView& view) {
    const auto hook = reply_neighbours(world).keep_friend_focus;
    if (hook)
        hook(world, view);
    else
        inputs::online_ui(world).social.friends = view;
}

texts::Language reply_language(const World& world) {
    return inputs::settings_of(world).lang;
}

std::string online_text(const World& world, texts::OnlineText key) {
    return std::string(texts::online_text(reply_language(world), key));
}

std::string account_text(const World& world, texts::AccountText key, std::string_view value) {
    return texts::fill_text(texts::account_text(reply_language(world), key), value);
}

void error_notice(World& world, const api::ApiFailure& failure) {
    set_pending_request(world, online_ui::api_error_text(reply_language(world), failure),
                        online_ui::NOTICE_WARNING);
}

// Takes null and gives null, so a result's failure can be passed without a check. A failure that
// is not a rejection, such as one in transport, carries no error code and gives null too.
const api::ApiError* rejection(const api::ApiFailure* failure) {
    if (failure == nullptr) return nullptr;
    const auto* rejected = std::get_if<api::ApiFailure::Rejected>(&failure->kind);
    return rejected != nullptr ? &rejected->error : nullptr;
}

// Does not look at the status, so a refusal made by the client itself matches as well; where that
// matters, `refused_by_server` is used.
bool has_code(const api::ApiFailure* failure, api::ApiErrorCode code) {
    const api::ApiError* error = rejection(failure);
    return error != nullptr && error->error == code;
}

// The server's own refusal: the client answers a call that needs a token it holds back
// (none, or not over https) with status 0, and such a call carried no token to refuse.
bool refused_by_server(const api::ApiFailure* failure, api::ApiErrorCode code) {
    if (failure == nullptr) return false;
    const auto* rejected = std::get_if<api::ApiFailure::Rejected>(&failure->kind);
    return rejected != nullptr && rejected->status != 0 && rejected->error.error == code;
}

uint64_t current_screen(const World& world) {
    return world.resource<menu::MenuState>().screen.kind;
}

bool on_screen(const World& world, ScreenKind kind) {
    return current_screen(world) == screen_number(kind);
}

// The kinds whose `unauthorized` means the account's session ended.
bool ends_session_on_unauthorized(K kind) {
    // The ranges follow the numbering of `ApiKind`, so a kind inserted in the middle shifts them,
    // here and in `apply_reply_of_kind`. For the kinds left out, 0 to 2, 9, 12 and 13, a refusal
    // is an ordinary error.
    const auto n = static_cast<uint8_t>(kind);
    return (n >= 3 && n <= 8) || n == 10 || n == 11 || n >= 14;
}

void reset_login(OnlineUi& online) {
    online.login = online_ui::Login{};
}

// The menu's back step: the last covered screen comes back with its focus.
void back_step(World& world) {
    menu::pop_screen(inputs::menu_state(world));
}

void close_link_outside_rooms(World& world) {
    net::Net& net = inputs::net_of(world);
    // A link that holds a room stays open, so signing in or out does not cut the player off from
    // it.
    if (net.link_state != net::LINK_IDLE && !net.rules.room) net::close_server_link(net);
}

void add_races(World& world, const std::vector<api::Race>& races) {
    // An empty list returns before the settings are taken for writing.
    if (races.empty()) return;
    auto settings = inputs::settings_mut(world);
    for (const api::Race race : races) (void)add_unique_byte(settings->unlocked_races, race);
}

void set_pending_crates(OnlineUi& online) {
    // The list of crates is the source of the count. It is written to both records that carry it,
    // where loaded, so the two cannot disagree after a change of the list.
    const auto count = static_cast<uint32_t>(online.crates.size());
    if (online.account) online.account->pending_crates = count;
    if (online.trophy_road) online.trophy_road->pending_crates = count;
}

void apply_board_page(OnlineUi& online, const api::LeaderboardPage& page) {
    online.board.loading = false;
    online.board.error.reset();
    // Brings the server's page into 1 to the last page: page 0 becomes 1, page 7 of 3 becomes 3,
    // and a board with no pages counts as having one.
    online.board.page = page.page == 0 ? 1 : std::min(page.page, std::max<uint32_t>(page.pages, 1));
    // The top three come from page 1 alone; later pages leave them, so they stay while the player
    // leafs through. A board with two rows gives two.
    if (page.page == 1) {
        const size_t top = std::min<size_t>(page.rows.size(), 3);
        online.board.top.assign(page.rows.begin(),
                                page.rows.begin() + static_cast<std::ptrdiff_t>(top));
    }
    online.board.data = page;
}

void apply_friend_list(World& world, const api::FriendsView& view) {
    // An unchanged list stops here, so a regular refresh does not disturb the focus on the friends
    // screen.
    if (inputs::online_ui(world).social.friends == view) return;
    keep_friend_focus(world, view);
}

void apply_friend_added(World& world, const api::ApiRequest& request,
                        const api::FriendAdded& added) {
    OnlineUi& online = inputs::online_ui(world);
    // Taking the name out leaves it empty for the next request. If it is already empty, the
    // nickname in the request itself is used.
    std::string name = std::exchange(online.social.friend_request_nick, {});
    if (name.empty()) {
        if (const auto* sent = request.as<api::ApiRequest::SendFriendRequest>()) name = sent->nick;
    }
    // With `accepted` the two are friends at once, so the notice says so instead of reporting a
    // request sent.
    const auto key =
        added.accepted ? texts::AccountText::FriendsNow : texts::AccountText::RequestSentTo;
    show_info_notice(world, account_text(world, key, name));
}

void apply_clan(World& world, K kind, uint64_t number, const R& result) {
    OnlineUi& online = inputs::online_ui(world);
    // The clan's view and the search are each matched by their own number, while the calls that
    // change a clan share one number and a pending flag. A refresh can therefore not use up the
    // answer to a change.
    if (kind == K::GetClan) {
        if (number != online.clan_view_request) return;
    } else if (kind == K::SearchClans) {
        if (number != online.clan_search_request) return;
    } else {
        if (!online.clan_pending || number != online.clan_request) return;
        // Cleared before the failure is looked at, so a refused change also frees the clan rows
        // for another try.
        online.clan_pending = false;
    }
    if (const auto* failure = result.failure()) {
        error_notice(world, *failure);
        // A refused change can mean that the clan shown is out of date, so it is fetched again. A
        // failed view or search is left out: fetching again after a failed view would repeat for
        // as long as it keeps failing.
        if (kind != K::GetClan && kind != K::SearchClans) request_clan(world);
        return;
    }
    if (const auto* found = result.as<R::ClanSearchReply>()) {
        if (found->value.empty())
            show_info_notice(
                world, std::string(texts::account_text(reply_language(world),
                                                       texts::AccountText::NoClanWithThatName)));
        // Stored when empty too, so the rows of an earlier search do not stay under the notice.
        inputs::online_ui(world).clan_search_results = found->value;
        return;
    }
    if (const auto* clan = result.as<R::ClanReply>()) {
        // Reached on success alone: after a refusal the typed name and the results found are still
        // there for another attempt.
        if (kind == K::CreateClan) online.clan_name.clear();
        if (kind == K::CreateClan || kind == K::JoinClan) online.clan_search_results.clear();
        // A changed clan may have moved the rows: an armed row must not remove someone else.
        if (online.my_clan != clan->value) online.clan_armed.reset();
        online.my_clan = clan->value;
    }
}

void apply_trophy_road(World& world, const api::TrophyRoadView& road) {
    // The races go to the settings whether or not the account is loaded.
    add_races(world, road.races_unlocked);
    OnlineUi& online = inputs::online_ui(world);
    // The road carries newer values of these three fields than the account fetched earlier, so
    // they are copied over to keep the two in step.
    if (online.account) {
        online.account->all_time_peak = road.all_time_peak;
        online.account->pending_crates = road.pending_crates;
        online.account->races_unlocked = road.races_unlocked;
    }
    online.trophy_road = road;
}

void apply_trophy_claim(World& world, const api::ClaimTrophyResult& claim) {
    // The unlocked race is stored in the settings before its voice line is sent.
    if (claim.unlocked_race) {
        add_races(world, {*claim.unlocked_race});
        world.send(audio::PlayVoice{static_cast<uint8_t>(*claim.unlocked_race),
                                    static_cast<audio::VoiceLine>(3)});
    }
    OnlineUi& online = inputs::online_ui(world);
    // The coins are the new total, not an amount to add, and they go to both the shop's view and
    // the account, where loaded.
    if (online.shop_view) online.shop_view->coins = claim.coins;
    if (online.account) {
        online.account->coins = claim.coins;
        online.account->pending_crates = claim.road.pending_crates;
        online.account->races_unlocked = claim.road.races_unlocked;
    }
    if (claim.crate_created) {
        const int64_t id = claim.crate_created->id;
        // A crate list fetched meanwhile may already hold this crate; the check by id keeps it
        // from appearing twice.
        if (std::none_of(online.crates.begin(), online.crates.end(),
                         [&](const api::CrateView& c) { return c.id == id; }))
            push_crate_record(online.crates, *claim.crate_created);
    }
    online.trophy_road = claim.road;
    // Shown last, when the crate is in the list and the road and coins are stored, so what opens
    // on it finds the new state.
    if (claim.crate_created) inputs::present_crate(world, *claim.crate_created);
}

void apply_crate_opened(World& world, const api::ApiRequest& request,
                        const api::OpenCrateResult& opened) {
    if (opened.race) add_races(world, {*opened.race});
    OnlineUi& online = inputs::online_ui(world);
    // The id is taken from the request. Crates with other ids stay, and if the list no longer
    // holds this one nothing is removed.
    if (const auto* open = request.as<api::ApiRequest::OpenCrate>())
        std::erase_if(online.crates, [&](const api::CrateView& c) { return c.id == open->id; });
    if (online.shop_view) online.shop_view->coins = opened.total_coins;
    if (online.account) online.account->coins = opened.total_coins;
    // Has to follow the removal, as it counts the list: of three crates with one opened, it writes
    // 2.
    set_pending_crates(online);
    inputs::apply_open_crate_result(world, opened);
}

// The replies of the kinds that sign in, change the account or fetch its pages.
void apply_account_reply(World& world, const api::ApiEvent& event) {
    const K kind = event.request.kind();
    const R& result = event.result;
    const api::ApiFailure* failure = result.failure();
    OnlineUi& online = inputs::online_ui(world);
    // Two kinds of guard are used below. Replies the player waits for pass `take_pending_request`,
    // while fetched pages compare the number kept with the page. The account and the seasons are
    // taken from whichever reply comes.
    switch (kind) {
        case K::RequestSignInCode:
            // After `restart_sign_in` nothing is waited for, so a late answer ends here instead of
            // opening the code page.
            if (!take_pending_request(world, event.number)) return;
            if (failure != nullptr) return error_notice(world, *failure);
            if (const auto* sent = event.request.as<api::ApiRequest::RequestSignInCode>())
                online.login.email = sent->email;
            online.login.step = online_ui::LoginStep::Code;
            online.login.ticket.reset();  // a ticket lives only on the nickname page
            online.notice.reset();
            return;
        case K::VerifySignInCode: {
            if (!take_pending_request(world, event.number)) return;
            if (failure != nullptr) return error_notice(world, *failure);
            const auto* verified = result.as<R::VerifyReply>();
            if (verified == nullptr) return;
            // A known address signs in right away. Otherwise the status must hold `NeedNick`,
            // since std::get throws on another alternative; its ticket is kept for the sign-up.
            if (const auto* in =
                    std::get_if<api::VerifyResponse::LoggedIn>(&verified->value.status))
                return apply_sign_in(world, in->account, in->token);
            const auto& need = std::get<api::VerifyResponse::NeedNick>(verified->value.status);
            online.login.step = online_ui::LoginStep::Nick;
            online.login.ticket = need.ticket;
            online.notice.reset();
            return;
        }
        case K::SignUp:
            if (!take_pending_request(world, event.number)) return;
            if (failure != nullptr) {
                // A ticket the server no longer takes cannot be used again, so the sign-in starts
                // over with its defaults. The address is moved out first because the reset would
                // erase it.
                if (has_code(failure, api::ApiErrorCode::TicketInvalid)) {
                    std::string email = std::move(online.login.email);
                    reset_login(online);
                    online.login.email = std::move(email);
                }
                // After other refusals the ticket, nickname and birth year remain, so the player
                // can correct them and submit again.
                return error_notice(world, *failure);
            }
            if (const auto* made = result.as<R::AuthReply>())
                apply_sign_in(world, made->value.account, made->value.token);
            return;
        case K::SetBirthYear:
        case K::ChangeNick:
        case K::VerifyEmailChange: {
            if (!take_pending_request(world, event.number)) return;
            if (failure != nullptr) {
                // An expired code ends the change, which has to be asked for anew. After another
                // failure the code step stays, and the code can be typed again.
                if (kind == K::VerifyEmailChange &&
                    has_code(failure, api::ApiErrorCode::CodeExpired))
                    online.account_ui.flow = online_ui::AccountIdle{};
                return error_notice(world, *failure);
            }
            const auto* account = result.as<R::AccountReply>();
            if (account == nullptr) return;
            // The reply carries the whole account, so it replaces the stored one, whichever of the
            // three changes was made.
            online.account = account->value;
            if (kind == K::SetBirthYear) {
                show_info_notice(world, online_text(world, texts::OnlineText::BirthYearSaved));
                shop_call(world, ShopCall::RequestPacks);
            } else if (kind == K::ChangeNick) {
                show_info_notice(world, online_text(world, texts::OnlineText::NicknameChanged));
            } else {
                online.account_ui.flow = online_ui::AccountIdle{};
                show_info_notice(world, online_text(world, texts::OnlineText::EmailChanged));
            }
            return;
        }
        case K::GetAccount:
            if (failure != nullptr) {
                // The account loaded earlier is kept and merely marked as offline. The notice is
                // limited to the two screens below; elsewhere the failure passes quietly.
                online.account_offline = true;
                if (on_screen(world, ScreenKind::RankedScreen) ||
                    on_screen(world, ScreenKind::AccountScreen))
                    error_notice(world, *failure);
                return;
            }
            if (const auto* account = result.as<R::AccountReply>()) {
                // The hook runs before the new account is stored, so it can still find the old one
                // in the online state. That state is then looked up again, since the hook had the
                // whole world to work on.
                shop_call(world, ShopCall::SyncLooks, nullptr, &account->value);
                OnlineUi& now = inputs::online_ui(world);
                now.account = account->value;
                now.account_offline = false;
                // The account brings just the number of crates; the crates themselves take a
                // request of their own, which is spared when there are none.
                if (account->value.pending_crates != 0)
                    (void)comp_api_request(world, api::ApiRequest::GetCrates{});
            }
            return;
        case K::ChangeEmail:
            if (!take_pending_request(world, event.number)) return;
            if (failure != nullptr) return error_notice(world, *failure);
            if (const auto* asked = event.request.as<api::ApiRequest::ChangeEmail>()) {
                online.account_ui.flow = online_ui::AccountEmailCode{asked->email};
                show_info_notice(
                    world, account_text(world, texts::AccountText::EmailChangeCode, asked->email));
            }
            return;
        case K::SignOut: {
            if (!take_pending_request(world, event.number)) return;
            const auto* asked = event.request.as<api::ApiRequest::SignOut>();
            // Ending the sessions on other devices needs the server, so a failure there is
            // reported and the player stays signed in.
            if (failure != nullptr && asked != nullptr && asked->all_devices)
                return error_notice(world, *failure);
            // Signing out of this device holds even when the server did not hear it.
            return sign_out(world, online_text(world, texts::OnlineText::SignedOut),
                            online_ui::NOTICE_INFO);
        }
        case K::ResendSignInCode:
            if (!take_pending_request(world, event.number)) return;
            if (failure != nullptr) return error_notice(world, *failure);
            if (const auto* asked = event.request.as<api::ApiRequest::ResendSignInCode>()) {
                // From here the code entered confirms the deletion. The notice is a warning and
                // names the address that the code went to.
                online.account_ui.flow = online_ui::AccountDeleteCode{};
                set_pending_request(
                    world, account_text(world, texts::AccountText::DeleteAccountCode, asked->email),
                    online_ui::NOTICE_WARNING);
            }
            return;
        case K::DeleteAccount:
            if (!take_pending_request(world, event.number)) return;
            if (failure != nullptr) return error_notice(world, *failure);
            return sign_out(world, online_text(world, texts::OnlineText::AccountDeleted),
                            online_ui::NOTICE_INFO);
        case K::GetLeaderboard:
            // Answers for a page, board or season the player has already left carry an older
            // number.
            if (event.number != online.board.req) return;
            if (failure != nullptr) {
                // The loading mark goes on failure too. The rows last loaded stay, and the error
                // is kept with the board as well as shown as a notice.
                online.board.loading = false;
                online.board.error = online_ui::api_error_text(reply_language(world), *failure);
                return error_notice(world, *failure);
            }
            if (const auto* page = result.as<R::LeaderboardReply>())
                apply_board_page(online, page->value);
            return;
        case K::GetProfile:
            if (event.number != online.profile.req) return;
            online.profile.loading = false;
            if (failure != nullptr) return error_notice(world, *failure);
            if (const auto* profile = result.as<R::ProfileReply>())
                online.profile.data = profile->value;
            return;
        case K::GetSeasons:
            // A failure is passed over: the season list stays as it was, and with fewer than two
            // seasons the season row does not move.
            if (const auto* seasons = result.as<R::SeasonsReply>())
                online.board.seasons = seasons->value;
            return;
        case K::GetFriends:
            // An answer to an earlier ask still counts while no later one has come, so a link
            // slower than the friends screen's refresh still brings the list; one older than an
            // answer already taken is dropped.
            if (!online.social.friends_request ||
                event.number > online.social.friends_request->handle ||
                event.number < online.social.friends_answered)
                return;
            // Set before the failure is looked at, so a failed answer also shuts out older ones.
            // With asks 5 and 8 sent, 5 then 8 are both taken; if 8 comes first, 5 is dropped.
            online.social.friends_answered = event.number;
            if (failure != nullptr) {
                // The list is also refreshed from other places, where a failure would be a notice
                // about something the player did not ask for.
                if (on_screen(world, ScreenKind::FriendsScreen)) error_notice(world, *failure);
                return;
            }
            if (const auto* view = result.as<R::FriendsReply>())
                apply_friend_list(world, view->value);
            return;
        case K::SendFriendRequest:
            if (!take_pending_request(world, event.number)) return;
            if (failure != nullptr) {
                if (has_code(failure, api::ApiErrorCode::NotFound))
                    set_pending_request(world,
                                        online_text(world, texts::OnlineText::NicknameNotFound),
                                        online_ui::NOTICE_WARNING);
                else
                    error_notice(world, *failure);
            } else if (const auto* added = result.as<R::FriendAddedReply>()) {
                apply_friend_added(world, event.request, added->value);
            }
            // Asked again after a refusal as well, since the list may be out of date; the maximum
            // age of 0 gets past the check for a recent ask.
            return request_friends(world, 0.0f);
        case K::AcceptFriend:
        case K::RemoveFriend:
            // Not found means that the other side's entry is already gone. The fresh list shows
            // that by itself, so no error is raised.
            if (failure != nullptr && !has_code(failure, api::ApiErrorCode::NotFound))
                error_notice(world, *failure);
            return request_friends(world, 0.0f);
        default:
            return;
    }
}

}  // namespace

// Tells whether the reply is the one waited for and uses it up, so a request counts once. An empty
// `pending_request` equals no number: replies to steps that were restarted, cancelled or ended by
// a sign-out give false.
bool take_pending_request(World& world, uint64_t number) {
    OnlineUi& online = inputs::online_ui(world);
    if (online.pending_request != number) return false;
    online.pending_request.reset();
    return true;
}

// Has to run right after the token changes and before another request goes out. With 41 as the
// last number sent, the first call of the new sign-in is 42, and a refusal of call 40 no longer
// ends the session.
void bump_sign_in_generation(World& world) {
    if (world.get_resource<SignInGeneration>() == nullptr)
        world.insert_resource(SignInGeneration{});
    SignInGeneration& generation = *world.resource_mut<SignInGeneration>();
    ++generation.number;
    generation.first_call = inputs::api_of(world).last_number + 1;
}

bool sent_in_this_sign_in(const World& world, uint64_t number) {
    const auto* generation = world.get_resource<SignInGeneration>();
    // Without a recorded sign-in change there is no earlier session to tell apart, so the call
    // counts as current.
    return generation == nullptr || number >= generation->first_call;
}

void apply_sign_in(World& world, const api::Account& account, const std::string& token) {
    const std::string nick = account.nick;
    // The token comes first, because the requests further down depend on it; `request_friends`
    // returns at once without one.
    inputs::settings_mut(world)->account_token = token;
    bump_sign_in_generation(world);
    // Runs before the account is stored, as in the account fetch, so the hook gets the new account
    // as its argument.
    shop_call(world, ShopCall::SyncLooks, nullptr, &account);
    OnlineUi& online = inputs::online_ui(world);
    online.account = account;
    online.account_offline = false;
    reset_login(online);
    online.pending_request.reset();
    // Taken out and emptied, so the screen asked for before the sign-in opens once and not again
    // after a later one.
    const std::optional<online_ui::AfterSignIn> after =
        std::exchange(online.after_sign_in, std::nullopt);
    close_link_outside_rooms(world);
    net::Net& net = inputs::net_of(world);
    // Lifts a stop on reconnecting and the wait before the next attempt, so the link closed above
    // can be opened again without delay.
    net.no_auto_reconnect = false;
    net.next_attempt_at = 0.0;
    shop_call(world, ShopCall::RequestShop);
    request_friends(world, 0.0f);
    // Has to come before the wanted screen is opened; otherwise the sign-in screen would lie
    // beneath it and come back on the next back step. A player who has already left the sign-in is
    // not moved.
    if (on_screen(world, ScreenKind::SignInScreen)) back_step(world);
    if (after) open_menu_screen(world, after->kind, after->value);
    // Comes after the change of screen, so the welcome is the notice left standing.
    show_info_notice(world, account_text(world, texts::AccountText::Welcome, nick));
    world.send(audio::PlaySfx{audio::Sfx::MenuConfirm});
}

void sign_out(World& world, const std::string& text, uint8_t kind) {
    // The token goes first and the generation moves with it, so refusals still on their way for
    // the old token find no sign-in to end.
    inputs::settings_mut(world)->account_token.reset();
    bump_sign_in_generation(world);
    OnlineUi& online = inputs::online_ui(world);
    online.account.reset();
    online.account_offline = false;
    online.ranked_search.reset();
    reset_login(online);
    online.account_ui = online_ui::AccountUi{};
    // Replies still to come for the old account are no longer waited for, so they cannot write
    // into the cleared state.
    online.pending_request.reset();
    online.ranked_lobby = false;
    online.social = online_ui::SocialUi{};
    online.rewarded = online_ui::RewardedAd{};
    // Called while the shop's view is still there; the view is cleared just below, and
    // `ResetClaims` follows once it is gone.
    shop_call(world, ShopCall::DefaultLooks);
    OnlineUi& after = inputs::online_ui(world);
    after.shop_view.reset();
    after.shop = online_ui::ShopUi{};
    after.diamond_packs.reset();
    // The crates waiting were the account's: its badge goes with it.
    after.crates.clear();
    after.trophy_road.reset();
    shop_call(world, ShopCall::ResetClaims);
    close_link_outside_rooms(world);
    menu::MenuState& state = inputs::menu_state(world);
    const uint64_t screen = state.screen.kind;
    // These three screens need an account, so the player is taken home. Screens not named here
    // stay open with the notice on them.
    if (screen == screen_number(ScreenKind::RankedScreen) ||
        screen == screen_number(ScreenKind::RankedQueueScreen) ||
        screen == screen_number(ScreenKind::AccountScreen)) {
        menu::go_to_screen(state, screen_number(ScreenKind::HomeScreen));
    } else if (screen == screen_number(ScreenKind::FriendsScreen)) {
        // Friends opened from a room's lobby lead back to that lobby, because the link of a room
        // survives the sign-out; from elsewhere they lead home.
        if (!state.history.empty() &&
            state.history.back().screen.kind == screen_number(ScreenKind::RoomLobbyScreen))
            back_step(world);
        else
            menu::go_to_screen(state, screen_number(ScreenKind::HomeScreen));
    }
    // Set last, after the notices and screens have changed, so the reason for the sign-out is what
    // the player reads.
    inputs::online_ui(world).notice = online_ui::Notice{text, kind};
}

void apply_ad_reply(World& world, uint64_t number, const R& result) {
    const auto* view = result.as<R::AdsReply>();
    OnlineUi& online = inputs::online_ui(world);
    // A failed request has no view and changes nothing. An answer to an earlier ask, or one from
    // before a sign-out reset the advert, fails on the number.
    if (view == nullptr || number != online.rewarded.number) return;
    online_ui::RewardedAd& ad = online.rewarded;
    ad.value = view->value.coins;
    ad.byte = view->value.enabled ? 1 : 0;
    ad.choice = view->value.left;
    // Moves the advert on from state 0 alone, so a late answer does not set back one that is
    // already further along. It also takes an enabled advert with at least one view left.
    if (ad.state == 0 && ad.byte != 0 && view->value.left > 0) ad.state = 1;
}

// The names have to equal the `mode` strings of the account's ratings, which `copy_rank_record`
// searches by. The campaign has no rating and gives an empty name, which makes that method do
// nothing.
std::string_view rank_board_of(dunavrel_core::Mode mode) {
    using M = dunavrel_core::Mode;
    switch (mode) {
        case M::Classic:
            return "classic";
        case M::Deathmatch:
            return "deathmatch";
        case M::GoldRush:
            return "gold";
        case M::Paint:
            return "paint";
        case M::BattleRoyale:
            return "br";
        case M::Campaign:
            break;
    }
    return {};
}

namespace {

// The record's fields in a cached rating: the points after the match and the board position;
// the total moves by the change. Left out, having no field in these records: the points before
// (only their difference counts), the place and player count, the fall guard (gate or shield),
// the abandon flag, the penalty, the coins gained (the total is taken) and the pass part (the
// pass screen asks for its own view). The menu keeps no rank-change counter and no pending match
// result of its own: the results' rank panel reads the record from the link directly.
void copy_rank_record(std::vector<api::ModeRating>& modes, int32_t& total,
                      const dunavrel_protocol::ServerMsg::RankedResult& record) {
    const std::string_view board = rank_board_of(record.mode);
    if (board.empty()) return;
    auto rating = std::ranges::find(modes, board, &api::ModeRating::mode);
    // The first ranked match in a mode has no rating yet, so one is added. The iterator is taken
    // anew because push_back may move the elements.
    if (rating == modes.end()) {
        api::ModeRating fresh;
        fresh.mode = std::string(board);
        modes.push_back(std::move(fresh));
        rating = std::prev(modes.end());
    }
    rating->points = record.value2;
    // The peak does not fall after a loss. The position below keeps its old value when the record
    // brings none.
    rating->peak_points = std::max(rating->peak_points, record.value2);
    if (record.amount) rating->position = *record.amount;
    // From 1200 to 1225 points a total of 3000 becomes 3025. The points can be set twice without
    // harm, but this sum cannot, so a record must be applied once.
    total += record.value2 - record.value1;
}

}  // namespace

void apply_rank_update(World& world) {
    const auto* net = world.get_resource<net::Net>();
    // Without a link, a rank record or a loaded account there is nothing to update; the next
    // account fetch brings the values instead.
    if (net == nullptr || !net::rank_record(*net)) return;
    const auto& record = *net::rank_record(*net);
    OnlineUi& online = inputs::online_ui(world);
    if (!online.account) return;
    api::Account& account = *online.account;
    copy_rank_record(account.modes, account.total, record);
    // The record holds the new total of coins, so it is set and not added.
    account.coins = record.value7;
    // The profile screen's record, when it shows the player's own profile.
    if (online.profile.data && online.profile.data->nick == account.nick)
        copy_rank_record(online.profile.data->modes, online.profile.data->total, record);
}

void request_clan(World& world) {
    const uint64_t number = comp_api_request(world, api::ApiRequest::GetClan{});
    // Keeping the latest number means that of several views asked for, `apply_clan` takes the
    // last.
    inputs::online_ui(world).clan_view_request = number;
}

void show_info_notice(World& world, const std::string& text) {
    // Replaces the notice alone and leaves the request waited for as it is.
    inputs::online_ui(world).notice = online_ui::Notice{text, online_ui::NOTICE_INFO};
}

void push_crate_record(std::vector<api::CrateView>& crates, const api::CrateView& crate) {
    // Does not look for duplicates; `apply_trophy_claim` checks the id before calling.
    crates.push_back(crate);
}

namespace {

void apply_reply_of_kind(World& world, const api::ApiEvent& event) {
    const K kind = event.request.kind();
    const R& result = event.result;
    const api::ApiFailure* failure = result.failure();
    // An ended session signs the player out before any guard, but only for a call that carried
    // the token of the sign-in that holds now: a late refusal never ends a newer one.
    if (refused_by_server(failure, api::ApiErrorCode::Unauthorized) &&
        ends_session_on_unauthorized(kind) && inputs::settings_of(world).account_token &&
        sent_in_this_sign_in(world, event.number)) {
        // Several refusals in one batch sign out once: the first raises the generation and removes
        // the token, so the rest fail the conditions above and are handled as ordinary errors.
        return sign_out(world, online_ui::api_error_text(reply_language(world), *failure),
                        online_ui::NOTICE_WARNING);
    }
    // Sorted by the number of the kind: up to 17 the account, 24 the advert, 25 to 33 the clans,
    // from 45 on the community maps. What lies between goes to the switch below, whose default is
    // the shop.
    const auto n = static_cast<uint8_t>(kind);
    if (n <= 17) return apply_account_reply(world, event);
    if (n == 24) {
        // Stored here; the shop's advert flow then takes the answer to an advert asked for.
        apply_ad_reply(world, event.number, result);
        return shop_call(world, ShopCall::Reply, &event);
    }
    if (n >= 25 && n <= 33) return apply_clan(world, kind, event.number, result);
    if (n >= 45) {
        const bool offline =
            failure != nullptr && std::holds_alternative<api::ApiFailure::Transport>(failure->kind);
        return community_reply(world, event, offline);
    }
    OnlineUi& online = inputs::online_ui(world);
    switch (kind) {
        case K::GetTrophyRoad:
            if (failure != nullptr) return error_notice(world, *failure);
            if (const auto* road = result.as<R::TrophyRoadReply>())
                apply_trophy_road(world, road->value);
            return;
        case K::ClaimTrophyMilestone:
            if (event.number != online.trophy_claim_request) return;
            // Freed before the failure check, so a milestone whose claim was refused can be
            // claimed again.
            online.trophy_claim_pending = false;
            if (failure != nullptr) return error_notice(world, *failure);
            if (const auto* claim = result.as<R::TrophyClaimReply>())
                apply_trophy_claim(world, claim->value);
            return;
        case K::GetCrates:
            if (const auto* crates = result.as<R::CratesReply>()) {
                online.crates = crates->value;
                // The counts follow the list just stored and so replace the number that came with
                // the account.
                set_pending_crates(online);
            }
            return;
        case K::OpenCrate:
            if (failure != nullptr) {
                // The crate whose open failed may be shown again.
                const auto* open = event.request.as<api::ApiRequest::OpenCrate>();
                inputs::crate_open_failed(world,
                                          open != nullptr ? std::optional(open->id) : std::nullopt);
                return error_notice(world, *failure);
            }
            if (const auto* opened = result.as<R::CrateOpenedReply>())
                apply_crate_opened(world, event.request, opened->value);
            return;
        default:
            // The shop, the season pass, the diamond packs, the checkout and the campaign claim.
            shop_call(world, ShopCall::Reply, &event);
            return;
    }
}

}  // namespace

void apply_api_reply(World& world, const api::ApiEvent& event) {
    apply_reply_of_kind(world, event);
    // Whatever its kind did with it, the request waited for has come back: later ones may go.
    OnlineUi& online = inputs::online_ui(world);
    // Compared by number, so a new request that the handler itself has just sent is still waited
    // for. For kinds that already took theirs, this finds nothing to clear.
    if (online.pending_request == event.number) online.pending_request.reset();
}

void apply_api_batch(World& world, const std::vector<api::ApiEvent>& events) {
    // Applied in the order of arrival, since the guards and the sign-in state left by one reply
    // decide what the next may do.
    for (const api::ApiEvent& event : events) apply_api_reply(world, event);
    // Commands queued while the replies were applied take effect here, after the whole batch.
    world.flush();
}

void apply_api_events(dunavrel_engine::SystemCtx& ctx) {
    // The replies need the whole world, which a running system does not have, so the work is
    // queued as a command. The events are copied because that command runs later, outside this
    // read.
    std::vector<api::ApiEvent> events;
    for (const api::ApiEvent& event : ctx.read<api::ApiEvent>()) events.push_back(event);
    if (events.empty()) return;
    ctx.commands().add(
        [events = std::move(events)](World& world) { apply_api_batch(world, events); });
}

}  // namespace dunavrel_client::online_menu
