// The cave texture generator: paints the texture and writes it as a lossless WebP file and as
// a C++ source that embeds the file's bytes. Usage: cave_gen OUT.webp OUT.cpp
#include <webp/encode.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/cave/cave_art.hpp"

namespace {

// Paints the cave texture once, encodes it in memory as lossless WebP, and writes the same encoded
// bytes twice: raw, and as the numbers of a C++ array. Size and seed are constants, so each run
// asks the painter for the same picture.
constexpr uint32_t SIDE = 1024;
constexpr uint64_t SEED = 0x0D0A7E1C4AE5ull;

bool write_bytes(const char* path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    // A failed open leaves the stream in a failed state and this write does nothing, so the one
    // test below covers both.
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool write_source(const char* path, const std::vector<uint8_t>& bytes) {
    std::string text =
        "// Made by tools/cave at build time: the cave texture as a lossless WebP file.\n"
        "#include \"client/src/base/assets/cave_texture.hpp\"\n\n"
        "namespace dunavrel_client::assets::cave_texture {\n"
        "namespace {\n"
        "const uint8_t WEBP[] = {\n";
    // The longest cell is "255," with its ending zero, five bytes in all.
    char cell[8];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(cell, sizeof cell, "%u,", bytes[i]);
        text += cell;
        // Breaks the line after 24 values: at i = 23, 47, 71.
        if (i % 24 == 23) text += '\n';
    }
    text +=
        "\n};\n"
        "}  // namespace\n\n"
        "std::span<const uint8_t> webp_bytes() { return WEBP; }\n\n"
        "}  // namespace dunavrel_client::assets::cave_texture\n";
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: cave_gen OUT.webp OUT.cpp\n");
        return 2;
    }
    const std::vector<uint8_t> pixels = dunavrel_tools::cave::paint_cave(SIDE, SEED);
    uint8_t* encoded = nullptr;
    // The stride is in bytes: 1024 pixels of 4 bytes make rows of 4096.
    const size_t size = WebPEncodeLosslessRGBA(pixels.data(), SIDE, SIDE, SIDE * 4, &encoded);
    // The encoder reports failure as size 0. Stopping here also keeps an empty array out of the
    // source.
    if (size == 0) {
        std::fprintf(stderr, "cave_gen: WebP encoding failed\n");
        return 1;
    }
    // Copied first, because the encoder's buffer must go back through WebPFree.
    const std::vector<uint8_t> webp(encoded, encoded + size);
    WebPFree(encoded);
    if (!write_bytes(argv[1], webp) || !write_source(argv[2], webp)) {
        std::fprintf(stderr, "cave_gen: cannot write the outputs\n");
        return 1;
    }
    return 0;
}
