// A windowless app with the settings, input, session, campaign and campaign menu plugins and
// the UI layer over a private configuration folder, in the campaign map state; the sounds sent
// and a press of the menu keys.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "client/src/audio/audio.hpp"
#include "client/src/campaign/campaign.hpp"
#include "client/src/campaign_menu/campaign_menu.hpp"
#include "client/src/common/common.hpp"
#include "client/src/input/input.hpp"
#include "client/src/results/results.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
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

// Builds the app in its constructor; tests then change resources through the accessors and call
// `app.update()` to let the systems respond. Sounds are found by position in the PlaySfx message
// store: `act` and `press` note the count first and return what was sent after it. A derived rig
// can pass `enter` as false, add its own plugins, and then call `enter_campaign` itself.
class Rig {
  public:
    explicit Rig(std::map<std::string, std::string> env = {}, bool enter = true) {
        // try_emplace leaves a value the test passed in as it is, so these three are only defaults
        // and a test can replace each of them.
        env.try_emplace("XDG_CONFIG_HOME", dir_.path().string());
        env.try_emplace("HOME", dir_.path().string());
        env.try_emplace("KOVARN_SETTINGS_RESET", "1");
        const auto e = dunavrel_client::testing::app_env(std::move(env));
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin,
                        &engine::text::text_plugin, &engine::ui::ui_plugin>();
        // There is no window to take a size from, so the UI is laid out on a fixed surface of 480
        // by 270.
        app.world().insert_resource(engine::ui::UiSurface{{480.0f, 270.0f}, 1.0f});
        app.world().insert_resource(test_support::standin_assets());
        // The state and the resources below go in before the game's plugins, so a plugin that
        // reads them while it is being added finds them.
        app.init_state(common::AppState::Menu);
        app.insert_resource(common::env::SharedEnv{e});
        app.insert_resource(common::env::tutorial_switches(e));
        app.insert_resource(results::Neighbours{});
        app.add_plugins<&settings::plugin, &input::plugin, &session::plugin, &campaign::plugin,
                        &campaign_menu::plugin>();
        // The first frame runs in the Menu state, so entering the campaign afterwards is a real
        // change of state.
        app.update();
        if (enter) enter_campaign();
    }

    engine::World& world() { return app.world(); }
    campaign::Campaign& campaign() { return *world().resource_mut<campaign::Campaign>(); }
    const MenuView& view() { return world().resource<MenuView>(); }
    engine::Mut<MenuView> view_mut() { return world().resource_mut<MenuView>(); }
    common::AppState state() { return world().resource<engine::State<common::AppState>>().value; }
    // The state asked for but not yet applied. Until an update runs, `state()` still gives the old
    // one; this is empty when no change is waiting.
    std::optional<common::AppState> requested() {
        return world().resource<engine::NextState<common::AppState>>().pending;
    }
    std::filesystem::path file() const { return dir_.path() / "dunavrel" / "campaign.json"; }

    void enter_campaign() {
        world().resource_mut<engine::NextState<common::AppState>>()->set(
            common::AppState::CampaignMap);
        app.update();
    }
    // Replaces whatever the slot held. It neither selects the slot nor runs a frame, so a test
    // that needs the page to show the run does both.
    void new_run(uint8_t slot, core::Difficulty d = core::Difficulty::Normal) {
        campaign().saves.slots[slot] =
            core::new_campaign_run(*core::program_campaign(), d, false, 1);
    }

    // Runs an action as a press would, and returns the sounds it sent.
    template <class F>
    std::vector<uint8_t> act(F&& action) {
        const uint64_t from = sound_count();
        action(world());
        // Applies the commands the action queued. No frame runs here, so what the systems make of
        // the change shows only after an update.
        world().flush();
        return sounds_since(from);
    }
    // Presses keys for one frame (released in the next) and returns the sounds of that frame.
    std::vector<uint8_t> press(std::initializer_list<engine::input::KeyCode> keys) {
        const uint64_t from = sound_count();
        for (const auto k : keys) send_key(k, true);
        app.update();
        // Read before the release frame, so a sound sent in that second update is not in the
        // result. The release lets the same key count as a new press next time.
        const auto sounds = sounds_since(from);
        for (const auto k : keys) send_key(k, false);
        app.update();
        return sounds;
    }
    uint64_t sound_count() {
        const auto* store = world().message_store<audio::PlaySfx>();
        // The store is null while there is none for this message type, which counts as no sounds.
        return store != nullptr ? store->count() : 0;
    }
    std::vector<uint8_t> sounds_since(uint64_t from) {
        std::vector<uint8_t> out;
        const auto* store = world().message_store<audio::PlaySfx>();
        // Starts at the oldest message still kept, since earlier ones can no longer be read. With
        // `from` 5, oldest 7 and count 9, it returns messages 7 and 8.
        for (uint64_t i = std::max(from, store->oldest()); i < store->count(); ++i)
            out.push_back(static_cast<uint8_t>(store->at(i).sound));
        return out;
    }
    std::size_t roots() {
        std::size_t n = 0;
        for (auto [entity, root] : world().query<const Root>()) {
            (void)entity;
            (void)root;
            ++n;
        }
        return n;
    }

    engine::App app;

  private:
    // Only sends the event; the input systems see it in the next update.
    void send_key(engine::input::KeyCode key, bool down) {
        engine::input::KeyboardInput event;
        event.key_code = key;
        event.state =
            down ? engine::input::ButtonState::Pressed : engine::input::ButtonState::Released;
        world().send(event);
    }

    // Declared after `app`, so it is built after it and destroyed before it. The constructor's
    // body can use its path because both members exist by then.
    dunavrel_client::testing::TempDir dir_;
};

}  // namespace dunavrel_client::campaign_menu::testing
