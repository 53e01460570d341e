// The custom-map registry: a locked, append-only table keyed by map identity.
#include "core/src/maps/custom_registry.hpp"

#include <map>
#include <memory>
#include <mutex>

namespace dunavrel_core {

namespace {

// Keeps compiled maps in one function-local static table and hands out pointers and references to
// heap records that this code never replaces or erases. Lookup and registration take the same lock
// for the table only; the records are const, so callers read them after the lock is gone.
struct Registry {
    std::mutex lock;
    std::map<MapId, std::unique_ptr<const CustomMap>> maps;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

const CustomMap* find_custom_map(const MapId& id) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    const auto it = r.maps.find(id);
    return it == r.maps.end() ? nullptr : it->second.get();
}

const CustomMap& register_custom_map(CustomMap map) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    const MapId id = map.id;
    // A known id finds its filled slot, so the new map is dropped and the first record comes back.
    auto [it, inserted] = r.maps.try_emplace(id, nullptr);
    if (inserted) it->second = std::make_unique<const CustomMap>(std::move(map));
    return *it->second;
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
    // Arena maps end up here: three modes, or four when gold_rush is set.
    std::vector<Mode> modes = {Mode::Classic, Mode::Deathmatch, Mode::Paint};
    if (map.gold_rush) modes.push_back(Mode::GoldRush);
    return modes;
}

}  // namespace dunavrel_core
