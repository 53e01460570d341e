// The stand-in's server, private to its files: the state its threads share, and how one
// connection is served over either kind of stream (the plain one in stand_in.cpp, the one over
// TLS in stand_in_secure.cpp, so each file compiles Beast's templates for one kind only).
#pragma once

#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <variant>

#include "protocol/tests/support/message_encoder.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_stand_in {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using dunavrel_protocol::ClientMsg;

constexpr size_t STAND_IN_MESSAGE_CAP = 16 * 1024 * 1024;

// A self-signed certificate for `names` (its own trust anchor), in a fresh folder whose files
// only this user may read.
struct Certificate {
    std::filesystem::path folder;
    std::filesystem::path cert;
    std::filesystem::path key;
};

inline std::vector<uint8_t> masked_frame(const std::vector<uint8_t>& payload) {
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
inline std::vector<uint8_t> binary_frame(const std::vector<uint8_t>& payload,
                                         uint8_t first = 0x82) {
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

// A Close frame with the code, when there is one, as a server writes one.
inline std::vector<uint8_t> close_frame(std::optional<uint16_t> code) {
    std::vector<uint8_t> payload;
    if (code) payload = {static_cast<uint8_t>(*code >> 8), static_cast<uint8_t>(*code & 0xFF)};
    return binary_frame(payload, 0x88);
}

// Reads and drops whatever comes on the connection's stream, answering nothing, until the client
// shuts its end or the stand-in shuts the socket as it stops.
template <class Stream>
void hold_open(Stream& stream) {
    std::array<uint8_t, 512> scrap{};
    beast::error_code ec;
    while (!ec) (void)stream.read_some(asio::buffer(scrap), ec);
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
    void close_held() override {
        {
            const std::scoped_lock guard(lock_);
            beast::error_code ec;
            asio::write(ws_.next_layer(), asio::buffer(close_frame(1000)), ec);
            if (ec) return;
        }
        hold_open(ws_.next_layer());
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
                case Step::Kind::CloseHeld:
                    asio::write(ws.next_layer(), asio::buffer(close_frame(step.code)), ec);
                    if (!ec) hold_open(ws.next_layer());
                    over = true;
                    break;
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

    // The live game hears every message. Over a plain link it writes to the socket itself,
    // whole frames at a time, which leaves this thread the only reader; over TLS this thread
    // writes what the game sent between its reads, polling the socket (and what TLS holds
    // already decrypted) a few milliseconds at a time.
    template <class Ws>
    void play_live(Ws& ws, size_t id) {
        ws.read_message_max(STAND_IN_MESSAGE_CAP);
        constexpr bool plain = std::is_same_v<Ws, websocket::stream<tcp::socket>>;
        const int fd = beast::get_lowest_layer(ws).native_handle();
        auto link = plain ? std::make_shared<LiveLink>(fd) : std::make_shared<LiveLink>();
        options.live->opened(id, link);
        bool over = false;
        beast::error_code ec;
        while (!over && !stopping) {
            if constexpr (!plain) {
                bool shut = false;
                for (const auto& frame : link->take(shut)) {
                    ws.binary(true);
                    ws.write(asio::buffer(frame), ec);
                    if (ec) over = true;
                }
                if (shut) ::shutdown(fd, SHUT_RDWR);
                if (over) break;
                if (SSL_pending(ws.next_layer().native_handle()) <= 0) {
                    pollfd waiting{fd, POLLIN, 0};
                    if (::poll(&waiting, 1, 5) <= 0) continue;
                }
            }
            if (const auto msg = read_one(ws, id, over)) options.live->heard(id, *msg);
        }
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
            if (options.live) {
                play_live(ws, id);
                return;
            }
            play(ws, id);
            return;
        }
        if (options.api) {
            // A client that keeps its connection open asks again on it, as a pooled HTTP client
            // does: only its first call pays the connection and the TLS handshake.
            while (serve_api(ws.next_layer(), request) && !stopping.load()) {
                request = {};
                http::read(ws.next_layer(), buffer, request, ec);
                if (ec || websocket::is_upgrade(request)) return;
            }
            return;
        }
        http::response<http::string_body> response{http::status::not_found, request.version()};
        response.set(http::field::content_type, "text/plain");
        response.body() = "não há nada aqui";
        response.prepare_payload();
        http::write(ws.next_layer(), response, ec);
    }

    // One API request: recorded and answered, after the reply's delay (cut short by stopping,
    // and never past the deadline). True when the connection stays open for another request.
    template <class Stream>
    bool serve_api(Stream& stream, const http::request<http::string_body>& request) {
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
        const bool keep_alive = request.keep_alive();
        response.keep_alive(keep_alive);
        response.prepare_payload();
        beast::error_code ec;
        http::write(stream, response, ec);
        return keep_alive && !ec;
    }

    // A connection's whole life: plain here, over TLS in stand_in_secure.cpp (Beast's templates
    // for each kind of stream compile in a file of their own).
    void serve(tcp::socket socket, size_t id);
    void serve_secure(tcp::socket socket, size_t id);
    void served(int fd, size_t id);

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

}  // namespace dunavrel_stand_in
