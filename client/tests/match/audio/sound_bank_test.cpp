// The sound bank: every generated sound decodes to a mono 44,100 Hz clip of a fitting length
// that is not silent; slots are decoded once and shared; the preloader's pace.
#include "client/src/match/audio/sound_bank.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "client/src/match/audio/sfx.hpp"
#include "client/tests/support/audio_app.hpp"
#include "engine/src/audio/audio_plugin.hpp"

namespace dunavrel_client::audio {
namespace {

namespace ea = dunavrel_engine::audio;

// Length in seconds and level as a fraction of full scale. Both stay zero when decoding failed,
// which also breaks the lower bounds of the table test.
struct Clip {
    double seconds = 0.0;
    double rms = 0.0;
};

// A value is returned, so the checks are EXPECT: gtest's ASSERT needs a void function. That is why
// a failed decode must leave by hand before the handle is dereferenced.
Clip measure(const sound_data::Stream& s) {
    const auto pcm = decode_pcm(s.bytes());
    EXPECT_TRUE(pcm.has_value());
    if (!pcm) return {};
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->sample_rate, 44100u);
    double sum = 0.0;
    // Dividing by 32768 maps 16-bit samples to [-1, 1): 16384 counts as 0.5, and its square as
    // 0.25.
    for (const int16_t x : pcm->samples->samples) sum += (x / 32768.0) * (x / 32768.0);
    const double n = static_cast<double>(pcm->samples->samples.size());
    // With one channel, samples over rate is the length: 4,410 samples give 0.1 s. An empty clip
    // gets level 0 instead of 0/0, which would be NaN.
    return {n / 44100.0, n > 0 ? std::sqrt(sum / n) : 0.0};
}

TEST(SoundBankContent, EverySoundDecodesToAFittingAudibleClip) {
    struct Table {
        const char* name;
        std::span<const sound_data::Stream> streams;
        size_t count;
        double shortest;
        double longest;
    };
    const Table tables[] = {
        {"sound effects", sound_data::sfx(), 133, 0.11, 3.6},
        {"voice lines", sound_data::voices(), 20, 0.16, 1.5},
        {"emote sounds", sound_data::emotes(), 14, 0.42, 0.72},
        {"synthesized sounds", sound_data::synth(), 9, 0.12, 1.05},
    };
    for (const Table& t : tables) {
        // The count is exact, so adding or removing a sound means changing its row. A mismatch
        // ends the test before any clip of that family is measured.
        ASSERT_EQ(t.streams.size(), t.count) << t.name;
        for (size_t i = 0; i < t.streams.size(); ++i) {
            const Clip c = measure(t.streams[i]);
            // Both length bounds have a millisecond of slack, about 44 samples, so a clip of
            // 3.6005 s still passes a longest of 3.6.
            EXPECT_GE(c.seconds, t.shortest - 1e-3) << t.name << " " << i;
            EXPECT_LE(c.seconds, t.longest + 1e-3) << t.name << " " << i;
            // An RMS of 0.02 is about -34 dB of full scale.
            EXPECT_GT(c.rms, 0.02) << t.name << " " << i;
        }
    }
}

TEST(SoundBankContent, RepeatedSoundsEndBeforeTheyRepeat) {
    struct Case {
        const char* name;
        Sfx sound;
        double at_most;  // seconds
    };
    const Case cases[] = {
        {"countdown beep, once a second", Sfx::Countdown, 0.5},
        {"exit countdown, once a second", Sfx::ExitCountdown, 0.5},
        {"cough in gas, every 1.4 s at the soonest", Sfx::Cough, 1.4},
        {"menu move, on every focus step", Sfx::MenuMove, 0.15},
        {"menu confirm", Sfx::MenuConfirm, 0.25},
        {"menu back", Sfx::MenuBack, 0.25},
        {"wading splash, a step at a time", Sfx::Wading, 0.4},
    };
    // The enumerator's number is the index into the streams, so the order of Sfx and that of the
    // generated data must agree.
    for (const Case& c : cases)
        EXPECT_LE(measure(sound_data::sfx()[std::to_underlying(c.sound)]).seconds, c.at_most)
            << c.name;
}

TEST(SoundNames, VoiceLinesFollowTheVoiceTable) {
    using sound_data::Voice;
    struct Case {
        uint8_t race;
        VoiceLine line;
        Voice voice;
    };
    constexpr Case CASES[] = {
        {0, VoiceLine::Remark, Voice::MinerRemark},
        {1, VoiceLine::Death, Voice::GoblinDeath},
        {2, VoiceLine::Victory, Voice::DwarfVictory},
        {3, VoiceLine::Emote, Voice::SkeletonEmote},
    };
    for (const Case& c : CASES)
        EXPECT_EQ(sound_data::voice_of(c.race, c.line), c.voice) << std::to_underlying(c.voice);
    // One slot for each pair of race and line, with none shared or left over.
    EXPECT_EQ(sound_data::VOICE_COUNT, sound_data::VOICE_RACES * sound_data::VOICE_LINES);
}

TEST(SoundBank, DecodesEachSlotOnceAndSharesIt) {
    SoundBank bank = make_sound_bank({});
    EXPECT_TRUE(bank.music.empty());
    const PcmHandle a = sound_handle(bank, Sfx::CreakingProp);
    const PcmHandle b = sound_handle(bank, Sfx::CreakingProp);
    ASSERT_TRUE(a);
    // Handles are compared, not samples: a second decode with equal content would still fail here.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, bank.sfx[std::to_underlying(Sfx::CreakingProp)]);
    // The count is one past the last valid index, so both calls must answer null and not read
    // beyond their tables.
    EXPECT_EQ(sound_handle(bank, static_cast<Sfx>(sound_data::SFX_COUNT)), nullptr);
    EXPECT_EQ(fill_slot(bank.voices, sound_data::VOICE_COUNT, sound_data::voices()), nullptr);
    // Two voices of one sound play the same buffer.
    EXPECT_EQ(a->samples, b->samples);
    // Each source needs a read position of its own. With a shared one, the second read would fetch
    // the second sample instead of the first.
    const auto first = a->make_source();
    const auto second = b->make_source();
    float x = 0.0f;
    float y = 0.0f;
    first->read(&x, 1);
    second->read(&y, 1);
    EXPECT_EQ(x, y);
}

TEST(SoundBank, PreloadsOneEffectAFrameAndNothingElse) {
    testing::AudioApp a;
    // Played before the preloader reaches it: decoded now, found filled later.
    constexpr size_t LATE = std::to_underlying(Sfx::EchoStep);
    a.send(PlaySfx{Sfx::EchoStep});
    a.frames(1);
    const auto& bank = a.app.world().resource<SoundBank>();
    // One frame fills two slots: the one just played and slot 0, the preloader's first. EchoStep
    // may be neither slot 1 nor slot 10, which are expected to be empty below.
    ASSERT_TRUE(bank.sfx[LATE]);
    const PcmHandle early = bank.sfx[LATE];
    EXPECT_TRUE(bank.sfx[0]);
    EXPECT_FALSE(bank.sfx[1]);
    // Nine more frames make ten in all, so slots 0 to 9 are filled and slot 10 is next.
    a.frames(9);
    EXPECT_TRUE(bank.sfx[9]);
    EXPECT_FALSE(bank.sfx[10]);
    // Ten frames have run already; for 133 effects, 123 more bring the preloader to the last slot.
    a.frames(static_cast<int>(sound_data::SFX_COUNT) - 10);
    for (size_t i = 0; i < bank.sfx.size(); ++i) EXPECT_TRUE(bank.sfx[i]) << i;
    // The same handle as before: the preloader kept the filled slot and did not decode it anew.
    EXPECT_EQ(bank.sfx[LATE], early);
    for (const auto* slots : {&bank.voices, &bank.emotes, &bank.synth})
        for (const SoundSlot& s : *slots) EXPECT_FALSE(s);
    // The buffer outlives the voice that played it: the slot still holds it.
    EXPECT_EQ(a.app.world().query<const SfxVoice>().count(), 0u);
    // One reference is the local copy and one the slot's. It is a lower bound, so further holders
    // do no harm.
    EXPECT_GE(early.use_count(), 2);
}

}  // namespace
}  // namespace dunavrel_client::audio
