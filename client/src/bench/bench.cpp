// The benchmark mode's set-up, its match start and the editor scenario's view and strokes.
#include "client/src/bench/bench.hpp"

#include <algorithm>
#include <cmath>

#include "client/src/bench/inputs.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::bench {
namespace {

namespace core = dunavrel_core;

// Strokes take these in turn by `m % 4`, so the modulus must match the array's size.
constexpr std::array<char, 4> STROKE_TILES = {'#', '.', 'b', '_'};

struct Started {
    bool done = false;
};

// Unsigned multiplication wraps, and the shift keeps the upper 16 bits, so nearby inputs scatter
// but repeat identically in every run. For example, 1 gives 40503.
uint32_t golden_hash(uint32_t v) {
    return (v * 2654435761u) >> 16;
}

}  // namespace

// Matching is exact and case-sensitive; any other value, even an empty one, selects the classic
// match.
Scenario scenario_of(std::string_view value) {
    if (value == "editor") return Scenario::Editor;
    if (value == "menu") return Scenario::Menu;
    if (value == "br") return Scenario::BattleRoyale;
    return Scenario::Classic;
}

float editor_view_scale(float t) {
    const float u = t / 12.0f - std::floor(t / 12.0f);
    // A triangle wave over 12 seconds: 0 at the start, 1 at 6 seconds, then back. As an exponent
    // it makes the zoom change by equal ratios in equal times, from 3 to 40.
    const float s = 1.0f - std::abs(2.0f * u - 1.0f);
    return std::clamp(3.0f * std::min(std::pow(13.333333f, s), 64.0f), 2.0f, 64.0f);
}

std::array<float, 2> editor_view_centre(float t, float w, float h) {
    // The differing rates on the two axes keep the path from being a plain ellipse. With `t` = 0
    // the centre is at 0.8 `w`, 0.5 `h`.
    return {std::clamp(0.5f * w + 0.3f * w * std::cos(0.35f * t), 0.0f, w),
            std::clamp(0.5f * h + 0.3f * h * std::sin(0.5f * t), 0.0f, h)};
}

std::optional<Stroke> editor_stroke(uint32_t n, float t, int32_t cx, int32_t cy) {
    const float phase = std::fmod(t, 4.0f);
    // Strokes come on every sixth `n`, during the first three seconds of each four. `fmod` keeps
    // the sign of `t`, so a negative phase is shifted up first.
    if (n % 6 != 0 || (phase < 0.0f ? phase + 4.0f : phase) >= 3.0f) return std::nullopt;
    const uint32_t m = n / 6;
    Stroke stroke;
    stroke.tile = STROKE_TILES[m % 4];
    // The remainder 0 to 8 becomes an offset of -4 to 4 around the centre. For `n` = 6, `m` is 1
    // and the stroke runs from (cx - 1, cy + 2) down to (cx - 1, cy + 8).
    stroke.x = cx - 4 + static_cast<int32_t>(golden_hash(m) % 9);
    stroke.y = cy - 4 + static_cast<int32_t>(golden_hash(m ^ 85u) % 9);
    stroke.to_x = m % 2 == 0 ? stroke.x + 6 : stroke.x;
    stroke.to_y = m % 2 == 0 ? stroke.y : stroke.y + 6;
    return stroke;
}

void start_match_once(dunavrel_engine::SystemCtx& ctx) {
    // The flag lives in the system's local state, so returning to the menu later does not request
    // another match.
    Started& started = ctx.local<Started>();
    if (started.done) return;
    started.done = true;
    inputs::request_match(ctx.world());
}

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    dunavrel_engine::World& world = app.world();
    const auto env = inputs::environment(world);
    const auto bench = core::env::read_env_var(env, "KOVARN_BENCH");
    // Without the variable nothing below is registered, and a normal run is unaffected.
    if (!bench) return;
    app.insert_resource(common::FixedQuality{});
    app.insert_resource(common::NoSave{});
    if (const auto effects = core::env::read_env_var(env, "KOVARN_EFFECTS")) {
        // An unrecognised value matches none of these and leaves the setting as it was.
        if (*effects == "minimal") inputs::set_effects(world, settings::EffectsLevel::Minimal);
        if (*effects == "low") inputs::set_effects(world, settings::EffectsLevel::Low);
        if (*effects == "high") inputs::set_effects(world, settings::EffectsLevel::High);
    }
    if (const auto res = core::env::read_env_var(env, "KOVARN_RES")) {
        if (*res == "high") inputs::set_resolution(world, settings::ResolutionPreset::High);
        if (*res == "medium") inputs::set_resolution(world, settings::ResolutionPreset::Medium);
        if (*res == "low") inputs::set_resolution(world, settings::ResolutionPreset::Low);
    }
    const auto in_menu = engine::in_state(common::AppState::Menu);
    switch (scenario_of(*bench)) {
        case Scenario::Editor:
            // The editor does not exist yet: its draft and strokes are registered when it lands.
        case Scenario::Menu:
            // Returns before the match-start system is added, but the resources and setting
            // overrides above still apply.
            return;
        case Scenario::BattleRoyale:
            inputs::insert_bot_setup(world, core::Mode::BattleRoyale,
                                     [](core::Rules& rules) { rules.slots = 32; });
            break;
        case Scenario::Classic:
            inputs::insert_bot_setup(world, core::Mode::Classic,
                                     [](core::Rules& rules) { rules.wins_to_match = 9; });
            break;
    }
    app.add_systems(engine::Update, engine::system<&start_match_once>().run_if(in_menu));
}

}  // namespace dunavrel_client::bench
