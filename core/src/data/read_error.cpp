// Read errors of the data files: the shared message forms and the text an error is shown as.
#include "core/src/data/read_error.hpp"

#include <algorithm>

#include "core/src/state/utf8.hpp"

namespace dunavrel_core::data {
namespace {

std::string ticked(std::string_view name) {
    std::string out = "`";
    out += name;
    out += '`';
    return out;
}

// Tells whether a key can stand unquoted in a TOML path; error_text puts quotes around the others.
// The ranges are written out so that the locale plays no part, and an empty key counts as not
// bare.
bool is_bare_key(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

// Lines count from 1, and 0 is taken as 1. A line past the end gives an empty view. The result
// points into `source` and lives only as long as that text.
std::string_view line_of(std::string_view source, uint32_t line) {
    size_t start = 0;
    for (uint32_t n = 1; n < line; ++n) {
        const size_t nl = source.find('\n', start);
        if (nl == std::string_view::npos) return {};
        start = nl + 1;
    }
    std::string_view rest = source.substr(start);
    // On a last line without a newline, find gives npos and substr keeps the whole rest.
    rest = rest.substr(0, rest.find('\n'));
    // In text with CRLF endings the carriage return would otherwise be printed inside the message.
    if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
    return rest;
}

}  // namespace

// An empty list takes the last form and gives "one of " with nothing after it.
std::string name_list(std::span<const std::string_view> names) {
    if (names.size() == 1) return ticked(names[0]);
    if (names.size() == 2) return ticked(names[0]) + " or " + ticked(names[1]);
    std::string out = "one of ";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += ", ";
        out += ticked(names[i]);
    }
    return out;
}

std::string quoted(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the `< 0x20`
        // test below. As unsigned it is 195 and is copied unchanged, which keeps multi-byte
        // characters whole.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                if (u < 0x20 || u == 0x7F) {
                    out += "\\u{";
                    if (u >= 0x10) out += HEX[u >> 4];
                    out += HEX[u & 0xF];
                    out += '}';
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string missing_field(std::string_view key) {
    return "missing field " + ticked(key);
}

// For the key "x" and the wave keys: "unknown field `x`, expected `em` or `inimigos`".
std::string unknown_field(std::string_view key, std::span<const std::string_view> keys) {
    return "unknown field " + ticked(key) + ", expected " + name_list(keys);
}

std::string unknown_variant(std::string_view id, std::span<const std::string_view> ids) {
    return "unknown variant " + ticked(id) + ", expected " + name_list(ids);
}

// `found` is put in as it comes, without backticks or quotes, so the caller passes a finished
// description of the value.
std::string invalid_type(std::string_view found, std::string_view expected) {
    return "invalid type: " + std::string(found) + ", expected " + std::string(expected);
}

std::string invalid_value(std::string_view found, std::string_view expected) {
    return "invalid value: " + std::string(found) + ", expected " + std::string(expected);
}

std::string invalid_length(size_t length, std::string_view expected) {
    return "invalid length " + std::to_string(length) + ", expected " + std::string(expected);
}

std::string with_elements(std::string_view expectation, size_t count) {
    return std::string(expectation) + " with " + std::to_string(count) +
           (count == 1 ? " element" : " elements");
}

std::string error_text(const ReadError& error, std::string_view source) {
    // Without a place the key path is the only hint of where the fault is. The path {"a", "b c"}
    // is shown as `a."b c"`, the quotes marking the second key as a single one.
    if (!error.place) {
        if (error.path.empty()) return error.message;
        std::string keys;
        for (const std::string& key : error.path) {
            if (!keys.empty()) keys += '.';
            keys += is_bare_key(key) ? key : data::quoted(key);
        }
        return error.message + "\nin `" + keys + "`";
    }
    const SourcePlace& at = *error.place;
    const std::string number = std::to_string(at.line);
    // As wide as the line number, so the bars of the three quoted rows stand under each other.
    const std::string gutter(number.size(), ' ');
    const std::string_view line = line_of(source, at.line);
    // Carets stay on the quoted line even when a value runs on past its end.
    const size_t line_chars = utf8_scalar_count(line);
    // Columns count from 1 and in characters, hence the scalar count above rather than the byte
    // length. The cap at line_chars also keeps the subtraction on the next line from wrapping.
    const size_t indent = std::min<size_t>(at.column > 0 ? at.column - 1 : 0, line_chars);
    // In a line of 10 characters, a value at column 8 with width 20 gets an indent of 7 and 3
    // carets. One that starts past the end still gets one caret.
    const size_t carets = std::max<size_t>(1, std::min<size_t>(at.width, line_chars - indent));
    std::string out =
        "TOML parse error at line " + number + ", column " + std::to_string(at.column) + "\n";
    out += gutter + " |\n";
    out += number + " | ";
    out += line;
    out += "\n" + gutter + " | " + std::string(indent, ' ') + std::string(carets, '^') + "\n";
    out += error.message;
    return out;
}

}  // namespace dunavrel_core::data
