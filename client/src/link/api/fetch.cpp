// The API's HTTP client over libcurl's easy interface, one handle per call, on pool threads,
// every call of a pool sharing one cache of connections, TLS sessions and names.
#include "client/src/link/api/fetch.hpp"
#include "client/src/link/api/inputs.hpp"

#include <curl/curl.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "fmt/format.h"

namespace dunavrel_client::api {
namespace {

// Runs HTTP calls on a small set of threads. HttpPool::fetch queues a request with its completion,
// a worker takes it and blocks in perform_request, and the completion gets the result on that
// worker. libcurl calls back into Transfer during a call to collect the body and to ask whether to
// stop. The workers share a CurlShare, whose mutexes libcurl takes through callbacks, so the
// workers must be joined before it is freed.
struct Transfer {
    std::string body;
    size_t cap = REPLY_BODY_CAP;
    bool over_cap = false;
    // Must be set before the transfer starts, since progress calls through it without a test.
    const std::function<bool()>* stop = nullptr;
};

size_t append_body(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Reaching the cap exactly is allowed: with a cap of 100 and 90 bytes held, 10 more fit and 11
    // end the transfer. The flag tells this ending from other write errors.
    if (t.body.size() + n > t.cap) {
        t.over_cap = true;
        return 0;  // ends the transfer
    }
    t.body.append(data, n);
    return n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& t = *static_cast<Transfer*>(user);
    // A nonzero return makes libcurl abort the transfer, which is how a closing pool cuts short
    // calls in flight.
    return (*t.stop)() ? 1 : 0;
}

// The trust of the links (the system's store and the switch's file) on each TLS connection.
CURLcode trust_like_the_link(CURL*, void* ssl_ctx, void* user) {
    const auto& extra = *static_cast<const std::string*>(user);
    // Any code but CURLE_OK fails the connection, so a trust store that cannot be loaded does not
    // fall back to another one.
    return ws_link::trust_roots(ssl_ctx, extra) ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

// The handle and header list of one call, freed together.
struct Easy {
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    ~Easy() {
        curl_slist_free_all(headers);
        if (handle != nullptr) curl_easy_cleanup(handle);
    }
};

}  // namespace

// One libcurl share: the calls of a pool reuse its open connections, their TLS sessions and
// the names resolved, so that only the first call to a host pays the connection and handshake.
struct CurlShare {
    CURLSH* handle = curl_share_init();
    // One mutex for each kind of shared data, indexed by libcurl's own constant. The access kind
    // it passes is ignored, so readers exclude each other too.
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

    CurlShare() {
        if (handle == nullptr) return;
        curl_share_setopt(handle, CURLSHOPT_LOCKFUNC, &CurlShare::lock);
        curl_share_setopt(handle, CURLSHOPT_UNLOCKFUNC, &CurlShare::unlock);
        // libcurl keeps this pointer for the lock callbacks, so the object must not move; the copy
        // operations are deleted below.
        curl_share_setopt(handle, CURLSHOPT_USERDATA, this);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }
    ~CurlShare() {
        if (handle != nullptr) curl_share_cleanup(handle);
    }
    CurlShare(const CurlShare&) = delete;
    CurlShare& operator=(const CurlShare&) = delete;

    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
        static_cast<CurlShare*>(user)->locks.at(static_cast<size_t>(data)).lock();
    }
    static void unlock(CURL*, curl_lock_data data, void* user) {
        static_cast<CurlShare*>(user)->locks.at(static_cast<size_t>(data)).unlock();
    }
};

std::shared_ptr<CurlShare> make_curl_share() {
    // libcurl has to be set up before the CurlShare constructor asks it for a handle.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_shared<CurlShare>();
}

// Blocks until the call ends. A reply with any HTTP status is a success here; the error text is
// for calls that got no usable reply. The request, options and stop are lent to libcurl by pointer
// and must outlive the call, and share may be null.
FetchResult perform_request(const HttpRequest& request, const PoolOptions& options,
                            const std::function<bool()>& stop, CurlShare* share) {
    Easy easy;
    if (easy.handle == nullptr) return std::unexpected(std::string("libcurl sem memória"));
    CURL* h = easy.handle;
    Transfer transfer;
    transfer.cap = options.body_cap;
    transfer.stop = &stop;
    std::array<char, CURL_ERROR_SIZE> error{};

    for (const auto& [name, value] : request.headers)
        easy.headers = curl_slist_append(easy.headers, (name + ": " + value).c_str());
    // A large body is sent at once, without waiting for a "100 Continue".
    easy.headers = curl_slist_append(easy.headers, "Expect:");

    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error.data());
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as its own 3xx reply, so the headers, the token among them, are not
    // sent on to another address.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Not libcurl's own bundle: the links' trust, set on each TLS context.
    curl_easy_setopt(h, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, &trust_like_the_link);
    curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, &options.trust_file);
    // Without a share the call still works, with connections of its own.
    if (share != nullptr && share->handle != nullptr)
        curl_easy_setopt(h, CURLOPT_SHARE, share->handle);
    // Keeps libcurl from using signals for timeouts, which would be unsafe with several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Refuses early a reply that announces its size; append_body holds the cap for those that do
    // not.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.body_cap));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, easy.headers);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &append_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    // The progress callback is off by default, and without this line stop would not be asked.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &progress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);

    const std::string method(method_text(request.method));
    if (request.method != HttpMethod::Get)
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.c_str());
    // Get and Delete send no body. For the others CURLOPT_POST turns the body on, and the custom
    // request set above still decides the verb.
    if (request.method != HttpMethod::Get && request.method != HttpMethod::Delete) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // With the size given, libcurl does not look for a terminating zero, so an empty body or
        // one holding zero bytes goes out as it is.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.c_str());
    }

    const CURLcode code = curl_easy_perform(h);
    // Tested before the general failure, because a cap reached in append_body shows up there as a
    // plain write error.
    if (transfer.over_cap || code == CURLE_FILESIZE_EXCEEDED)
        return std::unexpected(fmt::format("a resposta passa de {} bytes", options.body_cap));
    if (code != CURLE_OK) {
        const std::string detail = error[0] != '\0' ? std::string(error.data()) : std::string();
        return std::unexpected(detail.empty()
                                   ? std::string(curl_easy_strerror(code))
                                   : fmt::format("{}: {}", curl_easy_strerror(code), detail));
    }
    // libcurl writes a long through this pointer, so a narrower type would be overrun.
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    return HttpResponse{static_cast<uint16_t>(status), std::move(transfer.body)};
}

