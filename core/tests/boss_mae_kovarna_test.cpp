// The mother of the mine, first half: its planner, its modules and the swap between them, and
// how each module move is placed and timed, on the shipped hall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/chefes/mae_kovarna/module_moves.hpp"
#include "core/src/campaign/chefes/mae_kovarna/modules.hpp"
#include "core/src/campaign/chefes/mae_kovarna/planner.hpp"
#include "core/src/campaign/chefes/mae_kovarna/records.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "core/tests/support/builders.hpp"

namespace dunavrel_core {
namespace {

using namespace kovarna_phase;

// The final hall in play past its countdown, the boss resting in a pause in the neutral hall,
// the players unshielded at their starts.
struct KovarnaScene : testing::BossScene {
    // BossScene loads the hall named here, and the body then forces the phase to a tag, the ticks
    // left and the total, so a test starts from a known resting boss whatever the level opened
    // with.
    explicit KovarnaScene(uint8_t people = 1, uint64_t seed = 7)
        : BossScene("mae-kovarna", {.people = people, .seed = seed}) {
        boss().phase = {Pause, 100, 100};
    }
    void install(ArenaIndex trick) {
        // module_of gives null when the definition has no module for this trick; install then
        // falls back to variant 0, the level's base layout. Tests that want bare cells set aux_a
        // by hand instead, since installing also clears solids and places fixtures.
        const ModuleDef* m = module_of(def(), trick);
        install_module(game, boss(), trick, m ? m->variant : 0);
    }
    // Starts the entry at `cycle` of the visit to the installed module in `form`.
    void move(uint8_t cycle, uint8_t form = 0, uint8_t difficulty = 1) {
        // The entry is looked up from form, cycle, hits and the installed module in aux_a, so a
        // test sets aux_a and hits_taken before calling this. Dropping the old events lets a test
        // read the move's first event at index 0.
        boss().stage = form;
        boss().cycle = cycle;
        game.events.clear();
        kovarna_module_move(game, boss(), def(), difficulty);
    }
    // Keeps the order of the events but drops their cells and values, for checks where only the
    // sequence matters.
    std::vector<EventKind> event_kinds() const {
        std::vector<EventKind> out;
        for (const GameEvent& e : game.events) out.push_back(e.kind);
        return out;
    }
};

// Lookup by at() throws on an id the definition lacks, so a list that names a missing move fails
// the test at once.
const file::MoveDef& move_named(const BossDef& def, const std::string& id) {
    return def.moves.at(id);
}

// Reads the aviso of whichever move type the variant holds. Types without such a field give 0,
// chosen at compile time, so the helper needs no change when a move type without it is added.
uint16_t aviso_of(const file::MoveDef& m) {
    return std::visit(
        [](const auto& k) -> uint16_t {
            if constexpr (requires { k.aviso; }) {
                return k.aviso;
            } else {
                return 0;
            }
        },
        m);
}

// Sets the kind directly, with no belt, trolley or cage behind it. A test that needs a lift to
// know the stick must also write the stick's id into that lift.
Dynamite stick_at(int32_t id, int32_t x, int32_t y, DynamiteKind kind) {
    Dynamite d;
    d.id = id;
    d.x = x;
    d.y = y;
    d.kind = kind;
    d.fuse = 150;
    return d;
}

// --- Modules and the swap ------------------------------------------------------------------

TEST(KovarnaModules, RoutePairsAndFallback) {
    // The installed trick sits in aux_a and the form in stage; next_module needs nothing else from
    // the boss. Each form alternates between two modules of the four-entry route: form 0 uses the
    // first two, form 1 the last two, form 2 the second and fourth.
    KovarnaScene s;
    const auto route = module_route(s.game);
    EXPECT_EQ(route, KOVARNA_DEFAULT_ROUTE);
    struct Case {
        uint8_t form;
        ArenaIndex installed, next;
    };
    using T = ArenaIndex;
    for (const Case c :
         {Case{0, NO_TRICK, T::Paiol}, Case{0, T::Paiol, T::Britagem},
          Case{0, T::Britagem, T::Paiol}, Case{1, NO_TRICK, T::Ramal}, Case{1, T::Ramal, T::Termal},
          Case{1, T::Termal, T::Ramal}, Case{2, T::Britagem, T::Termal},
          Case{2, T::Termal, T::Britagem}, Case{2, T::Ramal, T::Britagem}}) {
        // The last case has Ramal installed in form 2, whose pair is Britagem and Termal. A module
        // outside the pair, like no module at all, leads to the first of the pair.
        s.boss().stage = c.form;
        s.boss().aux_a = static_cast<uint16_t>(c.installed);
        EXPECT_EQ(next_module(s.game, s.boss()), c.next) << int(c.form) << " " << int(c.installed);
    }
    // The game's own route, and a first byte of 0 or 255 that throws it all away.
    s.level().module_route = {ArenaIndex::Cristal, ArenaIndex::Gaiolas, ArenaIndex::Alagada,
                              ArenaIndex::Escorada};
    // Form 2 takes the entries at index 1 and 3, here Gaiolas and Escorada, which shows that the
    // pairs follow the game's route and not the default one.
    EXPECT_EQ(module_pair(module_route(s.game), 2),
              std::make_pair(ArenaIndex::Gaiolas, ArenaIndex::Escorada));
    for (const uint8_t first : {uint8_t{0}, uint8_t{255}}) {
        // The other three entries still name real modules from the assignment above, yet they are
        // not kept: an unusable first entry discards the route as a whole.
        s.level().module_route[0] = static_cast<ArenaIndex>(first);
        EXPECT_EQ(module_route(s.game), KOVARNA_DEFAULT_ROUTE) << int(first);
    }
    // A game outside the campaign takes the default route too.
    GameState arena;
    // A default GameState has no level behind it, so module_route must cope with that instead of
    // assuming campaign data.
    EXPECT_EQ(module_route(arena), KOVARNA_DEFAULT_ROUTE);
}

TEST(KovarnaModules, MoveListByFormAndHits) {
    KovarnaScene s;
    struct Case {
        uint8_t form;
        ArenaIndex trick;
        uint16_t hits;
        std::vector<std::string> list;
    };
    using T = ArenaIndex;
    // The form sets the shape of a visit. Form 0 is the module's attack and then the core; form 1
    // plays the attack twice around a pause; form 2 puts two general moves before the attack. Hits
    // rotate that pair through tentaculos, tiros, braco: 0 hits gives the first two, 1 the second
    // and third, 2 wraps round to braco, tentaculos.
    const std::vector<Case> cases = {
        {0, T::Ramal, 0, {"mae_carrinhos", "mae_nucleo_trilho"}},
        {0, T::Cristal, 0, {"mae_cristais", "mae_nucleo"}},
        {1, T::Cristal, 3, {"mae_cristais", "mae_pausa", "mae_cristais", "mae_nucleo"}},
        {1, T::Paiol, 0, {"mae_barris", "mae_pausa", "mae_barris", "mae_nucleo_barril"}},
        {2, T::Cristal, 0, {"mae_tentaculos", "mae_tiros", "mae_cristais", "mae_nucleo"}},
        {2, T::Termal, 1, {"mae_tiros", "mae_braco", "mae_jatos", "mae_nucleo_geiser"}},
        {2, T::Britagem, 2, {"mae_braco", "mae_tentaculos", "mae_mordida", "mae_nucleo"}},
        {2, NO_TRICK, 2, {"mae_braco", "mae_tentaculos"}},
        {7, T::Alagada, 0, {"mae_tentaculos", "mae_tiros", "mae_onda", "mae_nucleo_agua"}},
    };
    for (const Case& c : cases) {
        s.boss().stage = c.form;
        s.boss().aux_a = static_cast<uint16_t>(c.trick);
        // Two rows sit at the edges: without a module a form-2 visit keeps just its two general
        // moves, with no attack and no core, and form 7 is treated like form 2.
        s.boss().hits_taken = c.hits;
        EXPECT_EQ(module_move_list(s.boss(), s.def()), c.list)
            << int(c.form) << " " << int(c.trick) << " " << c.hits;
    }
    // The entry at `cycle`, and none past the end.
    s.boss().stage = 0;
    s.boss().aux_a = static_cast<uint16_t>(T::Ramal);
    s.boss().cycle = 1;
    EXPECT_TRUE(std::holds_alternative<file::Nucleo>(*current_module_move(s.boss(), s.def())));
    // The Ramal visit in form 0 has two entries, so cycle 2 is one past the end. Callers must test
    // for null, which is how the end of a visit shows.
    s.boss().cycle = 2;
    EXPECT_EQ(current_module_move(s.boss(), s.def()), nullptr);
}

TEST(KovarnaModules, SwapsAlongTheDefaultRoute) {
    KovarnaScene s;
    // Starts with no module installed, so the first swap goes to the first entry of form 0's pair.
    s.boss().aux_a = 0;
    const BossDef& def = s.def();
    const std::vector<ArenaIndex> route = {ArenaIndex::Paiol, ArenaIndex::Britagem,
                                           ArenaIndex::Ramal, ArenaIndex::Termal};
    for (size_t i = 0; i < route.size(); ++i) {
        const ArenaIndex trick = route[i];
        // Gives forms 0, 0, 1, 1. The third swap therefore starts with Britagem installed in form
        // 1, which is outside that form's pair, and still lands on Ramal.
        s.boss().stage = static_cast<uint8_t>(i / 2);
        s.boss().cycle = 9;  // past every visit's end
        s.game.events.clear();
        // With no entry left at this cycle, the same call that would start a move asks for the
        // next module instead. The loop carries its state over, so each swap begins from the
        // module the previous pass installed.
        kovarna_module_move(s.game, s.boss(), def, 1);
        ASSERT_EQ(s.boss().phase.tag, Shift) << int(trick);
        EXPECT_EQ(s.boss().phase.ticks, KOVARNA_SWAP_WARNING);
        // While the warning runs, the coming module waits in aux_f and aux_a holds 0.
        // finish_module_swap moves the value from one to the other.
        EXPECT_EQ(s.boss().aux_f, static_cast<uint16_t>(trick));
        // The hall turns neutral at once and warns what will change.
        EXPECT_EQ(s.boss().aux_a, 0);
        EXPECT_EQ(s.game.layout_variant, 0);
        // The layout is already variant 0 at this point, so the expected list is worked out
        // against the neutral hall, not against the module that has just left.
        EXPECT_EQ(s.boss().cells, module_changed_cells(s.game, s.boss(), def, trick));
        EXPECT_FALSE(s.boss().cells.empty());
        EXPECT_EQ(s.event_kinds(),
                  (std::vector<EventKind>{EventKind::BossAlert, EventKind::BossCue}));
        // Cue 1 marks the start of the swap and cue 2, checked below, its completion; both are
        // placed at cell 7,6. The alert comes before the cue.
        EXPECT_EQ(s.game.events[1], GameEvent::boss_cue(BossKind::MaeKovarna, 1, 7, 6));

        s.game.events.clear();
        finish_module_swap(s.game, s.boss(), def, 1);
        const ModuleDef* m = module_of(def, trick);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(s.game.layout_variant, m->variant);
        EXPECT_EQ(static_cast<uint8_t>(s.game.arena), static_cast<uint8_t>(trick));
        EXPECT_EQ(s.boss().aux_a, static_cast<uint16_t>(trick));
        EXPECT_EQ(s.boss().aux_f, 0);
        EXPECT_EQ(s.boss().cycle, 0);
        EXPECT_EQ(s.game.events.at(0), GameEvent::boss_cue(BossKind::MaeKovarna, 2, 7, 6));
        // Completing the swap does not leave the boss waiting in Shift: cycle is back at 0 and the
        // boss is already in another phase when the call returns.
        EXPECT_NE(s.boss().phase.tag, Shift);
        // This holds because no player or stick stands on a fixture cell here; an occupied cell
        // would have to wait for its fixture.
        for (const FixtureCell& f : module_fixture_cells(trick)) {
            EXPECT_EQ(s.at(f.cell.x, f.cell.y), f.value);
        }
        // The installed variant's ground is what the game reads.
        EXPECT_EQ(&game_map_def(s.game), m->variant == 0
                                             ? &game_level_def(s.game)->layout
                                             : &game_level_def(s.game)->variants[m->variant - 1]);
        // Installing also replaces the moving state of the map. The Ramal trolleys start in the
        // same column on rows 6 and 9, heading opposite ways. The pointer and the size are
        // asserted first because the indexing below relies on both.
        if (trick == ArenaIndex::Ramal) {
            const auto* carts = std::get_if<TrolleysState>(&s.game.map);
            ASSERT_NE(carts, nullptr);
            ASSERT_EQ(carts->trolleys.size(), 2u);
            EXPECT_EQ(carts->trolleys[0],
                      (Trolley{cell_centre(7), cell_centre(6), 90, Direction::Right, 0}));
            EXPECT_EQ(carts->trolleys[1],
                      (Trolley{cell_centre(7), cell_centre(9), 90, Direction::Left, 0}));
        }
        if (trick == ArenaIndex::Britagem) {
            EXPECT_TRUE(std::holds_alternative<BeltsState>(s.game.map));
        }
        if (trick == ArenaIndex::Termal) {
            EXPECT_TRUE(std::holds_alternative<VentsState>(s.game.map));
        }
    }
}

TEST(KovarnaModules, ChangedCells) {
    KovarnaScene s;
    // The comparison is made against the layout in force, so the neutral hall is installed first
    // to give every list below the same base.
    install_module(s.game, s.boss(), NO_TRICK, 0);
    std::vector<CellXY> belts;
    // Builds the expected cells in row order, since the vectors are compared element by element:
    // nine cells of a 3 by 3 block, then nine more along row 9, 18 in all.
    for (int32_t row = 6; row <= 8; ++row) {
        for (int32_t col = 6; col <= 8; ++col) belts.push_back({col, row});
    }
    for (int32_t col = 3; col <= 11; ++col) belts.push_back({col, 9});
    EXPECT_EQ(module_changed_cells(s.game, s.boss(), s.def(), ArenaIndex::Britagem), belts);
    EXPECT_EQ(module_changed_cells(s.game, s.boss(), s.def(), ArenaIndex::Paiol),
              (std::vector<CellXY>{{6, 8}, {7, 8}, {8, 8}}));
    EXPECT_EQ(module_changed_cells(s.game, s.boss(), s.def(), ArenaIndex::Termal),
              (std::vector<CellXY>{{6, 10}, {7, 10}, {8, 10}}));
    EXPECT_EQ(module_changed_cells(s.game, s.boss(), s.def(), ArenaIndex::Gaiolas),
              (std::vector<CellXY>{{6, 6}, {8, 6}, {2, 8}, {12, 8}}));
    // For the two largest changes just the number of cells is pinned, so this would not notice
    // cells that moved while their count stayed the same.
    EXPECT_EQ(module_changed_cells(s.game, s.boss(), s.def(), ArenaIndex::Alagada).size(), 20u);
    EXPECT_EQ(module_changed_cells(s.game, s.boss(), s.def(), ArenaIndex::Ramal).size(), 22u);
    // Outside the campaign there is no hall to compare with.
    GameState arena;
    // The default state is given a real boss and definition, so the empty list comes from the
    // missing level alone.
    EXPECT_TRUE(module_changed_cells(arena, s.boss(), s.def(), ArenaIndex::Britagem).empty());
}

TEST(KovarnaModules, SwapWaitsForCarriedPlayersAndForcesTheSeventhTry) {
    KovarnaScene s;
    s.install(ArenaIndex::Paiol);
    // A player the arena carries holds the swap back a tick at a time.
    s.game.players[0].ground = Ground::Launched;
    // The refused call still records its target in aux_f, so the swap can be asked for again
    // later, and leaves the old module installed in aux_a.
    start_module_swap(s.game, s.boss(), s.def(), ArenaIndex::Britagem);
    EXPECT_EQ(s.boss().phase.tag, Pause);
    EXPECT_EQ(s.boss().phase.ticks, 1);
    EXPECT_EQ(s.boss().aux_f, static_cast<uint16_t>(ArenaIndex::Britagem));
    EXPECT_EQ(s.boss().aux_a, static_cast<uint16_t>(ArenaIndex::Paiol));
    s.game.players[0].ground = Ground::OnFloor;

    // A player boxed in among the belts cannot leave them in 90 ticks.
    s.put(0, 7, 7);
    for (int32_t row = 6; row <= 8; ++row) {
        s.set(5, row, Cell::wall());
        s.set(9, row, Cell::wall());
    }
    for (int32_t col = 6; col <= 8; ++col) s.set(col, 10, Cell::wall());
    // Each pass is a fresh refusal with nothing changed in between, so the counter in aux_c is the
    // one thing that brings the forced swap nearer.
    for (uint16_t tries = 1; tries <= KOVARNA_SWAP_REFUSALS; ++tries) {
        s.game.events.clear();
        start_module_swap(s.game, s.boss(), s.def(), ArenaIndex::Britagem);
        EXPECT_EQ(s.boss().phase.tag, Pause) << tries;
        EXPECT_EQ(s.boss().phase.ticks, KOVARNA_RETRY_TICKS);
        // The count starts at 1 although the launched player has already held the swap back once:
        // that one-tick wait does not use up a refusal.
        EXPECT_EQ(s.boss().aux_c, tries);
        // A refused swap stays silent. The alert and cue belong to a swap that really begins.
        EXPECT_TRUE(s.game.events.empty());
    }
    // The player is still boxed in, so this call passes on the count alone. It also sets the count
    // back to 0, ready for whatever uses aux_c next.
    start_module_swap(s.game, s.boss(), s.def(), ArenaIndex::Britagem);
    EXPECT_EQ(s.boss().phase.tag, Shift);
    EXPECT_EQ(s.boss().aux_c, 0);
    // The same 18 belt cells as from the neutral hall. The walls added above lie outside them and
    // do not alter the list.
    EXPECT_EQ(s.boss().cells.size(), 18u);
}

TEST(KovarnaModules, InstallSetsDownSticksAndClearsSolids) {
    KovarnaScene s;
    s.install(ArenaIndex::Gaiolas);
    auto* cages = std::get_if<CagesState>(&s.game.map);
    ASSERT_NE(cages, nullptr);
    // The lift is indexed on the next line, so an empty list has to stop the test here.
    ASSERT_FALSE(cages->lifts.empty());
    CageLift& lift = cages->lifts[0];
    lift.state = CageLoad::Dynamite;
    // Ties the lift to the stick with id 3 below. Stick 4 is also of kind InCage, but no lift is
    // given its id here.
    lift.dynamite = 3;
    lift.dest = {3, 9};
    // A copy, because installing replaces the map state that owns the lift; the reference above
    // must not be used after that call.
    const CellXY landing = lift.dest;
    // The sticks are set off their cell centres so that centring shows. With 256 units to a cell,
    // stick 2 is at 11 * 256 + 128 - 200 = 2744, which falls in column 10 and not 11.
    s.game.dynamite = {
        stick_at(1, cell_centre(2) + 40, cell_centre(9) - 30, DynamiteKind::OnBelt),
        stick_at(2, cell_centre(11) - 200, cell_centre(7), DynamiteKind::OnTrolley),
        stick_at(3, cell_centre(6), cell_centre(6) - 60, DynamiteKind::InCage),
        stick_at(4, cell_centre(12), cell_centre(8) - 60, DynamiteKind::InCage),
    };
    // One of each kind of solid that an install removes: barrel, crystal, prop, empty crate and
    // crate with an item. Walls are not among them.
    s.set(1, 1, Cell::barrel());
    s.set(2, 1, Cell::make(CELL_CRYSTAL, 1));
    s.set(3, 1, Cell::prop());
    s.set(13, 2, Cell::empty_crate());
    s.set(1, 3, Cell::crate_with_item(ItemKind{}));
    s.game.events.clear();
    install_module(s.game, s.boss(), NO_TRICK, 0);
    for (const Dynamite& d : s.game.dynamite) EXPECT_EQ(d.kind, DynamiteKind::AtRest) << d.id;
    EXPECT_EQ(s.game.dynamite[0].x, cell_centre(2));
    EXPECT_EQ(s.game.dynamite[0].y, cell_centre(9));
    // The cell is taken from where the stick is, not from the cell its offset was measured from,
    // so stick 2 rests at the centre of column 10.
    EXPECT_EQ(s.game.dynamite[1].x, cell_centre(10));
    EXPECT_EQ(s.game.dynamite[2].x, cell_centre(landing.x));
    EXPECT_EQ(s.game.dynamite[2].y, cell_centre(landing.y));
    // Without a landing it stays where the cage had it.
    EXPECT_EQ(s.game.dynamite[3].y, cell_centre(8) - 60);
    for (const CellXY c : {CellXY{1, 1}, CellXY{2, 1}, CellXY{3, 1}, CellXY{13, 2}, CellXY{1, 3}}) {
        EXPECT_EQ(s.at(c.x, c.y), Cell::floor()) << c.x << "," << c.y;
    }
    // The list is compared whole: the two crates report their destruction, row 2 before row 3,
    // while the barrel, the crystal and the prop vanish without an event.
    EXPECT_EQ(s.game.events,
              (std::vector<GameEvent>{GameEvent::at(EventKind::BlockDestroyed, 13, 2),
                                      GameEvent::at(EventKind::BlockDestroyed, 1, 3)}));
    EXPECT_TRUE(std::holds_alternative<NoTrick>(s.game.map));
    EXPECT_EQ(s.game.layout_variant, 0);

    // A caged stick whose landing is taken is only set down.
    s.install(ArenaIndex::Gaiolas);
    // Fetched again because the installs since the first lookup have replaced the map state, and
    // the old pointer went with it.
    cages = std::get_if<CagesState>(&s.game.map);
    cages->lifts[0].state = CageLoad::Dynamite;
    cages->lifts[0].dynamite = 9;
    cages->lifts[0].dest = {3, 9};
    const CellXY end = cages->lifts[0].dest;
    // Stick 8 already rests on the lift's landing cell, so stick 9 may not be moved there. It
    // keeps its place at 1,1 and just changes to AtRest, which avoids two sticks on one cell.
    s.game.dynamite = {stick_at(8, cell_centre(end.x), cell_centre(end.y), DynamiteKind::AtRest),
                       stick_at(9, cell_centre(1), cell_centre(1), DynamiteKind::InCage)};
    install_module(s.game, s.boss(), NO_TRICK, 0);
    EXPECT_EQ(s.game.dynamite[1].x, cell_centre(1));
    EXPECT_EQ(s.game.dynamite[1].kind, DynamiteKind::AtRest);

    // A variant past the level's list keeps the one in force.
    s.install(ArenaIndex::Alagada);
    // Variant 40 is beyond the level's list, so the layout stays at 5, the one Alagada brought,
    // while aux_a still changes to Cristal. The trick and the layout can therefore differ after
    // such a call.
    install_module(s.game, s.boss(), ArenaIndex::Cristal, 40);
    EXPECT_EQ(s.game.layout_variant, 5);
    EXPECT_EQ(s.boss().aux_a, static_cast<uint16_t>(ArenaIndex::Cristal));
}

TEST(KovarnaModules, FixturesWaitForPlayersAndSticks) {
    KovarnaScene s;
    // The player, the wall and the stick take the three cells 6,6 to 8,6, giving one case each:
    // wait for the player, leave the wall alone, wait for the stick.
    s.put(0, 6, 6);
    s.game.dynamite = {stick_at(1, cell_centre(8), cell_centre(6), DynamiteKind::AtRest)};
    s.set(7, 6, Cell::wall());
    // A piece of another kind is put in first, to show that placing fixtures touches neither it
    // nor its position in the list.
    s.boss().pieces.push_back(boss_piece_of({3, 4, 60, KovarnaPieceKind::Hand}));
    s.install(ArenaIndex::Cristal);
    EXPECT_EQ(s.at(6, 6), Cell::floor());
    EXPECT_EQ(s.at(7, 6), Cell::wall());  // never over anything but open ground
    EXPECT_EQ(s.at(8, 6), Cell::floor());
    // A waiting fixture is kept as a boss piece with its column in a and its row in b. The lambda
    // reads the list anew at each call, so it can follow the changes below.
    const auto fixtures = [&] {
        std::vector<CellXY> out;
        for (const BossPiece& p : s.boss().pieces) {
            if (piece_is(p, KovarnaPieceKind::Fixture)) out.push_back({p.a, p.b});
        }
        return out;
    };
    // The walled cell 7,6 is not in the waiting list: a wall does not hold a fixture back for
    // later, as a player or a stick does.
    EXPECT_EQ(fixtures(), (std::vector<CellXY>{{6, 6}, {8, 6}}));
    EXPECT_TRUE(piece_is(s.boss().pieces[0], KovarnaPieceKind::Hand));
    // The player leaves: its cell gets its crystal at the next placing.
    s.put(0, 6, 7);
    place_fixtures(s.game, s.boss());
    // Each cell keeps its own crystal value, 0 here and 1 at 8,6, even though the two are placed
    // at different times. A placed fixture leaves the waiting list.
    EXPECT_EQ(s.at(6, 6), Cell::make(CELL_CRYSTAL, 0));
    EXPECT_EQ(fixtures(), (std::vector<CellXY>{{8, 6}}));
    s.game.dynamite.clear();
    place_fixtures(s.game, s.boss());
    EXPECT_EQ(s.at(8, 6), Cell::make(CELL_CRYSTAL, 1));
    EXPECT_TRUE(fixtures().empty());
    // Pieces of another module's fixture go when the module changes.
    s.boss().pieces.push_back(boss_piece_of({6, 8, 0, KovarnaPieceKind::Fixture}));
    place_fixtures(s.game, s.boss());
    EXPECT_TRUE(fixtures().empty());
    EXPECT_EQ(s.at(6, 8), Cell::floor());
}

// Every entry of every visit of every module starts on cells that pass the escape check.
TEST(KovarnaModules, EveryEntryStartsFair) {
    // Three seeds, each with every module in forms 0 to 2 and every entry of the resulting visit.
    // The scene is shared within a seed, so later entries also run on what earlier ones did to the
    // map.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        KovarnaScene s(2, seed);
        const BossDef& def = s.def();
        ASSERT_EQ(def.modules.size(), 8u);
        for (const ModuleDef& m : def.modules) {
            for (uint8_t form = 0; form <= 2; ++form) {
                s.install(m.trick);
                s.boss().stage = form;
                // Hits of 1, 2 and 3 vary which general moves open a form-2 visit, so the sweep is
                // not limited to one opening pair.
                s.boss().hits_taken = static_cast<uint16_t>(seed);
                const std::vector<std::string> list = module_move_list(s.boss(), def);
                ASSERT_FALSE(list.empty());
                for (size_t entry = 0; entry < list.size(); ++entry) {
                    const auto cycle = static_cast<uint8_t>(entry);
                    // Spreads the first player over columns 1 to 13 and rows 7 to 10. Seed 1 with
                    // cycle 2 gives column 1 + 11 % 13 = 12 and row 9. The second player stays on
                    // row 10 in columns 2 to 4.
                    s.put(0, 1 + static_cast<int32_t>((seed * 5 + cycle * 3) % 13), 7 + cycle % 4);
                    s.put(1, 2 + static_cast<int32_t>((seed + cycle) % 3), 10);
                    // Removes the warned cells and arm tips of the previous entry, so that what is
                    // checked below comes from this move.
                    s.boss().cells.clear();
                    std::erase_if(s.boss().pieces, [](const BossPiece& p) {
                        return piece_is(p, KovarnaPieceKind::ArmTip);
                    });
                    s.move(cycle, form);
                    const file::MoveDef& mv = move_named(def, list[cycle]);
                    const std::string what = list[cycle] + " on " + std::to_string(int(m.trick)) +
                                             " at " + std::to_string(cell_of(s.game.players[0].x)) +
                                             "," + std::to_string(cell_of(s.game.players[0].y));
                    // A pause is the one entry meant to end in Pause. For any other, that tag
                    // would mean the move had been put off, which the two checks after this rule
                    // out.
                    if (std::holds_alternative<file::Pausa>(mv)) {
                        EXPECT_EQ(s.boss().phase.tag, Pause) << what;
                        continue;
                    }
                    EXPECT_NE(s.boss().phase.tag, Pause) << what;
                    EXPECT_EQ(s.boss().aux_c, 0) << what;
                    if (kovarna_attack_phase(s.boss().phase.tag) || s.boss().phase.tag == Arm) {
                        EXPECT_FALSE(s.boss().cells.empty()) << what;
                        // Feeds the chosen cells back through the escape check with the move's own
                        // warning time, so a move that skipped the check, or used a longer time
                        // for it, would show up here.
                        EXPECT_TRUE(
                            kovarna_plan_move(s.game, s.boss(), s.boss().cells, aviso_of(mv)))
                            << what;
                        EXPECT_EQ(s.game.events.at(0).kind, EventKind::BossWarning) << what;
                    }
                    // The ceiling and the crystals keep off the cells in front of the core.
                    const int32_t last_front_row = s.boss().phase.tag == Rain     ? 9
                                                   : s.boss().phase.tag == Shards ? 7
                                                                                  : 0;
                    for (const CellXY c : s.boss().cells) {
                        EXPECT_FALSE(c.x >= 6 && c.x <= 8 && c.y >= 6 && c.y <= last_front_row)
                            << what;
                    }
                    if (s.boss().phase.tag == Jet) {
                        EXPECT_EQ(s.boss().heading, Direction::Up);
                    }
                }
            }
        }
    }
}

// --- Module moves ------------------------------------------------------------------------------

TEST(KovarnaMoves, BarrelRule) {
    // Writes aux_a without installing, so Paiol's own fixtures are not placed and the barrels on
    // the map are exactly those the test sets. Entry 0 of a form-0 visit is then the barrel move.
    const auto kegs = [](KovarnaScene& s) {
        s.boss().aux_a = static_cast<uint16_t>(ArenaIndex::Paiol);
        s.move(0);
    };
    {
        // No barrels and free weapon cells: those three first, then up to three more, none
        // beside a weapon cell or a barrel.
        KovarnaScene s;
        kegs(s);
        ASSERT_EQ(s.boss().phase.tag, Kegs);
        EXPECT_EQ(s.boss().phase.ticks, 95);
        const auto& cells = s.boss().cells;
        // The bounds must hold before the slice below reads three cells. Since the minimum is
        // four, at least one free cell beyond the weapon cells has to be found.
        ASSERT_GE(cells.size(), 4u);
        ASSERT_LE(cells.size(), 6u);
        EXPECT_EQ(std::vector<CellXY>(cells.begin(), cells.begin() + 3),
                  (std::vector<CellXY>{{6, 8}, {7, 8}, {8, 8}}));
        // Starts after the three weapon cells. Being beside includes diagonals, so a cell with
        // both offsets at most 1 is ruled out, and the whole area from 6,6 to 8,9 in front of the
        // core is kept clear as well.
        for (size_t i = 3; i < cells.size(); ++i) {
            for (const CellXY w : KOVARNA_WEAPON_CELLS) {
                EXPECT_FALSE(std::abs(w.x - cells[i].x) <= 1 && std::abs(w.y - cells[i].y) <= 1);
            }
            EXPECT_FALSE(cells[i].x >= 6 && cells[i].x <= 8 && cells[i].y >= 6 && cells[i].y <= 9);
        }
    }
    {
        // Eight barrels, three of them on the weapon cells: one more cell.
        KovarnaScene s;
        // Three weapon cells plus five others make eight barrels. Nine is the most that this move
        // fills up to here, which leaves room for one.
        for (const CellXY w : KOVARNA_WEAPON_CELLS) s.set(w.x, w.y, Cell::barrel());
        for (const CellXY c :
             {CellXY{1, 1}, CellXY{2, 1}, CellXY{12, 1}, CellXY{13, 1}, CellXY{13, 3}}) {
            s.set(c.x, c.y, Cell::barrel());
        }
        kegs(s);
        ASSERT_EQ(s.boss().phase.tag, Kegs);
        ASSERT_EQ(s.boss().cells.size(), 1u);
        // Covers the chosen cell and its eight neighbours, so the new barrel may not touch an old
        // one even at a corner.
        for (int32_t dy = -1; dy <= 1; ++dy) {
            for (int32_t dx = -1; dx <= 1; ++dx) {
                EXPECT_NE(s.at(s.boss().cells[0].x + dx, s.boss().cells[0].y + dy).kind(),
                          CELL_BARREL);
            }
        }
    }
    {
        // Nine barrels and no weapon cell free: put off.
        KovarnaScene s;
        // The same layout with one barrel more. The weapon cells are filled too because free ones
        // are served first.
        for (const CellXY w : KOVARNA_WEAPON_CELLS) s.set(w.x, w.y, Cell::barrel());
        for (const CellXY c : {CellXY{1, 1}, CellXY{2, 1}, CellXY{3, 1}, CellXY{12, 1},
                               CellXY{13, 1}, CellXY{13, 3}}) {
            s.set(c.x, c.y, Cell::barrel());
        }
        kegs(s);
        EXPECT_EQ(s.boss().phase.tag, Pause);
        EXPECT_EQ(s.boss().phase.ticks, KOVARNA_RETRY_TICKS);
        EXPECT_EQ(s.boss().aux_c, 1);
        // A move that is put off leaves neither warned cells nor a warning; players see nothing
        // until it really starts.
        EXPECT_TRUE(s.boss().cells.empty());
        EXPECT_TRUE(s.game.events.empty());
    }
}

TEST(KovarnaMoves, CartsPausesAndCore) {
    KovarnaScene s;
    s.boss().aux_a = static_cast<uint16_t>(ArenaIndex::Ramal);
    using Pair = std::pair<uint16_t, uint16_t>;
    // The three values fit 356 less aux_d, with another 266 added once aux_d passes 90: 356 - 90 =
    // 266, but 356 + 266 - 91 = 531. The jump lies between 90 and 91, so both sides of it are
    // tested.
    for (const auto& [aux_d, ticks] : {Pair{0, 356}, Pair{90, 266}, Pair{91, 531}}) {
        s.boss().aux_d = aux_d;
        s.move(0);
        EXPECT_EQ(s.boss().phase, (BossPhase{Carts, ticks, ticks})) << aux_d;
        EXPECT_TRUE(s.game.events.empty());
    }
    // The core entry warns, then cues, in the same tick.
    s.boss().aux_c = 3;
    s.move(1);
    EXPECT_EQ(s.boss().phase, (BossPhase{Crack, 60, 60}));
    // A count left over from earlier refusals must not outlive a move that starts, or the next
    // entry would be skipped too soon.
    EXPECT_EQ(s.boss().aux_c, 0);
    EXPECT_EQ(s.game.events,
              (std::vector<GameEvent>{GameEvent::unit(EventKind::BossWarning),
                                      GameEvent::boss_cue(BossKind::MaeKovarna, 3, 7, 6)}));
    // mae_pausa by difficulty, in the second entry of a form-1 visit.
    s.boss().aux_a = static_cast<uint16_t>(ArenaIndex::Cristal);
    using Level = std::pair<uint8_t, uint16_t>;
    for (const auto& [difficulty, ticks] : {Level{0, 50}, Level{1, 40}, Level{2, 34}}) {
        // 77 is a marker no pause length here matches. It must survive, because the pause move
        // writes the tag and the ticks but leaves the total alone.
        s.boss().phase.total = 77;
        s.move(1, 1, difficulty);
        EXPECT_EQ(s.boss().phase, (BossPhase{Pause, ticks, 77})) << int(difficulty);
    }
    // Scaling 40 ticks to 34 at difficulty 2 shortens a pause. A one-tick pause may not be
    // shortened to nothing by the same rule.
    for (const uint8_t d : {uint8_t{0}, uint8_t{1}, uint8_t{2}})
        EXPECT_EQ(kovarna_pause_ticks(d, 1), 1);
}

TEST(KovarnaMoves, ArmAndWaveLanes) {
    bool seen_column = false;
    bool seen_row = false;
    // The lane's orientation is drawn, so seeds are tried until both have come up; the two checks
    // after the loop fail if 40 seeds did not show both.
    for (uint64_t seed = 1; seed <= 40 && !(seen_column && seen_row); ++seed) {
        KovarnaScene s(1, seed);
        s.boss().aux_a = 0;
        s.put(0, 6, 8);
        // With a hand already in the list, the arm tip must be appended at index 1 and not replace
        // it.
        s.boss().pieces.push_back(boss_piece_of({1, 10, 60, KovarnaPieceKind::Hand}));
        // Form 2 with hits 2 starts with the arm.
        s.boss().hits_taken = 2;
        s.move(0, 2);
        ASSERT_EQ(s.boss().phase.tag, Arm);
        ASSERT_EQ(s.boss().pieces.size(), 2u);
        const KovarnaPiece tip = kovarna_piece(s.boss().pieces[1]);
        EXPECT_EQ(tip.kind, KovarnaPieceKind::ArmTip);
        EXPECT_EQ(s.boss().aux_b, 90);
        // True when the cells fit in two neighbouring columns. More than four are required because
        // a plain 2 by 2 block would fit as well.
        const bool vertical = std::ranges::all_of(s.boss().cells,
                                                  [&](CellXY c) {
                                                      return c.x == s.boss().cells[0].x ||
                                                             c.x == s.boss().cells[0].x + 1;
                                                  }) &&
                              s.boss().cells.size() > 4;
        if (s.boss().heading == Direction::Down) {
            seen_column = true;
            EXPECT_EQ(s.boss().phase.ticks, 180);
            // 5 * 256 + 128 = 1408, the centre of row 5, the lowest row of the body: a downward
            // arm starts at the boss. The tip holds fine positions, not cells.
            EXPECT_EQ(tip.row, 1408);
            EXPECT_TRUE(vertical);
        } else {
            seen_row = true;
            EXPECT_EQ(s.boss().phase.ticks, 235);
            // The target stands left of the middle: the arm comes from the right.
            EXPECT_EQ(s.boss().heading, Direction::Left);
            EXPECT_EQ(tip.col, 14 * 256 + 128);
        }
        // The tip carries its direction in the timer field, so for this kind of piece timer is not
        // a countdown.
        EXPECT_EQ(tip.timer, static_cast<uint8_t>(s.boss().heading));
    }
    EXPECT_TRUE(seen_column);
    EXPECT_TRUE(seen_row);

    // The wave runs down a column lane; along a row lane it runs Left when the first target
    // stands left of the middle, else Right (at the middle, or with nobody to aim at).
    struct Case {
        int32_t col;
        bool shielded;
    };
    // Column 6 is left of the middle, column 7 is the middle itself, and the third case shields
    // the player at column 6, which leaves nobody to aim at.
    for (const Case c : {Case{6, false}, Case{7, false}, Case{6, true}}) {
        std::set<Direction> headings;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            KovarnaScene s(1, seed);
            s.boss().aux_a = static_cast<uint16_t>(ArenaIndex::Alagada);
            s.put(0, c.col, 9);
            if (c.shielded) s.game.players[0].shield_ticks = 100;
            s.move(0);
            ASSERT_EQ(s.boss().phase.tag, Swell);
            EXPECT_EQ(s.boss().phase.ticks, 101);
            // Tells the lane type from the order of its cells. A column lane is listed two cells
            // to a row, so the first two share the first lane row and the third lies one row
            // below.
            const bool column = s.boss().cells[0].y == KOVARNA_FIRST_LANE_ROW &&
                                s.boss().cells[1].y == KOVARNA_FIRST_LANE_ROW &&
                                s.boss().cells[2].y == KOVARNA_FIRST_LANE_ROW + 1;
            const Direction row_way = c.col < 7 && !c.shielded ? Direction::Left : Direction::Right;
            EXPECT_EQ(s.boss().heading, column ? Direction::Down : row_way) << seed;
            headings.insert(s.boss().heading);
        }
        // Both directions must turn up among the 40 seeds; otherwise the check above might have
        // seen a single kind of lane.
        EXPECT_EQ(headings.size(), 2u) << c.col;
    }
}

