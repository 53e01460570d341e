// Moving the map: a finger or the left button drags it once past a few pixels, the wheel scrolls
// it, and the camera eases toward the selection (or the walking crew) plus that pan, inside the
// map's bounds.
#include <algorithm>

#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/campaign/campaign_map/inputs.hpp"
#include "client/src/campaign/campaign_map/motion.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace engine = dunavrel_engine;
namespace input = dunavrel_engine::input;

// The pointer of this frame from the engine's input state.
motion::PointerFrame pointer_frame(engine::SystemCtx& ctx, float wheel_lines) {
    engine::World& world = ctx.world();
    motion::PointerFrame in;
    in.wheel_lines = wheel_lines;
    if (const auto* touches = world.get_resource<input::Touches>()) {
        for (const input::Touch& t : touches->iter())
            in.touches.push_back({t.id, {t.delta().x, t.delta().y}});
        if (!touches->iter_just_pressed().empty())
            in.new_touch = touches->iter_just_pressed().front().id;
    }
    if (const auto* buttons = world.get_resource<input::ButtonInput<input::MouseButton>>()) {
        in.left_just_pressed = buttons->just_pressed(input::MouseButton::Left);
        in.left_pressed = buttons->pressed(input::MouseButton::Left);
    }
    if (world.message_store<input::MouseMotion>() != nullptr)
        for (const input::MouseMotion& m : ctx.read<input::MouseMotion>()) {
            in.mouse_motion[0] += m.delta.x;
            in.mouse_motion[1] += m.delta.y;
        }
    return in;
}

// World pixels per logical window pixel: the view's height over the window's.
float pointer_scale(const engine::World& world, uint32_t view_height) {
    float height = static_cast<float>(view_height);
    if (const auto* window = world.get_resource<engine::window::Window>()) {
        const float sf = window->scale_factor > 0.0f ? window->scale_factor : 1.0f;
        height = static_cast<float>(window->physical_height) / sf;
    }
    return static_cast<float>(view_height) / std::max(height, 1.0f);
}

}  // namespace

void track_campaign_map_pointer(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    // The wheel's and the mouse's messages are read every frame, so that none left from another
    // page moves the map when it opens.
    float wheel = 0.0f;
    if (world.message_store<input::MouseWheel>() != nullptr)
        for (const input::MouseWheel& m : ctx.read<input::MouseWheel>())
            wheel += motion::wheel_lines(m.y, m.unit == input::MouseScrollUnit::Pixel);
    const motion::PointerFrame in = pointer_frame(ctx, wheel);
    if (!world.resource<MapScene>().built) return;
    const float scale = pointer_scale(world, inputs::world_view(world).size[1]);
    const std::string_view selected = inputs::selected(world);
    auto scene = world.resource_mut<MapScene>();
    motion::track_pointer(*scene, selected, in, scale);
}

void follow_campaign_map_camera(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (!world.resource<MapScene>().built) {
        inputs::set_view_corner(world, {0.0f, 0.0f});
        return;
    }
    const inputs::WorldView view = inputs::world_view(world);
    const auto [cols, rows] = inputs::view_tiles(world);
    const float dt = inputs::real_clock(world).dt;
    const std::string_view selected = inputs::selected(world);
    std::array<float, 2> corner{};
    {
        auto scene = world.resource_mut<MapScene>();
        corner = motion::follow_camera(
            *scene, selected, {static_cast<float>(view.size[0]), static_cast<float>(view.size[1])},
            dt, cols, rows);
    }
    inputs::set_view_corner(world, corner);
}

}  // namespace dunavrel_client::campaign_map
