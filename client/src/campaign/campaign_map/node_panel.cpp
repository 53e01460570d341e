// The panel of the node selected on the campaign map: the level's thumbnail in its frame, its
// name and objective, what keeps it closed, the true exit's Samples, the medals and the status
// line; with the Boss Rush focused, how the rush unlocks and its best record.
#include <algorithm>

#include "client/src/base/common/common.hpp"
#include "client/src/campaign/campaign_map/inputs.hpp"
#include "core/src/campaign/boss_rush.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "engine/src/ecs/check.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "fmt/format.h"

namespace dunavrel_client::campaign_map {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using LinearColor = dunavrel_engine::render::LinearColor;
using engine::ChildCommands;

// Spawns the panel's UI from a borrowed set of inputs and keeps nothing between calls. The entry
// point checks the campaign, run, map and node, then a short-lived builder puts the level's
// picture first and a column of text after it. The column starts with the title and the objective;
// below them come either the rush lines or the lines on locks, Samples, medals and status. Each of
// these helpers decides for itself whether it has anything to show, so a line that does not apply
// leaves no empty row.
constexpr uint8_t RUSH_FOCUS = 6;

// Campaign texts of the panel.
constexpr uint8_t STILL_LOCKED = 20, CLEARED = 52, SAMPLE = 54, NO_CONTINUES = 58;
constexpr uint8_t MINE_ENDS = 83, DEFEAT_FIRST = 84, TRUE_EXIT = 85, BOSSES = 99;
constexpr uint8_t RUSH_LOCKED = 100, RUSH_OPEN = 101, BEST = 110;

// One row of the table below: an atlas index for the icon and a campaign text index for the words
// beside it.
struct ObjectiveLook {
    uint64_t sprite;
    uint8_t text;
};
// By objective variant: hunt, keys, switches, boss, rescue, survive, demolition, gold, escape.
constexpr std::array<ObjectiveLook, 9> OBJECTIVES = {{
    {assets::CAMPAIGN_MODE_ICON[0], 21},
    {assets::OBJECTIVE_ICONS[0], 22},
    {assets::OBJECTIVE_ICONS[1], 23},
    {assets::OBJECTIVE_ICONS[2], 43},
    {assets::OBJECTIVE_ICONS_2[0], 27},
    {assets::OBJECTIVE_ICONS_2[1], 28},
    {assets::OBJECTIVE_ICONS_2[2], 29},
    {assets::OBJECTIVE_ICONS_2[3], 30},
    {assets::OBJECTIVE_ICONS_2[4], 31},
}};
// The objective's variant index is used as a subscript with no other bounds check, so the table
// must grow with the variant. The assert compares only the sizes: reordering the alternatives
// still compiles but pairs them with the wrong icon and text.
static_assert(OBJECTIVES.size() == std::variant_size_v<core::Objective>);

constexpr uint64_t FRAME = assets::UI_FRAMES_2[5];        // 2470
constexpr uint64_t LOCK = assets::CAMPAIGN_UI_ICONS[13];  // 2735
constexpr uint64_t SAMPLE_ICON = assets::MEDAL_ICONS[2];  // 2738
// The region icons: theme k's at 4016 + 2k.
constexpr uint64_t REGION_ICONS = assets::REGION_TILES[310];

LinearColor gold() {
    return LinearColor::srgb(1.0f, 0.839f, 0.322f, 1.0f);
}
LinearColor muted() {
    return LinearColor::srgb(0.769f, 0.729f, 0.824f, 1.0f);
}
LinearColor warning() {
    return LinearColor::srgb(1.0f, 0.55f, 0.45f, 1.0f);
}
LinearColor success() {
    return LinearColor::srgb(0.5f, 0.95f, 0.6f, 1.0f);
}

// Holds only a reference, so the inputs must outlive the build. The lambdas handed to the spawn
// calls capture locals by reference, which relies on with_children running them before it returns.
struct Builder {
    const NodePanelInputs& in;

    // The entry point does not check the assets; they are checked here, where a picture needs
    // them. The objective line draws an icon in both of its branches, so a panel cannot be built
    // without them.
    const assets::GameAssets& art() const {
        DUNAVREL_ENGINE_CHECK(in.assets != nullptr, "the node panel is built without assets");
        return *in.assets;
    }
    std::string_view text(uint8_t index) const { return inputs::text(in.language, index); }

