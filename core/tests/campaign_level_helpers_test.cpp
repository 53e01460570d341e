// The shared campaign helpers: the tower's ray and aim, the sapper's plant, the clean-up of a
// solid cell, the bot's escape test, spawn cells, level files and the node order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/level_helpers.hpp"
#include "core/src/state/enemy_states.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/builders.hpp"

namespace dunavrel_core {
namespace {

using testing::InstalledCampaign;
using testing::TestCampaign;

// A campaign game on rows of '#' wall, '.' floor, 'b' crate, '/' and '\' crystals, 'E' prop.
GameState on_grid(const std::vector<std::string>& rows, CampaignHandle campaign = nullptr) {
    GameState g;
    // The handle may stay null: tests that pass their own EnemyDef to the helper, such as EyeAim
    // and Sapper, install no catalogue.
    g.campaign = std::move(campaign);
    g.mode = Mode::Campaign;
    // A default LevelState makes this a level on board of the variant; tests of the rules outside
    // the campaign put ClassicState over it afterwards.
    g.mode_state = LevelState{};
    g.height = static_cast<int32_t>(rows.size());
    // The first row sets the width, so rows must not be empty and each must be as long as the
    // first. Cells are stored row after row, and a shorter row would shift every cell after it.
    g.width = static_cast<int32_t>(rows[0].size());
    for (const std::string& row : rows) {
        for (const char ch : row) {
            switch (ch) {
                case '#':
                    g.cells.push_back(Cell::wall());
                    break;
                case 'b':
                    g.cells.push_back(Cell::empty_crate());
                    break;
                case '/':
                    g.cells.push_back(Cell::crystal(CrystalSlant::Rising));
                    break;
                case '\\':
                    g.cells.push_back(Cell::crystal(CrystalSlant::Falling));
                    break;
                case 'E':
                    g.cells.push_back(Cell::prop());
                    break;
                default:
                    // Every other character becomes floor too. BombEscape relies on this: its 'o'
                    // gives a floor cell here, and the test then lays a stick on it.
                    g.cells.push_back(Cell::floor());
            }
        }
    }
    // Sized after the loop, because only then does the number of cells match the board.
    g.flames.resize(g.cells.size());
    return g;
}

void add_player(GameState& g, int32_t x, int32_t y) {
    PlayerState p;
    // The slot is read before the push, so it equals the index the player is about to get: 0 for
    // the first, 1 for the second.
    p.slot = static_cast<uint8_t>(g.players.size());
    p.x = cell_centre(x);
    p.y = cell_centre(y);
    g.players.push_back(p);
}

// Takes cell coordinates and stores the centre of that cell. State, timer and serial keep their
// defaults, so a test that needs others sets them itself.
Enemy enemy_at(int32_t x, int32_t y, uint8_t kind, Direction dir = Direction::Up) {
    Enemy e;
    e.x = cell_centre(x);
    e.y = cell_centre(y);
    e.kind = kind;
    e.dir = dir;
    return e;
}

Dynamite stick_at(int32_t x, int32_t y, uint8_t owner) {
    Dynamite d;
    d.x = cell_centre(x);
    d.y = cell_centre(y);
    // ENEMY_OWNER here marks an enemy's stick, which the sapper counts; BombEscape passes 0
    // instead.
    d.owner = owner;
    d.power = 1;
    return d;
}

// An enemy's kind is its index in enemy_table, so this one number both fills the table and labels
// the enemy.
constexpr uint8_t TOWER = 0;

TEST(TowerRay, BendsTwiceKeepsItsLengthAndStopsBeforeACrate) {
    TestCampaign source;
    source.enemy_table.resize(1);
    source.enemy_table[TOWER].cerebro = EnemyBrain::Torre;
    // The test goes on editing source after this line and expects the helper to see each change
    // through the handle, so source must outlive the installed campaign.
    const InstalledCampaign installed(source);
    const GameState g = on_grid(
        {
            "############",
            "#..........#",
            "#..../....b#",
            "#..........#",
            "#..........#",
            "#..../.....#",
            "############",
        },
        installed.handle());
    // Right from (1, 5): up at the first crystal, right again at the second, then the crate.
    const Enemy tower = enemy_at(1, 5, TOWER, Direction::Right);
    struct Case {
        int32_t alcance;
        size_t cells;
    };
    // The ray does not count the tower's own cell. Reach 4 ends on the first crystal at (5, 5),
    // reach 7 on the second at (5, 2). Reach 30 adds (6, 2) to (9, 2), 4 + 3 + 4 = 11 cells, and
    // ends there because the crate at (10, 2) is left out.
    for (const Case c : {Case{4, 4}, Case{7, 7}, Case{30, 11}}) {
        source.enemy_table[TOWER].alcance = c.alcance;
        const std::vector<RayPathCell> path = enemy_ray_path(g, tower);
        EXPECT_EQ(path.size(), c.cells) << c.alcance;
    }
    // The loop leaves the reach at 30, so this is the full path of 11 cells.
    const std::vector<RayPathCell> path = enemy_ray_path(g, tower);
    // Each entry holds the cell, the direction the ray enters it and the direction it leaves. They
    // differ only on a crystal: a rising one turns right into up, and up into right.
    EXPECT_EQ(path[3], (RayPathCell{5, 5, Direction::Right, Direction::Up}));
    EXPECT_EQ(path[6], (RayPathCell{5, 2, Direction::Up, Direction::Right}));
    EXPECT_EQ(path.back(), (RayPathCell{9, 2, Direction::Right, Direction::Right}));

    // Straight: the first crystal stops it; another brain has no ray.
    source.enemy_table[TOWER].reto = true;
    // Only (2, 5), (3, 5) and (4, 5) remain: in this mode the crystal at (5, 5) is not part of the
    // path, though a bending ray includes it.
    EXPECT_EQ(enemy_ray_path(g, tower).size(), 3u);
    source.enemy_table[TOWER].cerebro = EnemyBrain::Vagueia;
    EXPECT_TRUE(enemy_ray_path(g, tower).empty());
}

// The eye stands at (4, 4) on an open board, with the targets in line with it and inside its reach
// of 10. A shot at aiming must set direction, state and timer together and report one event.
TEST(EyeAim, NearestTargetAndTies) {
    EnemyDef eye;
    eye.cerebro = EnemyBrain::Torre;
    eye.alcance = 10;
    eye.aviso = 70;
    const std::vector<std::string> open = {
        "#########", "#.......#", "#.......#", "#.......#", "#.......#",
        "#.......#", "#.......#", "#.......#", "#########",
    };
    struct Case {
        const char* name;
        std::vector<CellXY> players;
        Direction faces;
    };
    // In the first case up is 3 cells away and right is 2, so distance decides. The other two put
    // both players 2 cells away, which shows that up is tried before right and down before left.
    const std::vector<Case> cases = {
        {"right is nearer", {{4, 1}, {6, 4}}, Direction::Right},
        {"a tie goes to the earlier direction", {{6, 4}, {4, 2}}, Direction::Up},
        {"down before left", {{2, 4}, {4, 6}}, Direction::Down},
    };
    for (const Case& c : cases) {
        GameState g = on_grid(open);
        for (const CellXY& p : c.players) add_player(g, p.x, p.y);
        // It starts facing left, a direction no case expects, so a call that failed to turn it
        // would be noticed.
        Enemy e = enemy_at(4, 4, 0, Direction::Left);
        eye_take_aim(g, e, eye);
        EXPECT_EQ(e.dir, c.faces) << c.name;
        EXPECT_EQ(e.state, static_cast<uint8_t>(EnemyState::Aim)) << c.name;
        EXPECT_EQ(e.timer, 70) << c.name;
        // An assertion, not an expectation, since the next line reads events[0] and must not run
        // on an empty list.
        ASSERT_EQ(g.events.size(), 1u) << c.name;
        EXPECT_EQ(g.events[0], GameEvent::at(EventKind::RayAiming, 4, 4)) << c.name;
    }
    // A shielded player is no target; a running timer aims at nothing.
    GameState g = on_grid(open);
    add_player(g, 4, 2);
    g.players[0].shield_ticks = 5;
    Enemy e = enemy_at(4, 4, 0, Direction::Left);
    eye_take_aim(g, e, eye);
    EXPECT_EQ(e.state, 0);
    // With the shield gone the player is a valid target again, so the timer alone now holds the
    // eye back.
    g.players[0].shield_ticks = 0;
    e.timer = 3;
    eye_take_aim(g, e, eye);
    EXPECT_EQ(e.dir, Direction::Left);
    // The same game served both refused calls, so this one check covers the two of them.
    EXPECT_TRUE(g.events.empty());
}

TEST(Sapper, PlantsOnlyWithAShortWayOut) {
    // A corridor: the way out of a reach-r blast is r + 1 steps long.
    const std::vector<std::string> corridor = {
        "###############",
        "#.............#",
        "###############",
    };
    EnemyDef sapper;
    sapper.cerebro = EnemyBrain::Bombardeia;
    sapper.speed = 6;
    // A cell is 256 units wide, and 256 / 9 = 28.4 rounds up to 29. Four steps take 116 ticks and
    // five take 145.
    sapper.velocidade_ataque = 9;  // 29 ticks a step: at most 4 steps fit
    sapper.pausa = 100;
    struct Case {
        uint8_t fogo;
        bool plants;
    };
    // Reach 0 needs 1 step and reach 3 needs 4, which still fits. Reach 4 needs 5 and is refused,
    // although the corridor has 13 cells: time is the limit here, not space.
    for (const Case c : {Case{0, true}, Case{3, true}, Case{4, false}}) {
        GameState g = on_grid(corridor);
        // The test holds g by reference, so it must be made for the game of this round and reads
        // the board as it is when called.
        const EnemyEntryTest test = [&](int32_t x, int32_t y) { return cell_is_free(g, x, y); };
        sapper.fogo = c.fogo;
        EXPECT_EQ(sapper_spot_safe(g, {1, 1}, sapper, test), c.plants) << int{c.fogo};
    }

    // Two enemy sticks on the board: never; a barrel charge does not count.
    GameState g =
        on_grid({"###############", "#.............#", "#.............#", "###############"});
    const EnemyEntryTest test = [&](int32_t x, int32_t y) { return cell_is_free(g, x, y); };
    sapper.fogo = 2;
    // Both sticks lie 11 columns from the sapper with a power of 1, so their blasts do not touch
    // its way out and only their number matters.
    g.dynamite.push_back(stick_at(13, 1, ENEMY_OWNER));
    g.dynamite.push_back(stick_at(13, 2, ENEMY_OWNER));
    g.dynamite.back().barrel = 1;
    EXPECT_TRUE(sapper_spot_safe(g, {2, 1}, sapper, test));
    // Clearing the flag turns the barrel charge into a second enemy stick, and the same spot is
    // refused.
    g.dynamite.back().barrel = 0;
    EXPECT_FALSE(sapper_spot_safe(g, {2, 1}, sapper, test));
    // On its own live stick: never.
    g.dynamite.pop_back();
    g.dynamite.push_back(stick_at(2, 1, ENEMY_OWNER));
    EXPECT_FALSE(sapper_spot_safe(g, {2, 1}, sapper, test));
}

// Checks the random draws as well as the outcome. The generator's state is part of the game, so
// one draw more or less would change every random result that follows.
TEST(Sapper, TryPlantDraws) {
    EnemyDef sapper;
    sapper.cerebro = EnemyBrain::Bombardeia;
    sapper.speed = 9;
    sapper.fogo = 1;
    const std::vector<std::string> open = {"#########", "#.......#", "#.......#", "#########"};
    struct Case {
        const char* name;
        bool player_near;
        uint32_t pausa;
        bool plants;
        uint64_t draws;
    };
    // A living player nearby settles the matter without a draw, even with pausa 0. Without one,
    // pausa is the chance in percent and costs one draw whether or not the sapper plants.
    const std::vector<Case> cases = {
        {"player near", true, 0, true, 0},
        {"alone, sure", false, 100, true, 1},
        {"alone, never", false, 0, false, 1},
    };
    for (const Case& c : cases) {
        GameState g = on_grid(open);
        add_player(g, 6, 2);  // six steps away
        // The player stays in the list either way; when alone, the sapper must disregard it
        // because it is dead.
        g.players[0].alive = c.player_near;
        g.rng = 5;
        sapper.pausa = c.pausa;
        Enemy e = enemy_at(1, 1, 0);
        const EnemyEntryTest test = [&](int32_t x, int32_t y) { return cell_is_free(g, x, y); };
        EXPECT_EQ(sapper_try_plant(g, e, sapper, test), c.plants) << c.name;
        EXPECT_EQ(draws_between(5, g.rng), c.draws) << c.name;
        EXPECT_EQ(e.state, c.plants ? static_cast<uint8_t>(EnemyState::PlantWarn) : 0) << c.name;
        // Planting begins with a warning of 24 ticks. A refusal must leave state and timer
        // untouched at 0.
        EXPECT_EQ(e.timer, c.plants ? 24 : 0) << c.name;
    }
}

TEST(SolidCell, EnemiesGoMinersAndMarkersMove) {
    // Takes the game by value and returns the changed copy, so both boards get the same crowd.
    const auto with_crowd = [](GameState g) {
        auto& level = std::get<LevelState>(g.mode_state);
        // Two enemies share cell (2, 2), with kinds 0 and 2; the one of kind 1 stands next to it
        // and must survive.
        level.enemies = {enemy_at(2, 2, 0), enemy_at(3, 2, 1), enemy_at(2, 2, 2)};
        level.kills = 4;
        Miner trapped;
        trapped.x = cell_centre(2);
        trapped.y = cell_centre(2);
        Miner delivered = trapped;
        delivered.state = 2;
        level.miners = {trapped, delivered};
        level.revive_markers[1].cell = CellXY{2, 2};
        level.revive_markers[1].progress = 30;
        return g;
    };
    // No walkable cell: the enemies go, miners and markers stay.
    GameState walls = with_crowd(on_grid({"#####", "#####", "#####", "#####"}));
    remove_enemies_at(walls, {2, 2});
    const auto& w = std::get<LevelState>(walls.mode_state);
    ASSERT_EQ(w.enemies.size(), 1u);
    EXPECT_EQ(w.enemies[0].kind, 1);
    // Each enemy removed counts as a kill: 4 + 2 = 6.
    EXPECT_EQ(w.kills, 6);
    EXPECT_EQ(w.miners[0].x, cell_centre(2));
    EXPECT_EQ(w.revive_markers[1].cell, (CellXY{2, 2}));
    EXPECT_EQ(w.revive_markers[1].progress, 30);

    // With floor: to the nearest walkable cell, the first in row-major order on ties.
    GameState open = with_crowd(on_grid({"#####", "##.##", "##E.#", "#####"}));
    remove_enemies_at(open, {2, 2});
    const auto& o = std::get<LevelState>(open.mode_state);
    EXPECT_EQ(o.miners[0].x, cell_centre(2));
    EXPECT_EQ(o.miners[0].y, cell_centre(1));
    EXPECT_EQ(o.miners[1].y, cell_centre(2));  // delivered: left alone
    EXPECT_EQ(o.revive_markers[1].cell, (CellXY{2, 1}));
    // Moving a marker starts its progress again from 0, while the marker that stayed put above
    // kept its 30.
    EXPECT_EQ(o.revive_markers[1].progress, 0);

    // Outside the campaign nothing happens.
    GameState arena = on_grid({"#####", "#...#", "#####"});
    arena.mode_state = ClassicState{};
    // There is no LevelState here, and std::get would throw on it. Returning without an exception
    // is the whole check.
    remove_enemies_at(arena, {2, 1});
}

TEST(BombEscape, StrictAndRelaxed) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        CellXY at;
        bool strict;
    };
    // The stick reaches 2 cells here. From (1, 1) a corridor of three ends inside the blast, while
    // a fourth cell lies 3 steps away and out of it. A corner helps sooner: (2, 2) is only 2 steps
    // away but off the blast's line.
    const std::vector<Case> cases = {
        {"boxed in", {"#####", "#.###", "#####"}, {1, 1}, false},
        {"corridor of three", {"#####", "#...#", "#####"}, {1, 1}, false},
        {"corridor way out", {"######", "#....#", "######"}, {1, 1}, true},
        {"around the corner", {"#####", "#..##", "##.##", "#####"}, {1, 1}, true},
        {"a stick in the way", {"######", "#..o.#", "######"}, {1, 1}, false},
        {"behind a crate", {"######", "#..b.#", "######"}, {1, 1}, false},
        {"corridor of four", {"######", "#....#", "######"}, {1, 1}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows = c.rows;
        GameState g = on_grid(rows);
        // Takes the board out of the campaign, so no level's kit can change the reach.
        g.mode_state = ClassicState{};
        for (int32_t y = 0; y < g.height; ++y) {
            for (int32_t x = 0; x < g.width; ++x) {
                if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == 'o') {
                    g.dynamite.push_back(stick_at(x, y, 0));
                }
            }
        }
        EXPECT_EQ(bomb_escape_exists(true, g, c.at), c.strict) << c.name;
        // The relaxed test accepts even the boxed-in cell.
        EXPECT_TRUE(bomb_escape_exists(false, g, c.at)) << c.name;
    }

