// Setting the GL driver up once on a display connection of its own, ahead of the window.
#include "engine/src/window/glx_warm_up.hpp"

#include <dlfcn.h>

namespace dunavrel_engine::window {

void warm_up_glx() {
    // Reached through the libraries SDL and the GL dispatcher open anyway, so the program links
    // neither; the handles stay, as those libraries stay in the process.
    void* const x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    void* const gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (x11 == nullptr || gl == nullptr) return;
    using OpenDisplay = void* (*)(const char*);
    using CloseDisplay = int (*)(void*);
    using DefaultScreen = int (*)(void*);
    using QueryExtensions = const char* (*)(void*, int);
    const auto open_display = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    const auto close_display = reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay"));
    const auto default_screen = reinterpret_cast<DefaultScreen>(dlsym(x11, "XDefaultScreen"));
    const auto query = reinterpret_cast<QueryExtensions>(dlsym(gl, "glXQueryExtensionsString"));
    if (open_display == nullptr || close_display == nullptr || default_screen == nullptr ||
        query == nullptr)
        return;
    // The display named by DISPLAY, which SDL opens too; none on Wayland alone.
    void* const display = open_display(nullptr);
    if (display == nullptr) return;
    // GLX sets up its driver for every screen of a display the first time it is asked anything:
    // on Mesa that probes the processor (pinning the thread to each core in turn on some) and
    // starts the shader compiler, once for the whole process.
    query(display, default_screen(display));
    close_display(display);
}

}  // namespace dunavrel_engine::window
