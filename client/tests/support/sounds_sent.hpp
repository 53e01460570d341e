// The sounds a test world sent in this frame and the one before, oldest first.
#pragma once

#include <cstdint>
#include <vector>

#include "client/src/match/audio/audio.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::testing {

inline std::vector<audio::Sfx> sounds_sent(const dunavrel_engine::World& world) {
    std::vector<audio::Sfx> out;
    const auto* store = world.message_store<audio::PlaySfx>();
    if (store == nullptr) return out;
    for (uint64_t i = store->oldest(); i < store->count(); ++i) out.push_back(store->at(i).sound);
    return out;
}

}  // namespace dunavrel_client::testing
