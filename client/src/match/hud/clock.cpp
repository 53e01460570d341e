// The match clock and its badge.
#include "client/src/match/hud/clock.hpp"
#include "client/src/base/common/common.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "client/src/match/hud/hud.hpp"
#include "client/src/match/hud/inputs.hpp"
#include "client/src/match/hud/shares.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/match/step.hpp"
#include "core/src/modes/gold_rush_tick.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/mode_traits.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::hud {
namespace {

namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using core::MatchPhaseTag;
using dunavrel_engine::Mut;
using dunavrel_engine::render::LinearColor;
using dunavrel_engine::transform::Visibility;

// Works out what the match clock reads and applies it to the text node and its badge. `clock_view`
// derives text, colour and pulse from the match state alone, testing special cases first and
// ending with the time left. `update_hud_clock` computes that view once and feeds it to both
// nodes, so the text and the badge's visibility and scale agree within a frame. Blinking follows
// the match's step counter, whereas the pulse follows real time.
LinearColor normal() {
    return LinearColor::srgb(1.0f, 0.92f, 0.66f);
}

// Alternates every 15 match steps.
LinearColor red_blink(uint32_t steps) {
    // Integer division makes blocks of 15: steps 0 to 14 give the strong red, 15 to 29 the pale
    // one, and 30 starts over.
    return (steps / 15) % 2 == 0 ? LinearColor::srgb(1.0f, 0.3f, 0.25f)
                                 : LinearColor::srgb(1.0f, 0.62f, 0.55f);
}
LinearColor yellow_blink(uint32_t steps) {
    return (steps / 15) % 2 == 0 ? LinearColor::srgb(1.0f, 0.8f, 0.2f)
                                 : LinearColor::srgb(1.0f, 0.95f, 0.65f);
}

}  // namespace

std::string minutes_seconds(uint32_t secs) {
    return common::clock_text(secs);
}

ClockView clock_view(const core::GameState& game, uint8_t lang) {
    if (const auto* level = std::get_if<core::LevelState>(&game.mode_state)) {
        const core::CampaignLevel* def = core::game_level_def(game);
        // Empty text hides the badge. A boss level returns here before anything else, so neither
        // the exit countdown nor sudden death shows on its clock.
        if (level->boss) return {"", normal(), false};
        const bool counting = level->exit_countdown.active != 0;
        // Escape levels have no clock until the exit countdown runs; it then shows bare seconds,
        // rounded up, in place of the time left.
        if (def != nullptr && std::holds_alternative<core::ObjFuga>(def->objective) && !counting)
            return {"", normal(), false};
        if (counting)
            return {std::to_string(core::ceil_seconds(level->exit_countdown.ticks)),
                    yellow_blink(game.steps), true};
    }
    const uint32_t limit = game.time_limit_ticks();
    // Tested before sudden death, so when both hold the clock counts up from the limit with a plus
    // sign instead of showing the danger word. The subtraction is held at 0 for a tick not yet
    // past the limit.
    if (game.phase.tag == MatchPhaseTag::Overtime) {
        const uint32_t over = game.tick > limit ? game.tick - limit : 0;
        return {fmt::format("+{}", common::clock_text(common::whole_secs(over))),
                red_blink(game.steps), true};
    }
    if (core::sudden_death_started(game))
        return {std::string(
                    texts::base_text(static_cast<texts::Language>(lang), texts::BaseText::Danger)),
                red_blink(game.steps), true};
    const uint32_t s = seconds_left(game);
    ClockView view{minutes_seconds(s), normal(), false};
    const bool playing = game.phase.tag == MatchPhaseTag::Playing;
    const uint32_t rush_from = core::rush_start_tick(limit);
    // The rush is tested before the last ten seconds, so once it has begun the clock stays yellow
    // to the end of play and does not turn red. Both highlights need the Playing phase, and the
    // red one a timed mode as well.
    if (playing && std::holds_alternative<core::GoldRushState>(game.mode_state) &&
        game.tick >= rush_from) {
        view.colour = yellow_blink(game.steps);
        view.pulse = true;
    } else if (core::mode_traits(game.mode).timed && s <= 10 && playing) {
        view.colour = red_blink(game.steps);
        view.pulse = true;
    }
    return view;
}

float badge_scale(bool pulse, float t) {
    // The negative half of the sine is cut to 0, so the badge swells to 1.08 and back, then rests
    // at 1.0 for as long. One cycle takes 2π/8, about 0.79 s, with the first peak near 0.2 s.
    return pulse ? 1.0f + 0.08f * std::max(std::sin(8.0f * t), 0.0f) : 1.0f;
}

void update_hud_clock(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const ClockView view = clock_view(match->game, static_cast<uint8_t>(inputs::language(world)));
    bool clock_done = false;
    world.query<const HudClock, ui::Text>().each([&](const HudClock&, Mut<ui::Text> text) {
        // Applies the view to the first clock node found; the badge query below does likewise with
        // its own flag.
        if (std::exchange(clock_done, true)) return;
        if (text.get().text != view.text) text->text = view.text;
        text.set_if_neq(&ui::Text::color, view.colour);
    });
    bool badge_done = false;
    world.query<const ClockBadge, ui::UiTransform, Visibility>().each(
        [&](const ClockBadge&, Mut<ui::UiTransform> transform, Mut<Visibility> visibility) {
            if (std::exchange(badge_done, true)) return;
            // Once the match is over the results' title stands where the clock was.
            const bool over = match->game.phase.tag == MatchPhaseTag::MatchOver;
            visibility.set_if_neq(view.text.empty() || over ? Visibility::Hidden
                                                            : Visibility::Inherited);
            // Without a pulse the scale is exactly 1, so a badge caught mid-swell returns to its
            // normal size on the next update.
            const float k = badge_scale(view.pulse, inputs::real_secs(world));
            if (transform.get().scale.x != k) transform->scale = {k, k};
        });
}

}  // namespace dunavrel_client::hud
