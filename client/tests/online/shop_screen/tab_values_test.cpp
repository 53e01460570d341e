// What the Diamonds and Pass tabs and the shop's dialogs work out of the shop's records: the
// exchange and advert rows, the pack badges and piles, the balance warning, the pass header and
// rows, the pass hint, the shortfall's mode, the checkout link and the gift window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/online/shop_screen/tab_values.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::shop_screen {
namespace {

using online_ui::OnlineUi;

// Gives a state whose shop view has arrived with this balance. A default OnlineUi has no shop view
// at all, and the tests treat that as a case of its own, apart from a balance of 0.
OnlineUi with_diamonds(int32_t diamonds, uint32_t coins = 0) {
    OnlineUi online;
    online.shop_view.emplace();
    online.shop_view->diamonds = diamonds;
    online.shop_view->coins = coins;
    return online;
}

// The key is built from the price, so pack(999, 220) gets the key "p999". The pending order test
// finds its pack by that key, so packs in one list need different prices to be told apart.
api::PackView pack(uint32_t price, uint32_t diamonds, uint32_t bonus = 0, bool once = false,
                   std::string currency = "brl") {
    api::PackView p;
    p.key = "p" + std::to_string(price);
    p.amount = price;
    p.diamonds = diamonds;
    p.bonus = bonus;
    p.once = once;
    p.currency = std::move(currency);
    return p;
}

// The chosen amount is cut to the balance, rounded down to a multiple of ten and kept at 10 or
// more. With 57 diamonds and 70 chosen, 70 is cut to 57 and then rounded to 50. A balance of 9, a
// debt of -15 and a missing balance still show 10, but the row is not available.
TEST(ExchangeRow, AmountStaysAMultipleOfTenWithinTheBalance) {
    struct Case {
        std::optional<int32_t> diamonds;
        uint32_t chosen;
        uint32_t amount;
        bool available;
    };
    const Case cases[] = {
        {std::nullopt, 50, 10, false},
        {9, 0, 10, false},
        {10, 0, 10, true},
        {57, 70, 50, true},
        {200, 0, 10, true},
        {200, 120, 120, true},
        {-15, 40, 10, false},
    };
    for (const Case& c : cases) {
        OnlineUi online;
        // Without a balance the state keeps its empty shop view, which is how the case with
        // nullopt differs from one with 0 diamonds.
        if (c.diamonds) online = with_diamonds(*c.diamonds);
        online.shop.exchange_amount = c.chosen;
        const ExchangeValues v = exchange_values(online);
        // The -999 just marks a missing balance in the failure message; it never reaches the code
        // under test.
        EXPECT_EQ(v.amount, c.amount) << c.diamonds.value_or(-999) << " " << c.chosen;
        // One diamond buys ten coins. The amount is widened to 64 bits before the multiplication,
        // so the expected value cannot wrap as a 32-bit product could.
        EXPECT_EQ(v.coins, uint64_t{c.amount} * 10);
        EXPECT_EQ(v.available, c.available);
    }
}

// A confirmation holds the amount it was asked for, and the row counts as armed while that equals
// the amount shown. If the amount is changed after the first press, the question no longer applies
// and the plain label returns.
TEST(ExchangeRow, ArmedOnlyForTheAmountShownAndItsFaceFollows) {
    OnlineUi online = with_diamonds(20);
    online.shop.exchange_amount = 20;
    online.shop.confirm =
        online_ui::ShopDialog{online_ui::ShopDialogKind::Exchange, api::Currency::Diamonds, 30, 0};
    ExchangeValues v = exchange_values(online);
    EXPECT_FALSE(v.armed) << "a confirmation for 30 while 20 is shown";
    EXPECT_EQ(exchange_button_text(texts::Language::En, online, v), "Exchange");
    EXPECT_EQ(exchange_face(v, false), PLAIN_FACE);

    // Just the confirmed amount changes here, from 30 to 20, so the match of the two amounts is
    // what arms the row. The values are a snapshot and have to be worked out again after the
    // change.
    online.shop.confirm->amount = 20;
    v = exchange_values(online);
    EXPECT_TRUE(v.armed);
    EXPECT_EQ(exchange_button_text(texts::Language::En, online, v), "Exchange 20 for 200 coins?");
    EXPECT_EQ(exchange_face(v, false), ARMED_FACE);
    // The flag moves the face one step on from ARMED_FACE. An unavailable row ignores it, as the
    // check with 9 diamonds shows: its face stays OFF_FACE with the flag set.
    EXPECT_EQ(exchange_face(v, true), ARMED_FACE + 1);

    const ExchangeValues poor = exchange_values(with_diamonds(9));
    EXPECT_EQ(exchange_face(poor, true), OFF_FACE);
    // The label depends on the state as well as on the values: the values passed in come from a
    // loaded view, yet the text is empty because this OnlineUi has none.
    EXPECT_EQ(exchange_button_text(texts::Language::En, OnlineUi{}, poor), "")
        << "no label before the shop view arrives";
}

// The limit of 280 belongs to the side by side layout. At 279 the row stacks and the text gets
// 263, which is 16 less than the row and does not use the share. At 280 the text gets its share of
// the width: 280 * 0.42 = 117.6 and 280 * 0.6 = 168.
TEST(ExchangeRow, StacksBelow280Pixels) {
    EXPECT_EQ(action_row_frame(279.0f, 0.42f), (ActionRowFrame{true, 263.0f}));
    const ActionRowFrame line = action_row_frame(280.0f, 0.42f);
    EXPECT_FALSE(line.stacked);
    EXPECT_FLOAT_EQ(line.text_width, 117.6f);
    EXPECT_FLOAT_EQ(action_row_frame(280.0f, 0.6f).text_width, 168.0f);
}

// The advert's initialisers give, in order, the coins, the on flag, the views left, a field left
// at 0 here, and the request state. The row is available when the flag is not 0, a view is left
// and the state is 2. Having no view left decides the label first: the empty record, whose state
// is not 2, still says to come back tomorrow and not the ellipsis.
TEST(RewardedAdRow, ShowsWhatTheRecordHolds) {
    struct Case {
        const char* name;
        online_ui::RewardedAd ad;
        AdValues values;
        const char* button;
    };
    const Case cases[] = {
        {"no information", {}, {50, 3, 0, false}, "Come back tomorrow"},
        {"none left", {80, 1, 0, 0, 2}, {80, 3, 0, false}, "Come back tomorrow"},
        {"can watch", {80, 1, 1, 0, 2}, {80, 3, 1, true}, "Watch ad"},
        {"asked for", {80, 1, 1, 0, 3}, {80, 3, 1, false}, "…"},
        {"switched off", {80, 0, 1, 0, 2}, {80, 3, 1, false}, "…"},
        // Any flag but 0 switches the advert on, for the row and its button alike.
        {"flag past one", {80, 2, 1, 0, 2}, {80, 3, 1, true}, "Watch ad"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ad_values(c.ad), c.values) << c.name;
        EXPECT_EQ(shop::rewarded_ad_button_text(texts::Language::En, c.ad), c.button) << c.name;
        EXPECT_EQ(ad_face(c.values, false), c.values.available ? PLAIN_FACE : OFF_FACE) << c.name;
    }
    // An empty record falls back to 50 coins, so the sentence is complete before the server has
    // sent its advert information.
    EXPECT_EQ(ad_description(texts::Language::En, ad_values({})),
              "Watch an ad to the end and get 50 coins. Up to 3 a day; left today: 0");
}

// The server's advert information as the row shows it: the views left today as a count, the
// row on while one is left; the request state moves to 1 only then.
TEST(RewardedAdRow, ShowsTheViewsLeftTheServerGave) {
    for (uint8_t left = 0; left <= 3; ++left) {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(static_cast<int>(left));
        dunavrel_engine::World world;
        world.insert_resource(OnlineUi{});
        // This number matches the 6 given to apply_ad_reply below, so that the reply answers the
        // request the record stands for. Change both together.
        world.resource_mut<OnlineUi>()->rewarded.number = 6;
        const api::ApiResult reply{api::ApiResult::AdsReply{api::AdsView{true, left, 80}}};
        online_menu::apply_ad_reply(world, 6, reply);
        // This is a copy, so the state set on it below does not touch the world's record.
        online_ui::RewardedAd ad = world.resource<OnlineUi>().rewarded;
        EXPECT_EQ(ad.state, left > 0 ? 1 : 0);
        // The reply brings the state to 1 at most, while the row needs 2 to be available. Setting
        // it by hand leaves the views left as the one thing that decides the row: with 0 left it
        // stays off even in state 2.
        ad.state = 2;  // ready to be offered
        const AdValues values = ad_values(ad);
        EXPECT_EQ(values, (AdValues{80, 3, left, left > 0}));
        EXPECT_EQ(ad_description(texts::Language::En, values),
                  "Watch an ad to the end and get 80 coins. Up to 3 a day; left today: " +
                      std::to_string(left));
        EXPECT_EQ(shop::rewarded_ad_button_text(texts::Language::En, ad),
                  left > 0 ? "Watch ad" : "Come back tomorrow");
    }
}

// The shop row and the results' offer ask for the advert only for a signed-in player, while the
// advert is ready and a view is left.
TEST(RewardedAdRow, TheRowAndTheResultsOfferSendTheRequest) {
    const struct {
        const char* name;
        bool signed_in;
        uint8_t left;
        uint8_t state;
        uint8_t after;
    } cases[] = {
        {"ready, signed in", true, 2, 2, 3}, {"ready, signed out", false, 2, 2, 2},
        {"none left", true, 0, 2, 2},        {"asked for already", true, 1, 3, 3},
        {"not ready yet", true, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dunavrel_engine::World world;
        OnlineUi online;
        // Being signed in means that the account is present; its contents can stay at their
        // defaults for this check.
        if (c.signed_in) online.account.emplace();
        online.rewarded = {80, 1, c.left, 0, c.state};
        world.insert_resource(std::move(online));
        shop::request_rewarded_ad(world);
        // State 3 stands for a request that is out. It is reached from state 2 alone, so a record
        // in state 1 or already in state 3 comes back unchanged.
        EXPECT_EQ(world.resource<OnlineUi>().rewarded.state, c.after);
    }
}

// Badge kind 0 marks a once-only pack, 1 a bonus in percent and 2 the extra value against the base
// pack, rounded down. The 499 pack gives 100 diamonds, so 999 would buy 200.2 at that rate; 220 is
// 9.89 percent more and shows 9. The 1999 pack gives 24.8 percent more and shows 24.
TEST(PackBadges, ValueAgainstTheCheapestPackBonusAndOnceOnly) {
    const std::vector<api::PackView> abc = {pack(499, 100), pack(999, 220), pack(1999, 500)};
    // The base pack gets no value badge, as it would be compared with itself. An index past the
    // end, like 3 below, gives an empty list as well.
    EXPECT_TRUE(pack_badges(abc, 0).empty());
    EXPECT_EQ(pack_badges(abc, 1), (std::vector<Badge>{{2, 9}}));
    EXPECT_EQ(pack_badges(abc, 2), (std::vector<Badge>{{2, 24}}));
    EXPECT_TRUE(pack_badges(abc, 3).empty());

    struct Case {
        const char* name;
        std::vector<api::PackView> packs;
        size_t index;
        std::vector<Badge> badges;
    };
    // A bonus or once-only badge takes the place of the value badge: the 999 pack with 400
    // diamonds would show 99 by value, but with a bonus of 50 it shows just the bonus. Values are
    // compared within one currency, whatever its letter case. Packs priced 0 give no base, as a
    // rate per price cannot be formed from them.
    const std::vector<Case> cases = {
        {"bonus only", {pack(499, 100), pack(999, 400, 50)}, 1, {{1, 50}}},
        {"once only", {pack(499, 100), pack(199, 400, 0, true)}, 1, {{0, 0}}},
        {"once with bonus", {pack(499, 100), pack(199, 400, 30, true)}, 1, {{0, 0}, {1, 30}}},
        {"another currency", {pack(499, 100), pack(999, 400, 0, false, "USD")}, 1, {}},
        {"case ignored", {pack(499, 100, 0, false, "BRL"), pack(999, 400)}, 1, {{2, 99}}},
        {"all free", {pack(0, 100), pack(0, 400)}, 1, {}},
        {"once-only is never the base", {pack(99, 100, 0, true), pack(499, 100)}, 1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(pack_badges(c.packs, c.index), c.badges) << c.name;
}

// A pile size is a number of rows and an icon size. More diamonds give more rows of smaller icons,
// and the pairs 209 and 210, and 1149 and 1150, sit on either side of a step. In these cases the
// list card's icons are 0.8 of the large card's, such as 9.6 against 12.
TEST(DiamondPile, SizeBySizeAndTheRowsItLaysOut) {
    struct Case {
        uint32_t diamonds;
        PileSize list;
        PileSize large;
    };
    const Case cases[] = {
        {99, {1, 9.6f}, {1, 12.0f}},   {100, {1, 12.8f}, {1, 16.0f}}, {209, {1, 12.8f}, {1, 16.0f}},
        {210, {2, 10.4f}, {2, 13.0f}}, {1149, {3, 8.8f}, {3, 11.0f}}, {1150, {4, 8.0f}, {4, 10.0f}},
        {2400, {5, 7.2f}, {5, 9.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pile_size(PileCard::List, c.diamonds), c.list) << c.diamonds;
        EXPECT_EQ(pile_size(PileCard::Large, c.diamonds), c.large) << c.diamonds;
    }
    EXPECT_EQ(pile_size(PileCard::Small, 2400), (PileSize{5, 7.0f}));

    // Five rows hold 1 + 2 + 3 + 4 + 5 = 15 icons. Neighbours overlap, being 6 apart across and 3
    // apart down: the width is 7.2 + 4 * 6 = 31.2 and the height 7.2 + 4 * 3 = 19.2. The top icon
    // starts at (31.2 - 7.2) / 2 = 12.
    const PileLayout big = pile_layout(5, 7.2f);
    EXPECT_FLOAT_EQ(big.width, 31.2f);
    EXPECT_FLOAT_EQ(big.height, 19.2f);
    // This has to stop the test on failure, because front() and back() on an empty vector are
    // undefined behaviour.
    ASSERT_EQ(big.spots.size(), 15u);
    EXPECT_EQ(big.spots.front(), (PileSpot{12.0f, 0.0f})) << "the top icon is centred";
    EXPECT_EQ(big.spots.back(), (PileSpot{24.0f, 12.0f}));
    const PileLayout one = pile_layout(1, 9.6f);
    EXPECT_FLOAT_EQ(one.width, 9.6f);
    EXPECT_EQ(one.spots, (std::vector<PileSpot>{{0.0f, 0.0f}}));
}

// Channel 0 needs the packs enabled and the web flag. Channel 1 needs them enabled, the play flag
// and a ready app store, and does without the web flag. The flags of one channel never open the
// other: with play and ready set, channel 0 still gives nothing when web is off.
TEST(DiamondsTab, UsablePacksFollowTheStoreChannel) {
    struct Case {
        const char* name;
        bool enabled, web, play, ready;
        uint8_t channel;
        size_t packs;
    };
    const Case cases[] = {
        {"web", true, true, false, false, 0, 2},
        {"disabled", false, true, true, true, 0, 0},
        {"web closed", true, false, true, true, 0, 0},
        {"app store without ready", true, true, true, false, 1, 0},
        {"app store without play", true, true, false, true, 1, 0},
        {"app store", true, false, true, true, 1, 2},
    };
    for (const Case& c : cases) {
        OnlineUi online;
        api::PacksView packs;
        packs.packs = {pack(499, 100), pack(999, 220)};
        packs.enabled = c.enabled;
        packs.web = c.web;
        packs.play = c.play;
        online.diamond_packs.emplace(std::move(packs));
        online.shop.app_store_ready = c.ready;
        online.shop.store_channel = c.channel;
        EXPECT_EQ(usable_packs(online).size(), c.packs) << c.name;
    }
    EXPECT_TRUE(usable_packs(OnlineUi{}).empty());
}

// The order is matched by the pack's key and not by its position, so "p999" arms index 1. An index
// past the end, like 7, is answered with false.
TEST(DiamondsTab, PendingOrderArmsOnlyItsPack) {
    OnlineUi online;
    api::PacksView packs;
    packs.enabled = true;
    packs.packs = {pack(499, 100), pack(999, 220), pack(1999, 500)};
    online.diamond_packs.emplace(std::move(packs));
    online.shop.pending_order = online_ui::Checkout{"p999", "o1", "https://pay.test/o1"};
    EXPECT_FALSE(pack_order_waits(online, 0));
    EXPECT_TRUE(pack_order_waits(online, 1));
    EXPECT_FALSE(pack_order_waits(online, 2));
    EXPECT_FALSE(pack_order_waits(online, 7));
}

// From 0 to 9 diamonds the warning names the minimum of 10, and from 10 on there is none. A
// negative balance gets a different text that holds the balance itself, and sets the debt flag.
TEST(DiamondsTab, BalanceWarningAndCardWidth) {
    const auto en = texts::Language::En;
    EXPECT_EQ(balance_warning(en, OnlineUi{}), std::nullopt) << "no view, no warning";
    EXPECT_EQ(balance_warning(en, with_diamonds(7)),
              (BalanceWarning{"You need at least 10 diamonds to exchange", false}));
    EXPECT_EQ(balance_warning(en, with_diamonds(10)), std::nullopt);
    const auto debt = balance_warning(en, with_diamonds(-15));
    // The optional has to hold a value before the lines below read through it, so a failure ends
    // the test here.
    ASSERT_TRUE(debt.has_value());
    EXPECT_TRUE(debt->debt);
    EXPECT_NE(debt->text.find("(-15)"), std::string::npos) << debt->text;

    EXPECT_FLOAT_EQ(large_card_width(500.0f, 5.0f, 4), 118.0f);
    EXPECT_FLOAT_EQ(large_card_width(500.0f, 5.0f, 4) - 10.0f, 108.0f);
}

// A level spans 1000 XP. At level 49 the 48 levels before it took 48000, so 48999 leaves 999 of
// 1000. Level 50 is the last and shows a full bar with no count. The day line stops counting at
// its limit: 1500 is shown as 1000 and marks the day as full.
TEST(PassHeader, ProgressDayLineAndNotes) {
    const auto en = texts::Language::En;
    const PassProgress near = pass_progress(en, 49, 48999);
    EXPECT_FLOAT_EQ(near.fraction, 0.999f);
    EXPECT_EQ(near.text, "999/1000 XP");
    EXPECT_EQ(pass_progress(en, 50, 50000), (PassProgress{1.0f, "Max level"}));
    EXPECT_EQ(day_xp_line(en, 999), (DayLine{"Today: 999/1000 match XP", false}));
    EXPECT_EQ(day_xp_line(en, 1500), (DayLine{"Today: 1000/1000 match XP", true}));

    // The steps below add one condition at a time and clear none, so each new answer also shows
    // that it wins over the ones before it.
    online_ui::PassUi pass;
    EXPECT_EQ(pass_note(pass), PassNote::Loading);
    pass.failed = true;
    EXPECT_EQ(pass_note(pass), PassNote::Failed);
    pass.unavailable = true;
    EXPECT_EQ(pass_note(pass), PassNote::NoPass) << "no pass wins over a failed load";
    // Both flags are still set here, so a view that has arrived decides alone: season 3 is too
    // new, and season 2 gives no note in spite of the earlier failure.
    pass.view.emplace();
    pass.view->season = 3;
    EXPECT_EQ(pass_note(pass), PassNote::TooNew);
    pass.view->season = 2;
    EXPECT_EQ(pass_note(pass), PassNote::None);
}

// The paid track costs 500 diamonds, and a balance of exactly 500 is enough. The values are the
// price text, whether the row is armed and whether it can be paid for.
TEST(PassRows, PaidTrackPriceAndMissionsOrder) {
    const auto en = texts::Language::En;
    OnlineUi online = with_diamonds(500);
    online.shop.pass.view.emplace();
    online.shop.pass.view->season = 2;
    EXPECT_EQ(paid_track_values(en, online), (PaidTrackValues{"500", false, true}));
    online.shop_view->diamonds = 499;
    EXPECT_FALSE(paid_track_values(en, online).affordable);
    // The balance is still 499, so the question is shown even when the track cannot be paid for.
    online.shop.pass.confirm = online_ui::PassConfirm::Buy;
    EXPECT_EQ(paid_track_values(en, online).price, "Buy for 500 diamonds?");
    // Any number but 0 here stands for a purchase that is out. The confirmation is left set, which
    // is why the row stays armed while its text is the ellipsis.
    online.shop.pass.buying = 4;
    const PaidTrackValues busy = paid_track_values(en, online);
    EXPECT_EQ(busy.price, "…") << "waiting wins over the question";
    EXPECT_TRUE(busy.armed);

    auto mission = [](api::MissionPeriod period, uint8_t slot) {
        api::MissionView m;
        m.period = period;
        m.slot = slot;
        return m;
    };
    api::PassView view;
    // The order given is the reverse of the one expected: daily missions come before weekly ones,
    // and within a period the lower slot is first.
    view.missions = {mission(api::MissionPeriod::Weekly, 0), mission(api::MissionPeriod::Daily, 1),
                     mission(api::MissionPeriod::Daily, 0)};
    const auto sorted = sorted_pass_missions(view);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(std::pair(sorted[0].period, sorted[0].slot),
              std::pair(api::MissionPeriod::Daily, uint8_t{0}));
    EXPECT_EQ(std::pair(sorted[1].period, sorted[1].slot),
              std::pair(api::MissionPeriod::Daily, uint8_t{1}));
    EXPECT_EQ(sorted[2].period, api::MissionPeriod::Weekly);
}

// State 0 is a level the player has reached, 1 the next reward ahead, 2 one further off and 3 a
// paid cell without the paid track. With rewards at 4, 8, 12 and 20 and a player at 9, level 8 is
// 0, level 12 is 1 and level 20 is 2. State 3 holds even for a player at 50. Level 30 is past the
// last reward, so for a player at 25 it is 2 and not the next one.
TEST(PassRows, RewardCellStates) {
    std::vector<season_pass::PassReward> track;
    for (uint8_t level : {4, 8, 12, 20}) {
        season_pass::PassReward r;
        r.level = level;
        track.push_back(r);
    }
    struct Case {
        bool paid, premium;
        uint8_t level, player;
        uint8_t state;
    };
    const Case cases[] = {
        {false, false, 8, 9, 0},   {false, false, 12, 9, 1},  {false, false, 20, 9, 2},
        {true, false, 4, 50, 3},   {true, true, 8, 9, 0},     {true, true, 12, 9, 1},
        {false, false, 20, 50, 0}, {false, false, 30, 25, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tier_cell_state(track, c.paid, c.premium, c.level, c.player), c.state)
            << int{c.level} << " at " << int{c.player};
}

// The third argument picks the row: 8 is the paid track, 9 a mission and 12 a level of the track.
// The last argument is then the mission's position or the level.
TEST(PassTab, HintOfTheFocusedRow) {
    const auto en = texts::Language::En;
    const std::string offer(texts::shop_text(en, texts::ShopText::PaidTrackOffer));
    // With 120 diamonds the offer adds 500 - 120 = 380 missing. With enough diamonds, and also
    // with a negative balance, the offer stands alone.
    for (const auto& [diamonds, hint] : std::vector<std::pair<int32_t, std::string>>{
             {120, offer + " 380 diamonds short"}, {600, offer}, {-5, offer}}) {
        EXPECT_EQ(pass_hint(en, with_diamonds(diamonds), 8, 0), hint) << diamonds;
    }

    OnlineUi online;
    online.shop.pass.view.emplace();
    online.shop.pass.view->season = 2;
    api::MissionView weekly;
    weekly.period = api::MissionPeriod::Weekly;
    api::MissionView daily;
    daily.slot = 1;
    // The weekly mission is stored first, yet position 0 gives the daily note. The position
    // therefore counts in the sorted order, the one the rows are drawn in, and not in the stored
    // one.
    online.shop.pass.view->missions = {weekly, daily};
    EXPECT_EQ(pass_hint(en, online, 9, 0), texts::shop_text(en, texts::ShopText::DailyMissionNote));
    EXPECT_EQ(pass_hint(en, online, 9, 1),
              texts::shop_text(en, texts::ShopText::WeeklyMissionNote));
    EXPECT_EQ(pass_hint(en, online, 4, 0), "");

    // A level without items: the level, its rewards, the landing note.
    const auto tracks = season_pass::season_pass_track();
    // The levels come from the built-in track, so this check follows changes to the rewards. A
    // level counts as having an item when either track gives a Look there.
    for (uint8_t level : season_pass::pass_tier_levels(tracks)) {
        bool item = false;
        for (const auto& r : tracks.free)
            item |= r.level == level && r.kind == season_pass::RewardKind::Look;
        for (const auto& r : tracks.paid)
            item |= r.level == level && r.kind == season_pass::RewardKind::Look;
        const std::string hint = pass_hint(en, online, 12, level);
        if (item) {
            EXPECT_NE(hint.find(", Lv " + std::to_string(level) + "): "), std::string::npos)
                << hint;
        } else {
            // Searching backwards from position 0 can match at the start alone, so this checks
            // that the hint begins with the level.
            EXPECT_EQ(hint.rfind("Lv " + std::to_string(level) + " · ", 0), 0u) << hint;
            EXPECT_NE(hint.find(". The reward lands on your account"), std::string::npos) << hint;
        }
    }
    online.shop.pass.view->season = 3;
    EXPECT_EQ(pass_hint(en, online, 12, 8), "") << "not a usable pass";
}

// A missing coin amount is turned into diamonds at ten coins each, rounded up, with at least 10. A
// gap of 70 would need 7 but asks for 10: with 40 diamonds that is an exchange, with 4 it is 6
// short. A gap of 251 needs 26, so unlike the exchange row the amount need not be a multiple of
// ten.
TEST(ShortfallDialog, ModeAndAmounts) {
    using online_ui::TopUpKind;
    using online_ui::TopUpTarget;
    struct Case {
        const char* name;
        TopUpTarget target;
        uint32_t coins;
        int32_t diamonds;
        ShortMode mode;
        uint32_t exchange, short_by, gap;
    };
    // The paid track ignores the target's currency and amount and uses its own price: 500 - 480 =
    // 20 short. A debt adds to the gap, so an item for 60 with -5 diamonds is 65 short.
    const Case cases[] = {
        {"exchange",
         {TopUpKind::Item, api::Currency::Coins, 250, 3},
         180,
         40,
         ShortMode::Exchange,
         10,
         0,
         70},
        {"short",
         {TopUpKind::Item, api::Currency::Coins, 250, 3},
         180,
         4,
         ShortMode::Short,
         0,
         6,
         70},
        {"rounded up",
         {TopUpKind::Item, api::Currency::Coins, 251, 3},
         0,
         26,
         ShortMode::Exchange,
         26,
         0,
         251},
        {"covered",
         {TopUpKind::Item, api::Currency::Coins, 250, 3},
         250,
         0,
         ShortMode::Covered,
         0,
         0,
         0},
        {"paid track",
         {TopUpKind::PaidTrack, api::Currency::Coins, 7, 0},
         0,
         480,
         ShortMode::Short,
         0,
         20,
         20},
        {"diamonds in debt",
         {TopUpKind::Item, api::Currency::Diamonds, 60, 3},
         0,
         -5,
         ShortMode::Short,
         0,
         65,
         65},
    };
    for (const Case& c : cases) {
        const ShortfallPlan plan = shortfall_plan(c.target, c.coins, c.diamonds);
        EXPECT_EQ(plan.mode, c.mode) << c.name;
        EXPECT_EQ(plan.exchange, c.exchange) << c.name;
        EXPECT_EQ(plan.short_by, c.short_by) << c.name;
        EXPECT_EQ(plan.summary_gap, c.gap) << c.name;
        // The summary uses plain numbers for the modes: 2 for covered, 1 for an exchange and 0 for
        // short. The gift summary uses the same 2 and 0.
        EXPECT_EQ(plan.summary_mode, static_cast<uint8_t>(c.mode == ShortMode::Covered    ? 2
                                                          : c.mode == ShortMode::Exchange ? 1
                                                                                          : 0))
            << c.name;
    }
    EXPECT_EQ(short_by_text(texts::Language::En, false, 70), "70 coins short");
    EXPECT_EQ(short_by_text(texts::Language::Pt, true, 15), "Faltam 15 diamantes");
}

// The panel widens to 400 to make room for packs, so it needs a shortfall, packs to offer and a
// window that is not narrow. If one of them is missing it stays at 300.
TEST(ShortfallDialog, PanelSizes) {
    const ShortfallPlan short_plan =
        shortfall_plan({online_ui::TopUpKind::Item, api::Currency::Diamonds, 100, 3}, 0, 0);
    EXPECT_FLOAT_EQ(shortfall_width(short_plan, false, true), 400.0f);
    EXPECT_FLOAT_EQ(shortfall_width(short_plan, false, false), 300.0f) << "no packs";
    EXPECT_FLOAT_EQ(shortfall_width(short_plan, true, true), 300.0f) << "narrow";
    EXPECT_FLOAT_EQ(shortfall_width(ShortfallPlan{}, false, true), 300.0f) << "covered";

    // The arguments are the wanted width, then the window's width and height. The box keeps 10
    // free of the window's width, so 400 wanted in a window of 300 gives 290. A height of 250
    // makes it compact, with a padding of 6, and the inner width is 270 - 2 * 6 = 258.
    const DialogBox low = dialog_box(300.0f, 800.0f, 250.0f);
    EXPECT_EQ(low, (DialogBox{300.0f, 6.0f, 3.0f, true}));
    EXPECT_FLOAT_EQ(small_card_height(low.compact), 68.0f);
    EXPECT_EQ(dialog_box(400.0f, 300.0f, 600.0f), (DialogBox{290.0f, 9.0f, 5.0f, false}));
    const DialogBox prompt = dialog_box(300.0f, 280.0f, 250.0f);
    EXPECT_FLOAT_EQ(prompt.width, 270.0f);
    EXPECT_FLOAT_EQ(std::min(prompt.inner(), 200.0f), 200.0f);
    EXPECT_FLOAT_EQ(prompt.inner(), 258.0f);
}

// A link longer than the row is cut to its first 63 characters and an ellipsis. Being unopened is
// not enough to show it: plain http, another scheme, a user name before the host and an empty link
// give no text.
TEST(CheckoutPrompt, LinkShownOnlyWhenNotOpenedAndAllowed) {
    online_ui::CheckoutPrompt p;
    p.state = 0;
    p.link = "https://pay.example.test/checkout/" + std::string(66, 'a');
    ASSERT_EQ(p.link.size(), 100u);
    p.opened = true;
    EXPECT_EQ(checkout_link_text(p), std::nullopt);
    p.opened = false;
    const auto shown = checkout_link_text(p);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, p.link.substr(0, 63) + "…");
    for (const char* refused :
         {"http://pay.example.test/x", "javascript:alert(1)", "https://user@pay.test/x", ""}) {
        p.link = refused;
        EXPECT_EQ(checkout_link_text(p), std::nullopt) << refused;
    }
}

// The gap is the price less the balance, so a debt widens it: 60 with -3 diamonds is 63 short. A
// balance equal to the price is enough.
TEST(GiftDialog, SummaryShortOfDiamonds) {
    EXPECT_EQ(gift_summary(60, 45), (GiftSummary{0, 15}));
    EXPECT_EQ(gift_summary(60, 60), (GiftSummary{2, 0}));
    EXPECT_EQ(gift_summary(60, -3), (GiftSummary{0, 63}));
    EXPECT_EQ(short_by_text(texts::Language::En, true, gift_summary(60, 45).gap),
              "15 diamonds short");
}

// The window shows five friends, or three when compact, with the focused one in the middle where
// the list allows it; the end is exclusive. Focus 3 of 7 gives 1 to 6, and compact 2 to 5. At
// either end the window stops at the list's edge and stays full. Focus 7 is one past the last
// friend, where the cancel row sits, and still gives the last page, 2 to 7.
TEST(GiftDialog, FriendWindowFollowsTheFocus) {
    struct Case {
        size_t friends, focused;
        bool compact;
        size_t start, end;
        bool previous, next;
    };
    const Case cases[] = {
        {7, 3, false, 1, 6, true, true},   {7, 7, false, 2, 7, true, false},
        {7, 0, false, 0, 5, false, true},  {3, 1, false, 0, 3, false, false},
        {0, 0, false, 0, 0, false, false}, {7, 3, true, 2, 5, true, true},
    };
    for (const Case& c : cases) {
        const FriendWindow w = friend_window(c.friends, c.focused, c.compact);
        EXPECT_EQ(w.start, c.start) << c.friends << "/" << c.focused;
        EXPECT_EQ(w.end, c.end) << c.friends << "/" << c.focused;
        EXPECT_EQ(w.previous(), c.previous);
        EXPECT_EQ(next_page(w, c.friends), c.next);
    }
}

}  // namespace
}  // namespace dunavrel_client::shop_screen
