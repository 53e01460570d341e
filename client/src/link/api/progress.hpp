// The progression records: the trophy road and its milestones, a milestone claim, crates and a
// crate's opening, a campaign reward claim, and the season pass with its missions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/link/api/enums.hpp"
#include "client/src/link/api/value_io.hpp"
#include "protocol/src/state/ranked_report.hpp"

namespace dunavrel_client::api {

// Holds the records of the trophy road, crates, campaign claims and season pass as plain values
// that the reply parser fills. Larger records nest smaller ones: a trophy claim holds a road, a
// road holds milestones, and a pass holds missions. Members start from set defaults, and optional
// members tell an absent value from a zero one. The enums are read through EnumNames, where a
// name's position equals the enumerator's value. The reader declarations at the end let other
// records and the parser use these types.
enum class TrophyScope : uint8_t { Permanent = 0, Seasonal };
// The values start at 0 without gaps because they match positions in the name array below: Daily
// is 0 and "daily" comes first.
enum class MissionPeriod : uint8_t { Daily = 0, Weekly };

template <>
struct EnumNames<TrophyScope> {
    // A new scope needs its name at the matching position and a larger array size; a swapped pair
    // would compile and be read wrongly.
    static constexpr std::array<std::string_view, 2> names = {"permanent", "seasonal"};
};

template <>
struct EnumNames<MissionPeriod> {
    static constexpr std::array<std::string_view, 2> names = {"daily", "weekly"};
};

// What a pass mission asks for: the ranked report's mission kinds, read by their JSON names
// ("play", "win", "top3", "kills", and {"play_mode": Mode}).
using MissionKind = dunavrel_protocol::MissionKindWire;

struct MilestoneView {
    int32_t trophies = 0;  // reached at this trophy count
    TrophyScope scope = TrophyScope::Permanent;
    bool reached = false;
    // Kept apart from reached, so a milestone that is reached but not yet claimed can be told from
    // one that is done with.
    bool claimed = false;
    // An empty race, crate tier or item key means that the milestone names none; the defaults of
    // the enums cannot say that.
    std::optional<Race> race;
    std::optional<CrateTier> crate_tier;
    uint32_t coins = 0;
    std::optional<std::string> item_key;
    // The comparison of ApiResult is defaulted down through its records, so a nested record
    // without an equality operator would break the build.
    friend bool operator==(const MilestoneView&, const MilestoneView&) = default;
};

struct TrophyRoadView {
    int32_t all_time_peak = 0;
    int32_t season_peak = 0;
    int32_t season_id = 0;
    std::vector<Race> races_unlocked;
    std::vector<MilestoneView> milestones;
    // A count only; the crates themselves come in the reply to GetCrates.
    uint32_t pending_crates = 0;
    friend bool operator==(const TrophyRoadView&, const TrophyRoadView&) = default;
};

struct CrateView {
    int64_t id = 0;  // names the crate to open
    CrateTier tier = CrateTier::Wood;
    std::string source;
    uint32_t coins = 0;
    std::optional<std::string> item_key;
    std::optional<Race> race;
    int64_t created_at = 0;  // as the server gives it
    friend bool operator==(const CrateView&, const CrateView&) = default;
};

struct ClaimTrophyResult {
    TrophyRoadView road;  // after the claim
    uint32_t coins = 0;
    // The created crate comes as a full record with its id, which is what names a crate to open.
    // Empty when the claim made none.
    std::optional<CrateView> crate_created;
    std::optional<Race> unlocked_race;
    std::optional<std::string> item_granted;
    uint32_t duplicate_coins = 0;
    // A repeated claim can arrive as a success with this flag set, so callers should check it
    // before showing a new reward.
    bool already_claimed = false;
    friend bool operator==(const ClaimTrophyResult&, const ClaimTrophyResult&) = default;
};

struct OpenCrateResult {
    int64_t id = 0;
    CrateTier tier = CrateTier::Wood;
    uint32_t coins = 0;
    uint32_t duplicate_coins = 0;
    uint32_t total_coins = 0;
    uint32_t balance = 0;
    std::optional<std::string> item_key;
    bool duplicate_converted = false;
    std::optional<Race> race;
    bool already_opened = false;
    friend bool operator==(const OpenCrateResult&, const OpenCrateResult&) = default;
};

struct ClaimResult {
    uint32_t gained = 0;
    uint32_t coins = 0;
    // A number of crates, unlike crate_created in ClaimTrophyResult, which holds the crate itself.
    uint32_t crates_created = 0;
    std::vector<Race> races_unlocked;
    friend bool operator==(const ClaimResult&, const ClaimResult&) = default;
};

struct MissionView {
    MissionPeriod period = MissionPeriod::Daily;
    uint8_t slot = 0;
    // The braces zero the tag and mode, so a MissionView that was never read still has a defined
    // value to compare.
    MissionKind mission{};
    uint16_t goal = 0;
    uint16_t progress = 0;
    bool done = false;
    friend bool operator==(const MissionView&, const MissionView&) = default;
};

struct PassView {
    int32_t season = 0;
    uint32_t xp = 0;
    uint8_t level = 0;
    bool premium = false;
    uint32_t day_xp = 0;
    std::vector<MissionView> missions;
    uint32_t coins = 0;
    // Signed, as diamonds is in ShopView, while coins is unsigned; mixing the two in arithmetic
    // needs a deliberate conversion.
    int32_t diamonds = 0;
    friend bool operator==(const PassView&, const PassView&) = default;
};

// MissionKind is an alias of a protocol type, so this declares a reader for that type itself; its
// definition is written by hand in progress.cpp.
DUNAVREL_API_READER(MissionKind);
DUNAVREL_API_READER(MilestoneView);
DUNAVREL_API_READER(TrophyRoadView);
DUNAVREL_API_READER(CrateView);
DUNAVREL_API_READER(ClaimTrophyResult);
DUNAVREL_API_READER(OpenCrateResult);
DUNAVREL_API_READER(ClaimResult);
DUNAVREL_API_READER(MissionView);
DUNAVREL_API_READER(PassView);

}  // namespace dunavrel_client::api
