// The looks worn in the running match, by player index: the character look, the race and the
// dynamite, celebration and tombstone styles. They hold rows of the cosmetic catalogue
// (protocol/src/catalogue/); the arena renderer, the HUD and the results read them. Header only
// until the module that fills them from the match is built; until then the render plugin
// inserts them empty and tests set them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace dunavrel_client::looks {

// A catalogue row index; an index past the catalogue reads as its kind's first style.
using CosmeticRow = uint16_t;

// Per player: the character look worn, none for the default miner.
struct Outfits {
    std::vector<std::optional<CosmeticRow>> by_player;
    friend bool operator==(const Outfits&, const Outfits&) = default;
};

// Per player: the race, 0 humano, 1 goblin, 2 anão, 3 esqueleto. A player past the list has
// race (index mod 4).
struct Races {
    std::vector<uint8_t> by_player;
    friend bool operator==(const Races&, const Races&) = default;
};

// The styles of one cosmetic kind worn in the match (1 dynamite, 2 celebration, 5 tombstone).
struct WornKind {
    uint8_t kind = 0;
    std::vector<std::optional<CosmeticRow>> by_player;
    friend bool operator==(const WornKind&, const WornKind&) = default;
};

// The worn kinds in the order dynamite, celebration, tombstone once filled.
struct Worn {
    std::vector<WornKind> kinds;
    friend bool operator==(const Worn&, const Worn&) = default;
};

// The first entry of kind `kind`, if any.
[[nodiscard]] inline const WornKind* worn_kind(const Worn& worn, uint8_t kind) {
    for (const WornKind& k : worn.kinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// The row worn by player `player` in kind `kind`: none when the kind has no entry, the player
// is past its list or wears nothing.
[[nodiscard]] inline std::optional<CosmeticRow> worn_by(const Worn& worn, uint8_t kind,
                                                        size_t player) {
    const WornKind* k = worn_kind(worn, kind);
    if (k == nullptr || player >= k->by_player.size()) return std::nullopt;
    return k->by_player[player];
}

}  // namespace dunavrel_client::looks
