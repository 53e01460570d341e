// The shop screen (the menu's screen kind 12): the balance chip, the tab bar with its header
// line, the offer grid with its filter chips, base races and item cards, the detail panel of the
// selected item, the signed-out panel, the status message and the dialogs. Every build reads the
// shop's state through one read-only context and keeps nothing of its own; the one thing that
// moves between builds is the look figure on a card, whose stage routine the module's system
// steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}
namespace dunavrel_client::editor::icons {
struct Icons;
}

namespace dunavrel_client::shop_screen {

using Lang = settings::Language;
using dunavrel_engine::render::LinearColor;
using shop::EntryKind;
using shop::ShopEntry;
using ui_kit::ChildCommands;

// ---- The context and the style.

// The shop's layout numbers for one window.
using Geometry = menu_screen::ShopGeometry;
[[nodiscard]] inline Geometry panel_geometry(bool touch, float width, float height) {
    return shop::shop_panel_geometry(touch, width, height);
}

// The entry of "nothing selected".
inline constexpr uint8_t NO_ENTRY = 255;
[[nodiscard]] ShopEntry no_entry();
[[nodiscard]] bool is_none(const ShopEntry& entry);

// What every builder of the screen reads; built once a build, read only.
struct ShopContext {
    std::vector<ShopEntry> focus_entries;  // the menu's rows: a dialog's, else the listing
    std::vector<ShopEntry> listing;        // the current tab's entries
    ShopEntry selected = no_entry();       // shown in the detail panel
    uint64_t focused_index = 0;            // into the listing
    uint64_t focused_row = 0;              // into the focus entries
    const assets::GameAssets* assets = nullptr;
    const editor::icons::Icons* icons = nullptr;
    const online_ui::OnlineUi* online = nullptr;  // never null in a build
    const settings::Settings* settings = nullptr;
    bool signed_in = false;
    Geometry geometry;
    float scroll = 0.0f;
    Lang language = Lang::En;
    bool focus_shown = true;
    // The link's status line for the screen: its text and kind (0 progress, 1 error, other).
    std::optional<std::pair<std::string, uint8_t>> link_status;
};
// The context of a menu rebuild.
[[nodiscard]] ShopContext shop_context(const menu_screen::ScreenInputs& in);

// The content rectangle: left, top, width, height.
struct ContentRect {
    float left = 0, top = 0, width = 0, height = 0;
};
[[nodiscard]] ContentRect content_rect(const Geometry& g);

// The balances the screen shows: the shop view's, else the profile's, else 0 and 0.
struct Balances {
    uint32_t coins = 0;
    int32_t diamonds = 0;
    friend bool operator==(const Balances&, const Balances&) = default;
};
[[nodiscard]] Balances balances(const online_ui::OnlineUi& online);

// The screen's colours (sRGB).
[[nodiscard]] LinearColor gold();
[[nodiscard]] LinearColor soft_white();
[[nodiscard]] LinearColor sky();
[[nodiscard]] LinearColor debt_red();
[[nodiscard]] LinearColor label_grey();
[[nodiscard]] LinearColor light_blue();
[[nodiscard]] LinearColor disabled_grey();
// A rarity's colour (0-3; any other value the grey of the usual items), and its name colour
// (white for the usual items).
[[nodiscard]] LinearColor rarity_colour(uint8_t rarity);
[[nodiscard]] LinearColor rarity_name_colour(uint8_t rarity);

// The kit of the context, and a text size after the large-text rule.
[[nodiscard]] ui_kit::Kit kit_of(const ShopContext& ctx);
[[nodiscard]] float text_size(const ShopContext& ctx, float size);
// A one-line text of the screen: the kit's font at weight 400 with the shop's shadow.
[[nodiscard]] dunavrel_engine::ui::Text shop_text(const ShopContext& ctx, std::string content,
                                                  const LinearColor& colour, float size);
// A nine-slice background of sprite `sprite` filling its parent.
void spawn_background(ChildCommands& parent, const ShopContext& ctx, uint64_t sprite, float border,
                      const LinearColor& tint);

// Whether a dialog holds the focus (the first focus entry is of kind 13 or more).
[[nodiscard]] bool dialog_holds_focus(const ShopContext& ctx);
// Whether the listing's focused entry is `entry` (by kind, and sub or payload) with no dialog up.
[[nodiscard]] bool entry_focused(const ShopContext& ctx, const ShopEntry& entry);
// The index of `entry` in the listing, when it is there.
[[nodiscard]] std::optional<uint64_t> listing_index(const ShopContext& ctx, const ShopEntry& entry);
// Hover and activation of a row that stands for a shop entry at menu row `index`.
void attach_row_observers(dunavrel_engine::EntityCommands& node, const ShopEntry& entry,
                          uint64_t index);

// ---- Items: preview, offer state, pictures.

// What a card shows of an entry.
enum class PreviewKind : uint8_t { Look = 0, Dynamite, Frame, Taunt, Celebration, Tombstone };
struct EntryPreview {
    PreviewKind kind = PreviewKind::Look;
    // Look, dynamite, taunt: the sprite; frame, tombstone: the sprite when there is one;
    // celebration: the catalogue row when there is one.
    std::optional<uint64_t> parameter;
    uint8_t rarity = NO_ENTRY;
    std::string name;
    friend bool operator==(const EntryPreview&, const EntryPreview&) = default;
};
[[nodiscard]] std::optional<EntryPreview> entry_preview(Lang lang, const ShopEntry& entry);

namespace offer {
struct Equipped {
    friend bool operator==(const Equipped&, const Equipped&) = default;
};
struct Owned {
    friend bool operator==(const Owned&, const Owned&) = default;
};
struct NotForSale {
    friend bool operator==(const NotForSale&, const NotForSale&) = default;
};
struct BuyPending {
    api::Currency currency = api::Currency::Coins;
    uint32_t price = 0;
    friend bool operator==(const BuyPending&, const BuyPending&) = default;
};
struct ForSale {
    api::Currency currency = api::Currency::Coins;
    uint32_t price = 0;
    bool affordable = false;
    friend bool operator==(const ForSale&, const ForSale&) = default;
};
struct Unavailable {
    friend bool operator==(const Unavailable&, const Unavailable&) = default;
};
}  // namespace offer
using OfferState = std::variant<offer::Equipped, offer::Owned, offer::NotForSale, offer::BuyPending,
                                offer::ForSale, offer::Unavailable>;
[[nodiscard]] OfferState offer_state(const online_ui::OnlineUi& online, uint64_t row);
// The state of an entry of the grid: a catalogue row's offer state, a usual item's worn state.
[[nodiscard]] OfferState entry_state(const online_ui::OnlineUi& online, const ShopEntry& entry);

// The picture of a preview at pixel scale `s`, in `style` with its size replaced.
void spawn_item_card(const EntryPreview& preview, ChildCommands& parent,
                     const assets::GameAssets* assets, bool fast, dunavrel_engine::ui::Node style,
                     float s);
// The size `spawn_item_card` gives the picture.
struct PictureSize {
    float width = 0, height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};
[[nodiscard]] PictureSize item_picture_size(const EntryPreview& preview, float s);
void spawn_currency_icon(ChildCommands& parent, const assets::GameAssets* assets, bool diamond,
                         const LinearColor& colour, float size);
void spawn_corner_tag(ChildCommands& parent, const ShopContext& ctx, std::string text,
                      const LinearColor& colour);
// The discount of an offer: round(100 (former - price) / former); none when 0 or less.
[[nodiscard]] std::optional<uint32_t> discount_percent(const api::Offer& offer);

// ---- The stage.

// A look figure on a card: the first sprite of its strip.
struct Stage {
    uint64_t base = 0;
};
// The strip offset the routine shows `t` seconds into the clock.
[[nodiscard]] uint64_t stage_offset(float t);
// Update, in the menu: points every stage figure at its frame; images already there untouched.
void animate_shop_stage(dunavrel_engine::SystemCtx& ctx);

// ---- Offer cards.

struct Caption {
    std::string rarity;
    std::string name;
    LinearColor colour;
};
void spawn_offer_card(ChildCommands& parent, const assets::GameAssets* assets,
                      const EntryPreview& preview, const LinearColor& colour, bool twinkle,
                      const std::optional<Caption>& caption, float size, float scale, bool large);
// The card's height: 24 s + 9 + 22 with a caption, + 6 without.
[[nodiscard]] float offer_card_height(float scale, bool caption);
[[nodiscard]] std::string pack_bonus_label(Lang lang, uint32_t kind, uint32_t value,
                                           bool first_purchase);

// ---- The detail panel and the grid.

void build_offer_panel(ChildCommands& parent, const ShopContext& ctx, const ShopEntry& selected,
                       dunavrel_engine::ui::Node container);
// What the detail panel's action button shows.
struct ActionButton {
    std::string label;
    uint64_t face = 0;
    bool disabled = false;
    bool price_row = false;
    bool dot = false;
    bool pressable = false;
};
[[nodiscard]] ActionButton action_button(const ShopContext& ctx, const ShopEntry& selected);
void build_offer_grid(ChildCommands& root, const ShopContext& ctx);
// The stars of the Showcase's panel, `width` x `height`.
struct Star {
    float left = 0, top = 0, side = 0, alpha = 0;
};
[[nodiscard]] std::vector<Star> star_field(float width, float height);

// ---- Header line, signed-out panel, entry buttons.

struct HeaderLine {
    std::string text;
    LinearColor colour;
};
[[nodiscard]] std::optional<HeaderLine> tab_header_line(const ShopContext& ctx);
// Whether a header line of `text` stands in the tab bar.
[[nodiscard]] bool header_fits(const ShopContext& ctx, std::string_view text);
void build_signed_out_panel(ChildCommands& root, const ShopContext& ctx);
void spawn_entry_button(ChildCommands& parent, const assets::GameAssets* assets, bool tall,
                        uint64_t index, const ShopEntry& entry, std::string label, float width,
                        bool primary, bool focused);

// ---- The tabs and dialogs built elsewhere.

void build_diamonds_tab(ChildCommands& root, const ShopContext& ctx);
void build_pass_tab(ChildCommands& root, const ShopContext& ctx);
void build_shortfall_dialog(ChildCommands& root, const ShopContext& ctx);
void build_checkout_prompt(ChildCommands& root, const ShopContext& ctx);
void build_gift_dialog(ChildCommands& root, const ShopContext& ctx);

// ---- The screen.

// The dialog drawn over the screen: the shortfall's, else the checkout prompt, else the gift's.
enum class Overlay : uint8_t { None, Shortfall, CheckoutPrompt, Gift };
[[nodiscard]] Overlay shown_overlay(const online_ui::ShopUi& shop);
// The status message under the content: the shop's notice, else the link's status, else the
// header line when it does not stand in the tab bar.
[[nodiscard]] std::optional<HeaderLine> status_message(const ShopContext& ctx);
void build_shop_screen(ChildCommands& root, const ShopContext& ctx);
// Kind 12's builder, installed in `menu_screen::ScreenBuilders::shop`.
void build_shop_menu_screen(ChildCommands& root, const menu_screen::ScreenInputs& in);

// Marks the screen's nodes with their roles, for the screen's tests and tools.
enum class ShopRole : uint8_t {
    Chip,
    TabBar,
    Tab,
    HeaderLine,
    Grid,
    FilterRow,
    ScrollArea,
    RaceButton,
    Card,
    Detail,
    ActionButton,
    GiftButton,
    SignedOut,
    EntryButton,
    Status,
    Dialog,
};
struct ShopPart {
    ShopRole role = ShopRole::Chip;
    uint64_t value = 0;
};

// Adds the stage system (in the menu) and installs the screen's builder and the menu screen's
// shop facts. Added after the shop's and the menu screen's plugins.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::shop_screen
