// The API's HTTP client against the stand-in's API on 127.0.0.1, over https with the stand-in's
// own certificate: what goes out, redirects left alone, the body cap, the timeout, the pool.
#include "client/src/link/api/fetch.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "client/tests/support/api_stand_in.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::api {
namespace {

using dunavrel_stand_in::StandIn;
using dunavrel_stand_in::api::ApiStandIn;
using dunavrel_stand_in::api::Reply;

// A stand-in serving the API over TLS, and the pool options that trust it.
struct Server {
    explicit Server(bool tls = true) : api(std::make_shared<ApiStandIn>()) {
        dunavrel_stand_in::Options o = dunavrel_client::testing::tls_api_options(api);
        o.tls = tls;
        stand_in = std::make_unique<StandIn>(o);
        options = dunavrel_client::testing::trusting(*stand_in);
    }
    [[nodiscard]] std::string base(const std::string& host = "localhost") const {
        return std::string(stand_in->certificate_file().empty() ? "http://" : "https://") + host +
               ":" + std::to_string(stand_in->port());
    }
    // The result is returned directly, without a pool, so a test can check it on the next line
    // with no waiting.
    FetchResult run(HttpRequest request) const {
        return perform_request(request, options, [] { return false; });
    }
    std::shared_ptr<ApiStandIn> api;
    std::unique_ptr<StandIn> stand_in;
    PoolOptions options;
};

// The method stays at the default of HttpRequest, which the replies set for "GET" further down
// rely on.
HttpRequest get(const std::string& url) {
    HttpRequest r;
    r.url = url;
    r.headers = {{"Accept", "application/json"}};
    r.timeout = std::chrono::seconds(5);
    return r;
}

TEST(Fetch, SendsMethodHeadersInOrderAndBodyBytesOverVerifiedTls) {
    Server server;
    HttpRequest post = get(server.base() + "/api/auth/code");
    post.method = HttpMethod::Post;
    // Replaces the list from get() rather than adding to it, so Accept appears once.
    post.headers = {{"Accept", "application/json"},
                    {"Content-Type", "application/json"},
                    {"Authorization", "Bearer " + server.api->token_of(1)}};
    post.body = R"({"email":"ana@mina.test","lang":"pt"})";
    const FetchResult got = server.run(post);
    ASSERT_TRUE(got) << got.error();
    EXPECT_EQ(got->status, 204);
    EXPECT_EQ(got->body, "");

    const auto calls = server.api->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "POST");
    EXPECT_EQ(calls[0].target, "/api/auth/code");
    EXPECT_EQ(calls[0].body, post.body);
    // The HTTP client may add headers of its own, such as Host. Keeping just these three, in the
    // order received, checks their values and their order without depending on the others.
    std::vector<std::string> names;
    for (const auto& [k, v] : calls[0].headers)
        if (k == "Accept" || k == "Content-Type" || k == "Authorization")
            names.push_back(k + ": " + v);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Accept: application/json", "Content-Type: application/json",
                         "Authorization: Bearer " + server.api->token_of(1)}));
    // With an Expect header the client would ask for a go-ahead before sending the body.
    EXPECT_FALSE(calls[0].header("Expect"));
}

TEST(Fetch, EachMethodReachesTheServerAsItself) {
    Server server;
    // The first element is spelled as std::pair because the type of the list is deduced from it;
    // the bare braces after it then convert to that type.
    for (const auto& [method, text] : {std::pair{HttpMethod::Get, "GET"},
                                       {HttpMethod::Post, "POST"},
                                       {HttpMethod::Put, "PUT"},
                                       {HttpMethod::Delete, "DELETE"},
                                       {HttpMethod::Patch, "PATCH"}}) {
        HttpRequest r = get(server.base() + "/api/levels/K7");
        r.method = method;
        ASSERT_TRUE(server.run(r)) << text;
        EXPECT_EQ(server.api->calls().back().method, text);
    }
}

