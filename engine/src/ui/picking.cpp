// Hit testing in stacking order and the pointer state machine.
#include "engine/src/ui/picking.hpp"

#include <algorithm>

#include "engine/src/input/button_input.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/input/touch.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_engine::ui {
namespace {

// Turns the mouse and touch state into hover, press, release, activation and focus, once a frame.
// `read_pointer` fills `UiPointer`; `ui_picking` then hit tests the nodes from front to back and
// compares the result with `PickState`, its own memory of the previous run, to find what changed.
// Events and `Pressed` changes go out through `Commands`, so the tests made during a run still see
// the components as they were before it.
struct PickState {
    bool was_pressed = false;
    std::vector<Entity> hovered;
    // Stays set when `Pressed` is taken off the button, so a release has to check both.
    std::optional<Entity> press_button;
};

template <class T>
std::optional<Entity> self_or_ancestor_with(World& world, Entity e) {
    for (Entity at = e;;) {
        if (world.has<T>(at)) return at;
        const ChildOf* parent = world.get<ChildOf>(at);
        // A dead parent ends the walk just as a missing one does.
        if (parent == nullptr || !world.alive(parent->parent)) return std::nullopt;
        at = parent->parent;
    }
}

bool contains(const std::vector<Entity>& list, Entity e) {
    return std::find(list.begin(), list.end(), e) != list.end();
}

}  // namespace

void read_pointer(SystemCtx& ctx) {
    const window::Window* window = ctx.get_resource<window::Window>();
    const auto* mouse = ctx.get_resource<input::ButtonInput<input::MouseButton>>();
    // Leaves `UiPointer` as it was, so a value written by other code stands when there is no
    // window or mouse input.
    if (window == nullptr || mouse == nullptr) return;
    // Window positions are divided by the scale: at a factor of 1.5, a cursor at x 300 is at 200
    // in UI pixels.
    const float scale = ctx.get_resource<UiScale>() ? ctx.resource<UiScale>().factor : 1.0f;
    UiPointer pointer;
    if (window->cursor_position)
        pointer.position =
            Vec2{window->cursor_position->x / scale, window->cursor_position->y / scale};
    pointer.pressed = mouse->pressed(input::MouseButton::Left);
    // Requires the button to be up at the end: a release followed by a new press in one frame also
    // sets both edges, but that is a hold.
    pointer.clicked = !pointer.pressed && mouse->just_pressed(input::MouseButton::Left) &&
                      mouse->just_released(input::MouseButton::Left);
    // Touch goes after the mouse because a finger, down or just lifted, replaces the cursor's
    // position.
    if (const auto* touches = ctx.get_resource<input::Touches>()) {
        const auto down = touches->iter();
        const auto up = touches->iter_just_released();
        if (!down.empty()) {
            pointer.position = Vec2{down[0].position.x / scale, down[0].position.y / scale};
            pointer.pressed = true;
        } else if (!up.empty()) {
            // The lift position is kept for this frame so that the release still finds the node
            // under the finger.
            pointer.position = Vec2{up[0].position.x / scale, up[0].position.y / scale};
            pointer.clicked = pointer.clicked || touches->just_pressed(up[0].id);
        }
    }
    ctx.resource_mut<UiPointer>().set_if_neq(pointer);
}

