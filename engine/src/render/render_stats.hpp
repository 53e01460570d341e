// Counters of the renderer, a resource: what the last frame drew and what was uploaded so far.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace dunavrel_engine::render {

// The time one kind of pass took, summed over the frames that ran it.
struct PassTime {
    std::string name;  // "camera <order>", "camera <order> meshes" and
                       // "camera <order> sprites" within it, "scroll", "bloom", "present",
                       // "swap"
    uint64_t nanos = 0;
    uint64_t runs = 0;
};

struct RenderStats {
    // The last frame.
    uint32_t cameras = 0;
    uint32_t draw_calls = 0;
    uint32_t sprites = 0;
    uint32_t meshes = 0;
    uint32_t meshes_not_ready = 0;
    // Meshes drawn only in part, or not at all, as opaque meshes drawn after them hide the rest.
    uint32_t meshes_cut = 0;
    // Copies of sprites showing a whole picture a texel on each pixel into their target, one
    // for each part of the target drawn.
    uint32_t copied_sprites = 0;
    // Since start-up: frames drawn, and frames not drawn because they would have drawn the
    // same picture again.
    uint64_t frames = 0;
    uint64_t unchanged_frames = 0;
    uint64_t partial_frames = 0;  // drawn only where they changed (counted in `frames` too)
    // Targets whose picture was moved along with their camera, drawn only where it came into
    // view and where it changed.
    uint64_t scrolled_targets = 0;
    // Of those, targets moved along only within a frame that stayed where it was (bars that
    // follow the camera), which was neither moved nor drawn again.
    uint64_t framed_scrolls = 0;
    // Frames whose window picture was worked out as it was presented (a material's
    // `window_function`), not drawn into the window buffer first.
    uint64_t worked_out_frames = 0;
    // Window pixels encoded and shown: the whole window a frame, or only its changed part where
    // the window keeps its picture.
    uint64_t presented_pixels = 0;
    // Frames drawn whole because the desktop may have dropped what the window showed (another
    // window that covered it went away, say).
    uint64_t redraw_requests = 0;
    uint64_t texture_uploads = 0;
    uint64_t target_creations = 0;
    uint64_t material_uploads = 0;
    // While set, the renderer waits for each pass to finish and sums its time in `passes`:
    // a measuring aid (waiting costs the overlap of the passes), off in play.
    bool time_passes = false;
    // While clear, every mesh is drawn by a call of its own with its material's one-mesh shader,
    // as if no material drew in batches: a check that batches leave the picture as it was.
    bool batch_meshes = true;
    // While clear, every sprite's quad is drawn whole, not cut to the part of its frame that
    // draws: a check that the cut leaves the picture as it was.
    bool cut_sprites = true;
    // While clear, a solid sprite showing a whole target image a texel on each pixel is drawn,
    // not copied: a check that the copy leaves the picture as it was.
    bool copy_texels = true;
    // While clear, a camera that moved draws its target whole, not its kept picture moved
    // along: a check that the move leaves the picture as it was.
    bool keep_scrolled = true;
    // While clear, a moved picture's frame of bars that follow the camera is moved along and
    // drawn again with the rest: a check that holding it leaves the picture as it was.
    bool hold_frames = true;
    std::vector<PassTime> passes;
};

// Adds `spent` to the pass named `name`, a new entry the first time.
void add_pass_time(RenderStats& stats, const std::string& name,
                   std::chrono::steady_clock::duration spent);

}  // namespace dunavrel_engine::render
