// The shop screen as built from a hand-made shop state: the offer states and previews, the
// stage routine, the card and picture sizes, the star field, the detail panel's button, the
// header line and the status message, the balance chip, the dialog precedence and the grid's
// layout, race buttons and cards, found by their roles.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/src/online/shop_screen/shop_screen.hpp"
#include "client/tests/online/shop/shop_rig.hpp"
#include "client/tests/support/parts.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/picking.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using dunavrel_protocol::COSMETICS;
using R = ShopRole;
using shop::testing::offer_of;

// Rows of the catalogue, chosen for their prices and rarities; the expected texts, states and
// discounts below depend on both.
constexpr uint64_t COMMON_SKIN = 0;      // caramelo, 500 coins
constexpr uint64_t EPIC_SKIN = 52;       // lobisomem, 400 diamonds
constexpr uint64_t LEGENDARY_SKIN = 56;  // boitata, 800 diamonds

// Every listed row on sale at its catalogue price.
api::ShopView full_view(uint32_t coins, int32_t diamonds) {
    api::ShopView v;
    v.coins = coins;
    v.diamonds = diamonds;
    // Rows not for sale get no offer, which is how row 51 comes to show as a prize later on.
    for (size_t row = 0; row < dunavrel_protocol::COSMETIC_COUNT; ++row)
        if (COSMETICS[row].for_sale != 0) v.offers.push_back(offer_of(row, COSMETICS[row].price));
    return v;
}

ShopEntry item(uint64_t row) {
    // An item's payload is its catalogue row.
    return ShopEntry{EntryKind::Item, 0, row};
}
ShopEntry usual(uint8_t kind) {
    // A usual look has no catalogue row: its kind is in the second field and the payload stays 0.
    return ShopEntry{EntryKind::UsualLook, kind, 0};
}

std::optional<size_t> row_of(std::string_view id) {
    // Empty for an unknown id; the tests use the result unchecked, so they pass ids of the
    // catalogue.
    return dunavrel_protocol::cosmetic_index(id);
}

TEST(ShopOfferState, FollowsTheViewTheArmedPurchaseAndTheBalances) {
    online_ui::OnlineUi online;
    // Without a view: the free taunts are prizes, a listed item waits.
    for (const auto id : dunavrel_protocol::FREE_EMOTES)
        EXPECT_EQ(offer_state(online, *row_of(id)), OfferState{offer::NotForSale{}}) << id;
    // Without a view no price is known, so even an item that is normally sold cannot be offered.
    EXPECT_EQ(offer_state(online, COMMON_SKIN), OfferState{offer::Unavailable{}});
    // With a view and an empty owned list the free taunts are owned, the worn one equipped.
    online.shop_view = full_view(100, 1000);
    // One free taunt is worn and the others are not, so the loop meets both the equipped and the
    // owned state.
    online.shop_view->emotes = {"emote_boa"};
    for (const auto id : dunavrel_protocol::FREE_EMOTES) {
        const OfferState want = id == "emote_boa" ? OfferState{offer::Equipped{}} : offer::Owned{};
        EXPECT_EQ(offer_state(online, *row_of(id)), want) << id;
    }
    // 100 coins against a price of 500: for sale but not affordable.
    EXPECT_EQ(offer_state(online, COMMON_SKIN),
              (OfferState{offer::ForSale{api::Currency::Coins, 500, false}}));
    // Armed for the item at another price: still for sale; at its price: pending.
    online.shop.confirm = online_ui::ShopDialog{online_ui::ShopDialogKind::Purchase,
                                                api::Currency::Diamonds, 350, EPIC_SKIN};
    // Armed at 350 while the offer says 400: a price that changed after the first press must not
    // be bought on the second.
    EXPECT_EQ(offer_state(online, EPIC_SKIN),
              (OfferState{offer::ForSale{api::Currency::Diamonds, 400, true}}));
    // The armed amount now equals the offer's 400, so the next press would buy.
    online.shop.confirm->amount = 400;
    EXPECT_EQ(offer_state(online, EPIC_SKIN),
              (OfferState{offer::BuyPending{api::Currency::Diamonds, 400}}));
    // Past the catalogue: unavailable.
    EXPECT_EQ(offer_state(online, 106), OfferState{offer::Unavailable{}});
}

