// States a broken or hostile server could send that the core's step cannot take: each is
// refused at the value that holds the fault, never stepped into an abort, a bad read or an
// overflow. The crafted files of tests/data/hostile ended the client or overflowed the step
// before; the table below makes each fault from a state the core made, one value changed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/step.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/builders.hpp"
#include "protocol/src/state/game_state.hpp"
#include "protocol/src/state/steppable.hpp"
#include "protocol/tests/support/state_encoder.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

// Reads the file byte for byte; the stream buffer iterators do not skip white space as formatted
// reading would. A file that cannot be opened gives an empty vector, which the size check in the
// test then catches.
std::vector<uint8_t> hostile_file(const std::string& name) {
    std::string path = DUNAVREL_PROTOCOL_DATA_DIR;
    path += "/hostile/";
    path += name;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HostileStates, TheCraftedFilesAreRefusedAndNeverStepped) {
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "protocol-state-00" + std::to_string(n) + ".bin";
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bytes = hostile_file(name);
        ASSERT_GT(bytes.size(), 1000u);
        const auto state = decode_server_state(bytes);
        ASSERT_FALSE(state.has_value());
        // The kind matters as much as the refusal: a file that was merely cut short would end with
        // EndOfInput and prove nothing about the value checks. The offset must also lie inside the
        // file.
        EXPECT_EQ(state.error().kind, DecodeErrorKind::InvalidValue);
        EXPECT_LT(state.error().offset, bytes.size());
    }
}

// Works on its own copy of the state. Events are cleared before each step and once more after the
// last, so the state that is returned, and later encoded, holds none.
GameState played(GameState g, uint32_t steps) {
    for (uint32_t s = 0; s < steps; ++s) {
        g.events.clear();
        step_match(g);
    }
    g.events.clear();
    return g;
}

GameState classic_state() {
    TestMatch m;
    m.players = 4;
    return played(make_match(m), 200);
}

GameState mode_state_of(Mode mode) {
    TestMatch m;
    m.mode = mode;
    m.players = 4;
    return played(make_match(m), 200);
}

// If the level does not start, an empty state comes back instead of a dereferenced empty optional.
// The test checks for players before it changes anything, so a wrong id fails there with the
// case's name.
GameState level_state(const char* id) {
    const CampaignRun run = new_campaign_run(*program_campaign(), Difficulty::Normal, false, 2);
    std::optional<GameState> g = start_campaign_level(program_campaign(), run, id, 2, 0, 5);
    if (!g) return {};
    return played(std::move(*g), 240);
}

// Returns a reference so that a case can change the level in place. On a state of another mode
// std::get throws, so this is only for states made by level_state.
LevelState& level_of(GameState& g) {
    return std::get<LevelState>(g.mode_state);
}

constexpr int32_t LIMIT = STEPPABLE_VALUE_MAX;

struct HostileCase {
    const char* name;
    // A function and not a finished state, so each case starts from a fresh one and no change
    // leaks into the next.
    std::function<GameState()> base;
    std::function<void(GameState&)> poke;
    int row;  // the refused wire value; 0: accepted
};

