// The cosmetic catalogue and its lookups: rows by id, ownership, the quick emotes, equipping an
// item into `Looks`, the week's featured offers, the walk over characters not owned yet, and
// the community-map tags. Plain data and functions; ids compare byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/src/catalogue/cosmetics_table.hpp"
#include "protocol/src/catalogue/cosmetics_types.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_protocol {

// The four emotes every player owns, and the quick emotes of an empty list, in this order.
inline constexpr std::array<std::string_view, 4> FREE_EMOTES = {"emote_oi", "emote_boa",
                                                                "emote_ops", "emote_gg"};
inline constexpr size_t QUICK_EMOTES = 4;

// The first row with exactly that id.
[[nodiscard]] std::optional<CosmeticDef> find_cosmetic(std::string_view id);
[[nodiscard]] std::optional<size_t> cosmetic_index(std::string_view id);

// The row's position among the rows of its own kind, in row order (`dinamite_realeza` is
// dynamite 4, `explorador_trilha` character 67). The client's sheet tables are indexed by it.
[[nodiscard]] uint16_t kind_slot(size_t row);

// The id is in the owned list, or is one of the free emotes.
[[nodiscard]] bool owns_cosmetic(std::span<const std::string> owned, std::string_view id);

// The first four emotes of the list, or the free emotes when it is empty.
[[nodiscard]] std::vector<std::string> quick_emotes(std::span<const std::string> emotes);
// The id first, then the current quick emotes without it, cut to four.
[[nodiscard]] std::vector<std::string> toggle_quick_emote(std::span<const std::string> emotes,
                                                          std::string_view id);

// Puts the id into the kind's slot (any kind byte other than 1-5 is a skin); kind 4 toggles the
// id into the quick emotes, or empties the emotes list without an id.
void equip_item(Looks& looks, uint8_t kind, std::optional<std::string_view> id);

// The week's featured rows, first pick a diamond character, at most three. `week` is
// floor((Unix seconds - 356,400) / 604,800), or -1 when the clock cannot be read.
[[nodiscard]] std::vector<size_t> shop_catalogue(int64_t week);

// Walks a range of rows for the coin-priced characters (rows 0-51 on sale) that are neither
// excluded nor owned.
struct LockedSkins {
    size_t current = 0;
    size_t end = COSMETIC_COUNT;  // at most the catalogue's size
    std::span<const size_t> excluded;
    std::span<const std::string> owned;
    [[nodiscard]] std::optional<size_t> next();
};
[[nodiscard]] inline std::optional<size_t> next_locked_skin(LockedSkins& walk) {
    return walk.next();
}

// The diamond packs on sale: the key the checkout names, the diamonds, the price in cents of
// the Brazilian real, and whether a player may buy it only once.
struct DiamondPack {
    std::string_view key;
    uint32_t diamonds = 0;
    uint32_t cents = 0;
    bool once = false;
};
inline constexpr std::array<DiamondPack, 6> DIAMOND_PACKS = {{
    {"entrada_40", 40, 199, true},
    {"diamantes_100", 100, 490, false},
    {"diamantes_210", 210, 990, false},
    {"diamantes_550", 550, 2490, false},
    {"diamantes_1150", 1150, 4990, false},
    {"diamantes_2400", 2400, 9990, false},
}};
// A pack's price entry as the pack list carries it.
struct PriceRecord {
    std::string key;
    uint32_t diamonds = 0;
    uint32_t amount = 0;  // in cents of `currency`
    std::string currency;
    uint32_t bonus = 0;
    bool once = false;
    friend bool operator==(const PriceRecord&, const PriceRecord&) = default;
};
// The pack's entry in reais ("brl") with its bonus diamonds.
[[nodiscard]] PriceRecord new_price_record(const DiamondPack& pack, uint32_t bonus);

// The tag's flag for the map kind "arena", "desafio" or "br"; false for anything else.
[[nodiscard]] bool find_map_tag(std::string_view tag, std::string_view map_kind);

}  // namespace dunavrel_protocol
