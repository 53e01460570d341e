// The trophy road: the league badge and the bar of a peak, the header's line, chip and crate
// button, the track's fills, the cards' claiming mark, the scroll arrows; and the claim and the
// milestone rows' action against the online menu.
#include <gtest/gtest.h>

#include "client/src/match/touch/touch.hpp"
#include "client/src/online/trophy_road/trophy_road.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/online/online_menu/account_rig.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::trophy_road {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// Passing {} for the scope gives the enum's zero value and does not fall back to the default
// argument. The reached flag is set apart from the trophies, as the cards go by the flag and not
// by a comparison with the peak.
api::MilestoneView milestone(int32_t trophies, api::TrophyScope scope = api::TrophyScope::Permanent,
                             bool reached = false) {
    api::MilestoneView m;
    m.trophies = trophies;
    m.scope = scope;
    m.reached = reached;
    m.coins = 50;
    return m;
}

// Builds the whole screen on construction, so a test sets its inputs first and then reads the
// world.
struct Screen : test_support::UiApp {
    explicit Screen(const RoadInputs& in) : UiApp({640.0f, 360.0f}) {
        build(ui::Node{},
              [&](engine::ChildCommands& panel) { build_trophy_road_screen(panel, in); });
    }
    template <class C>
    size_t count() {
        // Counts entities by a component they carry, which is how the tests tell claim buttons,
        // sign-in buttons, chips and arrows apart without relying on their texts.
        size_t n = 0;
        world().query<const C>().each([&](const C&) { ++n; });
        return n;
    }
    size_t showing(std::string_view text) {
        size_t n = 0;
        // Adds the result of the comparison as 0 or 1, so this counts texts that match exactly.
        world().query<const ui::Text>().each([&](const ui::Text& t) { n += t.text == text; });
        return n;
    }
};

// Gives both peaks the same value. The league, the claimable count and the sign-in stay at their
// defaults, since the screen takes them as inputs; a test that needs them sets them.
RoadInputs inputs_with(std::vector<api::MilestoneView> milestones, int32_t peak = 0) {
    RoadInputs in;
    in.view.milestones = std::move(milestones);
    in.view.all_time_peak = peak;
    in.view.season_peak = peak;
    return in;
}

// The league is the peak divided by 300, held between 0 and 6: 1799 gives 5, 1800 gives 6, and
// 9000 stays at 6 instead of 30. A negative peak gives 0.
TEST(TrophyRoad, LeagueBadgeStepsEveryThreeHundredTrophies) {
    const std::pair<int32_t, uint8_t> cases[] = {{-5, 0},   {0, 0},    {299, 0}, {300, 1},
                                                 {1799, 5}, {1800, 6}, {9000, 6}};
    for (const auto& [peak, league] : cases) EXPECT_EQ(league_of(peak), league) << peak;
    RoadInputs in = inputs_with({}, 1600);
    in.league = league_of(1600);
    Screen screen(in);
    bool full = false;
    // The bar is recognised by its fill colour together with a full width. At 1600 the league is
    // still 5, so the bar runs on its own scale and is full before the last league starts at 1800.
    screen.world().query<const ui::Node, const ui::BackgroundColor>().each(
        [&](const ui::Node& n, const ui::BackgroundColor& c) {
            full = full || (n.width == ui::Val::percent(100.0f) &&
                            c.color == LinearColor::srgb_u8(255, 212, 76, 255));
        });
    EXPECT_TRUE(full) << "1600 trophies fill the bar";
}

