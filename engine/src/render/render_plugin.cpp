// The render plugin and the frame system.
#include "engine/src/render/render_plugin.hpp"

#include <chrono>
#include <vector>

#include "engine/src/app/schedule.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/render/render_stats.hpp"
#include "engine/src/render/renderer.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_engine::render {

void render_plugin(App& app) {
    app.init_resource<Assets<Image>>();
    app.init_resource<Assets<AtlasLayout>>();
    app.init_resource<Assets<Mesh>>();
    app.init_resource<RenderStats>();
    app.init_resource<Screenshots>();
    app.require_plugins<&transform::transform_plugin>();

    const window::WindowPlatform* platform = app.world().get_resource<window::WindowPlatform>();
    if (platform == nullptr || !platform->sdl) return;
    std::shared_ptr<Renderer> renderer = Renderer::create();
    if (!renderer) {
        logger("dunavrel_engine::render")->error("no renderer: the window stays black");
        return;
    }
    app.insert_resource(RendererState{std::move(renderer)});
    app.insert_resource(RendererPresents{});
    app.add_systems(Last, system<&render_frame>()
                              .after<&window::apply_window_changes>()
                              .before<&window::present_frame>());
}

void render_frame(SystemCtx& ctx) {
    const RendererState* state = ctx.get_resource<RendererState>();
    const window::WindowPlatform* platform = ctx.get_resource<window::WindowPlatform>();
    if (state == nullptr || !state->renderer || platform == nullptr || !platform->sdl) return;
    const window::Window& window = ctx.resource<window::Window>();
    window::SdlPlatform& sdl = *platform->sdl;
    // The frame before is shown first: the window then knows what its back buffer holds.
    const auto shown = sdl.show_queued();
    if (shown != std::chrono::steady_clock::duration::zero()) {
        auto& stats = ctx.world().resource_mut<RenderStats>().bypass();
        if (stats.time_passes) add_pass_time(stats, "swap", shown);
    }
    const Renderer::BackBuffer back = !sdl.presents_part()     ? Renderer::BackBuffer::Swap
                                      : sdl.back_buffer_kept() ? Renderer::BackBuffer::CopyKept
                                                               : Renderer::BackBuffer::Copy;
    const bool redraw = sdl.take_redraw_request();
    if (redraw) ++ctx.world().resource_mut<RenderStats>().bypass().redraw_requests;
    const bool drawn =
        state->renderer->render(ctx.world(), window.physical_width, window.physical_height,
                                window.scale_factor, redraw, back);
    // An unchanged picture stays on screen; the loop keeps the display's beat, or rests while
    // the picture stays still.
    const auto next_change = window::next_change(ctx.world());
    if (drawn) {
        // The swap (or the copy of the changed parts) hands the picture to the display; with a
        // software rasteriser it also waits for the frame's drawing to finish and copies it out.
        auto& stats = ctx.world().resource_mut<RenderStats>().bypass();
        std::chrono::steady_clock::duration spent{};
        if (const auto part = state->renderer->presented_part()) {
            std::vector<window::PartRect> rects;
            for (const Renderer::PixelRect& r : *part) rects.push_back({r.x0, r.y0, r.x1, r.y1});
            spent = sdl.present_part(rects, next_change);
        } else {
            spent = sdl.present(next_change);
        }
        if (stats.time_passes) add_pass_time(stats, "swap", spent);
    } else {
        sdl.wait_for_next_frame(next_change);
    }
}

}  // namespace dunavrel_engine::render
