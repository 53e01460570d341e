// The label and detail of each shop entry, as a plain row of text shows it.
#include <array>

#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"

namespace dunavrel_client::shop {

using texts::ShopText;

namespace {

std::string text_of(Lang lang, ShopText key) {
    return std::string(texts::shop_text(lang, key));
}
// Works only while the keys of a group stand next to each other in ShopText in the expected order.
// There is no range check here, so callers clamp the step first.
ShopText offset(ShopText first, unsigned by) {
    return static_cast<ShopText>(static_cast<uint8_t>(first) + by);
}

// The item kinds' names by kind index (looks, dynamite, celebrations, frames, taunts,
// tombstones), and the usual item of each slot.
constexpr std::array<ShopText, 6> KIND_NAMES = {ShopText::Looks,        ShopText::Dynamite,
                                                ShopText::Celebrations, ShopText::Frames,
                                                ShopText::Taunts,       ShopText::Tombstones};
constexpr std::array<ShopText, 6> USUAL_ITEMS = {
    ShopText::UsualSkin, ShopText::UsualDynamite, ShopText::UsualCelebration,
    ShopText::NoFrame,   ShopText::UsualWheel,    ShopText::NoTombstone};

// The showcase tab filters by item kind and the other tabs by rarity, so the same row takes its
// label from two different sets.
EntryTexts filter_texts(Lang lang, const OnlineUi& online) {
    const ShopUi& shop = online.shop;
    if (shop.tab == online_ui::TAB_SHOWCASE) {
        // The kind is clamped to 5, the last index of KIND_NAMES, so an unexpected value shows the
        // last name instead of reading past the array.
        const uint8_t kind = shop_filter_index(listing_inputs(online, true, false));
        return {text_of(lang, KIND_NAMES[std::min<size_t>(kind, 5)]), std::nullopt};
    }
    if (shop.rarity_filter == online_ui::ALL_RARITIES)
        return {text_of(lang, ShopText::RarityAll), std::nullopt};
    // The value for all rarities is dealt with above; what remains is clamped to 3, the fourth
    // rarity, because offset checks nothing.
    return {text_of(lang, offset(ShopText::RarityCommon, std::min<uint8_t>(shop.rarity_filter, 3))),
            std::nullopt};
}

// The row that stands for wearing nothing special in a slot. Without a shop view it still has its
// label, but no claim about being in use.
EntryTexts usual_look_texts(Lang lang, const OnlineUi& online, uint8_t slot) {
    EntryTexts out{text_of(lang, USUAL_ITEMS[std::min<size_t>(slot, 5)]), std::nullopt};
    if (!online.shop_view) return out;
    // Emotes are kept as a list, so that slot is bare when the list is empty; the other slots hold
    // at most one worn id.
    const bool bare = slot == dunavrel_protocol::EMOTE
                          ? online.shop_view->emotes.empty()
                          : !worn_cosmetic_id(listing_inputs(online, true, false), slot);
    if (bare) out.detail = text_of(lang, ShopText::InUse);
    return out;
}

// The first matching case wins: owned, then not for sale, then an armed purchase, then the plain
// price. An owned item therefore shows its state even if it is no longer sold. The row must be
// below CATALOGUE_ROWS, which shop_entry_texts checks before calling.
std::string item_detail(Lang lang, const OnlineUi& online, uint64_t row) {
    if (!online.shop_view) return {};
    const api::ShopView& view = *online.shop_view;
    const dunavrel_protocol::CosmeticDef& def = dunavrel_protocol::COSMETICS[row];
    if (dunavrel_protocol::owns_cosmetic(view.owned, def.id))
        return text_of(lang,
                       is_equipped(view, def.kind, def.id) ? ShopText::InUse : ShopText::Yours);
    if (def.for_sale == 0) return text_of(lang, ShopText::Prize);
    // Only the row whose purchase awaits confirmation shows the question; the others keep their
    // price. The amount comes from the armed dialog, so the text shows what was armed and not a
    // newer offer.
    const auto& armed = online.shop.confirm;
    if (armed && armed->kind == online_ui::ShopDialogKind::Purchase && armed->item == row)
        return buy_confirm_text(lang, armed->amount, armed->currency == api::Currency::Diamonds);
    if (const api::Offer* offer = find_owned_item(view, def.id))
        return std::to_string(offer->price);
    return {};
}

// The question is shown only while the armed amount equals the chosen one. Armed at 10 and then
// changed to 20, the row goes back to showing the rate.
EntryTexts exchange_texts(Lang lang, const OnlineUi& online) {
    const uint32_t amount = exchange_amount_of(online);
    const auto& armed = online.shop.confirm;
    const bool question =
        armed && armed->kind == online_ui::ShopDialogKind::Exchange && armed->amount == amount;
    // The inner call fills in the amount and the outer one the amount times EXCHANGE_STEP,
    // multiplied in 64 bits so that a large amount does not wrap.
    const std::string detail = texts::fill_text(
        texts::fill_text(
            texts::shop_text(lang, question ? ShopText::ExchangeQuestion : ShopText::ExchangeRate),
            std::to_string(amount)),
        std::to_string(uint64_t{amount} * EXCHANGE_STEP));
    return {text_of(lang, ShopText::ExchangeForCoins), detail};
}

// A friend no longer in the list gives an empty name rather than a failure. The confirmation text
// appears only for the friend armed by the first press in shop_gift_action.
std::string friend_label(Lang lang, const OnlineUi& online, uint64_t id) {
    const std::string name = friend_nick(online, id).value_or("");
    const online_ui::GiftDialog& gift = online.shop.gift_dialog;
    if (gift.state == online_ui::GIFT_CONFIRMING && gift.friend_id == id)
        return gift_confirm_text(lang, name);
    return name;
}

}  // namespace

// The id is compared as unsigned, the same conversion shop_row's callers use to store a friend's
// id in the payload. No loaded list and no match both give an empty result.
std::optional<std::string> friend_nick(const OnlineUi& online, uint64_t id) {
    if (online.social.friends)
        for (const api::Friend& f : online.social.friends->friends)
            if (static_cast<uint64_t>(f.id) == id) return f.nick;
    return std::nullopt;
}

// The order matters: a missing or zero choice gives the text for tomorrow, whatever the ad's
// state. Only then do byte and state decide between the ellipsis and the button's text.
std::string rewarded_ad_button_text(Lang lang, const online_ui::RewardedAd& ad) {
    if (!ad.choice || *ad.choice == 0) return text_of(lang, ShopText::ComeBackTomorrow);
    if (ad.byte == 0 || ad.state != 2) return "…";
    return text_of(lang, ShopText::WatchAd);
}

// The payload means something different by kind: a catalogue row for an item, an index for a pack,
// a friend's id for a gift. Each case must read it in its own sense and check its range where it
// is an index.
EntryTexts shop_entry_texts(const ShopEntry& entry, Lang lang, const OnlineUi& online) {
    using E = EntryKind;
    const auto only = [&](ShopText key) { return EntryTexts{text_of(lang, key), std::nullopt}; };
    switch (entry.kind) {
        case E::TabHeader:
            return only(offset(ShopText::TabLooks, std::min<uint8_t>(online.shop.tab, 3)));
        case E::Filter:
            return filter_texts(lang, online);
        case E::SignIn:
            return only(ShopText::SignInToBuy);
        case E::UsualLook:
            return usual_look_texts(lang, online, entry.sub);
        case E::Item:
            // This test protects both COSMETICS reads below, the one here and the one in
            // item_detail.
            if (entry.payload >= CATALOGUE_ROWS) return {};
            return {cosmetic_name(lang, dunavrel_protocol::COSMETICS[entry.payload].id),
                    item_detail(lang, online, entry.payload)};
        case E::Pack:
        case E::DialogPack: {
            // The price label is asked for even when the pack list is missing or the index is past
            // its end; the diamonds label then stays empty.
            EntryTexts out{{}, pack_price_label(lang, online, entry.payload)};
            if (packs_available(online) && entry.payload < online.diamond_packs->packs.size()) {
                const api::PackView& p = online.diamond_packs->packs[entry.payload];
                // The bonus is part of the number shown: 500 diamonds with a bonus of 50 reads as
                // 550. The sum is made in 64 bits so it cannot wrap.
                out.label = texts::fill_text(texts::shop_text(lang, ShopText::PackDiamonds),
                                             std::to_string(uint64_t{p.diamonds} + p.bonus));
            }
            return out;
        }
        case E::Exchange:
            return exchange_texts(lang, online);
        case E::RewardedAd:
            return {text_of(lang, ShopText::RewardedAd),
                    rewarded_ad_button_text(lang, online.rewarded)};
        case E::PaidTrack:
        case E::Mission:
        case E::TrackHeader:
        case E::EarlierTiers:
        case E::Tier: {
            // The season pass writes the texts of its own rows; the kind is passed as a plain
            // number, so the order of EntryKind matters to it as well.
            season_pass::PassRowText t = season_pass::pass_mission_label(
                static_cast<uint8_t>(entry.kind), entry.sub, lang, online);
            return {std::move(t.label), std::move(t.value)};
        }
        case E::FinishPurchase:
            return only(ShopText::NotEnoughBalance);
        case E::CancelShortfall:
        case E::CancelGift:
            return only(ShopText::Cancel);
        case E::OpenLinkAgain:
            return only(ShopText::OpenLinkAgain);
        case E::CopyLink:
            return only(ShopText::CopyLink);
        case E::GiveUp:
            return only(ShopText::GiveUp);
        case E::GiftTo:
            return {friend_label(lang, online, entry.payload), std::nullopt};
        // A kind without a case here gets an empty label and no detail, so a new kind needs its
        // own case to show text.
        default:
            return {};
    }
}

}  // namespace dunavrel_client::shop
