// Keys of the battle-royale death feed's sentences, formatted with fmt: each "{}" takes the name
// the key's comment says, in that order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class FeedText : uint8_t {
    // The sentences about one player; each also has a form spoken to the local player.
    BlewThemself = 0,   // the victim
    Crushed,            // the victim
    ChokedOnGas,        // the victim
    Quit,               // the victim
    DownedOwnDynamite,  // the downed player
    DownedInGas,        // the downed player
    // The sentences about two players, and their forms with the local player second.
    BlewUp,      // the killer, the victim
    BlewUpYou,   // the killer
    Downed,      // the downer, the downed player
    DownedYou,   // the downer
    Rescued,     // the rescuer, the rescued player
    RescuedYou,  // the rescuer
};
inline constexpr std::size_t FEED_TEXT_COUNT = std::to_underlying(FeedText::RescuedYou) + 1;
// The keys from the first up to this one have a form spoken to the local player.
inline constexpr std::size_t FEED_OWN_FORM_COUNT = std::to_underlying(FeedText::DownedInGas) + 1;

}  // namespace dunavrel_client::texts
