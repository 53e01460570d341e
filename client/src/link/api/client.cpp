// The pipeline of one call, from its number to its published event.
#include "client/src/link/api/client.hpp"

#include <algorithm>

#include "client/src/link/api/reply.hpp"
#include "engine/src/app/schedule.hpp"
#include "engine/src/ecs/log.hpp"
#include "protocol/src/link/link_state.hpp"

namespace dunavrel_client::api {
namespace {

// Takes a call from its number to its event. send_api_request answers on the spot when the fake
// responder has a result, the address is unusable or a needed token cannot go; otherwise it hands
// a built record to the fetch, whose completion runs finish_api_call. Both ways end in the
// ReplyQueue, the one state shared between threads and guarded by its mutex, which
// receive_api_replies empties in PreUpdate. The counter and the warned hosts in Api have no lock,
// so calls must be started from one thread at a time.
ApiResult unauthorized() {
    // Status 0 marks a refusal made here, with no HTTP reply behind it.
    return failed({ApiFailure::Rejected{0, ApiError{ApiErrorCode::Unauthorized, {}, {}, {}}}});
}

void log_transport(std::string_view text) {
    dunavrel_engine::logger(API_LOGGER)->info("API sem resposta: {}", text);
}

}  // namespace

bool ReplySender::send(ApiEvent event) const {
    const std::scoped_lock guard(queue_->lock);
    // Tested under the same lock in which the receiver's destructor clears the flag, so no event
    // can slip in after the queue was emptied.
    if (!queue_->receiver_alive) return false;
    queue_->items.push_back(std::move(event));
    return true;
}

ReplyReceiver::~ReplyReceiver() {
    // A moved-from receiver holds no queue, and its end must not close the channel its successor
    // now reads.
    if (!queue_) return;
    const std::scoped_lock guard(queue_->lock);
    queue_->receiver_alive = false;
    queue_->items.clear();
}

std::vector<ApiEvent> ReplyReceiver::take_all() const {
    const std::scoped_lock guard(queue_->lock);
    std::vector<ApiEvent> out(std::make_move_iterator(queue_->items.begin()),
                              std::make_move_iterator(queue_->items.end()));
    // Moving the events out leaves empty shells in the deque, which must go or they would be
    // handed out again.
    queue_->items.clear();
    return out;
}

Api make_api(Fetch fetch) {
    auto queue = std::make_shared<ReplyQueue>();
    // Filled by position, so the values must follow the member order of Api. The sender and the
    // receiver share the one queue.
    return Api{ReplySender(queue), 0, ReplyReceiver(queue), nullptr, std::move(fetch),
               API_TIMEOUT,        {}};
}

std::string http_base_url(std::string_view address) {
    const auto server = inputs::server_request(address);
    return server ? ws_link::http_base(*server) : std::string();
}

uint64_t send_api_request(Api& api, const settings::Settings& settings, ApiRequest request) {
    // Counted before anything can fail, so a call answered here uses up a number too.
    const uint64_t number = ++api.last_number;
    // Moves the request away, so it may run once at most; each use below returns with it.
    const auto answer_now = [&](ApiResult result) {
        api.reply_sender.send(ApiEvent{std::move(request), std::move(result), number});
        return number;
    };
    if (api.fake_responder != nullptr) {
        if (auto result = api.fake_responder(request)) return answer_now(std::move(*result));
    }
    // The calls go where the link goes: the one reading of the address.
    const auto server = inputs::server_request(settings.server_url);
    if (!server || server->host.empty()) {
        log_transport(server ? std::string("endereço sem servidor") : server.error());
        return answer_now(failed({ApiFailure::Transport{}}));
    }
    const std::string base = ws_link::http_base(*server);
    // A copy, so that the reset below drops the token for this call and leaves the settings alone.
    std::optional<std::string> token = settings.account_token;
    if (token && server->scheme != "wss" && !dunavrel_protocol::is_loopback_host(server->host)) {
        // Over plain http the token would cross the network readable: it stays here.
        if (api.warned_hosts.insert(server->host).second)
            dunavrel_engine::logger(API_LOGGER)
                ->warn("o token da conta não vai a {}: o endereço não usa https", server->host);
        // A call that cannot do without the token ends here as Unauthorized; the others go on
        // without it.
        if (token_rule(request.kind()) == TokenRule::Required) return answer_now(unauthorized());
        token.reset();
    }
    auto record = build_api_request(base, token, request);
    if (!record) return answer_now(unauthorized());
    record->timeout = api.timeout;
    // The closure takes its own sender, which keeps the queue alive, and does not hold api, so it
    // may finish after api is gone. It is mutable because it moves the request out.
    api.fetch(std::move(*record), [sender = api.reply_sender, request = std::move(request),
                                   number](FetchResult reply) mutable {
        finish_api_call(sender, std::move(request), number, std::move(reply));
    });
    return number;
}

void finish_api_call(const ReplySender& sender, ApiRequest request, uint64_t number,
                     FetchResult reply) {
    ApiResult result;
    if (!reply) {
        log_transport(reply.error());
        result = failed({ApiFailure::Transport{}});
    } else {
        // A reply with an error status is parsed as well; Transport is kept for calls that got no
        // reply.
        result = parse_api_response(request.kind(), reply->status, reply->body);
    }
    sender.send(ApiEvent{std::move(request), std::move(result), number});
}

void receive_api_replies(dunavrel_engine::SystemCtx& ctx) {
    const Api* api = ctx.get_resource<Api>();
    if (api == nullptr) return;
    // The lock is released when take_all returns, so workers can queue replies while these are
    // sent.
    for (ApiEvent& event : api->reply_receiver.take_all()) ctx.send(std::move(event));
}

void plugin(dunavrel_engine::App& app) {
    // The fetch closure keeps the pool alive. Api destroys its members in reverse order, so the
    // pool joins its workers before the receiver closes the queue.
    app.insert_resource(make_api(pool_fetch(std::make_shared<HttpPool>())));
    app.add_message<ApiEvent>();
    app.add_systems(dunavrel_engine::PreUpdate, dunavrel_engine::system<&receive_api_replies>());
}

// The address readers the calls use, made once here rather than in every file that includes
// the API's header.
namespace inputs {

std::string normalize_server_address(std::string_view address) {
    return ws_link::normalize_server_address(address);
}

std::expected<ws_link::Request, std::string> server_request(std::string_view address) {
    return ws_link::server_request(address);
}

}  // namespace inputs

}  // namespace dunavrel_client::api
