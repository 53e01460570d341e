// How an open link sends, reads and closes.
#pragma once

#include "client/src/link/ws_link/stream_link.hpp"

namespace dunavrel_client::ws_link {

#include <unistd.h>

// Beast allows one outstanding read per stream, so a pending one is left alone. The read outlives
// the call that armed it: whichever method next runs the context completes it, and the outcome
// stays in the members until poll collects it.
template <class Ws>
void StreamLink<Ws>::arm_read() {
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
void StreamLink<Ws>::arm_wake(const Wake& wake) {
    // The same descriptor on a later poll keeps its registration; a different one replaces it.
    if (wake_fd_ != wake.fd()) {
        wake_wait_.reset();
        waking_ = false;
        wake_fd_ = -1;
        // The stream descriptor closes what it holds, so it gets a duplicate and the wake keeps
        // its own.
        const int copy = ::dup(wake.fd());
        if (copy < 0) return;  // then only the wait's own bound ends it
        error_code ec;
        wake_wait_.emplace(io_);
        wake_wait_->assign(copy, ec);
        if (ec) {
            ::close(copy);
            wake_wait_.reset();
            return;
        }
        wake_fd_ = wake.fd();
    }
    if (waking_) return;
    waking_ = true;
    wake_wait_->async_wait(asio::posix::stream_descriptor::wait_read, [this](error_code e) {
        waking_ = false;
        if (!e) woken_ = true;
    });
}

template <class Ws>
void StreamLink<Ws>::finish_closing() {
    const auto until = std::chrono::steady_clock::now() + CLOSE_WAIT;
    while (!read_done_ && io_.run_one_until(until) > 0) {
    }
    if (read_done_) return;
    // Set before the close, so that poll can tell the read's coming error as the link's own doing.
    cut_ = true;
    beast::get_lowest_layer(*socket_).close();
    io_.restart();
    // The aborted read gets a bound of its own to report back: the two waits together last about
    // 500 ms at most.
    const auto drained = std::chrono::steady_clock::now() + CLOSE_WAIT;
    while (!read_done_ && io_.run_one_until(drained) > 0) {
    }
}

template <class Ws>
std::expected<void, std::string> StreamLink<Ws>::send(std::span<const uint8_t> payload) {
    if (!is_open()) return std::unexpected("conexão fechada");
    bool done = false;
    error_code result;
    auto& tcp_layer = beast::get_lowest_layer(*socket_);
    const bool timed = limits_.write_deadline.count() > 0;
    if (timed) tcp_layer.expires_after(limits_.write_deadline);
    socket_->async_write(asio::buffer(payload.data(), payload.size()), [&](error_code e, size_t) {
        result = e;
        done = true;
    });
    // This runs the read's and the wake's handlers too. A message that arrives while the frame
    // goes out leaves read_done_ set, and the next poll returns it without waiting.
    run_until(done);
    // The stream's deadline covers reads as well; left set, it would end a quiet link.
    if (timed && is_open()) tcp_layer.expires_never();
    if (result) return std::unexpected(result.message());
    return {};
}

template <class Ws>
std::expected<Message, std::string> StreamLink<Ws>::poll(std::chrono::milliseconds wait,
                                                         const Wake* wake) {
    if (!is_open()) return Message{Got::Closed, {}};
    if (!read_done_) {
        arm_read();
        if (wake != nullptr) arm_wake(*wake);
        io_.restart();
        // One fixed end for all handlers: with a wait of 50 ms, one that runs at 30 ms leaves 20
        // ms, not another 50.
        const auto until = std::chrono::steady_clock::now() + wait;
        while (!read_done_ && !woken_ && io_.run_one_until(until) > 0) {
        }
        if (woken_ && wake != nullptr) {
            woken_ = false;
            (void)wake->lower();
        }
        // Beast no longer open with the read still pending: a closing handshake under way.
        if (!read_done_ && !socket_->is_open()) finish_closing();
        if (!read_done_ && cut_) {
            socket_.reset();
            return Message{Got::Closed, {}};
        }
    }
    if (!read_done_) return Message{};
    read_done_ = false;
    // After a Close from the server the read may end with another error, such as the abort from
    // finish_closing; close_seen_ still makes it an ordinary end.
    if (read_error_ == websocket::error::closed || close_seen_) {
        socket_.reset();
        return Message{Got::Closed, {}};
    }
    if (read_error_) {
        // The socket cut under the handshake hides the refusal's own error.
        std::string text = cut_ ? std::string("quadro recusado; o servidor não fechou a conexão")
                                : read_error_.message();
        socket_.reset();
        return std::unexpected(std::move(text));
    }
    Message message;
    message.got = socket_->got_binary() ? Got::Binary : Got::Text;
    const auto data = buffer_.cdata();
    const auto* bytes = static_cast<const uint8_t*>(data.data());
    message.payload.assign(bytes, bytes + data.size());
    // The next read appends to the buffer: without this, 5 bytes after a message of 10 would come
    // out as 15.
    buffer_.consume(buffer_.size());
    return message;
}

// Does nothing on a closed link, so it may be called twice. The socket goes even when the server
// does not answer in time.
template <class Ws>
void StreamLink<Ws>::close() {
    if (!is_open()) return;
    bool done = false;
    socket_->async_close(websocket::close_reason(websocket::close_code::none),
                         [&](error_code) { done = true; });
    io_.restart();
    const auto until = std::chrono::steady_clock::now() + CLOSE_WAIT;
    while (!done && io_.run_one_until(until) > 0) {
    }
    socket_.reset();
}

}  // namespace dunavrel_client::ws_link
