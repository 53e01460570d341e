// The shop's rows by tab, the order of the catalogue's items, the Showcase's kind filter, the
// worn item of each kind, and the setters of the tab and the filters.
#include <algorithm>
#include <array>
#include <utility>

#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/online/shop/steps.hpp"

namespace dunavrel_client::shop {

namespace engine = dunavrel_engine;
using dunavrel_protocol::COSMETIC_COUNT;
using dunavrel_protocol::COSMETICS;
using online_ui::TAB_DIAMONDS;
using online_ui::TAB_LOOKS;
using online_ui::TAB_PASS;
using online_ui::TAB_SHOWCASE;

namespace {

// How many styles of each item kind the screen can draw; looks always pass.
constexpr std::array<uint16_t, 6> DRAWN_STYLES = {0xFFFF, 5, 6, 9, 14, 4};

bool on_tab(size_t row, uint8_t mode) {
    return item_tab(row) == mode;
}

// Decides whether a catalogue row belongs to one rarity, collection and tab, and may be shown.
// Without a shop view the catalogue's sale flag decides alone; with one, the server's lists and
// the player's items count too.
bool listed(size_t row, uint8_t rarity, uint8_t collection, uint8_t mode, const api::ShopView* view,
            bool show_all) {
    const auto& def = COSMETICS[row];
    if (def.tier != rarity || def.group != collection || !on_tab(row, mode)) return false;
    // Slots count from 0 within a kind, so with 5 drawn styles slots 0 to 4 pass and slot 5 is
    // hidden. The at() call throws for a kind beyond the table.
    if (!show_all && dunavrel_protocol::kind_slot(row) >= DRAWN_STYLES.at(def.kind)) return false;
    if (view == nullptr) return def.for_sale != 0;
    const auto has = [&](const std::vector<std::string>& ids) {
        return std::find(ids.begin(), ids.end(), def.id) != ids.end();
    };
    // Tested before ownership, so a disabled item disappears even for a player who owns it.
    if (has(view->disabled)) return false;
    // Owned items stay listed after they leave the sale, so the player can still find them.
    if (dunavrel_protocol::owns_cosmetic(view->owned, def.id)) return true;
    // Despite its name, find_owned_item yields the view's offer for an id. An item the player
    // lacks needs both the sale flag and such an offer.
    return def.for_sale != 0 && find_owned_item(*view, def.id) != nullptr;
}

// The Showcase's items and the kind it shows.
struct Showcase {
    std::vector<size_t> items;
    uint8_t kind = 0;
    std::vector<uint8_t> present;
};
Showcase showcase(const ListingInputs& in) {
    Showcase s;
    // The 1 is compared with the result of item_tab, so it must equal TAB_SHOWCASE, which
    // showcase_kinds passes for the same list.
    s.items = shop_item_order(in.view, 1, in.show_all_items);
    s.present = kinds_present(s.items);
    s.kind = in.shop->kind_filter;
    // Falls back when the stored filter names a kind with no items: with kinds 1 and 3 present and
    // a filter of 2, kind 1 is shown. The stored filter itself is not changed.
    if (s.present.empty())
        s.kind = 0;
    else if (std::find(s.present.begin(), s.present.end(), s.kind) == s.present.end())
        s.kind = s.present.front();
    return s;
}

// A discounted item the player does not own sorts first.
bool on_discount(const api::ShopView* view, size_t row) {
    if (view == nullptr) return false;
    const auto id = COSMETICS[row].id;
    if (dunavrel_protocol::owns_cosmetic(view->owned, id)) return false;
    const api::Offer* offer = find_owned_item(*view, id);
    // An offer counts as discounted when it also carries a full price.
    return offer != nullptr && offer->full.has_value();
}

season_pass::VisibleTiers visible_tiers(uint8_t level, bool show_all) {
    return season_pass::visible_pass_tiers(season_pass::season_pass_track(), level, show_all);
}

ShopEntry entry(EntryKind kind, uint8_t sub = 0, uint64_t payload = 0) {
    return ShopEntry{kind, sub, payload};
}

}  // namespace

// Compares only the field that identifies an entry of that kind: sub for a kind, mission or level,
// payload for a row or index. Kinds without either are equal as soon as the kind matches.
bool same_entry(const ShopEntry& a, const ShopEntry& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case EntryKind::UsualLook:
        case EntryKind::Mission:
        case EntryKind::Tier:
            return a.sub == b.sub;
        case EntryKind::Item:
        case EntryKind::Pack:
        case EntryKind::DialogPack:
        case EntryKind::GiftTo:
            return a.payload == b.payload;
        default:
            return true;
    }
}

