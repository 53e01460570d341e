// The small shared text tables and the single words that the formatting lookups join.
#pragma once

#include <array>
#include <string_view>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

using dunavrel_core::ArenaIndex;
using dunavrel_core::ItemKind;

// Control actions 0-7, in the order of a player's key slots.
inline constexpr auto ACTION_ROWS = std::to_array<TextRow>({
    {"Cima", "Up", "Arriba"},
    {"Baixo", "Down", "Abajo"},
    {"Esquerda", "Left", "Izquierda"},
    {"Direita", "Right", "Derecha"},
    {"Bomba", "Bomb", "Bomba"},
    {"Detonar", "Detonate", "Detonar"},
    {"Pausa", "Pause", "Pausa"},
    {"Provocar", "Taunt", "Provocar"},
});

// Control hints 0-3: the action word of each gamepad slot.
inline constexpr auto HINT_ROWS = std::to_array<TextRow>({
    {"Bomba", "Bomb", "Bomba"},
    {"Detonar", "Detonate", "Detonar"},
    {"Pausa", "Pause", "Pausa"},
    {"Provocar", "Taunt", "Provocar"},
});

inline constexpr TextRow GAMEPAD_WORD = {"(controle)", "(gamepad)", "(mando)"};

// Item names, by the core's item kind.
inline constexpr auto ITEM_TABLE = std::to_array<KeyedRow<ItemKind>>({
    {ItemKind::BombUp, {"Dinamite +1", "Dynamite +1", "Dinamita +1"}},
    {ItemKind::FireUp, {"Fogo +1", "Fire +1", "Fuego +1"}},
    {ItemKind::FullFire, {"Fogo máximo", "Max fire", "Fuego máximo"}},
    {ItemKind::SpeedUp, {"Velocidade +1", "Speed +1", "Velocidad +1"}},
    {ItemKind::Kick, {"Chute", "Kick", "Patada"}},
    {ItemKind::Glove, {"Luva", "Glove", "Guante"}},
    {ItemKind::Remote, {"Detonador", "Remote", "Detonador"}},
    {ItemKind::Pierce, {"Broca", "Drill", "Taladro"}},
    {ItemKind::Curse, {"Maldições", "Curses", "Maldiciones"}},
    {ItemKind::Roller, {"Rolo de tinta", "Paint roller", "Rodillo"}},
    {ItemKind::Pickaxe, {"Picareta", "Pickaxe", "Pico"}},
    {ItemKind::Helmet, {"Capacete reforçado", "Hard hat", "Casco reforzado"}},
    {ItemKind::Canary, {"Canário", "Canary", "Canario"}},
    {ItemKind::Boots, {"Bota de borracha", "Rubber boots", "Botas de goma"}},
    {ItemKind::BlackPowder, {"Pólvora negra", "Black powder", "Pólvora negra"}},
    {ItemKind::Life, {"Vida", "Life", "Vida"}},
    {ItemKind::Clock, {"Relógio", "Clock", "Reloj"}},
    {ItemKind::Sample, {"Amostra de kovarna", "Kovarn sample", "Muestra de kovarna"}},
    {ItemKind::Key, {"Chave", "Key", "Llave"}},
});
static_assert(rows_in_key_order(ITEM_TABLE, dunavrel_core::ITEM_KIND_COUNT));
inline constexpr auto ITEM_ROWS = texts_of(ITEM_TABLE);

// Leagues 0-6, from the lowest.
inline constexpr auto LEAGUE_ROWS = std::to_array<TextRow>({
    {"Cascalho", "Gravel", "Grava"},
    {"Cobre", "Copper", "Cobre"},
    {"Ferro", "Iron", "Hierro"},
    {"Prata", "Silver", "Plata"},
    {"Ouro", "Gold", "Oro"},
    {"Diamante", "Diamond", "Diamante"},
    {"Diamante Negro", "Black Diamond", "Diamante Negro"},
});

// Divisions 1-3 of a league, the same in every language.
inline constexpr std::array<std::string_view, 3> DIVISION_NUMERALS = {"I", "II", "III"};

// Official names of the built-in arenas.
inline constexpr auto ARENA_TABLE = std::to_array<KeyedRow<ArenaIndex>>({
    {ArenaIndex::Galeria, {"Galeria", "Gallery", "Galería"}},
    {ArenaIndex::Paiol, {"Paiol", "Powder Store", "Polvorín"}},
    {ArenaIndex::Cristal, {"Gruta de Cristal", "Crystal Grotto", "Gruta de Cristal"}},
    {ArenaIndex::Britagem, {"Britagem", "Crusher Plant", "Trituradora"}},
    {ArenaIndex::Escorada, {"Mina Escorada", "Propped Mine", "Mina Apuntalada"}},
    {ArenaIndex::Ramal, {"Ramal", "Rail Spur", "Ramal"}},
    {ArenaIndex::Gaiolas, {"Poço das Gaiolas", "Cage Shaft", "Pozo de Jaulas"}},
    {ArenaIndex::Termal, {"Fonte Termal", "Hot Springs", "Aguas Termales"}},
    {ArenaIndex::Alagada, {"Gruta Alagada", "Flooded Grotto", "Gruta Inundada"}},
});
static_assert(rows_in_key_order(ARENA_TABLE, dunavrel_core::ARENA_COUNT));
inline constexpr auto ARENA_ROWS = texts_of(ARENA_TABLE);

inline constexpr TextRow RANDOM_MAP_NAME = {"Sortear", "Random", "Aleatorio"};
inline constexpr TextRow COMMUNITY_MAP_NAME = {"Mapa da comunidade", "Community map",
                                               "Mapa de la comunidad"};

// Slot colours outside battle royale; the last one serves every slot from 3 up.
inline constexpr auto SLOT_COLOUR_ROWS = std::to_array<TextRow>({
    {"Vermelho", "Red", "Rojo"},
    {"Azul", "Blue", "Azul"},
    {"Verde", "Green", "Verde"},
    {"Roxo", "Purple", "Morado"},
});

// Battle royale bot names, the same in every language; slot k takes name k mod 32.
inline constexpr std::array<std::string_view, 32> BOT_NAMES = {
    "Ana", "Beto",  "Caio", "Duda", "Edu",  "Fabi", "Gui",  "Helô", "Ivo",  "Juca", "Kika",
    "Léo", "Malu",  "Nico", "Olga", "Pipo", "Quim", "Rita", "Sami", "Tito", "Uli",  "Vavá",
    "Wil", "Xande", "Yara", "Zeca", "Bia",  "Dani", "Gabi", "Lia",  "Rafa", "Tati",
};

inline constexpr TextRow PLAYER_WORD = {"Jogador", "Player", "Jugador"};
// The default name of a human slot in battle royale.
inline constexpr TextRow YOU_WORD = {"Você", "You", "Tú"};
// Put before a default name that a named player also carries.
inline constexpr std::string_view BOT_PREFIX = "Bot ";

}  // namespace dunavrel_client::texts
