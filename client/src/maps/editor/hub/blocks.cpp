// The hub's building blocks: panels, framed buttons, icons, texts, the title block, the
// placeholder of an empty selection, the selectable frame, coloured captions and chips, and the
// one way a control carries its action.
#include <algorithm>
#include <string>
#include <string_view>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/hub/look.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor::hub {
namespace {

// Draws a control's background sprite as a child of the control. Callers in this file spawn it
// before icons and labels, and the depth and picking behaviour come from the node that
// atlas_icon_node prepared, so neither is set here.
void spawn_frame(ChildCommands& parent, const HubContext& ctx, uint64_t sprite, float border) {
    assets::AtlasIconNode f =
        inputs::atlas_icon_node(ctx.assets, sprite, LinearColor::white(), border);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

}  // namespace

// Styles 0 to 2 lose their own look when there is no action, while every higher style keeps the
// chip frame either way. Style 2 gives FRAME_PRIMARY with an action and FRAME_DISABLED without
// one; style 3 gives FRAME_CHIP in both cases, so only its dimmed label shows that it is inactive.
uint64_t hub_button_frame(uint8_t style, bool has_action) {
    if (!has_action && style <= 2) return FRAME_DISABLED;
    switch (style) {
        case 0:
            return FRAME_NORMAL;
        case 1:
            return FRAME_SELECTED;
        case 2:
            return FRAME_PRIMARY;
        default:
            return FRAME_CHIP;
    }
}

// Gives the navigation marker and the press handler the same action, so both routes to a control
// lead to one result. With ActionCode::None the node gets neither, which is how callers make a
// control inert: they pass the empty action and need no branch of their own.
void attach_hub_action(dunavrel_engine::EntityCommands& node, const EditorAction& action) {
    if (action.kind() == ActionCode::None) return;
    node.insert(hub_nav::Nav{action});
    inputs::queue_hub_press(node, action);
}

// The returned entity is the fill alone. The accent edge is a separate sibling over the same rect,
// so restyling or removing the returned entity leaves the edge as it was. Panel contents are not
// children either: callers place them as further siblings on the same rect.
dunavrel_engine::Entity spawn_hub_panel(ChildCommands& parent, const Rect& rect,
                                        std::optional<LinearColor> accent) {
    const dunavrel_engine::Entity panel =
        parent.spawn(absolute(rect), ui::BackgroundColor{palette::panel()}).id();
    if (accent) {
        ui::Node edge = absolute(rect);
        edge.border = ui::UiRect::all(ui::Val::px(1.0f));
        parent.spawn(edge, ui::BorderColor::all(with_alpha(*accent, 0.35f)),
                     ui::Pickable::ignore());
    }
    return panel;
}

// The text wraps at the rect's width less the 5 px padding on both sides, so a 200 px panel wraps
// it at 190 px.
void show_pick_map_hint(ChildCommands& parent, const HubContext& ctx, const Rect& rect) {
    spawn_hub_panel(parent, rect, std::nullopt);
    ui::Node over = absolute(rect);
    over.justify_content = ui::JustifyContent::Center;
    over.align_items = ui::AlignItems::Center;
    over.padding = ui::UiRect::all(ui::Val::px(5.0f));
    parent.spawn(over, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        spawn_hub_text(c, ctx, inputs::maps(ctx.lang, texts::MapsText::PickMap), palette::muted(),
                       6.5f, rect.width() - 10.0f);
    });
}

// The text is copied into a std::string, so the view need only live for the call. The size goes
// through hub_size with the touch flag, so callers pass the unadjusted size. Without wrap_width
// the node has no maximum width and the line break mode stays as hub_line_text set it.
void spawn_hub_text(ChildCommands& parent, const HubContext& ctx, std::string_view text,
                    LinearColor colour, float size, std::optional<float> wrap_width) {
    ui::Text t =
        inputs::hub_line_text(std::string(text), colour, inputs::hub_size(ctx.grid.touch, size));
    ui::Node node;
    if (wrap_width) {
        node.max_width = ui::Val::px(*wrap_width);
        t.linebreak = dunavrel_engine::text::LineBreak::WordBoundary;
    }
    parent.spawn(node, std::move(t), ui::Pickable::ignore());
}

