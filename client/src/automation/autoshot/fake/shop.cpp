// The fake shop, packs and season pass.
#include "client/src/automation/autoshot/fake/shop.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "client/src/automation/autoshot/fake/fake.hpp"

namespace dunavrel_client::autoshot::fake {

namespace {

namespace protocol = dunavrel_protocol;

constexpr std::int64_t WEEK_SECONDS = 604800;
// Four days and three hours after the Unix epoch, a Thursday: week 0 starts on a Monday at 03:00
// UTC.
constexpr std::int64_t WEEK_START_OFFSET = 356400;
// The start offset plus one week (356400 + 604800), so the three constants have to change
// together.
constexpr std::int64_t WEEK_END_OFFSET = 961200;

api::Currency currency_of(std::uint32_t currency) {
    return currency == protocol::DIAMONDS ? api::Currency::Diamonds : api::Currency::Coins;
}

// C++ division rounds toward zero, which would put times just before week 0 into week 0. For -1 /
// 604800 the quotient is 0 with a remainder and the signs differ, so the result is -1. `b` must
// not be zero.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The goal of a mission code (0-5 play a mode, 6 play, 7 win, 8 top three, 9 kills).
std::uint16_t mission_goal(std::uint8_t code, bool weekly) {
    switch (code) {
        case protocol::MISSION_PLAY:
            return weekly ? 6 : 3;
        case protocol::MISSION_WIN:
            return weekly ? 5 : 1;
        case protocol::MISSION_TOP3:
            return weekly ? 10 : 2;
        case protocol::MISSION_KILLS:
            return weekly ? 30 : 5;
        default:
            return weekly ? 8 : 2;
    }
}

// Only the default branch takes the mode from the code, so there the code must be a valid Mode
// value. The other kinds always carry Classic.
api::MissionKind wire_mission(std::uint8_t code) {
    using Tag = protocol::MissionKindWireTag;
    switch (code) {
        case protocol::MISSION_PLAY:
            return {Tag::Play, dunavrel_core::Mode::Classic};
        case protocol::MISSION_WIN:
            return {Tag::Win, dunavrel_core::Mode::Classic};
        case protocol::MISSION_TOP3:
            return {Tag::Top3, dunavrel_core::Mode::Classic};
        case protocol::MISSION_KILLS:
            return {Tag::Kills, dunavrel_core::Mode::Classic};
        default:
            return {Tag::PlayMode, static_cast<dunavrel_core::Mode>(code)};
    }
}

api::MissionView mission(api::MissionPeriod period, std::uint8_t slot, std::uint8_t code,
                         std::uint16_t goal, std::uint16_t progress, bool done) {
    return api::MissionView{period, slot, wire_mission(code), goal, progress, done};
}

}  // namespace

std::int64_t shop_week(std::int64_t now) {
    // A time of 356400 gives week 0 and 961200 gives week 1; one second before week 0 gives -1.
    return floor_div(now - WEEK_START_OFFSET, WEEK_SECONDS);
}

std::int64_t shop_week_end(std::int64_t week) {
    // The end is exclusive: week 0 ends at 961200, the first second that shop_week counts as week
    // 1.
    return week * WEEK_SECONDS + WEEK_END_OFFSET;
}

// Balances and owned looks are fixed, while the discounts follow the week of `now`. Two runs in
// different weeks can therefore show different offers.
api::ShopView fake_shop_view(std::int64_t now) {
    api::ShopView view;
    view.prices_change_at = 1794700800;
    view.owned = {"caramelo", "saci", "chefe_tribo", "lobisomem"};
    view.equipped = "caramelo";
    view.race = api::Race::Humano;
    view.coins = 1240;
    view.diamonds = 340;
    const std::int64_t week = shop_week(now);
    const std::vector<std::size_t> featured = protocol::shop_catalogue(week);
    // The first offer is written by hand and the loop starts at row 1, so row 0 of the table is
    // not read for it.
    view.offers.push_back(api::Offer{"caramelo", api::Currency::Coins, 500, std::nullopt});
    bool discounted = false;
    for (std::size_t row = 1; row < protocol::COSMETIC_COUNT; ++row) {
        const protocol::CosmeticDef& item = protocol::COSMETICS[row];
        if (item.for_sale == 0) continue;
        api::Offer offer{std::string(item.id), currency_of(item.currency), item.price,
                         std::nullopt};
        // The week's selection holds table rows, not ids. A row in it is discounted only when it
        // sells for diamonds; a coin item keeps its full price.
        if (item.currency == protocol::DIAMONDS &&
            std::ranges::find(featured, row) != featured.end()) {
            // Multiplying before dividing keeps the precision of whole numbers: a price of 99
            // gives 6930 / 100 = 69, rounded down, where dividing first would give 0. `full` keeps
            // the price before the discount.
            offer.price = item.price * 70 / 100;
            offer.full = item.price;
            discounted = true;
        }
        view.offers.push_back(std::move(offer));
    }
    // The end time is set only when some offer was really reduced, so a week without discounts has
    // none.
    if (discounted) view.offers_end_at = shop_week_end(week);
    return view;
}

// "none" returns no view at all, while "off" returns a view with everything disabled and no packs.
// Any other word, or no word, lists every pack.
std::optional<api::PacksView> fake_packs(const std::optional<std::string>& word, bool minor) {
    if (word == "none") return std::nullopt;
    api::PacksView view;
    if (word == "off") {
        view.enabled = false;
        view.test = false;
        view.web = false;
        view.play = false;
        view.birth_year_needed = false;
        return view;
    }
    for (const protocol::DiamondPack& pack : protocol::DIAMOND_PACKS) {
        const protocol::PriceRecord price = protocol::new_price_record(pack, pack.diamonds);
        view.packs.push_back(api::PackView{price.key, price.diamonds, price.amount, price.currency,
                                           price.bonus, price.once});
    }
    if (minor) view.limit = api::MonthLimit{10000, 4010};
    view.enabled = true;
    // Only the exact word "on" turns the test mark off; an absent word leaves it on.
    view.test = word != "on";
    view.web = true;
    view.play = true;
    view.birth_year_needed = false;
    return view;
}

// Sets a base pass and lets the state change some of its fields. A state without a branch, such as
// the "free" that stage_shop passes, keeps the base as it is.
api::PassView fake_pass(std::string_view state) {
    api::PassView pass;
    pass.season = 2;
    pass.coins = 1240;
    pass.diamonds = 340;
    pass.level = FAKE_PASS_LEVEL;
    pass.xp = FAKE_PASS_XP;
    pass.day_xp = 400;
    if (state == "new") {
        pass.level = 0;
        pass.xp = 0;
        pass.day_xp = 0;
    } else if (state == "max") {
        // Level and XP are written separately and neither is worked out from the other, so they
        // have to be changed together.
        pass.premium = true;
        pass.level = 50;
        pass.xp = 51200;
        pass.day_xp = 1000;
    } else if (state == "capped") {
        pass.day_xp = 1000;
    } else if (state == "paid") {
        pass.premium = true;
    }
    // Both keys are fixed text, so the run's clock has no say in which missions appear.
    const auto daily = protocol::season_shuffle("d:2026-11-10");
    const auto weekly = protocol::season_shuffle("w:2026-W46");
    using P = api::MissionPeriod;
    const std::uint16_t first_goal = mission_goal(daily[0], false);
    // The first mission of each period is under way, the second untouched and the third done with
    // its progress equal to its goal. The first daily one must stay short of its goal: goals 1 and
    // 2 show 0 and 1, and larger ones show 2. The first weekly one can show a plain 2 because the
    // smallest weekly goal is 5.
    pass.missions = {
        mission(P::Daily, 0, daily[0], first_goal,
                first_goal <= 2 ? static_cast<std::uint16_t>(first_goal - 1) : 2, false),
        mission(P::Daily, 1, daily[1], mission_goal(daily[1], false), 0, false),
        mission(P::Daily, 2, daily[2], mission_goal(daily[2], false), mission_goal(daily[2], false),
                true),
        mission(P::Weekly, 0, weekly[0], mission_goal(weekly[0], true), 2, false),
        mission(P::Weekly, 1, weekly[1], mission_goal(weekly[1], true), 0, false),
        mission(P::Weekly, 2, weekly[2], mission_goal(weekly[2], true),
                mission_goal(weekly[2], true), true),
    };
    const auto plays_a_mode = [](std::uint8_t code) { return code < protocol::MISSION_PLAY; };
    if (std::ranges::none_of(daily, plays_a_mode) && std::ranges::none_of(weekly, plays_a_mode)) {
        // Some mission always names a mode: the third daily one becomes the paint mode's.
        pass.missions[2].mission = wire_mission(3);
        pass.missions[2].goal = 2;
    }
    return pass;
}

std::uint8_t shop_part_of_word(const std::optional<std::string>& word) {
    if (word == "showcase") return online_ui::TAB_SHOWCASE;
    if (word == "pass") return online_ui::TAB_PASS;
    if (word == "diamonds") return online_ui::TAB_DIAMONDS;
    return online_ui::TAB_LOOKS;
}

// Finds the offer by its key and takes currency and price from it, so a discounted item gives its
// reduced price. The result is empty when there is no shop view or the item is not on offer; `row`
// is passed through unchecked.
std::optional<online_ui::TopUpTarget> find_shop_offer(const online_ui::OnlineUi& online,
                                                      std::string_view item, std::uint64_t row) {
    if (!online.shop_view) return std::nullopt;
    const auto& offers = online.shop_view->offers;
    const auto found = std::ranges::find(offers, item, &api::Offer::key);
    if (found == offers.end()) return std::nullopt;
    return online_ui::TopUpTarget{online_ui::TopUpKind::Item, found->currency, found->price, row};
}

// The steps build on each other: the shop view comes first, then the diamond balance, the
// shortfall and last the pass, which may overwrite parts of the earlier ones.
void stage_shop(online_ui::OnlineUi& online, settings::Settings& settings, bool account,
                const ShopSwitches& switches, std::int64_t now) {
    // Any earlier view is dropped first, so a run without an account ends with no shop view. An
    // item shortfall then finds no offer and is not staged.
    online.shop_view.reset();
    if (account) online.shop_view = fake_shop_view(now);
    online.shop.tab = shop_part_of_word(switches.part);
    online.shop.show_all_rows = true;
    online.diamond_packs = fake_packs(switches.packs, switches.birth == "minor");
    // The balance goes to both the shop and the account so that the two agree. Text that is not a
    // number leaves both as they were.
    if (const auto diamonds = switches.diamonds ? parse_i32(*switches.diamonds) : std::nullopt) {
        if (online.shop_view) online.shop_view->diamonds = *diamonds;
        if (online.account) online.account->diamonds = *diamonds;
    }
    if (switches.shortfall == "pass") {
        online.shop.pass.view = fake_pass("free");
        online.shop.shortfall =
            online_ui::TopUpTarget{online_ui::TopUpKind::PaidTrack, api::Currency::Diamonds, 0, 0};
    } else if (switches.shortfall && !switches.shortfall->empty()) {
        // The item must be both in the cosmetics table and among the staged offers; if either
        // lookup fails, no shortfall is set here.
        if (const auto row = protocol::cosmetic_index(*switches.shortfall)) {
            if (const auto offer = find_shop_offer(online, *switches.shortfall, *row)) {
                online.shop.shortfall = *offer;
                // The dialog lies over the item, which the listing shows as chosen.
                online.shop.saved_focus =
                    inputs::shop_item_position(online, settings.account_token.has_value(), *row)
                        .value_or(0);
            }
        }
    }
    // Writes the default look into the run's settings only when no skin was asked for, so that an
    // explicit choice stays.
    if (!switches.skin || switches.skin->empty()) settings.looks.skin = "caramelo";
    if (switches.pass == "none") {
        online.shop.pass.unavailable = true;
    } else if (switches.part == "pass") {
        std::string state = switches.pass.value_or("");
        // fake_pass has no "ask", "short" or "bought" state, so these map to the pass they are
        // shown over: unpaid for the first two, paid for the last. The dialog itself is chosen
        // below from the original switch.
        if (state == "ask" || state == "short") state = "free";
        if (state == "bought") state = "paid";
        online.shop.pass.view = fake_pass(state);
        online.shop.pass.fetched = std::numeric_limits<float>::max();
        if (switches.pass == "bought") {
            // The notice reads the pass view, so it must be made after the view is filled above.
            online.shop.notice = online_ui::ShopNotice{
                inputs::paid_track_notice(settings.lang, *online.shop.pass.view),
                online_ui::SHOP_SUCCESS};
        } else if (switches.pass == "short") {
            // A shortfall already staged for an item keeps its other fields and only changes kind;
            // otherwise a default target is made first so that there is something to write to.
            if (!online.shop.shortfall) online.shop.shortfall = online_ui::TopUpTarget{};
            online.shop.shortfall->kind = online_ui::TopUpKind::PaidTrack;
        } else if (switches.pass == "ask") {
            // Replaces whatever balance was staged earlier, the diamonds switch included, but only
            // in the shop view; the account's balance is not touched.
            if (online.shop_view) online.shop_view->diamonds = 600;
            online.shop.pass.confirm = online_ui::PassConfirm::Buy;
        }
    }
}

// "ready" alone sets the state; for other words it stays as it was. "done" leaves 0 in `choice`,
// and every other word leaves 2.
void stage_rewarded_ad(online_ui::RewardedAd& ad, std::string_view word) {
    ad.value = 50;
    ad.choice = static_cast<std::uint8_t>(word == "done" ? 0 : 2);
    ad.byte = 1;
    if (word == "ready") ad.state = 2;
}

std::optional<std::int64_t> gift_receiver(const api::FriendsView& friends) {
    int seen = 0;
    // The count rises only for friends who can take a gift, because the left side of the test is
    // checked first. With yes, no, yes the third friend is returned; with fewer than two such
    // friends there is no receiver.
    for (const api::Friend& pal : friends.friends)
        if (pal.gift_ok && ++seen == 2) return pal.id;
    return std::nullopt;
}

void stage_gift_shot(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    // Taken by value, so no reference into the world is held while the calls below change it.
    const GiftShot gift = world.resource<GiftShot>();
    std::optional<std::int64_t> receiver;
    {
        // The mutable handle lives only in this inner block and is released before the dialog
        // calls receive the world. `receiver` is declared outside so that it outlasts the block.
        auto online = world.resource_mut<online_ui::OnlineUi>();
        if (online->shop_view) online->shop_view->gifts_left = 3;
        online->social.friends = fake_friends(gift.friends);
        // The friends were filled on the line before, so the optional always holds a value here.
        receiver = gift_receiver(*online.get().social.friends);
    }
    inputs::open_gift_dialog(world, gift.row);
    // The dialog is already open at this point, so with no receiver it stays open with nobody
    // chosen.
    if (!receiver) return;
    inputs::shop_gift_action(world, static_cast<std::uint64_t>(*receiver));
    inputs::focus_menu_row(world, 1);
}

}  // namespace dunavrel_client::autoshot::fake
