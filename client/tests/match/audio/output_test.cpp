// What the module really sends to the output, through SDL's disk driver: an effect at its gain
// and pan, silence while the output is paused, and a classic match's first seconds: its arena
// track at the music gain with a blast on top.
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

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/audio/music.hpp"
#include "client/src/match/audio/music_tracks.hpp"
#include "client/src/match/audio/pcm.hpp"
#include "client/src/match/audio/sfx.hpp"
#include "client/src/match/audio/sound_bank.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/audio_app.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/state/game_types.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/audio/audio_plugin.hpp"
#include "engine/src/audio/ogg.hpp"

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
    // volume 0.5 x effect volume 0.8 x 1.6 for a placed sound, heard at the left ear. The gains
    // ramp in float steps across each callback, and where the callbacks fall moves the peak by
    // some millionths from run to run; a wrong gain is off by hundredths.
    EXPECT_NEAR(e.peak_left, clip_peak * 0.64f, 1e-4f);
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

// The first seconds of a classic match on galeria, one game frame per 1/60 s of output: the
// output is the arena track times the music gain, sample for sample, until a blast lands on top.
TEST_F(DiskOutput, AClassicMatchHoldsItsArenaTrackWithABlastOnTop) {
    // One callback of 1,024 frames every 23 ms: the disk driver writes at about the real rate,
    // and the game frames below wait for it, so the two stay within a callback of each other.
    setenv("SDL_DISKAUDIODELAY", "23", 1);
    constexpr uint64_t FRAME = 735;  // output frames per game frame at 44,100 Hz
    constexpr int BLAST_FRAME = 130;
    constexpr int FRAMES = 180;
    uint64_t blast_at = 0;
    uint64_t steady_from = 0;  // output frame from which the music plays at its full gain
    std::vector<int16_t> track;
    {
        testing::AudioApp a(8, "disk");
        a.app.world().resource_mut<settings::Settings>().bypass().music_volume = 6;
        a.app.insert_resource(dunavrel_engine::State<common::AppState>{common::AppState::InMatch});
        dunavrel_core::GameState g;
        g.mode = dunavrel_core::Mode::Classic;
        g.mode_state = dunavrel_core::ClassicState{};
        g.players.resize(4);
        g.player_count = 4;
        g.rules.time_secs = 120;
        g.phase = dunavrel_core::MatchPhase::playing();
        a.app.insert_resource(session::Match{std::move(g), {}});
        a.app.insert_resource(session::FrameEvents{});
        ea::Mixer& m = mixer(a);
        for (int f = 0; f < FRAMES; ++f) {
            auto& frame = a.app.world().resource_mut<session::FrameEvents>().bypass();
            frame.events.clear();
            if (f == BLAST_FRAME) {
                frame.events.push_back(
                    dunavrel_core::GameEvent::at(dunavrel_core::EventKind::Explosion, 3, 3));
                blast_at = m.frames_mixed();
            }
            a.frames(1);
            // The mixer reads a sink's volume once a callback: a buffer later it holds.
            if (steady_from == 0)
                for (auto [e, player] : a.app.world().query<const MusicPlayer>())
                    if (const auto* sink = a.app.world().get<ea::AudioSink>(e);
                        sink != nullptr && sink->volume == 0.6f * 0.7f)
                        steady_from = m.frames_mixed() + 2 * 1024;
            while (m.frames_mixed() < (f + 1) * FRAME) std::this_thread::yield();
        }
        const auto& music =
            a.app.world().resource<SoundBank>().music[track_number(MusicTrack::Galeria)];
        ASSERT_NE(music, nullptr);
        // The compiled-in tracks are read where they lie; a loaded one is held in `bytes`.
        auto decoded =
            ea::decode_ogg(music->bytes ? std::span<const uint8_t>(*music->bytes) : music->lasting);
        ASSERT_TRUE(decoded.has_value());
        ASSERT_EQ(decoded->channels, 2);
        track = std::move(decoded->samples);
    }
    const auto out = read_floats(file());
    ASSERT_GT(blast_at, 0u);
    ASSERT_GT(steady_from, 0u) << "the music reached its gain";
    ASSERT_GE(out.size() / 2, blast_at + 22050);

    // The track started within the first frames; find where, on a stretch after its fade-in
    // (music volume 6 of 10 at the music scale 0.7).
    constexpr float GAIN = 0.6f * 0.7f;
    // A machine busy elsewhere may run the game frames late against the output, so the steady
    // stretch is found from what the frames saw, not from the clock.
    const size_t window_start = steady_from;
    ASSERT_GE(blast_at, window_start + 4096 + 1024) << "a steady stretch before the blast";
    const size_t window = std::min<size_t>(8192, blast_at - 1024 - window_start);
    const auto residual = [&](size_t from, size_t count, size_t offset) {
        double r = 0.0;
        for (size_t i = from; i < from + count; ++i)
            for (size_t c = 0; c < 2; ++c) {
                const double want = i >= offset && 2 * (i - offset) + c < track.size()
                                        ? GAIN * track[2 * (i - offset) + c] / 32768.0
                                        : 0.0;
                const double d = out[2 * i + c] - want;
                r += d * d;
            }
        return r / double(2 * count);
    };
    size_t best = 0;
    double best_error = 1e9;
    for (size_t offset = 0; offset < 8 * 1024; ++offset) {
        const double e = residual(window_start, 1024, offset);
        if (e < best_error) best_error = e, best = offset;
    }
    double signal = 0.0;
    for (size_t i = window_start; i < window_start + window; ++i)
        signal += double(out[2 * i]) * out[2 * i] + double(out[2 * i + 1]) * out[2 * i + 1];
    signal /= double(2 * window);
    ASSERT_GT(signal, 1e-4) << "the arena track is heard";
    // Sample for sample the track at its gain (the stream decodes in floats, the reference in
    // 16 bits: a few parts in 32,768).
    EXPECT_LT(residual(window_start, window, best), 1e-8) << "track offset " << best;

    // Then the blast: what the track does not explain is the effect, and loud.
    const double before = residual(blast_at - 4096, 4096, best);
    const double after = residual(blast_at, 22050, best);
    EXPECT_GT(after, 1e-4);
    EXPECT_GT(after, 1000.0 * std::max(before, 1e-12));
}

}  // namespace
}  // namespace dunavrel_client::audio