// An icon of 255 means no icon. An action of None changes three things together: the frame, the
// strength of icon and label, and whether the button reacts at all. The entity is returned so that
// a caller can append children after the label, as the top bar does with its key cap.
dunavrel_engine::EntityCommands spawn_hub_button(ChildCommands& parent, const HubContext& ctx,
                                                 uint8_t icon, std::string_view label, float height,
                                                 float width, uint8_t style,
                                                 const EditorAction& action, LinearColor colour) {
    const bool active = action.kind() != ActionCode::None;
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    node.flex_direction = ui::FlexDirection::Row;
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    node.column_gap = ui::Val::px(3.0f);
    auto button = parent.spawn(node);
    const LinearColor shown = active ? colour : with_alpha(colour, DISABLED_ALPHA);
    button.with_children([&](ChildCommands& b) {
        spawn_frame(b, ctx, hub_button_frame(style, active), style == 3 ? 3.0f : 4.0f);
        if (icon != 255) spawn_hub_icon(b, ctx, icon, shown, 7.0f);
        spawn_hub_text(b, ctx, label, shown, 6.5f);
    });
    attach_hub_action(button, action);
    return button;
}

// Unlike text, the size is used as given, without hub_size. Shrinking is turned off so that a long
// label in a narrow row cannot squeeze the icon out of its square.
void spawn_hub_icon(ChildCommands& parent, const HubContext& ctx, uint8_t icon, LinearColor tint,
                    float size) {
    ui::ImageNode image = ui::ImageNode::from(inputs::icon_handle(ctx.icons, icon));
    image.color = tint;
    ui::Node node;
    node.width = ui::Val::px(size);
    node.height = ui::Val::px(size);
    node.flex_shrink = 0.0f;
    parent.spawn(node, std::move(image), ui::Pickable::ignore());
}

// The width is both the column's width and the wrap limit of its two texts, so a long title grows
// downwards, not sideways.
void spawn_title_block(ChildCommands& parent, const HubContext& ctx, std::string_view title,
                       std::optional<std::string_view> subtitle, float width) {
    ui::Node column;
    column.flex_direction = ui::FlexDirection::Column;
    column.width = ui::Val::px(width);
    parent.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        spawn_hub_text(c, ctx, title, LinearColor::white(), 8.0f, width);
        if (subtitle) spawn_hub_text(c, ctx, *subtitle, palette::muted(), 6.0f, width);
    });
}

// The caller supplies the whole layout; only the frame, the shift and the action are added here. A
// toggle without an action keeps its on or off sprite, since it does not go through
// hub_button_frame.
dunavrel_engine::EntityCommands spawn_check_toggle(ChildCommands& parent, const HubContext& ctx,
                                                   ui::Node layout, bool on,
                                                   const EditorAction& action) {
    auto node = parent.spawn(layout);
    if (on) {
        ui::UiTransform lift;
        lift.translation.y = -2.0f;
        node.insert(lift);
    }
    node.with_children(
        [&](ChildCommands& c) { spawn_frame(c, ctx, on ? TOGGLE_ON : TOGGLE_OFF, 8.0f); });
    attach_hub_action(node, action);
    return node;
}

// The touch flag counts twice: it picks 7 over 5 here, and spawn_hub_text then passes that number
// through hub_size with the same flag.
void spawn_color_caption(ChildCommands& parent, const HubContext& ctx, std::string_view text,
                         LinearColor colour) {
    ui::Node node;
    node.padding = ui::UiRect::axes(ui::Val::px(2.0f), ui::Val::px(1.0f));
    parent.spawn(node, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        spawn_hub_text(c, ctx, text, colour, ctx.grid.touch ? 7.0f : 5.0f);
    });
}

// The limit is exclusive: a window 259 px high gets the tight pair, one of exactly 260 px the
// roomy pair.
ModalSpacing modal_spacing(const GridMetrics& m) {
    if (m.window_h < 260.0f) return {6.0f, 3.0f};
    return {9.0f, 5.0f};
}

