// The bounded reader: varints with their length limits, zigzag, tags, indexes and texts.
#include "protocol/src/wire/reader.hpp"

#include <bit>
#include <cstring>
#include <string_view>

#include "core/src/state/utf8.hpp"

namespace dunavrel_protocol {

void WireReader::fail(DecodeErrorKind kind, size_t offset) {
    if (!error_) error_ = DecodeError{kind, offset};
}

uint8_t WireReader::read_u8_slow() {
    if (failed()) return 0;
    fail(DecodeErrorKind::EndOfInput, bytes_.size());
    return 0;
}

// A bool or an option tag that is not a plain 0 or 1 in the input.
bool WireReader::read_tag_slow(DecodeErrorKind bad) {
    const size_t at = pos_;
    const uint8_t b = read_u8();
    if (failed()) return false;
    if (b > 1) {
        fail(bad, at);
        return false;
    }
    return b == 1;
}

uint64_t WireReader::read_varint_slow(int max_bytes, uint8_t last_max) {
    uint64_t value = 0;
    for (int i = 0; i < max_bytes; ++i) {
        const size_t at = pos_;
        const uint8_t b = read_u8();
        if (failed()) return 0;
        if (i == max_bytes - 1) {
            // The last allowed byte carries the top bits and no continuation.
            if (b > last_max) {
                fail(DecodeErrorKind::BadVarint, at);
                return 0;
            }
            return value | static_cast<uint64_t>(b) << (7 * i);
        }
        value |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) return value;
    }
    return value;
}

float WireReader::read_f32() {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(read_u8()) << (8 * i);
    return failed() ? 0.0f : std::bit_cast<float>(bits);
}

uint32_t WireReader::read_index_slow(uint32_t variants) {
    const size_t at = pos_;
    const uint32_t index = read_u32();
    if (failed()) return 0;
    if (index >= variants) {
        fail(DecodeErrorKind::InvalidValue, at);
        return 0;
    }
    return index;
}

std::vector<uint8_t> WireReader::read_byte_string() {
    const uint64_t length = read_count();
    if (failed()) return {};
    // Refused before anything is reserved or copied.
    if (length > remaining()) {
        fail(DecodeErrorKind::EndOfInput, bytes_.size());
        return {};
    }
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
        fail(DecodeErrorKind::BadUtf8, pos_);
        return {};
    }
    pos_ += n;
    return std::string(view);
}

std::array<uint8_t, 16> WireReader::read_array16() {
    std::array<uint8_t, 16> out{};
    for (uint8_t& b : out) b = read_u8();
    if (failed()) out = {};
    return out;
}

}  // namespace dunavrel_protocol
