// The rules page (menu screen kind 2): the "Match" group with the mode's header card and the rule
// rows, the "Items" group with the amount, the item list, the grid of item tiles, the detail line,
// the arsenal and the restore button; and the hint bar.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/src/screens/match_screen/inputs.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/screens/match_screen/parts.hpp"

namespace dunavrel_client::match_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using K = menu::MenuRowKind;
using texts::SetupText;

// Builds the rules page from two group panels and a hint bar. build_match_settings_screen makes
// one context and one layout and hands them down; each panel then looks up its rows in the
// context, so a row the menu leaves out is not drawn. A panel takes either a fixed rectangle or
// none, in which case it flows inside a column. Indices passed to the hover and press observers
// are positions in ctx.rows, which is also what the focus is compared with, so they must never be
// replaced by a count of drawn widgets.
bool rule_row(K kind) {
    return kind == K::BotLevel || kind == K::WinsToMatch || kind == K::RoundTime ||
           kind == K::SuddenDeath || kind == K::Respawn || kind == K::HideScore;
}

// Turns an empty hint into no value, because the option row picks its padding by whether help is
// present, not by whether it has text.
std::optional<std::string_view> help_of(const SetupPageContext& ctx, const MenuRow& row) {
    const std::string_view hint = menu::menu_row_hint(row, ctx.lang);
    if (hint.empty()) return std::nullopt;
    return hint;
}

void spawn_mode_header(ChildCommands& panel, const SetupPageContext& ctx, float inner) {
    const Mode mode = ctx.options.mode;
    const LinearColor accent = mode_accent(mode);
    ui::Node row;
    row.width = ui::Val::px(inner);
    row.height = ui::Val::px(46.0f);
    row.column_gap = ui::Val::px(6.0f);
    row.align_items = ui::AlignItems::Center;
    row.flex_shrink = 0.0f;
    panel.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& header) {
        const ui::Node box = framed_box(46.0f, 46.0f);
        const LinearColor dark = LinearColor::srgb(0.02f, 0.015f, 0.045f, 0.95f);
        header
            .spawn(box,
                   ui::BackgroundColor{
                       ui_kit::mix_srgb(dark, colours::with_alpha(accent, 0.95f), 0.12f)},
                   ui::BorderColor::all(colours::with_alpha(accent, 0.95f)), ui::Pickable::ignore())
            .with_children([&](ChildCommands& icon) {
                spawn_picture(icon, ctx.assets, mode_icon(mode), 40.0f, 40.0f);
            });
        ui::Node column;
        column.flex_direction = ui::FlexDirection::Column;
        column.row_gap = ui::Val::px(2.0f);
        column.flex_shrink = 1.0f;
        header.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& words) {
            spawn_setup_text(words, ctx.touch_layout, std::string(menu::mode_name(ctx.lang, mode)),
                             TextLook{9.0f, 10.5f, colours::white()});
            // The description wraps in what the icon leaves free: 46 for the box plus the 6 gap
            // makes 52, so an inner width of 200 gives the text 148. Change the box or the gap and
            // this number must follow.
            spawn_setup_text(words, ctx.touch_layout,
                             spaced(texts::mode_description(ctx.lang, mode)),
                             TextLook{6.0f, 7.5f, colours::muted(), true, inner - 52.0f});
        });
    });
}

