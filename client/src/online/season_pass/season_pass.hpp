// The season pass's helpers that the shop's pass screens and the ranked result share: the
// built-in reward track of the season, the missions' goal texts, goals and XP, the tier levels
// and the part of them shown, the texts of the pass rows, the reward entries, and the three pass
// actions (buying the paid track, loading the pass, loading it again when it is stale).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::season_pass {

// ---- The reward track.

enum class RewardKind : uint8_t { Coins = 0, Diamonds, Look };
struct PassReward {
    uint8_t level = 0;
    RewardKind kind = RewardKind::Coins;
    uint32_t amount = 0;    // coins or diamonds
    std::string_view look;  // a look's cosmetic id
};
// The free track, then the paid track; a (track, row) pair addresses one reward.
struct PassTracks {
    std::span<const PassReward> free;
    std::span<const PassReward> paid;
};
// The season whose rewards the built-in track holds.
inline constexpr int64_t TRACK_SEASON = 2;
inline constexpr uint8_t TOP_PASS_LEVEL = 50;
inline constexpr uint32_t XP_PER_LEVEL = 1000;
inline constexpr uint32_t PAID_TRACK_DIAMONDS = 500;
// The built-in track: 17 free rewards and 25 paid ones.
[[nodiscard]] PassTracks season_pass_track();
// The reward at (track, row), none past the track's end or for a track other than 0 and 1.
[[nodiscard]] const PassReward* pass_reward(const PassTracks& tracks, uint8_t track, uint8_t row);

// ---- Missions.

// The goal and the XP of a mission by its period (daily or weekly) and kind.
[[nodiscard]] uint16_t mission_goal(api::MissionPeriod period, const api::MissionKind& kind);
[[nodiscard]] uint32_t mission_xp(api::MissionPeriod period);
// "Play 3 ranked matches", "Play 2 Gold Rush matches", "Eliminate 5 miners", ...
[[nodiscard]] std::string mission_goal_text(texts::Language lang, const api::MissionKind& kind,
                                            uint16_t goal);

// ---- Tiers.

// Every reward's level of both tracks, ascending, without repeats.
[[nodiscard]] std::vector<uint8_t> pass_tier_levels(const PassTracks& tracks);
struct VisibleTiers {
    std::vector<uint8_t> levels;  // from the first shown tier on
    size_t skipped = 0;           // the tiers left out before it
    friend bool operator==(const VisibleTiers&, const VisibleTiers&) = default;
};
// From the last tier reached on (all of them with `show_all` or none reached).
[[nodiscard]] VisibleTiers visible_pass_tiers(const PassTracks& tracks, uint8_t level,
                                              bool show_all);

// ---- The pass rows.

enum class PassRow : uint8_t {
    PaidTrack = 8,
    Mission = 9,  // the argument: the mission's index, daily ones before weekly
    PassTrack = 10,
    EarlierLevels = 11,
    Level = 12,  // the argument: the level
};
struct PassRowText {
    std::string label;
    std::optional<std::string> value;
    friend bool operator==(const PassRowText&, const PassRowText&) = default;
};
// A row kind outside 8-12, or a mission the pass does not hold, gives empty texts.
[[nodiscard]] PassRowText pass_mission_label(uint8_t kind, uint8_t argument, texts::Language lang,
                                             const online_ui::OnlineUi& online);

// ---- Reward entries.

struct RewardEntry {
    RewardKind kind = RewardKind::Coins;
    uint32_t amount = 0;
    std::string_view look;
    std::string label;  // "+150 coins", or "New frame: Kovarna Frame"
    friend bool operator==(const RewardEntry&, const RewardEntry&) = default;
};
struct RewardRef {
    uint8_t track = 0;
    uint8_t row = 0;
};
// The reward at each reference that lies within its track with its line: "+150 coins", or
// "New frame: Kovarna Frame" ("?" for a look without a name).
struct RewardLine {
    const PassReward* reward = nullptr;
    std::string line;
};
[[nodiscard]] std::vector<RewardLine> new_item_label(std::span<const RewardRef> refs,
                                                     const PassTracks& tracks,
                                                     texts::Language lang);
// A tier's reward on either track: "Free: 150 coins", "Paid: Diving Suit"; none gives no line.
struct TierReward {
    bool paid = false;
    const PassReward* reward = nullptr;
};
[[nodiscard]] std::vector<std::string> tier_reward_lines(std::span<const TierReward> rewards,
                                                         texts::Language lang);
// `new_item_label`'s lines with their rewards' kind, amount and look.
[[nodiscard]] std::vector<RewardEntry> reward_entries(std::span<const RewardRef> refs,
                                                      const PassTracks& tracks,
                                                      texts::Language lang);

// ---- The pass actions (world functions the shop's commands run).

// Sends the paid track's purchase unless one is out, no pass is loaded or it is owned.
void buy_pass(dunavrel_engine::World& world);
// Signed in: sends the pass request; marks it loading while no pass is held.
void refresh_pass(dunavrel_engine::World& world);
// `refresh_pass` when the pass was never loaded or is older than 20 s, and no load is out.
void refresh_pass_if_stale(dunavrel_engine::World& world);
inline constexpr float PASS_STALE_SECS = 20.0f;

}  // namespace dunavrel_client::season_pass
