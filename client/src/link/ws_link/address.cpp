// The server addresses: as typed, as a request, as a log line.
#include <string>

#include "client/src/link/ws_link/ws_link.hpp"
#include "core/src/state/utf8.hpp"
#include "protocol/src/link/link_state.hpp"

namespace dunavrel_client::ws_link {

namespace {

// Turns a typed server address into a `Request`, and a `Request` back into the texts built from
// it. Typed text goes through `normalize_server_address` and then `request_for`; `authority_of`
// writes the host and port that both `http_base` and `relay_url` build on. `page_on_server` reads
// a page's address with the same parser so that its host and port compare directly with a
// request's. `address_for_log` works on the raw text, so it also serves addresses that do not
// parse. Nothing here keeps state.
std::string address_error_text(dunavrel_protocol::AddressError error) {
    using dunavrel_protocol::AddressError;
    switch (error) {
        case AddressError::BadCharacter:
            return "caractere inválido no endereço";
        case AddressError::NotAUrl:
            return "endereço ilegível";
        case AddressError::BadScheme:
            return "o endereço não é ws:// nem wss://";
        case AddressError::UserInfo:
            return "usuário no endereço";
        case AddressError::NoHost:
            return "endereço sem servidor";
        case AddressError::BadPort:
            return "porta inválida";
        case AddressError::Fragment:
            return "fragmento no endereço";
        case AddressError::ZoneId:
            return "zona IPv6 no endereço";
    }
    // Reached only by a value outside the cases above.
    return "endereço ilegível";
}

}  // namespace

std::string normalize_server_address(std::string_view address) {
    return dunavrel_protocol::complete_server_address(dunavrel_core::trim_unicode_space(address));
}

std::expected<Request, std::string> request_for(std::string_view address) {
    const auto parsed = dunavrel_protocol::parse_address(address);
    if (parsed) return Request{parsed->scheme, parsed->host, parsed->port, parsed->path};
    // A missing host is the one parse error that can still yield a request: its host stays empty,
    // which `Connection::open` turns down before any lookup.
    if (parsed.error() != dunavrel_protocol::AddressError::NoHost)
        return std::unexpected(address_error_text(parsed.error()));
    // No server named: a request the connection refuses with its own text.
    const size_t scheme_end = address.find("://");
    Request request;
    request.scheme =
        scheme_end == std::string_view::npos ? "ws" : std::string(address.substr(0, scheme_end));
    if (request.scheme != "ws" && request.scheme != "wss")
        return std::unexpected(address_error_text(dunavrel_protocol::AddressError::BadScheme));
    // This path takes the scheme's default port and does not look for one in the text.
    request.port = request.scheme == "wss" ? 443 : 80;
    // The search starts after "://", whose own slashes would otherwise be taken for the start of
    // the path.
    const size_t path_at =
        address.find('/', scheme_end == std::string_view::npos ? 0 : scheme_end + 3);
    request.path = path_at == std::string_view::npos ? "/" : std::string(address.substr(path_at));
    return request;
}

std::expected<Request, std::string> server_request(std::string_view typed) {
    return request_for(normalize_server_address(typed));
}

// A colon in the host means an IPv6 literal, which needs brackets to keep its colons apart from
// the port's. Host "::1" over ws gives "[::1]:8080" for port 8080 and just "[::1]" for port 80.
std::string authority_of(const Request& request) {
    std::string out =
        request.host.find(':') != std::string::npos ? "[" + request.host + "]" : request.host;
    if (request.port != (request.scheme == "wss" ? 443 : 80))
        out += ":" + std::to_string(request.port);
    return out;
}

std::string http_base(const Request& request) {
    return (request.scheme == "wss" ? "https://" : "http://") + authority_of(request);
}

std::string relay_url(const Request& request) {
    return request.scheme + "://" + authority_of(request) + "/ws/pad";
}

// The server's own scheme is not compared, only its host and port.
bool page_on_server(std::string_view page, const Request& server) {
    constexpr std::string_view SECURE = "https://";
    if (page.size() < SECURE.size() || server.host.empty()) return false;
    for (size_t i = 0; i < SECURE.size(); ++i) {
        const char c = page[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != SECURE[i])
            return false;
    }
    // The page read as a wss:// address has an https page's port: 443 unless written.
    const std::string as_link = "wss://" + std::string(page.substr(SECURE.size()));
    const auto parsed = dunavrel_protocol::parse_address(as_link);
    if (!parsed) return false;
    // Whole hosts are compared, so a longer name that merely begins with the server's does not
    // match.
    return parsed->host == server.host && parsed->port == server.port;
}

std::string address_for_log(std::string_view address) {
    const size_t scheme_end = address.find("://");
    const size_t authority = scheme_end == std::string_view::npos ? 0 : scheme_end + 3;
    const size_t authority_end = address.find_first_of("/?#", authority);
    // Cut down to the authority first, so an '@' in the path or query is not taken for the end of
    // a user part.
    const std::string_view authority_text = address.substr(
        authority, authority_end == std::string_view::npos ? std::string_view::npos
                                                           : authority_end - authority);
    const size_t at = authority_text.rfind('@');
    if (at == std::string_view::npos) return std::string(address);
    std::string out(address.substr(0, authority));
    out.append(address.substr(authority + at + 1));
    return out;
}

}  // namespace dunavrel_client::ws_link
