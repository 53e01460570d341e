// Test helper: a headless app with the audio module, on a chosen SDL audio driver (by default
// none at all, so the mixer runs silent on the game thread, in step with manual time).
#pragma once

#include <cstdint>
#include <string>

#include "client/src/match/audio/audio.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::testing {

class AudioApp {
  public:
    // `sfx_volume` goes into a `Settings` resource inserted before the module builds.
    explicit AudioApp(uint8_t sfx_volume = 8, const std::string& driver = "no-such-driver");

    template <class M>
    void send(M message) {
        app.world().send(message);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app.update();
    }

    dunavrel_engine::App app;
};

}  // namespace dunavrel_client::testing
