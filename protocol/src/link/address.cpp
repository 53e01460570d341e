// The strict address reader: a character check of our own, then libcurl's URL parser for the
// parts. libcurl is used only as a parser here; nothing connects.
#include "protocol/src/link/address.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace dunavrel_protocol {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using Url = std::unique_ptr<CURLU, UrlDeleter>;

// Printable ASCII without a blank or a backslash.
bool plain_character(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b > 0x20 && b < 0x7F && c != '\\';
}

std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

// One part of the parsed URL; none when the URL does not have it.
std::optional<std::string> part_of(const Url& url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK || text == nullptr)
        return std::nullopt;
    std::string out(text);
    curl_free(text);
    return out;
}

}  // namespace

std::expected<ServerAddress, AddressError> parse_address(std::string_view address) {
    if (address.empty() || !std::ranges::all_of(address, plain_character))
        return std::unexpected(AddressError::BadCharacter);
    // The parser decodes a percent sign in the host, a transport might not: none there.
    const size_t scheme_end = address.find("://");
    const size_t authority = scheme_end == std::string_view::npos ? 0 : scheme_end + 3;
    const std::string_view rest = address.substr(authority);
    const std::string_view authority_text = rest.substr(0, rest.find_first_of("/?#"));
    if (authority_text.empty()) return std::unexpected(AddressError::NoHost);
    if (authority_text.find('%') != std::string_view::npos)
        return std::unexpected(AddressError::BadCharacter);
    // Checked above: no NUL inside, so the parser reads the whole of it.
    const std::string text(address);
    Url url(curl_url());
    if (!url) return std::unexpected(AddressError::NotAUrl);
    const CURLUcode set = curl_url_set(url.get(), CURLUPART_URL, text.c_str(),
                                       CURLU_NON_SUPPORT_SCHEME | CURLU_DISALLOW_USER);
    if (set == CURLUE_USER_NOT_ALLOWED) return std::unexpected(AddressError::UserInfo);
    if (set == CURLUE_BAD_PORT_NUMBER) return std::unexpected(AddressError::BadPort);
    if (set == CURLUE_NO_HOST) return std::unexpected(AddressError::NoHost);
    if (set != CURLUE_OK) return std::unexpected(AddressError::NotAUrl);

    ServerAddress out;
    out.scheme = lower(part_of(url, CURLUPART_SCHEME).value_or(""));
    if (out.scheme != "ws" && out.scheme != "wss") return std::unexpected(AddressError::BadScheme);
    if (part_of(url, CURLUPART_USER) || part_of(url, CURLUPART_PASSWORD) ||
        part_of(url, CURLUPART_OPTIONS))
        return std::unexpected(AddressError::UserInfo);
    if (part_of(url, CURLUPART_FRAGMENT)) return std::unexpected(AddressError::Fragment);
    if (part_of(url, CURLUPART_ZONEID)) return std::unexpected(AddressError::ZoneId);

    std::string host = lower(part_of(url, CURLUPART_HOST).value_or(""));
    const bool bracketed = host.size() > 2 && host.front() == '[' && host.back() == ']';
    if (bracketed) {
        host.pop_back();
        host.erase(host.begin());
    }
    if (host.empty()) return std::unexpected(AddressError::NoHost);
    // A name of letters, digits, dots and hyphens, or an IPv6 address: nothing a transport could
    // decode into another host (a percent sign, say).
    const auto host_character = [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               (bracketed && c == ':');
    };
    if (!std::ranges::all_of(host, host_character))
        return std::unexpected(AddressError::BadCharacter);
    out.host = std::move(host);

    out.port = out.scheme == "wss" ? 443 : 80;
    if (const auto port = part_of(url, CURLUPART_PORT)) {
        unsigned value = 0;
        for (const char c : *port) {
            if (c < '0' || c > '9' || value > 65535) return std::unexpected(AddressError::BadPort);
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        if (port->empty() || value == 0 || value > 65535)
            return std::unexpected(AddressError::BadPort);
        out.port = static_cast<uint16_t>(value);
    }

    // What the parser read must be what a split at the first "://" reads: the scheme before it
    // and the authority after it, or a use that splits by hand would reach another host.
    if (lower(std::string(address.substr(0, scheme_end))) != out.scheme)
        return std::unexpected(AddressError::NotAUrl);
    std::string authority_read = bracketed ? "[" + out.host + "]" : out.host;
    if (const auto port = part_of(url, CURLUPART_PORT)) authority_read += ":" + *port;
    if (lower(std::string(authority_text)) != authority_read)
        return std::unexpected(AddressError::NotAUrl);

    out.path = part_of(url, CURLUPART_PATH).value_or(std::string());
    if (out.path.empty()) out.path.push_back('/');
    if (const auto query = part_of(url, CURLUPART_QUERY)) {
        out.path.push_back('?');
        out.path.append(*query);
    }
    return out;
}

}  // namespace dunavrel_protocol
