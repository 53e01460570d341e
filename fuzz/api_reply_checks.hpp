// The API reply fuzz target's checks, shared by its files: each file checks the readers of one
// group of records, so no one file instantiates every reader and writer of the API at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/src/link/api/account.hpp"
#include "client/src/link/api/bodies.hpp"
#include "client/src/link/api/enums.hpp"
#include "client/src/link/api/levels.hpp"
#include "client/src/link/api/progress.hpp"
#include "client/src/link/api/ranking.hpp"
#include "client/src/link/api/reply.hpp"
#include "client/src/link/api/shop.hpp"
#include "client/src/link/api/social.hpp"
#include "fuzz/check.hpp"

namespace dunavrel_fuzz::api_reply {

using namespace dunavrel_client::api;

inline bool ends_with_position(std::string_view text) {
    const std::size_t at = text.rfind(" at line ");
    if (at == std::string_view::npos) return false;
    const std::size_t column = text.find(" column ", at);
    return column != std::string_view::npos && column + 8 < text.size();
}

template <class T>
void check_reader(std::string_view body) {
    const auto read = read_body<T>(body);
    if (read) {
        const auto again = read_body<T>(body);
        FUZZ_CHECK(again.has_value() && *again == *read, "a body reads the same twice");
        return;
    }
    const std::string& text = read.error();
    FUZZ_CHECK(ends_with_position(text), text);
    // An echoed name is cut to 64 bytes (six with its escape each); the rest is the reader's own
    // wording, the longest listing the 43 error codes.
    FUZZ_CHECK(text.size() < 64 * 6 + 1024, "a failure text stays short");
    for (const char c : text) {
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20, "no raw control in a failure text");
    }
}

template <class T>
void check_body(std::string_view body) {
    const auto read = read_body<T>(body);
    if (!read) return;
    const std::string written = write_body(*read);
    const auto again = read_body<T>(written);
    FUZZ_CHECK(again.has_value() && *again == *read, written);
    FUZZ_CHECK(write_body(*again) == written, "writing is a fixed point");
}

template <class... T>
void check_bodies(std::string_view body) {
    (check_body<T>(body), ...);
}

template <class... T>
void check_readers(std::string_view body) {
    (check_reader<T>(body), ...);
    (check_reader<std::vector<T>>(body), ...);
}

// Accounts, ratings, boards, profiles, friends and clans (api_reply_accounts.cpp).
void check_account_readers(std::string_view body);
// Crates, trophies, the pass, missions and levels (api_reply_progress.cpp).
void check_progress_readers(std::string_view body);
// The shop's offers and packs, and the enumerations (api_reply_shop.cpp).
void check_shop_readers(std::string_view body);
// Every request body, read and written back (api_reply_fuzz.cpp).
void check_request_bodies(std::string_view body);

}  // namespace dunavrel_fuzz::api_reply
