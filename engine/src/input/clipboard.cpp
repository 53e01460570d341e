// The system clipboard through SDL and links opened through xdg-open.
#include "engine/src/input/clipboard.hpp"

#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace dunavrel_engine::input {

std::expected<std::string, ClipboardError> get_clipboard_text() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return std::unexpected(ClipboardError{"no window"});
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return std::unexpected(ClipboardError{SDL_GetError()});
    std::string result{text};
    SDL_free(text);
    // SDL answers an empty text both for an empty clipboard and for a failure; only the
    // error text tells them apart.
    if (result.empty()) {
        const char* error = SDL_GetError();
        if (error != nullptr && error[0] != '\0') {
            std::string reason{error};
            SDL_ClearError();
            return std::unexpected(ClipboardError{std::move(reason)});
        }
    }
    return result;
}

std::expected<void, ClipboardError> set_clipboard_text(std::string_view text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return std::unexpected(ClipboardError{"no window"});
    const std::string owned{text};
    if (SDL_SetClipboardText(owned.c_str()) != 0) {
        return std::unexpected(ClipboardError{SDL_GetError()});
    }
    return {};
}

std::expected<void, OpenUrlError> open_url(std::string_view url) {
    return open_url_with("xdg-open", url);
}

std::expected<void, OpenUrlError> open_url_with(std::string_view program, std::string_view url) {
    const std::string address{url};
    if (address.empty()) return std::unexpected(OpenUrlError{address, "empty address"});
    // The opener would read a leading dash as one of its own options.
    if (address.front() == '-') {
        return std::unexpected(OpenUrlError{address, "address starts with '-'"});
    }
    if (address.find('\0') != std::string::npos) {
        return std::unexpected(OpenUrlError{address, "address holds a NUL character"});
    }
    std::string name{program};
    char* argv[] = {name.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, name.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) return std::unexpected(OpenUrlError{address, std::strerror(rc)});
    // The opener usually returns at once; waiting for it elsewhere keeps it from lingering as
    // a zombie without blocking the frame.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return {};
}

}  // namespace dunavrel_engine::input