TEST(KovarnaMoves, PutOffFiveTimesThenSkipped) {
    KovarnaScene s;
    s.boss().aux_a = static_cast<uint16_t>(ArenaIndex::Paiol);
    s.boss().stage = 1;  // barrels, pause, barrels, core
    // Nine barrels and no weapon cell free: the barrels cannot be placed.
    for (const CellXY c : {CellXY{6, 8}, CellXY{7, 8}, CellXY{8, 8}, CellXY{1, 1}, CellXY{2, 1},
                           CellXY{3, 1}, CellXY{12, 1}, CellXY{13, 1}, CellXY{13, 3}}) {
        s.set(c.x, c.y, Cell::barrel());
    }
    s.move(0, 1);
    for (uint16_t tries = 1; tries <= KOVARNA_MOST_RETRIES; ++tries) {
        EXPECT_EQ(s.boss().aux_c, tries);
        EXPECT_EQ(s.boss().phase.tag, Pause);
        // With aux_c above 0, the end of a pause means another try at the same entry, so cycle
        // stays. The retry is refused again and raises the count.
        kovarna_pause_ends(s.game, s.boss(), s.def(), 1);
        EXPECT_EQ(s.boss().cycle, 0) << tries;
    }
    // The sixth refusal skips the entry: the pause move comes next, then the second barrels.
    EXPECT_EQ(s.boss().aux_c, 6);
    kovarna_pause_ends(s.game, s.boss(), s.def(), 1);
    EXPECT_EQ(s.boss().cycle, 1);
    EXPECT_EQ(s.boss().aux_c, 0);
    // 40 ticks is the pause move at difficulty 1, which tells it from a retry pause. It starts
    // with aux_c at 0, so its end moves on to the next entry.
    EXPECT_EQ(s.boss().phase.ticks, 40);
    kovarna_pause_ends(s.game, s.boss(), s.def(), 1);
    EXPECT_EQ(s.boss().cycle, 2);
    // The second barrels meet the same full hall. Their count begins again at 1, so each entry has
    // its own allowance of retries.
    EXPECT_EQ(s.boss().aux_c, 1);
    // A pending swap is asked for again instead.
    s.boss().aux_f = static_cast<uint16_t>(ArenaIndex::Britagem);
    kovarna_pause_ends(s.game, s.boss(), s.def(), 1);
    EXPECT_EQ(s.boss().phase.tag, Shift);
    EXPECT_EQ(s.boss().cycle, 2);
}

