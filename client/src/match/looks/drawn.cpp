// The one rule by which a player's miner is drawn.
#include <algorithm>

#include "client/src/match/looks/inputs.hpp"
#include "client/src/match/looks/looks.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::looks {

namespace {

// Picks a miner's pictures from the player's index and mood: a worn skin decides body and head
// alone, and only without one are the race's layers filled in.
constexpr uint8_t HURT = 3;
constexpr uint8_t CHEERING = 5;
// The hat's pictures: facing down, up, sideways, then raised.
constexpr uint32_t RAISED_HAT = 3;

std::optional<uint32_t> skin_sheet(const Outfits* outfits, size_t player) {
    if (outfits == nullptr || player >= outfits->by_player.size()) return std::nullopt;
    const std::optional<CosmeticRow> row = outfits->by_player[player];
    if (!row) return std::nullopt;
    // Checked before `kind_slot`, so that only rows inside the catalogue reach it.
    if (*row >= dunavrel_protocol::COSMETIC_COUNT) return 0u;
    return std::min<uint32_t>(dunavrel_protocol::kind_slot(*row), inputs::SKIN_SHEETS - 1);
}

}  // namespace

uint64_t portrait(uint32_t race, std::optional<uint32_t> skin, uint8_t mood) {
    if (skin) {
        const uint32_t s = std::min<uint32_t>(*skin, inputs::SKIN_SHEETS - 1);
        // The hurt heads follow the living ones, so mood 3 on sheet 2 reads entry SKIN_SHEETS + 2.
        return inputs::SKIN_PORTRAITS[s + (mood == HURT ? inputs::SKIN_SHEETS : 0u)];
    }
    return inputs::RACE_PORTRAITS[race % inputs::MINER_RACES][std::min(mood, CHEERING)];
}

DrawnLook drawn_look(const Outfits* outfits, const Races* races, size_t player, uint8_t mood) {
    DrawnLook look;
    const bool listed = races != nullptr && player < races->by_player.size();
    // An unlisted player 6 gets race 6 mod 4 = 2.
    look.race = (listed ? races->by_player[player] : static_cast<uint32_t>(player % 4)) %
                inputs::MINER_RACES;
    look.skin = skin_sheet(outfits, player);
    look.portrait = portrait(look.race, look.skin, mood);
    if (look.skin) {
        // SKINS is one flat list with SKIN_FRAMES entries a sheet, so the product is the sheet's
        // first frame. Overalls, face and hat stay empty.
        look.body = inputs::SKINS[inputs::SKIN_FRAMES * *look.skin];
        return look;
    }
    const uint8_t face = std::min(mood, CHEERING);
    look.body = inputs::RACE_BODIES[look.race][0];
    look.overalls = inputs::RACE_OUTFITS[look.race][0];
    // Faces are taken at even places: mood 3 reads entry 6.
    look.face = inputs::RACE_FACES[look.race][2u * face];
    look.hat = inputs::RACE_HATS[look.race][face == CHEERING ? RAISED_HAT : 0u];
    return look;
}

DrawnLook drawn_look(const dunavrel_engine::World& world, size_t player, uint8_t mood) {
    return drawn_look(inputs::outfits(world), inputs::races(world), player, mood);
}

}  // namespace dunavrel_client::looks
