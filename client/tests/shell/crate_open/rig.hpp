// A headless world with the UI layer and the crate opening: the settings (signed in on a
// loopback server, or not), the online menu's record with its pending crates, the API with the
// calls it makes kept, the frame clock, and the sounds sent. The bodies are in rig.cpp.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_client::crate_open::testing {

namespace engine = dunavrel_engine;

api::CrateView crate(int64_t id, api::CrateTier tier = api::CrateTier::Wood);
api::OpenCrateResult opened(int64_t id, uint32_t coins = 0,
                            std::optional<api::Race> race = std::nullopt);

struct CrateRig : test_support::UiApp {
    explicit CrateRig(bool signed_in = true);
    online_ui::OnlineUi& online();
    const CrateOpenState& state();
    CrateOpenState& state_mut();
    // Runs a command or action as a queued world command would, then a frame.
    template <class F>
    void run(F&& f) {
        f(world());
        world().flush();
        app.update();
    }
    // "METHOD /path" of each call, in order.
    std::vector<std::string> requests() const;
    // The sounds sent since the last call, oldest first.
    std::vector<audio::SynthClip> synths();
    std::vector<uint8_t> voices();
    using Keys = engine::input::ButtonInput<engine::input::KeyCode>;
    void press(engine::input::KeyCode key);
    template <class C>
    std::size_t count() {
        std::size_t n = 0;
        world().query<const C>().each([&](const C&) { ++n; });
        return n;
    }
    std::vector<std::string> texts();
    bool shows(std::string_view text);

    std::shared_ptr<std::vector<api::HttpRequest>> calls =
        std::make_shared<std::vector<api::HttpRequest>>();
    uint64_t synth_mark = 0;
    uint64_t voice_mark = 0;
};

template <class P>
bool in_phase(const CrateOpenState& s) {
    return std::holds_alternative<P>(s.phase);
}

}  // namespace dunavrel_client::crate_open::testing
