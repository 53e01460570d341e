// Local player controls: the input byte of each player, the press latch, the pause presses and
// the first player's bomb and detonate presses.
#include <algorithm>
#include <cmath>

#include "client/src/match/input/input.hpp"
#include "client/src/match/input/inputs.hpp"
#include "engine/src/input/input_plugin.hpp"

namespace dunavrel_client::input {
namespace {

using dunavrel_engine::input::GamepadButton;
using dunavrel_engine::input::Gamepads;

// These index the pad bindings, which are numbered differently from the key bindings: the bomb is
// pad slot 0 but key action 4, and pause is pad slot 2 but key action 6.
constexpr std::size_t BOMB_PAD = 0;
constexpr std::size_t DETONATE_PAD = 1;
constexpr std::size_t PAUSE_PAD = 2;
constexpr std::size_t PAUSE_KEY = 6;
constexpr remote_pad::StickRadii STICK_RADII{0.30f, 0.22f, 0.45f};

const Gamepad* pad_of(const PlayerControls& controls, std::span<const Gamepad* const> pads) {
    // The index is a place in the list of connected pads, not a pad id, so a player whose assigned
    // place is beyond the list simply has no pad. Callers must handle null.
    if (!controls.gamepad || *controls.gamepad >= pads.size()) return nullptr;
    return pads[*controls.gamepad];
}

// An action without a bound key counts as not held. The action must be a valid index into the key
// bindings, since it is not checked here.
bool key_held(const ButtonInput<KeyCode>& keys, const PlayerControls& c, std::size_t action) {
    return c.keys[action] && keys.pressed(*c.keys[action]);
}
bool key_just_pressed(const ButtonInput<KeyCode>& keys, const PlayerControls& c,
                      std::size_t action) {
    return c.keys[action] && keys.just_pressed(*c.keys[action]);
}

float axis(float v) {
    // NaN is tested first because clamp would pass it through.
    return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

// The bits of one pad for a player: d-pad, else the left stick with its memory, and buttons.
uint8_t pad_bits(const Gamepad& pad, const PlayerControls& c, uint8_t& stick_dirs) {
    uint8_t bits = 0;
    const auto dpad = pad.dpad();
    if (dpad.y > 0.5f) bits |= INPUT_UP;
    if (dpad.y < -0.5f) bits |= INPUT_DOWN;
    if (dpad.x < -0.5f) bits |= INPUT_LEFT;
    if (dpad.x > 0.5f) bits |= INPUT_RIGHT;
    uint8_t stick = 0;
    // Any d-pad deflection, even one below the 0.5 threshold, shuts the stick out for this call.
    if (dpad.x == 0.0f && dpad.y == 0.0f) {
        // The pad's y grows upwards, the conversion's downwards.
        stick = remote_pad::stick_to_directions(stick_dirs, STICK_RADII, axis(pad.left_stick.x),
                                                -axis(pad.left_stick.y));
    }
    // The memory is overwritten even when the stick was skipped, so using the d-pad clears it and
    // the stick afterwards starts from no held direction.
    stick_dirs = stick;
    bits |= stick;
    if (pad.buttons.pressed(c.pad[BOMB_PAD])) bits |= INPUT_ACTION;
    if (pad.buttons.pressed(c.pad[DETONATE_PAD])) bits |= INPUT_DETONATOR;
    return bits;
}

// A snapshot of the devices for the length of one call. The pads are pointers, not copies, and
// keys may point at this object's own no_keys, so it must not be copied, moved or kept across
// frames.
struct Devices {
    ButtonInput<KeyCode> no_keys;
    const ButtonInput<KeyCode>* keys = nullptr;
    std::vector<const Gamepad*> pads;
    std::array<PlayerControls, MAX_LOCAL_PLAYERS> controls;
    TouchPad touch;

    explicit Devices(const dunavrel_engine::World& world)
        : keys(world.get_resource<ButtonInput<KeyCode>>()),
          pads(connected_gamepads(world)),
          controls(inputs::controls(world)) {
        // Falling back to an empty key state lets the callers dereference keys without a check.
        if (keys == nullptr) keys = &no_keys;
        if (const auto* t = world.get_resource<TouchPad>()) touch = *t;
    }
};

}  // namespace

std::vector<const Gamepad*> connected_gamepads(const dunavrel_engine::World& world) {
    std::vector<const Gamepad*> out;
    const auto* pads = world.get_resource<Gamepads>();
    if (pads == nullptr) return out;
    for (const Gamepad& pad : pads->connected()) out.push_back(&pad);
    // Sorting by id makes a player's pad index independent of the order in which the pads are
    // listed.
    std::ranges::stable_sort(out, {}, [](const Gamepad* p) { return p->id; });
    return out;
}

bool taunt_pressed(const ButtonInput<KeyCode>& keys, const PlayerControls& controls,
                   std::span<const Gamepad* const> pads) {
    if (key_held(keys, controls, settings::TAUNT_KEY_SLOT)) return true;
    const Gamepad* pad = pad_of(controls, pads);
    return pad != nullptr && pad->buttons.pressed(controls.pad[settings::TAUNT_PAD_SLOT]);
}

// For each slot the byte is the union of the latched presses and whatever keys, pad, touch and
// phone hold now. The taunt mask comes after all of these, so it removes directions from every
// source, the latch included.
std::vector<uint8_t> pack_local_inputs(std::size_t count, const ButtonInput<KeyCode>& keys,
                                       std::span<const Gamepad* const> pads,
                                       std::span<const PlayerControls, MAX_LOCAL_PLAYERS> controls,
                                       const TouchPad& touch, const remote_pad::RemotePads* phones,
                                       PressLatch& latch) {
    std::vector<uint8_t> out;
    const std::size_t n = std::min(count, MAX_LOCAL_PLAYERS);
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const PlayerControls& c = controls[i];
        uint8_t bits = latch.latched[i];
        // Taking the latch empties it, so a tap between two steps appears in one byte and not in
        // the next. A button still held is added again by the held checks below.
        latch.latched[i] = 0;
        // Shifting by the action number works only while the input bits follow the action order:
        // bomb, action 4, must be bit value 16. Pause and taunt, 6 and 7, stay out of the byte.
        for (std::size_t action = 0; action < 6; ++action)
            if (key_held(keys, c, action)) bits |= static_cast<uint8_t>(1u << action);
        if (const Gamepad* pad = pad_of(c, pads)) bits |= pad_bits(*pad, c, latch.stick_dirs[i]);
        // The touch controls belong to slot 0 alone.
        if (i == 0) {
            if (touch.bomb != 0) bits |= INPUT_ACTION;
            if (touch.detonate != 0) bits |= INPUT_DETONATOR;
            bits |= touch.dirs & INPUT_DIRECTIONS;
        }
        if (phones != nullptr) bits |= phones->slots[i].held & INPUT_BITS;
        // A taunting player stands still but may still lay and detonate dynamite.
        if (taunt_pressed(keys, c, pads)) bits &= static_cast<uint8_t>(~INPUT_DIRECTIONS);
        out.push_back(bits);
    }
    return out;
}

std::vector<uint8_t> pack_local_inputs(dunavrel_engine::World& world, std::size_t count) {
    // Returns before the latch is borrowed, so presses wait for a call that does pack players.
    if (count == 0) return {};
    const Devices d(world);
    auto latch = world.resource_mut<PressLatch>();
    return pack_local_inputs(count, *d.keys, d.pads, d.controls, d.touch, inputs::phones(world),
                             *latch);
}

// Gathers the presses of each frame until pack_local_inputs takes them. From keys and pads just
// the bomb and detonate presses are latched; their directions count if held when the step is
// packed.
void latch_presses(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const Devices d(world);
    auto latch = world.resource_mut<PressLatch>();
    latch->latched[0] |= d.touch.pressed & INPUT_BITS;
    auto phones = world.get_resource_mut<remote_pad::RemotePads>();
    for (std::size_t i = 0; i < MAX_LOCAL_PLAYERS; ++i) {
        const PlayerControls& c = d.controls[i];
        uint8_t bits = 0;
        if (key_just_pressed(*d.keys, c, ACTION_BOMB)) bits |= INPUT_ACTION;
        if (key_just_pressed(*d.keys, c, ACTION_DETONATE)) bits |= INPUT_DETONATOR;
        if (const Gamepad* pad = pad_of(c, d.pads)) {
            if (pad->buttons.just_pressed(c.pad[BOMB_PAD])) bits |= INPUT_ACTION;
            if (pad->buttons.just_pressed(c.pad[DETONATE_PAD])) bits |= INPUT_DETONATOR;
        }
        if (phones) {
            remote_pad::PadSlot& slot = phones->slots[i];
            bits |= slot.pressed & INPUT_BITS;
            // The phone's presses are moved into the latch, not copied, or the next frame would
            // latch the same press again.
            slot.pressed = 0;
        }
        // Merging keeps presses from earlier frames. Two bomb presses before one step become a
        // single bit.
        latch->latched[i] |= bits;
    }
}

std::vector<uint8_t> pause_pressed_players(
    std::size_t count, const ButtonInput<KeyCode>& keys, std::span<const Gamepad* const> pads,
    std::span<const PlayerControls, MAX_LOCAL_PLAYERS> controls, const TouchPad& touch,
    const remote_pad::RemotePads* phones) {
    std::vector<uint8_t> out;
    for (std::size_t i = 0; i < std::min(count, MAX_LOCAL_PLAYERS); ++i) {
        const PlayerControls& c = controls[i];
        const Gamepad* pad = pad_of(c, pads);
        // The sources are joined in one condition, so a slot is listed once even if several of its
        // devices ask for a pause in the same frame. The phone's request is read here but not
        // cleared.
        if ((i == 0 && touch.pause != 0) ||
            (phones != nullptr && phones->slots[i].pause_requested) ||
            key_just_pressed(keys, c, PAUSE_KEY) ||
            (pad != nullptr && pad->buttons.just_pressed(c.pad[PAUSE_PAD])))
            out.push_back(static_cast<uint8_t>(i));
    }
    return out;
}

std::vector<uint8_t> pause_pressed_players(const dunavrel_engine::World& world, std::size_t count) {
    const Devices d(world);
    return pause_pressed_players(count, *d.keys, d.pads, d.controls, d.touch,
                                 inputs::phones(world));
}

bool action_just_pressed(const ButtonInput<KeyCode>& keys, std::span<const Gamepad* const> pads,
                         std::span<const PlayerControls, MAX_LOCAL_PLAYERS> controls,
                         uint8_t touch_pressed, const remote_pad::RemotePads* phones,
                         uint8_t action) {
    // Expects one of the two actions: anything other than ACTION_BOMB is treated as detonate for
    // the bit and the pad button, while the key lookup uses the number as given.
    const uint8_t bit = action == ACTION_BOMB ? INPUT_ACTION : INPUT_DETONATOR;
    uint8_t pressed = touch_pressed;
    // Reads pressed_now and not pressed, because latch_presses empties the latter.
    if (phones != nullptr) pressed |= phones->slots[0].pressed_now;
    if ((pressed & bit) != 0) return true;
    const PlayerControls& c = controls[0];
    if (action < c.keys.size() && key_just_pressed(keys, c, action)) return true;
    const Gamepad* pad = pad_of(c, pads);
    return pad != nullptr &&
           pad->buttons.just_pressed(c.pad[action == ACTION_BOMB ? BOMB_PAD : DETONATE_PAD]);
}

// Looks at the devices and never at the latch, so asking does not use up a press that a match step
// still needs.
bool action_just_pressed(const dunavrel_engine::World& world, uint8_t action) {
    const Devices d(world);
    return action_just_pressed(*d.keys, d.pads, d.controls, d.touch.pressed, inputs::phones(world),
                               action);
}

}  // namespace dunavrel_client::input
