// The mother of the mine's modules and the swap between them.
#include "core/src/campaign/chefes/mae_kovarna/modules.hpp"

#include <algorithm>
#include <variant>

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/campaign/chefes/mae_kovarna/module_moves.hpp"
#include "core/src/campaign/chefes/mae_kovarna/planner.hpp"
#include "core/src/campaign/chefes/mae_kovarna/records.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/maps/trick_setup.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core {

namespace {

// Runs a module's life in the hall, from the choice of trick to its ground, solids and move list.
// start_module_swap records the chosen trick in aux_f, strips the hall to neutral and warns the
// cells about to change; finish_module_swap then installs the trick, clears aux_f and starts the
// first entry of the visit. install_module does the work for both the neutral and the new state,
// and records the trick in aux_a, which the move list, the fixtures and the choice of the next
// module read back. Fixtures whose cells are taken wait as boss pieces until place_fixtures can
// set them down.
constexpr uint8_t LAST_TRICK = static_cast<uint8_t>(ArenaIndex::Alagada);
constexpr uint8_t ROUTE_UNSET = 0;
constexpr uint8_t ROUTE_INVALID = 255;
// The form's own moves that enter each visit.
constexpr size_t OWN_MOVES_PER_VISIT = 2;
// Where the spur's two carts wait when the module goes in.
constexpr CellXY UPPER_CART{7, 6};
constexpr CellXY LOWER_CART{7, 9};

// Turns a raw stored number into a trick; numbers above LAST_TRICK become NO_TRICK, so callers
// don't have to check the range.
ArenaIndex trick_of(uint32_t n) {
    return n <= LAST_TRICK ? static_cast<ArenaIndex>(n) : NO_TRICK;
}

// Swap, transform and core moves in a form's cycle are not visit entries: the swap lends only its
// warning time, and the core comes from the module record.
bool entry_of_visit(const file::MoveDef& m) {
    return !std::holds_alternative<file::TrocaModulo>(m) &&
           !std::holds_alternative<file::Transforma>(m) && !std::holds_alternative<file::Nucleo>(m);
}

const StageDef* stage_of(const BossState& boss, const BossDef& def) {
    if (def.stages.empty()) return nullptr;
    // Stages past the last one reuse the last: with 3 stages, stage 5 reads index 2.
    return &def.stages[std::min<size_t>(boss.stage, def.stages.size() - 1)];
}

// Takes the first swap move in the form's cycle and skips ids the move map lacks; a form without
// one gets the default warning.
uint16_t swap_warning(const BossState& boss, const BossDef& def) {
    if (const StageDef* s = stage_of(boss, def)) {
        for (const std::string& id : s->ciclo) {
            const auto it = def.moves.find(id);
            if (it == def.moves.end()) continue;
            if (const auto* t = std::get_if<file::TrocaModulo>(&it->second)) return t->aviso;
        }
    }
    return KOVARNA_SWAP_WARNING;
}

// Whether the module's ground at a cell changes what the neutral hall has there: water never
// does, and each other kind compares the payload it gives a meaning.
bool ground_differs(const LayoutFeature& target, const LayoutFeature* current) {
    // A missing cell or another tag is a change whatever the kind; payloads are compared only
    // between equal tags.
    if (!current || current->tag != target.tag) return true;
    switch (target.tag) {
        case FeatureTag::Belt:
        case FeatureTag::Track:
        case FeatureTag::Vent:
            return current->a != target.a || current->b != target.b;
        case FeatureTag::Cage:
        case FeatureTag::Exit:
            return current->a != target.a;
        default:
            return false;
    }
}

const LayoutFeature* feature_at(const Layout& layout, int32_t col, int32_t row) {
    if (col < 0 || row < 0 || col >= layout.width || row >= layout.height) return nullptr;
    const size_t i = cell_index(col, row, layout.width);
    // The feature list may be shorter than the grid, so the index is checked as well as the
    // coordinates.
    return i < layout.features.size() ? &layout.features[i] : nullptr;
}

// Sticks that the old trick carries come to rest: on belts and trolleys where they are, in a
// cage at the cage's far end unless a stick already lies there.
void set_down_carried_sticks(GameState& game) {
    std::vector<std::pair<int32_t, CellXY>> landings;
    if (const CagesState* cages = trick_slot<CagesState>(game)) {
        for (const CageLift& lift : cages->lifts) {
            // In the other states `dynamite` is read as the id of the carried stick, to be matched
            // against the sticks below.
            if (lift.state != CageLoad::Player && lift.state != CageLoad::Idle) {
                landings.emplace_back(lift.dynamite, lift.dest);
            }
        }
    }
    for (Dynamite& d : game.dynamite) {
        if (d.kind == DynamiteKind::OnBelt || d.kind == DynamiteKind::OnTrolley) {
            // A stick on a belt or trolley may be between cells, so it snaps to the centre of the
            // cell it is in.
            d.x = cell_centre(cell_of(d.x));
            d.y = cell_centre(cell_of(d.y));
            d.kind = DynamiteKind::AtRest;
        } else if (d.kind == DynamiteKind::InCage) {
            const auto it = std::ranges::find(landings, d.id, &std::pair<int32_t, CellXY>::first);
            // If the far end is taken, or no lift lists the stick, it comes to rest at its present
            // position.
            if (it != landings.end() && !entity_at_cell(game, it->second.x, it->second.y)) {
                d.x = cell_centre(it->second.x);
                d.y = cell_centre(it->second.y);
            }
            d.kind = DynamiteKind::AtRest;
        }
    }
}

void clear_old_solids(GameState& game) {
    for (int32_t row = 0; row < game.height; ++row) {
        for (int32_t col = 0; col < game.width; ++col) {
            Cell& c = game.cells[cell_index(col, row, game.width)];
            // The kind is copied before the cell is overwritten, so the crate test below still
            // sees the old one. Only crates report their destruction; barrels, crystals and props
            // vanish without an event.
            const uint8_t k = c.kind();
            if (k == CELL_BARREL || k == CELL_CRYSTAL || k == CELL_PROP) c = Cell::floor();
            if (k == CELL_CRATE) {
                c = Cell::floor();
                game.events.push_back(GameEvent::at(EventKind::BlockDestroyed, col, row));
            }
        }
    }
}

// Ramal starts with exactly two carts, built here and facing opposite ways; the other tricks take
// their usual fresh state.
TrickState module_trick_state(const GameState& game, ArenaIndex trick) {
    if (trick != ArenaIndex::Ramal) return new_trick_state(game, trick);
    TrolleysState carts;
    carts.trolleys.push_back(
        {cell_centre(UPPER_CART.x), cell_centre(UPPER_CART.y), STATION_TICKS, Direction::Right, 0});
    carts.trolleys.push_back(
        {cell_centre(LOWER_CART.x), cell_centre(LOWER_CART.y), STATION_TICKS, Direction::Left, 0});
    return carts;
}

// Unlike rest() for moves, this leaves aux_c alone, so the swap's refusals survive from one try to
// the next.
void mae_kovarna_pause_for(BossState& boss, uint16_t ticks) {
    boss.phase.tag = kovarna_phase::Pause;
    boss.phase.ticks = ticks;
}

}  // namespace

