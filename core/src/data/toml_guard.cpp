// The check a text passes before toml++ parses it: a small lexer that follows the text as the
// parser would, far enough to know where strings and comments stand.
#include "core/src/data/toml_guard.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/state/utf8.hpp"

namespace dunavrel_core::data {
namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";

bool is_bare_key_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

bool is_ascii(char c) {
    return static_cast<uint8_t>(c) < 0x80;
}

// Where the lexer stands: the document's lines, a table header, an array, an inline table.
enum class Frame : uint8_t { Top, Header, Array, Inline };

struct Level {
    Frame frame = Frame::Top;
    bool key_side = true;  // Top and Inline: before the `=` of a key-value pair
};

class Guard {
  public:
    explicit Guard(std::string_view text) : text_(text) {}

    ReadStatus run() {
        size_t& i = i_;
        i = text_.starts_with(BOM) ? BOM.size() : 0;
        levels_.push_back(Level{});
        while (i < text_.size()) {
            const char c = text_[i];
            if (!is_ascii(c)) return refuse(i, "non-ASCII character outside a string or comment");
            Level& level = levels_.back();
            switch (c) {
                case ' ':
                case '\t':
                case '\r':
                    ++i;
                    continue;
                case '\n':
                    if (level.frame == Frame::Top) {
                        level.key_side = true;
                        expect_ = true;
                        line_start_ = true;
                    } else if (level.frame != Frame::Array) {
                        return after_fault(i);
                    }
                    ++i;
                    continue;
                case '#': {
                    const bool clean = level.frame == Frame::Array ||
                                       (level.frame == Frame::Top && (line_start_ || !expect_));
                    if (!clean) return after_fault(i);
                    const size_t end = text_.find('\n', i);
                    i = end == std::string_view::npos ? text_.size() : end;
                    continue;
                }
                case '"':
                case '\'':
                    if (!expect_) return after_fault(i);
                    if (auto done = string_at(i)) return *done;
                    continue;
                case '=':
                    if ((level.frame != Frame::Top && level.frame != Frame::Inline) ||
                        !level.key_side || expect_)
                        return after_fault(i);
                    level.key_side = false;
                    expect_ = true;
                    ++i;
                    continue;
                case '.':
                    if (key_side()) {
                        if (expect_) return after_fault(i);
                        expect_ = true;
                        line_start_ = false;
                    } else {
                        expect_ = false;
                    }
                    ++i;
                    continue;
                case '[':
                    if (level.frame == Frame::Top && line_start_) {
                        if (auto done = header_at(i)) return *done;
                        continue;
                    }
                    if (key_side() || !expect_) return after_fault(i);
                    levels_.push_back(Level{Frame::Array, false});
                    ++i;
                    continue;
                case ']':
                    if (auto done = close_bracket_at(i)) return *done;
                    continue;
                case '{':
                    if (key_side() || !expect_) return after_fault(i);
                    levels_.push_back(Level{Frame::Inline, true});
                    ++i;
                    continue;
                case '}':
                    // toml++ takes the brace for the start of a value there, which it assumes
                    // is no terminator.
                    if (level.frame == Frame::Array && expect_)
                        return refuse(i, "expected a value, saw `}`");
                    if (level.frame != Frame::Inline) return after_fault(i);
                    levels_.pop_back();
                    expect_ = false;
                    ++i;
                    continue;
                case ',':
                    if (expect_) return after_fault(i);
                    if (level.frame == Frame::Array) {
                        expect_ = true;
                    } else if (level.frame == Frame::Inline && !level.key_side) {
                        level.key_side = true;
                        expect_ = true;
                    } else {
                        return after_fault(i);
                    }
                    ++i;
                    continue;
                default:
                    break;
            }
            if (static_cast<uint8_t>(c) < 0x20 || c == 0x7F) return after_fault(i);
            if (key_side()) {
                if (!expect_ || !is_bare_key_char(c)) return after_fault(i);
                while (i < text_.size() && is_bare_key_char(text_[i])) ++i;
                expect_ = false;
                line_start_ = false;
                continue;
            }
            // A value's own characters (numbers, booleans, dates, the time after a date's
            // space); toml++ judges them.
            if (expect_ && c >= '0' && c <= '9') {
                if (auto done = number_at(i)) return *done;
            }
            expect_ = false;
            ++i;
        }
        return {};
    }

