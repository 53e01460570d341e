// Strict JSON reading: nlohmann's parser checks the grammar and drives a handler that builds
// our document, keeping duplicate keys and the offset of every value.
#include "client/src/base/common/strict_json.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace dunavrel_client::common::json {

namespace {

// Walks the text for the parser and records how far it has read, so that each handler call
// knows where its token ended.
class CountingIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // Copies of the iterator share one counter through `consumed`, so the count stays right
    // however the parser passes its iterators about.
    CountingIterator(const char* at, std::size_t* consumed, const char* base)
        : at_(at), consumed_(consumed), base_(base) {}

    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        // The counter moves together with the pointer, so it holds the number of bytes taken from
        // the text so far, the last one read included.
        ++at_;
        *consumed_ = static_cast<std::size_t>(at_ - base_);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator old = *this;
        ++*this;
        return old;
    }
    friend bool operator==(const CountingIterator& a, const CountingIterator& b) {
        return a.at_ == b.at_;
    }

  private:
    const char* at_;
    std::size_t* consumed_;
    const char* base_;
};

// A container that is still open, with the members read so far. The pending key is used only by
// objects: it waits here until its value is complete.
struct Frame {
    Value value;
    std::string pending_key;
    std::size_t pending_key_end = 0;
};

// The handler the parser calls for each token. Containers grow on a stack and move into their
// parent when they close; a handler that returns false ends the parse. One builder serves one
// parse, since `finish` moves the result out.
class Builder {
  public:
    Builder(std::string_view text, const std::size_t* consumed)
        : text_(text), consumed_(consumed) {}

    bool null() { return scalar(Value{}); }
    bool boolean(bool b) {
        Value v;
        v.kind = Kind::Bool;
        v.boolean = b;
        return scalar(std::move(v));
    }
    bool number_integer(int64_t n) {
        Value v;
        // The parser gives negative integers here; "-0" reads as the unsigned 0.
        if (n >= 0) {
            v.kind = Kind::Unsigned;
            v.unsigned_value = static_cast<uint64_t>(n);
        } else {
            v.kind = Kind::Negative;
            v.negative_value = n;
        }
        return number(std::move(v));
    }
    bool number_unsigned(uint64_t n) {
        Value v;
        v.kind = Kind::Unsigned;
        v.unsigned_value = n;
        return number(std::move(v));
    }
    // An integer too large for 64 bits arrives here as well, so 18446744073709551616 becomes a
    // Float whose `text` still has every digit.
    bool number_float(double f, const std::string& written) {
        Value v;
        v.kind = Kind::Float;
        v.float_value = f;
        v.text = written;
        return number(std::move(v));
    }
    bool string(std::string& s) {
        Value v;
        v.kind = Kind::String;
        v.text = std::move(s);
        return scalar(std::move(v));
    }
    bool binary(nlohmann::json::binary_t&) { return false; }

    bool start_object(std::size_t) { return open(Kind::Object); }
    bool start_array(std::size_t) { return open(Kind::Array); }
    // The parser reports a key only inside an open object, so the stack is never empty here.
    bool key(std::string& k) {
        stack_.back().pending_key = std::move(k);
        stack_.back().pending_key_end = *consumed_;
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) {
        // The parser counts the end of the text as one more character read.
        error_ = ParseError{clean_message(ex.what()), std::min(position, text_.size())};
        return false;
    }

    // A recorded parser error comes first. A stop without one comes from a handler's refusal,
    // which for JSON text means `open` met the depth limit.
    std::expected<Value, ParseError> finish(bool ok) {
        if (error_) return std::unexpected(*error_);
        if (!ok || !root_) {
            return std::unexpected(ParseError{"recursion limit exceeded", *consumed_});
        }
        return std::move(*root_);
    }

