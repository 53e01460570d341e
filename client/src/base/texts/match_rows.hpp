// The match's texts in three languages: the centre messages, the kill feed's words and the
// sentences with places, one row per key in key order; the pick-up words by item kind.
#pragma once

#include <array>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Holds the match's wording as three keyed tables, for fixed messages, for sentences with places
// and for pick-up words. Each table goes through the same steps at compile time: the rows are
// written beside their keys, a static_assert tests their order, and texts_of makes the rows that
// the lookups in screen_texts.cpp read. Nothing here changes at run time, so no call order
// matters.
inline constexpr auto MATCH_TABLE = std::to_array<KeyedRow<MatchText>>({
    {MatchText::RoundWord, {"Rodada", "Round", "Ronda"}},
    {MatchText::LevelCleared, {"FASE CONCLUÍDA!", "LEVEL CLEARED!", "¡FASE COMPLETADA!"}},
    {MatchText::OutOfLives, {"SEM VIDAS", "OUT OF LIVES", "SIN VIDAS"}},
    {MatchText::EscapeGas, {"O GÁS ESTÁ AVANÇANDO!", "THE GAS IS ADVANCING!", "¡EL GAS AVANZA!"}},
    {MatchText::RunForExit, {"CORRA PARA A SAÍDA!", "RUN FOR THE EXIT!", "¡CORRE A LA SALIDA!"}},
    {MatchText::TakeToExit,
     {"LEVE-OS À SAÍDA!", "TAKE THEM TO THE EXIT!", "¡LLÉVALOS A LA SALIDA!"}},
    {MatchText::Elevator,
     {"O ELEVADOR ESTÁ CHEGANDO!", "THE ELEVATOR IS COMING!", "¡EL ASCENSOR ESTÁ LLEGANDO!"}},
    {MatchText::Wave, {"ONDA CHEGANDO!", "WAVE INCOMING!", "¡LLEGA UNA OLEADA!"}},
    {MatchText::ExitOpen, {"SAÍDA ABERTA!", "EXIT OPEN!", "¡SALIDA ABIERTA!"}},
    {MatchText::MineClosing,
     {"A MINA ESTÁ FECHANDO!", "THE MINE IS CLOSING!", "¡LA MINA SE ESTÁ CERRANDO!"}},
    {MatchText::Revive,
     {"sem vidas: levante quem caiu", "no lives left: revive the fallen",
      "sin vidas: levanta a los caídos"}},
    {MatchText::DoubleKill, {"DUPLO!", "DOUBLE!", "¡DOBLE!"}},
    {MatchText::TripleKill, {"TRIPLO!", "TRIPLE!", "¡TRIPLE!"}},
    {MatchText::Rampage, {"MASSACRE!", "RAMPAGE!", "¡MASACRE!"}},
});
// MATCH_TEXT_COUNT is computed from Rampage, the last key. A key placed after it needs both a row
// here and its name in that count.
static_assert(rows_in_key_order(MATCH_TABLE, MATCH_TEXT_COUNT));
// match_text reads this array, not the keyed table, so a new wording goes in the table above and
// reaches the screen through here.
inline constexpr auto MATCH_ROWS = texts_of(MATCH_TABLE);

// fmt fills the places from left to right, so a translation must keep the arguments in the order
// of the other two: "3rd" and 8 give "You placed 3rd of 8". A place added in one language would
// have no argument to take. PaintShare opens with a plain percent sign because the share is
// written before it: after 42, with 120 and "tiles", the line reads "42%  (120 tiles)". RoundWon
// carries a newline and so takes two lines.
inline constexpr auto FORMAT_TABLE = std::to_array<KeyedRow<FormatText>>({
    {FormatText::RoundWon, {"{} venceu\na rodada!", "{} wins\nthe round!", "¡{} gana\nla ronda!"}},
    {FormatText::YouPlaced, {"Você ficou em {} de {}", "You placed {} of {}", "Quedaste {} de {}"}},
    {FormatText::WinsTheMatch,
     {"{} venceu a partida!", "{} wins the match!", "¡{} gana la partida!"}},
    {FormatText::TeamWins, {"O time de {} venceu!", "{}'s team wins!", "¡El equipo de {} gana!"}},
    {FormatText::YourTeamPlaced,
     {"Seu time ficou em {} de {}", "Your team placed {} of {}", "Tu equipo quedó {} de {}"}},
    {FormatText::ModeLine, {"{} - {}", "{} - {}", "{} - {}"}},
    {FormatText::PaintShare, {"%  ({} {})", "%  ({} {})", "%  ({} {})"}},
    {FormatText::Ping, {"Ping: {} ms", "Ping: {} ms", "Ping: {} ms"}},
});
// Tests the order of the keys, not the places inside the sentences; those must be matched by hand
// across the languages.
static_assert(rows_in_key_order(FORMAT_TABLE, FORMAT_TEXT_COUNT));
// format_text returns these sentences with their places still empty; filling them is left to its
// caller.
inline constexpr auto FORMAT_ROWS = texts_of(FORMAT_TABLE);

