// The shop's rows by tab, the order of the items and the focus the shop opens on.
#include <gtest/gtest.h>
#include <algorithm>

#include "client/src/match/touch/touch.hpp"
#include "client/tests/online/shop/shop_rig.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop {
namespace {

using dunavrel_protocol::COSMETIC_COUNT;
using dunavrel_protocol::COSMETICS;
using E = EntryKind;

// Builds the rows afresh from its online state at each call, so a test can change a filter or the
// view between two calls and compare the results.
struct Lister {
    OnlineUi online;
    bool signed_in = true;
    std::vector<ShopEntry> rows() const {
        return shop_listing(listing_inputs(online, signed_in, false));
    }
    std::vector<E> kinds() const {
        std::vector<E> out;
        for (const ShopEntry& e : rows()) out.push_back(e.kind);
        return out;
    }
    // For an Item row the payload is the row in COSMETICS, so the result can index the catalogue
    // directly. The listing order is kept.
    std::vector<size_t> items() const {
        std::vector<size_t> out;
        for (const ShopEntry& e : rows())
            if (e.kind == E::Item) out.push_back(e.payload);
        return out;
    }
};

// The rows of a kind whose art the screen draws, for sale.
std::vector<size_t> sold_rows_of_kind(uint8_t kind) {
    std::vector<size_t> out;
    // Rows come out in catalogue order. Callers take front() or back() without a check, so the
    // catalogue must have at least one such row for the kind they ask for.
    for (size_t row = 0; row < COSMETIC_COUNT; ++row)
        if (COSMETICS[row].kind == kind && COSMETICS[row].for_sale != 0 &&
            dunavrel_protocol::kind_slot(row) < 5)
            out.push_back(row);
    return out;
}

// A rarity filter of 255 lets every rarity through. The usual look needs both that and a signed-in
// account, so each of the other two cases breaks just one of the conditions.
TEST(ShopListing, TheLooksTabListsTheUsualLookOnlySignedInWithEveryRarity) {
    struct Case {
        bool signed_in;
        uint8_t rarity;
        bool usual;
    };
    for (const Case c : {Case{false, 255, false}, Case{true, 255, true}, Case{true, 2, false}}) {
        Lister l;
        l.signed_in = c.signed_in;
        l.online.shop.rarity_filter = c.rarity;
        const auto kinds = l.kinds();
        // Stops before the three indexed reads below if the listing is shorter.
        ASSERT_GE(kinds.size(), 3u);
        EXPECT_EQ(kinds[0], E::TabHeader);
        EXPECT_EQ(kinds[1], E::Filter);
        EXPECT_EQ(kinds[2] == E::UsualLook, c.usual) << c.signed_in << " " << int{c.rarity};
    }
}

// The expected list is the unfiltered one with the other tiers struck out. A filter that sorted
// its own rows anew would give the same items and still fail.
TEST(ShopListing, TheEpicFilterKeepsTheOrderOfTheWholeList) {
    Lister all;
    std::vector<size_t> epic;
    for (const size_t row : all.items())
        if (COSMETICS[row].tier == 2) epic.push_back(row);
    // With no epic row in the catalogue, two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(epic.empty());
    Lister filtered;
    filtered.online.shop.rarity_filter = 2;
    EXPECT_EQ(filtered.items(), epic);
    // Without a view only rows for sale are listed, and each once.
    for (const size_t row : all.items()) EXPECT_NE(COSMETICS[row].for_sale, 0) << row;
    // adjacent_find sees only equal neighbours, so the rows are sorted first to bring any
    // duplicates together.
    auto sorted = all.items();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST(ShopListing, TheShowcaseResolvesItsKindFilter) {
    // A view that owns nothing and offers nothing: only the free taunts are listed.
    Lister one;
    one.online.shop.tab = online_ui::TAB_SHOWCASE;
    // An empty view is not the same as no view: without one the rows for sale are listed, with an
    // empty one nothing is owned or on offer.
    one.online.shop_view.emplace();
    auto in = listing_inputs(one.online, true, false);
    // shop_filter_index gives the kind really shown, which may differ from the stored kind_filter.
    // Here the taunts are the one kind with anything to list.
    EXPECT_EQ(shop_filter_index(in), dunavrel_protocol::EMOTE);
    auto kinds = one.kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), E::Filter), 0) << "one kind: no filter";
    EXPECT_EQ(kinds[1], E::UsualLook);
    // Owning a dynamite adds a second kind; a filter on frames falls to the first kind.
    const size_t dynamite = sold_rows_of_kind(dunavrel_protocol::DYNAMITE).front();
    // One owned id is enough to make its kind appear in the filter. Frames still have no rows, so
    // the stored FRAME can't be honoured and the first kind that has rows is taken.
    one.online.shop_view->owned.emplace_back(COSMETICS[dynamite].id);
    one.online.shop.kind_filter = dunavrel_protocol::FRAME;
    in = listing_inputs(one.online, true, false);
    EXPECT_EQ(shop_filter_index(in), dunavrel_protocol::DYNAMITE);
    kinds = one.kinds();
    EXPECT_EQ(kinds[1], E::Filter);
    EXPECT_EQ(one.items(), std::vector<size_t>{dynamite});
    // On looks the showcase lists no usual look.
    size_t look = 52;
    while (COSMETICS[look].kind != dunavrel_protocol::SKIN || COSMETICS[look].for_sale == 0) ++look;
    // The assignment replaces the dynamite, leaving one look as the only owned item. The search
    // for it starts at row 52 because earlier looks belong to the Looks tab, and it counts on the
    // catalogue having a look for sale from there on.
    one.online.shop_view->owned = {std::string(COSMETICS[look].id)};
    one.online.shop.kind_filter = 0;
    kinds = one.kinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), E::UsualLook), 0);
}

