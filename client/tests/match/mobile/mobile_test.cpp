// The mobile lifecycle: the back button as Escape, and the sounds paused across a suspension.
#include <gtest/gtest.h>

#include "client/src/match/mobile/mobile.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/audio/audio_plugin.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::mobile {
namespace {

namespace engine = dunavrel_engine;
namespace input = engine::input;
using engine::audio::AudioSink;
using engine::window::AppLifecycle;

// Sends key and lifecycle messages into a headless app, then checks the Escape key's state and the
// paused flag of spawned sounds. Messages wait until the next update, so a test sends what belongs
// to one frame and updates once. Each test builds its own Rig, so no held key or remembered sound
// carries over.
struct Rig {
    Rig() {
        app.add_plugins<&engine::headless_plugins, &input::input_plugin, &plugin>();
        app.update();
    }
    void back(bool down) {
        input::KeyboardInput event;
        event.key_code = input::KeyCode::BrowserBack;
        event.logical_key = input::LogicalKey::named("BrowserBack");
        event.state = down ? input::ButtonState::Pressed : input::ButtonState::Released;
        app.world().send(event);
    }
    const input::ButtonInput<input::KeyCode>& keys() {
        return app.world().resource<input::ButtonInput<input::KeyCode>>();
    }
    // A bare sink is enough, since the tests look at nothing but its paused flag.
    engine::Entity sound(bool paused) {
        return app.world().spawn(AudioSink{1, 1.0f, 1.0f, paused, false}).id();
    }
    bool paused(engine::Entity e) { return app.world().get<AudioSink>(e)->paused; }
    engine::App app;
};

TEST(RemapBackKey, TheBackButtonPressesAndReleasesEscape) {
    Rig rig;
    rig.back(true);
    rig.app.update();
    EXPECT_TRUE(rig.keys().just_pressed(input::KeyCode::Escape));
    EXPECT_TRUE(rig.keys().pressed(input::KeyCode::Escape));
    // Held: Escape stays held and is not pressed again.
    rig.app.update();
    EXPECT_TRUE(rig.keys().pressed(input::KeyCode::Escape));
    EXPECT_FALSE(rig.keys().just_pressed(input::KeyCode::Escape));
    rig.back(false);
    rig.app.update();
    EXPECT_TRUE(rig.keys().just_released(input::KeyCode::Escape));
    EXPECT_FALSE(rig.keys().pressed(input::KeyCode::Escape));
    // A press and a release within one frame do both within that frame.
    rig.back(true);
    rig.back(false);
    rig.app.update();
    EXPECT_TRUE(rig.keys().just_pressed(input::KeyCode::Escape));
    EXPECT_TRUE(rig.keys().just_released(input::KeyCode::Escape));
    EXPECT_FALSE(rig.keys().pressed(input::KeyCode::Escape));
}

TEST(MobileAudioLifecycle, PausesPlayingSoundsOnceAndResumesOnlyThose) {
    Rig rig;
    const auto playing = rig.sound(false);
    // Paused before the suspension, so the resumption must leave it alone.
    const auto held = rig.sound(true);
    const auto gone = rig.sound(false);
    // Two suspension messages in one frame: the second finds the sounds already paused and must
    // not take them for sounds the game had paused.
    rig.app.world().send(AppLifecycle::WillSuspend);
    rig.app.world().send(AppLifecycle::Suspended);
    rig.app.update();
    EXPECT_TRUE(rig.paused(playing));
    EXPECT_TRUE(rig.paused(gone));
    // Despawned while suspended, so the resumption meets a remembered entity that no longer
    // exists.
    rig.app.world().despawn(gone);
    // Started during the suspension: paused by the next suspension message.
    const auto late = rig.sound(false);
    rig.app.world().send(AppLifecycle::Idle);
    rig.app.update();
    EXPECT_FALSE(rig.paused(late)) << "idle changes nothing";
    // This adds the late sound to those to resume without forgetting the first one, which is
    // checked after WillResume.
    rig.app.world().send(AppLifecycle::Suspended);
    rig.app.update();
    EXPECT_TRUE(rig.paused(late));
    rig.app.world().send(AppLifecycle::WillResume);
    rig.app.update();
    EXPECT_FALSE(rig.paused(playing));
    EXPECT_FALSE(rig.paused(late));
    EXPECT_TRUE(rig.paused(held)) << "a sound the game had paused stays paused";
    // A second resumption finds nothing to resume.
    rig.app.world().get_mut<AudioSink>(playing)->paused = true;
    rig.app.world().send(AppLifecycle::Running);
    rig.app.update();
    EXPECT_TRUE(rig.paused(playing));
}

}  // namespace
}  // namespace dunavrel_client::mobile
