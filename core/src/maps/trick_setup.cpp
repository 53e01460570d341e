// Setting up the trick states from the game's layout.
#include "core/src/maps/trick_setup.hpp"

#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Builds the starting state of an arena's trick. new_trick_state picks the state type, and only
// trolleys and cage lifts are filled from the game's layout, so the map must be settled before the
// call. Both scan the cells row by row, which fixes the order of what they produce.
constexpr uint8_t TRACK_RIGHT_BIT = 8;

TrolleysState trolleys(const GameState& game) {
    TrolleysState state;
    // Boss levels get no trolleys, even when their layout has stations.
    if (const auto* level = std::get_if<LevelState>(&game.mode_state); level && level->boss) {
        return state;
    }
    const Layout& layout = game_map_def(game);
    for (int32_t y = 0; y < layout.height; ++y) {
        for (int32_t x = 0; x < layout.width; ++x) {
            const auto i = cell_index(x, y, layout.width);
            if (layout.cells[i].kind != LayoutKind::Station) continue;
            const LayoutFeature f = layout.features[i];
            Trolley t;
            t.x = cell_centre(x);
            t.y = cell_centre(y);
            t.countdown = STATION_TICKS;
            const bool rail_right = f.tag == FeatureTag::Track && (f.a & TRACK_RIGHT_BIT) != 0;
            if (rail_right && mode_traits(game.mode).layout_features) {
                // With height 11, rows 0 to 4 start to the right and rows 5 to 10 to the left. The
                // middle row belongs to the second half.
                t.dir = y < layout.height / 2 ? Direction::Right : Direction::Left;
            } else {
                // Stations without a rail to the right, or in modes that ignore layout features,
                // start vertically. With width 13, columns 0 to 5 go up and 6 to 12 go down.
                t.dir = x >= layout.width / 2 ? Direction::Down : Direction::Up;
            }
            state.trolleys.push_back(t);
        }
    }
    return state;
}

CagesState cages(const GameState& game) {
    CagesState state;
    const Layout& layout = game_map_def(game);
    // The counter is wider than a byte so that it can reach 256 and end the loop after group 255.
    for (uint32_t group = 0; group < 256; ++group) {
        std::vector<CellXY> ends;
        for (int32_t y = 0; y < layout.height; ++y) {
            for (int32_t x = 0; x < layout.width; ++x) {
                const LayoutCell c = layout.cells[cell_index(x, y, layout.width)];
                if (c.kind == LayoutKind::Cage && c.param == group) ends.push_back({x, y});
            }
        }
        // The first group without exactly two cages ends the list.
        if (ends.size() != 2) break;
        CageLift lift;
        // The scan order makes the first end the one in the lower-numbered row or, within one row,
        // the lower column.
        lift.ends = {ends[0], ends[1]};
        state.lifts.push_back(lift);
    }
    return state;
}

}  // namespace

TrickState new_trick_state(const GameState& game, ArenaIndex trick) {
    switch (trick) {
        case ArenaIndex::Britagem:
            return BeltsState{};
        case ArenaIndex::Escorada:
            return PropsState{};
        case ArenaIndex::Ramal:
            return trolleys(game);
        case ArenaIndex::Gaiolas:
            return cages(game);
        case ArenaIndex::Termal:
            return VentsState{};
        case ArenaIndex::Alagada:
            return WaterState{};
        default:
            return NoTrick{};
    }
}

}  // namespace dunavrel_core
