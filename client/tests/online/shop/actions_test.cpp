// The shop's actions: the two-step purchase, the shortfall dialog and its suggested pack, the
// exchange, the paid track, the gifts, the dialog rows and the grid's presses.
#include <gtest/gtest.h>

#include "client/tests/online/shop/shop_rig.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop {
namespace {

using dunavrel_protocol::COSMETIC_COUNT;
using dunavrel_protocol::COSMETICS;
using online_ui::TopUpKind;
using online_ui::TopUpTarget;
using testing::offer_of;
using testing::ShopRig;
using E = EntryKind;

// The first row for sale in that currency.
uint64_t sold_row(uint32_t currency, size_t skip = 0) {
    // The tests run left to right and skip-- comes last, so skip drops only on a row that matches
    // both the sale flag and the currency. With skip 1 the first match reads 1 and leaves 0, and
    // the second match is the one returned.
    for (uint64_t row = 0; row < COSMETIC_COUNT; ++row)
        if (COSMETICS[row].for_sale != 0 && COSMETICS[row].currency == currency && skip-- == 0)
            return row;
    // A catalogue with too few such rows marks the test as failed but does not stop it: the caller
    // goes on with row 0, whatever its currency.
    ADD_FAILURE() << "no row for sale in currency " << currency;
    return 0;
}

// The fixture puts a signed-in player on the shop screen with an empty shop view. A test then
// fills in balances and offers through view(), presses entries through enter() or act(), and reads
// the outcome from the shop state, the notice or the last request.
struct Shop : ::testing::Test {
    Shop() {
        rig.rig.sign_in_as();
        rig.settings().lang = texts::Language::En;
        rig.rig.open(menu::ScreenKind::ShopScreen);
        // view() dereferences this optional, so it has to hold a value before a test touches a
        // balance or an offer.
        rig.online().shop_view = api::ShopView{};
    }
    api::ShopView& view() { return *rig.online().shop_view; }
    // step changes an entry's amount and activate is the Enter press. The result tells whether the
    // press was taken, which is not the same as a request going out: arming a purchase also
    // returns true.
    bool act(ShopEntry entry, int8_t step = 0, bool activate = true) {
        return shop_menu_action(rig.world(), entry, step, activate);
    }
    bool enter(ShopEntry entry) { return act(entry); }
    // Counts the calls to any address, so a test that opens something first must take the count
    // before its own presses.
    size_t sent() const { return rig.rig.calls->size(); }
    uint64_t focus() { return rig.rig.menu().focus; }
    // Replaces the whole list, so a table-driven test can call it again for each case.
    void packs(std::vector<api::PackView> list) {
        api::PacksView p;
        p.enabled = true;
        p.packs = std::move(list);
        rig.online().diamond_packs = p;
    }
    ShopRig rig;
};

// A confirmation holds for one item at one price. Of the five presses on a and b the first three
// only arm: a at 100, b at 200, and b again once its price is 150. The fourth finds b armed at the
// current 150 and sends.
TEST_F(Shop, EnterArmsAndEnterAgainBuysTheSameThingOnly) {
    const uint64_t a = sold_row(dunavrel_protocol::COINS);
    const uint64_t b = sold_row(dunavrel_protocol::COINS, 1);
    view().coins = 1000;
    view().offers = {offer_of(a, 100), offer_of(b, 200)};
    EXPECT_TRUE(enter({E::Item, 0, a}));
    EXPECT_EQ(sent(), 0u) << "the first Enter only asks";
    EXPECT_TRUE(enter({E::Item, 0, b}));
    EXPECT_EQ(rig.shop().confirm->item, b) << "another item re-arms";
    // Index 1 is b's offer, as the list above puts a first. The armed amount is still 200 at this
    // point.
    view().offers[1].price = 150;
    EXPECT_TRUE(enter({E::Item, 0, b}));
    EXPECT_EQ(sent(), 0u) << "a price change in between re-arms";
    EXPECT_EQ(rig.shop().confirm->amount, 150u);
    EXPECT_TRUE(enter({E::Item, 0, b}));
    ASSERT_EQ(sent(), 1u);
    EXPECT_EQ(rig.last_target(), "/api/shop/buy");
    // The price agreed to travels in the request, so the body must carry the new 150 and not the
    // 200 first shown.
    EXPECT_NE(rig.last_body().find("\"price\":150"), std::string::npos) << rig.last_body();
    EXPECT_FALSE(rig.shop().confirm.has_value());
}

// Covers the two ends of the balance check: 300 coins against a price of 300 pays, while a debt of
// 5 diamonds blocks even a price of 0.
TEST_F(Shop, ABalanceEqualToThePriceBuysAndANegativeOneNeverPays) {
    const uint64_t coin = sold_row(dunavrel_protocol::COINS);
    const uint64_t gem = sold_row(dunavrel_protocol::DIAMONDS);
    view().offers = {offer_of(coin, 300), offer_of(gem, 0)};
    view().coins = 300;
    EXPECT_TRUE(enter({E::Item, 0, coin}));
    EXPECT_TRUE(enter({E::Item, 0, coin}));
    EXPECT_EQ(sent(), 1u) << "balance equal to the price";

    // The purchase above is still unanswered, and an open request turns further presses away.
    // Clearing it by hand lets the next press reach the balance check.
    rig.shop().shop_request.reset();
    view().diamonds = -5;
    // The target is opened by the first press, so a purchase that can't be paid is never armed
    // here; the count stays at the one request sent before.
    EXPECT_TRUE(enter({E::Item, 0, gem}));
    ASSERT_TRUE(rig.shop().shortfall.has_value()) << "even a free diamond item";
    EXPECT_EQ(rig.shop().shortfall->item, gem);
    EXPECT_EQ(sent(), 1u);
}

TEST_F(Shop, ARequestRefusedWhileAnotherIsOutIsNotSentNorHeard) {
    const uint64_t coin = sold_row(dunavrel_protocol::COINS);
    view().coins = 900;
    view().diamonds = 50;
    view().offers = {offer_of(coin, 100)};
    // Any number here means a request is out. No reply to 77 comes in this test, so the shop stays
    // busy for all five entries.
    rig.shop().shop_request = 77;
    for (const ShopEntry e :
         {ShopEntry{E::Item, 0, coin}, ShopEntry{E::Exchange, 0, 0}, ShopEntry{E::UsualLook, 1, 0},
          ShopEntry{E::Pack, 0, 0}, ShopEntry{E::PaidTrack, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(e.kind));
        // The press must return false, unlike a press that merely arms or opens a dialog and
        // returns true.
        EXPECT_FALSE(enter(e)) << "no sound";
    }
    EXPECT_EQ(sent(), 0u);
    // A busy shop does not arm either; otherwise one press after the reply would already buy.
    EXPECT_FALSE(rig.shop().confirm.has_value());
}

// The limit is tried on both sides: 499 opens the shortfall dialog on the first press, and 500
// goes through the usual arm and send.
TEST_F(Shop, ThePaidTrackNeedsFiveHundredDiamondsThenTwoPresses) {
    api::PassView pass;
    rig.shop().pass.view = pass;
    view().diamonds = 499;
    EXPECT_TRUE(enter({E::PaidTrack, 0, 0}));
    ASSERT_TRUE(rig.shop().shortfall.has_value());
    EXPECT_EQ(rig.shop().shortfall->kind, TopUpKind::PaidTrack);
    // Closes the dialog by hand, so the presses below start again from the listing with the new
    // balance.
    rig.shop().shortfall.reset();

    view().diamonds = 500;
    EXPECT_TRUE(enter({E::PaidTrack, 0, 0}));
    // The paid track keeps its confirmation in the pass state, apart from the shop's own confirm
    // used for items.
    EXPECT_TRUE(rig.shop().pass.confirm.has_value());
    EXPECT_EQ(sent(), 0u);
    EXPECT_TRUE(enter({E::PaidTrack, 0, 0}));
    EXPECT_EQ(rig.last_target(), "/api/pass/buy");
}

// One diamond gives ten coins and the result is rounded up, then raised to the minimum of 10. So 1
// coin short needs 10 diamonds, 100 need exactly 10, 101 need 11, and 1000 need 100.
TEST(ShopNumbers, AnExchangeCoversACoinShortfallWithAtLeastTenDiamonds) {
    struct Case {
        uint64_t coins_short;
        uint32_t diamonds;
    };
    for (const Case c : {Case{1, 10}, Case{100, 10}, Case{101, 11}, Case{1000, 100}}) {
        EXPECT_EQ(exchange_needed(c.coins_short), c.diamonds) << c.coins_short;
    }
}

// Amounts go in tens up to the largest ten the balance holds: with 37 diamonds the choices are 10,
// 20 and 30. Stepping past either end wraps round to the other.
TEST_F(Shop, TheExchangeAmountCyclesWithinTheBalance) {
    view().diamonds = 37;
    // Starts from a stored 0, which reads as 10, then notes the amount after each of three steps.
    // The first element is therefore the amount before any step.
    const auto walk = [&](int8_t step) {
        rig.shop().exchange_amount = 0;
        std::vector<uint32_t> seen{exchange_amount_of(rig.online())};
        for (int i = 0; i < 3; ++i) {
            // With activate false the press changes the amount without arming the exchange.
            EXPECT_TRUE(act({E::Exchange, 0, 0}, step, false));
            seen.push_back(exchange_amount_of(rig.online()));
        }
        return seen;
    };
    EXPECT_EQ(walk(1), (std::vector<uint32_t>{10, 20, 30, 10}));
    // Back to the unset amount, which reads as 10, so one step down wraps to 30. The three steps
    // after it give 20, 10 and 30.
    rig.shop().exchange_amount = 0;
    EXPECT_TRUE(act({E::Exchange, 0, 0}, -1, false));
    EXPECT_EQ(exchange_amount_of(rig.online()), 30u);
    EXPECT_TRUE(act({E::Exchange, 0, 0}, -1, false));
    EXPECT_TRUE(act({E::Exchange, 0, 0}, -1, false));
    EXPECT_TRUE(act({E::Exchange, 0, 0}, -1, false));
    EXPECT_EQ(exchange_amount_of(rig.online()), 30u) << "30, 20, 10, then 30 again";

    // Nine diamonds are under the smallest exchange, so there is no amount to choose. The step is
    // still taken as handled, but the stored amount stays 0 and Enter answers with a notice
    // instead of arming.
    view().diamonds = 9;
    rig.shop().exchange_amount = 0;
    EXPECT_TRUE(act({E::Exchange, 0, 0}, 1, false));
    EXPECT_EQ(rig.shop().exchange_amount, 0u) << "nothing to step";
    EXPECT_TRUE(enter({E::Exchange, 0, 0}));
    EXPECT_EQ(rig.notice(), "You need at least 10 diamonds to exchange");
    EXPECT_EQ(sent(), 0u);

    view().diamonds = 37;
    // A chosen 20 must survive both presses and reach the body, though 30 would also fit the
    // balance of 37.
    rig.shop().exchange_amount = 20;
    EXPECT_TRUE(enter({E::Exchange, 0, 0}));
    EXPECT_EQ(sent(), 0u) << "armed";
    EXPECT_TRUE(enter({E::Exchange, 0, 0}));
    EXPECT_EQ(rig.last_target(), "/api/shop/exchange");
    EXPECT_NE(rig.last_body().find("\"diamonds\":20"), std::string::npos) << rig.last_body();
}

TEST_F(Shop, ANegativeBalanceExchangesNothing) {
    view().diamonds = -12;
    EXPECT_TRUE(enter({E::Exchange, 0, 0}));
    // Only the first 35 characters are compared, which is the length of the expected text up to
    // the space after the colon. The advice that follows may change without failing this check.
    EXPECT_EQ(rig.notice().substr(0, 35), "Diamond balance is negative (-12): ");
    EXPECT_EQ(sent(), 0u);
}

// The dialog opens with the focus already on the suggested pack, so the pack index and the focused
// row are checked together.
TEST_F(Shop, TheShortfallFocusesTheCheapestCoveringPack) {
    const api::PackView p{"p", 0, 0, "brl", 0, false};
    struct Case {
        std::vector<api::PackView> packs;
        uint64_t focus;
        const char* why;
    };
    // Takes the bonus before the price, while PackView itself lists diamonds, price, currency and
    // then bonus. Mixing the two orders would compile, as all three are numbers.
    auto pack = [&](uint32_t diamonds, uint32_t bonus, uint32_t cents) {
        api::PackView v = p;
        v.diamonds = diamonds;
        v.bonus = bonus;
        v.amount = cents;
        return v;
    };
    // All cases are short by 80. In the first, 50 is cheapest but too small, so 90 at 300 beats 80
    // at 500. In the second, 60 with 20 bonus covers exactly 80 for the same 300 as its rival. In
    // the last, neither 10 nor 20 is enough, and the suggestion falls back to the first pack.
    const Case cases[] = {
        {{pack(50, 0, 100), pack(80, 0, 500), pack(90, 0, 300)}, 2, "the cheapest that covers"},
        {{pack(60, 20, 300), pack(80, 0, 300)}, 0, "with its bonus; fewer diamonds on equal price"},
        {{pack(80, 0, 300), pack(80, 0, 300)}, 0, "a full tie takes the earlier"},
        {{pack(10, 0, 100), pack(20, 0, 200)}, 0, "none covers"},
    };
    const uint64_t gem = sold_row(dunavrel_protocol::DIAMONDS);
    view().offers = {offer_of(gem, 100)};
    view().diamonds = 20;  // 80 missing
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        packs(c.packs);
        // Both are cleared so that each press opens the dialog anew with the case's own packs,
        // rather than acting on what the case before left behind.
        rig.shop().shortfall.reset();
        rig.shop().confirm.reset();
        EXPECT_TRUE(enter({E::Item, 0, gem}));
        EXPECT_EQ(suggested_pack_index(rig.online()), c.focus);
        // The dialog lists the packs first, so a pack's index is also its row number.
        EXPECT_EQ(focus(), c.focus);
    }
}

// The same dialog is read under changing balances and pack lists. shop_focus_entries gives no rows
// at all while no dialog is open, which the helper turns into an empty list.
TEST_F(Shop, TheShortfallDialogOffersWhatTheBalanceAllows) {
    const uint64_t coin = sold_row(dunavrel_protocol::COINS);
    const auto kinds = [&] {
        std::vector<E> out;
        if (auto rows = shop_focus_entries(rig.online()))
            for (const menu::MenuRow& r : *rows) out.push_back(entry_of_row(r).kind);
        return out;
    };
    EXPECT_EQ(kinds(), std::vector<E>{}) << "no dialog, the listing";
    view().coins = 0;
    view().diamonds = 100;
    // The dialog is set directly, with 1000 as the missing amount, so only the rows depend on the
    // balance changed below.
    rig.shop().shortfall = TopUpTarget{TopUpKind::Item, api::Currency::Coins, 1000, coin};
    EXPECT_EQ(kinds(), (std::vector<E>{E::FinishPurchase, E::CancelShortfall}))
        << "100 diamonds exchange for the 1000 coins";
    // At ten coins a diamond, 99 gives 990 and falls short of 1000, so the row that finishes the
    // purchase goes away.
    view().diamonds = 99;
    EXPECT_EQ(kinds(), std::vector<E>{E::CancelShortfall}) << "no pack list";
    packs({api::PackView{"a", 100, 100, "brl", 0, false},
           api::PackView{"b", 500, 400, "brl", 0, false}});
    EXPECT_EQ(kinds(), (std::vector<E>{E::DialogPack, E::DialogPack, E::CancelShortfall}));

    // The shortfall is still set, yet the rows are now the gift dialog's: with both open, the gift
    // dialog comes first.
    rig.shop().gift_dialog.state = online_ui::GIFT_CHOOSING;
    // Eva's last field is false, where the friends who can be given something in the gift test
    // have true. She gets no row, and cancelling is all that is left.
    rig.online().social.friends = api::FriendsView{{api::Friend{5, "Eva", {}, false}}, {}, {}};
    EXPECT_EQ(kinds(), std::vector<E>{E::CancelGift}) << "nobody may receive";
}

TEST_F(Shop, TheExchangeThenFinishesThePurchaseFromTheDialog) {
    const uint64_t coin = sold_row(dunavrel_protocol::COINS);
    view().coins = 0;
    view().diamonds = 100;
    view().offers = {offer_of(coin, 1000)};
    // A focus away from 0 and from the dialog's own rows, so that saving and restoring it can be
    // told apart from a reset.
    rig.rig.menu().focus = 7;
    EXPECT_TRUE(enter({E::Item, 0, coin}));
    ASSERT_TRUE(rig.shop().shortfall.has_value());
    EXPECT_EQ(rig.shop().saved_focus, 7u);
    // One press is enough here: it exchanges 100 diamonds for the missing 1000 coins without
    // arming first, and closes the dialog.
    EXPECT_TRUE(enter({E::FinishPurchase, 0, 0}));
    EXPECT_FALSE(rig.shop().shortfall.has_value());
    EXPECT_EQ(focus(), 7u) << "the focus comes back";
    EXPECT_NE(rig.last_body().find("\"diamonds\":100"), std::string::npos) << rig.last_body();
    // The coins arrive only with the reply, so the item is kept here for the purchase that follows
    // the exchange.
    ASSERT_TRUE(rig.shop().after_exchange.has_value());
    EXPECT_EQ(rig.shop().after_exchange->item, coin);
}

// The second press on the armed friend is where the balance is checked. At 30 diamonds for a price
// of 40 it gives a notice, leaves the dialog open and sends nothing; at 40 the gift goes out.
TEST_F(Shop, GiftsArmOneFriendAndSendOnItsSecondPress) {
    const uint64_t gem = sold_row(dunavrel_protocol::DIAMONDS);
    view().offers = {offer_of(gem, 40)};
    view().diamonds = 30;
    view().gifts_left = 3;
    rig.online().social.friends = api::FriendsView{
        {api::Friend{1, "Ana", {}, true}, api::Friend{2, "Bia", {}, true}}, {}, {}};
    open_gift_dialog(rig.world(), gem);
    ASSERT_EQ(rig.shop().gift_dialog.state, online_ui::GIFT_CHOOSING);
    const size_t before = sent();  // the friend list asked for
    EXPECT_TRUE(enter({E::GiftTo, 0, 1}));
    EXPECT_EQ(rig.shop().gift_dialog.friend_id, 1u);
    // The third field of a GiftTo entry is the friend's id, not a position in the list. Pressing
    // another friend moves the arming instead of sending to either of them.
    EXPECT_TRUE(enter({E::GiftTo, 0, 2}));
    EXPECT_EQ(rig.shop().gift_dialog.friend_id, 2u) << "B arms B";
    // Only the armed friend's row turns into a question; the other keeps the plain name.
    EXPECT_EQ(shop_entry_texts({E::GiftTo, 0, 2}, texts::Language::En, rig.online()).label,
              "Give to Bia?");
    EXPECT_EQ(shop_entry_texts({E::GiftTo, 0, 1}, texts::Language::En, rig.online()).label, "Ana");
    EXPECT_TRUE(enter({E::GiftTo, 0, 2}));
    EXPECT_EQ(rig.notice(), "10 diamonds short");
    EXPECT_EQ(rig.shop().gift_dialog.state, online_ui::GIFT_CHOOSING);
    EXPECT_EQ(sent(), before);

    view().diamonds = 40;
    EXPECT_TRUE(enter({E::GiftTo, 0, 2}));
    EXPECT_TRUE(enter({E::GiftTo, 0, 2}));
    EXPECT_EQ(rig.last_target(), "/api/shop/gift");
    // The item goes out under its catalogue id, although the entry and the dialog use its row
    // number. The friend and the price are sent too.
    for (const std::string& part : {"\"skin\":\"" + std::string(COSMETICS[gem].id) + "\"",
                                    std::string("\"to\":2"), std::string("\"price\":40")})
        EXPECT_NE(rig.last_body().find(part), std::string::npos) << rig.last_body();
}

TEST_F(Shop, TheWeeklyLimitOrNoGiftCountOpensNoDialog) {
    const uint64_t gem = sold_row(dunavrel_protocol::DIAMONDS);
    view().offers = {offer_of(gem, 40)};
    // Zero gifts left and an unknown number both keep the dialog shut, but only the zero is
    // explained to the player.
    view().gifts_left = 0;
    open_gift_dialog(rig.world(), gem);
    EXPECT_EQ(rig.shop().gift_dialog.state, online_ui::GIFT_CLOSED);
    EXPECT_EQ(rig.notice(), "You already gave this week's 5 gifts");
    // Without this the notice of the first attempt would still be there, and the silence of the
    // second could not be seen.
    rig.shop().notice.reset();
    view().gifts_left.reset();
    open_gift_dialog(rig.world(), gem);
    EXPECT_EQ(rig.shop().gift_dialog.state, online_ui::GIFT_CLOSED);
    EXPECT_EQ(rig.notice(), "(none)");
    // The way in from the focused item must respect the unknown count as well.
    gift_focused_item(rig.world(), gem, true);
    EXPECT_EQ(rig.shop().gift_dialog.state, online_ui::GIFT_CLOSED);
}

TEST_F(Shop, ASecondPressOnAGridButtonActsAndOneOnAnotherOnlyMovesTheFocus) {
    const uint64_t coin = sold_row(dunavrel_protocol::COINS);
    view().coins = 500;
    view().offers = {offer_of(coin, 100)};
    rig.rig.menu().focus = 2;
    // The last argument is the row clicked. Focus stands on 2, so a click on 5 moves it there and
    // leaves the item unarmed.
    shop_entry_click(rig.world(), {E::Item, 0, coin}, 5);
    EXPECT_EQ(focus(), 5u);
    EXPECT_FALSE(rig.shop().confirm.has_value()) << "only the focus moved";
    // Now the click counts as Enter, which for an item still means arming first: a third press
    // would be needed to buy.
    shop_entry_click(rig.world(), {E::Item, 0, coin}, 5);
    ASSERT_TRUE(rig.shop().confirm.has_value()) << "the focused button acts";
    EXPECT_EQ(rig.shop().confirm->item, coin);
}

TEST_F(Shop, LeavingTheShopDropsACheckoutStillAskedFor) {
    packs({api::PackView{"p1", 100, 990, "brl", 0, false}});
    // A pack has no arming step; the first press already asks for the checkout and notes which
    // pack was ordered.
    EXPECT_TRUE(enter({E::Pack, 0, 0}));
    ASSERT_EQ(rig.shop().ordering_pack, std::string("p1"));
    // Kept before leaving, because the late reply below has to carry the number of the request it
    // answers.
    const uint64_t number = *rig.shop().shop_request;
    rig.shop().gift_dialog.state = online_ui::GIFT_CHOOSING;
    // Leaving closes the gift dialog and forgets the open request, so a reply with the old number
    // no longer matches anything.
    menu::reset_shop_on_leaving(rig.shop());
    EXPECT_EQ(rig.shop().gift_dialog.state, online_ui::GIFT_CLOSED);
    rig.reply(api::ApiRequest::StartCheckout{"p1"},
              api::ApiResult{api::ApiResult::CheckoutReply{{"o1", "https://x/o1"}}}, number);
    EXPECT_FALSE(rig.shop().pending_order.has_value()) << "the reply finds nothing to act on";
}

}  // namespace
}  // namespace dunavrel_client::shop
