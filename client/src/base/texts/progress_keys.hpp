// Keys of the progression texts: the crate opening's overlay, the results' crate and advert
// offers and the trophy road. A key's comment names what its "{}" takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class ProgressText : uint8_t {
    CrateWood = 0,  // the crate tiers' names, in tier order
    CrateIron,
    CrateGold,
    CrateKovarn,
    StageTap,       // the stages of the overlay: the crate not tapped yet
    StageTapAgain,  // tapped once
    StageCracking,  // tapped twice
    StageOpening,
    StageRevealed,
    Skip,
    RewardCoins,
    RewardDuplicate,
    RewardNewRace,
    RewardCosmetic,
    NextCrate,  // the crates still pending
    Continue,
    OpenCrateOffer,  // the unopened crates
    AdCoins,         // the coins' word after the advert's reward
    RoadTitle,
    RoadSeasonLine,  // the season's peak
    RoadSignInLine,
    RoadReady,   // the milestones ready to claim
    RoadCrates,  // the crates waiting
    TagSeasonal,
    TagNewRace,
    TagCrate,
    TagExclusive,
    Claim,
    Claiming,
    Claimed,
    Locked,
    SignIn,
};
inline constexpr std::size_t PROGRESS_TEXT_COUNT = std::to_underlying(ProgressText::SignIn) + 1;

}  // namespace dunavrel_client::texts
