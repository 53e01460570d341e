// The shop's model: the campaign coin claims and their state, the listing of the shop's rows
// by tab, the requests and the loading of each menu screen's data, the worn looks kept in the
// settings, the replies of the shop, the season pass and the claims, and the shop's texts.
// Its state lives in `online_ui::OnlineUi::shop` (besides the records the server sent); its
// operations run on the World from menu actions and queued commands.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "protocol/src/catalogue/cosmetics_types.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::shop {

using online_ui::OnlineUi;
using online_ui::ShopUi;
using Lang = texts::Language;

// ---- Campaign coin claims.

// A resource: what the claim system last sent and what the server last answered. Never saved:
// after a restart the progress is claimed again and the server decides what it pays.
struct ClaimState {
    std::optional<uint64_t> last_claimed;  // hash of the content last answered
    std::optional<uint64_t> pending;       // the claim request out
    uint64_t sent_hash = 0;                // hash of that request's content
    float next_try = 0.0f;                 // frame-clock seconds before which nothing is sent
    // The progress, the settings or this state changed since the content was last hashed; the
    // claim system hashes only then.
    bool stale = true;
};

struct ClaimContent {
    std::vector<api::ClaimedNode> nodes;       // sorted by id
    std::vector<api::CampaignEnding> endings;  // ascending
};
// The claim content of the three save slots: cleared nodes with their sample medal, nodes with
// a sample medal, the endings reached.
[[nodiscard]] ClaimContent claim_content(
    std::span<const std::optional<dunavrel_core::CampaignRun>> slots);
// FNV-1a over the token and the content; the token is hashed, never kept.
[[nodiscard]] uint64_t claim_hash(std::string_view token, const ClaimContent& content);
// Update, in every state: sends changed progress as a claim while signed in, at most once
// every 4 s and never while a claim is out. The content is built and hashed only after the
// campaign, the settings or the claim state changed.
void claim_shop_rewards(dunavrel_engine::SystemCtx& ctx);

// ---- The rewarded advert.

// A resource: the advert request out, and when a failed information request may go again.
struct AdvertFlow {
    std::optional<uint64_t> asked;  // the request that carries an advert asked for
    float next_try = 0.0f;          // frame-clock seconds
};
// Update, in every state, while signed in: asks for the advert information when none is held
// or asked for, offers an advert the information allows (state 1 to 2), and sends an advert
// asked for (state 3) to the server. No advertisement is played.
void run_rewarded_ad(dunavrel_engine::SystemCtx& ctx);
// After the online menu stored an advert information reply: the answer to an advert asked for
// makes the advert idle again and fetches the shop view (the balance the server paid into); a
// failed information request may go again after a minute.
void apply_advert_reply(dunavrel_engine::World& world, const api::ApiEvent& event);

// ---- The listing.

enum class EntryKind : uint8_t {
    TabHeader = 0,
    Filter,
    SignIn,
    UsualLook,
    Item,
    Pack,
    Exchange,
    RewardedAd,
    PaidTrack,
    Mission,
    TrackHeader,
    EarlierTiers,
    Tier,
    FinishPurchase,
    DialogPack,
    CancelShortfall,
    OpenLinkAgain,
    CopyLink,
    GiveUp,
    GiftTo = 20,
    CancelGift,
};
// One row of the shop: its kind, a small number (the item kind of UsualLook, the mission's
// place, the tier's level) and a payload (the catalogue row, the pack, the friend).
struct ShopEntry {
    EntryKind kind = EntryKind::TabHeader;
    uint8_t sub = 0;
    uint64_t payload = 0;
};
// Equal when the kind is and, by kind, the sub or the payload.
[[nodiscard]] bool same_entry(const ShopEntry& a, const ShopEntry& b);

// What the listing reads besides the shop record.
struct ListingInputs {
    const ShopUi* shop = nullptr;
    const api::ShopView* view = nullptr;
    const api::Account* account = nullptr;
    const api::PacksView* packs = nullptr;
    bool ads_available = false;
    bool signed_in = false;
    bool show_all_items = false;
};
[[nodiscard]] ListingInputs listing_inputs(const OnlineUi& online, bool signed_in,
                                           bool show_all_items);
[[nodiscard]] std::vector<ShopEntry> shop_listing(const ListingInputs& in);
// The catalogue rows of a tab (0 Looks, 1 Showcase) in display order.
[[nodiscard]] std::vector<size_t> shop_item_order(const api::ShopView* view, uint8_t mode,
                                                  bool show_all_items = false);
