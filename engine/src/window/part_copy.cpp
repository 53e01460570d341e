// The GLX side of showing part of the back buffer.
#include "engine/src/window/part_copy.hpp"

#include <SDL2/SDL_syswm.h>
#include <epoxy/glx.h>

namespace dunavrel_engine::window {

std::optional<PartCopier> find_part_copier(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn the struct's layout, so it must be filled in before the
    // query.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    Display* display = info.info.x11.display;
    // An X11 window may also run on EGL, which leaves no current GLX context. The caller must have
    // made its context current on this thread.
    if (display == nullptr || !epoxy_has_glx(display) || glXGetCurrentContext() == nullptr)
        return std::nullopt;
    if (!epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer"))
        return std::nullopt;
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (drawable == 0) return std::nullopt;
    return PartCopier{display, drawable};
}

void copy_part(const PartCopier& copier, const PartRect& r) {
    // The half-open bounds give the size by subtraction: x0 = 10 and x1 = 30 copy 20 columns. GLX
    // also counts rows from the bottom, so y0 needs no flip.
    glXCopySubBufferMESA(static_cast<Display*>(copier.display), copier.drawable, r.x0, r.y0,
                         r.x1 - r.x0, r.y1 - r.y0);
}

}  // namespace dunavrel_engine::window
