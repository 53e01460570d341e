// The bounded reader of the compact binary form: a position and an end over borrowed bytes,
// and a sticky failure. After the first failure every read gives 0 (or empty) and moves
// nothing, so a decoder may read a whole record and test once; the error keeps its offset.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/src/wire/decode_error.hpp"

namespace dunavrel_protocol {

// The largest frame the link takes from the server, and so the largest input any decoder
// assumes; a state patch's target is held to it too.
inline constexpr size_t FRAME_BYTES_MAX = 262'144;

// The decoded storage one decoding may make, in bytes: three times its input, plus a little for
// the fixed records of a short one. The lists of a decoded value draw on it element by element,
// so a hostile input cannot make a decoding cost much more than the input itself.
inline constexpr size_t DECODE_STORAGE_SLACK = 64 * 1024;
[[nodiscard]] constexpr size_t decode_storage_budget(size_t input_bytes) {
    return 3 * input_bytes + DECODE_STORAGE_SLACK;
}

class WireReader {
  public:
    explicit WireReader(std::span<const uint8_t> bytes)
        : bytes_(bytes), storage_left_(decode_storage_budget(bytes.size())) {}

    [[nodiscard]] size_t position() const { return pos_; }
    [[nodiscard]] size_t end() const { return bytes_.size(); }
    [[nodiscard]] size_t remaining() const { return bytes_.size() - pos_; }
    [[nodiscard]] bool failed() const { return error_.has_value(); }
    [[nodiscard]] const std::optional<DecodeError>& error() const { return error_; }

    // Records the failure unless an earlier one stands.
    [[gnu::always_inline]] void fail(DecodeErrorKind kind, size_t offset) {
        if (!error_) error_ = DecodeError{kind, offset};
    }

    // The next byte without taking it; -1 at the end or after a failure.
    [[nodiscard]] int peek() const { return pos_ < bytes_.size() && !failed() ? bytes_[pos_] : -1; }
    // The bytes not read yet (none after a failure), for a decoder that takes a run of small
    // values straight from them; `skip` then moves past the bytes it took.
    [[nodiscard]] std::span<const uint8_t> unread() const {
        return failed() ? std::span<const uint8_t>{} : bytes_.subspan(pos_);
    }
    void skip(size_t n) { pos_ += std::min(n, remaining()); }
    // Takes the next bytes when they are these.
    bool same_bytes(std::span<const uint8_t> expected) {
        if (failed() || bytes_.size() - pos_ < expected.size()) return false;
        if (!std::equal(expected.begin(), expected.end(), bytes_.begin() + pos_)) return false;
        pos_ += expected.size();
        return true;
    }
    // Takes the next `N` bytes when they are all 0.
    template <size_t N>
    bool take_zeros() {
        static constexpr std::array<uint8_t, N> ZEROS{};
        if (failed() || bytes_.size() - pos_ < N) return false;
        if (std::memcmp(bytes_.data() + pos_, ZEROS.data(), N) != 0) return false;
        pos_ += N;
        return true;
    }

    // Decoded storage still to be drawn; drawing past it fails as an invalid value at `at`.
    [[nodiscard]] size_t storage_left() const { return storage_left_; }
    bool draw_storage(size_t bytes, size_t at) {
        if (bytes <= storage_left_) {
            storage_left_ -= bytes;
            return true;
        }
        fail(DecodeErrorKind::InvalidValue, at);
        return false;
    }

