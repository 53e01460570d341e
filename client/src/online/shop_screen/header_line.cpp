// The tab header line (a line about the current tab: price changes, weekly offers, loading,
// the store's state), the signed-out panel of the Pass and Diamonds tabs, and the button that
// stands for one shop entry in the dialogs and that panel.
#include <algorithm>

#include "client/src/online/shop_screen/inputs.hpp"
#include "client/src/online/shop_screen/shop_screen.hpp"

namespace dunavrel_client::shop_screen {
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using inputs::ShopText;

namespace {

// Takes the text by value and moves it on, so callers can hand over a temporary without another
// copy.
HeaderLine line_of(std::string text, const LinearColor& colour) {
    return HeaderLine{std::move(text), colour};
}
bool holds(const ShopContext& ctx, EntryKind kind) {
    return std::any_of(ctx.listing.begin(), ctx.listing.end(),
                       [&](const ShopEntry& e) { return e.kind == kind; });
}

// The largest discount among the listed items' offers; none when no offer is reduced.
std::optional<uint32_t> largest_discount(const ShopContext& ctx, const api::ShopView& view) {
    std::optional<uint32_t> best;
    for (const ShopEntry& e : ctx.listing) {
        // The payload indexes the COSMETICS table, so the range check has to come before the
        // lookup in the next statement.
        if (e.kind != EntryKind::Item || e.payload >= dunavrel_protocol::COSMETIC_COUNT) continue;
        const api::Offer* o =
            shop::find_owned_item(view, dunavrel_protocol::COSMETICS[e.payload].id);
        if (o == nullptr) continue;
        // Offers without a discount give no value and are passed over. Cuts of 20, none and 35
        // leave 35, while a list with no cut at all returns no value rather than 0.
        if (const auto cut = discount_percent(*o); cut && (!best || *cut > *best)) best = cut;
    }
    return best;
}

// Tries the most telling line first: an empty showcase, then the weekly offers, then the general
// note. The offers line needs both an end time and at least one real discount; otherwise control
// falls through to the note.
std::optional<HeaderLine> showcase_line(const ShopContext& ctx) {
    if (!holds(ctx, EntryKind::Item))
        return line_of(inputs::word(ctx, ShopText::ShowcaseEmpty), label_grey());
    const auto& view = ctx.online->shop_view;
    if (view && view->offers_end_at)
        if (const auto cut = largest_discount(ctx, *view)) {
            // The end time is the moment the offers stop, so a day is taken off to name the last
            // day they hold: an end at midnight as the 8th begins is shown as the 7th.
            const std::string day =
                texts::format_day_month(ctx.language, *view->offers_end_at - inputs::DAY_SECS);
            // The inner call fills in the percentage and the outer one the day, so each
            // translation must have its places in that order.
            return line_of(
                texts::fill_text(
                    texts::fill_text(inputs::shop_text(ctx.language, ShopText::WeeklyOffers),
                                     std::to_string(*cut)),
                    day),
                gold());
        }
    return line_of(inputs::word(ctx, ShopText::ShowcaseNote),
                   ui_kit::mix_srgb(sky(), label_grey(), 0.4f));
}

// The checks run from the widest obstacle to the narrowest, and the first that applies decides the
// line. No value means there is nothing to say here, not that something failed.
std::optional<HeaderLine> diamonds_line(const ShopContext& ctx) {
    if (!ctx.signed_in) return std::nullopt;
    const online_ui::ShopUi& shop = ctx.online->shop;
    // On channel 1 the tab has no line until the app store is ready, so not even the loading text
    // appears before that.
    if (shop.store_channel == 1 && !shop.app_store_ready) return std::nullopt;
    const auto& packs = ctx.online->diamond_packs;
    if (!packs) return line_of(inputs::word(ctx, ShopText::LoadingPacks), label_grey());
    // No request has failed here. The failure is built by hand, with a status of 0, so that the
    // wording comes from the same api_error_text used for real rejections.
    if (packs->birth_year_needed) {
        api::ApiError error;
        error.error = api::ApiErrorCode::BirthYearNeeded;
        api::ApiFailure failure;
        failure.kind = api::ApiFailure::Rejected{0, error};
        return line_of(online_ui::api_error_text(ctx.language, failure), gold());
    }
    if (!packs->enabled)
        return line_of(inputs::word(ctx, ShopText::DiamondsUnavailable), label_grey());
    // With packs on sale the cards speak for themselves, and just the test mode is worth a line.
    if (!packs->packs.empty()) {
        if (packs->test) return line_of(inputs::word(ctx, ShopText::TestModeShort), light_blue());
        return std::nullopt;
    }
    // No packs but a limit present: the limit is given as the reason. Without one, the last line
    // reports that diamonds are unavailable.
    if (packs->limit) {
        auto text = shop::minor_limit_text(ctx.language, *ctx.online);
        if (!text) return std::nullopt;
        return line_of(std::move(*text), gold());
    }
    return line_of(inputs::word(ctx, ShopText::DiamondsUnavailable), label_grey());
}

}  // namespace

// A missing online state gives no line, and the helpers below rely on that check because they
// dereference ctx.online freely. Tabs without a case of their own are treated as the Diamonds tab.
std::optional<HeaderLine> tab_header_line(const ShopContext& ctx) {
    if (ctx.online == nullptr) return std::nullopt;
    switch (ctx.online->shop.tab) {
        case online_ui::TAB_LOOKS: {
            const auto& view = ctx.online->shop_view;
            if (!view || !view->prices_change_at) return std::nullopt;
            return line_of(shop::look_prices_change_text(ctx.language, *view->prices_change_at),
                           gold());
        }
        case online_ui::TAB_SHOWCASE:
            return showcase_line(ctx);
        case online_ui::TAB_PASS:
            return std::nullopt;
        default:
            return diamonds_line(ctx);
    }
}

// Estimates the text's width instead of measuring it, taking 0.55 of the text size per character.
// With a content width of 519 and no touch, the room is 2 * (519 - 304 - 15) = 400, so at size 6 a
// text of 121 characters fits and 122 does not. With touch the room is 519 - 368 - 15 = 136, or 41
// characters. Narrow layouts never fit.
bool header_fits(const ShopContext& ctx, std::string_view text) {
    const Geometry& g = ctx.geometry;
    if (g.narrow) return false;
    const auto c = static_cast<float>(ui_kit::char_count(text));
    const float z = text_size(ctx, 6.0f);
    const float k = g.touch ? 1.0f : 2.0f;
    const float m = g.touch ? 368.0f : 304.0f;
    return c * z * 0.55f <= k * (g.content_width - m - 15.0f);
}

void build_signed_out_panel(ChildCommands& root, const ShopContext& ctx) {
    const auto at = std::find_if(ctx.listing.begin(), ctx.listing.end(),
                                 [](const ShopEntry& e) { return e.kind == EntryKind::SignIn; });
    // The sign-in entry in the listing is what switches this panel on; without it nothing is
    // spawned.
    if (at == ctx.listing.end()) return;
    // The button needs the entry's place in the listing, the same index its part marker and
    // observers carry.
    const auto index = static_cast<uint64_t>(at - ctx.listing.begin());
    const ContentRect r = content_rect(ctx.geometry);
    ui::Node panel = ui_kit::placed_node(r.left, r.top, r.width, r.height);
    panel.flex_direction = ui::FlexDirection::Column;
    panel.justify_content = ui::JustifyContent::Center;
    panel.align_items = ui::AlignItems::Center;
    panel.row_gap = ui::Val::px(6.0f);
    // Unlike the Diamonds helpers this tolerates a null online state, which then gets the text
    // about the balance.
    const bool pass = ctx.online != nullptr && ctx.online->shop.tab == online_ui::TAB_PASS;
    root.spawn(panel, ui::BackgroundColor{LinearColor::srgb(0.086f, 0.118f, 0.188f)},
               ShopPart{ShopRole::SignedOut, 0})
        .with_children([&](ChildCommands& c) {
            ui::Node box;
            // A maximum rather than a fixed width, so short texts stay compact while long ones
            // wrap at 260 or at the panel's own width if that is smaller.
            box.max_width = ui::Val::px(std::min(r.width, 260.0f));
            ui::Text t = shop_text(
                ctx, inputs::word(ctx, pass ? ShopText::PaidTrackOffer : ShopText::BalanceStays),
                label_grey(), 6.5f);
            t.justify = dunavrel_engine::text::Justify::Center;
            c.spawn(box, std::move(t), ui::Pickable::ignore());
            spawn_entry_button(c, ctx.assets, ctx.geometry.touch, index, *at,
                               inputs::word(ctx, ShopText::SignInToBuy), 160.0f, true,
                               entry_focused(ctx, *at));
        });
}

// `index` and `entry` must describe the same listing position: the index goes into the part
// marker, and both go to the observers. `tall` selects the touch height and text scale.
void spawn_entry_button(ChildCommands& parent, const assets::GameAssets* assets, bool tall,
                        uint64_t index, const ShopEntry& entry, std::string label, float width,
                        bool primary, bool focused) {
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(tall ? 24.0f : 18.0f);
    node.flex_shrink = 0.0f;
    node.padding.top = ui::Val::px(1.0f);
    node.padding.bottom = ui::Val::px(3.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    node.column_gap = ui::Val::px(3.0f);
    // Focus enlarges the button through its transform and leaves the node's width and height
    // alone: 160 wide is drawn at about 165.
    ui::UiTransform scale;
    scale.scale = {focused ? 1.03f : 1.0f, focused ? 1.03f : 1.0f};
    auto button = parent.spawn(node, ui::Button{ui::ActivateOn::Press}, scale,
                               ShopPart{ShopRole::EntryButton, index});
    button.with_children([&](ChildCommands& c) {
        // Adding 1 works because each focused frame follows its plain one: PRIMARY 2465 becomes
        // 2466 and BUTTON 138 becomes 139.
        const uint64_t face = (primary ? inputs::PRIMARY : inputs::BUTTON) + (focused ? 1 : 0);
        inputs::spawn_layer(c, inputs::atlas_icon_node(assets, face, LinearColor::white(), 4.0f));
        c.spawn(ui::Node{},
                ui_kit::line_text(std::move(label), LinearColor::white(),
                                  ui_kit::scaled_text_size(7.5f, tall)),
                ui::Pickable::ignore());
    });
    attach_row_observers(button, entry, index);
}

}  // namespace dunavrel_client::shop_screen