TEST(ShopOfferState, ADebtAffordsNoDiamondOffer) {
    online_ui::OnlineUi online;
    // A million coins covers every coin offer, so any refusal in the loop comes from the diamond
    // balance of -1.
    online.shop_view = full_view(1'000'000, -1);
    size_t diamond_offers = 0;
    for (size_t row = 0; row < dunavrel_protocol::COSMETIC_COUNT; ++row) {
        const OfferState state = offer_state(online, row);
        const auto* sale = std::get_if<offer::ForSale>(&state);
        // Free taunts and prizes are not sales and say nothing about the balance.
        if (sale == nullptr) continue;
        if (sale->currency == api::Currency::Diamonds) {
            ++diamond_offers;
            EXPECT_FALSE(sale->affordable) << row;
        } else {
            EXPECT_TRUE(sale->affordable) << row;
        }
    }
    // Without this the loop would also pass if no diamond offer had been seen at all.
    EXPECT_GT(diamond_offers, 10u);
}

TEST(ShopPreview, UsualItemsAndCataloguePictures) {
    const auto look = entry_preview(Lang::En, item(COMMON_SKIN));
    ASSERT_TRUE(look);
    EXPECT_EQ(look->kind, PreviewKind::Look);
    EXPECT_EQ(look->rarity, 0);
    const auto usual_frame = entry_preview(Lang::En, usual(dunavrel_protocol::FRAME));
    ASSERT_TRUE(usual_frame);
    EXPECT_EQ(usual_frame->kind, PreviewKind::Frame);
    EXPECT_FALSE(usual_frame->parameter);
    // A usual look is not in the catalogue, so it carries NO_ENTRY in place of a rarity.
    EXPECT_EQ(usual_frame->rarity, NO_ENTRY);
    EXPECT_EQ(usual_frame->name, "No frame");
    const auto celebration = entry_preview(Lang::Pt, usual(dunavrel_protocol::CELEBRATION));
    ASSERT_TRUE(celebration);
    // The missing parameter matters to the picture's size: without one a celebration gets the
    // small square in the table below.
    EXPECT_FALSE(celebration->parameter);
    EXPECT_FALSE(entry_preview(Lang::En, item(106)));
    // A pack is a shop entry but nothing to wear, so it has no preview, just like a row past the
    // catalogue.
    EXPECT_FALSE(entry_preview(Lang::En, ShopEntry{EntryKind::Pack, 0, 0}));
}

TEST(ShopPictures, CardAndPictureSizes) {
    struct Case {
        PreviewKind kind;
        bool parameter;
        float scale;
        PictureSize want;
    };
    // A look is 16 by 24 times the scale, 32 by 48 at 2. A frame is 24 times square, or 24 by 16
    // without a parameter. A celebration with a parameter does not grow in proportion: 64 at scale
    // 3 and 96 at 4 fit 32 × (scale - 1).
    const Case cases[] = {
        {PreviewKind::Look, true, 2, {32, 48}},
        {PreviewKind::Frame, true, 2, {48, 48}},
        {PreviewKind::Frame, false, 2, {48, 32}},
        {PreviewKind::Celebration, false, 2, {32, 32}},
        {PreviewKind::Celebration, true, 3, {64, 64}},
        {PreviewKind::Celebration, true, 4, {96, 96}},
        {PreviewKind::Dynamite, true, 3, {48, 48}},
    };
    for (const Case& c : cases) {
        EntryPreview p;
        p.kind = c.kind;
        // The cases vary whether a parameter is set; its value is the same in each.
        if (c.parameter) p.parameter = 1;
        EXPECT_EQ(item_picture_size(p, c.scale), c.want)
            << static_cast<int>(c.kind) << " at " << c.scale;
    }
    for (const float s : {2.0f, 3.0f, 4.0f}) {
        // At scale 2 a card is 48 + 15 = 63 high, and 79 with the flag, which adds 16 at each
        // scale. The numbers are whole, so the floats compare exactly.
        EXPECT_EQ(offer_card_height(s, false), 24.0f * s + 15.0f);
        EXPECT_EQ(offer_card_height(s, true), 24.0f * s + 31.0f);
    }
}

TEST(ShopStage, RoutinePhases) {
    struct Case {
        float t;
        uint64_t offset;
    };
    // The times sit at and just before each change of phase: 2.4 s, 4.4 s and the end at 6 s. The
    // routine then repeats, so 8.39 gives the same as 2.39, and -3.6 + 6 = 2.4 starts the second
    // phase. `8 + 24 % 8` is that phase's frame 24 of a cycle of eight, which is its first again.
    const Case cases[] = {{0.0f, 0},  {2.39f, 7},  {2.4f, 8},  {4.39f, 8 + 24 % 8},
                          {4.4f, 54}, {5.99f, 57}, {8.39f, 7}, {-3.6f, 8}};
    for (const Case& c : cases) EXPECT_EQ(stage_offset(c.t), c.offset) << c.t;
}

