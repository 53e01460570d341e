/*
 * Gives the story tests an app with a run already in the campaign and a clock they control. The
 * constructor adds the story plugin, fills slot 0 and enters the campaign; a test then moves time
 * with the clock calls and reads back what the systems left in the world. Sounds are read from the
 * message stores, while online steps are recorded in a resource that exists once the rig has gone
 * online.
 */
#include "client/tests/campaign/campaign_story/story_rig.hpp"

namespace dunavrel_client::campaign_story::testing {

StoryRig::StoryRig(uint16_t samples) : Rig({}, false) {
    app.add_message<audio::PlaySynth>();
    app.add_plugins<&campaign_story::plugin>();
    new_run(0);
    // Comes after the run is created, since the medals are written into that run.
    for (uint16_t k = 0; k < samples; ++k)
        campaign().saves.slots[0]->medals["s" + std::to_string(k)].sample = true;
    campaign().selected_slot = 0;
    enter_campaign();
}

const core::MineMap& StoryRig::map() {
    return *core::campaign_catalog().map;
}

void StoryRig::set_clock(float secs) {
    world().resource_mut<engine::RealTime>()->elapsed =
        std::chrono::duration_cast<engine::Duration>(std::chrono::duration<float>(secs));
}

void StoryRig::frame(float secs) {
    // The update adds one fixed step to the clock before the systems run, so starting one step
    // early makes them see the requested time.
    world().resource_mut<engine::RealTime>()->elapsed =
        std::chrono::duration_cast<engine::Duration>(std::chrono::duration<float>(secs)) -
        engine::FIXED_TIMESTEP;
    app.update();
    set_clock(secs);
}

void StoryRig::minimal() {
    world().resource_mut<settings::Settings>()->effects = settings::EffectsLevel::Minimal;
}

uint8_t StoryRig::music() {
    const auto* m = world().get_resource<audio::MusicOverride>();
    return m != nullptr ? m->track : audio::NO_TRACK;
}

std::vector<uint8_t> StoryRig::synths_since(uint64_t from) {
    std::vector<uint8_t> out;
    const auto* store = world().message_store<audio::PlaySynth>();
    // Starts at the oldest message still held if `from` is older, as the store may have dropped
    // earlier ones.
    for (uint64_t i = std::max(from, store->oldest()); i < store->count(); ++i)
        out.push_back(static_cast<uint8_t>(store->at(i).sound));
    return out;
}

std::vector<std::pair<uint8_t, uint8_t>> StoryRig::voices_since(uint64_t from) {
    std::vector<std::pair<uint8_t, uint8_t>> out;
    const auto* store = world().message_store<audio::PlayVoice>();
    for (uint64_t i = std::max(from, store->oldest()); i < store->count(); ++i)
        out.emplace_back(store->at(i).race, static_cast<uint8_t>(store->at(i).line));
    return out;
}

void StoryRig::go_online() {
    campaign().online = campaign::OnlineCoop{};
    world().insert_resource(StepsSent{});
    world().insert_resource(SendStoryStep{[](engine::World& w, uint8_t code) {
        w.resource_mut<StepsSent>()->codes.push_back(code);
    }});
}

const std::vector<uint8_t>& StoryRig::steps() {
    // Needs go_online first; the reference follows later steps.
    return world().resource<StepsSent>().codes;
}

}  // namespace dunavrel_client::campaign_story::testing