std::array<ArenaIndex, 4> module_route(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return KOVARNA_DEFAULT_ROUTE;
    const auto first = static_cast<uint8_t>(level->module_route[0]);
    // Only the first entry decides whether the route is used; the other three are copied as they
    // stand.
    if (first == ROUTE_UNSET || first == ROUTE_INVALID) return KOVARNA_DEFAULT_ROUTE;
    std::array<ArenaIndex, 4> route{};
    for (size_t i = 0; i < route.size(); ++i) {
        route[i] = level->module_route[i];
    }
    return route;
}

std::pair<ArenaIndex, ArenaIndex> module_pair(const std::array<ArenaIndex, 4>& route,
                                              uint8_t form) {
    if (form == 0) return {route[0], route[1]};
    if (form == 1) return {route[2], route[3]};
    // The third form mixes the second module of each earlier pair. On the default route that is
    // Britagem and Termal.
    return {route[1], route[3]};
}

ArenaIndex installed_trick(const BossState& boss) {
    return trick_of(boss.aux_a);
}

ArenaIndex next_module(const GameState& game, const BossState& boss) {
    const auto [a, b] = module_pair(module_route(game), boss.stage);
    // Alternates within the pair. With neither installed, as in the neutral hall, it gives the
    // first.
    return a == installed_trick(boss) ? b : a;
}

