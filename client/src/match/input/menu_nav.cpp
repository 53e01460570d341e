// Menu navigation: the fixed keys and pad buttons, the stick with its hysteresis, and the
// delayed auto-repeat of held directions.
#include <algorithm>
#include <cmath>

#include "client/src/match/input/input.hpp"
#include "client/src/match/input/inputs.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"

namespace dunavrel_client::input {
namespace {

using dunavrel_engine::input::GamepadButton;

// Menu steering comes from two places that meet in `MenuNav`. Once a frame `update_menu_nav` picks
// one stick among the pads, turns it into a direction and stores the resulting actions, fresh
// pushes and auto-repeats alike. `read_menu_nav` then merges those stored actions with the key,
// button and phone presses of the moment, so it must run after the update to see the same frame's
// stick. The held directions and the repeat timer live in `MenuNav` between frames; a direction of
// -1 means none.
constexpr float START_RADIUS = 0.55f;
constexpr float RELEASE_RADIUS = 0.35f;
// How far the other axis must outweigh the held one before the direction turns. With Up held, a
// stick at (0.60, 0.55) stays Up, since 0.60 is not above 1.15 * 0.55 = 0.6325.
constexpr float AXIS_BIAS = 1.15f;
constexpr float FIRST_REPEAT = 0.34f;
constexpr float REPEAT_INTERVAL = 0.11f;
// The most time one frame may take off the repeat timer. It stays below REPEAT_INTERVAL, so a long
// stall gives one repeat at most and not a burst.
constexpr float MAX_FRAME = 0.1f;

struct NavKeys {
    NavAction action;
    std::array<KeyCode, 3> keys;
    // Only the first `count` keys are read; a row of two leaves the third value-initialised, and
    // that must not be taken for a key.
    std::size_t count;
};
constexpr std::array<NavKeys, 6> NAV_KEYS{{
    {NavAction::Up, {KeyCode::ArrowUp, KeyCode::KeyW}, 2},
    {NavAction::Down, {KeyCode::ArrowDown, KeyCode::KeyS}, 2},
    {NavAction::Left, {KeyCode::ArrowLeft, KeyCode::KeyA}, 2},
    {NavAction::Right, {KeyCode::ArrowRight, KeyCode::KeyD}, 2},
    {NavAction::Confirm, {KeyCode::Enter, KeyCode::NumpadEnter, KeyCode::Space}, 3},
    {NavAction::Back, {KeyCode::Escape, KeyCode::Backspace}, 2},
}};
// The d-pad buttons of the four directions, in action order.
constexpr std::array<GamepadButton, 4> DPAD{GamepadButton::DPadUp, GamepadButton::DPadDown,
                                            GamepadButton::DPadLeft, GamepadButton::DPadRight};

// Keeps the order of first arrival, so a key and a pad button pressed in the same frame give one
// action.
void add_once(std::vector<NavAction>& list, NavAction a) {
    if (std::ranges::find(list, a) == list.end()) list.push_back(a);
}

// A NaN axis counts as centred, which lets the pad's other axis still steer. Left as NaN it would
// fail the length comparison in `update_menu_nav` and the whole pad would be passed over.
float menu_axis(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

// The direction of the stick (x, y), y up, given the direction held so far.
int8_t stick_direction(int8_t held, float x, float y) {
    const float m = std::sqrt(x * x + y * y);
    // A push must reach 0.55 to start but is held down to 0.35: a length of 0.45 starts nothing,
    // yet keeps a direction already held from flickering at the edge.
    if (m < (held == -1 ? START_RADIUS : RELEASE_RADIUS)) return -1;
    const float ax = std::abs(x);
    const float ay = std::abs(y);
    bool horizontal = false;
    // From the centre an exact diagonal goes sideways. Once a direction is held its own axis is
    // favoured; the test against Down relies on Up and Down coming before Left and Right in
    // `NavAction`.
    if (held == -1)
        horizontal = ax >= ay;
    else if (held <= static_cast<int8_t>(NavAction::Down))
        horizontal = ax > AXIS_BIAS * ay;
    else
        horizontal = AXIS_BIAS * ax >= ay;
    if (horizontal) return static_cast<int8_t>(x >= 0.0f ? NavAction::Right : NavAction::Left);
    return static_cast<int8_t>(y >= 0.0f ? NavAction::Up : NavAction::Down);
}

// The first d-pad direction held on the first pad holding one; -1 when none is.
int8_t dpad_held(std::span<const Gamepad* const> pads) {
    for (const Gamepad* pad : pads)
        for (std::size_t d = 0; d < DPAD.size(); ++d)
            if (pad->buttons.pressed(DPAD[d])) return static_cast<int8_t>(d);
    return -1;
}

// `dir` indexes DPAD unchecked, so it must be 0 to 3; callers rule out -1 first.
bool dpad_just_pressed(std::span<const Gamepad* const> pads, int8_t dir) {
    return std::ranges::any_of(pads, [&](const Gamepad* pad) {
        return pad->buttons.just_pressed(DPAD[static_cast<std::size_t>(dir)]);
    });
}

// Live play, a focused text field or a binding capture: the sticks and d-pads steer something
// else, so menus get nothing from them.
bool navigation_held_back(const dunavrel_engine::World& world) {
    if (inputs::text_field_focused(world) || inputs::binding_capture(world)) return true;
    const auto* phones = inputs::phones(world);
    // Outside a match the menus are steered freely. During one, any single overlay or flag listed
    // here is enough to hand the sticks back to them.
    return inputs::in_match_state(world) && !inputs::pause_open(world) &&
           !inputs::match_halted(world) && !inputs::tutorial_page_showing(world) &&
           !inputs::map_rating_showing(world) && !inputs::crate_opening(world) &&
           !(phones != nullptr && phones->modal_open) && !inputs::local_controller_active(world);
}

}  // namespace

// Null `phones` or `nav` simply add nothing. The hold-back is not consulted here; it acts only on
// what `update_menu_nav` stores.
std::vector<NavAction> read_menu_nav(const ButtonInput<KeyCode>& keys,
                                     std::span<const Gamepad* const> pads,
                                     const remote_pad::RemotePads* phones, const MenuNav* nav) {
    std::vector<NavAction> out;
    for (const NavKeys& entry : NAV_KEYS)
        for (std::size_t k = 0; k < entry.count; ++k)
            if (keys.just_pressed(entry.keys[k])) add_once(out, entry.action);
    for (const Gamepad* pad : pads) {
        for (std::size_t d = 0; d < DPAD.size(); ++d)
            if (pad->buttons.just_pressed(DPAD[d])) add_once(out, static_cast<NavAction>(d));
        if (pad->buttons.any_just_pressed({GamepadButton::South, GamepadButton::Start}))
            add_once(out, NavAction::Confirm);
        if (pad->buttons.any_just_pressed({GamepadButton::East, GamepadButton::Select}))
            add_once(out, NavAction::Back);
    }
    if (nav != nullptr)
        for (NavAction a : nav->actions) add_once(out, a);
    // Only the first phone slot steers menus. Codes above Back name no action, so they are dropped
    // before the cast.
    if (phones != nullptr)
        for (uint8_t code : phones->slots[0].nav)
            if (code <= static_cast<uint8_t>(NavAction::Back))
                add_once(out, static_cast<NavAction>(code));
    return out;
}

std::vector<NavAction> read_menu_nav(const dunavrel_engine::World& world) {
    const ButtonInput<KeyCode> none;
    const auto* keys = world.get_resource<ButtonInput<KeyCode>>();
    return read_menu_nav(keys != nullptr ? *keys : none, connected_gamepads(world),
                         inputs::phones(world), world.get_resource<MenuNav>());
}

void update_menu_nav(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto pads = connected_gamepads(world);
    const float dt = world.resource<dunavrel_engine::FrameTime>().delta_secs();
    const bool held_back = navigation_held_back(world);
    auto nav = world.resource_mut<MenuNav>();
    MenuNav& n = nav.bypass();
    // Taken before the clearing below, so a frame that merely drops the last frame's actions still
    // counts as a change.
    const MenuNav before = n;
    n.actions.clear();
    n.stick_moved = false;

    float sx = 0.0f;
    float sy = 0.0f;
    float best = -1.0f;
    for (const Gamepad* pad : pads) {
        const float x = menu_axis(pad->left_stick.x);
        const float y = menu_axis(pad->left_stick.y);
        // Starting from -1 accepts even a centred stick; at equal deflection the later pad wins.
        if (x * x + y * y >= best) {
            best = x * x + y * y;
            sx = x;
            sy = y;
        }
    }

    const int8_t stick = stick_direction(n.stick_dir, sx, sy);
    if (held_back) {
        // Whatever is held when the hold-back ends gives neither a press nor an early repeat.
        n.stick_dir = stick;
        const int8_t dpad = dpad_held(pads);
        n.held_dir = dpad != -1 ? dpad : stick;
        n.repeat_timer = FIRST_REPEAT;
    } else {
        if (stick != n.stick_dir) {
            n.stick_dir = stick;
            if (stick != -1) {
                n.stick_moved = true;
                // A d-pad press in the same direction is already reported by `read_menu_nav` from
                // the button itself, so it is not stored here. `stick_moved` is set either way.
                if (!dpad_just_pressed(pads, stick))
                    add_once(n.actions, static_cast<NavAction>(stick));
            }
        }
        const int8_t dpad = dpad_held(pads);
        // The d-pad outranks the stick for repeats.
        const int8_t held = dpad != -1 ? dpad : n.stick_dir;
        if (held == -1) {
            if (n.held_dir != -1) {
                n.held_dir = -1;
                n.repeat_timer = FIRST_REPEAT;
            }
        } else if (held == n.held_dir) {
            n.repeat_timer -= std::min(dt, MAX_FRAME);
            if (n.repeat_timer <= 0.0f) {
                // Adding the interval keeps the overshoot: 0.02 s left minus a 0.05 s frame is
                // -0.03, so the next repeat is due in 0.08 s.
                n.repeat_timer += REPEAT_INTERVAL;
                if (n.repeat_timer == 0.0f) n.repeat_timer = REPEAT_INTERVAL;
                if (!dpad_just_pressed(pads, held))
                    add_once(n.actions, static_cast<NavAction>(held));
            }
        } else {
            // A new direction only arms the timer, because its first action came from the press
            // itself. Held on, it repeats after 0.34 s and then about every 0.11 s.
            n.held_dir = held;
            n.repeat_timer = FIRST_REPEAT;
        }
    }
    // Writes went through `bypass`, so the resource is marked changed only when its value really
    // differs.
    if (!(n == before)) nav.mark_changed();
}

}  // namespace dunavrel_client::input
