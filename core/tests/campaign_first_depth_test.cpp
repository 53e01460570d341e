// The mouth of the mine is where a newcomer learns: on Easy the campaign bot, a player who flees
// every blast, clears the first five levels with lives to spare; a player who never touches a key
// still has a life after a minute of 1-1; and one who walks and lays sticks at random keeps a
// life for that minute in most games. Measured in game steps, 60 to a second.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/step.hpp"
#include "core/src/match/tape_replay.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {
namespace {

constexpr uint32_t STEPS_PER_SECOND = 60;
constexpr uint32_t MINUTE = 60 * STEPS_PER_SECOND;

enum class Player { Idle, Random, Pilot };

struct Played {
    LevelOutcome outcome = LevelOutcome::None;
    uint8_t lives = 0;
    uint32_t steps = 0;
};

// One player alone on Easy, for at most `steps` steps.
Played play(const std::string& id, Player who, uint64_t seed, uint32_t steps) {
    const CampaignRun run = new_campaign_run(*program_campaign(), Difficulty::Easy, false, 1);
    std::optional<GameState> started =
        start_campaign_level(program_campaign(), run, id, 1, 0, seed);
    if (!started) {
        ADD_FAILURE() << id << " does not start";
        return {};
    }
    GameState& game = *started;
    if (who == Player::Pilot) {
        game.players[0].bot_memory = BotMemory{};
        std::get<LevelState>(game.mode_state).any_player_counts = 1;
    }
    // The random player holds a direction (or stands) for a quarter of a second to a second,
    // and lays a stick before one hold in four.
    uint64_t draws = seed;
    uint8_t held = 0;
    uint32_t hold = 0;
    bool lay = false;
    Played out;
    for (; out.steps < steps; ++out.steps) {
        if (game.phase.tag == MatchPhaseTag::MatchOver) break;
        if (who == Player::Random) {
            if (hold == 0) {
                constexpr uint8_t WAYS[] = {0, INPUT_UP, INPUT_DOWN, INPUT_LEFT, INPUT_RIGHT};
                held = WAYS[below(draws, std::size(WAYS))];
                hold = 15 + static_cast<uint32_t>(below(draws, 45));
                lay = below(draws, 4) == 0;
            }
            game.players[0].input = lay ? INPUT_ACTION : held;
            lay = false;
            --hold;
        } else if (who == Player::Idle) {
            game.players[0].input = 0;
        }
        step_match(game);
        game.events.clear();
    }
    const auto& level = std::get<LevelState>(game.mode_state);
    out.outcome = level.outcome;
    out.lives = level.lives;
    return out;
}

TEST(FirstDepth, ThePilotClearsTheFirstFiveLevelsOnEasyWithLivesLeft) {
    for (const char* id : {"1-1", "1-2", "1-3", "1-4", "1-5"}) {
        for (const uint64_t seed : {1u, 2u, 3u}) {
            const Played p = play(id, Player::Pilot, seed, TAPE_REPLAY_MAX_STEPS);
            EXPECT_EQ(p.outcome, LevelOutcome::Won) << id << " seed " << seed;
            EXPECT_GT(p.lives, 0) << id << " seed " << seed;
        }
    }
}

TEST(FirstDepth, AnIdlePlayerKeepsALifeForAMinuteOfTheFirstLevel) {
    for (const uint64_t seed : {1u, 2u, 3u, 4u}) {
        const Played p = play("1-1", Player::Idle, seed, MINUTE);
        EXPECT_EQ(p.steps, MINUTE) << "seed " << seed;
        EXPECT_NE(p.outcome, LevelOutcome::Failed) << "seed " << seed;
        EXPECT_GT(p.lives, 0) << "seed " << seed;
    }
}

TEST(FirstDepth, ARandomPlayerKeepsALifeForAMinuteOfTheFirstLevelInMostGames) {
    constexpr uint64_t GAMES = 16;
    uint64_t kept = 0;
    for (uint64_t seed = 1; seed <= GAMES; ++seed) {
        kept += play("1-1", Player::Random, seed, MINUTE).outcome != LevelOutcome::Failed;
    }
    EXPECT_GE(kept, GAMES * 3 / 4) << kept << " of " << GAMES;
}

}  // namespace
}  // namespace dunavrel_core
