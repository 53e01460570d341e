// The online menu's records of the shop, the season pass, the trophy road and the rewarded ads:
// the dialogs, the checkout, the gift, the notice and the shop's state. Included through
// online_ui.hpp, after the HTTP API's records they hold.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace dunavrel_client::online_ui {

enum class PassConfirm : uint8_t { Buy = 0 };
struct PassUi {
    std::optional<api::PassView> view;
    bool unavailable = false;
    bool failed = false;
    bool loading = false;
    uint64_t req = 0;
    std::optional<uint64_t> buying;
    std::optional<PassConfirm> confirm;
    bool show_past = false;
    std::optional<float> fetched;
    friend bool operator==(const PassUi&, const PassUi&) = default;
};
// The armed first step of a two-step purchase or exchange.
enum class ShopDialogKind : uint8_t { Purchase = 0, Exchange = 1 };
struct ShopDialog {
    ShopDialogKind kind = ShopDialogKind::Purchase;
    api::Currency currency = api::Currency::Coins;
    uint32_t amount = 0;  // the price, or the diamonds to exchange
    uint64_t item = 0;    // catalogue row
    friend bool operator==(const ShopDialog&, const ShopDialog&) = default;
};
// A purchase the balance does not cover yet: what the shortfall dialog offers to top up for,
// and what an exchange finishes once its coins arrive.
enum class TopUpKind : uint8_t { Item = 0, PaidTrack = 1 };
struct TopUpTarget {
    TopUpKind kind = TopUpKind::Item;
    api::Currency currency = api::Currency::Coins;
    uint32_t price = 0;
    uint64_t item = 0;  // catalogue row, items only
    friend bool operator==(const TopUpTarget&, const TopUpTarget&) = default;
};
// A checkout order made for a diamond pack and not opened yet.
struct Checkout {
    std::string pack;
    std::string order;
    std::string link;
    friend bool operator==(const Checkout&, const Checkout&) = default;
};
// The prompt shown while a checkout page is open in the browser.
inline constexpr uint8_t PROMPT_CLOSED = 2;
struct CheckoutPrompt {
    uint8_t state = PROMPT_CLOSED;  // any other value: open
    std::string order;
    std::string link;
    bool opened = false;  // the browser took the link
    friend bool operator==(const CheckoutPrompt&, const CheckoutPrompt&) = default;
};
inline constexpr uint64_t GIFT_CHOOSING = 0;
inline constexpr uint64_t GIFT_CONFIRMING = 1;
inline constexpr uint64_t GIFT_CLOSED = 2;
struct GiftDialog {
    uint64_t state = GIFT_CLOSED;
    uint64_t friend_id = 0;  // armed for the confirmation
    uint64_t item = 0;       // catalogue row
    uint32_t price = 0;      // diamonds
    friend bool operator==(const GiftDialog&, const GiftDialog&) = default;
};
// The shop's one-line message.
inline constexpr uint8_t SHOP_SUCCESS = 0;
inline constexpr uint8_t SHOP_ERROR = 1;
inline constexpr uint8_t SHOP_NEUTRAL = 2;
struct ShopNotice {
    std::string text;
    uint8_t kind = SHOP_NEUTRAL;
    friend bool operator==(const ShopNotice&, const ShopNotice&) = default;
};
inline constexpr uint8_t TAB_LOOKS = 0;
inline constexpr uint8_t TAB_SHOWCASE = 1;
inline constexpr uint8_t TAB_PASS = 2;
inline constexpr uint8_t TAB_DIAMONDS = 3;
inline constexpr uint8_t ALL_RARITIES = 255;
// The shop's state besides the records the server sent (`OnlineUi::shop_view`, `account`,
// `diamond_packs`): the requests in flight, the tab and filters, the dialogs and the notice.
struct ShopUi {
    std::optional<uint64_t> shop_request;  // the buy, gift, equip, exchange or checkout out
    uint64_t shop_view_request = 0;
    uint64_t packs_request = 0;
    bool shop_loading = false;  // a view is asked for while none is held
    std::optional<std::string> ordering_pack;
    uint8_t store_channel = 0;  // 1 the app store, any other value the web checkout
    bool app_store_ready = false;
    std::optional<std::string> store_pack;
    std::map<std::string, std::string> store_prices;
    uint8_t tab = TAB_LOOKS;
    uint8_t rarity_filter = ALL_RARITIES;
    uint8_t kind_filter = 0;
    uint32_t exchange_amount = 0;
    std::optional<ShopDialog> confirm;
    std::optional<TopUpTarget> shortfall;
    std::optional<TopUpTarget> after_exchange;
    GiftDialog gift_dialog;
    std::optional<Checkout> pending_order;
    CheckoutPrompt checkout_prompt;
    uint64_t saved_focus = 0;
    std::optional<ShopNotice> notice;
    PassUi pass;
    // The catalogue's filters pass every row of each category, not only the styles the shop
    // draws of it (the automated runs' pictures of the whole catalogue); no reset clears it.
    bool show_all_rows = false;
    friend bool operator==(const ShopUi&, const ShopUi&) = default;
};
// How much of the shop's state a step clears; each scope clears what the one before it does
// not, and more:
// - Selection (a filter chosen): the armed purchase or exchange and the notice;
// - Tab (another tab): also the created order and the paid track's confirmation;
// - Failure (a refused shop call): the armed purchase, the purchase waiting for an exchange and
//   the checkout asked for;
// - Leaving (the shop screen left): every choice, dialog, order and confirmation, so a reply
//   that still arrives finds nothing to act on.
enum class ShopReset : uint8_t { Selection, Tab, Failure, Leaving };
void reset_shop_ui(ShopUi& shop, ShopReset scope);

struct RewardedAd {
    uint32_t value = 0;
    uint8_t byte = 0;
    std::optional<uint8_t> choice;
    uint64_t number = 0;
    uint8_t state = 0;
    friend bool operator==(const RewardedAd&, const RewardedAd&) = default;
};

}  // namespace dunavrel_client::online_ui
