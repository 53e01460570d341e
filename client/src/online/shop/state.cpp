// The shop's plugin, the copies of worn looks between the records, and the catalogue's views of
// a shop view.
#include <algorithm>
#include <utility>

#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"

namespace dunavrel_client::shop {

namespace engine = dunavrel_engine;
using dunavrel_protocol::Looks;

namespace {

// The skin comes in as its own argument because the two record kinds keep it under different
// names: a shop view in equipped, an account in skin. The other six fields are named alike in
// both, so one template serves both. The values fill Looks by position, so their order here has to
// follow that type.
template <class R>
Looks looks_of(const R& record, const std::optional<std::string>& skin) {
    return Looks{skin,          record.dynamite, record.celebration, record.frame, record.tombstone,
                 record.emotes, record.race};
}

// The reverse of looks_of. It overwrites all seven fields, race included, so a caller that wants
// to keep the record's own race has to save it first and put it back afterwards, as
// sync_looks_from_account does.
template <class R>
void copy_into(R& record, std::optional<std::string>& skin, const Looks& looks) {
    skin = looks.skin;
    record.dynamite = looks.dynamite;
    record.celebration = looks.celebration;
    record.frame = looks.frame;
    record.tombstone = looks.tombstone;
    record.emotes = looks.emotes;
    record.race = looks.race;
}

// The shop's reply seam of the online menu.
void shop_call(engine::World& world, online_menu::ShopCall call, const api::ApiEvent* event,
               const api::Account* account) {
    using C = online_menu::ShopCall;
    // Each call uses at most one of the two pointers. Reply without an event and SyncLooks without
    // an account do nothing; the remaining calls read neither.
    switch (call) {
        case C::Reply:
            if (event != nullptr) apply_shop_reply(world, *event);
            return;
        case C::SyncLooks:
            if (account != nullptr) sync_looks_from_account(world, *account);
            return;
        // An empty Looks goes through store_worn_looks, which leaves the settings untouched when
        // they already hold the same value.
        case C::DefaultLooks:
            store_worn_looks(world, Looks{});
            return;
        case C::RequestShop:
            return request_shop(world);
        case C::RequestPacks:
            return request_diamond_packs(world);
        // Replaces both states with fresh ones, which drops any claim or advertisement progress
        // they held. The pointers are used unchecked, which relies on plugin having added both
        // resources.
        case C::ResetClaims:
            *world.resource_mut<ClaimState>() = ClaimState{};
            *world.resource_mut<AdvertFlow>() = AdvertFlow{};
            return;
    }
}

// What the looks and the menu screen read of the shop, kept every frame.
void publish_shop_facts(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const OnlineUi* online = world.get_resource<OnlineUi>();
    // Without the online state nothing is published, and the facts of the last frame stay in
    // place.
    if (online == nullptr) return;
    // Compared before copied: the list is copied only on the frame it changes.
    static const std::vector<std::string> NONE;
    // Both arms name an existing vector, so the reference binds without a copy. With no shop view
    // the static empty list stands in, so ids published earlier are cleared as soon as the view
    // goes away.
    const std::vector<std::string>& disabled =
        online->shop_view ? online->shop_view->disabled : NONE;
    const auto* ids = world.get_resource<looks::DisabledIds>();
    if (ids != nullptr && ids->ids != disabled)
        world.resource_mut<looks::DisabledIds>()->ids = disabled;
    const ShopUi& shop = online->shop;
    // One flag covers the three dialogs: the shortfall, the checkout prompt and the gift dialog. A
    // further dialog has to be added to this condition to be reported as open.
    const bool open = shop.shortfall.has_value() ||
                      shop.checkout_prompt.state != online_ui::PROMPT_CLOSED ||
                      shop.gift_dialog.state != online_ui::GIFT_CLOSED;
    // The resource is optional here, and it is written only when the flag changes, not on every
    // frame.
    if (auto seam = world.get_resource_mut<menu_screen::ShopDialogOpen>(); seam)
        seam.set_if_neq(&menu_screen::ShopDialogOpen::on, open);
}

// The menu navigation's answers: the grid's shape, the waiting toast and the neighbour checks.
screen_nav::ShopGridShape grid_shape(bool large, float width, float height) {
    const ShopGeometry g = shop_panel_geometry(large, width, height);
    // The column count is capped before it is narrowed to 32 bits. A bare cast would turn 2^32
    // columns into 0.
    return {static_cast<uint32_t>(std::min<uint64_t>(g.columns, UINT32_MAX)), g.narrow};
}
bool toast_waits(const engine::World& world) {
    return inputs::invite_toast_shown(world);
}
// Kinds are carried over by number, so the navigation's entries and EntryKind have to number them
// alike. The result is a new vector, built anew for each check.
std::vector<ShopEntry> as_listing(std::span<const screen_nav::NavEntry> entries) {
    std::vector<ShopEntry> out;
    out.reserve(entries.size());
    for (const screen_nav::NavEntry& e : entries)
        out.push_back(ShopEntry{static_cast<EntryKind>(e.kind), e.sub, e.payload});
    return out;
}
// The check is a template argument rather than a runtime one, so each instance is an ordinary
// function whose address plugin can store in the navigation's table. A passed check answers with
// the position it was given, a failed one with nothing.
template <bool (*Check)(std::optional<uint64_t>, std::span<const ShopEntry>)>
std::optional<uint64_t> neighbour_check(bool exists, uint64_t position,
                                        std::span<const screen_nav::NavEntry> entries) {
    // The exists test comes first, so the entries are not copied when there is no position to
    // check.
    if (!exists || !Check(position, as_listing(entries))) return std::nullopt;
    return position;
}

}  // namespace

Looks looks_from_view(const api::ShopView& view) {
    return looks_of(view, view.equipped);
}
Looks looks_from_account(const api::Account& account) {
    return looks_of(account, account.skin);
}
void copy_looks_into_account(api::Account& account, const Looks& looks) {
    copy_into(account, account.skin, looks);
}
void copy_looks_into_view(api::ShopView& view, const Looks& looks) {
    copy_into(view, view.equipped, looks);
}

// The kind picks the slot by number: 0 is the skin, 1 to 3 are dynamite, celebration and frame, 4
// searches the emotes and 5 is the tombstone. Any other kind counts as not worn.
bool is_equipped(const api::ShopView& view, uint8_t kind, std::string_view id) {
    // An empty slot matches no id at all, not even an empty one.
    const auto worn = [&](const std::optional<std::string>& slot) { return slot && *slot == id; };
    switch (kind) {
        case 0:
            return worn(view.equipped);
        case 1:
            return worn(view.dynamite);
        case 2:
            return worn(view.celebration);
        case 3:
            return worn(view.frame);
        case 4: {
            // Only the first four emotes count as worn: with six in the list, the last two are
            // reported as not equipped. Taking the smaller of size and four also keeps the end of
            // the search inside a shorter list.
            const size_t n = std::min<size_t>(view.emotes.size(), 4);
            return std::find(view.emotes.begin(), view.emotes.begin() + static_cast<long>(n), id) !=
                   view.emotes.begin() + static_cast<long>(n);
        }
        case 5:
            return worn(view.tombstone);
        default:
            return false;
    }
}

// The search goes by key alone and gives the first match, or null. The pointer leads into
// view.offers, so it must not be kept across a change to that list or past the life of the view.
const api::Offer* find_owned_item(const api::ShopView& view, std::string_view id) {
    const auto it = std::find_if(view.offers.begin(), view.offers.end(),
                                 [&](const api::Offer& o) { return o.key == id; });
    return it != view.offers.end() ? &*it : nullptr;
}

void plugin(engine::App& app) {
    app.init_resource<ClaimState>();
    app.init_resource<AdvertFlow>();
    app.add_message<audio::PlaySfx>();
    app.add_message<audio::PlayVoice>();
    engine::World& world = app.world();
    // The menu, options screen and reply tables are filled only if they already exist in the
    // world, so whatever adds them has to run before this plugin; otherwise their shop hooks stay
    // unset.
    if (auto n = world.get_resource_mut<menu::Neighbours>()) {
        n->shop_api_request = &shop_api_request;
        n->load_screen_data = &load_screen_data;
        // The menu knows only its own rows, so these hooks first turn a row into a shop entry with
        // entry_of_row and then call the shop's function.
        n->shop_menu_action = [](engine::World& w, const menu::MenuRow& row, int8_t step,
                                 bool confirm) {
            return shop_menu_action(w, entry_of_row(row), step, confirm);
        };
        n->shop_entry_texts = [](const menu::MenuRow& row, const menu::RowContext& ctx) {
            EntryTexts t = shop_entry_texts(entry_of_row(row), ctx.settings.lang, ctx.online);
            return menu::RowTexts{std::move(t.label), std::move(t.detail)};
        };
        n->shop_rows = [](const menu::RowContext& ctx) {
            return shop_menu_rows(ctx.online, ctx.signed_in, false);
        };
    }
    // The automated runs keep the links they would open.
    if (!world.contains_resource<BrowserOpener>())
        app.insert_resource(BrowserOpener{inputs::automated_run(world), {}});
    common::declare_seam<InviteToastShown>(app, "shop");
    if (auto nav = world.get_resource_mut<options_screen::Neighbours>()) {
        nav->shop_panel_geometry = &grid_shape;
        nav->open_gift_dialog = &open_gift_dialog;
        nav->shop_dialog_pending = &toast_waits;
        nav->focus_item_kind_is_5 = &neighbour_check<&focus_item_kind_is_5>;
        nav->focus_item_kind_is_5_alt = &neighbour_check<&focus_item_kind_is_5>;
        nav->focus_item_kind_in_9_12 = &neighbour_check<&focus_item_kind_in_9_12>;
    }
    if (auto replies = world.get_resource_mut<online_menu::ReplyNeighbours>())
        replies->shop = &shop_call;
    // Unlike the tables above, this one is created here, so the next line can use it without a
    // check.
    world.init_resource<results::Neighbours>();
    world.resource_mut<results::Neighbours>()->request_advert = &request_rewarded_ad;
    // publish_shop_facts writes these two resources but never creates them; it skips whichever is
    // absent.
    app.init_resource<looks::DisabledIds>();
    app.init_resource<menu_screen::ShopDialogOpen>();
    app.insert_resource(menu_screen::ShopGeometryOf{&shop_panel_geometry});
    app.add_systems(engine::Update, engine::system<&claim_shop_rewards>());
    app.add_systems(engine::Update, engine::system<&run_rewarded_ad>());
    app.add_systems(engine::Update, engine::system<&publish_shop_facts>());
}

}  // namespace dunavrel_client::shop