// The result holds pointers into online and its optionals, so it must be used before online goes
// away or any of these is reset or replaced.
ListingInputs listing_inputs(const OnlineUi& online, bool signed_in, bool show_all_items) {
    ListingInputs in;
    in.shop = &online.shop;
    in.view = online.shop_view ? &*online.shop_view : nullptr;
    in.account = online.account ? &*online.account : nullptr;
    in.packs = online.diamond_packs ? &*online.diamond_packs : nullptr;
    in.ads_available = online.rewarded.choice.has_value() && online.rewarded.byte == 1;
    in.signed_in = signed_in;
    // Either the caller or the shop's own switch can turn on the full list, so passing false does
    // not force it off.
    in.show_all_items = show_all_items || online.shop.show_all_rows;
    return in;
}

uint8_t item_tab(size_t row) {
    const auto& def = COSMETICS[row];
    // Everything but looks goes to the Showcase, and so do looks from row 52 on while they are for
    // sale. A look at row 60 is there when on sale and on the looks tab otherwise; one at row 10
    // is on the looks tab either way.
    const bool showcase = (row >= 52 && def.for_sale != 0) || def.kind != dunavrel_protocol::SKIN;
    return showcase ? TAB_SHOWCASE : TAB_LOOKS;
}

// The position counts from 0 with the tab header included, which is how the menu focus counts.
// Only the current tab with its current filters is searched, so an item elsewhere gives nullopt.
std::optional<uint64_t> item_listing_position(const OnlineUi& online, bool signed_in,
                                              uint64_t row) {
    const std::vector<ShopEntry> listing = shop_listing(listing_inputs(online, signed_in, false));
    for (uint64_t i = 0; i < listing.size(); ++i)
        if (listing[i].kind == EntryKind::Item && listing[i].payload == row) return i;
    return std::nullopt;
}

// Opens the item's tab and moves the focus to its entry. A false result means the listing does not
// contain the item, but the tab and kind filter have changed by then.
bool show_shop_item(engine::World& world, uint64_t row) {
    DUNAVREL_ENGINE_CHECK(row < COSMETIC_COUNT, "the catalogue has no row {}", row);
    OnlineUi& online = inputs::online_ui(world);
    // The tab and the kind filter must be set before the position is looked up, because the
    // listing is built from them.
    online.shop.tab = item_tab(row);
    if (online.shop.tab == TAB_SHOWCASE) online.shop.kind_filter = COSMETICS[row].kind;
    const auto at = item_listing_position(std::as_const(online), inputs::signed_in(world), row);
    if (!at) return false;
    set_menu_focus(world, *at);
    // set_menu_focus clears only the drag's offset, so the request flag is raised separately, and
    // only when the resource exists.
    if (auto drag = world.get_resource_mut<touch::ScrollDrag>()) drag->request = true;
    return true;
}

// Orders a tab by rarity from 0 to 3 and mixes the collections within each rarity. Every row gets
// a key between 0 and 1 for its place in its own collection. With two rows in collection 0 (0.25,
// 0.75) and four in collection 1 (0.125, 0.375, 0.625, 0.875), the result runs 1, 0, 1, 1, 0, 1.
std::vector<size_t> shop_item_order(const api::ShopView* view, uint8_t mode, bool show_all) {
    std::vector<size_t> out;
    struct Keyed {
        float key = 0.0f;
        uint8_t collection = 0;
        size_t row = 0;
    };
    std::vector<Keyed> block;
    // These bounds are the whole range of rarities and collections shown: a row with a tier of 4
    // or a group of 3 would never be picked.
    for (uint8_t rarity = 0; rarity < 4; ++rarity) {
        block.clear();
        for (uint8_t collection = 0; collection < 3; ++collection) {
            std::vector<size_t> rows;
            // Scans in catalogue order, and the keys rise with j, so items of one collection keep
            // that order in the final list.
            for (size_t row = 0; row < COSMETIC_COUNT; ++row)
                if (listed(row, rarity, collection, mode, view, show_all)) rows.push_back(row);
            // May be zero, but then the loop below does not run and nothing is divided by it.
            const auto n = static_cast<float>(rows.size());
            for (size_t j = 0; j < rows.size(); ++j)
                block.push_back({(static_cast<float>(j) + 0.5f) / n, collection, rows[j]});
        }
        // Spreads each collection evenly through the rarity's block.
        std::stable_sort(block.begin(), block.end(), [](const Keyed& a, const Keyed& b) {
            // Equal keys are common: two collections with one row each both get 0.5, and the lower
            // collection number goes first.
            if (a.key != b.key) return a.key < b.key;
            return a.collection < b.collection;
        });
        for (const Keyed& k : block) out.push_back(k.row);
    }
    return out;
}