TEST(Fetch, TransportFailuresComeAsTexts) {
    Server server;
    // The target is an address on the same server, so a client that followed the redirect would
    // leave a second recorded call, and the count below would be 2.
    server.api->override_reply("GET", "/api/moved",
                               Reply{302, {}, {{"Location", server.base() + "/api/me"}}, {}});
    // 9 << 20 is 9437184 bytes, above the 8388608 that the error text must name.
    server.api->override_reply("GET", "/api/big", Reply{200, std::string(9 << 20, 'x'), {}, {}});
    server.api->override_reply("GET", "/api/slow",
                               Reply{200, "{}", {}, std::chrono::milliseconds(1500)});

    // A redirect is a reply of its own, never followed.
    const FetchResult moved = server.run(get(server.base() + "/api/moved"));
    ASSERT_TRUE(moved) << moved.error();
    EXPECT_EQ(moved->status, 302);
    EXPECT_EQ(server.api->calls().size(), 1u);

    const FetchResult big = server.run(get(server.base() + "/api/big"));
    ASSERT_FALSE(big);
    EXPECT_NE(big.error().find("8388608"), std::string::npos) << big.error();

    HttpRequest slow = get(server.base() + "/api/slow");
    // Far below the 1500 ms the reply takes, so the call must end by its timeout.
    slow.timeout = std::chrono::milliseconds(200);
    EXPECT_FALSE(server.run(slow));

    // The certificate is made for localhost and 127.0.0.1 only; without trusting it, nothing.
    PoolOptions untrusted;
    // The host name matches the certificate here, so missing trust is what fails the call.
    EXPECT_FALSE(
        perform_request(get(server.base() + "/api/seasons"), untrusted, [] { return false; }));
    // The reverse case: this certificate is trusted but made for another name, so the check of the
    // host has to fail the call.
    dunavrel_stand_in::Options other_names;
    other_names.tls = true;
    other_names.certificate_names = {"elsewhere.test"};
    StandIn wrong_host(other_names);
    EXPECT_FALSE(perform_request(
        get("https://127.0.0.1:" + std::to_string(wrong_host.port()) + "/api/seasons"),
        dunavrel_client::testing::trusting(wrong_host), [] { return false; }));

    // Plain http keeps certificates out of it; what fails is the connection.
    EXPECT_FALSE(server.run(
        get("http://127.0.0.1:" + std::to_string(dunavrel_stand_in::refusing_port()) + "/api/me")));
    // A scheme other than http or https ends as an error too, not as a reply.
    EXPECT_FALSE(server.run(get("ftp://127.0.0.1/api/me")));
}

// The switch that names a certificate file for the links names it for the API: with it set,
// a call trusts the stand-in's own certificate as a wss:// link does; a file that does not read
// fails the call.
TEST(Fetch, TrustsTheCertificateFileTheLinksTrust) {
    Server server;
    const std::string file = server.stand_in->certificate_file().string();
    // Made before the variable is set and the same for all three calls, so their different
    // outcomes show that the variable is read when a call is made.
    const PoolOptions plain;
    const auto call = [&] {
        return perform_request(get(server.base() + "/api/seasons"), plain, [] { return false; });
    };
    ASSERT_EQ(setenv("DUNAVREL_CA_FILE", file.c_str(), 1), 0);
    const FetchResult trusted = call();
    ASSERT_EQ(setenv("DUNAVREL_CA_FILE", "/nowhere/ca.pem", 1), 0);
    const FetchResult unreadable = call();
    // Cleared before the checks, because a failing ASSERT returns at once and would leave the
    // variable set for later tests in this process.
    unsetenv("DUNAVREL_CA_FILE");
    ASSERT_TRUE(trusted) << trusted.error();
    EXPECT_EQ(trusted->status, 200);
    EXPECT_FALSE(unreadable);
    EXPECT_FALSE(call()) << "the system's store alone does not know the stand-in";
}

TEST(HttpPool, RunsMoreCallsThanWorkersAndEveryCompletionComesOnce) {
    Server server(false);
    PoolOptions options;
    options.workers = 2;
    // Lock, condition and results live outside the pool's block: the completions hold references
    // to them and run on the pool's threads, so they must outlive the pool.
    std::mutex lock;
    std::condition_variable changed;
    std::vector<uint16_t> statuses;
    {
        HttpPool pool(options);
        for (int i = 0; i < 6; ++i)
            pool.fetch(get(server.base("127.0.0.1") + "/api/seasons"), [&](FetchResult r) {
                const std::scoped_lock guard(lock);
                // A failed call is noted as 0, so the count still reaches 6 and the comparison at
                // the end shows the failure instead of a timeout.
                statuses.push_back(r ? r->status : 0);
                changed.notify_all();
            });
        // Declared after the pool and so released before the pool ends, also when the ASSERT
        // returns early. Otherwise a worker could wait for the lock while the pool waits for the
        // worker.
        std::unique_lock guard(lock);
        ASSERT_TRUE(changed.wait_for(guard, std::chrono::seconds(10),
                                     [&] { return statuses.size() == 6; }));
        EXPECT_LE(pool.threads(), 2u);
    }
    // Read without the lock, as the pool is gone by now. A completion that came twice would make
    // the list longer than six and fail here.
    EXPECT_EQ(statuses, std::vector<uint16_t>(6, 200));
}

TEST(HttpPool, StoppingAbortsACallUnderWay) {
    Server server(false);
    server.api->override_reply("GET", "/api/slow",
                               Reply{200, "{}", {}, std::chrono::milliseconds(4000)});
    // Needs no lock: the completion writes it before the pool's end returns, and the test reads it
    // only afterwards.
    std::optional<FetchResult> got;
    {
        HttpPool pool;
        pool.fetch(get(server.base("127.0.0.1") + "/api/slow"), [&](FetchResult r) { got = r; });
        // Waits until the server has seen the call, so that the pool stops a call under way and
        // not one still queued. The 4 s reply is also shorter than the 5 s timeout from get(), so
        // a timeout cannot pass for the abort.
        ASSERT_TRUE(server.api->wait_for_calls(1, std::chrono::seconds(5)));
    }
    // The pool's end waits for the aborted call, whose completion came with an error.
    ASSERT_TRUE(got);
    // The outer optional tells that the completion came, the inner result that it was an error.
    // Without the abort, a 200 would be here.
    EXPECT_FALSE(*got);
}

}  // namespace
}  // namespace dunavrel_client::api
