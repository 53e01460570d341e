// The server addresses: as typed, as a request, as a log line.
#include <string>

#include "client/src/ws_link/ws_link.hpp"
#include "protocol/src/link/link_state.hpp"

namespace dunavrel_client::ws_link {

namespace {

// Turns a typed server address into a completed one, into the parts of a connection request, or
// into a form fit for a log line. Parsing and completion are left to the protocol module, and
// parse errors become Portuguese texts for the user. The functions share no state and can be
// called in any order.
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
    return "endereço ilegível";
}

}  // namespace

// Trims by narrowing the view, so the caller's text is untouched; blank input reaches the
// completion step as an empty view.
std::string normalize_server_address(std::string_view address) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!address.empty() && blank(address.front())) address.remove_prefix(1);
    while (!address.empty() && blank(address.back())) address.remove_suffix(1);
    return dunavrel_protocol::complete_server_address(address);
}

// Returns the parsed parts or an error text, except that a missing host still yields a request,
// with its host left empty.
std::expected<Request, std::string> request_for(std::string_view address) {
    const auto parsed = dunavrel_protocol::parse_address(address);
    if (parsed) return Request{parsed->scheme, parsed->host, parsed->port, parsed->path};
    if (parsed.error() != dunavrel_protocol::AddressError::NoHost)
        return std::unexpected(address_error_text(parsed.error()));
    // No server named: a request the connection refuses with its own text.
    const size_t scheme_end = address.find("://");
    Request request;
    request.scheme =
        scheme_end == std::string_view::npos ? "ws" : std::string(address.substr(0, scheme_end));
    if (request.scheme != "ws" && request.scheme != "wss")
        return std::unexpected(address_error_text(dunavrel_protocol::AddressError::BadScheme));
    request.port = request.scheme == "wss" ? 443 : 80;
    const size_t path_at =
        address.find('/', scheme_end == std::string_view::npos ? 0 : scheme_end + 3);
    request.path = path_at == std::string_view::npos ? "/" : std::string(address.substr(path_at));
    return request;
}

std::string address_for_log(std::string_view address) {
    const size_t scheme_end = address.find("://");
    const size_t authority = scheme_end == std::string_view::npos ? 0 : scheme_end + 3;
    const size_t authority_end = address.find_first_of("/?#", authority);
    const std::string_view authority_text = address.substr(
        authority, authority_end == std::string_view::npos ? std::string_view::npos
                                                           : authority_end - authority);
    // The last '@' before the path, query or fragment ends the user info, so an earlier '@' inside
    // it is cut too.
    const size_t at = authority_text.rfind('@');
    if (at == std::string_view::npos) return std::string(address);
    std::string out(address.substr(0, authority));
    out.append(address.substr(authority + at + 1));
    return out;
}

}  // namespace dunavrel_client::ws_link
