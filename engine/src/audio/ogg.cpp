// Ogg Vorbis decoding through libvorbisfile over memory, and the page scan for lengths.
#include "engine/src/audio/ogg.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string_view>

#include "engine/src/ecs/log.hpp"

namespace dunavrel_engine::audio {
namespace {

// A packet decodes to at most half of the longest block (8192 frames) and takes at least one
// byte of its page: what n bytes can hold, whatever length the stream claims.
constexpr size_t MAX_FRAMES_PER_BYTE = 4096;
// Frames asked of the decoder at a time while streaming.
constexpr int STREAM_DECODE_FRAMES = 1024;

std::shared_ptr<spdlog::logger> log() {
    return logger("dunavrel_engine::audio");
}

struct MemoryReader {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
};

size_t read_memory(void* dst, size_t size, size_t count, void* user) {
    auto* r = static_cast<MemoryReader*>(user);
    if (size == 0) return 0;
    const size_t items = std::min(count, (r->size - r->pos) / size);
    // An empty buffer has no data pointer, and memcpy takes none even for no bytes.
    if (items == 0) return 0;
    std::memcpy(dst, r->data + r->pos, items * size);
    r->pos += items * size;
    return items;
}

int seek_memory(void* user, ogg_int64_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(user);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(r->pos);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(r->size);
    if (offset > std::numeric_limits<ogg_int64_t>::max() - base) return -1;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(r->size)) return -1;
    r->pos = static_cast<size_t>(target);
    return 0;
}

long tell_memory(void* user) {
    return static_cast<long>(static_cast<MemoryReader*>(user)->pos);
}

// Whole decoding may seek (for the length hint); a stream reads its pages in order, as it
// plays, so opening it reads its headers and nothing of the rest.
constexpr ov_callbacks SEEKING_CALLBACKS{read_memory, seek_memory, nullptr, tell_memory};
constexpr ov_callbacks IN_ORDER_CALLBACKS{read_memory, nullptr, nullptr, nullptr};

// An open decoder, cleared when it goes or is opened again.
struct VorbisFile {
    OggVorbis_File file{};
    bool open = false;

    VorbisFile() = default;
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;
    ~VorbisFile() { clear(); }
    void clear() {
        if (open) ov_clear(&file);
        open = false;
    }
};

OggError error(OggError::Kind kind, const char* message) {
    return OggError{kind, message};
}

// Opens `vf` over `reader` and checks the headers' channel count and rate.
std::expected<const vorbis_info*, OggError> open_vorbis(VorbisFile& vf, MemoryReader& reader,
                                                        const ov_callbacks& callbacks) {
    vf.clear();
    if (ov_open_callbacks(&reader, &vf.file, nullptr, 0, callbacks) != 0)
        return std::unexpected(error(OggError::Kind::NotVorbis, "not an Ogg Vorbis stream"));
    vf.open = true;
    const vorbis_info* info = ov_info(&vf.file, -1);
    if (info == nullptr || info->channels < 1)
        return std::unexpected(error(OggError::Kind::NoChannels, "stream has no channel"));
    if (info->rate <= 0)
        return std::unexpected(error(OggError::Kind::NoRate, "stream has sample rate 0"));
    if (info->channels > OGG_MAX_CHANNELS || info->rate < OGG_MIN_RATE || info->rate > OGG_MAX_RATE)
        return std::unexpected(
            error(OggError::Kind::OutOfRange, "stream channel count or rate out of range"));
    return info;
}

// Whether the chained part `section` decodes to the channels and rate the stream opened with.
bool same_layout(OggVorbis_File& file, int section, uint16_t channels, uint32_t rate) {
    const vorbis_info* info = ov_info(&file, section);
    return info != nullptr && info->channels == channels && info->rate == static_cast<long>(rate);
}

// a * b, or none when the product does not fit.
std::optional<size_t> times(size_t a, size_t b) {
    size_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) return std::nullopt;
    return out;
}

// Decoded samples may carry anything the packets say; the mixer takes [-1, 1] and no NaN.
float clamp_sample(float v) {
    if (v >= -1.0f && v <= 1.0f) return v;
    if (v > 1.0f) return 1.0f;
    if (v < -1.0f) return -1.0f;
    return 0.0f;
}

uint64_t read_le(std::span<const uint8_t> b, size_t at, size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(b[at + i]) << (8 * i);
    return v;
}

}  // namespace

