// Keys of the account texts: why an API call failed, the waits, the suspension, and the notices
// that the account, friends and clan replies leave. The templates among them hold one "{}".
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class AccountText : uint8_t {
    NoAnswer = 0,
    UnexpectedStatus,
    WrongCodeAttempts,
    SuspendedUntil,
    DayOne,
    DayMany,
    Welcome,
    FriendsNow,
    RequestSentTo,
    EmailChangeCode,
    DeleteAccountCode,
    NoClanWithThatName,
};

// One past the last key; a key added at the end takes its place here.
inline constexpr std::size_t ACCOUNT_TEXT_COUNT =
    std::to_underlying(AccountText::NoClanWithThatName) + 1;

// The server's error codes, in the order of their numbers.
inline constexpr std::size_t API_ERROR_TEXT_COUNT = 43;

}  // namespace dunavrel_client::texts
