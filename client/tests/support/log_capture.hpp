// Collects what one named logger writes while a test runs.
#pragma once

#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::testing {

class LogCapture {
  public:
    explicit LogCapture(std::string_view logger_name)
        : logger_(dunavrel_engine::logger(logger_name)),
          sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_)) {
        sink_->set_pattern("%l %v");
        logger_->sinks().push_back(sink_);
        previous_level_ = logger_->level();
        logger_->set_level(spdlog::level::trace);
    }
    ~LogCapture() {
        auto& sinks = logger_->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
        logger_->set_level(previous_level_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::string text() const {
        logger_->flush();
        return stream_.str();
    }

  private:
    std::ostringstream stream_;
    std::shared_ptr<spdlog::logger> logger_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
    spdlog::level::level_enum previous_level_ = spdlog::level::info;
};

}  // namespace dunavrel_client::testing
