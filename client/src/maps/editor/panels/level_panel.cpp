// A challenge's level panel: the objective and its own settings, the waves, the time and medal
// target, the floor and kit, the crate draws, the fixed items, the music and the seed. It keeps
// nothing: every control carries the challenge action that changes the document.
#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/challenge.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "client/src/maps/editor/panels/detail.hpp"
#include "client/src/maps/editor/panels/panels.hpp"

namespace dunavrel_client::editor::panels {

namespace {

using namespace detail;
namespace core = dunavrel_core;
using texts::EditorText;

// The white is built on the first call and shared from then on, so the returned reference stays
// valid for the rest of the run.
const LinearColor& label_white() {
    static const LinearColor white = LinearColor::white();
    return white;
}

// What the slots mean depends on the tag: `value` holds a small choice such as an objective or a
// gas side, `amount` a signed step, `first` and `second` positions in lists. For instance
// AddWaveEntryCount with amount -1, first 2 and second 1 asks for one fewer of the second entry in
// the third wave. Slots a tag does not use stay 0.
EditorAction level_action(ChallengeTag tag, uint8_t value = 0, int32_t amount = 0, size_t first = 0,
                          size_t second = 0) {
    ChallengeAction action;
    action.tag = tag;
    action.value = value;
    action.amount = amount;
    action.first = first;
    action.second = second;
    return EditorAction::of_challenge(action);
}
// Given to a button whose step is not on offer, such as a new wave at the wave limit: the button
// is still drawn in its place, so the layout does not jump.
const EditorAction NO_LEVEL_ACTION = EditorAction::of(ActionCode::None);

// What one panel build reads once.
struct Level {
    // The three references borrow from the caller of the build, so a Level must not outlive it; no
    // action or spawned node may keep one.
    const PanelContext& ctx;
    const EditorDocument& doc;
    const core::DesafioPart& part;
    float width;
    // The width of one of two columns, after taking off the gap of 3 that grid_node puts between
    // them: a width of 183 gives 90, and 90 + 3 + 90 fills the line exactly.
    float half;
    // The height of the text buttons and the side of the square tiles, at least 22 even when the
    // frame's buttons are smaller.
    float side;  // T'
};

std::string words(const Level& l, EditorText key) {
    return std::string(text(l.ctx, key));
}
// The values fill the slots in the order given. The callers here pass fixed numbers, so these
// hints do not follow the document.
std::string filled(const Level& l, EditorText key, std::initializer_list<std::string> values) {
    const std::vector<std::string> slots(values);
    return texts::fill_text_slots(text(l.ctx, key), slots);
}

void spawn_panel_heading(ChildCommands& parent, const Level& l, std::string heading) {
    ui::Node node;
    node.margin.top = ui::Val::px(4.0f);
    // Without this a panel taller than its space could squeeze the heading instead of overflowing.
    node.flex_shrink = 0.0f;
    parent.spawn(node, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        spawn_label(inside, std::move(heading), gold(), ruled(l.ctx, 6.5f));
    });
}
void spawn_subheading(ChildCommands& parent, const Level& l, std::string heading) {
    spawn_label(parent, std::move(heading), muted(), ruled(l.ctx, 6.0f));
}
void spawn_hint(ChildCommands& parent, const Level& l, std::string hint) {
    spawn_label(parent, std::move(hint), muted(), ruled(l.ctx, 5.5f));
}

// The column gap of 3 is also built into Level::half. A wider gap here without a narrower half
// would push the second button of each pair onto a line of its own.
ui::Node grid_node(float width) {
    ui::Node node;
    node.width = ui::Val::px(width);
    node.flex_wrap = ui::FlexWrap::Wrap;
    node.row_gap = ui::Val::px(3.0f);
    node.column_gap = ui::Val::px(3.0f);
    // Packs the wrapped lines at the top; the default could spread them over spare height.
    node.align_content = ui::AlignContent::Start;
    node.flex_shrink = 0.0f;
    return node;
}

struct GridEntry {
    std::string caption;
    bool selected;
    EditorAction action;
};
// Buttons run two to a line, in the order of the entries. A selected entry keeps its action, so
// whoever applies it must cope with a choice that is already made.
void spawn_button_grid(ChildCommands& parent, const Level& l,
                       const std::vector<GridEntry>& entries) {
    parent.spawn(grid_node(l.width)).with_children([&](ChildCommands& grid) {
        for (const GridEntry& entry : entries)
            spawn_text_button(grid, l.ctx, entry.caption, entry.selected, entry.action, l.half,
                              l.side, 6.0f);
    });
}

// A row across the panel: the left group and the right group pushed apart.
ui::Node spread_row(float width) {
    ui::Node node;
    node.width = ui::Val::px(width);
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::SpaceBetween;
    node.column_gap = ui::Val::px(3.0f);
    node.flex_shrink = 0.0f;
    return node;
}
// It has no width of its own and takes that of its contents, which leaves the spare room of a
// spread_row between its two groups.
ui::Node group_node() {
    ui::Node node;
    node.align_items = ui::AlignItems::Center;
    node.column_gap = ui::Val::px(3.0f);
    return node;
}
// `least` is a minimum, not a fixed width: going from 9 to 10 does not move the tiles around the
// number, while a longer text can still widen the box.
void spawn_value_box(ChildCommands& parent, const Level& l, std::string value, float least) {
    ui::Node box;
    box.min_width = ui::Val::px(least);
    box.justify_content = ui::JustifyContent::Center;
    box.align_items = ui::AlignItems::Center;
    parent.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        spawn_label(inside, std::move(value), gold(), ruled(l.ctx, 7.5f));
    });
}
// The minus tile, the value and the plus tile.
void spawn_step_controls(ChildCommands& group, const Level& l, std::string value, float least,
                         const EditorAction& minus, const EditorAction& plus) {
    // Both tiles are spawned whatever the value is; a caller that wants one of them dead passes
    // NO_LEVEL_ACTION for it.
    spawn_icon_tile(group, l.ctx, 28, false, minus, l.side, l.side);
    spawn_value_box(group, l, std::move(value), least);
    spawn_icon_tile(group, l.ctx, 27, false, plus, l.side, l.side);
}

