// The Pass tab: the header alone while no usable pass is held; else the header over every pass
// row in a scrolling column (narrow), or a side panel with the header, the paid track, the
// pass's main look and the focused row's hint beside the scrolling rows (wide).
#include "client/src/online/shop_screen/tab_parts.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop_screen {

namespace ui = dunavrel_engine::ui;
using namespace parts;

namespace {

// Pairs an entry with its place in the full listing. The place has to be kept because filtering
// shifts positions, and both the focus test and the row's observer work with the listing's index.
struct PassRow {
    uint64_t index = 0;
    ShopEntry entry;
};

ui::Node body_node(const TabCtx& ctx, float left, float width) {
    ui::Node node = placed(left, ctx.content_top, width, ctx.content_bottom - ctx.content_top);
    node.flex_direction = ui::FlexDirection::Column;
    node.align_items = ui::AlignItems::Center;
    return node;
}

// The first legendary look of the paid track, with its level.
const season_pass::PassReward* main_look() {
    const auto paid = season_pass::season_pass_track().paid;
    // Only the first 25 rewards of the paid track are examined.
    for (size_t i = 0; i < paid.size() && i < 25; ++i) {
        if (paid[i].kind != season_pass::RewardKind::Look) continue;
        const auto def = dunavrel_protocol::find_cosmetic(paid[i].look);
        // The first legendary look settles the result: if it is not a skin, the answer is null and
        // later looks are not tried.
        if (def && def->tier == 3) return def->kind == dunavrel_protocol::SKIN ? &paid[i] : nullptr;
    }
    return nullptr;
}

void main_look_row(ChildCommands& parent, const TabCtx& ctx, float width) {
    const season_pass::PassReward* look = main_look();
    // Without a main look the side panel leaves out the whole row, card and words alike.
    if (look == nullptr) return;
    ui::Node row = line(6.0f);
    row.width = ui::Val::px(width);
    parent.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        ui::Node card = centred(sized(52.0f, 52.0f));
        card.flex_shrink = 0.0f;
        card.border = ui::UiRect::all(ui::Val::px(1.0f));
        inside
            .spawn(card, ui::BackgroundColor{LinearColor::srgb(0.047f, 0.063f, 0.110f, 0.843f)},
                   ui::BorderColor::all(GOLD), ui::Pickable::ignore())
            .with_children([&](ChildCommands& c) {
                picture(c, ctx, inputs::cosmetic_sprite(look->look), 32.0f, 48.0f);
            });
        // The words beside the card get the rest of the row, so the description wraps inside it.
        ui::Node words = column(2.0f);
        // The 58 px are the 52 px card plus the 6 px gap. A panel of 168 px passes a width of 156,
        // which leaves 98 for the words.
        words.width = ui::Val::px(width - 58.0f);
        words.flex_shrink = 0.0f;
        inside.spawn(words, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
            text(col, ctx, shop::cosmetic_name(ctx.lang, look->look), GOLD, 8.0f);
            text(col, ctx,
                 std::string(ctx.lang == Lang::En ? "Lv " : "Nv ") + std::to_string(look->level) +
                     " · " + std::string(texts::shop_text(ctx.lang, texts::ShopText::Paid)),
                 SKY, 6.0f);
            wrap_text(col, ctx,
                      std::string(texts::shop_text(ctx.lang, texts::ShopText::PassMainLook)),
                      LABEL_GREY, 5.5f, width - 58.0f);
        });
    });
}

}  // namespace