struct HttpPool::Impl {
    PoolOptions options;
    std::shared_ptr<CurlShare> share;
    std::atomic<bool> stopping{false};
    // Guards waiting, workers and idle. stopping is atomic as well, because a running transfer
    // reads it without the lock.
    mutable std::mutex lock;
    std::condition_variable wake;
    std::deque<std::pair<HttpRequest, FetchDone>> waiting;
    std::vector<std::thread> workers;
    size_t idle = 0;

    void work() {
        const std::function<bool()> stop = [this] { return stopping.load(); };
        std::unique_lock guard(lock);
        for (;;) {
            ++idle;
            wake.wait(guard, [&] { return stopping || !waiting.empty(); });
            --idle;
            // Closing wins over waiting work: requests still queued are dropped and their
            // completions are not called.
            if (stopping) return;
            auto [request, done] = std::move(waiting.front());
            waiting.pop_front();
            // The transfer and its completion run unlocked, so other workers go on and a
            // completion may itself call fetch.
            guard.unlock();
            done(perform_request(request, options, stop, share.get()));
            guard.lock();
        }
    }
};

HttpPool::HttpPool(PoolOptions options) : impl_(std::make_unique<Impl>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    impl_->share = make_curl_share();
    impl_->options = std::move(options);
    // With no worker allowed, requests would wait for ever.
    if (impl_->options.workers == 0) impl_->options.workers = 1;
}

HttpPool::~HttpPool() {
    {
        const std::scoped_lock guard(impl_->lock);
        // Set under the lock so that a worker between its test and its wait cannot miss the
        // wake-up.
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    // Calls in flight abort through progress and still run their completions. The pool must not be
    // destroyed on one of its own workers, which would then join itself.
    for (std::thread& t : impl_->workers) t.join();
    impl_->share.reset();
    curl_global_cleanup();
}

void HttpPool::fetch(HttpRequest request, FetchDone done) {
    {
        const std::scoped_lock guard(impl_->lock);
        impl_->waiting.emplace_back(std::move(request), std::move(done));
        // Threads start on demand, when more requests wait than workers are idle. With a limit of
        // 2, a first request starts one thread, a second sent while that one is busy starts
        // another, and a third waits in the queue.
        if (impl_->idle < impl_->waiting.size() && impl_->workers.size() < impl_->options.workers)
            impl_->workers.emplace_back([this] { impl_->work(); });
    }
    impl_->wake.notify_one();
}

size_t HttpPool::threads() const {
    const std::scoped_lock guard(impl_->lock);
    // The threads started so far, which do not shrink when idle, since workers leave their loop on
    // closing alone.
    return impl_->workers.size();
}

Fetch pool_fetch(std::shared_ptr<HttpPool> pool) {
    // Each copy of the returned function shares the pool, which closes when the last copy goes.
    return [pool = std::move(pool)](HttpRequest request, FetchDone done) {
        pool->fetch(std::move(request), std::move(done));
    };
}

}  // namespace dunavrel_client::api