// The value arrives as finished text and is not compared with any range here. Pressing a tile does
// not alter this text either: the new number shows when the panel is next built from the document.
void spawn_stepper_row(ChildCommands& parent, const Level& l, std::string label, std::string value,
                       const EditorAction& minus, const EditorAction& plus) {
    parent.spawn(spread_row(l.width)).with_children([&](ChildCommands& row) {
        spawn_label(row, std::move(label), text_colour(), ruled(l.ctx, 6.0f));
        row.spawn(group_node()).with_children([&](ChildCommands& group) {
            spawn_step_controls(group, l, std::move(value), 30.0f, minus, plus);
        });
    });
}

struct KitEntry {
    uint8_t kind;
    bool on;
    EditorAction action;
};
// Serves both the starting kit, where several tiles can be on, and the choice of a fixed item,
// where one is picked. The difference lies wholly in the entries' `on` and `action`.
void spawn_kit_toggles(ChildCommands& parent, const Level& l,
                       const std::vector<KitEntry>& entries) {
    parent.spawn(grid_node(l.width)).with_children([&](ChildCommands& grid) {
        for (const KitEntry& entry : entries) {
            // The tile is spawned empty and filled through the handle it returns, which lets it
            // hold an item icon as well as a caption.
            auto tile = spawn_tile_button(grid, l.ctx, entry.on, entry.action, l.half, l.side);
            tile.with_children([&](ChildCommands& inside) {
                spawn_item_icon(inside, l.ctx, entry.kind);
                spawn_label(inside, std::string(kit_item_name(entry.kind, l.ctx.lang)),
                            entry.on ? label_white() : text_colour(), ruled(l.ctx, 5.5f));
            });
        }
    });
}

// The result is not checked here. The callers hand it to kit_item_name and spawn_item_icon, where
// a kind past the item table becomes "?" with no icon.
uint8_t kind_of_key(std::string_view key) {
    return core::item_kind_by_name(key);
}

