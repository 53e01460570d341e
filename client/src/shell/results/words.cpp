// The words and figures of the results: places and ordinals, mode lines, survival times, the
// podium's order and counting scores, the confetti pieces, and the battle-royale rows and teams.
#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "client/src/base/common/common.hpp"
#include "client/src/shell/results/inputs.hpp"
#include "client/src/shell/results/results.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
using texts::BaseText;
using texts::ResultsText;

// final_mode_line indexes this by the numeric value of core::Mode, so the entries must stay in the
// enum's order and a new mode needs its name at the matching position.
constexpr std::array<ResultsText, 6> MODE_NAMES = {
    ResultsText::ModeClassic, ResultsText::ModeDeathmatch,   ResultsText::ModeGoldRush,
    ResultsText::ModePaint,   ResultsText::ModeBattleRoyale, ResultsText::ModeCampaign};

const std::array<LinearColor, 6> CONFETTI_COLOURS = {
    LinearColor::srgb(1.0f, 0.35f, 0.35f), LinearColor::srgb(1.0f, 0.84f, 0.3f),
    LinearColor::srgb(0.4f, 0.9f, 0.5f),   LinearColor::srgb(0.4f, 0.65f, 1.0f),
    LinearColor::srgb(0.9f, 0.5f, 1.0f),   LinearColor::white()};

std::string_view word(texts::Language lang, BaseText key) {
    return texts::base_text(lang, key);
}

}  // namespace

std::string results_headline_text(texts::Language lang, uint8_t place, std::size_t total) {
    return fmt::format(fmt::runtime(texts::format_text(lang, texts::FormatText::YouPlaced)),
                       texts::ordinal_place(lang, place), total);
}

std::string final_mode_line(texts::Language lang, core::Mode mode) {
    const auto index = static_cast<std::size_t>(mode);
    // A mode value past the table falls back to the deathmatch name instead of reading out of
    // bounds.
    const ResultsText name = index < MODE_NAMES.size() ? MODE_NAMES[index] : MODE_NAMES[1];
    return fmt::format(fmt::runtime(texts::format_text(lang, texts::FormatText::ModeLine)),
                       texts::results_text(lang, name), word(lang, BaseText::Final));
}

std::string survival_time(uint32_t ticks) {
    return common::clock_text(common::whole_secs(ticks));
}

std::string rush_time(uint64_t ticks) {
    return common::long_clock_text(common::whole_secs(ticks));
}

// Moves each channel by the fraction p of its distance to white or to black. With p = 0.3, a
// channel of 0.5 becomes 0.65 towards white and 0.35 towards black. A p of 0 leaves the colour as
// it is.
LinearColor mixed(const std::array<float, 3>& srgb, float p, bool toward_white) {
    const auto mix = [&](float v) { return toward_white ? v + (1.0f - v) * p : v * (1.0f - p); };
    return LinearColor::srgb(mix(srgb[0]), mix(srgb[1]), mix(srgb[2]));
}

// Gives result indices in display order, with the runner-up before the winner. Two results give 1,
// 0 and three give 1, 0, 2. No results give an empty list, and anything after the fourth is left
// out.
std::vector<std::size_t> podium_order(std::size_t results) {
    if (results == 1) return {0};
    std::vector<std::size_t> order;
    for (const std::size_t i : {1, 0, 2, 3})
        if (i < results) order.push_back(i);
    return order;
}

