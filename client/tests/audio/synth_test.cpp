// Voice lines, emote sounds and synthesized clips: the choice of the frame's voice line, and
// what the module's system starts for each message.
#include "client/src/audio/synth.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "client/src/audio/pcm.hpp"
#include "client/src/audio/sound_bank.hpp"
#include "client/tests/support/audio_app.hpp"
#include "engine/src/audio/audio_plugin.hpp"

namespace dunavrel_client::audio {
namespace {

namespace ea = dunavrel_engine::audio;

TEST(VoiceChoice, OneLineAFrameAndOnlyVictoryOrEmoteCutsIn) {
    struct Case {
        const char* name;
        std::vector<PlayVoice> messages;
        bool speaking;
        std::optional<PlayVoice> line;
        // True only when a chosen line has to stop one that is playing. A victory or emote in
        // silence leaves it false.
        bool cut;
    };
    const Case cases[] = {
        {"nothing sent", {}, false, std::nullopt, false},
        {"first of two deaths", {{1, 2}, {3, 2}}, false, PlayVoice{1, 2}, false},
        {"a remark then a victory", {{0, 0}, {2, 3}}, true, PlayVoice{2, 3}, true},
        {"a victory then an emote", {{0, 3}, {1, 4}}, false, PlayVoice{1, 4}, false},
        {"an emote then a remark", {{2, 4}, {1, 0}}, false, PlayVoice{2, 4}, false},
        {"hurt while someone speaks", {{3, 1}}, true, std::nullopt, false},
        {"remark while quiet", {{0, 0}}, false, PlayVoice{0, 0}, false},
        {"a race beyond 3 is ignored", {{4, 3}, {0, 1}}, false, PlayVoice{0, 1}, false},
        {"a line beyond 4 is ignored", {{0, 9}}, false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const VoiceChoice got = choose_voice_line(c.messages, c.speaking);
        // Stops the test on a mismatch, because the fields below are read through got.line, which
        // must hold a value by then.
        ASSERT_EQ(got.line.has_value(), c.line.has_value()) << c.name;
        if (c.line) {
            EXPECT_EQ(got.line->race, c.line->race) << c.name;
            EXPECT_EQ(got.line->line, c.line->line) << c.name;
        }
        EXPECT_EQ(got.cut, c.cut) << c.name;
    }
}

struct Played {
    size_t voices = 0;
    std::vector<float> volumes;
    std::vector<float> speeds;
};

// The volumes have one entry for each player, whether voice line, emote or clip, while voices
// counts just the entities marked ActiveVoice.
Played played(dunavrel_engine::World& w) {
    Played p;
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
        // Repeated messages are not merged: emotes 1, 1 and 2 in one frame start three players.
        // Voice lines differ, as a frame starts one at most.
        size_t players;
        float volume;  // of every player, when not 0
    };
    const Case cases[] = {
        {"a voice line", {{0, 3}}, {}, {}, 1, 0.672f},
        {"three emote sounds", {}, {{1}, {1}, {2}}, {}, 3, 0.624f},
        {"three synth clips", {}, {}, {{7}, {7}, {7}}, 3, 0.68f},
        {"a clip beyond 8 is ignored", {}, {}, {{9}}, 0, 0.0f},
    };
    for (const Case& c : cases) {
        // A new app for each case, so players left from the case before are not counted.
        testing::AudioApp a;
        for (const auto& m : c.voices) a.send(m);
        for (const auto& m : c.emotes) a.send(m);
        for (const auto& m : c.clips) a.send(m);
        a.frames(1);
        const Played p = played(a.app.world());
        ASSERT_EQ(p.volumes.size(), c.players) << c.name;
        for (const float v : p.volumes) EXPECT_FLOAT_EQ(v, c.volume) << c.name;
    }
}

// The messages must be dropped, not held back: the second frame would show any that started late.
TEST(SynthSystem, EffectVolumeZeroConsumesEverything) {
    testing::AudioApp a(0);
    a.send(PlayVoice{0, 3});
    a.send(PlayEmoteSfx{3});
    a.send(PlaySynth{1});
    a.frames(2);
    EXPECT_TRUE(played(a.app.world()).volumes.empty());
}

// Sends a death, then a hurt, then a victory, each in its own frame while the earlier line still
// plays.
TEST(SynthSystem, VictoryCutsInAndHurtWaitsForSilence) {
    testing::AudioApp a;
    a.send(PlayVoice{1, 2});
    a.frames(1);
    ASSERT_EQ(played(a.app.world()).voices, 1u);
    const auto first = a.app.world().query<const ActiveVoice>().single();
    ASSERT_TRUE(first.has_value());
    // Element 0 of a query result is the entity. It is kept to tell whether this very voice
    // survives, which a count of one can't show.
    const auto death = std::get<0>(*first);

    a.send(PlayVoice{2, 1});
    a.frames(1);
    EXPECT_EQ(played(a.app.world()).voices, 1u);
    // The hurt line was refused: the one voice still playing is the death.
    EXPECT_TRUE(a.app.world().alive(death));

    a.send(PlayVoice{3, 3});
    a.frames(1);
    // The count is one again afterwards, so the victory replaced the death and didn't join it.
    EXPECT_FALSE(a.app.world().alive(death));
    EXPECT_EQ(played(a.app.world()).voices, 1u);
    const auto* bank = a.app.world().get_resource<SoundBank>();
    ASSERT_NE(bank, nullptr);
    // Slots are numbered race * 5 + line, so the death {1, 2} is slot 7, the hurt {2, 1} slot 11
    // and the victory {3, 3} slot 18. Slot 11 is empty because a line's clip is stored only once
    // the line is really started.
    EXPECT_TRUE(bank->voices[1 * 5 + 2]);
    EXPECT_FALSE(bank->voices[2 * 5 + 1]);
    EXPECT_TRUE(bank->voices[3 * 5 + 3]);
}

TEST(SynthSystem, EmoteNumbersWrapAndVoiceSpeedsStayNearOne) {
    testing::AudioApp a;
    a.send(PlayEmoteSfx{15});
    a.frames(1);
    const auto* bank = a.app.world().get_resource<SoundBank>();
    // Emote 15 lands in slot 1. Looking at every slot also shows that no other was filled.
    for (size_t slot = 0; slot < bank->emotes.size(); ++slot)
        EXPECT_EQ(static_cast<bool>(bank->emotes[slot]), slot == 1) << slot;
    // The speed may differ from line to line, so fifty are tried, going round races 0 to 3.
    for (int i = 0; i < 50; ++i) {
        // Each line cuts the one before, so exactly one is playing after every frame.
        a.send(PlayVoice{static_cast<uint8_t>(i % 4), 4});
        a.frames(1);
        const auto v =
            a.app.world().query<const ea::PlaybackSettings>().with<ActiveVoice>().single();
        // single() gives a value only for exactly one match, so this also fails if a cut line were
        // still there beside the new one.
        ASSERT_TRUE(v.has_value());
        const float speed = std::get<1>(*v).speed;
        EXPECT_GE(speed, 0.97f);
        EXPECT_LT(speed, 1.03f);
    }
}

}  // namespace
}  // namespace dunavrel_client::audio