// Spans the whole window and centres what is put inside, so a dialog needs no position of its own.
// Its z-index of 10 lies above the 3 used by the list's fade strips. Unlike the layout-only nodes,
// it is not marked to be ignored by picking.
dunavrel_engine::EntityCommands spawn_hub_backdrop(ChildCommands& root, const HubContext& ctx) {
    ui::Node cover = absolute({0.0f, 0.0f, ctx.grid.window_w, ctx.grid.window_h});
    cover.justify_content = ui::JustifyContent::Center;
    cover.align_items = ui::AlignItems::Center;
    return root.spawn(cover, ui::BackgroundColor{LinearColor::srgb(0.02f, 0.01f, 0.04f, 0.72f)},
                      ui::ZIndex{10});
}

// Returns the panel, not the backdrop, so callers fill the dialog directly. The backdrop is its
// parent, and removing the panel alone would leave the darkened cover on screen. The height limit
// keeps 8 px of the window free, so a 300 px window allows 292 px.
dunavrel_engine::EntityCommands spawn_modal_panel(ChildCommands& root, const HubContext& ctx,
                                                  float width) {
    const GridMetrics& m = ctx.grid;
    const ModalSpacing spacing = modal_spacing(m);
    auto backdrop = spawn_hub_backdrop(root, ctx);
    ui::Node node;
    node.width = ui::Val::px(width);
    node.max_height = ui::Val::px(m.window_h - 8.0f);
    node.flex_direction = ui::FlexDirection::Column;
    node.padding = ui::UiRect::all(ui::Val::px(spacing.padding));
    node.row_gap = ui::Val::px(spacing.gap);
    // The panel must be a child of the backdrop, whose centring places it; spawned from root it
    // would lose that.
    ChildCommands over(backdrop.commands(), backdrop.id());
    auto panel = over.spawn(node, hub_nav::NavScope{});
    panel.with_children([&](ChildCommands& p) { spawn_frame(p, ctx, FRAME_DIALOG, 6.0f); });
    return panel;
}

// The chip grows with its text, but is never smaller than a chip_h square, so a one-letter chip
// keeps a full-sized target. The frame is the same in every state; the check mark and label colour
// tell the states apart.
void spawn_hub_chip(ChildCommands& parent, const HubContext& ctx, std::string_view text,
                    const EditorAction& action, bool selected, LinearColor colour, float size) {
    const bool active = action.kind() != ActionCode::None;
    ui::Node node;
    node.flex_direction = ui::FlexDirection::Row;
    node.align_items = ui::AlignItems::Center;
    node.column_gap = ui::Val::px(2.0f);
    node.min_height = ui::Val::px(ctx.grid.chip_h);
    node.min_width = ui::Val::px(ctx.grid.chip_h);
    node.padding = ui::UiRect::axes(ui::Val::px(4.0f), ui::Val::px(1.0f));
    auto chip = parent.spawn(node);
    chip.with_children([&](ChildCommands& c) {
        spawn_frame(c, ctx, FRAME_CHIP, 3.0f);
        if (selected) {
            ui::ImageNode check = inputs::atlas_image(ctx.assets, inputs::CHECK_SPRITE);
            check.color = with_alpha(colour, 0.85f);
            ui::Node mark;
            mark.width = ui::Val::px(7.0f);
            mark.height = ui::Val::px(7.0f);
            c.spawn(mark, std::move(check), ui::Pickable::ignore());
        }
        // Selection is tested first, so a selected chip without an action still has a full white
        // label. Only an unselected one fades to 0.3.
        const LinearColor label = selected ? LinearColor::white()
                                  : active
                                      ? with_alpha(mix_srgb(colour, palette::light(), 0.5f), 0.85f)
                                      : with_alpha(LinearColor::white(), 0.3f);
        spawn_hub_text(c, ctx, text, label, size);
    });
    attach_hub_action(chip, action);
}

}  // namespace dunavrel_client::editor::hub