// Runs the same view twice, first with no discounts to learn the usual order, then with two items
// discounted, one of them owned. No order of the catalogue is written into the test.
TEST(ShopListing, DiscountedItemsNotOwnedComeFirstInTheShowcase) {
    const auto dynamites = sold_rows_of_kind(dunavrel_protocol::DYNAMITE);
    // Three items keep the first and last apart with another between them, so a move to the front
    // can be told from a swap.
    ASSERT_GE(dynamites.size(), 3u);
    Lister l;
    l.online.shop.tab = online_ui::TAB_SHOWCASE;
    l.online.shop.kind_filter = dunavrel_protocol::DYNAMITE;
    api::ShopView view;
    for (const size_t row : dynamites) view.offers.push_back(testing::offer_of(row, 100));
    // The lambda is called on the spot so that the baseline can be const although the view must be
    // stored first.
    const std::vector<size_t> plain = [&] {
        l.online.shop_view = view;
        return l.items();
    }();
    ASSERT_EQ(plain.size(), dynamites.size());
    // The last one on discount moves to the front; the first, owned, keeps its place.
    const size_t last = plain.back();
    const size_t first = plain.front();
    // Both items get the same full price of 500 above the 100 asked, so ownership is the only
    // thing that can separate them.
    for (api::Offer& o : view.offers)
        if (o.key == COSMETICS[last].id || o.key == COSMETICS[first].id) o.full = 500;
    view.owned.emplace_back(COSMETICS[first].id);
    l.online.shop_view = view;
    const auto moved = l.items();
    // The owned item was at index 0 and now stands at 1, pushed back only by the one that moved
    // ahead of it.
    EXPECT_EQ(moved.front(), last);
    EXPECT_EQ(moved[1], first);
}

// An item's key is its place in its own collection, (2i + 1) / 2n for item i of n, and the block
// is sorted by that key. A small collection therefore lands in the middle of a large one instead
// of after it.
TEST(ShopItemOrder, EachCollectionSpreadsThroughItsRarityBlock) {
    // Three looks of collection 0 and one of collection 1, all Common: keys 1/6, 1/2, 5/6 and
    // 1/2, the tie to collection 0.
    std::vector<size_t> c0;
    std::vector<size_t> c1;
    // Only the first 52 rows are searched, the range in which item_tab puts each look on the Looks
    // tab. Tier and kind are held fixed so that the collection alone decides the order.
    for (size_t row = 0; row < 52; ++row) {
        if (COSMETICS[row].tier != 0 || COSMETICS[row].kind != dunavrel_protocol::SKIN) continue;
        if (COSMETICS[row].group == 0 && c0.size() < 3) c0.push_back(row);
        if (COSMETICS[row].group == 1 && c1.empty()) c1.push_back(row);
    }
    // The picks below index c0 up to 2 and c1 at 0, so a catalogue without these looks has to stop
    // the test here.
    ASSERT_EQ(c0.size(), 3u);
    ASSERT_EQ(c1.size(), 1u);
    api::ShopView view;
    for (const size_t row : {c0[0], c0[1], c0[2], c1[0]})
        view.owned.emplace_back(COSMETICS[row].id);
    EXPECT_EQ(shop_item_order(&view, 0), (std::vector<size_t>{c0[0], c0[1], c1[0], c0[2]}));
    // A disabled id is never listed, owned or not.
    view.disabled.emplace_back(COSMETICS[c0[1]].id);
    // The keys are worked out after the disabled look is gone: two looks remain in collection 0
    // with keys 1/4 and 3/4, and the one at 1/2 falls between them. With the old keys there would
    // have been a tie to settle.
    EXPECT_EQ(shop_item_order(&view, 0), (std::vector<size_t>{c0[0], c1[0], c0[2]}));
}