void build_pass_tab(ChildCommands& parent, const TabCtx& ctx) {
    const float w = ctx.content_width;
    const float height = ctx.content_bottom - ctx.content_top;
    // Without a usable pass no row is built. The header alone is centred and explains why, or
    // stays blank for a signed-out player.
    if (!pass_usable(ctx.online->shop.pass)) {
        ui::Node col = body_node(ctx, ctx.left, w);
        col.justify_content = ui::JustifyContent::Center;
        parent.spawn(col).with_children(
            [&](ChildCommands& inside) { spawn_pass_header(inside, ctx, std::min(w, 280.0f)); });
        return;
    }
    std::vector<PassRow> rows;
    for (uint64_t i = 0; i < ctx.listing.size(); ++i) {
        const auto kind = static_cast<uint8_t>(ctx.listing[i].kind);
        // Entries of kind 0 and kind 255 are left out; the index stored with each remaining one is
        // still its listing position.
        if (kind >= 1 && kind <= 254) rows.push_back({i, ctx.listing[i]});
    }
    // The row width starts at 0 and must be set before spawn_rows is called. The lambda below
    // holds row_ctx by reference, so it sees the width each layout assigns.
    PassRowCtx row_ctx{&ctx, 0.0f, ctx.touch ? 8.0f : 7.5f, ctx.touch ? 25.0f : 16.0f};
    const auto spawn_rows = [&](ChildCommands& inside, bool side) {
        for (const PassRow& r : rows) {
            const bool paid = r.entry.kind == EntryKind::PaidTrack;
            // In the wide layout, side true lets through only the paid-track row and side false
            // only the others. In the narrow layout each row passes, so one call spawns them all.
            if (side != paid && !ctx.narrow) continue;
            spawn_pass_entry_row(inside, row_ctx, r.index, r.entry, ctx.entry_focused(r.index));
        }
    };
    if (ctx.narrow) {
        ui::Node col = body_node(ctx, ctx.left, w);
        col.row_gap = ui::Val::px(2.0f);
        col.overflow = ui::Overflow::scroll_y();
        row_ctx.row_width = w - 8.0f;
        parent.spawn(col, ui::BackgroundColor{PANEL_DARK}, ui::ScrollPosition{ctx.scroll, 0.0f})
            .with_children([&](ChildCommands& inside) {
                ui::Node head = centred(column(0.0f));
                head.width = ui::Val::px(w);
                head.min_height = ui::Val::px(92.0f);
                // Without this the scrolling column could squeeze the header once its rows
                // overflow.
                head.flex_shrink = 0.0f;
                inside.spawn(head).with_children(
                    [&](ChildCommands& box) { spawn_pass_header(box, ctx, w - 12.0f); });
                spawn_rows(inside, false);
            });
        return;
    }
    const float side = ctx.touch ? 150.0f : 168.0f;
    ui::Node panel = placed(ctx.left, ctx.content_top, side, height);
    panel.flex_direction = ui::FlexDirection::Column;
    panel.align_items = ui::AlignItems::Center;
    panel.padding = ui::UiRect::all(ui::Val::px(6.0f));
    panel.row_gap = ui::Val::px(4.0f);
    // The 12 px are the panel's padding of 6 px on both sides, so the row is 138 px wide on touch
    // and 156 px otherwise. The header, the main look and the hint use the same width.
    row_ctx.row_width = side - 12.0f;
    parent.spawn(panel, ui::BackgroundColor{PANEL_DARK}).with_children([&](ChildCommands& inside) {
        spawn_pass_header(inside, ctx, side - 12.0f);
        spawn_rows(inside, true);
        main_look_row(inside, ctx, side - 12.0f);
        // The spacer takes up the panel's free height, which pushes the hint to the bottom edge.
        ui::Node spacer;
        spacer.flex_grow = 1.0f;
        inside.spawn(spacer, ui::Pickable::ignore());
        std::string hint;
        // The bounds check guards the listing lookup against a focus that lies past its end. While
        // a dialog owns the focus, no row hint is shown.
        if (ctx.focused_index < ctx.listing.size() && !ctx.dialog_owns_focus()) {
            const ShopEntry& e = ctx.listing[ctx.focused_index];
            hint = pass_hint(ctx.lang, *ctx.online, static_cast<uint8_t>(e.kind), e.sub);
        }
        if (!hint.empty()) wrap_text(inside, ctx, std::move(hint), LABEL_GREY, 6.0f, side - 12.0f);
    });
    ui::Node main = body_node(ctx, ctx.left + side + 6.0f, w - side - 6.0f);
    main.padding = pad(0.0f, 0.0f, 2.0f, 2.0f);
    main.row_gap = ui::Val::px(2.0f);
    main.overflow = ui::Overflow::scroll_y();
    parent.spawn(main, ui::BackgroundColor{PANEL_DARK}, ui::ScrollPosition{ctx.scroll, 0.0f})
        .with_children([&](ChildCommands& inside) {
            // Rows are 10 px narrower than their column. With a content width of 500 and a side of
            // 168, the column is 326 and a row 316, so a focused row enlarged by 3 percent still
            // fits at about 325.5.
            row_ctx.row_width = w - side - 16.0f;
            spawn_rows(inside, false);
        });
}

}  // namespace dunavrel_client::shop_screen
