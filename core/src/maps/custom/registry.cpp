// The owned table of custom maps, and the custom map a state plays.
#include "core/src/maps/custom/registry.hpp"

#include <cstdio>

#include "core/src/state/level_state.hpp"

namespace dunavrel_core {

// The pointer is only borrowed from the table; share() gives a handle that keeps the map alive
// even after the table is gone.
const CustomMap* CustomMapSet::find(const MapId& id) const {
    const auto it = maps_.find(id);
    return it != maps_.end() ? it->second.get() : nullptr;
}

std::shared_ptr<const CustomMap> CustomMapSet::share(const MapId& id) const {
    const auto it = maps_.find(id);
    return it != maps_.end() ? it->second : nullptr;
}

const CustomMap& CustomMapSet::add(CustomMap map) {
    if (const CustomMap* stored = find(map.id)) {
        // Adding an equal document again is silent. The warning is only for two different
        // documents under one identity.
        if (!(stored->doc == map.doc)) {
            std::fprintf(stderr, "aviso: dois corpos diferentes com a chave %s; fica o primeiro\n",
                         custom_map_id_hex(map.id).c_str());
        }
        return *stored;
    }
    // The identity is copied out first because `map` is moved from in the same call that needs the
    // key, and the order in which arguments are evaluated is not fixed.
    const MapId id = map.id;
    auto [it, inserted] = maps_.emplace(id, std::make_shared<const CustomMap>(std::move(map)));
    return *it->second;
}

std::shared_ptr<const CustomMap> borrowed_custom_map(const CustomMap& map) {
    // The aliasing form with no owner: the pointer is held, nothing is counted or freed.
    return std::shared_ptr<const CustomMap>(std::shared_ptr<const void>(), &map);
}

std::optional<MapId> custom_map_id_of(const GameState& game) {
    // A level state decides alone: in a level that is not custom the answer is none, even if
    // map_choice still names a custom map.
    if (const auto* level = std::get_if<LevelState>(&game.mode_state)) {
        if (level->is_custom_level) return level->custom_map_id;
        return std::nullopt;
    }
    if (game.map_choice.tag == MapChoiceTag::Custom) return game.map_choice.custom;
    return std::nullopt;
}

void attach_custom_map(GameState& game, const CustomMapSet& maps) {
    const std::optional<MapId> id = custom_map_id_of(game);
    // The handle is replaced on every call, so an earlier map does not linger when the state plays
    // none. The state becomes a co-owner of the map it gets.
    game.custom_map = id ? maps.share(*id) : nullptr;
}

std::vector<Mode> custom_map_modes(const CustomMap& map) {
    switch (map.kind) {
        case CustomMapKind::Desafio:
            return {map.desafio_mode};
        case CustomMapKind::Br:
            return {Mode::BattleRoyale};
        case CustomMapKind::Arena:
            break;
    }
    std::vector<Mode> modes = {Mode::Classic, Mode::Deathmatch, Mode::Paint};
    // Gold rush is offered only to arena maps flagged for it, and it comes after the three modes
    // that every arena map has.
    if (map.gold_rush) modes.push_back(Mode::GoldRush);
    return modes;
}

}  // namespace dunavrel_core
