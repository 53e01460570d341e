// The stand-in over Beast's blocking calls: one accepting thread, one thread a connection.
#include "tools/online_stand_in/stand_in.hpp"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "protocol/src/rooms/room_records.hpp"
#include "protocol/src/wire/reader.hpp"
#include "protocol/tests/support/message_encoder.hpp"

namespace dunavrel_stand_in {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using dunavrel_protocol::ClientMsg;

namespace {

constexpr size_t STAND_IN_MESSAGE_CAP = 16 * 1024 * 1024;

// The client's table, field by field, as a game server reads it.
std::optional<ClientMsg> read_client_msg(dunavrel_protocol::WireReader& r) {
    const uint32_t kind = r.read_index(dunavrel_protocol::WIRE_CLIENT_MSGS);
    if (r.failed()) return std::nullopt;
    const auto settings = [&]() -> std::optional<dunavrel_protocol::RoomSettings> {
        auto s = dunavrel_protocol::decode_room_settings(r);
        if (!s) return std::nullopt;
        return *s;
    };
    ClientMsg m;
    switch (kind) {
        case 0: {
            ClientMsg::Hello h;
            h.version = r.read_u16();
            h.name = r.read_text();
            if (r.read_option()) h.resume = r.read_array16();
            if (r.read_option()) h.token = r.read_text();
            m.value = std::move(h);
            break;
        }
        case 1: {
            auto s = settings();
            if (!s) return std::nullopt;
            m.value = ClientMsg::CreateRoom{*s};
            break;
        }
        case 2:
            m.value = ClientMsg::JoinRoom{r.read_text()};
            break;
        case 3: {
            ClientMsg::JoinQueue q;
            const uint64_t count = r.read_count();
            for (uint64_t i = 0; i < count && !r.failed() && i < 64; ++i)
                q.modes.push_back(static_cast<dunavrel_core::Mode>(r.read_index(256)));
            m.value = std::move(q);
            break;
        }
        case 4:
            m.value = ClientMsg::StopSearch{};
            break;
        case 5:
            m.value = ClientMsg::StartSearch{};
            break;
        case 6:
            m.value = ClientMsg::ResultsContinue{};
            break;
        case 7:
            m.value = ClientMsg::Claim{r.read_text()};
            break;
        case 8:
            m.value = ClientMsg::LeaveRoom{};
            break;
        case 9:
            m.value = ClientMsg::SetReady{r.read_bool()};
            break;
        case 10: {
            auto s = settings();
            if (!s) return std::nullopt;
            m.value = ClientMsg::UpdateRoom{*s};
            break;
        }
        case 11:
            m.value = ClientMsg::SubmitText{r.read_text()};
            break;
        case 12:
            m.value = ClientMsg::SetSlotChoice{r.read_u8()};
            break;
        case 13:
            m.value = ClientMsg::Spectate{r.read_u8()};
            break;
        case 14:
            m.value = ClientMsg::StartMatch{};
            break;
        case 15: {
            ClientMsg::Input in;
            in.seq = r.read_u32();
            in.input = r.read_u8();
            m.value = in;
            break;
        }
        case 16:
            m.value = ClientMsg::Pause{};
            break;
        case 17:
            m.value = ClientMsg::Resume{};
            break;
        case 18:
            m.value = ClientMsg::KeepAlive{r.read_u64()};
            break;
        case 19:
            m.value = ClientMsg::InviteFriend{r.read_i64()};
            break;
        case 20:
            m.value = ClientMsg::CampaignGoDown{r.read_text()};
            break;
        case 21:
            m.value = ClientMsg::CampaignSelect{r.read_text()};
            break;
        case 22:
            m.value = ClientMsg::CampaignRequest{r.read_u8()};
            break;
        case 23: {
            ClientMsg::CampaignStep step;
            step.counter = r.read_u32();
            step.code = r.read_u8();
            m.value = step;
            break;
        }
        case 24:
            m.value = ClientMsg::RequestFullState{};
            break;
        case 25:
            m.value = ClientMsg::RoomMap{r.read_text()};
            break;
        case 26:
            m.value = ClientMsg::RoomMapPick{r.read_text()};
            break;
        case 27:
            m.value = ClientMsg::Emote{r.read_text()};
            break;
        default:
            return std::nullopt;
    }
    if (r.failed() || r.remaining() != 0) return std::nullopt;
    return m;
}

// A self-signed certificate for `names` (its own trust anchor), in a fresh folder whose files
// only this user may read.
struct Certificate {
    std::filesystem::path folder;
    std::filesystem::path cert;
    std::filesystem::path key;
};

void write_private(const std::filesystem::path& path, const std::string& text) {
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

std::string pem_of(const std::function<int(BIO*)>& write) {
    BIO* bio = BIO_new(BIO_s_mem());
    write(bio);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string out(data, static_cast<size_t>(size));
    BIO_free(bio);
    return out;
}

Certificate make_certificate(const std::vector<std::string>& names) {
    std::string pattern = (std::filesystem::temp_directory_path() / "stand-in-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("stand-in: no temp folder");
    Certificate out{pattern, std::filesystem::path(pattern) / "cert.pem",
                    std::filesystem::path(pattern) / "key.pem"};

    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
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
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    for (const auto& [nid, value] : std::vector<std::pair<int, std::string>>{
             {NID_subject_alt_name, alt},
             {NID_basic_constraints, "critical,CA:TRUE"},
             {NID_key_usage, "digitalSignature,keyCertSign"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    X509_sign(cert, key, EVP_sha256());
    write_private(out.cert, pem_of([&](BIO* b) { return PEM_write_bio_X509(b, cert); }));
    write_private(out.key, pem_of([&](BIO* b) {
                      return PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr,
                                                      nullptr);
                  }));
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}

std::vector<uint8_t> masked_frame(const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> out{0x82};
    if (payload.size() < 126) {
        out.push_back(static_cast<uint8_t>(0x80 | payload.size()));
    } else {
        out.push_back(0x80 | 126);
        out.push_back(static_cast<uint8_t>(payload.size() >> 8));
        out.push_back(static_cast<uint8_t>(payload.size()));
    }
    const std::array<uint8_t, 4> mask{0x11, 0x22, 0x33, 0x44};
    out.insert(out.end(), mask.begin(), mask.end());
    for (size_t i = 0; i < payload.size(); ++i) out.push_back(payload[i] ^ mask[i % 4]);
    return out;
}

// An unmasked frame of the opcode (binary by default), as a server writes one.
std::vector<uint8_t> binary_frame(const std::vector<uint8_t>& payload, uint8_t first = 0x82) {
    std::vector<uint8_t> out{first};
    const uint64_t n = payload.size();
    if (n < 126) {
        out.push_back(static_cast<uint8_t>(n));
    } else if (n <= 0xFFFF) {
        out.push_back(126);
        for (int shift = 8; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(n >> shift));
    } else {
        out.push_back(127);
        for (int shift = 56; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(n >> shift));
    }
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// A relay connection over one kind of WebSocket stream. Over plain TCP its frames go straight
// to the socket under its own lock, so other connections' threads may write while this one
// reads; over TLS only the connection's own thread writes.
template <class Ws>
class WsPadSocket final : public PadSocket {
  public:
    WsPadSocket(Ws& ws, int fd) : ws_(ws), fd_(fd) {}
    std::optional<std::string> read_text() override {
        for (;;) {
            beast::flat_buffer buffer;
            beast::error_code ec;
            ws_.read(buffer, ec);
            if (ec) return std::nullopt;
            if (ws_.got_binary()) continue;
            return beast::buffers_to_string(buffer.data());
        }
    }
    bool write_text(const std::string& text) override { return write(text, 0x81); }
    bool write_binary(const std::string& bytes) override { return write(bytes, 0x82); }
    bool ping() override { return write({}, 0x89); }
    bool pong() override { return write({}, 0x8A); }
    void close() override {
        const std::scoped_lock guard(lock_);
        beast::error_code ec;
        ws_.close(websocket::close_reason(websocket::close_code::none), ec);
    }
    void drop() override { ::shutdown(fd_, SHUT_RDWR); }

  private:
    bool write(const std::string& payload, uint8_t first) {
        const std::scoped_lock guard(lock_);
        if constexpr (std::is_same_v<Ws, websocket::stream<tcp::socket>>) {
            const auto frame =
                binary_frame(std::vector<uint8_t>(payload.begin(), payload.end()), first);
            size_t at = 0;
            while (at < frame.size()) {
                const ssize_t n = ::send(fd_, frame.data() + at, frame.size() - at, MSG_NOSIGNAL);
                if (n <= 0) return false;
                at += static_cast<size_t>(n);
            }
            return true;
        } else {
            beast::error_code ec;
            if (first == 0x89) {
                ws_.ping({}, ec);
            } else if (first == 0x8A) {
                ws_.pong({}, ec);
            } else {
                ws_.binary(first == 0x82);
                ws_.write(asio::buffer(payload), ec);
            }
            return !ec;
        }
    }
    Ws& ws_;
    int fd_;
    std::mutex lock_;
};

}  // namespace

LiveLink::LiveLink(int fd) : fd_(fd) {
    const int on = 1;
    (void)::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

bool LiveLink::send(const std::vector<uint8_t>& payload) {
    const std::vector<uint8_t> frame = binary_frame(payload);
    const std::scoped_lock guard(lock_);
    size_t at = 0;
    while (fd_ >= 0 && at < frame.size()) {
        const ssize_t n = ::send(fd_, frame.data() + at, frame.size() - at, MSG_NOSIGNAL);
        if (n <= 0) return false;
        at += static_cast<size_t>(n);
    }
    return fd_ >= 0;
}

void LiveLink::shut() {
    const std::scoped_lock guard(lock_);
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

void LiveLink::end() {
    const std::scoped_lock guard(lock_);
    fd_ = -1;
}

Step server_message(const dunavrel_protocol::ServerMsg& msg) {
    return Step(Step::Kind::Frame, dunavrel_protocol::testing::server_frame(msg));
}

std::optional<ClientMsg> decode_client_frame(const std::vector<uint8_t>& bytes) {
    dunavrel_protocol::WireReader r(bytes);
    return read_client_msg(r);
}

uint16_t refusing_port() {
    asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    const uint16_t port = acceptor.local_endpoint().port();
    acceptor.close();
    return port;
}

struct StandIn::Impl {
    Options options;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::optional<Certificate> certificate;
    std::optional<asio::ssl::context> tls;
    std::atomic<bool> stopping{false};
    std::thread accepting;

    mutable std::mutex lock;
    mutable std::condition_variable changed;
    std::vector<Record> records;
    std::vector<std::thread> serving;
    std::set<int> live;                                          // the sockets being served
    std::map<size_t, std::vector<std::vector<uint8_t>>> outbox;  // the responder's frames
    size_t accepted = 0;

    void record(Record r) {
        r.at = Clock::now();
        {
            const std::scoped_lock guard(lock);
            records.push_back(std::move(r));
        }
        changed.notify_all();
    }

    // The message read, if one decoded.
    template <class Ws>
    std::optional<ClientMsg> read_one(Ws& ws, size_t id, bool& over) {
        beast::flat_buffer buffer;
        beast::error_code ec;
        ws.read(buffer, ec);
        if (ec == websocket::error::closed) {
            Record r{Record::Kind::Closed, id};
            if (ws.reason().code != websocket::close_code::none) r.close_code = ws.reason().code;
            record(std::move(r));
            over = true;
            return std::nullopt;
        }
        if (ec) {
            over = true;
            return std::nullopt;
        }
        const auto data = buffer.cdata();
        const auto* p = static_cast<const uint8_t*>(data.data());
        std::vector<uint8_t> bytes(p, p + data.size());
        auto msg = decode_client_frame(bytes);
        Record r{msg ? Record::Kind::Message : Record::Kind::Undecodable, id};
        r.msg = msg;
        r.bytes = std::move(bytes);
        record(std::move(r));
        const auto* keep_alive = msg ? std::get_if<ClientMsg::KeepAlive>(&msg->value) : nullptr;
        if (keep_alive != nullptr && options.answer_keep_alives && !options.live) {
            ws.binary(true);
            ws.write(
                asio::buffer(dunavrel_protocol::testing::server_frame(dunavrel_protocol::ServerMsg{
                    dunavrel_protocol::ServerMsg::Pong{keep_alive->ms}})),
                ec);
            if (ec) over = true;
        }
        return msg;
    }

    template <class Ws>
    void play(Ws& ws, size_t id) {
        ws.control_callback([this, id](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::pong) record(Record{Record::Kind::Pong, id});
        });
        ws.read_message_max(STAND_IN_MESSAGE_CAP);
        bool over = false;
        beast::error_code ec;
        for (const Step& step : options.script) {
            if (over || stopping) break;
            switch (step.kind) {
                case Step::Kind::Frame:
                case Step::Kind::Text:
                    ws.binary(step.kind == Step::Kind::Frame);
                    ws.write(asio::buffer(step.bytes), ec);
                    break;
                case Step::Kind::Ping:
                    ws.ping({}, ec);
                    break;
                case Step::Kind::Close: {
                    websocket::close_reason reason(websocket::close_code::none);
                    if (step.code) reason.code = *step.code;
                    ws.close(reason, ec);
                    over = true;
                    break;
                }
                case Step::Kind::Drop: {
                    auto& socket = beast::get_lowest_layer(ws);
                    socket.shutdown(tcp::socket::shutdown_both, ec);
                    socket.close(ec);
                    over = true;
                    break;
                }
                case Step::Kind::Masked:
                    asio::write(ws.next_layer(), asio::buffer(masked_frame(step.bytes)), ec);
                    break;
                case Step::Kind::Wait:
                    (void)read_one(ws, id, over);
                    break;
                case Step::Kind::WaitFor: {
                    const auto until = Clock::now() + options.deadline;
                    while (!over && !stopping && Clock::now() < until) {
                        const auto msg = read_one(ws, id, over);
                        if (msg && msg->value.index() == step.code.value_or(0)) break;
                    }
                    break;
                }
            }
            if (ec) over = true;
        }
        if (options.responder && !tls) return respond(ws, id, over);
        while (!over && !stopping) (void)read_one(ws, id, over);
    }

    // The responder's turn: its frames for this connection written, the client's messages
    // handed to it as they come; a short poll between, until the connection or the stand-in
    // ends.
    template <class Ws>
    void respond(Ws& ws, size_t id, bool over) {
        const int fd = beast::get_lowest_layer(ws).native_handle();
        beast::error_code ec;
        while (!over && !stopping) {
            std::vector<std::vector<uint8_t>> due;
            {
                const std::scoped_lock guard(lock);
                due = std::exchange(outbox[id], {});
            }
            for (const auto& frame : due) {
                ws.binary(true);
                ws.write(asio::buffer(frame), ec);
                if (ec) return;
            }
            pollfd waiting{fd, POLLIN, 0};
            if (::poll(&waiting, 1, 5) <= 0) continue;
            const auto msg = read_one(ws, id, over);
            if (!msg) continue;
            const std::scoped_lock guard(lock);
            for (Reply& reply : options.responder->on_message(id, *msg))
                outbox[reply.connection].push_back(std::move(reply.step.bytes));
        }
    }

    // The live game hears every message; it writes to the socket itself, whole frames at a
    // time, which leaves this thread the only reader.
    void play_live(websocket::stream<tcp::socket>& ws, size_t id) {
        ws.read_message_max(STAND_IN_MESSAGE_CAP);
        auto link = std::make_shared<LiveLink>(ws.next_layer().native_handle());
        options.live->opened(id, link);
        bool over = false;
        while (!over && !stopping)
            if (const auto msg = read_one(ws, id, over)) options.live->heard(id, *msg);
        link->end();
        options.live->ended(id);
    }

    template <class Ws>
    void serve_pad_relay(Ws& ws, const http::request<http::string_body>& request, size_t id) {
        if (options.pad_relay->options().silent) {
            // The upgrade stays unanswered until the stand-in stops or its deadline passes.
            std::unique_lock guard(lock);
            changed.wait_for(guard, options.deadline, [&] { return stopping.load(); });
            return;
        }
        beast::error_code ec;
        ws.accept(request, ec);
        if (ec) {
            record(Record{Record::Kind::Refused, id});
            return;
        }
        record(Record{Record::Kind::Opened, id});
        WsPadSocket<Ws> socket(ws, static_cast<int>(beast::get_lowest_layer(ws).native_handle()));
        options.pad_relay->serve(socket, id);
    }

    template <class Ws>
    void serve_http(Ws& ws, size_t id) {
        beast::flat_buffer buffer;
        http::request<http::string_body> request;
        beast::error_code ec;
        http::read(ws.next_layer(), buffer, request, ec);
        if (ec) {
            record(Record{Record::Kind::Refused, id});
            return;
        }
        if (websocket::is_upgrade(request) && request.target() == "/ws/pad" && options.pad_relay) {
            serve_pad_relay(ws, request, id);
            return;
        }
        if (websocket::is_upgrade(request) && request.target() == "/ws") {
            ws.accept(request, ec);
            if (ec) {
                record(Record{Record::Kind::Refused, id});
                return;
            }
            record(Record{Record::Kind::Opened, id});
            if constexpr (std::is_same_v<Ws, websocket::stream<tcp::socket>>) {
                if (options.live) {
                    play_live(ws, id);
                    return;
                }
            }
            play(ws, id);
            return;
        }
        if (options.api) {
            serve_api(ws.next_layer(), request);
            return;
        }
        http::response<http::string_body> response{http::status::not_found, request.version()};
        response.set(http::field::content_type, "text/plain");
        response.body() = "não há nada aqui";
        response.prepare_payload();
        http::write(ws.next_layer(), response, ec);
    }

    // One API request: recorded and answered, after the reply's delay (cut short by stopping,
    // and never past the deadline), on a connection that closes after it.
    template <class Stream>
    void serve_api(Stream& stream, const http::request<http::string_body>& request) {
        api::Call call;
        call.method = std::string(request.method_string());
        call.target = std::string(request.target());
        for (const auto& field : request)
            call.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        call.body = request.body();
        const api::Reply reply = options.api->answer(call);
        if (reply.delay.count() > 0) {
            std::unique_lock guard(lock);
            changed.wait_for(guard, std::min(reply.delay, options.deadline),
                             [&] { return stopping.load(); });
        }
        http::response<http::string_body> response{static_cast<http::status>(reply.status),
                                                   request.version()};
        for (const auto& [name, value] : reply.headers) response.set(name, value);
        if (!reply.body.empty()) response.set(http::field::content_type, "application/json");
        response.body() = reply.body;
        response.keep_alive(false);
        response.prepare_payload();
        beast::error_code ec;
        http::write(stream, response, ec);
    }

    void serve(tcp::socket socket, size_t id) {
        const int fd = socket.native_handle();
        if (tls) {
            websocket::stream<beast::ssl_stream<tcp::socket>> ws(std::move(socket), *tls);
            beast::error_code ec;
            ws.next_layer().handshake(asio::ssl::stream_base::server, ec);
            if (ec)
                record(Record{Record::Kind::Refused, id});
            else
                serve_http(ws, id);
        } else {
            websocket::stream<tcp::socket> ws(std::move(socket));
            serve_http(ws, id);
        }
        {
            const std::scoped_lock guard(lock);
            live.erase(fd);
        }
        record(Record{Record::Kind::Ended, id});
    }

    void accept_loop() {
        while (!stopping) {
            pollfd waiting{acceptor.native_handle(), POLLIN, 0};
            if (::poll(&waiting, 1, 10) <= 0) continue;
            beast::error_code ec;
            tcp::socket socket(io);
            acceptor.accept(socket, ec);
            if (ec) continue;
            const std::scoped_lock guard(lock);
            if (stopping || accepted >= options.max_connections) continue;  // closed here
            const size_t id = accepted++;
            live.insert(socket.native_handle());
            serving.emplace_back(
                [this, s = std::move(socket), id]() mutable { serve(std::move(s), id); });
        }
    }
};

StandIn::StandIn(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    if (impl_->options.tls) {
        impl_->certificate = make_certificate(impl_->options.certificate_names);
        impl_->tls.emplace(asio::ssl::context::tls_server);
        impl_->tls->use_certificate_chain_file(impl_->certificate->cert.string());
        impl_->tls->use_private_key_file(impl_->certificate->key.string(), asio::ssl::context::pem);
    }
    const tcp::endpoint at(asio::ip::make_address("127.0.0.1"), 0);
    impl_->acceptor.open(at.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(at);
    impl_->acceptor.listen();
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
    if (impl_->stopping.exchange(true)) return;
    {
        // Wakes the replies waiting out their delay.
        const std::scoped_lock guard(impl_->lock);
    }
    impl_->changed.notify_all();
    impl_->accepting.join();
    std::vector<std::thread> threads;
    {
        const std::scoped_lock guard(impl_->lock);
        for (const int fd : impl_->live) ::shutdown(fd, SHUT_RDWR);
        threads = std::move(impl_->serving);
    }
    for (auto& thread : threads) thread.join();
    beast::error_code ec;
    impl_->acceptor.close(ec);
}

uint16_t StandIn::port() const {
    return impl_->acceptor.local_endpoint().port();
}

std::string StandIn::game_address(const std::string& host) const {
    return std::string(impl_->options.tls ? "wss://" : "ws://") + host + ":" +
           std::to_string(port()) + "/ws";
}

std::filesystem::path StandIn::certificate_file() const {
    return impl_->certificate ? impl_->certificate->cert : std::filesystem::path();
}

std::vector<Record> StandIn::records() const {
    const std::scoped_lock guard(impl_->lock);
    return impl_->records;
}

bool StandIn::wait_for(const std::function<bool(const std::vector<Record>&)>& until) const {
    std::unique_lock guard(impl_->lock);
    return impl_->changed.wait_for(guard, impl_->options.deadline,
                                   [&] { return until(impl_->records); });
}

size_t StandIn::live_connections() const {
    const std::scoped_lock guard(impl_->lock);
    return impl_->live.size();
}

}  // namespace dunavrel_stand_in
