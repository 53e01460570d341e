// The shop screen's layout numbers, the menu rows of the shop and its dialogs, the grid's
// presses and the clan lists' scroll.
#include <algorithm>
#include <cmath>

#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"

namespace dunavrel_client::shop {

namespace {

// A floored quotient as a column count: negative gives 0, then at least 2.
uint64_t column_count(float quotient) {
    const float floored = std::floor(quotient);
    // The sign is tested before the cast, since converting a negative float to an unsigned integer
    // is undefined. So 3.9 gives 3, and 0.6 gives 0, which the next step raises to 2.
    const uint64_t n = floored <= 0.0f ? 0 : static_cast<uint64_t>(floored);
    return std::max<uint64_t>(n, 2);
}

}  // namespace

ShopGeometry shop_panel_geometry(bool touch, float width, float height) {
    ShopGeometry g;
    g.width = width;
    g.height = height;
    g.touch = touch;
    const menu_screen::ContentColumn column = menu_screen::content_column(width);
    g.narrow = column.narrow;
    const float c = column.width;
    g.content_width = c;
    g.gap = touch ? 5.0f : 4.0f;
    g.card_height = touch ? 92.0f : 80.0f;
    if (g.narrow) {
        // n cards need n widths and n - 1 gaps, hence one gap added to both sides of the division.
        // With a width of 320 and a gap of 4, 324 / 82 gives 3 columns.
        g.columns = column_count((c + g.gap) / (78.0f + g.gap));
        g.grid_width = c;
        g.side_width = c;
        g.tab_height = 30.0f;
    } else {
        g.side_width = touch ? 136.0f : 148.0f;
        g.grid_width = c - g.side_width - 6.0f;
        // The 5 and 4 added here repeat the gap chosen above for touch and for mouse, so a change
        // to one must be made to the other.
        g.columns = touch ? column_count((g.grid_width + 5.0f) / 69.0f)
                          : column_count((g.grid_width + 4.0f) / 60.0f);
        g.tab_height = touch ? 24.0f : 16.0f;
    }
    const auto gaps = static_cast<float>(g.columns - 1) * g.gap;
    // The cards share the width left after the gaps, rounded down so the row cannot exceed the
    // grid: 320 less two gaps of 4, over 3 columns, gives 104 each.
    g.card_width = std::floor((g.grid_width - gaps) / static_cast<float>(g.columns));
    g.left = column.left;
    g.tab_top = 31.0f;
    g.content_top = 31.0f + g.tab_height + 4.0f;
    g.content_bottom = height - (touch ? 4.0f : 21.0f) - 11.0f;
    // The smaller scale is for narrow layouts and low screens. A wide mouse layout 240 high has
    // its content from 51 to 208, which is 157 and under 186, so it gets 3.
    g.detail_scale = g.narrow || g.content_bottom - g.content_top < 186.0f ? 3.0f : 4.0f;
    return g;
}

// Packs the kind into the low 8 bits and sub into the next 8: kind 5 with sub 2 becomes 5 + 512 =
// 517. The payload has a field of its own, so a friend's id keeps all its 64 bits. entry_of_row
// must undo exactly this layout.
menu::MenuRow shop_row(const ShopEntry& entry) {
    const auto kind = static_cast<uint64_t>(entry.kind);
    return menu::MenuRow{menu::MenuRowKind::ShopOption, entry.sub,
                         kind | (static_cast<uint64_t>(entry.sub) << 8), entry.payload};
}

ShopEntry entry_of_row(const menu::MenuRow& row) {
    // A row of another menu carries no packed entry, so it gives a default one instead of misread
    // bits.
    if (row.kind != menu::MenuRowKind::ShopOption) return ShopEntry{};
    return ShopEntry{static_cast<EntryKind>(row.value & 0xFF),
                     static_cast<uint8_t>((row.value >> 8) & 0xFF), row.value2};
}

// Gives the rows of the open dialog, or nothing when none is open. If several are set, the gift
// dialog comes before the checkout prompt, and that before the shortfall.
std::optional<std::vector<menu::MenuRow>> shop_focus_entries(const OnlineUi& online) {
    const ShopUi& shop = online.shop;
    std::vector<menu::MenuRow> rows;
    if (shop.gift_dialog.state != online_ui::GIFT_CLOSED) {
        if (const auto& friends = online.social.friends)
            for (const api::Friend& f : friends->friends)
                if (f.gift_ok)
                    rows.push_back(shop_row({EntryKind::GiftTo, 0, static_cast<uint64_t>(f.id)}));
        // Added even without any friend to list, so the dialog has at least one row to focus and a
        // way out.
        rows.push_back(shop_row({EntryKind::CancelGift, 0, 0}));
        return rows;
    }
    if (shop.checkout_prompt.state != online_ui::PROMPT_CLOSED) {
        for (const EntryKind k : {EntryKind::OpenLinkAgain, EntryKind::CopyLink, EntryKind::GiveUp})
            rows.push_back(shop_row({k, 0, 0}));
        return rows;
    }
    if (!shop.shortfall) return std::nullopt;
    // Once the balance covers the shortfall, the packs give way to a single row that finishes the
    // purchase. If it does not and no packs are available, only the cancel row remains.
    if (balance_covers(online, *shop.shortfall)) {
        rows.push_back(shop_row({EntryKind::FinishPurchase, 0, 0}));
    } else if (packs_available(online)) {
        for (uint64_t i = 0; i < online.diamond_packs->packs.size(); ++i)
            rows.push_back(shop_row({EntryKind::DialogPack, 0, i}));
    }
    rows.push_back(shop_row({EntryKind::CancelShortfall, 0, 0}));
    return rows;
}

std::vector<menu::MenuRow> shop_menu_rows(const OnlineUi& online, bool signed_in,
                                          bool show_all_items) {
    // A dialog's rows replace the shop list entirely, so the indices start again from 0; this is
    // why opening a dialog sets the focus to 0.
    if (auto dialog = shop_focus_entries(online)) return std::move(*dialog);
    std::vector<menu::MenuRow> rows;
    for (const ShopEntry& e : shop_listing(listing_inputs(online, signed_in, show_all_items)))
        rows.push_back(shop_row(e));
    return rows;
}

bool dialog_holds_focus(std::span<const menu::MenuRow> rows) {
    // Only the first row is examined, which works because dialog and list rows are not mixed. It
    // relies on every dialog kind standing at or after FinishPurchase in EntryKind, and every list
    // kind before it.
    return !rows.empty() && static_cast<uint8_t>(entry_of_row(rows.front()).kind) >=
                                static_cast<uint8_t>(EntryKind::FinishPurchase);
}

namespace {

// No row, or one past the end after the list has shrunk, gives null. The pointer refers into the
// caller's listing and lasts only as long as that does.
const ShopEntry* listing_entry(std::optional<uint64_t> row, std::span<const ShopEntry> listing) {
    return row && *row < listing.size() ? &listing[*row] : nullptr;
}

}  // namespace

bool focus_item_kind_is_5(std::optional<uint64_t> row, std::span<const ShopEntry> listing) {
    const ShopEntry* e = listing_entry(row, listing);
    return e != nullptr && e->kind == EntryKind::Pack;
}
bool focus_item_kind_in_9_12(std::optional<uint64_t> row, std::span<const ShopEntry> listing) {
    const ShopEntry* e = listing_entry(row, listing);
    // A range test on the enum, so the kinds from Mission to Tier must stay together; one inserted
    // between them would be included.
    return e != nullptr && e->kind >= EntryKind::Mission && e->kind <= EntryKind::Tier;
}

void shop_entry_click(dunavrel_engine::World& world, const ShopEntry& entry, uint64_t row) {
    menu::MenuState& state = inputs::menu_state(world);
    // The first click on a row only moves the focus there with a sound, and a click on the row
    // already in focus carries out its action.
    if (state.focus == row) {
        menu::apply_menu_action(world, shop_row(entry), 1, true);
    } else {
        state.focus = row;
        inputs::play_sfx(world, inputs::SOUND_STEP);
    }
    world.flush();
}

void queue_shop_entry_click(dunavrel_engine::Commands commands, ShopEntry entry, uint64_t row) {
    // The entry is captured by value because the command runs later, when the listing it came from
    // may have been rebuilt.
    commands.add(
        [entry, row](dunavrel_engine::World& world) { shop_entry_click(world, entry, row); });
}

}  // namespace dunavrel_client::shop
