// The match setup texts in three languages: one row per key of SetupText, and the tables by
// mode, arena and item kind.
#pragma once

#include <array>

#include "client/src/base/texts/setup_keys.hpp"
#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Provides the words of the match setup in two ways: a keyed table for labels and help lines, and
// bare rows for the modes and arenas. The keyed part is checked at compile time before its rows
// are made. The bare tables have no key column, so position alone ties a text to its mode byte or
// arena index. Mode bytes mean the same in both mode tables: byte 3 is paint in each. The short
// lines stop at byte 4 while the descriptions reach byte 5, the descent with friends, so an index
// must be held to the size of the table it is used on.
inline constexpr auto SETUP_TABLE = std::to_array<KeyedRow<SetupText>>({
    {SetupText::NewMatch, {"Nova partida", "New match", "Nueva partida"}},
    {SetupText::Community, {"Comunidade", "Community", "Comunidad"}},
    {SetupText::TapCommunity,
     {"Toque para ver os mapas da comunidade deste modo",
      "Tap to see the community maps for this mode",
      "Toca para ver los mapas de la comunidad de este modo"}},
    {SetupText::EnterCommunity,
     {"Enter abre os mapas da comunidade para este modo",
      "Enter opens the community maps for this mode",
      "Enter abre los mapas de la comunidad para este modo"}},
    {SetupText::BrCommunityMap,
     {"Mapa da comunidade; as vagas são as dele.", "Community map; the slots are the map's.",
      "Mapa de la comunidad; las plazas son las del mapa."}},
    {SetupText::Generated, {"Gerado", "Generated", "Generado"}},
    {SetupText::NewMapEveryMatch,
     {"Um mapa novo a cada partida.", "A new map every match.", "Un mapa nuevo en cada partida."}},
    {SetupText::MineSize, {"Mina de {}x{}", "{}x{} mine", "Mina de {}x{}"}},
    {SetupText::RandomLine,
     {"um mapa diferente a cada partida", "a different map every match",
      "un mapa distinto en cada partida"}},
    {SetupText::PlayerMapLine,
     {"um mapa feito por um jogador", "a map made by a player", "un mapa hecho por un jugador"}},
    {SetupText::MapLabel, {"Mapa", "Map", "Mapa"}},
    {SetupText::RulesLabel, {"Regras", "Rules", "Reglas"}},
    {SetupText::Start, {"Começar", "Start", "Empezar"}},
    {SetupText::Example, {"exemplo", "example", "ejemplo"}},
    {SetupText::WhoPlays, {"Quem joga", "Who plays", "Quién juega"}},
    {SetupText::You, {"Você", "You", "Tú"}},
    {SetupText::OpenSlot, {"livre", "open", "libre"}},
    {SetupText::BotCount, {"+ {} bots", "+ {} bots", "+ {} bots"}},
    {SetupText::AlliesHelp,
     {"Os bots do seu time são aliados.", "The bots on your team are allies.",
      "Los bots de tu equipo son aliados."}},
    {SetupText::SoloHelp,
     {"Você contra todos. As outras vagas são bots.",
      "You against everyone. The other slots are bots.",
      "Tú contra todos. Las otras plazas son bots."}},
    {SetupText::MatchCaption, {"Partida", "Match", "Partida"}},
    {SetupText::ItemsCaption, {"Itens", "Items", "Objetos"}},
    {SetupText::NoClock,
     {"Sem relógio: o gás fecha a mina até sobrar um.",
      "No clock: the gas closes the mine until one is left.",
      "Sin reloj: el gas cierra la mina hasta que quede uno."}},
    {SetupText::ItemOn, {"Sim", "Yes", "Sí"}},
    {SetupText::ItemOff, {"Não", "No", "No"}},
    {SetupText::TapItem,
     {"Toque num item para ligar ou desligar", "Tap an item to turn it on or off",
      "Toca un objeto para activarlo o no"}},
    {SetupText::ClickItem,
     {"Clique num item para ligar ou desligar", "Click an item to turn it on or off",
      "Haz clic en un objeto para activarlo o no"}},
    {SetupText::LegendCarts, {"Carrinho", "Cart", "Vagoneta"}},
    {SetupText::LegendCrates,
     {"Caixotes: mudam a cada partida", "Crates: change every match",
      "Cajones: cambian en cada partida"}},
    {SetupText::Win, {"vitória", "win", "victoria"}},
    {SetupText::Wins, {"vitórias", "wins", "victorias"}},
    {SetupText::BackIn, {"volta em {} s", "back in {} s", "vuelve en {} s"}},
    {SetupText::ItemsLabel, {"Itens", "Items", "Objetos"}},
    {SetupText::ItemsNone, {"nenhum", "none", "ninguno"}},
    {SetupText::ItemsFew, {"poucos", "few", "pocos"}},
    {SetupText::ItemsNormal, {"normal", "normal", "normal"}},
    {SetupText::ItemsMany, {"muitos", "many", "muchos"}},
    {SetupText::Arsenal, {"arsenal", "arsenal", "arsenal"}},
});
// Keys with equal words still need their own rows: ItemsCaption and ItemsLabel both read "Items",
// yet each can be reworded alone. Some keys come in pairs for the caller to choose from: TapItem
// or ClickItem by the way the player points, Win or Wins by the number. The enum ends with Arsenal
// at 37, so 38 keys are expected, and a key added after it must also replace Arsenal in
// SETUP_TEXT_COUNT. This check covers the keyed table alone; the mode and arena rows further down
// rest on their written order.
static_assert(rows_in_key_order(SETUP_TABLE, SETUP_TEXT_COUNT));
// MineSize, BotCount and BackIn keep their places in these rows and must be formatted before they
// are shown. MineSize takes two numbers, filled from left to right: 15 and 13 give "15x13 mine" in
// English and "Mina de 15x13" in Portuguese and Spanish, so the sides are passed in the same order
// for the three languages. BackIn with 5 gives "back in 5 s". The other setup texts have no place
// and can be drawn as they are.
inline constexpr auto SETUP_ROWS = texts_of(SETUP_TABLE);

