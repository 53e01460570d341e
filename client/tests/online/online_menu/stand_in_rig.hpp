// A headless world whose HTTP API calls reach the stand-in's API on 127.0.0.1 over https with
// the stand-in's own certificate, the calls counted so a test can run frames until every one
// has come back and been applied. Every wait is bounded.
#pragma once

#include <chrono>
#include <memory>

#include "client/tests/online/online_menu/account_rig.hpp"
#include "client/tests/support/api_stand_in.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::online_menu::testing {

struct StandInOnline {
    explicit StandInOnline(bool closed_port = false);
    // Frames until every call that went out has come back and been applied; false when one
    // is still out after the deadline.
    bool settle(std::chrono::milliseconds deadline = std::chrono::seconds(10));
    std::shared_ptr<dunavrel_client::testing::CallCount> count =
        std::make_shared<dunavrel_client::testing::CallCount>();
    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api;
    std::unique_ptr<dunavrel_stand_in::StandIn> stand_in;
    AccountRig rig;
};

}  // namespace dunavrel_client::online_menu::testing
