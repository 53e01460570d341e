// What every map entity is made with: the despawn-on-exit of the campaign map state and the
// world sprites that stand on their foot.
#pragma once

#include <cstdint>

#include "client/src/campaign/campaign_map/inputs.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::campaign_map {

inline dunavrel_engine::DespawnOnExit<common::AppState> in_campaign() {
    return {common::AppState::CampaignMap};
}

// An atlas sprite anchored at its bottom centre.
inline dunavrel_engine::render::Sprite standing(const assets::GameAssets& pictures,
                                                uint64_t index) {
    dunavrel_engine::render::Sprite s = assets::atlas_sprite(pictures, index);
    s.anchor = dunavrel_engine::render::anchor::BOTTOM_CENTER;
    return s;
}

}  // namespace dunavrel_client::campaign_map
