// The mixer: voices with volume, speed, stereo gains, looping and end detection, mixed to
// stereo float frames on the audio thread; the game thread steers it through channels.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/src/audio/channel.hpp"
#include "engine/src/audio/source.hpp"

namespace dunavrel_engine::audio {

// Names one voice for its whole life; 0 is never used.
using VoiceId = uint32_t;

struct VoiceParams {
    float volume = 1.0f;  // linear factor
    float speed = 1.0f;   // playback speed; pitch and duration change together
    float left = 1.0f;    // per-ear gains (1, 1 for a voice that is not placed)
    float right = 1.0f;
    bool looping = false;
    bool paused = false;
};

// Per-ear gains of a voice at `x, y, z` for ears at the two given points: each ear gets
// 1 / max(d^2, 1) for its distance d, the fall-off of sound energy with distance.
struct EarGains {
    float left = 1.0f;
    float right = 1.0f;
};
EarGains spatial_gains(const float (&voice)[3], const float (&left_ear)[3],
                       const float (&right_ear)[3]);

class Mixer {
  public:
    // Mixes at `output_rate` frames per second; at most `max_voices` play at once (a play
    // beyond that ends at once).
    explicit Mixer(uint32_t output_rate, size_t max_voices = 256);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    uint32_t output_rate() const { return rate_; }

    // ---- Game thread. Requests wait in an outbox until `submit` hands them over.
    VoiceId play(std::unique_ptr<Source> source, const VoiceParams& params);
    void set_volume(VoiceId id, float volume);
    void set_speed(VoiceId id, float speed);
    void set_gains(VoiceId id, float left, float right);
    void set_voice_paused(VoiceId id, bool paused);
    // Ends the voice; it is reported as finished like one that played to its end.
    void stop(VoiceId id);
    // Hands the outbox to the audio thread (what does not fit waits for the next call).
    void submit();
    // Voices that ended since the last call, in the order they ended; their sources are
    // released here, on the game thread.
    std::vector<VoiceId> take_finished();

    // Either thread: silences the whole output and holds every voice where it is.
    void set_paused(bool paused) { paused_.store(paused, std::memory_order_relaxed); }
    bool paused() const { return paused_.load(std::memory_order_relaxed); }
    // Output frames mixed so far (paused frames included).
    uint64_t frames_mixed() const { return frames_mixed_.load(std::memory_order_acquire); }

    // ---- Audio thread (or the game thread when there is no device): writes `frames`
    // interleaved stereo frames to `out`.
    void mix(float* out, size_t frames);
    // The same for an output nobody hears (there is no device): every voice moves on and ends
    // as `mix` would have it, but a looping voice whose source has started is held where it
    // is, since it only ends when it is stopped and decoding it would be wasted. `scratch`
    // takes `frames` stereo frames; what it holds afterwards means nothing.
    void run_unheard(float* scratch, size_t frames);

  private:
    struct Command {
        enum class Kind : uint8_t { None, Play, Volume, Speed, Gains, Pause, Stop };
        Kind kind = Kind::None;
        VoiceId id = 0;
        VoiceParams params;
        std::unique_ptr<Source> source;
    };
    struct Finished {
        VoiceId id = 0;
        std::unique_ptr<Source> source;
    };
    struct Voice;

    void push(Command c);
    void apply(Command& c);
    Voice* find(VoiceId id);
    void retire_ended();
    void mix_voice(Voice& v, float* out, size_t frames);
    void run(float* out, size_t frames, bool heard);

    uint32_t rate_;
    VoiceId next_id_ = 1;
    std::vector<Command> outbox_;
    SpscChannel<Command> commands_;
    SpscChannel<Finished> finished_;
    std::vector<std::unique_ptr<Voice>> voices_;  // audio thread only
    std::vector<std::unique_ptr<Voice>> spare_;   // audio thread only: reused voice records
    std::vector<float> scratch_;                  // audio thread only: one pull of a source
    std::atomic<bool> paused_{false};
    std::atomic<uint64_t> frames_mixed_{0};
};

}  // namespace dunavrel_engine::audio