// Returns each kind once and in ascending order, whatever the order of the rows. A row outside the
// catalogue or a kind above 5 makes at() throw.
std::vector<uint8_t> kinds_present(std::span<const size_t> rows) {
    std::array<bool, 6> seen{};
    for (const size_t row : rows) seen.at(COSMETICS.at(row).kind) = true;
    std::vector<uint8_t> out;
    for (uint8_t k = 0; k < seen.size(); ++k)
        if (seen.at(k)) out.push_back(k);
    return out;
}

std::vector<uint8_t> showcase_kinds(const OnlineUi& online) {
    const api::ShopView* view = online.shop_view ? &*online.shop_view : nullptr;
    return kinds_present(shop_item_order(view, TAB_SHOWCASE, online.shop.show_all_rows));
}

// Gives the kind really shown, after showcase's fallback, which can differ from the stored filter.
uint8_t shop_filter_index(const ListingInputs& in) {
    return in.shop->tab == TAB_SHOWCASE ? showcase(in).kind : 0;
}

std::optional<std::string> worn_cosmetic_id(const ListingInputs& in, uint8_t kind) {
    // Generic because the shop view and the account share these field names except for the look,
    // which is equipped in one and skin in the other and is therefore passed in.
    const auto pick = [&](const auto& r, const std::optional<std::string>& skin) {
        switch (kind) {
            case 0:
                return skin;
            case 1:
                return r.dynamite;
            case 2:
                return r.celebration;
            case 3:
                return r.frame;
            case 4:
                // A player can wear several emotes, and only the first stands for the kind.
                return r.emotes.empty() ? std::nullopt : std::optional(r.emotes.front());
            case 5:
                return r.tombstone;
            default:
                return std::optional<std::string>{};
        }
    };
    // The shop view wins whenever it is present, even if it says nothing is worn. The account
    // serves only until there is a view.
    if (in.view != nullptr) return pick(*in.view, in.view->equipped);
    if (in.account != nullptr) return pick(*in.account, in.account->skin);
    return std::nullopt;
}

// Builds the entries of the current tab from top to bottom. The menu focus is an index into this
// list, so adding or moving an entry shifts the focus of all that follow. The tab header is at
// index 0 on every tab.
std::vector<ShopEntry> shop_listing(const ListingInputs& in) {
    const ShopUi& shop = *in.shop;
    std::vector<ShopEntry> out{entry(EntryKind::TabHeader)};
    switch (shop.tab) {
        case TAB_LOOKS: {
            out.push_back(entry(EntryKind::Filter));
            const bool all = shop.rarity_filter == online_ui::ALL_RARITIES;
            // The entry's sub is an item kind; 0 is the look, as in worn_cosmetic_id. It appears
            // only while no rarity is singled out.
            if (in.signed_in && all) out.push_back(entry(EntryKind::UsualLook, 0));
            // Mode 0 must equal TAB_LOOKS, since it is compared with the result of item_tab. The
            // payload of an item entry is its catalogue row.
            for (const size_t row : shop_item_order(in.view, 0, in.show_all_items))
                if (all || COSMETICS[row].tier == shop.rarity_filter)
                    out.push_back(entry(EntryKind::Item, 0, row));
            break;
        }
        case TAB_SHOWCASE: {
            const Showcase s = showcase(in);
            // With fewer than two kinds there is nothing to choose between, so the filter row is
            // left out.
            if (s.present.size() >= 2) out.push_back(entry(EntryKind::Filter));
            // The kind is also 0 when the Showcase is empty, so no such entry appears there.
            if (in.signed_in && s.kind != 0) out.push_back(entry(EntryKind::UsualLook, s.kind));
            std::vector<size_t> rows;
            for (const size_t row : s.items)
                if (COSMETICS[row].kind == s.kind) rows.push_back(row);
            // The sort must be stable to keep the rarity order inside both groups: of a, b, c, d
            // with b and d discounted, the result is b, d, a, c.
            std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
                return on_discount(in.view, a) && !on_discount(in.view, b);
            });
            for (const size_t row : rows) out.push_back(entry(EntryKind::Item, 0, row));
            break;
        }
        case TAB_PASS: {
            if (!in.signed_in) {
                out.push_back(entry(EntryKind::SignIn));
                break;
            }
            const auto& pass = shop.pass.view;
            // Until the pass has loaded, or when it belongs to a season other than the built-in
            // track's, the tab holds only its header.
            if (!pass || pass->season != season_pass::TRACK_SEASON) break;
            if (!pass->premium) out.push_back(entry(EntryKind::PaidTrack));
            // The mission's index is kept in sub, which is a single byte.
            for (size_t m = 0; m < pass->missions.size(); ++m)
                out.push_back(entry(EntryKind::Mission, static_cast<uint8_t>(m)));
            out.push_back(entry(EntryKind::TrackHeader));
            const season_pass::VisibleTiers tiers = visible_tiers(pass->level, shop.pass.show_past);
            // With past tiers shown, the shortened list is computed again just to see whether it
            // would skip any. The row therefore stays in place in both states instead of vanishing
            // once the tiers are open.
            if (tiers.skipped != 0 ||
                (shop.pass.show_past && visible_tiers(pass->level, false).skipped != 0))
                out.push_back(entry(EntryKind::EarlierTiers));
            for (const uint8_t level : tiers.levels) out.push_back(entry(EntryKind::Tier, level));
            break;
        }
        case TAB_DIAMONDS: {
            if (!in.signed_in) {
                out.push_back(entry(EntryKind::SignIn));
                break;
            }
            const api::PacksView* packs = in.packs;
            // Packs need a loaded view, the enabled flag and an open store channel. The exchange
            // below is listed even when these fail.
            if (packs != nullptr && packs->enabled && store_channel_open(shop, *packs))
                for (size_t p = 0; p < packs->packs.size(); ++p)
                    out.push_back(entry(EntryKind::Pack, 0, p));
            out.push_back(entry(EntryKind::Exchange));
            if (in.ads_available) out.push_back(entry(EntryKind::RewardedAd));
            break;
        }
        default:
            break;
    }
    return out;
}

