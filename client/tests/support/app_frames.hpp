// A bounded frame loop over several apps that talk over loopback: each waits on the others'
// replies, so the loop runs frames until the test's condition holds, never longer than a limit
// of wall time.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/src/app/app.hpp"

namespace dunavrel_client::testing {

// A frame of every app, in order, until `done` holds, at most `limit` of wall time; whether it
// held.
inline bool frames_of_apps_until(const std::vector<dunavrel_engine::App*>& apps,
                                 const std::function<bool()>& done,
                                 std::chrono::steady_clock::duration limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        for (dunavrel_engine::App* app : apps) app->update();
        if (done()) return true;
    }
    return false;
}

}  // namespace dunavrel_client::testing
