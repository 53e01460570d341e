// The rating question in the game's own window: a short local match on a cached community map
// with a share code, signed in, ends with the question over its results, which hold their own
// options back.
#include <gtest/gtest.h>

#include <string>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/maps/custom/known_maps.hpp"
#include "core/src/state/map_id_text.hpp"
#include "core/tests/support/setup_maps.hpp"

namespace dunavrel_client::rate {
namespace {

namespace core = dunavrel_core;
namespace maps = core::testing::setup_maps;
using dunavrel_client::testing::MatchDriver;

core::CustomMap test_map() {
    return maps::arena_map(maps::map_id(9), 40, 0);
}

session::MatchSetup custom_setup() {
    session::MatchSetup setup;
    setup.mode = core::Mode::Classic;
    setup.humans = 1;
    setup.bots = 3;
    setup.maps[core::Mode::Classic] = maps::custom(test_map().id);
    return setup;
}

// The test map registered in the program's table and cached with its code, the player signed in on
// a loopback address whose calls go nowhere; then a short match won by player 1, ended and its
// results built.
void play_a_rated_map(MatchDriver& driver) {
    driver.frame();
    (void)core::register_custom_map(test_map());
    menu::MapCacheEntry entry;
    entry.key = core::custom_map_id_hex(test_map().id);
    entry.code = "QX7K2M";
    entry.name = "Poço Fundo";
    entry.kind = "arena";
    driver.world().resource_mut<menu::MapCache>()->entries = {entry};
    auto s = driver.world().resource_mut<settings::Settings>();
    s->lang = texts::Language::En;
    s->account_token = "tok";
    s->server_url = "ws://127.0.0.1:9";
    driver.world().resource_mut<api::Api>()->fetch = [](api::HttpRequest, api::FetchDone) {};
    driver.start_match();
    driver.frames(120);
    core::GameState& game = driver.world().resource_mut<session::Match>()->game;
    game.players[0].wins = 3;
    game.phase = core::MatchPhase::match_over(core::OptSlot::some(0));
    driver.frames(70);
}

size_t overlay_roots(MatchDriver& driver) {
    size_t roots = 0;
    driver.world().query<const QuestionOverlay>().each([&](const QuestionOverlay&) { ++roots; });
    return roots;
}

TEST(RateQuestion, ComesOverTheResultsOfAFirstPlayOfACachedMap) {
    MatchDriver driver(
        {{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "960x540"}}, true, custom_setup()});
    driver.drawing(false);
    play_a_rated_map(driver);
    const auto& q = driver.world().resource<Rate>().question;
    ASSERT_TRUE(q) << "a first play of a cached map with a code asks";
    EXPECT_EQ(q->context, CONTEXT_AFTER_PLAY);
    EXPECT_EQ(overlay_roots(driver), 1u);
    EXPECT_TRUE(driver.world().resource<results::RatingQuestionUp>().on);
}

}  // namespace
}  // namespace dunavrel_client::rate
