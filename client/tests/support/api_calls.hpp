// What the API was asked, as a test's recording fetch kept it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/src/link/api/api.hpp"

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

// An API whose fetch keeps each request in `calls` and never answers.
inline api::Api recording_api(std::shared_ptr<std::vector<api::HttpRequest>> calls) {
    return api::make_api([log = std::move(calls)](api::HttpRequest request, api::FetchDone) {
        log->push_back(std::move(request));
    });
}

}  // namespace dunavrel_client::testing
