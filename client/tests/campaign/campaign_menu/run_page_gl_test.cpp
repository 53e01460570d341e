// The local campaign tour with the program's window: home, the Campaign card, an empty slot,
// a new game, Start, through any story that opens, the run page, Go down, level 1-1 played by
// its committed tape as keys and won, step for step the game the core plays alone from the tape,
// the results, back on the run page with the level's medals; and a second start of the program
// that finds the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "client/src/base/common/common.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/match/input/input.hpp"
#include "client/tests/support/match_driver.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/new_game.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
using dunavrel_engine::input::KeyCode;

// Player 1's keys and the input bits they give.
constexpr std::array<std::pair<KeyCode, uint8_t>, 6> TOUR_KEYS = {{{KeyCode::KeyW, 0x01},
                                                                   {KeyCode::KeyS, 0x02},
                                                                   {KeyCode::KeyA, 0x04},
                                                                   {KeyCode::KeyD, 0x08},
                                                                   {KeyCode::Space, 0x10},
                                                                   {KeyCode::KeyE, 0x20}}};

core::Tape committed_tape(std::string_view level) {
    const auto path =
        std::filesystem::path(DUNAVREL_CAMPAIGN_TAPES) / (std::string(level) + ".fita");
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto tape = core::check_tape(text);
    EXPECT_TRUE(tape.has_value()) << path;
    return tape ? *tape : core::Tape{};
}

PageTag page_of(testing::MatchDriver& driver) {
    return driver.world().resource<MenuView>().page.tag;
}

// Confirms until the page is no longer a story page (a story that opens is read through).
void through_stories(testing::MatchDriver& driver) {
    for (int i = 0; i < 80 && page_of(driver) == PageTag::Story; ++i) driver.tap(KeyCode::Enter);
}

