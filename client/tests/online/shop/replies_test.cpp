// The replies of the shop's requests and of the season pass, and the worn looks they store.
#include <gtest/gtest.h>

#include "client/src/online/season_pass/season_pass.hpp"
#include "client/tests/online/shop/shop_rig.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop {
namespace {

using dunavrel_protocol::COSMETICS;
using R = api::ApiRequest;
using testing::refused;
using testing::shop_reply;
using testing::ShopRig;

// Fixes the language to English, since the notices are compared word for word. Each test gets its
// own signed-in rig.
struct SignedIn : ::testing::Test {
    SignedIn() {
        rig.rig.sign_in_as();
        rig.settings().lang = texts::Language::En;
    }
    // Sends an action so that a reply is waited for, and gives its number.
    uint64_t waiting(const R& request) {
        // The shop accepts a reply to an action only under the number kept in shop_request, so a
        // test that skipped this step would have its reply dropped.
        rig.shop().shop_request = shop_api_request(rig.world(), request);
        return *rig.shop().shop_request;
    }
    ShopRig rig;
};

// The reply to a purchase sends the equip request by itself, and that request takes over
// shop_request. A repeated purchase reply then no longer matches, which is why the item is worn
// once and not twice.
TEST_F(SignedIn, ABoughtItemIsAnnouncedThenWornOnce) {
    const std::string id(COSMETICS[0].id);
    const R buy = R::BuyItem{id, 120, api::Currency::Coins};
    const uint64_t number = waiting(buy);
    api::ShopView view;
    view.owned = {id};
    rig.reply(buy, shop_reply(view), number);
    const std::string name = cosmetic_name(texts::Language::En, id);
    EXPECT_EQ(rig.notice(), name + " is yours!");
    EXPECT_EQ(rig.last_target(), "/api/shop/equip");
    ASSERT_TRUE(rig.shop().shop_request.has_value());
    // Saved before the repeated reply, so that both the check and the later answer refer to the
    // same request.
    const uint64_t equip_number = *rig.shop().shop_request;
    EXPECT_NE(equip_number, number);
    rig.reply(buy, shop_reply(view), number);
    EXPECT_EQ(rig.shop().shop_request, equip_number) << "the second buy reply is dropped";
    EXPECT_EQ(rig.notice(), name + " is yours!");
    // The settings take the worn look from the view in the reply, so the view has to name it.
    view.equipped = id;
    rig.reply(R::EquipItem{id, api::ItemKind::Skin, std::nullopt}, shop_reply(view), equip_number);
    EXPECT_EQ(rig.notice(), "Now wearing: " + name);
    EXPECT_EQ(rig.settings().looks.skin, id) << "the worn look reaches the settings";
}

// With no item the text depends on the kind taken off. A race in the request comes before that:
// the last case is also a Skin without an item, yet it names the goblin and not the usual miner.
TEST_F(SignedIn, EquipRepliesNameWhatIsWorn) {
    struct Case {
        std::optional<std::string> item;
        api::ItemKind kind;
        std::optional<api::Race> race;
        std::string notice;
    };
    const Case cases[] = {
        {std::nullopt, api::ItemKind::Frame, std::nullopt, "Card without a frame"},
        {std::nullopt, api::ItemKind::Skin, std::nullopt, "Back to the usual miner"},
        {std::nullopt, api::ItemKind::Tombstone, std::nullopt, "No tombstone in the arena"},
        {std::nullopt, api::ItemKind::Skin, api::Race::Goblin, "Now wearing: Goblin"},
    };
    for (const Case& c : cases) {
        const R equip = R::EquipItem{c.item, c.kind, c.race};
        rig.reply(equip, shop_reply({}), waiting(equip));
        EXPECT_EQ(rig.notice(), c.notice);
    }
}

// A purchase short of coins leaves its target in after_exchange. The exchange reply takes it out
// and sends the purchase, so it can't run a second time on a later exchange. The target's last
// number, 3, is the catalogue row.
TEST_F(SignedIn, AnExchangeFinishesThePurchaseThatWaitedForIt) {
    rig.shop().after_exchange =
        online_ui::TopUpTarget{online_ui::TopUpKind::Item, api::Currency::Coins, 300, 3};
    const R exchange = R::ExchangeDiamonds{30};
    api::ShopView view;
    view.diamonds = 57;
    // Set above the 57 diamonds the reply leaves, so that it has to be lowered. The result is a
    // whole ten: 57 rounds down to 50.
    rig.shop().exchange_amount = 80;
    rig.reply(exchange, shop_reply(view), waiting(exchange));
    // The 30 comes from the request, as the view holds only the balance afterwards; at ten coins a
    // diamond that is 300.
    EXPECT_EQ(rig.notice(), "Done: 30 diamonds became 300 coins");
    EXPECT_EQ(rig.shop().exchange_amount, 50u) << "no more than the diamonds held";
    EXPECT_FALSE(rig.shop().after_exchange.has_value());
    EXPECT_EQ(rig.last_target(), "/api/shop/buy");
    EXPECT_NE(rig.last_body().find(COSMETICS[3].id), std::string::npos);
    // Under 10 diamonds the amount stays.
    view.diamonds = 7;
    // The awaited number is set inside the argument, so the view reply is accepted without a
    // request having been sent. Rounding 7 down would give 0, and an amount of nothing isn't
    // offered, so the 50 is kept.
    rig.reply(R::GetShop{}, shop_reply(view), rig.shop().shop_view_request = 99);
    EXPECT_EQ(rig.shop().exchange_amount, 50u);
}

// The settings only ever gain races here, while the account takes the reply's list as it stands.
// The second reply names only the goblin: the settings keep the dwarf beside it, and the account
// does not.
TEST_F(SignedIn, UnlockedRacesAreAddedOnceAndNeverTheMiner) {
    rig.settings().unlocked_races = {api::Race::Anao};
    api::ShopView view;
    // Holds each case to be skipped: the miner, a race already known, and the same race twice in
    // one reply.
    view.races_unlocked = {api::Race::Humano, api::Race::Anao, api::Race::Anao};
    rig.reply(R::GetShop{}, shop_reply(view), rig.shop().shop_view_request = 5);
    EXPECT_EQ(rig.settings().unlocked_races, std::vector<api::Race>{api::Race::Anao});
    view.races_unlocked = {api::Race::Goblin};
    rig.reply(R::GetShop{}, shop_reply(view), rig.shop().shop_view_request = 6);
    EXPECT_EQ(rig.settings().unlocked_races,
              (std::vector<api::Race>{api::Race::Anao, api::Race::Goblin}));
    EXPECT_EQ(rig.online().account->races_unlocked, view.races_unlocked);
}

// Friend 77 is in no list here, so the name falls back to a question mark and the notice is still
// shown. The reply also closes the dialog that asked for the gift.
TEST_F(SignedIn, AGiftNamesTheFriendOrAQuestionMark) {
    rig.shop().gift_dialog.state = online_ui::GIFT_CONFIRMING;
    const std::string id(COSMETICS[60].id);
    const R gift = R::GiftItem{id, 77, 40};
    rig.reply(gift, shop_reply({}), waiting(gift));
    EXPECT_EQ(rig.notice(), "Gift sent to ?: " + cosmetic_name(texts::Language::En, id));
    EXPECT_EQ(rig.shop().gift_dialog.state, online_ui::GIFT_CLOSED);
}

// A failed view load is told only to a player who is on the shop screen. A refused purchase or
// equip is told anywhere, and the view is asked for again because the refusal shows that the one
// held is out of date.
TEST_F(SignedIn, FailuresShowTheirTextAndReloadTheView) {
    struct Case {
        R request;
        api::ApiFailure failure;
        bool on_shop;
        std::string notice;
        bool reloads;
    };
    const Case cases[] = {
        {R::GetShop{}, api::ApiFailure{api::ApiFailure::Transport{}}, true,
         "Offline: the shop opens when the server answers", false},
        {R::GetShop{}, api::ApiFailure{api::ApiFailure::Transport{}}, false, "(none)", false},
        {R::BuyItem{"x", 1, api::Currency::Coins}, refused(api::ApiErrorCode::SkinUnavailable),
         false, "That look is no longer in the shop", true},
        {R::EquipItem{"x", api::ItemKind::Skin, std::nullopt},
         refused(api::ApiErrorCode::SkinNotOwned), false, "You don't own that look yet", true},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so that no notice or request is left over from the one before.
        ShopRig fresh;
        fresh.rig.sign_in_as();
        fresh.settings().lang = texts::Language::En;
        if (c.on_shop) fresh.rig.open(menu::ScreenKind::ShopScreen);
        // Opens a dialog first, to show that every one of these failures closes it.
        fresh.shop().confirm = online_ui::ShopDialog{};
        uint64_t number = 0;
        // The view's request keeps its number in a field of its own, apart from the one for
        // actions, so the number awaited depends on the kind of request.
        if (c.request.kind() == api::ApiKind::GetShop) {
            request_shop(fresh.world());
            number = fresh.shop().shop_view_request;
        } else {
            number = *(fresh.shop().shop_request = shop_api_request(fresh.world(), c.request));
        }
        // Counted after the request under test has gone out, so any growth is the reload.
        const size_t calls = fresh.rig.calls->size();
        fresh.fail(c.request, c.failure, number);
        EXPECT_EQ(fresh.notice(), c.notice);
        EXPECT_FALSE(fresh.shop().confirm.has_value());
        EXPECT_EQ(fresh.rig.calls->size() > calls, c.reloads) << c.notice;
    }
}

// The refusal doesn't remove the packs but puts a closed, empty store in their place. The shop can
// then tell a store that is shut from one that hasn't answered yet.
TEST_F(SignedIn, APacksRefusalClosesTheStore) {
    request_diamond_packs(rig.world());
    api::PacksView packs;
    packs.enabled = true;
    packs.packs.resize(2);
    rig.reply(R::GetDiamondPacks{}, api::ApiResult{api::ApiResult::PacksReply{packs}},
              rig.shop().packs_request);
    ASSERT_EQ(rig.online().diamond_packs->packs.size(), 2u);
    // A second request is needed, as the first one's number has already been answered.
    request_diamond_packs(rig.world());
    rig.fail(R::GetDiamondPacks{}, refused(api::ApiErrorCode::PayBlocked),
             rig.shop().packs_request);
    ASSERT_TRUE(rig.online().diamond_packs.has_value());
    EXPECT_FALSE(rig.online().diamond_packs->enabled);
    EXPECT_TRUE(rig.online().diamond_packs->packs.empty());
    // A checkout answered after the shop was left is dropped.
    const R checkout = R::StartCheckout{"p1"};
    // The rig never opened the shop screen, so the reply matches its number and is dropped all the
    // same: no order is left pending for a later visit.
    rig.reply(checkout,
              api::ApiResult{api::ApiResult::CheckoutReply{{"o1", "https://pay.test/o1"}}},
              waiting(checkout));
    EXPECT_FALSE(rig.shop().pending_order.has_value());
}

// Works from the tick at which the settings were last marked as changed, since the values alone
// can't show a needless write.
TEST_F(SignedIn, StoringTheWornLooksMarksTheSettingsOnlyWhenTheyDiffer) {
    dunavrel_protocol::Looks looks;
    looks.emotes = {"emote_oi", "emote_gg"};
    store_worn_looks(rig.world(), looks);
    // Runs a frame between the two calls, so that a second write would carry a newer tick than the
    // first.
    rig.rig.app.update();
    const auto changed = [&] { return rig.world().resource_ticks<settings::Settings>()->changed; };
    const auto before = changed();
    store_worn_looks(rig.world(), looks);
    EXPECT_EQ(changed(), before) << "equal looks leave the settings alone";
    // The same two taunts in another order count as a difference, so the comparison must not treat
    // them as a set.
    looks.emotes = {"emote_gg", "emote_oi"};
    store_worn_looks(rig.world(), looks);
    EXPECT_EQ(rig.settings().looks.emotes, looks.emotes) << "another taunt order is stored";
}

// A race and a look exclude each other: choosing the race clears the look. Settings change at
// once, without waiting for the reply to the equip request.
TEST_F(SignedIn, ChoosingARaceWearsItAndMarksTheSettings) {
    rig.world().insert_resource(common::NoSave{});  // no settings.json written here
    rig.settings().looks.skin = "caramelo";
    // Takes the setup's own change of the look into an earlier frame, so the tick read next is
    // older than the one the choice leaves.
    rig.rig.app.update();
    const auto before = rig.world().resource_ticks<settings::Settings>()->changed;
    wear_race(rig.world(), api::Race::Goblin);
    EXPECT_FALSE(rig.settings().looks.skin.has_value());
    EXPECT_EQ(rig.settings().looks.race, api::Race::Goblin);
    EXPECT_NE(rig.world().resource_ticks<settings::Settings>()->changed, before);
    EXPECT_EQ(rig.last_target(), "/api/shop/equip");
    EXPECT_NE(rig.last_body().find("goblin"), std::string::npos);
}

// Season and level are those of the pass in the reply; together they decide which rewards the
// notice can list.
struct PassCase {
    int32_t season;
    uint8_t level;
    std::string notice;
};

// Rewards are listed only for season 2, the one whose track the client knows, and only for levels
// already reached. With another season, or at level 0, just the first sentence is left.
TEST_F(SignedIn, BuyingThePaidTrackTellsWhatItGave) {
    const PassCase cases[] = {
        {2, 9,
         "Paid track unlocked! Received: 750 coins, 25 diamonds and " +
             cosmetic_label(texts::Language::En, "escafandro")},
        {3, 9, "Paid track unlocked!"},
        {2, 0, "Paid track unlocked!"},
    };
    for (const PassCase& c : cases) {
        // The purchase is marked as out by hand, so the reply is accepted without going through
        // the checks of buy_pass. The three cases can thus share one rig.
        rig.shop().pass.buying = shop_api_request(rig.world(), R::BuyPass{});
        rig.shop().pass.confirm = online_ui::PassConfirm::Buy;
        api::PassView view;
        view.season = c.season;
        view.level = c.level;
        view.coins = 900;
        rig.reply(R::BuyPass{}, api::ApiResult{api::ApiResult::PassReply{view}},
                  *rig.shop().pass.buying);
        EXPECT_EQ(rig.notice(), c.notice);
        EXPECT_FALSE(rig.shop().pass.confirm.has_value());
        // The pass reply carries the coins, which go straight to the account; the shop is asked
        // again for the rest.
        EXPECT_EQ(rig.online().account->coins, 900u);
        EXPECT_EQ(rig.last_target(), "/api/shop") << "the balances follow";
    }
    EXPECT_EQ(cosmetic_label(texts::Language::En, "escafandro"),
              cosmetic_name(texts::Language::En, "escafandro"))
        << "a look has no kind word";
}

// A refusal with this code is an answer, not an error: the pass counts as fetched and no notice is
// raised. Contrast a server error, which sets the failed flag.
TEST_F(SignedIn, NoPassThisSeasonDropsTheHeldPass) {
    season_pass::refresh_pass(rig.world());
    // Put in after the request, to show that the refusal removes a pass already held.
    rig.shop().pass.view = api::PassView{};
    rig.fail(R::GetPass{}, refused(api::ApiErrorCode::PassUnavailable), rig.shop().pass.req);
    EXPECT_FALSE(rig.shop().pass.view.has_value());
    EXPECT_TRUE(rig.shop().pass.unavailable);
    EXPECT_TRUE(rig.shop().pass.fetched.has_value());
    EXPECT_EQ(rig.notice(), "(none)");
}

TEST(ShopTexts, KindWordsAndListsFollowTheLanguage) {
    // Ends up as the last dynamite of the catalogue; which one it is doesn't matter, as the names
    // are looked up and not written out.
    std::string some_dynamite;
    for (const auto& def : COSMETICS)
        if (def.kind == dunavrel_protocol::DYNAMITE) some_dynamite = std::string(def.id);
    const std::string en = cosmetic_name(texts::Language::En, some_dynamite);
    const std::string pt = cosmetic_name(texts::Language::Pt, some_dynamite);
    // The kind word follows the name in English and comes before it in Portuguese. An id the
    // catalogue doesn't have gives a question mark in place of a label.
    EXPECT_EQ(cosmetic_label(texts::Language::En, some_dynamite), en + " dynamite");
    EXPECT_EQ(cosmetic_label(texts::Language::Pt, some_dynamite), "dinamite " + pt);
    EXPECT_EQ(cosmetic_label(texts::Language::Es, "nada"), "?");
    // No diamonds and no items: both parts drop out of the sentence together with their commas and
    // the "and".
    const std::vector<std::string> none;
    EXPECT_EQ(paid_track_text(texts::Language::Pt, 750, 0, none),
              "Trilha paga liberada! Recebido: 750 moedas");
    struct Day {
        int64_t seconds;
        texts::Language lang;
        const char* text;
    };
    // English puts the month first, the other two the day. Days are counted in UTC and rounded
    // down, so -1 falls on 31 December and not on day 0; 86,399 is the last second of 1 January
    // and 86,400 the first of the next day.
    for (const Day d :
         {Day{1'700'000'000, texts::Language::Pt, "14/11"},
          Day{1'700'000'000, texts::Language::En, "11/14"},
          Day{1'700'000'000, texts::Language::Es, "14/11"}, Day{-1, texts::Language::Pt, "31/12"},
          Day{0, texts::Language::En, "01/01"}, Day{86'399, texts::Language::Pt, "01/01"},
          Day{86'400, texts::Language::Pt, "02/01"}})
        EXPECT_EQ(texts::format_day_month(d.lang, d.seconds), d.text) << d.seconds;
    // Month first again: 86,400 is 2 January, not 1 February.
    EXPECT_EQ(look_prices_change_text(texts::Language::En, 86'400), "Look prices change on 01/02");
    // The flag chooses diamonds, which are named in the question. A price in coins is given as a
    // bare number.
    EXPECT_EQ(buy_confirm_text(texts::Language::Es, 500, true), "¿Comprar por 500 diamantes?");
    EXPECT_EQ(buy_confirm_text(texts::Language::En, 80, false), "Buy for 80?");
}

}  // namespace
}  // namespace dunavrel_client::shop
