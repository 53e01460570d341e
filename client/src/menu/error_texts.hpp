// The keys whose names read differently in each language, and the texts of why an online
// session failed or what the game server refused. Data only.
#pragma once

#include <array>

#include "client/src/menu/text_row.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_client::menu {

// Holds fixed texts as compile-time data, each written in Portuguese, English and Spanish, in that
// order. Key names are stored beside their key code, while close reasons and server errors are
// found by position, so their order is part of the meaning: close reason 3 is the session opened
// somewhere else, and server error 4 is the full room. Inserting or removing an entry in the
// middle would shift each later code onto the wrong sentence. The single rows between the tables
// cover connection and map failures that have no number here. Where a text contains {}, a value
// has to be filled in before it is shown.
struct LocalizedKey {
    // Identifies the entry, so unlike the numbered tables this list can be reordered freely. Left
    // and right versions of a modifier are separate codes with separate names: AltLeft reads "Alt"
    // and AltRight reads "AltGr". A key should appear once, as two entries would give it two
    // competing names.
    dunavrel_engine::input::KeyCode key;
    // All three languages are filled in even when they agree, as with "Alt", because the position
    // selects the language. Accented letters take more than one byte in UTF-8: "Espaço" is 6
    // characters but 7 bytes, so a width limit on these names has to count characters.
    TextRow name;
};

// These names take precedence over the key table's labels.
inline constexpr auto LOCALIZED_KEYS = std::to_array<LocalizedKey>({
    {dunavrel_engine::input::KeyCode::AltLeft, {"Alt", "Alt", "Alt"}},
    {dunavrel_engine::input::KeyCode::AltRight, {"AltGr", "AltGr", "AltGr"}},
    {dunavrel_engine::input::KeyCode::ControlLeft, {"Ctrl esq.", "Left Ctrl", "Ctrl izq."}},
    {dunavrel_engine::input::KeyCode::ControlRight, {"Ctrl dir.", "Right Ctrl", "Ctrl der."}},
    {dunavrel_engine::input::KeyCode::ShiftLeft, {"Shift esq.", "Left Shift", "Mayús izq."}},
    {dunavrel_engine::input::KeyCode::ShiftRight, {"Shift dir.", "Right Shift", "Mayús der."}},
    {dunavrel_engine::input::KeyCode::Space, {"Espaço", "Space", "Espacio"}},
    {dunavrel_engine::input::KeyCode::ArrowDown, {"Seta baixo", "Down arrow", "Flecha abajo"}},
    {dunavrel_engine::input::KeyCode::ArrowLeft, {"Seta esq.", "Left arrow", "Flecha izq."}},
    {dunavrel_engine::input::KeyCode::ArrowRight, {"Seta dir.", "Right arrow", "Flecha der."}},
    {dunavrel_engine::input::KeyCode::ArrowUp, {"Seta cima", "Up arrow", "Flecha arriba"}},
});

// For an attempt that never got through, as opposed to LOST, which speaks of a connection that had
// existed. It has no {} in it, so it can be shown as it stands.
inline constexpr TextRow UNREACHABLE = {"Não foi possível conectar ao servidor",
                                        "Could not connect to the server",
                                        "No se pudo conectar al servidor"};
// Gives no cause. When a close reason from 0 to 5 is known, the CLOSE_REASONS entry says more:
// reason 1, for example, names inactivity.
inline constexpr TextRow LOST = {"A conexão caiu", "Connection lost", "Se perdió la conexión"};
// Close in meaning to server error 12, "Time to return to the match ran out", but this one says
// that the seat is gone. The two are separate strings, so rewording one leaves the other as it
// was.
inline constexpr TextRow SEAT_LOST = {"Você demorou a voltar e perdeu a vaga",
                                      "You took too long to return and lost your seat",
                                      "Tardaste en volver y perdiste tu plaza"};
// Speaks of a room's map that failed to load. Server errors 24 and 25 cover neighbouring cases
// with their own words: a map the server refused, and a map that doesn't exist or was unpublished.
inline constexpr TextRow MAP_REJECTED = {"Não foi possível carregar o mapa da sala",
                                         "The room's map could not be loaded",
                                         "No se pudo cargar el mapa de la sala"};