    // On a level the floor's reach counts; only cells 3 steps away lead on, so the way out of
    // a reach-4 blast, 5 steps down a corridor, is too far.
    TestCampaign source;
    source.levels.resize(1);
    const InstalledCampaign installed(source);
    const GameState corridor =
        on_grid({"############", "#..........#", "############"}, installed.handle());
    // Fire 3 needs 4 steps, to (5, 1), and passes. Fire 4 needs 5, to (6, 1), and fails though the
    // corridor runs on to x = 10.
    for (const auto& [fire, out] : {std::pair{3, true}, std::pair{4, false}}) {
        Kit kit;
        kit.fire = static_cast<uint8_t>(fire);
        source.levels[0].start_kit = kit;
        EXPECT_EQ(bomb_escape_exists(true, corridor, {1, 1}), out) << fire;
    }
    source.levels[0].start_kit.reset();  // no floor: reach 2
    EXPECT_TRUE(bomb_escape_exists(true, on_grid({"#####", "#...#", "#####"}, installed.handle()),
                                   {1, 1}) == false);
}

TEST(SpawnCells, EmptyForSpawnAndWalks) {
    GameState g = on_grid({"#####", "#...#", "#.bE#", "#####"});
    // Gold is tested on both sides of the limit: a pile of 9 blocks a spawn, while the pile of 3
    // at (1, 2) does not.
    g.cells[cell_index(3, 1, 5)] = Cell::gold(9);
    g.cells[cell_index(1, 2, 5)] = Cell::gold(3);
    add_player(g, 2, 1);
    EXPECT_FALSE(cell_empty_for_spawn(g, {2, 1}));  // a player
    EXPECT_TRUE(cell_empty_for_spawn(g, {1, 1}));
    EXPECT_FALSE(cell_empty_for_spawn(g, {3, 1}));  // a full gold pile
    EXPECT_TRUE(cell_empty_for_spawn(g, {1, 2}));
    EXPECT_FALSE(cell_empty_for_spawn(g, {2, 2}));
    // A cell off the board is answered with false, so callers may ask without checking bounds.
    EXPECT_FALSE(cell_empty_for_spawn(g, {9, 9}));
    // Walkable is looser than empty: the cells with the player and the full pile are included. The
    // crate and the prop are not. The range 0 to 20 spans all 5 x 4 cells, in row-major order.
    EXPECT_EQ(walkable_cells(g, 5, 0, 20), (std::vector<CellXY>{{1, 1}, {2, 1}, {3, 1}, {1, 2}}));
    const std::vector<CellXY> offsets = {{1, 0}, {0, 1}, {-5, 0}};
    // These indexes count on a board 15 wide, not on this game's width of 5: (1, 1) is 16 and (2,
    // 1) is 17. The offset of -5 points to x = -4, off the board, and adds nothing.
    EXPECT_EQ(next_floor_cell_15x13(g, {1, 1}, CellXY{0, 0}, offsets),
              (std::vector<int32_t>{1 * 15 + 1, 1 * 15 + 2}));
    // Index 16 is (1, 1). The next two cells hold the player and the full pile, so neither is free
    // for a drop.
    EXPECT_EQ(free_drop_cells_15x13(g, 16, 30), (std::vector<CellXY>{{1, 1}}));
}

