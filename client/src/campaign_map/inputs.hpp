// What the campaign map reads and writes of other modules, in one place: the game assets, the
// image store, the campaign texts, the campaign session and the campaign menu's node-panel seam.
#pragma once

#include <memory>
#include <string_view>

#include "client/src/assets/assets.hpp"
#include "client/src/campaign/campaign.hpp"
#include "client/src/campaign_map/campaign_map.hpp"
#include "client/src/campaign_menu/campaign_menu.hpp"
#include "client/src/common/common.hpp"
#include "client/src/texts/texts.hpp"
#include "client/src/ui_kit/ui_kit.hpp"
#include "core/src/campaign/catalog.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::campaign_map::inputs {

inline std::shared_ptr<spdlog::logger> log() {
    return dunavrel_engine::logger("dunavrel_client::campaign_map");
}

inline std::string_view text(uint8_t lang, uint8_t index) {
    return campaign::campaign_text(lang, index);
}

inline std::string_view golden_heart_name(uint8_t lang) {
    return texts::golden_heart_name(static_cast<texts::Language>(lang));
}

// The campaign map of the catalogue, or none when the campaign data failed to load.
inline const dunavrel_core::MineMap* campaign_map_of_catalog() {
    const auto& catalog = dunavrel_core::campaign_catalog();
    return catalog.map ? &*catalog.map : nullptr;
}

inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

// The image store the thumbnails go to; none in a windowless app without the renderer.
inline dunavrel_engine::Mut<dunavrel_engine::render::Assets<dunavrel_engine::render::Image>>
image_store(dunavrel_engine::World& world) {
    return world
        .get_resource_mut<dunavrel_engine::render::Assets<dunavrel_engine::render::Image>>();
}

// Fills the campaign menu's node panel with `build`.
inline void install_node_panel(dunavrel_engine::App& app,
                               void (*build)(dunavrel_engine::World&,
                                             dunavrel_engine::ChildCommands&,
                                             const campaign_menu::NodePanelRequest&)) {
    app.insert_resource(campaign_menu::MapThumbnails{build});
}

}  // namespace dunavrel_client::campaign_map::inputs
