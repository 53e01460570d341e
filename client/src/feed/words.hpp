// The kill feed's texts in Portuguese, English and Spanish: the items picked up and the
// multi-kill labels. Data only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dunavrel_client::feed {

// A text in the three languages, indexed by the language byte (any byte past 1 is Spanish).
struct Words {
    std::array<std::string_view, 3> text;
    [[nodiscard]] constexpr std::string_view in(uint8_t lang) const {
        return text[lang < 2 ? lang : 2];
    }
};

// By item kind.
inline constexpr std::array<Words, 19> ITEM_WORDS = {{
    {{"+1 DINAMITE", "+1 DYNAMITE", "+1 DINAMITA"}},
    {{"+1 FOGO", "+1 FIRE", "+1 FUEGO"}},
    {{"FOGO MÁXIMO!", "MAX FIRE!", "¡FUEGO MÁXIMO!"}},
    {{"+ VELOCIDADE", "+ SPEED", "+ VELOCIDAD"}},
    {{"CHUTE!", "KICK!", "¡PATADA!"}},
    {{"LUVA!", "GLOVE!", "¡GUANTE!"}},
    {{"DETONADOR!", "REMOTE!", "¡DETONADOR!"}},
    {{"BROCA!", "DRILL!", "¡TALADRO!"}},
    {{"MALDIÇÃO!", "CURSED!", "¡MALDICIÓN!"}},
    {{"ROLO DE TINTA!", "PAINT ROLLER!", "¡RODILLO!"}},
    {{"PICARETA!", "PICKAXE!", "¡PICO!"}},
    {{"CAPACETE!", "HARD HAT!", "¡CASCO!"}},
    {{"CANÁRIO!", "CANARY!", "¡CANARIO!"}},
    {{"BOTA DE BORRACHA!", "RUBBER BOOTS!", "¡BOTAS DE GOMA!"}},
    {{"PÓLVORA NEGRA!", "BLACK POWDER!", "¡PÓLVORA NEGRA!"}},
    {{"+1 VIDA", "+1 LIFE", "+1 VIDA"}},
    {{"+30 S", "+30 S", "+30 S"}},
    {{"AMOSTRA!", "SAMPLE!", "¡MUESTRA!"}},
    {{"CHAVE!", "KEY!", "¡LLAVE!"}},
}};

inline constexpr Words DOUBLE_KILL{{"DUPLO!", "DOUBLE!", "¡DOBLE!"}};
inline constexpr Words TRIPLE_KILL{{"TRIPLO!", "TRIPLE!", "¡TRIPLE!"}};
inline constexpr Words RAMPAGE{{"MASSACRE!", "RAMPAGE!", "¡MASACRE!"}};

}  // namespace dunavrel_client::feed