// The chip needs both a sign-in and the wide layout. The compact layout also shortens the crate
// button to its number and leaves out the scroll arrows, while the milestone cards keep their
// buttons.
TEST(TrophyRoad, HeaderBySignInAndLayout) {
    struct Case {
        const char* what;
        bool signed_in;
        bool compact;
        size_t chips;
        const char* line;
    };
    const Case cases[] = {
        {"signed out", false, false, 0, "Sign in and play Ranked to claim rewards!"},
        {"signed in, wide", true, false, 1, "Current season: 320 · Permanent road never resets"},
        {"signed in, compact", true, true, 0, "Current season: 320 · Permanent road never resets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoadInputs in = inputs_with(
            {milestone(100, {}, true), milestone(200, {}, true), milestone(300, {}, true)}, 320);
        in.signed_in = c.signed_in;
        // The count is handed to the screen by its caller, so it has to be set to agree with the
        // reached milestones above.
        in.claimable = c.signed_in ? 3 : 0;
        in.compact = c.compact;
        in.crates = 2;
        Screen screen(in);
        EXPECT_EQ(screen.count<ReadyChip>(), c.chips);
        EXPECT_EQ(screen.showing("3 READY"), c.chips);
        EXPECT_EQ(screen.showing(c.line), 1u);
        EXPECT_EQ(screen.showing(c.compact ? "2" : "CRATES (2)"), 1u);
        // Signed out, reached milestones offer the sign-in; signed in, the claim.
        EXPECT_EQ(screen.count<SignInButton>(), c.signed_in ? 0u : 3u);
        EXPECT_EQ(screen.count<ClaimButton>(), c.signed_in ? 3u : 0u);
        EXPECT_EQ(screen.count<ScrollArrow>(), c.compact ? 0u : 2u);
    }
}

// A card draws the track from halfway after the milestone before it to halfway towards the next.
// Around 100 the lower part runs from 50 to 100 and the upper from 100 to 150, so a peak of 150
// fills both. Around 200 the lower part starts at 150, so 175 fills half of it.
TEST(TrophyRoad, FillsTowardsAndBeyondEachMilestone) {
    const std::vector<api::MilestoneView> road = {milestone(100), milestone(200)};
    const Fills first = milestone_fills(road, 0, 150);
    const Fills second = milestone_fills(road, 1, 150);
    EXPECT_FLOAT_EQ(first.upper, 1.0f);
    EXPECT_FLOAT_EQ(first.lower, 1.0f);  // from 50 to 100 with 150
    EXPECT_FLOAT_EQ(second.lower, 0.0f);
    EXPECT_FLOAT_EQ(second.upper, 0.0f);  // the last has none beyond
    EXPECT_FLOAT_EQ(milestone_fills(road, 1, 175).lower, 0.5f);
}

// The pending claim is known to the cards by its threshold alone. Both cards at 200 show the
// waiting mark although their scopes differ, and the card at 400 keeps its claim label.
TEST(TrophyRoad, AClaimOutMarksEveryCardOfItsThresholdWhateverTheScope) {
    RoadInputs in = inputs_with({milestone(200, api::TrophyScope::Permanent, true),
                                 milestone(200, api::TrophyScope::Seasonal, true),
                                 milestone(400, api::TrophyScope::Permanent, true)},
                                450);
    in.signed_in = true;
    in.claim_pending = true;
    in.claim_threshold = 200;
    Screen screen(in);
    EXPECT_EQ(screen.showing("..."), 2u);
    EXPECT_EQ(screen.showing("CLAIM!"), 1u);
}

// The two cards cover the states without an action. The player is signed in, so the missing
// buttons come from the milestones and not from the sign-in.
TEST(TrophyRoad, ALockedMilestoneHasNoButtonAndAClaimedOneItsChip) {
    api::MilestoneView claimed = milestone(100, {}, true);
    claimed.claimed = true;
    RoadInputs in = inputs_with({claimed, milestone(900)}, 150);
    in.signed_in = true;
    Screen screen(in);
    EXPECT_EQ(screen.showing("CLAIMED"), 1u);
    EXPECT_EQ(screen.showing("LOCKED"), 1u);
    EXPECT_EQ(screen.count<ClaimButton>() + screen.count<SignInButton>(), 0u);
}

// ---- The actions, over the online menu's world.

struct ActionRig : online_menu::testing::AccountRig {
    // Puts in the scroll state by hand, because the arrow test reads and writes its offset.
    ActionRig() {
        world().init_resource<touch::ScrollDrag>();
        app.add_plugin(&plugin, "trophy_road");
    }
    // Replaces the road held by the online state. A rig on which this is not called has no road,
    // which is the case where the built-in milestones are used.
    void road(std::vector<api::MilestoneView> milestones) {
        api::TrophyRoadView view;
        view.milestones = std::move(milestones);
        online().trophy_road = view;
    }
};

