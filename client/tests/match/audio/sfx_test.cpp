// Sound-effect playback: merging, voice limits, gains, ducking and jitter against a fake voice
// registry, then through the module's system.
#include "client/src/match/audio/sfx.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "client/src/match/audio/pcm.hpp"
#include "client/tests/support/audio_app.hpp"
#include "engine/src/audio/audio_plugin.hpp"

namespace dunavrel_client::audio {
namespace {

// Stands in for the real voice registry. start() only records and leaves counts alone, so when a
// limit is reached in the middle of one call, the tally must have been kept by play_sfx_requests
// itself and not read back from here.
class FakeVoices final : public SfxVoices {
  public:
    // Voices already sounding, indexed by the underlying value of the group's Sfx, not of the
    // sound itself.
    std::array<uint8_t, 256> counts{};
    std::vector<SfxStart> started;

    std::array<uint8_t, 256> playing() override { return counts; }
    void start(const SfxStart& s) override { started.push_back(s); }
};

// The fields are filled by position: placed or not, pan, pitch, volume, sound. A plain request
// carries pan 0 and volume 1, and the merge must return exactly these to compare equal.
SfxRequest plain(Sfx sound, float pitch = 1.0f) {
    return {false, 0.0f, pitch, 1.0f, sound};
}
SfxRequest placed(Sfx sound, float volume, float pan) {
    return {true, pan, 1.0f, volume, sound};
}

// Plain and pitched requests compete for one slot per sound, while a placed request has a slot of
// its own, so a sound can come out at most twice.
TEST(SfxMerge, KeepsOneRequestPerSoundAndKind) {
    struct Case {
        const char* name;
        std::vector<PlaySfx> plain;
        std::vector<PlaySfxPitched> pitched;
        std::vector<PlaySfxAt> placed;
        std::vector<SfxRequest> expected;
    };
    constexpr Sfx CRATE = Sfx::CrateBreaking;
    constexpr Sfx NUGGET = Sfx::Nugget;
    constexpr Sfx WADING = Sfx::Wading;
    constexpr Sfx KICK = Sfx::Kick;
    const Case cases[] = {
        {"three of one sound", {{CRATE}, {CRATE}, {CRATE}}, {}, {}, {plain(CRATE)}},
        {"plain before pitched", {{NUGGET}}, {{1.3f, NUGGET}}, {}, {plain(NUGGET)}},
        {"first pitched wins", {}, {{1.3f, NUGGET}, {0.7f, NUGGET}}, {}, {plain(NUGGET, 1.3f)}},
        {"loudest placed wins",
         {},
         {},
         {{0.4f, -0.5f, WADING}, {0.7f, 0.3f, WADING}},
         {placed(WADING, 0.7f, 0.3f)}},
        {"first placed on a tie",
         {},
         {},
         {{0.5f, -0.5f, WADING}, {0.5f, 0.3f, WADING}},
         {placed(WADING, 0.5f, -0.5f)}},
        {"plain and placed both stay",
         {{KICK}},
         {},
         {{0.5f, 1.0f, KICK}},
         {plain(KICK), placed(KICK, 0.5f, 1.0f)}},
        {"order of first requests",
         {{Sfx::KnockedOut}, {Sfx::Item}},
         {{2.0f, Sfx::Curse}},
         {{0.2f, 0.0f, Sfx::Throw}},
         {plain(Sfx::KnockedOut), plain(Sfx::Item), plain(Sfx::Curse, 2.0f),
          placed(Sfx::Throw, 0.2f, 0.0f)}},
    };
    // The vectors compare element by element, so the order counts too: plain requests first, then
    // pitched, then placed, each in the order of its first appearance.
    for (const Case& c : cases)
        EXPECT_EQ(merge_sfx_requests(c.plain, c.pitched, c.placed), c.expected) << c.name;
}

TEST(SfxPlay, LimitsVoicesPerGroupAndScalesGains) {
    struct Case {
        const char* name;
        std::vector<std::pair<Sfx, uint8_t>> playing;  // group, count
        std::vector<SfxRequest> requests;
        uint8_t sfx_volume;
        std::vector<SfxStart> expected;  // pitch is checked apart for jittered sounds
    };
    // Each voice already in the group multiplies the gain by 0.82: two playing give 0.6724, three
    // about 0.551.
    const float crowd2 = 0.82f * 0.82f;
    constexpr Sfx CRATE = Sfx::CrateBreaking;
    constexpr Sfx BOOM = Sfx::Explosion;
    constexpr Sfx BOOM_2 = Sfx::Explosion2;
    constexpr Sfx BOOM_3 = Sfx::Explosion3;
    constexpr Sfx GO = Sfx::Go;
    // Two rows trace the running count. With two explosions playing, the first request starts as
    // the third voice, the second as the fourth at 0.82 cubed, and the third is dropped. In the
    // too quiet row, 0.01 x 1.6 x 0.551 is about 0.009 and starts nothing; had it counted, the
    // group would be at four and the second request would be refused as well.
    const Case cases[] = {
        {"a fourth crate breaking is dropped", {{CRATE, 3}}, {plain(CRATE)}, 10, {}},
        {"two playing make it quieter",
         {{CRATE, 2}},
         {plain(CRATE)},
         10,
         {{CRATE, CRATE, crowd2, 1, false, 0}}},
        {"explosions share the first's group",
         {{BOOM, 2}},
         {plain(BOOM_3)},
         10,
         {{BOOM_3, BOOM, crowd2, 1, false, 0}}},
        {"a fifth explosion is dropped", {{BOOM, 4}}, {plain(BOOM)}, 10, {}},
        {"requests of the frame count",
         {{BOOM, 2}},
         {plain(BOOM), plain(BOOM_2), plain(BOOM_3)},
         10,
         {{BOOM, BOOM, crowd2, 1, false, 0}, {BOOM_2, BOOM, crowd2 * 0.82f, 1, false, 0}}},
        {"effect volume 8, plain", {}, {plain(GO)}, 8, {{GO, GO, 0.8f, 1, false, 0}}},
        {"effect volume 8, placed",
         {},
         {placed(GO, 0.5f, -0.25f)},
         8,
         {{GO, GO, 0.64f, 1, true, -0.25f}}},
        {"too quiet takes no voice",
         {{BOOM, 3}},
         {placed(BOOM, 0.01f, 0), placed(BOOM_2, 1.0f, 0.5f)},
         10,
         {{BOOM_2, BOOM, 1.6f * crowd2 * 0.82f, 1, true, 0.5f}}},
        {"effect volume 0 plays nothing", {}, {plain(GO)}, 0, {}},
    };
    for (const Case& c : cases) {
        FakeVoices voices;
        for (const auto& [group, count] : c.playing)
            voices.counts[std::to_underlying(group)] = count;
        MusicDuck duck;
        uint64_t rng = 0;
        play_sfx_requests(c.requests, c.sfx_volume, duck, rng, voices);
        // Must stop the test on a mismatch, since the loop below indexes started by the expected
        // size.
        ASSERT_EQ(voices.started.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            SfxStart got = voices.started[i];
            // Covers both kinds of sound: a jittered pitch falls anywhere in this range, an
            // unjittered one is exactly 1.
            EXPECT_GE(got.pitch, 0.96f) << c.name;
            EXPECT_LT(got.pitch, 1.04f) << c.name;
            EXPECT_NEAR(got.gain, c.expected[i].gain, 1e-6f) << c.name;
            // Pitch and gain have been checked with their tolerances, so they are overwritten here
            // and the exact comparison covers the sound, group, placement and pan.
            got.pitch = 1.0f;
            got.gain = c.expected[i].gain;
            EXPECT_EQ(got, c.expected[i]) << c.name;
        }
    }
}

TEST(SfxPlay, DucksTheMusicForLoudSoundsEvenWhenSilent) {
    struct Case {
        const char* name;
        Sfx sound;
        float volume;
        uint8_t sfx_volume;
        MusicDuck before;
        float floor;
        float hold;
        bool ducked;
    };
    const Case cases[] = {
        {"already lower and longer",
         Sfx::LevelCleared,
         1.0f,
         8,
         {1.0f, 0.32f, 1.0f, 1.0f},
         0.32f,
         1.0f,
         true},
        {"from rest", Sfx::LevelCleared, 1.0f, 8, {}, 0.38f, 0.7f, true},
        {"effects off", Sfx::BossDown, 1.0f, 0, {}, 0.32f, 1.1f, true},
        {"too quiet to play", Sfx::ChainReaction, 0.005f, 8, {}, 0.55f, 0.35f, true},
        {"a sound that does not duck", Sfx::CrateBreaking, 1.0f, 8, {}, 1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        FakeVoices voices;
        MusicDuck duck = c.before;
        uint64_t rng = 0;
        // A volume below 1 can only be carried by a placed request, so the volume column also
        // picks the kind.
        const SfxRequest r = c.volume < 1.0f ? placed(c.sound, c.volume, 0) : plain(c.sound);
        // The result says that a ducking sound was requested, not that the duck changed: the first
        // case returns true with floor and hold as they were.
        EXPECT_EQ(play_sfx_requests({&r, 1}, c.sfx_volume, duck, rng, voices), c.ducked) << c.name;
        EXPECT_FLOAT_EQ(duck.floor, c.floor) << c.name;
        EXPECT_FLOAT_EQ(duck.hold, c.hold) << c.name;
        if (c.sfx_volume == 0) {
            EXPECT_TRUE(voices.started.empty()) << c.name;
        }
    }
}

TEST(SfxJitter, StartsFromTheFixedStateAndStaysInRange) {
    // Zero stands for a state not yet seeded. It is replaced by the constant below, and xorshift
    // never leads from a nonzero state back to zero.
    uint64_t rng = 0;
    uint64_t x = 0x2545F4914F6CDD1DULL;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    const float first = jitter_factor(rng, 0.04f);
    EXPECT_EQ(rng, x);
    // The top 24 bits fit a float exactly. Divided by 2^24 they lie in [0, 1), which is stretched
    // to [-1, 1): bits of 0 give 0.96, and 2^23 gives exactly 1.
    EXPECT_FLOAT_EQ(first,
                    1.0f + 0.04f * (2.0f * static_cast<float>(x >> 40) / 16777216.0f - 1.0f));
    for (int i = 0; i < 10000; ++i) {
        const float f = jitter_factor(rng, 0.04f);
        ASSERT_GE(f, 0.96f);
        ASSERT_LT(f, 1.04f);
    }
}

// The two plain messages merge into one voice and the placed one stays apart, so three messages
// make two entities.
TEST(SfxSystem, PlaysMessagesAsVoiceEntities) {
    testing::AudioApp a;
    a.send(PlaySfx{Sfx::Go});
    a.send(PlaySfx{Sfx::Go});
    a.send(PlaySfxAt{0.5f, 0.75f, Sfx::Go});
    a.frames(1);
    auto& w = a.app.world();
    namespace ea = dunavrel_engine::audio;
    int plain_voices = 0;
    int placed_voices = 0;
    for (auto [e, voice, settings] : w.query<const SfxVoice, const ea::PlaybackSettings>()) {
        EXPECT_EQ(voice.group, Sfx::Go);
        EXPECT_EQ(settings.mode, ea::PlaybackMode::Despawn);
        EXPECT_FLOAT_EQ(settings.speed, 1.0f);
        // Only a placed voice has a position: its pan becomes x, at a fixed z of 1.
        const auto* at = w.get<ea::AudioPosition>(e);
        if (settings.spatial) {
            ++placed_voices;
            // The plain voice of the same sound started first and shares its group.
            EXPECT_NEAR(settings.volume, 0.5f * 0.8f * 1.6f * 0.82f, 1e-6f);
            ASSERT_NE(at, nullptr);
            EXPECT_FLOAT_EQ(at->x, 0.75f);
            EXPECT_FLOAT_EQ(at->z, 1.0f);
        } else {
            ++plain_voices;
            // The full 0.8, without the 0.82 factor, shows that this voice started while its group
            // was empty.
            EXPECT_FLOAT_EQ(settings.volume, 0.8f);
            EXPECT_EQ(at, nullptr);
        }
    }
    EXPECT_EQ(plain_voices, 1);
    EXPECT_EQ(placed_voices, 1);
    // They end by themselves: the group's count falls as the sound finishes.
    a.frames(40);
    // Despawn mode removes the entity when its sound ends, and that is what frees a place in the
    // group.
    EXPECT_EQ(w.query<const SfxVoice>().count(), 0u);
}

// Pan is used directly as the x of a sound, so -1 and 1 lie level with an ear only while the ears
// keep these positions.
TEST(SfxSystem, TheListenerHasItsEarsAtMinusAndPlusOne) {
    testing::AudioApp a;
    a.frames(1);
    auto listener = a.app.world().query<const dunavrel_engine::audio::SpatialListener>().single();
    ASSERT_TRUE(listener.has_value());
    // The query yields the entity first, so the component is element 1.
    const auto& ears = std::get<1>(*listener);
    EXPECT_EQ(ears.left_ear[0], -1.0f);
    EXPECT_EQ(ears.right_ear[0], 1.0f);
}

}  // namespace
}  // namespace dunavrel_client::audio
