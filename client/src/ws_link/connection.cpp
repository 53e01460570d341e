// The connection over Beast and Asio: asynchronous operations run by the owner's thread on the
// connection's own I/O context, so that a read can stay pending while frames go out.
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <pthread.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <variant>

#include "client/src/ws_link/ws_link.hpp"
#include "protocol/src/link/link_state.hpp"

namespace dunavrel_client::ws_link {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = beast::error_code;

namespace {

using PlainSocket = websocket::stream<beast::tcp_stream>;
using SecureSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// Opens a plain or TLS WebSocket and moves whole messages over it, while offering blocking calls
// to its owner. Connecting goes through TCP, TLS for wss, then the WebSocket handshake, and a
// failure after TCP drops the socket again. Calls start an asynchronous operation and run the
// private I/O context on the calling thread until it completes or a wait ends; one read may stay
// pending across calls, and its result is kept for the next poll. The last part runs work on
// counted detached threads, which the program's exit waits for within a limit.
constexpr size_t BUFFER_BYTES = 128 * 1024;
// How long a closing link waits for the server's answer to its Close frame.
constexpr auto CLOSE_WAIT = std::chrono::milliseconds(250);

// Lets the address parser decide: its error code tells a name from an IPv4 or IPv6 literal, and
// the parsed value is not needed.
bool is_ip_literal(const std::string& host) {
    error_code ec;
    (void)asio::ip::make_address(host, ec);
    return !ec;
}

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
    // Reached for a value outside the cases above; the switch has no default label, so a compiler
    // can warn when an enumerator is added without a text.
    return "endereço ilegível";
}

}  // namespace

// Removes spaces, tabs and line ends from both ends, as pasted text may carry them, before the
// address is completed.
std::string normalize_server_address(std::string_view address) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!address.empty() && blank(address.front())) address.remove_prefix(1);
    while (!address.empty() && blank(address.back())) address.remove_suffix(1);
    return dunavrel_protocol::complete_server_address(address);
}

// A missing host is not an error at this stage: the request comes back with an empty host, which
// `open` and `open_at` turn into "endereço sem servidor". Other parse errors are returned at once.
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
    // Parsing failed on this path, so the scheme cut from the raw text has not been confirmed and
    // is checked here before it picks the port.
    if (request.scheme != "ws" && request.scheme != "wss")
        return std::unexpected(address_error_text(dunavrel_protocol::AddressError::BadScheme));
    request.port = request.scheme == "wss" ? 443 : 80;
    const size_t path_at =
        address.find('/', scheme_end == std::string_view::npos ? 0 : scheme_end + 3);
    request.path = path_at == std::string_view::npos ? "/" : std::string(address.substr(path_at));
    return request;
}

// Works on the raw text without parsing, so an address that does not parse can still be logged.
std::string address_for_log(std::string_view address) {
    const size_t scheme_end = address.find("://");
    const size_t authority = scheme_end == std::string_view::npos ? 0 : scheme_end + 3;
    const size_t authority_end = address.find_first_of("/?#", authority);
    const std::string_view authority_text = address.substr(
        authority, authority_end == std::string_view::npos ? std::string_view::npos
                                                           : authority_end - authority);
    // The search covers the authority part alone, so an '@' in the path or query leaves the
    // address unchanged.
    const size_t at = authority_text.rfind('@');
    if (at == std::string_view::npos) return std::string(address);
    std::string out(address.substr(0, authority));
    out.append(address.substr(authority + at + 1));
    return out;
}

// The I/O state behind a Connection. The context is declared first, so it is destroyed last, after
// the streams that depend on it.
struct Connection::Impl {
    asio::io_context io{1};
    asio::ssl::context tls{asio::ssl::context::tls_client};
    // The empty alternative means closed; both socket kinds count as open.
    std::variant<std::monostate, PlainSocket, SecureSocket> socket;
    Limits limits;
    // The pending read writes here between calls, so the content may be taken out only once that
    // read is done.
    beast::flat_buffer buffer;
    // `reading` means a read is under way and `read_done` that its result waits for `poll`; the
    // two are not true together.
    bool reading = false;
    bool read_done = false;
    error_code read_error;

