// The mode and map picker (menu screen kind 1): the strip of five mode cards, the narrow mode
// line, the map and players sections, the Rules and Start buttons and the hint bar, each in the
// rectangle the layout gives it, so the page never scrolls.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/src/screens/match_screen/inputs.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/screens/match_screen/parts.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::match_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using K = menu::MenuRowKind;
using dunavrel_engine::transform::Visibility;
using texts::SetupText;

// Builds the match setup page from one reading of the menu state. build_mode_map_picker makes the
// page context, asks the layout for the sections' rectangles and passes both to the section
// functions, which spawn under the same root. The mode strip and the Rules and Start buttons draw
// nothing when their menu row is absent. Presses here do not change the options directly: they
// queue commands that work on the world. plugin puts the page's builder in the screen table. The
// array sets the cards' order, and its length must agree with the five shares and four gaps in the
// card width.
constexpr std::array<Mode, 5> STRIP = {Mode::Classic, Mode::Deathmatch, Mode::GoldRush, Mode::Paint,
                                       Mode::BattleRoyale};

// The 24-pixel box has a 1-pixel border, so 22 pixels stay inside and the 20-pixel picture keeps
// one free pixel on each side. Selection changes only the border's alpha and the picture's tint,
// never the size, so the text beside the tile does not move.
void spawn_mode_icon_tile(ChildCommands& parent, const SetupPageContext& ctx, Mode mode,
                          bool selected) {
    const LinearColor accent = mode_accent(mode);
    const ui::Node tile = framed_box(24.0f, 24.0f);
    parent
        .spawn(tile,
               ui::BackgroundColor{ui_kit::mix_srgb(colours::panel(215.0f / 255.0f),
                                                    colours::with_alpha(accent, 0.843137f), 0.12f)},
               ui::BorderColor::all(colours::with_alpha(accent, selected ? 0.95f : 0.5f)),
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& inside) {
            spawn_picture(
                inside, ctx.assets, mode_icon(mode), 20.0f, 20.0f,
                selected ? colours::white() : LinearColor::srgb(0.85f, 0.82f, 0.90f, 0.85f));
        });
}

// The arrows are absolute children and take no room in the card's flow. The caller passes the
// card's height to centre them: a 40-pixel card gives a top of (40 - 8) / 2 = 16. An offset of -8
// equals the arrow's width, which puts it just outside the edge.
void spawn_focus_arrows(ChildCommands& card, const SetupPageContext& ctx, float card_height) {
    for (const float side : {-1.0f, 1.0f}) {
        ui::Node node;
        node.position_type = ui::PositionType::Absolute;
        node.width = ui::Val::px(8.0f);
        node.height = ui::Val::px(8.0f);
        node.top = ui::Val::px((card_height - 8.0f) / 2.0f);
        if (side < 0)
            node.left = ui::Val::px(-8.0f);
        else
            node.right = ui::Val::px(-8.0f);
        ui::UiTransform turn;
        // The two turns are half a circle apart, so one sprite serves both sides.
        turn.rotation = radians(side < 0 ? 270.0f : 90.0f);
        // The cards are 3 or 4 pixels apart and the arrow is 8 wide, so it reaches over the
        // neighbouring card; the global z-index keeps it on top even of a card spawned later.
        card.spawn(node, inputs::atlas_image(ctx.assets, inputs::ARROW), turn, ui::GlobalZIndex{5},
                   ui::Pickable::ignore());
    }
}

