// UTF-8 checks for text read from outside: data files and the names of their paths.
#include "core/src/data/utf8.hpp"

#include <cstdint>

#include "core/src/utf8_text.hpp"

namespace dunavrel_core::data {
namespace {

constexpr std::string_view REPLACEMENT_BYTES = "\xEF\xBF\xBD";

}  // namespace

// The decoder gives U+FFFD both for a malformed sequence and for a well-formed U+FFFD; only the
// latter spans the three bytes of its encoding.
bool is_valid_utf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t at = i;
        if (decode_utf8_at(bytes, i) == 0xFFFD && bytes.substr(at, i - at) != REPLACEMENT_BYTES) {
            return false;
        }
    }
    return true;
}

std::string lossy_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t at = i;
        if (decode_utf8_at(bytes, i) == 0xFFFD) {
            out += REPLACEMENT_BYTES;
        } else {
            out.append(bytes.substr(at, i - at));
        }
    }
    return out;
}

size_t utf8_length(std::string_view text) {
    size_t n = 0;
    for (const char c : text) {
        if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace dunavrel_core::data
