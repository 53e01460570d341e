/*
 * Builds a headless app with audio on the requested SDL driver; the driver variable is set just
 * around the plugin build and removed from the environment afterwards.
 */
#include "client/tests/support/audio_app.hpp"

#include <cstdlib>

#include "client/src/base/settings/settings.hpp"
#include "engine/src/app/plugins.hpp"

namespace dunavrel_client::testing {

AudioApp::AudioApp(uint8_t sfx_volume, const std::string& driver) {
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    settings::Settings s;
    s.sfx_volume = sfx_volume;
    app.insert_resource(s);
    app.add_plugins<&dunavrel_engine::headless_plugins, &audio::plugin>();
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace dunavrel_client::testing