// The return value tells whether the row did something: a claim sent or the sign-in opened gives
// true, and a row that is locked, missing or held back by a claim already out gives false.
TEST(TrophyRoadActions, ClaimAndActivate) {
    {
        SCOPED_TRACE("signed in: one claim, none more while it is out");
        ActionRig rig;
        rig.sign_in_as();
        rig.road({milestone(100, api::TrophyScope::Seasonal, true), milestone(200, {}, true)});
        EXPECT_TRUE(trophy_road_activate(rig.world(), 0));
        EXPECT_TRUE(rig.online().trophy_claim_pending);
        EXPECT_EQ(rig.online().trophy_claim_milestone, 100u);
        // No reply is delivered in this test, so the first claim stays out. It blocks another
        // milestone through the row as well as through the direct call, and a single request is
        // recorded.
        EXPECT_FALSE(trophy_road_activate(rig.world(), 1));
        EXPECT_FALSE(claim_trophy_milestone(rig.world(), 200, api::TrophyScope::Permanent));
        ASSERT_EQ(rig.calls->size(), 1u);
        EXPECT_EQ(rig.targets()[0], "/api/trophy-road/claim");
        // The scope has to be in the request, because a seasonal and a permanent milestone can
        // share the same threshold.
        EXPECT_NE(rig.calls->at(0).body.find("\"seasonal\""), std::string::npos);
    }
    {
        SCOPED_TRACE("signed out: a reached milestone opens the sign-in and sends nothing");
        ActionRig rig;
        rig.road({milestone(100, {}, true), milestone(900)});
        // A locked milestone is checked first and does nothing. If it opened the sign-in, the
        // screen check after the next row would not tell the two apart.
        EXPECT_FALSE(trophy_road_activate(rig.world(), 1));
        EXPECT_TRUE(trophy_road_activate(rig.world(), 0));
        EXPECT_EQ(rig.screen(), menu::screen_number(menu::ScreenKind::SignInScreen));
        EXPECT_TRUE(rig.calls->empty());
    }
    {
        SCOPED_TRACE("without a road: the eleven built-in milestones");
        ActionRig rig;
        rig.sign_in_as();
        // The built-in rows run from 0 to 10, so 11 is the first index past the end. Row 0 exists
        // but is refused for another reason, noted beside it.
        EXPECT_FALSE(trophy_road_activate(rig.world(), 11));
        EXPECT_FALSE(trophy_road_activate(rig.world(), 0));  // not reached with no trophies
        EXPECT_TRUE(rig.calls->empty());
    }
}

// From 100 a step of -208 would give -108, and the offset is held at 0. The step back then lands
// on 208 and not on 100, which shows that the held value was stored.
TEST(TrophyRoadActions, TheLeftArrowStopsAtTheStart) {
    ActionRig rig;
    rig.world().resource_mut<touch::ScrollDrag>()->offset = 100.0f;
    scroll_arrow_command(rig.world(), -208.0f);
    EXPECT_FLOAT_EQ(rig.world().resource<touch::ScrollDrag>().offset, 0.0f);
    scroll_arrow_command(rig.world(), 208.0f);
    EXPECT_FLOAT_EQ(rig.world().resource<touch::ScrollDrag>().offset, 208.0f);
}

// Goes through the seam that the menu uses, with the row's index, in place of calling
// trophy_road_activate directly. The pending claim shows that the confirm arrives at the same
// action.
TEST(TrophyRoadActions, TheMenuRowConfirmRunsTheActivate) {
    ActionRig rig;
    rig.sign_in_as();
    rig.road({milestone(100, {}, true)});
    EXPECT_TRUE(common::run_seam<menu::ActivateMilestone>(rig.world(), uint64_t{0}));
    EXPECT_TRUE(rig.online().trophy_claim_pending);
}

}  // namespace
}  // namespace dunavrel_client::trophy_road
