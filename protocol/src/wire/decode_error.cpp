// The texts of the decoding errors.
#include "protocol/src/wire/decode_error.hpp"

namespace dunavrel_protocol {

// Gives each decoding error kind a fixed English text. The views point at string literals, so they
// stay valid for the whole run and nobody has to free them.
std::string_view decode_error_text(DecodeErrorKind kind) {
    switch (kind) {
        case DecodeErrorKind::EndOfInput:
            return "Hit the end of buffer, expected more data";
        case DecodeErrorKind::BadVarint:
            return "Found a varint longer than its type allows";
        case DecodeErrorKind::BadBool:
            return "Found a bool that wasn't 0 or 1";
        case DecodeErrorKind::BadUtf8:
            return "Tried to parse invalid utf-8";
        case DecodeErrorKind::BadOption:
            return "Found an Option discriminant that wasn't 0 or 1";
        case DecodeErrorKind::InvalidValue:
            return "Found a value outside what its type allows";
    }
    // Reached when `kind` holds a number outside the cases above, for instance after a cast.
    return "Found a value outside what its type allows";
}

}  // namespace dunavrel_protocol