    void label(ChildCommands& parent, std::string content, const LinearColor& colour,
               float size) const {
        // The size is given for the plain layout and goes through the touch scaling here, so
        // callers pass unscaled numbers.
        parent.spawn(
            ui::Node{},
            ui_kit::line_text(std::move(content), colour, ui_kit::scaled_text_size(size, in.touch)),
            ui::Pickable::ignore());
    }
    void picture(ChildCommands& parent, uint64_t sprite, float side,
                 const LinearColor& tint = LinearColor::white()) const {
        ui::Node node;
        node.width = ui::Val::px(side);
        node.height = ui::Val::px(side);
        // Without this a tight row would squeeze the icon out of its square before the text gives
        // way.
        node.flex_shrink = 0.0f;
        ui::ImageNode image = assets::atlas_image(art(), sprite);
        image.color = tint;
        parent.spawn(node, std::move(image), ui::Pickable::ignore());
    }
    // Rows may nest: the medals put one small row per chip inside a wider one.
    template <class F>
    void row(ChildCommands& parent, float gap, F&& fill) const {
        ui::Node node;
        node.column_gap = ui::Val::px(gap);
        node.align_items = ui::AlignItems::Center;
        parent.spawn(node, ui::Pickable::ignore()).with_children(fill);
    }

    // Dereferences the level unchecked; build() calls it only when there is one.
    void thumbnail(ChildCommands& parent) const {
        const core::CampaignLevel& level = *in.level;
        ui::Node frame;
        frame.padding = ui::UiRect::all(ui::Val::px(2));
        frame.flex_shrink = 0.0f;
        parent.spawn(frame, ui::Pickable::ignore()).with_children([&](ChildCommands& f) {
            assets::AtlasIconNode back =
                assets::atlas_icon_node(art(), FRAME, LinearColor::white(), 4.0f);
            f.spawn(back.node, back.z_index, back.pickable, std::move(back.image));
            // Both sides are raised to at least 1, so a record with zero height cannot divide by
            // zero below.
            const float h = static_cast<float>(std::max(level.layout.height, 1));
            const float w = static_cast<float>(std::max(level.layout.width, 1));
            ui::Node node;
            // The height is fixed and the width follows the level's proportions: 32 by 16 cells
            // give 88 px, 16 by 32 give 22 px.
            node.width = ui::Val::px(44.0f * w / h);
            node.height = ui::Val::px(44.0f);
            // With no cache or no image store the node stays without a picture, but it keeps its
            // size and tint, so the column beside it does not move.
            ui::ImageNode image;
            if (in.thumbs != nullptr && in.images != nullptr)
                image = ui::ImageNode::from(level_thumbnail(level, *in.thumbs, *in.images));
            // A closed node's picture is darkened rather than left out.
            image.color =
                in.node_open ? LinearColor::white() : LinearColor::srgb(0.55f, 0.55f, 0.60f);
            f.spawn(node, std::move(image), ui::Pickable::ignore());
        });
    }

    // Empty when the node has no level. One level id shows a substitute name until the gold ending
    // is earned. Language 0 reads the Portuguese name, 1 the English, and every other value the
    // Spanish.
    std::string title() const {
        if (in.level == nullptr) return {};
        if (in.level->id == "falso-coracao" && !campaign::campaign_gold_ending_earned(*in.campaign))
            return std::string(inputs::golden_heart_name(in.language));
        const core::Names& n = in.level->nome;
        return in.language == 0 ? n.pt : in.language == 1 ? n.en : n.es;
    }

    void objective(ChildCommands& column) const {
        row(column, 4, [&](ChildCommands& r) {
            // An open node without a level also takes the padlock branch, since there is no
            // objective to look up.
            if (in.level != nullptr && in.node_open) {
                const ObjectiveLook& look = OBJECTIVES[in.level->objective.index()];
                picture(r, look.sprite, 10);
                label(r, std::string(text(look.text)), LinearColor::white(), 8.0f);
            } else {
                picture(r, LOCK, 10);
                label(r, std::string(text(STILL_LOCKED)), muted(), 8.0f);
            }
        });
    }

