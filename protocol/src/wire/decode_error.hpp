// The one error a decode can end with: what went wrong and the byte offset where it was found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dunavrel_protocol {

enum class DecodeErrorKind : uint8_t {
    EndOfInput = 0,  // the input ends inside a value
    BadVarint,       // a varint longer than its type allows, or its last byte too large
    BadBool,         // a bool byte other than 0 and 1
    BadUtf8,         // a text that is not valid UTF-8
    BadOption,       // an optional value's tag other than 0 and 1
    InvalidValue,    // an enumeration index past its variants, or a value a record refuses
};
inline constexpr int DECODE_ERROR_KIND_COUNT = 6;

struct DecodeError {
    DecodeErrorKind kind = DecodeErrorKind::EndOfInput;
    // From the start of the input: the end of the input for EndOfInput, else the first byte
    // of the refused value (the offending byte of a varint, the start of a text).
    size_t offset = 0;
    friend bool operator==(const DecodeError&, const DecodeError&) = default;
};

// The text the log shows when a message is dropped.
[[nodiscard]] std::string_view decode_error_text(DecodeErrorKind kind);

}  // namespace dunavrel_protocol
