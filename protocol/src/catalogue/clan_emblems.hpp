// The eight clan emblems by the emblem's `icon` value: the names the clan screens show in
// Portuguese, English and Spanish and the symbol the atlas paints on the plate. Data only; the
// one table both read, so an emblem's name and its picture never part.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dunavrel_protocol {

// The pictures the atlas knows how to paint as an emblem's symbol.
enum class EmblemSymbol : uint8_t { Pickaxe, Dynamite, Fire, Bolt, Shield, Trophy, Gate, Lock };

struct ClanEmblemKind {
    std::array<std::string_view, 3> names;  // [0] Portuguese, [1] English, [2] Spanish
    EmblemSymbol symbol = EmblemSymbol::Pickaxe;
};

inline constexpr std::array<ClanEmblemKind, 8> CLAN_EMBLEMS = {{
    {{"Picareta", "Pickaxe", "Pico"}, EmblemSymbol::Pickaxe},
    {{"Dinamite", "Dynamite", "Dinamita"}, EmblemSymbol::Dynamite},
    {{"Fogo", "Fire", "Fuego"}, EmblemSymbol::Fire},
    {{"Raio", "Bolt", "Rayo"}, EmblemSymbol::Bolt},
    {{"Escudo", "Shield", "Escudo"}, EmblemSymbol::Shield},
    {{"Troféu", "Trophy", "Trofeo"}, EmblemSymbol::Trophy},
    {{"Portão", "Gate", "Portón"}, EmblemSymbol::Gate},
    {{"Cadeado", "Lock", "Candado"}, EmblemSymbol::Lock},
}};

}  // namespace dunavrel_protocol
