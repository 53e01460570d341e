// The parts of a request the stand-in's API reads (the path's segments, a value of the query, a
// number in the path, %XX escapes, names compared without case) and what one of its books of
// accounts answers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunavrel_stand_in::api {

// A book's answer to a call: its status and body (null: no body, as with 204).
struct BookAnswer {
    uint16_t status = 200;
    nlohmann::json body;
};

// The path split at every '/', the empty segments kept ("/api/clan" is "", "api", "clan").
[[nodiscard]] inline std::vector<std::string_view> segments(std::string_view path) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string_view::npos) end = path.size();
        out.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// The text with its %XX escapes read (and '+' read as a space in a query's value); a broken
// escape stays as it came.
[[nodiscard]] inline std::string percent_decoded(std::string_view text,
                                                 bool plus_is_space = false) {
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
            hex(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
            i += 2;
        } else {
            out.push_back(plus_is_space && text[i] == '+' ? ' ' : text[i]);
        }
    }
    return out;
}

// The value of `key` in the target's query, its escapes read, if it is there.
[[nodiscard]] inline std::optional<std::string> query_value(std::string_view target,
                                                            std::string_view key) {
    const auto mark = target.find('?');
    if (mark == std::string_view::npos) return std::nullopt;
    std::string_view rest = target.substr(mark + 1);
    while (!rest.empty()) {
        const auto amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        const auto eq = pair.find('=');
        if (pair.substr(0, eq) == key)
            return eq == std::string_view::npos ? std::string()
                                                : percent_decoded(pair.substr(eq + 1), true);
        if (amp == std::string_view::npos) break;
        rest = rest.substr(amp + 1);
    }
    return std::nullopt;
}

// The whole segment as a number of at most 18 digits; none for anything else.
[[nodiscard]] inline std::optional<int64_t> path_number(std::string_view text) {
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return std::stoll(std::string(text));
}

[[nodiscard]] inline char lower_ascii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
[[nodiscard]] inline std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower_ascii(c);
    return out;
}
// Whether the two are the same but for the case of their ASCII letters.
[[nodiscard]] inline bool same_ascii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lower_ascii(x) == lower_ascii(y);
           });
}

}  // namespace dunavrel_stand_in::api
