// The call pipeline: `Api` numbers the calls and owns the reply channel, `send_api_request`
// starts one call, the HTTP client runs it off the main thread, `finish_api_call` parses the
// reply there, and `receive_api_replies` publishes finished calls as `ApiEvent` messages in the
// order they finished.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/link/api/fetch.hpp"
#include "client/src/link/api/inputs.hpp"
#include "client/src/link/api/parse.hpp"
#include "client/src/link/api/request.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/system.hpp"

namespace dunavrel_client::api {

// One finished call: the request as it was asked for, its result and its number.
struct ApiEvent {
    ApiRequest request;
    ApiResult result;
    uint64_t number = 0;
    friend bool operator==(const ApiEvent&, const ApiEvent&) = default;
};

// The shared queue of an unbounded many-senders, one-receiver channel.
struct ReplyQueue {
    std::mutex lock;
    std::deque<ApiEvent> items;
    bool receiver_alive = true;
};

// Copied into every call in flight.
class ReplySender {
  public:
    explicit ReplySender(std::shared_ptr<ReplyQueue> queue) : queue_(std::move(queue)) {}
    // False when the receiver is gone (the program is closing): the value is dropped.
    bool send(ApiEvent event) const;

  private:
    std::shared_ptr<ReplyQueue> queue_;
};

class ReplyReceiver {
  public:
    explicit ReplyReceiver(std::shared_ptr<ReplyQueue> queue) : queue_(std::move(queue)) {}
    ReplyReceiver(ReplyReceiver&&) noexcept = default;
    ReplyReceiver& operator=(ReplyReceiver&&) noexcept = default;
    ReplyReceiver(const ReplyReceiver&) = delete;
    ReplyReceiver& operator=(const ReplyReceiver&) = delete;
    ~ReplyReceiver();
    // Every value waiting, in arrival order, without blocking.
    [[nodiscard]] std::vector<ApiEvent> take_all() const;

  private:
    std::shared_ptr<ReplyQueue> queue_;
};

// Answers some requests without the network: a result, or none to let the call go on.
using FakeResponder = std::optional<ApiResult> (*)(const ApiRequest&);

// A resource, made by the plugin.
struct Api {
    ReplySender reply_sender;
    uint64_t last_number = 0;  // the last call's number; the first call is 1
    ReplyReceiver reply_receiver;
    FakeResponder fake_responder = nullptr;
    // The HTTP client: libcurl on the plugin's worker pool; tests put a fake in its place.
    Fetch fetch;
    std::chrono::milliseconds timeout = API_TIMEOUT;  // of every call
    // The hosts already warned that the token does not go to them.
    std::set<std::string> warned_hosts;
};

// An `Api` over a fresh channel and `fetch`.
[[nodiscard]] Api make_api(Fetch fetch);

// Starts one call and returns its number at once; its `ApiEvent` comes in a later frame.
// The token goes only over https or to a loopback host.
uint64_t send_api_request(Api& api, const settings::Settings& settings, ApiRequest request);

// "https://" when the address uses wss, else "http://", then its host and port, as the link
// reads the address; empty when the link refuses it.
[[nodiscard]] std::string http_base_url(std::string_view address);

// The completion of one call, on its worker: the reply parsed (or a transport failure,
// logged at info) sent on the channel.
void finish_api_call(const ReplySender& sender, ApiRequest request, uint64_t number,
                     FetchResult reply);

// PreUpdate, every state: the finished calls as `ApiEvent` messages, in the order they came.
void receive_api_replies(dunavrel_engine::SystemCtx& ctx);

void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::api