void spawn_match_rule_rows(ChildCommands& parent, const SetupPageContext& ctx,
                           std::optional<Rect> placement, float content_width, float row_height) {
    // Only rows accepted by rule_row are copied, in menu order. The same filtered list later
    // decides the no-clock note, so item rows cannot affect it.
    std::vector<MenuRow> rules;
    for (const MenuRow& row : ctx.rows)
        if (rule_row(row.kind)) rules.push_back(row);
    // The bounds check comes before the lookup because focus may lie past the end of the rows. The
    // border lights up only while the focus is meant to be visible.
    const bool inside =
        ctx.focus_visible && ctx.focus < ctx.rows.size() && rule_row(ctx.rows[ctx.focus].kind);
    const float width = placement ? placement->width() : content_width;
    // The group panel spends 4 of padding and 1 of border on each side, 10 in all, so a panel 210
    // wide has 200 for its children. spawn_item_toggles relies on the same sum.
    const float inner = width - 10.0f;
    auto panel = spawn_setup_group_panel(parent, placement, inside);
    panel.with_children([&](ChildCommands& group) {
        spawn_mode_header(group, ctx, inner);
        ui::Node spacer;
        spacer.height = ui::Val::px(3.0f);
        spacer.flex_shrink = 0.0f;
        group.spawn(spacer, ui::Pickable::ignore());
        const ui_kit::Kit kit{ctx.touch_layout, ctx.assets};
        ui_kit::spawn_icon_caption(group, kit, std::nullopt,
                                   texts::setup_text(ctx.lang, SetupText::MatchCaption), inner);
        // True when no rule row other than the bot level is left, so the note stands where the
        // missing rules would have been.
        if (shows_no_clock_note(rules)) {
            auto note =
                spawn_setup_text(group, ctx.touch_layout,
                                 std::string(texts::setup_text(ctx.lang, SetupText::NoClock)),
                                 TextLook{6.5f, 8.0f, colours::light(), true, inner});
            ui::Node node;
            node.width = ui::Val::px(inner);
            node.margin.top = ui::Val::px(2.0f);
            note.insert(node);
        }
        for (const MenuRow& row : rules)
            spawn_match_option_row(group, ctx, row, help_of(ctx, row), inner, row_height);
    });
}

void spawn_item_tile(ChildCommands& grid, const SetupPageContext& ctx, const MenuRow& row,
                     uint64_t index, float tile) {
    const ItemTileLook look = item_tile_look(ctx, row.sub, index);
    const ui::Node node = framed_box(tile, tile);
    const LinearColor green = LinearColor::srgb(0.5f, 0.9f, 0.55f, 0.843137f);
    const LinearColor background = look.on
                                       ? ui_kit::mix_srgb(colours::panel(0.843137f), green, 0.12f)
                                       : LinearColor{0, 0, 0, 0.35f};
    // Focus wins over the on state for the border, so a focused tile that is off still turns gold;
    // its background, faded picture and strike keep showing that it is off.
    const LinearColor border = look.focused ? colours::gold()
                               : look.on    ? LinearColor::srgb(0.5f, 0.9f, 0.55f, 0.5f)
                                            : colours::grey(0.5f);
    ui::UiTransform scale;
    if (look.focused) scale.scale = {1.1f, 1.1f};
    // A locked tile is spawned without a Button, matching the press observer left off below; the
    // two conditions must stay the same.
    auto entity = look.pressable ? grid.spawn(node, ui::BackgroundColor{background},
                                              ui::BorderColor::all(border), scale,
                                              ui::Button{ui::ActivateOn::Press})
                                 : grid.spawn(node, ui::BackgroundColor{background},
                                              ui::BorderColor::all(border), scale);
    entity.with_children([&](ChildCommands& inside) {
        spawn_picture(inside, ctx.assets, item_icon(row.sub), 16.0f, 16.0f,
                      look.on ? colours::white() : colours::white(0.3f));
        if (!look.strike) return;
        ui::Node bar;
        bar.position_type = ui::PositionType::Absolute;
        bar.width = ui::Val::px(tile + 2.0f);
        bar.height = ui::Val::px(1.0f);
        // Centred on the tile (inside its 1-pixel frame), then turned.
        bar.left = ui::Val::px(-2.0f);
        // For a tile of 20 the space inside the frame is 18. The bar is 22 wide from -2, so its
        // middle is at 9, and its top is 18 / 2 - 0.5 = 8.5, which puts the middle of its 1-pixel
        // height at 9 too. Turning it about that point keeps the strike centred.
        bar.top = ui::Val::px((tile - 2.0f) / 2.0f - 0.5f);
        ui::UiTransform turn;
        turn.rotation = -std::numbers::pi_v<float> / 4.0f;
        inside.spawn(bar, ui::BackgroundColor{LinearColor::srgb(1.0f, 0.55f, 0.5f, 0.7f)}, turn,
                     ui::Pickable::ignore());
    });
    // Hover is observed on locked tiles as well; only the press depends on the lock.
    observe_hover(entity, index);
    if (look.pressable) observe_press(entity, row, index);
}

