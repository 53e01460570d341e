// The looks worn in the running match, by player index: the character look, the race and the
// dynamite, celebration and tombstone styles. They hold rows of the cosmetic catalogue
// (protocol/src/catalogue/); the arena renderer, the HUD and the results read them, and
// `sync_looks` keeps them current from the running match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_core {
struct GameState;
}  // namespace dunavrel_core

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

// The catalogue row of the item `id` when it is one of kind `kind`; none for no id, an id the
// catalogue does not hold or an item of another kind.
[[nodiscard]] std::optional<size_t> row_of_kind(const std::optional<std::string>& id, uint8_t kind);
// The item's place among its kind's rows, on the same terms.
[[nodiscard]] std::optional<uint16_t> slot_of_kind(const std::optional<std::string>& id,
                                                   uint8_t kind);

// The row worn by player `player` in kind `kind`: none when the kind has no entry, the player
// is past its list or wears nothing.
[[nodiscard]] inline std::optional<CosmeticRow> worn_by(const Worn& worn, uint8_t kind,
                                                        size_t player) {
    const WornKind* k = worn_kind(worn, kind);
    if (k == nullptr || player >= k->by_player.size()) return std::nullopt;
    return k->by_player[player];
}

// How a player's miner is drawn, the one rule the arena, the HUD card, the pause menu, the
// lobby, the podium and the results rows follow: the race from `Races` (index mod 4 past its
// list), and the skin sheet of the character look worn (a row past the catalogue shows the first
// sheet), none for the race's own miner.
//
// With it the pictures of the miner standing and facing the viewer with face `mood` (0
// neutral ... 3 hurt ... 5 cheering): the first frame of the sheet its body is drawn from (the
// skin's, else the race's bare body); for the race's own miner also the first frame of its
// overalls, which the player's colour tints, its face and its hat (raised while cheering), which
// a skin's sheet already wears; and its head for cards and rows (a skin's own, its hurt one at
// mood 3; else the race's card portrait of that mood).
struct DrawnLook {
    uint32_t race = 0;
    std::optional<uint32_t> skin;
    uint64_t body = 0;
    std::optional<uint64_t> overalls;
    std::optional<uint64_t> face;
    std::optional<uint64_t> hat;
    uint64_t portrait = 0;
    friend bool operator==(const DrawnLook&, const DrawnLook&) = default;
};
[[nodiscard]] DrawnLook drawn_look(const Outfits* outfits, const Races* races, size_t player,
                                   uint8_t mood = 0);
// The look of seat `player` in the running match, local or online, as `sync_looks` keeps it.
[[nodiscard]] DrawnLook drawn_look(const dunavrel_engine::World& world, size_t player,
                                   uint8_t mood = 0);
// The head picture of race `race` or skin sheet `skin` with face `mood`, as `drawn_look` gives.
[[nodiscard]] uint64_t portrait(uint32_t race, std::optional<uint32_t> skin, uint8_t mood);

// What one player brings of its own looks: catalogue ids of the worn items and the race byte.
struct LookIds {
    std::optional<std::string> skin;
    std::optional<std::string> dynamite;
    std::optional<std::string> celebration;
    std::optional<std::string> tombstone;
    uint8_t race = 0;
    friend bool operator==(const LookIds&, const LookIds&) = default;
};

// The online part of a match played through the game server: one flag per identity entry (true
// when a player sits there) and one looks record per seat. Players past either list count as
// not seated and are treated like bots.
struct Seating {
    std::vector<bool> seated;
    std::vector<LookIds> looks;
    [[nodiscard]] bool is_seated(size_t player) const {
        return player < seated.size() && seated[player];
    }
};

// Seams: facts other modules write, neutral while absent.
// The cosmetic ids the shop has disabled.
struct DisabledIds {
    std::vector<std::string> ids;
};
// The crew of an active campaign run and its chosen race (the campaign); none outside a run.
struct Crew {
    std::vector<uint8_t> races;
    uint8_t chosen = 0;
};
struct CampaignCrew {
    std::optional<Crew> crew;
};

// The SplitMix64 output function applied to v + 0x9E3779B97F4A7C15 (wrapping).
[[nodiscard]] uint64_t mix(uint64_t v);

// The seed an online room's clients share: FNV-1a 64 over the room code, the custom map's id
// (or the built-in arena byte) and the spawn cells' coordinates sign-extended to 64 bits.
[[nodiscard]] uint64_t room_seed(std::string_view code, const dunavrel_core::GameState& game);

// One race byte per player. `h` local humans play offline when `online` is none; `local` is
// the looks the local player saved.
[[nodiscard]] std::vector<uint8_t> races_for_match(const dunavrel_core::GameState& game, size_t h,
                                                   const Seating* online, const LookIds* local);
// One race byte per player from the crew a campaign run may pick (an empty crew counts as the
// human miner alone), starting at the chosen race offline.
[[nodiscard]] std::vector<uint8_t> races_from_crew(size_t players, const Seating* online,
                                                   std::span<const uint8_t> crew, uint8_t chosen);
// The character look of each player: its own when it brings looks, else a random look drawn
// from the seed for about half of the others (never in the campaign, never a disabled id, no
// look twice).
[[nodiscard]] std::vector<std::optional<CosmeticRow>> pick_outfits(
    size_t players, dunavrel_core::Mode mode, size_t h, const Seating* online, const LookIds* local,
    uint64_t seed, std::span<const std::string> disabled);
// The dynamite, celebration and tombstone worn by each player that brings its looks.
[[nodiscard]] Worn pick_worn(size_t players, size_t h, const Seating* online, const LookIds* local,
                             std::span<const std::string> disabled);

// PreUpdate, in every state: recomputes the three resources from the running match, writing
// only those that differ. A new `session::Match` draws a new seed for the offline looks.
void sync_looks(dunavrel_engine::SystemCtx& ctx);

// Creates the three resources empty when they do not exist yet, adds `sync_looks` and declares
// the seams above.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::looks