TEST(CampaignRunTour, ANewGameGoesDownPlaysItsFirstLevelAndComesBackWithItsMedals) {
    dunavrel_client::testing::TempDir home;
    testing::DriverOptions options;
    options.env = {{"KOVARN_SETTINGS_RESET", "1"},
                   {"KOVARN_SEED", "1"},
                   {"XDG_CONFIG_HOME", home.path().string()},
                   {"HOME", home.path().string()}};
    options.window = true;
    const core::Tape tape = committed_tape("1-1");
    ASSERT_EQ(tape.semente, 1u) << "the seed switch above is the tape's";
    {
        testing::MatchDriver driver(options);
        driver.world().remove_resource<common::NoSave>();
        driver.drawing(false);
        driver.frames(40);
        ASSERT_EQ(driver.state(), common::AppState::Menu);
        driver.tap(KeyCode::Enter);  // the Campaign card
        driver.frames(2);
        ASSERT_EQ(driver.state(), common::AppState::CampaignMap);
        driver.tap(KeyCode::Enter);  // the empty slot 1
        driver.tap(KeyCode::ArrowDown);
        driver.tap(KeyCode::ArrowDown);
        driver.tap(KeyCode::Enter);  // Start
        through_stories(driver);
        ASSERT_EQ(page_of(driver), PageTag::Run);
        EXPECT_EQ(driver.world().resource<MenuView>().node, "1-1");

        driver.tap(KeyCode::Enter);  // Go down, from the level choice
        for (int i = 0; i < 80 && driver.state() != common::AppState::InMatch; ++i) {
            if (page_of(driver) == PageTag::Story)
                driver.tap(KeyCode::Enter);
            else
                driver.frame();
        }
        ASSERT_EQ(driver.state(), common::AppState::InMatch);

        // The tape holds player 1's byte for each step of the game, the countdown's included (a
        // run of no steps is a pause, which the game does not count).
        std::vector<uint8_t> steps;
        for (const core::TapeRun& run : tape.botoes)
            steps.insert(steps.end(), run.count, run.inputs[0]);
        const auto byte_at = [&](uint64_t step) { return step < steps.size() ? steps[step] : 0; };
        // The same level as the core alone starts it from the tape, stepped beside the program.
        std::optional<core::GameState> alone = core::tape_game(core::program_campaign(), tape);
        ASSERT_TRUE(alone.has_value());
        std::optional<uint64_t> parted;  // the first step after which the two games differ
        uint8_t held = 0;
        // A held key is pressed again every frame, so that it is down again after the window
        // lost the keyboard; a press of a key already down changes nothing.
        const auto hold = [&](uint8_t want) {
            for (const auto& [key, bit] : TOUR_KEYS) {
                if (want & bit) driver.press(key);
                if (!(want & bit) && (held & bit)) driver.release(key);
            }
            held = want;
        };
        // Each frame takes one step: the keys held for it are the tape's byte at the game's
        // step, and nothing once the tape is over (the level may still count its exit down).
        for (std::size_t f = 0; f < steps.size() + 3000; ++f) {
            const session::Match* match = driver.match();
            if (match == nullptr || match->game.phase.tag == core::MatchPhaseTag::MatchOver) break;
            const uint8_t want = byte_at(match->game.steps);
            hold(want);
            // The window may lose the keyboard for a frame, which lets every key go before the
            // step reads them; the latch carries the same byte into that step.
            driver.world().resource_mut<input::PressLatch>()->latched[0] = want;
            driver.frame();
            const session::Match* after = driver.match();
            if (after == nullptr) break;
            while (alone->steps < after->game.steps) {
                alone->players[0].input = byte_at(alone->steps);
                core::step_match(*alone);
                alone->events.clear();
            }
            if (!parted &&
                core::testing::state_hash(after->game) != core::testing::state_hash(*alone))
                parted = alone->steps;
        }
        hold(0);
        EXPECT_FALSE(parted.has_value())
            << "the program's level went its own way after step " << parted.value_or(0);
        ASSERT_NE(driver.match(), nullptr);
        ASSERT_EQ(driver.match()->game.phase.tag, core::MatchPhaseTag::MatchOver);
        const auto end = core::level_end_kits(driver.match()->game);
        ASSERT_TRUE(end.has_value());
        ASSERT_TRUE(end->won) << "the tape wins its level";
        // The results come up, and after a won level their choice goes back to the map.
        for (int i = 0; i < 40 && driver.state() != common::AppState::CampaignMap; ++i) {
            driver.frames(20);
            driver.tap(KeyCode::Enter);
        }
        driver.frames(2);
        ASSERT_EQ(driver.state(), common::AppState::CampaignMap);
        EXPECT_EQ(page_of(driver), PageTag::Run);
        const auto& c = driver.world().resource<campaign::Campaign>();
        ASSERT_TRUE(c.saves.slots[0].has_value());
        EXPECT_GT(c.saves.slots[0]->ticks_played, 0u) << "the level is booked";
        EXPECT_TRUE(c.saves.slots[0]->cleared.contains("1-1"));
        ASSERT_TRUE(c.saves.slots[0]->medals.contains("1-1"));
        EXPECT_TRUE(c.saves.slots[0]->medals.at("1-1").cleared) << "the level's medals";
        driver.tap(KeyCode::Escape);
        driver.tap(KeyCode::Escape);
        driver.frames(2);
    }
    // Started again, the program finds the save and goes on from it.
    testing::MatchDriver again(options);
    again.drawing(false);
    again.frames(40);
    again.tap(KeyCode::Enter);
    again.frames(2);
    ASSERT_EQ(again.state(), common::AppState::CampaignMap);
    const auto& c = again.world().resource<campaign::Campaign>();
    ASSERT_TRUE(c.saves.slots[0].has_value());
    EXPECT_GT(c.saves.slots[0]->ticks_played, 0u) << "the booked level is in the save";
    again.tap(KeyCode::Enter);  // slot 1 holds the run
    EXPECT_EQ(page_of(again), PageTag::Run);
    EXPECT_EQ(c.selected_slot, 0);
}

}  // namespace
}  // namespace dunavrel_client::campaign_menu