// What the kill feed says when an item is picked up, by the core's item kind.
inline constexpr auto PICKUP_TABLE = std::to_array<KeyedRow<dunavrel_core::ItemKind>>({
    {dunavrel_core::ItemKind::BombUp, {"+1 DINAMITE", "+1 DYNAMITE", "+1 DINAMITA"}},
    {dunavrel_core::ItemKind::FireUp, {"+1 FOGO", "+1 FIRE", "+1 FUEGO"}},
    {dunavrel_core::ItemKind::FullFire, {"FOGO MÁXIMO!", "MAX FIRE!", "¡FUEGO MÁXIMO!"}},
    {dunavrel_core::ItemKind::SpeedUp, {"+ VELOCIDADE", "+ SPEED", "+ VELOCIDAD"}},
    {dunavrel_core::ItemKind::Kick, {"CHUTE!", "KICK!", "¡PATADA!"}},
    {dunavrel_core::ItemKind::Glove, {"LUVA!", "GLOVE!", "¡GUANTE!"}},
    {dunavrel_core::ItemKind::Remote, {"DETONADOR!", "REMOTE!", "¡DETONADOR!"}},
    {dunavrel_core::ItemKind::Pierce, {"BROCA!", "DRILL!", "¡TALADRO!"}},
    {dunavrel_core::ItemKind::Curse, {"MALDIÇÃO!", "CURSED!", "¡MALDICIÓN!"}},
    {dunavrel_core::ItemKind::Roller, {"ROLO DE TINTA!", "PAINT ROLLER!", "¡RODILLO!"}},
    {dunavrel_core::ItemKind::Pickaxe, {"PICARETA!", "PICKAXE!", "¡PICO!"}},
    {dunavrel_core::ItemKind::Helmet, {"CAPACETE!", "HARD HAT!", "¡CASCO!"}},
    {dunavrel_core::ItemKind::Canary, {"CANÁRIO!", "CANARY!", "¡CANARIO!"}},
    {dunavrel_core::ItemKind::Boots, {"BOTA DE BORRACHA!", "RUBBER BOOTS!", "¡BOTAS DE GOMA!"}},
    {dunavrel_core::ItemKind::BlackPowder, {"PÓLVORA NEGRA!", "BLACK POWDER!", "¡PÓLVORA NEGRA!"}},
    {dunavrel_core::ItemKind::Life, {"+1 VIDA", "+1 LIFE", "+1 VIDA"}},
    {dunavrel_core::ItemKind::Clock, {"+30 S", "+30 S", "+30 S"}},
    {dunavrel_core::ItemKind::Sample, {"AMOSTRA!", "SAMPLE!", "¡MUESTRA!"}},
    {dunavrel_core::ItemKind::Key, {"CHAVE!", "KEY!", "¡LLAVE!"}},
});
// The keys here belong to the core, so a kind added or moved there has to be followed in this
// table.
static_assert(rows_in_key_order(PICKUP_TABLE, dunavrel_core::ITEM_KIND_COUNT));
// pickup_word indexes this array with the kind's number: row 1 is FireUp, which in English gives
// "+1 FIRE".
inline constexpr auto PICKUP_ROWS = texts_of(PICKUP_TABLE);

}  // namespace dunavrel_client::texts
