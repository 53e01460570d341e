// The call pipeline in a headless app over a held fetch: numbers, answers given at once, the
// fake responder, the finish order, transport failures, and where the token may go.
#include "client/src/link/api/client.hpp"

#include <gtest/gtest.h>

#include "client/src/link/ws_link/ws_link.hpp"
#include "client/tests/link/api/api_rig.hpp"
#include "client/tests/support/log_capture.hpp"

namespace dunavrel_client::api {
namespace {

using testing::ApiRig;
using testing::HeldFetch;
using R = ApiRequest;
using testing::header_of;

const ApiFailure* failure_of(const ApiEvent& e) {
    return e.result.failure();
}
// Matches only a rejection that carries the bare code. An Unauthorized with a wait, a count of
// attempts or an end time gives false. The HTTP status is not compared, so a test that cares about
// it must read rejected->status itself.
bool is_unauthorized(const ApiEvent& e) {
    const ApiFailure* f = failure_of(e);
    const auto* rejected = f != nullptr ? std::get_if<ApiFailure::Rejected>(&f->kind) : nullptr;
    return rejected != nullptr && rejected->error.error == ApiErrorCode::Unauthorized &&
           !rejected->error.retry_after && !rejected->error.attempts_left && !rejected->error.until;
}

TEST(SendApiRequest, NumbersEveryCallAndAnswersASignedOutAccountKindNextFrame) {
    ApiRig rig;
    HeldFetch held;
    // Replaced before the first send, since the rig starts with a fetch of its own and the calls
    // would go there.
    rig.api().fetch = held.fetch();
    EXPECT_EQ(rig.send(R::GetAccount{}), 1u);
    // The account call is answered without going out and still uses up number 1, so the seasons
    // call gets 2.
    EXPECT_EQ(rig.send(R::GetSeasons{}), 2u);
    EXPECT_EQ(rig.api().last_number, 2u);
    // Nothing went out for the account; the seasons need none.
    ASSERT_EQ(held.held.size(), 1u);
    EXPECT_TRUE(held.held[0].request.url.ends_with("/api/seasons"));

    // Only the account's answer is due in this frame. The seasons call stays open in held, as
    // nobody completes it, and so publishes nothing.
    const auto events = rig.frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number, 1u);
    EXPECT_EQ(events[0].request, ApiRequest(R::GetAccount{}));
    EXPECT_TRUE(is_unauthorized(events[0]));
    // An event is handed out in one frame only; the next one does not repeat it.
    EXPECT_TRUE(rig.frame().empty());
}

TEST(SendApiRequest, AFakeResponderAnswersOrLetsTheCallGo) {
    ApiRig rig;
    HeldFetch held;
    rig.api().fetch = held.fetch();
    // A value from the responder is the answer and fetch is not called; nullopt lets the call go
    // on to fetch. Here ListLevels ends as Done, while GetLevel lands in held.
    rig.api().fake_responder = [](const ApiRequest& r) -> std::optional<ApiResult> {
        if (r.kind() == ApiKind::ListLevels) return ApiResult{ApiResult::Done{}};
        return std::nullopt;
    };
    EXPECT_EQ(rig.send(R::ListLevels{}), 1u);
    EXPECT_TRUE(held.held.empty());
    EXPECT_EQ(rig.send(R::GetLevel{"K7"}), 2u);
    ASSERT_EQ(held.held.size(), 1u);

    // Number 2 is still waiting in held, so the frame brings the faked answer alone. Faked calls
    // are numbered and published like the others.
    const auto events = rig.frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number, 1u);
    EXPECT_TRUE(events[0].result.as<ApiResult::Done>());
}