TEST(TermiteFood, PropsAndPlainCrates) {
    GameState g = on_grid({"#####", "#bE.#", "#####"});
    EXPECT_TRUE(termite_can_eat(g, {2, 1}));
    EXPECT_FALSE(termite_can_eat(g, {3, 1}));
    EXPECT_FALSE(termite_can_eat(g, {-1, 1}));
    // Still a crate, but with an item inside, and that is enough to make it inedible.
    g.cells[cell_index(1, 1, 5)] = Cell::crate_with_item(ItemKind::FireUp);
    EXPECT_FALSE(termite_can_eat(g, {1, 1}));
}

TEST(LevelFiles, IdsAndOrder) {
    std::vector<CampaignFile> files;
    // Only files under fases/ and chefes/ are kept, in the order given. The id is the file name
    // without its last extension, so a.b.toml gives a.b, and a name whose only dot comes first
    // stays whole.
    for (const char* name : {"golpes.toml", "fases/1/1-1.toml", "chefes/bagre.toml",
                             "outros/x.toml", "fases/t/.oculto", "fases/t/a.b.toml"}) {
        files.push_back({name, CampaignText::builtin(name)});
    }
    std::vector<std::string> ids;
    for (const LevelFileRef& f : level_and_boss_files(files))
        ids.push_back(f.id + "=" + std::string(f.path));
    EXPECT_EQ(ids, (std::vector<std::string>{"1-1=fases/1/1-1.toml", "bagre=chefes/bagre.toml",
                                             ".oculto=fases/t/.oculto", "a.b=fases/t/a.b.toml"}));

    std::vector<Depth> depths(3);
    depths[0].id = "2a";
    depths[1].id = "2b";
    depths[2].id = "1";
    const auto node = [](std::string depth, int32_t x, int32_t y) {
        Node n;
        n.profundidade = std::move(depth);
        n.em = {x, y};
        return n;
    };
    // The number in the depth's id is compared first, then the depth's place in the list, then the
    // node's row and last its column. Node positions are set against the expected order here, so
    // they cannot be what decides.
    EXPECT_TRUE(cleared_node_order(depths, node("2a", 9, 9), node("2b", 0, 0)));
    EXPECT_FALSE(cleared_node_order(depths, node("2b", 0, 0), node("2a", 9, 9)));
    // Depth 1 is listed last but still comes first, because its number is lower.
    EXPECT_TRUE(cleared_node_order(depths, node("1", 9, 9), node("2a", 0, 0)));
    EXPECT_TRUE(cleared_node_order(depths, node("2a", 5, 1), node("2a", 0, 2)));
    EXPECT_TRUE(cleared_node_order(depths, node("2a", 0, 2), node("2a", 5, 2)));
    // A depth not listed counts 0, and comes after the listed ones of its number.
    EXPECT_TRUE(cleared_node_order(depths, node("3x", 0, 0), node("2b", 0, 0)));
    // Now x is listed but has no number, so x and y both count 0 and only being listed puts x
    // first.
    depths[2].id = "x";
    EXPECT_TRUE(cleared_node_order(depths, node("x", 9, 9), node("y", 0, 0)));
}