const ModuleDef* module_of(const BossDef& def, ArenaIndex trick) {
    const auto it = std::ranges::find(def.modules, trick, &ModuleDef::trick);
    return it != def.modules.end() ? &*it : nullptr;
}

// Rebuilt on each call from the stage, hits_taken and the installed trick, so `cycle` is an index
// into a list that follows those values.
std::vector<std::string> module_move_list(const BossState& boss, const BossDef& def) {
    std::vector<std::string> out;
    const StageDef* s = stage_of(boss, def);
    if (s) {
        std::vector<const std::string*> own;
        for (const std::string& id : s->ciclo) {
            const auto it = def.moves.find(id);
            if (it != def.moves.end() && entry_of_visit(it->second)) own.push_back(&id);
        }
        const size_t j = own.size();
        for (size_t k = 0; k < std::min(j, OWN_MOVES_PER_VISIT); ++k) {
            // hits_taken turns the starting point: with 5 own moves, 3 hits give indexes 3 and 4,
            // and 4 hits give 4 and 0. With no own moves the loop doesn't run, so there is no
            // remainder by zero.
            out.push_back(*own[(boss.hits_taken % j + k) % j]);
        }
    }
    const ModuleDef* module = module_of(def, installed_trick(boss));
    // With no module installed the visit has only the form's own moves and no core entry.
    if (!module || installed_trick(boss) == NO_TRICK) return out;
    // A golpes_modulo of 0 means the module's whole cycle; a larger number than the cycle holds is
    // cut to its size.
    const size_t m = s && s->golpes_modulo != 0 ? s->golpes_modulo : module->cycle_ids.size();
    const size_t n = std::min(m, module->cycle_ids.size());
    out.insert(out.end(), module->cycle_ids.begin(),
               module->cycle_ids.begin() + static_cast<std::ptrdiff_t>(n));
    // The core goes last, so the module's own moves come before it in the visit.
    out.push_back(module->core_id);
    return out;
}

const file::MoveDef* current_module_move(const BossState& boss, const BossDef& def) {
    const std::vector<std::string> list = module_move_list(boss, def);
    // Null tells kovarna_module_move that the visit is over. Otherwise the pointer refers into
    // def.moves and is good only while def lives unchanged.
    if (boss.cycle >= list.size()) return nullptr;
    const auto it = def.moves.find(list[boss.cycle]);
    return it != def.moves.end() ? &it->second : nullptr;
}

std::vector<FixtureCell> module_fixture_cells(ArenaIndex trick) {
    const auto row_of = [](int32_t row, Cell a, Cell b, Cell c) {
        return std::vector<FixtureCell>{{{6, row}, a}, {{7, row}, b}, {{8, row}, c}};
    };
    // Tricks without a row here, NO_TRICK among them, have no fixtures, so installing the neutral
    // hall adds no waiting pieces.
    switch (trick) {
        case ArenaIndex::Paiol:
            return row_of(8, Cell::barrel(), Cell::barrel(), Cell::barrel());
        case ArenaIndex::Cristal:
            return row_of(6, Cell::make(CELL_CRYSTAL, 0), Cell::make(CELL_CRYSTAL, 0),
                          Cell::make(CELL_CRYSTAL, 1));
        case ArenaIndex::Escorada:
            return row_of(6, Cell::prop(), Cell::prop(), Cell::prop());
        default:
            return {};
    }
}

