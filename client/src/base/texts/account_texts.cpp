// The account texts: the error codes' and notices' lookups, the waits, the suspension, the
// calendar date and the prices.
#include <cstdint>
#include <string>

#include "client/src/base/texts/account_rows.hpp"
#include "client/src/base/texts/texts.hpp"

namespace dunavrel_client::texts {

namespace {

// Integer division that rounds towards minus infinity.
constexpr int64_t floor_div(int64_t a, int64_t b) {
    // C++ division drops the fraction towards zero, which is one too high for a negative result
    // with a remainder. For -1 / 86400, q is 0 and the correction gives -1; for -86400 / 86400
    // there is no remainder and -1 stands. b must not be 0.
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Pads with one zero and does not cut: 7 gives "07" and 123 stays "123".
std::string two_digits(uint32_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(text.begin(), '0');
    return text;
}

char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Adds one for a remainder instead of adding unit - 1 before dividing, which could overflow for
// values near the top of the range. 61 in units of 60 gives 2, and 60 gives 1. unit must not be 0.
uint32_t rounded_up(uint32_t value, uint32_t unit) {
    return value / unit + (value % unit != 0 ? 1 : 0);
}

}  // namespace

// Replaces the first "{}" only. The inserted value is not searched, so braces in a player's or
// clan's name appear as typed.
std::string fill_text(std::string_view pattern, std::string_view value) {
    const auto at = pattern.find("{}");
    // A pattern without a placeholder comes back unchanged and the value is dropped.
    if (at == std::string_view::npos) return std::string(pattern);
    std::string out;
    out.reserve(pattern.size() + value.size());
    out.append(pattern.substr(0, at)).append(value).append(pattern.substr(at + 2));
    return out;
}

std::string_view account_text(Language lang, AccountText key) {
    return row_text(ACCOUNT_ROWS, lang, key);
}

std::string_view api_error_code_text(Language lang, uint8_t code) {
    return row_or_last(API_ERROR_ROWS, lang, code);
}

namespace {

struct CivilDate {
    int64_t year = 1970;
    uint32_t month = 1;
    uint32_t day = 1;
};

// The UTC calendar date of a Unix time, from days since 1970-01-01 in 400-year eras counted
// from 1 March of year 0. Kept in 64 bits throughout, so every seconds value gives a date.
CivilDate civil_date(int64_t seconds) {
    // Rounding down puts times before 1970 on the right day: -1 second is day -1, which is 31
    // December 1969. Plain division would give day 0.
    const int64_t days = floor_div(seconds, 86'400);
    // 719,468 days lie between 1 March of year 0 and 1 January 1970. Starting years in March puts
    // the leap day at the very end of a year, so it does not shift the months before it.
    const int64_t z = days + 719'468;
    // The calendar repeats every 400 years, which are 146,097 days. Rounding down keeps `doe`, the
    // day within the era, between 0 and 146,096 even for dates before year 0. Time 0 gives z =
    // 719,468, era 4 and doe 135,080.
    const int64_t era = floor_div(z, 146'097);
    const int64_t doe = z - era * 146'097;
    // The year within the era, 0 to 399. The three corrections take out the leap days passed so
    // far, so that dividing by 365 does not run ahead. For doe 135,080 this is (135,080 - 92 + 3 -
    // 0) / 365 = 369.
    const int64_t yoe = (doe - doe / 1'460 + doe / 36'524 - doe / 146'096) / 365;
    // The day within the March-based year, counted from 0: 135,080 - (134,685 + 92 - 3) = 306 in
    // the same example.
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Five months from March on have 153 days together, and the same pattern of 31 and 30 repeats
    // from August, so a linear formula finds the month without a table. March is 0 and February
    // 11; day 306 gives 1,532 / 153 = 10, which is January.
    const int64_t mp = (5 * doy + 2) / 153;
    // Takes off the days before month mp and counts from 1: 306 - 306 + 1 = 1.
    const auto day = static_cast<uint32_t>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<uint32_t>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year but belong to the next calendar year, hence
    // the extra 1: 369 + 1,600 + 1 = 1970 for time 0.
    return {yoe + 400 * era + (month <= 2 ? 1 : 0), month, day};
}

// English puts the month first, the other languages the day: 14 March is "03/14" in English and
// "14/03" in Portuguese and Spanish.
std::string day_month(Language lang, const CivilDate& date) {
    const std::string first = two_digits(lang == Language::En ? date.month : date.day);
    const std::string second = two_digits(lang == Language::En ? date.day : date.month);
    return first + "/" + second;
}

}  // namespace

std::string format_date(Language lang, int64_t seconds) {
    const CivilDate date = civil_date(seconds);
    return day_month(lang, date) + "/" + std::to_string(date.year);
}

std::string format_day_month(Language lang, int64_t seconds) {
    return day_month(lang, civil_date(seconds));
}

// Picks the largest unit that fits and rounds it up, so the text does not promise a shorter wait
// than the real one. 61 seconds read "2 min" and 86,401 seconds read as two days. Just below a
// limit the smaller unit can reach its full count: 3,599 seconds read "60 min", while 3,600 read
// "1 h".
std::string format_wait_time(Language lang, uint32_t seconds) {
    if (seconds < 60) return std::to_string(seconds) + " s";
    if (seconds < 3'600) return std::to_string(rounded_up(seconds, 60)) + " min";
    if (seconds < 86'400) return std::to_string(rounded_up(seconds, 3'600)) + " h";
    const uint32_t days = rounded_up(seconds, 86'400);
    // Only the day word is translated; "s", "min" and "h" are the same in the three languages.
    return std::to_string(days) + " " +
           std::string(account_text(lang, days == 1 ? AccountText::DayOne : AccountText::DayMany));
}

// Works on whole cents, so no floating-point rounding enters the amount: 1205 gives "12.05" in
// English and "12,05" otherwise. Thousands are not grouped. The language chooses only the decimal
// mark, while the currency chooses the symbol and its place.
std::string format_price_cents(Language lang, uint32_t cents, std::string_view currency) {
    const std::string number =
        std::to_string(cents / 100) + (lang == Language::En ? "." : ",") + two_digits(cents % 100);
    std::string code(currency);
    if (code.size() == 3) {
        // Compares a lowered copy, so "BRL" and "brl" get the same symbol, and `code` keeps its
        // spelling for the fallback below.
        std::string small = code;
        for (char& c : small) c = ascii_lower(c);
        if (small == "brl") return "R$ " + number;
        if (small == "usd") return "US$ " + number;
        if (small == "eur") return "€ " + number;
    }
    // Other currencies show their code after the number in capitals: 500 cents in "gbp" read "5.00
    // GBP" in English.
    for (char& c : code) c = ascii_upper(c);
    return number + " " + code;
}

std::string account_error_text(Language lang, std::optional<int64_t> until) {
    // The error code whose text stands in when the suspension has no known end. It has to match
    // that row's place in the error table.
    constexpr auto BANNED = 9;
    if (!until) return std::string(api_error_code_text(lang, BANNED));
    // The end is shown as its UTC date without a time of day, so it can differ from the player's
    // local date around midnight.
    return fill_text(account_text(lang, AccountText::SuspendedUntil), format_date(lang, *until));
}

}  // namespace dunavrel_client::texts
