// The records of the cosmetic catalogue and of the community-map tags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dunavrel_protocol {

inline constexpr size_t COSMETIC_COUNT = 106;
inline constexpr size_t MAP_TAG_COUNT = 14;

// Price currencies.
inline constexpr uint32_t COINS = 0;
inline constexpr uint32_t DIAMONDS = 1;

// Cosmetic kinds, as the kind byte of a row and of `equip_item` numbers them.
inline constexpr uint8_t SKIN = 0;
inline constexpr uint8_t DYNAMITE = 1;
inline constexpr uint8_t CELEBRATION = 2;
inline constexpr uint8_t FRAME = 3;
inline constexpr uint8_t EMOTE = 4;
inline constexpr uint8_t TOMBSTONE = 5;

struct CosmeticDef {
    uint32_t currency = COINS;
    uint32_t price = 0;
    std::string_view id;   // lower-case ASCII with underscores
    uint8_t for_sale = 0;  // 0: obtained another way (free, season, trophy road, clan, campaign)
    uint8_t flag = 0;
    uint8_t group = 0;  // 0 for rows 0-26, 1 for rows 27-40, 2 from row 41 on
    uint8_t tier = 0;   // grows with the price within each kind
    uint8_t kind = SKIN;
    friend constexpr bool operator==(const CosmeticDef&, const CosmeticDef&) = default;
};

// A community-map tag and the map kinds ("arena", "desafio", "br") it applies to.
struct MapTagDef {
    std::string_view id;
    uint8_t arena = 0;
    uint8_t desafio = 0;
    uint8_t br = 0;
};

}  // namespace dunavrel_protocol