// --- The planner -------------------------------------------------------------------------------

TEST(KovarnaPlanner, DrawCounts) {
    KovarnaScene s;
    s.put(0, 2, 11);
    // Counts how far the generator moved during one planner call. The number is part of the
    // behaviour: one draw more or less would shift the results of every later draw from the same
    // state.
    const auto draws = [&](auto&& plan) {
        const uint64_t before = s.game.rng;
        const bool found = plan();
        EXPECT_TRUE(found);
        return draws_between(before, s.game.rng);
    };
    const std::vector<CellXY> candidates = kovarna_base_candidates(s.game, s.boss());
    // One draw less than the number of candidates is the cost of a full shuffle. It does not
    // depend on the six cells asked for, and a single candidate needs no draw.
    EXPECT_EQ(draws([&] {
                  return scatter_cells(s.game, s.boss(), candidates, 6, 75, false).has_value();
              }),
              candidates.size() - 1);
    EXPECT_EQ(draws([&] {
                  return scatter_cells(s.game, s.boss(), {CellXY{3, 9}}, 1, 75, false).has_value();
              }),
              0u);
    // Counts the 2 by 2 blocks by their top left cell. The limits keep the second row and column
    // of a block inside the outer border.
    size_t blocks = 0;
    for (int32_t r = 1; r <= s.game.height - 3; ++r) {
        for (int32_t c = 1; c <= s.game.width - 3; ++c) {
            // Each block adds 1 if all four of its cells are usable and 0 otherwise.
            blocks += kovarna_cell_usable(s.game, s.boss(), c, r) &&
                      kovarna_cell_usable(s.game, s.boss(), c + 1, r) &&
                      kovarna_cell_usable(s.game, s.boss(), c, r + 1) &&
                      kovarna_cell_usable(s.game, s.boss(), c + 1, r + 1);
        }
    }
    EXPECT_EQ(draws([&] { return pick_hand_blocks(s.game, s.boss(), 2, 75).has_value(); }),
              blocks - 1);
    EXPECT_EQ(draws([&] {
                  return pick_lines(s.game, s.boss(), LineOrientation::Columns, 2, 75).has_value();
              }),
              12u);
    // One draw for the orientation, then the shuffle of 13 columns or 11 rows.
    const uint64_t shots = draws(
        [&] { return pick_lines(s.game, s.boss(), LineOrientation::Drawn, 2, 60).has_value(); });
    // A shuffle of n lines costs n - 1 draws, so 1 + 12 for columns and 1 + 10 for rows.
    EXPECT_TRUE(shots == 13u || shots == 11u) << shots;
    EXPECT_EQ(draws([&] { return kovarna_pick_lane(s.game, s.boss(), 90).has_value(); }), 16u);
    // Nothing to place: attempts run without draws.
    const uint64_t before = s.game.rng;
    EXPECT_FALSE(scatter_cells(s.game, s.boss(), {}, 3, 75, false));
    EXPECT_EQ(s.game.rng, before);
}

