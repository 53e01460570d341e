// Lexing of reply bodies: white space, literals, strings with their escapes and UTF-8, numbers,
// skipping, and the wording of type and range failures.
#include "client/src/link/api/json_reader.hpp"

#include <fmt/format.h>

#include <charconv>

#include "client/src/base/common/common.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::api {

namespace {

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of the well-formed UTF-8 sequence at `s` (lead byte 0x80 or above), or 0.
std::size_t utf8_sequence(std::string_view s) {
    // decode_utf8_at moves end past one sequence. The decoded value is dropped and the slice is
    // checked by itself, so a malformed sequence gives 0, while the bytes C3 A9 give 2.
    std::size_t end = 0;
    (void)dunavrel_core::decode_utf8_at(s, end);
    return dunavrel_core::is_valid_utf8(s.substr(0, end)) ? end : 0;
}

// A value as the shared wording names it; a string's contents stay out.
common::json::Value described(const Number& n) {
    common::json::Value v;
    switch (n.kind) {
        case Number::Kind::Unsigned:
            v.kind = common::json::Kind::Unsigned;
            v.unsigned_value = n.unsigned_value;
            break;
        case Number::Kind::Negative:
            v.kind = common::json::Kind::Negative;
            v.negative_value = n.negative_value;
            break;
        case Number::Kind::Float:
            // A number may be written with any count of digits: the text keeps the first ones.
            v.kind = common::json::Kind::Float;
            v.text = std::string(n.text.substr(0, ECHO_BYTES));
            break;
    }
    return v;
}

// Whether a number with a fraction or exponent that `from_chars` found out of range is too
// large (rather than too small, which reads as zero).
bool too_large(std::string_view text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    // The power of ten just above the first digit that is not zero: 3 for 123.4, 0 for 0.5, -2 for
    // 0.001. This rough scale is enough, as from_chars has already found the number out of range
    // one way or the other.
    int magnitude = 0;
    bool seen_digit = false;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        if (text[i] != '0' || seen_digit) {
            seen_digit = true;
            ++magnitude;
        }
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && is_digit(text[i]); ++i) {
            if (seen_digit) continue;
            if (text[i] != '0') {
                seen_digit = true;
            } else {
                --magnitude;
            }
        }
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        for (; i < text.size() && is_digit(text[i]); ++i) {
            // Stops growing once it has reached 100000, so a long row of exponent digits cannot
            // overflow the long; the value ends at 999999 at most.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    // 1e400 gives 1 + 400, above zero and so too large; 0.001e-400 gives -2 - 400, below zero and
    // so read as zero.
    return magnitude + exponent > 0;
}

}  // namespace

std::string echo_text(std::string_view name) {
    // The last character boundary within the limit.
    std::size_t cut = 0;
    // next runs ahead by one character, and cut follows only while that character ends within
    // ECHO_BYTES. One that straddles the limit is dropped whole; a shorter name is kept to its
    // end.
    for (std::size_t next = 0; next < name.size();) {
        (void)dunavrel_core::decode_utf8_at(name, next);
        if (next > ECHO_BYTES) break;
        cut = next;
    }
    std::string out;
    out.reserve(cut);
    for (const char ch : name.substr(0, cut)) {
        const auto u = static_cast<unsigned char>(ch);
        if (u < 0x20 || u == 0x7F) {
            out += fmt::format("\\u{:04x}", u);
        } else {
            out += ch;
        }
    }
    return out;
}