[[nodiscard]] std::vector<uint8_t> kinds_present(std::span<const size_t> rows);
// The kinds the Showcase's kind filter steps through: those of the rows the Showcase lists (every
// row of each kind while the shop shows all rows).
[[nodiscard]] std::vector<uint8_t> showcase_kinds(const OnlineUi& online);
[[nodiscard]] uint8_t shop_filter_index(const ListingInputs& in);
[[nodiscard]] std::optional<std::string> worn_cosmetic_id(const ListingInputs& in, uint8_t kind);
// The tab that lists a catalogue row: the Showcase for every kind but the looks, and for the looks
// on sale after the characters; the Looks tab for the rest.
[[nodiscard]] uint8_t item_tab(size_t row);
// Where the catalogue row's entry stands in the listing; none when the tab or a filter leaves it
// out.
[[nodiscard]] std::optional<uint64_t> item_listing_position(const OnlineUi& online, bool signed_in,
                                                            uint64_t row);
// Turns the shop to the tab that lists the catalogue row (the Showcase on the row's kind) and
// focuses its entry, asking the screen to scroll to it; a row the filters leave out is not
// focused. Whether it was.
bool show_shop_item(dunavrel_engine::World& world, uint64_t row);

void set_menu_focus(dunavrel_engine::World& world, uint64_t row);
void select_shop_tab(dunavrel_engine::World& world, uint8_t tab);
void next_shop_tab(dunavrel_engine::World& world);
void set_rarity_filter(dunavrel_engine::World& world, uint8_t value);
void set_kind_filter(dunavrel_engine::World& world, uint8_t value);
void reset_shop_selection(dunavrel_engine::World& world);
// The screen's queued commands; each plays the tab sound after its change and applies what the
// change queued. The tab buttons', the balance's diamonds button (nothing while the shortfall
// dialog is open) and the filter chips' (family 1 the item kind, any other the rarity).
void queue_shop_tab(dunavrel_engine::Commands commands, uint8_t tab);
void queue_shop_diamonds(dunavrel_engine::Commands commands);
void queue_shop_filter(dunavrel_engine::Commands commands, uint8_t family, uint8_t value);

// ---- The layout numbers.

using ShopGeometry = menu_screen::ShopGeometry;
// The shop screen's layout for a window of `width` x `height` logical pixels: narrow below 400,
// a content column of at most 560 with the detail column beside the grid (or under it when
// narrow), at least 2 card columns.
[[nodiscard]] ShopGeometry shop_panel_geometry(bool touch, float width, float height);

// ---- The rows: shop entries as menu rows, and the rows of an open dialog.

// A menu row of the shop: the entry's kind in the value's low byte and its sub in the next one
// (and in the row's sub), the payload in the second value.
[[nodiscard]] menu::MenuRow shop_row(const ShopEntry& entry);
// The entry a menu row carries; a row that is not the shop's reads as a tab header.
[[nodiscard]] ShopEntry entry_of_row(const menu::MenuRow& row);
// The rows the menu walks while a dialog is open (the gift dialog, the checkout prompt, the
// shortfall dialog, first match); none while the listing holds the focus.
[[nodiscard]] std::optional<std::vector<menu::MenuRow>> shop_focus_entries(const OnlineUi& online);
// The menu's rows on the shop screen: the open dialog's, else the listing's.
[[nodiscard]] std::vector<menu::MenuRow> shop_menu_rows(const OnlineUi& online, bool signed_in,
                                                        bool show_all_items);
// A dialog holds the focus when the first row is a dialog's (kind 13 or more).
[[nodiscard]] bool dialog_holds_focus(std::span<const menu::MenuRow> rows);
// Whether the listing's entry at the row is a pack, or a row of the pass (kinds 9 to 12); an
// absent row or one past the listing gives false.
[[nodiscard]] bool focus_item_kind_is_5(std::optional<uint64_t> row,
                                        std::span<const ShopEntry> listing);
[[nodiscard]] bool focus_item_kind_in_9_12(std::optional<uint64_t> row,
                                           std::span<const ShopEntry> listing);
// A grid button pressed: the focused one acts, another takes the focus (with the step sound).
void shop_entry_click(dunavrel_engine::World& world, const ShopEntry& entry, uint64_t row);
void queue_shop_entry_click(dunavrel_engine::Commands commands, ShopEntry entry, uint64_t row);

// ---- The actions.

