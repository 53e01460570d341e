// The detached threads the links run on, and the program's exit that waits for them.
#include <openssl/ssl.h>
#include <pthread.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "client/src/link/ws_link/ws_link.hpp"

namespace dunavrel_client::ws_link {

namespace {

// The detached threads still running. Never destroyed: a thread may end after the statics.
struct Running {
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
    static const bool registered = [] {
        OPENSSL_init_ssl(0, nullptr);
        std::atexit([] { (void)wait_detached(EXIT_WAIT); });
        return true;
    }();
    (void)registered;
}

}  // namespace

size_t running_detached() {
    std::lock_guard lock(running().mutex);
    return running().count;
}

bool wait_detached(std::chrono::milliseconds deadline) {
    std::unique_lock lock(running().mutex);
    return running().ended.wait_for(lock, deadline, [] { return running().count == 0; });
}

std::expected<void, std::string> spawn_detached(const std::string& name, size_t stack_bytes,
                                                std::function<void()> body) {
    struct Start {
        std::string name;
        std::function<void()> body;
    };
    wait_at_exit_once();
    pthread_attr_t attr;
    if (const int e = pthread_attr_init(&attr); e != 0) return std::unexpected(std::strerror(e));
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    if (const int e = pthread_attr_setstacksize(&attr, stack_bytes); e != 0) {
        pthread_attr_destroy(&attr);
        return std::unexpected(std::strerror(e));
    }
    auto* start = new Start{name, std::move(body)};
    {
        std::lock_guard lock(running().mutex);
        ++running().count;
    }
    pthread_t thread{};
    const int e = pthread_create(
        &thread, &attr,
        [](void* arg) -> void* {
            {
                std::unique_ptr<Start> own(static_cast<Start*>(arg));
                // Linux thread names are 15 bytes at most.
                pthread_setname_np(pthread_self(), own->name.substr(0, 15).c_str());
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
    if (e != 0) {
        delete start;
        std::lock_guard lock(running().mutex);
        --running().count;
        return std::unexpected(std::strerror(e));
    }
    return {};
}

}  // namespace dunavrel_client::ws_link
