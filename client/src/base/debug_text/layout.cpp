// The value kinds: numbers, flags, floats by the shortest round trip, and texts with their
// escapes.
#include <unicode/uchar.h>

#include <charconv>
#include <cmath>
#include <system_error>

#include "client/src/base/debug_text/debug_text.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::debug_text {
namespace {

void put_hex_escape(std::string& out, std::string_view prefix, uint32_t v) {
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, 16);
    out += prefix;
    out.append(buf, end);
    out += '}';
}

// The length of the UTF-8 sequence at `s[i]` and its code point, or 0 when the bytes there are
// not one (the codec reads U+FFFD over a malformed sequence; the real U+FFFD is its three bytes).
size_t utf8_at(std::string_view s, size_t i, uint32_t& cp) {
    size_t next = i;
    const char32_t c = dunavrel_core::decode_utf8_at(s, next);
    if (c == dunavrel_core::REPLACEMENT_CHARACTER && s.substr(i, next - i) != "\xEF\xBF\xBD")
        return 0;
    cp = static_cast<uint32_t>(c);
    return next - i;
}

// Control and format characters and the line and paragraph separators do not print.
bool printable(uint32_t cp) {
    switch (u_charType(static_cast<UChar32>(cp))) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
            return false;
        default:
            return true;
    }
}

// `digits` holds a shortest form in exponent notation ("1e+16", "2.5e-05"): the exponent
// loses its plus sign and leading zeros.
void put_exponent_form(std::string& out, std::string_view digits) {
    const size_t e = digits.find('e');
    out += digits.substr(0, e);
    out += 'e';
    size_t k = e + 1;
    if (digits[k] == '+') {
        ++k;
    } else if (digits[k] == '-') {
        out += '-';
        ++k;
    }
    while (k + 1 < digits.size() && digits[k] == '0') ++k;
    out += digits.substr(k);
}

template <class F>
void put_floating(std::string& out, F v) {
    if (std::isnan(v)) {
        out += "NaN";
        return;
    }
    if (std::isinf(v)) {
        out += v < 0 ? "-inf" : "inf";
        return;
    }
    char buf[64];
    const F mag = std::fabs(v);
    if (mag >= F(1e16) || (mag != F(0) && mag < F(1e-4))) {
        const auto [end, ec] =
            std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        put_exponent_form(out, std::string_view(buf, static_cast<size_t>(end - buf)));
        return;
    }
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    const std::string_view digits(buf, static_cast<size_t>(end - buf));
    out += digits;
    if (digits.find('.') == std::string_view::npos) out += ".0";
}

}  // namespace

void put_int(std::string& out, int64_t v) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

void put_uint(std::string& out, uint64_t v) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

void put_flag(std::string& out, bool v) {
    out += v ? "true" : "false";
}

void put_flag_byte(std::string& out, uint8_t v) {
    if (v <= 1)
        put_flag(out, v == 1);
    else
        put_uint(out, v);
}

void put_float(std::string& out, double v) {
    put_floating(out, v);
}

void put_float32(std::string& out, float v) {
    put_floating(out, v);
}

void put_text(std::string& out, std::string_view v) {
    out += '"';
    size_t i = 0;
    while (i < v.size()) {
        uint32_t cp = 0;
        const size_t len = utf8_at(v, i, cp);
        if (len == 0) {
            put_hex_escape(out, "\\x{", static_cast<uint8_t>(v[i]));
            ++i;
            continue;
        }
        switch (cp) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case 0:
                out += "\\0";
                break;
            default:
                if (printable(cp))
                    out += v.substr(i, len);
                else
                    put_hex_escape(out, "\\u{", cp);
        }
        i += len;
    }
    out += '"';
}

void put_name(std::string& out, std::span<const std::string_view> names, uint64_t value) {
    if (value < names.size())
        out += names[value];
    else
        put_uint(out, value);
}

}  // namespace dunavrel_client::debug_text
