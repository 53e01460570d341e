// Ogg Vorbis encoding through libvorbisenc.
#include "tools/sound/src/ogg_writer.hpp"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace dunavrel_sound {
namespace {

// Encodes float frames into an Ogg Vorbis stream held in memory, and decodes such a stream back so
// that its peak can be measured. On the way out, samples pass through libvorbis analysis into
// blocks, blocks into packets, and packets into Ogg pages, which are copied onto the end of one
// byte vector. The three header packets have to go in before any audio. On the way back,
// vorbisfile pulls the bytes through a read callback, and the peak is taken from the decoded
// frames.
void append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> encode_vorbis(std::span<const float> interleaved, int channels, int rate,
                                   float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, quality);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "dunavrel");
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    // A fixed serial number keeps the bytes the same from build to build.
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x44554e41);

    std::vector<uint8_t> out;
    ogg_packet ident, comm, code;
    // The decoder needs these three packets before any audio, in this order. The flush below
    // forces them out at once, so that the first audio packet starts on a fresh page.
    vorbis_analysis_headerout(&dsp, &comment, &ident, &comm, &code);
    ogg_stream_packetin(&stream, &ident);
    ogg_stream_packetin(&stream, &comm);
    ogg_stream_packetin(&stream, &code);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

    const auto ch = static_cast<size_t>(channels);
    const size_t frames = interleaved.size() / ch;
    size_t done = 0;
    bool closed = false;
    bool eos = false;
    while (!eos) {
        // Feeds at most 1024 frames a turn: 2500 frames go in as 1024, 1024 and 452, and the next
        // turn finds none left.
        const size_t n = std::min<size_t>(1024, frames - done);
        if (n == 0) {
            if (closed) break;
            // A write of zero frames tells libvorbis that the input has ended, so it can mark the
            // last packet and trim the stream to the true length. `closed` keeps this from being
            // sent twice, and ends the loop if no end page turns up.
            vorbis_analysis_wrote(&dsp, 0);
            closed = true;
        } else {
            float** buf = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t f = 0; f < n; ++f)
                for (size_t c = 0; c < ch; ++c) buf[c][f] = interleaved[(done + f) * ch + c];
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        // One write may yield no block or several, so each stage is drained before more samples go
        // in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    append(out, page);
                    if (ogg_page_eos(&page) != 0) eos = true;
                }
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) append(out, page);
    // Torn down in reverse order of setup, since the block leans on the dsp state and that on the
    // info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::optional<Decoded> decode_vorbis(std::span<const uint8_t> ogg) {
    struct Reader {
        std::span<const uint8_t> bytes;
        size_t at = 0;
    } reader{ogg, 0};
    // Only reading is supplied. Without a seek callback vorbisfile treats the source as a plain
    // stream and reads it once, front to back.
    ov_callbacks io{};
    io.read_func = [](void* out, size_t size, size_t count, void* src) -> size_t {
        auto* r = static_cast<Reader*>(src);
        // Clamped to the bytes left, so `at` never passes the end; a result of 0 then means end of
        // stream.
        const size_t n = std::min(size * count, r->bytes.size() - r->at);
        std::copy_n(r->bytes.data() + r->at, n, static_cast<uint8_t*>(out));
        r->at += n;
        return size == 0 ? 0 : n / size;
    };
    OggVorbis_File vf;
    if (ov_open_callbacks(&reader, &vf, nullptr, 0, io) != 0) return std::nullopt;
    const vorbis_info* info = ov_info(&vf, -1);
    Decoded out;
    out.channels = info != nullptr ? info->channels : 0;
    out.rate = info != nullptr ? static_cast<int>(info->rate) : 0;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        // A negative count includes a gap in the data, so a damaged stream is refused whole
        // instead of returned in part. A missing info left `channels` at 0 and ends here too.
        if (n < 0 || out.channels <= 0) {
            ov_clear(&vf);
            return std::nullopt;
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < out.channels; ++c) out.interleaved.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    return out;
}

float decoded_peak(std::span<const uint8_t> ogg) {
    const auto decoded = decode_vorbis(ogg);
    if (!decoded) return -1.0f;
    float peak = 0.0f;
    for (const float x : decoded->interleaved) peak = std::max(peak, std::abs(x));
    return peak;
}

}  // namespace dunavrel_sound
