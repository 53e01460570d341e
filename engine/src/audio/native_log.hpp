// SDL's own log lines and ALSA's error lines, which both libraries would write to stderr, routed
// into the engine's log. While sound plays they are noise (ALSA names every card and plugin it
// tried on the way), so they go to debug; when the sound device does not open they explain the
// silence, so the lines of that start are repeated at info, once each.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/common.h>

namespace dunavrel_engine::audio {

// The routing without the libraries: fed lines, it tells its sink what to log and at which
// level. Safe from any thread (SDL's audio thread logs too).
class NativeLogRouter {
  public:
    using Sink =
        std::function<void(spdlog::level::level_enum, std::string_view source, std::string_view)>;
    explicit NativeLogRouter(Sink sink) : sink_(std::move(sink)) {}

    // A line of `source` ("SDL", "ALSA"); kept aside while the sound device starts.
    void line(std::string_view source, std::string_view text);
    // The sound device's start is over: it plays, or nothing plays (the kept lines at info).
    void started(bool plays);

  private:
    enum class Stage { Starting, Playing, Silent };
    std::mutex mutex_;
    Sink sink_;
    Stage stage_ = Stage::Starting;
    std::vector<std::pair<std::string, std::string>> kept_;
    std::set<std::pair<std::string, std::string>> said_;  // lines already logged at info
    void say_once(const std::string& source, const std::string& text);
};

// Installs the process-wide routing into "dunavrel_engine::sdl" and "dunavrel_engine::alsa"
// (ALSA only when its library can be loaded). Idempotent.
void route_native_logs();
// Tells the installed routing how the sound device's start ended.
void native_logs_started(bool plays);

}  // namespace dunavrel_engine::audio
