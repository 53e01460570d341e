// The campaign map: the level pictures of the campaign menu and the panel of the selected node.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "client/src/campaign/campaign.hpp"
#include "client/src/campaign_menu/campaign_menu.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/campaign/level.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}

namespace dunavrel_client::campaign_map {

// ---- Thumbnails and the node panel -------------------------------------------------------------

// A resource: the picture of every level shown so far, by level id. Entries are never removed,
// so a level is pictured once per run of the program.
struct Thumbs {
    std::map<std::string, dunavrel_engine::render::Handle<dunavrel_engine::render::Image>,
             std::less<>>
        by_level;
};

// Pixels of a thumbnail per cell along each side.
inline constexpr uint32_t THUMB_CELL_PX = 3;

// The colour of the cells no layout kind or game cell names, and of a level that cannot be
// pictured (its size disagrees with its cells).
inline constexpr std::array<uint8_t, 3> THUMB_FLOOR = {58, 46, 52};
inline constexpr std::array<uint8_t, 3> THUMB_BROKEN = {16, 12, 18};

// The level's picture, 3 pixels per cell, sRGB, nearest-sampled: the cell colours of the
// level's grid for one player (enemies first, then spawns, exits, switches and doors, then
// walls and crates, then the other layout kinds, else the floor). A level whose size disagrees
// with its cells gives a dark picture of its size (at least one cell) and logs why.
[[nodiscard]] dunavrel_engine::render::Image level_thumbnail_image(
    const dunavrel_core::CampaignLevel& level);

// The level's picture from the cache, made and added to `images` on the first call for its id.
dunavrel_engine::render::Handle<dunavrel_engine::render::Image> level_thumbnail(
    const dunavrel_core::CampaignLevel& level, Thumbs& thumbs,
    dunavrel_engine::render::Assets<dunavrel_engine::render::Image>& images);

// What the node panel is built from.
struct NodePanelInputs {
    const dunavrel_core::CampaignLevel* level = nullptr;  // none: no thumbnail, no title
    Thumbs* thumbs = nullptr;
    dunavrel_engine::render::Assets<dunavrel_engine::render::Image>* images = nullptr;
    const assets::GameAssets* assets = nullptr;
    bool node_open = false;
    uint8_t language = 1;
    const campaign::Campaign* campaign = nullptr;
    const campaign_menu::MenuView* menu_view = nullptr;
    bool online = false;
    const dunavrel_core::CampaignRun* run = nullptr;
    const dunavrel_core::MineMap* map = nullptr;
    const dunavrel_core::Node* node = nullptr;
    dunavrel_core::Medals medals;
    bool touch = false;  // the large-text flag
};

// The selected node's panel under `parent` (a row): the thumbnail in its frame, then a column
// of the level's name, its objective, what keeps it closed, the true exit's Samples, the
// medals and one status line; or, with the Boss Rush focused outside a co-op, how the rush
// unlocks and its best record.
void spawn_campaign_node_panel(dunavrel_engine::ChildCommands& parent, const NodePanelInputs& in);

// The node panel's words that are numbers: "M:SS" of a target time in seconds, and a Boss
// Rush record's time of ticks ("M:SS" below an hour, then "H:MM:SS").
[[nodiscard]] std::string target_time_text(uint16_t secs);
[[nodiscard]] std::string rush_time_text(uint64_t ticks);
// Whether the panel says the mine ends here: the node is cleared, fights a boss, and no exit
// leads to a node that is open or has a level.
[[nodiscard]] bool mine_ends_at(const dunavrel_core::CampaignRun& run,
                                const dunavrel_core::MineMap& map, const dunavrel_core::Node& node);

// Inserts `Thumbs` and fills the campaign menu's node panel.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::campaign_map
