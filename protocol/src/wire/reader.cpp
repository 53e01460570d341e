// The bounded reader: varints with their length limits, zigzag, tags, indexes and texts.
#include "protocol/src/wire/reader.hpp"

#include <bit>
#include <cstring>
#include <string_view>

#include "core/src/state/utf8.hpp"

namespace dunavrel_protocol {

// Decodes the values the header leaves out of line. varint_at works on the bytes alone and hands
// back a value, the next position and an error, which read_varint then applies to the reader. The
// other methods move pos_ themselves and lean on the sticky failure, testing failed() after their
// reads.
WireReader::Varint WireReader::varint_at(std::span<const uint8_t> bytes, size_t pos, int max_bytes,
                                         uint8_t last_max) {
    Varint out;
    for (int i = 0; i < max_bytes; ++i) {
        if (pos >= bytes.size()) {
            out.next = pos;
            out.error = DecodeError{DecodeErrorKind::EndOfInput, bytes.size()};
            return out;
        }
        const size_t at = pos;
        const uint8_t b = bytes[pos++];
        out.next = pos;
        // The width limit is held here: a u16 has three bytes with the last at most 3, so FF FF 03
        // is 65535 and FF FF 04 is refused at the 04. A continuation bit makes the byte 0x80 or
        // more, above the limits passed (3, 15 and 1).
        if (i == max_bytes - 1) {
            // The last allowed byte carries the top bits and no continuation.
            if (b > last_max) {
                out.error = DecodeError{DecodeErrorKind::BadVarint, at};
                return out;
            }
            out.value |= static_cast<uint64_t>(b) << (7 * i);
            return out;
        }
        out.value |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) return out;
    }
    return out;
}

float WireReader::read_f32() {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(read_u8()) << (8 * i);
    return failed() ? 0.0f : std::bit_cast<float>(bits);
}

std::vector<uint8_t> WireReader::read_byte_string() {
    const uint64_t length = read_count();
    if (failed()) return {};
    // Refused before anything is reserved or copied.
    if (length > remaining()) {
        fail(DecodeErrorKind::EndOfInput, bytes_.size());
        return {};
    }
    // The cast loses nothing and pos_ + n stays within the input, since length is at most
    // remaining().
    const auto n = static_cast<size_t>(length);
    if (!draw_storage(n, pos_)) return {};
    std::vector<uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                             bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return out;
}

std::string WireReader::read_text() {
    const uint64_t length = read_count();
    if (failed()) return {};
    if (length > remaining()) {
        fail(DecodeErrorKind::EndOfInput, bytes_.size());
        return {};
    }
    const auto n = static_cast<size_t>(length);
    if (!draw_storage(n, pos_)) return {};
    const std::string_view view(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    if (!dunavrel_core::is_valid_utf8(view)) {
        // pos_ has not moved past the length yet, so the error names the text's first byte.
        fail(DecodeErrorKind::BadUtf8, pos_);
        return {};
    }
    pos_ += n;
    return std::string(view);
}

std::array<uint8_t, 16> WireReader::read_array16() {
    std::array<uint8_t, 16> out{};
    for (uint8_t& b : out) b = read_u8();
    // Bytes read before the input ended are dropped, so a failure gives sixteen zeros.
    if (failed()) out = {};
    return out;
}

}  // namespace dunavrel_protocol
