// The campaign world map as plain data: the tunnels, walls, shades, lamps, junctions, depth
// signs and node markers of the mine as far as a run has opened it, on a grid of 16-pixel cells
// (rows growing downward), computed from the campaign map and the run alone.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/files/campaign_map.hpp"

namespace dunavrel_client::campaign_layout {

// A cell of the map: column x, row y; ordered column first.
using GridPoint = dunavrel_core::CellXY;

struct GridPointHash {
    std::size_t operator()(const GridPoint& p) const noexcept {
        return std::hash<uint64_t>{}((uint64_t{static_cast<uint32_t>(p.x)} << 32) |
                                     static_cast<uint32_t>(p.y));
    }
};
using GridSet = std::unordered_set<GridPoint, GridPointHash>;

// Adds (x, y) to the set when it is not there.
void insert_grid_point(GridSet& set, int32_t x, int32_t y);

// The cell hash that picks floor and wall variants: the two coordinates spread over 32 bits,
// folded once.
[[nodiscard]] uint32_t cell_hash(int32_t x, int32_t y);

// A region is a trick kind 0-8; the first depth has none.
inline constexpr uint8_t NO_REGION = 255;
inline constexpr std::size_t REGIONS = 9;

// The numbering of the piece lists.
enum class PieceKind : uint8_t {
    Ground = 0,
    Shade = 1,
    Wall = 2,
    Lamp = 3,
    Junction = 4,
    Sign = 5,
    NodeMarker = 6,
};

struct GroundPiece {
    std::optional<uint64_t> overlay;  // the tunnel's shape over a region's floor
    GridPoint cell;
    uint64_t sprite = 0;
    friend bool operator==(const GroundPiece&, const GroundPiece&) = default;
};
struct SpritePiece {
    GridPoint cell;
    uint64_t sprite = 0;
    friend bool operator==(const SpritePiece&, const SpritePiece&) = default;
};
struct LampPiece {
    GridPoint cell;  // the wall cell holding the lamp
    uint64_t sprite = 0;
    std::array<float, 3> color{};
    bool lit = false;
    friend bool operator==(const LampPiece&, const LampPiece&) = default;
};
struct NodePiece {
    std::string node_id;
    GridPoint cell;
    bool is_boss = false;
    uint8_t region = NO_REGION;
    friend bool operator==(const NodePiece&, const NodePiece&) = default;
};
struct SignPiece {
    std::string depth_id;
    GridPoint cell;
    uint8_t region = NO_REGION;
    friend bool operator==(const SignPiece&, const SignPiece&) = default;
};
struct JunctionPiece {
    GridPoint cell;
    uint8_t variant = 0;  // 0 a fork downward, 1 a fork to the right
    friend bool operator==(const JunctionPiece&, const JunctionPiece&) = default;
};
// Over tunnel and wall cells; the start values stand while there is none.
struct CellBounds {
    int32_t min_x = INT32_MAX;
    int32_t min_y = INT32_MAX;
    int32_t max_x = INT32_MIN;
    int32_t max_y = INT32_MIN;
    friend bool operator==(const CellBounds&, const CellBounds&) = default;
};

// Every list in a fixed order: ground, shades, lamps and junctions by row then column of their
// tunnel cell, walls by column then row, nodes and signs in file order.
struct CampaignLayout {
    std::vector<GroundPiece> ground;
    std::vector<SpritePiece> walls;
    std::vector<SpritePiece> shades;
    std::vector<LampPiece> lamps;
    std::vector<NodePiece> nodes;
    std::vector<SignPiece> signs;
    std::vector<JunctionPiece> junctions;
    GridSet path_cells;  // every tunnel cell
    CellBounds cell_bounds;
};

// The crew's route from `start` to `goal` over `path_cells`, breadth first through the four
// neighbours right, left, down, up (that order breaks ties between shortest routes): the cells
// after `start` up to `goal`, front first. Empty when start is goal or no route joins them. The
// start need not be a path cell.
[[nodiscard]] std::deque<GridPoint> find_map_path(const GridSet& path_cells, GridPoint start,
                                                  GridPoint goal);

// The mine as far as the run has opened it.
[[nodiscard]] CampaignLayout build_campaign_layout(const dunavrel_core::MineMap& map,
                                                   const dunavrel_core::CampaignRun& run);

// The region of a depth: the trick kind of its `regiao`; none without one or without the depth.
[[nodiscard]] uint8_t region_of(const dunavrel_core::MineMap& map, std::string_view depth_id);

// What a region's block of sixteen pictures holds and the colour its lamps shine in.
struct RegionLook {
    uint64_t lamp = 0;
    std::array<float, 3> lamp_color{};
};
[[nodiscard]] RegionLook region_look(uint8_t region);
// The first picture of a region's block (walls, floors, lamp, then four node markers).
[[nodiscard]] uint64_t region_block(uint8_t region);

}  // namespace dunavrel_client::campaign_layout