// How many image nodes the last frame marked changed.
struct ChangedImages {
    size_t count = 0;
};
void count_changed_images(engine::SystemCtx& ctx) {
    size_t n = 0;
    for (auto changed : ctx.query<const ui::ImageNode>().changed<ui::ImageNode>()) {
        (void)changed;
        ++n;
    }
    // Overwritten at each frame, not added up, so a test reads the last frame alone.
    ctx.resource_mut<ChangedImages>()->count = n;
}

TEST(ShopStage, FiguresFollowTheClockAndStillOnesAreLeftAlone) {
    test_support::UiApp a;
    a.app.init_state(common::AppState::Menu);
    a.app.add_systems(engine::Update, engine::system<&animate_shop_stage>());
    // The counting system uses the resource without a null check, so it has to be there before the
    // first frame.
    a.world().insert_resource(ChangedImages{});
    // Last runs after Update, so the count includes what the animation wrote in the same frame.
    a.app.add_systems(engine::Last, engine::system<&count_changed_images>());
    const auto& pages = a.world().resource<assets::GameAssets>();
    const uint64_t base = 4963;
    // The image and the stage get the same base, so the figure already shows its first frame
    // before any system runs.
    const engine::Entity figure =
        a.world().spawn(ui::Node{}, assets::atlas_image(pages, base), Stage{base}).id();
    engine::update_by(a.app, std::chrono::nanoseconds{0});
    // The clock has not moved, so the figure must still show its base picture.
    EXPECT_FALSE(assets::atlas_image_stale(pages, a.get<ui::ImageNode>(figure), base));
    // The count is read after this second frame of no length, so that changes from the spawn
    // itself stay out of it.
    engine::update_by(a.app, std::chrono::nanoseconds{0});
    EXPECT_EQ(a.world().resource<ChangedImages>().count, 0u);  // already on its frame
    // 0.2 s later the stand shows its second frame.
    engine::update_by(a.app, std::chrono::nanoseconds{200'000'000});
    // The offset is added to the figure's own base, so this compares with the picture right after
    // it.
    EXPECT_FALSE(assets::atlas_image_stale(pages, a.get<ui::ImageNode>(figure), base + 1));
    EXPECT_EQ(a.world().resource<ChangedImages>().count, 1u);
}

TEST(ShopGrid, StarField) {
    // 300 × 200 = 60000 px² give 23 stars, about one for each 2600 px²; the 2550 px² below are
    // just too few for one.
    EXPECT_EQ(star_field(300.0f, 200.0f).size(), 23u);
    EXPECT_TRUE(star_field(50.0f, 51.0f).empty());  // 2550 px²
    // A panel with no room left can have a negative height, which must give no stars and not a
    // nonsensical count.
    EXPECT_TRUE(star_field(300.0f, -10.0f).empty());
    for (const Star& s : star_field(300.0f, 200.0f)) {
        EXPECT_GE(s.side, 3.0f);
        EXPECT_LE(s.side, 5.0f);
        // Positions stop 8 px short of the right and bottom edges, so even a star of 5 px stays
        // inside the panel.
        EXPECT_LT(s.left, 292.0f);
        EXPECT_LT(s.top, 192.0f);
    }
    // The same panel gets the same stars.
    EXPECT_EQ(star_field(300.0f, 200.0f).front().left, star_field(300.0f, 200.0f).front().left);
}

