// Typed field reading over strict JSON documents.
#include "client/src/base/common/json_read.hpp"

#include <fmt/format.h>

#include <limits>

namespace dunavrel_client::common::json {

// The switch has no default, so a compiler that warns on unhandled enumerators points here when a
// Kind is added. The return after it serves a value outside the listed kinds.
std::string unexpected_text(const Value& v) {
    switch (v.kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return fmt::format("boolean `{}`", v.boolean);
        case Kind::Unsigned:
            return fmt::format("integer `{}`", v.unsigned_value);
        case Kind::Negative:
            return fmt::format("integer `{}`", v.negative_value);
        case Kind::Float:
            return fmt::format("floating point `{}`", v.text);
        case Kind::String:
            return "string";
        case Kind::Array:
            return "sequence";
        case Kind::Object:
            return "map";
    }
    return "value";
}

// An empty table gives an empty string. Testing `out` for the separator works even with an empty
// name, since the backticks alone make it non-empty.
std::string variant_list(std::span<const std::string_view> names) {
    std::string out;
    for (const std::string_view name : names) {
        if (!out.empty()) out += ", ";
        out += fmt::format("`{}`", name);
    }
    return out;
}

// A linear scan where the first match wins, so a name listed twice gives the lower index. The
// result is a position in the caller's table: reordering that table changes the number returned
// for a name.
std::optional<std::size_t> index_of(std::span<const std::string_view> names,
                                    std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return i;
    }
    return std::nullopt;
}

// Later errors are dropped, so a caller may read a whole run of fields and look at error() once at
// the end, and still get the earliest cause.
void FieldReader::fail(std::string message, std::size_t offset) {
    if (!error_) error_ = ParseError{std::move(message), offset};
}

void FieldReader::invalid_type(const Value& v, std::string_view expected) {
    // A container is refused where it opens; a scalar once it has been read.
    const bool container = v.kind == Kind::Array || v.kind == Kind::Object;
    fail(fmt::format("invalid type: {}, expected {}", unexpected_text(v), expected),
         container ? v.start : v.end);
}

// Only records the error: noticing that the key came before is the caller's work. The offset is
// the end of the repeated key, not its value.
void FieldReader::duplicate_field(const Member& m) {
    fail(fmt::format("duplicate field `{}`", m.key), m.key_end);
}

// Reported at the object's end, because a key is known to be absent only once all the members have
// been looked at.
void FieldReader::missing_field(std::string_view key, const Value& object) {
    fail(fmt::format("missing field `{}`", key), object.end);
}

void FieldReader::invalid_length(std::size_t length, std::string_view expected, const Value& v) {
    fail(fmt::format("invalid length {}, expected {}", length, expected), v.end);
}

// False means either a mismatch here or an error from an earlier read, while true means the kind
// matches and nothing has failed so far. Callers rely on that to read the field of `v` that
// belongs to the kind.
bool FieldReader::expect(const Value& v, Kind kind, std::string_view expected) {
    if (failed()) return false;
    if (v.kind == kind) return true;
    invalid_type(v, expected);
    return false;
}

// An integer out of range and a value that is no integer get different errors. For u8, 300 gives
// "invalid value: integer `300`, expected u8", while a string gives "invalid type: string,
// expected u8". A float is refused by its kind, even when it is whole, such as 5.0.
std::optional<uint64_t> FieldReader::unsigned_int(const Value& v, uint64_t max,
                                                  std::string_view type) {
    if (failed()) return std::nullopt;
    if (v.kind == Kind::Unsigned && v.unsigned_value <= max) return v.unsigned_value;
    if (v.kind == Kind::Unsigned || v.kind == Kind::Negative) {
        fail(fmt::format("invalid value: {}, expected {}", unexpected_text(v), type), v.end);
    } else {
        invalid_type(v, type);
    }
    return std::nullopt;
}

