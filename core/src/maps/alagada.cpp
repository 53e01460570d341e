// "alagada": a stick coming to rest in water is soaked once: a longer fuse, a weaker blast.
#include <algorithm>

#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

bool alagada_water_at(const GameState& game, int32_t x, int32_t y) {
    const auto feature = map_cell_at(game, x, y);
    return feature && feature->tag == FeatureTag::Water;
}

}  // namespace

void soak_stick(GameState& game, size_t index) {
    auto* water = trick_slot<WaterState>(game);
    if (!water || !mode_traits(game.mode).layout_features) return;
    Dynamite& d = game.dynamite[index];
    const CellXY c{cell_of(d.x), cell_of(d.y)};
    if (!alagada_water_at(game, c.x, c.y)) return;
    // Ids whose stick is gone are dropped first, so the list never outgrows the sticks in play. A
    // stick still listed was soaked before and leaves below with its fuse and power unchanged.
    std::erase_if(water->soaked, [&](int32_t id) { return !find_dynamite(game, id); });
    if (std::find(water->soaked.begin(), water->soaked.end(), d.id) != water->soaked.end()) return;
    water->soaked.push_back(d.id);
    if (d.remote == 0) {
        // Half the fuse is added, rounded down: 45 becomes 45 + 22 = 67. A stick with a nonzero
        // `remote` skips this but still loses power.
        d.fuse = saturating_cast<uint16_t>(d.fuse + d.fuse / 2u);
    }
    // Power 3 becomes 2 and power 1 stays 1, so soaking never brings the blast down to zero.
    d.power = d.power > 1 ? static_cast<uint8_t>(d.power - 1) : 1;
    game.events.push_back(GameEvent::at(EventKind::BombWetted, c.x, c.y));
}

bool water_stops_slide(const GameState& game, const Dynamite& d) {
    return mode_traits(game.mode).layout_features &&
           alagada_water_at(game, cell_of(d.x), cell_of(d.y));
}

}  // namespace dunavrel_core
