// The context every builder of the shop screen reads, the balances rule, the colours, the text
// style, the background layers, the focus rule and the row observers.
#include <algorithm>
#include <cmath>

#include "client/src/online/shop_screen/inputs.hpp"
#include "client/src/online/shop_screen/shop_screen.hpp"

namespace dunavrel_client::shop_screen {
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// The marker sits in the kind alone, and is_none looks at nothing else, so sub and payload carry
// no meaning in such an entry.
ShopEntry no_entry() {
    return ShopEntry{static_cast<EntryKind>(NO_ENTRY), 0, 0};
}
bool is_none(const ShopEntry& entry) {
    return static_cast<uint8_t>(entry.kind) == NO_ENTRY;
}

namespace {

// The kind is cast by number, so the menu screen's entries have to use EntryKind's numbering.
ShopEntry shop_entry_of(const menu_screen::FocusEntry& e) {
    return ShopEntry{static_cast<EntryKind>(e.kind), e.sub, e.payload};
}

bool grid_entry(const ShopEntry& e) {
    return e.kind == EntryKind::UsualLook || e.kind == EntryKind::Item;
}

}  // namespace

// Both lists and the two focus positions are filled first, because the choice of the selected
// entry at the end reads them.
ShopContext shop_context(const menu_screen::ScreenInputs& in) {
    ShopContext ctx;
    for (const auto& e : in.focus_entries) ctx.focus_entries.push_back(shop_entry_of(e));
    for (const auto& e : in.shop_entries) ctx.listing.push_back(shop_entry_of(e));
    ctx.focused_index = in.shop_focus;
    ctx.focused_row = in.focus;
    ctx.assets = in.assets;
    ctx.icons = in.icons;
    ctx.online = in.view.online;
    ctx.settings = in.settings;
    ctx.signed_in = in.view.signed_in;
    // A width of zero means the inputs bring no geometry yet, so it is worked out here from the
    // viewport and the touch layout.
    ctx.geometry = in.shop_geometry.width > 0.0f
                       ? in.shop_geometry
                       : panel_geometry(in.touch_layout, static_cast<float>(in.viewport.width),
                                        static_cast<float>(in.viewport.height));
    ctx.scroll = in.scroll.offset;
    ctx.language = in.language;
    ctx.focus_shown = !in.touch_layout;
    ctx.link_status = in.link_status;
    // Without an online state the tab counts as 0.
    const uint8_t tab = ctx.online != nullptr ? ctx.online->shop.tab : 0;
    // The remembered entry wins, but only on the tab it was remembered for: a memory of tab 1 is
    // ignored while tab 2 is open. Next comes the focused entry, if it is a usual look or an item.
    // Failing both, selected keeps its default.
    if (in.shop_memory && in.shop_memory->tab == tab)
        ctx.selected = shop_entry_of(in.shop_memory->entry);
    else if (ctx.focused_index < ctx.listing.size() && grid_entry(ctx.listing[ctx.focused_index]))
        ctx.selected = ctx.listing[ctx.focused_index];
    return ctx;
}

ContentRect content_rect(const Geometry& g) {
    return ContentRect{g.left, g.content_top, g.content_width, g.content_bottom - g.content_top};
}

Balances balances(const online_ui::OnlineUi& online) {
    return Balances{shop::shop_coins(online), shop::shop_diamonds(online)};
}

LinearColor gold() {
    return LinearColor::srgb(255.0f / 255.0f, 212.0f / 255.0f, 76.0f / 255.0f);
}
LinearColor soft_white() {
    return LinearColor::srgb(236.0f / 255.0f, 242.0f / 255.0f, 252.0f / 255.0f);
}
LinearColor sky() {
    return LinearColor::srgb(0.5f, 0.9f, 1.0f);
}
LinearColor debt_red() {
    return LinearColor::srgb(1.0f, 0.55f, 0.5f);
}
// The fractions are bytes divided by 255, rounded to four places: 168, 182 and 210.
LinearColor label_grey() {
    return LinearColor::srgb(0.6588f, 0.7137f, 0.8235f);
}
LinearColor light_blue() {
    return LinearColor::srgb(0.7f, 0.85f, 1.0f);
}
LinearColor disabled_grey() {
    return LinearColor::srgb(0.6f, 0.57f, 0.68f);
}

// Ranks 0 to 3 have their own colours, the last sharing the gold of the texts; any higher number
// falls back to a muted grey.
LinearColor rarity_colour(uint8_t rarity) {
    switch (rarity) {
        case 0:
            return LinearColor::srgb(0.86f, 0.84f, 0.90f);
        case 1:
            return LinearColor::srgb(0.45f, 0.72f, 1.0f);
        case 2:
            return LinearColor::srgb(0.8f, 0.55f, 1.0f);
        case 3:
            return gold();
        default:
            return LinearColor::srgb(0.62f, 0.60f, 0.70f);
    }
}
// Differs from rarity_colour only above 3: for rarity 4 that one gives grey, while the name is
// written in white.
LinearColor rarity_name_colour(uint8_t rarity) {
    return rarity <= 3 ? rarity_colour(rarity) : LinearColor::white();
}

ui_kit::Kit kit_of(const ShopContext& ctx) {
    return ui_kit::Kit{ctx.geometry.touch, ctx.assets};
}
// Sizes are given unscaled throughout the screen and adjusted for touch here, so a caller of
// shop_text must not scale them beforehand.
float text_size(const ShopContext& ctx, float size) {
    return ui_kit::scaled_text_size(size, ctx.geometry.touch);
}
ui::Text shop_text(const ShopContext& ctx, std::string content, const LinearColor& colour,
                   float size) {
    return ui_kit::line_text(std::move(content), colour, text_size(ctx, size));
}

void spawn_background(ChildCommands& parent, const ShopContext& ctx, uint64_t sprite, float border,
                      const LinearColor& tint) {
    inputs::spawn_layer(parent, inputs::atlas_icon_node(ctx.assets, sprite, tint, border));
}

// Kinds numbered 13 and up belong to dialogs. Only the first entry is looked at, which relies on a
// dialog's entries not being mixed with others behind a lower kind.
bool dialog_holds_focus(const ShopContext& ctx) {
    return !ctx.focus_entries.empty() && static_cast<uint8_t>(ctx.focus_entries[0].kind) >= 13;
}

// While a dialog holds the focus no entry of the listing shows as focused, although focused_index
// may still point at one. The range test has to come before the list is read.
bool entry_focused(const ShopContext& ctx, const ShopEntry& entry) {
    if (dialog_holds_focus(ctx) || ctx.focused_index >= ctx.listing.size()) return false;
    return shop::same_entry(ctx.listing[ctx.focused_index], entry);
}

// Gives the position of the first entry same_entry accepts, or nothing when the listing does not
// hold it.
std::optional<uint64_t> listing_index(const ShopContext& ctx, const ShopEntry& entry) {
    for (uint64_t i = 0; i < ctx.listing.size(); ++i)
        if (shop::same_entry(ctx.listing[i], entry)) return i;
    return std::nullopt;
}

// The entry is turned into a menu row first, so pointer events on shop cards go through the same
// observer the menu's rows use.
void attach_row_observers(engine::EntityCommands& node, const ShopEntry& entry, uint64_t index) {
    menu::observe_row_pointer(node, inputs::shop_row(entry), index);
}

}  // namespace dunavrel_client::shop_screen
