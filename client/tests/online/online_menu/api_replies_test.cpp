// Tests of the replies: the pending guard, the ended session and its generation, the board's
// page bounds, an unchanged friend list, races and crates from the trophy road, an empty clan
// search, the sign-in and sign-out, and the frame's replies in one command.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/tests/online/online_menu/account_rig.hpp"

namespace dunavrel_client::online_menu {
namespace {

using menu::ScreenKind;
using testing::AccountRig;
using testing::refused;
using R = api::ApiRequest;
using Result = api::ApiResult;
using Code = api::ApiErrorCode;

// Hands replies and failures to the online menu and checks what they change in OnlineUi, the
// settings and the open screen. Most tests write the awaited number by hand, such as
// pending_request or board.req, and answer with the same or another number, because that match
// decides whether a reply counts. The batch test sends events through the app's update instead,
// and the last test copies the link's ranked record into the cached account and profile. Table
// cases build a fresh rig each, so nothing carries over between them.
api::Account account_named(std::string nick) {
    api::Account account;
    account.nick = std::move(nick);
    return account;
}

Result logged_in(std::string nick) {
    // The token differs from the "tok" that sign_in_as gives by default, so a test can tell which
    // sign-in set it.
    return Result{Result::VerifyReply{api::VerifyResponse{
        api::VerifyResponse::LoggedIn{"tok-new", account_named(std::move(nick))}}}};
}

TEST(ApplyApiReply, ACodeCheckAfterTheSignInRestartedChangesNothing) {
    AccountRig rig;
    rig.online().pending_request = 7;
    restart_sign_in(rig.world());
    // Copied after the restart, so the comparison shows only what the late reply to request 7
    // does, not what the restart did.
    const OnlineUi before = rig.online();
    rig.reply(R::VerifySignInCode{"ana@mina.test", "424242"}, logged_in("Ana"), 7);
    EXPECT_EQ(rig.online().account, before.account);
    EXPECT_FALSE(rig.settings().account_token);
}

// The request waited for ends with its reply whatever its kind and whatever screen is open, so
// the menu's next request goes out; a reply to another call leaves it waiting.
TEST(ApplyApiReply, AReplyEndsTheRequestWaitedForOnAnyScreen) {
    const struct {
        const char* what;
        R request;
        std::optional<Result> answer;  // none: refused
    } cases[] = {
        {"the account", R::GetAccount{}, Result{Result::AccountReply{account_named("Ana")}}},
        {"the account refused", R::GetAccount{}, std::nullopt},
        {"the trophy road refused", R::GetTrophyRoad{}, std::nullopt},
        {"the seasons", R::GetSeasons{}, Result{Result::SeasonsReply{{}}}},
    };
    // Four requests on three screens make twelve runs, each with its own rig.
    for (const auto& c : cases) {
        for (const ScreenKind screen : {ScreenKind::HomeScreen, ScreenKind::PlayWithFriendsScreen,
                                        ScreenKind::LeaderboardScreen}) {
            SCOPED_TRACE(::testing::Message() << c.what << " on screen " << int(screen));
            AccountRig rig;
            rig.menu().screen.kind = menu::screen_number(screen);
            rig.online().pending_request = 7;
            const auto answer = [&](uint64_t number) {
                if (c.answer)
                    rig.reply(c.request, *c.answer, number);
                else
                    rig.fail(c.request, refused(Code::Internal, 500), number);
            };
            // The foreign number goes first: once 7 has cleared the request, an answer numbered 8
            // could no longer show that it is ignored.
            answer(8);
            EXPECT_EQ(rig.online().pending_request, 7u) << "another call's reply";
            answer(7);
            EXPECT_FALSE(rig.online().pending_request) << "its own reply";
        }
    }
}

TEST(ApplyApiReply, AnEndedSessionSignsOutOnlyForACallOfTheCurrentSignIn) {
    struct Case {
        const char* name;
        R request;
        uint16_t status;
        // True when the failing call took its number before the sign-in.
        bool old_call;
        bool signed_out;
    };
    // In these rows a sign-out needs a 401, a call other than the profile lookup and a number
    // given after the sign-in. Each row that stays signed in breaks just one of the three: the
    // first is a profile, the fourth is an old call, and the fifth has status 0, meaning no server
    // answered it.
    const Case cases[] = {
        {"a profile", R::GetProfile{"Bruno"}, 401, false, false},
        {"the account", R::GetAccount{}, 401, false, true},
        {"an old board page", R::GetLeaderboard{}, 401, false, true},
        {"the account, sent before this sign-in", R::GetAccount{}, 401, true, false},
        {"the account, the token held back here", R::GetAccount{}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccountRig rig;
        // Sent before apply_sign_in, so its number belongs to the time before this sign-in. Moving
        // it below would turn the old call into a current one.
        const uint64_t old_number = comp_api_request(rig.world(), R::GetSeasons{});
        rig.sign_in_as();
        apply_sign_in(rig.world(), account_named("Ana"), "tok");
        rig.open(ScreenKind::AccountScreen);
        // One past the last number counts as a call of the current sign-in, without having to send
        // one.
        const uint64_t number = c.old_call ? old_number : rig.last_number() + 1;
        rig.fail(c.request, refused(Code::Unauthorized, c.status), number);
        // The token and the account must go or stay together; either one alone would leave the
        // player half signed in.
        EXPECT_EQ(!rig.settings().account_token, c.signed_out);
        EXPECT_EQ(!rig.online().account, c.signed_out);
        if (c.signed_out) {
            EXPECT_EQ(testing::notice_text(rig.online()), "Your session expired: sign in again");
            EXPECT_EQ(rig.online().notice->kind, online_ui::NOTICE_WARNING);
            EXPECT_EQ(rig.screen(), menu::screen_number(ScreenKind::HomeScreen));
        }
    }
    // A profile's refusal is shown, and the player stays signed in.
    AccountRig rig;
    rig.sign_in_as();
    // Makes 5 the awaited lookup, so its failure is the one whose notice is shown.
    rig.online().profile.req = 5;
    rig.fail(R::GetProfile{"Bruno"}, refused(Code::Unauthorized, 401), 5);
    EXPECT_EQ(testing::notice_text(rig.online()), "Your session expired: sign in again");
    EXPECT_TRUE(rig.settings().account_token);
}

TEST(ApplyApiReply, TheBoardPageStaysWithinItsPages) {
    struct Case {
        uint32_t page;
        uint32_t pages;
        uint32_t shown;
    };
    // The page shown is held between 1 and the number of pages, and a board with no pages still
    // counts as one: 7 of 5 shows 5, 3 of 0 shows 1, 0 of 0 shows 1, and 2 of 3 stays 2.
    for (const Case c : {Case{0, 0, 1}, Case{7, 5, 5}, Case{3, 0, 1}, Case{2, 3, 2}}) {
        SCOPED_TRACE(std::to_string(c.page) + " of " + std::to_string(c.pages));
        AccountRig rig;
        rig.online().board.req = 4;
        api::LeaderboardPage page;
        page.page = c.page;
        page.pages = c.pages;
        rig.reply(R::GetLeaderboard{}, Result{Result::LeaderboardReply{page}}, 4);
        EXPECT_EQ(rig.online().board.page, c.shown);
        EXPECT_FALSE(rig.online().board.loading);
    }
}

TEST(ApplyApiReply, OnlyPageOneReplacesThePodium) {
    AccountRig rig;
    api::LeaderboardPage first;
    first.page = 1;
    first.pages = 2;
    // Five rows, so that keeping just the first three for the podium can be seen.
    for (uint32_t i = 1; i <= 5; ++i)
        first.rows.push_back(api::BoardRow{i, "n" + std::to_string(i), 0, std::nullopt});
    rig.online().board.req = 1;
    rig.reply(R::GetLeaderboard{}, Result{Result::LeaderboardReply{first}}, 1);
    ASSERT_EQ(rig.online().board.top.size(), 3u);
    api::LeaderboardPage second = first;
    second.page = 2;
    // If this page rebuilt the podium, it would shrink to one row and begin with n6.
    second.rows = {api::BoardRow{6, "n6", 0, std::nullopt}};
    rig.online().board.req = 2;
    rig.reply(R::GetLeaderboard{}, Result{Result::LeaderboardReply{second}}, 2);
    EXPECT_EQ(rig.online().board.top.size(), 3u);
    EXPECT_EQ(rig.online().board.top.front().nick, "n1");
    // A stale page is dropped.
    rig.reply(R::GetLeaderboard{}, Result{Result::LeaderboardReply{first}}, 1);
    // The repeated first page came under number 1 while the board waits for 2, so page two stays.
    EXPECT_EQ(rig.online().board.data->page, 2u);
}

TEST(ApplyApiReply, TheSameFriendListLeavesTheKeptOneAlone) {
    AccountRig rig;
    int focus_calls = 0;
    // Takes the place of the function that stores a new list, so it has to store the view itself.
    // Without that there would be no kept list for the second reply to be equal to.
    rig.world().resource_mut<ReplyNeighbours>()->keep_friend_focus =
        [&](dunavrel_engine::World& w, const api::FriendsView& view) {
            ++focus_calls;
            w.resource_mut<OnlineUi>()->social.friends = view;
        };
    api::FriendsView view;
    view.friends.push_back(api::Friend{1, "Bruno", {}, false});
    rig.online().social.friends_request = online_ui::FriendsAsk{0.0f, 3};
    rig.reply(R::GetFriends{}, Result{Result::FriendsReply{view}}, 3);
    // The same number is accepted again, as the third reply shows, so this one is skipped for its
    // equal content and not for its number.
    rig.reply(R::GetFriends{}, Result{Result::FriendsReply{view}}, 3);
    EXPECT_EQ(focus_calls, 1);
    // The friends are the same and only an incoming request is new, so the comparison has to cover
    // the whole view.
    view.incoming.push_back(api::FriendRequest{});
    rig.reply(R::GetFriends{}, Result{Result::FriendsReply{view}}, 3);
    EXPECT_EQ(focus_calls, 2);
}

// The friends screen asks again every few seconds; on a link slower than that, the answer to an
// earlier ask must still bring the list, and an older one must not undo a newer one.
TEST(ApplyApiReply, AFriendListAnsweredLateCountsUntilALaterAnswerIsTaken) {
    AccountRig rig;
    rig.world().resource_mut<ReplyNeighbours>()->keep_friend_focus =
        [](dunavrel_engine::World& w, const api::FriendsView& view) {
            w.resource_mut<OnlineUi>()->social.friends = view;
        };
    api::FriendsView one;
    one.friends.push_back(api::Friend{1, "Bruno", {}, false});
    api::FriendsView two = one;
    two.friends.push_back(api::Friend{2, "Carla", {}, false});
    // The size tells the lists apart: 0 is no list yet, 1 is the first answer and 2 the second.
    const auto shown = [&] {
        const auto& friends = rig.online().social.friends;
        return friends ? friends->friends.size() : size_t{0};
    };
    // Asked as 3, then as 4 before 3 was answered.
    rig.online().social.friends_request = online_ui::FriendsAsk{0.0f, 4};
    // An answer counts if its number is not above the latest ask and not below the last answer
    // taken. With 4 asked and none taken, 3 passes. Once 4 is taken, 3 is too old, and 5 was never
    // asked.
    rig.reply(R::GetFriends{}, Result{Result::FriendsReply{one}}, 3);
    EXPECT_EQ(shown(), 1u);
    rig.reply(R::GetFriends{}, Result{Result::FriendsReply{two}}, 4);
    EXPECT_EQ(shown(), 2u);
    rig.reply(R::GetFriends{}, Result{Result::FriendsReply{one}}, 3);
    EXPECT_EQ(shown(), 2u) << "an older answer came after a newer one";
    rig.reply(R::GetFriends{}, Result{Result::FriendsReply{one}}, 5);
    EXPECT_EQ(shown(), 2u) << "an answer to an ask never made";
}

TEST(ApplyApiReply, TheTrophyRoadAddsEachRaceOnceAndAKnownCrateIsNotAppended) {
    AccountRig rig;
    // Emptied so that the list expected below does not depend on the default settings.
    rig.settings().unlocked_races.clear();
    api::TrophyRoadView road;
    // Race 2 comes twice and is stored once; race 0 is not stored at all, so the list ends as just
    // 2.
    road.races_unlocked = {api::Race{0}, api::Race{2}, api::Race{2}};
    rig.reply(R::GetTrophyRoad{}, Result{Result::TrophyRoadReply{road}}, 1);
    EXPECT_EQ(rig.settings().unlocked_races, std::vector<api::Race>{api::Race{2}});

    // Showing the crate needs the sound message and the crate state, so both are in place before
    // the claim is answered.
    rig.app.add_message<audio::PlaySynth>();
    rig.world().insert_resource(crate_open::CrateOpenState{});
    api::CrateView crate;
    crate.id = 9;
    // The crate of the claim is already held, so the reply must show it without making the list
    // two long.
    rig.online().crates = {crate};
    api::ClaimTrophyResult claim;
    claim.crate_created = crate;
    rig.online().trophy_claim_pending = true;
    rig.online().trophy_claim_request = 2;
    // A reply numbered otherwise is not the claim's: the claim stays in flight, nothing shown.
    claim.coins = 77;
    rig.reply(R::ClaimTrophyMilestone{}, Result{Result::TrophyClaimReply{claim}}, 5);
    EXPECT_TRUE(rig.online().trophy_claim_pending);
    EXPECT_TRUE(std::holds_alternative<crate_open::Closed>(
        rig.world().resource<crate_open::CrateOpenState>().phase));
    // The same reply under the awaited number ends the claim and shows the crate.
    rig.reply(R::ClaimTrophyMilestone{}, Result{Result::TrophyClaimReply{claim}}, 2);
    EXPECT_FALSE(rig.online().trophy_claim_pending);
    EXPECT_EQ(rig.online().crates.size(), 1u);
    const auto* shown = std::get_if<crate_open::Presented>(
        &rig.world().resource<crate_open::CrateOpenState>().phase);
    // get_if gives null when the phase is another alternative, so the test stops here before
    // reading through the pointer.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->crate.id, 9);
}

TEST(ApplyApiReply, AnEmptyClanSearchSaysSo) {
    AccountRig rig;
    rig.online().clan_search_request = 6;
    // The inner braces are an empty list of clans: the search succeeded and found nothing, which
    // gets a notice of its own.
    rig.reply(R::SearchClans{"zz"}, Result{Result::ClanSearchReply{{}}}, 6);
    EXPECT_EQ(testing::notice_text(rig.online()), "No clan with that name");
    EXPECT_TRUE(rig.online().clan_search_results.empty());
}

TEST(ApplyApiReply, SignInWelcomesTheAccountsNicknameAndSignOutGoesHome) {
    AccountRig rig;
    require_sign_in(rig.world(), std::nullopt);
    // Differs from the name in the reply, so the welcome shows that the account's nickname wins
    // over the typed one.
    rig.online().login.nick = "typed";
    // The code check is not sent here, so the last number given is made the awaited one and then
    // answered.
    rig.online().pending_request = rig.last_number();
    rig.reply(R::VerifySignInCode{"ana@mina.test", "1"}, logged_in("Ana Mineira"),
              rig.last_number());
    EXPECT_EQ(rig.settings().account_token, "tok-new");
    EXPECT_EQ(testing::notice_text(rig.online()), "Welcome, Ana Mineira!");
    EXPECT_EQ(rig.screen(), menu::screen_number(ScreenKind::HomeScreen)) << "the sign-in closed";
    // The shop and the friend list are asked for with the new token.
    EXPECT_EQ(rig.targets().back(), "/api/friends");

    // Signing out of this device holds even when the server did not hear it; the crates that
    // waited for the account leave the home badge with it.
    rig.online().crates.push_back(api::CrateView{});
    rig.online().trophy_road = api::TrophyRoadView{};
    rig.online().trophy_road->pending_crates = 2;
    // One held crate and two pending ones count as 2, not 3, so the two sources are not added up.
    // Checking it here also proves that the zero at the end comes from the sign-out.
    ASSERT_EQ(menu::crate_count(rig.online()), 2u);
    rig.open(ScreenKind::AccountScreen);
    send_menu_request(rig.world(), R::SignOut{false});
    // With false the sign-out covers this device only, so the same transport failure that keeps a
    // player signed in for all devices does not hold it back.
    rig.fail(R::SignOut{false}, api::ApiFailure{api::ApiFailure::Transport{}}, rig.last_number());
    EXPECT_FALSE(rig.settings().account_token);
    EXPECT_EQ(testing::notice_text(rig.online()), "You signed out");
    EXPECT_EQ(rig.screen(), menu::screen_number(ScreenKind::HomeScreen));
    EXPECT_EQ(menu::crate_count(rig.online()), 0u) << "no badge from the account signed out";
}

TEST(ApplyApiReply, AWrongCodeShowsItsAttemptsAndEveryFailureClearsTheRequest) {
    AccountRig rig;
    api::ApiFailure wrong = refused(Code::CodeInvalid);
    // std::get throws unless the failure is a Rejected one, which is what refused() builds. The
    // count set here is the one that the notice repeats.
    std::get<api::ApiFailure::Rejected>(wrong.kind).error.attempts_left = 2;
    rig.online().pending_request = 3;
    rig.fail(R::VerifySignInCode{"a@b.c", "0"}, wrong, 3);
    EXPECT_EQ(testing::notice_text(rig.online()), "Wrong code. Attempts left: 2");
    EXPECT_FALSE(rig.online().pending_request);
    // Another kind of request and of failure, to show that the clearing does not depend on the
    // wrong code.
    rig.online().pending_request = 4;
    rig.fail(R::RequestSignInCode{"a@b.c"}, api::ApiFailure{api::ApiFailure::Transport{}}, 4);
    EXPECT_EQ(testing::notice_text(rig.online()), "Cannot reach the server");
    EXPECT_FALSE(rig.online().pending_request);
}

TEST(ApplyApiBatch, TheFramesRepliesGoInOneCommandInOrder) {
    AccountRig rig;
    rig.online().board.req = 2;
    api::LeaderboardPage a;
    a.page = 1;
    a.pages = 1;
    api::LeaderboardPage b = a;
    // The board's name is the only difference between the two pages, so it tells which reply was
    // applied last.
    b.board = "classic";
    // Two pages of one request number: the later one is what stays.
    rig.world().send(api::ApiEvent{R::GetLeaderboard{}, Result{Result::LeaderboardReply{a}}, 2});
    rig.world().send(api::ApiEvent{R::GetLeaderboard{}, Result{Result::LeaderboardReply{b}}, 2});
    // A failure of another kind shares the frame with the two pages and must not disturb the
    // board.
    rig.world().send(
        api::ApiEvent{R::GetProfile{"x"}, api::failed({api::ApiFailure::HttpStatus{500}}), 0});
    // Sending only queues the events; they reach OnlineUi during the update.
    rig.app.update();
    ASSERT_TRUE(rig.online().board.data);
    EXPECT_EQ(rig.online().board.data->board, "classic");
    const OnlineUi before = rig.online();
    rig.app.update();
    EXPECT_EQ(rig.online().board, before.board) << "a frame without replies changes nothing";
}

// The link's ranked record in the cached records, field by field: the rating of the match's mode
// (points after, peak, position) and the total in the account and the player's own profile, the
// coins in the account; another player's profile and the other modes stay.
TEST(ApplyRankUpdate, TheRecordGoesToTheAccountAndTheOwnProfile) {
    using Wire = dunavrel_protocol::ServerMsg::RankedResult;
    // Position, games and wins are fixed at 40, 9 and 2, so a field that the record changes stands
    // out from those it must leave alone.
    const auto rating = [](std::string mode, int32_t points, int32_t peak) {
        api::ModeRating r;
        r.mode = std::move(mode);
        r.points = points;
        r.peak_points = peak;
        r.position = 40;
        r.games = 9;
        r.wins = 2;
        return r;
    };
    // As the checks below show, value2 is the points after the match, amount the position and
    // value7 the coins. The total moves by value2 less value1: 1318 - 1290 = 28, which takes 2000
    // to 2028.
    Wire record;
    record.mode = dunavrel_core::Mode::GoldRush;
    record.value1 = 1290;
    record.value2 = 1318;
    record.value3 = 2;
    record.value4 = 4;
    record.amount = 12;
    record.value6 = 35;
    record.value7 = 1240;
    struct Case {
        const char* name;
        std::optional<Wire> record;
        std::string profile_nick;
        std::optional<int32_t> gold_points;  // none: no gold rating after
        int32_t total;
        uint32_t coins;
        // True when the profile must end equal to the account in modes and total. That includes
        // the case without a record, where neither changes.
        bool profile_follows;
    };
    // The account has no paint rating, so this record adds a third one and leaves the gold points
    // at 1290.
    Wire to_paint = record;
    to_paint.mode = dunavrel_core::Mode::Paint;
    Wire no_position = record;
    // Without a position in the record, the rating keeps its old 40.
    no_position.amount.reset();
    Wire campaign = record;
    // The campaign has no rating to change, so the total stays 2000, but the coins still follow
    // the record.
    campaign.mode = dunavrel_core::Mode::Campaign;
    const Case cases[] = {
        {"a gold match", record, "Ana", 1318, 2028, 1240, true},
        {"another player's profile shown", record, "Bruno", 1318, 2028, 1240, false},
        {"a mode without a rating yet", to_paint, "Ana", 1290, 2028, 1240, true},
        {"no position in the record", no_position, "Ana", 1318, 2028, 1240, true},
        {"a mode without a board", campaign, "Ana", 1290, 2000, 1240, true},
        {"no record", std::nullopt, "Ana", 1290, 2000, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccountRig rig;
        api::Account account = account_named("Ana");
        // The order matters: the checks below read classic at index 0 and gold at index 1.
        account.modes = {rating("classic", 1500, 1500), rating("gold", 1290, 1300)};
        account.total = 2000;
        account.coins = 100;
        apply_sign_in(rig.world(), account, "tok");
        api::Profile profile;
        profile.nick = c.profile_nick;
        profile.modes = account.modes;
        profile.total = 2000;
        rig.online().profile.data = profile;
        // Written straight into the link's rules, as if the server had just sent it; the last case
        // leaves it empty.
        rig.world().resource_mut<net::Net>()->rules.ranked_result = c.record;
        apply_rank_update(rig.world());

        const api::Account& after = *rig.online().account;
        EXPECT_EQ(after.coins, c.coins);
        EXPECT_EQ(after.total, c.total);
        // At least two and not exactly two, because the paint case appends a rating. Stopping here
        // keeps the indexes below in range.
        ASSERT_GE(after.modes.size(), 2u);
        EXPECT_EQ(after.modes[0], rating("classic", 1500, 1500));
        EXPECT_EQ(after.modes[1].points, c.gold_points);
        if (c.record && c.record->mode == dunavrel_core::Mode::GoldRush) {
            // The old peak was 1300, so the new points of 1318 raise it.
            EXPECT_EQ(after.modes[1].peak_points, 1318);
            EXPECT_EQ(after.modes[1].position, c.record->amount ? 12u : 40u);
            EXPECT_EQ(after.modes[1].games, 9u) << "the place does not count a game";
        }
        if (c.record && c.record->mode == dunavrel_core::Mode::Paint) {
            ASSERT_EQ(after.modes.size(), 3u);
            EXPECT_EQ(after.modes[2].mode, "paint");
            EXPECT_EQ(after.modes[2].points, 1318);
            EXPECT_EQ(after.modes[2].position, 12u);
        }
        const api::Profile& shown = *rig.online().profile.data;
        if (c.profile_follows) {
            EXPECT_EQ(shown.modes, after.modes);
            EXPECT_EQ(shown.total, after.total);
        } else {
            // The whole profile is compared, so not one field of another player's may change.
            EXPECT_EQ(shown, profile);
        }
    }
    // Signed out, there is nothing to copy into.
    AccountRig rig;
    rig.world().resource_mut<net::Net>()->rules.ranked_result = record;
    apply_rank_update(rig.world());
    EXPECT_FALSE(rig.online().account);
}

}  // namespace
}  // namespace dunavrel_client::online_menu
