/*
 * Attaches an extra in-memory sink to a named logger for as long as the capture lives. The
 * logger's own sinks stay in place, and its level drops to trace so that low-level lines are
 * recorded too.
 */
#include "client/tests/support/log_capture.hpp"

#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <sstream>

#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::testing {

struct LogCapture::Sink {
    std::ostringstream stream;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink;
    spdlog::level::level_enum previous_level = spdlog::level::info;
};

LogCapture::LogCapture(std::string_view logger_name) : sink_(std::make_unique<Sink>()) {
    sink_->logger = dunavrel_engine::logger(logger_name);
    sink_->sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(sink_->stream);
    sink_->sink->set_pattern("%l %v");
    sink_->logger->sinks().push_back(sink_->sink);
    sink_->previous_level = sink_->logger->level();
    sink_->logger->set_level(spdlog::level::trace);
}

LogCapture::~LogCapture() {
    auto& sinks = sink_->logger->sinks();
    // The sink writes into a stream that dies with this object, so the logger, which lives on,
    // must let go of it first.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_->sink), sinks.end());
    sink_->logger->set_level(sink_->previous_level);
}

std::string LogCapture::text() const {
    sink_->logger->flush();
    return sink_->stream.str();
}

}  // namespace dunavrel_client::testing