    // Calls `f` with the concrete stream, so one generic lambda serves both kinds and must return
    // the same type for each. The socket must be open: std::get throws on the empty alternative.
    template <class F>
    decltype(auto) with_socket(F&& f) {
        if (auto* plain = std::get_if<PlainSocket>(&socket)) return f(*plain);
        return f(std::get<SecureSocket>(socket));
    }
    [[nodiscard]] bool is_open() const { return socket.index() != 0; }

    // Runs the context until `done` holds or the context has nothing left to do.
    void run_until(const bool& done) {
        // A context that ran out of work stays stopped, and without a restart run_one would return
        // 0 at once. Handlers of other operations also run in this loop, so a pending read may
        // complete while a write is awaited.
        io.restart();
        while (!done && io.run_one() > 0) {
        }
    }

    // Tries the endpoints in order until one accepts TCP, then runs the handshakes on that one. A
    // failed handshake ends the attempt without going on to the next endpoint.
    std::expected<void, std::string> connect(const Request& request,
                                             std::span<const Endpoint> endpoints,
                                             const Options& options) {
        limits = options.limits;
        const bool secure = request.scheme == "wss";
        if (secure) {
            error_code ec;
            // Peer verification is set before any stream is made, because an SSL object takes the
            // mode from its context when it is created. A trust file replaces the system's default
            // certificates rather than adding to them.
            tls.set_verify_mode(asio::ssl::verify_peer, ec);
            if (!ec) {
                if (options.trust_file.empty())
                    tls.set_default_verify_paths(ec);
                else
                    tls.load_verify_file(options.trust_file, ec);
            }
            if (ec) return std::unexpected(ec.message());
        }
        // Holds the latest reason, so when no endpoint works the caller reads about the last one
        // tried.
        std::string failure = "servidor não encontrado";
        bool connected = false;
        for (const Endpoint& endpoint : endpoints) {
            error_code ec;
            const auto ip = asio::ip::make_address(endpoint.address, ec);
            if (ec) {
                failure = endpoint.address + ": " + ec.message();
                continue;
            }
            // A fresh stream for each endpoint, since a failed one is not used again; the secure
            // kind wraps the same TCP layer in TLS.
            if (secure)
                socket.emplace<SecureSocket>(io, tls);
            else
                socket.emplace<PlainSocket>(io);
            auto& tcp_layer = with_socket(
                [](auto& ws) -> beast::tcp_stream& { return beast::get_lowest_layer(ws); });
            // The deadline counts anew for each endpoint, so several silent ones can together take
            // longer than one `connect_deadline`.
            tcp_layer.expires_after(limits.connect_deadline);
            bool done = false;
            error_code result;
            tcp_layer.async_connect(tcp::endpoint(ip, endpoint.port), [&](error_code e) {
                result = e;
                done = true;
            });
            run_until(done);
            if (!done || result) {
                failure = tcp::endpoint(ip, endpoint.port).address().to_string() + ":" +
                          std::to_string(endpoint.port) + ": " +
                          (result ? result.message() : std::string("sem resposta"));
                socket.emplace<std::monostate>();
                continue;
            }
            // Without this the connect deadline would stay armed on the TCP layer and could cut
            // off later operations.
            tcp_layer.expires_never();
            connected = true;
            break;
        }
        if (!connected) return std::unexpected(failure);

        auto& tcp_layer =
            with_socket([](auto& ws) -> beast::tcp_stream& { return beast::get_lowest_layer(ws); });
        error_code ec;
        // Sends small frames at once instead of letting the system hold them back to join them
        // with later data.
        tcp_layer.socket().set_option(tcp::no_delay(true), ec);
        if (ec) return fail(ec.message());

        if (auto* tls_socket = std::get_if<SecureSocket>(&socket)) {
            SSL* ssl = tls_socket->next_layer().native_handle();
            X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
            // Refuses certificate names with a wildcard inside a label, such as "ab*"; a label
            // that is just "*" can still match.
            X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            const bool ip_host = is_ip_literal(request.host);
            // Verifying the chain alone does not say whom the certificate is for, so the expected
            // host is tied to the check. An IP literal is compared with the certificate's IP
            // entries, a name with its host names; length 0 means the text ends at its null byte.
            const int named = ip_host ? X509_VERIFY_PARAM_set1_ip_asc(param, request.host.c_str())
                                      : X509_VERIFY_PARAM_set1_host(param, request.host.c_str(), 0);
            if (named != 1) return fail("nome do servidor inválido");
            // Names only: the server name never carries an address.
            if (!ip_host && SSL_set_tlsext_host_name(ssl, request.host.c_str()) != 1)
                return fail("nome do servidor inválido");
            tcp_layer.expires_after(limits.handshake_deadline);
            bool done = false;
            error_code result;
            tls_socket->next_layer().async_handshake(asio::ssl::stream_base::client,
                                                     [&](error_code e) {
                                                         result = e;
                                                         done = true;
                                                     });
            run_until(done);
            // Must come before `fail`, which destroys the stream that `tcp_layer` refers to.
            tcp_layer.expires_never();
            if (result) return fail(result.message());
        }

        return with_socket([&](auto& ws) -> std::expected<void, std::string> {
            // From here the WebSocket layer keeps its own deadlines. The handshake is limited, but
            // with no idle timeout and no pings a quiet link stays open.
            websocket::stream_base::timeout timeouts{};
            timeouts.handshake_timeout = limits.handshake_deadline;
            timeouts.idle_timeout = websocket::stream_base::none();
            timeouts.keep_alive_pings = false;
            ws.set_option(timeouts);
            // A message above the cap ends the read with an error, which `poll` passes on.
            ws.read_message_max(limits.message_cap);
            ws.write_buffer_bytes(BUFFER_BYTES);
            // Sends a message as a single frame instead of splitting it by the write buffer's
            // size.
            ws.auto_fragment(false);
            // Sets the kind of outgoing messages once, so `send` does not choose; incoming ones
            // carry their own kind.
            ws.binary(limits.frame_kind == FrameKind::Binary);
            std::string host = request.host;
            // A colon in the host means an IPv6 literal, which needs brackets to stand apart from
            // the port: "::1" on port 9000 becomes "[::1]:9000".
            if (host.find(':') != std::string::npos) host = "[" + host + "]";
            // The port is left out when the scheme implies it: 443 with wss adds nothing, while
            // 443 with ws adds ":443".
            const bool default_port = request.port == (request.scheme == "wss" ? 443 : 80);
            if (!default_port) host += ":" + std::to_string(request.port);
            bool done = false;
            error_code result;
            ws.async_handshake(host, request.path, [&](error_code e) {
                result = e;
                done = true;
            });
            run_until(done);
            // `fail` destroys the stream behind `ws`, so nothing may use `ws` after this call.
            if (result) return fail(result.message());
            return {};
        });
    }

