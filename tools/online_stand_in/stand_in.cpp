// The stand-in over Beast's blocking calls: one accepting thread, one thread a connection.
#include "tools/online_stand_in/stand_in.hpp"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "tools/online_stand_in/server.hpp"

namespace dunavrel_stand_in {

namespace {

void write_private(const std::filesystem::path& path, const std::string& text) {
    // O_EXCL makes the open fail if the path already exists, and the 0600 mode applies from
    // creation, so the key is at no moment readable by other users.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("stand-in: cannot write " + path.string());
    size_t at = 0;
    while (at < text.size()) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n <= 0) break;
        at += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
}

// Runs an OpenSSL PEM writer against a memory BIO and returns the text it wrote.
std::string pem_of(const std::function<int(BIO*)>& write) {
    BIO* bio = BIO_new(BIO_s_mem());
    write(bio);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // `data` points into the BIO's own memory, so the copy has to be made before BIO_free.
    std::string out(data, static_cast<size_t>(size));
    BIO_free(bio);
    return out;
}

// `names` must hold at least one entry, as the first becomes the common name. The folder made here
// outlives the call; the StandIn destructor removes it.
Certificate make_certificate(const std::vector<std::string>& names) {
    std::string pattern = (std::filesystem::temp_directory_path() / "stand-in-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on `pattern` is the real folder's path.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("stand-in: no temp folder");
    Certificate out{pattern, std::filesystem::path(pattern) / "cert.pem",
                    std::filesystem::path(pattern) / "key.pem"};

    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* cert = X509_new();
    // Version numbers count from zero: 2 means X.509 v3, which the extensions below require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until a day ahead, so a client whose clock runs slightly behind still
    // accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(names.front().c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(cert, subject);
    std::string alt;
    for (const std::string& name : names) {
        if (!alt.empty()) alt += ",";
        boost::system::error_code ec;
        (void)asio::ip::make_address(name, ec);
        alt += (ec ? "DNS:" : "IP:") + name;
    }
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject because it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    for (const auto& [nid, value] : std::vector<std::pair<int, std::string>>{
             {NID_subject_alt_name, alt},
             {NID_basic_constraints, "critical,CA:TRUE"},
             {NID_key_usage, "digitalSignature,keyCertSign"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
        X509_add_ext(cert, ext, -1);
        // X509_add_ext stores a copy, so this one is still ours to free.
        X509_EXTENSION_free(ext);
    }
    // Signed after all fields and extensions are set, since the signature covers them; a later
    // change would invalidate it.
    X509_sign(cert, key, EVP_sha256());
    write_private(out.cert, pem_of([&](BIO* b) { return PEM_write_bio_X509(b, cert); }));
    // No cipher is given, so the key is written unencrypted and the file's mode is what keeps it
    // private.
    write_private(out.key, pem_of([&](BIO* b) {
                      return PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr,
                                                      nullptr);
                  }));
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}

}  // namespace

// A link made with a descriptor writes straight to the socket instead of queueing. TCP_NODELAY
// sends small frames at once rather than holding them back to be merged.
LiveLink::LiveLink(int fd) : fd_(fd), queued_(false) {
    const int on = 1;
    (void)::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// May be called from several threads. The lock is held for the whole frame, so two frames cannot
// interleave on the socket. After end() it returns false in either mode.
bool LiveLink::send(const std::vector<uint8_t>& payload) {
    const std::scoped_lock guard(lock_);
    if (queued_) {
        if (over_ || shut_) return false;
        // Queued without a frame header, because the serving thread writes it through the
        // WebSocket stream, which adds its own.
        waiting_.push_back(payload);
        return true;
    }
    const std::vector<uint8_t> frame = binary_frame(payload);
    size_t at = 0;
    while (fd_ >= 0 && at < frame.size()) {
        const ssize_t n = ::send(fd_, frame.data() + at, frame.size() - at, MSG_NOSIGNAL);
        if (n <= 0) return false;
        at += static_cast<size_t>(n);
    }
    return fd_ >= 0;
}

// With a descriptor, the shutdown makes the serving thread's blocked read return. A queued link
// only raises the flag, which that thread finds through take().
void LiveLink::shut() {
    const std::scoped_lock guard(lock_);
    shut_ = true;
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

void LiveLink::end() {
    const std::scoped_lock guard(lock_);
    // Forgotten under the lock while the serving thread still owns the socket, so a late send
    // cannot write to a descriptor number that has since been reused.
    fd_ = -1;
    over_ = true;
}

// Hands over the queued payloads and empties the queue in one step. Payloads queued before shut()
// still come out together with the flag, so the caller can write them before it shuts the socket.
std::vector<std::vector<uint8_t>> LiveLink::take(bool& shut) {
    const std::scoped_lock guard(lock_);
    shut = shut_;
    return std::exchange(waiting_, {});
}

Step server_message(const dunavrel_protocol::ServerMsg& msg) {
    return Step(Step::Kind::Frame, dunavrel_protocol::testing::server_frame(msg));
}

// Binding port 0 lets the system choose a free port. The acceptor is closed before returning, so
// connections to that port are refused as long as nothing else starts to listen there.
uint16_t refusing_port() {
    asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    const uint16_t port = acceptor.local_endpoint().port();
    acceptor.close();
    return port;
}

// The descriptor leaves `live` before Ended is recorded, so a test that waits for Ended no longer
// finds this connection counted. The inner block must close first, because record() takes the same
// lock.
void StandIn::Impl::served(int fd, size_t id) {
    {
        const std::scoped_lock guard(lock);
        live.erase(fd);
    }
    record(Record{Record::Kind::Ended, id});
}

void StandIn::Impl::serve(tcp::socket socket, size_t id) {
    if (tls) return serve_secure(std::move(socket), id);
    // Read before the socket is moved into the stream, as a moved-from socket no longer has its
    // descriptor.
    const int fd = socket.native_handle();
    {
        websocket::stream<tcp::socket> ws(std::move(socket));
        serve_http(ws, id);
    }
    served(fd, id);
}

StandIn::StandIn(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    if (impl_->options.tls) {
        impl_->certificate = make_certificate(impl_->options.certificate_names);
        impl_->tls.emplace(asio::ssl::context::tls_server);
        impl_->tls->use_certificate_chain_file(impl_->certificate->cert.string());
        impl_->tls->use_private_key_file(impl_->certificate->key.string(), asio::ssl::context::pem);
    }
    const tcp::endpoint at(asio::ip::make_address(impl_->options.address), impl_->options.port);
    impl_->acceptor.open(at.protocol());
    // Allows binding a fixed port again while connections from an earlier run linger in TIME_WAIT.
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(at);
    impl_->acceptor.listen();
    // Started last: the accepting and serving threads read options and tls without a lock, so both
    // must be complete by now. The socket already listens, so clients can connect as soon as the
    // constructor returns.
    impl_->accepting = std::thread([this] { impl_->accept_loop(); });
}

StandIn::~StandIn() {
    stop();
    if (impl_->certificate) {
        std::error_code ec;
        std::filesystem::remove_all(impl_->certificate->folder, ec);
    }
}

void StandIn::stop() {
    // Only the first call does the work, so the destructor may follow an explicit stop().
    if (impl_->stopping.exchange(true)) return;
    {
        // Wakes the replies waiting out their delay.
        const std::scoped_lock guard(impl_->lock);
    }
    // A waiter holds the lock from testing `stopping` until it sleeps, so passing through the lock
    // first ensures this notification cannot fall between the two and be missed.
    impl_->changed.notify_all();
    // Joined before the threads are collected: once the accept loop has ended, nothing adds to
    // `live` or `serving`.
    impl_->accepting.join();
    std::vector<std::thread> threads;
    {
        const std::scoped_lock guard(impl_->lock);
        // Shut down, not closed: blocked reads return, while each descriptor stays with the thread
        // that owns it.
        for (const int fd : impl_->live) ::shutdown(fd, SHUT_RDWR);
        threads = std::move(impl_->serving);
    }
    // Joined without the lock, because each serving thread needs it in served() to finish; holding
    // it here would deadlock.
    for (auto& thread : threads) thread.join();
    beast::error_code ec;
    impl_->acceptor.close(ec);
}

// Asks the socket rather than the options, so it gives the real number when port 0 was requested.
// Call it before stop(), since local_endpoint throws on a closed acceptor.
uint16_t StandIn::port() const {
    return impl_->acceptor.local_endpoint().port();
}

std::string StandIn::game_address(const std::string& host) const {
    return std::string(impl_->options.tls ? "wss://" : "ws://") + host + ":" +
           std::to_string(port()) + "/ws";
}

// Empty without TLS. The file lasts only until the StandIn is destroyed.
std::filesystem::path StandIn::certificate_file() const {
    return impl_->certificate ? impl_->certificate->cert : std::filesystem::path();
}

std::vector<Record> StandIn::records() const {
    const std::scoped_lock guard(impl_->lock);
    return impl_->records;
}

// Tests the records already there, then again after each wake-up, and returns false if the
// deadline passes first. `until` runs with the lock held, so it must not call records() or
// live_connections().
bool StandIn::wait_for(const std::function<bool(const std::vector<Record>&)>& until) const {
    std::unique_lock guard(impl_->lock);
    return impl_->changed.wait_for(guard, impl_->options.deadline,
                                   [&] { return until(impl_->records); });
}

// A connection counts from its acceptance, even before it has sent a request, until served()
// removes it.
size_t StandIn::live_connections() const {
    const std::scoped_lock guard(impl_->lock);
    return impl_->live.size();
}

}  // namespace dunavrel_stand_in