// The second call finishes first and is published first.
TEST(SendApiRequest, CallsArePublishedInTheOrderTheyFinishAsTheirKindsResults) {
    ApiRig rig;
    HeldFetch held;
    rig.api().fetch = held.fetch();
    rig.send(R::GetSeasons{});
    rig.send(R::GetProfile{"Bruno"});
    // held counts from 0 in the order of sending, while call numbers count from 1: held[1] is the
    // profile call, number 2, and held[0] the seasons call, number 1.
    held.held[1].done(HttpResponse{404, R"({"error":"not_found"})"});
    // A body that does not read as a refusal leaves just the status, so this ends as HttpStatus
    // 500, where the JSON of the 404 above becomes a Rejected with its code.
    held.held[0].done(HttpResponse{500, "<html>"});
    const auto events = rig.frame();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].number, 2u);
    EXPECT_EQ(events[1].number, 1u);
    ASSERT_TRUE(failure_of(events[0]));
    const auto* rejected = std::get_if<ApiFailure::Rejected>(&failure_of(events[0])->kind);
    ASSERT_TRUE(rejected);
    EXPECT_EQ(rejected->status, 404);
    EXPECT_EQ(rejected->error.error, ApiErrorCode::NotFound);
    // Wrapping the alternative in an ApiFailure and taking its kind gives a variant of the same
    // type, which EXPECT_EQ can compare with the one received.
    EXPECT_EQ(failure_of(events[1])->kind, (ApiFailure{ApiFailure::HttpStatus{500}}.kind));
}

TEST(FinishApiCall, ATransportFailureIsLoggedOnceAtInfo) {
    ApiRig rig;
    HeldFetch held;
    rig.api().fetch = held.fetch();
    rig.settings().account_token = "segredo-do-token";
    rig.send(R::GetShop{});
    ASSERT_EQ(held.held.size(), 1u);
    // Capturing starts after the send, so the text holds just what finishing the call writes.
    dunavrel_client::testing::LogCapture log("dunavrel_client::api");
    held.held[0].done(std::unexpected(std::string("Could not connect")));
    const auto events = rig.frame();
    ASSERT_EQ(events.size(), 1u);
    // The event says only that the transport failed. The reason, "Could not connect", goes to the
    // log and not into the result.
    EXPECT_EQ(failure_of(events[0])->kind, (ApiFailure{ApiFailure::Transport{}}.kind));
    // Compared whole, so a second line, another level or any trace of the token would fail here.
    EXPECT_EQ(log.text(), "info API sem resposta: Could not connect\n");
}

