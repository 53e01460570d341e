// The node builders of the Diamonds and Pass tabs and the shop's dialogs, what they read of one
// build of the screen, and the small helpers they share: sized and centred nodes, background
// layers, texts with the shop's shadow, pictures and the two observers of every shop row.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/online/shop_screen/tab_values.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::shop_screen {

using dunavrel_engine::ChildCommands;
using dunavrel_engine::render::LinearColor;
using shop::EntryKind;
using shop::ShopEntry;

// What the tabs and dialogs read of one build of the shop screen.
struct TabCtx {
    const online_ui::OnlineUi* online = nullptr;  // never null
    Lang lang = Lang::En;
    ui_kit::Kit kit;
    bool signed_in = false;
    std::span<const ShopEntry> listing;
    uint64_t focused_index = 0;
    std::span<const ShopEntry> focus_entries;  // a first kind of 13 or more: a dialog's rows
    uint64_t focused_row = 0;
    float window_width = 480.0f;
    float window_height = 270.0f;
    float left = 0.0f;
    float content_width = 480.0f;
    float content_top = 0.0f;
    float content_bottom = 270.0f;
    float gap = 5.0f;
    bool touch = false;
    bool narrow = false;
    float scroll = 0.0f;
    const editor::icons::Icons* icons = nullptr;  // the image map (key 38 the pass)

    [[nodiscard]] const assets::GameAssets& game() const {
        return assets::game_or_empty(kit.assets);
    }
    [[nodiscard]] bool dialog_owns_focus() const {
        return !focus_entries.empty() && static_cast<uint8_t>(focus_entries.front().kind) > 12;
    }
    // The listing entry at `index` is the focused one and no dialog holds the focus.
    [[nodiscard]] bool entry_focused(uint64_t index) const {
        return index == focused_index && index < listing.size() && !dialog_owns_focus();
    }
    // The focused dialog row is of `kind` (and, for packs and friends, carries `payload`).
    [[nodiscard]] bool row_focused(EntryKind kind, std::optional<uint64_t> payload = {}) const;
    // The index of the first dialog row of `kind` (with `payload`), if any.
    [[nodiscard]] std::optional<uint64_t> dialog_row(EntryKind kind,
                                                     std::optional<uint64_t> payload = {}) const;
    [[nodiscard]] float size(float normal) const { return ui_kit::scaled_text_size(normal, touch); }
};

