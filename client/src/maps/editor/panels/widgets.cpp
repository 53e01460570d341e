// The panels' small builders: the tile button, the backdrop, the text field row, the tool
// options, the icon tile and the text button.
#include <algorithm>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/panels/detail.hpp"
#include "client/src/maps/editor/panels/panels.hpp"

namespace dunavrel_client::editor::panels {

namespace {

using namespace detail;

// Atlas frames for the three looks of a tile; spawn_tile_button picks one of them.
constexpr uint64_t TILE_FRAME = 138;
constexpr uint64_t TILE_FRAME_SELECTED = 139;
constexpr uint64_t TILE_FRAME_INERT = 2467;
// Kept as the underlying number because EditorAction stores its code that way, which lets inert
// compare the two directly.
constexpr uint8_t NO_ACTION = std::to_underlying(ActionCode::None);

// An action of None marks a tile that is drawn but cannot be used. The colours, the frame and the
// press handling all follow from this one test.
bool inert(const EditorAction& action) {
    return action.code == NO_ACTION;
}

// Inert is tested before selected, so a tile without an action stays faint even when it is marked
// as selected.
LinearColor icon_tint(bool selected, const EditorAction& action) {
    if (inert(action)) return LinearColor{1.0f, 1.0f, 1.0f, 0.35f};
    if (selected) return LinearColor::white();
    return LinearColor::srgb(0.92f, 0.90f, 0.97f, 1.0f);
}

// Same order of cases as icon_tint, with labels slightly less faint than icons when inert.
LinearColor label_colour(bool selected, const EditorAction& action) {
    if (inert(action)) return LinearColor{1.0f, 1.0f, 1.0f, 0.4f};
    if (selected) return LinearColor::white();
    return text_colour();
}

// The map colour of a layout character as a UI colour.
LinearColor cell_colour(char32_t c, uint8_t theme) {
    // Red sits in the lowest byte and alpha in the highest. For 0xff3366cc the channels are 204,
    // 102, 51 and 255, which gives 0.8, 0.4, 0.2 and 1.0.
    const uint32_t rgba = map_char_color(c, theme);
    const auto channel = [&](int shift) {
        return static_cast<float>((rgba >> shift) & 0xffu) / 255.0f;
    };
    return LinearColor::srgb(channel(0), channel(8), channel(16), channel(24));
}

}  // namespace

// The base of the other tiles here: it spawns the node, its frame picture and, for a live action,
// the press handling. The handle is returned so that callers can add their icon or label as
// further children after the picture.
dunavrel_engine::EntityCommands spawn_tile_button(ChildCommands& parent, const PanelContext& ctx,
                                                  bool selected, EditorAction action, float width,
                                                  float height) {
    ui::Node node = ui_kit::fixed_node(width, height);
    node.padding = {ui::Val::px(2.0f), ui::Val::px(2.0f), ui::Val::px(1.0f), ui::Val::px(3.0f)};
    node.row_gap = ui::Val::px(3.0f);
    node.column_gap = ui::Val::px(3.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    auto tile = parent.spawn(node, ui::UiTransform{});
    const bool none = inert(action);
    // Inert wins over selected: a selected tile whose action is None still gets the inert frame.
    const uint64_t frame = none ? TILE_FRAME_INERT : selected ? TILE_FRAME_SELECTED : TILE_FRAME;
    tile.with_children([&](ChildCommands& inside) {
        // White leaves the frame's own colours as they are; the state shows through the choice of
        // frame, not through a tint.
        assets::AtlasIconNode picture =
            assets::atlas_icon_node(game(ctx), frame, LinearColor::white(), 4.0f);
        inside.spawn(picture.node, picture.z_index, picture.pickable, std::move(picture.image));
    });
    // An inert tile gets neither the Nav component nor a press handler, so hub navigation has no
    // target there and a press runs nothing.
    if (!none) {
        tile.insert(hub_nav::Nav{action});
        // The action is captured by value because the handler runs on a later press, long after
        // this function's parameters are gone.
        ui_kit::queue_press(tile, [action](dunavrel_engine::World& world) {
            run_editor_action_command(world, action);
        });
    }
    return tile;
}

// Takes two corners, not a size: (10, 20) and (110, 70) give a box 100 wide and 50 high. x1 and y1
// must not be smaller than x0 and y0, or the size turns negative.
void spawn_panel_backdrop(ChildCommands& parent, float x0, float y0, float x1, float y1) {
    parent.spawn(absolute_node(x0, y0, x1 - x0, y1 - y0),
                 ui::BackgroundColor{LinearColor::srgb(0.06f, 0.05f, 0.10f, 1.0f)});
}

dunavrel_engine::EntityCommands spawn_icon_tile(ChildCommands& parent, const PanelContext& ctx,
                                                uint8_t icon, bool selected, EditorAction action,
                                                float width, float height) {
    auto tile = spawn_tile_button(parent, ctx, selected, action, width, height);
    // The icon has two sizes, chosen by the shorter side: a 26 by 26 tile gets 18, while a 40 by
    // 20 tile gets 9 because its height is below 22.
    const float side = std::min(width, height) >= 22.0f ? 18.0f : 9.0f;
    const LinearColor tint = icon_tint(selected, action);
    tile.with_children([&](ChildCommands& inside) { spawn_icon(inside, ctx, icon, side, tint); });
    return tile;
}

// The same tile as spawn_icon_tile with a label in place of the icon; the given size passes
// through ruled before the text is drawn.
dunavrel_engine::EntityCommands spawn_text_button(ChildCommands& parent, const PanelContext& ctx,
                                                  std::string_view label, bool selected,
                                                  EditorAction action, float width, float height,
                                                  float size) {
    auto tile = spawn_tile_button(parent, ctx, selected, action, width, height);
    const LinearColor colour = label_colour(selected, action);
    tile.with_children([&](ChildCommands& inside) {
        spawn_label(inside, std::string(label), colour, ruled(ctx, size));
    });
    return tile;
}

// Spawns a caption and, as its next sibling, a button that holds the field's text. The parent
// therefore has to lay out its children itself, as no common container is made for the two.
void spawn_text_field_row(ChildCommands& parent, const PanelContext& ctx, texts::EditorText label,
                          std::string_view value, menu::TextFieldKind field, float width,
                          EditorAction action) {
    // True only when the open text edit is for this very field, so of several rows on a page just
    // the matching one is highlighted and shows a cursor.
    const bool editing = ctx.text_edit != nullptr && ctx.text_edit->kind == field;
    spawn_label(parent, std::string(text(ctx, label)), muted(), ruled(ctx, 6.0f));
    // 26 stands in when the context has no frame. The height then never drops below 22: a frame
    // button of 18 gives 22, one of 30 gives 30.
    const float tile = ctx.frame != nullptr ? ctx.frame->button : 26.0f;
    const float height = std::max(tile, 22.0f);
    auto button = spawn_tile_button(parent, ctx, editing, action, width, height);
    ui::Node row;
    // The tile centres its children, so the text sits in a row as wide as the tile that aligns its
    // own content to the start.
    row.width = ui::Val::px(width);
    row.min_height = ui::Val::px(height);
    row.padding = {ui::Val::px(5.0f), ui::Val::px(5.0f), ui::Val::px(2.0f), ui::Val::px(4.0f)};
    row.align_items = ui::AlignItems::Center;
    row.justify_content = ui::JustifyContent::Start;
    button.with_children([&](ChildCommands& inside) {
        // The row covers the button, so it ignores picking; otherwise it could take the press
        // meant for the tile below it.
        inside.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& line) {
            const float size = ruled(ctx, 7.0f);
            if (editing) {
                // During an edit the live text is drawn instead of value, which need not hold the
                // typed characters yet. The underscore is a separate label so that it can have its
                // own colour.
                spawn_label(line, ctx.text_edit->text, LinearColor::white(), size);
                spawn_label(line, "_", gold(), size);
            } else if (value.empty()) {
                spawn_label(line, std::string(text(ctx, texts::EditorText::NoDescription)),
                            text_colour(), size);
            } else {
                spawn_label(line, std::string(value), text_colour(), size);
            }
        });
    });
}

