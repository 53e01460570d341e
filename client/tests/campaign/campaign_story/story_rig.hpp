// The campaign menu's windowless rig with the story module, a run in slot 1, a clock the test
// sets, and the voices, synths and steps sent. The bodies are in story_rig.cpp, compiled once.
#pragma once

#include <chrono>
#include <vector>

#include "client/src/campaign/campaign_story/campaign_story.hpp"
#include "client/tests/campaign/campaign_menu/rig.hpp"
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
    explicit StoryRig(uint16_t samples = 0);
    static const core::MineMap& map();

    void set_clock(float secs);
    // One frame whose systems see `secs` on the real clock (a frame adds its step first).
    void frame(float secs);
    void minimal();
    uint8_t music();
    template <class M>
    uint64_t count() {
        const auto* store = world().message_store<M>();
        return store != nullptr ? store->count() : 0;
    }
    std::vector<uint8_t> synths_since(uint64_t from);
    std::vector<std::pair<uint8_t, uint8_t>> voices_since(uint64_t from);
    // An online co-op run whose steps land in `StepsSent`.
    void go_online();
    const std::vector<uint8_t>& steps();
};

}  // namespace dunavrel_client::campaign_story::testing