TEST(Stranded, HiddenCountsAndRemoval) {
    // Serial 7 starts one tick short of the limit, so a single further hidden tick removes it.
    std::vector<StrandedTicks> counters = {{7, STRANDED_LIMIT_TICKS - 1}};
    std::vector<RemovedEnemy> removed;
    std::vector<EnemyDef> table(1);
    table[0].cerebro = EnemyBrain::Nada;
    // The pass writes to counters and removed, which the test reads afterwards. The 5 is the
    // board's width, and the null pointer means that reachability is not checked yet.
    StrandedPass pass{counters, false, table, nullptr, 5, removed};
    Enemy e = enemy_at(2, 1, 0);
    e.serial = 3;
    EXPECT_TRUE(track_stranded_enemy(pass, e));  // a new serial starts at 0
    EXPECT_EQ(counters.back().serial, 3);
    EXPECT_EQ(counters.back().ticks, 0);
    e.state = static_cast<uint8_t>(EnemyState::Submerged);
    EXPECT_TRUE(track_stranded_enemy(pass, e));
    EXPECT_EQ(counters.back().ticks, 1);
    e.state = 0;
    pass.collapse_full = true;  // a swimmer counts as hidden then
    EXPECT_TRUE(track_stranded_enemy(pass, e));
    EXPECT_EQ(counters.back().ticks, 2);

    Enemy old = enemy_at(1, 1, 0);
    old.serial = 7;
    old.state = static_cast<uint8_t>(EnemyState::Vanished);
    // The count reaches the limit, so the result is false and the enemy's cell and kind are
    // recorded.
    EXPECT_FALSE(track_stranded_enemy(pass, old));
    EXPECT_EQ(removed, (std::vector<RemovedEnemy>{{{1, 1}, 0}}));

    // Indexed by cell: with a width of 5, only index 2, the cell (2, 0), can be reached.
    const std::vector<bool> reach = {false, false, true, false, false};
    pass.reachable = &reach;
    pass.collapse_full = false;
    EXPECT_TRUE(track_stranded_enemy(pass, enemy_at(2, 0, 0)));
    // An unreachable cell ends it at once, without waiting for the tick limit.
    EXPECT_FALSE(track_stranded_enemy(pass, enemy_at(3, 0, 0)));
}

}  // namespace
}  // namespace dunavrel_core
