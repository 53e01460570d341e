// The one-pass pull reader over an API reply body: it lexes the bytes in place, keeps the first
// failure with its byte offset, and words every failure as the reply reader reports it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dunavrel_client::api {

// Where a read stopped: the condition's text and the byte offset it points at.
struct ReadFailure {
    std::string message;
    std::size_t offset = 0;
};

// A number token as written: an integer keeps its kind apart from one with a fraction or an
// exponent (or one beyond 64 bits), which is `Float`.
struct Number {
    enum class Kind : uint8_t { Unsigned, Negative, Float };
    Kind kind = Kind::Unsigned;
    uint64_t unsigned_value = 0;
    int64_t negative_value = 0;
    std::string_view text;
};

// Arrays and objects read into values nest at most this deep, the body's value counting as 1.
inline constexpr int MAX_NESTING = 127;

// The longest enumeration name or key that a failure text echoes, in bytes.
inline constexpr std::size_t ECHO_BYTES = 64;

class JsonReader {
  public:
    explicit JsonReader(std::string_view body) : text_(body) {}

    [[nodiscard]] std::string_view text() const { return text_; }
    [[nodiscard]] std::size_t pos() const { return pos_; }
    [[nodiscard]] bool failed() const { return failure_.has_value(); }
    [[nodiscard]] const std::optional<ReadFailure>& failure() const { return failure_; }
    // "{message} at line {line} column {column}", the column counting bytes from the line start.
    [[nodiscard]] std::string failure_text() const;

    // Keeps the first failure only. Always false, so readers can `return r.fail(...)`.
    bool fail(std::string message, std::size_t offset);
    // At the byte just read (the position) or at the byte about to be read (one past it).
    bool fail_here(std::string message) { return fail(std::move(message), pos_); }
    bool fail_next(std::string message);
    // The text for the end of the body where `what` was being read, at the end.
    bool fail_eof(std::string_view what);

    // Skips space, tab, line feed and carriage return; gives the next byte or -1 at the end.
    int peek_value() {
        while (pos_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c > ' ' || (c != ' ' && c != '\t' && c != '\n' && c != '\r')) return c;
            ++pos_;
        }
        return -1;
    }
    [[nodiscard]] int peek() const {
        return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1;
    }
    void bump() { ++pos_; }

    // Opening and closing an array or object read into a value: a 128th level fails.
    bool enter();
    void leave() { ++allowance_; }

    // A buffered value is read again where it stands, with the nesting it had there.
    struct Mark {
        std::size_t pos = 0;
        int allowance = 0;
    };
    [[nodiscard]] Mark mark() const { return {pos_, allowance_}; }
    void restore(Mark m) {
        pos_ = m.pos;
        allowance_ = m.allowance;
    }

    // The rest of a literal whose first byte is next ("null", "true", "false").
    bool literal(std::string_view word);
    // A string at the next byte (a double quote), decoded into `out`.
    bool read_string(std::string& out);
    // A key at the next byte: in place when it holds no escape, else decoded into scratch.
    bool read_key(std::string_view& key);
    // A number at the next byte ("-" or a digit). Range-checked, one with a fraction or an
    // exponent beyond the range of a 64-bit floating-point value fails.
    bool read_number(Number& out, bool range_checked = true);

    // Passes over one whole value without keeping it. Uncounted (the value of a key that names
    // no field), any depth is passed over without recursion; counted, the nesting limit holds.
    bool skip_value(bool counted);

    // Fails with "invalid type: {what is there}, expected {expected}", consuming a scalar.
    bool invalid_type(std::string_view expected);
    // The same for a number already read.
    bool invalid_type(const Number& n, std::string_view expected);
    // "invalid value: integer `{}`, expected {}" for an integer outside its field's range.
    bool invalid_value(const Number& n, std::string_view expected);

    // Reads one array: `element(index)` reads each element; more than `max` elements fail with
    // "trailing characters". Gives the count read through `count`.
    template <class F>
    bool read_seq(std::size_t max, std::size_t& count, F&& element);
    // Reads one object: `member(key, key_end)` reads or skips each member's value.
    template <class F>
    bool read_object(F&& member);

  private:
    bool scan_string(std::string* out);
    bool after_element(bool& more);
    bool after_member(bool& more);

    std::string_view text_;
    std::size_t pos_ = 0;
    int allowance_ = MAX_NESTING + 1;
    std::optional<ReadFailure> failure_;
    std::string scratch_;
    std::vector<char> skip_stack_;
};

// A name echoed in a failure text: cut to ECHO_BYTES on a character boundary, controls written
// as \u00xx.
[[nodiscard]] std::string echo_text(std::string_view name);

template <class F>
bool JsonReader::read_seq(std::size_t max, std::size_t& count, F&& element) {
    count = 0;
    if (!enter()) return false;
    bump();  // "["
    int c = peek_value();
    if (c == ']') {
        bump();
        leave();
        return true;
    }
    for (bool more = true; more;) {
        if (count == max) {
            // Past the last field: the next value is not the array's end.
            return fail_next("trailing characters");
        }
        if (!element(count)) return false;
        ++count;
        if (!after_element(more)) return false;
    }
    leave();
    return true;
}

template <class F>
bool JsonReader::read_object(F&& member) {
    if (!enter()) return false;
    bump();  // "{"
    int c = peek_value();
    if (c == '}') {
        bump();
        leave();
        return true;
    }
    for (bool more = true; more;) {
        c = peek_value();
        if (c < 0) return fail_eof("an object");
        if (c != '"') return fail_next("key must be a string");
        std::string_view key;
        if (!read_key(key)) return false;
        const std::size_t key_end = pos_;
        c = peek_value();
        if (c < 0) return fail_eof("an object");
        if (c != ':') return fail_next("expected `:`");
        bump();
        if (!member(key, key_end)) return false;
        if (!after_member(more)) return false;
    }
    leave();
    return true;
}

}  // namespace dunavrel_client::api
