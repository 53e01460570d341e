// Whole calls against the stand-in's API on 127.0.0.1 over https with its own certificate: the
// sign-in by code, then the account, friends, clan, shop and a page of levels read; a redirect
// left alone; a reply too large and one too slow; the token checked by the server.
#include <gtest/gtest.h>

#include "client/tests/link/api/api_rig.hpp"
#include "client/tests/support/api_stand_in.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::api {
namespace {

using dunavrel_stand_in::StandIn;
using dunavrel_stand_in::api::ApiStandIn;
using dunavrel_stand_in::api::Reply;
using testing::ApiRig;
using R = ApiRequest;

struct Online {
    Online()
        : api(std::make_shared<ApiStandIn>()),
          stand_in(std::make_unique<StandIn>(dunavrel_client::testing::tls_api_options(api))) {
        rig.fetch_by(dunavrel_client::testing::trusted_fetch(*stand_in));
        // This is the limit for ordinary calls; the test of a slow reply lowers it midway.
        rig.api().timeout = std::chrono::seconds(5);
        rig.settings().server_url = stand_in->game_address("localhost");
    }
    // Sends the request and waits for its event.
    ApiEvent call(ApiRequest request) {
        rig.send(std::move(request));
        // The count is cumulative over the life of the object, so each request has to go through
        // this method; one sent directly on the rig would leave the count behind and let a later
        // wait end too early.
        EXPECT_TRUE(rig.wait_finished(++sent));
        auto events = rig.frame();
        EXPECT_EQ(events.size(), 1u);
        // The expectation above does not stop the test, so an empty list must not reach front();
        // the caller gets a default event instead.
        return events.empty() ? ApiEvent{} : events.front();
    }
    std::shared_ptr<ApiStandIn> api;
    std::unique_ptr<StandIn> stand_in;
    ApiRig rig;
    size_t sent = 0;
};

// The steps depend on each other: a wrong code first, then the right one, whose reply supplies the
// token that the later reads carry.
TEST(StandInCalls, SignInByCodeThenReadTheAccountsWorld) {
    Online online;
    const ApiEvent asked = online.call(R::RequestSignInCode{"ana@mina.test", Language::Pt});
    EXPECT_TRUE(asked.result.as<ApiResult::Done>());
    EXPECT_EQ(online.api->codes_sent(), std::vector<std::string>{"ana@mina.test"});

    const ApiEvent wrong = online.call(R::VerifySignInCode{"ana@mina.test", "000000"});
    ASSERT_TRUE(wrong.result.failure());
    // A refusal the server explains arrives as Rejected with its parsed error; with another kind
    // of failure get_if gives null and the test stops here.
    const auto* refused = std::get_if<ApiFailure::Rejected>(&wrong.result.failure()->kind);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->error.error, ApiErrorCode::CodeInvalid);
    // One wrong try leaves two, and the right code sent next is still accepted.
    EXPECT_EQ(refused->error.attempts_left, 2);

    const ApiEvent verified =
        online.call(R::VerifySignInCode{"ana@mina.test", online.api->code_of(0)});
    // The event stays in a named local because the pointers taken from its result are used over
    // the following lines.
    const auto* reply = verified.result.as<ApiResult::VerifyReply>();
    ASSERT_TRUE(reply);
    const auto* in = std::get_if<VerifyResponse::LoggedIn>(&reply->value.status);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->token, online.api->token_of(0));
    // Storing the token here is what signs the client in; requests sent after this line pick it up
    // from the settings.
    online.rig.settings().account_token = in->token;

    const ApiEvent account_event = online.call(R::GetAccount{});
    const auto* account = account_event.result.as<ApiResult::AccountReply>();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->value.nick, "Ana Mineira");
    const ApiEvent friends_event = online.call(R::GetFriends{});
    const auto* friends = friends_event.result.as<ApiResult::FriendsReply>();
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->value.friends.size(), 1u);
    EXPECT_EQ(friends->value.friends[0].nick, "Bruno");
    const ApiEvent clan_event = online.call(R::GetClan{});
    const auto* clan = clan_event.result.as<ApiResult::ClanReply>();
    ASSERT_TRUE(clan);
    ASSERT_TRUE(clan->value.clan);
    EXPECT_EQ(clan->value.clan->name, "Picaretas");
    const ApiEvent shop_event = online.call(R::GetShop{});
    const auto* shop = shop_event.result.as<ApiResult::ShopReply>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->value.offers.size(), 23u);
    LevelQuery top;
    top.order = "top";
    top.page = 1;
    const ApiEvent levels_event = online.call(R::ListLevels{top});
    const auto* levels = levels_event.result.as<ApiResult::LevelsReply>();
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->value.mapas.size(), 2u);

    // What went out: the token only where it may go, the query as built.
    const auto calls = online.api->calls();
    // The eight are the code request, two verifications, then account, friends, clan, shop and
    // levels. Index 2 is therefore the successful verification, 3 the first call after the token
    // was stored, and 7 the level list.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_FALSE(calls[2].header("Authorization"));
    EXPECT_EQ(calls[3].header("Authorization"), "Bearer " + online.api->token_of(0));
    EXPECT_EQ(calls[7].target, "/api/levels?ordem=top&pagina=1");
}

