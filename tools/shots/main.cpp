// The pictures' checks for the scripts:
//   dunavrel_shots compare COMMITTED RETAKEN   exit 0 when the two are the same within the
//                                              tolerance, 1 when they differ, 2 on a bad file
//   dunavrel_shots sheet OUT COLUMNS SCALE FRAME...   the frames side by side as OUT
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tools/shots/shots.hpp"

namespace {

// Turns the picture functions into exit codes a script can branch on. The command is chosen by its
// name together with its argument count, and a call that fits neither form gets the usage text and
// 2. Both commands load through read_picture, which prints its own error, so a caller that gets
// nothing back just returns 2. Measurements go to stdout and errors to stderr.
std::optional<dunavrel_shots::Image> read_picture(const char* path) {
    std::ifstream in(path, std::ios::binary);
    // A path that cannot be opened gives an empty vector here, so it is left to decode_png to
    // refuse it.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    auto image = dunavrel_engine::render::decode_png(bytes);
    if (!image) {
        std::fprintf(stderr, "%s: %s\n", path, image.error().message.c_str());
        return std::nullopt;
    }
    return std::move(*image);
}

// A whole decimal argument that fits 32 bits; none for anything else.
std::optional<std::uint32_t> count_argument(const char* text) {
    std::uint32_t value = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    // The whole text must be consumed: "12x" stops early and "4294967296" is out of range, so both
    // give none. "0" passes, and frame_sheet answers it with an empty image.
    if (ec != std::errc{} || ptr != end || ptr == text) return std::nullopt;
    return value;
}

int usage() {
    std::fprintf(stderr,
                 "usage: dunavrel_shots compare COMMITTED RETAKEN\n"
                 "       dunavrel_shots sheet OUT COLUMNS SCALE FRAME...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    if (command == "compare" && argc == 4) {
        // Both files are read before either is checked, so two bad ones each get their message.
        const auto a = read_picture(argv[2]);
        const auto b = read_picture(argv[3]);
        if (!a || !b) return 2;
        const auto d = dunavrel_shots::compare_pictures(*a, *b);
        // With unequal sizes no pixel was compared and the figures are still zero, so the sizes
        // are printed instead.
        if (!d.same_size) {
            std::printf("%ux%u against %ux%u\n", a->width, a->height, b->width, b->height);
            return 1;
        }
        std::printf("%.2f%% of the pixels changed, mean difference %.2f\n", d.changed_share * 100.0,
                    d.mean_delta);
        return dunavrel_shots::within_tolerance(d) ? 0 : 1;
    }
    if (command == "sheet" && argc >= 6) {
        const auto columns = count_argument(argv[3]);
        const auto scale = count_argument(argv[4]);
        if (!columns || !scale) return usage();
        std::vector<dunavrel_shots::Image> frames;
        // One unreadable frame ends the command before OUT is written.
        for (int i = 5; i < argc; ++i) {
            auto frame = read_picture(argv[i]);
            if (!frame) return 2;
            frames.push_back(std::move(*frame));
        }
        const auto sheet = dunavrel_shots::frame_sheet(frames, *columns, *scale);
        const auto written =
            dunavrel_engine::render::write_png(argv[2], sheet.width, sheet.height, sheet.data);
        if (!written) {
            std::fprintf(stderr, "%s: %s\n", written.error().path.c_str(),
                         written.error().reason.c_str());
            return 2;
        }
        return 0;
    }
    return usage();
}
