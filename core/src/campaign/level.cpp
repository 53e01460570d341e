// A built level's records, copied, moved, destroyed and compared here once rather than in
// every file that holds one.
#include "core/src/campaign/level.hpp"

#include <type_traits>

namespace dunavrel_core {

BossDef::BossDef() = default;
BossDef::BossDef(const BossDef&) = default;
BossDef::BossDef(BossDef&&) noexcept = default;
BossDef& BossDef::operator=(const BossDef&) = default;
BossDef& BossDef::operator=(BossDef&&) noexcept = default;
BossDef::~BossDef() = default;
bool operator==(const BossDef&, const BossDef&) = default;

CampaignLevel::CampaignLevel() = default;
CampaignLevel::CampaignLevel(const CampaignLevel&) = default;
CampaignLevel::CampaignLevel(CampaignLevel&&) noexcept = default;
CampaignLevel& CampaignLevel::operator=(const CampaignLevel&) = default;
CampaignLevel& CampaignLevel::operator=(CampaignLevel&&) noexcept = default;
CampaignLevel::~CampaignLevel() = default;
bool operator==(const CampaignLevel&, const CampaignLevel&) = default;

// The moves above are declared as throwing nothing; so are their members' moves.
static_assert(std::is_nothrow_move_constructible_v<Objective> &&
              std::is_nothrow_move_assignable_v<Objective>);
static_assert(std::is_nothrow_move_constructible_v<Layout> &&
              std::is_nothrow_move_assignable_v<Layout>);
static_assert(std::is_nothrow_move_constructible_v<Names> &&
              std::is_nothrow_move_assignable_v<Names>);
static_assert(std::is_nothrow_move_constructible_v<std::optional<Kit>> &&
              std::is_nothrow_move_assignable_v<std::optional<Kit>>);
static_assert(std::is_nothrow_move_constructible_v<FloorKit> &&
              std::is_nothrow_move_assignable_v<FloorKit>);

}  // namespace dunavrel_core