// The chosen enemy's name; empty when the choice is not in the catalogue.
std::string chosen_enemy_name(const Level& l, const core::EnemyTable* enemies) {
    // The chosen index lives in the document and the table comes from elsewhere, so both the
    // missing table and an index past its end are ruled out before the lookup.
    if (enemies == nullptr || l.doc.wave_enemy_kind >= enemies->size()) return {};
    return enemy_display_name(l.ctx.lang, (*enemies)[l.doc.wave_enemy_kind].id);
}

// `fit` scales both sides alike, which keeps the sprite's proportions: the wave rows pass 1, the
// chooser a factor worked out from its tile.
void spawn_enemy_picture(ChildCommands& parent, const Level& l, std::string_view id, float fit) {
    const uint16_t sprite = enemy_sprite_index(id);
    const auto [w, h] = assets::sprite_world_size(sprite);
    parent.spawn(ui_kit::fixed_node(w * fit, h * fit), picture(l.ctx, sprite, LinearColor::white()),
                 ui::Pickable::ignore());
}

// Each position is compared with the index of the objective's variant and is also sent as the
// value of SetObjective. The order must therefore follow the variant's alternatives, or the wrong
// button lights up and the wrong objective is set.
constexpr std::array<EditorText, 8> OBJECTIVES = {
    EditorText::ObjectiveHunt,   EditorText::ObjectiveKeys,    EditorText::ObjectiveSwitches,
    EditorText::ObjectiveRescue, EditorText::ObjectiveSurvive, EditorText::ObjectiveDemolition,
    EditorText::ObjectiveGold,   EditorText::ObjectiveEscape};

void spawn_switches(ChildCommands& parent, const Level& l, const core::DocInterruptores& s) {
    spawn_subheading(parent, l, words(l, EditorText::RevertingSwitches));
    // The switches come from the map's cells, while `voltam` lists those that revert. The toggle
    // names a switch by its position in this result, so the code that applies it has to list the
    // cells in the same order.
    const std::vector<CellXY> cells = find_switch_cells(l.doc);
    if (cells.empty()) spawn_hint(parent, l, words(l, EditorText::PlaceSwitches));
    std::vector<GridEntry> entries;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Membership in `voltam` is by cell, so a button is lit when that very cell is listed.
        const bool reverting = std::ranges::find(s.voltam, cells[i]) != s.voltam.end();
        entries.push_back({fmt::format("S ({}, {})", cells[i].x, cells[i].y), reverting,
                           level_action(ChallengeTag::ToggleSwitch, 0, 0, i)});
    }
    spawn_button_grid(parent, l, entries);
    // The delay matters once some switch reverts, so its row appears when `voltam` has an entry
    // and goes away when the list is empty.
    if (!s.voltam.empty())
        spawn_stepper_row(parent, l, words(l, EditorText::RevertAfter),
                          fmt::format("{}", s.segundos),
                          level_action(ChallengeTag::AddSwitchSeconds, 0, -5),
                          level_action(ChallengeTag::AddSwitchSeconds, 0, 5));
}

// The side is 0 for left and 1 for right; with another value neither button is lit. The delay
// moves by 1 a press and the pace by 5.
void spawn_escape(ChildCommands& parent, const Level& l, const core::DocFuga& gas) {
    spawn_subheading(parent, l, words(l, EditorText::GasSide));
    spawn_button_grid(
        parent, l,
        {{words(l, EditorText::SideLeft), gas.lado == 0, level_action(ChallengeTag::SetGasSide, 0)},
         {words(l, EditorText::SideRight), gas.lado == 1,
          level_action(ChallengeTag::SetGasSide, 1)}});
    spawn_stepper_row(parent, l, words(l, EditorText::GasDelay), fmt::format("{}", gas.atraso),
                      level_action(ChallengeTag::AddGasDelay, 0, -1),
                      level_action(ChallengeTag::AddGasDelay, 0, 1));
    spawn_stepper_row(parent, l, words(l, EditorText::StepsPerColumn),
                      fmt::format("{}", gas.passos_por_coluna),
                      level_action(ChallengeTag::AddGasPace, 0, -5),
                      level_action(ChallengeTag::AddGasPace, 0, 5));
    spawn_hint(parent, l, filled(l, EditorText::GasHint, {"30", "5"}));
}

