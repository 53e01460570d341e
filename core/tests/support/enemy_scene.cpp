// Campaign games started from the enemy fixture levels.
#include "core/tests/support/enemy_scene.hpp"
#include "core/src/state/units.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/enemies/step_enemies.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/src/campaign/level_grid.hpp"
#include "core/src/campaign/level_start.hpp"
#include "core/src/campaign/spawn_enemy.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_core::testing {

// Turns an enemy table file and a level file into a running campaign game whose enemies a test can
// step by themselves. The constructor builds the level against the table and stores both in the
// source behind the installed campaign before it starts the game. From then on spawn, step and the
// setters all work on that one GameState, while kind and def look ids up in the source's table. A
// missing file, a text that does not build and an unknown id all end in std::runtime_error.
std::string enemy_fixture_text(std::string_view file) {
    const std::string path = std::string(DUNAVREL_CORE_DATA_DIR) + "/enemies/" + std::string(file);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Cell> FixtureCampaign::level_grid(const CampaignLevel& level,
                                              uint8_t level_players) const {
    return instantiate_level_grid(level, level_players);
}

EnemyScene::EnemyScene(std::string_view level_file, uint8_t players, uint64_t seed) {
    const auto table = parse_enemy_file(enemy_fixture_text("inimigos.toml"));
    if (!table) throw std::runtime_error(table.error());
    // Entries keep the file's order, because an enemy's position in this table is the kind number
    // that kind() returns and def() indexes with.
    for (const EnemyEntry& e : *table) source.enemy_table.push_back(enemy_def_from_file(e));
    auto built = build_level(enemy_fixture_text(level_file), *table);
    if (!built) throw std::runtime_error(built.error());
    source.levels.push_back(std::move(*built));

    MatchSetup setup;
    setup.rules = TestMatch::default_rules();
    setup.mode = Mode::Campaign;
    setup.players = players;
    LevelStart start;
    start.lives = 3;
    const LevelState state = instantiate_arena(source, source.levels[0], players, 1, start);
    game = new_game(setup, seed, ModeState{state}, nullptr, installed_.handle());
    finish_countdown(game);
    game.events.clear();
    // The round start's protection would hide the players from the enemies that look for them.
    for (PlayerState& p : game.players) p.shield_ticks = 0;
}

uint8_t EnemyScene::kind(std::string_view id) const {
    for (size_t i = 0; i < source.enemy_table.size(); ++i) {
        if (source.enemy_table[i].name == id) return static_cast<uint8_t>(i);
    }
    // Throws instead of returning a default, since 0 is itself the kind of the table's first
    // enemy.
    throw std::runtime_error("no fixture enemy " + std::string(id));
}

EnemyDef& EnemyScene::def(std::string_view id) {
    return source.enemy_table[kind(id)];
}

LevelState& EnemyScene::level() {
    return std::get<LevelState>(game.mode_state);
}

Enemy& EnemyScene::enemy(size_t index) {
    return level().enemies.at(index);
}

Enemy& EnemyScene::spawn(std::string_view id, int32_t col, int32_t row, Direction dir) {
    // A refusal has to stop here: the return below takes the last enemy of the list as the new
    // one, and without a spawn that would be an older enemy or none.
    if (!spawn_enemy(game, kind(id), col, row, dir, std::nullopt)) {
        throw std::runtime_error("spawn refused for " + std::string(id));
    }
    return level().enemies.back();
}

void EnemyScene::put_player(size_t slot, int32_t col, int32_t row) {
    game.players.at(slot).x = cell_centre(col);
    game.players.at(slot).y = cell_centre(row);
}

void EnemyScene::set_cell(int32_t col, int32_t row, Cell cell) {
    game.cells.at(cell_index(col, row, game.width)) = cell;
}

std::vector<GameEvent> EnemyScene::step(int ticks) {
    std::vector<GameEvent> all;
    for (int i = 0; i < ticks; ++i) {
        // Emptied before each tick so that no event is copied twice: if the list kept growing, two
        // ticks of one event each would give three.
        game.events.clear();
        step_enemies(game);
        all.insert(all.end(), game.events.begin(), game.events.end());
    }
    game.events.clear();
    return all;
}

std::vector<EventKind> kinds_of(const std::vector<GameEvent>& events) {
    std::vector<EventKind> out;
    for (const GameEvent& e : events) out.push_back(e.kind);
    return out;
}

}  // namespace dunavrel_core::testing
