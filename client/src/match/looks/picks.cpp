// The rules of the players' looks: the mixing step, the room seed, the races by match and by
// crew, the drawn character looks and the worn dynamite, celebration and tombstone styles.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/match/looks/looks.hpp"
#include "core/src/state/game.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::looks {
namespace {

namespace protocol = dunavrel_protocol;
using dunavrel_core::GameState;
using dunavrel_core::Mode;

// Decides what each player wears and which race it has, as plain functions of their arguments: the
// same seed, seating and disabled ids give the same result. A null `online` selects the offline
// rules throughout, where only player 0 brings saved looks. `room_seed` condenses a room and its
// map into a number of the kind `pick_outfits` takes as its seed, and `mix` spreads that seed over
// the single draws. Own looks are settled before random ones, so that a draw can avoid them.
constexpr uint64_t FNV_OFFSET = 0xCBF29CE484222325ull;
constexpr uint64_t FNV_PRIME = 0x100000001B3ull;
// Random looks are drawn from the coin-priced characters only.
constexpr size_t DRAWN_ROWS = 52;

// The whole 64-bit value goes in as one step, so a coordinate is not split into bytes. The order
// of steps matters: the same values folded in another order give another seed.
void fnv_step(uint64_t& h, uint64_t value) {
    h ^= value;
    h *= FNV_PRIME;
}

bool is_disabled(std::span<const std::string> disabled, std::string_view id) {
    return std::find(disabled.begin(), disabled.end(), id) != disabled.end();
}

// The catalogue row of `id` when it is of kind `kind` and not disabled.
std::optional<size_t> row_of_kind(const std::optional<std::string>& id, uint8_t kind,
                                  std::span<const std::string> disabled) {
    if (!id || is_disabled(disabled, *id)) return std::nullopt;
    // The qualified name is needed, since inside the unnamed namespace the overload with
    // `disabled` hides the one with two parameters.
    return looks::row_of_kind(id, kind);
}

// The looks a player brings: its seat's record online, the saved looks for player 0 offline.
const LookIds* brought_looks(size_t player, size_t h, const Seating* online, const LookIds* local) {
    // Online, `local` is never looked at. The pointer returned borrows from `online` or `local`
    // and lives no longer than they do.
    if (online != nullptr)
        return online->is_seated(player) && player < online->looks.size() ? &online->looks[player]
                                                                          : nullptr;
    return player == 0 && h >= 1 ? local : nullptr;
}

// Races change with every eighth team, and team mates differ by their place. With teams of two,
// player 19 in team 9 gets (2 * 1 + 1) mod 4 = 3; without teams, player 17 gets 17 / 8 = 2.
uint8_t royale_race(const GameState& game, size_t player) {
    const size_t b = game.rules.team_size;
    if (b >= 2)
        return static_cast<uint8_t>((b * (game.players[player].team / 8u) + player % b) % 4);
    return static_cast<uint8_t>((player / 8) % 4);
}

}  // namespace

std::optional<size_t> row_of_kind(const std::optional<std::string>& id, uint8_t kind) {
    if (!id) return std::nullopt;
    const std::optional<size_t> row = protocol::cosmetic_index(*id);
    if (!row || protocol::COSMETICS[*row].kind != kind) return std::nullopt;
    return row;
}

std::optional<uint16_t> slot_of_kind(const std::optional<std::string>& id, uint8_t kind) {
    const std::optional<size_t> row = row_of_kind(id, kind);
    if (!row) return std::nullopt;
    return protocol::kind_slot(*row);
}

uint64_t mix(uint64_t v) {
    // Without the added constant an input of 0 would come out as 0, since the shifts and products
    // below leave 0 unchanged.
    uint64_t x = v + 0x9E3779B97F4A7C15ull;
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return x;
}

