// What the API was asked, as a test's recording fetch kept it.
#pragma once

#include <string>
#include <vector>

#include "client/src/api/api.hpp"

namespace dunavrel_client::testing {

// The path and query of each call, in order.
inline std::vector<std::string> request_targets(const std::vector<api::HttpRequest>& calls) {
    std::vector<std::string> out;
    for (const api::HttpRequest& r : calls) {
        const auto at = r.url.find('/', r.url.find("://") + 3);
        out.push_back(at == std::string::npos ? "/" : r.url.substr(at));
    }
    return out;
}

}  // namespace dunavrel_client::testing
