// Community maps in the game's own window: an arena map played from its record lands in the new
// match screen with the map chosen, and a battle-royale map starts its match at once. With the
// map switches, a battle-royale map of the stand-in is opened and played at start without any
// input.
#include <gtest/gtest.h>

#include <string>

#include "client/src/base/settings/settings.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/play.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/api_stand_in.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "tools/online_stand_in/api/api_stand_in.hpp"
#include "tools/online_stand_in/api/levels.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::community {
namespace {

namespace core = dunavrel_core;
using dunavrel_client::testing::MatchDriver;

// The strings are taken by value and moved into the card, so a caller's temporaries are not copied
// again. Fields not set here, the key among them, keep their defaults.
api::LevelDetail record(std::string code, std::string name, std::string kind, std::string body) {
    api::LevelDetail d;
    d.card.codigo = std::move(code);
    d.card.nome = std::move(name);
    d.card.autor = "Bruno";
    d.card.tipo = std::move(kind);
    d.card.corpo = std::move(body);
    d.estado = "public";
    return d;
}

TEST(CommunityGl, AnArenaMapInTheMatchSetupAndABattleRoyaleMatch) {
    {
        // This inner scope ends the first driver before the second is built, so the two matches
        // never share a world or overlap in lifetime.
        MatchDriver driver({{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "1280x720"}}, true, {}});
        driver.drawing(false);
        driver.frames(2);
        driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
        core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
        doc.caixotes = 55;
        // The result is an optional error text: empty means the map was accepted, which is why the
        // assertion prints *error only when it fails.
        const auto error = play_level_record(
            driver.world(), record("K7Q2MA", "Galeria Funda", "arena", core::write_custom_map(doc)),
            false, false);
        ASSERT_FALSE(error.has_value()) << *error;
        driver.frames(30);
        EXPECT_EQ(driver.state(), common::AppState::Menu);
        EXPECT_EQ(driver.world().resource<menu::MenuState>().screen.kind, 1u);
        // The chosen maps are keyed by mode, so at() throws and fails the test if no map was
        // stored for the mode now selected.
        const session::MatchSetup& setup = driver.world().resource<session::MatchSetup>();
        EXPECT_EQ(setup.maps.at(setup.mode).tag, core::MapChoiceTag::Custom);
    }
    MatchDriver driver({{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "1280x720"}}, true, {}});
    driver.drawing(false);
    driver.frames(2);
    const auto royale = core::new_battle_royale_custom_map(45, 5);
    ASSERT_TRUE(royale.has_value());
    const auto error = play_level_record(
        driver.world(), record("BR7Z4X", "Poço Aberto", "br", core::write_custom_map(*royale)),
        false, false);
    ASSERT_FALSE(error.has_value()) << *error;
    // No input is sent during these frames, so reaching the match depends on the play call alone.
    driver.frames(240);
    EXPECT_EQ(driver.state(), common::AppState::InMatch);
    ASSERT_NE(driver.match(), nullptr);
    EXPECT_EQ(driver.match()->game.mode, core::Mode::BattleRoyale);
}

TEST(CommunityGl, TheMapSwitchesPlayAStandInMapWithoutInput) {
    // The server is declared before the driver and so destroyed after it; stand_in refers into it
    // and must stay valid while the driver makes requests.
    const dunavrel_client::testing::TlsApiStandIn server;
    const dunavrel_stand_in::StandIn& stand_in = server.stand_in;
    const std::string code(dunavrel_stand_in::api::LevelShelf::BR_CODE);
    // The spaces around the code are deliberate: the opened map must end up with the bare code, as
    // the last check shows.
    MatchDriver driver({{{"KOVARN_SEED", "42"},
                         {"KOVARN_WINDOW", "1280x720"},
                         {"KOVARN_MAP", " " + code + " "},
                         {"KOVARN_MAP_PLAY", "1"}},
                        true,
                        {}});
    {
        auto settings = driver.world().resource_mut<settings::Settings>();
        settings->lang = texts::Language::En;
        settings->server_url = stand_in.game_address("127.0.0.1");
    }
    driver.world().resource_mut<api::Api>()->fetch =
        dunavrel_client::testing::trusted_fetch(stand_in);
    driver.drawing(false);
    // The limit of 3000 frames turns a map that never arrives into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 3000 && driver.state() != common::AppState::InMatch; ++i) driver.frame();
    ASSERT_EQ(driver.state(), common::AppState::InMatch);
    driver.frames(240);
    ASSERT_NE(driver.match(), nullptr);
    EXPECT_EQ(driver.match()->game.mode, core::Mode::BattleRoyale);
    const auto& opened = driver.world().resource<CommunityState>().opened;
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->code, code);
}

}  // namespace
}  // namespace dunavrel_client::community
