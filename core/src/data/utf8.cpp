// UTF-8 checks for text read from outside: data files and the names of their paths.
#include "core/src/data/utf8.hpp"

#include <cstdint>

namespace dunavrel_core::data {
namespace {

// Length of the well-formed sequence starting at `at`, or 0 when it is ill-formed; `bad_len` is
// then the length of the maximal ill-formed prefix, which becomes one U+FFFD.
size_t sequence_length(std::string_view s, size_t at, size_t& bad_len) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    const uint8_t lead = byte(at);
    bad_len = 1;
    if (lead < 0x80) return 1;
    size_t need = 0;
    uint8_t lo = 0x80;
    uint8_t hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        // Overlong forms and UTF-16 surrogates are refused at the second byte.
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    for (size_t k = 1; k <= need; ++k) {
        if (at + k >= s.size()) return 0;
        const uint8_t b = byte(at + k);
        const uint8_t min = k == 1 ? lo : 0x80;
        const uint8_t max = k == 1 ? hi : 0xBF;
        if (b < min || b > max) return 0;
        bad_len = k + 1;
    }
    bad_len = 1;
    return need + 1;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    size_t bad = 0;
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = sequence_length(bytes, i, bad);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string lossy_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t bad = 0;
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = sequence_length(bytes, i, bad);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            i += bad;
        } else {
            out.append(bytes.substr(i, n));
            i += n;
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
