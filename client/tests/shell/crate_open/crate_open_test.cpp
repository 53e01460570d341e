// The crate opening's steps: asking for the crate list, three taps to one open call, skips,
// late and failed replies, the next crate, the sounds, crates whose open is out, and a reply
// that comes while a match is being played.
#include <gtest/gtest.h>

#include "client/src/base/common/common.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/tests/online/online_menu/account_rig.hpp"
#include "client/tests/shell/crate_open/rig.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::crate_open {
namespace {

using audio::SynthClip;
using testing::crate;
using testing::CrateRig;
using testing::in_phase;
using testing::opened;

// An empty crate list turns the press into a request for the list and leaves the overlay closed.
// Two presses give two requests, so a list request that is out does not hold back the next one,
// unlike a crate whose open is out.
TEST(CrateOpen, WithoutCratesEachPressAsksForTheListAndTheListLetsThePressPresent) {
    CrateRig rig;
    rig.run(&open_crate_screen);
    rig.run(&open_crate_screen);
    EXPECT_EQ(rig.requests(), (std::vector<std::string>{"GET /api/crates", "GET /api/crates"}));
    EXPECT_TRUE(in_phase<Closed>(rig.state()));
    // The list is put in place directly, without a reply. The press then presents its first crate,
    // 7, and asks for nothing more.
    rig.online().crates = {crate(7), crate(8)};
    rig.run(&open_crate_screen);
    ASSERT_TRUE(in_phase<Presented>(rig.state()));
    EXPECT_EQ(std::get<Presented>(rig.state().phase).crate.id, 7);
    EXPECT_EQ(rig.requests().size(), 2u);

    // With no account token the same press sends nothing at all.
    CrateRig signed_out(false);
    signed_out.run(&open_crate_screen);
    EXPECT_TRUE(signed_out.requests().empty());
    EXPECT_TRUE(in_phase<Closed>(signed_out.state()));
}

// Presented counts the taps. The first two only play their sound and raise the count; the third
// sends the open call and moves to Opening. Crate 6 stays in the list to show that only the
// presented crate is opened.
TEST(CrateOpen, ThreeTapsSendOneOpenOnTheThirdAndASkipSendsItAtOnce) {
    CrateRig rig;
    rig.online().crates = {crate(5), crate(6)};
    rig.run(&open_crate_screen);
    // synths() hands back just the clips played since its last call, so each check here sees the
    // sound of one step alone.
    EXPECT_EQ(rig.synths(), std::vector<SynthClip>{SynthClip::CratePresented});
    rig.run(&tap_command);
    EXPECT_EQ(rig.synths(), std::vector<SynthClip>{SynthClip::CrateStep});
    rig.run(&tap_command);
    EXPECT_EQ(rig.synths(), std::vector<SynthClip>{SynthClip::CrateStepHigh});
    EXPECT_TRUE(rig.requests().empty());
    EXPECT_EQ(std::get<Presented>(rig.state().phase).taps, 2);
    rig.run(&tap_command);
    EXPECT_EQ(rig.requests(), std::vector<std::string>{"POST /api/crates/5/open"});
    EXPECT_TRUE(in_phase<Opening>(rig.state()));
    rig.run(&tap_command);  // taps in Opening do nothing
    EXPECT_EQ(rig.requests().size(), 1u);

    CrateRig skipper;
    skipper.online().crates = {crate(6)};
    skipper.run(&open_crate_screen);
    // A skip does not need the taps before it: from a count of 0 it sends the same call as the
    // third tap.
    skipper.run(&skip_command);
    EXPECT_EQ(skipper.requests(), std::vector<std::string>{"POST /api/crates/6/open"});
    EXPECT_TRUE(in_phase<Opening>(skipper.state()));
}

TEST(CrateOpen, ASkipWhileOpeningClosesAndTheLateResultReveals) {
    CrateRig rig;
    rig.online().crates = {crate(5, api::CrateTier::Gold)};
    rig.run(&open_crate_screen);
    // The same command means two things by phase: the first skip sends the open call, and the
    // second, now in Opening, closes the overlay while the call is still out. The crate's id stays
    // in in_flight, which is what keeps it from being presented and sent twice.
    rig.run(&skip_command);
    rig.run(&skip_command);
    EXPECT_TRUE(in_phase<Closed>(rig.state()));
    // Opening again while the call is out shows nothing and sends nothing.
    rig.run(&open_crate_screen);
    EXPECT_TRUE(in_phase<Closed>(rig.state()));
    EXPECT_EQ(rig.requests().size(), 1u);
    // Neither the overlay nor the list holds crate 5 any more, so the reveal has only the result
    // to build it from. That is why the source is empty, where crate() would have given
    // "trophy_road".
    rig.online().crates.clear();
    rig.run([](auto& w) { apply_open_crate_result(w, opened(5, 120)); });
    ASSERT_TRUE(in_phase<Revealed>(rig.state()));
    const Revealed& shown = std::get<Revealed>(rig.state().phase);
    EXPECT_EQ(shown.crate.id, 5);
    EXPECT_EQ(shown.crate.source, "");  // built from the result
    // The result must take the id out of in_flight, or the crate would count as still being
    // opened.
    EXPECT_TRUE(rig.state().in_flight.empty());
}

TEST(CrateOpen, RevealedWithNoneLeftClosesOnTapSkipOrNext) {
    // Once the reward is shown the three commands act alike, so one body runs for all of them,
    // each with a fresh rig.
    for (void (*command)(dunavrel_engine::World&) : {&tap_command, &skip_command, &next_command}) {
        CrateRig rig;
        rig.online().crates = {crate(3)};
        rig.run(&open_crate_screen);
        rig.run(&skip_command);
        // What follows a reveal is decided by the crates still listed; the opened one has to go
        // first or it would be offered again.
        rig.online().crates.clear();
        rig.run([](auto& w) { apply_open_crate_result(w, opened(3, 50)); });
        ASSERT_TRUE(in_phase<Revealed>(rig.state()));
        // Here the overlay was still in Opening when the result came, so the crate it was already
        // showing is kept, source included.
        EXPECT_EQ(std::get<Revealed>(rig.state().phase).crate.source, "trophy_road");
        rig.run(command);
        EXPECT_TRUE(in_phase<Closed>(rig.state()));
    }
}

TEST(CrateOpen, RevealedWithCratesLeftPresentsTheNext) {
    CrateRig rig;
    rig.online().crates = {crate(3), crate(4)};
    rig.run(&open_crate_screen);
    rig.run(&skip_command);
    // The opened crate leaves the list before the result is applied, so the next one is simply the
    // first left: 4.
    rig.online().crates = {crate(4)};
    rig.run([](auto& w) { apply_open_crate_result(w, opened(3)); });
    rig.run(&next_command);
    ASSERT_TRUE(in_phase<Presented>(rig.state()));
    EXPECT_EQ(std::get<Presented>(rig.state().phase).crate.id, 4);
}

TEST(CrateOpen, AResultPlaysTheRewardSoundAndARaceItsVoice) {
    struct Case {
        std::optional<api::Race> race;
        std::vector<uint8_t> voices;
    };
    // Goblin's voice is number 1. Without a race the reward sound plays alone and no voice is
    // sent.
    for (const Case& c : {Case{api::Race::Goblin, {1}}, Case{std::nullopt, {}}}) {
        CrateRig rig;
        (void)rig.synths();
        // Crate 9 was never presented in this rig, so the sounds hang on the result itself and not
        // on the phase it finds.
        rig.run([&](auto& w) { apply_open_crate_result(w, opened(9, 0, c.race)); });
        EXPECT_EQ(rig.synths(), std::vector<SynthClip>{SynthClip::CrateResult});
        EXPECT_EQ(rig.voices(), c.voices);
    }
}

TEST(CrateOpen, PresentingWhileACrateShowsStartsAgainAtNoTaps) {
    CrateRig rig;
    rig.online().crates = {crate(1)};
    rig.run(&open_crate_screen);
    rig.run(&tap_command);
    // Presenting replaces whatever is shown, and the tap made on crate 1 must not count towards
    // crate 2.
    rig.run([](auto& w) { present_crate(w, crate(2)); });
    const Presented& p = std::get<Presented>(rig.state().phase);
    EXPECT_EQ(p.crate.id, 2);
    EXPECT_EQ(p.taps, 0);
}

TEST(CrateOpen, AFailedOpenClosesAndTheCrateCanBeOpenedAgain) {
    CrateRig rig;
    rig.online().crates = {crate(4)};
    rig.run(&open_crate_screen);
    rig.run(&skip_command);
    // The failure has to free the id in in_flight as well as close the overlay. If it stayed
    // there, the next press would show nothing and the second POST would never be sent.
    rig.run([](auto& w) { crate_open_failed(w, 4); });
    EXPECT_TRUE(in_phase<Closed>(rig.state()));
    rig.run(&open_crate_screen);
    rig.run(&skip_command);
    EXPECT_EQ(rig.requests(),
              (std::vector<std::string>{"POST /api/crates/4/open", "POST /api/crates/4/open"}));
}

TEST(CrateOpen, AResultWhileAMatchIsPlayedWaitsForItsEnd) {
    CrateRig rig;
    rig.world().insert_resource(
        dunavrel_engine::State<common::AppState>{common::AppState::InMatch});
    // Both the app state and a match are set before the result comes. It must then be kept aside:
    // the phase stays Closed and no overlay covers the game.
    rig.world().insert_resource(session::Match{});
    rig.run([](auto& w) { apply_open_crate_result(w, opened(5, 40)); });
    EXPECT_TRUE(in_phase<Closed>(rig.state()));
    EXPECT_EQ(rig.count<CrateOverlay>(), 0u);
    // Only the state changes; the Match resource stays in the world. So its mere presence must not
    // hold the result back once the menu is up.
    rig.world().resource_mut<dunavrel_engine::State<common::AppState>>()->value =
        common::AppState::Menu;
    // Nobody applies the result again. The frame loop itself has to bring up the one kept aside,
    // by the end of these two frames.
    rig.app.update();
    rig.app.update();
    EXPECT_TRUE(in_phase<Revealed>(rig.state()));
    EXPECT_EQ(rig.count<CrateOverlay>(), 1u);
}

// The online menu's replies reach the overlay: an open reply missing a field it needs is an
// unreadable reply, which closes the overlay with a notice and leaves the crate to open again;
// one the server marks as already opened still shows what it held.
TEST(CrateOpen, AnUnreadableOpenReplyClosesWithANoticeAndAnAlreadyOpenedOneReveals) {
    // The account rig is used in place of CrateRig because the replies have to pass through the
    // online menu's handling before they reach the overlay.
    online_menu::testing::AccountRig rig;
    rig.app.add_plugin(&plugin, "crate_open");
    rig.sign_in_as();
    rig.online().crates = {crate(4)};
    open_crate_screen(rig.world());
    skip_command(rig.world());
    const api::ApiRequest open = api::ApiRequest::OpenCrate{4};
    // The status is 200, so only the parsing can turn this body into a failure. The reply carries
    // the number of the last request, which ties it to the open call just sent.
    rig.reply(
        open,
        api::parse_api_response(api::ApiKind::OpenCrate, 200, R"({"tier": "wood", "coins": 5})"),
        rig.last_number());
    EXPECT_TRUE(in_phase<Closed>(rig.world().resource<CrateOpenState>()));
    EXPECT_NE(online_menu::testing::notice_text(rig.online()), "(none)");
    EXPECT_EQ(rig.online().crates.size(), 1u);
    EXPECT_TRUE(rig.world().resource<CrateOpenState>().in_flight.empty());

    // That this second round reaches the server at all depends on the failed reply having left
    // both the crate in the list and its id out of in_flight.
    open_crate_screen(rig.world());
    skip_command(rig.world());
    api::OpenCrateResult again = opened(4, 30);
    // The mark alone changes nothing on screen: the reveal takes the total from the result as
    // usual, 30 here.
    again.already_opened = true;
    rig.reply(open, api::ApiResult{api::ApiResult::CrateOpenedReply{again}}, rig.last_number());
    ASSERT_TRUE(in_phase<Revealed>(rig.world().resource<CrateOpenState>()));
    EXPECT_EQ(std::get<Revealed>(rig.world().resource<CrateOpenState>().phase).result.total_coins,
              30u);
}

}  // namespace
}  // namespace dunavrel_client::crate_open
