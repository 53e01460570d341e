// The stand-in serving its API on 127.0.0.1 over https with the certificate it makes for itself,
// and the game's side of it: an HTTP pool that trusts that certificate, and a fetch whose calls
// are counted so that a test can update until every one has come back. Every wait is bounded.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

#include "client/src/link/api/api.hpp"
#include "engine/src/app/app.hpp"
#include "tools/online_stand_in/room_server.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::testing {

// The stand-in's options for serving `api` over https.
[[nodiscard]] dunavrel_stand_in::Options tls_api_options(
    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api);

// A pool's options that trust the stand-in's own certificate.
[[nodiscard]] api::PoolOptions trusting(const dunavrel_stand_in::StandIn& stand_in);
// The fetch of a pool of its own that trusts the stand-in's own certificate.
[[nodiscard]] api::Fetch trusted_fetch(const dunavrel_stand_in::StandIn& stand_in);

// A stand-in serving a fresh copy of the seed's accounts over https.
struct TlsApiStandIn {
    TlsApiStandIn();
    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api;
    dunavrel_stand_in::StandIn stand_in;
};

// The stand-in as the server people play on, over plain ws and http: rooms made and joined by
// their codes and played on its own clock, and the API's friend requests and acceptances told to
// the other player's link. On a free port, or on the one a stopped server left, as that server
// restarted.
struct PeopleStandIn {
    explicit PeopleStandIn(uint16_t port = 0);
    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> accounts =
        std::make_shared<dunavrel_stand_in::api::ApiStandIn>();
    std::shared_ptr<dunavrel_stand_in::RoomServer> rooms;
    std::unique_ptr<dunavrel_stand_in::StandIn> stand_in;
};

// The calls that went out through a counted fetch, and the ones that came back.
struct CallCount {
    std::mutex lock;
    std::condition_variable changed;
    size_t started = 0;
    size_t finished = 0;
};

// `inner`, with each call counted when it goes out and again once its reply has been handed on.
[[nodiscard]] api::Fetch counted_fetch(std::shared_ptr<CallCount> count, api::Fetch inner);

// Updates `app` until every counted call has come back and been applied; false when one is still
// out after `deadline`, or when the calls never stop going out.
bool settle_calls(dunavrel_engine::App& app, CallCount& count,
                  std::chrono::milliseconds deadline = std::chrono::seconds(10));

}  // namespace dunavrel_client::testing