// Close reasons 0-5.
inline constexpr std::array<TextRow, 6> CLOSE_REASONS = {{
    {"Versão do jogo diferente da do servidor", "Game version differs from the server's",
     "La versión del juego no es la del servidor"},
    {"Conexão encerrada por inatividade", "Connection closed due to inactivity",
     "Conexión cerrada por inactividad"},
    {"Conexão encerrada: mensagens demais", "Connection closed: too many messages",
     "Conexión cerrada: demasiados mensajes"},
    {"Sua sessão foi aberta em outro lugar", "Your session was opened somewhere else",
     "Tu sesión se abrió en otro lugar"},
    {"Conexão lenta demais para acompanhar", "Connection too slow to keep up",
     "Conexión demasiado lenta"},
    {"O servidor foi desligado", "The server was shut down", "El servidor se apagó"},
}};

// Server errors 0-26; 0 takes the server's and this client's versions, 16 the wait, and 17
// is the suspension text of the account screens (left empty here).
inline constexpr std::array<TextRow, 27> SERVER_ERRORS = {{
    {"Versão incompatível (servidor {}, jogo {})", "Incompatible version (server {}, game {})",
     "Versión incompatible (servidor {}, juego {})"},
    {"Nome inválido", "Invalid name", "Nombre no válido"},
    {"O servidor não entendeu o pedido", "The server did not understand",
     "El servidor no entendió"},
    {"Sala não encontrada", "Room not found", "Sala no encontrada"},
    {"A sala está cheia", "The room is full", "La sala está llena"},
    {"A sala está no meio de uma partida", "The room is in the middle of a match",
     "La sala está en plena partida"},
    {"O servidor está com salas demais", "The server has too many rooms",
     "El servidor tiene demasiadas salas"},
    {"Você já está numa sala", "You are already in a room", "Ya estás en una sala"},
    {"Você não está numa sala", "You are not in a room", "No estás en una sala"},
    {"Só o anfitrião pode fazer isso", "Only the host can do that",
     "Solo el anfitrión puede hacerlo"},
    {"Falta alguém ficar pronto, ou um adversário",
     "Someone is not ready yet, or there is no opponent", "Falta alguien listo, o un rival"},
    {"A Ranqueada não pode ser pausada", "Ranked matches cannot be paused",
     "La Clasificatoria no se puede pausar"},
    {"O tempo para voltar à partida acabou", "Time to return to the match ran out",
     "Se acabó el tiempo para volver a la partida"},
    {"Entre na sua conta para jogar a Ranqueada", "Sign in to play Ranked",
     "Inicia sesión para jugar la Clasificatoria"},
    {"Sua sessão expirou: entre de novo", "Your session expired: sign in again",
     "Tu sesión expiró: entra de nuevo"},
    {"O bilhete da partida venceu", "The match ticket expired", "La entrada de la partida ha caducado"},
    {"Fila bloqueada por abandonos recentes. Tente de novo em {}",
     "Queue blocked for recent abandons. Try again in {}",
     "Cola bloqueada por abandonos recientes. Prueba de nuevo en {}"},
    {"", "", ""},
    {"Esse nome é de uma conta: escolha outro", "That name belongs to an account: pick another",
     "Ese nombre es de una cuenta: elige otro"},
    {"Este servidor está sem contas nem Ranqueada", "This server has no accounts or Ranked",
     "Este servidor no tiene cuentas ni Clasificatoria"},
    {"Essa pessoa não é sua amiga", "That person is not your friend", "Esa persona no es tu amiga"},
    {"Seu amigo não está conectado", "Your friend is not online", "Tu amigo no está conectado"},
    {"A campanha online está desligada neste servidor", "Online campaign is off on this server",
     "La campaña en línea está apagada en este servidor"},
    {"O servidor recusou este jogo salvo", "The server refused this saved game",
     "El servidor rechazó esta partida guardada"},
    {"O servidor recusou este mapa: ele tem erros ou não cabe na sala",
     "The server refused this map: it has errors or doesn't fit the room",
     "El servidor rechazó este mapa: tiene errores o no cabe en la sala"},
    {"Esse mapa não existe ou foi despublicado", "That map doesn't exist or was unpublished",
     "Ese mapa no existe o fue despublicado"},
    {"Rascunho de Battle Royale não vai para sala: publique o mapa antes",
     "A Battle Royale draft can't go to a room: publish the map first",
     "Un borrador de Battle Royale no va a una sala: publica el mapa antes"},
}};

}  // namespace dunavrel_client::menu
