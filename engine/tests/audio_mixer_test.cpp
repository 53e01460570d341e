// The mixer: gains, resampling, looping, end detection, pausing and the voice cap.
#include "engine/src/audio/mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tests/support/test_sources.hpp"

namespace dunavrel_engine::audio {
namespace {

using testing::constant_pcm;
using testing::source_of;

// Renders voices into a plain buffer and checks the samples, the number of frames that sound and
// the voice ends the mixer reports. The common path is to start or change voices, submit those
// changes, mix block by block, then collect the ended ids. The helper submits before it mixes, so
// a stop or a volume change made between two calls counts from the first block of the second. Most
// sources hold one constant sample, which makes expected levels and lengths easy to work out by
// hand.
std::vector<float> run(Mixer& m, size_t frames, size_t block = 512) {
    m.submit();
    std::vector<float> out(frames * 2);
    for (size_t at = 0; at < frames; at += block)
        m.mix(out.data() + at * 2, std::min(block, frames - at));
    return out;
}

// Counts a stereo frame once if either ear is not zero. A zero sample inside a playing source
// would be missed, so the tests that count use constant, non-zero sources.
size_t sounding_frames(const std::vector<float>& out) {
    size_t n = 0;
    for (size_t i = 0; i < out.size(); i += 2)
        if (out[i] != 0.0f || out[i + 1] != 0.0f) ++n;
    return n;
}

TEST(Mixer, PlaysAtVolumeAndEarGainsThenReportsTheEnd) {
    Mixer m(44100);
    VoiceParams p;
    p.volume = 0.5f;
    p.left = 1.0f;
    p.right = 0.25f;
    const VoiceId id = m.play(source_of(constant_pcm(1000, 16384)), p);
    const auto out = run(m, 2048);
    // 16384 of 32768 is 0.5; times the volume 0.5 that gives 0.25 on the left, and the right ear's
    // gain of 0.25 brings it to 0.0625.
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.0625f);
    EXPECT_FLOAT_EQ(out[999 * 2], 0.25f);
    EXPECT_EQ(out[1000 * 2], 0.0f);
    EXPECT_EQ(sounding_frames(out), 1000u);
    EXPECT_EQ(m.take_finished(), std::vector<VoiceId>{id});
    // Taking the ends also clears them, so one end is reported once.
    EXPECT_TRUE(m.take_finished().empty());
    EXPECT_EQ(m.frames_mixed(), 2048u);
}

TEST(Mixer, SpeedAndSourceRateChangeTheDuration) {
    struct Case {
        const char* name;
        uint32_t source_rate;
        float speed;
        size_t frames;
    };
    // The length is 1000 * 44100 / (source rate * speed). At 22050 Hz and double speed the two
    // factors cancel out, which gives 1000 again.
    const Case cases[] = {
        {"normal", 44100, 1.0f, 1000},
        {"double speed", 44100, 2.0f, 500},
        {"half speed", 44100, 0.5f, 2000},
        {"half-rate source", 22050, 1.0f, 2000},
        {"half-rate source at double speed", 22050, 2.0f, 1000},
    };
    for (const Case& c : cases) {
        Mixer m(44100);
        VoiceParams p;
        p.speed = c.speed;
        m.play(source_of(constant_pcm(1000, 8000, c.source_rate)), p);
        const auto out = run(m, 4096);
        const auto n = static_cast<long>(sounding_frames(out));
        EXPECT_NEAR(n, static_cast<long>(c.frames), 1) << c.name;
        EXPECT_EQ(m.take_finished().size(), 1u) << c.name;
    }
}

TEST(Mixer, InterpolatesBetweenSourceFrames) {
    auto pcm = std::make_shared<PcmSamples>();
    pcm->samples = {0, 16384, 0};
    // Half the output rate moves the read position by half a source frame per output frame:
    // positions 0, 0.5, 1, 1.5 and 2 give 0, 0.25, 0.5, 0.25 and 0.
    pcm->sample_rate = 22050;
    pcm->channels = 1;
    Mixer m(44100);
    m.play(source_of(pcm), {});
    const auto out = run(m, 8);
    const float expected[] = {0.0f, 0.25f, 0.5f, 0.25f, 0.0f};
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(out[i * 2], expected[i]) << i;
}

TEST(Mixer, LoopsUntilStoppedAndReportsTheStop) {
    Mixer m(44100);
    VoiceParams p;
    p.looping = true;
    const VoiceId id = m.play(source_of(constant_pcm(300, 8000)), p);
    const auto out = run(m, 3000);
    // Ten passes of 300 frames with no silent frame between them, so the loop has no gap at its
    // seam.
    EXPECT_EQ(sounding_frames(out), 3000u);
    EXPECT_TRUE(m.take_finished().empty());
    m.stop(id);
    const auto after = run(m, 512);
    EXPECT_EQ(sounding_frames(after), 0u);
    EXPECT_EQ(m.take_finished(), std::vector<VoiceId>{id});
}

// A source that counts the frames pulled from it.
class CountedSource final : public Source {
  public:
    // Keeps a reference to the caller's counter, which therefore has to outlive the mixer that
    // owns this source.
    CountedSource(std::shared_ptr<const PcmSamples> pcm, size_t& pulled)
        : inner_(std::move(pcm)), pulled_(pulled) {}
    uint16_t channels() const override { return inner_.channels(); }
    uint32_t sample_rate() const override { return inner_.sample_rate(); }
    size_t read(float* out, size_t max_frames) override {
        const size_t got = inner_.read(out, max_frames);
        // Adds what was really given, which can be less than what was asked for at the end of the
        // samples.
        pulled_ += got;
        return got;
    }
    bool rewind() override { return inner_.rewind(); }

