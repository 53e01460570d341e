// The SDL device under SDL's disk driver: what the mixer really sends to the output.
#include "engine/src/audio/device.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/tests/support/test_sources.hpp"

namespace dunavrel_engine::audio {
namespace {

// The disk driver writes every callback's stereo float frames to a file.
class DiskOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() /
                ("dunavrel_audio_" + std::to_string(::getpid()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    void TearDown() override {
        std::filesystem::remove(path_);
        unsetenv("SDL_AUDIODRIVER");
    }

    std::vector<float> written() const {
        std::ifstream in(path_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<float> out(bytes.size() / sizeof(float));
        std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
        return out;
    }

    // Lets the device's thread run until the mixer has mixed `frames` more frames.
    static void wait_frames(const Mixer& m, uint64_t frames) {
        const uint64_t target = m.frames_mixed() + frames;
        while (m.frames_mixed() < target) std::this_thread::yield();
    }
    // Until a voice ends; gives up after ten seconds of output, so a fault fails, not hangs.
    static bool wait_finished(Mixer& m) {
        const uint64_t give_up = m.frames_mixed() + 10 * 44100;
        while (m.frames_mixed() < give_up) {
            if (!m.take_finished().empty()) return true;
            std::this_thread::yield();
        }
        return false;
    }

    std::filesystem::path path_;
};

struct Energy {
    double left = 0.0;
    double right = 0.0;
    size_t sounding = 0;
    float peak_left = 0.0f;
};

Energy energy(const std::vector<float>& out) {
    Energy e;
    for (size_t i = 0; i + 1 < out.size(); i += 2) {
        e.left += double(out[i]) * out[i];
        e.right += double(out[i + 1]) * out[i + 1];
        if (out[i] != 0.0f || out[i + 1] != 0.0f) ++e.sounding;
        e.peak_left = std::max(e.peak_left, std::abs(out[i]));
    }
    return e;
}

TEST_F(DiskOutput, AVoiceReachesTheOutputAtItsGainAndPan) {
    Mixer mixer(44100);
    const float at[3] = {-1.0f, 0.0f, 1.0f};
    const float left_ear[3] = {-1.0f, 0.0f, 0.0f};
    const float right_ear[3] = {1.0f, 0.0f, 0.0f};
    const EarGains g = spatial_gains(at, left_ear, right_ear);
    VoiceParams p;
    p.volume = 0.5f;
    p.left = g.left;
    p.right = g.right;
    mixer.play(testing::source_of(testing::constant_pcm(4410, 16384)), p);
    mixer.submit();
    {
        auto device = AudioDevice::open(mixer, {44100, 512});
        ASSERT_TRUE(device.has_value()) << device.error().reason;
        EXPECT_EQ((*device)->driver(), "disk");
        ASSERT_TRUE(wait_finished(mixer));
    }
    const Energy e = energy(written());
    EXPECT_EQ(e.sounding, 4410u);
    EXPECT_FLOAT_EQ(e.peak_left, 0.25f);
    // Before the left ear: the right ear hears it at a fifth of the gain, 1/25 of the energy.
    EXPECT_NEAR(e.right / e.left, 1.0 / 25.0, 1e-4);
}

TEST_F(DiskOutput, ThePauseFlagSilencesTheOutput) {
    Mixer mixer(44100);
    mixer.set_paused(true);
    mixer.play(testing::source_of(testing::constant_pcm(2000, 16384)), {});
    mixer.submit();
    size_t paused_floats = 0;
    {
        auto device = AudioDevice::open(mixer, {44100, 512});
        ASSERT_TRUE(device.has_value()) << device.error().reason;
        wait_frames(mixer, 4096);
        paused_floats = static_cast<size_t>(mixer.frames_mixed()) * 2;
        mixer.set_paused(false);
        ASSERT_TRUE(wait_finished(mixer));
    }
    const auto out = written();
    ASSERT_GE(out.size(), paused_floats);
    const Energy before = energy({out.begin(), out.begin() + static_cast<long>(paused_floats)});
    EXPECT_EQ(before.sounding, 0u);
    EXPECT_EQ(energy(out).sounding, 2000u);
}

}  // namespace
}  // namespace dunavrel_engine::audio
