// The sound synthesizer: renders every short sound of the game as Ogg Vorbis into a folder,
// writes the C++ source that embeds them in the client and the header that names them, and
// measures what it wrote as the game decodes it (the report, "sound_report.txt" beside them).
//   dunavrel_sound_synth <output folder>
//   dunavrel_sound_synth report <folder of sounds made before>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sound/src/ids.hpp"
#include "tools/sound/src/ogg_writer.hpp"
#include "tools/sound/src/report.hpp"
#include "tools/sound/src/tables.hpp"
#include "tools/sound/src/voices.hpp"

namespace {

namespace fs = std::filesystem;
using dunavrel_sound::Buffer;

struct Table {
    const char* folder;
    const char* array;
    dunavrel_sound::Family family;
    std::vector<std::vector<uint8_t>> streams;
    std::vector<std::string> stems;
};

const float PEAK_LIMIT = std::pow(10.0f, dunavrel_sound::PEAK_LIMIT_DBFS / 20.0f) * 0.999f;

std::vector<float> mono_of(const dunavrel_sound::Decoded& d) {
    std::vector<float> out;
    const auto ch = static_cast<size_t>(std::max(d.channels, 1));
    for (size_t i = 0; i + ch <= d.interleaved.size(); i += ch) out.push_back(d.interleaved[i]);
    return out;
}

// The report on the streams as decoded: printed in short, written in full beside them.
bool write_report(const fs::path& root, const std::vector<dunavrel_sound::Clip>& clips);

std::string zero_pad(size_t n, int width) {
    std::string s = std::to_string(n);
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return s;
}

bool write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

void add(Table& t, const fs::path& root, const std::string& stem, const Buffer& sound, bool& ok) {
    // The encoder's ripple can rise above the limited peaks: measured on the decoded stream,
    // the sound is limited lower and encoded again until it keeps the limit.
    // The loudness stays where the design set it.
    Buffer b = sound;
    auto bytes = dunavrel_sound::encode_vorbis(b, 1, dunavrel_sound::RATE, 0.3f);
    const float loudness = dunavrel_sound::loudness_db(b, dunavrel_sound::RATE);
    float ceiling = PEAK_LIMIT;
    for (int pass = 0; pass < 6; ++pass) {
        const float peak = dunavrel_sound::decoded_peak(bytes);
        if (peak <= PEAK_LIMIT) break;
        ceiling *= PEAK_LIMIT / peak * 0.98f;
        b = sound;
        dunavrel_sound::limit(b, ceiling);
        dunavrel_sound::level(b, loudness, ceiling);
        bytes = dunavrel_sound::encode_vorbis(b, 1, dunavrel_sound::RATE, 0.3f);
    }
    ok = write_file(root / t.folder / (stem + ".ogg"), std::string(bytes.begin(), bytes.end())) &&
         ok;
    t.streams.push_back(std::move(bytes));
    t.stems.push_back(stem);
}

bool write_report(const fs::path& root, const std::vector<dunavrel_sound::Clip>& clips) {
    const dunavrel_sound::Report r = dunavrel_sound::measure_clips(clips);
    // In short: the unindented lines (the summaries) and the faults.
    std::string shown;
    bool in_faults = false;
    for (size_t at = 0; at < r.text.size();) {
        const size_t end = std::min(r.text.find('\n', at), r.text.size());
        const std::string_view line(r.text.data() + at, end - at);
        if (line.ends_with("faults:")) in_faults = true;
        if (!line.empty() && (line[0] != ' ' || in_faults)) {
            shown += line;
            shown += '\n';
        }
        at = end + 1;
    }
    std::fputs(shown.c_str(), stdout);
    std::printf("The full report: %s\n", (root / "sound_report.txt").c_str());
    return write_file(root / "sound_report.txt", r.text) &&
           write_file(root / "sound_likeness.csv", "family,a,b,likeness\n" + r.likeness_table);
}

// Measures the sounds a run wrote into `root` (to compare a change against them).
int report_on(const fs::path& root, const std::vector<Table>& tables) {
    std::vector<dunavrel_sound::Clip> clips;
    for (const Table& t : tables) {
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(root / t.folder, ec))
            if (e.path().extension() == ".ogg") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            std::ifstream in(f, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            const auto d = dunavrel_sound::decode_vorbis(bytes);
            if (!d) {
                std::fprintf(stderr, "dunavrel_sound_synth: cannot decode %s\n", f.c_str());
                return 1;
            }
            clips.push_back({f.stem().string(), t.family, mono_of(*d)});
        }
    }
    return write_report(root, clips) ? 0 : 1;
}

