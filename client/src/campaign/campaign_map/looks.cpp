// The looks of the map's node markers and depth signs for a run.
#include "client/src/campaign/campaign_map/looks.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "client/src/campaign/campaign_map/inputs.hpp"
#include "core/src/campaign/node_queries.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace core = dunavrel_core;

// The level markers within a region's block, and among the old mine's markers: closed, open,
// cleared, branch.
constexpr uint64_t BLOCK_MARKERS = 12;
// The values are added to the number of a block's first marker, so their order must stay that of
// the pictures: Cleared in the old mine is NODE_MARKERS + 2.
enum class NodeState : uint8_t { Closed = 0, Open = 1, Cleared = 2, Branch = 3 };

constexpr NodeLight BRANCH_LIGHT{50.0f, 0.9f, {0.75f, 0.45f, 1.0f}};
constexpr NodeLight BOSS_LIGHT{70.0f, 1.0f, {1.0f, 0.3f, 0.25f}};
constexpr float LEVEL_LIGHT_RADIUS = 58.0f, CLEARED_INTENSITY = 1.0f, OPEN_INTENSITY = 1.1f;

// The bosses' markers in the order of their two-frame pairs.
constexpr std::array<std::string_view, 10> BOSS_ORDER = {
    "estopim",     "drusa",      "mandibula", "cupim-rei",     "maria-fumaca",
    "mao-do-poco", "salamandra", "bagre",     "falso-coracao", "mae-kovarna"};

// The place in BOSS_ORDER picks the pair, so reordering the list gives bosses each other's
// pictures: "mandibula" at index 2 starts at BOSS_MARKERS + 4. An id not in the list gets the
// shared boss marker.
uint64_t boss_marker(std::string_view id) {
    const auto at = std::find(BOSS_ORDER.begin(), BOSS_ORDER.end(), id);
    if (at == BOSS_ORDER.end()) return inputs::OTHER_BOSS_MARKER;
    return inputs::BOSS_MARKERS + 2 * static_cast<uint64_t>(at - BOSS_ORDER.begin());
}

// Any language number other than 0 and 1 reads as Spanish, the same fallback as in
// `inputs::level_name`.
std::string_view in_language(const core::Names& n, uint8_t lang) {
    return lang == 0 ? n.pt : lang == 1 ? n.en : n.es;
}

}  // namespace

NodeLook node_look(const core::MineMap& map, const core::CampaignRun& run,
                   const campaign_layout::NodePiece& piece, const LookContext& ctx) {
    NodeLook look;
    const core::Node* n = core::node_by_id(map, piece.node_id);
    // A piece whose node is not on the map keeps the default look, and nothing below runs for it.
    if (n == nullptr) return look;
    look.open = core::node_is_open(*core::program_campaign(), run, map, n->id);
    const bool cleared = run.cleared.contains(n->id);
    if (const auto m = run.medals.find(n->id); m != run.medals.end())
        look.medals = {m->second.cleared, m->second.target, m->second.sample};

    if (n->chefe) {
        look.sprite = boss_marker(n->id);
        // A closed boss holds one still frame and gets no light; an open one has both frames of
        // its pair and the red light.
        look.frames = look.open ? 2 : 1;
        if (look.open) look.light = BOSS_LIGHT;
        // The label comes from the node's level, or from the boss id when it names no level. If
        // that level does not build, the node's own id is shown instead.
        const std::string_view level = n->fase ? *n->fase : *n->chefe;
        const auto name = inputs::level_name(level, ctx.lang, ctx.gold);
        look.label = inputs::upper(name ? *name : n->id);
    } else {
        const std::vector<core::Predecessor> before = core::nodes_leading_to(map, n->id);
        // A node is a branch only when every way into it leaves by exit 'b'. The empty check
        // matters because `all_of` is true for no elements, which would turn a node without
        // predecessors into a branch.
        const bool branch =
            !before.empty() &&
            std::all_of(before.begin(), before.end(), [](const auto& p) { return p.exit == 'b'; });
        // The order decides: a branch keeps its marker and violet light whether it is closed, open
        // or cleared, and a cleared node shows as cleared even if it is also open.
        const NodeState state = branch      ? NodeState::Branch
                                : cleared   ? NodeState::Cleared
                                : look.open ? NodeState::Open
                                            : NodeState::Closed;
        const uint64_t offset = static_cast<uint64_t>(state);
        // Regions keep their level markers 12 pictures into their block, so a cleared node there
        // is at block + 14.
        look.sprite = piece.region == campaign_layout::NO_REGION
                          ? inputs::NODE_MARKERS + offset
                          : campaign_layout::region_block(piece.region) + BLOCK_MARKERS + offset;
        const auto lamp = campaign_layout::region_look(piece.region).lamp_color;
        // A closed node matches none of these cases and keeps the default light.
        if (state == NodeState::Branch)
            look.light = BRANCH_LIGHT;
        else if (state == NodeState::Cleared)
            look.light = NodeLight{LEVEL_LIGHT_RADIUS, CLEARED_INTENSITY, lamp};
        else if (state == NodeState::Open)
            look.light = NodeLight{LEVEL_LIGHT_RADIUS, OPEN_INTENSITY, lamp};
        look.label = n->id;
    }

    for (const std::string& depth_id :
         core::node_trick_depths(*core::program_campaign(), map, *n)) {
        const uint8_t k = campaign_layout::region_of(map, depth_id);
        if (k == campaign_layout::NO_REGION) continue;
        // Each region has the icon of a boss still to beat and, one before it, a beaten one.
        const uint64_t due = inputs::REQUIREMENT_ICONS + 1 + 2 * uint64_t{k};
        // For region 3 the due icon is at + 7 and the beaten one at + 6.
        look.requirement_icons.push_back(core::depth_boss_cleared(run, map, depth_id) ? due - 1
                                                                                      : due);
    }
    return look;
}

SignLook sign_look(const core::MineMap& map, const core::CampaignRun& run,
                   const campaign_layout::SignPiece& piece, uint8_t lang) {
    // The sign is lit as soon as one entry node of the depth is open. A depth the map does not
    // have leaves the name as it was.
    SignLook look;
    if (const core::Depth* d = core::depth_by_id(map, piece.depth_id))
        look.name = std::string(in_language(d->nome, lang));
    for (const core::Node* entry : core::depth_entry_nodes(map, piece.depth_id))
        if (core::node_is_open(*core::program_campaign(), run, map, entry->id)) look.lit = true;
    return look;
}

}  // namespace dunavrel_client::campaign_map
