// The router and its hooks into SDL's log output function and ALSA's error handler (looked up at
// run time: SDL loads ALSA itself, and the game must start where ALSA is not installed).
#include "engine/src/audio/native_log.hpp"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <memory>

#include "engine/src/ecs/log.hpp"

namespace dunavrel_engine::audio {

void NativeLogRouter::line(std::string_view source, std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (text.empty()) return;
    const std::lock_guard lock(mutex_);
    sink_(spdlog::level::debug, source, text);
}

namespace {

NativeLogRouter& router() {
    static NativeLogRouter r(
        [](spdlog::level::level_enum level, std::string_view source, std::string_view text) {
            logger(source == "ALSA" ? "dunavrel_engine::alsa" : "dunavrel_engine::sdl")
                ->log(level, "{}", text);
        });
    return r;
}

void sdl_output(void*, int, SDL_LogPriority, const char* message) {
    if (message != nullptr) router().line("SDL", message);
}

extern "C" void alsa_error(const char* file, int line, const char* function, int err,
                           const char* fmt, ...) {
    std::array<char, 512> text{};
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text.data(), text.size(), fmt != nullptr ? fmt : "", args);
    va_end(args);
    std::string out = std::string("ALSA lib ") + (file != nullptr ? file : "") + ":" +
                      std::to_string(line) + ":(" + (function != nullptr ? function : "") + ") " +
                      text.data();
    if (err != 0) out += std::string(": ") + std::to_string(err);
    router().line("ALSA", out);
}

using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaHandler = int (*)(AlsaHandler);

}  // namespace

void route_native_logs() {
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_LogSetOutputFunction(&sdl_output, nullptr);
        // Kept loaded for the whole run: the handler must stay in place while SDL uses ALSA.
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (alsa == nullptr) return;
        auto set = reinterpret_cast<SetAlsaHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set != nullptr) set(&alsa_error);
    });
}

}  // namespace dunavrel_engine::audio
