// The primitive writers of the compact binary form.
#include "protocol/src/wire/writer.hpp"

#include <bit>

namespace dunavrel_protocol {

// Appends values to bytes_ in the form WireReader takes back. Texts, byte strings and sets go out
// behind a varint count, optional values behind a 0 or 1 tag, and 16-byte arrays bare, as their
// length is fixed.
void WireWriter::write_varint(uint64_t v) {
    while (v >= 0x80) {
        // The cast keeps the low seven bits and the continuation bit: 180 gives B4, then 180 >> 7
        // leaves 01 as the last byte.
        bytes_.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(v));
}

void WireWriter::write_f32(float v) {
    const auto bits = std::bit_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

// The bytes are not checked here, while read_text refuses a text that is not valid UTF-8.
void WireWriter::write_text(std::string_view text) {
    write_count(text.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void WireWriter::write_byte_string(const std::vector<uint8_t>& bytes) {
    write_count(bytes.size());
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void WireWriter::write_array16(const std::array<uint8_t, 16>& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void WireWriter::write_opt_array16(const std::optional<std::array<uint8_t, 16>>& bytes) {
    write_option(bytes.has_value());
    if (bytes) write_array16(*bytes);
}

void WireWriter::write_opt_text(const std::optional<std::string>& text) {
    write_option(text.has_value());
    if (text) write_text(*text);
}

void WireWriter::write_text_set(const std::set<std::string>& texts) {
    write_count(texts.size());
    for (const std::string& t : texts) write_text(t);
}

}  // namespace dunavrel_protocol