uint64_t room_seed(std::string_view code, const GameState& game) {
    uint64_t h = FNV_OFFSET;
    // `char` may be signed; the cast keeps a byte above 127 from being sign-extended, which would
    // make the seed depend on the platform.
    for (const char c : code) fnv_step(h, static_cast<uint8_t>(c));
    // Only one of the two is folded in: a custom map's id takes the place of the arena byte.
    if (game.map_choice.tag == dunavrel_core::MapChoiceTag::Custom) {
        for (const uint8_t b : game.map_choice.custom.bytes) fnv_step(h, b);
    } else {
        fnv_step(h, static_cast<uint8_t>(game.arena));
    }
    for (const dunavrel_core::CellXY& p : game.spawns) {
        fnv_step(h, static_cast<uint64_t>(static_cast<int64_t>(p.x)));
        fnv_step(h, static_cast<uint64_t>(static_cast<int64_t>(p.y)));
    }
    return h;
}

std::vector<uint8_t> races_for_match(const GameState& game, size_t h, const Seating* online,
                                     const LookIds* local) {
    const size_t n = game.players.size();
    const bool royale = game.mode == Mode::BattleRoyale;
    std::vector<uint8_t> races(n, 0);
    if (online == nullptr) {
        const uint8_t a = local != nullptr ? local->race : 0;
        for (size_t i = 0; i < n; ++i) {
            // In a royale only the first local human keeps the saved race. In other modes the
            // players count on from it: with race 2 saved, players 0 to 3 get 2, 3, 0, 1.
            if (royale)
                races[i] = i == 0 && h >= 1 ? a : royale_race(game, i);
            else
                races[i] = static_cast<uint8_t>((a + i) % 4);
        }
        return races;
    }
    for (size_t i = 0; i < n; ++i) {
        const bool seated = online->is_seated(i);
        const bool has_entry = i < online->looks.size();
        // A seated player's race byte is copied as it came, without reduction; `drawn_look` takes
        // it modulo the number of races. In a royale the unseated follow the group rule instead of
        // their index.
        if (royale)
            races[i] = !seated     ? royale_race(game, i)
                       : has_entry ? online->looks[i].race
                                   : static_cast<uint8_t>(i % 4);
        else
            races[i] = seated && has_entry ? online->looks[i].race : static_cast<uint8_t>(i % 4);
    }
    return races;
}

std::vector<uint8_t> races_from_crew(size_t players, const Seating* online,
                                     std::span<const uint8_t> crew, uint8_t chosen) {
    static constexpr std::array<uint8_t, 1> HUMAN_ONLY{0};
    const std::span<const uint8_t> c = crew.empty() ? std::span<const uint8_t>(HUMAN_ONLY) : crew;
    std::vector<uint8_t> races(players, 0);
    if (online == nullptr) {
        const auto at = std::find(c.begin(), c.end(), chosen);
        // A chosen race outside the crew starts the round at its first entry. With crew 0, 2, 3
        // and 2 chosen, players 0 to 2 get 2, 3, 0.
        const size_t s = at == c.end() ? 0 : static_cast<size_t>(at - c.begin());
        for (size_t i = 0; i < players; ++i) races[i] = c[(s + i) % c.size()];
        return races;
    }
    size_t k = 0;
    for (size_t i = 0; i < players; ++i) {
        if (online->is_seated(i)) {
            races[i] = i < online->looks.size() ? online->looks[i].race : c[i % c.size()];
        } else {
            // Counted up before use, so the first unseated player takes the crew's second entry
            // where there is one: crew 0, 2, 3 gives them 2, 3, 0 in turn. Seated players do not
            // advance the count.
            ++k;
            races[i] = c[k % c.size()];
        }
    }
    return races;
}