  private:
    // nlohmann's text names the position again and quotes what it last read; the position is
    // given our own way, and the excerpt is dropped because it may hold the account token.
    static std::string clean_message(std::string_view what) {
        std::string_view message = what;
        if (message.starts_with('[')) {
            if (const auto close = message.find("] "); close != std::string_view::npos) {
                message.remove_prefix(close + 2);
            }
        }
        if (message.starts_with("parse error")) {
            if (const auto colon = message.find(": "); colon != std::string_view::npos) {
                message.remove_prefix(colon + 2);
            }
        }
        std::string out(message);
        if (const auto quote = out.find("; last read: '"); quote != std::string::npos) {
            // The search runs from the back because the excerpt is file text and may itself
            // contain this phrase. The + 1 drops the excerpt's closing quote but keeps "; expected
            // ...". Without such a tail, everything from the excerpt on goes.
            const auto expected = out.rfind("'; expected ");
            const auto tail =
                expected != std::string::npos && expected >= quote ? expected + 1 : out.size();
            out.erase(quote, tail - quote);
        }
        return out;
    }

    bool number(Value v) {
        // The parser reads one character past a number before it reports it.
        std::size_t end = *consumed_;
        // A JSON number ends in a digit, so a last byte that is no digit lies beyond it. In "[12]"
        // four bytes are read and the end becomes 3; in a bare "12" nothing follows, and the end
        // stays 2.
        if (end > 0 && (text_[end - 1] < '0' || text_[end - 1] > '9')) --end;
        v.start = end;
        v.end = end;
        return attach(std::move(v));
    }
    bool scalar(Value v) {
        v.start = *consumed_;
        v.end = *consumed_;
        return attach(std::move(v));
    }
    bool open(Kind kind) {
        // With 128 containers open the next one is refused. This also bounds the recursion when
        // the nested values are destroyed.
        if (stack_.size() >= MAX_DEPTH) return false;
        Frame frame;
        frame.value.kind = kind;
        frame.value.start = *consumed_;
        stack_.push_back(std::move(frame));
        return true;
    }
    bool close() {
        Value v = std::move(stack_.back().value);
        // The frame must go before `attach` runs, so that the finished container lands in its
        // parent and not in itself.
        stack_.pop_back();
        v.end = *consumed_;
        return attach(std::move(v));
    }
    // Every finished value passes through here: it becomes the root when no container is open,
    // else the next item or member of the innermost one. Members are appended without looking for
    // an equal key, which is how duplicates survive.
    bool attach(Value v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return true;
        }
        Frame& top = stack_.back();
        if (top.value.kind == Kind::Array) {
            top.value.items.push_back(std::move(v));
        } else {
            top.value.members.push_back(
                Member{std::move(top.pending_key), top.pending_key_end, std::move(v)});
        }
        return true;
    }

    std::string_view text_;
    const std::size_t* consumed_;
    std::vector<Frame> stack_;
    std::optional<Value> root_;
    std::optional<ParseError> error_;
};

}  // namespace

std::expected<Value, ParseError> parse(std::string_view text) {
    // The iterators and the builder all point at this counter, so it has to outlive them.
    std::size_t consumed = 0;
    Builder builder(text, &consumed);
    const CountingIterator first(text.data(), &consumed, text.data());
    const CountingIterator last(text.data() + text.size(), &consumed, text.data());
    const bool ok = nlohmann::json::sax_parse(first, last, &builder);
    return builder.finish(ok);
}

Position position_of(std::string_view text, std::size_t offset) {
    Position p;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++p.line;
            line_start = i + 1;
        }
    }
    p.column = offset - line_start;
    return p;
}

std::string ReadError::text() const {
    return fmt::format("{} at line {} column {}", message, position.line, position.column);
}

ReadError to_read_error(std::string_view text, const ParseError& error) {
    return ReadError{error.message, position_of(text, error.offset)};
}

void write_string(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        // Where `char` is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters below; as unsigned they are copied unchanged.
        const auto u = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out += HEX[u >> 4];
                    out += HEX[u & 0xf];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

}  // namespace dunavrel_client::common::json
