// The music sequencer: renders one track of the score table as stereo Ogg Vorbis, or writes
// the source that embeds the rendered tracks in the client.
//   dunavrel_music render <soundfont.sf2> <file name> <out.ogg>
//   dunavrel_music embed <out.cpp> <track.ogg>...   (in track order)
//   dunavrel_music report <sheet.png> <track.ogg>...  (in track order)
#include <malloc.h>
#include <xmmintrin.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sound/src/music/compose.hpp"
#include "tools/sound/src/music/palettes.hpp"
#include "tools/sound/src/music/report.hpp"
#include "tools/sound/src/music/scores.hpp"
#include "tools/sound/src/ogg_writer.hpp"

namespace {

namespace fs = std::filesystem;
namespace music = dunavrel_sound::music;

// Quality on libvorbisenc's scale: about 80 kbit/s for our stereo mixes.
constexpr float MUSIC_QUALITY = 0.1f;
// No decoded sample of a track goes above -1.2 dBFS.
constexpr float PEAK_LIMIT = 0.871f;

bool write_file(const fs::path& path, std::string_view bytes) {
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    return !ec;
}

int render(const fs::path& soundfont, std::string_view name, const fs::path& out) {
    for (const music::Score& score : music::scores()) {
        if (name != score.file) continue;
        const music::Palette* palette = music::palette_of(name);
        if (palette == nullptr) {
            std::fprintf(stderr, "dunavrel_music: no instruments for %s\n", score.file);
            return 2;
        }
        std::error_code ec;
        if (!fs::is_regular_file(soundfont, ec)) {
            std::fprintf(stderr,
                         "dunavrel_music: the General MIDI SoundFont %s is missing (Debian "
                         "package fluid-soundfont-gm; scripts/install-deps installs it)\n",
                         soundfont.c_str());
            return 1;
        }
        music::GmSynth synth(soundfont.string());
        if (!synth.ok()) {
            std::fprintf(stderr, "dunavrel_music: FluidSynth cannot load %s\n", soundfont.c_str());
            return 1;
        }
        const music::Mix mix = music::render_track(score, *palette, synth);
        std::string levels;
        for (size_t i = 0; i < music::STEMS; ++i) {
            if (i == static_cast<size_t>(music::Stem::Lead)) continue;
            char part[48];
            // A part the track does not play reads as "-".
            if (mix.under_lead_db[i] < -100.0f)
                std::snprintf(part, sizeof part, " %s -", music::STEM_NAMES[i].data());
            else
                std::snprintf(part, sizeof part, " %s %.1f", music::STEM_NAMES[i].data(),
                              static_cast<double>(mix.under_lead_db[i]));
            levels += part;
        }
        std::printf("%s: under the lead (dB):%s\n", score.file, levels.c_str());
        if (!mix.lead_leads) {
            std::fprintf(stderr,
                         "dunavrel_music: in %s a part comes within %.0f dB of the melody\n",
                         score.file, static_cast<double>(music::LEAD_MARGIN_DB));
            return 3;
        }
        // The encoder's ripple can rise above the mix's peaks: measured on the decoded stream,
        // the track is turned down and encoded again until its peak keeps PEAK_DBFS.
        std::vector<float> samples = mix.samples;
        auto bytes = dunavrel_sound::encode_vorbis(samples, 2, music::RATE, MUSIC_QUALITY);
        for (int pass = 0; pass < 4; ++pass) {
            const float peak = dunavrel_sound::decoded_peak(bytes);
            if (peak < 0.0f) {
                std::fprintf(stderr, "dunavrel_music: cannot decode the encoded %s\n", score.file);
                return 1;
            }
            if (peak <= PEAK_LIMIT) break;
            const float gain = PEAK_LIMIT / peak * 0.97f;
            for (float& x : samples) x *= gain;
            bytes = dunavrel_sound::encode_vorbis(samples, 2, music::RATE, MUSIC_QUALITY);
        }
        if (!write_file(out, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
            std::fprintf(stderr, "dunavrel_music: cannot write %s\n", out.c_str());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "dunavrel_music: no track named %.*s\n", static_cast<int>(name.size()),
                 name.data());
    return 2;
}

uint64_t fnv1a(const std::string& bytes) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

// The streams go in with the assembler's .incbin, so the compiler never sees 20 MB of
// literals. Each stream's hash is part of the source's text, so a changed track changes the
// source (and no compiler cache hands back the old object).
int embed(const fs::path& out, const std::vector<fs::path>& tracks) {
    std::string asm_text;
    std::string decls;
    std::string table = "const Stream MUSIC[] = {\n";
    std::string names = "const char* const MUSIC_FILES[] = {\n";
    for (size_t i = 0; i < tracks.size(); ++i) {
        std::ifstream in(tracks[i], std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) return 1;
        if (bytes.empty()) {
            std::fprintf(stderr, "dunavrel_music: %s is empty\n", tracks[i].c_str());
            return 1;
        }
        const std::string sym = "dunavrel_music_track_" + std::to_string(i);
        char hash[32];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(bytes)));
        asm_text += "    \".globl " + sym + "\\n\"\n    \".hidden " + sym +
                    "\\n\"\n    \".balign 16\\n\"\n    \"" + sym + ":\\n\"\n    \".incbin \\\"" +
                    fs::absolute(tracks[i]).string() + "\\\"\\n\"\n";
        decls += "extern \"C\" const char " + sym + "[];  // " + tracks[i].filename().string() +
                 ", " + std::to_string(bytes.size()) + " bytes, FNV-1a " + hash + "\n";
        table += "    {" + sym + ", " + std::to_string(bytes.size()) + "},\n";
        names += "    \"" + tracks[i].stem().string() + "\",\n";
    }
    std::string src =
        "// Generated by tools/sound (the music sequencer); do not edit. The music tracks in\n"
        "// track order, embedded from the rendered files.\n"
        "#include \"client/src/match/audio/sound_data.hpp\"\n\n"
        "__asm__(\n    \".pushsection .rodata.dunavrel_music,\\\"a\\\",@progbits\\n\"\n" +
        asm_text + "    \".popsection\\n\");\n\n" + decls +
        "\nnamespace dunavrel_client::audio::sound_data {\nnamespace {\n\n" + table + "};\n" +
        names +
        "};\n\n}  // namespace\n\n"
        "std::span<const Stream> music() { return MUSIC; }\n"
        "std::span<const char* const> music_files() { return MUSIC_FILES; }\n\n"
        "}  // namespace dunavrel_client::audio::sound_data\n";
    if (!write_file(out, src)) {
        std::fprintf(stderr, "dunavrel_music: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Tails dying away into subnormal numbers would slow the filters many times over; they
    // count as silence.
    _mm_setcsr(_mm_getcsr() | 0x8040);
    // A track's parts and mixes are buffers of tens of megabytes, made and dropped one after
    // another: kept in the heap once freed, they are used again without the system clearing
    // fresh pages for each.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "render")
        return render(fs::path(args[1]), args[2], fs::path(args[3]));
    if (args.size() >= 2 && args[0] == "report") {
        std::vector<fs::path> tracks(args.begin() + 2, args.end());
        return music::report(fs::path(args[1]), tracks);
    }
    if (args.size() >= 2 && args[0] == "embed") {
        std::vector<fs::path> tracks(args.begin() + 2, args.end());
        return embed(fs::path(args[1]), tracks);
    }
    std::fprintf(stderr,
                 "usage: dunavrel_music render <soundfont.sf2> <file name> <out.ogg>\n"
                 "       dunavrel_music embed <out.cpp> <track.ogg>...\n"
                 "       dunavrel_music report <sheet.png> <track.ogg>...\n");
    return 2;
}