// Adding an enemy takes two controls: the chooser at the bottom sets the document's
// `wave_enemy_kind`, and the add button of a wave carries just the wave's position. The kind is
// shared by all waves, which is why one chooser serves them and each add button shows the same
// name.
void spawn_waves(ChildCommands& parent, const Level& l, const core::DocSobreviver& survive) {
    // The table may be missing. The waves are still listed, since their entries carry their own
    // ids, but the add buttons show no enemy name and the chooser stays empty.
    const core::EnemyTable* enemies = inputs::enemy_table();
    const std::string chosen = chosen_enemy_name(l, enemies);
    spawn_subheading(parent, l, words(l, EditorText::Waves));
    // The actions use the position from 0 and the title counts from 1, so "1" in a title goes with
    // `first` 0 in that wave's actions.
    for (size_t w = 0; w < survive.ondas.size(); ++w) {
        const core::DocWave& wave = survive.ondas[w];
        ui::Node title;
        title.margin.top = ui::Val::px(3.0f);
        title.flex_shrink = 0.0f;
        parent.spawn(title, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
            spawn_label(inside, fmt::format("{} {}", text(l.ctx, EditorText::Wave), w + 1), gold(),
                        ruled(l.ctx, 6.5f));
        });
        spawn_stepper_row(parent, l, words(l, EditorText::StartsAt), fmt::format("{}", wave.em),
                          level_action(ChallengeTag::AddWaveTime, 0, -5, w),
                          level_action(ChallengeTag::AddWaveTime, 0, 5, w));
        // Adds up the counts, not the entries: 3 of one enemy and 4 of another make 7. The add
        // button and the count below both read it, so they come after the loop.
        uint32_t total = 0;
        // Both positions go into the step actions: `w` picks the wave and `e` the entry within it.
        // They hold for the document as it was at this build.
        for (size_t e = 0; e < wave.inimigos.size(); ++e) {
            const auto& [id, count] = wave.inimigos[e];
            total += count;
            parent.spawn(spread_row(l.width)).with_children([&](ChildCommands& row) {
                row.spawn(group_node()).with_children([&](ChildCommands& left) {
                    spawn_enemy_picture(left, l, id, 1.0f);
                    spawn_label(left, enemy_display_name(l.ctx.lang, id), text_colour(),
                                ruled(l.ctx, 6.0f));
                });
                row.spawn(group_node()).with_children([&](ChildCommands& right) {
                    spawn_step_controls(right, l, fmt::format("{}", count), 18.0f,
                                        level_action(ChallengeTag::AddWaveEntryCount, 0, -1, w, e),
                                        level_action(ChallengeTag::AddWaveEntryCount, 0, 1, w, e));
                });
            });
        }
        ui::Node line = group_node();
        line.width = ui::Val::px(l.width);
        line.flex_shrink = 0.0f;
        // With a total of 11 the add button still carries AddWaveEnemy; from 12 on it carries
        // NO_LEVEL_ACTION. The remove tile beside it works at every total.
        parent.spawn(line).with_children([&](ChildCommands& row) {
            spawn_text_button(
                row, l.ctx, fmt::format("{} {}", text(l.ctx, EditorText::Add), chosen), false,
                total > 11 ? NO_LEVEL_ACTION : level_action(ChallengeTag::AddWaveEnemy, 0, 0, w),
                l.half, l.side, 5.5f);
            spawn_icon_tile(row, l.ctx, 23, false, level_action(ChallengeTag::RemoveWave, 0, 0, w),
                            l.half, l.side);
        });
        spawn_hint(parent, l, fmt::format("{}/{}", total, MAX_WAVE_ENEMIES));
    }
    // The button stays in place when the list is full and loses its action once the count of waves
    // reaches MAX_WAVES.
    spawn_text_button(
        parent, l.ctx, words(l, EditorText::NewWave), false,
        survive.ondas.size() >= MAX_WAVES ? NO_LEVEL_ACTION : level_action(ChallengeTag::AddWave),
        l.width, l.side, 6.5f);
    spawn_subheading(parent, l, words(l, EditorText::AddedEnemy));
    ui::Node chooser = grid_node(l.width);
    chooser.row_gap = ui::Val::px(2.0f);
    chooser.column_gap = ui::Val::px(2.0f);
    chooser.margin.top = ui::Val::px(3.0f);
    chooser.margin.bottom = ui::Val::px(3.0f);
    parent.spawn(chooser).with_children([&](ChildCommands& row) {
        // Leaves the chooser as an empty row when there is no enemy table to walk.
        if (enemies == nullptr) return;
        for (size_t i = 0; i < enemies->size(); ++i) {
            // The position in the table is both what lights the tile and what the action sends in
            // `first`, matching how chosen_enemy_name reads `wave_enemy_kind`.
            auto tile = spawn_tile_button(row, l.ctx, i == l.doc.wave_enemy_kind,
                                          level_action(ChallengeTag::SetWaveEnemyKind, 0, 0, i),
                                          l.side, l.side);
            const std::string_view id = (*enemies)[i].id;
            const auto [w, h] = assets::sprite_world_size(enemy_sprite_index(id));
            // Fits the sprite's longer side into the tile less 6. With a side of 22, a 16 by 24
            // sprite gets 16 / 24, about 0.67; an 8 by 8 one would get 2 and is held at 1.5. The
            // 1e-3 prevents a division by zero for a sprite without size.
            const float fit = std::clamp((l.side - 6.0f) / std::max({w, h, 1e-3f}), 0.5f, 1.5f);
            tile.with_children(
                [&](ChildCommands& inside) { spawn_enemy_picture(inside, l, id, fit); });
        }
    });
    spawn_hint(parent, l, filled(l, EditorText::WaveHint, {"12", "3", "10"}));
}