// Changes the focus and zeroes the scroll offset together, so an offset left from an earlier drag
// does not carry over to the new focus.
void set_menu_focus(engine::World& world, uint64_t row) {
    inputs::menu_state(world).focus = row;
    if (auto drag = world.get_resource_mut<touch::ScrollDrag>()) drag->offset = 0.0f;
}

// Focus 1 is the first entry after the tab header.
void reset_shop_selection(engine::World& world) {
    online_ui::reset_shop_ui(inputs::online_ui(world).shop, online_ui::ShopReset::Selection);
    set_menu_focus(world, 1);
}

void select_shop_tab(engine::World& world, uint8_t tab) {
    ShopUi& shop = inputs::online_ui(world).shop;
    // Choosing the current tab again skips the reset and so keeps its state, but the focus still
    // moves and the pass may still be refreshed.
    if (tab != shop.tab) {
        shop.tab = tab;
        online_ui::reset_shop_ui(shop, online_ui::ShopReset::Tab);
    }
    // On a touch layout the focus starts on the entry after the header; otherwise it starts on the
    // header itself.
    set_menu_focus(world, inputs::touch_layout(world) ? 1 : 0);
    if (tab == TAB_PASS) season_pass::refresh_pass_if_stale(world);
}

void next_shop_tab(engine::World& world) {
    // Relies on the four tabs being numbered 0 to 3: from tab 3 the sum is 4 and wraps to 0.
    select_shop_tab(world, static_cast<uint8_t>((inputs::online_ui(world).shop.tab + 1) % 4));
}

// The filter shortens or lengthens the list, so an old focus index could point at another item.
// That is why the selection is reset after each change.
void set_rarity_filter(engine::World& world, uint8_t value) {
    inputs::online_ui(world).shop.rarity_filter = value;
    reset_shop_selection(world);
}

void set_kind_filter(engine::World& world, uint8_t value) {
    inputs::online_ui(world).shop.kind_filter = value;
    reset_shop_selection(world);
}

namespace {

// The sound of a shop tab or filter chosen from the screen.

template <typename Action>
void queue_shop_command(engine::Commands commands, Action action) {
    // The action is captured by value because it runs later, when the command is applied and the
    // caller's locals are gone.
    commands.add([action](engine::World& world) {
        // An action that returns false ends the command with no sound and no flush.
        if (!action(world)) return;
        inputs::play_sfx(world, inputs::SOUND_STEP);
        world.flush();
    });
}

}  // namespace

void queue_shop_tab(engine::Commands commands, uint8_t tab) {
    queue_shop_command(commands, [tab](engine::World& world) {
        select_shop_tab(world, tab);
        return true;
    });
}

void queue_shop_diamonds(engine::Commands commands) {
    queue_shop_command(commands, [](engine::World& world) {
        // While a shortfall is set the request is ignored. The check reads through the const
        // overload, so a refused request takes no mutable access to the shop.
        if (inputs::online_ui(std::as_const(world)).shop.shortfall) return false;
        select_shop_tab(world, TAB_DIAMONDS);
        return true;
    });
}

void queue_shop_filter(engine::Commands commands, uint8_t family, uint8_t value) {
    queue_shop_command(commands, [family, value](engine::World& world) {
        // Family 1 is the kind filter; any other number sets the rarity filter.
        if (family == 1)
            set_kind_filter(world, value);
        else
            set_rarity_filter(world, value);
        return true;
    });
}

}  // namespace dunavrel_client::shop