    // Returns the socket to the closed state together with the error, so a later `send` reports a
    // closed connection and `poll` returns Closed.
    std::unexpected<std::string> fail(std::string text) {
        socket.emplace<std::monostate>();
        return std::unexpected(std::move(text));
    }

    // Starts a read unless one is under way, as a WebSocket stream allows one read at a time. The
    // handler runs later, inside whichever call next drives the context, and so captures the
    // heap-held Impl and no locals.
    void arm_read() {
        if (reading) return;
        reading = true;
        read_done = false;
        with_socket([&](auto& ws) {
            ws.async_read(buffer, [this](error_code e, size_t) {
                read_error = e;
                read_done = true;
                reading = false;
            });
        });
    }
};

Connection::Connection() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as unique_ptr needs for the deletion. It does not call
// `close`, so no Close frame is sent by destruction alone.
Connection::~Connection() = default;

// Resolves the name, then hands every address found to `open_at`. The lookup blocks the calling
// thread and is not covered by the connect deadline.
std::expected<void, std::string> Connection::open(const Request& request, const Options& options) {
    if (request.host.empty()) return std::unexpected("endereço sem servidor");
    tcp::resolver resolver(impl_->io);
    error_code ec;
    const auto results = resolver.resolve(request.host, std::to_string(request.port), ec);
    if (ec) return std::unexpected(ec.message());
    std::vector<Endpoint> endpoints;
    for (const auto& entry : results)
        endpoints.push_back({entry.endpoint().address().to_string(), entry.endpoint().port()});
    if (endpoints.empty()) return std::unexpected("servidor não encontrado");
    return open_at(request, endpoints, options);
}