void spawn_detail(ChildCommands& group, const SetupPageContext& ctx, float inner) {
    ui::Node area;
    area.width = ui::Val::px(inner);
    // The area is spawned with this height even when there is no detail, so the rows below don't
    // jump up when the text goes away. Longer text can still make it grow.
    area.min_height = ui::Val::px(ctx.touch_layout ? 20.0f : 16.0f);
    area.padding = ui::UiRect::axes(ui::Val::px(2.0f), ui::Val::px(0.0f));
    area.flex_direction = ui::FlexDirection::Column;
    area.justify_content = ui::JustifyContent::Center;
    area.flex_shrink = 0.0f;
    const std::optional<DetailText> detail = item_toggle_detail_text(ctx);
    group.spawn(area, ui::Pickable::ignore()).with_children([&](ChildCommands& lines) {
        if (!detail) return;
        // State 2 carries only text. Name and description are empty there, so this branch has to
        // return before they are drawn.
        if (detail->state == 2) {
            spawn_setup_text(lines, ctx.touch_layout, detail->text,
                             TextLook{5.5f, 7.0f, colours::muted(), true, inner - 4.0f});
            return;
        }
        spawn_setup_text(
            lines, ctx.touch_layout, detail->name_line,
            TextLook{6.5f, 8.0f, detail->state == 1 ? colours::white() : colours::grey()});
        // The 4 taken off the width is the area's side padding, 2 on each side.
        spawn_setup_text(lines, ctx.touch_layout, detail->description,
                         TextLook{5.5f, 7.0f, colours::muted(), true, inner - 4.0f});
    });
}

void spawn_restore_button(ChildCommands& group, const SetupPageContext& ctx, float inner) {
    const MenuRow row = menu::row_of(K::RestoreRules);
    const auto index = ctx.row_index(row);
    // The button exists only if the menu offers the restore row; otherwise the group simply ends
    // with the spacer.
    if (!index) return;
    const bool focused = ctx.focused(*index);
    ui::Node node;
    node.width = ui::Val::px(inner);
    node.height = ui::Val::px(ctx.touch_layout ? 24.0f : 16.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    node.flex_shrink = 0.0f;
    ui::UiTransform scale;
    if (focused) scale.scale = {1.02f, 1.02f};
    auto button = group.spawn(node, scale, ui::Button{ui::ActivateOn::Press});
    button.with_children([&](ChildCommands& inside) {
        spawn_plate(inside, ctx.assets, focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME,
                    colours::white(), 4.0f);
        // row_texts may be shorter than rows, so a missing entry gives an empty label instead of a
        // read past the end.
        const std::string label =
            *index < ctx.row_texts.size() ? ctx.row_texts[*index].label : std::string{};
        spawn_setup_text(inside, ctx.touch_layout, label,
                         TextLook{7.0f, 8.5f, focused ? colours::white() : colours::light()});
    });
    observe_hover(button, *index);
    observe_press(button, row, *index);
}

void spawn_item_toggles(ChildCommands& parent, const SetupPageContext& ctx,
                        const SettingsPageLayout& l, std::optional<Rect> placement) {
    // Any control of this group, a tile included, lights the panel's border when focused.
    const bool inside = ctx.focused_kind(K::ItemAmount) || ctx.focused_kind(K::ItemPreset) ||
                        ctx.focused_kind(K::Item) || ctx.focused_kind(K::Arsenal);
    const float width = placement ? placement->width() : l.content_width;
    const float inner = width - 10.0f;
    auto panel = spawn_setup_group_panel(parent, placement, inside);
    panel.with_children([&](ChildCommands& group) {
        const ui_kit::Kit kit{ctx.touch_layout, ctx.assets};
        ui_kit::spawn_icon_caption(group, kit, std::nullopt,
                                   texts::setup_text(ctx.lang, SetupText::ItemsCaption), inner);
        const MenuRow amount = menu::row_of(K::ItemAmount);
        spawn_match_option_row(group, ctx, amount, help_of(ctx, amount), inner, l.row_height);
        spawn_match_option_row(group, ctx, menu::row_of(K::ItemPreset), std::nullopt, inner,
                               l.row_height);
        ui::Node grid;
        grid.flex_wrap = ui::FlexWrap::Wrap;
        grid.row_gap = ui::Val::px(3.0f);
        grid.column_gap = ui::Val::px(3.0f);
        grid.margin.top = ui::Val::px(1.0f);
        grid.margin.bottom = ui::Val::px(1.0f);
        grid.flex_shrink = 0.0f;
        // A row of n tiles has n - 1 gaps of 3, hence the 3 taken off at the end: 6 tiles of 20
        // need 6 * 23 - 3 = 135. This width is what makes the wrap happen after tiles_per_row. If
        // the panel is narrower, inner caps it and fewer tiles fit on a row. The 3 must match the
        // column gap above.
        grid.width = ui::Val::px(
            std::min(static_cast<float>(l.tiles_per_row) * (l.tile + 3.0f) - 3.0f, inner));
        group.spawn(grid, ui::Pickable::ignore()).with_children([&](ChildCommands& tiles) {
            // The loop runs over all rows rather than a filtered copy, so i stays the true row
            // index for focus, hover and press. Item rows whose sub is 255 get no tile.
            for (std::size_t i = 0; i < ctx.rows.size(); ++i)
                if (ctx.rows[i].kind == K::Item && ctx.rows[i].sub != 255)
                    spawn_item_tile(tiles, ctx, ctx.rows[i], i, l.tile);
        });
        // On a touch layout at least 400 wide the hint bar shows this text instead;
        // setup_hint_text makes the same test.
        if (!(ctx.touch_layout && ctx.width >= 400.0f)) spawn_detail(group, ctx, inner);
        const MenuRow arsenal = menu::row_of(K::Arsenal);
        spawn_match_option_row(group, ctx, arsenal, help_of(ctx, arsenal), inner, l.row_height);
        // An empty node that takes up any spare height, which pushes the restore button to the
        // bottom of a panel taller than its content.
        ui::Node grow;
        grow.flex_grow = 1.0f;
        group.spawn(grow, ui::Pickable::ignore());
        spawn_restore_button(group, ctx, inner);
    });
}

}  // namespace

