// Who is trusted over TLS: the one rule of the links and the API.
#include <openssl/ssl.h>

#include "client/src/ws_link/ws_link.hpp"
#include "core/src/env.hpp"

namespace dunavrel_client::ws_link {

std::string trust_file_switch() {
    return dunavrel_core::env::read_env_var("KOVARN_CA_FILE").value_or(std::string());
}

std::expected<void, std::string> trust_roots(void* ssl_ctx, const std::string& extra) {
    auto* ctx = static_cast<SSL_CTX*>(ssl_ctx);
    // The system's store: a machine without one still trusts the file named.
    (void)SSL_CTX_set_default_verify_paths(ctx);
    const std::string file = extra.empty() ? trust_file_switch() : extra;
    if (file.empty()) return {};
    if (SSL_CTX_load_verify_locations(ctx, file.c_str(), nullptr) != 1)
        return std::unexpected("o arquivo de certificados " + file + " não pôde ser lido");
    return {};
}

}  // namespace dunavrel_client::ws_link
