// The campaign menu's windowless rig with the story module, a run in slot 1, a clock the test
// sets, and the voices, synths and steps sent.
#pragma once

#include <chrono>
#include <vector>

#include "client/src/campaign_story/campaign_story.hpp"
#include "client/tests/campaign_menu/rig.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::campaign_story::testing {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using campaign_menu::MenuPage;
using campaign_menu::PageTag;

// The online steps sent, for the tests that stand in for the co-op.
struct StepsSent {
    std::vector<uint8_t> codes;
};

class StoryRig : public campaign_menu::testing::Rig {
  public:
    explicit StoryRig(uint16_t samples = 0) : Rig({}, false) {
        app.add_message<audio::PlaySynth>();
        app.add_plugins<&campaign_story::plugin>();
        new_run(0);
        for (uint16_t k = 0; k < samples; ++k)
            campaign().saves.slots[0]->medals["s" + std::to_string(k)].sample = true;
        campaign().selected_slot = 0;
        enter_campaign();
    }
    static const core::MineMap& map() { return *core::campaign_catalog().map; }

    void set_clock(float secs) {
        world().resource_mut<engine::RealTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<float>(secs));
    }
    // One frame whose systems see `secs` on the real clock (a frame adds its step first).
    void frame(float secs) {
        world().resource_mut<engine::RealTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<float>(secs)) -
            engine::FIXED_TIMESTEP;
        app.update();
        set_clock(secs);
    }
    void minimal() {
        world().resource_mut<settings::Settings>()->effects = settings::EffectsLevel::Minimal;
    }
    uint8_t music() {
        const auto* m = world().get_resource<audio::MusicOverride>();
        return m != nullptr ? m->track : audio::NO_TRACK;
    }
    template <class M>
    uint64_t count() {
        const auto* store = world().message_store<M>();
        return store != nullptr ? store->count() : 0;
    }
    std::vector<uint8_t> synths_since(uint64_t from) {
        std::vector<uint8_t> out;
        const auto* store = world().message_store<audio::PlaySynth>();
        for (uint64_t i = std::max(from, store->oldest()); i < store->count(); ++i)
            out.push_back(static_cast<uint8_t>(store->at(i).sound));
        return out;
    }
    std::vector<std::pair<uint8_t, uint8_t>> voices_since(uint64_t from) {
        std::vector<std::pair<uint8_t, uint8_t>> out;
        const auto* store = world().message_store<audio::PlayVoice>();
        for (uint64_t i = std::max(from, store->oldest()); i < store->count(); ++i)
            out.emplace_back(store->at(i).race, static_cast<uint8_t>(store->at(i).line));
        return out;
    }
    // An online co-op run whose steps land in `StepsSent`.
    void go_online() {
        campaign().online = campaign::OnlineCoop{};
        world().insert_resource(StepsSent{});
        world().insert_resource(SendStoryStep{[](engine::World& w, uint8_t code) {
            w.resource_mut<StepsSent>()->codes.push_back(code);
        }});
    }
    const std::vector<uint8_t>& steps() { return world().resource<StepsSent>().codes; }
};

}  // namespace dunavrel_client::campaign_story::testing
