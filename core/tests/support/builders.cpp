// Test matches, layouts and a campaign catalogue for tests.
#include "core/tests/support/builders.hpp"

#include "core/src/maps/builtin.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_core::testing {

// Turns short test descriptions into the game's own objects: a match through new_game, a parsed
// layout and a campaign grid. A match from make_match is still in its countdown, so a test that
// needs play under way calls finish_countdown next.
GameState make_match(const TestMatch& m) {
    MatchSetup setup;
    setup.rules = m.rules;
    setup.map_choice.tag = MapChoiceTag::Fixed;
    setup.map_choice.builtin = m.arena;
    setup.mode = m.mode;
    setup.players = m.players;
    setup.bots = m.bots;
    return new_game(setup, m.seed);
}

// Watches the phase instead of counting ticks, so a game already past its countdown is left
// untouched.
void finish_countdown(GameState& game) {
    while (game.phase.tag == MatchPhaseTag::Countdown) step_match(game);
}

Layout test_layout(std::string_view text) {
    return parse_builtin_layout("test", text);
}

std::vector<Cell> TestCampaign::level_grid(const CampaignLevel& level, uint8_t) const {
    std::vector<Cell> grid;
    grid.reserve(level.layout.cells.size());
    for (const LayoutCell& c : level.layout.cells) {
        grid.push_back(c.kind == LayoutKind::Wall ? Cell::wall() : Cell::floor());
    }
    return grid;
}

}  // namespace dunavrel_core::testing
