// The gift dialog: what is given and what it costs, a window of friends that follows the
// focus with rows to page back and on, and the cancel button.
#include "client/src/online/shop_screen/tab_parts.hpp"

namespace dunavrel_client::shop_screen {

namespace ui = dunavrel_engine::ui;
using namespace parts;
using texts::ShopText;

namespace {

// A row that moves the focus to a friend further back or on; nothing unless `visible`.
void page_hint_row(ChildCommands& parent, const TabCtx& ctx, std::string label, bool visible,
                   uint64_t row, float width) {
    if (!visible) return;
    auto node = parent.spawn(centred(sized(std::min(width, 220.0f), 12.0f)),
                             ui::Button{ui::ActivateOn::Press});
    node.with_children(
        [&](ChildCommands& inside) { text(inside, ctx, std::move(label), LABEL_GREY, 7.0f); });
    // The row number is captured by value in both lambdas because they outlive this build. The
    // focus change needs the whole world, so it is queued as a command instead of being done
    // inside the observer.
    node.observe([row](dunavrel_engine::Trigger<ui::Activate>&, dunavrel_engine::SystemCtx& c) {
        c.commands().add([row](dunavrel_engine::World& w) { shop::set_menu_focus(w, row); });
    });
}

}  // namespace

void build_gift_dialog(ChildCommands& parent, const TabCtx& ctx) {
    const online_ui::GiftDialog& gift = ctx.online->shop.gift_dialog;
    // A closed dialog spawns nothing, so the caller may call this without checking the state.
    if (gift.state == online_ui::GIFT_CLOSED) return;
    const DialogBox box = dialog_box(300.0f, ctx.window_width, ctx.window_height);
    const float inner = box.inner();
    const auto word = [&](ShopText key) { return std::string(texts::shop_text(ctx.lang, key)); };
    // Holds positions in ctx.focus_entries, not friend ids; the id is the payload of the entry at
    // that position. Window bounds index this list, while focus and buttons use the values in it.
    std::vector<uint64_t> friends;
    for (uint64_t i = 0; i < ctx.focus_entries.size(); ++i)
        if (ctx.focus_entries[i].kind == EntryKind::GiftTo) friends.push_back(i);
    // The list's size stands for "no friend focused", as when the focus is on the cancel button.
    // friend_window receives that value as it is.
    size_t focused = friends.size();
    for (size_t i = 0; i < friends.size(); ++i)
        if (friends[i] == ctx.focused_row) focused = i;
    const FriendWindow window = friend_window(friends.size(), focused, box.compact);
    const Balances have = balances(*ctx.online);
    const GiftSummary summary = gift_summary(gift.price, have.diamonds);
    dialog_panel(parent, ctx, box, [&](ChildCommands& panel) {
        text(panel, ctx, word(ShopText::GiveAsGift), GOLD, 10.0f);
        build_purchase_summary(
            panel, ctx,
            online_ui::TopUpTarget{online_ui::TopUpKind::Item, api::Currency::Diamonds, gift.price,
                                   gift.item},
            summary.mode, summary.gap, inner);
        // The prompt changes with the list: with no friend entries it says that nobody can receive
        // the gift, and the loop below then has nothing to draw.
        ui_kit::spawn_text_2(
            panel, ctx.kit,
            word(friends.empty() ? ShopText::NoFriendCanReceive : ShopText::PickFriendForGift),
            LABEL_GREY, inner);
        // Shown only when the count is known. A known count of zero is still shown, because the
        // test is for presence and not for the number.
        if (ctx.online->shop_view && ctx.online->shop_view->gifts_left)
            ui_kit::spawn_text_2(
                panel, ctx.kit,
                texts::fill_text(online_ui::localized_text(
                                     ctx.lang, "Presentes que você ainda pode dar nesta semana: {}",
                                     "Gifts you can still give this week: {}",
                                     "Regalos que aún puedes dar esta semana: {}"),
                                 std::to_string(*ctx.online->shop_view->gifts_left)),
                LABEL_GREY, inner);
        // Jumps back one whole window but stops at the first friend, since the subtraction would
        // wrap below zero: with a size of 5, a start of 10 leads to friend 5 and a start of 3 to
        // friend 0.
        if (window.previous())
            page_hint_row(panel, ctx, word(ShopText::PreviousFriends), true,
                          friends[window.start >= window.size ? window.start - window.size : 0],
                          inner);
        for (size_t i = window.start; i < window.end; ++i) {
            const uint64_t row = friends[i];
            const ShopEntry& entry = ctx.focus_entries[row];
            // Just the friend awaiting confirmation is drawn armed, so the state and the id must
            // both match.
            const bool armed =
                gift.state == online_ui::GIFT_CONFIRMING && gift.friend_id == entry.payload;
            // A friend whose nick is not found appears as "?" and keeps the row, so rows and focus
            // positions stay in step.
            spawn_dialog_button(panel, ctx, row, entry,
                                shop::friend_nick(*ctx.online, entry.payload).value_or("?"),
                                std::min(inner, 220.0f), armed, ctx.focused_row == row);
        }
        // The index start + size is not checked again here; it relies on next_page being true only
        // when a friend exists at that position.
        if (next_page(window, friends.size()))
            page_hint_row(panel, ctx, word(ShopText::MoreFriends), true,
                          friends[window.start + window.size], inner);
        // Comes after the friends and is left out when the dialog's entries hold no cancel row.
        if (auto row = ctx.dialog_row(EntryKind::CancelGift))
            spawn_dialog_button(panel, ctx, *row, ctx.focus_entries[*row], word(ShopText::Cancel),
                                120.0f, false, ctx.row_focused(EntryKind::CancelGift));
    });
}

}  // namespace dunavrel_client::shop_screen