// The cast loses nothing, as unsigned_int has already bounded the number by 255; u16 and u32
// follow the same pattern.
std::optional<uint8_t> FieldReader::u8(const Value& v) {
    const auto n = unsigned_int(v, std::numeric_limits<uint8_t>::max(), "u8");
    return n ? std::optional<uint8_t>(static_cast<uint8_t>(*n)) : std::nullopt;
}

std::optional<uint16_t> FieldReader::u16(const Value& v) {
    const auto n = unsigned_int(v, std::numeric_limits<uint16_t>::max(), "u16");
    return n ? std::optional<uint16_t>(static_cast<uint16_t>(*n)) : std::nullopt;
}

std::optional<uint32_t> FieldReader::u32(const Value& v) {
    const auto n = unsigned_int(v, std::numeric_limits<uint32_t>::max(), "u32");
    return n ? std::optional<uint32_t>(static_cast<uint32_t>(*n)) : std::nullopt;
}

// Cannot go through unsigned_int, because negative numbers arrive under a kind and field of their
// own. Each side needs one bound only: -2147483648 passes the LOW test, while 2147483648 is one
// over HIGH and is reported as an invalid value.
std::optional<int32_t> FieldReader::i32(const Value& v) {
    if (failed()) return std::nullopt;
    constexpr int64_t LOW = std::numeric_limits<int32_t>::min();
    constexpr uint64_t HIGH = std::numeric_limits<int32_t>::max();
    if (v.kind == Kind::Unsigned && v.unsigned_value <= HIGH) {
        return static_cast<int32_t>(v.unsigned_value);
    }
    if (v.kind == Kind::Negative && v.negative_value >= LOW) {
        return static_cast<int32_t>(v.negative_value);
    }
    if (v.kind == Kind::Unsigned || v.kind == Kind::Negative) {
        fail(fmt::format("invalid value: {}, expected i32", unexpected_text(v)), v.end);
    } else {
        invalid_type(v, "i32");
    }
    return std::nullopt;
}

std::optional<bool> FieldReader::boolean(const Value& v) {
    if (!expect(v, Kind::Bool, "a boolean")) return std::nullopt;
    return v.boolean;
}

// Returns a string of its own, which stays valid after the parsed document is gone.
std::optional<std::string> FieldReader::string(const Value& v) {
    if (!expect(v, Kind::String, "a string")) return std::nullopt;
    return v.text;
}

// With the names A and B, both "B" and {"B": null} give 1. {"B": 5} fails with "invalid type:
// integer `5`, expected unit variant", and an object with no key or with two fails as a map.
std::optional<std::size_t> FieldReader::variant(const Value& v,
                                                std::span<const std::string_view> names,
                                                std::string_view type) {
    if (failed()) return std::nullopt;
    const std::string expected = fmt::format("enum {}", type);
    if (v.kind == Kind::String) {
        if (auto i = index_of(names, v.text)) return i;
        fail(fmt::format("unknown variant `{}`, expected one of {}", v.text, variant_list(names)),
             v.end);
        return std::nullopt;
    }
    // The size test also guards the front() below, which needs at least one member.
    if (v.kind != Kind::Object || v.members.size() != 1) {
        invalid_type(v, expected);
        return std::nullopt;
    }
    const Member& only = v.members.front();
    // The key is checked before its value, so an unknown name is the error reported even when the
    // value is wrong too.
    const auto i = variant_key(only, names);
    if (!i) return std::nullopt;
    if (only.value.kind != Kind::Null) {
        invalid_type(only.value, "unit variant");
        return std::nullopt;
    }
    return i;
}

// Leaves the member's value unexamined; what may stand there is up to the caller, as variant()
// does with its null test.
std::optional<std::size_t> FieldReader::variant_key(const Member& m,
                                                    std::span<const std::string_view> names) {
    if (failed()) return std::nullopt;
    if (auto i = index_of(names, m.key)) return i;
    fail(fmt::format("unknown variant `{}`, expected one of {}", m.key, variant_list(names)),
         m.key_end);
    return std::nullopt;
}

}  // namespace dunavrel_client::common::json