// The smallest exchange, its step, and the coins a diamond buys.
inline constexpr uint32_t EXCHANGE_STEP = 10;
inline constexpr uint64_t CATALOGUE_ROWS = dunavrel_protocol::COSMETIC_COUNT;

// An entry activated or stepped from the menu; true when it acted (the menu then plays its
// sound). Requests go one at a time: one refused because another is out is not sent.
[[nodiscard]] bool shop_menu_action(dunavrel_engine::World& world, const ShopEntry& entry,
                                    int8_t step, bool activate);
void step_shop_filter(dunavrel_engine::World& world, int8_t step);
void use_or_buy_item(dunavrel_engine::World& world, uint64_t row);
void open_shortfall_dialog(dunavrel_engine::World& world, const online_ui::TopUpTarget& target);
void finish_purchase(dunavrel_engine::World& world);
void retry_purchase(dunavrel_engine::World& world, const online_ui::TopUpTarget& target);
void exchange_then_buy(dunavrel_engine::World& world, const online_ui::TopUpTarget& target,
                       uint32_t diamonds);
void exchange_diamonds(dunavrel_engine::World& world);
void step_exchange_amount(dunavrel_engine::World& world, int8_t step);
void pass_action(dunavrel_engine::World& world, EntryKind kind);

// The balances the actions compare: the shop view's, else the account's, else 0.
[[nodiscard]] uint32_t shop_coins(const OnlineUi& online);
[[nodiscard]] int32_t shop_diamonds(const OnlineUi& online);
// The paid track's diamonds: the shop view's, else the account's, else (when asked) the pass
// view's; none without any of them.
[[nodiscard]] std::optional<int32_t> pass_diamonds(const OnlineUi& online, bool with_pass_view);
// The diamonds an exchange needs to cover `coins_short` coins: max(ceil(S / 10), 10).
[[nodiscard]] uint32_t exchange_needed(uint64_t coins_short);
// The exchange amount shown and sent: 10 without a view or below 10 diamonds, else the chosen
// amount within [10, the balance rounded down to tens].
[[nodiscard]] uint32_t exchange_amount_of(const OnlineUi& online);
// Whether the balance covers the purchase the shortfall dialog is open for.
[[nodiscard]] bool balance_covers(const OnlineUi& online, const online_ui::TopUpTarget& target);
// The packs can be bought here: listed, the store open and this client's channel selling.
[[nodiscard]] bool packs_available(const OnlineUi& online);
// The shortfall dialog's first focus: the cheapest pack covering the missing diamonds (fewer
// diamonds, then the earlier pack, on a tie); 0 without a dialog, packs or a covering pack.
[[nodiscard]] uint64_t suggested_pack_index(const OnlineUi& online);
[[nodiscard]] std::string negative_diamonds_text(Lang lang, int32_t balance);

// ---- The checkout and the gifts.

// A resource: how links reach the browser. Recording keeps them instead of opening them (the
// tests and the automated runs); otherwise the desktop's opener gets the link as its one
// argument.
struct BrowserOpener {
    bool record = false;
    std::vector<std::string> opened;
};
// Any http(s) address without control characters, through the opener; false when refused or
// the opener could not start.
[[nodiscard]] bool open_web_link(dunavrel_engine::World& world, std::string_view link);
// A payment page the shop may open: a safe https address on the configured server's host and
// port (the scheme and host compared without case).
[[nodiscard]] bool checkout_link_allowed(std::string_view link, std::string_view server_url);
void activate_pack(dunavrel_engine::World& world, uint64_t pack);
void open_pending_checkout(dunavrel_engine::World& world);
void reopen_checkout_link(dunavrel_engine::World& world);
void copy_checkout_link(dunavrel_engine::World& world);
void open_gift_dialog(dunavrel_engine::World& world, uint64_t row);
void shop_gift_action(dunavrel_engine::World& world, uint64_t friend_id);
// The gift input on a focused item; from a pad it waits while an invitation toast shows.
void gift_focused_item(dunavrel_engine::World& world, uint64_t row, bool from_pad);
// The "Give as a gift" button's command.
void gift_button_click(dunavrel_engine::Commands commands, uint64_t row);
// A seam: an invitation toast is on screen (the friends' toasts); none until they are built.
struct InviteToastShown {
    bool on = false;
};

// ---- The entry texts.

struct EntryTexts {
    std::string label;
    std::optional<std::string> detail;
    friend bool operator==(const EntryTexts&, const EntryTexts&) = default;
};
[[nodiscard]] EntryTexts shop_entry_texts(const ShopEntry& entry, Lang lang,
                                          const OnlineUi& online);