// The one-line description of each mode on the picker, by mode byte 0-4.
inline constexpr auto MODE_LINE_ROWS = std::to_array<TextRow>({
    {"o último de pé vence a rodada", "last standing wins the round",
     "gana la ronda el último en pie"},
    {"mais eliminações vence", "most knockouts wins", "más eliminaciones gana"},
    {"quem guardar mais ouro vence", "most gold banked wins", "gana quien guarde más oro"},
    {"quem pintar mais chão vence", "most floor painted wins", "gana quien pinte más suelo"},
    {"até 32: o último de pé vence", "up to 32: last standing wins", "hasta 32: gana el último"},
});

// The two-line description of each mode, by mode byte 0-5, the lines split by a newline.
inline constexpr auto MODE_DESCRIPTION_ROWS = std::to_array<TextRow>({
    {"o último de pé vence a rodada;\nvença rodadas para levar a partida",
     "last one standing wins the round;\nwin rounds to take the match",
     "el último en pie gana la ronda;\ngana rondas para llevarte la partida"},
    {"cada eliminação vale um ponto e quem cai volta;\nmais pontos quando o tempo acabar vence",
     "every knockout scores a point and the fallen return;\nmost points when time runs out wins",
     "cada eliminación vale un punto y quien cae vuelve;\ngana quien tenga más puntos al final"},
    {"pegue pepitas e guarde no vagonete;\nquem guardar mais ouro vence",
     "grab gold nuggets and bank them in the cart;\nmost gold banked wins",
     "recoge pepitas y guárdalas en la vagoneta;\ngana quien guarde más oro"},
    {"a dinamite estoura tinta da sua cor;\nquem pintar mais chão em 2 minutos vence",
     "dynamite bursts into paint of your color;\nmost floor painted in 2 minutes wins",
     "la dinamita estalla en pintura de tu color;\ngana quien pinte más suelo en 2 minutos"},
    {"até 32 mineiros numa mina enorme que o gás fecha;\no último de pé vence",
     "up to 32 miners in a huge mine the gas closes in;\nlast one standing wins",
     "hasta 32 mineros en una mina enorme que el gas cierra;\ngana el último en pie"},
    {"desça a mina com até 3 amigos,\ncontra bichos e máquinas",
     "go down the mine with up to 3 friends,\nagainst beasts and machines",
     "baja a la mina con hasta 3 amigos,\ncontra bichos y máquinas"},
});

// What each built-in arena plays like, by arena index.
inline constexpr auto ARENA_LINE_ROWS = std::to_array<TextRow>({
    {"a arena de sempre, sem surpresas", "the usual arena, no surprises",
     "la arena de siempre, sin sorpresas"},
    {"barris de pólvora explodem com o fogo", "powder kegs blow up when fire reaches them",
     "los barriles de pólvora explotan con el fuego"},
    {"cristais desviam a explosão", "crystals bend the blast",
     "los cristales desvían la explosión"},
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
});

}  // namespace dunavrel_client::texts
