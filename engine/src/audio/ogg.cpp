// Ogg Vorbis decoding through libvorbisfile over memory, and the page scan for lengths.
#include "engine/src/audio/ogg.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace dunavrel_engine::audio {
namespace {

struct MemoryReader {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
};

size_t read_memory(void* dst, size_t size, size_t count, void* user) {
    auto* r = static_cast<MemoryReader*>(user);
    if (size == 0) return 0;
    const size_t items = std::min(count, (r->size - r->pos) / size);
    std::memcpy(dst, r->data + r->pos, items * size);
    r->pos += items * size;
    return items;
}

int seek_memory(void* user, ogg_int64_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(user);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(r->pos);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(r->size);
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(r->size)) return -1;
    r->pos = static_cast<size_t>(target);
    return 0;
}

long tell_memory(void* user) {
    return static_cast<long>(static_cast<MemoryReader*>(user)->pos);
}

constexpr ov_callbacks MEMORY_CALLBACKS{read_memory, seek_memory, nullptr, tell_memory};

// Opens `file` over `reader`; on success the caller must ov_clear it.
std::expected<const vorbis_info*, OggError> open_vorbis(OggVorbis_File& file,
                                                        MemoryReader& reader) {
    if (ov_open_callbacks(&reader, &file, nullptr, 0, MEMORY_CALLBACKS) != 0)
        return std::unexpected(OggError{OggError::Kind::NotVorbis, "not an Ogg Vorbis stream"});
    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->channels < 1) {
        ov_clear(&file);
        return std::unexpected(OggError{OggError::Kind::NoChannels, "stream has no channel"});
    }
    if (info->rate <= 0) {
        ov_clear(&file);
        return std::unexpected(OggError{OggError::Kind::NoRate, "stream has sample rate 0"});
    }
    return info;
}

uint64_t read_le(std::span<const uint8_t> b, size_t at, size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(b[at + i]) << (8 * i);
    return v;
}

}  // namespace

std::expected<PcmSamples, OggError> decode_ogg(std::span<const uint8_t> bytes) {
    MemoryReader reader{bytes.data(), bytes.size(), 0};
    OggVorbis_File file;
    const auto info = open_vorbis(file, reader);
    if (!info) return std::unexpected(info.error());
    PcmSamples out;
    out.channels = static_cast<uint16_t>((*info)->channels);
    out.sample_rate = static_cast<uint32_t>((*info)->rate);
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0) out.samples.reserve(static_cast<size_t>(total) * out.channels);
    char buffer[8192];
    int section = 0;
    for (;;) {
        const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
        // A hole in the data (negative) is skipped like the decoder itself would; 0 is the end.
        if (got == 0) break;
        if (got < 0) {
            if (got == OV_HOLE) continue;
            break;
        }
        const size_t n = static_cast<size_t>(got) / 2;
        const size_t old = out.samples.size();
        out.samples.resize(old + n);
        std::memcpy(out.samples.data() + old, buffer, n * 2);
    }
    ov_clear(&file);
    // A partial frame at a cut tail would misalign every later channel.
    out.samples.resize(out.samples.size() - out.samples.size() % out.channels);
    return out;
}

struct OggStreamSource::State {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    MemoryReader reader;
    OggVorbis_File file;
};

std::expected<std::unique_ptr<OggStreamSource>, OggError> OggStreamSource::open(
    std::shared_ptr<const std::vector<uint8_t>> bytes) {
    std::unique_ptr<OggStreamSource> s(new OggStreamSource());
    s->state_ = std::make_unique<State>();
    State& st = *s->state_;
    st.bytes = std::move(bytes);
    st.reader = MemoryReader{st.bytes->data(), st.bytes->size(), 0};
    const auto info = open_vorbis(st.file, st.reader);
    if (!info) {
        s->state_.reset();
        return std::unexpected(info.error());
    }
    s->channels_ = static_cast<uint16_t>((*info)->channels);
    s->rate_ = static_cast<uint32_t>((*info)->rate);
    return s;
}

OggStreamSource::~OggStreamSource() {
    if (state_) ov_clear(&state_->file);
}

size_t OggStreamSource::read(float* out, size_t max_frames) {
    size_t done = 0;
    int section = 0;
    while (done < max_frames) {
        float** pcm = nullptr;
        const long got =
            ov_read_float(&state_->file, &pcm, static_cast<int>(max_frames - done), &section);
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        const size_t frames = static_cast<size_t>(got);
        for (size_t f = 0; f < frames; ++f)
            for (size_t c = 0; c < channels_; ++c)
                out[(done + f) * channels_ + c] = std::clamp(pcm[c][f], -1.0f, 1.0f);
        done += frames;
    }
    return done;
}

bool OggStreamSource::rewind() {
    return ov_pcm_seek(&state_->file, 0) == 0;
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
    if (bytes) {
        auto s = OggStreamSource::open(bytes);
        if (s) return std::move(*s);
    }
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