// "Come back tomorrow" without information or views left, "…" while switched off or asked for,
// else "Watch ad".
[[nodiscard]] std::string rewarded_ad_button_text(Lang lang, const online_ui::RewardedAd& ad);
// A friend's nick as the friends list holds it; none when the list lacks that friend.
[[nodiscard]] std::optional<std::string> friend_nick(const OnlineUi& online, uint64_t id);

// ---- Requests and screen data.

[[nodiscard]] uint64_t shop_api_request(dunavrel_engine::World& world,
                                        const api::ApiRequest& request);
void request_shop(dunavrel_engine::World& world);
void request_diamond_packs(dunavrel_engine::World& world);
void load_screen_data(dunavrel_engine::World& world, uint64_t kind);

// ---- Worn looks and the catalogue's views.

[[nodiscard]] dunavrel_protocol::Looks looks_from_view(const api::ShopView& view);
[[nodiscard]] dunavrel_protocol::Looks looks_from_account(const api::Account& account);
void copy_looks_into_account(api::Account& account, const dunavrel_protocol::Looks& looks);
void copy_looks_into_view(api::ShopView& view, const dunavrel_protocol::Looks& looks);
// Whether the item of that kind is worn (for taunts, among the first four).
[[nodiscard]] bool is_equipped(const api::ShopView& view, uint8_t kind, std::string_view id);
// The view's offer of that id: whether it is on sale, not whether it is owned.
[[nodiscard]] const api::Offer* find_owned_item(const api::ShopView& view, std::string_view id);
// Stores the looks in the settings when they differ (marking them changed for the saver).
void store_worn_looks(dunavrel_engine::World& world, dunavrel_protocol::Looks looks);
void sync_looks_from_account(dunavrel_engine::World& world, const api::Account& account);
// The shop row's press and the results' advert offer: a signed-in player's advert is asked for
// (request state 2 to 3) while the server's information allows one and a view is left today;
// without an account record nothing changes.
void request_rewarded_ad(dunavrel_engine::World& world);

// ---- Labels and texts.

[[nodiscard]] std::string cosmetic_name(Lang lang, std::string_view id);
[[nodiscard]] std::string cosmetic_label(Lang lang, std::string_view id);
[[nodiscard]] std::string bought_text(Lang lang, std::string_view name);
[[nodiscard]] std::string wearing_text(Lang lang, std::string_view name);
[[nodiscard]] std::string exchange_done_text(Lang lang, uint32_t diamonds, uint64_t coins);
[[nodiscard]] std::string gift_sent_text(Lang lang, std::string_view nick, std::string_view name);
[[nodiscard]] std::string paid_track_text(Lang lang, uint32_t coins, uint32_t diamonds,
                                          std::span<const std::string> labels);
// The notice of a bought paid track: what the pass's paid track has given up to its level (the
// headline alone for a season whose rewards this client does not hold).
[[nodiscard]] std::string paid_track_notice(Lang lang, const api::PassView& pass);
[[nodiscard]] std::string look_prices_change_text(Lang lang, int64_t seconds);
[[nodiscard]] std::string buy_confirm_text(Lang lang, uint32_t amount, bool diamonds);
[[nodiscard]] std::string pay_confirm_text(Lang lang, std::string_view price);
[[nodiscard]] std::string gift_confirm_text(Lang lang, std::string_view name);
// The price of a diamond pack by its channel: empty when the store or its channel is closed or
// the pack is past the list, "…" while its checkout is asked for, the question of the second
// press while its order waits.
[[nodiscard]] std::string pack_price_label(Lang lang, const OnlineUi& online, size_t pack);
// The monthly limit of a player under 18, when the packs reply carries one.
[[nodiscard]] std::optional<std::string> minor_limit_text(Lang lang, const OnlineUi& online);

// ---- Replies.

// A shop, pass, pack, checkout or claim reply; one not waited for changes nothing.
void apply_shop_reply(dunavrel_engine::World& world, const api::ApiEvent& event);
void send_equip_request(dunavrel_engine::World& world, std::optional<std::string> id, uint8_t kind);
void send_buy_request(dunavrel_engine::World& world, uint64_t row, api::Currency currency,
                      uint32_t price);
// The base-race button: the race worn at once (and saved), then sent when signed in.
void wear_race(dunavrel_engine::World& world, dunavrel_protocol::Race race);

// Inserts `ClaimState`, adds the claim system, and installs the shop in the menu's and the
// online menu's seams.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::shop
