// A WebSocket server on loopback that sends one frame after the handshake (a Close, a masked
// frame, a text that is not UTF-8) and then never drops its TCP connection: it reads and keeps
// what the client sends until the client closes or the test ends. One connection at a time.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dunavrel_client::test_support {

class SilentPeer {
  public:
    enum class Sends : uint8_t { Close, MaskedFrame, BadUtf8 };

    explicit SilentPeer(Sends sends) : sends_(sends) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
            ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &length) != 0)
            return;
        port_ = ntohs(at.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~SilentPeer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;

    [[nodiscard]] uint16_t port() const { return port_; }
    [[nodiscard]] std::string address() const {
        return "ws://127.0.0.1:" + std::to_string(port_) + "/ws";
    }
    // The connections the client opened, and those it closed itself.
    [[nodiscard]] int accepted() const { return accepted_; }
    [[nodiscard]] int dropped_by_client() const { return dropped_; }
    // Waits, at most `deadline`, for the client to drop `count` connections.
    bool wait_dropped(int count, std::chrono::milliseconds deadline) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, deadline, [&] { return dropped_ >= count; });
    }
    // Whether the client's bytes after the handshake began with a Close frame.
    [[nodiscard]] bool answered_with_close() const {
        std::lock_guard lock(mutex_);
        return !after_handshake_.empty() && (after_handshake_[0] & 0x0F) == 0x8;
    }

  private:
    // Waits for the socket to be readable while the test lasts; false when it ends first.
    bool readable(int fd) const {
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    void serve() {
        while (readable(listener_)) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ++accepted_;
            talk(fd);
            ::close(fd);
        }
    }

    void talk(int fd) {
        std::string request;
        std::array<char, 4096> chunk{};
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (!readable(fd)) return;
            const ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
            if (n <= 0) return;
            request.append(chunk.data(), static_cast<size_t>(n));
        }
        const std::string reply =
            "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
            "Connection: Upgrade\r\nSec-WebSocket-Accept: " +
            accept_key(request) + "\r\n\r\n";
        (void)!::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        std::vector<uint8_t> frame;
        switch (sends_) {
            case Sends::Close:
                frame = {0x88, 0x00};
                break;
            case Sends::MaskedFrame:
                frame = {0x82, 0x81, 1, 2, 3, 4, 0x2A ^ 1};
                break;
            case Sends::BadUtf8:
                frame = {0x81, 0x02, 0xC3, 0x28};
                break;
        }
        (void)!::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
        // Never closes: only the client can end it.
        while (readable(fd)) {
            const ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
            if (n <= 0) {
                {
                    std::lock_guard lock(mutex_);
                    ++dropped_;
                }
                changed_.notify_all();
                return;
            }
            std::lock_guard lock(mutex_);
            after_handshake_.insert(after_handshake_.end(), chunk.data(), chunk.data() + n);
        }
    }

    static std::string accept_key(const std::string& request) {
        const std::string name = "Sec-WebSocket-Key: ";
        const size_t at = request.find(name);
        const size_t end = request.find("\r\n", at);
        const std::string key =
            at == std::string::npos ? "" : request.substr(at + name.size(), end - at - name.size());
        const std::string joined = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
        std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
        SHA1(reinterpret_cast<const unsigned char*>(joined.data()), joined.size(), digest.data());
        std::array<unsigned char, 64> text{};
        const int n = EVP_EncodeBlock(text.data(), digest.data(), SHA_DIGEST_LENGTH);
        return std::string(reinterpret_cast<const char*>(text.data()), static_cast<size_t>(n));
    }

    Sends sends_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::atomic<int> dropped_{0};
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<uint8_t> after_handshake_;
    std::thread thread_;
};

}  // namespace dunavrel_client::test_support
