// The render plugin: the asset stores, transform propagation, and the renderer that draws
// each frame and presents it.
#pragma once

#include <memory>

#include "engine/src/app/app.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_engine::render {

class Renderer;

// The renderer, a resource; absent without a window (headless apps keep the stores only).
struct RendererState {
    std::shared_ptr<Renderer> renderer;
};

// Marks that the renderer draws and presents the window's frames (the window plugin then
// leaves presentation to it).
using RendererPresents = window::RendererPresents;

// Inserts `Assets<Image>`, `Assets<AtlasLayout>`, `Assets<Mesh>`, `RenderStats` and
// `Screenshots`; adds `propagate_transforms` to PostUpdate and, when a window with its GL
// context is open, `render_frame` to Last. Add it after the window plugin.
void render_plugin(App& app);

// Last: draws every camera, serves the screenshots and presents the frame.
void render_frame(SystemCtx& ctx);

}  // namespace dunavrel_engine::render
