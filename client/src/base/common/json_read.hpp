// Typed reading of fields out of a strict JSON document, with the error texts the client's
// files report ("invalid type: …, expected …", "unknown variant …", "duplicate field …").
// The first error is kept; reads after it return nothing and record nothing more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "client/src/base/common/strict_json.hpp"

namespace dunavrel_client::common::json {

// How a value shows in an error: "null", "boolean `true`", "integer `5`", "floating point
// `6.0`", "string", "sequence", "map". String contents are left out: they may be secrets.
[[nodiscard]] std::string unexpected_text(const Value& v);

// "`A`, `B`, `C`".
[[nodiscard]] std::string variant_list(std::span<const std::string_view> names);

class FieldReader {
  public:
    [[nodiscard]] bool failed() const { return error_.has_value(); }
    [[nodiscard]] const std::optional<ParseError>& error() const { return error_; }

    // Records an error unless one is already there.
    void fail(std::string message, std::size_t offset);

    void invalid_type(const Value& v, std::string_view expected);
    void duplicate_field(const Member& m);
    void missing_field(std::string_view key, const Value& object);
    void invalid_length(std::size_t length, std::string_view expected, const Value& v);

    // Whether the value is of the kind; records an invalid-type error otherwise.
    bool expect(const Value& v, Kind kind, std::string_view expected);

    // An integer from 0 to `max`; `type` names it in errors ("u8").
    [[nodiscard]] std::optional<uint64_t> unsigned_int(const Value& v, uint64_t max,
                                                       std::string_view type);
    [[nodiscard]] std::optional<uint8_t> u8(const Value& v);
    [[nodiscard]] std::optional<uint16_t> u16(const Value& v);
    [[nodiscard]] std::optional<uint32_t> u32(const Value& v);
    [[nodiscard]] std::optional<int32_t> i32(const Value& v);
    [[nodiscard]] std::optional<bool> boolean(const Value& v);
    [[nodiscard]] std::optional<std::string> string(const Value& v);

    // An enumeration value: its name as a string, or an object whose single key is the name
    // and whose value is null. Gives the index of the name.
    [[nodiscard]] std::optional<std::size_t> variant(const Value& v,
                                                     std::span<const std::string_view> names,
                                                     std::string_view type);
    // An enumeration name standing as an object key.
    [[nodiscard]] std::optional<std::size_t> variant_key(const Member& m,
                                                         std::span<const std::string_view> names);

  private:
    std::optional<ParseError> error_;
};

// Index of a name in a table, exact and case-sensitive.
[[nodiscard]] std::optional<std::size_t> index_of(std::span<const std::string_view> names,
                                                  std::string_view name);

}  // namespace dunavrel_client::common::json
