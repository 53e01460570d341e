// Applying a state patch: every count and run is checked before a byte is copied, so a damaged
// or hostile patch ends in an error and never reads outside the base or the patch.
#include "protocol/src/sync/state_patch.hpp"

#include <algorithm>
#include <cstring>

#include "protocol/src/wire/reader.hpp"

namespace dunavrel_protocol {

namespace {

// Rebuilds a state's bytes from a base and a patch, then hashes the result without rereading its
// unchanged head. apply_state_patch_into takes the target size and then one run after another from
// a PatchReader, whose position only moves forward, while a separate cursor walks the base. A
// failure at any step comes back as a PatchError with an offset into the patch. fnv1a_32_marked
// works on the finished bytes and relies on marks that the caller keeps paired with the base.
constexpr int PATCH_VARINT_BYTES = 10;

enum class RunKind : uint8_t { Literal = 0, Copy = 1, SeekCopy = 2, Invalid = 3 };

class PatchReader {
  public:
    explicit PatchReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] size_t position() const { return pos_; }
    [[nodiscard]] size_t remaining() const { return bytes_.size() - pos_; }
    // Needs n <= remaining(), which the caller checks first: subspan does not. The result is a
    // view into the patch, not a copy.
    [[nodiscard]] std::span<const uint8_t> take(size_t n) {
        const auto out = bytes_.subspan(pos_, n);
        pos_ += n;
        return out;
    }

    // Seven bits a byte, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
    std::expected<uint64_t, PatchError> read_varint() {
        uint64_t value = 0;
        for (int i = 0; i < PATCH_VARINT_BYTES; ++i) {
            if (pos_ >= bytes_.size()) return fail(PatchErrorKind::EndOfPatch, bytes_.size());
            const uint8_t b = bytes_[pos_];
            // Nine bytes fill bits 0 to 62, so the tenth has room for one bit.
            if (i == PATCH_VARINT_BYTES - 1) {
                if ((b & 0x80) != 0) return fail(PatchErrorKind::BadVarint, pos_);
                ++pos_;
                return value | static_cast<uint64_t>(b & 1) << 63;
            }
            ++pos_;
            value |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        return value;
    }

    static std::unexpected<PatchError> fail(PatchErrorKind kind, size_t at) {
        return std::unexpected(PatchError{kind, at});
    }

  private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

}  // namespace

std::expected<std::vector<uint8_t>, PatchError> apply_state_patch(std::span<const uint8_t> base,
                                                                  std::span<const uint8_t> patch) {
    std::vector<uint8_t> out;
    if (auto done = apply_state_patch_into(base, patch, out); !done)
        return std::unexpected(done.error());
    return out;
}

std::expected<void, PatchError> apply_state_patch_into(std::span<const uint8_t> base,
                                                       std::span<const uint8_t> patch,
                                                       std::vector<uint8_t>& out) {
    PatchReader r(patch);
    const size_t size_at = r.position();
    auto target = r.read_varint();
    if (!target) return std::unexpected(target.error());
    // Checked before the reserve below, so a damaged size cannot ask for a huge allocation.
    if (*target > PATCH_TARGET_MAX)
        return PatchReader::fail(PatchErrorKind::TargetTooLarge, size_at);

    // `out` must not be the storage behind `base` or `patch`, since both are still read while it
    // fills.
    out.clear();
    out.reserve(static_cast<size_t>(*target));
    // Signed and wide: a seek may take the cursor below 0, which only a copy refuses.
    int64_t cursor = 0;
    // Ends because empty runs are refused, so each pass adds at least one byte.
    while (out.size() < *target) {
        const size_t op_at = r.position();
        auto op = r.read_varint();
        if (!op) return std::unexpected(op.error());
        // An operation word of 22 is run 5, kind 2 (SeekCopy).
        const uint64_t run = *op >> 2;
        const auto kind = static_cast<RunKind>(*op & 3);
        if (kind == RunKind::Invalid) return PatchReader::fail(PatchErrorKind::BadOperation, op_at);
        if (run == 0) return PatchReader::fail(PatchErrorKind::EmptyRun, op_at);
        // Subtracting cannot wrap here, while out.size() + run could.
        if (run > *target - out.size())
            return PatchReader::fail(PatchErrorKind::RunPastTarget, op_at);
        // Within the target size, so within PATCH_TARGET_MAX: every sum below stays in range.
        const auto n = static_cast<int64_t>(run);
        if (kind == RunKind::Literal) {
            if (run > r.remaining())
                return PatchReader::fail(PatchErrorKind::EndOfPatch, patch.size());
            const auto bytes = r.take(static_cast<size_t>(run));
            out.insert(out.end(), bytes.begin(), bytes.end());
            // A replaced stretch of equal length thus needs no seek: copy 40, literal 4, copy 56
            // takes the cursor to 40, 44 and 100.
            cursor += n;
            continue;
        }
        if (kind == RunKind::SeekCopy) {
            auto seek = r.read_varint();
            if (!seek) return std::unexpected(seek.error());
            const int64_t by = unzigzag(*seek);
            if (__builtin_add_overflow(cursor, by, &cursor))
                return PatchReader::fail(PatchErrorKind::CopyOutsideBase, op_at);
        }
        // With a base of 10 bytes and n = 4, cursor 6 is the last one accepted. A base shorter
        // than n makes the right side negative, which refuses every cursor.
        if (cursor < 0 || cursor > static_cast<int64_t>(base.size()) - n)
            return PatchReader::fail(PatchErrorKind::CopyOutsideBase, op_at);
        const auto from = base.begin() + cursor;
        out.insert(out.end(), from, from + n);
        cursor += n;
    }
    if (r.remaining() != 0) return PatchReader::fail(PatchErrorKind::TrailingBytes, r.position());
    return {};
}

// If two 200-byte strings first differ at byte 130, blocks 0 and 1 match, so hashing resumes at
// byte 128 from at[2]; a mark is added at 192 and the last 8 bytes get none.
uint32_t fnv1a_32_marked(std::span<const uint8_t> bytes, std::span<const uint8_t> base,
                         const HashMarks& base_marks, HashMarks& marks) {
    // The whole blocks both begin with, as far as the base's marks reach.
    const size_t shared_max = std::min(bytes.size(), base.size()) / HASH_MARK_BYTES;
    // at[0] covers no bytes, so the marks reach one block fewer than their count.
    const size_t known = base_marks.at.empty() ? 0 : base_marks.at.size() - 1;
    size_t start = 0;
    while (start < shared_max && start < known &&
           std::memcmp(bytes.data() + start * HASH_MARK_BYTES,
                       base.data() + start * HASH_MARK_BYTES, HASH_MARK_BYTES) == 0)
        ++start;
    // `marks` and `base_marks` must be separate objects, or this would wipe the marks copied
    // below.
    marks.at.clear();
    if (base_marks.at.empty()) {
        marks.at.push_back(FNV1A_32_OFFSET);
    } else {
        marks.at.assign(base_marks.at.begin(),
                        base_marks.at.begin() + static_cast<std::ptrdiff_t>(start) + 1);
    }
    uint32_t h = marks.at.back();
    for (size_t at = start * HASH_MARK_BYTES; at < bytes.size();) {
        const size_t end = std::min(at + HASH_MARK_BYTES, bytes.size());
        for (; at < end; ++at) h = (h ^ bytes[at]) * FNV1A_32_PRIME;
        if (at % HASH_MARK_BYTES == 0) marks.at.push_back(h);
    }
    return h;
}

}  // namespace dunavrel_protocol
