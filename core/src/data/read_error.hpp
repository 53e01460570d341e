// Read errors of the data files: the shared message forms and the text an error is shown as.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dunavrel_core::data {

// Where a value stands in its text: line and column counted from 1 (the column in characters),
// and how many characters the value spans on that line (at least 1).
struct SourcePlace {
    uint32_t line = 0;
    uint32_t column = 0;
    uint32_t width = 1;
    friend bool operator==(const SourcePlace&, const SourcePlace&) = default;
};

// The first fault met while reading a data file.
struct ReadError {
    std::string message;
    std::vector<std::string> path;  // keys under which the failing value was read, outermost first
    std::optional<SourcePlace> place;
    friend bool operator==(const ReadError&, const ReadError&) = default;
};

using ReadStatus = std::expected<void, ReadError>;
template <class T>
using ReadResult = std::expected<T, ReadError>;

// The names between backticks: "`a`", "`a` or `b`", "one of `a`, `b`, `c`".
[[nodiscard]] std::string name_list(std::span<const std::string_view> names);

// `text` between double quotes, with quotes, backslashes and control characters escaped.
[[nodiscard]] std::string quoted(std::string_view text);

[[nodiscard]] std::string missing_field(std::string_view key);
[[nodiscard]] std::string unknown_field(std::string_view key,
                                        std::span<const std::string_view> keys);
[[nodiscard]] std::string unknown_variant(std::string_view id,
                                          std::span<const std::string_view> ids);
[[nodiscard]] std::string invalid_type(std::string_view found, std::string_view expected);
[[nodiscard]] std::string invalid_value(std::string_view found, std::string_view expected);
[[nodiscard]] std::string invalid_length(size_t length, std::string_view expected);

// The expectation of a record given as an array: "struct Node with 11 elements".
[[nodiscard]] std::string with_elements(std::string_view expectation, size_t count);

// How `error` is shown to a reader of `source`, the text it arose in: with a known place, the
// header "TOML parse error at line L, column C", the line under a gutter, carets under the value
// and the message; otherwise the message, then "in `a.b`" when the key path is known.
[[nodiscard]] std::string error_text(const ReadError& error, std::string_view source);

}  // namespace dunavrel_core::data