TEST(HostileStates, EachFaultIsRefusedAtItsValueAndTheBoundItselfSteps) {
    // The row counts the values of the state from 1, and a fault anywhere inside a value is
    // reported at that value's start. A player's x, y and bot goal therefore all give 15, and
    // enemies, waves, bosses, paint lists and scores all give 18. The bound itself is allowed:
    // LIMIT is accepted and stepped, LIMIT + 1 is refused.
    const HostileCase cases[] = {
        {"a fifth player on a four-start arena", classic_state,
         [](GameState& g) {
             g.players.push_back(g.players[3]);
             g.players.back().slot = 4;
             g.player_count = 5;
         },
         1},
        {"a player at the bound", classic_state, [](GameState& g) { g.players[0].x = LIMIT; }, 0},
        {"a player past the bound", classic_state, [](GameState& g) { g.players[0].x = LIMIT + 1; },
         15},
        {"a player far below", classic_state,
         [](GameState& g) { g.players[2].y = std::numeric_limits<int32_t>::min(); }, 15},
        {"a bot goal past the bound", classic_state,
         [](GameState& g) { g.players[1].bot_memory.goal = {LIMIT + 1, 3, 10, 5, 0}; }, 15},
        {"a stick far out", classic_state,
         [](GameState& g) {
             Dynamite d;
             d.x = std::numeric_limits<int32_t>::max();
             d.id = -7;  // an id is only a name
             g.dynamite.push_back(d);
         },
         16},
        {"a stick with any id", classic_state,
         [](GameState& g) {
             Dynamite d;
             d.x = cell_centre(1);
             d.y = cell_centre(1);
             d.id = std::numeric_limits<int32_t>::min();
             g.dynamite.push_back(d);
         },
         0},
        {"a held cell far out", classic_state,
         [](GameState& g) { g.cell_holds.push_back({-LIMIT - 1, 0, 9}); }, 21},
        {"an empty paint list", [] { return mode_state_of(Mode::Paint); },
         [](GameState& g) { std::get<PaintState>(g.mode_state).painted_cells.clear(); }, 18},
        {"a short pending paint list", [] { return mode_state_of(Mode::Paint); },
         [](GameState& g) { std::get<PaintState>(g.mode_state).pending_paint.resize(3); }, 18},
        {"a deathmatch score at its lowest", [] { return mode_state_of(Mode::Deathmatch); },
         [](GameState& g) {
             std::get<DeathmatchState>(g.mode_state).points[1] =
                 std::numeric_limits<int32_t>::min();
         },
         18},
        {"an enemy far out", [] { return level_state("1-1"); },
         [](GameState& g) { level_of(g).enemies.at(0).x = std::numeric_limits<int32_t>::max(); },
         18},
        {"a wave spawning far out", [] { return level_state("1-1"); },
         [](GameState& g) { level_of(g).pending_waves.push_back({{{28'068'977, 1, 0}}, 1, 1}); },
         18},
        {"a boss far out", [] { return level_state("maria-fumaca"); },
         [](GameState& g) { level_of(g).boss->x = std::numeric_limits<int32_t>::max(); }, 18},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameState g = c.base();
        // The changes index players directly, so an empty base state has to stop the test before
        // them.
        ASSERT_FALSE(g.players.empty());
        c.poke(g);
        WireWriter w;
        // The encoder notes where each of the 26 values begins, so the expected offset is taken
        // from the same wire and not written down by hand.
        std::array<size_t, 26> starts{};
        encode_game_state(w, g, &starts);
        const std::vector<uint8_t> wire = w.take();
        const auto decoded = decode_server_state(wire);
        if (c.row == 0) {
            ASSERT_TRUE(decoded.has_value())
                << int(decoded.error().kind) << " at " << decoded.error().offset;
            // Being decoded is not enough for an accepted state: it must also survive 600 steps,
            // which shows that the bound leaves the step's arithmetic enough room.
            GameState s = *decoded;
            for (int i = 0; i < 600; ++i) {
                // The generator is seeded again on every step from i / 7, so steps 0 to 6 draw the
                // same masks and the players hold their keys for seven steps at a time.
                uint64_t rng = 0x5eed ^ uint64_t(i / 7);
                for (PlayerState& p : s.players) p.input = static_cast<uint8_t>(below(rng, 64));
                s.events.clear();
                step_match(s);
            }
            continue;
        }
        ASSERT_FALSE(decoded.has_value());
        EXPECT_EQ(decoded.error().kind, DecodeErrorKind::InvalidValue);
        // Rows start at 1 and the array at 0, so row 15 is looked up in starts[14].
        EXPECT_EQ(decoded.error().offset, starts[size_t(c.row) - 1]);
    }
}

}  // namespace
