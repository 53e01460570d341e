// The custom-map registry: an append-only table behind a reader-writer lock, and the
// per-thread slots that spare most lookups the lock.
#include "core/src/maps/custom/registry.hpp"

#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace dunavrel_core {

namespace {

struct MapIdHash {
    size_t operator()(const MapId& id) const {
        // The bytes are a digest already; any eight of them spread well.
        uint64_t h = 0;
        std::memcpy(&h, id.bytes.data(), sizeof h);
        return static_cast<size_t>(h);
    }
};

struct Registry {
    std::shared_mutex lock;
    std::unordered_map<MapId, std::unique_ptr<const CustomMap>, MapIdHash> maps;
};

Registry& registry() {
    static Registry r;
    return r;
}

thread_local const CustomMap* pending_map = nullptr;
thread_local const CustomMap* last_hit = nullptr;

}  // namespace

const CustomMap* find_custom_map(const MapId& id) {
    if (pending_map && pending_map->id == id) return pending_map;
    if (last_hit && last_hit->id == id) return last_hit;
    Registry& r = registry();
    const CustomMap* found = nullptr;
    {
        std::shared_lock guard(r.lock);
        const auto it = r.maps.find(id);
        if (it != r.maps.end()) found = it->second.get();
    }
    if (found) last_hit = found;
    return found;
}

const CustomMap& register_custom_map(CustomMap map) {
    Registry& r = registry();
    const CustomMap* stored = nullptr;
    {
        std::shared_lock guard(r.lock);
        const auto it = r.maps.find(map.id);
        if (it != r.maps.end()) stored = it->second.get();
    }
    if (stored) {
        // Never compared or printed under the lock.
        if (!(stored->doc == map.doc)) {
            std::fprintf(stderr, "aviso: dois corpos diferentes com a chave %s; fica o primeiro\n",
                         custom_map_id_hex(map.id).c_str());
        }
        return *stored;
    }
    auto owned = std::make_unique<const CustomMap>(std::move(map));
    std::unique_lock guard(r.lock);
    // Another thread may have stored the id since the first look.
    auto [it, inserted] = r.maps.try_emplace(owned->id, nullptr);
    if (inserted) it->second = std::move(owned);
    return *it->second;
}

PendingCustomMap::PendingCustomMap(const CustomMap* map) : previous_(pending_map) {
    pending_map = map;
}

PendingCustomMap::~PendingCustomMap() {
    pending_map = previous_;
}

const CustomMap* pending_custom_map() {
    return pending_map;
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
    if (map.gold_rush) modes.push_back(Mode::GoldRush);
    return modes;
}

}  // namespace dunavrel_core
