// The races' voice lines are designs of their own, not one take played at four speeds. A
// change of speed moves the pitch and the spectrum up together and shortens the take by the
// same factor, and leaves its voicing alone; so two takes differ by design only when they
// differ where no change of speed reaches: brightness against length, or voicing (tone
// against breath, hiss and rattle).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "client/src/match/audio/pcm.hpp"
#include "client/src/match/audio/sound_data.hpp"
#include "tools/sound/src/measure.hpp"

namespace dunavrel_client::audio {
namespace voice_designs {

constexpr int VOICE_RATE = 44100;
constexpr int RACE_COUNT = 4;
constexpr int LINE_COUNT = 5;
constexpr std::array<const char*, RACE_COUNT> RACE_NAMES = {"miner", "goblin", "dwarf", "skeleton"};
constexpr std::array<const char*, LINE_COUNT> LINE_NAMES = {"remark", "hurt", "death", "victory",
                                                            "emote"};

std::vector<float> take_samples(int race, int line) {
    const auto streams = sound_data::voices();
    const auto pcm = decode_pcm(streams[static_cast<size_t>(race * LINE_COUNT + line)].bytes());
    EXPECT_TRUE(pcm.has_value());
    std::vector<float> out;
    if (pcm)
        for (const int16_t x : pcm->samples->samples)
            out.push_back(static_cast<float>(x) / 32768.0f);
    return out;
}

// The take played `factor` times as fast (so that much higher), as a sampler would.
std::vector<float> sped_up(const std::vector<float>& x, float factor) {
    std::vector<float> out;
    for (double at = 0.0; at + 1.0 < static_cast<double>(x.size()); at += factor) {
        const auto i = static_cast<size_t>(at);
        const auto f = static_cast<float>(at - static_cast<double>(i));
        out.push_back(x[i] * (1.0f - f) + x[i + 1] * f);
    }
    return out;
}

// Which of the measures beyond a change of speed tell two takes apart.
struct Beyond {
    bool spectrum = false;  // brightness against length: a speed change keeps their product
    bool voicing = false;   // tone against breath, hiss and rattle
    int count() const { return int{spectrum} + int{voicing}; }
    std::string describe() const {
        return std::string(spectrum ? "spectrum " : "") + (voicing ? "voicing" : "");
    }
};

Beyond beyond_speed(const dunavrel_sound::Profile& a, const dunavrel_sound::Profile& b) {
    Beyond d;
    const float product_a = a.centroid_hz * a.active_seconds;
    const float product_b = b.centroid_hz * b.active_seconds;
    d.spectrum = std::abs(std::log(product_a / product_b)) > std::log(1.22f);
    d.voicing = std::abs(a.pitched - b.pitched) > 0.35f;
    return d;
}

TEST(VoiceDesigns, EachRaceSaysEveryLineItsOwnWayBeyondPitch) {
    ASSERT_EQ(sound_data::voices().size(), static_cast<size_t>(RACE_COUNT * LINE_COUNT));
    for (int line = 0; line < LINE_COUNT; ++line) {
        std::array<dunavrel_sound::Profile, RACE_COUNT> takes;
        for (int race = 0; race < RACE_COUNT; ++race)
            takes[static_cast<size_t>(race)] =
                dunavrel_sound::profile(take_samples(race, line), VOICE_RATE);
        for (int a = 0; a < RACE_COUNT; ++a)
            for (int b = a + 1; b < RACE_COUNT; ++b) {
                const Beyond d =
                    beyond_speed(takes[static_cast<size_t>(a)], takes[static_cast<size_t>(b)]);
                EXPECT_GE(d.count(), 1)
                    << LINE_NAMES[static_cast<size_t>(line)] << ": the "
                    << RACE_NAMES[static_cast<size_t>(a)] << " and the "
                    << RACE_NAMES[static_cast<size_t>(b)] << " differ in pitch alone";
            }
    }
}

// The measure itself: a take played a major third or a fifth higher is the same design,
// though its centroid and its length each move.
TEST(VoiceDesigns, ATakeMerelyPitchedUpIsNoNewDesign) {
    for (const float factor : {1.26f, 1.5f})
        for (int race = 0; race < RACE_COUNT; ++race)
            for (int line = 0; line < LINE_COUNT; ++line) {
                SCOPED_TRACE(std::string(RACE_NAMES[static_cast<size_t>(race)]) + " " +
                             LINE_NAMES[static_cast<size_t>(line)] + " sped up " +
                             std::to_string(factor));
                const auto original = take_samples(race, line);
                const auto a = dunavrel_sound::profile(original, VOICE_RATE);
                const auto b = dunavrel_sound::profile(sped_up(original, factor), VOICE_RATE);
                EXPECT_GT(b.centroid_hz, a.centroid_hz);
                EXPECT_LT(b.active_seconds, a.active_seconds);
                const Beyond d = beyond_speed(a, b);
                EXPECT_EQ(d.count(), 0) << d.describe();
            }
}

}  // namespace voice_designs
}  // namespace dunavrel_client::audio
