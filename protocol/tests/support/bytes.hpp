// Byte helpers of the protocol tests: literal byte lists and whole-input decoding.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "protocol/src/wire/reader.hpp"

namespace dunavrel_protocol::testing {

using Bytes = std::vector<uint8_t>;

inline Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

inline Bytes concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace dunavrel_protocol::testing
