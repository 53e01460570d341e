// Time left and paint shares.
#include "client/src/match/hud/shares.hpp"

#include <algorithm>

#include "core/src/modes/shared_rules.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_client::hud {
namespace {

using dunavrel_core::MatchPhaseTag;

// Overtime counts as play, so the hide-score rule holds there too.
bool in_play(const dunavrel_core::GameState& game) {
    return game.phase.tag == MatchPhaseTag::Playing || game.phase.tag == MatchPhaseTag::Overtime;
}

// The ending's sweep: 0 at its start, 1 after 90 ticks.
float ending_sweep(const dunavrel_core::GameState& game) {
    // The phase's ticks count down from ENDING_TICKS, so the difference is the time already spent
    // in the ending: 45 ticks give 0.5.
    const float done =
        static_cast<float>(dunavrel_core::ENDING_TICKS) - static_cast<float>(game.phase.ticks);
    return std::min(done / 90.0f, 1.0f);
}

}  // namespace

uint32_t time_left_ticks(const dunavrel_core::GameState& game) {
    const uint32_t limit = game.time_limit_ticks();
    // The comparison guards the unsigned subtraction, which would wrap to a huge number once the
    // tick passes the limit.
    return limit > game.tick ? limit - game.tick : 0;
}

uint32_t seconds_left(const dunavrel_core::GameState& game) {
    return dunavrel_core::ceil_seconds(time_left_ticks(game));
}

uint32_t paint_total(const dunavrel_core::GameState& game) {
    const auto total =
        static_cast<uint16_t>(dunavrel_core::open_cell_count(dunavrel_core::game_map_def(game)));
    // The floor of 1 keeps the division in paint_segment_widths defined on a map without open
    // cells.
    return total <= 1 ? 1u : total;
}

bool paint_scores_hidden(const dunavrel_core::GameState& game) {
    // Because the seconds are rounded up, the shares vanish when exactly 15 seconds remain; a tick
    // earlier still reads as 16.
    return game.rules.hide_score_at_end && in_play(game) && seconds_left(game) < 16;
}

float paint_reveal(const dunavrel_core::GameState& game) {
    if (!game.rules.hide_score_at_end) return 1.0f;
    if (in_play(game)) return seconds_left(game) < 16 ? 0.0f : 1.0f;
    if (game.phase.tag == MatchPhaseTag::Ending) return ending_sweep(game);
    return 1.0f;
}

std::array<float, 4> paint_segment_widths(const dunavrel_core::GameState& game, float bar_width) {
    const float reveal = paint_reveal(game) * bar_width;
    const float total = static_cast<float>(paint_total(game));
    std::array<float, 4> share{};
    // Slots without a player keep a share of 0, and players past the fourth get no segment.
    for (std::size_t s = 0; s < share.size() && s < game.players.size(); ++s)
        share[s] =
            static_cast<float>(dunavrel_core::player_mode_counter(game, static_cast<uint8_t>(s))) /
            total * bar_width;
    std::array<float, 4> width{};
    float start = 0.0f;
    for (std::size_t k = 0; k < width.size(); ++k) {
        width[k] = std::min(share[k], std::max(reveal - start, 0.0f));
        start += share[k];
    }
    return width;
}

}  // namespace dunavrel_client::hud
