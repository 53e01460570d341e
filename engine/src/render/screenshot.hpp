// Screenshots: requests to capture the window (or a render-target image) after a frame is
// drawn, saved as PNG files or kept in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/src/render/camera.hpp"

namespace dunavrel_engine::render {

// A captured picture: 8-bit sRGB RGBA rows from the top.
struct CapturedImage {
    RenderTarget source;
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;
};

// A resource. Requests made during a frame are served at the end of that frame's drawing;
// any number per frame, so a film can capture every frame.
struct Screenshots {
    struct Request {
        RenderTarget source;
        std::string path;  // empty: keep the picture in `captured`
    };
    // What became of a request saved to a file, reported after the frame that served it.
    struct Saved {
        std::string path;
        bool ok = false;
        std::string error;  // why it was not written
    };
    std::vector<Request> pending;
    std::vector<CapturedImage> captured;
    // The saves of the last frame that served requests; replaced by the next such frame.
    std::vector<Saved> saved;

    void save_window(std::string path) {
        pending.push_back({RenderTarget::window(), std::move(path)});
    }
    void capture(RenderTarget source) { pending.push_back({source, {}}); }
};

}  // namespace dunavrel_engine::render