// Goes through the states of the two tabs in turn on one Lister, so each step builds on the state
// the last one left.
TEST(ShopListing, ThePassAndDiamondTabsListWhatTheServerSent) {
    Lister l;
    l.online.shop.tab = online_ui::TAB_PASS;
    l.signed_in = false;
    EXPECT_EQ(l.kinds(), (std::vector<E>{E::TabHeader, E::SignIn}));
    l.signed_in = true;
    l.online.shop.pass.view = api::PassView{};
    // The client lists the details of season 2 only. For any other number, as 3 here, the tab
    // keeps its header and drops tiers and missions, even though a pass is held.
    l.online.shop.pass.view->season = 3;
    EXPECT_EQ(l.kinds(), std::vector<E>{E::TabHeader}) << "another season's pass";
    l.online.shop.pass.view->season = 2;
    // At level 9 the earlier tiers fold into a single row and the track starts at 8, so the player
    // sees the last level reached just above the next.
    l.online.shop.pass.view->level = 9;
    l.online.shop.pass.view->missions.resize(2);
    const auto pass = l.kinds();
    // The six fixed rows and the first tier after them are read by index below.
    ASSERT_GE(pass.size(), 7u);
    EXPECT_EQ((std::vector<E>(pass.begin(), pass.begin() + 6)),
              (std::vector<E>{E::TabHeader, E::PaidTrack, E::Mission, E::Mission, E::TrackHeader,
                              E::EarlierTiers}));
    EXPECT_EQ(l.rows()[6].sub, 8) << "the last level passed shows first";

    l.online.shop.tab = online_ui::TAB_DIAMONDS;
    api::PacksView packs;
    packs.packs.resize(2);
    // The two packs stay in the reply while the store is closed, so it is the enabled flag and not
    // an empty list that hides them. The exchange doesn't depend on it.
    packs.enabled = false;
    l.online.diamond_packs = packs;
    EXPECT_EQ(l.kinds(), (std::vector<E>{E::TabHeader, E::Exchange})) << "the store is closed";
    l.online.diamond_packs->enabled = true;
    EXPECT_EQ(l.kinds(), (std::vector<E>{E::TabHeader, E::Pack, E::Pack, E::Exchange}));
}

// Focus 2 means different rows by case. After the header and the filter, a signed-out player finds
// the first item there, and a signed-in one the usual look.
TEST(ShopListing, OpeningTheShopFocusesTheWornItem) {
    struct Case {
        const char* name;
        bool signed_in;
        std::optional<std::string> skin;
        uint8_t tab;
        uint64_t focus;
    };
    const std::string worn(COSMETICS[0].id);
    const Case cases[] = {
        {"signed out: the first item", false, std::nullopt, online_ui::TAB_LOOKS, 2},
        {"signed out on the pass: row 0", false, std::nullopt, online_ui::TAB_PASS, 0},
        {"an unknown worn id: the usual look", true, std::string("nada_disso"),
         online_ui::TAB_LOOKS, 2},
    };
    for (const Case& c : cases) {
        testing::ShopRig rig;
        if (c.signed_in) {
            rig.rig.sign_in_as();
            rig.online().account->skin = c.skin;
        }
        rig.shop().tab = c.tab;
        // Starts away from the expected values, so that the focus of 0 on the pass tab shows it
        // was set and not just left alone.
        rig.rig.menu().focus = 7;
        load_screen_data(rig.world(), menu::screen_number(menu::ScreenKind::ShopScreen));
        EXPECT_EQ(rig.rig.menu().focus, c.focus) << c.name;
        // Opening the shop signed out must send no request at all.
        if (!c.signed_in) {
            EXPECT_TRUE(rig.rig.calls->empty()) << c.name;
        }
    }
    // A worn look that is listed takes the focus.
    testing::ShopRig rig;
    rig.rig.sign_in_as();
    rig.online().account->skin = worn;
    load_screen_data(rig.world(), menu::screen_number(menu::ScreenKind::ShopScreen));
    const auto rows = shop_listing(listing_inputs(rig.online(), true, false));
    // The focus is used as an index into the rows, which are rebuilt here from the same state the
    // shop opened with.
    ASSERT_LT(rig.rig.menu().focus, rows.size());
    EXPECT_EQ(rows[rig.rig.menu().focus].kind, E::Item);
    // Payload 0 is the catalogue row whose id the account wears.
    EXPECT_EQ(rows[rig.rig.menu().focus].payload, 0u);
}

