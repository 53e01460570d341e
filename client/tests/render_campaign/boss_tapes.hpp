// The boss fights replayed from their committed tapes to a phase, for the pictures that stage
// a fight: the boss held in that phase while the match goes on around it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <variant>

#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/match/step.hpp"

namespace dunavrel_client::render_campaign::testing {

// The fight of `id` replayed from its tape until the boss is halfway through a phase of `tag`
// (or, for a phase without a length, `ticks` into it); the first such step, else none.
inline std::optional<dunavrel_core::GameState> fight_at(const std::string& id,
                                                        dunavrel_core::BossPhaseTag tag,
                                                        uint16_t least_ticks) {
    std::filesystem::path file(DUNAVREL_BOSS_TAPES);
    file /= id;
    file.replace_extension(".tape");
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto tape = dunavrel_core::check_tape(text);
    EXPECT_TRUE(tape.has_value()) << id;
    if (!tape) return std::nullopt;
    std::optional<dunavrel_core::GameState> game =
        dunavrel_core::tape_game(dunavrel_core::program_campaign(), *tape);
    EXPECT_TRUE(game.has_value()) << id;
    if (!game) return std::nullopt;
    for (const dunavrel_core::TapeRun& run : tape->botoes)
        for (uint32_t i = 0; i < run.count; ++i) {
            for (size_t p = 0; p < game->players.size() && p < 4; ++p)
                game->players[p].input = run.inputs[p];
            dunavrel_core::step_match(*game);
            game->events.clear();
            const auto& level = std::get<dunavrel_core::LevelState>(game->mode_state);
            if (!level.boss || level.boss->phase.tag != tag) continue;
            const dunavrel_core::BossPhase& phase = level.boss->phase;
            const bool halfway =
                phase.total > 0 ? 2 * phase.ticks <= phase.total : phase.ticks <= least_ticks;
            if (halfway) return game;
        }
    ADD_FAILURE() << id << " never reaches the phase";
    return std::nullopt;
}

}  // namespace dunavrel_client::render_campaign::testing
