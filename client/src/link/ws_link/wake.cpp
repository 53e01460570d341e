// The event a thread raises to end a connection's wait at once.
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

#include "client/src/link/ws_link/ws_link.hpp"

namespace dunavrel_client::ws_link {

Wake::Wake() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

Wake::~Wake() {
    if (fd_ >= 0) ::close(fd_);
}

void Wake::raise() const noexcept {
    if (fd_ < 0) return;
    const uint64_t one = 1;
    // A full counter is still raised; nothing else can fail here.
    (void)!::write(fd_, &one, sizeof one);
}

bool Wake::lower() const noexcept {
    if (fd_ < 0) return false;
    uint64_t count = 0;
    return ::read(fd_, &count, sizeof count) == sizeof count && count > 0;
}

}  // namespace dunavrel_client::ws_link