// Checks item_tab over the whole catalogue first, since show_shop_item relies on the same split to
// choose the tab it turns to.
TEST(ShopListing, AnItemIsShownOnItsTabAndTheWholeCatalogueOnlyWhenAsked) {
    // Looks are on the Looks tab but for those on sale after the characters; every other kind is
    // in the Showcase.
    for (size_t row = 0; row < COSMETIC_COUNT; ++row) {
        const bool look = COSMETICS[row].kind == dunavrel_protocol::SKIN;
        const bool showcase = !look || (row >= 52 && COSMETICS[row].for_sale != 0);
        EXPECT_EQ(item_tab(row), showcase ? online_ui::TAB_SHOWCASE : online_ui::TAB_LOOKS) << row;
    }
    // Shown: the tab turned, the Showcase on the item's kind, the item focused with a scroll to it.
    const size_t dynamite = sold_rows_of_kind(dunavrel_protocol::DYNAMITE).back();
    // One row for each tab: row 1 is a look, the dynamite belongs to the Showcase.
    for (const size_t row : {size_t{1}, dynamite}) {
        testing::ShopRig rig;
        rig.rig.sign_in_as();
        // The scroll to the focused item is left as a request in this resource, so it must exist
        // before the item is shown.
        rig.world().insert_resource(touch::ScrollDrag{});
        // Tab and kind filter both start on something else, so the dynamite is listed only if both
        // are changed.
        rig.shop().tab = online_ui::TAB_PASS;
        rig.shop().kind_filter = dunavrel_protocol::TOMBSTONE;
        ASSERT_TRUE(show_shop_item(rig.world(), row)) << row;
        EXPECT_EQ(rig.shop().tab, item_tab(row));
        const auto rows = shop_listing(listing_inputs(rig.online(), true, false));
        ASSERT_LT(rig.rig.menu().focus, rows.size());
        EXPECT_EQ(rows[rig.rig.menu().focus].kind, E::Item);
        EXPECT_EQ(rows[rig.rig.menu().focus].payload, row);
        // The position lookup and the focus have to agree, as both are indexes into the same
        // listing.
        EXPECT_EQ(item_listing_position(rig.online(), true, row), rig.rig.menu().focus);
        EXPECT_TRUE(rig.world().resource<touch::ScrollDrag>().request);
    }
    // A rarity filter that leaves the look out: nothing focused.
    testing::ShopRig filtered;
    // Picks a rarity other than the look's own, wrapping round the four tiers: tier 3 gives 0. The
    // filter is respected rather than cleared to make the item visible.
    filtered.shop().rarity_filter = static_cast<uint8_t>((COSMETICS[1].tier + 1) % 4);
    filtered.rig.menu().focus = 5;
    EXPECT_FALSE(show_shop_item(filtered.world(), 1));
    // On failure the old focus stays, so the caller can go by the result without restoring
    // anything.
    EXPECT_EQ(filtered.rig.menu().focus, 5u);
    EXPECT_FALSE(item_listing_position(filtered.online(), true, 1).has_value());

    // Every row shown keeps every row listed without it (the catalogue's styles all fit what the
    // screen draws today, so it adds none yet).
    Lister lister;
    // Every item is owned here, so neither sale nor offers can leave one out and the two listings
    // differ only by show_all_rows.
    lister.online.shop.tab = online_ui::TAB_SHOWCASE;
    lister.online.shop_view = api::ShopView{};
    for (size_t row = 0; row < COSMETIC_COUNT; ++row)
        lister.online.shop_view->owned.emplace_back(COSMETICS[row].id);
    for (uint8_t kind = dunavrel_protocol::DYNAMITE; kind <= dunavrel_protocol::TOMBSTONE; ++kind) {
        lister.online.shop.kind_filter = kind;
        lister.online.shop.show_all_rows = false;
        const auto some = lister.items();
        lister.online.shop.show_all_rows = true;
        const auto every = lister.items();
        // A count of 1 checks two things: the row is still listed, and showing the whole catalogue
        // hasn't listed it a second time.
        for (const size_t row : some) EXPECT_EQ(std::ranges::count(every, row), 1) << row;
    }
    // Leaving the shop keeps the whole catalogue shown.
    online_ui::reset_shop_ui(lister.online.shop, online_ui::ShopReset::Leaving);
    EXPECT_TRUE(lister.online.shop.show_all_rows);
}