// The music buttons' captions by position: the default, the five tracks of their own, then the
// tracks named after the scenery themes.
std::string music_caption(const Level& l, size_t position) {
    constexpr std::array<EditorText, 4> OWN = {EditorText::MusicBoss, EditorText::MusicMap,
                                               EditorText::MusicDeepBoss, EditorText::ThemeHeart};
    // The positions are those of MUSIC_NAMES, so a track added there has to be placed here too.
    // Position 2 gives OWN[1], the map music.
    if (position == 0) return words(l, EditorText::MusicDefault);
    if (position <= OWN.size()) return words(l, OWN[position - 1]);
    if (position == 5) return words(l, EditorText::MusicMother);
    core::MapChoice choice;
    // Position 6 is the first to get here and gives arena 1, so arena 0 has no button under its
    // own name.
    choice.builtin = static_cast<core::ArenaIndex>(position - 5);
    return std::string(texts::map_display_name(l.ctx.lang, choice, ""));
}

// These settings belong to every objective, so they are built after the objective's own rows and
// read the challenge part alone, apart from the pending item.
void spawn_common(ChildCommands& parent, const Level& l) {
    const core::DesafioPart& p = l.part;
    spawn_stepper_row(parent, l, words(l, EditorText::TimeSeconds), fmt::format("{}", p.tempo),
                      level_action(ChallengeTag::AddTempo, 0, -10),
                      level_action(ChallengeTag::AddTempo, 0, 10));
    spawn_stepper_row(parent, l, words(l, EditorText::MedalTarget), fmt::format("{}", p.alvo),
                      level_action(ChallengeTag::AddAlvo, 0, -5),
                      level_action(ChallengeTag::AddAlvo, 0, 5));
    spawn_hint(parent, l, words(l, EditorText::TargetHint));
    spawn_hint(parent, l, filled(l, EditorText::EnemyHint, {"24", "5"}));

    spawn_panel_heading(parent, l, words(l, EditorText::EveryoneStarts));
    const std::pair<EditorText, ChallengeTag> floors[] = {
        {EditorText::Dynamites, ChallengeTag::AddBombs},
        {EditorText::Fire, ChallengeTag::AddFire},
        {EditorText::Speed, ChallengeTag::AddSpeed}};
    // Matched with `floors` by position: the dynamites, the fire and the speed must stay in the
    // same order in both arrays.
    const uint8_t levels[] = {p.piso.bombas, p.piso.fogo, p.piso.velocidade};
    for (size_t i = 0; i < 3; ++i)
        spawn_stepper_row(parent, l, words(l, floors[i].first), fmt::format("{}", levels[i]),
                          level_action(floors[i].second, 0, -1),
                          level_action(floors[i].second, 0, 1));
    // In the order of KIT_ITEM_KINDS, with the powder fifth, before the pickaxe. A flag out of
    // place would show its state on another item's tile.
    const bool flags[] = {p.piso.chute,    p.piso.luva,    p.piso.detonador,
                          p.piso.broca,    p.piso.polvora, p.piso.picareta,
                          p.piso.capacete, p.piso.canario, p.piso.botas};
    std::vector<KitEntry> kit;
    // The action carries the position, not the item kind: the pickaxe is kind 10 but sends 5.
    for (uint8_t i = 0; i < KIT_ITEM_KINDS.size(); ++i)
        kit.push_back(
            {KIT_ITEM_KINDS[i], flags[i], level_action(ChallengeTag::ToggleFloorFlag, i)});
    spawn_kit_toggles(parent, l, kit);

    spawn_panel_heading(parent, l, words(l, EditorText::FromCrates));
    for (size_t i = 0; i < ITEM_NAMES.size(); ++i) {
        // The document lists weights by item name and may leave items out. A row is built for
        // every name all the same, and a missing one shows 0, from which the plus tile can raise
        // it.
        const auto draw = std::ranges::find_if(
            p.sorteio, [&](const core::DrawWeight& d) { return d.item == ITEM_NAMES[i]; });
        const uint8_t weight = draw != p.sorteio.end() ? draw->weight : 0;
        const uint8_t kind = kind_of_key(ITEM_NAMES[i]);
        parent.spawn(spread_row(l.width)).with_children([&](ChildCommands& row) {
            row.spawn(group_node()).with_children([&](ChildCommands& left) {
                spawn_item_icon(left, l.ctx, kind);
                spawn_label(left, std::string(kit_item_name(kind, l.ctx.lang)),
                            weight > 0 ? label_white() : text_colour(), ruled(l.ctx, 6.0f));
            });
            row.spawn(group_node()).with_children([&](ChildCommands& right) {
                // At weight 0 the minus tile has no action, so a press cannot ask for a negative
                // weight. The other steps name the item by its position in ITEM_NAMES, not by its
                // kind.
                spawn_step_controls(right, l, fmt::format("{}", weight), 18.0f,
                                    weight == 0
                                        ? NO_LEVEL_ACTION
                                        : level_action(ChallengeTag::AddDrawWeight, 0, -1, i),
                                    level_action(ChallengeTag::AddDrawWeight, 0, 1, i));
            });
        });
    }

    spawn_panel_heading(parent, l, words(l, EditorText::FixedItems));
    spawn_hint(parent, l, words(l, EditorText::FixedItemHint));
    std::vector<KitEntry> items;
    // The lit tile is the item waiting to be placed, not one already on the map; the placed ones
    // are listed below with their cells.
    for (size_t i = 0; i < ITEM_NAMES.size(); ++i)
        items.push_back({kind_of_key(ITEM_NAMES[i]), l.doc.pending_item == i,
                         level_action(ChallengeTag::ChooseFixedItem, 0, 0, i)});
    spawn_kit_toggles(parent, l, items);
    if (p.itens_fixos.empty()) spawn_hint(parent, l, words(l, EditorText::NoFixedItems));
    // An item is removed by its position in this list, which tells apart two items of the same
    // kind. The position is stale once the list changes, so the rows must be rebuilt after a
    // removal.
    for (size_t i = 0; i < p.itens_fixos.size(); ++i) {
        const core::DocFixedItem& item = p.itens_fixos[i];
        const uint8_t kind = kind_of_key(item.item);
        parent.spawn(spread_row(l.width)).with_children([&](ChildCommands& row) {
            row.spawn(group_node()).with_children([&](ChildCommands& left) {
                spawn_item_icon(left, l.ctx, kind);
                spawn_label(left,
                            fmt::format("{}  ({}, {})", kit_item_name(kind, l.ctx.lang), item.em.x,
                                        item.em.y),
                            text_colour(), ruled(l.ctx, 6.0f));
            });
            row.spawn(group_node()).with_children([&](ChildCommands& right) {
                // This action is the one in the panel that is not a challenge action: it carries
                // the item's cell for the view to go to.
                spawn_text_button(right, l.ctx, text(l.ctx, EditorText::Go), false,
                                  EditorAction::focus_cell(item.em.x, item.em.y), 1.4f * l.side,
                                  l.side, 6.0f);
                spawn_icon_tile(right, l.ctx, 23, false,
                                level_action(ChallengeTag::RemoveFixedItem, 0, 0, i), l.side,
                                l.side);
            });
        });
    }

    spawn_panel_heading(parent, l, words(l, EditorText::Music));
    std::vector<GridEntry> music;
    for (size_t i = 0; i < MUSIC_NAMES.size(); ++i) {
        // The default track is stored as an empty name, so position 0 tests for that instead of
        // comparing names. A stored name that matches no entry leaves every button unlit.
        const bool on = i == 0 ? p.musica.empty() : p.musica == MUSIC_NAMES[i];
        music.push_back({music_caption(l, i), on, level_action(ChallengeTag::SetMusic, 0, 0, i)});
    }
    spawn_button_grid(parent, l, music);

    spawn_panel_heading(parent, l, words(l, EditorText::CrateChance));
    // The seed is shown as part of the hint and has no control here.
    spawn_hint(parent, l, fmt::format("{}  ({})", text(l.ctx, EditorText::SeedHint), p.semente));
}

}  // namespace