TEST(KovarnaPlanner, ScatterKeepsAWayOff) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        KovarnaScene s(1, seed);
        // A floor cell walled in on all four sides, and a dead end one cell wide.
        for (const CellXY w : {CellXY{1, 7}, CellXY{3, 7}, CellXY{2, 6}, CellXY{2, 8}}) {
            s.set(w.x, w.y, Cell::wall());
        }
        // Leaves a corridor in column 13, open at the top and closed at row 11. From 13,10 the one
        // step out is 13,9, so those two cells may not both be picked.
        for (int32_t row = 8; row <= 10; ++row) s.set(12, row, Cell::wall());
        for (int32_t row = 9; row <= 11; ++row) s.set(13, row - 1, Cell::floor());
        s.set(13, 11, Cell::wall());
        std::vector<CellXY> candidates = kovarna_base_candidates(s.game, s.boss());
        // Asks for 60 cells with a long warning, so the picks crowd together and the rule about a
        // way off is put under strain.
        const auto picked = scatter_cells(s.game, s.boss(), candidates, 60, 300, false);
        ASSERT_TRUE(picked);
        EXPECT_EQ(std::ranges::find(*picked, CellXY{2, 7}), picked->end());
        const bool end_and_neck = std::ranges::find(*picked, CellXY{13, 10}) != picked->end() &&
                                  std::ranges::find(*picked, CellXY{13, 9}) != picked->end();
        EXPECT_FALSE(end_and_neck);
        for (const CellXY c : *picked) {
            // Each picked cell needs a neighbour above, below, left or right that is usable and
            // not picked itself. Diagonals do not count.
            const bool way_off = std::ranges::any_of(
                std::array<CellXY, 4>{CellXY{c.x, c.y - 1}, CellXY{c.x, c.y + 1},
                                      CellXY{c.x - 1, c.y}, CellXY{c.x + 1, c.y}},
                [&](CellXY n) {
                    return kovarna_cell_usable(s.game, s.boss(), n.x, n.y) &&
                           std::ranges::find(*picked, n) == picked->end();
                });
            EXPECT_TRUE(way_off) << c.x << "," << c.y;
        }
        // Only the boxed cell to choose from: nothing.
        EXPECT_FALSE(scatter_cells(s.game, s.boss(), {CellXY{2, 7}}, 1, 75, false));
    }
}

