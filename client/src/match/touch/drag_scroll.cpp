// Drag scrolling: a finger dragged along the scroll axis moves every `DragScroll` area and
// cancels the press it started on; a lifted finger leaves momentum that decays; the wheel
// scrolls too.
#include <algorithm>
#include <cmath>
#include <vector>

#include "client/src/match/touch/touch.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/input/touch.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::touch {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::input::MouseScrollUnit;
using engine::input::MouseWheel;
using engine::input::Touches;

// A finger must move this far (logical px) along the axis before it scrolls.
constexpr float DRAG_THRESHOLD = 9.0f;
constexpr float LONGEST_FRAME = 0.1f;
constexpr float MOMENTUM_DECAY = 5.0f;  // per second, exponential
constexpr float MOMENTUM_STOP = 1.0f;   // UI units per second
constexpr float LINE_UNITS = 14.0f;

// An area's own axis: x when its node scrolls on x and not on y, else y.
bool horizontal(const ui::Node* node) {
    return node != nullptr && node->overflow.x == ui::OverflowAxis::Scroll &&
           node->overflow.y != ui::OverflowAxis::Scroll;
}

float along(Point p, bool x_axis) {
    return x_axis ? p.x : p.y;
}

}  // namespace

void reset_drag(ScrollDrag& drag) {
    const bool request = drag.request;
    drag = ScrollDrag{};
    drag.request = request;
}

void drag_scroll(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto* ui_scale = world.get_resource<ui::UiScale>();
    const float s = std::max(ui_scale != nullptr ? ui_scale->factor : 1.0f, 0.01f);
    const auto* time = world.get_resource<engine::RealTime>();
    const float dt = std::min(time != nullptr ? time->delta_secs() : 0.0f, LONGEST_FRAME);

    struct Area {
        engine::Entity entity;
        bool x_axis = false;
    };
    std::vector<Area> areas;
    world.query<const DragScroll>().each([&](engine::Entity e, const DragScroll&) {
        areas.push_back({e, horizontal(world.get<ui::Node>(e))});
    });
    const bool x_axis = std::ranges::any_of(areas, &Area::x_axis);

    auto drag = world.resource_mut<ScrollDrag>();
    ScrollDrag next = drag.get();
    const Touches* touches = world.get_resource<Touches>();
    if (!next.finger) {
        next.dragging = false;
        if (touches != nullptr && !touches->iter_just_pressed().empty()) {
            const engine::input::Touch& t = touches->iter_just_pressed().front();
            next.finger = t.id;
            next.start = next.last = {t.position.x, t.position.y};
            next.velocity = 0.0f;  // a new touch stops the momentum at once
        }
    }

    float amount = 0.0f;
    const engine::input::Touch* held =
        next.finger && touches != nullptr ? touches->get_pressed(*next.finger) : nullptr;
    if (!next.finger) {
        if (std::abs(next.velocity) > MOMENTUM_STOP) {
            amount = next.velocity * dt;
            next.velocity *= std::exp(-MOMENTUM_DECAY * dt);
        }
    } else if (held != nullptr) {
        const Point p{held->position.x, held->position.y};
        if (!next.dragging &&
            std::abs(along(p, x_axis) - along(next.start, x_axis)) > DRAG_THRESHOLD) {
            next.dragging = true;
            // The button under the finger must not fire when it lifts.
            std::vector<engine::Entity> pressed;
            world.query<const ui::Pressed>().each(
                [&](engine::Entity e, const ui::Pressed&) { pressed.push_back(e); });
            engine::Commands commands = ctx.commands();
            for (const engine::Entity e : pressed) commands.entity(e).remove<ui::Pressed>();
        }
        const float d = along(p, x_axis) - along(next.last, x_axis);
        next.last = p;
        if (next.dragging) {
            amount = -d / s;
            if (dt > 0.0f) next.velocity = 0.6f * next.velocity + 0.4f * amount / dt;
        }
    } else {
        // Lifted: the momentum starts with the next frame.
        next.finger.reset();
    }

    for (const MouseWheel& wheel : ctx.read<MouseWheel>()) {
        float v = wheel.y;
        if (x_axis && std::abs(wheel.y) < std::abs(wheel.x)) v = wheel.x;
        v = wheel.unit == MouseScrollUnit::Pixel ? v / s : v * LINE_UNITS;
        amount -= v;
    }

    for (const Area& area : areas) {
        const ui::ComputedNode* node = world.get<ui::ComputedNode>(area.entity);
        if (node == nullptr) continue;
        const float size = area.x_axis ? node->size.width : node->size.height;
        if (size <= 0.0f) continue;
        // Layout gives the sizes in UI units already: no scale to apply.
        const float maximum = area.x_axis ? node->max_scroll_x() : node->max_scroll_y();
        const float value = std::min(maximum, std::max(0.0f, next.offset + amount));
        if (value != next.offset) next.offset = value;
        auto scroll = world.get_mut<ui::ScrollPosition>(area.entity);
        if (!scroll) {
            ctx.commands()
                .entity(area.entity)
                .insert(area.x_axis ? ui::ScrollPosition{0.0f, value}
                                    : ui::ScrollPosition{value, 0.0f});
            continue;
        }
        if (area.x_axis)
            scroll.set_if_neq(&ui::ScrollPosition::x, value);
        else
            scroll.set_if_neq(&ui::ScrollPosition::y, value);
    }
    drag.set_if_neq(next);
}

}  // namespace dunavrel_client::touch
