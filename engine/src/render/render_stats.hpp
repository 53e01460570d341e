// Counters of the renderer, a resource: what the last frame drew and what was uploaded so far.
#pragma once

#include <cstdint>

namespace dunavrel_engine::render {

struct RenderStats {
    // The last frame.
    uint32_t cameras = 0;
    uint32_t draw_calls = 0;
    uint32_t sprites = 0;
    uint32_t meshes = 0;
    uint32_t meshes_not_ready = 0;
    // Since start-up: frames drawn, and frames not drawn because they would have drawn the
    // same picture again.
    uint64_t frames = 0;
    uint64_t unchanged_frames = 0;
    uint64_t texture_uploads = 0;
    uint64_t target_creations = 0;
    uint64_t material_uploads = 0;
};

}  // namespace dunavrel_engine::render