// All five cards belong to the single Mode row, so focus is tested once and the hover observer
// sits on the strip, while each card handles its own press.
void spawn_mode_strip(ChildCommands& root, const SetupPageContext& ctx, const PickerLayout& l) {
    const auto mode_row = ctx.row_index(K::Mode);
    if (!mode_row) return;
    const bool row_focused = ctx.focused(*mode_row);
    const float gap = l.narrow ? 3.0f : 4.0f;
    // Five cards and four gaps share the width, rounded down so that they never overflow it. A
    // width of 400 with gaps of 4 gives 384 / 5 = 76.8, so 76, and 4 pixels stay free.
    const float w = std::floor((l.content_width - 4.0f * gap) / 5.0f);
    // The cards are 2 pixels shorter than the strip and aligned to its bottom, which leaves room
    // for the selected card's 2-pixel lift inside the rectangle.
    const float h = l.a.height() - 2.0f;
    const bool touch = ctx.touch_layout;
    ui::Node strip = placed(l.a);
    strip.column_gap = ui::Val::px(gap);
    strip.align_items = ui::AlignItems::End;
    auto entity = root.spawn(strip);
    observe_hover(entity, *mode_row);
    entity.with_children([&](ChildCommands& cards) {
        for (const Mode m : STRIP) {
            const bool selected = m == ctx.options.mode;
            ui::Node node;
            node.width = ui::Val::px(w);
            node.height = ui::Val::px(h);
            node.padding = ui::UiRect::all(ui::Val::px(4.0f));
            node.column_gap = ui::Val::px(4.0f);
            node.row_gap = ui::Val::px(l.tall ? 3.0f : 1.0f);
            node.flex_shrink = 0.0f;
            // There are three card shapes: tall stacks a heading line over the description, narrow
            // stacks the icon over the name, and otherwise the icon stands beside the name. Tall
            // wins when both flags are set, as the test on l.tall further down also does.
            node.flex_direction =
                l.tall || l.narrow ? ui::FlexDirection::Column : ui::FlexDirection::Row;
            node.justify_content = l.tall ? ui::JustifyContent::Start : ui::JustifyContent::Center;
            node.align_items = l.tall ? ui::AlignItems::Stretch : ui::AlignItems::Center;
            ui::UiTransform lift;
            if (selected) lift.translation = {0.0f, -2.0f};
            auto card = cards.spawn(node, lift, ui::Button{ui::ActivateOn::Press});
            card.with_children([&](ChildCommands& inside) {
                assets::AtlasIconNode plate = inputs::atlas_icon_node(
                    ctx.assets, selected ? inputs::MODE_CARD_SELECTED : inputs::MODE_CARD,
                    colours::white(), 8.0f);
                auto back =
                    inside.spawn(plate.node, plate.z_index, plate.pickable, std::move(plate.image));
                // The pulse goes on the plate entity alone, and only while the Mode row has focus;
                // a selected card without focus keeps its still plate.
                if (selected && row_focused) back.insert(menu_ui::Pulse{});
                ui::Node glow;
                glow.position_type = ui::PositionType::Absolute;
                glow.left = glow.right = glow.top = glow.bottom = ui::Val::px(1.0f);
                glow.border = ui::UiRect::all(ui::Val::px(1.0f));
                // Each card gets its ring at once but hidden, and the ring ignores the pointer so
                // that it does not take the press from the card.
                inside.spawn(glow, ui::BorderColor::all(colours::white(0.55f)), wide_kit::Glow{},
                             Visibility::Hidden, ui::Pickable::ignore());
                if (selected && row_focused) spawn_focus_arrows(inside, ctx, h);
                const std::string name(menu::mode_name(ctx.lang, m));
                const LinearColor name_colour = selected ? colours::white() : colours::light();
                if (l.tall) {
                    ui::Node top;
                    top.width = ui::Val::percent(100.0f);
                    top.column_gap = ui::Val::px(4.0f);
                    top.align_items = ui::AlignItems::Center;
                    inside.spawn(top, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
                        spawn_mode_icon_tile(t, ctx, m, selected);
                        spawn_setup_text(t, touch, name, TextLook{7.5f, 9.0f, name_colour});
                    });
                    // The description wraps at the card's width less the 4-pixel padding on both
                    // sides: 68 for a card of 76.
                    spawn_setup_text(inside, touch, std::string(texts::mode_line(ctx.lang, m)),
                                     TextLook{5.5f, 7.0f,
                                              selected ? LinearColor::srgb(0.85f, 0.82f, 0.90f)
                                                       : colours::muted(),
                                              true, w - 8.0f});
                } else {
                    spawn_mode_icon_tile(inside, ctx, m, selected);
                    const float size = l.narrow ? 5.5f : 6.0f;
                    // The large size is worked out with touch set to true because TextLook uses it
                    // only with the touch layout. Beside the icon, the name gives up 36 pixels: 24
                    // for the tile, 4 for the gap and 8 for the padding.
                    spawn_setup_text(inside, touch, name,
                                     TextLook{size, large_rule(size, true), name_colour, true,
                                              l.narrow ? w - 4.0f : w - 36.0f, l.narrow});
                }
            });
            // The observer outlives this function, so both lambdas copy the mode; a reference to
            // the loop variable or to ctx would dangle by the time of the press.
            card.observe([m](engine::Trigger<ui::Activate>&, engine::SystemCtx& sys) {
                menu::queue_menu_command(
                    sys.commands(), [m](engine::World& world) { menu::pick_setup_mode(world, m); });
            });
            // This one is attached per card, unlike the strip's hover observer, which speaks for
            // the whole row.
            wide_kit::observe_hover_glow(card);
        }
    });
}