// Builds from the top down, so the order of the calls is the order on screen: the objective
// buttons, the rows of the chosen objective, then the settings common to all.
void build_level_panel(ChildCommands& parent, const PanelContext& ctx, const EditorDocument& doc,
                       float width) {
    // Both are dereferenced just below, so this must come first. A map without a challenge, or a
    // build without a frame, gets no nodes at all.
    if (!doc.map.desafio || ctx.frame == nullptr) return;
    const Level l{ctx,
                  doc,
                  *doc.map.desafio,
                  width,
                  (width - 3.0f) / 2.0f,
                  std::max(ctx.frame->button, 22.0f)};
    const core::DesafioPart& p = l.part;
    spawn_panel_heading(parent, l, words(l, EditorText::LevelPanel));
    spawn_subheading(parent, l, words(l, EditorText::Objective));
    // The variant's index stands for the chosen objective, which ties it to the order of
    // OBJECTIVES.
    const size_t objective = p.objetivo.index();
    std::vector<GridEntry> objectives;
    for (uint8_t i = 0; i < OBJECTIVES.size(); ++i)
        objectives.push_back(
            {words(l, OBJECTIVES[i]), objective == i, level_action(ChallengeTag::SetObjective, i)});
    spawn_button_grid(parent, l, objectives);

    // The variant holds one alternative, so at most one branch runs. An objective that none of
    // them matches has no rows of its own and goes straight on to the common settings.
    if (const auto* s = std::get_if<core::DocInterruptores>(&p.objetivo))
        spawn_switches(parent, l, *s);
    else if (std::holds_alternative<core::DocResgate>(p.objetivo))
        spawn_hint(parent, l, filled(l, EditorText::RescueHint, {"6"}));
    else if (const auto* survive = std::get_if<core::DocSobreviver>(&p.objetivo))
        spawn_waves(parent, l, *survive);
    else if (const auto* gold_goal = std::get_if<core::DocOuro>(&p.objetivo))
        spawn_stepper_row(parent, l, words(l, EditorText::NuggetGoal),
                          fmt::format("{}", gold_goal->meta),
                          level_action(ChallengeTag::AddGoldGoal, 0, -1),
                          level_action(ChallengeTag::AddGoldGoal, 0, 1));
    else if (const auto* gas = std::get_if<core::DocFuga>(&p.objetivo))
        spawn_escape(parent, l, *gas);
    spawn_common(parent, l);
}

}  // namespace dunavrel_client::editor::panels