  private:
    bool key_side() const {
        const Level& level = levels_.back();
        return level.frame == Frame::Header || level.key_side;
    }

    // The text no longer follows a shape this lexer knows, so toml++ stops at or near `at`
    // with its own error; no character past it can be trusted to stand in a string.
    ReadStatus after_fault(size_t at) const {
        for (size_t i = at; i < text_.size(); ++i) {
            if (!is_ascii(text_[i]))
                return refuse(i, "non-ASCII character outside a string or comment");
        }
        return {};
    }

    ReadStatus refuse(size_t at, const char* message) const {
        uint32_t line = 1;
        size_t line_begin = 0;
        for (size_t i = 0; i < at; ++i) {
            if (text_[i] == '\n') {
                ++line;
                line_begin = i + 1;
            }
        }
        const auto column =
            static_cast<uint32_t>(utf8_scalar_count(text_.substr(line_begin, at - line_begin)) + 1);
        return std::unexpected(ReadError{message, {}, SourcePlace{line, column, 1}});
    }

    // The helpers below lex one token from `i`: none to go on from `i_`, or the outcome.
    using Step = std::optional<ReadStatus>;

    // A header's brackets must be followed by a key (or the `]` toml++ reports itself): the
    // parser assumes a key starts there.
    Step header_at(size_t i) {
        size_t j = i + 1;
        const size_t after_open = j;
        while (j < text_.size() && (text_[j] == ' ' || text_[j] == '\t')) ++j;
        if (j < text_.size() && text_[j] == '[') {
            if (j != after_open) return after_fault(j);
            ++j;
            double_ = true;
            while (j < text_.size() && (text_[j] == ' ' || text_[j] == '\t')) ++j;
        } else {
            double_ = false;
        }
        if (j < text_.size()) {
            const char c = text_[j];
            if (!is_bare_key_char(c) && c != '"' && c != '\'' && c != ']') {
                if (!is_ascii(c))
                    return refuse(j, "non-ASCII character outside a string or comment");
                return refuse(j, "table header without a key");
            }
        }
        levels_.back().key_side = true;
        levels_.push_back(Level{Frame::Header, true});
        expect_ = true;
        line_start_ = false;
        return resume(j);
    }

    Step close_bracket_at(size_t i) {
        const Level level = levels_.back();
        if (level.frame == Frame::Array) {
            levels_.pop_back();
            expect_ = false;
            return resume(i + 1);
        }
        if (level.frame != Frame::Header || expect_) return after_fault(i);
        size_t j = i + 1;
        if (double_) {
            if (j >= text_.size() || text_[j] != ']') return after_fault(j);
            ++j;
        }
        levels_.pop_back();
        // Only white space and a comment may follow a header on its line.
        levels_.back().key_side = false;
        expect_ = false;
        return resume(j);
    }

    // A value starting with a digit at `i`. The parser reads it up to a terminator (at most 127
    // characters, underscores not kept); ten kept characters with dashes at 4 and 7 may be a
    // date with its time after a space, so it reads one more digit and then goes on assuming
    // no terminator follows that digit. No valid date-time has a time of one digit.
    Step number_at(size_t i) const {
        constexpr size_t MOST = 127;
        std::string kept;
        size_t j = i;
        for (size_t read = 0; j < text_.size() && read < MOST && !is_value_end(text_[j]); ++j) {
            if (text_[j] != '_') kept.push_back(text_[j]);
            ++read;
        }
        if (kept.size() == 10 && kept[4] == '-' && kept[7] == '-' && j + 2 < text_.size() &&
            text_[j] == ' ' && text_[j + 1] >= '0' && text_[j + 1] <= '9' &&
            is_value_end(text_[j + 2]))
            return refuse(j + 1, "a date followed by a time of one digit");
        if (!date_time_shaped(i)) return refuse(i, "malformed date-time");
        return std::nullopt;
    }