// A reply is accepted only under the number held in shop_view_request. Opening again overwrites
// that number, which is what makes the earlier reply stale without any cancelling.
TEST(ShopRequests, OpeningTwiceKeepsOnlyTheLatestViewRequest) {
    testing::ShopRig rig;
    rig.rig.sign_in_as();
    const uint64_t shop = menu::screen_number(menu::ScreenKind::ShopScreen);
    load_screen_data(rig.world(), shop);
    const uint64_t first = rig.shop().shop_view_request;
    // Opening the shop signed in asks for three things in this order; the order is part of the
    // check.
    EXPECT_EQ(rig.rig.targets(),
              (std::vector<std::string>{"/api/shop", "/api/pass", "/api/pay/packs"}));
    EXPECT_TRUE(rig.shop().shop_loading);
    load_screen_data(rig.world(), shop);
    const uint64_t second = rig.shop().shop_view_request;
    // With equal numbers the stale reply below would be accepted and the test would mean nothing.
    ASSERT_NE(first, second);
    api::ShopView view;
    view.coins = 40;
    rig.reply(api::ApiRequest::GetShop{}, testing::shop_reply(view), first);
    EXPECT_FALSE(rig.online().shop_view.has_value()) << "the first reply is not waited for";
    rig.reply(api::ApiRequest::GetShop{}, testing::shop_reply(view), second);
    ASSERT_TRUE(rig.online().shop_view.has_value());
    EXPECT_FALSE(rig.shop().shop_loading);
    // With a view held, asking again shows the old one meanwhile.
    load_screen_data(rig.world(), shop);
    // The loading flag says that there is nothing to show yet, not that a request is out. The view
    // from the second reply keeps it off.
    EXPECT_FALSE(rig.shop().shop_loading);
}

// The sound counts below are running totals over the whole test, so a step added in the middle
// shifts the later ones.
TEST(ShopCommands, TabDiamondsAndFilterChipsChangeTheShopWithTheTabSound) {
    testing::ShopRig rig;
    const auto sounds = [&] {
        const auto* store = rig.world().message_store<audio::PlaySfx>();
        uint64_t n = 0;
        // Walks the messages still held, from the oldest to the end, and counts those with sound
        // number 17.
        for (uint64_t id = store->oldest(); id < store->count(); ++id)
            if (static_cast<int>(store->at(id).sound) == 17) ++n;
        return n;
    };
    // Queued commands change the world only at the flush, so each step has to flush before its
    // effects are checked.
    const auto run = [&](const auto& queue) {
        queue(rig.world().commands());
        rig.world().flush();
    };
    using C = dunavrel_engine::Commands;

    run([](C c) { queue_shop_tab(c, 1); });
    EXPECT_EQ(rig.shop().tab, 1);
    EXPECT_EQ(sounds(), 1u);

    // The first argument picks the filter, 1 for the kind and 0 for the rarity; the second is the
    // value to set.
    run([](C c) { queue_shop_filter(c, 1, 3); });
    run([](C c) { queue_shop_filter(c, 0, 2); });
    EXPECT_EQ(rig.shop().kind_filter, 3);
    EXPECT_EQ(rig.shop().rarity_filter, 2);
    EXPECT_EQ(sounds(), 3u);

    // While the shortfall dialog is open the diamonds command does nothing, so the player isn't
    // moved off the tab behind it. Once it is reset the same command goes through.
    rig.shop().shortfall = online_ui::TopUpTarget{};
    run([](C c) { queue_shop_diamonds(c); });
    EXPECT_EQ(rig.shop().tab, 1) << "the shortfall dialog keeps the tab";
    EXPECT_EQ(sounds(), 3u) << "and no sound plays";
    rig.shop().shortfall.reset();
    run([](C c) { queue_shop_diamonds(c); });
    EXPECT_EQ(rig.shop().tab, online_ui::TAB_DIAMONDS);
    EXPECT_EQ(sounds(), 4u);
}

}  // namespace
}  // namespace dunavrel_client::shop