    // Shown for closed nodes only, and only when open_trick_depths returns something for this
    // node; otherwise no row is spawned.
    void defeat_first(ChildCommands& column) const {
        if (in.node_open) return;
        const std::vector<std::string> depths =
            core::open_trick_depths(*core::program_campaign(), *in.run, *in.map, in.node->id);
        if (depths.empty()) return;
        row(column, 3, [&](ChildCommands& r) {
            label(r, std::string(text(DEFEAT_FIRST)), warning(), 7.0f);
            for (const std::string& id : depths) {
                const core::Depth* depth = core::depth_by_id(*in.map, id);
                // An id the map does not know is skipped and the rest of the list still shows.
                if (depth == nullptr) continue;
                if (depth->regiao) {
                    // The kind's numeric value picks the icon, two sprites apart: value 3 lands
                    // six past REGION_ICONS. A depth without a region, or with a name that gives
                    // None, shows its name with no icon.
                    const core::TrickKind k = core::trick_kind_by_name(*depth->regiao);
                    if (k != core::TrickKind::None)
                        picture(r, REGION_ICONS + 2 * static_cast<uint64_t>(k), 10);
                }
                const core::Names& n = depth->nome;
                label(r, in.language == 0 ? n.pt : in.language == 1 ? n.en : n.es, muted(), 7.0f);
            }
        });
    }

    void samples(ChildCommands& column) const {
        // The requirement is optional; a node without one gets no line.
        if (!in.node->amostras) return;
        const uint16_t need = *in.node->amostras;
        // The count is the whole run's, not this node's, and is not capped: 14 Samples against a
        // need of 12 read 14/12. The line turns green at equality, so 12/12 is green and 11/12
        // muted.
        const uint16_t have = core::run_sample_count(*in.run);
        row(column, 3, [&](ChildCommands& r) {
            picture(r, SAMPLE_ICON, 8);
            label(r, fmt::format("{} {}/{}", text(TRUE_EXIT), have, need),
                  have >= need ? success() : muted(), 7.0f);
        });
    }

    void medals(ChildCommands& column) const {
        // The earned flag chooses both the icon's tint and the text's colour, so the two cannot
        // disagree.
        struct MedalChip {
            std::string label;
            uint64_t sprite;
            bool earned;
        };
        std::vector<MedalChip> chips = {
            {std::string(text(CLEARED)), assets::MEDAL_ICONS[0], in.medals.cleared}};
        // A boss level, or a node without a level, gets no target-time chip and shows two medals
        // instead of three.
        if (in.level != nullptr && !in.level->boss)
            chips.push_back(
                {target_time_text(in.level->alvo), assets::MEDAL_ICONS[1], in.medals.target});
        chips.push_back({std::string(text(SAMPLE)), SAMPLE_ICON, in.medals.sample});
        row(column, 8, [&](ChildCommands& r) {
            for (const MedalChip& chip : chips)
                row(r, 2, [&](ChildCommands& c) {
                    picture(c, chip.sprite, 8,
                            chip.earned ? LinearColor::white()
                                        : LinearColor::srgb(0.45f, 0.42f, 0.50f, 0.60f));
                    label(c, chip.label, chip.earned ? success() : muted(), 6.5f);
                });
        });
    }

    void status(ChildCommands& column) const {
        const campaign::Campaign& c = *in.campaign;
        const uint8_t notice = c.online_notice;
        // The value 255 means no notice and passes in silence. Another index beyond the table is
        // logged, then treated as no notice, so text() is not asked for it and the checks below
        // still run.
        const bool has_notice = notice < texts::CAMPAIGN_TEXT_COUNT;
        if (notice != 255 && !has_notice)
            inputs::log()->warn("aviso da campanha {} fora da tabela", notice);
        // The co-op keeps no depth-restart flag of its own yet: it never reads as set.
        const bool restarted = c.depth_reset_notice;
        // The early returns set the priority and keep this to one line: a notice hides the restart
        // message, which in turn hides the one about the mine's end.
        if (has_notice) return label(column, std::string(text(notice)), warning(), 7.0f);
        if (restarted) return label(column, std::string(text(NO_CONTINUES)), warning(), 7.0f);
        if (mine_ends_at(*in.run, *in.map, *in.node))
            label(column, std::string(text(MINE_ENDS)), muted(), 7.0f);
    }

