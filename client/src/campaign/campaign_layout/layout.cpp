// The mine's layout from the campaign map and a run: tunnels between the open nodes, their
// themed floors, walls, shades and lamps, the forks, the depth signs and the node pieces.
#include <algorithm>
#include <map>

#include "client/src/campaign/campaign_layout/campaign_layout.hpp"
#include "client/src/campaign/campaign_layout/inputs.hpp"

namespace dunavrel_client::campaign_layout {
namespace {

namespace core = dunavrel_core;

constexpr uint32_t HASH_X = 73856093u, HASH_Y = 19349663u;
// Within a region's block: four walls, two floors, the lamp, then four node markers from 12.
constexpr uint64_t BLOCK_STRIDE = 16, BLOCK_FLOORS = 4, BLOCK_LAMP = 6;
// Wall variant by the cell hash mod 10: the plain wall in seven cases of ten.
constexpr std::array<uint64_t, 10> WALL_VARIANTS = {0, 0, 0, 0, 0, 1, 2, 3, 0, 0};
constexpr int32_t SIGN_SIDE = 3;

// The joins of a tunnel cell with its four neighbours.
enum Join : uint8_t { LEFT = 1, RIGHT = 2, UP = 4, DOWN = 8 };

// The rail piece of the old mine's tunnels by the cell's joins: 0 up and down, 1 across, then
// the corners left + down, left + up, right + down, right + up.
uint64_t rail_piece(uint8_t joins) {
    const bool l = joins & LEFT, r = joins & RIGHT, u = joins & UP, d = joins & DOWN;
    if (u && d) return 0;
    if (u || d) {
        if (l && r) return 1;
        if (l) return d ? 2 : 3;
        if (r) return d ? 4 : 5;
        return 0;
    }
    return 1;
}

// The overlay of a themed tunnel cell: 0 across, 1 up and down, then right + up, left + up,
// right + down, left + down.
uint64_t overlay_piece(uint8_t joins) {
    const bool l = joins & LEFT, r = joins & RIGHT, u = joins & UP, d = joins & DOWN;
    if (l && r) return 0;
    if (!l && !r) return 1;
    if (u == d) return u ? 1 : 0;
    if (u) return r ? 2 : 3;
    return r ? 4 : 5;
}

struct RowFirst {
    bool operator()(const GridPoint& a, const GridPoint& b) const {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    }
};

struct OpenNode {
    const core::Node* node = nullptr;
    std::size_t depth_rank = 0;  // place of its depth in the file; past the end without one
    uint8_t region = NO_REGION;
};

std::size_t depth_rank(const core::MineMap& map, std::string_view depth_id) {
    for (std::size_t i = 0; i < map.profundidade.size(); ++i)
        if (map.profundidade[i].id == depth_id) return i;
    return map.profundidade.size();
}

// The open node nearest the cell: fewest steps, then the earlier depth, then file order.
const OpenNode& owner_of(const std::vector<OpenNode>& open, GridPoint c) {
    const OpenNode* best = &open.front();
    int64_t best_d = INT64_MAX;
    for (const OpenNode& n : open) {
        const int64_t d =
            std::abs(int64_t{n.node->em.x} - c.x) + std::abs(int64_t{n.node->em.y} - c.y);
        if (d < best_d || (d == best_d && n.depth_rank < best->depth_rank)) {
            best = &n;
            best_d = d;
        }
    }
    return *best;
}

bool has(const GridSet& set, int32_t x, int32_t y) {
    return set.contains(GridPoint{x, y});
}

void widen(CellBounds& b, GridPoint c) {
    b.min_x = std::min(b.min_x, c.x);
    b.min_y = std::min(b.min_y, c.y);
    b.max_x = std::max(b.max_x, c.x);
    b.max_y = std::max(b.max_y, c.y);
}

// The sign beside a branch depth's entry node, when every node leading to it is open and of
// another depth: three cells to the side from which its tunnel arrives, a row up.
std::optional<SignPiece> sign_of(const core::MineMap& map, const core::CampaignRun& run,
                                 const core::Node& n) {
    const core::Depth* depth = core::depth_by_id(map, n.profundidade);
    if (depth == nullptr || !core::is_branch_depth(*depth)) return std::nullopt;
    const std::vector<core::Predecessor> before = core::nodes_leading_to(map, n.id);
    if (before.empty()) return std::nullopt;
    for (const core::Predecessor& p : before)
        if (p.node->profundidade == n.profundidade ||
            !core::node_record_is_open(*core::program_campaign(), run, map, *p.node))
            return std::nullopt;
    const std::vector<GridPoint> link = core::map_link_path(before.front().node->em, n.em);
    // Three cells from the end, where the tunnel turns toward the node; a shorter link reads
    // its first cell.
    const GridPoint c = link.size() >= 3 ? link[link.size() - 3] : link.front();
    const int32_t side = c.x >= n.em.x ? SIGN_SIDE : -SIGN_SIDE;
    return SignPiece{depth->id, GridPoint{n.em.x + side, n.em.y - 1}, region_of(map, depth->id)};
}

}  // namespace

void insert_grid_point(GridSet& set, int32_t x, int32_t y) {
    set.insert(GridPoint{x, y});
}

uint32_t cell_hash(int32_t x, int32_t y) {
    const uint32_t h = (static_cast<uint32_t>(x) * HASH_X) ^ (static_cast<uint32_t>(y) * HASH_Y);
    return h ^ (h >> 13);
}

uint8_t region_of(const core::MineMap& map, std::string_view depth_id) {
    const core::Depth* depth = core::depth_by_id(map, depth_id);
    if (depth == nullptr || !depth->regiao) return NO_REGION;
    const core::TrickKind kind = core::trick_kind_by_name(*depth->regiao);
    return static_cast<uint8_t>(kind) < REGIONS ? static_cast<uint8_t>(kind) : NO_REGION;
}

uint64_t region_block(uint8_t region) {
    return inputs::REGION_BLOCKS + BLOCK_STRIDE * region;
}

RegionLook region_look(uint8_t region) {
    const std::array<float, 3>& colour = common::region_lamp_colour(region);
    if (region >= REGIONS) return {inputs::MINE_LAMP, colour};
    return {region_block(region) + BLOCK_LAMP, colour};
}

CampaignLayout build_campaign_layout(const core::MineMap& map, const core::CampaignRun& run) {
    CampaignLayout out;
    std::vector<OpenNode> open;
    for (const core::Node& n : map.no)
        if (core::node_record_is_open(*core::program_campaign(), run, map, n))
            open.push_back({&n, depth_rank(map, n.profundidade), region_of(map, n.profundidade)});

    GridSet& tunnel = out.path_cells;
    GridSet lit;
    for (const OpenNode& o : open) {
        const core::Node& n = *o.node;
        insert_grid_point(tunnel, n.em.x, n.em.y);
        const bool cleared = run.cleared.contains(n.id);
        for (const std::vector<std::string>* exits : {&n.saidas.a, &n.saidas.b})
            for (const std::string& id : *exits) {
                const core::Node* t = core::node_by_id(map, id);
                if (t == nullptr ||
                    !core::node_record_is_open(*core::program_campaign(), run, map, *t))
                    continue;
                for (const GridPoint c : core::map_link_path(n.em, t->em)) {
                    insert_grid_point(tunnel, c.x, c.y);
                    if (cleared) insert_grid_point(lit, c.x, c.y);
                }
            }
    }
    std::vector<GridPoint> cells(tunnel.begin(), tunnel.end());
    std::sort(cells.begin(), cells.end(), RowFirst{});

    std::map<GridPoint, uint8_t> walls;  // column first, as the list comes out
    for (const GridPoint c : cells) {
        const uint8_t region = owner_of(open, c).region;
        const uint8_t joins =
            (has(tunnel, c.x - 1, c.y) ? LEFT : 0) | (has(tunnel, c.x + 1, c.y) ? RIGHT : 0) |
            (has(tunnel, c.x, c.y - 1) ? UP : 0) | (has(tunnel, c.x, c.y + 1) ? DOWN : 0);
        if (region == NO_REGION) {
            out.ground.push_back({std::nullopt, c, inputs::RAIL_FIRST + rail_piece(joins)});
        } else {
            const uint64_t floor =
                region_block(region) + BLOCK_FLOORS + ((cell_hash(c.x, c.y) & 3) == 3 ? 1 : 0);
            out.ground.push_back({inputs::OVERLAY_FIRST + overlay_piece(joins), c, floor});
        }
        constexpr std::array<std::array<int32_t, 2>, 8> AROUND = {
            {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
        for (const auto [dx, dy] : AROUND) {
            const GridPoint w{c.x + dx, c.y + dy};
            if (!tunnel.contains(w)) walls.try_emplace(w, region);
        }
        const uint64_t v = (has(tunnel, c.x - 1, c.y) ? 0 : 1) +
                           (has(tunnel, c.x, c.y - 1) ? 0 : 2) +
                           (has(tunnel, c.x - 1, c.y - 1) ? 0 : 4);
        if (v != 0) out.shades.push_back({c, inputs::SHADE_FIRST + v});
    }

    for (const auto& [cell, region] : walls) {
        const uint32_t h = cell_hash(cell.x, cell.y);
        const uint64_t sprite = region == NO_REGION ? inputs::ROCK_WALLS[h % 3]
                                                    : region_block(region) + WALL_VARIANTS[h % 10];
        out.walls.push_back({cell, sprite});
        widen(out.cell_bounds, cell);
    }
    for (const GridPoint c : cells) {
        widen(out.cell_bounds, c);
        const int64_t spot = int64_t{c.x} + 3 * int64_t{c.y};
        if (has(tunnel, c.x, c.y - 1) || spot % 5 != 0) continue;
        const GridPoint holder{c.x, c.y - 1};
        const RegionLook look = region_look(walls.at(holder));
        out.lamps.push_back({holder, look.lamp, look.lamp_color, lit.contains(c)});
    }

    GridSet node_cells;
    for (const OpenNode& o : open) {
        out.nodes.push_back({o.node->id, o.node->em, o.node->chefe.has_value(), o.region});
        insert_grid_point(node_cells, o.node->em.x, o.node->em.y);
    }
    for (const OpenNode& o : open)
        if (auto sign = sign_of(map, run, *o.node)) out.signs.push_back(std::move(*sign));

    for (const GridPoint c : cells) {
        if (node_cells.contains(c)) continue;
        const bool l = has(tunnel, c.x - 1, c.y), r = has(tunnel, c.x + 1, c.y),
                   u = has(tunnel, c.x, c.y - 1), d = has(tunnel, c.x, c.y + 1);
        if (l && r && d && !u)
            out.junctions.push_back({c, 0});
        else if (!l && u && d && r)
            out.junctions.push_back({c, 1});
    }
    return out;
}

}  // namespace dunavrel_client::campaign_layout
