// The crate and advert offers among the results options: the count they show and keep, when
// they come and go, the focus when the advert goes, and how keys and the pointer reach them.
#include <gtest/gtest.h>

#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/tests/shell/results/rig.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::results {
namespace {

namespace engine = dunavrel_engine;
using testing::Rig;

// A results rig with what the offers read: the online state, an api and the crate opening.
struct OfferRig : Rig {
    OfferRig() {
        driver.world().insert_resource(online_ui::OnlineUi{});
        // The fetch does nothing and calls nobody back, so no answer from a server can change the
        // crates or the account during a test.
        driver.world().insert_resource(api::make_api([](api::HttpRequest, api::FetchDone) {}));
        driver.app.add_plugins<&crate_open::plugin>();
    }
    online_ui::OnlineUi& online() { return *driver.world().resource_mut<online_ui::OnlineUi>(); }
    // Replaces the whole list with n crates, whose ids run from 1 to n; 0 leaves it empty.
    void crates(size_t n) {
        online().crates.clear();
        for (size_t i = 0; i < n; ++i) {
            api::CrateView c;
            c.id = static_cast<int64_t>(i + 1);
            online().crates.push_back(c);
        }
    }
    // The first value is the coins named in the offer's text. The last is the advert's state,
    // where 2 counts as ready and 1 doesn't.
    void advert_ready(bool ready) {
        online().rewarded = online_ui::RewardedAd{25, 1, 1, 1, static_cast<uint8_t>(ready ? 2 : 1)};
    }
    void online_match(bool ranked) {
        match().online = session::OnlineSeat{0, false};
        fakes->online.ranked = ranked;
    }
};

TEST(ResultsOffers, TheCrateOfferCountsTheMostAndKeepsItsLabel) {
    OfferRig rig;
    rig.crates(2);
    api::Account account;
    // Two crates are listed but five are pending on the account; the label takes the larger
    // number.
    account.pending_crates = 5;
    rig.online().account = account;
    rig.end(0);
    rig.driver.frame();
    EXPECT_EQ(rig.count<CrateOption>(), 1u);
    EXPECT_TRUE(rig.shows("OPEN CRATE! (5)"));

    OfferRig dropping;
    dropping.crates(3);
    dropping.end(0);
    dropping.driver.frame();
    // Fewer crates don't rewrite the label: the 3 counted when the offer appeared stays for as
    // long as the offer does.
    dropping.crates(1);
    dropping.driver.frames(2);
    EXPECT_TRUE(dropping.shows("OPEN CRATE! (3)"));
    // The focus is put on option 1 first, so that a reset to 0 would be noticed when the offer
    // goes.
    dropping.state().selected = 1;
    dropping.crates(0);
    dropping.driver.frame();
    EXPECT_EQ(dropping.count<CrateOption>(), 0u);
    EXPECT_EQ(dropping.state().selected, 1u);
}

TEST(ResultsOffers, TheAdvertOnlyAfterARankedOnlineMatchWhileReady) {
    struct Case {
        const char* what;
        bool online;
        bool ranked;
        bool ready;
        size_t offers;
    };
    // Each of the first three rows lacks a condition: an online match, a ranked one, or an advert
    // that is ready. Only the last row has them all.
    const Case cases[] = {
        {"local", false, false, true, 0},
        {"a room's match", true, false, true, 0},
        {"ranked, not ready", true, true, false, 0},
        {"ranked and ready", true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfferRig rig;
        if (c.online) rig.online_match(c.ranked);
        rig.advert_ready(c.ready);
        rig.end(0);
        rig.driver.frame();
        EXPECT_EQ(rig.count<AdOption>(), c.offers);
        EXPECT_EQ(rig.shows("Watch ad: +25 coins"), c.offers != 0);
    }
}

TEST(ResultsOffers, TheFocusedAdvertGoneMovesTheFocusToTheFirstOption) {
    // The match's own options are 0 and 1, so the advert is 2. Focus on it falls back to 0 when it
    // goes, while focus on 1 stays where it was.
    for (const uint64_t focused : {uint64_t{2}, uint64_t{1}}) {
        OfferRig rig;
        rig.online_match(true);
        rig.advert_ready(true);
        rig.end(0);
        rig.driver.frame();
        ASSERT_EQ(rig.count<AdOption>(), 1u);
        rig.state().selected = focused;
        rig.advert_ready(false);
        rig.driver.frame();
        EXPECT_EQ(rig.count<AdOption>(), 0u);
        EXPECT_EQ(rig.state().selected, focused == 2 ? 0u : 1u);
    }
}

TEST(ResultsOffers, KeysPassTheCrateOfferAndAPointerOpensIt) {
    OfferRig rig;
    rig.crates(1);
    rig.end(0);
    rig.driver.frame();
    EXPECT_EQ(rig.count<ResultsOption>(), 2u);  // the offer is no option the keys step through
    engine::Entity offer{};
    // The query is used to learn the offer's entity, which the trigger needs as its target.
    rig.driver.world().query<const CrateOption>().each(
        [&](engine::Entity e, const CrateOption&) { offer = e; });
    // Activates the offer directly on its entity, without going through the focus.
    rig.driver.world().trigger(offer, engine::ui::Activate{});
    // Applies the queued commands, so that the state read next includes what the activation
    // caused.
    rig.driver.world().flush();
    const auto& crates = rig.driver.world().resource<crate_open::CrateOpenState>();
    EXPECT_TRUE(std::holds_alternative<crate_open::Presented>(crates.phase));
}

}  // namespace
}  // namespace dunavrel_client::results
