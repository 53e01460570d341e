// The touch plugin, the small systems (the reset on leaving a match, the large-text flag, the
// one-player cap) and the observers that give buttons their touch behaviour.
#include "client/src/match/touch/touch.hpp"

#include "client/src/match/touch/inputs.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/observer.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::touch {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// A pressed button is drawn this much smaller on a touch screen.
constexpr float PRESSED_SCALE = 0.95f;

// Multiplies the scale already there instead of setting it, so a button drawn at another size
// keeps its proportion; an entity without a `UiTransform` is left alone.
void scale_by(engine::World& world, engine::Entity e, float factor) {
    if (auto transform = world.get_mut<ui::UiTransform>(e)) {
        transform->scale.x *= factor;
        transform->scale.y *= factor;
    }
}

void shrink_on_press(engine::Trigger<engine::OnAdd<ui::Pressed>>& trigger, engine::SystemCtx& ctx) {
    if (inputs::touch_mode(ctx.world())) scale_by(ctx.world(), trigger.target(), PRESSED_SCALE);
}

// Runs for every way `Pressed` goes: when `drag_scroll` takes it off because the finger began to
// drag, the button grows back just as it does on a lift.
void unshrink_on_release(engine::Trigger<engine::OnRemove<ui::Pressed>>& trigger,
                         engine::SystemCtx& ctx) {
    // The inverse factor undoes the press: 1.0 becomes 0.95, then 0.95 / 0.95 gives 1.0 again, up
    // to float rounding.
    if (inputs::touch_mode(ctx.world()))
        scale_by(ctx.world(), trigger.target(), 1.0f / PRESSED_SCALE);
}

// On a touch screen every button fires when the finger lifts, so that a drag can still cancel
// it.
void strip_activate_on_press(engine::Trigger<engine::OnInsert<ui::Button>>& trigger,
                             engine::SystemCtx& ctx) {
    if (!inputs::touch_mode(ctx.world())) return;
    const engine::Entity e = trigger.target();
    const ui::Button* button = ctx.world().get<ui::Button>(e);
    if (button == nullptr || button->activate_on != ui::ActivateOn::Press) return;
    // The change waits in the command queue, so the button is looked up again when it runs, since
    // the entity may have lost it by then. `e` is captured by value because the lambda outlives
    // this call.
    ctx.commands().add([e](engine::World& world) {
        if (auto b = world.get_mut<ui::Button>(e))
            b.set_if_neq(&ui::Button::activate_on, ui::ActivateOn::Release);
    });
}

// Starts empty, and an empty optional equals no mode, so the first mode seen counts as a change
// and sets the flag.
struct SeenMode {
    std::optional<input::InputMode> mode;
};

}  // namespace

void reset_touch_state(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    auto fingers = world.resource_mut<Fingers>();
    clear_fingers(*fingers);
    *world.resource_mut<input::TouchPad>() = input::TouchPad{};
}

void sync_touch_text_flag(engine::SystemCtx& ctx) {
    const auto* mode = ctx.world().get_resource<input::InputMode>();
    // Nothing is recorded here, so a mode that appears later is still applied.
    if (mode == nullptr) return;
    SeenMode& seen = ctx.local<SeenMode>();
    if (seen.mode == *mode) return;
    seen.mode = *mode;
    inputs::set_large_text(ctx.world(), *mode == input::InputMode::Touch);
}

void cap_touch_players(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (!inputs::touch_mode(world) || inputs::phone_pads_present(world)) return;
    auto setup = world.get_resource_mut<session::MatchSetup>();
    // Writes only at two or more: 4 becomes 1, while 0 and 1 stay as they are.
    if (setup && setup.get().humans >= 2) setup->humans = 1;
}

void plugin(engine::App& app) {
    using engine::system;
    // `read_touch_fingers`, `reset_touch_state` and `drag_scroll` fetch these with `resource_mut`
    // and no check, so they must exist before the first run.
    app.init_resource<Fingers>();
    app.init_resource<ScrollDrag>();
    app.init_resource<input::TouchPad>();
    app.add_systems(engine::on_enter(common::AppState::InMatch), system<&spawn_touch_controls>());
    app.add_systems(engine::on_exit(common::AppState::InMatch), system<&reset_touch_state>());
    app.add_systems(engine::First, system<&sync_touch_text_flag>());
    // These three have no state condition, because menus scroll and the player count is capped
    // outside a match too.
    app.add_systems(engine::Update,
                    engine::group(system<&drag_scroll>(), system<&auto_lower_quality>(),
                                  system<&cap_touch_players>()));
    // The pad is rebuilt from empty each frame, so a bit in `pressed` lasts one frame; running
    // later than `latch_presses` would hand it over a frame late or lose it.
    app.add_systems(engine::PreUpdate, system<&read_touch_fingers>()
                                           .after<engine::input::InputSystems>()
                                           .before<&input::latch_presses>());
    app.add_systems(engine::Update, system<&layout_touch_controls>().run_if(
                                        engine::all_of(engine::in_state(common::AppState::InMatch),
                                                       engine::resource_exists<session::Match>())));
    app.add_observer(&shrink_on_press);
    app.add_observer(&unshrink_on_release);
    app.add_observer(&strip_activate_on_press);
}

}  // namespace dunavrel_client::touch
