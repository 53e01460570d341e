// The Diamonds and Pass tabs and the shop's dialogs as they spawn: which texts and buttons a
// state draws, the checkout link cut or left out, the gift dialog's page rows, the shortfall's
// buttons and the pending order's armed price.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/src/online/shop_screen/tab_parts.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::shop_screen {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::Entity;
using dunavrel_engine::World;

// Builds with `build` under a fresh root and gives every text spawned, in spawn order.
template <class Build>
std::vector<std::string> texts_of(Build build) {
    World world;
    auto commands = world.commands();
    commands.spawn(ui::Node{}).with_children([&](ChildCommands& c) { build(c); });
    // Commands are deferred, so nothing is in the world for the query until this flush.
    world.flush();
    std::vector<std::pair<uint64_t, std::string>> found;
    world.query<const ui::Text>().each(
        [&](Entity e, const ui::Text& t) { found.emplace_back(e.to_bits(), t.text); });
    // The query promises no spawn order. In a fresh world no entity has been freed and reused, so
    // sorting by the entity's bits restores the order of spawning.
    std::ranges::sort(found);
    std::vector<std::string> out;
    for (auto& [_, text] : found) out.push_back(text);
    return out;
}

// Compares whole texts. A part of a longer text does not count, which is why the debt warning is
// searched for separately.
bool has(const std::vector<std::string>& texts, std::string_view text) {
    return std::ranges::find(texts, text) != texts.end();
}

// Holds the state that the context is made from. The context points at the online state in here,
// so a Tabs has to outlive the contexts taken from it.
struct Tabs {
    online_ui::OnlineUi online;
    std::vector<ShopEntry> listing;
    std::vector<ShopEntry> focus;
    TabCtx ctx() const {
        TabCtx t;
        t.online = &online;
        t.signed_in = true;
        t.listing = listing;
        t.focus_entries = focus;
        t.window_width = 480.0f;
        t.window_height = 300.0f;
        t.content_top = 50.0f;
        t.content_bottom = 260.0f;
        return t;
    }
};

// The focus entries stand for the dialog's rows, so they must list the buttons that the test
// expects. The prompt is a reference into the state, and a new context is taken for each build, so
// changes to the prompt show in the next one.
TEST(CheckoutPromptBuild, TheLinkOnlyWhenTheBrowserDidNotOpenIt) {
    Tabs s;
    s.focus = {
        {EntryKind::OpenLinkAgain, 0, 0}, {EntryKind::CopyLink, 0, 0}, {EntryKind::GiveUp, 0, 0}};
    auto& prompt = s.online.shop.checkout_prompt;
    prompt.state = 0;
    prompt.link = "https://pay.example.test/" + std::string(76, 'x');
    prompt.opened = true;
    auto texts = texts_of([&](ChildCommands& c) { build_checkout_prompt(c, s.ctx()); });
    // The local variable does not hide the namespace of the same name here, because a name before
    // a double colon is looked up among namespaces, types and templates alone.
    EXPECT_FALSE(has(texts, texts::shop_text(Lang::En, texts::ShopText::BrowserDidNotOpen)));
    EXPECT_TRUE(has(texts, "Open the link again"));
    EXPECT_TRUE(has(texts, "Copy the link"));
    EXPECT_TRUE(has(texts, "Give up"));

    prompt.opened = false;
    texts = texts_of([&](ChildCommands& c) { build_checkout_prompt(c, s.ctx()); });
    EXPECT_TRUE(has(texts, prompt.link.substr(0, 63) + "…"));

    // An http link is refused, so the message that the browser did not open stays while the link
    // is left out. The loop looks for the host inside each text, so a shortened link would be
    // found too.
    prompt.link = "http://pay.example.test/open";
    texts = texts_of([&](ChildCommands& c) { build_checkout_prompt(c, s.ctx()); });
    EXPECT_TRUE(has(texts, texts::shop_text(Lang::En, texts::ShopText::BrowserDidNotOpen)));
    for (const std::string& t : texts)
        EXPECT_EQ(t.find("pay.example.test"), std::string::npos) << "a refused link is drawn";
}

TEST(GiftDialogBuild, PageRowsFollowTheFocusedFriend) {
    Tabs s;
    // The last value is the gift's price. With the 45 diamonds set below, the dialog has to report
    // 60 - 45 = 15 missing.
    s.online.shop.gift_dialog = {online_ui::GIFT_CHOOSING, 0, 0, 60};
    api::ShopView view;
    view.diamonds = 45;
    view.gifts_left = 3;
    s.online.shop_view.emplace(view);
    // The friends take rows 0 to 6 and the cancel row is 7. The context is taken after the list is
    // complete, so that it describes all eight rows.
    for (uint64_t id = 1; id <= 7; ++id) s.focus.push_back({EntryKind::GiftTo, 0, id});
    s.focus.push_back({EntryKind::CancelGift, 0, 0});
    TabCtx ctx = s.ctx();
    ctx.focused_row = 3;
    auto texts = texts_of([&](ChildCommands& c) { build_gift_dialog(c, ctx); });
    EXPECT_TRUE(has(texts, "Previous friends"));
    EXPECT_TRUE(has(texts, "More friends"));
    EXPECT_TRUE(has(texts, "15 diamonds short"));
    EXPECT_TRUE(has(texts, "Gifts you can still give this week: 3"));
    // No friend records are set, so a friend button shows a question mark in place of what it
    // would take from them. Counting the marks counts the buttons: focus 3 of 7 shows friends 1 to
    // 5.
    EXPECT_EQ(std::ranges::count(texts, std::string("?")), 5) << "five friend buttons";

    // The cancel row lies past the last friend, so the window rests on the last page. Friends
    // before it remain, and none after.
    ctx.focused_row = 7;  // the cancel row
    texts = texts_of([&](ChildCommands& c) { build_gift_dialog(c, ctx); });
    EXPECT_TRUE(has(texts, "Previous friends"));
    EXPECT_FALSE(has(texts, "More friends"));
    EXPECT_TRUE(has(texts, "Cancel"));
}

