// The mixer: command handling, resampling by linear interpolation, gain ramps, end detection.
#include "engine/src/audio/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dunavrel_engine::audio {
namespace {

// Frames pulled from a source at a time; the staging buffer keeps one more for interpolation.
constexpr size_t STAGE_FRAMES = 256;
// Sources with more channels than this are read whole, then folded to their first two.
constexpr size_t MAX_SOURCE_CHANNELS = 8;
constexpr size_t CHANNEL_CAPACITY = 4096;
constexpr float MIN_SPEED = 1.0f / 64.0f;
constexpr float MAX_SPEED = 64.0f;

float distance_squared(const float (&a)[3], const float (&b)[3]) {
    const float dx = a[0] - b[0];
    const float dy = a[1] - b[1];
    const float dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

EarGains spatial_gains(const float (&voice)[3], const float (&left_ear)[3],
                       const float (&right_ear)[3]) {
    return {1.0f / std::max(distance_squared(voice, left_ear), 1.0f),
            1.0f / std::max(distance_squared(voice, right_ear), 1.0f)};
}

struct Mixer::Voice {
    VoiceId id = 0;
    std::unique_ptr<Source> source;
    VoiceParams params;
    uint16_t channels = 1;
    double rate_ratio = 1.0;  // source frames per output frame at speed 1
    float gain_left = 0.0f;   // gains reached by the last block, the start of the next ramp
    float gain_right = 0.0f;
    // Stereo frames: [0] may be the last frame of the previous pull.
    float stage[(STAGE_FRAMES + 1) * 2] = {};
    size_t count = 0;
    double pos = 0.0;
    bool source_done = false;
    bool started = false;  // the source has given a frame since the voice began
    bool ended = false;

    // Makes at least one more frame available after `pos`; false once the voice has ended.
    bool refill(float* scratch) {
        size_t keep = 0;
        if (count > 0) {
            stage[0] = stage[(count - 1) * 2];
            stage[1] = stage[(count - 1) * 2 + 1];
            pos -= static_cast<double>(count - 1);
            keep = 1;
        }
        count = keep;
        if (source_done) return false;
        size_t got = source->read(scratch, STAGE_FRAMES);
        if (got == 0 && params.looping && source->rewind())
            got = source->read(scratch, STAGE_FRAMES);
        if (got > 0) started = true;
        if (got == 0) {
            // One silent frame after the last lets the tail fade into silence instead of
            // being cut one interpolation step short.
            source_done = true;
            stage[count * 2] = 0.0f;
            stage[count * 2 + 1] = 0.0f;
            ++count;
            return count >= 2;
        }
        const size_t ch = channels;
        for (size_t f = 0; f < got; ++f) {
            const float l = scratch[f * ch];
            const float r = ch > 1 ? scratch[f * ch + 1] : l;
            stage[(count + f) * 2] = l;
            stage[(count + f) * 2 + 1] = r;
        }
        count += got;
        return count >= 2;
    }
};

Mixer::Mixer(uint32_t output_rate, size_t max_voices)
    : rate_(output_rate),
      commands_(CHANNEL_CAPACITY),
      finished_(std::max(CHANNEL_CAPACITY, max_voices * 2)) {
    // Every allocation the audio thread could need is made here.
    voices_.reserve(max_voices);
    scratch_.resize(STAGE_FRAMES * MAX_SOURCE_CHANNELS);
    spare_.reserve(max_voices);
    for (size_t i = 0; i < max_voices; ++i) spare_.push_back(std::make_unique<Voice>());
}

Mixer::~Mixer() = default;

VoiceId Mixer::play(std::unique_ptr<Source> source, const VoiceParams& params) {
    const VoiceId id = next_id_++;
    if (next_id_ == 0) next_id_ = 1;
    push({Command::Kind::Play, id, params, std::move(source)});
    return id;
}

void Mixer::set_volume(VoiceId id, float volume) {
    Command c{Command::Kind::Volume, id, {}, nullptr};
    c.params.volume = volume;
    push(std::move(c));
}

void Mixer::set_speed(VoiceId id, float speed) {
    Command c{Command::Kind::Speed, id, {}, nullptr};
    c.params.speed = speed;
    push(std::move(c));
}

void Mixer::set_gains(VoiceId id, float left, float right) {
    Command c{Command::Kind::Gains, id, {}, nullptr};
    c.params.left = left;
    c.params.right = right;
    push(std::move(c));
}

void Mixer::set_voice_paused(VoiceId id, bool paused) {
    Command c{Command::Kind::Pause, id, {}, nullptr};
    c.params.paused = paused;
    push(std::move(c));
}

void Mixer::stop(VoiceId id) {
    push({Command::Kind::Stop, id, {}, nullptr});
}

void Mixer::push(Command c) {
    outbox_.push_back(std::move(c));
}

void Mixer::submit() {
    size_t sent = 0;
    while (sent < outbox_.size() && commands_.try_push(outbox_[sent])) ++sent;
    outbox_.erase(outbox_.begin(), outbox_.begin() + static_cast<std::ptrdiff_t>(sent));
}

std::vector<VoiceId> Mixer::take_finished() {
    std::vector<VoiceId> out;
    while (auto f = finished_.try_pop()) out.push_back(f->id);
    return out;
}

Mixer::Voice* Mixer::find(VoiceId id) {
    for (auto& v : voices_)
        if (v->id == id) return v.get();
    return nullptr;
}

void Mixer::apply(Command& c) {
    if (c.kind == Command::Kind::Play) {
        if (spare_.empty() || !c.source || c.source->channels() == 0 ||
            c.source->channels() > MAX_SOURCE_CHANNELS || c.source->sample_rate() == 0) {
            Finished f{c.id, std::move(c.source)};
            // A full channel only happens when the game stops reading; the voice is lost.
            (void)finished_.try_push(f);
            return;
        }
        std::unique_ptr<Voice> v = std::move(spare_.back());
        spare_.pop_back();
        v->id = c.id;
        v->source = std::move(c.source);
        v->params = c.params;
        v->channels = v->source->channels();
        v->rate_ratio = static_cast<double>(v->source->sample_rate()) / rate_;
        // The first block starts at full gain: a ramp from 0 would soften every attack.
        v->gain_left = c.params.volume * c.params.left;
        v->gain_right = c.params.volume * c.params.right;
        v->count = 0;
        v->pos = 0.0;
        v->source_done = false;
        v->started = false;
        v->ended = false;
        voices_.push_back(std::move(v));
        return;
    }
    Voice* v = find(c.id);
    if (v == nullptr) return;
    switch (c.kind) {
        case Command::Kind::Volume:
            v->params.volume = c.params.volume;
            break;
        case Command::Kind::Speed:
            v->params.speed = c.params.speed;
            break;
        case Command::Kind::Gains:
            v->params.left = c.params.left;
            v->params.right = c.params.right;
            break;
        case Command::Kind::Pause:
            v->params.paused = c.params.paused;
            break;
        case Command::Kind::Stop:
            v->ended = true;
            break;
        default:
            break;
    }
}

void Mixer::mix_voice(Voice& v, float* out, size_t frames) {
    const float target_left = v.params.volume * v.params.left;
    const float target_right = v.params.volume * v.params.right;
    const float step_left = (target_left - v.gain_left) / static_cast<float>(frames);
    const float step_right = (target_right - v.gain_right) / static_cast<float>(frames);
    float gl = v.gain_left;
    float gr = v.gain_right;
    const double step =
        v.rate_ratio * static_cast<double>(std::clamp(v.params.speed, MIN_SPEED, MAX_SPEED));
    size_t i = 0;
    while (i < frames) {
        if (v.count < 2 || v.pos >= static_cast<double>(v.count - 1)) {
            if (!v.refill(scratch_.data())) {
                v.ended = true;
                break;
            }
            continue;
        }
        const double limit = static_cast<double>(v.count - 1);
        const float* st = v.stage;
        double pos = v.pos;
        if (step == 1.0 && pos == std::floor(pos)) {
            // Same rate, whole frames: a plain scaled copy, which the compiler vectorises.
            const auto idx = static_cast<size_t>(pos);
            const size_t n = std::min(frames - i, v.count - 1 - idx);
            const float* a = st + idx * 2;
            float* o = out + i * 2;
            for (size_t k = 0; k < n; ++k) {
                o[k * 2] += a[k * 2] * gl;
                o[k * 2 + 1] += a[k * 2 + 1] * gr;
                gl += step_left;
                gr += step_right;
            }
            i += n;
            v.pos = pos + static_cast<double>(n);
            continue;
        }
        for (; i < frames && pos < limit; ++i) {
            const size_t idx = static_cast<size_t>(pos);
            const float frac = static_cast<float>(pos - static_cast<double>(idx));
            const float* a = st + idx * 2;
            const float l = a[0] + (a[2] - a[0]) * frac;
            const float r = a[1] + (a[3] - a[1]) * frac;
            out[i * 2] += l * gl;
            out[i * 2 + 1] += r * gr;
            gl += step_left;
            gr += step_right;
            pos += step;
        }
        v.pos = pos;
    }
    v.gain_left = target_left;
    v.gain_right = target_right;
}

void Mixer::retire_ended() {
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = *voices_[i];
        if (!v.ended) {
            ++i;
            continue;
        }
        Finished f{v.id, std::move(v.source)};
        if (!finished_.try_push(f)) {
            // The game has not read the last ends yet; report this one next time.
            v.source = std::move(f.source);
            ++i;
            continue;
        }
        spare_.push_back(std::move(voices_[i]));
        voices_[i] = std::move(voices_.back());
        voices_.pop_back();
    }
}

void Mixer::mix(float* out, size_t frames) {
    run(out, frames, true);
}

void Mixer::run_unheard(float* scratch, size_t frames) {
    run(scratch, frames, false);
}

void Mixer::run(float* out, size_t frames, bool heard) {
    while (auto c = commands_.try_pop()) apply(*c);
    std::memset(out, 0, frames * 2 * sizeof(float));
    if (!paused_.load(std::memory_order_relaxed) && frames > 0) {
        for (auto& v : voices_)
            if (!v->ended && !v->params.paused && (heard || !(v->params.looping && v->started)))
                mix_voice(*v, out, frames);
        if (heard)
            for (size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
    retire_ended();
    frames_mixed_.fetch_add(frames, std::memory_order_release);
}

}  // namespace dunavrel_engine::audio
