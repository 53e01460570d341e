// Who is trusted over TLS: the one rule of the links and the API. The store is built once for
// each certificate file and shared by every TLS context after it: reading the system's bundle
// costs OpenSSL tens of milliseconds, which each connection would pay again.
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/stat.h>

#include <map>
#include <mutex>

#include "client/src/link/ws_link/ws_link.hpp"
#include "core/src/state/env.hpp"

namespace dunavrel_client::ws_link {

namespace {

struct Stores {
    std::mutex lock;
    // By the file's name and what it is now (a file written anew gets a store of its own);
    // never freed: contexts may outlive the statics.
    std::map<std::string, X509_STORE*> by_file;
};

// The file's name, device, inode, size and time of change: a key that a new file does not share.
std::string file_key(const std::string& file) {
    struct stat st{};
    if (file.empty() || ::stat(file.c_str(), &st) != 0) return file;
    return file + '\n' + std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino) + ':' +
           std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
           std::to_string(st.st_mtim.tv_nsec);
}

Stores& stores() {
    static auto* all = new Stores;
    return *all;
}

// The system's store and, beside it, the file; none when the file does not read.
X509_STORE* build_store(const std::string& file) {
    X509_STORE* store = X509_STORE_new();
    if (store == nullptr) return nullptr;
    // The system's store: a machine without one still trusts the file named.
    (void)X509_STORE_set_default_paths(store);
    if (!file.empty() && X509_STORE_load_locations(store, file.c_str(), nullptr) != 1) {
        X509_STORE_free(store);
        return nullptr;
    }
    return store;
}

}  // namespace

std::string trust_file_switch() {
    return dunavrel_core::env::read_env_var("KOVARN_CA_FILE").value_or(std::string());
}

std::expected<void, std::string> trust_roots(void* ssl_ctx, const std::string& extra) {
    const std::string file = extra.empty() ? trust_file_switch() : extra;
    const std::string key = file_key(file);
    X509_STORE* store = nullptr;
    {
        Stores& all = stores();
        const std::scoped_lock guard(all.lock);
        auto found = all.by_file.find(key);
        if (found == all.by_file.end()) {
            // A file that does not read is tried again by the next connection.
            store = build_store(file);
            if (store != nullptr) all.by_file.emplace(key, store);
        } else {
            store = found->second;
        }
    }
    if (store == nullptr)
        return std::unexpected("o arquivo de certificados " + file + " não pôde ser lido");
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(ssl_ctx), store);
    return {};
}

}  // namespace dunavrel_client::ws_link
