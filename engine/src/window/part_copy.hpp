// Showing part of the back buffer: where the GL driver can copy a rectangle of the back buffer to
// the window (Mesa's GLX), a frame that changed little shows only what changed, and the back
// buffer keeps the whole picture for the next frame. The window system's headers stay in the
// one file that needs them.
#pragma once

#include <SDL2/SDL_video.h>

#include <optional>

namespace dunavrel_engine::window {

// A rectangle of the drawable's pixels, x0..x1 and y0..y1 half-open, row 0 the bottom.
struct PartRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// The display and drawable a copy goes to.
struct PartCopier {
    void* display = nullptr;
    unsigned long drawable = 0;
};

// The copier of the window's current GL context, when its driver offers the copy.
std::optional<PartCopier> find_part_copier(SDL_Window* window);

// Shows the rectangle `r` of the back buffer.
void copy_part(const PartCopier& copier, const PartRect& r);

}  // namespace dunavrel_engine::window