    // A value that starts as a date (four digits, a dash, two digits, a dash, two digits) goes
    // on as TOML's date-time or ends there: after a 'T', a 't' or a space and a digit, a time
    // of hours and minutes, the seconds with their fraction, then a 'Z' or an offset. toml++
    // assumes a digit after the separator without testing it.
    bool date_time_shaped(size_t i) const {
        size_t j = i;
        const auto digits = [&](size_t n) {
            for (size_t k = 0; k < n; ++k, ++j)
                if (j >= text_.size() || text_[j] < '0' || text_[j] > '9') return false;
            return true;
        };
        const auto mark = [&](char c) {
            if (j >= text_.size() || text_[j] != c) return false;
            ++j;
            return true;
        };
        const auto at_end = [&] { return j >= text_.size() || is_value_end(text_[j]); };
        if (!(digits(4) && mark('-'))) return true;  // not a date
        if (!(digits(2) && mark('-') && digits(2))) return false;
        if (at_end()) {
            const bool time_follows = j + 1 < text_.size() && text_[j] == ' ' &&
                                      text_[j + 1] >= '0' && text_[j + 1] <= '9';
            if (!time_follows) return true;
            ++j;
        } else if (!mark('T') && !mark('t')) {
            return false;
        }
        if (!(digits(2) && mark(':') && digits(2))) return false;
        if (mark(':')) {
            if (!digits(2)) return false;
            if (mark('.')) {
                if (!digits(1)) return false;
                while (j < text_.size() && text_[j] >= '0' && text_[j] <= '9') ++j;
            }
        }
        if (!mark('Z') && !mark('z') && (mark('+') || mark('-'))) {
            if (!(digits(2) && mark(':') && digits(2))) return false;
        }
        return at_end();
    }

    static bool is_value_end(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' ||
               c == ']' || c == '}' || c == ',' || c == '#';
    }

    // The string opening at `i`.
    Step string_at(size_t i) {
        const char quote = text_[i];
        const bool multi_line =
            text_.substr(i, 3) == std::string_view(quote == '"' ? "\"\"\"" : "'''");
        size_t j = multi_line ? i + 3 : i + 1;
        while (j < text_.size()) {
            const char c = text_[j];
            if (c == quote) {
                if (!multi_line) return after_string(j + 1);
                size_t run = 0;
                while (j + run < text_.size() && text_[j + run] == quote) ++run;
                if (run < 3) {
                    j += run;
                    continue;
                }
                // The parser looks at most five quotes ahead: up to two belong to the string.
                if (run > 5) return after_fault(j + 5);
                return after_string(j + run);
            }
            if (c == '\n' && !multi_line) return after_fault(j);
            if (c == '\\' && quote == '"') {
                if (j + 1 >= text_.size()) return ReadStatus{};
                const char next = text_[j + 1];
                if (multi_line && !is_ascii(next))
                    return refuse(j + 1, "non-ASCII character after a backslash in a string");
                if (multi_line && (next == ' ' || next == '\t' || next == '\r' || next == '\n')) {
                    // A line-ending backslash: toml++ tests the first character after the
                    // skipped white space for white space, non-ASCII ones unchecked.
                    size_t k = j + 1;
                    while (k < text_.size() && (text_[k] == ' ' || text_[k] == '\t' ||
                                                text_[k] == '\r' || text_[k] == '\n'))
                        ++k;
                    if (k < text_.size() && !is_ascii(text_[k]))
                        return refuse(k, "non-ASCII character after a line-ending backslash");
                    j = k;
                    continue;
                }
                j += 2;
                continue;
            }
            ++j;
        }
        // Unterminated: toml++ stops at the end with its own error.
        return ReadStatus{};
    }

    Step after_string(size_t j) {
        expect_ = false;
        line_start_ = false;
        return resume(j);
    }

    Step resume(size_t i) {
        i_ = i;
        return std::nullopt;
    }

    std::string_view text_;
    std::vector<Level> levels_;
    size_t i_ = 0;
    bool expect_ = true;      // a key or a value may start here
    bool line_start_ = true;  // at the start of a line of the document (a header may open)
    bool double_ = false;     // the open header is an array of tables
};

}  // namespace

ReadStatus check_toml_text(std::string_view text) {
    return Guard(text).run();
}

}  // namespace dunavrel_core::data
