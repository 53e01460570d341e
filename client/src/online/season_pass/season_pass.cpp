// The season's reward track, the missions' goals and texts, the tier lists and the pass rows.
#include "client/src/online/season_pass/season_pass.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "client/src/online/season_pass/inputs.hpp"

namespace dunavrel_client::season_pass {
namespace {

using texts::Language;
using Tag = dunavrel_protocol::MissionKindWireTag;
using Words = std::array<std::string_view, 3>;  // Portuguese, English, Spanish

// Holds the season's rewards as two constant tables and turns them, the missions and the pass
// state into the texts and lists that screens show. A reward is addressed by track and row, looked
// up with a bounds check, then worded through the menu's reward text or the cosmetics catalogue.
// Tier lists are derived from the tables' levels on each call, so the tables are the one place
// that sets which levels exist. Nothing here changes the world; the functions work from their
// arguments and the constants.
constexpr PassReward coins(uint8_t level, uint32_t n) {
    return {level, RewardKind::Coins, n, {}};
}
constexpr PassReward diamonds(uint8_t level, uint32_t n) {
    return {level, RewardKind::Diamonds, n, {}};
}
// A look carries no amount: its id alone names the reward, and 0 fills the field.
constexpr PassReward look(uint8_t level, std::string_view id) {
    return {level, RewardKind::Look, 0, id};
}

// A row's position is its address in a RewardRef, so inserting or reordering rows changes which
// reward an existing reference means. Row 9, for example, is the look at level 30. The array size
// is part of the type and has to follow the number of rows.
constexpr std::array<PassReward, 17> FREE_TRACK = {{
    coins(3, 150),
    diamonds(5, 25),
    coins(8, 150),
    coins(12, 150),
    diamonds(15, 25),
    coins(18, 150),
    coins(22, 150),
    diamonds(25, 25),
    coins(28, 150),
    look(30, "vagalume"),
    coins(33, 150),
    diamonds(35, 25),
    coins(38, 150),
    coins(42, 150),
    diamonds(45, 25),
    coins(48, 150),
    diamonds(50, 25),
}};
// Addressed by position like the free track. Some levels, such as 8 and 12, appear in both tables,
// which is why the tier list has to remove repeats.
constexpr std::array<PassReward, 25> PAID_TRACK = {{
    look(1, "escafandro"),
    coins(2, 250),
    coins(4, 250),
    diamonds(6, 25),
    coins(8, 250),
    look(10, "moldura_kovarna"),
    diamonds(12, 25),
    coins(14, 250),
    coins(16, 250),
    diamonds(18, 25),
    look(20, "dinamite_realeza"),
    coins(22, 250),
    diamonds(24, 25),
    coins(26, 250),
    coins(28, 250),
    diamonds(30, 25),
    coins(32, 250),
    look(35, "comemoracao_kovarna"),
    diamonds(36, 25),
    coins(38, 250),
    coins(40, 250),
    diamonds(42, 25),
    coins(44, 250),
    diamonds(48, 25),
    look(50, "rei_kovarna"),
}};

// A language value past the third column is read as the third, so the index stays inside the
// array.
std::string_view word(const Words& w, Language lang) {
    return w[std::min<size_t>(static_cast<size_t>(lang), 2)];
}

// Indexed by the numeric value of a mission's mode, so the rows have to keep that order.
constexpr std::array<Words, 6> MODE_NAMES = {{
    {"Clássico", "Classic", "Clásico"},
    {"Mata-mata", "Deathmatch", "A muerte"},
    {"Garimpo", "Gold Rush", "Fiebre del oro"},
    {"Pintura", "Paint", "Pintura"},
    {"Battle Royale", "Battle Royale", "Battle Royale"},
    {"Campanha", "Campaign", "Campaña"},
}};
constexpr Words MATCH_ONE = {"partida", "match", "partida"};
constexpr Words MATCH_MANY = {"partidas", "matches", "partidas"};
constexpr Words MINER_ONE = {"zovuruz", "miner", "minero"};
constexpr Words MINER_MANY = {"mineiros", "miners", "mineros"};

// A format pattern, not finished text: each translation needs its one {} for the count of hidden
// tiers.
constexpr Words EARLIER_LEVELS = {"Níveis anteriores ({})", "Earlier levels ({})",
                                  "Niveles anteriores ({})"};
std::string level_word(Language lang, uint32_t level) {
    return fmt::format("{} {}", lang == Language::En ? "Lv" : "Nv", level);
}

// "150 coins", "25 diamonds" or the look's name ("?" when it has none).
std::string reward_label(Language lang, const PassReward& r) {
    // The kind crosses to the menu as a plain number, so RewardKind's values have to stay in step
    // with the ones the menu reads.
    return inputs::reward_label(lang, static_cast<uint32_t>(r.kind), r.amount, r.look);
}

}  // namespace

// The spans view constants with static storage, so they, and the reward pointers taken from them,
// stay valid for the whole run.
PassTracks season_pass_track() {
    return {FREE_TRACK, PAID_TRACK};
}

const PassReward* pass_reward(const PassTracks& tracks, uint8_t track, uint8_t row) {
    if (track > 1) return nullptr;
    const std::span<const PassReward> list = track == 0 ? tracks.free : tracks.paid;
    // The pointer leads into the storage behind the caller's span and is valid only as long as
    // that storage is.
    return row < list.size() ? &list[row] : nullptr;
}

uint16_t mission_goal(api::MissionPeriod period, const api::MissionKind& kind) {
    // Play, Win, Top3, Kills, PlayMode.
    constexpr std::array<uint16_t, 5> DAILY = {3, 1, 2, 5, 2};
    // The columns follow the numeric order of the mission tags. A weekly Kills mission, tag 3,
    // gives 30 and a daily one 5.
    constexpr std::array<uint16_t, 5> WEEKLY = {6, 5, 10, 30, 8};
    // A tag beyond the last column is read as PlayMode, which keeps the index within the five
    // entries.
    const auto k = std::min<size_t>(static_cast<size_t>(kind.tag), 4);
    return period == api::MissionPeriod::Weekly ? WEEKLY[k] : DAILY[k];
}

uint32_t mission_xp(api::MissionPeriod period) {
    return period == api::MissionPeriod::Weekly ? 1500 : 250;
}

std::string mission_goal_text(Language lang, const api::MissionKind& kind, uint16_t goal) {
    // Only a goal of exactly 1 takes the singular; 0 takes the plural.
    const bool one = goal == 1;
    const std::string_view noun = word(one ? MATCH_ONE : MATCH_MANY, lang);
    // In Portuguese and Spanish the adjective agrees with the noun as well: goal 1 gives "Jogue 1
    // partida ranqueada", goal 3 "Jogue 3 partidas ranqueadas".
    const std::string_view plural = one ? "" : "s";
    switch (kind.tag) {
        case Tag::Play:
            if (lang == Language::En) return fmt::format("Play {} ranked {}", goal, noun);
            if (lang == Language::Pt)
                return fmt::format("Jogue {} {} ranqueada{}", goal, noun, plural);
            return fmt::format("Juega {} {} clasificatoria{}", goal, noun, plural);
        case Tag::Win:
            // The word array is a temporary, but the view taken from it points at a string literal
            // and so outlives it.
            return fmt::format("{} {} {}", word({"Vença", "Win", "Gana"}, lang), goal, noun);
        case Tag::Top3:
            if (lang == Language::Pt)
                return fmt::format("Termine {} {} entre os 3 primeiros", goal, noun);
            if (lang == Language::En) return fmt::format("Finish {} {} in the top 3", goal, noun);
            return fmt::format("Termina {} {} entre los 3 primeros", goal, noun);
        case Tag::Kills:
            return fmt::format("{} {} {}", word({"Elimine", "Eliminate", "Elimina a"}, lang), goal,
                               word(one ? MINER_ONE : MINER_MANY, lang));
        case Tag::PlayMode: {
            const std::string_view mode =
                word(MODE_NAMES[std::min<size_t>(static_cast<size_t>(kind.mode), 5)], lang);
            // English puts the mode before the noun, as in "Play 2 Gold Rush matches"; the other
            // two put it after, as in "Jogue 2 partidas de Garimpo".
            if (lang == Language::En) return fmt::format("Play {} {} {}", goal, mode, noun);
            return fmt::format("{} {} {} de {}", lang == Language::Pt ? "Jogue" : "Juega", goal,
                               noun, mode);
        }
    }
    // Reached by a tag outside the five cases, which then has no text.
    return {};
}

std::vector<uint8_t> pass_tier_levels(const PassTracks& tracks) {
    std::vector<uint8_t> levels;
    for (const PassReward& r : tracks.free) levels.push_back(r.level);
    for (const PassReward& r : tracks.paid) levels.push_back(r.level);
    // std::unique drops only neighbouring repeats, so the sort has to come first. The built-in
    // tracks' 42 rewards share 11 levels and leave 31 tiers.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

VisibleTiers visible_pass_tiers(const PassTracks& tracks, uint8_t level, bool show_all) {
    std::vector<uint8_t> tiers = pass_tier_levels(tracks);
    // Counts the tiers at or below the level; this relies on the list being ascending. At level 7
    // the built-in tiers 1, 2, 3, 4, 5 and 6 are reached, so the count is 6.
    size_t reached = 0;
    while (reached < tiers.size() && tiers[reached] <= level) ++reached;
    // Steps back one so that the last reached tier stays visible: a count of 6 starts at index 5,
    // which is tier 6, and skips five. With nothing reached the subtraction would wrap around,
    // hence the test for 0.
    const size_t start = show_all || reached == 0 ? 0 : reached - 1;
    return {{tiers.begin() + static_cast<std::ptrdiff_t>(start), tiers.end()}, start};
}

PassRowText pass_mission_label(uint8_t kind, uint8_t argument, Language lang,
                               const online_ui::OnlineUi& online) {
    const online_ui::PassUi& pass = online.shop.pass;
    // The raw byte may match no enumerator; it then falls through the switch to the empty row at
    // the end.
    switch (static_cast<PassRow>(kind)) {
        case PassRow::PaidTrack: {
            PassRowText row{std::string(texts::shop_text(lang, texts::ShopText::PaidTrack)), {}};
            // A request in flight wins over an armed confirmation, and that over the plain price,
            // so the row shows the ellipsis for as long as a purchase cannot be started.
            if (online.shop.shop_request || pass.buying)
                row.value = "…";
            else if (pass.confirm)
                row.value =
                    texts::fill_text(texts::shop_text(lang, texts::ShopText::BuyForDiamonds),
                                     std::to_string(PAID_TRACK_DIAMONDS));
            else
                row.value = std::to_string(PAID_TRACK_DIAMONDS);
            return row;
        }
        case PassRow::Mission: {
            if (!pass.view) return {};
            // Pointers are sorted instead of the missions, which leaves the held view in its own
            // order and copies no mission.
            std::vector<const api::MissionView*> missions;
            for (const api::MissionView& m : pass.view->missions) missions.push_back(&m);
            // The argument counts in this order, by period and then slot, so whoever builds the
            // rows has to count the same way. Missions equal in both keep the order of the view.
            std::stable_sort(missions.begin(), missions.end(), [](const auto* a, const auto* b) {
                return std::pair(a->period, a->slot) < std::pair(b->period, b->slot);
            });
            if (argument >= missions.size()) return {};
            const api::MissionView& m = *missions[argument];
            PassRowText row{mission_goal_text(lang, m.mission, m.goal), {}};
            // Progress is capped at the goal for display: 7 of 5 reads "5/5". The goal is the one
            // held in the mission, not the one from mission_goal.
            if (m.done)
                row.value = std::string(texts::shop_text(lang, texts::ShopText::MissionDone));
            else
                row.value = fmt::format("{}/{} · +{} XP", std::min(m.progress, m.goal), m.goal,
                                        mission_xp(m.period));
            return row;
        }
        case PassRow::PassTrack:
            return {std::string(texts::shop_text(lang, texts::ShopText::PassTrack)), {}};
        case PassRow::EarlierLevels: {
            // The level is only measured against the built-in track when the seasons match;
            // otherwise the count is 0. Passing false keeps the count the same whether the earlier
            // tiers are shown or hidden: level 7 gives 5 both times.
            const size_t skipped =
                pass.view && pass.view->season == TRACK_SEASON
                    ? visible_pass_tiers(season_pass_track(), pass.view->level, false).skipped
                    : 0;
            return {fmt::format(fmt::runtime(word(EARLIER_LEVELS, lang)), skipped),
                    std::string(texts::shop_text(
                        lang, pass.show_past ? texts::ShopText::Hide : texts::ShopText::Show))};
        }
        case PassRow::Level:
            return {level_word(lang, argument), {}};
    }
    return {};
}

std::vector<RewardLine> new_item_label(std::span<const RewardRef> refs, const PassTracks& tracks,
                                       Language lang) {
    std::vector<RewardLine> out;
    for (const RewardRef& ref : refs) {
        const PassReward* r = pass_reward(tracks, ref.track, ref.row);
        // A reference outside the track is dropped, so the result can be shorter than the input
        // and its indices need not match.
        if (r == nullptr) continue;
        if (r->kind != RewardKind::Look) {
            out.push_back({r, fmt::format("+{}", reward_label(lang, *r))});
            continue;
        }
        // A look whose kind is not found counts as kind 0, and kinds above 5 as 5, which bounds
        // the offset added to NewLook.
        const uint8_t kind = std::min<uint8_t>(inputs::look_kind(r->look).value_or(0), 5);
        // Needs six consecutive ShopText entries from NewLook on, in the order of the cosmetic
        // kinds; inserting a text among them would shift the headings.
        const auto heading =
            static_cast<texts::ShopText>(static_cast<size_t>(texts::ShopText::NewLook) + kind);
        const std::optional<std::string_view> name = inputs::look_name(r->look, lang);
        out.push_back(
            {r, fmt::format("{}: {}", texts::shop_text(lang, heading), name.value_or("?"))});
    }
    return out;
}

std::vector<std::string> tier_reward_lines(std::span<const TierReward> rewards, Language lang) {
    std::vector<std::string> out;
    for (const TierReward& t : rewards) {
        if (t.reward == nullptr) continue;
        const auto track = t.paid ? texts::ShopText::Paid : texts::ShopText::Free;
        out.push_back(
            fmt::format("{}: {}", texts::shop_text(lang, track), reward_label(lang, *t.reward)));
    }
    return out;
}

std::vector<RewardEntry> reward_entries(std::span<const RewardRef> refs, const PassTracks& tracks,
                                        Language lang) {
    std::vector<RewardEntry> out;
    // Each line's text is moved out, which is fine because the vector is a temporary that lives
    // until the loop ends. The look stays a view of the id that the track holds.
    for (RewardLine& line : new_item_label(refs, tracks, lang))
        out.push_back(
            {line.reward->kind, line.reward->amount, line.reward->look, std::move(line.line)});
    return out;
}

}  // namespace dunavrel_client::season_pass
