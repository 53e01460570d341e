// The crate overlay as built from each phase: the stage texts, the reward cards and the next
// button's words; Enter and Escape against the taps and skips; the phone pads and a match being
// played holding the keys.
#include <gtest/gtest.h>

#include "client/src/base/common/common.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/shell/crate_open/rig.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::crate_open {
namespace {

using dunavrel_engine::input::KeyCode;
using testing::crate;
using testing::CrateRig;
using testing::in_phase;
using testing::opened;

// Reveals `result` over crate 1 with `left` crates still pending afterwards.
void reveal(CrateRig& rig, api::OpenCrateResult result, size_t left) {
    // The crate has id 1, so the results passed in have to carry id 1 to answer the one being
    // opened.
    rig.online().crates = {crate(1, api::CrateTier::Iron)};
    rig.run(&open_crate_screen);
    rig.run(&skip_command);
    // The pending crates are put in before the result arrives, because the next button's words are
    // built from the list at the reveal. They get ids from 10 up, clear of crate 1.
    rig.online().crates.clear();
    for (size_t i = 0; i < left; ++i) rig.online().crates.push_back(crate(10 + i));
    rig.run([&](auto& w) { apply_open_crate_result(w, result); });
}

size_t reward_cards(CrateRig& rig) {
    // Each card holds one frame and one 26 x 26 picture; count the pictures by the card labels.
    size_t n = 0;
    // Each label counts at most once. "Coins" and "Duplicate (+400)" are two captions of the same
    // coins card, and the second is matched with its amount, so a duplicate worth anything but 400
    // would not be counted here.
    for (const std::string_view label : {"Coins", "Duplicate (+400)", "New Race!", "Cosmetic!"})
        n += rig.shows(label) ? 1 : 0;
    return n;
}

// The number in the text is the tap being asked for, one more than the taps made: 0 taps reads
// (1/3) and 2 taps reads (3/3). After the third the overlay is in Opening and has a different
// text.
TEST(CrateOverlay, StagesReadAsTheTapsGo) {
    CrateRig rig;
    rig.online().crates = {crate(1, api::CrateTier::Kovarn)};
    rig.run(&open_crate_screen);
    EXPECT_EQ(rig.count<CrateOverlay>(), 1u);
    EXPECT_TRUE(rig.shows("KOVARN MINE CRATE"));
    EXPECT_TRUE(rig.shows("TAP THE CRATE! (1/3)"));
    EXPECT_TRUE(rig.shows("SKIP"));
    rig.run(&tap_command);
    EXPECT_TRUE(rig.shows("ALMOST THERE! TAP AGAIN! (2/3)"));
    rig.run(&tap_command);
    EXPECT_TRUE(rig.shows("IT'S CRACKING! OPEN IT! (3/3)"));
    rig.run(&tap_command);
    EXPECT_TRUE(rig.shows("OPENING…"));
    EXPECT_EQ(rig.count<CrateOverlay>(), 1u);  // rebuilt whole, never doubled
    // The next button belongs to the reveal and must not be there earlier.
    EXPECT_EQ(rig.count<NextButton>(), 0u);
}

TEST(CrateOverlay, RewardsAndTheNextButton) {
    struct Case {
        const char* what;
        api::OpenCrateResult result;
        size_t left;
        std::vector<std::string> shown;
        size_t cards;
    };
    // A duplicate is paid out in coins, so this result shows the amount and the item but no race:
    // two cards.
    api::OpenCrateResult duplicate = opened(1, 400);
    duplicate.duplicate_converted = true;
    duplicate.item_key = "moldura_trilha";
    api::OpenCrateResult all = opened(1, 90, api::Race::Esqueleto);
    // A key that is in no item list still gets its card, with "?" as the name, instead of being
    // left out.
    all.item_key = "no_such_item";
    // The card count checks more than the listed texts do. The last case does not list
    // "Cosmetic!", yet 3 cards are possible only if that label is shown beside "Coins" and "New
    // Race!".
    const std::vector<Case> cases = {
        {"nothing", opened(1), 0, {"MINE REWARD!", "CONTINUE"}, 0},
        {"a duplicate",
         duplicate,
         2,
         {"+400", "Duplicate (+400)", "Cosmetic!", "NEXT CRATE (2)"},
         2},
        {"coins, a race and an unknown item",
         all,
         1,
         {"+90", "Coins", "Skeleton", "New Race!", "?", "NEXT CRATE (1)"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CrateRig rig;
        reveal(rig, c.result, c.left);
        // Stops this case early if the reveal failed, so the text checks below do not all fail for
        // the same cause.
        ASSERT_TRUE(in_phase<Revealed>(rig.state()));
        for (const std::string& text : c.shown) EXPECT_TRUE(rig.shows(text)) << text;
        EXPECT_EQ(reward_cards(rig), c.cards);
        EXPECT_EQ(rig.count<NextButton>(), 1u);
        EXPECT_EQ(rig.count<SkipButton>(), 1u);
        // The confetti is the same number for every reveal, even one that holds no reward.
        EXPECT_EQ(rig.count<CrateConfetto>(), CRATE_CONFETTI);
    }
}

TEST(CrateOverlay, EnterThriceOpensLikeThreeTapsAndEscapeWhileOpeningCloses) {
    CrateRig rig;
    rig.online().crates = {crate(2)};
    rig.run(&open_crate_screen);
    // press() runs one frame with the key down and another after its release, so each call is one
    // separate tap and not a held key.
    rig.press(KeyCode::Enter);
    rig.press(KeyCode::Enter);
    EXPECT_TRUE(rig.requests().empty());
    rig.press(KeyCode::Enter);
    EXPECT_EQ(rig.requests(), std::vector<std::string>{"POST /api/crates/2/open"});
    ASSERT_TRUE(in_phase<Opening>(rig.state()));
    // Escape acts as the skip does, and in Opening a skip closes. The overlay's entities must go
    // with the phase.
    rig.press(KeyCode::Escape);
    EXPECT_TRUE(in_phase<Closed>(rig.state()));
    EXPECT_EQ(rig.count<CrateOverlay>(), 0u);
}

// The menu's Crates row presents the listed crate on the press of Enter, before the overlay reads
// its keys in the same frame.
void present_on_enter(dunavrel_engine::SystemCtx& ctx) {
    const auto& keys = ctx.world().resource<CrateRig::Keys>();
    // Acts only while no overlay is up. Without that check the second Enter would present the
    // crate again and set its taps back to 0.
    if (keys.just_pressed(KeyCode::Enter) && !overlay_shown(ctx.world().resource<CrateOpenState>()))
        open_crate_screen(ctx.world());
}

TEST(CrateOverlay, TheEnterThatBringsTheOverlayUpIsNoTap) {
    CrateRig rig;
    // The order is the point of the test: in one frame this system brings the overlay up, and
    // crate_overlay_input then reads an Enter that still counts as just pressed. It has to know
    // that the overlay is new and ignore that key.
    rig.app.add_systems(
        dunavrel_engine::Update,
        dunavrel_engine::system<&present_on_enter>().before<&crate_overlay_input>());
    rig.online().crates = {crate(2)};
    rig.press(KeyCode::Enter);
    ASSERT_TRUE(in_phase<Presented>(rig.state()));
    EXPECT_EQ(std::get<Presented>(rig.state().phase).taps, 0);
    // The next press finds the overlay already up and counts as the first tap.
    rig.press(KeyCode::Enter);
    EXPECT_EQ(std::get<Presented>(rig.state().phase).taps, 1);
}

TEST(CrateOverlay, KeysAreHeldWhilePadsOrAMatchHaveThem) {
    {
        CrateRig rig;
        remote_pad::RemotePads pads;
        pads.modal_open = true;
        rig.world().insert_resource(std::move(pads));
        rig.online().crates = {crate(2)};
        // The open pads window holds back the keys only; the crate is still presented by a direct
        // call.
        rig.run(&open_crate_screen);
        rig.press(KeyCode::Enter);
        EXPECT_EQ(std::get<Presented>(rig.state().phase).taps, 0);
    }
    {
        CrateRig rig;
        rig.online().crates = {crate(2)};
        rig.run(&open_crate_screen);
        // The match starts after the crate was presented, so the overlay is already up when the
        // keys are taken from it.
        rig.world().insert_resource(
            dunavrel_engine::State<common::AppState>{common::AppState::InMatch});
        rig.world().insert_resource(session::Match{});
        rig.press(KeyCode::Enter);
        rig.press(KeyCode::Escape);
        // This checks Escape as well: a skip would have moved the phase to Opening, and std::get
        // throws when the variant does not hold Presented.
        EXPECT_EQ(std::get<Presented>(rig.state().phase).taps, 0);
    }
}

}  // namespace
}  // namespace dunavrel_client::crate_open
