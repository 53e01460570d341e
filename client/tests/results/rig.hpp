// A headless match with the results plugin, the seam filled with recording fakes, and helpers
// that end the match, read the overlay's texts and move the real-time clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/src/results/results.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::results::testing {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

// Runs the results code against a real match in a windowless app, with its requests to the rest of
// the client answered by fakes. The closures of the seam and the test share one Fakes record: the
// test writes the answers there, and each request adds a line to its calls. The rig installs the
// seam, then the plugin, then starts the match. A test ends the match, which also runs a frame,
// and then reads the texts, the components or the requested application state.
inline session::MatchSetup setup_of(core::Mode mode, uint8_t humans, uint8_t bots) {
    session::MatchSetup setup;
    setup.mode = mode;
    setup.humans = humans;
    setup.bots = bots;
    return setup;
}

// What the fakes were asked, in order ("leave_room", "join_ranked_queue 0 1 2 3", ...), and
// the answers they give.
struct Fakes {
    // Nothing here clears this, so lines from earlier steps stay in front of later ones.
    std::vector<std::string> calls;
    OnlineView online;
    CampaignView campaign;
    bool test_run = false;
    bool map_play = false;
    uint8_t origin = 0;
    std::vector<uint8_t> ranked_modes;
};

// Answers are read from the shared record at call time, so a test may change them after the rig is
// built.
inline Neighbours recording_seam(const std::shared_ptr<Fakes>& f) {
    Neighbours n;
    // The returned closure keeps its own copy of the text, since the parameter is gone once this
    // returns.
    const auto note = [f](std::string what) {
        return [f, what](engine::World&) { f->calls.push_back(what); };
    };
    n.online = [f](const engine::World&) { return f->online; };
    n.campaign = [f](const engine::World&) { return f->campaign; };
    n.test_run = [f](const engine::World&) { return f->test_run; };
    n.map_play = [f](const engine::World&) { return f->map_play; };
    n.map_play_origin = [f](const engine::World&) { return f->origin; };
    n.ranked_modes = [f](const engine::World&) { return f->ranked_modes; };
    // Unlike the other requests, this one is also carried out after it is noted, so the session
    // really restarts.
    n.restart_match = [f](engine::World& w) {
        f->calls.push_back("restart_match");
        session::restart_match(w);
    };
    n.leave_online_match = note("leave_online_match");
    n.back_to_group = note("back_to_group");
    n.leave_room = note("leave_room");
    // Modes {0, 2} are noted as "join_ranked_queue 0 2", and an empty list leaves the bare name.
    n.join_ranked_queue = [f](engine::World&, const std::vector<uint8_t>& modes) {
        std::string line = "join_ranked_queue";
        for (const uint8_t m : modes) line.append(" ").append(std::to_string(m));
        f->calls.push_back(line);
    };
    n.drop_online_sync = note("drop_online_sync");
    n.back_to_editor = note("back_to_editor");
    n.start_map_match = note("start_map_match");
    n.send_campaign_online_msg = [f](engine::World&, uint8_t code) {
        f->calls.push_back(std::string("send_campaign_online_msg ").append(std::to_string(code)));
    };
    n.apply_campaign_result_choice = [f](engine::World&, uint64_t index) {
        f->calls.push_back(
            std::string("apply_campaign_result_choice ").append(std::to_string(index)));
    };
    n.request_advert = note("request_advert");
    n.rate_after_online_match = note("rate_after_online_match");
    n.rate_after_local_match = note("rate_after_local_match");
    return n;
}

struct Rig {
    explicit Rig(core::Mode mode = core::Mode::Classic, uint8_t humans = 1, uint8_t bots = 3)
        : driver({{{"KOVARN_SEED", "77"}}, false, setup_of(mode, humans, bots)}),
          fakes(std::make_shared<Fakes>()) {
        driver.world().insert_resource(recording_seam(fakes));
        driver.app.add_plugins<&results::plugin>();
        driver.start_match();
    }

    core::GameState& game() { return driver.world().resource_mut<session::Match>().bypass().game; }
    session::Match& match() { return driver.world().resource_mut<session::Match>().bypass(); }
    ResultsState& state() { return driver.world().resource_mut<ResultsState>().bypass(); }

    // The match is over, won by `winner` (none: a draw), and the next frame sees it.
    void end(std::optional<uint8_t> winner) {
        // The test is whether a winner is present, not its value, so slot 0 counts as a win.
        game().phase = core::MatchPhase::match_over(winner ? core::OptSlot::some(*winner)
                                                           : core::OptSlot::none());
        driver.frame();
    }

    template <class C>
    std::size_t count() {
        std::size_t n = 0;
        driver.world().query<const C>().each([&](const C&) { ++n; });
        return n;
    }
    // Takes in each text entity of the world, not just the overlay's.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        driver.world().query<const engine::ui::Text>().each(
            [&](const engine::ui::Text& t) { out.push_back(t.text); });
        return out;
    }
    // Matches a whole text, not a part of one.
    bool shows(const std::string& text) {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Real-time seconds: at 5 s, opened_ago(2) sets opened_at to 3.
    float now() { return engine::secs_f32(driver.world().resource<engine::RealTime>().elapsed); }
    // The overlay as built `secs` ago.
    void opened_ago(float secs) { state().opened_at = now() - secs; }
    // Read this before the next frame if the request itself matters. With nothing pending it gives
    // the current state, so a request for that same state looks like none.
    common::AppState requested() {
        const auto& next = driver.world().resource<engine::NextState<common::AppState>>();
        return next.pending.value_or(driver.state());
    }

    dunavrel_client::testing::MatchDriver driver;
    // The seam's closures in the driver's world hold shares too, so the record outlives this
    // pointer during destruction.
    std::shared_ptr<Fakes> fakes;
};

}  // namespace dunavrel_client::results::testing
