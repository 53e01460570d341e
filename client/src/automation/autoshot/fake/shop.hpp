// The fake shop of an automated run: the week's offers, the diamond packs and the season pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/automation/autoshot/inputs.hpp"

namespace dunavrel_client::autoshot::fake {

// The shop week of a Unix time (weeks begin on Monday at 03:00 UTC) and when it ends.
[[nodiscard]] std::int64_t shop_week(std::int64_t now);
[[nodiscard]] std::int64_t shop_week_end(std::int64_t week);

// The shop as the server would list it at `now`: the owned looks, the catalogue's offers with
// the week's featured diamond items at 70 % and the week's end when one is discounted.
[[nodiscard]] api::ShopView fake_shop_view(std::int64_t now);
// The packs of KOVARN_AUTOSHOT_PACKS: "none" none, "off" an empty disabled view, anything else
// the six packs (in test mode unless "on"), with the monthly limit for a minor.
[[nodiscard]] std::optional<api::PacksView> fake_packs(const std::optional<std::string>& word,
                                                       bool minor);
// Where the fake season pass stands but in its "new" and "max" states.
inline constexpr std::uint8_t FAKE_PASS_LEVEL = 11;
inline constexpr std::uint32_t FAKE_PASS_XP = 11340;
// The season pass in a state: "new", "max", "capped", "paid" or anything else (the free track
// at level 11).
[[nodiscard]] api::PassView fake_pass(std::string_view state);
// The shop tab of KOVARN_AUTOSHOT_PART.
[[nodiscard]] std::uint8_t shop_part_of_word(const std::optional<std::string>& word);

// The offer's price and currency for a catalogue row, from the shop view the run holds.
[[nodiscard]] std::optional<online_ui::TopUpTarget> find_shop_offer(
    const online_ui::OnlineUi& online, std::string_view item, std::uint64_t row);

// What the shop screen of a run shows, staged from the switches.
struct ShopSwitches {
    std::optional<std::string> part;
    std::optional<std::string> packs;
    std::optional<std::string> birth;
    std::optional<std::string> diamonds;
    std::optional<std::string> shortfall;
    std::optional<std::string> skin;
    std::optional<std::string> pass;
};
void stage_shop(online_ui::OnlineUi& online, settings::Settings& settings, bool account,
                const ShopSwitches& switches, std::int64_t now);

// The rewarded advert of KOVARN_AUTOSHOT_AD: offered with 50 coins, none left for "done", else
// two left, and ready to be watched for "ready".
void stage_rewarded_ad(online_ui::RewardedAd& ad, std::string_view word);

// The gift shot: KOVARN_AUTOSHOT_GIFT's friends and the catalogue row of KOVARN_AUTOSHOT_ITEM.
struct GiftShot {
    std::optional<std::string> friends;
    std::uint64_t row = 0;
};
// The friend who receives the gift: the second one who may take one; none without.
[[nodiscard]] std::optional<std::int64_t> gift_receiver(const api::FriendsView& friends);
// PostStartup, once: the gift dialog for the row, open on the fake friends with the receiver
// picked.
void stage_gift_shot(dunavrel_engine::SystemCtx& ctx);

}  // namespace dunavrel_client::autoshot::fake
