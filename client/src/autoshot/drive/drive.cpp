// The scripted driver's steps, one a frame.
#include "client/src/autoshot/drive/drive.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

#include "client/src/autoshot/inputs.hpp"
#include "core/src/match/step.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::autoshot::drive {
namespace {

using dunavrel_engine::input::KeyCode;

constexpr std::string_view DRIVE_TARGET = "dunavrel_client::autoshot::drive";

// A key a script may name, by its stored name in the settings, and the character it types
// (empty: a named key that types nothing, such as Enter).
struct DriveKey {
    std::string_view name;
    std::string_view typed;
};
constexpr std::array<DriveKey, 19> DRIVE_KEYS = {{
    {"KeyW", "w"},
    {"KeyA", "a"},
    {"KeyS", "s"},
    {"KeyD", "d"},
    {"KeyQ", "q"},
    {"KeyE", "e"},
    {"KeyB", "b"},
    {"Enter", ""},
    {"Tab", ""},
    {"Space", " "},
    {"Escape", ""},
    {"Delete", ""},
    {"Digit1", "1"},
    {"Digit2", "2"},
    {"ArrowUp", ""},
    {"ArrowDown", ""},
    {"ArrowLeft", ""},
    {"ArrowRight", ""},
    {"F5", ""},
}};

const DriveKey* drive_key(std::string_view name) {
    const auto at = std::ranges::find(DRIVE_KEYS, name, &DriveKey::name);
    return at == DRIVE_KEYS.end() ? nullptr : &*at;
}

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

std::string_view trim_blanks(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A step's count: a decimal as the switches take it, none past 32 bits.
std::optional<std::uint32_t> count_of(std::string_view text) {
    const auto value = parse_u64(text);
    if (!value || *value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

std::optional<float> float_piece(std::string_view piece) {
    if (piece.empty()) return std::nullopt;
    float value = 0.0f;
    const char* end = piece.data() + piece.size();
    const auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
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
    } else if (name == "s") {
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

std::vector<std::string> parse_script(std::string_view script) {
    std::vector<std::string> steps;
    while (true) {
        const std::size_t comma = script.find(',');
        const std::string_view piece = trim_blanks(script.substr(0, comma));
        if (!piece.empty()) steps.emplace_back(piece);
        if (comma == std::string_view::npos) break;
        script.remove_prefix(comma + 1);
    }
    return steps;
}

std::optional<KeyCode> drive_key_code(std::string_view name) {
    if (drive_key(name) == nullptr) return std::nullopt;
    return settings::key_from_stored_name(name);
}

std::optional<std::pair<float, float>> pointer_of(std::string_view argument) {
    std::optional<float> x;
    while (true) {
        const std::size_t colon = argument.find(':');
        if (const auto value = float_piece(argument.substr(0, colon))) {
            if (x) return std::pair{*x, *value};
            x = value;
        }
        if (colon == std::string_view::npos) return std::nullopt;
        argument.remove_prefix(colon + 1);
    }
}

void drive_match_script(dunavrel_engine::SystemCtx& ctx) {
    namespace engine = dunavrel_engine;
    engine::World& world = ctx.world();
    const Roteiro& stored = world.resource<Roteiro>();
    if (!stored.pending_tap && stored.fast_forward == 0 && stored.wait == 0 &&
        stored.next >= stored.steps.size())
        return;  // a finished script with nothing held over
    // The cursor alone, without the steps, which never change after the build.
    Roteiro cursor;
    cursor.next = stored.next;
    cursor.pending_tap = stored.pending_tap;
    cursor.wait = stored.wait;
    cursor.fast_forward = stored.fast_forward;
    std::optional<std::string> step;  // copied only on a frame that carries a step out
    if (cursor.wait == 0 && cursor.next < stored.steps.size()) step = stored.steps[cursor.next];

    if (cursor.pending_tap) {
        if (auto keys = world.get_resource_mut<engine::input::ButtonInput<KeyCode>>())
            keys->release(*cursor.pending_tap);
        cursor.pending_tap.reset();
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
