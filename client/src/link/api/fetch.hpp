// The HTTP client of the API calls: libcurl on a small pool of worker threads. Each fetch calls
// its completion once, on a worker, with the reply's status and body or the transport's text.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <string>

#include "client/src/link/api/request.hpp"

namespace dunavrel_client::api {

struct HttpResponse {
    uint16_t status = 0;
    std::string body;
    friend bool operator==(const HttpResponse&, const HttpResponse&) = default;
};
// A reply, or the transport's error text (never holding a header's value).
using FetchResult = std::expected<HttpResponse, std::string>;
using FetchDone = std::function<void(FetchResult)>;
// Performs one request off the calling thread and calls the completion exactly once.
using Fetch = std::function<void(HttpRequest, FetchDone)>;

inline constexpr size_t REPLY_BODY_CAP = 8 * 1024 * 1024;

struct PoolOptions {
    size_t workers = 4;  // calls beyond these wait for a free worker
    // A certificate file trusted beside the system's store, as the links trust it; empty: the
    // one the switch names.
    std::string trust_file;
    size_t body_cap = REPLY_BODY_CAP;  // a longer reply ends as a transport error
};

// Worker threads started as calls come, up to `workers`. Peer and host are always verified,
// redirects are never followed, only http and https are spoken. Stopping aborts the calls under
// way (their completions get an error) and drops those still waiting.
class HttpPool {
  public:
    explicit HttpPool(PoolOptions options = {});
    ~HttpPool();
    HttpPool(const HttpPool&) = delete;
    HttpPool& operator=(const HttpPool&) = delete;

    void fetch(HttpRequest request, FetchDone done);
    [[nodiscard]] size_t threads() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The connections, TLS sessions and names the calls of one pool share.
struct CurlShare;
[[nodiscard]] std::shared_ptr<CurlShare> make_curl_share();

// One request on the calling thread, as a worker performs it, over the share when one is
// given; `stop` aborts it when it turns true.
[[nodiscard]] FetchResult perform_request(const HttpRequest& request, const PoolOptions& options,
                                          const std::function<bool()>& stop,
                                          CurlShare* share = nullptr);

// A fetch over a pool that the returned function keeps alive.
[[nodiscard]] Fetch pool_fetch(std::shared_ptr<HttpPool> pool);

}  // namespace dunavrel_client::api
