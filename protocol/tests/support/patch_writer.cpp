// A greedy writer: at each output byte it copies from the cursor when the base matches there,
// else seeks to the last place the next four bytes were seen in the base, else writes a literal.
#include "protocol/tests/support/patch_writer.hpp"

#include "protocol/src/wire/reader.hpp"
#include "protocol/src/wire/writer.hpp"

namespace dunavrel_protocol::testing {

namespace {

// Turns a base and a target byte string into a patch: the target's size as a varint, then a run of
// operations. Each operation is a varint word with the run length above the low two bits and one
// of these kinds in them, so a run of 5 is 20 as a literal, 21 as a copy and 22 as a seek. The
// writer indexes the base by hashed four-byte groups, walks the target once and hands each run to
// the builder, which appends to a single buffer. Both sides must agree on the cursor, the place in
// the base where the next copy starts.
constexpr uint64_t LITERAL = 0;
constexpr uint64_t COPY = 1;
constexpr uint64_t SEEK_COPY = 2;
// Shorter matches at the cursor cost more as copies than inside a literal run.
constexpr size_t COPY_MIN = 2;
// A seek carries a second varint for its distance, so it has to save more bytes than a plain copy.
constexpr size_t SEEK_MIN = 6;
constexpr size_t GRAM = 4;
constexpr size_t TABLE_BITS = 14;

uint32_t gram_key(std::span<const uint8_t> bytes, size_t at) {
    uint32_t v = 0;
    // Reads four bytes unchecked, so callers first make sure that at + GRAM is within the span.
    for (size_t i = 0; i < GRAM; ++i) v = v << 8 | bytes[at + i];
    // The top 14 bits of the product pick one of 16384 slots. Different groups can share a slot,
    // so a hit is just a candidate until match_length has compared the bytes.
    return (v * 2654435761u) >> (32 - TABLE_BITS);
}

size_t match_length(std::span<const uint8_t> base, int64_t at, std::span<const uint8_t> target,
                    size_t from) {
    // Covers both the -1 of an empty slot and a cursor that literals have carried past the end of
    // the base.
    if (at < 0 || static_cast<size_t>(at) >= base.size()) return 0;
    size_t n = 0;
    const auto start = static_cast<size_t>(at);
    while (start + n < base.size() && from + n < target.size() &&
           base[start + n] == target[from + n])
        ++n;
    return n;
}

}  // namespace

PatchBuilder::PatchBuilder(uint64_t target_size) {
    WireWriter w;
    w.write_varint(target_size);
    bytes_ = w.take();
}

PatchBuilder& PatchBuilder::word(uint64_t op) {
    WireWriter w;
    w.write_varint(op);
    bytes_.insert(bytes_.end(), w.bytes().begin(), w.bytes().end());
    return *this;
}

PatchBuilder& PatchBuilder::literal(std::span<const uint8_t> bytes) {
    word(bytes.size() << 2 | LITERAL);
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

PatchBuilder& PatchBuilder::copy(uint64_t run) {
    return word(run << 2 | COPY);
}

PatchBuilder& PatchBuilder::seek_copy(int64_t by, uint64_t run) {
    word(run << 2 | SEEK_COPY);
    // The distance counts from the cursor and may be negative; zigzag keeps short backward seeks
    // small as varints, with -1 becoming 1 and 1 becoming 2.
    return word(zigzag(by));
}

std::vector<uint8_t> write_state_patch(std::span<const uint8_t> base,
                                       std::span<const uint8_t> target) {
    std::vector<int64_t> seen(size_t{1} << TABLE_BITS, -1);
    // Later positions overwrite earlier ones. Adding GRAM on the left, not subtracting it from the
    // size, keeps a base shorter than four bytes from wrapping round.
    for (size_t i = 0; i + GRAM <= base.size(); ++i)
        seen[gram_key(base, i)] = static_cast<int64_t>(i);

    PatchBuilder patch(target.size());
    std::vector<uint8_t> pending;
    const auto flush = [&] {
        if (!pending.empty()) patch.literal(pending);
        pending.clear();
    };
    int64_t cursor = 0;
    size_t i = 0;
    while (i < target.size()) {
        if (const size_t n = match_length(base, cursor, target, i); n >= COPY_MIN) {
            flush();
            patch.copy(n);
            cursor += static_cast<int64_t>(n);
            i += n;
            continue;
        }
        if (i + GRAM <= target.size()) {
            const int64_t at = seen[gram_key(target, i)];
            if (const size_t n = match_length(base, at, target, i); n >= SEEK_MIN) {
                flush();
                // The cursor already counts the pending literals, so flushing them first does not
                // change this distance.
                patch.seek_copy(at - cursor, n);
                cursor = at + static_cast<int64_t>(n);
                i += n;
                continue;
            }
        }
        pending.push_back(target[i]);
        // A literal moves the cursor too, which keeps replaced bytes aligned. From ABCDEF to
        // ABxDEF the runs are copy 2, literal x, copy 3, with no seek.
        ++cursor;
        ++i;
    }
    // Literals at the end of the target have no later copy to flush them.
    flush();
    return patch.take();
}

}  // namespace dunavrel_protocol::testing