// The item costs 250 coins against 180, which needs an exchange of at least 10 diamonds. With 4
// diamonds and no packs there is nothing to choose, so the closing row reads as an
// acknowledgement. With 40 the exchange is offered and the same kind of row reads as a cancel.
TEST(ShortfallDialogBuild, WithoutPacksOnlyGotIt) {
    Tabs s;
    api::ShopView view;
    view.coins = 180;
    view.diamonds = 4;
    s.online.shop_view.emplace(view);
    s.online.shop.shortfall =
        online_ui::TopUpTarget{online_ui::TopUpKind::Item, api::Currency::Coins, 250, 3};
    s.focus = {{EntryKind::CancelShortfall, 0, 0}};
    auto texts = texts_of([&](ChildCommands& c) { build_shortfall_dialog(c, s.ctx()); });
    EXPECT_TRUE(has(texts, "Got it"));
    EXPECT_FALSE(has(texts, "Cancel"));
    EXPECT_TRUE(has(texts, "70 coins short"));

    view.diamonds = 40;
    // The state holds its own copy of the view, so the new balance has to be put in again.
    s.online.shop_view.emplace(view);
    s.focus = {{EntryKind::FinishPurchase, 0, 0}, {EntryKind::CancelShortfall, 0, 0}};
    texts = texts_of([&](ChildCommands& c) { build_shortfall_dialog(c, s.ctx()); });
    EXPECT_TRUE(has(texts, "Exchange"));
    // The finish button is made of separate texts around the amount, so its parts are checked one
    // by one.
    EXPECT_TRUE(has(texts, "10"));
    EXPECT_TRUE(has(texts, "and buy"));
    EXPECT_TRUE(has(texts, "Cancel"));
}

// The three balances give the low balance warning, no warning and the debt warning. Comparing with
// the balance checks both that a warning appears in its case and that it stays away in the others.
TEST(DiamondsTabBuild, WarningsAndTheArmedPack) {
    Tabs s;
    s.listing = {{EntryKind::Exchange, 0, 0}, {EntryKind::RewardedAd, 0, 0}};
    for (int32_t diamonds : {7, 10, -15}) {
        api::ShopView view;
        view.diamonds = diamonds;
        s.online.shop_view.emplace(view);
        const auto texts = texts_of([&](ChildCommands& c) { build_diamonds_tab(c, s.ctx()); });
        EXPECT_EQ(has(texts, "You need at least 10 diamonds to exchange"), diamonds == 7);
        EXPECT_EQ(
            std::ranges::any_of(
                texts, [](const std::string& t) { return t.find("(-15)") != std::string::npos; }),
            diamonds == -15);
        EXPECT_TRUE(has(texts, "Come back tomorrow")) << "no advert information";
    }
}

// Kept out of line: inlined, the optional's copy trips GCC's maybe-uninitialized check.
[[gnu::noinline]] void hold_pass(online_ui::OnlineUi& online, int32_t season, uint8_t level,
                                 uint32_t xp) {
    online.shop.pass.view.emplace();
    online.shop.pass.view->season = season;
    online.shop.pass.view->level = level;
    online.shop.pass.view->xp = xp;
}

// Returns the whole tab's texts in spawn order, so a caller can check that nothing else was drawn
// as well as that something was.
std::vector<std::string> pass_texts(int32_t season, uint8_t level, uint32_t xp) {
    Tabs s;
    hold_pass(s.online, season, level, xp);
    s.listing = {{EntryKind::PaidTrack, 0, 0}};
    return texts_of([&](ChildCommands& c) { build_pass_tab(c, s.ctx()); });
}

// For a season that is too new the complete list is compared: the note is the single text, even
// though the listing still holds the paid track row.
TEST(PassTabBuild, HeaderAloneWithoutAUsablePass) {
    EXPECT_EQ(pass_texts(3, 4, 420), std::vector<std::string>{std::string(
                                         texts::shop_text(Lang::En, texts::ShopText::PassTooNew))});
    const auto texts = pass_texts(2, 50, 50000);
    EXPECT_TRUE(has(texts, "Max level"));
    EXPECT_TRUE(has(texts, "Paid track"));
}

}  // namespace
}  // namespace dunavrel_client::shop_screen
