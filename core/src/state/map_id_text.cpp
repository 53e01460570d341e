// A custom map's identity as hexadecimal text.
#include "core/src/state/map_id_text.hpp"

namespace dunavrel_core {

namespace {

// Turns a 16-byte map id into 32 hexadecimal digits and back, taking the high half of each byte
// first both ways, so parsing written text restores the same id.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string custom_map_id_hex(const MapId& id) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (const uint8_t b : id.bytes) {
        out += HEX[b >> 4];
        out += HEX[b & 0xF];
    }
    return out;
}

std::optional<MapId> parse_custom_map_id(std::string_view text) {
    // Checked first because the loop reads text[0] to text[31] without bounds checks.
    if (text.size() != 32) return std::nullopt;
    MapId id;
    for (size_t i = 0; i < id.bytes.size(); ++i) {
        const int hi = hex_digit(text[2 * i]);
        const int lo = hex_digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For "a7", hi 10 shifts to 160 and lo 7 makes 167.
        id.bytes[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return id;
}

}  // namespace dunavrel_core