// Each stream as one string literal of escaped bytes, split over lines.
std::string source(const std::vector<Table>& tables) {
    std::string out =
        "// Generated by tools/sound (the sound synthesizer); do not edit.\n"
        "#include \"client/src/match/audio/sound_data.hpp\"\n\n"
        "namespace dunavrel_client::audio::sound_data {\nnamespace {\n\n";
    static const char* HEX = "0123456789abcdef";
    for (const Table& t : tables) {
        for (size_t i = 0; i < t.streams.size(); ++i) {
            out +=
                "constexpr char " + std::string(t.array) + "_" + std::to_string(i) + "[] =\n    \"";
            const auto& s = t.streams[i];
            for (size_t j = 0; j < s.size(); ++j) {
                out += "\\x";
                out += HEX[s[j] >> 4];
                out += HEX[s[j] & 15];
                if (j % 32 == 31 && j + 1 < s.size()) out += "\"\n    \"";
            }
            out += "\";\n";
        }
        out += "\nconstexpr Stream " + std::string(t.array) + "[] = {\n";
        for (size_t i = 0; i < t.streams.size(); ++i)
            out += "    {" + std::string(t.array) + "_" + std::to_string(i) + ", " +
                   std::to_string(t.streams[i].size()) + "},\n";
        out += "};\n\n";
    }
    out += "}  // namespace\n\n";
    const char* getters[] = {"sfx", "voices", "emotes", "synth"};
    for (size_t i = 0; i < tables.size(); ++i)
        out += "std::span<const Stream> " + std::string(getters[i]) + "() { return " +
               tables[i].array + "; }\n";
    out += "\n}  // namespace dunavrel_client::audio::sound_data\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const bool reporting = argc == 3 && std::string_view(argv[1]) == "report";
    if (argc != 2 && !reporting) {
        std::fprintf(stderr, "usage: %s <output folder> | report <folder>\n", argv[0]);
        return 2;
    }
    using dunavrel_sound::Family;
    const fs::path root = argv[argc - 1];
    std::vector<Table> tables = {{"sfx", "SFX", Family::Effects, {}, {}},
                                 {"voices", "VOICES", Family::Voices, {}, {}},
                                 {"emotes", "EMOTES", Family::Emotes, {}, {}},
                                 {"synth", "SYNTH", Family::Synth, {}, {}}};
    if (reporting) return report_on(root, tables);
    std::error_code ec;
    for (const Table& t : tables) fs::create_directories(root / t.folder, ec);
    bool ok = !ec;

    const auto sfx = dunavrel_sound::sfx_designs();
    for (size_t i = 0; i < sfx.size(); ++i)
        add(tables[0], root, zero_pad(i, 3) + "_" + sfx[i].name,
            dunavrel_sound::render(sfx[i], 100 + i, dunavrel_sound::Family::Effects,
                                   dunavrel_sound::heard_most_often(sfx[i].name)
                                       ? dunavrel_sound::OFTEN_HEARD_BOOST_DB
                                       : 0.0f),
            ok);
    for (int race = 0; race < dunavrel_sound::RACES; ++race)
        for (int line = 0; line < dunavrel_sound::LINES; ++line)
            add(tables[1], root, dunavrel_sound::voice_name(race, line),
                dunavrel_sound::render_voice(race, line), ok);
    const auto emotes = dunavrel_sound::emote_designs();
    for (size_t i = 0; i < emotes.size(); ++i)
        add(tables[2], root, emotes[i].name,
            dunavrel_sound::render(emotes[i], 300 + i, dunavrel_sound::Family::Emotes), ok);
    const auto synth = dunavrel_sound::synth_designs();
    for (size_t i = 0; i < synth.size(); ++i)
        add(tables[3], root, synth[i].name,
            dunavrel_sound::render(synth[i], 400 + i, dunavrel_sound::Family::Synth), ok);

    std::vector<dunavrel_sound::Clip> clips;
    for (const Table& t : tables)
        for (size_t i = 0; i < t.streams.size(); ++i) {
            const auto d = dunavrel_sound::decode_vorbis(t.streams[i]);
            clips.push_back({t.stems[i], t.family, d ? mono_of(*d) : std::vector<float>{}});
        }
    ok = write_report(root, clips) && ok;
    ok = write_file(root / "sound_data.cpp", source(tables)) && ok;
    ok = write_file(root / "sound_ids.hpp", dunavrel_sound::ids_header()) && ok;
    if (!ok) {
        std::fprintf(stderr, "dunavrel_sound_synth: cannot write into %s\n", root.c_str());
        return 1;
    }
    return 0;
}
