// The crate opening over the trophy road and the results' crate offer in the game's own window.
#include <gtest/gtest.h>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/tests/support/match_driver.hpp"
#include "client/tests/support/nowhere.hpp"
#include "core/src/state/game_types.hpp"

namespace dunavrel_client::crate_open {
namespace {

namespace engine = dunavrel_engine;
using testing::MatchDriver;

// Other fields keep their defaults; the overlay needs only the id and the tier here.
api::CrateView crate_of(int64_t id, api::CrateTier tier) {
    api::CrateView c;
    c.id = id;
    c.tier = tier;
    return c;
}

// Gives a milestone without a reward. The caller adds one or more of race, crate, item and coins
// afterwards, so the road can show mixed rewards.
api::MilestoneView milestone(int32_t trophies, bool seasonal, bool reached, bool claimed) {
    api::MilestoneView m;
    m.trophies = trophies;
    m.scope = seasonal ? api::TrophyScope::Seasonal : api::TrophyScope::Permanent;
    m.reached = reached;
    m.claimed = claimed;
    return m;
}

// A signed-in player with two crates waiting and a road of eleven milestones in both scopes.
void sign_in(engine::World& world) {
    // The language is fixed because the shown texts depend on it. The token is what makes the
    // player count as signed in, and the server address is the test one, so no real server is
    // involved.
    world.resource_mut<settings::Settings>()->lang = settings::Language::En;
    world.resource_mut<settings::Settings>()->account_token = "tok";
    world.resource_mut<settings::Settings>()->server_url =
        std::string(dunavrel_client::testing::NOWHERE_SERVER);
    auto online = world.resource_mut<online_ui::OnlineUi>();
    online->crates = {crate_of(1, api::CrateTier::Gold), crate_of(2, api::CrateTier::Iron)};
    api::TrophyRoadView road;
    road.all_time_peak = 1300;
    road.season_peak = 1210;
    // Kept equal to the two crates listed above, so the road and the crate list agree.
    road.pending_crates = 2;
    const int32_t permanent[] = {100, 200, 300, 450, 600, 800, 1000, 1200, 1600};
    // Reached follows from the all-time peak of 1300 and claimed from a cut at 200. So 100 and 200
    // are claimed, 300 to 1200 are reached but unclaimed, and 1600 is still ahead: all three looks
    // of a milestone appear.
    for (const int32_t t : permanent)
        road.milestones.push_back(milestone(t, false, t <= 1300, t <= 200));
    // The rewards are set by position, so index 0 is the 100 milestone and index 8 the 1600 one. A
    // number inserted into the array above would shift every reward after it.
    road.milestones[0].race = api::Race::Goblin;
    road.milestones[1].crate_tier = api::CrateTier::Wood;
    road.milestones[2].race = api::Race::Anao;
    road.milestones[3].item_key = "emote_trilha_boom";
    road.milestones[4].crate_tier = api::CrateTier::Iron;
    // This milestone gives coins on top of its crate, and the next one an item on top of its
    // crate, so rows with two rewards are drawn as well.
    road.milestones[4].coins = 150;
    road.milestones[5].item_key = "moldura_trilha";
    road.milestones[5].crate_tier = api::CrateTier::Iron;
    road.milestones[6].coins = 200;
    road.milestones[7].crate_tier = api::CrateTier::Gold;
    road.milestones[8].crate_tier = api::CrateTier::Kovarn;
    // A seasonal milestone at 1000 stands beside the permanent one with the same number, so
    // trophies alone do not identify a milestone. Against the season peak of 1210 it is reached,
    // and the one at 2400 is not.
    road.milestones.push_back(milestone(1000, true, true, false));
    road.milestones.back().crate_tier = api::CrateTier::Gold;
    road.milestones.push_back(milestone(2400, true, false, false));
    road.milestones.back().crate_tier = api::CrateTier::Kovarn;
    online->trophy_road = road;
}

void open_road(engine::World& world) {
    auto state = world.resource_mut<menu::MenuState>();
    // push_menu_screen wants the plain MenuState, so the handle is unwrapped through its operator.
    // The focus is set after the push, so whatever the push leaves there is overridden.
    menu::push_menu_screen(*state.operator->(),
                           menu::screen_number(menu::ScreenKind::TrophyRoadScreen), 0);
    state->focus = 4;
}

// Counts overlay roots. The test wants exactly 1 both before and after the reveal, which catches
// an overlay left standing under its successor.
size_t overlays(engine::World& world) {
    size_t n = 0;
    world.query<const CrateOverlay>().each([&](const CrateOverlay&) { ++n; });
    return n;
}

TEST(CrateShots, TheOverlayOverTheMenuAndTheTrophyRoad) {
    MatchDriver driver({{{"KOVARN_WINDOW", "1440x810"}}, true, std::nullopt});
    driver.frame();
    // What is checked is what the world holds: of the frames after the first only the last is
    // drawn.
    driver.drawing(false);
    sign_in(driver.world());
    open_road(driver.world());
    driver.frames(42);
    // The call is made between frames and not from a system, so the flush is made by hand before
    // the next frames run.
    open_crate_screen(driver.world());
    driver.world().flush();
    driver.frames(30);
    EXPECT_EQ(overlays(driver.world()), 1u);
    // Crate 1 leaves the list before its result is applied, so the reveal finds one crate left to
    // offer next.
    driver.world().resource_mut<online_ui::OnlineUi>()->crates = {
        crate_of(2, api::CrateTier::Iron)};
    // One result carries coins, a duplicate, an item and a race together, so the drawn frame holds
    // the fullest set of cards.
    api::OpenCrateResult result;
    result.id = 1;
    result.tier = api::CrateTier::Gold;
    result.total_coins = 400;
    result.duplicate_converted = true;
    result.item_key = "moldura_trilha";
    result.race = api::Race::Esqueleto;
    apply_open_crate_result(driver.world(), result);
    driver.world().flush();
    // Nineteen frames run undrawn and the twentieth is drawn, which gives the reveal time to play
    // before the picture is taken.
    driver.frames(19);
    driver.drawing(true);
    driver.frame();
    EXPECT_EQ(overlays(driver.world()), 1u);
}

TEST(CrateShots, TheCrateOfferAmongTheResults) {
    MatchDriver driver(
        {{{"KOVARN_WINDOW", "1440x810"}, {"KOVARN_SEED", "77"}}, true, std::nullopt});
    driver.frame();
    driver.drawing(false);
    sign_in(driver.world());
    driver.start_match();
    driver.frames(5);
    // The match is ended by writing its phase directly instead of playing it out, with slot 0
    // given as the outcome.
    driver.world().resource_mut<session::Match>().bypass().game.phase =
        dunavrel_core::MatchPhase::match_over(dunavrel_core::OptSlot::some(0));
    driver.frames(59);
    driver.drawing(true);
    driver.frame();
    size_t offers = 0;
    driver.world().query<const results::CrateOption>().each(
        [&](const results::CrateOption&) { ++offers; });
    // Two crates are waiting, but the results make a single offer and not one for each crate.
    EXPECT_EQ(offers, 1u);
}

}  // namespace
}  // namespace dunavrel_client::crate_open