    // Every value is read in line, always: a record read in line then keeps the whole cursor in
    // registers. Only a varint longer than one byte goes out of line, worked out from the bytes.
    [[gnu::always_inline]] uint8_t read_u8() {
        if (pos_ < bytes_.size() && !failed()) return bytes_[pos_++];
        return read_u8_slow();
    }
    [[gnu::always_inline]] bool read_bool() {
        if (pos_ < bytes_.size() && bytes_[pos_] <= 1 && !failed()) return bytes_[pos_++] == 1;
        return read_tag_slow(DecodeErrorKind::BadBool);
    }
    [[gnu::always_inline]] uint16_t read_u16() { return static_cast<uint16_t>(read_varint(3, 3)); }
    [[gnu::always_inline]] uint32_t read_u32() { return static_cast<uint32_t>(read_varint(5, 15)); }
    [[gnu::always_inline]] uint64_t read_u64() { return read_varint(10, 1); }
    int16_t read_i16();
    int32_t read_i32();
    int64_t read_i64();
    float read_f32();
    // Every length and count of the form: a 64-bit varint.
    uint64_t read_count() { return read_u64(); }
    // An optional value's tag: true when the value follows.
    [[gnu::always_inline]] bool read_option() {
        if (pos_ < bytes_.size() && bytes_[pos_] <= 1 && !failed()) return bytes_[pos_++] == 1;
        return read_tag_slow(DecodeErrorKind::BadOption);
    }
    // An enumeration's variant index (a u32 varint); an index at or above `variants` is an
    // invalid value and reads as 0.
    [[gnu::always_inline]] uint32_t read_index(uint32_t variants) {
        if (pos_ < bytes_.size() && bytes_[pos_] < variants && bytes_[pos_] < 0x80 && !failed())
            return bytes_[pos_++];
        return read_index_slow(variants);
    }
    std::string read_text();
    std::vector<uint8_t> read_byte_string();
    std::array<uint8_t, 16> read_array16();

  private:
    // Unsigned LEB128 of at most `max_bytes` bytes whose last allowed byte is at most `last_max`.
    [[gnu::always_inline]] uint64_t read_varint(int max_bytes, uint8_t last_max) {
        if (pos_ < bytes_.size() && bytes_[pos_] < 0x80 && !failed()) return bytes_[pos_++];
        // Two bytes (a position, a clock) in line too: every form allows three at least, so
        // the second byte is never the last allowed one, whose top bits are bounded.
        if (bytes_.size() - pos_ >= 2 && bytes_[pos_ + 1] < 0x80 && !failed()) {
            const uint64_t value = (bytes_[pos_] & 0x7Fu) | uint64_t{bytes_[pos_ + 1]} << 7;
            pos_ += 2;
            return value;
        }
        if (failed()) return 0;
        const Varint v = varint_at(bytes_, pos_, max_bytes, last_max);
        pos_ = v.next;
        if (v.error) {
            fail(v.error->kind, v.error->offset);
            return 0;
        }
        return v.value;
    }
    // A longer varint, or one at the end, read from the bytes alone: the reader itself is never
    // handed out of line, so a record read in line keeps its cursor in registers.
    struct Varint {
        uint64_t value = 0;
        size_t next = 0;  // the position after it
        std::optional<DecodeError> error;
    };
    [[nodiscard]] static Varint varint_at(std::span<const uint8_t> bytes, size_t pos, int max_bytes,
                                          uint8_t last_max);
    [[gnu::always_inline]] uint8_t read_u8_slow() {
        if (!failed()) fail(DecodeErrorKind::EndOfInput, bytes_.size());
        return 0;
    }
    // A bool or an option tag that is not a plain 0 or 1 in the input.
    [[gnu::always_inline]] bool read_tag_slow(DecodeErrorKind bad) {
        if (failed()) return false;
        if (pos_ >= bytes_.size()) {
            fail(DecodeErrorKind::EndOfInput, bytes_.size());
            return false;
        }
        fail(bad, pos_++);
        return false;
    }
    [[gnu::always_inline]] uint32_t read_index_slow(uint32_t variants) {
        const size_t at = pos_;
        const uint32_t index = read_u32();
        if (failed()) return 0;
        if (index >= variants) {
            fail(DecodeErrorKind::InvalidValue, at);
            return 0;
        }
        return index;
    }

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    size_t storage_left_ = 0;
    std::optional<DecodeError> error_;
};

// Zigzag maps of the signed integers.
[[nodiscard]] constexpr int64_t unzigzag(uint64_t v) {
    return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
}
[[nodiscard]] constexpr uint64_t zigzag(int64_t n) {
    return (static_cast<uint64_t>(n) << 1) ^ static_cast<uint64_t>(n >> 63);
}

[[gnu::always_inline]] inline int16_t WireReader::read_i16() {
    return static_cast<int16_t>(unzigzag(read_u16()));
}
[[gnu::always_inline]] inline int32_t WireReader::read_i32() {
    return static_cast<int32_t>(unzigzag(read_u32()));
}
[[gnu::always_inline]] inline int64_t WireReader::read_i64() {
    return unzigzag(read_u64());
}

// Elements a list reserves before any is read: none when the count exceeds the bytes left
// (every element takes at least one byte), otherwise at most 1 MiB of elements.
inline constexpr size_t LIST_RESERVE_BYTES = 1u << 20;
[[nodiscard]] constexpr size_t list_reservation(uint64_t count, size_t bytes_left,
                                                size_t element_size) {
    if (count > bytes_left) return 0;
    const size_t cap = LIST_RESERVE_BYTES / element_size;
    return count < cap ? static_cast<size_t>(count) : cap;
}

// Reads `count` elements with `read_one(reader) -> T` into `out`, reserved by the rule above;
// stops at the first failure (the caller tests the reader). A count past the bytes left fails
// at once (every element takes at least one byte), and the whole list is drawn from the
// reader's storage before anything is reserved: a list it cannot pay for is an invalid value
// where its elements begin. `out` is cleared first and keeps its capacity.
template <class T>
bool pay_for_list(WireReader& r, uint64_t count) {
    if (r.failed()) return false;
    if (count > r.remaining()) {
        r.fail(DecodeErrorKind::EndOfInput, r.end());
        return false;
    }
    if (count > r.storage_left() / sizeof(T)) {
        r.fail(DecodeErrorKind::InvalidValue, r.position());
        return false;
    }
    return r.draw_storage(static_cast<size_t>(count) * sizeof(T), r.position());
}

// The list read above for a trivially copyable T, each element value-initialised in its place
// and read there by `read_into(reader, T&)`: no element is built aside and copied in.
template <class T, class ReadInto>
void read_list_in_place(WireReader& r, uint64_t count, ReadInto read_into, std::vector<T>& out) {
    static_assert(std::is_trivially_copyable_v<T>);
    out.clear();
    if (!pay_for_list<T>(r, count)) return;
    // Paid for above, so it may be made at its length and filled in place.
    out.resize(static_cast<size_t>(count));
    for (T& value : out) {
        read_into(r, value);
        if (r.failed()) break;
    }
    if (r.failed()) out.clear();
}

// The list read above with `read_one(reader) -> T`.
template <class T, class ReadOne>
void read_list_into(WireReader& r, uint64_t count, ReadOne read_one, std::vector<T>& out) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        read_list_in_place(r, count, [&](WireReader& in, T& value) { value = read_one(in); }, out);
    } else {
        out.clear();
        if (!pay_for_list<T>(r, count)) return;
        out.reserve(list_reservation(count, r.remaining(), sizeof(T)));
        for (uint64_t i = 0; i < count && !r.failed(); ++i) {
            T value = read_one(r);
            if (r.failed()) break;
            out.push_back(std::move(value));
        }
        if (r.failed()) out.clear();
    }
}

