// wss://: the WebSocket over OpenSSL's stream, the server name sent and the peer's certificate
// and host name always verified; its TLS steps are here, the WebSocket handshake is
// secure_open.cpp's, its sending and reading secure_send.cpp's and secure_io.cpp's.
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "client/src/link/ws_link/secure_stream.hpp"

namespace dunavrel_client::ws_link {

namespace {

bool is_ip_literal(const std::string& host) {
    error_code ec;
    (void)asio::ip::make_address(host, ec);
    return !ec;
}

class SecureLink final : public StreamLink<SecureSocket> {
  public:
    // The stream goes before the TLS context it was made with.
    ~SecureLink() override { socket_.reset(); }

  protected:
    std::expected<void, std::string> prepare(const Options& options) override {
        error_code ec;
        tls_.set_verify_mode(asio::ssl::verify_peer, ec);
        if (ec) return std::unexpected(ec.message());
        return trust_roots(tls_.native_handle(), options.trust_file);
    }

    void emplace_socket() override { socket_.emplace(io_, tls_); }

    std::expected<void, std::string> secure(const Request& request) override {
        auto& tls_socket = socket_->next_layer();
        SSL* ssl = tls_socket.native_handle();
        X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        const bool ip_host = is_ip_literal(request.host);
        const int named = ip_host ? X509_VERIFY_PARAM_set1_ip_asc(param, request.host.c_str())
                                  : X509_VERIFY_PARAM_set1_host(param, request.host.c_str(), 0);
        if (named != 1) return fail("nome do servidor inválido");
        // Names only: the server name never carries an address.
        if (!ip_host && SSL_set_tlsext_host_name(ssl, request.host.c_str()) != 1)
            return fail("nome do servidor inválido");
        auto& tcp_layer = beast::get_lowest_layer(*socket_);
        tcp_layer.expires_after(limits_.handshake_deadline);
        bool done = false;
        error_code result;
        tls_socket.async_handshake(asio::ssl::stream_base::client, [&](error_code e) {
            result = e;
            done = true;
        });
        run_until(done);
        tcp_layer.expires_never();
        if (result) return fail(result.message());
        return {};
    }

  private:
    asio::ssl::context tls_{asio::ssl::context::tls_client};
};

}  // namespace

std::unique_ptr<Link> new_secure_link() {
    return std::make_unique<SecureLink>();
}

}  // namespace dunavrel_client::ws_link
