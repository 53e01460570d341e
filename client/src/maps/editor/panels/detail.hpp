// What the panel builders share: the colours, the text sizes and styles, and node shortcuts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::editor::panels::detail {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::EntityCommands;
using dunavrel_engine::render::LinearColor;

// ---- Colours (sRGB).
inline LinearColor text_colour(float alpha = 1.0f) {
    return LinearColor::srgb(0.925f, 0.949f, 0.988f, alpha);
}
inline LinearColor gold(float alpha = 1.0f) {
    return LinearColor::srgb(1.0f, 0.831f, 0.298f, alpha);
}
inline LinearColor muted(float alpha = 1.0f) {
    return LinearColor::srgb(0.659f, 0.714f, 0.824f, alpha);
}
inline LinearColor error_colour() {
    return LinearColor::srgb(1.0f, 0.35f, 0.30f, 1.0f);
}
inline LinearColor warning_colour() {
    return LinearColor::srgb(1.0f, 0.80f, 0.25f, 1.0f);
}
inline LinearColor ok_colour() {
    return LinearColor::srgb(0.50f, 0.90f, 0.55f, 1.0f);
}
inline LinearColor over_limit_colour() {
    return LinearColor::srgb(1.0f, 0.40f, 0.35f, 1.0f);
}
inline LinearColor panel_colour(float alpha) {
    return LinearColor::srgb(0.06f, 0.05f, 0.10f, alpha);
}
inline LinearColor sheet_colour() {
    return LinearColor::srgb(0.11f, 0.09f, 0.17f, 1.0f);
}
inline LinearColor status_colour() {
    return LinearColor::srgb(0.055f, 0.075f, 0.125f, 0.855f);
}
inline LinearColor toast_colour() {
    return LinearColor::srgb(0.10f, 0.07f, 0.16f, 0.92f);
}

// ---- Text sizes: the larger one with the UI-wide large text, else the normal one.
struct TextSize {
    float large;
    float normal;
};
inline constexpr TextSize S1{9.5f, 8.0f};
inline constexpr TextSize S2{9.0f, 7.5f};
inline constexpr TextSize S3{8.5f, 7.0f};
inline constexpr TextSize S4{8.0f, 6.5f};
inline constexpr TextSize S5{7.5f, 6.0f};
inline constexpr TextSize S6{7.0f, 5.5f};
inline constexpr TextSize S7{7.0f, 5.0f};

inline float sized(const PanelContext& ctx, TextSize size) {
    return ctx.large_text ? size.large : size.normal;
}
// A single size through the large-text rule.
inline float ruled(const PanelContext& ctx, float size) {
    return ui_kit::scaled_text_size(size, ctx.large_text);
}

// A one-line text of the panels: the game font with the panels' shadow.
inline ui::Text panel_text(std::string content, const LinearColor& colour, float size) {
    return ui_kit::line_text(std::move(content), colour, size);
}
// Spawns a text node that takes no pointer.
inline EntityCommands spawn_label(ChildCommands& parent, std::string content,
                                  const LinearColor& colour, float size) {
    return parent.spawn(ui::Node{}, panel_text(std::move(content), colour, size),
                        ui::Pickable::ignore());
}

inline std::string_view text(const PanelContext& ctx, texts::EditorText key) {
    return texts::editor_text(ctx.lang, key);
}

// ---- Nodes.
inline ui::Node absolute_node(float left, float top, float width, float height) {
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(left);
    node.top = ui::Val::px(top);
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    return node;
}
// A wrapping row across its parent with gaps of 2.
inline ui::Node wrap_row() {
    ui::Node node;
    node.width = ui::Val::percent(100.0f);
    node.flex_wrap = ui::FlexWrap::Wrap;
    node.row_gap = ui::Val::px(2.0f);
    node.column_gap = ui::Val::px(2.0f);
    node.align_content = ui::AlignContent::Start;
    node.flex_shrink = 0.0f;
    return node;
}

inline const assets::GameAssets& game(const PanelContext& ctx) {
    return assets::game_or_empty(ctx.assets);
}
// The atlas picture `index` (sprite 0 past the table) tinted `tint`.
inline ui::ImageNode picture(const PanelContext& ctx, uint64_t index, const LinearColor& tint) {
    constexpr uint64_t LAST_SPRITE = 10617;
    ui::ImageNode image = assets::atlas_image(game(ctx), index > LAST_SPRITE ? 0 : index);
    image.color = tint;
    return image;
}
// The editor icon `kind` tinted `tint`; the default image for a kind the icons do not hold.
inline ui::ImageNode icon_picture(const PanelContext& ctx, uint8_t kind, const LinearColor& tint) {
    ui::ImageNode image = ui::ImageNode::from(inputs::icon_handle(ctx.icons, kind));
    image.color = tint;
    return image;
}
inline void spawn_icon(ChildCommands& parent, const PanelContext& ctx, uint8_t kind, float side,
                       const LinearColor& tint) {
    parent.spawn(ui_kit::fixed_node(side, side), icon_picture(ctx, kind, tint),
                 ui::Pickable::ignore());
}

// A corner-normalised rectangle: a negative size collapses to nothing.
inline ScreenRect normalised(float x0, float y0, float x1, float y1) {
    return {x0, y0, std::max(x0, x1), std::max(y0, y1)};
}

// The turnable pieces, whose options offer the turn.
inline bool directional_piece(char32_t c) {
    constexpr std::u32string_view PIECES = U"/<>\\^ensvw";
    return PIECES.find(c) != std::u32string_view::npos;
}

// The palettes and the challenge box (palettes.cpp).
void spawn_palette_area(ChildCommands& parent, const PanelContext& ctx, float scroll);
void spawn_challenge_box(ChildCommands& parent, const PanelContext& ctx);
// The creature count text: the number placed, "/" and the limit.
std::string creature_count_text(const EditorDocument& doc);
inline constexpr size_t CREATURE_LIMIT = 24;

}  // namespace dunavrel_client::editor::panels::detail