TEST(ShopDiscount, ComesFromTheOfferItself) {
    struct Case {
        uint32_t price;
        std::optional<uint32_t> full;
        std::optional<uint32_t> want;
    };
    // 700 of 1000 is 30 % off, and 2 of 3 is 33.3, shown as 33. A price equal to or above the full
    // one is no discount, and neither is a full price of 0 or none.
    const Case cases[] = {{700, 1000, 30},
                          {400, 800, 50},
                          {2, 3, 33},
                          {1000, 1000, std::nullopt},
                          {1200, 1000, std::nullopt},
                          {5, 0, std::nullopt},
                          {5, std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        api::Offer o;
        o.price = c.price;
        o.full = c.full;
        // The percentage needs only the two prices, so the offer's key and currency stay at their
        // defaults.
        EXPECT_EQ(discount_percent(o), c.want) << c.price;
    }
}

TEST(ShopScreen, DialogPrecedence) {
    // Each step adds a dialog and leaves the earlier ones open, so every check shows the new one
    // winning over those below it.
    online_ui::ShopUi shop;
    EXPECT_EQ(shown_overlay(shop), Overlay::None);
    shop.gift_dialog.state = online_ui::GIFT_CHOOSING;
    EXPECT_EQ(shown_overlay(shop), Overlay::Gift);
    // State 0 is an open prompt; the default must be another value, since the first check finds no
    // dialog.
    shop.checkout_prompt.state = 0;
    EXPECT_EQ(shown_overlay(shop), Overlay::CheckoutPrompt);
    shop.shortfall = online_ui::TopUpTarget{};
    EXPECT_EQ(shown_overlay(shop), Overlay::Shortfall);
}

// A shop screen built in a plain world from a hand-made state.
struct Screen {
    // Declared before `world`, which refers to it: members are set up in this order.
    std::unique_ptr<engine::World> fresh = std::make_unique<engine::World>();
    engine::World& world = *fresh;
    online_ui::OnlineUi online;
    settings::Settings settings;
    ShopContext ctx;

    Screen(float w = 480.0f, float h = 270.0f, bool touch = false) {
        // The context points into this same object, so a Screen must stay where it was made; in a
        // moved one the pointers would still lead to the old place.
        ctx.online = &online;
        ctx.settings = &settings;
        ctx.signed_in = true;
        ctx.language = Lang::En;
        // Worked out once from the window size, so a test wanting another size makes another
        // Screen.
        ctx.geometry = panel_geometry(touch, w, h);
        // Touch screens show no focus.
        ctx.focus_shown = !touch;
    }
    void build() {
        // The nodes are collected first because despawning while the query runs would change what
        // it walks over.
        std::vector<engine::Entity> all;
        world.query<const ui::Node>().each(
            [&](engine::Entity e, const ui::Node&) { all.push_back(e); });
        for (const engine::Entity e : all)
            if (world.alive(e)) world.despawn(e);
        auto root = world.commands().spawn(ui::Node{});
        root.with_children([&](ChildCommands& parent) { build_shop_screen(parent, ctx); });
        // Commands wait until the flush; without it the parts could not be found. Each build makes
        // new entities, so those found before it are stale.
        world.flush();
    }
    // With a value, only parts carrying it count, such as the card of one listing index; without
    // one, all of the role.
    std::vector<engine::Entity> parts(R role, std::optional<uint64_t> value = std::nullopt) {
        return dunavrel_client::testing::parts_of<ShopPart>(world, role, value);
    }
    engine::Entity one(R role, std::optional<uint64_t> value = std::nullopt) {
        return dunavrel_client::testing::one_part_of<ShopPart>(world, role, value);
    }
    // The texts under a node, depth first, with their colours.
    void texts_under(engine::Entity e, std::vector<const ui::Text*>& out) {
        // A node's own text comes before its children's, which is why front() is the heading and
        // back() the last line. The pointers lead into the world and hold until the next build().
        if (const auto* t = world.get<ui::Text>(e)) out.push_back(t);
        if (const auto* kids = world.get<engine::Children>(e))
            for (const engine::Entity k : kids->entities) texts_under(k, out);
    }
    std::vector<const ui::Text*> texts(engine::Entity e) {
        std::vector<const ui::Text*> out;
        texts_under(e, out);
        return out;
    }
    std::vector<std::string> words(engine::Entity e) {
        std::vector<std::string> out;
        for (const ui::Text* t : texts(e)) out.push_back(t->text);
        return out;
    }
    size_t count_under(engine::Entity e, auto pred) {
        // The starting node is tested too, not just those below it.
        size_t n = pred(e) ? 1 : 0;
        if (const auto* kids = world.get<engine::Children>(e))
            for (const engine::Entity k : kids->entities) n += count_under(k, pred);
        return n;
    }
    // Reads the bare number of the node's style, not a laid-out position, since no layout runs
    // here.
    float top_of(engine::Entity e) { return world.get<ui::Node>(e)->top.value; }
    float height_of(engine::Entity e) { return world.get<ui::Node>(e)->height.value; }
};

TEST(ShopDetailButton, ShowsTheSelectedEntrysState) {
    struct Case {
        const char* name;
        bool signed_in;
        ShopEntry selected;
        bool in_listing;
        int32_t diamonds;
        std::optional<uint32_t> armed;  // an armed purchase of the epic look at this price
        std::string label;
        uint64_t face;
        bool dot;
        bool pressable;
    };
    // The rows differ in one thing at a time where they can: the epic look is pressable when
    // affordable, when armed and when too dear, since a press then opens the shortfall, but not
    // once it has left the listing, although its label is still "Buy".
    const Case cases[] = {
        {"signed out", false, item(EPIC_SKIN), true, 1000, {}, "Sign in to buy", 2465, false, true},
        {"signed out usual", false, usual(0), true, 1000, {}, "Sign in to buy", 2465, false, true},
        {"worn",
         true,
         usual(dunavrel_protocol::DYNAMITE),
         true,
         1000,
         {},
         "In use",
         2467,
         true,
         false},
        {"not for sale", true, item(51), true, 1000, {}, "Prize", 2467, false, false},
        {"armed", true, item(EPIC_SKIN), true, 1000, 400, "Buy for 400 diamonds?", 2465, false,
         true},
        {"can't afford", true, item(EPIC_SKIN), true, 10, {}, "Buy", 138, false, true},
        {"gone from the listing",
         true,
         item(EPIC_SKIN),
         false,
         1000,
         {},
         "Buy",
         2465,
         false,
         false},
        {"owned", true, usual(0), true, 1000, {}, "Use", 138, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.ctx.signed_in = c.signed_in;
        // No coins at all: the cases turn on the diamonds, 1000 or 10 against the price of 400.
        s.online.shop_view = full_view(0, c.diamonds);
        // With a catalogue look worn, the usual look is merely owned and reads "Use", while the
        // usual dynamite, with nothing worn in its place, reads "In use".
        s.online.shop_view->equipped = "caramelo";
        if (c.armed)
            s.online.shop.confirm = online_ui::ShopDialog{
                online_ui::ShopDialogKind::Purchase, api::Currency::Diamonds, *c.armed, EPIC_SKIN};
        // The tab header stands first and has the focus, so the button has to follow the selected
        // entry and not the focused one.
        s.ctx.listing = {ShopEntry{EntryKind::TabHeader, 0, 0}};
        if (c.in_listing) s.ctx.listing.push_back(c.selected);
        s.ctx.focused_index = 0;
        s.ctx.selected = c.selected;
        const ActionButton b = action_button(s.ctx, c.selected);
        EXPECT_EQ(b.label, c.label);
        EXPECT_EQ(b.face, c.face);
        EXPECT_EQ(b.dot, c.dot);
        EXPECT_EQ(b.pressable, c.pressable);
        // The built button takes presses exactly when pressable.
        s.build();
        // Having a Button component is what lets the node take presses, so it must agree with
        // `pressable`.
        const engine::Entity button = s.one(R::ActionButton);
        EXPECT_EQ(s.world.has<ui::Button>(button), c.pressable);
    }
}

TEST(ShopDetailPanel, RarityColoursTwinklesAndTheCoinsHint) {
    const auto twinkles = [](Screen& s) {
        // Counted under the detail panel alone, since the grid's cards could carry twinkles of
        // their own.
        return s.count_under(s.one(R::Detail),
                             [&](engine::Entity e) { return s.world.has<wide_kit::Twinkle>(e); });
    };
    Screen s;
    s.online.shop_view = full_view(0, 0);
    // All three entries used below are listed, because an entry out of the listing changes the
    // panel's button.
    s.ctx.listing = {item(LEGENDARY_SKIN), item(COMMON_SKIN), usual(0)};
    s.ctx.selected = item(LEGENDARY_SKIN);
    s.build();
    EXPECT_GT(twinkles(s), 0u);
    const auto legendary = s.texts(s.one(R::Detail));
    ASSERT_FALSE(legendary.empty());
    EXPECT_EQ(legendary.front()->color, gold());  // the caption's name
    // Text 0 is the name and text 1 the rarity line, with the note on where the look is sold added
    // to it.
    EXPECT_EQ(legendary[1]->text, "Legendary · Showcase exclusive");

    s.ctx.selected = item(COMMON_SKIN);
    // This build frees the nodes behind `legendary`, so its pointers must not be used from here
    // on.
    s.build();
    // The twinkles belong to the rarity: none may be left over from the legendary look shown
    // before.
    EXPECT_EQ(twinkles(s), 0u);
    const auto common = s.texts(s.one(R::Detail));
    EXPECT_NE(common.front()->color, gold());
    EXPECT_EQ(common[1]->text, "Common");

    // The usual items: white name, no rarity line; signed out, the coins hint.
    s.ctx.selected = usual(0);
    s.ctx.signed_in = false;
    s.build();
    const auto words = s.words(s.one(R::Detail));
    // The usual look has a name, but its rarity is NO_ENTRY, so the second line drops out.
    EXPECT_EQ(words.front(), "The usual");
    EXPECT_EQ(s.texts(s.one(R::Detail)).front()->color, engine::render::LinearColor::white());
    EXPECT_EQ(std::count(words.begin(), words.end(), "Common"), 0);
    EXPECT_EQ(words.back(),
              std::string(texts::shop_text(Lang::En, texts::ShopText::CoinsSourceShort)));
}

TEST(ShopHeaderLine, WeeklyOffersShowTheLargestCutAndTheDayBefore) {
    Screen s(480.0f, 270.0f);
    s.online.shop.tab = online_ui::TAB_SHOWCASE;
    s.online.shop_view = full_view(0, 0);
    auto& offers = s.online.shop_view->offers;
    const auto reduce = [&](uint64_t row, uint32_t price, uint32_t full) {
        // Finds the offer by its key, not its position: rows not for sale have no offer, so row
        // and position differ. A row without an offer changes nothing.
        for (auto& o : offers)
            if (o.key == COSMETICS[row].id) {
                o.price = price;
                o.full = full;
            }
    };
    reduce(EPIC_SKIN, 280, 400);        // 30 % off
    reduce(LEGENDARY_SKIN, 400, 800);   // 50 % off
    const int64_t end = 1'767'225'600;  // 00:00 UTC of a day
    // The offers end at the first moment of this day, so their last full day is the one before,
    // and the line names that: end less 86,400 s.
    s.online.shop_view->offers_end_at = end;
    s.ctx.listing = {item(EPIC_SKIN), item(LEGENDARY_SKIN)};
    // The listing holds cuts of 30 and 50, and the line takes the larger.
    const auto line = tab_header_line(s.ctx);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text,
              "Weekly offers: 50% off until " + texts::format_day_month(Lang::En, end - 86'400));
    // A listing of only the 30 % offer says 30; without reduced offers the showcase's note.
    s.ctx.listing = {item(EPIC_SKIN)};
    // The 50 % offer is still in the view but no longer listed, so the cut comes from the listing
    // and not from all offers.
    EXPECT_NE(tab_header_line(s.ctx)->text.find("30% off"), std::string::npos);
    s.ctx.listing = {item(COMMON_SKIN)};
    EXPECT_EQ(tab_header_line(s.ctx)->text,
              std::string(texts::shop_text(Lang::En, texts::ShopText::ShowcaseNote)));
    // The cards carry their own offer's cut.
    s.ctx.listing = {item(EPIC_SKIN), item(LEGENDARY_SKIN)};
    s.build();
    std::vector<std::string> tags;
    for (const engine::Entity card : s.parts(R::Card))
        for (const std::string& w : s.words(card))
            if (w.starts_with("-")) tags.push_back(w);
    // The tags come in the listing's order, each with its own cut and not the header's largest.
    EXPECT_EQ(tags, (std::vector<std::string>{"-30%", "-50%"}));
}

TEST(ShopHeaderLine, PlacesAndPrecedence) {
    Screen s(412.0f, 270.0f);  // content 400
    // A narrow window has no place for the line at all, so the width checks below would mean
    // nothing in one.
    EXPECT_FALSE(s.ctx.geometry.narrow);
    // The expected widths come to 3.3 px a letter: 120 × 3.3 = 396 is too wide for the 162 px
    // there are, while 40 × 3.3 = 132 fits.
    EXPECT_FALSE(header_fits(s.ctx, std::string(120, 'a')));  // 396 > 162
    EXPECT_TRUE(header_fits(s.ctx, std::string(40, 'a')));    // 132
    // The loading line wins over a disabled store; signed out, no line at all.
    s.online.shop.tab = online_ui::TAB_DIAMONDS;
    // No packs yet means they are still loading; an empty optional is not the same as a store that
    // is switched off.
    EXPECT_EQ(tab_header_line(s.ctx)->text, "Loading the packs…");
    // A default view has arrived but sells nothing, so the line changes from loading to
    // unavailable.
    s.online.diamond_packs = api::PacksView{};
    EXPECT_EQ(tab_header_line(s.ctx)->text,
              std::string(texts::shop_text(Lang::En, texts::ShopText::DiamondsUnavailable)));
    s.ctx.signed_in = false;
    // Signed out, this tab shows its sign-in panel, and a line about packs would have no listing
    // to go with.
    EXPECT_FALSE(tab_header_line(s.ctx));
    // An unplaced header is the status message, unless a notice stands there.
    s.ctx.signed_in = true;
    s.online.diamond_packs.reset();
    Screen narrow(360.0f, 270.0f);
    narrow.online.shop.tab = online_ui::TAB_DIAMONDS;
    // `narrow` has no packs of its own, so it is in the loading state whatever was set in `s`.
    EXPECT_EQ(status_message(narrow.ctx)->text, "Loading the packs…");
    // A notice tells the player the result of a press, so it takes the place from the standing
    // line.
    narrow.online.shop.notice = online_ui::ShopNotice{"Now wearing: X", online_ui::SHOP_SUCCESS};
    EXPECT_EQ(status_message(narrow.ctx)->text, "Now wearing: X");
    narrow.build();
    // The text is already in the status message; a header line as well would show it twice.
    EXPECT_TRUE(narrow.parts(R::HeaderLine).empty());
}

TEST(ShopChip, BalancesAndTheSignedOutChip) {
    struct Case {
        bool signed_in;
        int32_t diamonds;
        std::vector<std::string> words;
        engine::render::LinearColor colour;  // of the last text
    };
    // Signed out, the balances in the view are not shown at all. A debt keeps its sign and turns
    // red, while exactly 0 is still an ordinary balance in the usual colour.
    const Case cases[] = {
        {false, 5, {"Sign in to buy"}, gold()},
        {true, -40, {"120", "-40"}, debt_red()},
        {true, 0, {"120", "0"}, sky()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diamonds);
        Screen s;
        s.ctx.signed_in = c.signed_in;
        s.online.shop_view = full_view(120, c.diamonds);
        s.build();
        const engine::Entity chip = s.one(R::Chip);
        EXPECT_EQ(s.words(chip), c.words);
        EXPECT_EQ(s.texts(chip).back()->color, c.colour);
        // The signed-out chip is the way to sign in, so it takes presses; balances are just read.
        EXPECT_EQ(s.world.has<ui::Button>(chip), !c.signed_in);
        EXPECT_EQ(s.world.get<ui::Node>(chip)->padding.right.value, c.signed_in ? 3.0f : 6.0f);
    }
    // Before the first reply the account's balances.
    Screen s;
    // No shop view is set here, so the chip has to fall back on the account's numbers instead of
    // showing none.
    s.online.account = api::Account{};
    s.online.account->coins = 7;
    s.online.account->diamonds = 3;
    s.build();
    EXPECT_EQ(s.words(s.one(R::Chip)), (std::vector<std::string>{"7", "3"}));
}

TEST(ShopGrid, ScrollAreaStartsBelowTheFilterRow) {
    struct Case {
        bool filter;
        bool touch;
        float below_p;
    };
    // The filter row takes 16 px with a mouse and 25 px on touch, and the scroll area moves down
    // by that much; with no filter entry in the listing it starts at the top of the content.
    for (const Case& c :
         {Case{false, false, 0.0f}, Case{true, false, 16.0f}, Case{true, true, 25.0f}}) {
        Screen s(480.0f, 270.0f, c.touch);
        s.ctx.listing = {ShopEntry{EntryKind::TabHeader, 0, 0}};
        if (c.filter) s.ctx.listing.push_back(ShopEntry{EntryKind::Filter, 0, 0});
        s.ctx.listing.push_back(item(COMMON_SKIN));
        s.build();
        // Taken from the geometry, because touch may move the content's top as well; the check is
        // then on the filter's share alone.
        const float p = s.ctx.geometry.content_top;
        EXPECT_EQ(s.top_of(s.one(R::ScrollArea)), p + c.below_p);
        EXPECT_EQ(s.parts(R::FilterRow).size(), c.filter ? 1u : 0u);
    }
    // A window too short still gets 20 px of scroll area.
    Screen low(480.0f, 60.0f);
    low.ctx.listing = {item(COMMON_SKIN)};
    low.build();
    // 60 px of window leave too little below the header, so the height stops at its lower limit
    // and does not turn negative.
    EXPECT_EQ(low.height_of(low.one(R::ScrollArea)), 20.0f);
}

TEST(ShopGrid, RacesCardsAndFocus) {
    Screen s;
    s.online.shop_view = full_view(0, 0);
    // One race comes from the account and another from the device's settings, so the grid has to
    // join both lists.
    s.online.shop_view->races_unlocked = {dunavrel_protocol::Race::Anao};
    s.settings.unlocked_races = {dunavrel_protocol::Race::Goblin};
    s.ctx.listing = {ShopEntry{EntryKind::TabHeader, 0, 0}, usual(0), item(COMMON_SKIN),
                     item(EPIC_SKIN)};
    // The focus counts entries of the listing, with the tab header as 0, so 2 is the common skin.
    s.ctx.focused_index = 2;
    s.build();
    // Race 0 always, the device's and the account's races; the skeleton locked, taking no press.
    for (uint64_t race = 0; race < 4; ++race)
        EXPECT_EQ(s.world.has<ui::Button>(s.one(R::RaceButton, race)), race != 3) << race;
    // One card an entry; the focused one lifted, every one with a hidden glow.
    ASSERT_EQ(s.parts(R::Card).size(), 3u);
    // A card's value is its listing index: the header makes no card, so the three cards are
    // numbered 1 to 3.
    const engine::Entity focused = s.one(R::Card, 2);
    // Up is negative on screen, so -2 lifts the card by 2 px.
    EXPECT_EQ(s.world.get<ui::UiTransform>(focused)->translation.y, -2.0f);
    EXPECT_EQ(s.world.get<ui::UiTransform>(s.one(R::Card, 3))->translation.y, 0.0f);
    // Counts glows that are present but hidden; one that is missing or already visible would give
    // 0.
    const size_t glows = s.count_under(focused, [&](engine::Entity e) {
        return s.world.has<wide_kit::Glow>(e) &&
               s.world.get<engine::transform::Visibility>(e) != nullptr &&
               *s.world.get<engine::transform::Visibility>(e) ==
                   engine::transform::Visibility::Hidden;
    });
    EXPECT_EQ(glows, 1u);
    // A dialog holding the focus lifts no card.
    s.ctx.focus_entries = {ShopEntry{EntryKind::CancelGift, 0, 0}};
    // While a dialog lists its own entries, the focus index counts among those, so the same 2 must
    // not lift the third listing entry.
    s.build();
    // The card is looked up again because the build replaced the entity held in `focused`.
    EXPECT_EQ(s.world.get<ui::UiTransform>(s.one(R::Card, 2))->translation.y, 0.0f);
}

TEST(ShopSignedOut, PassAndDiamondsShowThePanelLooksShowTheGrid) {
    for (const uint8_t tab : {online_ui::TAB_LOOKS, online_ui::TAB_SHOWCASE, online_ui::TAB_PASS,
                              online_ui::TAB_DIAMONDS}) {
        SCOPED_TRACE(static_cast<int>(tab));
        Screen s;
        s.ctx.signed_in = false;
        s.online.shop.tab = tab;
        // The sign-in entry is given on each tab, so the tab alone decides between the panel and
        // the grid.
        s.ctx.listing = {ShopEntry{EntryKind::TabHeader, 0, 0}, ShopEntry{EntryKind::SignIn, 0, 0}};
        s.build();
        // Relies on the order of the tab numbers: looks and showcase come before the pass,
        // diamonds after it.
        const bool panel = tab >= online_ui::TAB_PASS;
        EXPECT_EQ(s.parts(R::SignedOut).size(), panel ? 1u : 0u);
        EXPECT_EQ(s.parts(R::Grid).size(), panel ? 0u : 1u);
        if (panel) {
            // The button's value is the sign-in entry's index in the listing, 1, right after the
            // header.
            EXPECT_EQ(s.words(s.one(R::EntryButton, 1)),
                      (std::vector<std::string>{"Sign in to buy"}));
        }
    }
    // Without the sign-in entry no panel.
    Screen s;
    s.ctx.signed_in = false;
    s.online.shop.tab = online_ui::TAB_PASS;
    // The listing is still empty here, so the panel would have no entry for its button to press.
    s.build();
    EXPECT_TRUE(s.parts(R::SignedOut).empty());
}

}  // namespace
}  // namespace dunavrel_client::shop_screen
