// The rewarded advert's flow, with no advertisement played: the information asked for once
// signed in, an advert it allows made ready, an advert asked for by the shop row or the results
// offer sent to the server, and its answer (reward, views left) taken.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/src/shell/results/results.hpp"
#include "client/tests/online/shop/shop_rig.hpp"

namespace dunavrel_client::shop {
namespace {

using testing::ShopRig;

// `coins` ends up in `rewarded.value`, so a test that passes another amount, such as 30, can tell
// a later answer from the first one.
api::ApiResult ads(bool enabled, uint8_t left, uint32_t coins = 25) {
    return api::ApiResult{api::ApiResult::AdsReply{api::AdsView{enabled, left, coins}}};
}

// Counts every call the rig has kept, so the checks compare totals since the rig was made.
size_t calls_to(ShopRig& s, const std::string& target) {
    const auto targets = s.rig.targets();
    return static_cast<size_t>(std::ranges::count(targets, target));
}

std::string button(ShopRig& s) {
    return rewarded_ad_button_text(texts::Language::En, s.online().rewarded);
}

// The results' advert offer chosen, through the operation the shop installs.
void results_offer(ShopRig& s) {
    // The shop plugin puts this operation in the resource; an empty one stops this helper at the
    // ASSERT, but the calling test goes on.
    const auto& request = s.world().resource<results::Neighbours>().request_advert;
    ASSERT_TRUE(request);
    request(s.world());
}

// Signed in, one frame: the information request goes; its number is returned.
uint64_t asked_for_information(ShopRig& s) {
    // The sign-in has to come before the frame, because a signed-out frame sends no information
    // request.
    s.rig.sign_in_as("token-ana");
    s.rig.app.update();
    EXPECT_EQ(calls_to(s, "/api/ads"), 1u);
    // Tests hand this number to reply() or fail(), so the event answers this very request.
    return s.online().rewarded.number;
}

TEST(RewardedAd, TheInformationSetsTheStateTheRowAndTheResultsOffer) {
    struct Case {
        const char* what;
        bool enabled;
        uint8_t left;
        uint8_t state;  // after the reply and one frame
        const char* button;
    };
    const Case cases[] = {
        {"allowed, 3 left", true, 3, 2, "Watch ad"},
        {"allowed, 1 left", true, 1, 2, "Watch ad"},
        {"allowed, none left", true, 0, 0, "Come back tomorrow"},
        {"not offered, 2 left", false, 2, 0, "…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case keeps the call count at 0 and the advert state untouched by the
        // case before.
        ShopRig s;
        const uint64_t number = asked_for_information(s);
        s.rig.reply(api::ApiRequest::GetAds{}, ads(c.enabled, c.left), number);
        s.rig.app.update();
        EXPECT_EQ(s.online().rewarded.state, c.state);
        EXPECT_EQ(s.online().rewarded.choice, c.left) << "the views left, as a count";
        EXPECT_EQ(button(s), c.button);
        EXPECT_EQ(calls_to(s, "/api/ads"), 1u) << "information held: not asked again";
        results_offer(s);
        // With 3 views left, state 2 turns to 3 at once, without a frame; with none left, state 0
        // stays 0.
        EXPECT_EQ(s.online().rewarded.state, c.state == 2 ? 3 : c.state)
            << "the results offer asks only for a ready advert";
    }
}

TEST(RewardedAd, AnAdvertAskedForGoesToTheServerAndItsAnswerIsTaken) {
    ShopRig s;
    // C++ evaluates the arguments before the call, so asked_for_information() signs in and sends
    // the request first, and reply() then answers it.
    s.rig.reply(api::ApiRequest::GetAds{}, ads(true, 3), asked_for_information(s));
    s.rig.app.update();
    ASSERT_EQ(s.online().rewarded.state, 2);

    request_rewarded_ad(s.world());  // the shop row's press
    EXPECT_EQ(s.online().rewarded.state, 3);
    EXPECT_EQ(button(s), "…");
    // The first frame sends the request; the second shows that state 3 does not send another one.
    s.rig.app.update();
    s.rig.app.update();
    EXPECT_EQ(calls_to(s, "/api/ads"), 2u) << "one request for the advert asked for";
    const uint64_t asked = s.online().rewarded.number;
    // `asked` holds the number of the advert request still waiting for its answer, which tells
    // that answer from plain information; it is emptied once the answer is taken.
    ASSERT_EQ(s.world().resource<AdvertFlow>().asked, asked);

    // Signing in may already have fetched the shop, so the check below is on the increase and not
    // on a total.
    const size_t shop_calls = calls_to(s, "/api/shop");
    s.rig.reply(api::ApiRequest::GetAds{}, ads(true, 2, 30), asked);
    // No frame runs between the answer and this check: with 2 views left the advert is ready
    // straight away.
    EXPECT_EQ(s.online().rewarded.state, 2);
    EXPECT_EQ(s.online().rewarded.choice, 2);
    EXPECT_EQ(s.online().rewarded.value, 30u);
    EXPECT_EQ(calls_to(s, "/api/shop"), shop_calls + 1) << "the balance fetched again";
    EXPECT_FALSE(s.world().resource<AdvertFlow>().asked.has_value());

    // The last view: asked for, answered with none left.
    request_rewarded_ad(s.world());
    // This frame sends the request, so `rewarded.number` in the next line is the new one and not
    // the number already answered.
    s.rig.app.update();
    s.rig.reply(api::ApiRequest::GetAds{}, ads(true, 0, 30), s.online().rewarded.number);
    // The text follows the count of 0 even though the state is 2, unlike the first test's "none
    // left" case, where the state is 0.
    EXPECT_EQ(button(s), "Come back tomorrow");
    // The state would allow this press; the count of 0 is what refuses it.
    request_rewarded_ad(s.world());
    EXPECT_EQ(s.online().rewarded.state, 2) << "nothing left to ask for";
}

TEST(RewardedAd, WithoutAnAccountRecordNeitherTheRowNorTheResultsOfferAsks) {
    ShopRig s;
    s.rig.reply(api::ApiRequest::GetAds{}, ads(true, 3), asked_for_information(s));
    s.rig.app.update();
    ASSERT_EQ(s.online().rewarded.state, 2);
    // The session and the advert information stay as they are, so the missing record is the one
    // thing that can refuse.
    s.online().account.reset();
    request_rewarded_ad(s.world());
    EXPECT_EQ(s.online().rewarded.state, 2) << "the shop row";
    results_offer(s);
    EXPECT_EQ(s.online().rewarded.state, 2) << "the results offer";
    // Two frames give a wrongly made request the chance to go out before the calls are counted.
    s.rig.app.update();
    s.rig.app.update();
    EXPECT_EQ(calls_to(s, "/api/ads"), 1u) << "no request for an advert nobody can be paid for";
    // An empty record is enough: its presence is what is tested, not its contents.
    s.online().account.emplace();
    results_offer(s);
    EXPECT_EQ(s.online().rewarded.state, 3) << "with the record back the offer asks";
}

TEST(RewardedAd, AFailedAskLeavesTheAdvertIdleAndAFailedInformationRequestWaitsAMinute) {
    ShopRig s;
    // The clock is set before the sign-in, so the request and its failure both fall at 5 s.
    s.rig.set_frame_secs(5.0);
    s.rig.fail(api::ApiRequest::GetAds{}, api::ApiFailure{api::ApiFailure::Transport{}},
               asked_for_information(s));
    // Still at 5 s, this frame lies inside the wait and must not send the request again.
    s.rig.app.update();
    EXPECT_EQ(calls_to(s, "/api/ads"), 1u);
    // 61 s after the failure at 5 s, just past the minute that ends at 65 s.
    s.rig.set_frame_secs(66.0);
    s.rig.app.update();
    EXPECT_EQ(calls_to(s, "/api/ads"), 2u) << "sent again after a minute";

    s.rig.reply(api::ApiRequest::GetAds{}, ads(true, 3), s.online().rewarded.number);
    s.rig.app.update();
    request_rewarded_ad(s.world());
    s.rig.app.update();
    s.rig.fail(api::ApiRequest::GetAds{}, api::ApiFailure{api::ApiFailure::Transport{}},
               s.online().rewarded.number);
    // The failure puts state 3 back to 2 and keeps the views left, so another press works without
    // fetching the information again.
    EXPECT_EQ(s.online().rewarded.state, 2) << "the row can be pressed again";
    EXPECT_EQ(button(s), "Watch ad");
}

TEST(RewardedAd, NothingIsAskedWhileSignedOut) {
    ShopRig s;
    s.rig.app.update();
    EXPECT_EQ(calls_to(s, "/api/ads"), 0u);
    s.rig.sign_in_as("token-ana");
    // The fields are filled by hand as for a ready advert with 3 views, so that the refusal below
    // can come from nothing but the missing account.
    s.online().rewarded.choice = 3;
    s.online().rewarded.byte = 1;
    s.online().rewarded.state = 2;
    s.online().account.reset();
    request_rewarded_ad(s.world());
    EXPECT_EQ(s.online().rewarded.state, 2) << "the shop row needs an account";
}

}  // namespace
}  // namespace dunavrel_client::shop