TEST(StandInCalls, EveryKindIsServedAndItsReplyReads) {
    Online online;
    online.rig.settings().account_token = online.api->token_of(0);
    for (ApiRequest& request : testing::every_kind()) {
        // The kind is read before the request is moved away, as it is still needed for the checks
        // after the call.
        const ApiKind kind = request.kind();
        // Both depend on something the server gives out first, a code or a ticket, so a ready-made
        // request would not do.
        if (kind == ApiKind::VerifySignInCode || kind == ApiKind::SignUp) continue;  // below
        const ApiEvent event = online.call(std::move(request));
        // The shop's actions are checked against the account's balance and items, the clan's
        // against the player's clan: a refusal with its reason reads too.
        const bool checked = kind == ApiKind::BuyItem || kind == ApiKind::GiftItem ||
                             kind == ApiKind::ExchangeDiamonds || kind == ApiKind::BuyPass ||
                             kind == ApiKind::CreateClan || kind == ApiKind::JoinClan ||
                             kind == ApiKind::AcceptClanMember ||
                             kind == ApiKind::RemoveClanMember || kind == ApiKind::SetClanOpen;
        const ApiFailure* failure = event.result.failure();
        // For the checked kinds success and an explained refusal both pass, but a transport
        // failure or a bare HTTP status does not. The other kinds must succeed.
        if (checked && failure != nullptr)
            EXPECT_TRUE(std::holds_alternative<ApiFailure::Rejected>(failure->kind))
                << kind_name(kind);
        else
            EXPECT_EQ(failure, nullptr) << kind_name(kind);
    }
}

TEST(StandInCalls, TheServerTurnsAWrongTokenAwayAndANewPlayerSignsUp) {
    Online online;
    online.rig.settings().account_token = "nao-e-de-ninguem";
    const ApiEvent me = online.call(R::GetAccount{});
    ASSERT_TRUE(me.result.failure());
    const auto* refused = std::get_if<ApiFailure::Rejected>(&me.result.failure()->kind);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
    EXPECT_EQ(refused->error.error, ApiErrorCode::Unauthorized);

    // The wrong token is dropped so that the sign-up starts from a client with no account.
    online.rig.settings().account_token.reset();
    // This address has a code but no account yet, so a correct code is answered with NeedNick and
    // a ticket instead of a login.
    const ApiEvent need_event = online.call(R::VerifySignInCode{"nova@mina.test", "606060"});
    const auto* need = need_event.result.as<ApiResult::VerifyReply>();
    ASSERT_TRUE(need);
    const auto* ticket = std::get_if<VerifyResponse::NeedNick>(&need->value.status);
    ASSERT_TRUE(ticket);
    // The ticket links the two steps: it comes from the verification reply and goes back with the
    // nickname and birth year, and the reply then holds the new account.
    const ApiEvent made_event = online.call(R::SignUp{ticket->ticket, "Nova Mineira", 2004});
    const auto* made = made_event.result.as<ApiResult::AuthReply>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->value.account.nick, "Nova Mineira");
}

