// The connection: a link of the request's kind, made afresh each time it opens.
#include "client/src/link/ws_link/link.hpp"

namespace dunavrel_client::ws_link {

// Holds at most one `Link` and forwards each call to it, choosing the plain or the TLS kind from
// the request's scheme. `open` resolves the host and hands the endpoints to `open_at`, which
// creates the link and connects it. Until then `send` fails, `poll` reports `Closed` and `close`
// does nothing.
struct Connection::Impl {
    std::unique_ptr<Link> link;
};

Connection::Connection() : impl_(std::make_unique<Impl>()) {}
Connection::~Connection() = default;

std::expected<void, std::string> Connection::open(const Request& request, const Options& options) {
    if (request.host.empty()) return std::unexpected("endereço sem servidor");
    const auto endpoints = resolve(request.host, request.port);
    if (!endpoints) return std::unexpected(endpoints.error());
    if (endpoints->empty()) return std::unexpected("servidor não encontrado");
    return open_at(request, *endpoints, options);
}

// Repeats the checks of `open` because it can also be called directly with endpoints already
// resolved.
std::expected<void, std::string> Connection::open_at(const Request& request,
                                                     std::span<const Endpoint> endpoints,
                                                     const Options& options) {
    if (request.host.empty()) return std::unexpected("endereço sem servidor");
    if (endpoints.empty()) return std::unexpected("servidor não encontrado");
    // Assigning destroys any earlier link. The new one stays in place even when `connect` fails,
    // so later calls reach it.
    impl_->link = request.scheme == "wss" ? new_secure_link() : new_plain_link();
    return impl_->link->connect(request, endpoints, options);
}

std::expected<void, std::string> Connection::send(std::span<const uint8_t> payload) {
    if (!impl_->link) return std::unexpected("conexão fechada");
    return impl_->link->send(payload);
}

std::expected<Message, std::string> Connection::poll(std::chrono::milliseconds wait,
                                                     const Wake* wake) {
    if (!impl_->link) return Message{Got::Closed, {}};
    return impl_->link->poll(wait, wake);
}

void Connection::close() {
    // The link object is kept, so a later `send` or `poll` is still answered by it.
    if (impl_->link) impl_->link->close();
}

}  // namespace dunavrel_client::ws_link