    void rush_lines(ChildCommands& column) const {
        const campaign::Campaign& c = *in.campaign;
        // With no slot selected the first one is used.
        const std::size_t slot = c.selected_slot.value_or(0);
        const bool has = campaign::campaign_slot_has_playable_nodes(c, slot);
        label(column, std::string(text(has ? RUSH_OPEN : RUSH_LOCKED)),
              has ? LinearColor::white() : muted(), 7.0f);
        if (!has) return;
        const core::MineMap* map = inputs::campaign_map();
        // The two arms differ in type, so the conditional makes a temporary; binding it to a const
        // reference keeps it alive to the end of the function.
        const auto& run = slot < campaign::SAVE_SLOTS ? c.saves.slots[slot] : std::nullopt;
        const std::size_t count =
            map != nullptr && run ? core::cleared_level_nodes(*map, *run).size() : 0;
        // The records are indexed by the same slot, so it has to be in range before the next line.
        if (slot >= campaign::SAVE_SLOTS) return;
        const auto& records = c.saves.rush[slot];
        // The key joins the number of cleared level nodes with the number of people. Clearing one
        // more node therefore looks under a different key, and a best time stored for the smaller
        // count is not shown.
        const auto found = records.find(campaign::rush_key(count, c.people));
        if (found == records.end()) return;
        label(column,
              fmt::format("{} {} · {} {}", text(BEST), rush_time_text(found->second.ticks), count,
                          text(BOSSES)),
              success(), 7.0f);
    }

    void build(ChildCommands& parent) const {
        if (in.level != nullptr) thumbnail(parent);
        ui::Node info;
        info.flex_direction = ui::FlexDirection::Column;
        info.flex_grow = 1.0f;
        // As in CSS flexbox, an item will not shrink below its content by default; a zero minimum
        // lets the column narrow when a name is long.
        info.min_width = ui::Val::px(0);
        info.row_gap = ui::Val::px(3);
        parent.spawn(info, ui::Pickable::ignore()).with_children([&](ChildCommands& column) {
            label(column, title(), gold(), 11.0f);
            objective(column);
            // The title and objective above are already in place and stay the node's own. Online,
            // the rush focus is ignored and the ordinary lines are shown.
            if (in.menu_view != nullptr && in.menu_view->focus == RUSH_FOCUS && !in.online)
                return rush_lines(column);
            defeat_first(column);
            samples(column);
            medals(column);
            status(column);
        });
    }
};

}  // namespace

std::string target_time_text(uint16_t secs) {
    return common::clock_text(secs);
}

std::string rush_time_text(uint64_t ticks) {
    return common::long_clock_text(common::whole_secs(ticks));
}

// True only for a cleared boss node none of whose exits, in either list, leads on. A boss node
// with no exits at all also counts, since none_of holds for an empty list.
bool mine_ends_at(const core::CampaignRun& run, const core::MineMap& map, const core::Node& node) {
    if (!run.cleared.contains(node.id) || !node.chefe) return false;
    const auto leads_on = [&](const std::string& id) {
        const core::Node* next = core::node_by_id(map, id);
        // An exit naming a node the map lacks leads nowhere.
        if (next == nullptr) return false;
        // An open node leads on even without a level in the catalog. A closed one leads on only if
        // its level exists there, so a path that is merely locked does not read as the end.
        if (core::node_record_is_open(*core::program_campaign(), run, map, *next)) return true;
        return core::campaign_level(core::campaign_catalog(), core::node_level_id(*next))
            .has_value();
    };
    return std::none_of(node.saidas.a.begin(), node.saidas.a.end(), leads_on) &&
           std::none_of(node.saidas.b.begin(), node.saidas.b.end(), leads_on);
}

// The level, menu view and image stores may be null and are handled where they are used; these
// four are dereferenced without further checks.
void spawn_campaign_node_panel(ChildCommands& parent, const NodePanelInputs& in) {
    DUNAVREL_ENGINE_CHECK(
        in.campaign != nullptr && in.run != nullptr && in.map != nullptr && in.node != nullptr,
        "the node panel is built without its node");
    Builder{in}.build(parent);
}

}  // namespace dunavrel_client::campaign_map
