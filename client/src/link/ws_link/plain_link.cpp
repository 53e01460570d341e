// ws://: the WebSocket straight over TCP, opened (its sending and reading are plain_io.cpp's);
// and the resolver, which needs no more of Asio.
#include "client/src/link/ws_link/stream_open.hpp"

namespace dunavrel_client::ws_link {

namespace {

class PlainLink final : public StreamLink<PlainSocket> {
  protected:
    void emplace_socket() override { socket_.emplace(io_); }
};

}  // namespace

template std::expected<void, std::string> StreamLink<PlainSocket>::connect(
    const Request&, std::span<const Endpoint>, const Options&);

std::unique_ptr<Link> new_plain_link() {
    return std::make_unique<PlainLink>();
}

std::expected<std::vector<Endpoint>, std::string> resolve(const std::string& host, uint16_t port) {
    asio::io_context io{1};
    tcp::resolver resolver(io);
    error_code ec;
    const auto results = resolver.resolve(host, std::to_string(port), ec);
    if (ec) return std::unexpected(ec.message());
    std::vector<Endpoint> endpoints;
    for (const auto& entry : results)
        endpoints.push_back({entry.endpoint().address().to_string(), entry.endpoint().port()});
    return endpoints;
}

}  // namespace dunavrel_client::ws_link