namespace parts {

namespace ui = dunavrel_engine::ui;

// ---- Colours of the screen.

inline const LinearColor GOLD = LinearColor::srgb(1.0f, 0.8314f, 0.2980f, 1.0f);
inline const LinearColor SOFT_WHITE = LinearColor::srgb(0.9255f, 0.949f, 0.9882f, 1.0f);
inline const LinearColor WHITE = LinearColor::white();
inline const LinearColor SKY = LinearColor::srgb(0.5f, 0.9f, 1.0f, 1.0f);
inline const LinearColor DEBT_RED = LinearColor::srgb(1.0f, 0.55f, 0.5f, 1.0f);
inline const LinearColor LABEL_GREY = LinearColor::srgb(0.6588f, 0.7137f, 0.8235f, 1.0f);
inline const LinearColor LIGHT_BLUE = LinearColor::srgb(0.7f, 0.85f, 1.0f, 1.0f);
inline const LinearColor OFF_GREY = LinearColor::srgb(0.6f, 0.57f, 0.68f, 1.0f);
inline const LinearColor GREEN = LinearColor::srgb(0.45f, 0.9f, 0.5f, 1.0f);
inline const LinearColor LABEL_BLUE = LinearColor::srgb(0.6588f, 0.7137f, 0.8235f, 1.0f);
inline const LinearColor PANEL_DARK =
    LinearColor::srgb(22.0f / 255, 30.0f / 255, 48.0f / 255, 1.0f);
inline const LinearColor OVERLAY_DIM = LinearColor::srgb(0.02f, 0.01f, 0.04f, 0.72f);

// ---- Nodes.

[[nodiscard]] inline ui::Node sized(float w, float h) {
    ui::Node node;
    node.width = ui::Val::px(w);
    node.height = ui::Val::px(h);
    return node;
}
[[nodiscard]] inline ui::Node centred(ui::Node node) {
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::Center;
    return node;
}
[[nodiscard]] inline ui::Node column(float gap) {
    ui::Node node;
    node.flex_direction = ui::FlexDirection::Column;
    node.row_gap = ui::Val::px(gap);
    return node;
}
[[nodiscard]] inline ui::Node line(float gap) {
    ui::Node node;
    node.align_items = ui::AlignItems::Center;
    node.column_gap = ui::Val::px(gap);
    return node;
}
// A node placed absolutely at a rectangle of its parent.
[[nodiscard]] inline ui::Node placed(float left, float top, float width, float height) {
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(left);
    node.top = ui::Val::px(top);
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    return node;
}
[[nodiscard]] inline ui::UiRect pad(float left, float right, float top, float bottom) {
    return {ui::Val::px(left), ui::Val::px(right), ui::Val::px(top), ui::Val::px(bottom)};
}

// A background layer: the sprite nine-sliced over its whole parent, behind its siblings.
inline void layer(ChildCommands& parent, const TabCtx& ctx, uint64_t sprite, float border,
                  const LinearColor& tint = LinearColor::white()) {
    assets::AtlasIconNode f = assets::atlas_icon_node(ctx.game(), sprite, tint, border);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}
// A picture of the atlas `w` by `h`, never shrunk, left alone by the pointer.
inline void picture(ChildCommands& parent, const TabCtx& ctx, uint64_t sprite, float w, float h,
                    const LinearColor& tint = LinearColor::white()) {
    ui::ImageNode image = assets::atlas_image(ctx.game(), sprite);
    image.color = tint;
    ui::Node node = sized(w, h);
    node.flex_shrink = 0.0f;
    parent.spawn(node, std::move(image), ui::Pickable::ignore());
}
// A one-line text of the normal size `size` (raised by the large-text rule).
inline void text(ChildCommands& parent, const TabCtx& ctx, std::string content,
                 const LinearColor& colour, float size) {
    parent.spawn(ui::Node{}, ui_kit::line_text(std::move(content), colour, ctx.size(size)),
                 ui::Pickable::ignore());
}
// A wrapped, centred text at most `max_width` wide.
inline void wrap_text(ChildCommands& parent, const TabCtx& ctx, std::string content,
                      const LinearColor& colour, float size, float max_width) {
    ui::Node node;
    node.max_width = ui::Val::px(max_width);
    ui::Text t = ui_kit::line_text(std::move(content), colour, ctx.size(size));
    t.linebreak = dunavrel_engine::text::LineBreak::WordBoundary;
    t.justify = dunavrel_engine::text::Justify::Center;
    parent.spawn(node, std::move(t), ui::Pickable::ignore());
}

// Hover takes the focus (sound 17); activation focuses and runs the entry's action.
inline void observe_entry(dunavrel_engine::EntityCommands& node, const ShopEntry& entry,
                          uint64_t index) {
    attach_row_observers(node, entry, index);
}

// The overlay of a dialog and its panel; the panel's children go into `fill`.
template <class Fill>
void dialog_panel(ChildCommands& parent, const TabCtx& ctx, const DialogBox& box, Fill fill) {
    ui::Node overlay = centred(ui::Node{});
    overlay.position_type = ui::PositionType::Absolute;
    overlay.width = ui::Val::percent(100.0f);
    overlay.height = ui::Val::percent(100.0f);
    parent.spawn(overlay, ui::BackgroundColor{OVERLAY_DIM}, ui::GlobalZIndex{5})
        .with_children([&](ChildCommands& dim) {
            ui::Node panel = column(box.gap);
            panel.align_items = ui::AlignItems::Center;
            panel.width = ui::Val::px(box.width);
            panel.padding = ui::UiRect::all(ui::Val::px(box.padding));
            dim.spawn(panel).with_children([&](ChildCommands& inside) {
                layer(inside, ctx, DIALOG_PANEL, 6.0f);
                fill(inside);
            });
        });
}

// The frame both action rows share; `middle` fills the action line before its button.
template <class Middle>
void action_row(ChildCommands& parent, const TabCtx& ctx, float width, float share, uint64_t index,
                std::string title, std::string about, Middle middle) {
    const bool focused = ctx.entry_focused(index);
    const ActionRowFrame frame = action_row_frame(width, share);
    ui::Node row;
    row.width = ui::Val::px(width);
    row.min_height = ui::Val::px(46.0f);
    row.padding = pad(8.0f, 8.0f, 6.0f, 7.0f);
    row.row_gap = ui::Val::px(4.0f);
    row.column_gap = ui::Val::px(8.0f);
    row.flex_shrink = 0.0f;
    row.flex_direction = frame.stacked ? ui::FlexDirection::Column : ui::FlexDirection::Row;
    row.align_items = ui::AlignItems::Center;
    row.justify_content = ui::JustifyContent::SpaceBetween;
    auto node = parent.spawn(row, ui::Button{ui::ActivateOn::Press});
    node.with_children([&](ChildCommands& inside) {
        layer(inside, ctx, focused ? PEDESTAL_FACE + 1 : PEDESTAL_FACE, 8.0f);
        ui::Node texts = column(2.0f);
        texts.max_width = ui::Val::px(frame.text_width);
        inside.spawn(texts, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
            text(col, ctx, std::move(title), WHITE, 8.0f);
            // A set width, so a long note wraps instead of running past the row.
            ui::Node body;
            body.width = ui::Val::px(frame.text_width);
            ui::Text note = ui_kit::line_text(std::move(about), LABEL_GREY, ctx.size(5.5f));
            note.linebreak = dunavrel_engine::text::LineBreak::WordBoundary;
            col.spawn(body, std::move(note), ui::Pickable::ignore());
        });
        inside.spawn(line(4.0f)).with_children([&](ChildCommands& actions) {
            middle(actions, focused);
        });
    });
    observe_entry(node, ctx.listing[index], index);
}

}  // namespace parts

