// Tests of the line a failed API call shows: no answer, an unexpected status, the codes with a
// value with and without it, and the language rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/src/link/online_ui/online_ui.hpp"

namespace dunavrel_client::online_ui {
namespace {

using api::ApiErrorCode;
using api::ApiFailure;
using texts::Language;

// Builds a failure that carries an error record. The HTTP status is fixed at 400, so the expected
// lines come from the code and its optional values alone. The values are positional: a row that
// sets only `until` passes `{}` for `retry` and `attempts`.
ApiFailure refused(ApiErrorCode code, std::optional<uint32_t> retry = {},
                   std::optional<uint8_t> attempts = {}, std::optional<int64_t> until = {}) {
    return ApiFailure{ApiFailure::Rejected{400, api::ApiError{code, retry, attempts, until}}};
}

TEST(ApiErrorText, EveryCaseOfAFailure) {
    struct Case {
        // Goes into the trace on a mismatch and takes no part in the comparison.
        const char* name;
        Language lang;
        ApiFailure failure;
        std::string expected;
    };
    // A value that is present but zero differs from a missing one: `attempts` 0 prints "Attempts
    // left: 0", and `until` 0 prints 01/01/1970. Without a wait, the rate limit says 1 min but the
    // nickname cooldown says 0 s. A cooldown of 90'000 s is 25 hours and shows as 2 days, so days
    // round up. The date 1'709'164'800 is midnight UTC on a leap day, 02/29/2024.
    const Case cases[] = {
        {"no answer", Language::En, ApiFailure{ApiFailure::Transport{}}, "Cannot reach the server"},
        {"no answer pt", Language::Pt, ApiFailure{ApiFailure::Transport{}},
         "Sem conexão com o servidor"},
        {"a bare 500", Language::En, ApiFailure{ApiFailure::HttpStatus{500}},
         "Unexpected server response (500)"},
        // A 404 without an error record is not the server's "not found".
        {"a bare 404", Language::En, ApiFailure{ApiFailure::HttpStatus{404}},
         "Unexpected server response (404)"},
        {"a map's problems", Language::Es, ApiFailure{ApiFailure::MapProblems{422, {}}},
         "Respuesta inesperada del servidor (422)"},
        {"not found", Language::En, refused(ApiErrorCode::NotFound), "Not found"},
        {"wrong code, 2 left", Language::En, refused(ApiErrorCode::CodeInvalid, {}, 2),
         "Wrong code. Attempts left: 2"},
        {"wrong code, 0 left", Language::Pt, refused(ApiErrorCode::CodeInvalid, {}, 0),
         "Código incorreto. Tentativas restantes: 0"},
        {"wrong code", Language::En, refused(ApiErrorCode::CodeInvalid), "Wrong code"},
        {"banned", Language::En, refused(ApiErrorCode::Banned), "Account suspended"},
        {"banned until", Language::En, refused(ApiErrorCode::Banned, {}, {}, 1'709'164'800),
         "Account suspended until 02/29/2024"},
        {"rate limited", Language::En, refused(ApiErrorCode::RateLimited),
         "Too many attempts. Try again in 1 min"},
        {"rate limited 30 s", Language::En, refused(ApiErrorCode::RateLimited, 30),
         "Too many attempts. Try again in 30 s"},
        {"nickname cooldown", Language::En, refused(ApiErrorCode::NickCooldown, 90'000),
         "You can only change your nickname again in 2 days"},
        {"nickname cooldown, no wait", Language::En, refused(ApiErrorCode::NickCooldown),
         "You can only change your nickname again in 0 s"},
        // Language 3 and past are Spanish.
        {"language 3", static_cast<Language>(3), refused(ApiErrorCode::Banned, {}, {}, 0),
         "Cuenta suspendida hasta 01/01/1970"},
        {"language 9", static_cast<Language>(9), refused(ApiErrorCode::RaceLocked),
         "Esta raza aún está bloqueada (desbloquéala en la Senda o Campaña)"},
    };
    for (const Case& c : cases) {
        // The rows share one EXPECT line, so without the trace a failure would not say which row
        // broke.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(api_error_text(c.lang, c.failure), c.expected);
    }
}

TEST(LocalizedText, PortugueseEnglishAndSpanishForTheRest) {
    EXPECT_EQ(localized_text(Language::Pt, "a", "b", "c"), "a");
    EXPECT_EQ(localized_text(Language::En, "a", "b", "c"), "b");
    // 2 and 200 are cast from numbers to show that the third text is the fallback for whatever is
    // neither Portuguese nor English, with no upper bound and no empty result.
    EXPECT_EQ(localized_text(static_cast<Language>(2), "a", "b", "c"), "c");
    EXPECT_EQ(localized_text(static_cast<Language>(200), "a", "b", "c"), "c");
}

}  // namespace
}  // namespace dunavrel_client::online_ui
