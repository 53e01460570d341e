// The campaign's coin claims: what is sent, how often, and what the answers change.
#include <gtest/gtest.h>
#include <chrono>

#include "client/tests/online/shop/shop_rig.hpp"

namespace dunavrel_client::shop {
namespace {

using dunavrel_core::CampaignRun;
using dunavrel_core::Ending;
using R = api::ApiRequest;
using testing::refused;
using testing::ShopRig;

// The sets and maps sort their keys, so the order in which a test writes the nodes has no effect.
CampaignRun run_with(std::set<std::string> cleared,
                     std::map<std::string, dunavrel_core::Medals> medals,
                     std::set<Ending> endings = {}) {
    CampaignRun run;
    run.cleared = std::move(cleared);
    run.medals = std::move(medals);
    run.endings = std::move(endings);
    return run;
}

dunavrel_core::Medals sampled() {
    dunavrel_core::Medals m;
    m.sample = true;
    return m;
}

// One claim covers all three save slots, with each node and each ending listed once.
TEST(ClaimContent, TheSlotsMergeIntoOneSortedClaim) {
    std::array<std::optional<CampaignRun>, 3> slots;
    slots[0] = run_with({"b", "a"}, {}, {Ending::Verdadeiro});
    slots[1] = run_with({}, {{"b", sampled()}, {"c", sampled()}});
    slots[2] = run_with({"a"}, {{"a", sampled()}}, {Ending::Ouro});
    // Node a is true through slot 2, which both cleared and sampled it. Node b stays false: slot 0
    // cleared it without a sample, and slot 1 holds the sample without having cleared it. Node c
    // is listed through its medal alone.
    const ClaimContent content = claim_content(slots);
    EXPECT_EQ(content.nodes,
              (std::vector<api::ClaimedNode>{{"a", true}, {"b", false}, {"c", true}}))
        << "a sample of another slot does not change a node listed already";
    // The order is that of the endings themselves, not of the slots: Ouro comes from slot 2 but
    // stands first.
    EXPECT_EQ(content.endings, (std::vector<Ending>{Ending::Ouro, Ending::Verdadeiro}));
    EXPECT_TRUE(claim_content(std::array<std::optional<CampaignRun>, 3>{}).nodes.empty());
}

TEST(ClaimContent, TheHashIsFnv1aOfTheTokenAndTheContent) {
    ClaimContent content;
    content.nodes = {{"n1", true}, {"n2", false}};
    content.endings = {Ending::Verdadeiro};
    // The fixed number pins the exact bytes hashed and their order. The token is part of them, so
    // the same progress under another account counts as unclaimed.
    EXPECT_EQ(claim_hash("tok", content), 1'654'078'131'621'831'884ULL);
    EXPECT_NE(claim_hash("other", content), claim_hash("tok", content)) << "another account";
}

// One slot already holds progress to claim, so the first frame of a signed-in player sends. Tests
// set the clock with at() and run the system with frame().
struct Claiming : ::testing::Test {
    Claiming() {
        rig.rig.sign_in_as("tok");
        rig.settings().lang = texts::Language::En;
        rig.world().resource_mut<campaign::Campaign>()->saves.slots[0] =
            run_with({"n1"}, {{"n1", sampled()}});
    }
    void at(double secs) { rig.rig.set_frame_secs(secs); }
    // Counts the claim address alone, so other requests made by the rig do not disturb the number.
    size_t claims_sent() {
        size_t n = 0;
        for (const std::string& t : rig.rig.targets()) n += t == "/api/campaign/claim" ? 1 : 0;
        return n;
    }
    // One run of the claim system on the world as it stands.
    void frame() {
        // The state is made anew for each run, so nothing the system remembers there carries over
        // to the next frame; only the resources do.
        dunavrel_engine::SystemState state("claim_shop_rewards");
        rig.world().run_as(state, [](dunavrel_engine::SystemCtx& ctx) { claim_shop_rewards(ctx); });
    }
    ShopRig rig;
};

// A claim goes out when none is pending and the content differs from what was last claimed. The
// answer then updates the notice, the account and the unlocked races.
TEST_F(Claiming, ProgressIsClaimedOnceAndAnsweredOnce) {
    at(10.0);
    frame();
    ASSERT_EQ(claims_sent(), 1u);
    EXPECT_NE(rig.last_body().find("\"n1\""), std::string::npos);
    frame();
    EXPECT_EQ(claims_sent(), 1u) << "one claim out at a time";
    // Read before the reply, which has to quote it.
    const uint64_t number = *rig.claims().pending;
    // The first number is the gain shown in the notice and the second the new balance. The account
    // takes the 620 as given instead of adding 120 itself.
    api::ClaimResult result{120, 620, 0, {api::Race::Esqueleto}};
    rig.rig.open(menu::ScreenKind::HomeScreen);
    rig.reply(R::ClaimCampaignRewards{}, api::ApiResult{api::ApiResult::CampaignClaimReply{result}},
              number);
    EXPECT_EQ(rig.notice(), "+120 coins from the Campaign");
    EXPECT_EQ(rig.online().account->coins, 620u);
    EXPECT_EQ(rig.settings().unlocked_races, std::vector<api::Race>{api::Race::Esqueleto});
    at(30.0);
    frame();
    EXPECT_EQ(claims_sent(), 1u) << "unchanged progress is not sent again";
    // A node in another slot changes the merged content, so the claim goes out in this very frame
    // with the clock still at 30.
    rig.world().resource_mut<campaign::Campaign>()->saves.slots[1] = run_with({"n2"}, {});
    frame();
    EXPECT_EQ(claims_sent(), 2u) << "new progress is";
}

// Each failure sets the earliest time of the next try. A retry time of 2 seconds is raised to 4,
// while 30 is kept; a failed connection and a bad request both wait 60.
TEST_F(Claiming, FailuresWaitBeforeTheNextTry) {
    struct Case {
        api::ApiFailure failure;
        float wait;
        bool remembered;
    };
    auto with_retry = [](uint32_t secs) {
        api::ApiFailure f = refused(api::ApiErrorCode::RateLimited, 429);
        // refused() builds the Rejected form, which this std::get relies on: it would throw for
        // any other.
        std::get<api::ApiFailure::Rejected>(f.kind).error.retry_after = secs;
        return f;
    };
    const Case cases[] = {
        {with_retry(2), 4.0f, false},
        {with_retry(30), 30.0f, false},
        {api::ApiFailure{api::ApiFailure::Transport{}}, 60.0f, false},
        {refused(api::ApiErrorCode::BadRequest), 60.0f, true},
    };
    for (const Case& c : cases) {
        // Starts each case without the pending claim or the wait of the one before; a next_try of
        // 104 would otherwise hold back the frame at 100.
        rig.claims() = ClaimState{};
        at(100.0);
        frame();
        ASSERT_TRUE(rig.claims().pending.has_value());
        rig.fail(R::ClaimCampaignRewards{}, c.failure, *rig.claims().pending);
        // next_try is a point on the frame clock and not a length of time, so a wait of 4 seconds
        // gives 104.
        EXPECT_FLOAT_EQ(rig.claims().next_try, 100.0f + c.wait);
        // Only the bad request is remembered as claimed: the same content would be turned down
        // again, whereas the other failures may pass on a later try.
        EXPECT_EQ(rig.claims().last_claimed.has_value(), c.remembered);
    }
}

TEST_F(Claiming, NothingIsClaimedSignedOutAndALateAnswerIsDropped) {
    at(5.0);
    frame();
    // Taken before signing out, which clears the pending number.
    const uint64_t number = *rig.claims().pending;
    online_menu::sign_out(rig.world(), "bye", 0);
    EXPECT_FALSE(rig.claims().pending.has_value());
    const size_t sent = claims_sent();
    // Well past the first claim, so it is the missing account and not a wait that keeps the system
    // quiet.
    at(50.0);
    frame();
    EXPECT_EQ(claims_sent(), sent);
    rig.reply(R::ClaimCampaignRewards{},
              api::ApiResult{api::ApiResult::CampaignClaimReply{{50, 999, 0, {}}}}, number);
    // The late answer matches no pending claim. If it were accepted, this progress would be noted
    // as claimed after the player had signed out.
    EXPECT_FALSE(rig.claims().last_claimed.has_value());
}

TEST_F(Claiming, AFrameWithNothingChangedBuildsNoClaim) {
    // One system state across the frames, as the schedule keeps it.
    dunavrel_engine::SystemState state("claim_shop_rewards");
    const auto run = [&] {
        rig.world().run_as(state, [](dunavrel_engine::SystemCtx& ctx) { claim_shop_rewards(ctx); });
    };
    at(10.0);
    run();
    ASSERT_EQ(claims_sent(), 1u);
    // The answer makes the next run look at the content once more; that run finds it already
    // claimed and clears stale.
    rig.reply(R::ClaimCampaignRewards{},
              api::ApiResult{api::ApiResult::CampaignClaimReply{{30, 130, 0, {}}}},
              *rig.world().resource<ClaimState>().pending);
    at(20.0);
    run();
    EXPECT_FALSE(rig.world().resource<ClaimState>().stale) << "the answered content, hashed once";
    // New progress written without marking the campaign changed is not looked at.
    rig.world().resource_mut<campaign::Campaign>().bypass().saves.slots[1] = run_with({"n2"}, {});
    at(30.0);
    run();
    run();
    EXPECT_EQ(claims_sent(), 1u) << "nothing changed, nothing hashed";
    // The value written does not matter. Access without bypass() marks the campaign as changed,
    // and the system then finds the n2 written earlier.
    rig.world().resource_mut<campaign::Campaign>()->level_booked = false;
    run();
    EXPECT_EQ(claims_sent(), 2u) << "the changed campaign is claimed";
}

}  // namespace
}  // namespace dunavrel_client::shop