// A whole percentage, rounded towards zero: 37 of 120 cells gives 3700 / 120 = 30. The product is
// taken in 64 bits because a large count times 100 can overflow 32. An open-cell count of zero or
// less is treated as 1, which avoids dividing by zero, and the clamp makes the narrowing back to
// 32 bits lossless.
int32_t paint_share(int32_t painted, int32_t open_cells) {
    const int64_t share = int64_t{painted} * 100 / std::max(open_cells, 1);
    return static_cast<int32_t>(std::clamp<int64_t>(share, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::string figures_line(texts::Language lang, core::Mode mode, const core::RoundResult& r) {
    if (mode == core::Mode::GoldRush)
        return fmt::format("{} {} · {} {} · {} {} · {} {}", word(lang, BaseText::InBag), r.gold_bag,
                           word(lang, BaseText::Picked), r.gold_picked,
                           word(lang, BaseText::Spilled), r.gold_spilled,
                           word(lang, BaseText::Deaths), r.deaths);
    return fmt::format("{} {} · {} {} · {} {}", word(lang, BaseText::Kos), r.kills,
                       word(lang, BaseText::Deaths), r.deaths, word(lang, BaseText::SelfKos),
                       r.self_kills);
}

// Pairs the number to count to with its singular and plural endings. Modes without a case of their
// own count points.
CountUp score_count_up(texts::Language lang, core::Mode mode, const core::RoundResult& r,
                       int32_t open_cells) {
    if (mode == core::Mode::Paint) {
        // For paint the counted number is the percentage, while the tile score sits inside the
        // suffix. That text doesn't depend on the counted number, so both endings are the same.
        std::string suffix =
            fmt::format(fmt::runtime(texts::format_text(lang, texts::FormatText::PaintShare)),
                        r.score, word(lang, BaseText::Tiles));
        return CountUp{paint_share(r.score, open_cells), suffix, suffix};
    }
    ResultsText one = ResultsText::Point;
    BaseText other = BaseText::Points;
    if (mode == core::Mode::Classic) {
        one = ResultsText::Win;
        other = BaseText::Wins;
    } else if (mode == core::Mode::GoldRush) {
        one = ResultsText::Nugget;
        other = BaseText::Nuggets;
    }
    // The leading space separates the word from the number it follows.
    return CountUp{r.score, fmt::format(" {}", texts::results_text(lang, one)),
                   fmt::format(" {}", word(lang, other))};
}

// Derives a piece from its index alone, so the same index gives the same piece each time. The
// unsigned product wraps, which is well defined, and its bytes are scaled to 0 to 1. The values
// span 0 to 480, -130 to -10, -20 to 20, 30 to 70 and -6 to 6. Index 0 gives a product of 0 and so
// 0, -10, -20, 30 and -6.
Confetto confetto(uint32_t i) {
    const uint32_t s = i * 0x9E3779B1u;
    const auto unit = [](uint32_t byte) { return static_cast<float>(byte & 0xFFu) / 255.0f; };
    return Confetto{480.0f * unit(s), -10.0f - 120.0f * unit(s >> 8),
                    40.0f * (unit(s >> 16) - 0.5f), 30.0f + 40.0f * unit(s >> 24),
                    12.0f * (unit(s >> 4) - 0.5f)};
}

LinearColor confetto_colour(uint32_t i) {
    return CONFETTI_COLOURS[i % CONFETTI_COLOURS.size()];
}

// Lists the first entries up to the limit and swaps the last one for the viewer when they fall
// outside. With 12 entries, a limit of 8 and the viewer at 10, the result is 0 to 6 and then 10. A
// viewer index past the entries is ignored, and the emptiness check covers a limit of 0.
std::vector<std::size_t> listed_rows(std::size_t entries, std::optional<std::size_t> viewer,
                                     std::size_t limit) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < std::min(entries, limit); ++i) rows.push_back(i);
    if (viewer && *viewer < entries && *viewer >= limit && !rows.empty()) rows.back() = *viewer;
    return rows;
}

// Teams come out in the order their first member appears in the results, and each takes that
// member's placement. The order of the results therefore decides both the row order and the places
// shown. Kills are summed, and the time is that of the longest-surviving member.
std::vector<TeamRecord> group_teams(std::span<const core::RoundResult> results,
                                    std::span<const core::PlayerState> players) {
    std::vector<TeamRecord> teams;
    for (const core::RoundResult& r : results) {
        const uint8_t team = r.slot < players.size() ? players[r.slot].team : r.slot;
        auto found = std::find_if(teams.begin(), teams.end(),
                                  [&](const TeamRecord& t) { return t.team == team; });
        if (found == teams.end()) {
            teams.push_back(TeamRecord{{}, team, r.placement, 0, 0});
            // push_back may move the vector's storage, so the iterator is taken afresh before it
            // is used below.
            found = teams.end() - 1;
        }
        found->members.push_back(r.slot);
        // A sum past the counter's top stays at the top rather than wrapping to a small count.
        found->kills =
            static_cast<uint16_t>(std::min<uint32_t>(uint32_t{found->kills} + r.kills, UINT16_MAX));
        found->time = std::max(found->time, r.time);
    }
    // Members were added in result order. Sorting by slot gives a stable order for faces and
    // names, and build_teams names a winning team after the front one.
    for (TeamRecord& t : teams) std::sort(t.members.begin(), t.members.end());
    return teams;
}

}  // namespace dunavrel_client::results