// ---- The builders.

// What the tabs read of the screen's context; it borrows the context's lists.
[[nodiscard]] TabCtx tab_ctx(const ShopContext& ctx);

// The right-hand button of an action row: a label on a nine-slice face.
void spawn_row_button(ChildCommands& parent, const TabCtx& ctx, bool tall, uint64_t face,
                      std::string label, bool enabled);
void build_exchange_row(ChildCommands& parent, const TabCtx& ctx, float width);
void build_rewarded_ad_row(ChildCommands& parent, const TabCtx& ctx, float width);

void spawn_diamond_pile(ChildCommands& parent, const TabCtx& ctx, uint8_t rows, float icon);
void spawn_price_button(ChildCommands& parent, const TabCtx& ctx, bool tall, std::string label,
                        bool armed, bool focused, float width);
void build_pack_card(ChildCommands& parent, const TabCtx& ctx, uint64_t index, size_t pack,
                     std::span<const api::PackView> packs, float width, bool focused);
// The same card for the shortfall dialog's pack row `row`.
void build_dialog_pack_card(ChildCommands& parent, const TabCtx& ctx, uint64_t row, size_t pack,
                            std::span<const api::PackView> packs, float width, bool focused);
// The text of one badge: once only, double on the first buy (or "+{} bonus"), "+{}% value".
[[nodiscard]] std::string badge_text(Lang lang, const Badge& badge, bool first_purchase);

// The item's picture in a preview box.
void spawn_summary_item(ChildCommands& parent, const TabCtx& ctx, uint64_t item);
// Summary modes: 0 short, 1 an exchange covers it, 2 covered (no shortfall line).
void build_purchase_summary(ChildCommands& parent, const TabCtx& ctx,
                            const online_ui::TopUpTarget& purchase, uint8_t mode, uint32_t missing,
                            float width);

void spawn_pass_progress_bar(ChildCommands& parent, float width, float fraction);
void spawn_pass_header(ChildCommands& parent, const TabCtx& ctx, float width);

// What every pass row reads.
struct PassRowCtx {
    const TabCtx* tab = nullptr;
    float row_width = 0.0f;
    float font_size = 7.5f;
    float row_height = 16.0f;
};
void spawn_pass_entry_row(ChildCommands& parent, const PassRowCtx& rows, uint64_t index,
                          const ShopEntry& entry, bool focused);

void build_diamonds_tab(ChildCommands& parent, const TabCtx& ctx);
void build_pass_tab(ChildCommands& parent, const TabCtx& ctx);
void build_shortfall_dialog(ChildCommands& parent, const TabCtx& ctx);
void build_checkout_prompt(ChildCommands& parent, const TabCtx& ctx);
void build_gift_dialog(ChildCommands& parent, const TabCtx& ctx);

// A dialog's entry button (a focus row of the dialog): a label on a face, `width` wide.
void spawn_dialog_button(ChildCommands& parent, const TabCtx& ctx, uint64_t row,
                         const ShopEntry& entry, std::string label, float width, bool primary,
                         bool focused);

}  // namespace dunavrel_client::shop_screen
