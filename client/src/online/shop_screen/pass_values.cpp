// What the Pass tab works out of the pass record: the header's progress and day line, why no
// pass shows, the missions in their order, the paid-track row's price, the reward cells' states
// and the side panel's hint.
#include <algorithm>

#include <fmt/format.h>

#include "client/src/online/shop_screen/tab_values.hpp"
#include "protocol/src/catalogue/cosmetic_descriptions.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop_screen {

using online_ui::OnlineUi;
using season_pass::PassReward;
using texts::ShopText;

namespace {

// Serves the day line in this file: both the number shown and the capped flag are derived from it.
constexpr uint32_t DAY_XP_CAP = 1000;
constexpr uint8_t LEGENDARY = 3;

std::string shop_word(Lang lang, ShopText key) {
    return std::string(texts::shop_text(lang, key));
}

std::string level_text(Lang lang, uint32_t level) {
    return fmt::format("{} {}", lang == Lang::En ? "Lv" : "Nv", level);
}

const PassReward* track_reward_at(std::span<const PassReward> track, uint8_t level) {
    for (const PassReward& r : track)
        if (r.level == level) return &r;
    return nullptr;
}

// A look is described by name, track, level and description; a level without one lists its rewards
// instead. The free track's look wins when both tracks have one.
std::string tier_hint(Lang lang, uint8_t level) {
    const season_pass::PassTracks tracks = season_pass::season_pass_track();
    const PassReward* free = track_reward_at(tracks.free, level);
    const PassReward* paid = track_reward_at(tracks.paid, level);
    const bool free_item = free && free->kind == season_pass::RewardKind::Look;
    const PassReward* featured =
        free_item ? free : (paid && paid->kind == season_pass::RewardKind::Look ? paid : nullptr);
    if (featured != nullptr) {
        const size_t slot = static_cast<size_t>(lang);
        const auto name = dunavrel_protocol::cosmetic_name(featured->look, slot);
        // A look without a known name shows "?" and no description.
        const std::string_view about =
            name ? dunavrel_protocol::cosmetic_description(featured->look, slot) : "";
        std::string out =
            fmt::format("{} ({}, {}): {}", name.value_or("?"),
                        shop_word(lang, featured == free ? ShopText::Free : ShopText::Paid),
                        level_text(lang, level), about);
        const auto def = dunavrel_protocol::find_cosmetic(featured->look);
        if (def && def->tier == LEGENDARY)
            out = fmt::format("{}. {}", out, shop_word(lang, ShopText::PassMainLook));
        return out;
    }
    // Either pointer may be null here, when the level has no reward on that track.
    const std::array<season_pass::TierReward, 2> rewards = {{{false, free}, {true, paid}}};
    const std::vector<std::string> lines = season_pass::tier_reward_lines(rewards, lang);
    return fmt::format("{} · {}. {}", level_text(lang, level), fmt::join(lines, " · "),
                       shop_word(lang, ShopText::RewardLands));
}

}  // namespace

// The XP is the running total, so the remainder is what counts toward the next level. If a level
// took 1000 XP, 3250 would show 250/1000 and a fraction of 0.25. At the top level the bar is full
// and the XP is ignored.
PassProgress pass_progress(Lang lang, uint8_t level, uint32_t xp) {
    if (level >= season_pass::TOP_PASS_LEVEL) return {1.0f, shop_word(lang, ShopText::MaxLevel)};
    const uint32_t r = xp % season_pass::XP_PER_LEVEL;
    return {static_cast<float>(r) / static_cast<float>(season_pass::XP_PER_LEVEL),
            fmt::format("{}/{} XP", r, season_pass::XP_PER_LEVEL)};
}

// The number shown stops at the cap, so 1200 XP reads 1000/1000. Exactly 1000 already counts as
// capped.
DayLine day_xp_line(Lang lang, uint32_t day_xp) {
    const std::string pattern = online_ui::localized_text(
        lang, "Hoje: {}/{} XP de partidas", "Today: {}/{} match XP", "Hoy: {}/{} XP de partidas");
    return {fmt::format(fmt::runtime(pattern), std::min(day_xp, DAY_XP_CAP), DAY_XP_CAP),
            day_xp >= DAY_XP_CAP};
}

