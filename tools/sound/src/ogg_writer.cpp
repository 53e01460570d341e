// Ogg Vorbis encoding through libvorbisenc.
#include "tools/sound/src/ogg_writer.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace dunavrel_sound {
namespace {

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
        const size_t n = std::min<size_t>(1024, frames - done);
        if (n == 0) {
            if (closed) break;
            vorbis_analysis_wrote(&dsp, 0);
            closed = true;
        } else {
            float** buf = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t f = 0; f < n; ++f)
                for (size_t c = 0; c < ch; ++c) buf[c][f] = interleaved[(done + f) * ch + c];
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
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
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace dunavrel_sound
