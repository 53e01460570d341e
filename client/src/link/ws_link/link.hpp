// One open WebSocket, plain or over TLS, behind a small interface free of Beast's and Asio's
// headers: each kind of stream is compiled in a file of its own, so their templates are built
// once and side by side rather than all in one file.
#pragma once

#include <chrono>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/src/link/ws_link/ws_link.hpp"

namespace dunavrel_client::ws_link {

class Link {
  public:
    virtual ~Link() = default;

    // Opens the first of the endpoints that answers, the TLS handshake (for wss://) and the
    // WebSocket handshake after it; the failure's text.
    [[nodiscard]] virtual std::expected<void, std::string> connect(
        const Request& request, std::span<const Endpoint> endpoints, const Options& options) = 0;
    [[nodiscard]] virtual bool is_open() const = 0;
    [[nodiscard]] virtual std::expected<void, std::string> send(
        std::span<const uint8_t> payload) = 0;
    [[nodiscard]] virtual std::expected<Message, std::string> poll(std::chrono::milliseconds wait,
                                                                   const Wake* wake) = 0;
    virtual void close() = 0;
};

// A link for ws:// (plain_link.cpp) and one for wss:// (secure_link.cpp).
[[nodiscard]] std::unique_ptr<Link> new_plain_link();
[[nodiscard]] std::unique_ptr<Link> new_secure_link();

// The host's addresses for the port, in the resolver's order; the failure's text.
[[nodiscard]] std::expected<std::vector<Endpoint>, std::string> resolve(const std::string& host,
                                                                        uint16_t port);

}  // namespace dunavrel_client::ws_link
