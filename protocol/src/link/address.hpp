// A server address read once, strictly, by one URL parser (libcurl's URL API), so that the
// link, its redirect check, the token rule and the transport all see one host. What a URL
// parser and a hand-made split could read two ways is refused before parsing: backslashes,
// control characters (a NUL among them), blanks, bytes outside ASCII (so a host in another
// script is refused, not converted), user info, a fragment and an IPv6 zone.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace dunavrel_protocol {

enum class AddressError : uint8_t {
    BadCharacter = 0,  // a backslash, a control character, a blank or a non-ASCII byte
    NotAUrl,           // the parser does not read it as a URL
    BadScheme,         // neither ws nor wss
    UserInfo,          // a user or a password before the host
    NoHost,            // an empty authority
    BadPort,           // a port outside 1-65535
    Fragment,          // a "#" part
    ZoneId,            // an IPv6 zone
};

struct ServerAddress {
    std::string scheme;  // "ws" or "wss"
    std::string host;    // lower case; an IPv6 address without its brackets
    uint16_t port = 0;   // as given, else the scheme's own (80 or 443)
    std::string path;    // with its query; never empty
    friend bool operator==(const ServerAddress&, const ServerAddress&) = default;
};

// Parses an address that is already complete (scheme and path present).
[[nodiscard]] std::expected<ServerAddress, AddressError> parse_address(std::string_view address);

}  // namespace dunavrel_protocol
