// The centre message: countdown, round results, the play calls of every mode and the campaign's
// objective calls.
#include "client/src/match/hud/center.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "client/src/match/hud/colours.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/hud/inputs.hpp"
#include "client/src/match/hud/shares.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/match/step.hpp"
#include "core/src/modes/gold_rush_tick.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/src/rules/results.hpp"
#include "core/src/state/game_map.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::hud {
namespace {

namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using core::MatchPhaseTag;
using dunavrel_engine::Mut;
using dunavrel_engine::render::LinearColor;
using texts::BaseText;

// Picks the one call shown in the middle of the arena and writes it to the message's text node.
// `update_center_message` gathers the language, the viewer and the winner's name, then
// `center_view` chooses a builder by the match's mode state: battle royale, campaign level or
// plain arena rounds. The builders test their calls in order of priority and return the first that
// applies, or an empty view. `CenterMemory` carries the revive call's arming and the time of the
// last text change between frames, so the view has to be computed before the pop-in scale is
// taken.
LinearColor white() {
    return LinearColor::white();
}
LinearColor gold() {
    return LinearColor::srgb(1.0f, 0.84f, 0.3f);
}
LinearColor red() {
    return LinearColor::srgb(1.0f, 0.42f, 0.35f);
}

std::string_view base(BaseText key, uint8_t lang) {
    return texts::base_text(static_cast<texts::Language>(lang), key);
}

std::string_view match_word(texts::MatchText key, uint8_t lang) {
    return texts::match_text(static_cast<texts::Language>(lang), key);
}
CenterView say(texts::MatchText key, uint8_t lang, LinearColor colour) {
    return {std::string(match_word(key, lang)), colour};
}
std::string_view sentence(texts::FormatText key, uint8_t lang) {
    return texts::format_text(static_cast<texts::Language>(lang), key);
}
// Copies the looked-up text into the view, which therefore owns its string and can be compared
// with the node's text later.
CenterView say(BaseText key, uint8_t lang, LinearColor colour) {
    return {std::string(base(key, lang)), colour};
}
CenterView empty(LinearColor colour = LinearColor::white()) {
    return {"", colour};
}

uint32_t round_ticks(const core::GameState& game) {
    return game.time_limit_ticks();
}

CenterView countdown(const core::GameState& game, uint8_t lang) {
    const uint32_t secs = core::ceil_seconds(game.phase.ticks);
    // From round 2 on the round number stands on a line above the seconds; the first round shows
    // the bare number.
    if (game.round >= 2)
        return {fmt::format("{} {}\n{}", match_word(texts::MatchText::RoundWord, lang), game.round,
                            secs),
                white()};
    return {std::to_string(secs), white()};
}

CenterView play_calls(const core::GameState& game, uint8_t lang) {
    const uint32_t t = game.tick;
    const uint32_t s = seconds_left(game);
    // Tested before the other calls, so in paint matches with the hidden-score rule it wins over
    // "Go!" and spans the two displayed seconds 15 and 14.
    if (game.mode == core::Mode::Paint && game.rules.hide_score_at_end && (s == 14 || s == 15))
        return say(BaseText::ScoreHidden, lang, gold());
    if (t < 45) return say(BaseText::Go, lang, gold());
    const uint32_t limit = round_ticks(game);
    const uint32_t g = core::rush_start_tick(limit);
    // The call holds for 90 ticks, g to g + 89 inclusive; with g = 3000 it shows on ticks 3000 to
    // 3089.
    if (std::holds_alternative<core::GoldRushState>(game.mode_state) && t >= g && t <= g + 89)
        return say(BaseText::GoldRush, lang, gold());
    return empty();
}

CenterView overtime_call(const core::GameState& game, uint8_t lang) {
    const uint32_t limit = round_ticks(game);
    // Clamped at zero because the ticks are unsigned: a tick still at or below the limit counts as
    // 0 and shows the call instead of wrapping to a huge number.
    const uint32_t over = game.tick > limit ? game.tick - limit : 0;
    return over < 90 ? say(BaseText::Overtime, lang, red()) : empty();
}

CenterView round_over(const core::GameState& game, const CenterInputs& in) {
    if (!game.phase.winner.has_value()) return say(BaseText::Draw, in.lang, white());
    // The pattern depends on the language and is known only at run time, hence `fmt::runtime`; its
    // placeholder has to fit one string. `in.winner_name` must already be filled whenever the
    // phase has a winner.
    return {
        fmt::format(fmt::runtime(sentence(texts::FormatText::RoundWon, in.lang)), in.winner_name),
        winner_colour(game.phase.winner.slot)};
}

CenterView arena_message(const core::GameState& game, const CenterInputs& in) {
    switch (game.phase.tag) {
        case MatchPhaseTag::Countdown:
            return countdown(game, in.lang);
        case MatchPhaseTag::Playing:
            return play_calls(game, in.lang);
        case MatchPhaseTag::Overtime:
            return overtime_call(game, in.lang);
        case MatchPhaseTag::Ending:
            return say(BaseText::TimeUp, in.lang, red());
        case MatchPhaseTag::RoundOver:
            return round_over(game, in);
        default:
            return empty();
    }
}

CenterView royale_message(const core::GameState& game, const core::BattleRoyaleState& br,
                          const CenterInputs& in) {
    // Stands before the phase test, so a viewer who has just fallen sees the placing for 200 ticks
    // (`dead_ticks` 0 to 199) even when the round has left Playing. The size check keeps a viewer
    // slot beyond the player list from indexing it.
    if (in.viewer && *in.viewer < game.players.size()) {
        const core::PlayerState& p = game.players[*in.viewer];
        if (!p.alive && p.dead_ticks <= 199)
            return {
                placing_line(in.lang, core::team_placement(br, *in.viewer), game.players.size()),
                white()};
    }
    if (game.phase.tag != MatchPhaseTag::Playing) return empty();
    const uint32_t t = game.tick;
    // The truce counts down its seconds left, then "Go!" for 45 ticks.
    const uint32_t truce = core::mode_traits(core::Mode::BattleRoyale).no_bomb_ticks;
    if (t < truce)
        return {
            fmt::format("{}\n{}", base(BaseText::Truce, in.lang), core::ceil_seconds(truce - t)),
            white()};
    if (t < truce + 45) return say(BaseText::Go, in.lang, white());
    // `back()` needs a non-empty list, so a match without zone phases gets 0, which the `e >= 1`
    // test below turns into no final-zone call.
    const uint32_t e = br.zone_phases.empty() ? 0 : br.zone_phases.back().end;
    const uint32_t sudden = core::sudden_death_start(game);
    // From here on each call lasts 120 ticks from its start, and overlapping windows are settled
    // by order: sudden death, final zone, closing gas, new zone.
    if (sudden <= t && t < sudden + 120) return say(BaseText::Danger, in.lang, white());
    if (e >= 1 && e <= t && t < e + 120)
        return {fmt::format("{}!", base(BaseText::FinalZone, in.lang)), white()};
    // A separate pass from the reveals below, so any zone that has begun to shrink wins over any
    // zone just revealed, whatever their places in the list. A start of 0 is skipped rather than
    // read as tick 0.
    for (const core::ZonePhase& z : br.zone_phases)
        if (z.shrink_start != 0 && z.shrink_start <= t && t < z.shrink_start + 120)
            return say(BaseText::GasClosingAlert, in.lang, white());
    for (const core::ZonePhase& z : br.zone_phases)
        if (z.reveal != 0 && z.reveal <= t && t < z.reveal + 120)
            return say(BaseText::NewZone, in.lang, white());
    return empty();
}

// Returns the first objective or level call that applies, or nothing, in which case the caller
// falls back to the ordinary play calls. The order of the tests is the priority. A level without a
// definition skips the objective calls but can still show the exit, closing and revive calls.
std::optional<CenterView> campaign_calls(const core::GameState& game, const core::LevelState& level,
                                         const CenterMemory& memory, uint8_t lang) {
    const uint32_t t = game.tick;
    const core::CampaignLevel* def = core::game_level_def(game);
    const core::Objective* objective = def != nullptr ? &def->objective : nullptr;
    if (const auto* fuga = objective ? std::get_if<core::ObjFuga>(objective) : nullptr) {
        // The delay is widened to 32 bits before it is multiplied into ticks. The gas call is
        // tested first, so a delay shorter than the 180 ticks of the run call cuts that one short;
        // with a delay of 0 the run call does not appear at all.
        const uint32_t d = uint32_t{fuga->atraso} * core::TICKS_PER_SECOND;
        if (d <= t && t < d + 180) return say(texts::MatchText::EscapeGas, lang, red());
        if (t < 180) return say(texts::MatchText::RunForExit, lang, gold());
    }
    if (objective != nullptr && std::holds_alternative<core::ObjResgate>(*objective) &&
        level.exit_open == 0 && !level.miners.empty()) {
        const bool trapped = std::any_of(level.miners.begin(), level.miners.end(),
                                         [](const core::Miner& m) { return m.state == 0; });
        const bool fresh =
            std::any_of(level.miners.begin(), level.miners.end(),
                        [](const core::Miner& m) { return m.state == 1 && m.age < 180; });
        // Needs every miner out of state 0 and at least one in state 1 for less than 180 ticks of
        // age, so the call comes with the last miner freed, not with each one.
        if (!trapped && fresh) return say(texts::MatchText::TakeToExit, lang, gold());
    }
    if (objective != nullptr && std::holds_alternative<core::ObjSobreviver>(*objective)) {
        // A running elevator takes precedence over pending waves until the exit opens; after that
        // a wave still pending can show again.
        if (level.elevator.active != 0 && level.exit_open == 0)
            return say(texts::MatchText::Elevator, lang, gold());
        if (!level.pending_waves.empty()) return say(texts::MatchText::Wave, lang, red());
    }
    const bool escape = objective != nullptr && std::holds_alternative<core::ObjFuga>(*objective);
    // Escape levels skip this call. `t >= *level.exit_opened_at` has to come before the
    // subtraction, which would wrap for an opening tick ahead of the present one.
    if (!escape && level.exit_opened_at && t >= *level.exit_opened_at &&
        t - *level.exit_opened_at <= 119)
        return say(texts::MatchText::ExitOpen, lang, gold());
    const uint32_t limit = round_ticks(game);
    // Subtracting `min(t, limit)` gives the ticks past the limit, or 0 before it. With a limit of
    // 6000 the call can last up to tick 6149, and also shows if sudden death starts before the
    // limit.
    if (core::sudden_death_started(game) && t - std::min(t, limit) <= 149)
        return say(texts::MatchText::MineClosing, lang, red());
    const bool fallen = std::any_of(level.revive_markers.begin(), level.revive_markers.end(),
                                    [](const core::ReviveMarker& m) { return m.cell.has_value(); });
    // Shows for 180 ticks after the latest arming by `track_revive_call`, and only while no lives
    // are left and a marker still stands.
    if (memory.revive_armed && level.lives == 0 && fallen &&
        (t > memory.armed_at ? t - memory.armed_at : 0) <= 179)
        return say(texts::MatchText::Revive, lang, red());
    return std::nullopt;
}

CenterView campaign_message(const core::GameState& game, const core::LevelState& level,
                            const CenterInputs& in, const CenterMemory& memory) {
    switch (game.phase.tag) {
        case MatchPhaseTag::Countdown:
            return countdown(game, in.lang);
        case MatchPhaseTag::Playing:
            // Level calls take precedence over the general ones, so "Go!" appears at the start
            // only when no level call claims those ticks.
            if (auto call = campaign_calls(game, level, memory, in.lang)) return *call;
            return play_calls(game, in.lang);
        case MatchPhaseTag::Overtime:
            return overtime_call(game, in.lang);
        case MatchPhaseTag::Ending:
            // Every outcome other than Won reads as out of lives, including one not yet settled.
            return level.outcome == core::LevelOutcome::Won
                       ? say(texts::MatchText::LevelCleared, in.lang, gold())
                       : say(texts::MatchText::OutOfLives, in.lang, red());
        case MatchPhaseTag::RoundOver:
            return round_over(game, in);
        case MatchPhaseTag::MatchOver:
            return empty(gold());
        default:
            return empty();
    }
}

// Packs the set revive markers into a mask, one bit per index: markers 0 and 2 give binary 0101,
// which is 5. The markers must have at least four entries. Outside campaign levels the mask is 0,
// which disarms the call.
uint8_t fallen_bits(const core::GameState& game) {
    const auto* level = std::get_if<core::LevelState>(&game.mode_state);
    if (level == nullptr) return 0;
    uint8_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        if (level->revive_markers[i].cell) bits |= static_cast<uint8_t>(1u << i);
    return bits;
}

void track_revive_call(const core::GameState& game, CenterMemory& memory) {
    const uint8_t bits = fallen_bits(game);
    // A bit set now but not in the last frame is a new fall. Going from 01 to 11 arms the call
    // again and restarts its 180 ticks, while an unchanged mask leaves the timer running.
    if ((bits & ~memory.fallen_bits) != 0) {
        memory.revive_armed = true;
        memory.armed_at = game.tick;
    }
    if (bits == 0)
        memory.revive_armed = false;
    else if (memory.revive_armed && memory.armed_at > game.tick)
        memory.revive_armed = false;  // a new round or level
    // Stored last, since the comparison above needs the previous frame's mask.
    memory.fallen_bits = bits;
}

}  // namespace

