// The replies of the shop view, the four shop actions, the checkout and the pack list; the
// equip and buy requests they follow up with; and the base-race choice.
#include <algorithm>
#include <utility>

#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/online/shop/steps.hpp"

namespace dunavrel_client::shop {

namespace engine = dunavrel_engine;
using api::ApiErrorCode;
using api::ApiFailure;
using K = api::ApiKind;
using R = api::ApiResult;
using texts::ShopText;

namespace {

// The race names the equip notice shows, the same in every language.
constexpr std::array<std::string_view, 4> RACE_NAMES = {"Humano", "Goblin", "Anão", "Esqueleto"};
// The notice of an equip that brings back the usual item of each kind.
constexpr std::array<ShopText, 6> USUAL_ITEM_NOTICES = {
    ShopText::BackToUsualSkin,  ShopText::BackToUsualDynamite, ShopText::BackToUsualCelebration,
    ShopText::CardWithoutFrame, ShopText::BackToUsualTaunts,   ShopText::NoTombstoneInArena};

// The shop holds a single notice, so a new one replaces whatever was there. A follow-up's notice
// therefore takes the place of the one set before it.
void notify(engine::World& world, std::string text, uint8_t kind) {
    inputs::online_ui(world).shop.notice = online_ui::ShopNotice{std::move(text), kind};
}

// These five kinds share the one `shop_request` slot, so at most one of them is waited for at a
// time. `apply_shop_failure` also uses this to decide which failures always give a notice and
// fetch the view again.
bool is_action(K kind) {
    return kind == K::BuyItem || kind == K::GiftItem || kind == K::EquipItem ||
           kind == K::ExchangeDiamonds || kind == K::StartCheckout;
}

// The view is stored everywhere it is kept (settings, account, shop view) before the switch looks
// at the request, so a follow-up request already works on the new balance and looks. A plain
// GetShop ends in the default branch: its view is stored and no notice is set.
void apply_shop_view(engine::World& world, const api::ApiEvent& event, const api::ShopView& view) {
    const Lang lang = inputs::lang_of(world);
    store_worn_looks(world, looks_from_view(view));
    add_unlocked_races(world, view.races_unlocked);
    OnlineUi& online = inputs::online_ui(world);
    if (online.account) {
        online.account->coins = view.coins;
        online.account->diamonds = view.diamonds;
        copy_looks_into_account(*online.account, looks_from_view(view));
        // An empty list leaves the account's races as they were instead of clearing them.
        if (!view.races_unlocked.empty()) online.account->races_unlocked = view.races_unlocked;
    }
    online.shop_view = view;
    // The chosen amount is cut to the balance rounded down to tens: with 37 diamonds, 37 / 10 * 10
    // gives 30, so a chosen 50 becomes 30 and a chosen 20 stays. Below 10 the amount is kept, and
    // the test also keeps a negative balance out of the unsigned cast.
    if (view.diamonds >= 10) {
        const auto most = static_cast<uint32_t>(view.diamonds / 10 * 10);
        if (online.shop.exchange_amount > most) online.shop.exchange_amount = most;
    }
    switch (event.request.kind()) {
        case K::BuyItem: {
            const auto* buy = event.request.as<api::ApiRequest::BuyItem>();
            if (buy == nullptr) return;
            notify(world, bought_text(lang, cosmetic_name(lang, buy->item)),
                   online_ui::SHOP_SUCCESS);
            // A bought item is put on at once. The request gets through because `apply_shop_reply`
            // emptied the slot before calling here. An id the catalogue lacks is sent as kind 0.
            const auto def = dunavrel_protocol::find_cosmetic(buy->item);
            return send_equip_request(world, buy->item, def ? def->kind : 0);
        }
        case K::GiftItem: {
            const auto* gift = event.request.as<api::ApiRequest::GiftItem>();
            if (gift == nullptr) return;
            // The question mark stays when the friends list has not been loaded or no longer holds
            // the receiver.
            std::string nick = "?";
            if (const auto& friends = inputs::online_ui(world).social.friends)
                for (const api::Friend& f : friends->friends)
                    if (f.id == gift->to) nick = f.nick;
            return notify(world, gift_sent_text(lang, nick, cosmetic_name(lang, gift->item)),
                          online_ui::SHOP_SUCCESS);
        }
        case K::EquipItem: {
            const auto* equip = event.request.as<api::ApiRequest::EquipItem>();
            if (equip == nullptr) return;
            std::string text;
            // An item takes precedence over a race, and a request with neither means going back to
            // the usual item of its kind. The kind is capped at 5, the last of the six notices, so
            // `at` cannot throw there.
            if (equip->item)
                text = wearing_text(lang, cosmetic_name(lang, *equip->item));
            else if (equip->race)
                text = wearing_text(lang, RACE_NAMES.at(static_cast<size_t>(*equip->race)));
            else
                text = texts::shop_text(lang, USUAL_ITEM_NOTICES.at(std::min<size_t>(
                                                  static_cast<size_t>(equip->kind), 5)));
            return notify(world, std::move(text), online_ui::SHOP_SUCCESS);
        }
        case K::ExchangeDiamonds: {
            const auto* exchange = event.request.as<api::ApiRequest::ExchangeDiamonds>();
            if (exchange == nullptr) return;
            // Each diamond gives 10 coins, so 30 diamonds read as 300. The product is taken in 64
            // bits, since ten times a large 32-bit amount would wrap.
            notify(world,
                   exchange_done_text(lang, exchange->diamonds, uint64_t{10} * exchange->diamonds),
                   online_ui::SHOP_SUCCESS);
            // The waiting purchase is taken out and cleared in one step, so a later exchange
            // cannot buy it a second time. Only an item purchase goes on from here, with the
            // currency and price it was stored with; any other kind is just cleared.
            const auto waiting =
                std::exchange(inputs::online_ui(world).shop.after_exchange, std::nullopt);
            if (waiting && waiting->kind == online_ui::TopUpKind::Item)
                send_buy_request(world, waiting->item, waiting->currency, waiting->price);
            return;
        }
        default:
            return;
    }
}

// The reply carries the order and its address but not the pack, which was put aside in
// `ordering_pack`. Both are joined into the pending order; no page is opened here.
void apply_checkout(engine::World& world, const api::CheckoutResponse& checkout) {
    ShopUi& shop = inputs::online_ui(world).shop;
    auto pack = std::exchange(shop.ordering_pack, std::nullopt);
    if (!pack) return;  // the shop was left: the order is dropped
    shop.pending_order = online_ui::Checkout{std::move(*pack), checkout.order, checkout.url};
}

// Picks the text, shows it where it matters, resets the shop's state, then refreshes what a failed
// action may have shown to be out of date.
void apply_shop_failure(engine::World& world, K kind, const ApiFailure& failure) {
    const Lang lang = inputs::lang_of(world);
    const api::ApiError* error = server_error(failure);
    const bool transport = std::holds_alternative<ApiFailure::Transport>(failure.kind);
    std::string text;
    // When the view cannot be fetched but an older one is held, the text stays empty and the
    // player keeps that view without a notice.
    if (kind == K::GetShop && transport) {
        if (!inputs::online_ui(world).shop_view)
            text = texts::shop_text(lang, ShopText::ShopOffline);
    } else if (error != nullptr && error->error == ApiErrorCode::SkinUnavailable) {
        text = texts::shop_text(lang, ShopText::LookGone);
    } else if (error != nullptr && error->error == ApiErrorCode::SkinNotOwned) {
        text = texts::shop_text(lang, ShopText::LookNotOwned);
    } else {
        text = online_ui::api_error_text(lang, failure);
    }
    // An action's failure is told on whatever screen the player is by now. A failed view fetch is
    // told only on the shop screen, because the home screen also asks for the view.
    if (!text.empty() && (is_action(kind) || inputs::screen_kind(world) ==
                                                 menu::screen_number(menu::ScreenKind::ShopScreen)))
        notify(world, std::move(text), online_ui::SHOP_ERROR);
    online_ui::reset_shop_ui(inputs::online_ui(world).shop, online_ui::ShopReset::Failure);
    // A failed GetShop must stop here. Asking again at this point would make every failure send
    // the next request, without end while the server is down.
    if (!is_action(kind)) return;
    request_shop(world);
    if (kind == K::StartCheckout) request_diamond_packs(world);
}

// Pack replies have their own number, apart from the action slot, so they can arrive while an
// action is out. A reply to an older pack request is ignored.
void apply_packs(engine::World& world, const api::ApiEvent& event) {
    OnlineUi& online = inputs::online_ui(world);
    if (event.number != online.shop.packs_request) return;
    if (const auto* packs = event.result.as<R::PacksReply>()) {
        online.diamond_packs = packs->value;
    } else if (const ApiFailure* failure = event.result.failure()) {
        const api::ApiError* error = server_error(*failure);
        // Only these two codes replace the held packs, with an otherwise default record whose
        // `web` is false. Other failures leave the last list in place, and the check of the kept
        // pack below runs on it.
        if (error != nullptr && (error->error == ApiErrorCode::PayDisabled ||
                                 error->error == ApiErrorCode::PayBlocked)) {
            api::PacksView closed;
            closed.web = false;
            online.diamond_packs = closed;
        }
    } else {
        return;
    }
    const auto kept = std::exchange(online.shop.store_pack, std::nullopt);
    if (!kept) return;
    const auto& packs = online.diamond_packs;
    // The pack is looked up by key because its position in a new list may differ.
    const bool listed =
        packs && std::any_of(packs->packs.begin(), packs->packs.end(),
                             [&](const api::PackView& p) { return p.key == *kept; });
    if (packs && packs->enabled && store_channel_open(online.shop, *packs) && listed &&
        online.account)
        return;
    const Lang lang = inputs::lang_of(world);
    std::string text;
    // The limit's wording comes from the shared error texts, so a rejection is built locally just
    // to look it up; nothing is sent.
    if (packs && packs->limit) {
        ApiFailure minor{
            ApiFailure::Rejected{0, api::ApiError{ApiErrorCode::MinorLimit, {}, {}, {}}}};
        text = online_ui::api_error_text(lang, minor);
    } else {
        text = texts::shop_text(lang, ShopText::LookGone);
    }
    notify(world, std::move(text), online_ui::SHOP_ERROR);
}

}  // namespace

// Races are only added, never removed. The base race is skipped, and the settings are opened for
// writing only when a race is missing, since that marks them changed for the saver.
void add_unlocked_races(engine::World& world, const std::vector<api::Race>& races) {
    const auto& unlocked = inputs::settings_of(world).unlocked_races;
    for (const api::Race race : races)
        if (race != api::Race::Humano &&
            std::find(unlocked.begin(), unlocked.end(), race) == unlocked.end())
            (void)online_menu::add_unique_byte(inputs::settings_mut(world)->unlocked_races, race);
}

// Null for a failure that is not a server rejection. The pointer reaches into `failure`, so it
// must not outlive it.
const api::ApiError* server_error(const ApiFailure& failure) {
    const auto* rejected = std::get_if<ApiFailure::Rejected>(&failure.kind);
    return rejected != nullptr ? &rejected->error : nullptr;
}

// Dropped without a notice when signed out or while another action is out; nothing is queued for
// later. An empty id asks for the usual item of the kind.
void send_equip_request(engine::World& world, std::optional<std::string> id, uint8_t kind) {
    if (!inputs::signed_in(world) || inputs::online_ui(world).shop.shop_request) return;
    api::ApiRequest::EquipItem equip;
    equip.item = std::move(id);
    equip.kind = static_cast<api::ItemKind>(std::min<uint8_t>(kind, 5));
    const uint64_t number = shop_api_request(world, equip);
    inputs::online_ui(world).shop.shop_request = number;
}

// Unlike the equip request, this does not look at the action slot. Call it when the slot is free,
// as after an exchange reply, because the new number replaces the old one and the earlier reply
// would then be ignored.
void send_buy_request(engine::World& world, uint64_t row, api::Currency currency, uint32_t price) {
    if (row >= dunavrel_protocol::COSMETIC_COUNT) return;
    api::ApiRequest::BuyItem buy;
    buy.item = std::string(dunavrel_protocol::COSMETICS[row].id);
    buy.currency = currency;
    buy.price = price;
    const uint64_t number = shop_api_request(world, buy);
    inputs::online_ui(world).shop.shop_request = number;
}

// Choosing a race takes off the worn skin. The inner block releases the settings before they are
// saved, and the change holds locally even when signed out or when a busy slot keeps the request
// from being sent.
void wear_race(engine::World& world, dunavrel_protocol::Race race) {
    {
        auto settings = inputs::settings_mut(world);  // marks the settings changed for the saver
        settings->looks.skin.reset();
        settings->looks.race = race;
    }
    settings::save_settings(world);
    inputs::play_voice(world, static_cast<uint8_t>(race), 4);
    if (inputs::signed_in(world) && !inputs::online_ui(world).shop.shop_request) {
        api::ApiRequest::EquipItem equip;
        equip.kind = api::ItemKind::Skin;
        equip.race = race;
        const uint64_t number = shop_api_request(world, equip);
        inputs::online_ui(world).shop.shop_request = number;
    }
    world.flush();
}

void apply_shop_reply(engine::World& world, const api::ApiEvent& event) {
    const K kind = event.request.kind();
    if (kind == K::GetPass || kind == K::BuyPass) return apply_pass_reply(world, event);
    if (kind == K::ClaimCampaignRewards) return apply_claim_reply(world, event);
    if (kind == K::GetDiamondPacks) return apply_packs(world, event);
    if (kind == K::GetAds) return apply_advert_reply(world, event);
    ShopUi& shop = inputs::online_ui(world).shop;
    if (is_action(kind)) {
        // An empty slot equals no number, so a reply nobody waits for is dropped here.
        if (shop.shop_request != event.number) return;
        // Must be emptied before the reply is applied: the follow-up equip or buy stores its own
        // number in the slot, which a later reset would erase.
        shop.shop_request.reset();
    } else if (kind == K::GetShop) {
        // Only the newest view request counts: with 7 and then 8 sent, the reply to 7 is ignored
        // even if it comes last.
        if (event.number != shop.shop_view_request) return;
        shop.shop_loading = false;
    } else {
        return;
    }
    // The gift dialog closes on success and failure alike.
    if (kind == K::GiftItem) (void)menu::close_shop_dialog(world);
    if (const auto* view = event.result.as<R::ShopReply>())
        return apply_shop_view(world, event, view->value);
    if (const auto* checkout = event.result.as<R::CheckoutReply>())
        return apply_checkout(world, checkout->value);
    if (const ApiFailure* failure = event.result.failure())
        apply_shop_failure(world, kind, *failure);
}

}  // namespace dunavrel_client::shop
