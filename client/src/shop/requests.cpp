// The shop's request launcher, the storefront's requests, and the data each menu screen asks
// for when it opens (the shop's with its focus on the worn item).
#include "client/src/shop/inputs.hpp"
#include "client/src/shop/shop.hpp"

namespace dunavrel_client::shop {

namespace engine = dunavrel_engine;
using menu::ScreenKind;

namespace {

// Sends the server requests behind the menu screens and notes which replies the shop waits for.
// Opening a screen enters through load_screen_data, which picks the requests by screen kind and
// returns without waiting for answers. The storefront and diamond pack requests keep their request
// number in the shared online state, while the numbers of the account, season, crate and trophy
// road requests are dropped. Sign-in is checked either in the helper or in the screen's case, so a
// new case has to know which of the two its helpers rely on.
void request_account_record(engine::World& world) {
    if (inputs::signed_in(world))
        (void)online_menu::comp_api_request(world, api::ApiRequest::GetAccount{});
}

// The focus on the worn item of the kind the listing shows, else its first item.
void focus_worn_item(engine::World& world) {
    const ListingInputs in =
        listing_inputs(inputs::online_ui(std::as_const(world)), inputs::signed_in(world), false);
    const std::vector<ShopEntry> listing = shop_listing(in);
    const uint8_t kind = shop_filter_index(in);
    // The usual look is the target unless both lookups succeed: a worn id must exist for this kind
    // and it must have a row in the cosmetic index.
    ShopEntry target{EntryKind::UsualLook, kind, 0};
    if (const auto id = worn_cosmetic_id(in, kind))
        if (const auto row = dunavrel_protocol::cosmetic_index(*id))
            target = ShopEntry{EntryKind::Item, 0, *row};
    // Stays 0 when neither pass finds anything, which includes an empty listing.
    uint64_t index = 0;
    bool found = false;
    // First pass looks for the exact target and stops at the first match.
    for (size_t i = 0; i < listing.size() && !found; ++i)
        if (same_entry(listing[i], target)) index = i, found = true;
    // Runs when the target is not listed, and takes the first entry that is a usual look or an
    // item. With another kind at 0 and an item at 1, the focus goes to 1.
    for (size_t i = 0; i < listing.size() && !found; ++i)
        if (listing[i].kind == EntryKind::UsualLook || listing[i].kind == EntryKind::Item)
            index = i, found = true;
    set_menu_focus(world, index);
}

}  // namespace

uint64_t shop_api_request(engine::World& world, const api::ApiRequest& request) {
    return inputs::send_api(world, request);
}

// Signed out, nothing is sent and the stored request number and loading flag keep their values.
void request_shop(engine::World& world) {
    if (!inputs::signed_in(world)) return;
    const uint64_t number = shop_api_request(world, api::ApiRequest::GetShop{});
    OnlineUi& online = inputs::online_ui(world);
    online.shop.shop_view_request = number;
    // Loading is flagged just when no storefront is held yet; a refresh over an existing view
    // leaves the flag false.
    online.shop.shop_loading = !online.shop_view.has_value();
}

// Has no sign-in check of its own; the shop screen calls it inside its signed-in branch.
void request_diamond_packs(engine::World& world) {
    const uint64_t number = shop_api_request(world, api::ApiRequest::GetDiamondPacks{});
    inputs::online_ui(world).shop.packs_request = number;
}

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
            // No sign-in test is needed in this case because request_account_record makes it.
            return request_account_record(world);
        case ScreenKind::RankedScreen:
            if (!in) return;
            request_account_record(world);
            return season_pass::refresh_pass_if_stale(world);
        case ScreenKind::LeaderboardScreen:
            // Seasons are asked for while none are held, so reopening the screen with a filled
            // list sends just the page request. Neither depends on sign-in here.
            if (inputs::online_ui(world).board.seasons.empty())
                (void)online_menu::comp_api_request(world, api::ApiRequest::GetSeasons{});
            return online_menu::request_leaderboard_page(world);
        case ScreenKind::FriendsScreen:
            return online_menu::request_friends(world, 0.0f);
        case ScreenKind::ShopScreen:
            // Reset on each opening of the shop, signed in or not.
            inputs::online_ui(world).shop.store_channel = 0;
            request_shop(world);
            if (in) {
                season_pass::refresh_pass(world);
                request_diamond_packs(world);
            }
            // Works from the state held at this moment, as the requests above are not waited for.
            // It also runs signed out, so the focus is set in both cases.
            focus_worn_item(world);
            if (auto drag = world.get_resource_mut<touch::ScrollDrag>()) drag->request = true;
            return;
        case ScreenKind::ClanScreen:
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
