// A headless app with the API's plugin and the settings, for the pipeline's tests: the calls it
// starts, the events its frames publish, and a wait for calls finishing on other threads. The
// bodies are in api_rig.cpp, compiled once.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::api::testing {

// The value of the first header of that name.
std::optional<std::string> header_of(const HttpRequest& h, std::string_view name);

// One request of every kind, with texts that need encoding.
std::vector<ApiRequest> every_kind();

// A fetch whose calls wait until the test answers them, in any order, on the test's thread.
struct HeldFetch {
    struct Held {
        HttpRequest request;
        FetchDone done;
    };
    std::vector<Held> held;
    Fetch fetch() {
        return [this](HttpRequest request, FetchDone done) {
            held.push_back({std::move(request), std::move(done)});
        };
    }
};

class ApiRig {
  public:
    ApiRig();
    settings::Settings& settings();
    Api& api();

    // Runs the calls over `inner`, counting the ones that finished.
    void fetch_by(Fetch inner);
    // Waits at most `deadline` until `count` calls over `fetch_by` have finished.
    bool wait_finished(size_t count, std::chrono::milliseconds deadline = std::chrono::seconds(10));

    uint64_t send(ApiRequest request);
    // One frame; the events it published.
    std::vector<ApiEvent> frame();

  private:
    dunavrel_engine::App app_;
    uint64_t seen_ = 0;
    std::mutex lock_;
    std::condition_variable changed_;
    size_t finished_ = 0;
};

}  // namespace dunavrel_client::api::testing