// The position is worked out only when the text is asked for, by walking to the stored offset.
// Lines start at 1 and columns count bytes, not characters. A bad byte at index 1 of the first
// line is stored by fail_next as offset 2 and reads as column 2. Without a failure the result is
// empty.
std::string JsonReader::failure_text() const {
    if (!failure_) return {};
    const std::size_t offset = std::min(failure_->offset, text_.size());
    std::size_t line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text_[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    return fmt::format("{} at line {} column {}", failure_->message, line, offset - line_start);
}

// Keeps the first failure, the one nearest the cause; later calls change nothing. The false it
// returns lets a caller record a failure and return in one statement.
bool JsonReader::fail(std::string message, std::size_t offset) {
    if (!failure_) failure_ = ReadFailure{std::move(message), offset};
    return false;
}

// For a byte that was looked at but not consumed: the offset is put past it, as if it had been
// read, and held at the end of the text.
bool JsonReader::fail_next(std::string message) {
    return fail(std::move(message), std::min(pos_ + 1, text_.size()));
}

bool JsonReader::fail_eof(std::string_view what) {
    return fail(fmt::format("EOF while parsing {}", what), text_.size());
}

// The charge comes before the test, so an allowance of 4 lets 3 containers be open at once. On
// failure it is given back, since the container was not entered and needs no leave().
bool JsonReader::enter() {
    if (--allowance_ == 0) {
        ++allowance_;
        return fail_next("recursion limit exceeded");
    }
    return true;
}

// Goes byte by byte to tell a text that ends early from a wrong one: "tru" at the end of the body
// is an EOF, "trux" fails at the x. What follows the word is not looked at, so "truex" passes here
// and leaves the x to the next read.
bool JsonReader::literal(std::string_view word) {
    for (const char expected : word) {
        if (pos_ >= text_.size()) return fail_eof("a value");
        if (text_[pos_] != expected) return fail_next("expected ident");
        ++pos_;
    }
    return true;
}

bool JsonReader::read_string(std::string& out) {
    out.clear();
    return scan_string(&out);
}

bool JsonReader::read_key(std::string_view& key) {
    // Most keys hold no escape: they are compared where they stand.
    const std::size_t start = pos_ + 1;
    // pos_ is not moved until the closing quote is found, so the slower path below can start again
    // from the opening quote.
    std::size_t i = start;
    while (i < text_.size()) {
        const auto c = static_cast<unsigned char>(text_[i]);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++i;
    }
    if (i < text_.size() && text_[i] == '"') {
        key = text_.substr(start, i - start);
        pos_ = i + 1;
        return true;
    }
    scratch_.clear();
    if (!scan_string(&scratch_)) return false;
    // The view now points into scratch_ and not into the body. It holds only until scratch_ is
    // next changed, for instance by another key with an escape, so compare or copy it before
    // reading on.
    key = scratch_;
    return true;
}

// Expects pos_ on the opening quote and leaves it after the closing one. With a null out the
// string is checked just as strictly but stored nowhere, which is how skipped strings and keys are
// read.
bool JsonReader::scan_string(std::string* out) {
    ++pos_;  // the opening quote
    while (true) {
        const std::size_t run = pos_;
        while (pos_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++pos_;
        }
        if (out != nullptr) out->append(text_.substr(run, pos_ - run));
        if (pos_ >= text_.size()) return fail_eof("a string");
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') {
            ++pos_;
            return true;
        }
        if (c < 0x20) {
            return fail_next("control character (\\u0000-\\u001F) found while parsing a string");
        }
        if (c >= 0x80) {
            const std::size_t n = utf8_sequence(text_.substr(pos_));
            if (n == 0) return fail_next("invalid unicode code point");
            if (out != nullptr) out->append(text_.substr(pos_, n));
            pos_ += n;
            continue;
        }
        // A backslash.
        ++pos_;
        if (pos_ >= text_.size()) return fail_eof("a string");
        const char e = text_[pos_++];
        char plain = 0;
        switch (e) {
            case '"':
            case '\\':
            case '/':
                plain = e;
                break;
            case 'b':
                plain = '\b';
                break;
            case 'f':
                plain = '\f';
                break;
            case 'n':
                plain = '\n';
                break;
            case 'r':
                plain = '\r';
                break;
            case 't':
                plain = '\t';
                break;
            case 'u':
                break;
            default:
                return fail_here("invalid escape");
        }
        if (plain != 0) {
            if (out != nullptr) *out += plain;
            continue;
        }
        const auto hex4 = [&](uint32_t& cp) {
            if (text_.size() - pos_ < 4) {
                pos_ = text_.size();
                return fail_eof("a string");
            }
            cp = 0;
            for (int k = 0; k < 4; ++k) {
                const int h = hex_value(text_[pos_]);
                ++pos_;
                if (h < 0) return fail_here("invalid escape");
                cp = cp * 16 + static_cast<uint32_t>(h);
            }
            return true;
        };
        uint32_t cp = 0;
        if (!hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail_here("invalid unicode code point");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // A high surrogate counts only with a low one right behind it. substr gives an empty
            // view when pos_ is at the end, so a body cut there fails the comparison and does not
            // throw.
            if (text_.substr(pos_, 2) != "\\u") return fail_here("invalid unicode code point");
            pos_ += 2;
            uint32_t low = 0;
            if (!hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return fail_here("invalid unicode code point");
            // Each half carries ten bits of the value above 0x10000: D83D DE00 gives 0x10000 +
            // (0x3D << 10) + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        if (out != nullptr) dunavrel_core::append_utf8(*out, static_cast<char32_t>(cp));
    }
}

bool JsonReader::read_number(Number& out, bool range_checked) {
    const std::size_t start = pos_;
    const bool negative = peek() == '-';
    if (negative) ++pos_;
    if (pos_ >= text_.size()) return fail_eof("a value");
    if (!is_digit(peek())) return fail_next("invalid number");
    uint64_t value = 0;
    bool overflow = false;
    if (peek() == '0') {
        ++pos_;
        if (is_digit(peek())) return fail_next("invalid number");
    } else {
        while (is_digit(peek())) {
            const auto d = static_cast<uint64_t>(peek() - '0');
            // Asks whether value * 10 + d would pass the limit without computing it. At
            // 1844674407370955161 a 5 still fits and gives UINT64_MAX, a 6 does not. After an
            // overflow the loop goes on to find the end of the number; the wrapped value is not
            // used, as the number then counts as a float.
            if (value > (UINT64_MAX - d) / 10) overflow = true;
            value = value * 10 + d;
            ++pos_;
        }
    }
    bool is_float = overflow;
    if (peek() == '.') {
        is_float = true;
        ++pos_;
        if (pos_ >= text_.size()) return fail_eof("a value");
        if (!is_digit(peek())) return fail_next("invalid number");
        while (is_digit(peek())) ++pos_;
    }
    if (peek() == 'e' || peek() == 'E') {
        is_float = true;
        ++pos_;
        if (peek() == '+' || peek() == '-') ++pos_;
        if (pos_ >= text_.size()) return fail_eof("a value");
        if (!is_digit(peek())) return fail_next("invalid number");
        while (is_digit(peek())) ++pos_;
    }
    out.text = text_.substr(start, pos_ - start);
    if (!is_float && negative) {
        // -0 and values below the 64-bit range read as floating point.
        if (value == 0 || value > static_cast<uint64_t>(INT64_MAX) + 1) {
            is_float = true;
        } else {
            out.kind = Number::Kind::Negative;
            // Negated as unsigned and then converted, which also works for 9223372036854775808:
            // its negative is INT64_MIN, but the positive value does not fit an int64_t.
            out.negative_value = static_cast<int64_t>(0 - value);
            return true;
        }
    }
    if (!is_float) {
        out.kind = Number::Kind::Unsigned;
        out.unsigned_value = value;
        return true;
    }
    out.kind = Number::Kind::Float;
    if (!range_checked) return true;
    // d is thrown away: the conversion is done for its error code alone. from_chars reports too
    // large and too small numbers alike, hence the further question to too_large.
    double d = 0.0;
    const auto [end, ec] = std::from_chars(out.text.data(), out.text.data() + out.text.size(), d);
    (void)end;
    if (ec == std::errc::result_out_of_range && too_large(out.text)) {
        return fail_here("number out of range");
    }
    return true;
}

bool JsonReader::after_element(bool& more) {
    const int c = peek_value();
    if (c == ']') {
        bump();
        more = false;
        return true;
    }
    if (c == ',') {
        bump();
        // Caught here because a caller told that more follows would go on to read a value and
        // blame the bracket instead of the comma.
        if (peek_value() == ']') return fail_next("trailing comma");
        more = true;
        return true;
    }
    if (c < 0) return fail_eof("a list");
    return fail_next("expected `,` or `]`");
}

bool JsonReader::after_member(bool& more) {
    const int c = peek_value();
    if (c == '}') {
        bump();
        more = false;
        return true;
    }
    if (c == ',') {
        bump();
        if (peek_value() == '}') return fail_next("trailing comma");
        more = true;
        return true;
    }
    if (c < 0) return fail_eof("an object");
    return fail_next("expected `,` or `}`");
}

// Walks nested containers with a stack of its own instead of recursion, so depth does not use up
// the call stack. In {"a":[1,2]} the brace is pushed, key and colon are read, the bracket is
// pushed, 1 and 2 are passed, then ] and } pop one entry each. counted says whether opened
// containers are charged to the allowance.
bool JsonReader::skip_value(bool counted) {
    // The open containers, innermost last: '[' or '{'.
    std::vector<char>& open = skip_stack_;
    // Entries below base were there before this call and are left alone; the value is done when
    // the stack is back at this height.
    const std::size_t base = open.size();
    const auto close = [&] {
        open.pop_back();
        if (counted) leave();
    };
    while (true) {
        // One value starts here.
        int c = peek_value();
        if (c < 0) return fail_eof("a value");
        bool opened = false;
        if (c == '"') {
            if (!scan_string(nullptr)) return false;
        } else if (c == 'n' || c == 't' || c == 'f') {
            if (!literal(c == 'n' ? "null" : c == 't' ? "true" : "false")) return false;
        } else if (c == '-' || is_digit(c)) {
            // Scanned for its form only: an unread number is never out of range.
            Number n;
            if (!read_number(n, false)) return false;
        } else if (c == '[' || c == '{') {
            if (counted && !enter()) return false;
            bump();
            open.push_back(static_cast<char>(c));
            const int next = peek_value();
            if (c == '[') {
                // An empty list is closed at once: another turn of the loop expects a value and
                // would refuse the bracket.
                if (next == ']') {
                    bump();
                    close();
                } else {
                    opened = true;
                }
            } else {
                if (next == '}') {
                    bump();
                    close();
                } else {
                    // The first key and its colon are read here, so that the next turn starts on a
                    // value in objects and lists alike.
                    if (next < 0) return fail_eof("an object");
                    if (next != '"') return fail_next("key must be a string");
                    if (!scan_string(nullptr)) return false;
                    const int colon = peek_value();
                    if (colon < 0) return fail_eof("an object");
                    if (colon != ':') return fail_next("expected `:`");
                    bump();
                    opened = true;
                }
            }
        } else {
            return fail_next("expected value");
        }
        if (opened) continue;
        // The value ended: close what ends after it, or go on to the next member.
        while (open.size() > base) {
            bool more = false;
            if (open.back() == '[') {
                if (!after_element(more)) return false;
                if (more) break;
            } else {
                if (!after_member(more)) return false;
                if (more) {
                    if (peek_value() != '"') return fail_next("key must be a string");
                    if (!scan_string(nullptr)) return false;
                    const int colon = peek_value();
                    if (colon < 0) return fail_eof("an object");
                    if (colon != ':') return fail_next("expected `:`");
                    bump();
                    break;
                }
            }
            // Reached only when the container ended. The inner loop then goes on with the one
            // around it, so both closing brackets of [[1]] are handled in the same run.
            close();
        }
        if (open.size() == base) return true;
    }
}

bool JsonReader::invalid_type(const Number& n, std::string_view expected) {
    return fail_here(fmt::format("invalid type: {}, expected {}",
                                 common::json::unexpected_text(described(n)), expected));
}

bool JsonReader::invalid_value(const Number& n, std::string_view expected) {
    return fail_here(fmt::format("invalid value: {}, expected {}",
                                 common::json::unexpected_text(described(n)), expected));
}

// Called with the value still unread. A scalar is read to its end first, so a malformed one is
// reported as such and not as a wrong type.
bool JsonReader::invalid_type(std::string_view expected) {
    common::json::Value v;
    const int c = peek_value();
    if (c < 0) return fail_eof("a value");
    bool container = false;
    if (c == 'n') {
        if (!literal("null")) return false;
    } else if (c == 't' || c == 'f') {
        if (!literal(c == 't' ? "true" : "false")) return false;
        v.kind = common::json::Kind::Bool;
        v.boolean = c == 't';
    } else if (c == '-' || is_digit(c)) {
        Number n;
        if (!read_number(n)) return false;
        return invalid_type(n, expected);
    } else if (c == '"') {
        if (!scan_string(nullptr)) return false;
        v.kind = common::json::Kind::String;
    } else if (c == '[' || c == '{') {
        v.kind = c == '[' ? common::json::Kind::Array : common::json::Kind::Object;
        container = true;
    } else {
        return fail_next("expected value");
    }
    std::string message =
        fmt::format("invalid type: {}, expected {}", common::json::unexpected_text(v), expected);
    // A container was only looked at, so fail_next counts its opening bracket; a scalar is already
    // consumed, so the current position is used.
    return container ? fail_next(std::move(message)) : fail_here(std::move(message));
}

}  // namespace dunavrel_client::api
