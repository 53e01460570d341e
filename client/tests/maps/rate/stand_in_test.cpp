// The vote against the stand-in's API on 127.0.0.1: the body it records, a refusal shown in the
// dialog's notice, and a closed port that marks the question unreachable.
#include <gtest/gtest.h>

#include <string>

#include "client/src/maps/rate/rate.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/online/online_menu/stand_in_rig.hpp"
#include "tools/online_stand_in/api/api_stand_in.hpp"

namespace dunavrel_client::rate {
namespace {

using online_menu::testing::StandInOnline;

// The stand-in's world with the rating in it and an after-play question of one of its maps
// with four stars, sent.
void vote_on(StandInOnline& online) {
    online.rig.world().init_resource<menu::MapCache>();
    online.rig.app.add_plugin(&plugin, "rate");
    online.rig.sign_in_as(online.api->token_of(0));
    online.rig.settings().lang = texts::Language::En;
    RateQuestion q;
    q.code = "QX7K2M";
    q.name = "Poço";
    q.kind = "arena";
    q.context = CONTEXT_AFTER_PLAY;
    q.opened_at = -10.0f;
    q.stars = 4;
    online.rig.world().resource_mut<Rate>()->question = q;
    send_map_rating(online.rig.world(), std::to_underlying(RateAction::Send), 0);
    ASSERT_TRUE(online.settle());
}

TEST(RateStandIn, TheRecordedVoteBodyIsTheGolden) {
    StandInOnline online;
    vote_on(online);
    const auto calls = online.api->calls();
    const auto vote = std::ranges::find_if(
        calls, [](const auto& c) { return c.target == "/api/levels/QX7K2M/vote"; });
    ASSERT_NE(vote, calls.end());
    EXPECT_EQ(vote->method, "POST");
    EXPECT_EQ(vote->body, R"({"estrelas":4,"dificuldade":null,"etiquetas":[]})");
}

TEST(RateStandIn, ARefusalShowsItsTextAndAClosedPortMarksTheQuestionUnreachable) {
    struct Case {
        bool closed_port;
        bool unreachable;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.closed_port);
        StandInOnline online(c.closed_port);
        online.api->override_reply("POST", "/api/levels/QX7K2M/vote",
                                   dunavrel_stand_in::api::Reply{503, "", {}, {}});
        vote_on(online);
        const auto& q = online.rig.world().resource<Rate>().question;
        ASSERT_TRUE(q);
        EXPECT_FALSE(q->sending);
        ASSERT_TRUE(q->notice);
        EXPECT_EQ(q->unreachable, c.unreachable);
        EXPECT_NE(q->notice->find(c.closed_port ? "Cannot reach the server" : "503"),
                  std::string::npos)
            << *q->notice;
    }
}

}  // namespace
}  // namespace dunavrel_client::rate
