// Voice lines, emote sounds and synthesized clips: the choice of the frame's voice line, and
// what the module's system starts for each message.
#include "client/src/match/audio/synth.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "client/src/match/audio/pcm.hpp"
#include "client/src/match/audio/sound_bank.hpp"
#include "client/tests/support/audio_app.hpp"
#include "engine/src/audio/audio_plugin.hpp"

namespace dunavrel_client::audio {
namespace {

namespace ea = dunavrel_engine::audio;
using sound_data::Emote;

// The message carries a plain number, not the enumerator, hence the conversion.
PlayEmoteSfx emote(Emote e) {
    return {std::to_underlying(e)};
}

// The bank slot of a voice line.
size_t slot(uint8_t race, VoiceLine line) {
    return std::to_underlying(sound_data::voice_of(race, line));
}

TEST(VoiceChoice, OneLineAFrameAndOnlyVictoryOrEmoteCutsIn) {
    struct Case {
        const char* name;
        std::vector<PlayVoice> messages;
        bool speaking;
        std::optional<PlayVoice> line;
        bool cut;
    };
    using enum VoiceLine;
    // Both are one past the last valid value, the smallest number that has to be ignored.
    constexpr auto NO_RACE = static_cast<uint8_t>(sound_data::VOICE_RACES);
    constexpr auto NO_LINE = static_cast<VoiceLine>(sound_data::VOICE_LINES);
    // The rows fix the order of precedence. Victory and emote replace whatever came before them,
    // so the later of the two wins; other lines count only if nothing is chosen yet and nobody
    // speaks. The cut flag needs a line already playing: a victory followed by an emote in a quiet
    // frame gives the emote, but no cut.
    const Case cases[] = {
        {"nothing sent", {}, false, std::nullopt, false},
        {"first of two deaths", {{1, Death}, {3, Death}}, false, PlayVoice{1, Death}, false},
        {"a remark then a victory", {{0, Remark}, {2, Victory}}, true, PlayVoice{2, Victory}, true},
        {"a victory then an emote", {{0, Victory}, {1, Emote}}, false, PlayVoice{1, Emote}, false},
        {"an emote then a remark", {{2, Emote}, {1, Remark}}, false, PlayVoice{2, Emote}, false},
        {"hurt while someone speaks", {{3, Hurt}}, true, std::nullopt, false},
        {"remark while quiet", {{0, Remark}}, false, PlayVoice{0, Remark}, false},
        {"a race beyond the table is ignored",
         {{NO_RACE, Victory}, {0, Hurt}},
         false,
         PlayVoice{0, Hurt},
         false},
        {"a line beyond the table is ignored", {{0, NO_LINE}}, false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const VoiceChoice got = choose_voice_line(c.messages, c.speaking);
        // Must stop the test on a mismatch, since the chosen line is dereferenced below whenever
        // one is expected.
        ASSERT_EQ(got.line.has_value(), c.line.has_value()) << c.name;
        if (c.line) {
            EXPECT_EQ(got.line->race, c.line->race) << c.name;
            EXPECT_EQ(got.line->line, c.line->line) << c.name;
        }
        EXPECT_EQ(got.cut, c.cut) << c.name;
    }
}

// What is playing after a frame: volume and speed of each PCM player, and how many entities are
// marked as voices.
struct Played {
    size_t voices = 0;
    std::vector<float> volumes;
    std::vector<float> speeds;
};

Played played(dunavrel_engine::World& w) {
    Played p;
    // A query row begins with the entity, and the requested components follow; the tests below
    // rely on this when they take element 0 or 1.
    for (auto [e, settings] : w.query<const ea::PlaybackSettings>().with<ea::AudioPlayer<Pcm>>()) {
        p.volumes.push_back(settings.volume);
        p.speeds.push_back(settings.speed);
    }
    p.voices = w.query<const ActiveVoice>().count();
    return p;
}

TEST(SynthSystem, PlaysAtTheirGainsAndEveryEmoteAndClip) {
    struct Case {
        const char* name;
        std::vector<PlayVoice> voices;
        std::vector<PlayEmoteSfx> emotes;
        std::vector<PlaySynth> clips;
        size_t players;
        float volume;  // of every player, when not 0
    };
    constexpr SynthClip HERO = SynthClip::MenuHero;
    // Repeated messages are not merged: GoodGame sent twice plus Laugh makes three players, and
    // one clip sent three times makes three as well. The volumes are the final ones on the player.
    const Case cases[] = {
        {"a voice line", {{0, VoiceLine::Victory}}, {}, {}, 1, 0.672f},
        {"three emote sounds",
         {},
         {emote(Emote::GoodGame), emote(Emote::GoodGame), emote(Emote::Laugh)},
         {},
         3,
         0.624f},
        {"three synth clips", {}, {}, {{HERO}, {HERO}, {HERO}}, 3, 0.68f},
        {"a clip beyond the table is ignored",
         {},
         {},
         {{static_cast<SynthClip>(sound_data::SYNTH_COUNT)}},
         0,
         0.0f},
    };
    for (const Case& c : cases) {
        // A new app for each case, so players started by one row are not counted in the next.
        testing::AudioApp a;
        for (const auto& m : c.voices) a.send(m);
        for (const auto& m : c.emotes) a.send(m);
        for (const auto& m : c.clips) a.send(m);
        a.frames(1);
        const Played p = played(a.app.world());
        // The exact count matters most for the ignored clip: with no players, the volume loop has
        // nothing to check.
        ASSERT_EQ(p.volumes.size(), c.players) << c.name;
        for (const float v : p.volumes) EXPECT_FLOAT_EQ(v, c.volume) << c.name;
    }
}

TEST(SynthSystem, EffectVolumeZeroConsumesEverything) {
    testing::AudioApp a(0);
    a.send(PlayVoice{0, VoiceLine::Victory});
    a.send(emote(Emote::Cheer));
    a.send(PlaySynth{SynthClip::Revived});
    // The second frame would reveal a message that was held back and played late.
    a.frames(2);
    EXPECT_TRUE(played(a.app.world()).volumes.empty());
}

TEST(SynthSystem, VictoryCutsInAndHurtWaitsForSilence) {
    testing::AudioApp a;
    a.send(PlayVoice{1, VoiceLine::Death});
    a.frames(1);
    ASSERT_EQ(played(a.app.world()).voices, 1u);
    const auto first = a.app.world().query<const ActiveVoice>().single();
    ASSERT_TRUE(first.has_value());
    // Keeps the entity itself, so that later checks can tell the first voice still playing from a
    // new one in its place. The count is 1 in both cases.
    const auto death = std::get<0>(*first);

    a.send(PlayVoice{2, VoiceLine::Hurt});
    a.frames(1);
    EXPECT_EQ(played(a.app.world()).voices, 1u);
    EXPECT_TRUE(a.app.world().alive(death));

    a.send(PlayVoice{3, VoiceLine::Victory});
    a.frames(1);
    // The old voice is gone and the new one present after a single frame, so two lines are never
    // heard together here.
    EXPECT_FALSE(a.app.world().alive(death));
    EXPECT_EQ(played(a.app.world()).voices, 1u);
    const auto* bank = a.app.world().get_resource<SoundBank>();
    ASSERT_NE(bank, nullptr);
    EXPECT_TRUE(bank->voices[slot(1, VoiceLine::Death)]);
    // A line that was not chosen is not decoded either: its slot stays empty while those of the
    // two spoken lines are filled.
    EXPECT_FALSE(bank->voices[slot(2, VoiceLine::Hurt)]);
    EXPECT_TRUE(bank->voices[slot(3, VoiceLine::Victory)]);
}

TEST(SynthSystem, EmoteNumbersWrapAndVoiceSpeedsStayNearOne) {
    testing::AudioApp a;
    // One past a whole round of the emote sounds.
    a.send(PlayEmoteSfx{sound_data::EMOTE_COUNT + std::to_underlying(Emote::GoodGame)});
    a.frames(1);
    const auto* bank = a.app.world().get_resource<SoundBank>();
    // Exactly one slot may be filled. This shows that the number wraps round to GoodGame instead
    // of being clamped or dropped, and that no other emote was decoded along the way.
    for (size_t i = 0; i < bank->emotes.size(); ++i)
        EXPECT_EQ(static_cast<bool>(bank->emotes[i]), i == std::to_underlying(Emote::GoodGame))
            << i;
    // Fifty lines, cycling through the races, give fifty speeds to check, so a range that is
    // slightly too wide is likely to show.
    for (int i = 0; i < 50; ++i) {
        // Each line cuts the one before, so exactly one is playing after every frame.
        a.send(PlayVoice{static_cast<uint8_t>(i % sound_data::VOICE_RACES), VoiceLine::Emote});
        a.frames(1);
        const auto v =
            a.app.world().query<const ea::PlaybackSettings>().with<ActiveVoice>().single();
        // single() has a value only if exactly one voice matches, so this also proves that each
        // cut left one voice behind.
        ASSERT_TRUE(v.has_value());
        const float speed = std::get<1>(*v).speed;
        // The range is half open: 0.97 itself is allowed, 1.03 is not.
        EXPECT_GE(speed, 0.97f);
        EXPECT_LT(speed, 1.03f);
    }
}

}  // namespace
}  // namespace dunavrel_client::audio