std::expected<PcmSamples, OggError> decode_ogg(std::span<const uint8_t> bytes) {
    MemoryReader reader{bytes.data(), bytes.size(), 0};
    VorbisFile vf;
    const auto info = open_vorbis(vf, reader, SEEKING_CALLBACKS);
    if (!info) return std::unexpected(info.error());
    PcmSamples out;
    out.channels = static_cast<uint16_t>((*info)->channels);
    out.sample_rate = static_cast<uint32_t>((*info)->rate);
    const auto out_of_memory = [] {
        return std::unexpected(error(OggError::Kind::OutOfMemory, "decoded stream too large"));
    };

    // The length the stream claims is only a hint for the reserve, bounded by its bytes.
    const ogg_int64_t claimed = ov_pcm_total(&vf.file, -1);
    if (claimed > 0) {
        const size_t most = times(bytes.size(), MAX_FRAMES_PER_BYTE).value_or(SIZE_MAX);
        const size_t frames = std::min(static_cast<uint64_t>(claimed), uint64_t{most});
        const auto samples = times(frames, out.channels);
        if (samples && *samples <= out.samples.max_size()) {
            try {
                out.samples.reserve(*samples);
            } catch (const std::bad_alloc&) {
                return out_of_memory();
            }
        }
    }

    char buffer[8192];
    int section = 0;
    for (;;) {
        const long got = ov_read(&vf.file, buffer, sizeof buffer, 0, 2, 1, &section);
        // A hole in the data is skipped like the decoder itself would; 0 is the end. After any
        // other error the decoder must not be called again.
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        if (!same_layout(vf.file, section, out.channels, out.sample_rate)) break;
        const size_t n = static_cast<size_t>(got) / 2;
        const size_t old = out.samples.size();
        if (n > out.samples.max_size() - old) return out_of_memory();
        try {
            out.samples.resize(old + n);
        } catch (const std::bad_alloc&) {
            return out_of_memory();
        }
        std::memcpy(out.samples.data() + old, buffer, n * 2);
    }
    vf.clear();
    // A partial frame at a cut tail would misalign every later channel.
    out.samples.resize(out.samples.size() - out.samples.size() % out.channels);
    // A stream that claimed more than it held gives back the rest of its reserve.
    if (out.samples.capacity() > out.samples.size()) out.samples.shrink_to_fit();
    return out;
}

struct OggStreamSource::State {
    std::shared_ptr<const std::vector<uint8_t>> owned;  // empty when `bytes` lasts by itself
    std::span<const uint8_t> bytes;
    MemoryReader reader;
    VorbisFile vf;
    // Frames of the last decode not yet delivered, in the decoder's own buffer (valid until the
    // decoder is called again).
    float** pending = nullptr;
    size_t pending_frames = 0;
    size_t pending_at = 0;
    bool ended = false;
    bool failed = false;

    void fail(std::string_view reason) {
        failed = true;
        vf.clear();
        log()->warn("Ogg stream stops: {}", reason);
    }

    // Opens the stream from its first byte and decodes its first packet into `pending`.
    std::expected<const vorbis_info*, OggError> start() {
        reader = MemoryReader{bytes.data(), bytes.size(), 0};
        pending = nullptr;
        pending_frames = 0;
        pending_at = 0;
        ended = false;
        const auto info = open_vorbis(vf, reader, IN_ORDER_CALLBACKS);
        if (!info) {
            vf.clear();
            return info;
        }
        const auto channels = static_cast<uint16_t>((*info)->channels);
        const auto rate = static_cast<uint32_t>((*info)->rate);
        for (;;) {
            float** pcm = nullptr;
            int section = 0;
            const long got = ov_read_float(&vf.file, &pcm, STREAM_DECODE_FRAMES, &section);
            if (got == OV_HOLE) continue;
            if (got <= 0 || !same_layout(vf.file, section, channels, rate)) {
                vf.clear();
                return std::unexpected(
                    error(OggError::Kind::Corrupt, "the first audio packet does not decode"));
            }
            pending = pcm;
            pending_frames = static_cast<size_t>(got);
            return info;
        }
    }

    // Decodes the next frames into `pending`; false at the end and after an error.
    bool decode_more(uint16_t channels, uint32_t rate) {
        for (;;) {
            float** pcm = nullptr;
            int section = 0;
            const long got = ov_read_float(&vf.file, &pcm, STREAM_DECODE_FRAMES, &section);
            if (got == OV_HOLE) continue;
            if (got == 0) {
                ended = true;
                return false;
            }
            if (got < 0) {
                fail("a packet does not decode");
                return false;
            }
            if (!same_layout(vf.file, section, channels, rate)) {
                fail("a chained part changes the channel count or rate");
                return false;
            }
            pending = pcm;
            pending_frames = static_cast<size_t>(got);
            pending_at = 0;
            return true;
        }
    }
};

