// The shop's one action handler: tabs and filters, wearing, the two-step purchase with its
// shortfall dialog, the exchange, the paid track and the dialog rows.
#include <algorithm>
#include <utility>

#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/online/shop/steps.hpp"

namespace dunavrel_client::shop {

namespace engine = dunavrel_engine;
using online_ui::ShopDialog;
using online_ui::ShopDialogKind;
using online_ui::TopUpKind;
using online_ui::TopUpTarget;
using texts::ShopText;

namespace {

// Carries out what the player does on a shop entry, from a single dispatcher that takes either a
// sideways step or an activation. Buying, exchanging and the paid track take two activations: the
// first arms a confirmation in the shared shop record, the second sends the request. While a
// request number is held there, activations that would send another are refused. A purchase the
// balance can't cover opens the shortfall dialog, which keeps its target so that it can be tried
// again later, with an exchange first if coins are short.
void set_notice(engine::World& world, std::string text, uint8_t kind) {
    inputs::online_ui(world).shop.notice = online_ui::ShopNotice{std::move(text), kind};
}
void set_error(engine::World& world, ShopText key) {
    set_notice(world, std::string(texts::shop_text(inputs::lang_of(world), key)),
               online_ui::SHOP_ERROR);
}

// The checkout prompt has its own state, apart from the shortfall dialog, so code that asks
// whether a dialog is up has to test both.
bool prompt_open(const ShopUi& shop) {
    return shop.checkout_prompt.state != online_ui::PROMPT_CLOSED;
}

// The diamonds the purchase still misses; 0 or less when the balance covers it.
int64_t missing_diamonds(const OnlineUi& online, const TopUpTarget& target) {
    // Worked in signed 64-bit because the balance can be negative: at -20 diamonds the 500 of the
    // paid track leave 520 missing.
    const int64_t diamonds = shop_diamonds(online);
    if (target.kind == TopUpKind::PaidTrack)
        return int64_t{season_pass::PAID_TRACK_DIAMONDS} - diamonds;
    if (target.currency == api::Currency::Diamonds) return int64_t{target.price} - diamonds;
    // A coin price is turned into diamonds: the coins short are converted to the exchange they
    // need, and the diamonds held are taken off. The early return also keeps a negative shortage
    // from being cast to unsigned.
    const int64_t short_coins = int64_t{target.price} - int64_t{shop_coins(online)};
    if (short_coins <= 0) return 0;
    return int64_t{exchange_needed(static_cast<uint64_t>(short_coins))} - diamonds;
}

void send_exchange(engine::World& world, uint32_t diamonds) {
    const uint64_t number = shop_api_request(world, api::ApiRequest::ExchangeDiamonds{diamonds});
    // Holding the number marks the exchange as in flight, and the other shop requests are refused
    // while it is set.
    inputs::online_ui(world).shop.shop_request = number;
}

void use_usual_look(engine::World& world, uint8_t kind) {
    // The empty id asks for no particular cosmetic of this kind, in contrast to wearing an owned
    // item, which passes its id.
    send_equip_request(world, std::nullopt, kind);
}

}  // namespace

// The shop view's balance is preferred over the account's. With neither loaded the result is 0,
// which can't be told from an empty purse.
uint32_t shop_coins(const OnlineUi& online) {
    if (online.shop_view) return online.shop_view->coins;
    return online.account ? online.account->coins : 0;
}
int32_t shop_diamonds(const OnlineUi& online) {
    if (online.shop_view) return online.shop_view->diamonds;
    return online.account ? online.account->diamonds : 0;
}
// Unlike shop_diamonds, an unknown balance stays distinct from 0. The pass view's own balance is
// the last resort, and only when the caller asks for it.
std::optional<int32_t> pass_diamonds(const OnlineUi& online, bool with_pass_view) {
    if (online.shop_view) return online.shop_view->diamonds;
    if (online.account) return online.account->diamonds;
    if (with_pass_view && online.shop.pass.view) return online.shop.pass.view->diamonds;
    return std::nullopt;
}

uint32_t exchange_needed(uint64_t coins_short) {
    // Rounds up, with EXCHANGE_STEP as the coins one diamond yields. The same constant is then the
    // least number of diamonds exchanged: one coin short rounds up to 1 diamond and is raised to
    // EXCHANGE_STEP.
    const uint64_t diamonds = (coins_short + EXCHANGE_STEP - 1) / EXCHANGE_STEP;
    return static_cast<uint32_t>(std::clamp<uint64_t>(diamonds, EXCHANGE_STEP, UINT32_MAX));
}

uint32_t exchange_amount_of(const OnlineUi& online) {
    // Below one step nothing can be exchanged and the minimum is returned for display. This also
    // guarantees that the clamp below gets an upper bound no smaller than its lower one.
    if (!online.shop_view || online.shop_view->diamonds < int32_t{EXCHANGE_STEP})
        return EXCHANGE_STEP;
    // The largest whole multiple of the step that the balance covers; the division drops the
    // remainder.
    const auto most =
        static_cast<uint32_t>(online.shop_view->diamonds) / EXCHANGE_STEP * EXCHANGE_STEP;
    return std::clamp(online.shop.exchange_amount, EXCHANGE_STEP, most);
}

bool balance_covers(const OnlineUi& online, const TopUpTarget& target) {
    return missing_diamonds(online, target) <= 0;
}

bool packs_available(const OnlineUi& online) {
    const auto& packs = online.diamond_packs;
    // The order matters: the packs have to be loaded before they are dereferenced.
    return packs && packs->enabled && store_channel_open(online.shop, *packs);
}

uint64_t suggested_pack_index(const OnlineUi& online) {
    const ShopUi& shop = online.shop;
    // 0 doubles as the answer for "no suggestion", so a caller can use the result directly as a
    // focus index but can't tell it from the first pack.
    if (!shop.shortfall || prompt_open(shop)) return 0;
    const int64_t need = missing_diamonds(online, *shop.shortfall);
    if (need <= 0 || !packs_available(online)) return 0;
    const auto& packs = online.diamond_packs->packs;
    std::optional<uint64_t> best;
    for (uint64_t i = 0; i < packs.size(); ++i) {
        const api::PackView& p = packs[i];
        // The bonus counts towards the need, so a pack of 280 with a bonus of 40 covers 300.
        if (int64_t{p.diamonds} + int64_t{p.bonus} < need) continue;
        if (best) {
            const api::PackView& b = packs[*best];
            // Keeps the lowest amount among the packs that cover the need. At equal amounts the
            // one with fewer base diamonds wins, and on a full tie the earlier one stays: with
            // equal amounts and a need of 300, 280 plus 40 replaces 300 plus 0.
            if (p.amount > b.amount || (p.amount == b.amount && p.diamonds >= b.diamonds)) continue;
        }
        best = i;
    }
    return best.value_or(0);
}

std::string negative_diamonds_text(Lang lang, int32_t balance) {
    return texts::fill_text(texts::shop_text(lang, ShopText::NegativeDiamonds),
                            std::to_string(balance));
}

void step_shop_filter(engine::World& world, int8_t step) {
    const OnlineUi& online = inputs::online_ui(std::as_const(world));
    const ShopUi& shop = online.shop;
    if (shop.tab != online_ui::TAB_SHOWCASE) {
        constexpr std::array<uint8_t, 5> VALUES = {online_ui::ALL_RARITIES, 0, 1, 2, 3};
        const auto at = std::find(VALUES.begin(), VALUES.end(), shop.rarity_filter);
        // A filter value not in the list counts as the first place, all rarities.
        const int64_t p = at == VALUES.end() ? 0 : at - VALUES.begin();
        // Adding 5 before the second remainder keeps a backward step in range, since % keeps the
        // sign in C++: place 0 with step -1 gives -1, then 4, which is rarity 3.
        const int64_t next = ((p + step) % 5 + 5) % 5;
        return set_rarity_filter(world, VALUES[static_cast<size_t>(next)]);
    }
    const std::vector<uint8_t> kinds = showcase_kinds(online);
    // Without this the remainder below would divide by zero.
    if (kinds.empty()) return;
    const auto n = static_cast<int64_t>(kinds.size());
    const auto at = std::find(kinds.begin(), kinds.end(), shop.kind_filter);
    // A filter not in the list counts as the place from which this step lands on the first kind.
    const int64_t p = at == kinds.end() ? -step : at - kinds.begin();
    const int64_t next = ((p + step) % n + n) % n;
    set_kind_filter(world, kinds[static_cast<size_t>(next)]);
}

void use_or_buy_item(engine::World& world, uint64_t row) {
    if (!inputs::signed_in(world)) return online_menu::require_sign_in(world, std::nullopt);
    const OnlineUi& online = inputs::online_ui(std::as_const(world));
    // The row is checked before it indexes the catalogue, and the view before it is dereferenced.
    if (row >= CATALOGUE_ROWS || online.shop.shop_request || !online.shop_view) return;
    const dunavrel_protocol::CosmeticDef& def = dunavrel_protocol::COSMETICS[row];
    const api::ShopView& view = *online.shop_view;
    // Ownership is tested before the sale, so an owned look that is not for sale can still be
    // worn.
    if (dunavrel_protocol::owns_cosmetic(view.owned, def.id)) {
        inputs::online_ui(world).shop.confirm.reset();
        const ListingInputs in = listing_inputs(online, true, false);
        const auto worn = worn_cosmetic_id(in, def.kind);
        // A look already worn sends nothing.
        if (!worn || *worn != def.id) send_equip_request(world, std::string(def.id), def.kind);
        return;
    }
    // Looks that can't be bought get a neutral notice saying how they are earned, chosen by id for
    // two of them.
    if (def.for_sale == 0) {
        const ShopText key = def.id == "capacete_temporada" ? ShopText::GoldSeasonReward
                             : def.id == "moldura_cla"      ? ShopText::ClanGoldPrize
                                                            : ShopText::SeasonPassReward;
        return set_notice(world, std::string(texts::shop_text(inputs::lang_of(world), key)),
                          online_ui::SHOP_NEUTRAL);
    }
    // The lookup yields the offer for this id; null means the view has none, so there is no price
    // to buy at.
    const api::Offer* offer = find_owned_item(view, def.id);
    if (offer == nullptr) {
        inputs::online_ui(world).shop.confirm.reset();
        return set_error(world, ShopText::LookGone);
    }
    const api::Currency currency = offer->currency;
    const uint32_t price = offer->price;
    // Signed 64-bit: a negative diamond balance never pays.
    const int64_t balance =
        currency == api::Currency::Diamonds ? int64_t{view.diamonds} : int64_t{view.coins};
    if (balance < int64_t{price})
        return open_shortfall_dialog(world, TopUpTarget{TopUpKind::Item, currency, price, row});
    // The armed record holds currency, price and row, so a second activation buys only if all of
    // them are unchanged. If the price moved from 200 to 250 in between, the new price is armed
    // and needs its own confirmation.
    const ShopDialog armed{ShopDialogKind::Purchase, currency, price, row};
    ShopUi& shop = inputs::online_ui(world).shop;
    if (shop.confirm != armed) {
        shop.confirm = armed;
        shop.notice.reset();
        return;
    }
    shop.confirm.reset();
    send_buy_request(world, row, currency, price);
}

void open_shortfall_dialog(engine::World& world, const TopUpTarget& target) {
    const uint64_t focus = inputs::menu_state(world).focus;
    ShopUi& shop = inputs::online_ui(world).shop;
    // The focus is saved only when no dialog is up yet. Reopening with another target would
    // otherwise overwrite the place in the shop with a place inside the dialog.
    if (!shop.shortfall && !prompt_open(shop)) shop.saved_focus = focus;
    shop.shortfall = target;
    shop.confirm.reset();
    shop.pending_order.reset();
    shop.pass.confirm.reset();
    shop.notice.reset();
    // Has to come after the shortfall is stored, because the suggestion is computed from it.
    inputs::menu_state(world).focus = suggested_pack_index(inputs::online_ui(std::as_const(world)));
}

void finish_purchase(engine::World& world) {
    // Copied out of the record before the prompt is closed, so the retry doesn't depend on what
    // closing leaves there.
    const auto target = inputs::online_ui(std::as_const(world)).shop.shortfall;
    if (!target) return;
    (void)menu::close_shop_prompt(world);
    retry_purchase(world, *target);
}

void retry_purchase(engine::World& world, const TopUpTarget& target) {
    const OnlineUi& online = inputs::online_ui(std::as_const(world));
    // The request marks are tested again here, since this function can be called without passing
    // through the dispatcher's check.
    if (online.shop.shop_request || online.shop.pass.buying) return;
    if (target.kind == TopUpKind::PaidTrack) {
        // The pass view's balance is left out. With neither the shop view nor the account loaded
        // the amount is unknown, and the dialog opens again.
        const auto diamonds = pass_diamonds(online, false);
        if (diamonds && *diamonds >= int32_t{season_pass::PAID_TRACK_DIAMONDS})
            return season_pass::buy_pass(world);
        return open_shortfall_dialog(world, target);
    }
    const api::Offer* offer =
        target.item < CATALOGUE_ROWS && online.shop_view
            ? find_owned_item(*online.shop_view, dunavrel_protocol::COSMETICS[target.item].id)
            : nullptr;
    // Also covers a missing shop view, so the dereferences below are reached only with one loaded.
    if (offer == nullptr) return set_error(world, ShopText::LookGone);
    const int64_t diamonds = online.shop_view->diamonds;
    const int64_t coins = online.shop_view->coins;
    const int64_t price = target.price;
    if (target.currency == api::Currency::Diamonds) {
        if (price <= diamonds)
            return send_buy_request(world, target.item, target.currency, target.price);
        return open_shortfall_dialog(world, target);
    }
    if (price <= coins) return send_buy_request(world, target.item, target.currency, target.price);
    // The difference is positive here because a covered price has already returned, so the cast to
    // unsigned holds.
    const uint32_t needed = exchange_needed(static_cast<uint64_t>(price - coins));
    // Coins short but diamonds enough: the exchange goes first, and the purchase waits for it.
    if (diamonds >= int64_t{needed}) return exchange_then_buy(world, target, needed);
    open_shortfall_dialog(world, target);
}

void exchange_then_buy(engine::World& world, const TopUpTarget& target, uint32_t diamonds) {
    (void)menu::close_shop_prompt(world);
    send_exchange(world, diamonds);
    // Only the exchange is sent here. The target is kept in the record because the purchase has to
    // wait until the coins are there.
    inputs::online_ui(world).shop.after_exchange = target;
}

void exchange_diamonds(engine::World& world) {
    if (!inputs::signed_in(world)) return online_menu::require_sign_in(world, std::nullopt);
    const OnlineUi& online = inputs::online_ui(std::as_const(world));
    if (online.shop.shop_request || !online.shop_view) return;
    const Lang lang = inputs::lang_of(world);
    const int32_t balance = online.shop_view->diamonds;
    // A debt gets its own text before the minimum test, which a negative balance would fail as
    // well.
    if (balance < 0)
        return set_notice(world, negative_diamonds_text(lang, balance), online_ui::SHOP_ERROR);
    if (balance < int32_t{EXCHANGE_STEP})
        return set_notice(world,
                          texts::fill_text(texts::shop_text(lang, ShopText::ExchangeMinimum),
                                           std::to_string(EXCHANGE_STEP)),
                          online_ui::SHOP_ERROR);
    const uint32_t amount = exchange_amount_of(online);
    const ShopDialog armed{ShopDialogKind::Exchange, api::Currency::Diamonds, amount, 0};
    ShopUi& shop = inputs::online_ui(world).shop;
    // The second activation sends only if the same amount was armed; if the balance has since
    // lowered the amount, the new one is armed instead.
    if (shop.confirm && shop.confirm->kind == ShopDialogKind::Exchange &&
        shop.confirm->amount == amount) {
        shop.confirm.reset();
        return send_exchange(world, amount);
    }
    shop.confirm = armed;
    shop.notice.reset();
}

void step_exchange_amount(engine::World& world, int8_t step) {
    const OnlineUi& online = inputs::online_ui(std::as_const(world));
    if (!online.shop_view || online.shop_view->diamonds < int32_t{EXCHANGE_STEP}) return;
    const auto most =
        static_cast<int64_t>(online.shop_view->diamonds) / EXCHANGE_STEP * EXCHANGE_STEP;
    // Starts from the clamped amount, not the stored one, so a value left from a larger balance
    // doesn't count.
    int64_t next = int64_t{exchange_amount_of(online)} + int64_t{EXCHANGE_STEP} * step;
    // Wraps at both ends: with three steps affordable, one up from the third gives the first, and
    // one down from the first gives the third.
    if (next > most) next = EXCHANGE_STEP;
    if (next < int64_t{EXCHANGE_STEP}) next = most;
    ShopUi& shop = inputs::online_ui(world).shop;
    shop.exchange_amount = static_cast<uint32_t>(next);
    // A confirmation armed for the old amount must not carry over to the new one.
    shop.confirm.reset();
}

void pass_action(engine::World& world, EntryKind kind) {
    if (kind == EntryKind::EarlierTiers) {
        online_ui::PassUi& pass = inputs::online_ui(world).shop.pass;
        pass.show_past = !pass.show_past;
        pass.confirm.reset();
        return;
    }
    // The other pass rows have no action of their own; activating one only disarms a pending
    // purchase.
    if (kind != EntryKind::PaidTrack) {
        inputs::online_ui(world).shop.pass.confirm.reset();
        return;
    }
    if (!inputs::signed_in(world)) return online_menu::require_sign_in(world, std::nullopt);
    const OnlineUi& online = inputs::online_ui(std::as_const(world));
    const online_ui::PassUi& pass = online.shop.pass;
    if (pass.buying || online.shop.shop_request || !pass.view) return;
    if (pass.view->premium) {
        inputs::online_ui(world).shop.pass.confirm.reset();
        return;
    }
    // An unknown balance counts as 0 and leads to the dialog. The target's price stays 0 because
    // the paid track's cost is taken from the constant wherever the shortage is worked out.
    if (pass_diamonds(online, true).value_or(0) < int32_t{season_pass::PAID_TRACK_DIAMONDS})
        return open_shortfall_dialog(world, TopUpTarget{TopUpKind::PaidTrack, {}, 0, 0});
    ShopUi& shop = inputs::online_ui(world).shop;
    if (shop.pass.confirm) {
        shop.pass.confirm.reset();
        return season_pass::buy_pass(world);
    }
    shop.pass.confirm = online_ui::PassConfirm::Buy;
    shop.notice.reset();
}

namespace {

// An activation that would send a request while one of its kind is out: refused unheard.
bool request_blocked(const ShopUi& shop, EntryKind kind) {
    using E = EntryKind;
    // Entries that buy the paid track, or may do so when finishing a purchase, also wait for a
    // pass purchase in flight; the rest wait only for the shop's own request.
    switch (kind) {
        case E::UsualLook:
        case E::Item:
        case E::Pack:
        case E::DialogPack:
        case E::Exchange:
        case E::GiftTo:
            return shop.shop_request.has_value();
        case E::PaidTrack:
        case E::FinishPurchase:
            return shop.shop_request.has_value() || shop.pass.buying.has_value();
        default:
            return false;
    }
}

}  // namespace

bool shop_menu_action(engine::World& world, const ShopEntry& entry, int8_t step, bool activate) {
    using E = EntryKind;
    const E kind = entry.kind;
    // Only activations are held back; stepping through tabs, filters and amounts still works while
    // a request is out.
    if (activate && request_blocked(inputs::online_ui(std::as_const(world)).shop, kind))
        return false;
    // A range test on the enum: the pass entries have to stay contiguous from PaidTrack to Tier,
    // and an unrelated kind placed among them would end up in pass_action.
    if (kind >= E::PaidTrack && kind <= E::Tier) {
        if (!activate) return false;
        pass_action(world, kind);
        return true;
    }
    if (!activate) {
        if (step == 0) return false;
        switch (kind) {
            case E::TabHeader: {
                const int tab = inputs::online_ui(std::as_const(world)).shop.tab;
                // Four tabs, wrapped in both directions: tab 0 with step -1 gives 3.
                select_shop_tab(world, static_cast<uint8_t>(((tab + step) % 4 + 4) % 4));
                return true;
            }
            case E::Filter:
                step_shop_filter(world, step);
                return true;
            case E::Exchange:
                step_exchange_amount(world, step);
                return true;
            default:
                return false;
        }
    }
    switch (kind) {
        case E::TabHeader:
            next_shop_tab(world);
            break;
        case E::Filter:
            // Activating a filter is the same as one step forward.
            step_shop_filter(world, 1);
            break;
        case E::SignIn:
            online_menu::require_sign_in(world, std::nullopt);
            break;
        case E::UsualLook:
            use_usual_look(world, entry.sub);
            break;
        case E::Item:
            use_or_buy_item(world, entry.payload);
            break;
        case E::Pack:
        case E::DialogPack:
            activate_pack(world, entry.payload);
            break;
        case E::Exchange:
            exchange_diamonds(world);
            break;
        case E::RewardedAd:
            request_rewarded_ad(world);
            break;
        case E::FinishPurchase:
            finish_purchase(world);
            break;
        case E::CancelShortfall:
            (void)menu::close_shop_prompt(world);
            break;
        case E::OpenLinkAgain:
            reopen_checkout_link(world);
            break;
        case E::CopyLink:
            copy_checkout_link(world);
            break;
        case E::GiveUp:
            (void)menu::close_shop_dialog_and_views(world);
            break;
        case E::GiftTo:
            shop_gift_action(world, entry.payload);
            break;
        case E::CancelGift:
            (void)menu::close_shop_dialog(world);
            break;
        default:
            break;
    }
    // True means the activation was passed on or had nothing to do, not that a request went out;
    // the handlers can still refuse on their own checks.
    return true;
}

}  // namespace dunavrel_client::shop
