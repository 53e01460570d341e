// The campaign world map behind the run page: the mine as far as the run has opened it, streamed
// in chunks of 4 x 4 cells around the view, with a marker and a name plate for every open node;
// the level pictures of the campaign menu and the panel of the selected node.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_layout/campaign_layout.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/campaign/level.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/entity.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}

namespace dunavrel_client::campaign_map {

// ---- The map scene -----------------------------------------------------------------------------

using campaign_layout::CampaignLayout;
using campaign_layout::GridPoint;
using campaign_layout::PieceKind;

// The light of a node marker.
struct NodeLight {
    float radius = 0.0f;
    float intensity = 0.0f;
    std::array<float, 3> color{};
    friend bool operator==(const NodeLight&, const NodeLight&) = default;
};
// How a node piece shows: its plate's label and requirement icons, its marker and light.
struct NodeLook {
    std::string label;
    std::vector<uint64_t> requirement_icons;  // one per required depth
    std::optional<NodeLight> light;
    uint64_t sprite = 0;  // the marker's first frame
    uint64_t frames = 1;  // consecutive frames from `sprite`
    bool open = false;
    std::array<bool, 3> medals{};  // cleared, target, sample
    friend bool operator==(const NodeLook&, const NodeLook&) = default;
};
// A depth sign's name and whether an entry of its depth is open.
struct SignLook {
    std::string name;
    bool lit = false;
    friend bool operator==(const SignLook&, const SignLook&) = default;
};
struct NodeCell {
    std::string node_id;
    GridPoint cell;
    bool is_boss = false;
    friend bool operator==(const NodeCell&, const NodeCell&) = default;
};

// A piece of the layout: its list and its place in it.
struct ChunkEntry {
    PieceKind kind = PieceKind::Ground;
    uint64_t index = 0;
    friend bool operator==(const ChunkEntry&, const ChunkEntry&) = default;
};
using ChunkIndex =
    std::unordered_map<GridPoint, std::vector<ChunkEntry>, campaign_layout::GridPointHash>;
using LoadedChunks = std::unordered_map<GridPoint, std::vector<dunavrel_engine::Entity>,
                                        campaign_layout::GridPointHash>;
// Chunks, all four bounds inclusive.
struct ChunkRect {
    int32_t min_x = 0;
    int32_t min_y = 0;
    int32_t max_x = 0;
    int32_t max_y = 0;
    friend bool operator==(const ChunkRect&, const ChunkRect&) = default;
};

// A resource: the whole state of the map scene. `built` says the rest belongs to this opening
// of the map page.
struct MapScene {
    bool built = false;
    CampaignLayout layout;
    std::vector<NodeLook> node_looks;  // by node piece
    std::vector<SignLook> sign_looks;  // by sign piece
    std::vector<NodeCell> node_cells;  // by node piece
    ChunkIndex chunk_index;
    std::optional<dunavrel_engine::Entity> ui_root;
    std::array<float, 4> bounds{};  // left, bottom, right, top, world pixels (y up)
    LoadedChunks loaded_chunks;
    std::optional<ChunkRect> last_chunk_rect;
    std::array<float, 2> miner_pos{};  // world pixels, y up
    std::string miner_node;
    std::deque<GridPoint> miner_path;
    float miner_speed = 110.0f;  // world pixels a second
    bool miner_walking = false;
    uint8_t miner_facing = 1;  // 0 up, 1 down, 2 left, 3 right
    std::array<float, 2> camera_focus{};
    std::array<float, 2> pan{};
    std::string focus_key;  // the menu's selection the map last saw
    std::optional<uint64_t> drag_touch;
    float drag_distance = 0.0f;  // logical pixels
    bool mouse_held = false;
    bool dragging = false;
};

// Markers: the fixed entities of a build, and every entity spawned for a chunk.
struct Piece {};
struct ChunkPiece {};
// The crew on the map, slot 0-3, and their shadows.
struct Miner {
    uint8_t slot = 0;
    std::array<float, 2> offset{};
};
struct MinerShadow {
    uint8_t slot = 0;
};
// What a miner wears over its body, as the arena dresses its miners: the back piece, the
// overalls in its slot's colour, the face and the hat; children of the miner.
enum class MinerLayerKind : uint8_t { Back, Outfit, Face, Hat };
struct MinerLayer {
    uint8_t slot = 0;
    MinerLayerKind kind = MinerLayerKind::Outfit;
};
struct Lamp {
    std::array<float, 3> color{};
    bool lit = false;
};
struct PortalLight {
    float radius = 0.0f;
    float intensity = 0.0f;
    std::array<float, 3> color{};
};
// A sprite stepping through `frames` atlas pictures from `first`.
struct Anim {
    uint64_t first = 0;
    uint64_t frames = 1;
    float fps = 0.0f;
};
// A name plate and the world point it hangs from.
struct Plate {
    std::array<float, 2> anchor{};
};
struct PlateBack {
    std::string node_id;
};
struct SignLabel {
    std::array<float, 2> anchor{};
};
struct Cursor {};
struct FarBat {
    float phase = 0.0f;
};

// The chunk holding a cell: both coordinates divided by 4, rounded down.
[[nodiscard]] GridPoint chunk_of(GridPoint cell);
// The chunks around a view of `size` world pixels whose top-left corner is `corner` (y up),
// one chunk of margin on every side.
[[nodiscard]] ChunkRect chunk_rect_of_view(std::array<uint32_t, 2> size,
                                           std::array<float, 2> corner);
// The cell the start flag stands in: two right of and one above the start node's cell, unless a
// wall of the layout stands there and would hide it; then the tunnel cell around the start
// nearest that place (the place itself when there is none).
[[nodiscard]] GridPoint start_flag_cell(const CampaignLayout& layout, GridPoint start);
// Every layout piece by its chunk, list by list in the order of `PieceKind`.
[[nodiscard]] ChunkIndex index_chunks(const CampaignLayout& layout);

// The chain of eight, in Update while the campaign map state lasts, before the camera's follow:
// the scene build, the crew's walk, the pointer, the camera, the chunks, the lights, the plates
// and the sprite animation.
void spawn_campaign_map_scene(dunavrel_engine::SystemCtx& ctx);
void walk_campaign_miner(dunavrel_engine::SystemCtx& ctx);
void track_campaign_map_pointer(dunavrel_engine::SystemCtx& ctx);
void follow_campaign_map_camera(dunavrel_engine::SystemCtx& ctx);
void update_campaign_map(dunavrel_engine::SystemCtx& ctx);
void update_campaign_map_lights(dunavrel_engine::SystemCtx& ctx);
void update_campaign_map_plates(dunavrel_engine::SystemCtx& ctx);
void animate_campaign_map_sprites(dunavrel_engine::SystemCtx& ctx);
// On leaving the campaign map state: the next visit builds the scene anew, the view back at
// its origin.
void reset_campaign_map_scene(dunavrel_engine::SystemCtx& ctx);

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

// Inserts `MapScene` and `Thumbs`, registers the chain and the reset, and fills the campaign
// menu's node panel.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::campaign_map