// How many elements a quick decoder made, and from how many bytes.
struct QuickRun {
    size_t values = 0;
    size_t bytes = 0;
};

// The same for a trivially copyable T whose commonest forms `quick(bytes, values) -> QuickRun`
// decodes straight from the unread bytes: as many of the first values as it can, each of them
// value-initialised beforehand; the element it stops at is read by `read_one`. A grid's
// thousands of plain cells cost a few instructions each.
template <class T, class Quick, class ReadOne>
void read_list_quick_into(WireReader& r, uint64_t count, Quick quick, ReadOne read_one,
                          std::vector<T>& out) {
    static_assert(std::is_trivially_copyable_v<T>);
    out.clear();
    if (!pay_for_list<T>(r, count)) return;
    out.resize(static_cast<size_t>(count));
    const std::span<T> values(out);
    for (size_t i = 0; i < values.size();) {
        const QuickRun run = quick(r.unread(), values.subspan(i));
        r.skip(run.bytes);
        i += run.values;
        if (i == values.size()) break;
        values[i] = read_one(r);
        if (r.failed()) break;
        ++i;
    }
    if (r.failed()) out.clear();
}

// The same into a fresh list.
template <class T, class ReadOne>
std::vector<T> read_list(WireReader& r, uint64_t count, ReadOne read_one) {
    std::vector<T> out;
    read_list_into(r, count, read_one, out);
    return out;
}

}  // namespace dunavrel_protocol
