// Tests of the account texts: the calendar date, the waits, the prices, the suspension and the
// error codes' numbered lookup.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/base/texts/texts.hpp"

namespace dunavrel_client::texts {
namespace {

// Pins the exact strings an account screen shows for dates, waits, prices, suspensions and error
// codes, mostly as tables of input and expected text. The rows sit on the edges where rounding,
// the unit or the table index changes. Some cast a number outside the three languages to Language,
// to fix which branch such a value takes: day first in dates, Spanish words in waits and a comma
// in prices.
constexpr auto PT = Language::Pt;
constexpr auto EN = Language::En;
constexpr auto ES = Language::Es;

TEST(FormatDate, CalendarDatesAroundTheEpochLeapDaysAndTheCentury) {
    struct Case {
        Language lang;
        int64_t seconds;
        std::string_view expected;
    };
    // Seconds are floored to days of 86,400. For -86,401 the quotient is just below -1, so the day
    // is -2, or 30/12/1969; truncation would give -1 and the wrong date, 31/12/1969.
    const Case cases[] = {
        {PT, 0, "01/01/1970"},
        {EN, 0, "01/01/1970"},
        {ES, 86'399, "01/01/1970"},
        {PT, 86'400, "02/01/1970"},
        {ES, 86'400, "02/01/1970"},
        {EN, 86'400, "01/02/1970"},
        // Before the epoch the day rounds down, not towards zero.
        {PT, -1, "31/12/1969"},
        {PT, -86'400, "31/12/1969"},
        {PT, -86'401, "30/12/1969"},
        {PT, 951'782'400, "29/02/2000"},
        {EN, 1'709'164'800, "02/29/2024"},
        {ES, 1'709'164'800, "29/02/2024"},
        // 2100 has no 29 February: the day after 28/02/2100 is 01/03/2100.
        {PT, 4'107'456'000, "28/02/2100"},
        {PT, 4'107'456'000 + 86'400, "01/03/2100"},
        // A year below 1000 keeps its own digits; day and month keep their zero.
        {PT, -30'610'224'000, "01/01/1000"},
        {PT, -30'610'224'001, "31/12/999"},
        {EN, -30'641'760'000, "01/01/999"},
        // Any language value but English is day first.
        {static_cast<Language>(5), 86'400, "02/01/1970"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds));
        EXPECT_EQ(format_date(c.lang, c.seconds), c.expected);
    }
}

TEST(FormatDate, TheFarthestMomentsStillGiveADate) {
    // The years here do not fit in 32 bits, so the whole calendar calculation needs 64-bit values.
    // The minus sign belongs to the year alone; day and month stay in their usual ranges.
    const std::string low = format_date(PT, std::numeric_limits<int64_t>::min());
    const std::string high = format_date(EN, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(low, "27/01/-292277022657");
    EXPECT_EQ(high, "12/04/292277026596");
}

TEST(FormatWaitTime, RoundsUpToOneUnit) {
    struct Case {
        Language lang;
        uint32_t seconds;
        std::string_view expected;
    };
    // The unit is chosen from the seconds before rounding, which is why 3,599 reads "60 min" and
    // not "1 h". The count is then rounded up: 90,000 seconds are a little over one day and read
    // as 2. The largest value is about 49,710.3 days and gives 49711; adding 86,399 to it in 32
    // bits before dividing would wrap round.
    const Case cases[] = {
        {EN, 0, "0 s"},
        {EN, 59, "59 s"},
        {EN, 60, "1 min"},
        {EN, 61, "2 min"},
        {EN, 3'599, "60 min"},
        {EN, 3'600, "1 h"},
        {EN, 3'601, "2 h"},
        {EN, 86'400, "1 day"},
        {EN, 86'401, "2 days"},
        {PT, 86'400, "1 dia"},
        {PT, 172'800, "2 dias"},
        {ES, 86'400, "1 día"},
        {ES, 172'800, "2 días"},
        {static_cast<Language>(3), 90'000, "2 días"},
        {EN, std::numeric_limits<uint32_t>::max(), "49711 days"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds));
        EXPECT_EQ(format_wait_time(c.lang, c.seconds), c.expected);
    }
}

TEST(FormatPriceCents, NumberByLanguageAndCurrencyByCode) {
    struct Case {
        Language lang;
        uint32_t cents;
        std::string_view currency;
        std::string_view expected;
    };
    // A known code is matched in any case and puts its symbol before the number; another code
    // follows the number in capitals. An empty code still leaves the separating blank. The cents
    // always take two digits, so 5 becomes 0,05, and thousands are not grouped.
    const Case cases[] = {
        {PT, 1'990, "brl", "R$ 19,90"},
        {ES, 1'990, "brl", "R$ 19,90"},
        {EN, 1'990, "brl", "R$ 19.90"},
        {PT, 5, "USD", "US$ 0,05"},
        {EN, 1'000, "EUR", "€ 10.00"},
        {PT, 1'000, "eUr", "€ 10,00"},
        {PT, 123'456, "gbp", "1234,56 GBP"},
        {EN, 123'456, "gbp", "1234.56 GBP"},
        {EN, 0, "jpy", "0.00 JPY"},
        // Only a three-byte code is one of the known ones; others are shown in capitals.
        {PT, 100, "usdt", "1,00 USDT"},
        {EN, 100, "brlx", "1.00 BRLX"},
        {EN, 100, "br", "1.00 BR"},
        {EN, 100, "r$1", "1.00 R$1"},
        {EN, 100, "", "1.00 "},
        // Any language value but English parts the cents with a comma.
        {static_cast<Language>(7), 250, "brl", "R$ 2,50"},
        {EN, std::numeric_limits<uint32_t>::max(), "usd", "US$ 42949672.95"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + std::to_string(c.cents));
        EXPECT_EQ(format_price_cents(c.lang, c.cents, c.currency), c.expected);
    }
}

TEST(AccountErrorText, WithAndWithoutTheEndDate) {
    EXPECT_EQ(account_error_text(EN, std::nullopt), "Account suspended");
    EXPECT_EQ(account_error_text(PT, std::nullopt), "Conta suspensa");
    // The end date follows the same order as format_date, month first in English and day first in
    // Spanish.
    EXPECT_EQ(account_error_text(EN, 1'709'164'800), "Account suspended until 02/29/2024");
    EXPECT_EQ(account_error_text(ES, 1'709'164'800), "Cuenta suspendida hasta 29/02/2024");
}

TEST(ApiErrorCodeText, ByNumberAndPastTheCodes) {
    EXPECT_EQ(api_error_code_text(EN, 0), "That nickname is already taken");
    EXPECT_EQ(api_error_code_text(PT, 11), "Não encontrado");
    EXPECT_EQ(api_error_code_text(ES, 42),
              "Esta raza aún está bloqueada (desbloquéala en la Senda o Campaña)");
    // Codes run from 0 to 42, so 43 is the first one past the table and reads as the last row.
    EXPECT_EQ(api_error_code_text(EN, 43), api_error_code_text(EN, 42));
    EXPECT_EQ(fill_text(account_text(EN, AccountText::Welcome), "Ana"), "Welcome, Ana!");
    // A pattern without a place comes back unchanged and the name is dropped.
    EXPECT_EQ(fill_text("no place", "Ana"), "no place");
}

}  // namespace
}  // namespace dunavrel_client::texts
