// The shop's request launcher, the storefront's requests, and the data each menu screen asks
// for when it opens (the shop's with its focus on the worn item).
#include <algorithm>

#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"

namespace dunavrel_client::shop {

namespace engine = dunavrel_engine;
using menu::ScreenKind;

namespace {

// The sign-in test sits here so that screens without their own, such as the account screen, can
// call it directly.
void request_account_record(engine::World& world) {
    if (inputs::signed_in(world))
        (void)online_menu::comp_api_request(world, api::ApiRequest::GetAccount{});
}

// The focus on the worn item of the kind the listing shows, else its first item.
void focus_worn_item(engine::World& world) {
    // The constant access only reads the online record. The listing is built with its filters on,
    // as the show-all flag is false.
    const ListingInputs in =
        listing_inputs(inputs::online_ui(std::as_const(world)), inputs::signed_in(world), false);
    // Copied in listing order, one entry per row, so a position in this list is also the menu row
    // to focus.
    std::vector<menu_screen::FocusEntry> entries;
    for (const ShopEntry& e : shop_listing(in))
        entries.push_back({static_cast<uint8_t>(e.kind), e.sub, e.payload});
    const uint8_t kind = shop_filter_index(in);
    // No row focused yet and nothing remembered: the worn item, else the usual look, else the
    // first grid entry.
    const menu_screen::ShopFocusFacts facts{in.shop->tab, kind, worn_cosmetic_id(in, kind)};
    const auto chosen =
        menu_screen::remembered_shop_focus(entries, entries.size(), std::nullopt, facts);
    // Row 0 is the fallback when no entry is chosen. A chosen fourth entry gives index 3.
    uint64_t index = 0;
    if (chosen)
        index = static_cast<uint64_t>(std::ranges::find(entries, chosen->entry) - entries.begin());
    set_menu_focus(world, index);
}

}  // namespace

// The number returned is the only link between a request and its reply, so a caller that must
// recognise the answer has to store it.
uint64_t shop_api_request(engine::World& world, const api::ApiRequest& request) {
    return inputs::send_api(world, request);
}

// May be called while an earlier view request is out: the newer number replaces the older, whose
// reply is then ignored. The loading mark is set only when no view is held, so a refresh keeps the
// current view on screen.
void request_shop(engine::World& world) {
    if (!inputs::signed_in(world)) return;
    const uint64_t number = shop_api_request(world, api::ApiRequest::GetShop{});
    OnlineUi& online = inputs::online_ui(world);
    online.shop.shop_view_request = number;
    online.shop.shop_loading = !online.shop_view.has_value();
}

// Has no sign-in test of its own. The shop screen calls it only when signed in, and a failed
// checkout calls it to renew the list.
void request_diamond_packs(engine::World& world) {
    const uint64_t number = shop_api_request(world, api::ApiRequest::GetDiamondPacks{});
    inputs::online_ui(world).shop.packs_request = number;
}

// Sends what a screen needs as it opens and waits for nothing; the replies are applied later. A
// number that matches no listed screen does nothing.
void load_screen_data(engine::World& world, uint64_t kind) {
    const bool in = inputs::signed_in(world);
    switch (static_cast<ScreenKind>(kind)) {
        case ScreenKind::HomeScreen:
            if (!in) return;
            request_account_record(world);
            request_shop(world);
            online_menu::request_friends(world, 15.0f);
            return;
        case ScreenKind::PlayWithFriendsScreen:
        case ScreenKind::AccountScreen:
            return request_account_record(world);
        case ScreenKind::RankedScreen:
            if (!in) return;
            request_account_record(world);
            return season_pass::refresh_pass_if_stale(world);
        case ScreenKind::LeaderboardScreen:
            // The seasons are asked for only while none are held, but the page is requested on
            // every opening, signed in or not.
            if (inputs::online_ui(world).board.seasons.empty())
                (void)online_menu::comp_api_request(world, api::ApiRequest::GetSeasons{});
            return online_menu::request_leaderboard_page(world);
        case ScreenKind::FriendsScreen:
            return online_menu::request_friends(world, 0.0f);
        case ScreenKind::ShopScreen:
            inputs::online_ui(world).shop.store_channel = 0;
            request_shop(world);
            // `request_shop` tests the sign-in itself, while the pass and the packs depend on this
            // condition.
            if (in) {
                season_pass::refresh_pass(world);
                request_diamond_packs(world);
            }
            // Works on the data already held, because the answers to the requests above have not
            // been applied yet. Signed out, the focus is still set.
            focus_worn_item(world);
            if (auto drag = world.get_resource_mut<touch::ScrollDrag>()) drag->request = true;
            return;
        case ScreenKind::ClanScreen:
            // A signed-out player has no clan data to ask for, so nothing is sent.
            if (!in) return;
            online_menu::request_clan(world);
            request_account_record(world);
            (void)online_menu::comp_api_request(world, api::ApiRequest::GetCrates{});
            return;
        case ScreenKind::TrophyRoadScreen:
            if (!in) return;
            (void)online_menu::comp_api_request(world, api::ApiRequest::GetTrophyRoad{});
            (void)online_menu::comp_api_request(world, api::ApiRequest::GetCrates{});
            return;
        default:
            return;
    }
}

}  // namespace dunavrel_client::shop