std::vector<CellXY> module_changed_cells(const GameState& game, const BossState& boss,
                                         const BossDef& def, ArenaIndex trick) {
    std::vector<CellXY> out;
    const CampaignLevel* level = on_campaign_level(game) ? game_level_def(game) : nullptr;
    if (!level) return out;
    const Layout* target = &level->layout;
    const ModuleDef* module = module_of(def, trick);
    // Variants count from 1, so variant 2 is variants[1]; 0 or a number the level lacks keeps the
    // base layout.
    if (module && module->variant != 0 &&
        level->variants.size() >= static_cast<size_t>(module->variant)) {
        target = &level->variants[module->variant - 1];
    }
    // This is the layout in force. start_module_swap installs variant 0 before asking, so the
    // comparison runs from the neutral hall.
    const Layout& current = game_map_def(game);
    const std::vector<FixtureCell> fixture = module_fixture_cells(trick);
    const bool every_cell = game.mode == Mode::BattleRoyale;
    // The outermost ring of the grid is left out.
    for (int32_t row = 1; row <= game.height - 2; ++row) {
        for (int32_t col = 1; col <= game.width - 2; ++col) {
            if (boss_body_covers(boss, col, row)) continue;
            const LayoutFeature* t = feature_at(*target, col, row);
            // In battle royale, target ground with a feature is listed even when the current
            // layout already has the same.
            const bool ground = t && t->tag != FeatureTag::None &&
                                (every_cell || ground_differs(*t, feature_at(current, col, row)));
            const bool solid = std::ranges::any_of(
                fixture, [&](const FixtureCell& f) { return f.cell == CellXY{col, row}; });
            if (ground || solid) out.push_back({col, row});
        }
    }
    return out;
}

void start_module_swap(GameState& game, BossState& boss, const BossDef& def, ArenaIndex trick) {
    // Stored before the early returns. A retry must take the trick from aux_f, because the neutral
    // install below resets aux_a and next_module would then give the pair's first module.
    boss.aux_f = static_cast<uint16_t>(trick);
    const bool carried = std::ranges::any_of(
        game.players, [](const PlayerState& p) { return p.alive && p.ground == Ground::Launched; });
    // While a living player is launched, the hall stays as it is and the swap looks again a tick
    // later. aux_c is not raised, so this wait doesn't count as a refusal.
    if (carried) {
        mae_kovarna_pause_for(boss, 1);
        return;
    }
    // Goes before the list of changed cells, which compares against the layout this call puts in
    // force. It runs again on each retry that gets this far.
    install_module(game, boss, NO_TRICK, 0);
    const uint16_t warning = swap_warning(boss, def);
    std::vector<CellXY> changed = module_changed_cells(game, boss, def, trick);
    // Six refusals bring aux_c to 6, so the seventh try goes ahead even if the planner refuses
    // again; without this a crowded hall could hold up the swap for good.
    if (kovarna_plan_move(game, boss, changed, warning) || boss.aux_c >= KOVARNA_SWAP_REFUSALS) {
        boss.aux_c = 0;
        boss.cells = std::move(changed);
        boss.phase = BossPhase{kovarna_phase::Shift, warning, warning};
        game.events.push_back(GameEvent::unit(EventKind::BossAlert));
        push_kovarna_cue(game, KovarnaCue::SwapBegins, kovarna_cue_cell(boss));
        return;
    }
    boss.aux_c = saturating_inc(boss.aux_c);
    mae_kovarna_pause_for(boss, KOVARNA_RETRY_TICKS);
}