// Three runs of sprites, each counted from its own base: kind 12 is the mine base plus 2, kind 16
// the campaign base plus 1. From kind 18 upwards the offset stays at 3, so an unexpected kind
// cannot run past that fourth campaign icon. The subtraction cannot wrap, since kinds below 15
// have already returned.
uint64_t item_icon(uint8_t kind) {
    if (kind < 10) return inputs::ITEM_ICONS + kind;
    if (kind < 15) return inputs::MINE_ITEM_ICONS + (kind - 10);
    return inputs::CAMPAIGN_ITEM_ICONS + std::min<uint64_t>(kind - 15u, 3);
}

void build_match_settings_screen(ChildCommands& root, const menu_screen::ScreenInputs& in) {
    const SetupPageContext ctx = setup_context(in);
    const SettingsPageLayout l = settings_page_layout(ctx.width, ctx.height, ctx.touch_layout);
    // A wide page gives each panel its own rectangle from the layout. A narrow one stacks both in
    // a single column, where they receive no rectangle and take their height from their content.
    if (!l.narrow) {
        spawn_match_rule_rows(root, ctx, l.left, l.content_width, l.row_height);
        spawn_item_toggles(root, ctx, l, l.right);
    } else {
        ui::Node column;
        column.position_type = ui::PositionType::Absolute;
        column.left = ui::Val::px(l.x0);
        column.top = ui::Val::px(31.0f);
        column.width = ui::Val::px(l.content_width);
        // The column starts at 31, so that offset is taken off again for the height and its lower
        // edge lands on content_bottom. Both 31s must change together.
        column.height = ui::Val::px(l.content_bottom - 31.0f);
        column.flex_direction = ui::FlexDirection::Column;
        column.row_gap = ui::Val::px(4.0f);
        column.justify_content = ui::JustifyContent::Center;
        root.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& flow) {
            spawn_match_rule_rows(flow, ctx, std::nullopt, l.content_width, l.row_height);
            spawn_item_toggles(flow, ctx, l, std::nullopt);
        });
    }
    // Spawned on the root in both layouts, outside the panels, so it keeps its place whatever
    // their height.
    spawn_setup_hint_bar(root, ctx, l.x0, l.content_width);
}

}  // namespace dunavrel_client::match_screen
