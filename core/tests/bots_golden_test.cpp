// Determinism of matches that bots play: golden hashes, a copy stepped beside the original, and
// a bot stage that never draws from the match generator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/bots/bot_stage.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/bot_soak.hpp"
#include "core/tests/support/state_hash.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

constexpr uint32_t STEP_CAP = 60000;

struct Played {
    GameState game;
    std::vector<GameEvent> events;
    uint64_t bot_draws = 0;  // draws the bot stage took, summed over the ticks of play
};

// Plays to the end; before every `probe_every`-th step of play, the bot stage runs on a copy
// whose generator must come out untouched.
Played play(GameState g, uint32_t probe_every) {
    Played out{std::move(g), {}, 0};
    GameState& game = out.game;
    for (uint32_t i = 0; i < STEP_CAP && game.phase.tag != MatchPhaseTag::MatchOver; ++i) {
        const bool playing =
            game.phase.tag == MatchPhaseTag::Playing || game.phase.tag == MatchPhaseTag::Overtime;
        if (playing && game.tick % probe_every == 0) {
            GameState probe = game;
            bot_stage(probe);
            out.bot_draws += draws_between(game.rng, probe.rng);
        }
        step_match(game);
        out.events.insert(out.events.end(), game.events.begin(), game.events.end());
        game.events.clear();
    }
    return out;
}

struct GoldenCase {
    const char* name;
    TestMatch match;
    uint32_t probe_every;
    uint64_t state;
    uint64_t events;
};

// The golden values; a change in any rule the bots follow shows here.
const GoldenCase GOLDEN_CASES[] = {
    {"normal_classic_galeria", bot_match(Mode::Classic, ArenaIndex::Galeria, BotLevel::Normal, 24),
     1, 0x782bd5b56552e9bbull, 0x8aa33233b29aa246ull},
    {"hard_deathmatch_termal", bot_match(Mode::Deathmatch, ArenaIndex::Termal, BotLevel::Hard, 24),
     1, 0x5edc1d2116cde6ecull, 0xa7df8bfa2112b82full},
    {"battle_royale_teams_of_two", br_bot_match(2, 2026), 16, 0x6448369d79301ad2ull,
     0xdfabda4bf3e48daaull},
};

class BotsGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(BotsGolden, MatchKeepsItsHashesAndTheBotsDrawNothing) {
    const GoldenCase& c = GetParam();
    const Played p = play(make_match(c.match), c.probe_every);
    EXPECT_EQ(p.game.phase.tag, MatchPhaseTag::MatchOver);
    EXPECT_EQ(p.bot_draws, 0u);
    const uint64_t state = state_hash(p.game);
    const uint64_t events = events_hash(p.events);
    EXPECT_EQ(state, c.state) << std::hex << " 0x" << state;
    EXPECT_EQ(events, c.events) << std::hex << " 0x" << events;
}

INSTANTIATE_TEST_SUITE_P(Matches, BotsGolden, ::testing::ValuesIn(GOLDEN_CASES),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(BotsDeterminism, CopyTakenMidMatchStepsAlikeWithTheOriginal) {
    GameState original = make_match(bot_match(Mode::Classic, ArenaIndex::Paiol, BotLevel::Hard, 7));
    for (int i = 0; i < 1500; ++i) step_match(original);
    GameState copy = original;
    for (int i = 0; i < 3000 && original.phase.tag != MatchPhaseTag::MatchOver; ++i) {
        step_match(original);
        step_match(copy);
        ASSERT_EQ(state_hash(original), state_hash(copy)) << "step " << i;
        ASSERT_EQ(events_hash(original.events), events_hash(copy.events)) << "step " << i;
        original.events.clear();
        copy.events.clear();
    }
    EXPECT_EQ(original, copy);
}

}  // namespace