// Adds the options of the current tool straight to the parent, and adds nothing when the tool has
// none.
void spawn_tool_options(ChildCommands& parent, const PanelContext& ctx, const EditorDocument& doc) {
    // On a challenge's actor layer the map tools' options do not apply, so the row stays empty
    // there.
    if (doc.map.kind == dunavrel_core::CustomMapKind::Desafio && doc.actor_layer) return;
    const float s = ctx.frame != nullptr ? ctx.frame->button : 26.0f;
    const auto tile = [&](uint8_t icon, bool selected, EditorAction action) {
        spawn_icon_tile(parent, ctx, icon, selected, action, s, s);
    };
    const auto of = [](ActionCode code) { return EditorAction::of(code); };
    // Passed in place of a real action to grey a tile out.
    const EditorAction none = of(ActionCode::None);
    switch (doc.tool) {
        case EditorTool::Eraser:
            // One swatch for each character the eraser can leave behind. The one equal to
            // doc.secondary is shown as selected, and pressing another makes that the secondary.
            for (const char32_t c : {U'.', U'_', U'#'}) {
                auto button = spawn_tile_button(parent, ctx, doc.secondary == c,
                                                EditorAction::set_secondary(c), s, s);
                button.with_children([&](ChildCommands& inside) {
                    // The swatch takes the map's theme into account, so it matches the colour the
                    // character has on the map.
                    inside.spawn(ui_kit::fixed_node(14.0f, 14.0f),
                                 ui::BackgroundColor{cell_colour(c, doc.map.tema)},
                                 ui::Pickable::ignore());
                });
            }
            return;
        case EditorTool::Rect:
            // The icon itself shows the current state, 4 for filled and 5 for outline, so the tile
            // is not drawn as selected in either.
            tile(doc.rect_filled ? 4 : 5, false, of(ActionCode::ToggleRectFilled));
            return;
        // All seven tiles are spawned every time and those without a use are made inert, so the
        // buttons keep their places as selections come and go.
        case EditorTool::Select: {
            const bool selection = doc.selection.has_value();
            const bool copied = doc.clipboard.has_value();
            // Turning and mirroring also work while pasting. In paste mode without a selection,
            // tiles 20 to 22 are live while copy, cut and delete are inert.
            const bool turns = doc.paste_mode || selection;
            tile(17, false, selection ? of(ActionCode::CopySelection) : none);
            tile(18, false, selection ? of(ActionCode::CutSelection) : none);
            // Needs something on the clipboard to be live, and is lit as long as paste mode lasts.
            tile(19, doc.paste_mode, copied ? of(ActionCode::Paste) : none);
            tile(20, false, turns ? of(ActionCode::RotateSelection) : none);
            tile(21, false, turns ? of(ActionCode::MirrorSelectionLeftRight) : none);
            tile(22, false, turns ? of(ActionCode::MirrorSelectionUpDown) : none);
            tile(23, false, selection ? of(ActionCode::DeleteSelection) : none);
            return;
        }
        default:
            // Other tools get a turn button, and only when the brush is a piece that has a
            // direction.
            if (directional_piece(doc.brush)) tile(30, false, of(ActionCode::TurnBrush));
            return;
    }
}

}  // namespace dunavrel_client::editor::panels