// Shows the description of the chosen mode alone, the same text that tall cards carry for each
// mode. l.b is used only when b_present says that the layout gave it a place.
void spawn_mode_line(ChildCommands& root, const SetupPageContext& ctx, const PickerLayout& l) {
    if (!l.b_present) return;
    ui::Node node = placed(l.b);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    root.spawn(node, ui::Pickable::ignore()).with_children([&](ChildCommands& line) {
        spawn_setup_text(line, ctx.touch_layout,
                         std::string(texts::mode_line(ctx.lang, ctx.options.mode)),
                         TextLook{6.5f, 8.0f, colours::muted()});
    });
}

// The row's index serves the focus test and both observers, so the highlight and the queued
// commands refer to the same row.
void spawn_rules_button(ChildCommands& root, const SetupPageContext& ctx, const PickerLayout& l) {
    const MenuRow row = menu::row_of(K::Rules);
    const auto index = ctx.row_index(row);
    if (!index) return;
    const bool focused = ctx.focused(*index);
    const bool touch = ctx.touch_layout;
    ui::Node node = placed(l.e);
    node.padding =
        ui::UiRect{ui::Val::px(6.0f), ui::Val::px(5.0f), ui::Val::px(0.0f), ui::Val::px(2.0f)};
    node.column_gap = ui::Val::px(4.0f);
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::SpaceBetween;
    ui::UiTransform scale;
    if (focused) scale.scale = {1.02f, 1.02f};
    auto button = root.spawn(node, scale, ui::Button{ui::ActivateOn::Press});
    button.with_children([&](ChildCommands& inside) {
        spawn_plate(inside, ctx.assets, focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME,
                    colours::white(), 4.0f);
        // The label's size is already settled for the layout here, so it is passed as both the
        // normal and the large size; TextLook then cannot enlarge it a second time.
        const float label = large_rule(touch ? 8.0f : 7.5f, touch);
        spawn_setup_text(inside, touch,
                         std::string(texts::setup_text(ctx.lang, SetupText::RulesLabel)),
                         TextLook{label, label, focused ? colours::white() : colours::light()});
        ui::Node right;
        right.column_gap = ui::Val::px(3.0f);
        right.align_items = ui::AlignItems::Center;
        // The summary side may shrink when the label and the rule text together are wider than the
        // button.
        right.flex_shrink = 1.0f;
        inside.spawn(right, ui::Pickable::ignore()).with_children([&](ChildCommands& summary) {
            spawn_setup_text(
                summary, touch, rule_value_text(ctx.lang, ctx.options.mode, ctx.rules()),
                TextLook{5.5f, 7.0f, focused ? colours::focused_help() : colours::muted()});
            auto arrow = spawn_picture(summary, ctx.assets, inputs::ARROW, 6.0f, 6.0f,
                                       focused ? colours::white() : colours::gold());
            ui::UiTransform turn;
            turn.rotation = radians(90.0f);
            // spawn_picture takes no transform, so the turn is added to the entity it returns.
            arrow.insert(turn);
        });
    });
    observe_hover(button, *index);
    observe_press(button, row, *index);
}

