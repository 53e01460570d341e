/*
 * Sets up a headless match for the results tests and gives them handles to drive and read it.
 * Every hook of the Neighbours seam set here is a lambda sharing one Fakes: the queries read their
 * answer from it when called, and the actions append a line to its call list. The constructor puts
 * the seam in, adds the plugin and then starts the match. From there a test ends the match by
 * writing the phase, lets a frame pass and inspects the world or the recorded calls.
 */
#include "client/tests/shell/results/rig.hpp"

#include <algorithm>

namespace dunavrel_client::results::testing {

session::MatchSetup setup_of(core::Mode mode, uint8_t humans, uint8_t bots) {
    session::MatchSetup setup;
    setup.mode = mode;
    setup.humans = humans;
    setup.bots = bots;
    return setup;
}

Neighbours recording_seam(const std::shared_ptr<Fakes>& f) {
    Neighbours n;
    // The text is captured by value, since the returned lambda outlives this call; it records the
    // request and leaves the world alone.
    const auto note = [f](std::string what) {
        return [f, what](engine::World&) { f->calls.push_back(what); };
    };
    n.online = [f](const engine::World&) { return f->online; };
    n.campaign = [f](const engine::World&) { return f->campaign; };
    n.test_run = [f](const engine::World&) { return f->test_run; };
    n.map_play = [f](const engine::World&) { return f->map_play; };
    n.map_play_origin = [f](const engine::World&) { return f->origin; };
    n.ranked_modes = [f](const engine::World&) { return f->ranked_modes; };
    // Unlike the fakes made with note, this one also does the real work after recording it, so the
    // match really starts again.
    n.restart_match = [f](engine::World& w) {
        f->calls.push_back("restart_match");
        session::restart_match(w);
    };
    n.leave_online_match = note("leave_online_match");
    n.back_to_group = note("back_to_group");
    n.leave_room = note("leave_room");
    n.join_ranked_queue = [f](engine::World&, const std::vector<uint8_t>& modes) {
        std::string line = "join_ranked_queue";
        // Modes {0, 2} give "join_ranked_queue 0 2", and an empty list gives the bare name.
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

Rig::Rig(core::Mode mode, uint8_t humans, uint8_t bots)
    : driver({{{"KOVARN_SEED", "77"}}, false, setup_of(mode, humans, bots)}),
      fakes(std::make_shared<Fakes>()) {
    driver.world().insert_resource(recording_seam(fakes));
    driver.app.add_plugins<&results::plugin>();
    driver.start_match();
}

// The reference points into the Match resource, so take it afresh instead of keeping it across
// frames that may end the match.
core::GameState& Rig::game() {
    return driver.world().resource_mut<session::Match>().bypass().game;
}
session::Match& Rig::match() {
    return driver.world().resource_mut<session::Match>().bypass();
}
ResultsState& Rig::state() {
    return driver.world().resource_mut<ResultsState>().bypass();
}

// Only the phase is written: wins and other figures stay as the test left them.
void Rig::end(std::optional<uint8_t> winner) {
    game().phase =
        core::MatchPhase::match_over(winner ? core::OptSlot::some(*winner) : core::OptSlot::none());
    driver.frame();
}

std::vector<std::string> Rig::texts() {
    std::vector<std::string> out;
    driver.world().query<const engine::ui::Text>().each(
        [&](const engine::ui::Text& t) { out.push_back(t.text); });
    return out;
}

bool Rig::shows(const std::string& text) {
    const auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
}

float Rig::now() {
    return engine::secs_f32(driver.world().resource<engine::RealTime>().elapsed);
}

// Shifts the build time instead of running frames: at 5 s on the clock, 2 gives an opened_at of 3.
void Rig::opened_ago(float secs) {
    state().opened_at = now() - secs;
}

// Falls back to the current state when no change is pending.
common::AppState Rig::requested() {
    const auto& next = driver.world().resource<engine::NextState<common::AppState>>();
    return next.pending.value_or(driver.state());
}

}  // namespace dunavrel_client::results::testing
