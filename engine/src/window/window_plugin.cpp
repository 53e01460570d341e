// The window plugin: opens the primary window, brings its events into the world each frame,
// applies changes made to it and presents the frame.
#include "engine/src/window/window_plugin.hpp"

#include <algorithm>
#include <chrono>
#include <type_traits>
#include <variant>

#include "engine/src/ecs/log.hpp"
#include "engine/src/input/input_plugin.hpp"

namespace dunavrel_engine::window {
namespace {

// Everything here works through one SdlPlatform, owned by the `WindowPlatform` resource and looked
// up afresh by each system, which does nothing when it is absent. At the start of a frame
// `pump_window_events` polls it, writes what changed into `Window` and sends the input, lifecycle
// and exit messages. At the end, `apply_window_changes`, `rumble_gamepads` and `present_frame` run
// in that order and carry the world's wishes back to it. `next_change` stands apart from the
// systems: it combines `StillWake` with the held input to say how long the picture may stay still.
SdlPlatform* platform(SystemCtx& ctx) {
    const WindowPlatform* p = ctx.get_resource<WindowPlatform>();
    return p != nullptr ? p->sdl.get() : nullptr;
}

// The fingers still down after `batch`, which will never see their end.
std::vector<input::TouchInput> fingers_to_cancel(const input::Touches& touches,
                                                 const std::vector<input::InputMessage>& batch) {
    // The input systems run only after `WindowEvents`, so the batch is replayed here over the
    // fingers `touches` already holds. With finger 1 down and a batch that starts 2, moves 2 and
    // ends 1, one cancel remains: finger 2 at the place it moved to.
    std::vector<input::TouchInput> down;
    for (const input::Touch& t : touches.iter()) {
        down.push_back({input::TouchPhase::Cancelled, t.position, t.id});
    }
    for (const input::InputMessage& message : batch) {
        const auto* touch = std::get_if<input::TouchInput>(&message);
        if (touch == nullptr) continue;
        const auto it = std::ranges::find(down, touch->id, &input::TouchInput::id);
        // A start for an id already in the list falls through to the last branch and only updates
        // the position, so no finger is cancelled twice. Any other phase for an id not in the list
        // matches no branch and is ignored.
        if (touch->phase == input::TouchPhase::Started && it == down.end()) {
            down.push_back({input::TouchPhase::Cancelled, touch->position, touch->id});
        } else if (it != down.end() && (touch->phase == input::TouchPhase::Ended ||
                                        touch->phase == input::TouchPhase::Cancelled)) {
            down.erase(it);
        } else if (it != down.end()) {
            it->position = touch->position;
        }
    }
    return down;
}

// Whether a key, a mouse button, a finger or a pad's button or stick is held down.
bool input_held(const World& world) {
    // The `type_identity` argument carries no data; it only lets the call choose `T`. A missing
    // resource counts as nothing held.
    const auto held = [&]<class T>(std::type_identity<T>) {
        const auto* buttons = world.get_resource<input::ButtonInput<T>>();
        return buttons != nullptr && !buttons->get_pressed().empty();
    };
    if (held(std::type_identity<input::KeyCode>{}) ||
        held(std::type_identity<input::MouseButton>{}))
        return true;
    if (const auto* touches = world.get_resource<input::Touches>();
        touches != nullptr && !touches->iter().empty())
        return true;
    const auto* pads = world.get_resource<input::Gamepads>();
    if (pads == nullptr) return false;
    return std::ranges::any_of(pads->connected(), [](const input::Gamepad& pad) {
        // No threshold is applied here: any reading other than exactly zero counts as held and
        // keeps the loop on the beat.
        const auto off = [](input::Vec2 v) { return v.x != 0.0f || v.y != 0.0f; };
        return !pad.buttons.get_pressed().empty() || off(pad.left_stick) || off(pad.right_stick) ||
               pad.left_trigger > 0.0f || pad.right_trigger > 0.0f;
    });
}

}  // namespace

std::chrono::steady_clock::duration next_change(const World& world) {
    using Duration = std::chrono::steady_clock::duration;
    const StillWake* wake = world.get_resource<StillWake>();
    const float within = wake != nullptr ? wake->within : 0.0f;
    // Held input wins over any announced moment. Without a `StillWake` resource `within` is 0,
    // which also gives zero, and the negated comparison sends NaN the same way.
    if (input_held(world) || !(within > 0.0f)) return Duration::zero();
    // Never, or far enough to count as never (and to stay within the duration's range).
    if (!(within < 3600.0f)) return Duration::max();
    // Only values above 0 and below 3600 seconds get here, so 0.5 becomes half a second while 3600
    // or infinity has already become `max`.
    return std::chrono::duration_cast<Duration>(std::chrono::duration<float>(within));
}

void window_plugin(App& app) {
    app.require_plugins<&input::input_plugin>();
    app.add_message<AppLifecycle>();
    if (!app.world().contains_resource<ClearColor>()) app.insert_resource(ClearColor{});

    const WindowConfig* given = app.world().get_resource<WindowConfig>();
    const WindowConfig config = given != nullptr ? *given : WindowConfig{};
    auto opened = SdlPlatform::open(config);
    if (!opened) {
        logger("dunavrel_engine::window")->error("no window: {}", opened.error().reason);
        app.world().send(AppExit::error());
        // Returning here leaves `Window`, `StillWake` and `WindowPlatform` uninserted and none of
        // the window systems added; the input plugin, the lifecycle message and `ClearColor` stay.
        return;
    }
    app.insert_resource(StillWake{});
    // This has to come before the next line, which moves the platform out of `opened`.
    app.insert_resource((*opened)->describe());
    app.insert_resource(WindowPlatform{std::move(*opened)});

    app.configure_set<input::InputSystems>(PreUpdate).after<WindowEvents>();
    app.add_systems(PreUpdate, system<&pump_window_events>().in_set<WindowEvents>());
    // Chained so that title, size and other changes reach the platform before the frame is
    // presented.
    app.add_systems(Last, chain(system<&apply_window_changes>(), system<&rumble_gamepads>(),
                                system<&present_frame>()));
}

void pump_window_events(SystemCtx& ctx) {
    SdlPlatform* sdl = platform(ctx);
    if (sdl == nullptr) return;
    // `wake_within` can only lower the value, so without this reset one short ask would hold for
    // every later frame.
    if (auto wake = ctx.world().get_resource_mut<StillWake>()) wake.bypass() = StillWake{};
    Mut<Window> window = ctx.resource_mut<Window>();
    // The poll writes into a copy, so that `set_if_neq` can compare it with the resource and a
    // frame without news does not mark `Window` as changed.
    Window now = window.get();
    PlatformEvents events = sdl->poll(now);
    window.set_if_neq(std::move(now));

    for (input::InputMessage& message : events.input) {
        // Visiting the variant sends each alternative under its own message type, in the order the
        // events were polled.
        std::visit([&](auto& m) { ctx.send(std::move(m)); }, message);
    }
    // The cancels follow the batch's own messages, so a finger that started in this same batch is
    // seen to start before it is cancelled.
    if (events.touches_cancelled) {
        for (const input::TouchInput& cancel :
             fingers_to_cancel(ctx.resource<input::Touches>(), events.input)) {
            ctx.send(cancel);
        }
    }
    if (events.focus_lost) ctx.send(input::KeyboardFocusLost{});
    for (const AppLifecycle state : events.lifecycle) ctx.send(state);
    if (events.close_requested) ctx.send(AppExit::success());
}

void apply_window_changes(SystemCtx& ctx) {
    SdlPlatform* sdl = platform(ctx);
    if (sdl == nullptr) return;
    Mut<Window> window = ctx.resource_mut<Window>();
    // Applying writes back only what the platform reports (a clamped size, a spent warp).
    Window applied = window.get();
    sdl->apply(applied);
    window.set_if_neq(std::move(applied));
}

void rumble_gamepads(SystemCtx& ctx) {
    SdlPlatform* sdl = platform(ctx);
    if (sdl == nullptr) return;
    for (const input::GamepadRumble& request : ctx.read<input::GamepadRumble>()) {
        sdl->rumble(ctx.resource<input::Gamepads>(), request);
    }
}

void present_frame(SystemCtx& ctx) {
    SdlPlatform* sdl = platform(ctx);
    // A renderer that presents the frames itself must not have them cleared here, so its marker
    // resource turns this system into a no-op.
    if (sdl == nullptr || ctx.get_resource<RendererPresents>() != nullptr) return;
    const ClearColor* color = ctx.get_resource<ClearColor>();
    // If the resource has been removed, the default applies: opaque black.
    sdl->clear_and_present(color != nullptr ? *color : ClearColor{});
}

}  // namespace dunavrel_engine::window
