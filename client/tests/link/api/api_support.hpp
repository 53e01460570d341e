// Shared helpers of the API record tests: a read's outcome as one text, and the golden bodies.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "client/src/link/api/reply.hpp"

namespace dunavrel_client::api::testing {

// "read" when the body reads as T, else the failure text.
template <class T>
std::string outcome(std::string_view body) {
    const auto read = read_body<T>(body);
    return read ? std::string("read") : read.error();
}

// A golden body of client/tests/link/api/.
inline std::string golden_body(std::string_view name) {
    std::ifstream in(std::string(DUNAVREL_API_GOLDEN_DIR) + "/" + std::string(name),
                     std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace dunavrel_client::api::testing
