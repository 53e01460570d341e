// The diamond packs' checkout with the prompt that follows it, the browser and clipboard the
// prompt uses, and the gifts.
#include <algorithm>
#include <cctype>
#include <utility>

#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/online/shop/steps.hpp"

namespace dunavrel_client::shop {

namespace engine = dunavrel_engine;
using texts::ShopText;

namespace {

// The shop has one notice slot, so a later call replaces the earlier message. The text is looked
// up in the current language and copied, so a notice already set keeps its wording if the language
// changes.
void notify(engine::World& world, ShopText key, uint8_t kind) {
    inputs::online_ui(world).shop.notice =
        online_ui::ShopNotice{std::string(texts::shop_text(inputs::lang_of(world), key)), kind};
}

// Each byte goes through unsigned char because std::tolower is undefined for negative values,
// which a plain char can hold for bytes above 127.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool starts_without_case(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && lower(text.substr(0, prefix.size())) == prefix;
}

// The checkout link opened through the shop's one gate; a refused link sets the notice.
bool open_checkout(engine::World& world, const std::string& link) {
    if (!checkout_link_allowed(link, inputs::settings_of(world).server_url)) {
        inputs::shop_log()->warn("a payment link off the configured server was not opened");
        notify(world, ShopText::CheckoutLinkRefused, online_ui::SHOP_ERROR);
        return false;
    }
    return open_web_link(world, link);
}

}  // namespace

