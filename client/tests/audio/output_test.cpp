// What the module really sends to the output, through SDL's disk driver: an effect at its gain
// and pan, and silence while the output is paused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

#include "client/src/audio/pcm.hpp"
#include "client/src/audio/sfx.hpp"
#include "client/src/audio/sound_bank.hpp"
#include "client/tests/support/audio_app.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "engine/src/audio/audio_plugin.hpp"

namespace dunavrel_client::audio {
namespace {

namespace ea = dunavrel_engine::audio;

// The countdown beep: not pitch-jittered, so played sample-exact.
constexpr Sfx BEEP = Sfx::Countdown;

std::vector<float> read_floats(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

struct Energy {
    double left = 0.0;
    double right = 0.0;
    float peak_left = 0.0f;
    size_t sounding = 0;
};

Energy energy(const float* out, size_t floats) {
    Energy e;
    for (size_t i = 0; i + 1 < floats; i += 2) {
        e.left += double(out[i]) * out[i];
        e.right += double(out[i + 1]) * out[i + 1];
        e.peak_left = std::max(e.peak_left, std::abs(out[i]));
        if (out[i] != 0.0f || out[i + 1] != 0.0f) ++e.sounding;
    }
    return e;
}

class DiskOutput : public ::testing::Test {
  protected:
    DiskOutput() {
        setenv("SDL_DISKAUDIOFILE", file().c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    std::filesystem::path file() const { return dir_.path() / "out.raw"; }

    // Runs frames until every effect voice has ended (their entities despawn at the end);
    // gives up after ten seconds of output, so a fault fails instead of hanging.
    static bool until_quiet(testing::AudioApp& a) {
        const uint64_t give_up = mixer(a).frames_mixed() + 10 * 44100;
        do {
            a.frames(1);
            std::this_thread::yield();
            if (mixer(a).frames_mixed() > give_up) return false;
        } while (a.app.world().query<const SfxVoice>().count() > 0);
        return true;
    }
    static ea::Mixer& mixer(testing::AudioApp& a) {
        return *a.app.world().resource_mut<ea::AudioOutput>().bypass().mixer;
    }

    testing::TempDir dir_;
};

TEST_F(DiskOutput, APlacedEffectSoundsAtItsGainAndPan) {
    float clip_peak = 0.0f;
    {
        testing::AudioApp a(8, "disk");
        ASSERT_FALSE(a.app.world().resource<ea::AudioOutput>().silent());
        a.send(PlaySfxAt{0.5f, -1.0f, BEEP});
        a.frames(1);
        ASSERT_TRUE(until_quiet(a));
        const auto& clip =
            *a.app.world().resource<SoundBank>().sfx[std::to_underlying(BEEP)]->samples;
        for (const int16_t s : clip.samples)
            clip_peak = std::max(clip_peak, std::abs(s / 32768.0f));
    }
    const auto out = read_floats(file());
    const Energy e = energy(out.data(), out.size());
    // volume 0.5 x effect volume 0.8 x 1.6 for a placed sound, heard at the left ear.
    EXPECT_NEAR(e.peak_left, clip_peak * 0.64f, 1e-5f);
    // Pan -1 is right in front of the left ear: the right one hears a fifth, 1/25 the energy.
    EXPECT_NEAR(e.right / e.left, 1.0 / 25.0, 1e-3);
}

TEST_F(DiskOutput, PausingTheOutputSilencesIt) {
    uint64_t paused_frames = 0;
    size_t sounding_after = 0;
    {
        testing::AudioApp a(8, "disk");
        ea::Mixer& m = mixer(a);
        m.set_paused(true);
        a.send(PlaySfx{BEEP});
        a.frames(1);
        const uint64_t target = m.frames_mixed() + 8192;
        while (m.frames_mixed() < target) a.frames(1);
        paused_frames = m.frames_mixed();
        m.set_paused(false);
        ASSERT_TRUE(until_quiet(a));
        sounding_after = static_cast<size_t>(
            a.app.world().resource<SoundBank>().sfx[std::to_underlying(BEEP)]->samples->frames());
    }
    const auto out = read_floats(file());
    ASSERT_GE(out.size(), paused_frames * 2);
    EXPECT_EQ(energy(out.data(), paused_frames * 2).sounding, 0u);
    const Energy after = energy(out.data() + paused_frames * 2, out.size() - paused_frames * 2);
    EXPECT_GT(after.sounding, sounding_after / 2);
}

}  // namespace
}  // namespace dunavrel_client::audio
