// A windowless app with the settings, input, session, campaign and campaign menu plugins and
// the UI layer over a private configuration folder, in the campaign map state; the sounds sent
// and a press of the menu keys. The bodies are in rig.cpp, compiled once.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "client/tests/support/ui_app.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_client::campaign_menu::testing {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

class Rig {
  public:
    explicit Rig(std::map<std::string, std::string> env = {}, bool enter = true);

    engine::World& world() { return app.world(); }
    campaign::Campaign& campaign();
    const MenuView& view();
    engine::Mut<MenuView> view_mut();
    common::AppState state();
    std::optional<common::AppState> requested();
    std::filesystem::path file() const { return dir_.path() / "dunavrel" / "campaign.json"; }

    void enter_campaign();
    void new_run(uint8_t slot, core::Difficulty d = core::Difficulty::Normal);

    // Runs an action as a press would, and returns the sounds it sent.
    template <class F>
    std::vector<uint8_t> act(F&& action) {
        const uint64_t from = sound_count();
        action(world());
        world().flush();
        return sounds_since(from);
    }
    // Presses keys for one frame (released in the next) and returns the sounds of that frame.
    std::vector<uint8_t> press(std::initializer_list<engine::input::KeyCode> keys);
    uint64_t sound_count();
    std::vector<uint8_t> sounds_since(uint64_t from);
    std::size_t roots();

    engine::App app;

  private:
    void send_key(engine::input::KeyCode key, bool down);

    dunavrel_client::testing::TempDir dir_;
};

}  // namespace dunavrel_client::campaign_menu::testing
