// The stand-in's shop per account: purchases priced by the catalogue, equips, the exchange at
// ten coins a diamond, the seed's diamond packs, the paid track for 500 diamonds, and campaign
// claims that pay the nodes of the campaign's catalogue only, each once.
#include "tools/online_stand_in/api/shop_accounts.hpp"

#include <algorithm>
#include <array>

#include "core/src/campaign/program_campaign.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_stand_in::api {
namespace {

using nlohmann::json;

// Coins given for each diamond in an exchange; there is no way back from coins to diamonds.
constexpr int64_t COINS_PER_DIAMOND = 10;
constexpr int64_t PAID_TRACK_PRICE = 500;
// A campaign node pays 30 coins, and its sample 20 more, whether claimed together or later.
constexpr int64_t NODE_COINS = 30;
constexpr int64_t SAMPLE_COINS = 20;
constexpr int64_t ENDING_COINS = 100;
// Runs in step with KIND_NAMES: the kind at an index is worn in the slot at the same index, so
// "skin" goes to "equipped" and "emote" to "emotes". Adding a kind means adding to both at the
// same place.
constexpr std::array<std::string_view, 6> SLOT_KEYS = {"equipped", "dynamite", "celebration",
                                                       "frame",    "emotes",   "tombstone"};
constexpr std::array<std::string_view, 6> KIND_NAMES = {"skin",  "dynamite", "celebration",
                                                        "frame", "emote",    "tombstone"};

BookAnswer refused(std::string_view code) {
    return {400, json{{"error", code}}};
}

bool is_campaign_node(const std::string& id) {
    const auto& levels = dunavrel_core::campaign_catalog().levels;
    return std::any_of(levels.begin(), levels.end(), [&](const auto& l) { return l.id() == id; });
}

// Compares each JSON element with the text, so elements that are not text simply do not match.
bool has(const json& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// Opens an account's state on its first use, from the seed's shop, pass and crates and the
// balances in `account`. Later calls with the same token ignore `account`: from then on the state
// holds the true balances. The reference must outlive further insertions, because a gift opens the
// receiver's state while the sender's is in use.
ShopAccounts::State& ShopAccounts::state_of(const std::string& token, const json& account) {
    auto it = accounts_.find(token);
    if (it != accounts_.end()) return it->second;
    State s;
    s.view = replies_["shop"];
    s.view["coins"] = account.value("coins", 0);
    s.view["diamonds"] = account.value("diamonds", 0);
    s.view["race"] = account.value("race", std::string("humano"));
    s.pass = replies_["pass"];
    s.crates = replies_["crates"];
    return accounts_.emplace(token, std::move(s)).first->second;
}

// Writes the shop's current values over an account about to be shown. The view is read as const,
// which adds no missing keys, so the seed's shop must have every key named here. The worn skin is
// "equipped" in the shop but "skin" in the account.
void ShopAccounts::overlay_account(const std::string& token, json& account) {
    const json& view = state_of(token, account).view;
    for (const char* key : {"coins", "diamonds", "dynamite", "celebration", "frame", "tombstone",
                            "emotes", "race", "races_unlocked"})
        account[key] = view[key];
    account["skin"] = view["equipped"];
}

// Replaces both balances rather than adding to them. `account` matters only if this call is the
// one that opens the state.
void ShopAccounts::set_balance(const std::string& token, const json& account, int64_t coins,
                               int64_t diamonds) {
    json& view = state_of(token, account).view;
    view["coins"] = coins;
    view["diamonds"] = diamonds;
}

std::optional<BookAnswer> ShopAccounts::answer(std::string_view method, std::string_view path,
                                               const std::string& token, const json& account,
                                               const json& body, std::string_view host) {
    const bool get = method == "GET";
    const bool post = method == "POST";
    // The packs and the checkout are answered before any state is opened, as neither depends on
    // the account's balances.
    if (get && path == "/api/pay/packs") return BookAnswer{200, replies_["packs"]};
    if (post && path == "/api/pay/checkout") {
        // Orders are numbered across all accounts, starting at "pedido-1". The checkout only hands
        // out an address and credits no diamonds.
        const std::string order = "pedido-" + std::to_string(++orders_);
        const std::string url =
            checkout_url_ ? *checkout_url_ : "https://" + std::string(host) + "/pagar/" + order;
        return BookAnswer{200, json{{"order", order}, {"url", url}}};
    }
    const bool ours = path.starts_with("/api/shop") || path == "/api/pass" ||
                      path == "/api/pass/buy" || path == "/api/campaign/claim" ||
                      path == "/api/crates";
    if (!ours) return std::nullopt;
    // Opened only once the path is known to belong here, so other calls leave no state behind.
    State& s = state_of(token, account);
    json& view = s.view;
    if (get && path == "/api/shop") return BookAnswer{200, view};
    if (get && path == "/api/crates") return BookAnswer{200, s.crates};
    if (get && path == "/api/pass") {
        // The pass carries its own copy of the balances, which purchases and claims do not touch,
        // so it is refreshed before it is shown.
        s.pass["coins"] = view["coins"];
        s.pass["diamonds"] = view["diamonds"];
        return BookAnswer{200, s.pass};
    }
    // The reads are done, so whatever is left must be a POST with an object. Even the pass
    // purchase, which reads no field, needs one; the field lookups below would throw on another
    // type.
    if (!post || !body.is_object()) return refused("bad_request");
    if (path == "/api/shop/buy" || path == "/api/shop/gift") {
        const std::string id = body.value("skin", "");
        const auto def = dunavrel_protocol::find_cosmetic(id);
        if (!def || def->for_sale == 0) return refused("skin_unavailable");
        const bool gift = path == "/api/shop/gift";
        // A gift is always paid in diamonds, so its body needs no currency; an ordinary purchase
        // must name the item's own.
        const bool diamonds = gift || def->currency == dunavrel_protocol::DIAMONDS;
        if (!gift && body.value("currency", "") != (diamonds ? "diamonds" : "coins"))
            return refused("price_changed");
        // The price is the shop's offer for the item in that currency when it has one (a
        // discount of the week), else the catalogue's.
        int64_t price = def->price;
        for (const json& offer : view.value("offers", json::array()))
            if (offer.is_object() && offer.value("key", "") == id &&
                offer.value("currency", "") == (diamonds ? "diamonds" : "coins") &&
                offer.contains("price") && offer["price"].is_number_integer())
                price = offer["price"].get<int64_t>();
        // The buyer must send the price it was shown. A missing price counts as -1 and is refused
        // unless that is the price. If several offers match, the last one sets it.
        if (body.value("price", int64_t{-1}) != price) return refused("price_changed");
        const char* balance = diamonds ? "diamonds" : "coins";
        if (view[balance].get<int64_t>() < price)
            return refused(diamonds ? "not_enough_diamonds" : "not_enough_coins");
        if (!gift && has(view["owned"], id)) return refused("bad_request");
        json* receiver = nullptr;
        if (gift) {
            // Only accounts in the seed can receive. The defaults differ (-1 here, 0 for a seeded
            // account), so a body without "to" does not match an account without an id.
            const int64_t to = body.value("to", int64_t{-1});
            for (const json& a : accounts_seed_) {
                if (!a.is_object() || !a.contains("account") || !a["account"].is_object()) continue;
                const json& seeded = a["account"];
                if (seeded.value("id", int64_t{0}) != to) continue;
                // Opens the receiver's state if it has none yet, so a gift reaches an account that
                // has not used the shop.
                receiver = &state_of(a.value("token", std::string()), seeded).view;
                break;
            }
            if (receiver == nullptr) return refused("bad_request");
            if (has((*receiver)["owned"], id)) return refused("gift_owned");
        }
        // Every refusal is behind this line, so a refused purchase costs nothing. The sender pays,
        // the receiver's list grows, and the answer shows the sender's view.
        view[balance] = view[balance].get<int64_t>() - price;
        if (gift)
            (*receiver)["owned"].push_back(id);
        else
            view["owned"].push_back(id);
        return BookAnswer{200, view};
    }
    if (path == "/api/shop/equip") {
        const std::string kind = body.value("kind", "skin");
        const auto at = std::find(KIND_NAMES.begin(), KIND_NAMES.end(), kind);
        if (at == KIND_NAMES.end()) return refused("bad_request");
        const std::string_view slot = SLOT_KEYS.at(static_cast<size_t>(at - KIND_NAMES.begin()));
        if (body.contains("race")) view["race"] = body["race"];
        // A missing skin is treated like null, which empties the slot below.
        const json& skin = body.contains("skin") ? body["skin"] : json();
        if (skin.is_string()) {
            const std::string id = skin.get<std::string>();
            if (!dunavrel_protocol::owns_cosmetic(view["owned"].get<std::vector<std::string>>(),
                                                  id))
                return refused("skin_not_owned");
            // Emotes are kept as a list, so equipping one replaces the whole list with that single
            // id; the other slots hold the id itself.
            view[std::string(slot)] = slot == "emotes" ? json::array({id}) : json(id);
        } else {
            view[std::string(slot)] = slot == "emotes" ? json::array() : json();
        }
        return BookAnswer{200, view};
    }
    if (path == "/api/shop/exchange") {
        const int64_t d = body.value("diamonds", int64_t{0});
        // A negative amount would pass the balance check and add diamonds, so it is refused here.
        // The 10 is the step in diamonds, separate from the rate: 20 diamonds give 200 coins, 25
        // are refused.
        if (d <= 0 || d % 10 != 0) return refused("bad_request");
        if (view["diamonds"].get<int64_t>() < d) return refused("not_enough_diamonds");
        view["diamonds"] = view["diamonds"].get<int64_t>() - d;
        view["coins"] = view["coins"].get<int64_t>() + d * COINS_PER_DIAMOND;
        return BookAnswer{200, view};
    }
    if (path == "/api/pass/buy") {
        // The paid track is bought once; a second purchase is refused before any diamonds are
        // taken.
        if (s.pass.value("premium", false)) return refused("bad_request");
        if (view["diamonds"].get<int64_t>() < PAID_TRACK_PRICE)
            return refused("not_enough_diamonds");
        view["diamonds"] = view["diamonds"].get<int64_t>() - PAID_TRACK_PRICE;
        s.pass["premium"] = true;
        s.pass["coins"] = view["coins"];
        s.pass["diamonds"] = view["diamonds"];
        return BookAnswer{200, s.pass};
    }
    if (path == "/api/campaign/claim") {
        if (!body.contains("nodes") || !body["nodes"].is_array()) return refused("bad_request");
        // Summed over nodes and endings and credited once at the end. A claim that earns nothing
        // new is still answered with 200 and a gain of 0.
        int64_t gained = 0;
        for (const json& node : body["nodes"]) {
            const std::string id = node.value("node", "");
            if (!is_campaign_node(id)) continue;  // only the catalogue's nodes pay
            const bool sample = node.value("sample", false);
            // The map keeps, for each paid node, whether its sample was paid too. A node claimed
            // plain gives 30, claimed again with its sample 20, and after that nothing, also when
            // it is repeated within one body.
            const auto paid = s.paid_nodes.find(id);
            if (paid == s.paid_nodes.end()) {
                gained += NODE_COINS + (sample ? SAMPLE_COINS : 0);
                s.paid_nodes[id] = sample;
            } else if (sample && !paid->second) {
                gained += SAMPLE_COINS;
                paid->second = true;
            }
        }
        if (body.contains("endings") && body["endings"].is_array())
            for (const json& e : body["endings"]) {
                // The two known endings map to the two paid flags; any other value is passed over
                // without refusing the claim.
                const int which = e == "ouro" ? 0 : e == "verdadeiro" ? 1 : -1;
                if (which < 0 || s.paid_ending[which]) continue;
                s.paid_ending[which] = true;
                gained += ENDING_COINS;
            }
        view["coins"] = view["coins"].get<int64_t>() + gained;
        return BookAnswer{200, json{{"gained", gained},
                                    {"coins", view["coins"]},
                                    {"crates_created", 0},
                                    {"races_unlocked", json::array()}}};
    }
    // Reached by a POST to a path that is only read, such as "/api/crates", or to an unknown one
    // under "/api/shop".
    return refused("not_found");
}

}  // namespace dunavrel_stand_in::api
