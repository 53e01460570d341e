// The home screen's arithmetic: its sizes by window, the trophy goal, the league of a rating,
// the hero's name and the rewards waiting on the trophy road.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "client/src/screens/home_screen/home_screen.hpp"
#include "client/src/screens/home_screen/inputs.hpp"
#include "protocol/src/catalogue/cosmetic_names.hpp"

namespace dunavrel_client::home_screen {
namespace {

// The trophy counts of the trophy road's eleven milestones.
constexpr std::array<uint32_t, 11> MILESTONES = {100,  200,  300,  450,  600, 800,
                                                 1000, 1200, 1600, 2000, 2400};

// Indexed by the numeric value of the race setting, so the order here must match it.
constexpr std::array<texts::HomeText, 4> RACE_NAMES = {
    texts::HomeText::RaceSapper, texts::HomeText::RaceGoblin, texts::HomeText::RaceDwarf,
    texts::HomeText::RaceSkeleton};

}  // namespace

HomeLayout home_layout(float width, float height, bool touch, bool campaign) {
    HomeLayout l;
    l.touch = touch;
    l.portrait = touch && width < height;
    const float stage = l.portrait ? 516.0f : 270.0f;
    l.top = std::max(0.0f, std::round((height - stage) * 0.5f - 8.0f));
    // Grows from 0 at height 262 to its limit of 16 at height 246.
    l.squeeze = std::min(16.0f, std::max(0.0f, 262.0f - height));
    l.compact = l.squeeze > 0.0f;
    // Widths from 404 to 440 move the card from 118 to 136; beyond them it stays at the limit.
    l.card_width = std::min(136.0f, std::max(118.0f, (width - 168.0f) * 0.5f));
    l.side = l.compact ? 8.0f : 10.0f;
    l.stack_gap = l.compact ? 6.0f : 8.0f;
    l.tall_card = l.compact ? 134.0f : 146.0f;
    // Room card, gap and free-play card add up to the tall card, so both columns end level: 96 + 8
    // + 42 = 146, or compact 88 + 6 + 40 = 134. Change these together.
    l.room_card = campaign ? (l.compact ? 88.0f : 96.0f) : l.tall_card;
    l.free_play_card = l.compact ? 40.0f : 42.0f;
    l.column_top = 0.35f * l.top + 40.0f - 0.5f * l.squeeze;
    l.portrait_card_width = std::min(width - 16.0f, 296.0f);
    // What the two columns leave free, less 8 px: at width 440 that is 440 - 272 - 20 - 8 = 140.
    l.button_width =
        std::min(174.0f, std::max(124.0f, width - 2.0f * l.card_width - 2.0f * l.side - 8.0f));
    return l;
}

uint32_t next_milestone(int32_t trophies) {
    // Strictly above, so 100 trophies aim at 200. The widening keeps a negative count negative;
    // compared as unsigned it would turn huge and skip to the last milestone.
    for (const uint32_t m : MILESTONES)
        if (trophies < static_cast<int64_t>(m)) return m;
    return MILESTONES.back();
}

float trophy_progress(int32_t trophies) {
    const float next = static_cast<float>(std::max<uint32_t>(next_milestone(trophies), 1));
    // Measured from 0, not from the previous milestone: 150 trophies aim at 200 and give 0.75. The
    // clamp holds negatives at 0 and counts past 2400 at 1.
    return std::clamp(static_cast<float>(trophies) / next, 0.0f, 1.0f);
}

std::optional<int32_t> best_rating(const online_ui::OnlineUi& online) {
    if (!online.account) return std::nullopt;
    const api::ModeRating* best = api::best_rating(online.account->modes);
    return best != nullptr ? std::optional<int32_t>(best->points) : std::nullopt;
}

std::string hero_name(Lang lang, const settings::Settings& settings) {
    if (settings.looks.skin) {
        // A worn skin decides alone: an unknown one gives "?" and doesn't fall back to the race.
        const auto name =
            dunavrel_protocol::cosmetic_name(*settings.looks.skin, static_cast<std::size_t>(lang));
        return name ? std::string(*name) : std::string("?");
    }
    const auto race = static_cast<std::size_t>(settings.looks.race);
    if (race >= RACE_NAMES.size()) return "?";
    return std::string(texts::home_text(lang, RACE_NAMES[race]));
}

uint32_t claimable_rewards(bool signed_in, const online_ui::OnlineUi& online) {
    if (!signed_in || !online.trophy_road) return 0;
    return static_cast<uint32_t>(
        std::count_if(online.trophy_road->milestones.begin(), online.trophy_road->milestones.end(),
                      [](const api::MilestoneView& m) { return m.reached && !m.claimed; }));
}

}  // namespace dunavrel_client::home_screen
