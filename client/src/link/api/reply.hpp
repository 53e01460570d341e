// Reading a whole reply body into one record or list: white space around the value and nothing
// else, the failure worded with its line and column, and logged once.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "client/src/link/api/json_reader.hpp"
#include "client/src/link/api/value_io.hpp"

namespace dunavrel_client::api {

// A success reply whose body did not read: the call ends with this, status 200 whatever the
// reply's own success status was. `message` is the reader's text, which never holds a string's
// contents.
struct UnreadableReply {
    uint16_t status = 200;
    std::string message;
    friend bool operator==(const UnreadableReply&, const UnreadableReply&) = default;
};

// The logger of the API's replies.
inline constexpr std::string_view API_LOGGER = "dunavrel_client::api";

// One value filling the whole body, read by `read` into `out`.
bool read_whole_body(JsonReader& r, bool (*read)(JsonReader&, void*), void* out);
// "resposta da API inválida: {text}" at info level.
void log_unreadable_reply(std::string_view text);

template <class T>
bool read_erased(JsonReader& r, void* out) {
    return ValueIo<T>::read(r, *static_cast<T*>(out));
}

// The body as one T (a record, or a `std::vector` of records for a list), or the failure text;
// logs nothing, for a reader that tries one form before another.
template <class T>
[[nodiscard]] std::expected<T, std::string> read_body(std::string_view body) {
    JsonReader r(body);
    T out{};
    if (read_whole_body(r, &read_erased<T>, &out)) return out;
    return std::unexpected(r.failure_text());
}

// The body as one T, or the unreadable-reply failure, logged once.
template <class T>
[[nodiscard]] std::expected<T, UnreadableReply> read_reply_body(std::string_view body) {
    auto read = read_body<T>(body);
    if (read) return std::move(*read);
    log_unreadable_reply(read.error());
    return std::unexpected(UnreadableReply{200, std::move(read.error())});
}

}  // namespace dunavrel_client::api
