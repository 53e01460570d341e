// The pass's load and the paid track's purchase as the shop runs them: the season pass's actions
// send, the online menu hands their replies to the shop, and the reply ends the call whatever it
// holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/online/season_pass/season_pass.hpp"
#include "client/tests/online/shop/shop_rig.hpp"

namespace dunavrel_client::shop {
namespace {

using testing::ShopRig;
using R = api::ApiRequest;
using Targets = std::vector<std::string>;

// Signs in on construction, because a signed-out rig sends no pass request. Tests send through the
// season pass's actions and then answer with the number the pass state is waiting for, so they
// follow the same route as the running shop.
struct PassRig {
    PassRig() { rig.rig.sign_in_as(); }
    online_ui::PassUi& pass() { return rig.shop().pass; }
    // Through the online menu's reply handling, as the frame's replies come.
    void answer(R request, api::ApiResult result, uint64_t number) {
        // The number is taken by value, so a caller may pass the one held in the pass state even
        // though handling the reply can clear it.
        rig.rig.reply(std::move(request), std::move(result), number);
    }
    Targets targets() { return rig.rig.targets(); }
    ShopRig rig;
};

// The default view serves the tests in which only the arrival of a pass matters, not its contents.
api::ApiResult pass_reply(api::PassView view = {}) {
    return api::ApiResult{api::ApiResult::PassReply{std::move(view)}};
}

// Follows one pass through failure, success and ageing. The frame clock is set by hand, since the
// age of the pass is measured against it.
TEST(PassCalls, StaleReloadSendsOnceAndAgainAfterAnError) {
    PassRig r;
    season_pass::refresh_pass_if_stale(r.rig.world());
    season_pass::refresh_pass_if_stale(r.rig.world());
    ASSERT_EQ(r.targets(), Targets{"/api/pass"}) << "a load out holds the next one";
    EXPECT_TRUE(r.pass().loading);

    r.answer(R::GetPass{}, api::failed({api::ApiFailure::HttpStatus{500}}), r.pass().req);
    EXPECT_FALSE(r.pass().loading) << "an error ends the load";
    EXPECT_TRUE(r.pass().failed);
    // The clock hasn't moved since the failure: an error starts no waiting time, unlike a pass
    // that arrived.
    season_pass::refresh_pass_if_stale(r.rig.world());
    ASSERT_EQ(r.targets().size(), 2u) << "after an error a later call asks again";

    const uint64_t second = r.pass().req;
    // The time has to be set before the answer, as the reply stamps the pass with the current
    // frame's time.
    r.rig.rig.set_frame_secs(5.0);
    r.answer(R::GetPass{}, pass_reply(), second);
    ASSERT_TRUE(r.pass().view);
    EXPECT_EQ(r.pass().fetched, 5.0f);
    EXPECT_FALSE(r.pass().failed);
    // The pass dates from 5 s. At 25 s its age is exactly 20 s and still counts as fresh; at 25.5
    // s it is 20.5 s and a new request goes out.
    r.rig.rig.set_frame_secs(15.0);
    season_pass::refresh_pass_if_stale(r.rig.world());
    r.rig.rig.set_frame_secs(25.0);
    season_pass::refresh_pass_if_stale(r.rig.world());
    EXPECT_EQ(r.targets().size(), 2u) << "within 20 s of the pass nothing is sent";
    r.rig.rig.set_frame_secs(25.5);
    season_pass::refresh_pass_if_stale(r.rig.world());
    EXPECT_EQ(r.targets().size(), 3u);
    EXPECT_FALSE(r.pass().loading) << "a reload beside a held pass is no load";

    // The third request is the one awaited now, so this repeat of the second changes nothing. Had
    // it been taken, the stamp would read 25.5.
    r.answer(R::GetPass{}, pass_reply(), second);
    EXPECT_EQ(r.pass().fetched, 5.0f) << "an earlier request's late reply is dropped";
}

TEST(PassCalls, SignedOutLoadsNothing) {
    PassRig r;
    // Removing the token is what signs the rig out. The loading flag must stay off as well,
    // because no reply would ever come to clear it.
    r.rig.settings().account_token.reset();
    season_pass::refresh_pass(r.rig.world());
    EXPECT_TRUE(r.targets().empty());
    EXPECT_FALSE(r.pass().loading);
}

// Takes the conditions for a purchase one at a time: a pass is held, its paid track isn't owned,
// and no purchase is out. Only when all three hold is anything sent.
TEST(PassCalls, OneBuyAtATimeAndOnlyForAHeldPassWithoutThePaidTrack) {
    PassRig r;
    season_pass::buy_pass(r.rig.world());
    EXPECT_TRUE(r.targets().empty()) << "no pass loaded";
    r.pass().view = api::PassView{};
    r.pass().view->premium = true;
    season_pass::buy_pass(r.rig.world());
    EXPECT_TRUE(r.targets().empty()) << "the paid track is owned";
    r.pass().view->premium = false;
    // Sending the purchase also closes the open question, so a second press has nothing left to
    // confirm.
    r.pass().confirm = online_ui::PassConfirm::Buy;
    season_pass::buy_pass(r.rig.world());
    season_pass::buy_pass(r.rig.world());
    ASSERT_EQ(r.targets(), Targets{"/api/pass/buy"});
    // The number of the request doubles as the mark that a purchase is out, and it is what the
    // second call ran into.
    EXPECT_EQ(r.pass().buying, r.rig.last_number());
    EXPECT_FALSE(r.pass().confirm);

    r.answer(R::BuyPass{}, api::failed({api::ApiFailure::HttpStatus{500}}), *r.pass().buying);
    EXPECT_FALSE(r.pass().buying) << "a refused purchase is no longer out";
    EXPECT_EQ(r.rig.shop().notice->kind, online_ui::SHOP_ERROR);
    EXPECT_EQ(r.targets(), (Targets{"/api/pass/buy", "/api/pass", "/api/shop"}))
        << "the pass and the shop are asked again for the real ownership and balance";
    // The held pass is still without the paid track and the mark is gone, so trying again is
    // allowed at once.
    season_pass::buy_pass(r.rig.world());
    EXPECT_EQ(r.targets().back(), "/api/pass/buy");
}

TEST(PassCalls, AGoodPurchaseEndsTheCallAndALateOneChangesNothing) {
    PassRig r;
    r.pass().view = api::PassView{};
    season_pass::buy_pass(r.rig.world());
    // Copied out because the reply clears the optional, and the number is needed again for the
    // late one.
    const uint64_t number = *r.pass().buying;
    api::PassView bought;
    bought.premium = true;
    r.answer(R::BuyPass{}, pass_reply(bought), number);
    EXPECT_FALSE(r.pass().buying);
    ASSERT_TRUE(r.pass().view);
    EXPECT_TRUE(r.pass().view->premium);
    ASSERT_TRUE(r.rig.shop().notice);
    EXPECT_EQ(r.rig.shop().notice->kind, online_ui::SHOP_SUCCESS);

    // Clears the first notice so that one raised by the late reply would show.
    r.rig.shop().notice.reset();
    const size_t sent = r.targets().size();
    r.answer(R::BuyPass{}, pass_reply(bought), number);
    EXPECT_FALSE(r.rig.shop().notice) << "no call is out: no notice";
    EXPECT_EQ(r.targets().size(), sent);
}

}  // namespace
}  // namespace dunavrel_client::shop
