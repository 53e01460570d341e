// The main panel around the canvas: the backdrops, the top bar with its buttons, the tool
// palette and options, the palette area, the challenge box, the status line, the open page's
// sheet and the toast.
#include <fmt/format.h>
#include <algorithm>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "client/src/maps/editor/panels/detail.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "core/src/maps/ground.hpp"

namespace dunavrel_client::editor::panels {

namespace {

using namespace detail;
namespace core = dunavrel_core;
using texts::EditorText;

constexpr uint64_t SHEET_FRAME = 136;

EditorAction of(ActionCode code) {
    return EditorAction::of(code);
}

bool is_challenge(const EditorDocument& doc) {
    return doc.map.kind == core::CustomMapKind::Desafio;
}

// Picks a text by counting on from `first`, so the EditorText entries behind it must keep the
// order of the numbers used as offsets: the EditorTool values after ToolPencil, the symmetry
// numbers after MirrorNone. Symmetry 2, for example, gives the second entry after MirrorNone. The
// cast checks nothing, so the caller keeps the offset in range.
EditorText offset_key(EditorText first, uint64_t by) {
    return static_cast<EditorText>(std::to_underlying(first) + by);
}

void spawn_top_bar_row(ChildCommands& root, const PanelContext& ctx, const EditorDocument& doc,
                       uint64_t page) {
    const view::Frame& frame = *ctx.frame;
    // The row is 3 lower than the bar and no taller than a button, but at least 18. A bar of 30
    // with a button of 24 gives min(27, 24) = 24 and a top of 3. A bar of 16 gives 13, raised to
    // 18, so the top becomes -1 and the row reaches past the bar by 1 on either side.
    const float h = std::max(std::min(frame.top_bar - 3.0f, frame.button), 18.0f);
    ui::Node row;
    row.position_type = ui::PositionType::Absolute;
    row.right = ui::Val::px(3.0f);
    row.top = ui::Val::px((frame.top_bar - h) / 2.0f);
    row.height = ui::Val::px(h);
    row.column_gap = ui::Val::px(3.0f);
    row.align_items = ui::AlignItems::Center;
    root.spawn(row).with_children([&](ChildCommands& bar) {
        // One number stands for errors and warnings together, and its colour tells the worst kind
        // among them. Two warnings show 2 in the warning colour; a single error added to them
        // shows 3 in the error colour.
        const uint64_t count = doc.error_count + doc.warning_count;
        const LinearColor count_colour = doc.error_count > 0     ? error_colour()
                                         : doc.warning_count > 0 ? warning_colour()
                                                                 : ok_colour();
        // The button counts as selected while its own page is open; the test and menu buttons
        // below do the same with pages 5 and 1.
        spawn_tile_button(bar, ctx, page == 2, of(ActionCode::OpenProblems), 1.6f * h, h)
            .with_children([&](ChildCommands& inside) {
                spawn_icon(inside, ctx, 24, 9.0f, text_colour());
                spawn_label(inside, fmt::format("{}", count), count_colour, sized(ctx, S3));
            });
        // A read-only document keeps the test button in its place, but with the None action and a
        // faded icon and label. Both parts follow from this flag, so that the look and the effect
        // agree.
        const bool view_only = doc.read_only;
        const LinearColor white{1.0f, 1.0f, 1.0f, view_only ? 0.45f : 1.0f};
        // On touch screens up to 400 wide only the icon is drawn. The button keeps its width of
        // 1.5 times the height either way.
        const bool label = !(frame.touch && frame.screen[0] <= 400.0f);
        spawn_tile_button(bar, ctx, page == 5,
                          view_only ? of(ActionCode::None) : of(ActionCode::OpenTestRun), 1.5f * h,
                          h)
            .with_children([&](ChildCommands& inside) {
                spawn_icon(inside, ctx, 25, 9.0f, white);
                if (label)
                    spawn_label(inside, std::string(text(ctx, EditorText::Test)), white,
                                sized(ctx, S5));
            });
        spawn_icon_tile(bar, ctx, 26, page == 1, of(ActionCode::OpenActionsMenu), h, h);
    });
}

// Spawns the tiles in a fixed order: the tools, the mirror, undo and redo, the hand, then the
// layer switch for challenges. A tile that can't be used is still spawned with the None action, so
// the ones after it don't move when its state changes.
void spawn_tool_palette(ChildCommands& root, const PanelContext& ctx, const EditorDocument& doc) {
    const view::Frame& frame = *ctx.frame;
    const ScreenRect& tools = frame.tools;
    ui::Node node =
        absolute_node(tools.min_x + 3.0f, tools.min_y + 3.0f, tools.max_x - tools.min_x - 6.0f,
                      tools.max_y - tools.min_y - 6.0f);
    node.flex_wrap = ui::FlexWrap::Wrap;
    node.row_gap = ui::Val::px(2.0f);
    node.column_gap = ui::Val::px(2.0f);
    node.align_content = ui::AlignContent::Start;
    // Portrait fills a row and then wraps into the next one; landscape fills a column first.
    node.flex_direction = frame.portrait ? ui::FlexDirection::Row : ui::FlexDirection::Column;
    const bool creature_layer = is_challenge(doc) && doc.actor_layer;
    const float s = frame.button;
    root.spawn(node).with_children([&](ChildCommands& palette) {
        struct Tool {
            uint8_t icon;
            EditorTool tool;
            bool shapes;  // not for placing creatures
        };
        // The order here is the order on screen. The icon is listed for each tool and can't be
        // taken from the position: Select stands at index 5 but has icon 6.
        constexpr Tool TOOLS[] = {
            {0, EditorTool::Brush, false}, {1, EditorTool::Eraser, false},
            {2, EditorTool::Fill, true},   {3, EditorTool::Line, true},
            {4, EditorTool::Rect, true},   {6, EditorTool::Select, true},
            {7, EditorTool::Pick, false},
        };
        for (const Tool& tool : TOOLS) {
            // On the creature layer the tools marked `shapes` lose their action, which leaves the
            // brush, the eraser and the picker.
            const EditorAction action = creature_layer && tool.shapes
                                            ? of(ActionCode::None)
                                            : EditorAction::set_tool(tool.tool);
            spawn_icon_tile(palette, ctx, tool.icon, doc.tool == tool.tool, action, s, s);
        }
        // The mirror icons run from 8 to 13, and 14 already belongs to undo, so the value is
        // capped before it is added. Symmetry 3 gives icon 11; a value of 9 is capped to 5 and
        // gives icon 13.
        const uint8_t mirror = std::min<uint8_t>(doc.symmetry, 5);
        spawn_icon_tile(palette, ctx, static_cast<uint8_t>(8 + mirror), mirror != 0,
                        of(ActionCode::CycleSymmetry), s, s);
        spawn_icon_tile(palette, ctx, 14, false,
                        doc.undo.empty() ? of(ActionCode::None) : of(ActionCode::Undo), s, s);
        spawn_icon_tile(palette, ctx, 15, false,
                        doc.redo.empty() ? of(ActionCode::None) : of(ActionCode::Redo), s, s);
        spawn_icon_tile(palette, ctx, 16, doc.pan_mode, of(ActionCode::TogglePan), s, s);
        if (is_challenge(doc)) {
            ChallengeAction layer;
            layer.tag = ChallengeTag::ToggleActorLayer;
            spawn_icon_tile(palette, ctx, 37, doc.actor_layer, EditorAction::of_challenge(layer), s,
                            s);
        }
        // In landscape the tool options continue the palette. In portrait spawn_options_strip
        // places them in a strip of their own, and its opposite test keeps the two from both
        // appearing.
        if (!frame.portrait) spawn_tool_options(palette, ctx, doc);
    });
}

void spawn_options_strip(ChildCommands& root, const PanelContext& ctx, const EditorDocument& doc) {
    const view::Frame& frame = *ctx.frame;
    if (!frame.portrait || (is_challenge(doc) && doc.actor_layer)) return;
    // The strip has its own background, so it is left out altogether unless one of these tools is
    // chosen or the brush holds a directional piece.
    const bool shown = doc.tool == EditorTool::Eraser || doc.tool == EditorTool::Rect ||
                       doc.tool == EditorTool::Select || directional_piece(doc.brush);
    if (!shown) return;
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(3.0f);
    // Counted up from the bottom of the screen: 13, one button and 8 more. A screen 640 high with
    // a button of 26 puts the top at 593. No height is set, since the wrapped options decide it.
    node.top = ui::Val::px(frame.screen[1] - 13.0f - frame.button - 8.0f);
    node.width = ui::Val::px(frame.screen[0] - 6.0f);
    node.padding = ui::UiRect::all(ui::Val::px(3.0f));
    node.flex_wrap = ui::FlexWrap::Wrap;
    node.row_gap = ui::Val::px(2.0f);
    node.column_gap = ui::Val::px(2.0f);
    root.spawn(node, ui::BackgroundColor{panel_colour(0.92f)})
        .with_children([&](ChildCommands& strip) { spawn_tool_options(strip, ctx, doc); });
}

}  // namespace

// Joins the parts in a fixed order: the layer (challenges only), the tool, the tile or creature,
// then mirror, hand, symmetric badge and, for challenges, the state of the win. A read-only
// document shows the view-only words instead of all of these.
std::string editor_status_text(const PanelContext& ctx, const EditorDocument& doc) {
    if (doc.read_only) return std::string(texts::maps_text(ctx.lang, texts::MapsText::ViewOnly));
    constexpr std::string_view SEP = "  /  ";
    const std::string_view tool =
        text(ctx, offset_key(EditorText::ToolPencil, std::to_underlying(doc.tool)));
    const std::string_view tile = core::legend_char_name(std::to_underlying(ctx.lang), doc.brush);
    std::string line;
    if (is_challenge(doc) && doc.actor_layer) {
        // Stays empty when there is no enemy table or the chosen kind lies beyond its end; the
        // line is then built with an empty name between its separators.
        std::string chosen;
        if (const auto* enemies = inputs::enemy_table();
            enemies != nullptr && doc.actor_kind < enemies->size())
            chosen = enemy_display_name(ctx.lang, (*enemies)[doc.actor_kind].id);
        line = fmt::format("{}{}{}{}{}{}{}", text(ctx, EditorText::Actors), SEP, tool, SEP, chosen,
                           SEP, creature_count_text(doc));
    } else if (is_challenge(doc)) {
        line = fmt::format("{}{}{}{}{}", text(ctx, EditorText::Scenery), SEP, tool, SEP, tile);
    } else {
        line = fmt::format("{}{}{}", tool, SEP, tile);
    }
    // The upper bound keeps offset_key within the mirror texts. Zero means no mirror and adds
    // nothing, and so does a value above 5, although the palette still shows an icon for it.
    if (doc.symmetry != 0 && doc.symmetry <= 5)
        line +=
            fmt::format("{}{}", SEP, text(ctx, offset_key(EditorText::MirrorNone, doc.symmetry)));
    if (doc.pan_mode) line += fmt::format("{}{}", SEP, text(ctx, EditorText::ToolHand));
    if (doc.symmetric_badge)
        line += fmt::format("{}{}", SEP, text(ctx, EditorText::SymmetricBadge));
    if (is_challenge(doc)) {
        // States 1 and 2 have words of their own; any other value reads as a challenge that must
        // still be won.
        const texts::MapsText state = doc.tape_state == 1   ? texts::MapsText::WonReady
                                      : doc.tape_state == 2 ? texts::MapsText::NeedsWinAgain
                                                            : texts::MapsText::MustBeWon;
        line += fmt::format("{}{}", SEP, texts::maps_text(ctx.lang, state));
    }
    return line;
}

// Gives the sheet's outer rectangle. Both spawn_page_sheet and the width that the pages give their
// rows come from it, so a change here moves the frame and its content together.
ScreenRect page_sheet_rect(const view::Frame& frame) {
    const float w = frame.screen[0];
    const float h = frame.screen[1];
    if (frame.portrait) {
        // The sheet starts 34% down the screen, but at least 30 below the top bar and never below
        // the bottom edge of the sheet. With a height of 640 and a bar of 24 that is max(217.6,
        // 54) = 217.6, which leaves a sheet 419.4 high.
        const float top = std::min(std::max(0.34f * h, frame.top_bar + 30.0f), h - 3.0f);
        return normalised(3.0f, top, w - 3.0f, h - 3.0f);
    }
    // 46% of the screen's width, held between 180 and 230: a width of 480 gives 220.8, one of 360
    // gives 165.6 and is raised to 180, and one of 600 is cut to 230.
    const float width = std::min(230.0f, std::max(180.0f, 0.46f * w));
    return normalised(w - width - 3.0f, frame.top_bar + 3.0f, w - 3.0f, h - 3.0f);
}

// Builds the frame, a header that stays in place and a scrolling body below it, and returns the
// body rather than the sheet. Children that the caller adds therefore scroll, while the title and
// the close button remain in view.
dunavrel_engine::EntityCommands spawn_page_sheet(ChildCommands& parent, const PanelContext& ctx,
                                                 std::string_view title, float scroll,
                                                 bool scrolled) {
    const ScreenRect rect = page_sheet_rect(*ctx.frame);
    const float height = rect.max_y - rect.min_y;
    ui::Node node = absolute_node(rect.min_x, rect.min_y, rect.max_x - rect.min_x, height);
    node.flex_direction = ui::FlexDirection::Column;
    node.padding = ui::UiRect::all(ui::Val::px(4.0f));
    node.row_gap = ui::Val::px(3.0f);
    auto sheet = parent.spawn(node, ui::BackgroundColor{sheet_colour()}, hub_nav::NavScope{});
    const float close = std::max(ctx.frame->button, 20.0f);
    const float header_height = 4.0f + close;
    ui::Node header;
    header.height = ui::Val::px(header_height);
    header.flex_shrink = 0.0f;
    header.align_items = ui::AlignItems::Center;
    header.justify_content = ui::JustifyContent::SpaceBetween;
    ui::Node body;
    body.flex_direction = ui::FlexDirection::Column;
    // What the header leaves over: 8 is the sheet's padding above and below, 3 the gap between
    // header and body. A sheet of 419.4 with a button of 24 has a header of 28 and a body of
    // 380.4. A very low sheet gets a body of 0 instead of a negative height.
    body.height = ui::Val::px(std::max(height - 8.0f - header_height - 3.0f, 0.0f));
    body.row_gap = ui::Val::px(3.0f);
    body.overflow = ui::Overflow::scroll_y();
    body.flex_shrink = 0.0f;
    // Carries the body's id out of the closure. The last line reads it without a check, so the
    // body must be spawned on every path through that closure, and before with_children returns.
    std::optional<dunavrel_engine::Entity> body_entity;
    sheet.with_children([&](ChildCommands& inside) {
        assets::AtlasIconNode frame =
            assets::atlas_icon_node(game(ctx), SHEET_FRAME, LinearColor::white(), 6.0f);
        inside.spawn(frame.node, frame.z_index, ui::Pickable::ignore(), std::move(frame.image));
        inside.spawn(header).with_children([&](ChildCommands& top) {
            spawn_label(top, std::string(title), gold(), sized(ctx, S1));
            spawn_icon_tile(top, ctx, 32, false, of(ActionCode::CloseDialog), close, close);
        });
        // The given scroll is applied only when the caller asks for it with `scrolled`; otherwise
        // the page opens at its top.
        body_entity = inside
                          .spawn(body, ui::ScrollPosition{scrolled ? scroll : 0.0f, 0.0f},
                                 touch::DragScroll{})
                          .id();
    });
    return sheet.commands().entity(*body_entity);
}

// Builds the whole panel from the current state, and nothing at all without an editor, a frame or
// an open document. The helpers called below use ctx.frame and the document without asking again,
// so this test must stay first.
void build_editor_main_panel(ChildCommands& root, const PanelContext& ctx, float scroll) {
    if (ctx.editor == nullptr || ctx.frame == nullptr || !ctx.editor->doc) return;
    const EditorDocument& doc = *ctx.editor->doc;
    const view::Frame& frame = *ctx.frame;
    const uint64_t page = editor_page(*ctx.editor);
    const float w = frame.screen[0];
    const float h = frame.screen[1];

    // The backdrops.
    const ScreenRect bar = normalised(0.0f, 0.0f, w, frame.top_bar);
    spawn_panel_backdrop(root, bar.min_x, bar.min_y, bar.max_x, bar.max_y);
    // In portrait the backdrop covers the full width from the top of the tools to the bottom of
    // the screen; in landscape it covers the tools alone.
    if (frame.portrait)
        spawn_panel_backdrop(root, 0.0f, frame.tools.min_y, w, h);
    else
        spawn_panel_backdrop(root, frame.tools.min_x, frame.tools.min_y, frame.tools.max_x,
                             frame.tools.max_y);
    spawn_panel_backdrop(root, frame.side.min_x, frame.side.min_y, frame.side.max_x,
                         frame.side.max_y);

    // The top bar and its buttons.
    const ui_kit::Kit kit{ctx.large_text, ctx.assets};
    const std::string_view heading = text(ctx, EditorText::HubTitle);
    ui_kit::TopBar top;
    top.heading = heading;
    top.back_key = ctx.gamepad ? "B" : "Esc";
    // The trigger only queues the back action as a command, so the action runs with the command
    // queue and not in the middle of the press.
    ui_kit::spawn_top_bar(
        root, kit, top,
        [](dunavrel_engine::Trigger<ui::Activate>&, dunavrel_engine::Commands& commands) {
            commands.add(&editor_back_action);
        });
    spawn_top_bar_row(root, ctx, doc, page);

    spawn_tool_palette(root, ctx, doc);
    spawn_options_strip(root, ctx, doc);
    spawn_palette_area(root, ctx, scroll);
    spawn_challenge_box(root, ctx);
    // The level panel and the page are reached through optional function pointers, so each is
    // tested before its call and left out when not set.
    if (ctx.parts != nullptr && ctx.parts->level_panel != nullptr)
        ctx.parts->level_panel(root, ctx, scroll);

    // The status line.
    const ScreenRect& canvas = frame.canvas;
    // The two zeros are placeholders: the width is set just below, and the height follows the
    // text. The line begins 13 above the lower edge of the canvas and ignores the pointer, as it
    // lies over the canvas.
    ui::Node status = absolute_node(canvas.min_x + 3.0f, canvas.max_y - 13.0f, 0.0f, 0.0f);
    status.width = ui::Val::px(canvas.max_x - canvas.min_x - 6.0f);
    status.height = ui::Val::automatic();
    status.padding = {ui::Val::px(4.0f), ui::Val::px(4.0f), ui::Val::px(1.0f), ui::Val::px(1.0f)};
    root.spawn(status, ui::BackgroundColor{status_colour()}, ui::Pickable::ignore())
        .with_children([&](ChildCommands& line) {
            spawn_label(line, editor_status_text(ctx, doc), text_colour(), sized(ctx, S5));
        });

    // The same range that build_editor_page accepts; any other number means that there is no sheet
    // to draw.
    if (page >= 1 && page <= 6 && ctx.parts != nullptr && ctx.parts->page != nullptr)
        ctx.parts->page(root, ctx, scroll);

    // The toast, over everything else.
    if (ctx.editor->toast) {
        // As with the status line, the zeros give way to a width taken from the canvas and a
        // height that follows the message.
        ui::Node box = absolute_node(canvas.min_x + 6.0f, canvas.min_y + 4.0f, 0.0f, 0.0f);
        box.width = ui::Val::px(canvas.max_x - canvas.min_x - 12.0f);
        box.height = ui::Val::automatic();
        box.padding = {ui::Val::px(5.0f), ui::Val::px(5.0f), ui::Val::px(3.0f), ui::Val::px(3.0f)};
        box.justify_content = ui::JustifyContent::Center;
        box.align_items = ui::AlignItems::Center;
        // The z-index lifts the toast above the sheet, and ignoring the pointer lets presses reach
        // what lies under it.
        root.spawn(box, ui::BackgroundColor{toast_colour()}, ui::Pickable::ignore(), ui::ZIndex{10})
            .with_children([&](ChildCommands& inside) {
                ui::Text message = panel_text(ctx.editor->toast->text, gold(), sized(ctx, S4));
                message.justify = dunavrel_engine::text::Justify::Center;
                inside.spawn(ui::Node{}, std::move(message), ui::Pickable::ignore());
            });
    }
}

}  // namespace dunavrel_client::editor::panels
