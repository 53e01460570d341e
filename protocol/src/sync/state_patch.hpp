// The byte patch a delta carries, which turns the encoded bytes of the previous state into those
// of the new one, and the 32-bit FNV-1a hash that checks the result.
//
// A patch is the target size, then runs until the output holds that size. Every number is an
// unsigned LEB128 varint of at most 10 bytes whose tenth byte adds only its lowest bit (as bit
// 63) and has its top bit clear. An operation word holds the run length above its two low bits:
// 0 a literal (the next run-length patch bytes), 1 a copy from the base cursor, 2 a seek (a
// zigzag varint added to the cursor) and copy; 3 is refused. Literals move the cursor too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <vector>

#include "protocol/src/wire/reader.hpp"

namespace dunavrel_protocol {

inline constexpr uint64_t PATCH_TARGET_MAX = FRAME_BYTES_MAX;

enum class PatchErrorKind : uint8_t {
    EndOfPatch = 0,   // the patch ends inside a number or a literal
    BadVarint,        // a tenth varint byte with its top bit set
    TargetTooLarge,   // a target size above PATCH_TARGET_MAX
    EmptyRun,         // a run length of 0
    RunPastTarget,    // a run that would overfill the target
    BadOperation,     // operation 3
    CopyOutsideBase,  // a copy from before the base's start or past its end
    TrailingBytes,    // bytes left once the output is complete
};

struct PatchError {
    PatchErrorKind kind = PatchErrorKind::EndOfPatch;
    size_t offset = 0;  // in the patch: the byte that failed, or its length at its end
    friend bool operator==(const PatchError&, const PatchError&) = default;
};

// The patched bytes, allocated once at their target size.
[[nodiscard]] std::expected<std::vector<uint8_t>, PatchError> apply_state_patch(
    std::span<const uint8_t> base, std::span<const uint8_t> patch);
// The same into `out`, whose capacity is kept; on an error `out` holds no usable bytes.
[[nodiscard]] std::expected<void, PatchError> apply_state_patch_into(std::span<const uint8_t> base,
                                                                     std::span<const uint8_t> patch,
                                                                     std::vector<uint8_t>& out);

// FNV-1a over 32 bits, one byte at a time.
inline constexpr uint32_t FNV1A_32_OFFSET = 2'166'136'261u;
inline constexpr uint32_t FNV1A_32_PRIME = 16'777'619u;
[[nodiscard]] constexpr uint32_t fnv1a_32(std::span<const uint8_t> bytes) {
    uint32_t h = FNV1A_32_OFFSET;
    for (uint8_t b : bytes) h = (h ^ b) * FNV1A_32_PRIME;
    return h;
}

// The running FNV-1a hash of a byte string at every multiple of HASH_MARK_BYTES: `at[k]` is the
// hash of its first k * HASH_MARK_BYTES bytes, for every such length up to its size (so `at[0]`
// is the offset basis). A string that begins as another does is hashed from the last mark
// inside the bytes they share; a delta leaves most of a state's head as it was.
inline constexpr size_t HASH_MARK_BYTES = 64;
struct HashMarks {
    std::vector<uint32_t> at;  // empty: none known
};

// fnv1a_32(bytes), hashing only from the last mark of `base_marks` (the marks of `base`) inside
// the whole blocks that `bytes` and `base` share; `marks` receives the marks of `bytes`.
[[nodiscard]] uint32_t fnv1a_32_marked(std::span<const uint8_t> bytes,
                                       std::span<const uint8_t> base, const HashMarks& base_marks,
                                       HashMarks& marks);

}  // namespace dunavrel_protocol
