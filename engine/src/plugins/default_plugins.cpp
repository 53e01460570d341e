// The plugin set of a windowed app.
#include "engine/src/plugins/default_plugins.hpp"

#include "engine/src/app/plugins.hpp"
#include "engine/src/audio/audio_plugin.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_engine {

void default_plugins(App& app) {
    app.add_plugins<&log_plugin, &time_plugin, &input::input_plugin, &window::window_plugin>();
    // Without its window the app ends on its first frame; opening the sound device or building
    // the renderer's tables would be wasted, and only add noise after the window's error.
    if (!app.world().contains_resource<window::WindowPlatform>()) return;
    app.add_plugins<&render::render_plugin, &text::text_plugin, &ui::ui_plugin,
                    &audio::audio_plugin>();
}

}  // namespace dunavrel_engine
