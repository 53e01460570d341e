// SDL's own log lines and ALSA's error lines, which both libraries would write to stderr, routed
// into the engine's log at debug. They are noise to a player (ALSA names every card and plugin it
// tried on the way, a dozen lines on a machine without a sound card); when the sound device does
// not open, the audio plugin's own warning gives the reason in one line.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include <spdlog/common.h>

namespace dunavrel_engine::audio {

// The routing without the libraries: fed lines, it tells its sink what to log and at which
// level. Safe from any thread (SDL's audio thread logs too).
class NativeLogRouter {
  public:
    using Sink =
        std::function<void(spdlog::level::level_enum, std::string_view source, std::string_view)>;
    explicit NativeLogRouter(Sink sink) : sink_(std::move(sink)) {}

    // A line of `source` ("SDL", "ALSA"), without its line ends; an empty one says nothing.
    void line(std::string_view source, std::string_view text);

  private:
    std::mutex mutex_;
    Sink sink_;
};

// Installs the process-wide routing into "dunavrel_engine::sdl" and "dunavrel_engine::alsa"
// (ALSA only when its library can be loaded). Idempotent.
void route_native_logs();

}  // namespace dunavrel_engine::audio
