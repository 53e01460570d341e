// The growable writer of the compact binary form: shortest varints, zigzag, raw bytes, texts,
// counts, tags and the small composites the messages use. Writing cannot fail.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/src/wire/reader.hpp"

namespace dunavrel_protocol {

class WireWriter {
  public:
    [[nodiscard]] const std::vector<uint8_t>& bytes() const { return bytes_; }
    [[nodiscard]] std::vector<uint8_t> take() { return std::move(bytes_); }

    void write_u8(uint8_t v) { bytes_.push_back(v); }
    void write_bool(bool v) { bytes_.push_back(v ? 1 : 0); }
    // Unsigned LEB128 in its shortest form; serves u16, u32 and u64.
    void write_varint(uint64_t v);
    void write_i32(int32_t v) { write_varint(zigzag(v)); }
    void write_i64(int64_t v) { write_varint(zigzag(v)); }
    void write_f32(float v);
    void write_count(uint64_t n) { write_varint(n); }
    // An enumeration's variant index.
    void write_index(uint32_t index) { write_varint(index); }
    // An optional value's tag.
    void write_option(bool present) { write_u8(present ? 1 : 0); }
    void write_text(std::string_view text);
    void write_byte_string(const std::vector<uint8_t>& bytes);
    void write_array16(const std::array<uint8_t, 16>& bytes);
    void write_opt_array16(const std::optional<std::array<uint8_t, 16>>& bytes);
    void write_opt_text(const std::optional<std::string>& text);
    // The count, then the texts in ascending byte order (the set's own order).
    void write_text_set(const std::set<std::string>& texts);

  private:
    std::vector<uint8_t> bytes_;
};

}  // namespace dunavrel_protocol