// The reward table belongs to one season, so a view of another season can't be matched with its
// levels and is not usable.
bool pass_usable(const online_ui::PassUi& pass) {
    return pass.view && pass.view->season == season_pass::TRACK_SEASON;
}

// The order of the tests is the priority: a held view outranks both flags, and unavailable
// outranks failed. Loading is what remains when nothing has arrived yet.
PassNote pass_note(const online_ui::PassUi& pass) {
    if (pass.view) return pass_usable(pass) ? PassNote::None : PassNote::TooNew;
    if (pass.unavailable) return PassNote::NoPass;
    if (pass.failed) return PassNote::Failed;
    return PassNote::Loading;
}

// Sorts a copy by period, then by slot, and leaves the view as it is. Rows and hints index into
// this order through the entry's sub, so both must get their missions from here.
std::vector<api::MissionView> sorted_pass_missions(const api::PassView& view) {
    std::vector<api::MissionView> out = view.missions;
    std::ranges::stable_sort(out, [](const api::MissionView& a, const api::MissionView& b) {
        return std::pair(a.period, a.slot) < std::pair(b.period, b.slot);
    });
    return out;
}

PaidTrackValues paid_track_values(Lang lang, const OnlineUi& online) {
    const auto texts = season_pass::pass_mission_label(
        static_cast<uint8_t>(season_pass::PassRow::PaidTrack), 0, lang, online);
    // An unknown balance counts as 0 diamonds. The second field, armed, is true while a purchase
    // confirmation is pending.
    return {texts.value.value_or(""), online.shop.pass.confirm.has_value(),
            shop::pass_diamonds(online, true).value_or(0) >=
                static_cast<int32_t>(season_pass::PAID_TRACK_DIAMONDS)};
}

uint8_t tier_cell_state(std::span<const PassReward> track, bool paid, bool premium, uint8_t level,
                        uint8_t player_level) {
    // This test comes first, so without the paid track even levels the player has passed stay
    // locked.
    if (paid && !premium) return 3;
    if (level <= player_level) return 0;
    // The first reward above the player's level is the next one, which relies on the track being
    // in ascending order. With rewards at 2, 5 and 8 and a player at 4, they get 0, 1 and 2. Each
    // track finds its own next reward.
    for (const PassReward& r : track)
        if (r.level > player_level) return r.level == level ? 1 : 2;
    return 2;
}

// What sub means depends on the kind: a position in the sorted missions for a mission, the level
// itself for a level, and nothing for the others.
std::string pass_hint(Lang lang, const OnlineUi& online, uint8_t kind, uint8_t sub) {
    const online_ui::PassUi& pass = online.shop.pass;
    switch (static_cast<season_pass::PassRow>(kind)) {
        case season_pass::PassRow::PaidTrack: {
            const int32_t d = shop::pass_diamonds(online, true).value_or(0);
            const std::string offer = shop_word(lang, ShopText::PaidTrackOffer);
            const auto price = static_cast<int32_t>(season_pass::PAID_TRACK_DIAMONDS);
            // Past this line the balance lies between 0 and price - 1, so the difference is
            // positive and fits the unsigned cast. With a price of 500 and 320 diamonds, the hint
            // adds that 180 are lacking.
            if (d >= price || d < 0) return offer;
            return fmt::format("{} {}", offer,
                               short_by_text(lang, true, static_cast<uint32_t>(price - d)));
        }
        case season_pass::PassRow::Mission: {
            // Daily is the fallback when no view is held or sub lies past the missions.
            bool weekly = false;
            if (pass.view) {
                const auto missions = sorted_pass_missions(*pass.view);
                weekly =
                    sub < missions.size() && missions[sub].period == api::MissionPeriod::Weekly;
            }
            return shop_word(lang,
                             weekly ? ShopText::WeeklyMissionNote : ShopText::DailyMissionNote);
        }
        case season_pass::PassRow::PassTrack:
            return shop_word(lang, ShopText::TrackLegend);
        case season_pass::PassRow::EarlierLevels:
            return shop_word(lang, ShopText::ShowHidePassed);
        case season_pass::PassRow::Level:
            return pass_usable(pass) ? tier_hint(lang, sub) : std::string();
    }
    // Kinds outside the enum's cases give an empty hint, which the tab does not draw.
    return {};
}

}  // namespace dunavrel_client::shop_screen
