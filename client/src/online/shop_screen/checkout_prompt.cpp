// The checkout prompt: pay in the browser, the link again when the browser did not open it,
// and the buttons to open it again, copy it or give up.
#include "client/src/online/shop_screen/tab_parts.hpp"

namespace dunavrel_client::shop_screen {

namespace ui = dunavrel_engine::ui;
using namespace parts;
using texts::ShopText;

// Flattens the screen's context and its geometry into the one struct the tab and dialog builders
// take. A field added to TabCtx has to be assigned here too, or it keeps its default in every
// builder called through the overloads below.
TabCtx tab_ctx(const ShopContext& ctx) {
    TabCtx t;
    const Geometry& g = ctx.geometry;
    t.online = ctx.online;
    t.lang = ctx.language;
    t.kit = kit_of(ctx);
    t.signed_in = ctx.signed_in;
    t.listing = ctx.listing;
    t.focused_index = ctx.focused_index;
    t.focus_entries = ctx.focus_entries;
    t.focused_row = ctx.focused_row;
    t.window_width = g.width;
    t.window_height = g.height;
    t.left = g.left;
    t.content_width = g.content_width;
    t.content_top = g.content_top;
    t.content_bottom = g.content_bottom;
    t.gap = g.gap;
    t.touch = g.touch;
    t.narrow = g.narrow;
    t.scroll = ctx.scroll;
    t.icons = ctx.icons;
    return t;
}

// This and the four overloads after it differ from the real builders only in the context type. The
// TabCtx is a temporary that ends with the call, so a builder must not keep a reference to it for
// later.
void build_diamonds_tab(ChildCommands& root, const ShopContext& ctx) {
    build_diamonds_tab(root, tab_ctx(ctx));
}
void build_pass_tab(ChildCommands& root, const ShopContext& ctx) {
    build_pass_tab(root, tab_ctx(ctx));
}
void build_shortfall_dialog(ChildCommands& root, const ShopContext& ctx) {
    build_shortfall_dialog(root, tab_ctx(ctx));
}
void build_checkout_prompt(ChildCommands& root, const ShopContext& ctx) {
    build_checkout_prompt(root, tab_ctx(ctx));
}
void build_gift_dialog(ChildCommands& root, const ShopContext& ctx) {
    build_gift_dialog(root, tab_ctx(ctx));
}

// A focused row past the end, which includes an empty list, means nothing is focused. Without a
// payload any entry of the kind matches; with one, both have to agree.
bool TabCtx::row_focused(EntryKind kind, std::optional<uint64_t> payload) const {
    if (focused_row >= focus_entries.size()) return false;
    const ShopEntry& e = focus_entries[focused_row];
    return e.kind == kind && (!payload || e.payload == *payload);
}

// Gives the first match's position in focus_entries, the same numbering focused_row uses, so a
// button built with it and the keyboard focus mean the same row.
std::optional<uint64_t> TabCtx::dialog_row(EntryKind kind, std::optional<uint64_t> payload) const {
    for (uint64_t i = 0; i < focus_entries.size(); ++i)
        if (focus_entries[i].kind == kind && (!payload || focus_entries[i].payload == *payload))
            return i;
    return std::nullopt;
}

void spawn_dialog_button(ChildCommands& parent, const TabCtx& ctx, uint64_t row,
                         const ShopEntry& entry, std::string label, float width, bool primary,
                         bool focused) {
    spawn_entry_button(parent, ctx.kit.assets, ctx.touch, row, entry, std::move(label), width,
                       primary, focused);
}

void build_checkout_prompt(ChildCommands& parent, const TabCtx& ctx) {
    // The online state is read before anything is tested, so ctx.online must be set by the time
    // this is called.
    const online_ui::CheckoutPrompt& prompt = ctx.online->shop.checkout_prompt;
    if (prompt.state == online_ui::PROMPT_CLOSED) return;
    // 300 is the wanted width; a narrow window reduces it, for example to 270 in a window 280
    // wide.
    const DialogBox box = dialog_box(300.0f, ctx.window_width, ctx.window_height);
    const float inner = box.inner();
    const auto word = [&](ShopText key) { return std::string(texts::shop_text(ctx.lang, key)); };
    dialog_panel(parent, ctx, box, [&](ChildCommands& panel) {
        panel.spawn(line(4.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& title) {
            ui_kit::spawn_tinted_icon(title, ctx.kit, SKY, 11.0f);
            text(title, ctx, word(ShopText::WaitingForPayment), GOLD, 10.0f);
        });
        ui_kit::spawn_text_2(panel, ctx.kit, word(ShopText::PayInBrowser), SOFT_WHITE, inner);
        // The test notice needs the packs to be loaded as well as marked as test; until they
        // arrive the line is left out.
        if (ctx.online->diamond_packs && ctx.online->diamond_packs->test)
            ui_kit::spawn_text_2(panel, ctx.kit, word(ShopText::TestModeLong), LIGHT_BLUE, inner);
        // The link is offered as text only after the browser failed to open it. checkout_link_text
        // gives nothing for an address that is not allowed, and then the red message stands alone.
        if (!prompt.opened) {
            ui_kit::spawn_text_2(panel, ctx.kit, word(ShopText::BrowserDidNotOpen), DEBT_RED,
                                 inner);
            if (auto link = checkout_link_text(prompt))
                ui_kit::spawn_text_2(panel, ctx.kit, *link, SKY, inner);
        }
        // This order decides how the buttons are laid out, while their row numbers come from
        // focus_entries.
        for (auto [kind, key] : {std::pair{EntryKind::OpenLinkAgain, ShopText::OpenLinkAgain},
                                 std::pair{EntryKind::CopyLink, ShopText::CopyLink},
                                 std::pair{EntryKind::GiveUp, ShopText::GiveUp}}) {
            const auto row = ctx.dialog_row(kind);
            // A button without a row in the focus list is not drawn, so what is shown and what the
            // keys can reach stay the same.
            if (!row) continue;
            // Buttons stop growing at 200 even in a wider box, and only the one that opens the
            // link again is styled as primary.
            spawn_dialog_button(panel, ctx, *row, ctx.focus_entries[*row], word(key),
                                std::min(inner, 200.0f), kind == EntryKind::OpenLinkAgain,
                                ctx.row_focused(kind));
        }
    });
}

}  // namespace dunavrel_client::shop_screen
