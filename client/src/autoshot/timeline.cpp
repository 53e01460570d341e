// The automation's timeline: from waiting for the scene to the screenshot and the end.
#include "client/src/autoshot/autoshot.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::autoshot {
namespace {

// A screen has settled (its first layout, textures and fade-in done) by this frame.
constexpr std::uint32_t SCREEN_READY_FRAME = 31;

}  // namespace

void run_autoshot_timeline(dunavrel_engine::SystemCtx& ctx) {
    auto shot = ctx.resource_mut<Autoshot>();
    ++shot->frame_count;
    const std::uint32_t frame = shot.get().frame_count;

    if (const auto done = shot.get().done_mark) {
        // Sent every frame until the app ends: the first one is enough, the rest are harmless.
        if (frame > *done + shot.get().linger) ctx.send(dunavrel_engine::AppExit::success());
        return;
    }
    if (const auto start = shot.get().start_mark) {
        if (frame > *start + shot.get().delay) {
            if (auto shots = ctx.world().get_resource_mut<dunavrel_engine::render::Screenshots>())
                shots->save_window(shot.get().output_path);
            shot->done_mark = frame;
        }
        return;
    }
    if (!shot.get().editor_start && shot.get().menu_shot) {
        if (frame >= SCREEN_READY_FRAME) shot->start_mark = frame;
        return;
    }
    // Any other shot is of a match, which waits for the session module to stage one; it does
    // not exist yet, so such a run waits until it is closed.
}

}  // namespace dunavrel_client::autoshot