TEST(SendApiRequest, TheTokenGoesOnlyOverHttpsOrToALoopbackHost) {
    const struct {
        const char* address;
        const char* host;  // empty where the token goes
    } cases[] = {
        {"wss://mina.example/ws", ""},
        {"WSS://mina.example:8443", ""},
        {"ws://127.0.0.1:7000/ws", ""},
        {"localhost:7000", ""},
        {"ws://[::1]:7000/ws", ""},
        {"ws://127.9.8.7/ws", ""},
        {"ws://mina.example:7000", "mina.example"},
        {"ws://10.0.0.1/ws", "10.0.0.1"},
        {"ws://127.0.0.1.example/ws", "127.0.0.1.example"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // A new rig for each address, so held calls, events and the warning count start from
        // nothing.
        ApiRig rig;
        HeldFetch held;
        rig.api().fetch = held.fetch();
        rig.settings().server_url = c.address;
        rig.settings().account_token = "segredo-do-token";
        // In place before the sends, because withholding the token is reported while sending.
        dunavrel_client::testing::LogCapture log("dunavrel_client::api");
        rig.send(R::GetAccount{});
        rig.send(R::GetLevel{"K7"});
        rig.send(R::GetFriends{});
        if (*c.host == '\0') {
            ASSERT_EQ(held.held.size(), 3u);
            for (const auto& h : held.held)
                EXPECT_EQ(header_of(h.request, "Authorization"), "Bearer segredo-do-token");
            EXPECT_EQ(log.text(), "");
            // All three calls went out and none was completed, so there is nothing to publish yet.
            EXPECT_TRUE(rig.frame().empty());
            continue;
        }
        // The required kinds are answered here; the optional one goes without the token.
        ASSERT_EQ(held.held.size(), 1u);
        EXPECT_TRUE(held.held[0].request.url.ends_with("/api/levels/K7"));
        EXPECT_FALSE(header_of(held.held[0].request, "Authorization"));
        // GetAccount and GetFriends are the two answered here; GetLevel is still held.
        const auto events = rig.frame();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_TRUE(is_unauthorized(events[0]));
        EXPECT_TRUE(is_unauthorized(events[1]));
        // One warning, naming the host and never the token.
        const std::string text = log.text();
        // Three calls were made without the token, yet a single line is expected: the warning does
        // not repeat for each call.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_TRUE(text.starts_with("warning ")) << text;
        // Looking for the first part of the token also catches a shortened copy of it.
        EXPECT_EQ(text.find("segredo"), std::string::npos);
        EXPECT_NE(text.find(c.host), std::string::npos) << text;
    }
}

TEST(SendApiRequest, AnAddressTheParserRefusesOrWithoutAHostFailsAsTransportHere) {
    // In order: no host, blanks only, user and password, a backslash in the host (the doubled one
    // is a C++ escape), and a letter outside ASCII.
    for (const char* address :
         {"", "   ", "ws://user:pw@mina.example/ws", "ws://mi\\na/ws", "ws://minä.example/ws"}) {
        SCOPED_TRACE(address);
        ApiRig rig;
        HeldFetch held;
        rig.api().fetch = held.fetch();
        rig.settings().server_url = address;
        dunavrel_client::testing::LogCapture log("dunavrel_client::api");
        rig.send(R::GetSeasons{});
        EXPECT_TRUE(held.held.empty());
        const auto events = rig.frame();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(failure_of(events[0])->kind, (ApiFailure{ApiFailure::Transport{}}.kind));
        // Only the start is compared, as the reason after it may differ by address.
        EXPECT_TRUE(log.text().starts_with("info API sem resposta: ")) << log.text();
    }
}

TEST(HttpBaseUrl, TakesTheSchemeByTlsAndKeepsHostAndPortAsTheLinkReadsThem) {
    const struct {
        std::string_view address;
        std::string_view normalized;
        std::string_view base;  // empty: refused, as the link refuses it
    } cases[] = {
        {"  HOST:7000 \t", "ws://HOST:7000/ws", "http://host:7000"},
        {"wss://HOST", "wss://HOST/ws", "https://host"},
        {"ws://HOST/", "ws://HOST/", "http://host"},
        {"ws://HOST/game", "ws://HOST/game", "http://host"},
        {"wss://HOST:8443/ws", "wss://HOST:8443/ws", "https://host:8443"},
        {"WSS://HOST/ws", "WSS://HOST/ws", "https://host"},
        {"wss://HOST:443/ws", "wss://HOST:443/ws", "https://host"},
        {"ws://HOST:7000/ws", "ws://HOST:7000/ws", "http://host:7000"},
        {"HOST?x=1", "ws://HOST?x=1/ws", "http://host"},
        {"", "ws:///ws", "http://"},
        // Addresses the link refuses: no other scheme, no fragment, nothing read two ways.
        {"http://HOST", "http://HOST/ws", ""},
        {"https://HOST", "https://HOST/ws", ""},
        {"ws://HOST#frag", "ws://HOST#frag/ws", ""},
        {"ws:/127.0.0.3://127.0.0.1:18766/ws", "ws:/127.0.0.3://127.0.0.1:18766/ws", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ws_link::normalize_server_address(c.address), c.normalized) << c.address;
        EXPECT_EQ(http_base_url(c.address), c.base) << c.address;
    }
}

TEST(ApiPlugin, PublishesRepliesInEveryFrameFromNumberOne) {
    ApiRig rig;
    EXPECT_EQ(rig.api().last_number, 0u);
    EXPECT_FALSE(rig.api().fake_responder);
    // Checked for being set but not called, so this test sends no request.
    EXPECT_TRUE(rig.api().fetch);
    EXPECT_EQ(rig.api().timeout, std::chrono::seconds(30));
    // Sent from outside any schedule, published by the next frame's PreUpdate.
    rig.api().reply_sender.send(ApiEvent{R::GetAds{}, ApiResult{ApiResult::Done{}}, 7});
    // The event went straight into the reply channel, past the numbering, and its 7 must arrive
    // unchanged.
    const auto events = rig.frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number, 7u);
}

}  // namespace
}  // namespace dunavrel_client::api