std::optional<uint8_t> center_viewer(std::optional<uint8_t> online_seat, bool local_humans) {
    // With neither a seat nor local humans there is no viewer, and battle royale then shows no
    // placing line.
    if (online_seat) return online_seat;
    if (local_humans) return uint8_t{0};
    return std::nullopt;
}

LinearColor winner_colour(uint8_t slot) {
    // `slot_colour` indexes a table of four without a check, so the slot is capped first; slot 7
    // takes the colour of slot 3.
    return slot_colour(std::min<std::size_t>(slot, 3), 0.3f);
}

std::string placing_line(uint8_t lang, uint8_t place, std::size_t total) {
    // The place is turned into an ordinal in the language first; the sentence pattern then
    // receives that text and the total, in this order.
    const std::string placed = texts::ordinal_place(static_cast<texts::Language>(lang), place);
    return fmt::format(fmt::runtime(sentence(texts::FormatText::YouPlaced, lang)), placed, total);
}

float pop_in_scale(float secs) {
    const float p = std::clamp(secs / 0.35f, 0.0f, 1.0f);
    const float x = p - 1.0f;
    // An ease-out curve that overshoots: x runs from -1 to 0 and e from 0 to 1, passing 1 on the
    // way. The text therefore shrinks below full size before settling; halfway, at 0.175 s, e is
    // about 1.17 and the scale about 0.86.
    const float e = 1.0f + 3.382212f * x * x * x + 2.382212f * x * x;
    return 1.8f - 0.8f * e;
}

