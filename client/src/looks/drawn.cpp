// The one rule by which a player's miner is drawn.
#include <algorithm>

#include "client/src/looks/inputs.hpp"
#include "client/src/looks/looks.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::looks {

DrawnLook drawn_look(const Outfits* outfits, const Races* races, size_t player) {
    DrawnLook look;
    const bool listed = races != nullptr && player < races->by_player.size();
    // Brings a listed byte into range as well as the fallback: player 5 without a listed race
    // starts from 5 % 4 = 1.
    look.race = (listed ? races->by_player[player] : static_cast<uint32_t>(player % 4)) %
                inputs::MINER_RACES;
    if (outfits == nullptr || player >= outfits->by_player.size()) return look;
    const std::optional<CosmeticRow> row = outfits->by_player[player];
    if (!row) return look;
    // The range test comes first, so a row past the catalogue gives skin 0 without asking for its
    // slot; a slot past the sheets takes the last one.
    look.skin =
        *row >= dunavrel_protocol::COSMETIC_COUNT
            ? 0u
            : std::min<uint32_t>(dunavrel_protocol::kind_slot(*row), inputs::SKIN_SHEETS - 1);
    return look;
}

}  // namespace dunavrel_client::looks
