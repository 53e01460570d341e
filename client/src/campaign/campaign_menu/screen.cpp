// The screen: the rebuild check once a frame, the root node and the page dispatch; and the
// level list's neighbour search.
#include <algorithm>

#include "client/src/campaign/campaign_menu/parts.hpp"
#include "client/src/campaign/campaign_menu/run_pages.hpp"
#include "client/src/campaign/campaign_menu/story_pages.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// What the rebuild keeps between frames.
struct Seen {
    // Starts at 0x0, so the first layout with a real size already counts as a resize.
    std::array<uint32_t, 2> layout{0, 0};
    uint32_t pads = 0;
    uint8_t input_kind = 0;
    // True until one run has stored an input kind, so the default 0 in input_kind is not mistaken
    // for an earlier reading.
    bool first = true;
};

ui::Node root_node() {
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.width = ui::Val::percent(100);
    node.height = ui::Val::percent(100);
    node.flex_direction = ui::FlexDirection::Column;
    node.align_items = ui::AlignItems::Center;
    return node;
}

}  // namespace

// The switch has no default: a tag without a case here leaves the root without children, so a new
// page needs its own case.
void build_campaign_menu_screen(const ScreenContext& ctx, engine::EntityCommands parent) {
    parent.with_children([&](ChildCommands& root) {
        switch (ctx.view->page.tag) {
            case PageTag::SavedGames:
                build_saved_games_page(root, ctx);
                break;
            case PageTag::NewGame:
                build_new_game_page(root, ctx);
                break;
            case PageTag::Story:
                build_story_page(root, ctx);
                break;
            case PageTag::Credits:
                build_credits_page(root, ctx);
                break;
            case PageTag::Journal:
                build_mine_journal_page(root, ctx);
                break;
            case PageTag::Run:
                build_run_page(root, ctx);
                break;
            case PageTag::CreditChoice:
                build_credit_choice_page(root, ctx);
                break;
        }
    });
}

// Throws the whole tree away and builds it anew instead of patching nodes. State held only on the
// nodes is lost at each rebuild; what has to survive belongs in MenuView or Campaign.
void rebuild_campaign_menu(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    Seen& seen = ctx.local<Seen>();
    const uint32_t pads = inputs::pad_count(world);
    const auto layout = inputs::layout_size(world);
    const uint8_t kind = inputs::input_kind(world);
    const bool resized = layout != seen.layout;
    const bool pads_changed = pads != seen.pads;
    const bool kind_changed = !seen.first && kind != seen.input_kind;
    // Stored after the comparisons but before the early return, so one change asks for one rebuild
    // and not for one each frame.
    seen.layout = layout;
    seen.pads = pads;
    seen.input_kind = kind;
    seen.first = false;
    // The roots are gathered first and despawned later through the commands, so no entity goes
    // away while the query is being walked.
    std::vector<engine::Entity> roots;
    for (auto [entity, root] : ctx.query<const Root>()) {
        (void)root;
        roots.push_back(entity);
    }
    // The empty check covers entering the map state again: the root left with the state, yet
    // neither resource nor layout need have changed since.
    const bool changed = ctx.resource_changed<MenuView>() ||
                         ctx.resource_changed<campaign::Campaign>() || resized || pads_changed ||
                         kind_changed || roots.empty();
    if (!changed) return;
    auto commands = ctx.commands();
    for (const engine::Entity e : roots) commands.entity(e).despawn();
    ScreenContext screen;
    // The view and the session are borrowed from the world's resources, so this context is meant
    // for the build below and not for keeping.
    screen.view = &ctx.resource<MenuView>();
    screen.assets = inputs::game_assets(world);
    screen.language = inputs::language(world);
    screen.session = &ctx.resource<campaign::Campaign>();
    // Kind 1 selects the pad's key names. They are written into the hints as the page is built,
    // which is why a change of input kind has to rebuild.
    const bool pad = kind == 1;
    screen.confirm_key = pad ? "A" : "Enter";
    screen.back_key = pad ? "B" : "Esc";
    screen.width = static_cast<float>(layout[0]);
    screen.pads = pads;
    screen.layout = layout;
    screen.clock = inputs::real_secs(world);
    screen.net = inputs::link_state(world);
    screen.touch = inputs::touch_layout(world);
    screen.story_all = inputs::story_all(world);
    screen.node_panel = [&world](ChildCommands& parent, const NodePanelRequest& request) {
        inputs::node_panel(world, parent, request);
    };
    auto root =
        commands.spawn(root_node(), Root{}, ui::GlobalZIndex{5}, ui::Pickable::ignore(),
                       engine::DespawnOnExit<common::AppState>{common::AppState::CampaignMap});
    build_campaign_menu_screen(screen, root);
}

// A non-zero `first` walks the whole open list by depth, y and x, and `second` is then ignored;
// otherwise `second` walks the nodes with the same y. With A(1,0), B(3,0) and C(2,1) as (x,y) on
// one depth, `first` = 1 leads from B to C, while `second` = 1 finds nothing after B.
std::optional<std::string> neighbour_level_node(const core::MineMap& map,
                                                const core::CampaignRun& run,
                                                std::string_view selected, int32_t first,
                                                int32_t second) {
    const core::Node* at = core::node_by_id(map, selected);
    if (at == nullptr) return std::nullopt;
    // Ranks a node by its depth's position in the map's list, not by the id itself. An id missing
    // from that list gets the list's size and sorts last.
    const auto depth_order = [&](const core::Node& n) {
        const auto d = std::find_if(map.profundidade.begin(), map.profundidade.end(),
                                    [&](const core::Depth& x) { return x.id == n.profundidade; });
        return static_cast<std::size_t>(d - map.profundidade.begin());
    };
    std::vector<const core::Node*> open;
    for (const core::Node& n : map.no) {
        if (!core::node_record_is_open(*core::program_campaign(), run, map, n)) continue;
        if (first == 0 && n.em.y != at->em.y) continue;
        open.push_back(&n);
    }
    // Both arms need the same tuple shape, so the row walk puts 0 in the middle; y is equal for
    // all its nodes anyway.
    const auto key = [&](const core::Node* n) {
        return first != 0 ? std::tuple(depth_order(*n), n->em.y, n->em.x)
                          : std::tuple(depth_order(*n), 0, n->em.x);
    };
    std::stable_sort(open.begin(), open.end(),
                     [&](const core::Node* a, const core::Node* b) { return key(a) < key(b); });
    // Compares addresses, not ids. A selected node that is not open was filtered out above and so
    // has no neighbours.
    const auto here = std::find(open.begin(), open.end(), at);
    if (here == open.end()) return std::nullopt;
    // Signed, so a step before the first node shows as negative instead of wrapping round. The
    // ends do not join: index 2 of 3 plus 1 gives 3, which returns nothing.
    const int64_t to = (here - open.begin()) + (first != 0 ? first : second);
    if (to < 0 || to >= static_cast<int64_t>(open.size())) return std::nullopt;
    return open[static_cast<std::size_t>(to)]->id;
}

}  // namespace dunavrel_client::campaign_menu