// Takes http as well as https, since it serves web links in general; checkout links are narrowed
// to https by checkout_link_allowed before they get here. False means either a refused link or a
// browser that did not open.
bool open_web_link(engine::World& world, std::string_view link) {
    if (!starts_without_case(link, "https://") && !starts_without_case(link, "http://"))
        return false;
    // No control character, the C1 ones (U+0080 to U+009F, C2 80 to C2 9F in UTF-8) included.
    for (size_t i = 0; i < link.size(); ++i) {
        const auto c = static_cast<unsigned char>(link[i]);
        if (c < 32 || c == 127) return false;
        // A C1 character takes two bytes, so the pair is tested together: C2 85 is refused, while
        // C2 A0, the no-break space, passes.
        if (c == 0xC2 && i + 1 < link.size()) {
            const auto next = static_cast<unsigned char>(link[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return false;
        }
    }
    // With record set, the link is only appended to the opened list and counts as opened, with no
    // browser started. This stands after the tests above, so the list holds only links that passed
    // them.
    if (auto opener = world.get_resource_mut<BrowserOpener>(); opener && opener.get().record) {
        opener->opened.emplace_back(link);
        return true;
    }
    auto done = engine::input::open_url(link);
    // The failure is logged but not shown here; the caller learns of it from the return value.
    if (!done) inputs::shop_log()->warn("the browser did not open: {}", done.error().reason);
    return done.has_value();
}

// All the tests must pass: the https scheme, the api's own rule, and the same host and port as the
// configured server.
bool checkout_link_allowed(std::string_view link, std::string_view server_url) {
    constexpr std::string_view SCHEME = "https://";
    if (!starts_without_case(link, SCHEME)) return false;
    std::string normal(link);
    std::copy(SCHEME.begin(), SCHEME.end(), normal.begin());
    if (!api::checkout_url_allowed(normal)) return false;
    // The page and the server read by the one address parser: the same host and port.
    const auto server = inputs::server_request(server_url);
    // A server address that does not parse gives no request, and then every link is refused.
    return server && ws_link::page_on_server(normal, *server);
}

// The pack is an index into the current pack list. Depending on the state, a press leads to the
// sign-in, the store's path, an order already waiting, or a new order.
void activate_pack(engine::World& world, uint64_t pack) {
    if (!inputs::signed_in(world)) return online_menu::require_sign_in(world, std::nullopt);
    const OnlineUi& online = inputs::online_ui(std::as_const(world));
    // One shop request runs at a time, so a press during another is dropped. packs_available is
    // asked before the index test, because that test reads through diamond_packs.
    if (online.shop.shop_request || !packs_available(online) ||
        pack >= online.diamond_packs->packs.size())
        return;
    const api::PackView& p = online.diamond_packs->packs[pack];
    if (online.shop.store_channel == 1) {
        ShopUi& shop = inputs::online_ui(world).shop;
        // On the store channel a pack needs a store price and a loaded account. Its key is kept in
        // store_pack before the packs are requested again; no checkout link is asked for on this
        // path.
        if (shop.store_prices.contains(p.key) && inputs::online_ui(world).account) {
            shop.notice.reset();
            shop.store_pack = p.key;
            return request_diamond_packs(world);
        }
        return notify(world, ShopText::LookGone, online_ui::SHOP_ERROR);
    }
    // An order already waiting for this same pack is opened instead of asking the server for a
    // second one.
    if (online.shop.pending_order && online.shop.pending_order->pack == p.key)
        return open_pending_checkout(world);
    // p refers into the pack list held by the world, so the key is copied before the request is
    // given that world to change.
    const std::string key = p.key;
    const uint64_t number = shop_api_request(world, api::ApiRequest::StartCheckout{key});
    ShopUi& shop = inputs::online_ui(world).shop;
    // The request number is what makes the test at the top drop further presses. An order waiting
    // for a different pack is discarded here, since the new one takes its place.
    shop.shop_request = number;
    shop.pending_order.reset();
    shop.confirm.reset();
    shop.notice.reset();
    shop.ordering_pack = key;
}

void open_pending_checkout(engine::World& world) {
    // The order is taken out of the state as it is read, so a second call finds nothing and
    // returns without opening the page again.
    auto order = std::exchange(inputs::online_ui(world).shop.pending_order, std::nullopt);
    if (!order) return;
    // The old notice is cleared before the link is opened, because open_checkout may set a refusal
    // notice that a later reset would wipe.
    inputs::online_ui(world).shop.notice.reset();
    const bool opened = open_checkout(world, order->link);
    const uint64_t focus = inputs::menu_state(world).focus;
    ShopUi& shop = inputs::online_ui(world).shop;
    // With the shortfall dialog open, the focus is a row of that dialog, so saved_focus is left
    // alone and the prompt replaces the dialog. Otherwise the current row is saved.
    if (shop.shortfall)
        shop.shortfall.reset();
    else
        shop.saved_focus = focus;
    // A refused link is kept nowhere: it is neither shown nor copied.
    const bool allowed = checkout_link_allowed(order->link, inputs::settings_of(world).server_url);
    // The order's strings are moved only now, after both uses of the link above. The prompt is
    // written for a refused link too, with opened false.
    shop.checkout_prompt = online_ui::CheckoutPrompt{
        0, std::move(order->order), allowed ? std::move(order->link) : std::string(), opened};
    // The prompt brings its own short list of rows, so an index from the old list could point past
    // its end.
    inputs::menu_state(world).focus = 0;
}

void reopen_checkout_link(engine::World& world) {
    const online_ui::CheckoutPrompt& prompt =
        inputs::online_ui(std::as_const(world)).shop.checkout_prompt;
    if (prompt.state == online_ui::PROMPT_CLOSED) return;
    // The link is copied because prompt refers into the shop state, which open_checkout can change
    // when it sets a notice.
    const std::string link = prompt.link;
    const bool opened = open_checkout(world, link);
    inputs::online_ui(world).shop.checkout_prompt.opened = opened;
}

void copy_checkout_link(engine::World& world) {
    const online_ui::CheckoutPrompt& prompt =
        inputs::online_ui(std::as_const(world)).shop.checkout_prompt;
    if (prompt.state == online_ui::PROMPT_CLOSED) return;
    const std::string link = prompt.link;
    // The link is tested again against the server address set now, and the clipboard is written
    // only if it passes. Both kinds of failure give the same notice.
    const bool copied = checkout_link_allowed(link, inputs::settings_of(world).server_url) &&
                        inputs::put_on_clipboard(world, link);
    notify(world, copied ? ShopText::LinkCopied : ShopText::CouldNotCopyLink,
           copied ? online_ui::SHOP_NEUTRAL : online_ui::SHOP_ERROR);
}

// The row is an index into COSMETICS. Most unmet conditions return silently; only a gift count of
// zero gives a message. An absent gifts_left is not zero: it closes the way without a notice.
void open_gift_dialog(engine::World& world, uint64_t row) {
    const OnlineUi& online = inputs::online_ui(std::as_const(world));
    const ShopUi& shop = online.shop;
    if (shop.shop_request || shop.shortfall ||
        shop.checkout_prompt.state != online_ui::PROMPT_CLOSED || !online.shop_view ||
        !online.shop_view->gifts_left || row >= CATALOGUE_ROWS)
        return;
    const dunavrel_protocol::CosmeticDef& def = dunavrel_protocol::COSMETICS[row];
    if (def.for_sale == 0 || def.currency != dunavrel_protocol::DIAMONDS) return;
    // The result is the offer for this id, read for its price; without one there is nothing to
    // give.
    const api::Offer* offer = find_owned_item(*online.shop_view, def.id);
    if (offer == nullptr) return;
    if (*online.shop_view->gifts_left == 0) {
        // Nothing is sent here. The rejection is built locally so that the player reads the text
        // api_error_text gives for a GiftLimit answer.
        api::ApiError error;
        error.error = api::ApiErrorCode::GiftLimit;
        const api::ApiFailure limit{api::ApiFailure::Rejected{0, error}};
        inputs::online_ui(world).shop.notice = online_ui::ShopNotice{
            online_ui::api_error_text(inputs::lang_of(world), limit), online_ui::SHOP_ERROR};
        return;
    }
    const uint32_t price = offer->price;
    const uint64_t focus = inputs::menu_state(world).focus;
    ShopUi& now = inputs::online_ui(world).shop;
    now.confirm.reset();
    now.notice.reset();
    // The focus is saved only when the dialog was closed. If it is already open, the focus is one
    // of its own rows, and saving that would lose the place in the shop list.
    if (now.gift_dialog.state == online_ui::GIFT_CLOSED) now.saved_focus = focus;
    now.gift_dialog = online_ui::GiftDialog{online_ui::GIFT_CHOOSING, 0, row, price};
    inputs::menu_state(world).focus = 0;
    // The dialog's rows come from the friends list, so it is requested as the dialog opens.
    online_menu::request_friends(world, 15.0f);
}

// A gift takes two presses on the same friend. Pressing 7 arms friend 7; pressing 8 next only
// moves the question to 8, and a second press on 8 sends the gift.
void shop_gift_action(engine::World& world, uint64_t friend_id) {
    const OnlineUi& online = inputs::online_ui(std::as_const(world));
    // A copy, so the tests below compare with the state before this press even after the shop is
    // changed.
    const online_ui::GiftDialog dialog = online.shop.gift_dialog;
    if (dialog.state == online_ui::GIFT_CLOSED || online.shop.shop_request) return;
    ShopUi& shop = inputs::online_ui(world).shop;
    if (dialog.state != online_ui::GIFT_CONFIRMING || dialog.friend_id != friend_id) {
        shop.gift_dialog.state = online_ui::GIFT_CONFIRMING;
        shop.gift_dialog.friend_id = friend_id;
        return;
    }
    // Signed 64-bit values keep the difference below zero when the balance is enough: a price of
    // 50 with 80 diamonds gives -30, while 120 with 100 gives 20 missing.
    const int64_t missing = int64_t{dialog.price} - int64_t{shop_diamonds(online)};
    if (missing > 0) {
        shop.notice = online_ui::ShopNotice{
            texts::fill_text(texts::shop_text(inputs::lang_of(world), ShopText::DiamondsShort),
                             std::to_string(missing)),
            online_ui::SHOP_ERROR};
        // Going back to the choice means the next press asks for confirmation again instead of
        // trying to send.
        shop.gift_dialog.state = online_ui::GIFT_CHOOSING;
        return;
    }
    if (dialog.item >= CATALOGUE_ROWS) return;
    api::ApiRequest::GiftItem gift;
    gift.item = std::string(dunavrel_protocol::COSMETICS[dialog.item].id);
    gift.to = static_cast<int64_t>(friend_id);
    // This is the price stored when the dialog opened, so the server receives the one the player
    // was asked about, even if the offer has changed since.
    gift.price = dialog.price;
    const uint64_t number = shop_api_request(world, gift);
    inputs::online_ui(world).shop.shop_request = number;
}

// A pad press is ignored while an invite toast is shown; other input opens the dialog regardless.
void gift_focused_item(engine::World& world, uint64_t row, bool from_pad) {
    if (from_pad && inputs::invite_toast_shown(world)) return;
    open_gift_dialog(world, row);
}

void gift_button_click(engine::Commands commands, uint64_t row) {
    // The click only queues the work. The row is captured by value since the command runs later,
    // and the flush applies whatever opening the dialog has queued in turn.
    commands.add([row](engine::World& world) {
        open_gift_dialog(world, row);
        world.flush();
    });
}

}  // namespace dunavrel_client::shop
