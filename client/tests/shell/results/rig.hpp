// A headless match with the results plugin, the seam filled with recording fakes, and helpers
// that end the match, read the overlay's texts and move the real-time clock. The bodies are in
// rig.cpp, compiled once.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/src/shell/results/results.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::results::testing {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

session::MatchSetup setup_of(core::Mode mode, uint8_t humans, uint8_t bots);

// What the fakes were asked, in order ("leave_room", "join_ranked_queue 0 1 2 3", ...), and
// the answers they give.
struct Fakes {
    std::vector<std::string> calls;
    OnlineView online;
    CampaignView campaign;
    bool test_run = false;
    bool map_play = false;
    uint8_t origin = 0;
    std::vector<uint8_t> ranked_modes;
};

Neighbours recording_seam(const std::shared_ptr<Fakes>& f);

struct Rig {
    explicit Rig(core::Mode mode = core::Mode::Classic, uint8_t humans = 1, uint8_t bots = 3);

    core::GameState& game();
    session::Match& match();
    ResultsState& state();

    // The match is over, won by `winner` (none: a draw), and the next frame sees it.
    void end(std::optional<uint8_t> winner);

    template <class C>
    std::size_t count() {
        std::size_t n = 0;
        driver.world().query<const C>().each([&](const C&) { ++n; });
        return n;
    }
    std::vector<std::string> texts();
    bool shows(const std::string& text);
    float now();
    // The overlay as built `secs` ago.
    void opened_ago(float secs);
    common::AppState requested();

    dunavrel_client::testing::MatchDriver driver;
    std::shared_ptr<Fakes> fakes;
};

}  // namespace dunavrel_client::results::testing
