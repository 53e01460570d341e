// The HUD's own texts in Portuguese, English and Spanish: the centre messages the texts module
// does not hold, and the placing line of a knocked-out battle-royale player. Data only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dunavrel_client::hud {

// A text in the three languages, indexed by the language byte (any byte past 1 is Spanish).
struct Words {
    std::array<std::string_view, 3> text;
    [[nodiscard]] constexpr std::string_view in(uint8_t lang) const {
        return text[lang < 2 ? lang : 2];
    }
};

inline constexpr Words ROUND_WORD{{"Rodada", "Round", "Ronda"}};
// The winner's name goes in the {}.
inline constexpr Words ROUND_WON{
    {"{} venceu\na rodada!", "{} wins\nthe round!", "¡{} gana\nla ronda!"}};
inline constexpr Words LEVEL_CLEARED{{"FASE CONCLUÍDA!", "LEVEL CLEARED!", "¡FASE COMPLETADA!"}};
inline constexpr Words OUT_OF_LIVES{{"SEM VIDAS", "OUT OF LIVES", "SIN VIDAS"}};
inline constexpr Words ESCAPE_GAS{
    {"O GÁS ESTÁ AVANÇANDO!", "THE GAS IS ADVANCING!", "¡EL GAS AVANZA!"}};
inline constexpr Words RUN_FOR_EXIT{
    {"CORRA PARA A SAÍDA!", "RUN FOR THE EXIT!", "¡CORRE A LA SALIDA!"}};
inline constexpr Words TAKE_TO_EXIT{
    {"LEVE-OS À SAÍDA!", "TAKE THEM TO THE EXIT!", "¡LLÉVALOS A LA SALIDA!"}};
inline constexpr Words ELEVATOR{
    {"O ELEVADOR ESTÁ CHEGANDO!", "THE ELEVATOR IS COMING!", "¡EL ASCENSOR ESTÁ LLEGANDO!"}};
inline constexpr Words WAVE{{"ONDA CHEGANDO!", "WAVE INCOMING!", "¡LLEGA UNA OLEADA!"}};
inline constexpr Words EXIT_OPEN{{"SAÍDA ABERTA!", "EXIT OPEN!", "¡SALIDA ABIERTA!"}};
inline constexpr Words MINE_CLOSING{
    {"A MINA ESTÁ FECHANDO!", "THE MINE IS CLOSING!", "¡LA MINA SE ESTÁ CERRANDO!"}};
inline constexpr Words REVIVE{{"sem vidas: levante quem caiu", "no lives left: revive the fallen",
                               "sin vidas: levanta a los caídos"}};
// The placing (already worded, "3º" or "3rd") and the number of players go in the {}.
inline constexpr Words PLACING{
    {"Você ficou em {} de {}", "You placed {} of {}", "Quedaste {} de {}"}};

// A bot's name is followed by this, in every language.
inline constexpr std::string_view BOT_SUFFIX = " · CPU";

// Every table above, for the check that none is empty in any language.
inline constexpr std::array<const Words*, 13> ALL_WORDS = {
    &ROUND_WORD,   &ROUND_WON,    &LEVEL_CLEARED, &OUT_OF_LIVES, &ESCAPE_GAS,
    &RUN_FOR_EXIT, &TAKE_TO_EXIT, &ELEVATOR,      &WAVE,         &EXIT_OPEN,
    &MINE_CLOSING, &REVIVE,       &PLACING,
};

}  // namespace dunavrel_client::hud
