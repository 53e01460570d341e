// The scripted driver's steps, one a frame.
#include "client/src/automation/autoshot/drive/drive.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

#include "client/src/automation/autoshot/inputs.hpp"
#include "core/src/match/step.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::autoshot::drive {
namespace {

using dunavrel_engine::input::KeyCode;

constexpr std::string_view DRIVE_TARGET = "dunavrel_client::autoshot::drive";

// What the press of `key` types, for the readers of typed keys (an open text field): the driver
// has put the key into the keyboard state itself, so the message carries the key that enters
// no held set, as typed text with no key before it does.
dunavrel_engine::input::KeyboardInput typed_press(const DriveKey& key) {
    namespace input = dunavrel_engine::input;
    input::KeyboardInput press;
    press.key_code = input::TEXT_ONLY_KEY;
    press.state = input::ButtonState::Pressed;
    if (key.typed.empty()) {
        press.logical_key = input::LogicalKey::named(key.name);
    } else {
        press.logical_key = input::LogicalKey::character(key.typed);
        press.text = std::string(key.typed);
    }
    return press;
}

// A step's count: a decimal as the switches take it, none past 32 bits.
std::optional<std::uint32_t> count_of(std::string_view text) {
    const auto value = parse_u64(text);
    if (!value || *value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

bool match_over(const dunavrel_core::GameState& game) {
    return game.phase.tag == dunavrel_core::MatchPhaseTag::MatchOver;
}

// Carries out one step; false when an "until" step still holds.
bool carry_out(dunavrel_engine::SystemCtx& ctx, Roteiro& roteiro, std::string_view step) {
    namespace engine = dunavrel_engine;
    dunavrel_engine::World& world = ctx.world();
    const std::size_t colon = step.find(':');
    const std::string_view name = step.substr(0, colon);
    const std::string_view argument =
        colon == std::string_view::npos ? std::string_view{} : step.substr(colon + 1);
    const auto log = engine::logger(DRIVE_TARGET);
    const auto key = [&]() -> std::optional<KeyCode> {
        const auto code = drive_key_code(argument);
        if (!code) log->warn("roteiro: tecla desconhecida {}", argument);
        return code;
    };
    if (name == "k" || name == "h" || name == "u") {
        const auto code = key();
        auto keys = world.get_resource_mut<engine::input::ButtonInput<KeyCode>>();
        if (!code || !keys) return true;
        if (name == "u") {
            keys->release(*code);
        } else {
            keys->press(*code);
            if (name == "k") roteiro.pending_tap = *code;
            ctx.send(typed_press(*drive_key(argument)));
        }
    } else if (name == "w") {
        roteiro.wait = count_of(argument).value_or(1);
    } else if (name == "f") {
        roteiro.fast_forward = count_of(argument).value_or(0);
    } else if (name == "until") {
        const auto* game = inputs::running_game(world);
        return game != nullptr && match_over(*game);
    } else if (name == "sel") {
        inputs::focus_menu_row(world, parse_u64(argument).value_or(0));
    } else if (name == "m") {
        if (const auto at = pointer_of(argument)) {
            if (auto window = world.get_resource_mut<engine::window::Window>())
                window->set_cursor_position({at->first, at->second});
        }
    } else if (name == "c") {
        // A click of the left button where the pointer is: pressed now, let go next frame.
        if (auto buttons =
                world.get_resource_mut<engine::input::ButtonInput<engine::input::MouseButton>>()) {
            buttons->press(engine::input::MouseButton::Left);
            roteiro.pending_click = true;
        }
    } else if (name == "s") {
        // Every sprite in the picture: the pages asked for and still decoding are stored first.
        assets::finish_pages_asked_for(world);
        if (auto shots = world.get_resource_mut<engine::render::Screenshots>())
            shots->save_window(std::string(argument));
    } else if (name == "x") {
        if (auto match = world.get_resource_mut<session::Match>())
            dunavrel_core::player_quits(match->game, 0);
    } else if (name == "q") {
        ctx.send(engine::AppExit::success());
    } else {
        log->warn("roteiro: passo desconhecido {}", step);
    }
    return true;
}

}  // namespace

std::optional<KeyCode> drive_key_code(std::string_view name) {
    if (drive_key(name) == nullptr) return std::nullopt;
    return settings::key_from_stored_name(name);
}

void drive_match_script(dunavrel_engine::SystemCtx& ctx) {
    namespace engine = dunavrel_engine;
    engine::World& world = ctx.world();
    const Roteiro& stored = world.resource<Roteiro>();
    if (!stored.pending_tap && !stored.pending_click && stored.fast_forward == 0 &&
        stored.wait == 0 && stored.next >= stored.steps.size())
        return;  // a finished script with nothing held over
    // A script counts frames: while it runs, the loop never rests on a still picture.
    menu_ui::wake_within(world, 0.0f);
    // The cursor alone, without the steps, which never change after the build.
    Roteiro cursor;
    cursor.next = stored.next;
    cursor.pending_tap = stored.pending_tap;
    cursor.pending_click = stored.pending_click;
    cursor.wait = stored.wait;
    cursor.fast_forward = stored.fast_forward;
    std::optional<std::string> step;  // copied only on a frame that carries a step out
    if (cursor.wait == 0 && cursor.next < stored.steps.size()) step = stored.steps[cursor.next];

    if (cursor.pending_tap) {
        if (auto keys = world.get_resource_mut<engine::input::ButtonInput<KeyCode>>())
            keys->release(*cursor.pending_tap);
        cursor.pending_tap.reset();
    }
    if (cursor.pending_click) {
        if (auto buttons =
                world.get_resource_mut<engine::input::ButtonInput<engine::input::MouseButton>>())
            buttons->release(engine::input::MouseButton::Left);
        cursor.pending_click = false;
    }
    if (cursor.fast_forward > 0 && world.get_resource<session::Match>() != nullptr) {
        auto match = world.get_resource_mut<session::Match>();
        for (std::uint32_t i = 0; i < cursor.fast_forward && !match_over(match->game); ++i) {
            dunavrel_core::step_match(match->game);
            // The extra ticks reach neither the frame's events nor the renderers.
            match->game.events.clear();
        }
    }
    if (cursor.wait > 0) {
        --cursor.wait;
    } else if (step) {
        if (carry_out(ctx, cursor, *step)) {
            engine::logger(DRIVE_TARGET)->info("roteiro: {}", *step);
            ++cursor.next;
        }
    }
    auto state = world.resource_mut<Roteiro>();
    state.set_if_neq(&Roteiro::next, cursor.next);
    state.set_if_neq(&Roteiro::pending_tap, cursor.pending_tap);
    state.set_if_neq(&Roteiro::pending_click, cursor.pending_click);
    state.set_if_neq(&Roteiro::wait, cursor.wait);
    state.set_if_neq(&Roteiro::fast_forward, cursor.fast_forward);
}

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    const auto* shared = app.world().get_resource<common::env::SharedEnv>();
    const auto script = dunavrel_core::env::read_env_direct(
        shared != nullptr ? shared->env : dunavrel_core::env::Environment::process(),
        "KOVARN_DRIVE");
    if (!script) return;
    Roteiro roteiro;
    roteiro.steps = parse_script(*script);
    app.insert_resource(std::move(roteiro));
    // After the engine's input and before anything of the frame reads it: the menus'
    // navigation, the match's presses and the pointer's picking see the keys as typed.
    app.add_systems(engine::PreUpdate, engine::system<&drive_match_script>()
                                           .after<engine::input::InputSystems>()
                                           .before<&input::update_menu_nav>()
                                           .before<&input::latch_presses>()
                                           .before<engine::ui::UiPickingSystems>());
}

}  // namespace dunavrel_client::autoshot::drive