void finish_module_swap(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    const ArenaIndex trick = trick_of(boss.aux_f);
    const ModuleDef* module = module_of(def, trick);
    boss.cells.clear();
    // Must precede the first move: the list kovarna_module_move reads depends on the trick this
    // stores in aux_a. A trick without a module record goes in with variant 0.
    install_module(game, boss, trick, module ? module->variant : 0);
    // If aux_f stayed set, the end of the next pause would start the same swap again.
    boss.aux_f = 0;
    boss.aux_c = 0;
    boss.cycle = 0;
    push_kovarna_cue(game, KovarnaCue::ModuleInstalled, kovarna_cue_cell(boss));
    kovarna_module_move(game, boss, def, difficulty);
}

void install_module(GameState& game, BossState& boss, ArenaIndex trick, uint8_t variant) {
    if (static_cast<uint8_t>(trick) > LAST_TRICK) trick = NO_TRICK;
    // Has to run before game.map is replaced, since the cages' landing cells are read from the old
    // trick's state.
    set_down_carried_sticks(game);
    // Has to run before the fixtures go in: they are barrels, crystals and props too, and this
    // would wipe them.
    clear_old_solids(game);
    const CampaignLevel* level = on_campaign_level(game) ? game_level_def(game) : nullptr;
    // A variant the level lacks leaves the layout in force; 0 fits any level.
    if (level && level->variants.size() >= static_cast<size_t>(variant))
        game.layout_variant = variant;
    game.arena = trick;
    game.map = module_trick_state(game, trick);
    boss.aux_a = static_cast<uint16_t>(trick);
    // Restarts the clock start_carts measures laps on, so departures count from this install.
    boss.aux_d = 0;
    // Waiting fixtures and tracked charges belong to the old module; other kinds of piece stay.
    std::erase_if(boss.pieces, [](const BossPiece& p) {
        return piece_is(p, KovarnaPieceKind::TrackedCharge) ||
               piece_is(p, KovarnaPieceKind::Fixture);
    });
    for (const FixtureCell& f : module_fixture_cells(trick)) {
        boss.pieces.push_back(boss_piece_of({f.cell.x, f.cell.y, 0, KovarnaPieceKind::Fixture}));
    }
    // Relies on aux_a set above to find the fixture row. Free cells are filled at once and the
    // rest keep waiting.
    place_fixtures(game, boss);
}

// More than a test: it may write the cell into the grid. True means the piece stays, either
// because it isn't a fixture or because its cell is taken.
bool kovarna_keep_element(GameState& game, const BossPiece& piece,
                          const std::vector<FixtureCell>& fixture,
                          const std::vector<CellXY>& occupied) {
    if (!piece_is(piece, KovarnaPieceKind::Fixture)) return true;
    const CellXY at{piece.a, piece.b};
    const auto f = std::ranges::find(fixture, at, &FixtureCell::cell);
    // A piece outside the installed trick's row is dropped unplaced.
    if (f == fixture.end()) return false;
    if (std::ranges::find(occupied, at) != occupied.end()) return true;
    if (entity_at_cell(game, at.x, at.y)) return true;
    if (game.in_grid(at.x, at.y) && is_open_ground(game.cell_at(at.x, at.y))) {
        game.cells[cell_index(at.x, at.y, game.width)] = f->value;
    }
    // The piece leaves the list here in both cases: placed on open ground, or given up because the
    // cell holds something else.
    return false;
}

void place_fixtures(GameState& game, BossState& boss) {
    const std::vector<FixtureCell> fixture = module_fixture_cells(installed_trick(boss));
    std::vector<CellXY> occupied;
    for (const PlayerState& p : game.players) {
        // Only living players hold a fixture back. Positions are in units, so they are turned into
        // cells to compare.
        if (p.alive) occupied.push_back({cell_of(p.x), cell_of(p.y)});
    }
    // Survivors go into a new list in their old order, and it replaces boss.pieces only after the
    // loop, so the list isn't changed while it is being read.
    std::vector<BossPiece> kept;
    kept.reserve(boss.pieces.size());
    for (const BossPiece& p : boss.pieces) {
        if (kovarna_keep_element(game, p, fixture, occupied)) kept.push_back(p);
    }
    boss.pieces = std::move(kept);
}

}  // namespace dunavrel_core