// Connects to addresses the caller already has; the request's host still serves for the
// certificate check and the Host header.
std::expected<void, std::string> Connection::open_at(const Request& request,
                                                     std::span<const Endpoint> endpoints,
                                                     const Options& options) {
    if (request.host.empty()) return std::unexpected("endereço sem servidor");
    if (endpoints.empty()) return std::unexpected("servidor não encontrado");
    return impl_->connect(request, endpoints, options);
}

// Blocks until the frame is written or fails, which lets the asynchronous write use the caller's
// bytes without a copy. A message that arrives meanwhile is kept for `poll`.
std::expected<void, std::string> Connection::send(std::span<const uint8_t> payload) {
    if (!impl_->is_open()) return std::unexpected("conexão fechada");
    bool done = false;
    error_code result;
    impl_->with_socket([&](auto& ws) {
        ws.async_write(asio::buffer(payload.data(), payload.size()), [&](error_code e, size_t) {
            result = e;
            done = true;
        });
    });
    impl_->run_until(done);
    if (result) return std::unexpected(result.message());
    return {};
}

// Takes a finished read at once, or else runs the context for up to `wait`. When time runs out the
// result is a default Message and the read stays pending, so the next call carries on with it and
// loses no partial data.
std::expected<Message, std::string> Connection::poll(std::chrono::milliseconds wait) {
    if (!impl_->is_open()) return Message{Got::Closed, {}};
    if (!impl_->read_done) {
        impl_->arm_read();
        impl_->io.restart();
        impl_->io.run_for(wait);
    }
    if (!impl_->read_done) return Message{};
    impl_->read_done = false;
    // An orderly close by the peer is a normal result; other read errors go back as text.
    if (impl_->read_error == websocket::error::closed) return Message{Got::Closed, {}};
    if (impl_->read_error) return std::unexpected(impl_->read_error.message());
    Message message;
    const bool binary = impl_->with_socket([](auto& ws) { return ws.got_binary(); });
    message.got = binary ? Got::Binary : Got::Text;
    const auto data = impl_->buffer.cdata();
    const auto* bytes = static_cast<const uint8_t*>(data.data());
    // Copied out before the buffer is consumed, since `bytes` points into it. Consuming everything
    // matters because the next read appends to what is left.
    message.payload.assign(bytes, bytes + data.size());
    impl_->buffer.consume(impl_->buffer.size());
    return message;
}

// Sends a Close frame without a status code and gives the peer a short time to answer; on an
// already closed connection it does nothing.
void Connection::close() {
    if (!impl_->is_open()) return;
    bool done = false;
    impl_->with_socket([&](auto& ws) {
        ws.async_close(websocket::close_reason(websocket::close_code::none),
                       [&](error_code) { done = true; });
    });
    impl_->io.restart();
    // One fixed end time for the whole loop, so other handlers that run meanwhile do not extend
    // the 250 ms.
    const auto until = std::chrono::steady_clock::now() + CLOSE_WAIT;
    while (!done && impl_->io.run_one_until(until) > 0) {
    }
    // Drops the stream whether or not the peer answered, which closes the TCP socket.
    impl_->socket.emplace<std::monostate>();
}

