// The camera module: the camera rig through which every frame reaches the window, the shared
// lighting, view, shake, punch and fade resources, and the systems that fit, place and light
// the picture each frame.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/match/camera/materials.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_core {
struct GameState;
}

namespace dunavrel_client::camera {

namespace render = dunavrel_engine::render;

// The world view: which cells are visible and where the view stands (world units, rightward
// and downward from the arena grid's top-left corner).
struct View {
    std::optional<uint64_t> follow;                  // player followed last frame in large arenas
    std::array<float, 2> scroll{0.0f, 0.0f};         // snapped to whole scene pixels
    std::array<float, 2> scroll_smooth{0.0f, 0.0f};  // the eased value before snapping
    uint32_t cols = 15;
    uint32_t rows = 13;
    bool fit_exact = false;  // canvas sized to exactly the visible cells
    friend bool operator==(const View&, const View&) = default;
};

// The view's top-left corner in world pixels (y down) and its size in cells, as the match
// overlays place themselves by it; none while the world has no view.
struct ViewRect {
    float x0 = 0.0f;
    float y0 = 0.0f;
    int32_t cols = 15;
    int32_t rows = 13;
};
[[nodiscard]] inline std::optional<ViewRect> view_rect(const dunavrel_engine::World& world) {
    const auto* v = world.get_resource<View>();
    if (v == nullptr) return std::nullopt;
    return ViewRect{v->scroll[0], v->scroll[1], static_cast<int32_t>(v->cols),
                    static_cast<int32_t>(v->rows)};
}

// Who the local view watches.
struct Spectate {
    std::optional<uint64_t> target;
    uint64_t own = 0;
    friend bool operator==(const Spectate&, const Spectate&) = default;
};

// The player the view and the match overlays show: `own` while it names a player who is alive
// or has been out for at most 59 steps, then the watched player when that names one; else `own`,
// which may name nobody.
[[nodiscard]] uint64_t viewed_player(const dunavrel_core::GameState& game,
                                     const Spectate& spectate);

// One light source of the frame, in world units (y up).
struct Light {
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;  // the light is zero at this distance
    float intensity = 0.0f;
    std::array<float, 3> color{0.0f, 0.0f, 0.0f};  // linear RGB
    float flatten = 1.0f;  // vertical distances are multiplied by it before the falloff
    friend bool operator==(const Light&, const Light&) = default;
};

// The lighting of the current frame; feeders push lights during Update.
struct Lighting {
    std::array<float, 4> flash{0.0f, 0.0f, 0.0f, 0.0f};  // r, g, b, coverage 0..1
    std::vector<Light> lights;
    std::array<float, 4> ambient{1.0f, 1.0f, 1.0f, 1.0f};  // r, g, b, outside multiplier
    float vignette = 0.35f;
    float saturation = 1.0f;   // 1 unchanged, 0 grey
    float light_steps = 0.0f;  // 0 smooth
    float haze = 0.0f;
    friend bool operator==(const Lighting&, const Lighting&) = default;
};

// Scene render scale level: 0 draws 4 scene pixels per world unit, 1 draws 8/3, others 2.
struct WorldRenderScale {
    uint8_t level = 0;
};

// A zoom punch: the picture of the world is magnified by 1 + value as it is composited; decays
// by 0.28 per second of real time.
struct CameraPunch {
    float value = 0.0f;
};

struct ScreenShake {
    float trauma = 0.0f;    // 0..1, decays by 1.6 per second
    float strength = 1.0f;  // factor from the settings
};

// Real-time seconds at which the last fade started, and of the current frame.
struct FadeClock {
    float start = -10.0f;
    float now = 0.0f;
};

// The rig's images, materials and sizes.
struct RenderTargets {
    render::Handle<render::Image> scene;
    render::Handle<render::Image> light_map;
    render::Handle<LitMaterial> lit_material;
    render::Handle<ScreenMaterial> screen_material;
    std::array<uint32_t, 2> canvas{480, 270};        // world units the window shows
    std::array<uint32_t, 2> scene_size{1920, 1080};  // scene image pixels
    // World position of the top-left of the scene and the light map: the canvas's, and in a
    // match a margin beyond it that a shake brings into the window.
    std::array<float, 2> light_origin{0.0f, 0.0f};
    // The world camera's projection scale, which a shake or a punch leaves as it is.
    float world_rest_scale = 0.25f;
};

// Markers of the rig's entities.
struct WorldCamera {};
struct ScreenCamera {};
struct LitQuad {};
struct ScreenQuad {};
struct CaveBackground {};
struct Letterbox {
    uint64_t index = 0;
};

// The running match as the camera sees it: its state and whether it has local players; no state
// outside a match.
struct MatchView {
    const dunavrel_core::GameState* game = nullptr;
    bool has_local_players = false;
};
// A seam the session writes: how to read the running match (no match while absent).
struct RunningMatch {
    MatchView (*read)(const dunavrel_engine::World&) = nullptr;
};

// The module's entry: embeds the shaders, adds the two materials, inserts the resources and
// registers the camera systems; declares `RunningMatch`.
void plugin(dunavrel_engine::App& app);

// Starts a fade between screens now. Other modules also run it as a cached one-shot system.
void start_fade(dunavrel_engine::SystemCtx& ctx);

// Touch mode of the rig: `KOVARN_TOUCH` set to anything but "0" (the empty value included).
bool touch_mode(const dunavrel_core::env::Environment& env);

// Startup: builds the camera rig.
void setup_cameras(dunavrel_engine::SystemCtx& ctx);

// Update chain during a running match, in this order: whom a knocked-out player watches,
// how many cells are visible, and the view following its player on large maps.
void cycle_spectate_target(dunavrel_engine::SystemCtx& ctx);
void choose_view_area(dunavrel_engine::SystemCtx& ctx);
void follow_camera_target(dunavrel_engine::SystemCtx& ctx);

// PostUpdate chain, in this order.
void fit_camera_to_window(dunavrel_engine::SystemCtx& ctx);
void update_cave_background(dunavrel_engine::SystemCtx& ctx);
void update_letterbox(dunavrel_engine::SystemCtx& ctx);
void update_bloom(dunavrel_engine::SystemCtx& ctx);

}  // namespace dunavrel_client::camera
