// Every state the core makes crosses the wire: matches with bots in every mode on every arena it
// offers, battle royale of 32 bots alone and in pairs, and every campaign level and boss fight
// with two people and two bots, sampled as they play, decode to a state that encodes to the same
// bytes (the bots' goal kinds folded), and none is refused.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/step.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/bot_soak.hpp"
#include "core/tests/support/builders.hpp"
#include "protocol/src/records/players.hpp"
#include "protocol/src/state/game_state.hpp"
#include "protocol/tests/support/state_encoder.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

struct Crossing {
    int samples = 0;
    std::string fault;  // the first refusal or difference, described
};

// Encodes a state the core made as a server would, decodes it and encodes the result again:
// a refusal, or a second encoding that differs from the first (a value the decoder did not
// give back), is the fault described.
void cross_once(const GameState& g, Crossing& seen) {
    if (!seen.fault.empty()) return;
    std::array<size_t, 26> starts{};
    WireWriter w;
    encode_game_state(w, g, &starts);
    const std::vector<uint8_t> wire = w.take();
    const auto back = decode_server_state(wire);
    ++seen.samples;
    const std::string at = "step " + std::to_string(g.steps) + ": ";
    if (!back) {
        seen.fault = at + "refused, kind " + std::to_string(int(back.error().kind)) + " at " +
                     std::to_string(back.error().offset);
        return;
    }
    WireWriter again;
    encode_game_state(again, *back);
    const std::vector<uint8_t> second = again.take();
    if (second == wire) return;
    size_t first = 0;
    while (first < wire.size() && first < second.size() && wire[first] == second[first]) ++first;
    size_t row = 0;
    while (row + 1 < starts.size() && starts[row + 1] <= first) ++row;
    seen.fault = at + "value " + std::to_string(row + 1) + " comes back otherwise";
    // The one fold the wire makes: the goal kinds past its own.
    for (size_t i = 0; i < g.players.size(); ++i) {
        const uint8_t kind = g.players[i].bot_memory.goal.kind;
        if (kind == CONTROL_HUMAN || kind == GOAL_NONE) continue;
        if (back->players[i].bot_memory.goal.kind != wire_goal_kind(kind))
            seen.fault = at + "a goal kind not folded";
    }
}

// People's inputs held for a few steps each; bots choose their own.
void people_inputs(GameState& g, uint64_t seed) {
    for (size_t i = 0; i < g.players.size(); ++i) {
        if (!g.players[i].is_human()) continue;
        uint64_t rng = seed ^ (uint64_t{g.steps / 11} << 8) ^ (i * 0x9E37);
        g.players[i].input = static_cast<uint8_t>(below(rng, 64));
    }
}

Crossing play_and_cross(GameState g, uint32_t steps, uint32_t every, uint64_t seed) {
    Crossing seen;
    for (uint32_t s = 1; s <= steps && g.phase.tag != MatchPhaseTag::MatchOver; ++s) {
        people_inputs(g, seed);
        g.events.clear();
        step_match(g);
        if (s % every == 0) cross_once(g, seen);
    }
    cross_once(g, seen);
    return seen;
}

TEST(BotStatesOnTheWire, EveryModeOnEveryArenaItOffers) {
    const Mode modes[] = {Mode::Classic, Mode::Deathmatch, Mode::GoldRush, Mode::Paint};
    for (const Mode mode : modes) {
        for (const ArenaIndex arena : builtin_maps_for_mode(mode)) {
            SCOPED_TRACE(::testing::Message() << "mode " << int(mode) << ", arena " << int(arena));
            TestMatch m = bot_match(mode, arena, BotLevel::Hard, 77 + uint64_t(arena));
            m.bots = 3;
            const Crossing seen = play_and_cross(make_match(m), 1200, 40, m.seed);
            EXPECT_EQ(seen.fault, "");
            EXPECT_GE(seen.samples, 10);
        }
    }
}

TEST(BotStatesOnTheWire, ThirtyTwoBotsInBattleRoyaleAloneAndInPairs) {
    for (const uint8_t team : {uint8_t{1}, uint8_t{2}}) {
        SCOPED_TRACE(::testing::Message() << "teams of " << int(team));
        TestMatch m;
        m.mode = Mode::BattleRoyale;
        m.players = 32;
        m.bots = 32;
        m.seed = 4040 + team;
        m.rules.team_size = team;
        m.rules.slots = 32;
        const Crossing seen = play_and_cross(make_match(m), 3600, 120, m.seed);
        EXPECT_EQ(seen.fault, "");
        EXPECT_GE(seen.samples, 10);
    }
}

TEST(BotStatesOnTheWire, EveryCampaignLevelAndBossFightWithTwoPeopleAndTwoBots) {
    const CampaignRun run = new_campaign_run(*program_campaign(), Difficulty::Normal, false, 2);
    int levels = 0;
    for (const LevelEntry& entry : campaign_catalog().levels) {
        std::optional<GameState> g =
            start_campaign_level(program_campaign(), run, entry.id(), 2, 2, 31);
        if (!g) continue;
        SCOPED_TRACE(entry.id());
        ++levels;
        const Crossing seen = play_and_cross(std::move(*g), 480, 24, 31);
        EXPECT_EQ(seen.fault, "");
    }
    // The campaign's levels, its boss fights and the test levels.
    EXPECT_GE(levels, 100);
}

}  // namespace
