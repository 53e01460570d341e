// The results' sentences with places for names and numbers, in Portuguese, English and
// Spanish; their plain words come from the texts module. Data only.
#pragma once

#include <array>
#include <string_view>

#include "client/src/results/inputs.hpp"

namespace dunavrel_client::results {

// A template in the three languages (any language past English reads as Spanish).
struct Template {
    std::array<std::string_view, 3> text;
    [[nodiscard]] constexpr std::string_view in(texts::Language lang) const {
        const auto i = static_cast<std::size_t>(lang);
        return text[i < 2 ? i : 2];
    }
};

// The mode's name and the end word.
inline constexpr Template MODE_LINE{{"{} - {}", "{} - {}", "{} - {}"}};
// The winner's name.
inline constexpr Template WINS_THE_MATCH{
    {"{} venceu a partida!", "{} wins the match!", "¡{} gana la partida!"}};
// The name of the winning team's first player.
inline constexpr Template TEAM_WINS{
    {"O time de {} venceu!", "{}'s team wins!", "¡El equipo de {} gana!"}};
// The place (already worded, "3º" or "3rd") and the number of players or teams.
inline constexpr Template YOU_PLACED{
    {"Você ficou em {} de {}", "You placed {} of {}", "Quedaste {} de {}"}};
inline constexpr Template YOUR_TEAM_PLACED{
    {"Seu time ficou em {} de {}", "Your team placed {} of {}", "Tu equipo quedó {} de {}"}};
// After the painted share: the painted tiles and the tiles word.
inline constexpr Template PAINT_SHARE{{"%  ({} {})", "%  ({} {})", "%  ({} {})"}};

}  // namespace dunavrel_client::results
