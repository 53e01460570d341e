// How an open link sends, reads and closes.
#pragma once

#include "client/src/ws_link/stream_link.hpp"

namespace dunavrel_client::ws_link {

// How long a closing link waits for the server's answer to its Close frame.
constexpr auto CLOSE_WAIT = std::chrono::milliseconds(250);

template <class Ws>
void StreamLink<Ws>::arm_read() {
    // Beast allows one read at a time, and a `poll` that timed out comes back here with its read
    // still pending.
    if (reading_) return;
    reading_ = true;
    read_done_ = false;
    socket_->async_read(buffer_, [this](error_code e, size_t) {
        read_error_ = e;
        read_done_ = true;
        reading_ = false;
    });
}

template <class Ws>
std::expected<void, std::string> StreamLink<Ws>::send(std::span<const uint8_t> payload) {
    if (!is_open()) return std::unexpected("conexão fechada");
    bool done = false;
    error_code result;
    auto& tcp_layer = beast::get_lowest_layer(*socket_);
    // A write deadline of zero or less means no time limit.
    const bool timed = limits_.write_deadline.count() > 0;
    if (timed) tcp_layer.expires_after(limits_.write_deadline);
    socket_->async_write(asio::buffer(payload.data(), payload.size()), [&](error_code e, size_t) {
        result = e;
        done = true;
    });
    // The payload is not copied and the handler writes to locals, so this waits for the write to
    // finish. A pending read may finish meanwhile; its message is kept for `poll`.
    run_until(done);
    if (timed && is_open()) tcp_layer.expires_never();
    if (result) return std::unexpected(result.message());
    return {};
}

template <class Ws>
std::expected<Message, std::string> StreamLink<Ws>::poll(std::chrono::milliseconds wait) {
    if (!is_open()) return Message{Got::Closed, {}};
    // A read that finished during `send` is handed over at once, without waiting or starting
    // another read over its bytes.
    if (!read_done_) {
        arm_read();
        io_.restart();
        io_.run_for(wait);
    }
    // The wait ran out: the read stays pending and a later call picks it up.
    if (!read_done_) return Message{};
    read_done_ = false;
    if (read_error_ == websocket::error::closed) return Message{Got::Closed, {}};
    if (read_error_) return std::unexpected(read_error_.message());
    Message message;
    message.got = socket_->got_binary() ? Got::Binary : Got::Text;
    const auto data = buffer_.cdata();
    const auto* bytes = static_cast<const uint8_t*>(data.data());
    message.payload.assign(bytes, bytes + data.size());
    // The next read appends to the buffer, so bytes left here would lead the next message.
    buffer_.consume(buffer_.size());
    return message;
}

template <class Ws>
void StreamLink<Ws>::close() {
    if (!is_open()) return;
    bool done = false;
    socket_->async_close(websocket::close_reason(websocket::close_code::none),
                         [&](error_code) { done = true; });
    io_.restart();
    // One fixed end for the whole loop, so other handlers that run meanwhile do not lengthen the
    // wait.
    const auto until = std::chrono::steady_clock::now() + CLOSE_WAIT;
    while (!done && io_.run_one_until(until) > 0) {
    }
    socket_.reset();
}

}  // namespace dunavrel_client::ws_link