std::expected<std::unique_ptr<OggStreamSource>, OggError> OggStreamSource::open(
    std::shared_ptr<const std::vector<uint8_t>> bytes) {
    if (!bytes) return std::unexpected(error(OggError::Kind::NotVorbis, "no bytes"));
    const std::span<const uint8_t> view(*bytes);
    auto s = open_lasting(view);
    if (s) (*s)->state_->owned = std::move(bytes);
    return s;
}

std::expected<std::unique_ptr<OggStreamSource>, OggError> OggStreamSource::open_lasting(
    std::span<const uint8_t> bytes) {
    std::unique_ptr<OggStreamSource> s(new OggStreamSource());
    s->state_ = std::make_unique<State>();
    s->state_->bytes = bytes;
    const auto info = s->state_->start();
    if (!info) return std::unexpected(info.error());
    s->channels_ = static_cast<uint16_t>((*info)->channels);
    s->rate_ = static_cast<uint32_t>((*info)->rate);
    return s;
}

OggStreamSource::~OggStreamSource() = default;

bool OggStreamSource::failed() const {
    return state_->failed;
}

size_t OggStreamSource::read(float* out, size_t max_frames) {
    State& st = *state_;
    size_t done = 0;
    while (done < max_frames && !st.failed && !st.ended) {
        if (st.pending_at == st.pending_frames && !st.decode_more(channels_, rate_)) break;
        const size_t frames = std::min(max_frames - done, st.pending_frames - st.pending_at);
        for (size_t f = 0; f < frames; ++f)
            for (size_t c = 0; c < channels_; ++c)
                out[(done + f) * channels_ + c] = clamp_sample(st.pending[c][st.pending_at + f]);
        st.pending_at += frames;
        done += frames;
    }
    return done;
}

bool OggStreamSource::rewind() {
    State& st = *state_;
    if (st.failed) return false;
    // Opened afresh rather than sought: the same path the first open took and checked.
    const auto info = st.start();
    if (!info) {
        st.fail(info.error().message);
        return false;
    }
    if ((*info)->channels != channels_ || (*info)->rate != static_cast<long>(rate_)) {
        st.fail("the stream opens with another channel count or rate");
        return false;
    }
    return true;
}

namespace {

// Plays nothing: what a music asset that does not open turns into.
class EmptySource final : public Source {
  public:
    uint16_t channels() const override { return 1; }
    uint32_t sample_rate() const override { return 44100; }
    size_t read(float*, size_t) override { return 0; }
    bool rewind() override { return false; }
};

}  // namespace

std::unique_ptr<Source> OggAudio::make_source() const {
    if (!bytes && lasting.empty()) return std::make_unique<EmptySource>();
    auto s = bytes ? OggStreamSource::open(bytes) : OggStreamSource::open_lasting(lasting);
    if (s) return std::move(*s);
    log()->warn("Ogg stream does not open: {}", s.error().message);
    return std::make_unique<EmptySource>();
}

float ogg_length_seconds(std::span<const uint8_t> bytes) {
    constexpr float ENDLESS = std::numeric_limits<float>::infinity();
    constexpr uint8_t IDENT[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    const auto ident = std::search(bytes.begin(), bytes.end(), std::begin(IDENT), std::end(IDENT));
    // The rate sits after the 4-byte version and the channel byte.
    const size_t ident_at = static_cast<size_t>(ident - bytes.begin());
    if (ident == bytes.end() || ident_at + 16 > bytes.size()) return ENDLESS;
    const auto rate = static_cast<uint32_t>(read_le(bytes, ident_at + 12, 4));

    // The last page header with the end-of-stream flag; a page needs 14 bytes up to its granule.
    if (bytes.size() < 14) return ENDLESS;
    for (size_t at = bytes.size() - 14 + 1; at-- > 0;) {
        if (bytes[at] != 'O' || bytes[at + 1] != 'g' || bytes[at + 2] != 'g' ||
            bytes[at + 3] != 'S' || bytes[at + 4] != 0 || (bytes[at + 5] & 0x04) == 0)
            continue;
        if (rate == 0) return ENDLESS;
        const uint64_t granule = read_le(bytes, at + 6, 8);
        return static_cast<float>(granule) / static_cast<float>(rate);
    }
    return ENDLESS;
}

}  // namespace dunavrel_engine::audio
