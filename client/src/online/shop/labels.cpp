// The item names and labels and the notices of the shop's replies.
#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"

namespace dunavrel_client::shop {

using texts::ShopText;

namespace {

std::string filled(Lang lang, ShopText key, std::string_view first) {
    return texts::fill_text(texts::shop_text(lang, key), first);
}
// The values go in one after the other, the second into the result of the first, so their order
// must follow the order of the gaps in the text.
std::string filled(Lang lang, ShopText key, std::string_view first, std::string_view second) {
    return texts::fill_text(filled(lang, key, first), second);
}

// Kind 0 stands for coins and 1 for diamonds, as paid_track_text passes them. The third field of
// the reward stays empty.
std::string reward(Lang lang, uint32_t kind, uint32_t amount) {
    return menu::reward_label(lang, menu::Reward{kind, amount, {}});
}

}  // namespace

// The language's numeric value picks the name, so the order of Lang must match the order of names
// in the protocol's catalogue. An unknown id gives "?".
std::string cosmetic_name(Lang lang, std::string_view id) {
    const auto name = dunavrel_protocol::cosmetic_name(id, static_cast<size_t>(lang));
    return name ? std::string(*name) : std::string("?");
}

std::string cosmetic_label(Lang lang, std::string_view id) {
    std::string name = cosmetic_name(lang, id);
    const auto def = dunavrel_protocol::find_cosmetic(id);
    // Looks go by their bare name, and an unknown id keeps the "?". The upper bound keeps the key
    // computed below within the kind words.
    if (!def || def->kind == dunavrel_protocol::SKIN || def->kind > dunavrel_protocol::TOMBSTONE)
        return name;
    // The kind words in ShopText must stand together, in the order of the protocol's kinds: the
    // kind one past DYNAMITE takes the text one past KindDynamite.
    const auto key = static_cast<ShopText>(static_cast<uint8_t>(ShopText::KindDynamite) +
                                           def->kind - dunavrel_protocol::DYNAMITE);
    const std::string word(texts::shop_text(lang, key));
    return lang == Lang::En ? name + " " + word : word + " " + name;
}

std::string bought_text(Lang lang, std::string_view name) {
    return filled(lang, ShopText::Bought, name);
}
std::string wearing_text(Lang lang, std::string_view name) {
    return filled(lang, ShopText::NowWearing, name);
}
// The diamonds spent fill the first gap and the coins received the second.
std::string exchange_done_text(Lang lang, uint32_t diamonds, uint64_t coins) {
    return filled(lang, ShopText::ExchangeDone, std::to_string(diamonds), std::to_string(coins));
}
std::string gift_sent_text(Lang lang, std::string_view nick, std::string_view name) {
    return filled(lang, ShopText::GiftSent, nick, name);
}

// Joins the rewards into one sentence, coins first, then diamonds, then the labels in the order
// given. Zero amounts are left out.
std::string paid_track_text(Lang lang, uint32_t coins, uint32_t diamonds,
                            std::span<const std::string> labels) {
    std::vector<std::string> parts;
    if (coins > 0) parts.push_back(reward(lang, 0, coins));
    if (diamonds > 0) parts.push_back(reward(lang, 1, diamonds));
    parts.insert(parts.end(), labels.begin(), labels.end());
    std::string out(texts::shop_text(lang, ShopText::PaidTrackUnlocked));
    // With nothing received the notice ends after the unlock text. This return also guarantees the
    // last element that back() needs below.
    if (parts.empty()) return out;
    out += " ";
    out += texts::shop_text(lang, ShopText::Received);
    out += ": ";
    // Leaves the last part for after the loop. With parts a, b, c it writes "a, " and then "b"
    // with no comma; the joining word and c follow, as in "a, b and c".
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        out += parts[i];
        if (i + 2 < parts.size()) out += ", ";
    }
    if (parts.size() > 1) {
        out += " ";
        out += texts::shop_text(lang, ShopText::AndWord);
        out += " ";
    }
    out += parts.back();
    return out;
}

}  // namespace dunavrel_client::shop
