// The notes under the mode and map rows of the list panel that are the list's own (a mode's and
// an arena's come from the texts), in Portuguese, English and Spanish. Data only.
#pragma once

#include <array>

#include "client/src/menu/text_row.hpp"

namespace dunavrel_client::menu {

struct TwoLines {
    TextRow first;
    TextRow second;
};

inline constexpr TwoLines LEVEL_ROOM_NOTE = {
    {"todos juntos contra a fase:", "everyone together against the level:",
     "todos juntos contra el nivel:"},
    {"até 4 pessoas, sem bots", "up to 4 people, no bots", "hasta 4 personas, sin bots"}};

inline constexpr TextRow ROYALE_COMMUNITY_NOTE = {"Mapa da comunidade; as vagas são as dele.",
                                                  "Community map; the slots are the map's.",
                                                  "Mapa de la comunidad; las plazas son las del mapa."};
inline constexpr TextRow ROYALE_NEW_MAP_NOTE = {"Um mapa novo a cada partida.",
                                                "A new map every match.",
                                                "Un mapa nuevo en cada partida."};
inline constexpr TextRow COMMUNITY_ENTRY_NOTE = {
    "Enter abre os mapas da comunidade para este modo",
    "Enter opens the community maps for this mode",
    "Enter abre los mapas de la comunidad para este modo"};
inline constexpr TextRow RANDOM_MAP_NOTE = {"um mapa diferente a cada partida",
                                            "a different map every match",
                                            "un mapa distinto en cada partida"};
inline constexpr TextRow CUSTOM_MAP_NOTE = {"um mapa feito por um jogador",
                                            "a map made by a player", "un mapa hecho por un jugador"};

}  // namespace dunavrel_client::menu
