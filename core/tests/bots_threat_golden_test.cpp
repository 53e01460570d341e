// Golden dumps of the threat map: a scripted scene on each trick arena, and sudden death.
// Run with DUNAVREL_UPDATE_GOLDENS=1 to write the files anew after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/src/bots/threat_map.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/match/step.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/tests/support/threat_text.hpp"
#include "core/tests/support/trick_arena.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

std::string golden_path(const std::string& name) {
    return std::string(DUNAVREL_CORE_GOLDEN_DIR) + "/threat_" + name + ".txt";
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A stick laid by player 1 and come to rest, so the arena's trick takes it as the game would.
void lay(GameState& g, int32_t x, int32_t y, uint8_t power, uint16_t fuse) {
    bomb_trick_effects(g, add_stick(g, x, y, 1, power, fuse));
}

void idle_steps(GameState& g, int n) {
    for (int i = 0; i < n; ++i) {
        for (PlayerState& p : g.players) p.input = 0;
        step_match(g);
    }
    g.events.clear();
}

struct Scene {
    const char* name;
    ArenaIndex arena;
    std::function<void(GameState&)> script;
};

const Scene SCENES[] = {
    {"paiol", ArenaIndex::Paiol,
     [](GameState& g) {
         lay(g, 7, 5, 2, 60);  // its upper arm lights the barrel column
         idle_steps(g, 5);
     }},
    {"cristal", ArenaIndex::Cristal,
     [](GameState& g) {
         lay(g, 6, 1, 3, 90);  // its lower arm turns at the crystal below
         idle_steps(g, 5);
     }},
    {"britagem", ArenaIndex::Britagem,
     [](GameState& g) {
         lay(g, 3, 3, 2, 100);  // on a belt: it goes off further along
         idle_steps(g, 5);
     }},
    {"escorada", ArenaIndex::Escorada,
     [](GameState& g) {
         lay(g, 6, 3, 2, 50);  // reaches the prop at (4, 3)
         idle_steps(g, 5);
     }},
    {"ramal", ArenaIndex::Ramal,
     [](GameState& g) {
         for (Trolley& t : std::get<TrolleysState>(g.map).trolleys) t.countdown = 0;
         lay(g, 7, 4, 2, 80);
         idle_steps(g, 10);
     }},
    {"gaiolas", ArenaIndex::Gaiolas,
     [](GameState& g) {
         lay(g, 7, 2, 2, 40);  // taken by the lift to (7, 10)
         idle_steps(g, 5);
     }},
    {"termal", ArenaIndex::Termal,
     [](GameState& g) {
         g.tick = 230;
         lay(g, 6, 2, 2, 120);  // on a vent about to erupt
         idle_steps(g, 5);
     }},
    {"alagada", ArenaIndex::Alagada,
     [](GameState& g) {
         lay(g, 5, 3, 2, 60);  // soaked: a longer fuse, one power less
         idle_steps(g, 5);
     }},
    {"sudden_death", ArenaIndex::Galeria,
     [](GameState& g) {
         g.rules.sudden_death = true;
         put_player(g, 0, 7, 5);
         put_player(g, 1, 7, 7);
         g.tick = sudden_death_start(g);
         idle_steps(g, 25);
     }},
};

}  // namespace

TEST(ThreatGolden, ScriptedScenesOnTheTrickArenas) {
    const bool update = std::getenv("DUNAVREL_UPDATE_GOLDENS") != nullptr;
    for (const Scene& s : SCENES) {
        GameState g = cleared_arena(s.arena);
        s.script(g);
        const ThreatMap m =
            build_threat_map(g, 0, std::nullopt, whole_window(g), profile_of(BotLevel::Hard));
        const std::string text = threat_map_text(g, m);
        if (update) {
            std::ofstream(golden_path(s.name), std::ios::binary) << text;
            continue;
        }
        EXPECT_EQ(text, read_file(golden_path(s.name))) << s.name;
    }
}
