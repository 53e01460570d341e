// The back-button remap and the sound pause across suspensions.
#include "client/src/match/mobile/mobile.hpp"

#include "engine/src/audio/audio_plugin.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::mobile {
namespace {

namespace input = dunavrel_engine::input;
using dunavrel_engine::window::AppLifecycle;

// The entities whose sounds the suspension paused, in the order they were paused.
struct PausedSinks {
    // Ids rather than references, so a sound that ends during the suspension can simply be missed
    // on resuming.
    std::vector<dunavrel_engine::Entity> entities;
};

}  // namespace

// Copies the two edges of the logical key, press and release, onto Escape, so code that reads the
// physical key needs no case for the back button.
void remap_back_key(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto* logical = world.get_resource<input::ButtonInput<input::LogicalKey>>();
    if (logical == nullptr) return;
    const auto back = input::LogicalKey::named("BrowserBack");
    const bool pressed = logical->just_pressed(back);
    const bool released = logical->just_released(back);
    // Most frames end here, before the key state is borrowed for writing.
    if (!pressed && !released) return;
    auto keys = world.get_resource_mut<input::ButtonInput<input::KeyCode>>();
    if (!keys) return;
    // Pressing a held key or releasing a free one changes nothing, as the platform's own keys.
    if (pressed && !keys.get().pressed(input::KeyCode::Escape)) keys->press(input::KeyCode::Escape);
    // Handled after the press, so a tap that begins and ends within one frame leaves Escape
    // released rather than held.
    if (released && keys.get().pressed(input::KeyCode::Escape))
        keys->release(input::KeyCode::Escape);
}

void mobile_audio_lifecycle(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    // Local to this system and kept between its runs, so the list filled on suspension is still
    // there on resumption.
    auto& paused = ctx.local<PausedSinks>().entities;
    for (const AppLifecycle event : ctx.read<AppLifecycle>()) {
        switch (event) {
            case AppLifecycle::Idle:
                break;
            // Either event pauses. If both arrive, the second finds the sinks already paused and
            // adds no id twice.
            case AppLifecycle::WillSuspend:
            case AppLifecycle::Suspended:
                world.query<dunavrel_engine::audio::AudioSink>().each(
                    [&](dunavrel_engine::Entity e,
                        dunavrel_engine::Mut<dunavrel_engine::audio::AudioSink> sink) {
                        // A sound paused beforehand stays out of the list, so resuming does not
                        // start it.
                        if (sink.get().paused) return;
                        sink->paused = true;
                        paused.push_back(e);
                    });
                break;
            // Either event resumes. The first empties the list, so a second one has nothing left
            // to do.
            case AppLifecycle::Running:
            case AppLifecycle::WillResume: {
                const std::vector<dunavrel_engine::Entity> taken = std::move(paused);
                // A moved-from vector has no guaranteed content, so it is emptied explicitly
                // before the next suspension fills it.
                paused.clear();
                // An entity that has lost its sink since then yields nothing and is skipped.
                for (const dunavrel_engine::Entity e : taken)
                    if (auto sink = world.get_mut<dunavrel_engine::audio::AudioSink>(e))
                        sink->paused = false;
                break;
            }
        }
    }
}

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    app.add_message<AppLifecycle>();
    // Ordered after the input systems so that this frame's key edges are already recorded when
    // they are read.
    app.add_systems(engine::PreUpdate,
                    engine::system<&remap_back_key>().after<input::InputSystems>());
    app.add_systems(engine::Update, engine::system<&mobile_audio_lifecycle>());
}

}  // namespace dunavrel_client::mobile
