// The audio plugin without a device: players start, end as their mode says, and stop when
// their entity goes, in step with the app's time.
#include "engine/src/audio/audio_plugin.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/src/app/plugins.hpp"
#include "engine/tests/support/test_sources.hpp"

namespace dunavrel_engine::audio {
namespace {

struct TestSound {
    std::shared_ptr<const PcmSamples> pcm;
    std::unique_ptr<Source> make_source() const { return std::make_unique<PcmSource>(pcm); }
};

class SilentAudio : public ::testing::Test {
  protected:
    SilentAudio() {
        // No such driver: the plugin falls back to running the mixer on the game thread.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        app_.add_plugins<&headless_plugins, &audio_plugin, &add_audio_source<TestSound>>();
        unsetenv("SDL_AUDIODRIVER");
    }

    // A player of 0.1 s (six frames of 1/60 s).
    Entity spawn(PlaybackMode mode) {
        auto sound = std::make_shared<TestSound>(TestSound{testing::constant_pcm(4410, 1000)});
        PlaybackSettings settings;
        settings.mode = mode;
        return app_.world().spawn(AudioPlayer<TestSound>{sound}, settings).id();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app_.update();
    }

    App app_;
};

TEST_F(SilentAudio, RunsSilentAndEndsPlayersAsTheirModeSays) {
    ASSERT_TRUE(app_.world().resource<AudioOutput>().silent());
    const Entity despawned = spawn(PlaybackMode::Despawn);
    const Entity kept = spawn(PlaybackMode::Once);
    const Entity stripped = spawn(PlaybackMode::Remove);
    const Entity looping = spawn(PlaybackMode::Loop);
    frames(4);
    World& w = app_.world();
    EXPECT_TRUE(w.alive(despawned));
    ASSERT_NE(w.get<AudioSink>(kept), nullptr);
    EXPECT_FALSE(w.get<AudioSink>(kept)->finished);
    frames(6);
    EXPECT_FALSE(w.alive(despawned));
    ASSERT_NE(w.get<AudioSink>(kept), nullptr);
    EXPECT_TRUE(w.get<AudioSink>(kept)->finished);
    EXPECT_TRUE(w.alive(stripped));
    EXPECT_FALSE(w.has<AudioSink>(stripped));
    EXPECT_FALSE(w.has<AudioPlayer<TestSound>>(stripped));
    ASSERT_NE(w.get<AudioSink>(looping), nullptr);
    EXPECT_FALSE(w.get<AudioSink>(looping)->finished);
}

TEST_F(SilentAudio, DespawningAPlayerStopsItsVoice) {
    const Entity e = spawn(PlaybackMode::Loop);
    frames(2);
    const VoiceId voice = app_.world().get<AudioSink>(e)->voice;
    app_.world().despawn(e);
    // One frame hands the stop to the mixer, the next collects the voice as ended.
    frames(2);
    EXPECT_TRUE(app_.world().resource<AudioOutput>().has_finished(voice));
}

}  // namespace
}  // namespace dunavrel_engine::audio
