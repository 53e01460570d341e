// The line a failed API call shows: no answer, an unexpected status, or the server's error code
// with its wait, its attempts left or its suspension's end.
#include <string>
#include <variant>

#include "client/src/link/online_ui/inputs.hpp"
#include "client/src/link/online_ui/online_ui.hpp"

namespace dunavrel_client::online_ui {

namespace {

using texts::AccountText;

// The code's text is looked up first, then used as it stands or as the pattern that `fill_text`
// completes with a wait.
std::string rejected_text(texts::Language lang, const api::ApiError& error) {
    using Code = api::ApiErrorCode;
    const std::string_view text =
        texts::api_error_code_text(lang, static_cast<uint8_t>(error.error));
    switch (error.error) {
        case Code::NickCooldown:
            // A missing wait counts as 0 here, but as 60 for the rate limit below.
            return texts::fill_text(text,
                                    texts::format_wait_time(lang, error.retry_after.value_or(0)));
        case Code::RateLimited:
            return texts::fill_text(text,
                                    texts::format_wait_time(lang, error.retry_after.value_or(60)));
        case Code::CodeInvalid:
            // The text with the attempts needs a number, so without one the code's plain text is
            // shown.
            if (!error.attempts_left) return std::string(text);
            return texts::fill_text(texts::account_text(lang, AccountText::WrongCodeAttempts),
                                    std::to_string(*error.attempts_left));
        case Code::Banned:
            // The text looked up above is dropped here: the suspension's line is built from
            // `until` instead.
            return texts::account_error_text(lang, error.until);
        default:
            return std::string(text);
    }
}

// A status of 502, for example, goes into the text as "502".
std::string status_text(texts::Language lang, uint16_t status) {
    return texts::fill_text(texts::account_text(lang, AccountText::UnexpectedStatus),
                            std::to_string(status));
}

}  // namespace

std::string api_error_text(texts::Language lang, const api::ApiFailure& failure) {
    using F = api::ApiFailure;
    if (std::holds_alternative<F::Transport>(failure.kind))
        return std::string(texts::account_text(lang, AccountText::NoAnswer));
    if (const auto* status = std::get_if<F::HttpStatus>(&failure.kind))
        return status_text(lang, status->status);
    // The status is all that is shown of a map's problems.
    if (const auto* problems = std::get_if<F::MapProblems>(&failure.kind))
        return status_text(lang, problems->status);
    // The last kind left after the three tests. `std::get` throws on any other, so a new kind of
    // failure needs its own branch above this line.
    return rejected_text(lang, std::get<F::Rejected>(failure.kind).error);
}

std::string localized_text(texts::Language lang, std::string_view pt, std::string_view en,
                           std::string_view es) {
    // The default means a language added later would compile without a change here and read as
    // Spanish.
    switch (lang) {
        case texts::Language::Pt:
            return std::string(pt);
        case texts::Language::En:
            return std::string(en);
        default:
            return std::string(es);
    }
}

}  // namespace dunavrel_client::online_ui