TEST(KovarnaPlanner, HandsLinesAndLanesKeepApart) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        KovarnaScene s(2, seed);
        s.put(0, 3, 9);
        s.put(1, 11, 7);
        const auto hands = pick_hand_blocks(s.game, s.boss(), 2, 75);
        ASSERT_TRUE(hands);
        ASSERT_EQ(hands->size(), 8u);
        const CellXY a = (*hands)[0];
        const CellXY b = (*hands)[4];
        // Cells 0 and 4 are the top left corners of the two blocks. Corners two columns apart,
        // such as 2,8 and 4,8, would make the blocks touch; three apart leaves a free column
        // between them.
        EXPECT_TRUE(std::abs(a.x - b.x) > 2 || std::abs(a.y - b.y) > 2) << seed;

        const auto jets = pick_lines(s.game, s.boss(), LineOrientation::Columns, 3, 75);
        ASSERT_TRUE(jets);
        std::set<int32_t> cols;
        for (const CellXY c : *jets) cols.insert(c.x);
        EXPECT_EQ(cols.size(), 3u);
        // Checking the right-hand neighbour of each column is enough, since a pair side by side is
        // found from its left member.
        for (const int32_t x : cols) {
            EXPECT_FALSE(cols.contains(x + 1)) << seed;
            // Never through the body.
            for (const CellXY c : *jets) EXPECT_FALSE(c.y <= 5 && c.x >= 4 && c.x <= 10);
        }

        const auto lane = kovarna_pick_lane(s.game, s.boss(), 90);
        ASSERT_TRUE(lane);
        // A lane is two lines wide, index and index + 1. A vertical one also starts no higher than
        // the first lane row.
        for (const CellXY c : lane->cells) {
            if (lane->vertical) {
                EXPECT_GE(c.y, KOVARNA_FIRST_LANE_ROW);
                EXPECT_TRUE(c.x == lane->index || c.x == lane->index + 1);
            } else {
                EXPECT_TRUE(c.y == lane->index || c.y == lane->index + 1);
            }
        }
    }
    // With one usable block on the map, two hands make one.
    KovarnaScene s;
    // Turns the floor to wall first, so that the cells opened below are the only floor.
    for (Cell& c : s.game.cells) {
        if (c.kind() == CELL_FLOOR) c = Cell::wall();
    }
    // The block, and one way off from each of its cells that makes no second block.
    for (const CellXY c : {CellXY{2, 8}, CellXY{3, 8}, CellXY{2, 9}, CellXY{3, 9}, CellXY{1, 8},
                           CellXY{3, 7}, CellXY{2, 10}, CellXY{4, 9}}) {
        // The exits are 1,8 for 2,8, then 3,7 for 3,8, 2,10 for 2,9 and 4,9 for 3,9. Without them
        // the block would fail for want of a way off.
        s.set(c.x, c.y, Cell::floor());
    }
    s.put(0, 12, 11);
    // Asking for two hands where one fits gives the four cells of that one, row by row, instead of
    // a failure.
    const auto one = pick_hand_blocks(s.game, s.boss(), 2, 75);
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, (std::vector<CellXY>{{2, 8}, {3, 8}, {2, 9}, {3, 9}}));
}

