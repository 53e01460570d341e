// A JSON document read strictly, for the client's data files: objects keep every member in
// document order (duplicates included, so readers can refuse them), integers stay apart from
// floats, and every value remembers where it stands in the text for error messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace dunavrel_client::common::json {

enum class Kind : uint8_t { Null, Bool, Unsigned, Negative, Float, String, Array, Object };

struct Member;

struct Value {
    Kind kind = Kind::Null;
    bool boolean = false;
    uint64_t unsigned_value = 0;  // Unsigned: every integer from 0 up
    int64_t negative_value = 0;   // Negative: every integer below 0
    double float_value = 0.0;
    std::string text;             // String: the contents; Float: the number as written
    std::vector<Value> items;     // Array
    std::vector<Member> members;  // Object, in document order
    std::size_t start = 0;        // byte offset just past the value's first character
    std::size_t end = 0;          // byte offset just past the value
};

struct Member {
    std::string key;
    std::size_t key_end = 0;  // byte offset just past the key's closing quote
    Value value;
};

// Where reading stopped, as a byte offset into the text.
struct ParseError {
    std::string message;
    std::size_t offset = 0;
};

// Deeper nesting is refused, so a hostile file cannot exhaust the stack.
inline constexpr std::size_t MAX_DEPTH = 128;

// One JSON value and nothing after it but white space. The text must already be UTF-8.
[[nodiscard]] std::expected<Value, ParseError> parse(std::string_view text);

struct Position {
    std::size_t line = 1;    // from 1
    std::size_t column = 0;  // bytes into the line up to the offset
};

[[nodiscard]] Position position_of(std::string_view text, std::size_t offset);

// A reading error as the loaders report it.
struct ReadError {
    std::string message;
    Position position;
    // "{message} at line {line} column {column}".
    [[nodiscard]] std::string text() const;
};

[[nodiscard]] ReadError to_read_error(std::string_view text, const ParseError& error);

// `text` as a JSON string onto `out`: quoted, with the quote, the backslash and the control
// characters escaped (the short forms where JSON has them, else \u00XX), every other byte as is.
void write_string(std::string& out, std::string_view text);

}  // namespace dunavrel_client::common::json