TEST(StandInCalls, ARedirectIsNotFollowedAndTooLargeOrTooSlowIsTransport) {
    Online online;
    online.rig.settings().account_token = online.api->token_of(0);
    // The redirect points at the shop, whose reply is overridden next, so following it would show
    // up both as a second recorded call and as a different failure.
    online.api->override_reply("GET", "/api/me", Reply{302, {}, {{"Location", "/api/shop"}}, {}});
    // The body is 9 << 20, or 9437184, spaces under status 200, so only its size can make the call
    // fail.
    online.api->override_reply("GET", "/api/shop", Reply{200, std::string(9 << 20, ' '), {}, {}});
    // The 1500 ms delay fits within the five seconds set by Online and fails only against the
    // shorter limit set below.
    online.api->override_reply("GET", "/api/clan",
                               Reply{200, "{}", {}, std::chrono::milliseconds(1500)});

    const ApiEvent moved = online.call(R::GetAccount{});
    ASSERT_TRUE(moved.result.failure());
    EXPECT_EQ(moved.result.failure()->kind, (ApiFailure{ApiFailure::HttpStatus{302}}.kind));
    // One recorded call proves that the redirect's target was never requested.
    EXPECT_EQ(online.api->calls().size(), 1u);

    const ApiEvent big = online.call(R::GetShop{});
    ASSERT_TRUE(big.result.failure());
    EXPECT_EQ(big.result.failure()->kind, (ApiFailure{ApiFailure::Transport{}}.kind));
    // The limit is lowered only after the large reply, which would otherwise have had 300 ms to
    // arrive and might have failed for being slow instead of large.
    online.rig.api().timeout = std::chrono::milliseconds(300);
    const ApiEvent slow = online.call(R::GetClan{});
    ASSERT_TRUE(slow.result.failure());
    // The failure equals the one for the large reply, so its kind does not tell the two causes
    // apart.
    EXPECT_EQ(slow.result.failure()->kind, (ApiFailure{ApiFailure::Transport{}}.kind));
}

// The expected positions follow from five rows a page: page 2 starts at (2 - 1) * 5 + 1 = 6 and
// page 3 at 11. A request that names no season is answered with season 3.
TEST(StandInCalls, BoardsHaveThreePagesTwoSeasonsAndProfilesByNickname) {
    Online online;
    struct Case {
        R::GetLeaderboard request;
        std::string board;
        // This is the page in the reply, which can differ from the one asked for: the classic case
        // asks for 9 and gets 3.
        uint32_t page;
        int32_t season;
        uint32_t first_position;
    };
    const Case cases[] = {
        {{}, "total", 1, 3, 1},
        {{Mode::Paint, 2, std::nullopt}, "paint", 2, 3, 6},
        {{Mode::BattleRoyale, 3, 2}, "battle_royale", 3, 2, 11},
        // Past the last page the board answers its last.
        {{Mode::Classic, 9, std::nullopt}, "classic", 3, 3, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board + " " + std::to_string(c.page));
        const ApiEvent event = online.call(c.request);
        const auto* reply = event.result.as<ApiResult::LeaderboardReply>();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->value.board, c.board);
        EXPECT_EQ(reply->value.page, c.page);
        EXPECT_EQ(reply->value.pages, 3u);
        EXPECT_EQ(reply->value.season.id, c.season);
        // An empty page has to stop the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(reply->value.rows.empty());
        EXPECT_EQ(reply->value.rows.front().position, c.first_position);
    }
    const ApiEvent seasons = online.call(R::GetSeasons{});
    const auto* list = seasons.result.as<ApiResult::SeasonsReply>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->value.size(), 2u);
    EXPECT_EQ(list->value[1].id, 2);

    // A nickname with a space and an accent travels encoded and finds its own profile.
    const ApiEvent carla = online.call(R::GetProfile{"Carla Pá"});
    const auto* profile = carla.result.as<ApiResult::ProfileReply>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->value.nick, "Carla Pá");
    EXPECT_EQ(profile->value.total_position, 3u);
    // The space becomes %20 and á its two UTF-8 bytes, %C3%A1; the profile found above shows that
    // the server decodes them back.
    EXPECT_EQ(online.api->calls().back().target, "/api/profile/Carla%20P%C3%A1");
}

TEST(StandInCalls, TheStandInKeepsTheCodeItMails) {
    Online online;
    EXPECT_FALSE(online.api->code_mailed("ana@mina.test"));
    (void)online.call(R::RequestSignInCode{"ana@mina.test", Language::En});
    (void)online.call(R::RequestSignInCode{"nova@mina.test", Language::En});
    (void)online.call(R::RequestSignInCode{"ninguem@mina.test", Language::En});
    EXPECT_EQ(online.api->code_mailed("ana@mina.test"), online.api->code_of(0));
    EXPECT_EQ(online.api->code_mailed("nova@mina.test"), "606060");
    EXPECT_FALSE(online.api->code_mailed("ninguem@mina.test"));
}

}  // namespace
}  // namespace dunavrel_client::api
