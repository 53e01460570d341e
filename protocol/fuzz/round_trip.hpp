// What every wire fuzz target checks: a refusal is the reader's first error and lies inside
// the input; a decoded value re-encodes no longer than what was read and decodes to itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/check.hpp"
#include "protocol/src/wire/reader.hpp"
#include "protocol/src/wire/writer.hpp"

namespace dunavrel_fuzz {

// `decode(reader)` gives an expected value; `encode(writer, value)` writes it back.
template <class Decode, class Encode>
void check_round_trip(const uint8_t* data, size_t size, Decode decode, Encode encode) {
    using namespace dunavrel_protocol;
    WireReader r(std::span<const uint8_t>(data, size));
    const auto value = decode(r);
    if (!value) {
        FUZZ_CHECK(r.failed() && *r.error() == value.error(), "the refusal is the reader's error");
        FUZZ_CHECK(value.error().offset <= size, "the offset lies inside the input");
        return;
    }
    FUZZ_CHECK(!r.failed() && r.position() <= size, "a decode stays inside the input");
    WireWriter w;
    encode(w, *value);
    const std::vector<uint8_t> wire = w.take();
    FUZZ_CHECK(wire.size() <= r.position(), "the shortest form is no longer than the input's");
    WireReader again(wire);
    const auto back = decode(again);
    FUZZ_CHECK(back.has_value() && *back == *value, "the re-encoded value decodes to itself");
    FUZZ_CHECK(again.remaining() == 0, "the re-encoded value is read to its end");
}

}  // namespace dunavrel_fuzz