namespace {

// The detached threads still running. Never destroyed: a thread may end after the statics.
struct Running {
    // Guards `count`, which is read and changed from the starting, ending and waiting threads.
    std::mutex mutex;
    std::condition_variable ended;
    size_t count = 0;
};

Running& running() {
    static auto* threads = new Running;
    return *threads;
}

// How long the program's exit waits for detached threads still closing their connections.
constexpr auto EXIT_WAIT = std::chrono::seconds(2);

// A thread still inside OpenSSL or a logger when the program's statics go crashes the exit,
// so the exit waits for them first. Registered once, after OpenSSL's own clean-up, so it runs
// before it.
void wait_at_exit_once() {
    // A local static is initialised once even when threads arrive together, so a single exit
    // handler is registered.
    static const bool registered = [] {
        OPENSSL_init_ssl(0, nullptr);
        std::atexit([] { (void)wait_detached(EXIT_WAIT); });
        return true;
    }();
    (void)registered;
}

}  // namespace

// A snapshot: threads may start or end as soon as the lock is released.
size_t running_detached() {
    std::lock_guard lock(running().mutex);
    return running().count;
}

// Returns true once no thread is left, at once if there is none, and false if the deadline passes
// first. The wait releases the mutex, so ending threads can lower the count.
bool wait_detached(std::chrono::milliseconds deadline) {
    std::unique_lock lock(running().mutex);
    return running().ended.wait_for(lock, deadline, [] { return running().count == 0; });
}

// Starts `body` on a detached thread that is counted until it ends. An error return means the body
// did not and will not run.
std::expected<void, std::string> spawn_detached(const std::string& name, size_t stack_bytes,
                                                std::function<void()> body) {
    struct Start {
        std::string name;
        std::function<void()> body;
    };
    wait_at_exit_once();
    pthread_attr_t attr;
    // The pthread calls return their error number instead of setting errno, hence strerror(e).
    if (const int e = pthread_attr_init(&attr); e != 0) return std::unexpected(std::strerror(e));
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    if (const int e = pthread_attr_setstacksize(&attr, stack_bytes); e != 0) {
        pthread_attr_destroy(&attr);
        return std::unexpected(std::strerror(e));
    }
    // pthread_create passes a single pointer, so name and body travel in one heap object that the
    // new thread takes over.
    auto* start = new Start{name, std::move(body)};
    {
        // Counted before the thread exists: a quick thread could otherwise lower the count first,
        // wrapping it below zero, and a waiter could miss a thread that is just starting.
        std::lock_guard lock(running().mutex);
        ++running().count;
    }
    pthread_t thread{};
    const int e = pthread_create(
        &thread, &attr,
        [](void* arg) -> void* {
            {
                // The inner scope destroys the body and what it captured before the count drops,
                // so clean-up done by those destructors is waited for too.
                std::unique_ptr<Start> own(static_cast<Start*>(arg));
                // Linux thread names are 15 bytes at most.
                pthread_setname_np(pthread_self(), own->name.substr(0, 15).c_str());
                // The body must handle its own exceptions, as one that leaves a thread's start
                // function ends the program.
                own->body();
            }
            // OpenSSL's per-thread state goes now, not in a key destructor after the count.
            OPENSSL_thread_stop();
            std::lock_guard lock(running().mutex);
            --running().count;
            running().ended.notify_all();
            return nullptr;
        },
        start);
    pthread_attr_destroy(&attr);
    // No thread took over `start` in this case, so it is freed here and the count raised above is
    // taken back.
    if (e != 0) {
        delete start;
        std::lock_guard lock(running().mutex);
        --running().count;
        return std::unexpected(std::strerror(e));
    }
    return {};
}

}  // namespace dunavrel_client::ws_link
