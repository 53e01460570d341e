// The tutorial switches and the decimal parser their clock switch takes.
#include "client/src/base/common/env.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace dunavrel_client::common::env {

namespace {

// Turns switch texts into values without using the locale, and answers a malformed text with an
// empty optional. The integer parsers work digit by digit and check the range as they go. The
// float parser handles the sign and the special words itself, checks the grammar, lets from_chars
// convert, and asks decimal_magnitude only when the result is out of range. The tutorial switches
// are then read from the given environment, with the float parser for the clock.
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Power of ten of the first significant digit of a checked decimal text (1 for "1.5", -2 for
// "0.005", 401 for "1e400"), saturating far beyond any float exponent.
long decimal_magnitude(std::string_view body) {
    long magnitude = 0;
    std::size_t i = 0;
    bool significant = false;
    for (; i < body.size() && is_digit(body[i]); ++i) {
        significant = significant || body[i] != '0';
        if (significant) ++magnitude;
    }
    if (i < body.size() && body[i] == '.') {
        for (++i; i < body.size() && is_digit(body[i]); ++i) {
            if (significant) continue;
            if (body[i] != '0') significant = true;
            --magnitude;
        }
        // The loop also counted the place of the significant digit itself: "0.005" arrives here at
        // -3 and becomes -2. With a significant digit before the point the magnitude is at least 1
        // and stays.
        if (significant && magnitude <= 0) ++magnitude;
    }
    long exponent = 0;
    bool exponent_negative = false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            exponent_negative = body[i++] == '-';
        // The cap keeps a long exponent from overflowing; the caller has already checked that only
        // digits are left.
        for (; i < body.size(); ++i) exponent = std::min(exponent * 10 + (body[i] - '0'), 100000L);
    }
    return magnitude + (exponent_negative ? -exponent : exponent);
}

}  // namespace

std::optional<std::uint32_t> parse_u32(std::string_view text) {
    // Takes off one sign only: "++5" fails at the second and "+" is left empty.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (!is_digit(c)) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after every digit, so the 64-bit value stays far from overflowing however long
        // the text is.
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<std::uint64_t> parse_u64(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (!is_digit(c)) return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, as the product itself could wrap. After 1844674407370955161 a
        // 5 still passes, giving the maximum, while a 6 lowers the bound to ...160 and is refused.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<float> parse_f32(std::string_view text) {
    bool negative = false;
    std::string_view body = text;
    // from_chars takes no leading plus, so the sign is removed here and applied at the end. A
    // second sign then fails as a mantissa without digits.
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    const float sign = negative ? -1.0f : 1.0f;
    if (equals_ignoring_ascii_case(body, "inf") || equals_ignoring_ascii_case(body, "infinity")) {
        return sign * std::numeric_limits<float>::infinity();
    }
    if (equals_ignoring_ascii_case(body, "nan")) {
        // copysign, because a multiplication need not carry the sign over to a NaN.
        return std::copysign(std::numeric_limits<float>::quiet_NaN(), sign);
    }

    // The grammar is checked here because from_chars also takes forms the switch must refuse.
    std::size_t i = 0;
    std::size_t mantissa_digits = 0;
    while (i < body.size() && is_digit(body[i])) ++i, ++mantissa_digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && is_digit(body[i])) ++i, ++mantissa_digits;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "e5" do not.
    if (mantissa_digits == 0) return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        const std::size_t exponent_start = i;
        while (i < body.size() && is_digit(body[i])) ++i;
        if (i == exponent_start) return std::nullopt;
    }
    if (i != body.size()) return std::nullopt;

    float value = 0.0f;
    const auto [end, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // A decimal text always has a value: past the float range it rounds to infinity or to
        // zero, told apart by the power of ten of its first significant digit.
        value = decimal_magnitude(body) > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (ec != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    // Multiplying keeps the sign of zero, so "-0" gives -0.
    return sign * value;
}

TutorialSwitches tutorial_switches(const dunavrel_core::env::Environment& env) {
    using dunavrel_core::env::read_env_var;
    TutorialSwitches out;
    // A malformed number leaves the override empty, as if the variable were not set.
    if (const auto t = read_env_var(env, "KOVARN_TUTORIAL_T")) out.time_override = parse_f32(*t);
    if (const auto tutorial = read_env_var(env, "KOVARN_TUTORIAL")) {
        // Any value but "0" both enables and forces the tutorial; "0" turns both off.
        out.enabled = *tutorial != "0";
        out.forced = out.enabled;
    } else {
        // Only presence counts for these three: KOVARN_BENCH set to "0" also turns the tutorial
        // off.
        out.enabled = !read_env_var(env, "KOVARN_AUTOSHOT") && !read_env_var(env, "KOVARN_BENCH") &&
                      !read_env_var(env, "KOVARN_CAMPAIGN_PILOT");
    }
    return out;
}

}  // namespace dunavrel_client::common::env