std::vector<std::optional<CosmeticRow>> pick_outfits(size_t players, Mode mode, size_t h,
                                                     const Seating* online, const LookIds* local,
                                                     uint64_t seed,
                                                     std::span<const std::string> disabled) {
    std::vector<std::optional<CosmeticRow>> out(players);
    std::vector<size_t> wanting;
    for (size_t i = 0; i < players; ++i) {
        // Offline every local human counts as bringing looks, though `brought_looks` returns a
        // record for player 0 only. The other humans therefore keep the default miner and are not
        // put on the list for a random look.
        const bool brings = online != nullptr ? online->is_seated(i) : i < h;
        if (!brings) {
            wanting.push_back(i);
            continue;
        }
        const LookIds* looks = brought_looks(i, h, online, local);
        if (looks == nullptr) continue;
        if (const auto row = row_of_kind(looks->skin, protocol::SKIN, disabled))
            out[i] = static_cast<CosmeticRow>(*row);
    }
    if (mode == Mode::Campaign) return out;

    std::vector<CosmeticRow> candidates;
    for (size_t r = 0; r < DRAWN_ROWS; ++r) {
        const protocol::CosmeticDef& def = protocol::COSMETICS[r];
        if (def.kind != protocol::SKIN || def.for_sale == 0 || is_disabled(disabled, def.id))
            continue;
        const auto row = static_cast<CosmeticRow>(r);
        // `out` holds only the brought looks at this point, so a random look never doubles one of
        // them. Two players may still bring the same look.
        if (std::find(out.begin(), out.end(), std::optional<CosmeticRow>(row)) != out.end())
            continue;
        candidates.push_back(row);
    }
    // A Fisher-Yates shuffle from the last place down to 1; with no or one candidate the body does
    // not run. Each place mixes its own number into the seed, and the remainder by k + 1 keeps `j`
    // within 0 to k. Candidates enter in catalogue order, so the seed alone decides the outcome
    // for a given list.
    for (size_t k = candidates.size(); k-- > 1;) {
        const size_t j = static_cast<size_t>(mix(seed ^ (static_cast<uint64_t>(k) * 256u)) %
                                             (static_cast<uint64_t>(k) + 1));
        std::swap(candidates[k], candidates[j]);
    }
    size_t next = 0;
    for (const size_t i : wanting) {
        // Once the candidates run out, the remaining players keep the default miner.
        if (next >= candidates.size()) break;
        // The low bit of the mixed player index is the coin toss. `next` moves on only when a look
        // is handed out, which is what keeps the drawn looks distinct.
        if ((mix(static_cast<uint64_t>(i) * 7919u + seed) & 1u) == 0) out[i] = candidates[next++];
    }
    return out;
}

Worn pick_worn(size_t players, size_t h, const Seating* online, const LookIds* local,
               std::span<const std::string> disabled) {
    struct KindStyles {
        uint8_t kind;
        // Slots from this number on are treated as nothing worn: with 5 dynamite styles, slots 0
        // to 4 pass.
        uint16_t styles;
        // A pointer to the member of `LookIds` that holds the id for this kind, which lets one
        // loop serve all three.
        std::optional<std::string> LookIds::* field;
    };
    static constexpr std::array<KindStyles, 3> KINDS = {{
        {protocol::DYNAMITE, 5, &LookIds::dynamite},
        {protocol::CELEBRATION, 6, &LookIds::celebration},
        {protocol::TOMBSTONE, 4, &LookIds::tombstone},
    }};
    Worn worn;
    for (const KindStyles& k : KINDS) {
        // The list spans all players and is added even when nobody wears the kind, so an empty
        // entry, not a missing one, stands for nothing worn. Nothing is drawn at random here.
        WornKind entry{k.kind, std::vector<std::optional<CosmeticRow>>(players)};
        for (size_t i = 0; i < players; ++i) {
            const LookIds* looks = brought_looks(i, h, online, local);
            if (looks == nullptr) continue;
            const auto row = row_of_kind(looks->*k.field, k.kind, disabled);
            if (row && protocol::kind_slot(*row) < k.styles)
                entry.by_player[i] = static_cast<CosmeticRow>(*row);
        }
        worn.kinds.push_back(std::move(entry));
    }
    return worn;
}

}  // namespace dunavrel_client::looks
