// Which fields of two core records differ, by their place in the record's `fields()` tuple,
// for failure messages.
#pragma once

#include <string>
#include <tuple>
#include <utility>

namespace dunavrel_protocol::testing {

template <class T>
std::string field_diff(const T& a, const T& b) {
    const auto fa = a.fields();
    const auto fb = b.fields();
    std::string out;
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((std::get<I>(fa) == std::get<I>(fb) ? void() : void(out += " #" + std::to_string(I))),
         ...);
    }(std::make_index_sequence<std::tuple_size_v<decltype(fa)>>{});
    return out.empty() ? " none" : out;
}

}  // namespace dunavrel_protocol::testing
