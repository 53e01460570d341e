// The input plugin, its resources and the tracker of the device used last.
#include "client/src/match/input/input.hpp"
#include "client/src/match/input/inputs.hpp"
#include "engine/src/input/input_plugin.hpp"

namespace dunavrel_client::input {
namespace {

using dunavrel_engine::input::MouseButton;
using dunavrel_engine::input::Touches;

constexpr std::string_view TOUCH_SWITCH = "KOVARN_TOUCH";

bool gamepad_evidence(const dunavrel_engine::World& world, InputMode current) {
    // In touch mode the phone pads' menu input is no evidence, so it cannot switch the mode away
    // from touch. A button on a connected gamepad still can.
    if (current != InputMode::Touch) {
        const auto* phones = inputs::phones(world);
        if (phones != nullptr && phones->menu_pad_input) return true;
    }
    for (const Gamepad* pad : connected_gamepads(world))
        if (!pad->buttons.get_just_pressed().empty()) return true;
    // Stick movement presses no button, so it is taken from the menu navigation's flag.
    const auto* nav = world.get_resource<MenuNav>();
    return nav != nullptr && nav->stick_moved;
}

bool keyboard_mouse_evidence(const dunavrel_engine::World& world, InputMode current) {
    const auto* keys = world.get_resource<ButtonInput<KeyCode>>();
    // Typing into a text field on a touch device does not count.
    const bool typing = current == InputMode::Touch && inputs::text_field_focused(world);
    if (keys != nullptr && !typing) {
        // Escape and unidentified keys are skipped, not decisive: another key pressed in the same
        // frame still counts.
        for (KeyCode key : keys->get_just_pressed())
            if (key != KeyCode::Escape && !dunavrel_engine::input::is_unidentified(key))
                return true;
    }
    // Mouse buttons count, mere movement does not. The text-field exception above covers keys
    // alone, so a click counts while typing.
    const auto* mouse = world.get_resource<ButtonInput<MouseButton>>();
    return mouse != nullptr && !mouse->get_just_pressed().empty();
}

}  // namespace

InputMode initial_input_mode(const dunavrel_core::env::Environment& env) {
    const auto value = dunavrel_core::env::read_env_var(env, TOUCH_SWITCH);
    // Unset or "0" starts in keyboard and mouse mode. A gamepad is not assumed at the start; it
    // has to show itself through update_input_mode.
    return value.has_value() && *value != "0" ? InputMode::Touch : InputMode::KeyboardMouse;
}

void update_input_mode(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    // Both evidence checks judge by the mode held before this update, since what counts depends on
    // it.
    const InputMode current = world.resource<InputMode>();
    const bool pad = gamepad_evidence(world, current);
    const bool keyboard = keyboard_mouse_evidence(world, current);
    const auto* touches = world.get_resource<Touches>();
    const bool touch = touches != nullptr && touches->any_just_pressed();
    // With several kinds of evidence in one frame, touch wins over the gamepad and the gamepad
    // over keyboard and mouse. A tap that also arrives as a mouse press therefore gives touch.
    // Without evidence the mode stays.
    InputMode next = current;
    if (touch)
        next = InputMode::Touch;
    else if (pad)
        next = InputMode::Gamepad;
    else if (keyboard)
        next = InputMode::KeyboardMouse;
    // Leaving early means the touch layout is set only on a change of mode, not in every frame.
    if (next == current) return;
    world.resource_mut<InputMode>().set_if_neq(next);
    inputs::set_touch_layout(world, next == InputMode::Touch);
}

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    // Read once, so that the touch layout and the mode resource below agree from the start. A
    // touch layout inserted earlier is kept.
    const InputMode initial = initial_input_mode(inputs::environment(app.world()));
    app.init_resource<PressLatch>();
    app.init_resource<MenuNav>();
    app.init_resource<TouchPad>();
    // The systems read the phone-pad session before its own module has run.
    app.init_resource<remote_pad::RemotePads>();
    // The touch layout starts as the initial mode says, so a run started in touch mode lays its
    // screens and its stage out for touch from the first frame.
    if (!app.world().contains_resource<ui_kit::TouchLayout>())
        app.insert_resource(ui_kit::TouchLayout{initial == InputMode::Touch});
    // The mode must exist before the systems run, because update_input_mode reads it without a
    // check for its absence.
    app.insert_resource(initial);
    common::declare_seam<TextFieldFocused>(app, "input");
    common::declare_seam<BindingCapture>(app, "input");
    common::declare_seam<PauseOpen>(app, "input");
    common::declare_seam<MatchHalted>(app, "input");
    common::declare_seam<TutorialPageShowing>(app, "input");
    common::declare_seam<MapRatingShowing>(app, "input");
    common::declare_seam<CrateOpening>(app, "input");
    common::declare_seam<LocalControllerActive>(app, "input");
    // The three systems depend on just-pressed states, so they must run after the framework has
    // taken in this frame's events; earlier they would work on the previous frame's.
    app.add_systems(engine::PreUpdate, engine::group(engine::system<&update_menu_nav>(),
                                                     engine::system<&update_input_mode>(),
                                                     engine::system<&latch_presses>())
                                           .after<engine::input::InputSystems>());
}

}  // namespace dunavrel_client::input