// Follows the same pattern as the Rules button, but focus shows only in the frame and the scale,
// since the label is white in both states.
void spawn_start_button(ChildCommands& root, const SetupPageContext& ctx, const PickerLayout& l) {
    const MenuRow row = menu::row_of(K::StartMatch);
    const auto index = ctx.row_index(row);
    if (!index) return;
    const bool focused = ctx.focused(*index);
    ui::Node node = placed(l.f);
    node.padding =
        ui::UiRect{ui::Val::px(0.0f), ui::Val::px(0.0f), ui::Val::px(1.0f), ui::Val::px(3.0f)};
    node.column_gap = ui::Val::px(5.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    ui::UiTransform scale;
    if (focused) scale.scale = {1.03f, 1.03f};
    auto button = root.spawn(node, scale, ui::Button{ui::ActivateOn::Press});
    button.with_children([&](ChildCommands& inside) {
        spawn_plate(inside, ctx.assets, focused ? inputs::CALL_FRAME_FOCUS : inputs::CALL_FRAME,
                    colours::white(), 4.0f);
        ui::Node icon;
        icon.width = ui::Val::px(9.0f);
        icon.height = ui::Val::px(9.0f);
        // Both branches use the same 9 by 9 node, so the label keeps its place whichever picture
        // is shown.
        if (auto image = inputs::find_icon(ctx.icons, 25)) {
            inside.spawn(icon, std::move(*image), ui::Pickable::ignore());
        } else {
            // Until the editor's icons are drawn, the kit's arrow turned to point on.
            ui::UiTransform turn;
            turn.rotation = radians(90.0f);
            inside.spawn(icon, inputs::atlas_image(ctx.assets, inputs::ARROW), turn,
                         ui::Pickable::ignore());
        }
        spawn_setup_text(inside, ctx.touch_layout,
                         std::string(texts::setup_text(ctx.lang, SetupText::Start)),
                         TextLook{10.0f, 11.5f, colours::white()});
    });
    observe_hover(button, *index);
    observe_press(button, row, *index);
}

}  // namespace

// ctx and l live only during this call. The child callbacks may hold references to them while the
// page is built, but an observer must copy what it needs.
void build_mode_map_picker(ChildCommands& root, const menu_screen::ScreenInputs& in) {
    const SetupPageContext ctx = setup_context(in);
    std::size_t player_rows = 0;
    // The layout needs this count before it can divide the height. The kinds must stay the same as
    // in player_row of the players section, or that section would draw a different number of rows
    // than the layout was told.
    for (const MenuRow& row : ctx.rows)
        if (row.kind == K::Players || row.kind == K::Bots || row.kind == K::Slots ||
            row.kind == K::Teams)
            ++player_rows;
    const PickerLayout l = picker_layout(ctx.width, ctx.height, ctx.touch_layout, player_rows);
    spawn_mode_strip(root, ctx, l);
    spawn_mode_line(root, ctx, l);
    spawn_map_section(root, ctx, l);
    spawn_players_section(root, ctx, l);
    spawn_rules_button(root, ctx, l);
    spawn_start_button(root, ctx, l);
    spawn_setup_hint_bar(root, ctx, l.x0, l.content_width);
}

void plugin(dunavrel_engine::App& app) {
    engine::World& world = app.world();
    // The defaults go in only when the table is absent, so entries set earlier by other code
    // survive; the table must exist before it is borrowed for writing below.
    if (!world.contains_resource<menu_screen::ScreenBuilders>())
        app.insert_resource(menu_screen::default_screen_builders());
    auto builders = world.resource_mut<menu_screen::ScreenBuilders>();
    // Only these two entries are replaced, and the rest of the table stays as it was.
    builders->new_match = &build_mode_map_picker;
    builders->rules = &build_match_settings_screen;
}

}  // namespace dunavrel_client::match_screen
