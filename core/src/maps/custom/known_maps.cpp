// The program's table of custom maps.
#include "core/src/maps/custom/known_maps.hpp"

namespace dunavrel_core {

CustomMapSet& known_custom_maps() {
    // Never destroyed, so the pointers it gave outlive every other static.
    static auto* maps = new CustomMapSet;
    return *maps;
}

const CustomMap* find_custom_map(const MapId& id) {
    return known_custom_maps().find(id);
}

std::shared_ptr<const CustomMap> shared_custom_map(const MapId& id) {
    return known_custom_maps().share(id);
}

const CustomMap& register_custom_map(CustomMap map) {
    return known_custom_maps().add(std::move(map));
}

void attach_known_custom_map(GameState& game) {
    attach_custom_map(game, known_custom_maps());
}

}  // namespace dunavrel_core
