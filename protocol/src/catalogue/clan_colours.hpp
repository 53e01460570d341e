// The eight clan colours by the emblem's `color` value: the names the clan screens show in
// Portuguese, English and Spanish and the plate colour the atlas paints. Data only; the one table
// both read, so a colour's name and its plate never part.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dunavrel_protocol {

struct ClanColour {
    std::array<std::string_view, 3> names;  // [0] Portuguese, [1] English, [2] Spanish
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

inline constexpr std::array<ClanColour, 8> CLAN_COLOURS = {{
    {{"Dourado", "Gold", "Dorado"}, 0xe0, 0xa8, 0x30},
    {{"Vermelho", "Red", "Rojo"}, 0xd0, 0x48, 0x40},
    {{"Azul", "Blue", "Azul"}, 0x3c, 0x7c, 0xd8},
    {{"Verde", "Green", "Verde"}, 0x3c, 0xa8, 0x5c},
    {{"Roxo", "Purple", "Morado"}, 0x90, 0x50, 0xc8},
    {{"Laranja", "Orange", "Naranja"}, 0xe8, 0x78, 0x28},
    {{"Rosa", "Pink", "Rosa"}, 0xe8, 0x78, 0xb0},
    {{"Branco", "White", "Blanco"}, 0xd8, 0xd4, 0xcc},
}};

}  // namespace dunavrel_protocol