void ui_picking(SystemCtx& ctx) {
    World& world = ctx.world();
    PickState& state = ctx.local<PickState>();
    const UiPointer pointer = ctx.resource<UiPointer>();
    // A click whose press and release both fall in this frame is a press then a release.
    const bool click = pointer.clicked && !pointer.pressed;
    // Example: with `was_pressed` and `pressed` both false the level shows no change, yet a click
    // makes both edges true.
    const bool just_pressed = (pointer.pressed && !state.was_pressed) || click;
    const bool just_released = (!pointer.pressed && state.was_pressed) || click;
    const bool was_pressed = state.was_pressed;
    state.was_pressed = pointer.pressed;

    std::vector<std::pair<uint32_t, Entity>> hits;
    if (pointer.position) {
        const Vec2 p = *pointer.position;
        world.query<const ComputedNode>().each([&](Entity e, const ComputedNode& node) {
            if (!node.visible || !node.rect().contains(p)) return;
            if (node.clip && !node.clip->contains(p)) return;
            hits.emplace_back(node.stack_index, e);
        });
    }
    // Descending order puts stack index 7 ahead of 3; equal indices fall back to comparing the
    // entities.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a > b; });
    std::vector<Entity> hovered;
    for (const auto& [index, e] : hits) {
        const Pickable* p = world.get<Pickable>(e);
        const Pickable pick = p != nullptr ? *p : Pickable{};
        // Hover is noted before blocking is checked, so a blocking node can itself be hovered. A
        // blocker that is not hoverable still ends the walk, which can leave the list empty.
        if (pick.is_hoverable) hovered.push_back(e);
        if (pick.should_block_lower) break;
    }

    Commands commands = ctx.commands();
    // Nodes remembered from the last run may be gone by now, hence the alive test; those in
    // `hovered` come from this run's query.
    for (Entity e : state.hovered)
        if (!contains(hovered, e) && world.alive(e)) commands.trigger(e, PointerOut{});
    for (Entity e : hovered)
        if (!contains(state.hovered, e)) commands.trigger(e, PointerOver{});
    const std::optional<Entity> top =
        hovered.empty() ? std::nullopt : std::optional<Entity>(hovered.front());

    bool pressed_this_frame = false;
    const auto release = [&] {
        if (top) commands.trigger(*top, PointerRelease{});
        if (state.press_button && world.alive(*state.press_button)) {
            const Entity button = *state.press_button;
            // The press counts only while it was not cancelled and the pointer is still over
            // the same button. (A press of this same frame is queued, not yet on the button.)
            const bool over = top && self_or_ancestor_with<Button>(world, *top) == button;
            // `over` has to come before the `Button` lookup: it is true only if the walk found a
            // `Button` on this very entity, so the pointer is not null.
            if ((pressed_this_frame || world.has<Pressed>(button)) && over &&
                world.get<Button>(button)->activate_on == ActivateOn::Release)
                commands.trigger(button, Activate{});
            commands.entity(button).remove<Pressed>();
        }
        state.press_button.reset();
    };
    // A click that follows a held press lets that press go first.
    if (click && was_pressed) release();
    // The press is handled before the release below, so a click runs through both in order within
    // one run.
    if (just_pressed) {
        state.press_button.reset();
        if (top) {
            commands.trigger(*top, PointerPress{});
            if (std::optional<Entity> button = self_or_ancestor_with<Button>(world, *top)) {
                state.press_button = button;
                pressed_this_frame = true;
                commands.entity(*button).insert(Pressed{});
                // `release` activates only `ActivateOn::Release` buttons, so one press never
                // activates a button twice.
                if (world.get<Button>(*button)->activate_on == ActivateOn::Press)
                    commands.trigger(*button, Activate{});
            }
        }
        UiFocus focus;
        if (top) focus.focused = self_or_ancestor_with<Focusable>(world, *top);
        ctx.resource_mut<UiFocus>().set_if_neq(focus);
    }
    if (just_released) release();

    world.query<Interaction>().each([&](Entity e, Mut<Interaction> interaction) {
        Interaction value = Interaction::None;
        if (contains(hovered, e)) value = Interaction::Hovered;
        // Needs the `Pressed` component, so removing it drops the look while the pointer is still
        // held. Hover is not needed: a button dragged off stays pressed.
        if (pointer.pressed && state.press_button == e && world.has<Pressed>(e) && !just_released)
            value = Interaction::Pressed;
        // Covers the first frame of a press, when `Pressed` is still queued. After a click
        // `release` has already emptied `press_button`, so the button does not stay `Pressed`.
        if (just_pressed && state.press_button == e) value = Interaction::Pressed;
        interaction.set_if_neq(value);
    });
    state.hovered = std::move(hovered);
    if (Mut<UiHovered> list = world.get_resource_mut<UiHovered>()) {
        if (list.get().entities != state.hovered) list->entities = state.hovered;
    }
}

}  // namespace dunavrel_engine::ui
