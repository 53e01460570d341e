// The generated sounds as the game plays them: every clip at its family's loudness with quiet
// ends, and the sounds of distinct events told apart by what they sound like.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "client/src/match/audio/audio.hpp"
#include "client/src/match/audio/pcm.hpp"
#include "client/src/match/audio/sound_data.hpp"
#include "tools/sound/src/measure.hpp"

namespace dunavrel_client::audio {
namespace {

using dunavrel_sound::Family;

// Handed to the measuring functions along with the samples, and used below to turn times into
// sample counts.
constexpr int DESIGN_RATE = 44100;

// Samples of one stream as floats in [-1, 1). A failed decode marks the test as failed and yields
// an empty clip, so callers go on with no samples and must cope with that.
std::vector<float> decoded(const sound_data::Stream& s) {
    const auto pcm = decode_pcm(s.bytes());
    EXPECT_TRUE(pcm.has_value());
    std::vector<float> out;
    if (!pcm) return out;
    for (const int16_t x : pcm->samples->samples) out.push_back(static_cast<float>(x) / 32768.0f);
    return out;
}

struct Table {
    const char* name;
    std::span<const sound_data::Stream> streams;
    Family family;
};

// Pairs each family's streams with the Family value that selects its loudness target and its
// likeness limit. The index printed by a failing check is the position within that family, not a
// number across all sounds.
std::array<Table, 4> tables() {
    return {{
        {"sound effects", sound_data::sfx(), Family::Effects},
        {"voice lines", sound_data::voices(), Family::Voices},
        {"emote sounds", sound_data::emotes(), Family::Emotes},
        {"synthesized sounds", sound_data::synth(), Family::Synth},
    }};
}

TEST(SoundLevels, EveryClipSitsAtItsFamilysLoudness) {
    for (const Table& t : tables()) {
        const float target = dunavrel_sound::loudness_target_db(t.family);
        // The tolerance holds on both sides, so a clip that is too loud fails just as one that is
        // too quiet.
        for (size_t i = 0; i < t.streams.size(); ++i)
            EXPECT_NEAR(dunavrel_sound::loudness_db(decoded(t.streams[i]), DESIGN_RATE), target,
                        dunavrel_sound::LOUDNESS_TOLERANCE_DB)
                << t.name << " " << i;
    }
}

// A clip that starts or stops on a loud sample clicks; its first and last millisecond must be
// near silence.
TEST(SoundLevels, EveryClipStartsAndEndsQuietly) {
    constexpr double QUIET_DB = -40.0;  // RMS over the millisecond, dB of full scale
    // Whole samples only: 44100 / 1000 gives 44, a hair under a millisecond.
    constexpr size_t MS = DESIGN_RATE / 1000;
    const auto level = [](std::span<const float> part) {
        double sum = 0.0;
        for (const float x : part) sum += static_cast<double>(x) * x;
        // Ten times the log of the mean square equals twenty times the log of the RMS, so -40 dB
        // is an RMS of 0.01. The tiny addend keeps pure silence finite, at -200 dB, where the log
        // of zero would be minus infinity.
        return 10.0 * std::log10(sum / static_cast<double>(part.size()) + 1e-20);
    };
    for (const Table& t : tables())
        for (size_t i = 0; i < t.streams.size(); ++i) {
            const std::vector<float> clip = decoded(t.streams[i]);
            // Taking the first or last part of a span longer than the span itself is undefined, so
            // this must stop the test. Twice the length, 88 samples, also keeps the two windows
            // from overlapping.
            ASSERT_GE(clip.size(), 2 * MS) << t.name << " " << i;
            const std::span<const float> all(clip);
            EXPECT_LE(level(all.first(MS)), QUIET_DB) << t.name << " " << i << " starts";
            EXPECT_LE(level(all.last(MS)), QUIET_DB) << t.name << " " << i << " ends";
        }
}

// A clip that clips, or that says nothing, is a fault of the synthesizer whatever its loudness.
TEST(SoundLevels, NoClipPassesItsPeakLimitOrIsSilent) {
    // A limit on the highest sample, not on the RMS as in the test above: a clip whose peak stays
    // under 0.01 of full scale counts as silent.
    constexpr float SILENT_DBFS = -40.0f;
    for (const Table& t : tables())
        for (size_t i = 0; i < t.streams.size(); ++i) {
            const float peak = dunavrel_sound::peak_dbfs(decoded(t.streams[i]));
            EXPECT_LE(peak, dunavrel_sound::PEAK_LIMIT_DBFS) << t.name << " " << i << " clips";
            EXPECT_GE(peak, SILENT_DBFS) << t.name << " " << i << " is silent";
        }
}

// The sounds a match makes all the time are the ones heard best: each sits within the loudest
// band, over the stretch the ear sums, of every effect.
TEST(SoundLevels, TheEffectsHeardMostOftenSitInTheLoudestBand) {
    const auto effects = sound_data::sfx();
    // Starts far below any level a real clip has, so the first effect replaces it.
    float loudest = -200.0f;
    std::vector<float> heard;
    // All effects are measured before any is judged, because the bar depends on the loudest of
    // them. The levels are stored in stream order, which lets an enumerator's number index them
    // afterwards.
    for (const auto& s : effects) {
        heard.push_back(dunavrel_sound::loudest_stretch_db(decoded(s), DESIGN_RATE,
                                                           dunavrel_sound::HEARD_SECONDS));
        loudest = std::max(loudest, heard.back());
    }
    // The bar is relative: making any one effect louder raises it for all seven of these, so a
    // change to an unrelated sound can fail this check.
    for (const Sfx s : {Sfx::Dynamite, Sfx::Explosion, Sfx::Explosion2, Sfx::Explosion3, Sfx::Item,
                        Sfx::Nugget, Sfx::NuggetLevel})
        EXPECT_GE(heard[std::to_underlying(s)], loudest - dunavrel_sound::LOUD_BAND_DB)
            << "sound " << int{std::to_underlying(s)};
}

dunavrel_sound::Profile profile_of(Sfx s) {
    return dunavrel_sound::profile(decoded(sound_data::sfx()[std::to_underlying(s)]), DESIGN_RATE);
}

// The ways two sounds can clearly differ; a sound made from another's recipe with only its
// pitch or length changed differs in one at most.
std::vector<std::string> differences(const dunavrel_sound::Profile& a,
                                     const dunavrel_sound::Profile& b) {
    // Larger over smaller, so the order of the two sounds does not matter and the result is
    // normally 1 or more. The floor avoids division by zero when a measure is 0. For centroids of
    // 1000 and 700 Hz it gives 1.43, a difference; for 900 and 700 Hz 1.29, none.
    const auto ratio = [](float x, float y) {
        return std::max(x, y) / std::max(std::min(x, y), 1e-6f);
    };
    std::vector<std::string> out;
    if (ratio(a.centroid_hz, b.centroid_hz) >= 1.3f) out.push_back("brightness");
    if (ratio(a.active_seconds, b.active_seconds) >= 1.3f) out.push_back("length");
    // The remaining measures are compared by distance and not by ratio, so values near zero do not
    // blow up a small difference.
    if (std::abs(a.peak_at - b.peak_at) >= 0.25f) out.push_back("where it peaks");
    if (std::abs(a.decay_db - b.decay_db) >= 6.0f) out.push_back("how it dies");
    if (std::abs(a.pitched - b.pitched) >= 0.25f) out.push_back("tone against noise");
    // Mean absolute distance between the two envelopes, point by point. Taking absolute values
    // stops a louder start from cancelling a quieter end.
    float shape = 0.0f;
    for (size_t k = 0; k < dunavrel_sound::ENVELOPE_POINTS; ++k)
        shape += std::abs(a.envelope[k] - b.envelope[k]);
    if (shape / dunavrel_sound::ENVELOPE_POINTS >= 3.0f) out.push_back("envelope");
    return out;
}

TEST(SoundDesigns, SoundsOfDistinctEventsDifferInAtLeastTwoWays) {
    struct Group {
        const char* name;
        std::vector<Sfx> sounds;
    };
    // Only sounds within one group are compared. Explosion stands in two groups, but its second
    // and third takes are never held against the blasts of other events.
    const Group groups[] = {
        {"the three blasts played in turn", {Sfx::Explosion, Sfx::Explosion2, Sfx::Explosion3}},
        {"blasts of distinct events",
         {Sfx::Explosion, Sfx::ChainReaction, Sfx::BossDown, Sfx::KovarnMotherDies,
          Sfx::WagonBlowsUp}},
        {"creatures",
         {Sfx::EnemyDying, Sfx::EnemyHurt, Sfx::SpiderDrops, Sfx::JawSwallows, Sfx::FakeCrateWakes,
          Sfx::HoundGrowls, Sfx::KovarnMotherScreams, Sfx::ToadLeaps, Sfx::FuseLaughs,
          Sfx::SoulVanishes, Sfx::SlugGoo, Sfx::TermiteGnaws, Sfx::TermiteDigs, Sfx::EelBites,
          Sfx::JawBites, Sfx::NestSpawns}},
    };
    for (const Group& g : groups) {
        std::vector<dunavrel_sound::Profile> profiles;
        // Profiles are made once for each sound, ahead of the pair loops: the 16 creatures need 16
        // profiles for their 120 pairs.
        for (const Sfx s : g.sounds) profiles.push_back(profile_of(s));
        // Starting j after i visits each pair once and never sets a sound against itself, which
        // would show no difference and fail.
        for (size_t i = 0; i < profiles.size(); ++i)
            for (size_t j = i + 1; j < profiles.size(); ++j) {
                const auto d = differences(profiles[i], profiles[j]);
                // Holds the one difference found, or nothing, when the check fails, so the message
                // tells which trait the pair still has.
                std::string seen;
                for (const std::string& what : d) seen += " " + what;
                EXPECT_GE(d.size(), 2u)
                    << g.name << ": sounds " << int{std::to_underlying(g.sounds[i])} << " and "
                    << int{std::to_underlying(g.sounds[j])} << " differ only in:" << seen;
            }
    }
}

// No two sounds of a family are heard as one: their spectra over time stay apart.
TEST(SoundDesigns, NoTwoSoundsOfAFamilyAreAlike) {
    for (const Table& t : tables()) {
        // One map for each sound, made before the pairs are compared: 133 effects make 8,778
        // pairs, and decoding inside the inner loop would repeat the work for each.
        std::vector<dunavrel_sound::SoundMap> maps;
        for (const auto& s : t.streams)
            maps.push_back(dunavrel_sound::sound_map(decoded(s), DESIGN_RATE));
        // An upper limit: likeness grows as two sounds get closer, and each family has its own
        // bar.
        const float limit = dunavrel_sound::likeness_limit(t.family);
        for (size_t a = 0; a < maps.size(); ++a)
            for (size_t b = a + 1; b < maps.size(); ++b)
                EXPECT_LE(dunavrel_sound::likeness(maps[a], maps[b]), limit)
                    << t.name << " " << a << " and " << b;
    }
}

// The two measures the checks below rest on, on sounds whose answer is known.
TEST(SoundDesigns, TheVoicingAndLikenessMeasuresTellSoundsApart) {
    constexpr double TAU = 6.283185307179586;
    // Half a second of sound, 22,050 samples, from a function of time in seconds. The factor 0.3
    // leaves headroom below full scale.
    const auto make = [](auto sample) {
        std::vector<float> out;
        for (int i = 0; i < DESIGN_RATE / 2; ++i)
            out.push_back(static_cast<float>(0.3 * sample(static_cast<double>(i) / DESIGN_RATE)));
        return out;
    };
    // A fixed seed gives the same noise on every run, so the thresholds below cannot fail by
    // chance. It must not be zero, since shifts and exclusive-ors would then yield zero for ever.
    uint64_t state = 88172645463325252ULL;
    const auto noise = make([&](double) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The shift keeps the top 53 bits, and dividing by 2^52 gives [0, 2); less 1, that is
        // noise in [-1, 1).
        return static_cast<double>(state >> 11) / 4503599627370496.0 - 1.0;
    });
    const auto buzz = [&](double hz) {
        return make([hz](double t) {
            double x = 0.0;
            // Eleven harmonics, each weaker in proportion to its number, approximate a sawtooth.
            // At 150 Hz they reach up to 1,650 Hz.
            for (int h = 1; h < 12; ++h) x += std::sin(TAU * hz * h * t) / h;
            return x * 0.5;
        });
    };
    EXPECT_LT(dunavrel_sound::voiced_share(noise, DESIGN_RATE), 0.1f) << "noise";
    EXPECT_GT(dunavrel_sound::voiced_share(buzz(150.0), DESIGN_RATE), 0.9f) << "a voice's buzz";
    // This buzz is as regular as the one at 150 Hz and differs only in pitch, so the measure has
    // to reject tones too low for a voice and not just noise.
    EXPECT_LT(dunavrel_sound::voiced_share(buzz(45.0), DESIGN_RATE), 0.5f)
        << "a growl below speech";
    // A struck bell rung twice as long is still that sound; noise is not a bell.
    const auto strike = [](double seconds) {
        std::vector<float> out;
        for (int i = 0; i < static_cast<int>(seconds * DESIGN_RATE); ++i) {
            const double t = static_cast<double>(i) / DESIGN_RATE;
            // The decay is scaled by the length, so both bells fall to e^-4, about 2% of their
            // start, at their own end. Only the time scale differs, not the shape.
            out.push_back(
                static_cast<float>(0.3 * std::sin(TAU * 600.0 * t) * std::exp(-4.0 * t / seconds)));
        }
        return out;
    };
    const auto bell = strike(0.6);
    const auto longer = strike(1.2);
    const auto map = [](const std::vector<float>& x) {
        return dunavrel_sound::sound_map(x, DESIGN_RATE);
    };
    const float limit = dunavrel_sound::likeness_limit(Family::Effects);
    // The same limit as in the family check above, tried from both sides: a mere stretch must land
    // over it and count as the same sound, while unrelated noise must land under it.
    EXPECT_GT(dunavrel_sound::likeness(map(bell), map(longer)), limit);
    EXPECT_LT(dunavrel_sound::likeness(map(bell), map(noise)), limit);
}

// Every race speaks: its lines are voice, not breath, hiss or rattle.
TEST(SoundDesigns, EveryVoiceLineIsMostlyVoiced) {
    const auto voices = sound_data::voices();
    // Judged line by line and not as an average, so one breathy line cannot hide behind clear
    // ones.
    for (size_t i = 0; i < voices.size(); ++i)
        EXPECT_GE(dunavrel_sound::voiced_share(decoded(voices[i]), DESIGN_RATE),
                  dunavrel_sound::VOICED_SHARE_MIN)
            << "voice line " << i;
}

TEST(SoundDesigns, EachSoundIsTheKindOfSoundItsEventMakes) {
    struct Case {
        const char* name;
        Sfx sound;
        float min_pitched;
        float max_pitched;
        float min_centroid_hz;
    };
    // A minimum centroid of 0 leaves brightness unchecked, as for the blasts and the rock. For the
    // cries the upper bound of 1.0 on pitch leaves only the lower one to matter.
    const Case cases[] = {
        {"a scream is a bright voiced cry, not a rumble", Sfx::KovarnMotherScreams, 0.8f, 1.0f,
         800.0f},
        {"a hurt enemy yelps", Sfx::EnemyHurt, 0.8f, 1.0f, 600.0f},
        {"a blast is noise", Sfx::Explosion, 0.0f, 0.5f, 0.0f},
        {"so is its second take", Sfx::Explosion2, 0.0f, 0.5f, 0.0f},
        {"and its third", Sfx::Explosion3, 0.0f, 0.5f, 0.0f},
        {"rock shifting is noise", Sfx::KovarnMotherShifts, 0.0f, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        const auto p = profile_of(c.sound);
        EXPECT_GE(p.pitched, c.min_pitched) << c.name;
        EXPECT_LE(p.pitched, c.max_pitched) << c.name;
        EXPECT_GE(p.centroid_hz, c.min_centroid_hz) << c.name;
    }
}

}  // namespace
}  // namespace dunavrel_client::audio
