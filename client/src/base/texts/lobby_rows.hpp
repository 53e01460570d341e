// The room lobby's own texts in three languages, one row per key in key order.
#pragma once

#include <array>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Binds each lobby key to its wording and turns the result into rows that are found by position.
// The columns of a row run Portuguese, English, Spanish, and a swapped pair compiles without
// complaint. WaitingOne has its 1 written in, while WaitingMany has a place: 3 gives "Waiting for
// 3 players to get ready".
inline constexpr auto LOBBY_TABLE = std::to_array<KeyedRow<LobbyText>>({
    {LobbyText::StartsIn, {"Começa em", "Starts in", "Empieza en"}},
    {LobbyText::TheMatch, {"A partida", "The match", "La partida"}},
    {LobbyText::OnlyHostChanges,
     {"só o anfitrião muda", "only the host changes it", "solo el anfitrión lo cambia"}},
    {LobbyText::WaitingOne,
     {"Esperando 1 ficar pronto", "Waiting for 1 player to get ready",
      "Esperando a que 1 esté listo"}},
    {LobbyText::WaitingMany,
     {"Esperando {} ficarem prontos", "Waiting for {} players to get ready",
      "Esperando a que {} estén listos"}},
    {LobbyText::SomeoneMissing,
     {"Falta alguém: chame um amigo ou ligue os bots",
      "Someone is missing: call a friend or turn bots on",
      "Falta alguien: llama a un amigo o activa los bots"}},
    {LobbyText::SlotDropped, {"caiu", "dropped", "se cayó"}},
    {LobbyText::OpensCommunityMaps,
     {"Enter abre os mapas da comunidade", "Enter opens the community maps",
      "Enter abre los mapas de la comunidad"}},
    {LobbyText::ImReady, {"Estou pronto", "I'm ready", "Estoy listo"}},
    {LobbyText::NotReadyHint,
     {"Enter: não estou pronto", "Enter: not ready", "Enter: no estoy listo"}},
    {LobbyText::WaitingForHost,
     {"Esperando o anfitrião começar", "Waiting for the host to start",
      "Esperando que el anfitrión empiece"}},
    {LobbyText::InTheRoom, {"Na sala", "In the room", "En la sala"}},
});
// The key beside each text exists for this check: two rows out of order stop the build instead of
// showing one key's words under another.
static_assert(rows_in_key_order(LOBBY_TABLE, LOBBY_TEXT_COUNT));
// Built after the check, so the order it relies on is already proved at compile time.
inline constexpr auto LOBBY_ROWS = texts_of(LOBBY_TABLE);

}  // namespace dunavrel_client::texts