CenterView center_view(const core::GameState& game, const CenterInputs& in, CenterMemory& memory) {
    // Runs ahead of every return below, so the memory follows the markers in all phases and is
    // cleared when the mode has none.
    track_revive_call(game, memory);
    // During the countdown battle royale falls through to `arena_message`, which draws the usual
    // numbers.
    if (const auto* br = std::get_if<core::BattleRoyaleState>(&game.mode_state);
        br != nullptr && game.phase.tag != MatchPhaseTag::Countdown)
        return royale_message(game, *br, in);
    if (const auto* level = std::get_if<core::LevelState>(&game.mode_state))
        return campaign_message(game, *level, in, memory);
    return arena_message(game, in);
}

void update_center_message(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    bool done = false;
    CenterMemory& memory = ctx.local<CenterMemory>();
    world.query<const CenterMessage, ui::Text, ui::UiTransform>().each(
        [&](const CenterMessage&, Mut<ui::Text> text, Mut<ui::UiTransform> transform) {
            // Handles the first matching node and ignores others; a second one would find its text
            // compared against the same shared `changed_at`.
            if (std::exchange(done, true)) return;
            const core::GameState& game = match->game;
            CenterInputs in;
            in.lang = static_cast<uint8_t>(inputs::language(world));
            in.viewer = center_viewer(
                match->online ? std::optional<uint8_t>(match->online->seat) : std::nullopt,
                !match->local_players.empty());
            if (game.phase.winner.has_value())
                in.winner_name =
                    display_name(world, game, inputs::language(world), game.phase.winner.slot);
            const CenterView view = center_view(game, in, memory);
            const float now = inputs::real_secs(world);
            // A change of text, not of colour, restarts the pop-in, so each new countdown number
            // pops while a call that stays up does not. `changed_at` is set before the scale is
            // computed, so the new text starts at 1.8 in this same frame.
            if (text.get().text != view.text) {
                text->text = view.text;
                memory.changed_at = now;
            }
            text.set_if_neq(&ui::Text::color, view.colour);
            const float s = pop_in_scale(now - memory.changed_at);
            // After 0.35 s the scale is constant, so the transform is no longer written until the
            // text changes again.
            if (transform.get().scale.x != s) transform->scale = {s, s};
        });
}

}  // namespace dunavrel_client::hud
