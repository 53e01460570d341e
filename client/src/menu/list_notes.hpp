// The notes under the mode and map rows of the list panel: what the mode plays like, what the
// chosen arena does, in Portuguese, English and Spanish. Data only.
#pragma once

#include <array>

#include "client/src/menu/text_row.hpp"

namespace dunavrel_client::menu {

struct TwoLines {
    TextRow first;
    TextRow second;
};

// By mode byte: classic, deathmatch, gold rush, paint, battle royale, campaign.
inline constexpr std::array<TwoLines, 6> MODE_NOTES = {{
    {{"o último de pé vence a rodada;", "last one standing wins the round;",
      "el último en pie gana la ronda;"},
     {"vença rodadas para levar a partida", "win rounds to take the match",
      "gana rondas para llevarte la partida"}},
    {{"cada eliminação vale um ponto e quem cai volta;",
      "every knockout scores a point and the fallen return;",
      "cada eliminación vale un punto y quien cae vuelve;"},
     {"mais pontos quando o tempo acabar vence", "most points when time runs out wins",
      "gana quien tenga más puntos al final"}},
    {{"pegue pepitas e guarde no vagonete;", "grab gold nuggets and bank them in the cart;",
      "recoge pepitas y guárdalas en la vagoneta;"},
     {"quem guardar mais ouro vence", "most gold banked wins", "gana quien guarde más oro"}},
    {{"a dinamite estoura tinta da sua cor;", "dynamite bursts into paint of your color;",
      "la dinamita estalla en pintura de tu color;"},
     {"quem pintar mais chão em 2 minutos vence", "most floor painted in 2 minutes wins",
      "gana quien pinte más suelo en 2 minutos"}},
    {{"até 32 mineiros numa mina enorme que o gás fecha;",
      "up to 32 miners in a huge mine the gas closes in;",
      "hasta 32 mineros en una mina enorme que el gas cierra;"},
     {"o último de pé vence", "last one standing wins", "gana el último en pie"}},
    {{"desça a mina com até 3 amigos,", "go down the mine with up to 3 friends,",
      "baja a la mina con hasta 3 amigos,"},
     {"contra bichos e máquinas", "against beasts and machines", "contra bichos y máquinas"}},
}};

inline constexpr TwoLines LEVEL_ROOM_NOTE = {
    {"todos juntos contra a fase:", "everyone together against the level:",
     "todos juntos contra el nivel:"},
    {"até 4 pessoas, sem bots", "up to 4 people, no bots", "hasta 4 personas, sin bots"}};

// By built-in arena, galeria 0 to alagada 8.
inline constexpr std::array<TextRow, 9> ARENA_NOTES = {{
    {"a arena de sempre, sem surpresas", "the usual arena, no surprises",
     "la arena de siempre, sin sorpresas"},
    {"barris de pólvora explodem com o fogo", "powder kegs blow up when fire reaches them",
     "los barriles de pólvora explotan con el fuego"},
    {"cristais desviam a explosão", "crystals bend the blast", "los cristales desvían la explosión"},
    {"esteiras levam tudo; fogo na alavanca inverte",
     "belts carry everything; fire on the lever reverses them",
     "las cintas lo llevan todo; el fuego en la palanca las invierte"},
    {"queime a escora e o teto desaba", "burn a prop and the ceiling comes down",
     "quema el puntal y el techo se derrumba"},
    {"carrinhos atropelam e levam dinamite", "carts run you over and carry dynamite",
     "las vagonetas atropellan y llevan dinamita"},
    {"gaiolas levam ao outro lado", "cages take you to the other side",
     "las jaulas te llevan al otro lado"},
    {"gêiseres arremessam o que estiver em cima", "geysers hurl whatever is standing on them",
     "los géiseres lanzan lo que haya encima"},
    {"água rasa atrasa o passo e molha o vesko", "shallow water slows you down and wets the fuse",
     "el agua poco profunda frena el paso y moja la mecha"},
}};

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