TEST(KovarnaPlanner, BlockedCellsAndTargets) {
    KovarnaScene s(2);
    // Cells 4,1 and 10,5 are opposite corners of the body; the next two checks stand just outside
    // it, to the right and below.
    EXPECT_TRUE(kovarna_cell_blocked(s.game, s.boss(), 4, 1));
    EXPECT_TRUE(kovarna_cell_blocked(s.game, s.boss(), 10, 5));
    EXPECT_FALSE(kovarna_cell_blocked(s.game, s.boss(), 11, 5));
    EXPECT_FALSE(kovarna_cell_blocked(s.game, s.boss(), 7, 6));
    // A hand piece names its top left cell and blocks two by two from there, so 2,8 also covers
    // 3,9 but not 4,8. A fixture that is still waiting blocks nothing.
    s.boss().pieces.push_back(boss_piece_of({2, 8, 60, KovarnaPieceKind::Hand}));
    s.boss().pieces.push_back(boss_piece_of({5, 8, 0, KovarnaPieceKind::Fixture}));
    for (const CellXY c : {CellXY{2, 8}, CellXY{3, 8}, CellXY{2, 9}, CellXY{3, 9}}) {
        EXPECT_TRUE(kovarna_cell_blocked(s.game, s.boss(), c.x, c.y));
    }
    EXPECT_FALSE(kovarna_cell_blocked(s.game, s.boss(), 4, 8));
    EXPECT_FALSE(kovarna_cell_blocked(s.game, s.boss(), 5, 8));
    s.put(0, 3, 10);
    s.put(1, 9, 10);
    // The cells come in player order. A single tick of shield is enough to leave a player out, and
    // so is being dead.
    EXPECT_EQ(vulnerable_player_cells(s.game), (std::vector<CellXY>{{3, 10}, {9, 10}}));
    s.game.players[0].shield_ticks = 1;
    EXPECT_EQ(vulnerable_player_cells(s.game), (std::vector<CellXY>{{9, 10}}));
    s.game.players[1].alive = false;
    EXPECT_TRUE(vulnerable_player_cells(s.game).empty());
}

TEST(KovarnaPlanner, ThreeStepsFromSafety) {
    KovarnaScene s;
    s.put(0, 7, 8);
    // Collects the 13 cells within two steps of the player, so the nearest unwarned cell is three
    // steps away. That is too far for 75 ticks and near enough for 105, which brackets the pace
    // the check assumes.
    std::vector<CellXY> warned;
    for (int32_t row = 6; row <= 10; ++row) {
        for (int32_t col = 5; col <= 9; ++col) {
            if (std::abs(col - 7) + std::abs(row - 8) <= 2) warned.push_back({col, row});
        }
    }
    EXPECT_FALSE(kovarna_plan_move(s.game, s.boss(), warned, 75));
    EXPECT_TRUE(kovarna_plan_move(s.game, s.boss(), warned, 105));
}

}  // namespace
}  // namespace dunavrel_core