  private:
    PcmSource inner_;
    size_t& pulled_;
};

TEST(Mixer, AnUnheardOutputHoldsStartedLoopsAndEndsEveryOtherVoiceAsMixingWould) {
    // The same voices on a heard and an unheard mixer, run block by block: the ends are
    // reported in the same blocks, and past the first block only the heard loop is pulled.
    size_t pulled[2] = {0, 0};
    Mixer heard(44100);
    Mixer unheard(44100);
    std::vector<VoiceId> loops;
    // Both mixers get the same calls in the same order, so equal ids stand for equal voices and
    // the lists of ends can be compared directly.
    for (size_t k = 0; k < 2; ++k) {
        Mixer& m = k == 0 ? heard : unheard;
        VoiceParams once;
        once.speed = 1.3f;
        m.play(source_of(constant_pcm(1000, 8000)), once);
        VoiceParams slow = once;
        slow.speed = 0.5f;
        m.play(source_of(constant_pcm(700, 8000, 22050)), slow);
        VoiceParams loop;
        loop.looping = true;
        // A loop that cannot give a frame ends at once, heard or not.
        m.play(source_of(constant_pcm(0, 8000)), loop);
        loops.push_back(
            m.play(std::make_unique<CountedSource>(constant_pcm(300, 8000), pulled[k]), loop));
        m.submit();
    }
    std::vector<float> out(512 * 2);
    std::vector<std::vector<VoiceId>> ends[2];
    for (int block = 0; block < 12; ++block) {
        // By now the two voices that end by themselves are gone: the first lasts about 1000 / 1.3
        // = 769 frames, the second 700 * 2 / 0.5 = 2800, which falls in block 5. What ends in
        // block 9 is the stopped loop alone.
        if (block == 9) {
            heard.stop(loops[0]);
            unheard.stop(loops[1]);
            heard.submit();
            unheard.submit();
        }
        heard.mix(out.data(), 512);
        unheard.run_unheard(out.data(), 512);
        ends[0].push_back(heard.take_finished());
        ends[1].push_back(unheard.take_finished());
        // In the first block the unheard mixer still pulls its loop as the heard one does; the
        // saving starts after it.
        if (block == 0) {
            EXPECT_EQ(pulled[1], pulled[0]);
        }
    }
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_EQ(ends[0][0], std::vector<VoiceId>{3});
    EXPECT_EQ(ends[0][9], std::vector<VoiceId>{4});
    EXPECT_EQ(unheard.frames_mixed(), heard.frames_mixed());
    // The heard loop plays at normal speed through blocks 0 to 8 before the stop. The unheard one
    // may take the first block and at most 256 frames more.
    EXPECT_GE(pulled[0], 9u * 512u);
    EXPECT_LE(pulled[1], 512u + 256u);
}

TEST(Mixer, PauseFlagSilencesAndHoldsEveryVoice) {
    Mixer m(44100);
    const VoiceId id = m.play(source_of(constant_pcm(1000, 8000)), {});
    EXPECT_EQ(sounding_frames(run(m, 300, 300)), 300u);
    m.set_paused(true);
    // 5000 frames would be far more than the voice has left, so it would end here if the pause
    // only muted it.
    EXPECT_EQ(sounding_frames(run(m, 5000)), 0u);
    EXPECT_TRUE(m.take_finished().empty());
    m.set_paused(false);
    // 300 of the 1000 frames were played before the pause, so 700 remain.
    EXPECT_EQ(sounding_frames(run(m, 2000)), 700u);
    EXPECT_EQ(m.take_finished(), std::vector<VoiceId>{id});
}

TEST(Mixer, VolumeChangesRampWithinOneBlock) {
    Mixer m(44100);
    const VoiceId id = m.play(source_of(constant_pcm(10000, 16384)), {});
    // A first block at full volume gives the ramp a settled gain to start from.
    run(m, 256, 256);
    m.set_volume(id, 0.5f);
    const auto ramp = run(m, 256, 256);
    EXPECT_LT(ramp[255 * 2], ramp[0]);
    // Neighbours may be equal, but no frame may be louder than the one before; the check above
    // makes sure that the level falls at all.
    for (size_t i = 1; i < 256; ++i) EXPECT_LE(ramp[i * 2], ramp[(i - 1) * 2]);
    const auto steady = run(m, 256, 256);
    EXPECT_FLOAT_EQ(steady[0], 0.25f);
    EXPECT_FLOAT_EQ(steady[255 * 2], 0.25f);
}

TEST(Mixer, SumsVoicesAndClipsTheOutput) {
    Mixer m(44100);
    m.play(source_of(constant_pcm(100, 16384)), {});
    m.play(source_of(constant_pcm(100, 8192)), {});
    // 0.5 and 0.25 add up to 0.75, still below the limit.
    EXPECT_FLOAT_EQ(run(m, 64)[0], 0.75f);
    Mixer loud(44100);
    for (int i = 0; i < 3; ++i) loud.play(source_of(constant_pcm(100, 16384)), {});
    // Three voices at 0.5 would sum to 1.5, so the output is held at 1.0.
    EXPECT_FLOAT_EQ(run(loud, 64)[0], 1.0f);
}

TEST(Mixer, AVoiceBeyondTheCapEndsAtOnce) {
    Mixer m(44100, 2);
    const VoiceId a = m.play(source_of(constant_pcm(5000, 100)), {});
    const VoiceId b = m.play(source_of(constant_pcm(5000, 100)), {});
    // The third voice gets an id like the others; that it found no room shows only later, when the
    // id turns up among the ends.
    const VoiceId c = m.play(source_of(constant_pcm(5000, 100)), {});
    run(m, 64);
    EXPECT_EQ(m.take_finished(), std::vector<VoiceId>{c});
    EXPECT_NE(a, b);
}

TEST(SpatialGains, FallOffWithTheDistanceToEachEar) {
    struct Case {
        const char* name;
        float x;
        float left;
        float right;
    };
    const float left_ear[3] = {-1, 0, 0};
    const float right_ear[3] = {1, 0, 0};
    // The gain in these cases is one over the squared distance to the ear. At x = 0.5 the left ear
    // is 1.5 across and 1 ahead, so 1 / (2.25 + 1), and the right one gives 1 / (0.25 + 1) = 0.8.
    const Case cases[] = {
        {"centre", 0.0f, 0.5f, 0.5f},
        {"before the left ear", -1.0f, 1.0f, 0.2f},
        {"before the right ear", 1.0f, 0.2f, 1.0f},
        {"halfway right", 0.5f, 1.0f / 3.25f, 0.8f},
    };
    for (const Case& c : cases) {
        const float at[3] = {c.x, 0.0f, 1.0f};
        const EarGains g = spatial_gains(at, left_ear, right_ear);
        EXPECT_FLOAT_EQ(g.left, c.left) << c.name;
        EXPECT_FLOAT_EQ(g.right, c.right) << c.name;
    }
}

}  // namespace
}  // namespace dunavrel_engine::audio
