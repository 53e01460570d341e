// The server address as typed: read once, and every use derived from that reading agrees on
// where it goes. The link's request, the redirect check's and the token rule's host, the API's
// base as libcurl reads it, the relay's URL, the room link and the checkout gate: one host and
// one port, or the address is refused by all of them.
#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/src/link/ws_link/ws_link.hpp"
#include "fuzz/check.hpp"
#include "protocol/src/link/link_state.hpp"

namespace {

using dunavrel_client::ws_link::Request;

struct Reading {
    std::string host;  // lower case, without brackets
    uint16_t port = 0;
};

// What libcurl itself makes of a web address, as the API's calls and the browser get it.
std::optional<Reading> curl_reading(const std::string& url, uint16_t default_port) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    Reading out;
    char* part = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return std::nullopt;
    out.host = part;
    curl_free(part);
    for (char& c : out.host)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (out.host.size() > 2 && out.host.front() == '[')
        out.host = out.host.substr(1, out.host.size() - 2);
    out.port = default_port;
    if (curl_url_get(parsed.get(), CURLUPART_PORT, &part, 0) == CURLUE_OK) {
        out.port = static_cast<uint16_t>(std::stoul(part));
        curl_free(part);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace ws = dunavrel_client::ws_link;
    const std::string_view typed = dunavrel_fuzz::text_of(data, size);
    const std::string normalized = ws::normalize_server_address(typed);
    const auto server = ws::server_request(typed);
    // The link's own reading, and the protocol's one that the redirect check and the token
    // rule use: the same, or both refuse.
    const auto link = ws::request_for(normalized);
    FUZZ_CHECK(server.has_value() == link.has_value(), "one reading for the link");
    const std::string checked = dunavrel_protocol::address_host(normalized);
    if (!server || server->host.empty()) {
        FUZZ_CHECK(checked.empty(), "a refused address has no host for the checks");
        return 0;
    }
    FUZZ_CHECK(*server == *link, "the link opens what was read");
    FUZZ_CHECK(checked == server->host, "the checks see the link's host");
    const bool secure = server->scheme == "wss";

    // The API's base and the room link, as libcurl and a browser read them.
    const std::string base = ws::http_base(*server);
    for (const std::string& url : {base + "/api/account", base + "/s/ABCD"}) {
        const auto web = curl_reading(url, secure ? 443 : 80);
        FUZZ_CHECK(web.has_value(), "the web side reads");
        FUZZ_CHECK(web->host == server->host && web->port == server->port,
                   "the web side goes to the link's host and port");
    }
    // The relay: the link's reader, the same host, port and scheme.
    const auto relay = ws::request_for(ws::relay_url(*server));
    FUZZ_CHECK(relay.has_value(), "the relay's URL reads");
    FUZZ_CHECK(relay->host == server->host && relay->port == server->port &&
                   relay->scheme == server->scheme && relay->path == "/ws/pad",
               "the relay is on the link's host");
    // The checkout gate lets through a page of the server's own web side, and only over https.
    FUZZ_CHECK(ws::page_on_server(base + "/pagar", *server) == secure,
               "the gate knows the server's own pages");
    // A page the input names is let through only when libcurl reads it on the server's host.
    const std::string page = "https://" + std::string(typed);
    if (ws::page_on_server(page, *server)) {
        const auto web = curl_reading(page, 443);
        FUZZ_CHECK(web && web->host == server->host && web->port == server->port,
                   "the gate's page is where libcurl goes");
    }
    return 0;
}
