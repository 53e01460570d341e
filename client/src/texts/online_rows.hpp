// The online texts in three languages, one row per key of OnlineText, in key order.
#pragma once

#include <array>

#include "client/src/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Builds the table of online texts at compile time, where a row's position is its only link to a
// key. std::to_array takes the length from the list, so a row added or dropped in the middle
// shifts every later one and still compiles; the trailing numbers mark each fifth index to help
// count. Equal-looking rows must stay separate: 0 and 69 are both "Entrar" in Portuguese but "Sign
// in" and "Join" in English, while 36 and 45 match in all three languages yet hold two positions.
// A row given only two texts also compiles and leaves its Spanish slot empty.
inline constexpr auto ONLINE_ROWS = std::to_array<TextRow>({
    {"Entrar", "Sign in", "Entrar"},  // 0
    {"Ranqueada", "Ranked", "Clasificatoria"},
    {"Entre na sua conta para jogar a Ranqueada", "Sign in to play Ranked",
     "Inicia sesión para jugar la Clasificatoria"},
    {"Ranking", "Leaderboard", "Ranking"},
    {"Conta", "Account", "Cuenta"},
    {"E-mail", "Email", "Correo"},  // 5
    {"Enviar código", "Send code", "Enviar código"},
    {"Código", "Code", "Código"},
    {"Reenviar código", "Resend code", "Reenviar código"},
    {"Usar outro e-mail", "Use another email", "Usar otro correo"},
    {"Apelido", "Nickname", "Apodo"},  // 10
    {"Ano de nascimento", "Birth year", "Año de nacimiento"},
    {"Clã", "Clan", "Clan"},
    {"Jogue com o seu grupo: a meta da semana dá prêmios a quem ajudar",
     "Play with your group: the weekly goal rewards everyone who helps",
     "Juega con tu grupo: la meta de la semana premia a quien ayude"},
    {"Ano de nascimento salvo", "Birth year saved", "Año de nacimiento guardado"},
    {"Criar conta", "Create account", "Crear cuenta"},  // 15
    {"Digite seu e-mail: mandamos um código de 6 dígitos para entrar ou criar a conta",
     "Enter your email: we send a 6-digit code to sign in or create your account",
     "Escribe tu correo: te enviamos un código de 6 dígitos para entrar o crear la cuenta"},
    {"Primeira vez por aqui! Escolha um apelido de 3 a 16 letras: ele é único e os outros o veem",
     "First time here! Pick a nickname of 3 to 16 letters: it is unique and others see it",
     "¡Primera vez por aquí! Elige un apodo de 3 a 16 letras: es único y los demás lo ven"},
    {"Enviando…", "Sending…", "Enviando…"},
    {"Conferindo…", "Checking…", "Comprobando…"},
    {"Procurar partida", "Find match", "Buscar partida"},  // 20
    {"Qualquer modo", "Any mode", "Cualquier modo"},
    {"Marque pelo menos um modo", "Pick at least one mode", "Marca al menos un modo"},
    {"Marcado", "Selected", "Marcado"},
    {"Marcar", "Select", "Marcar"},
    {"Procurar esquadrão", "Find a squad", "Buscar escuadrón"},  // 25
    {"Carregando…", "Loading…", "Cargando…"},
    {"Temporada", "Season", "Temporada"},
    {"atual", "current", "actual"},
    {"Procurando partida…", "Looking for a match…", "Buscando partida…"},
    {"Tempo de espera", "Waiting time", "Tiempo de espera"},  // 30
    {"Cancelar", "Cancel", "Cancelar"},
    {"Partida encontrada", "Match found", "Partida encontrada"},
    {"Começando…", "Starting…", "Empezando…"},
    {"Sair (conta como abandono)", "Leave (counts as abandoning)", "Salir (cuenta como abandono)"},
    {"Sair da partida ranqueada conta como abandono: último lugar",
     "Leaving a ranked match counts as abandoning: last place",
     "Salir de una partida clasificatoria cuenta como abandono: último lugar"},  // 35
    {"Total", "Total", "Total"},
    {"você", "you", "tú"},
    {"Página", "Page", "Página"},
    {"Ninguém por aqui ainda", "Nobody here yet", "Nadie por aquí todavía"},
    {"Ver perfil", "View profile", "Ver perfil"},  // 40
    {"pico", "peak", "máximo"},
    {"Temporadas passadas", "Past seasons", "Temporadas pasadas"},
    {"Nenhuma temporada encerrada ainda", "No finished seasons yet",
     "Ninguna temporada terminada todavía"},
    {"Partidas", "Games", "Partidas"},
    {"Total", "Total", "Total"},  // 45
    {"sem partidas", "no games yet", "sin partidas"},
    {"Sair deste aparelho", "Sign out of this device", "Cerrar sesión en este dispositivo"},
    {"Sair de todos os aparelhos", "Sign out of all devices",
     "Cerrar sesión en todos los dispositivos"},
    {"Excluir conta", "Delete account", "Eliminar cuenta"},
    {"Apelido alterado", "Nickname changed", "Apodo cambiado"},  // 50
    {"E-mail alterado", "Email changed", "Correo cambiado"},
    {"Conta excluída", "Account deleted", "Cuenta eliminada"},
    {"Você saiu da conta", "You signed out", "Cerraste la sesión"},
    {"calculando pontos…", "calculating points…", "calculando puntos…"},
    {"pontos indisponíveis", "points unavailable", "puntos no disponibles"},  // 55
    {"O escudo segurou sua queda", "The shield held your fall", "El escudo frenó tu caída"},
    {"Você abandonou a partida: último lugar", "You abandoned the match: last place",
     "Abandonaste la partida: último lugar"},
    {"de", "of", "de"},
    {"pontos", "points", "puntos"},
    {"Amigos", "Friends", "Amigos"},  // 60
    {"Adicionar amigo", "Add friend", "Añadir amigo"},
    {"Convites", "Invites", "Invitaciones"},
    {"Pedidos de amizade", "Friend requests", "Solicitudes de amistad"},
    {"Amigos", "Friends", "Amigos"},
    {"Pedidos enviados", "Sent requests", "Solicitudes enviadas"},  // 65
    {"Aceitar", "Accept", "Aceptar"},
    {"Recusar", "Decline", "Rechazar"},
    {"Remover", "Remove", "Quitar"},
    {"Entrar", "Join", "Unirse"},
    {"Convidar", "Invite", "Invitar"},  // 70
    {"Convidado", "Invited", "Invitado"},
    {"Ignorar", "Dismiss", "Ignorar"},
    {"pedido enviado", "request sent", "solicitud enviada"},
    {"quer sua amizade", "wants to be friends", "quiere ser tu amigo"},
    {"Você ainda não tem amigos. Digite o apelido de alguém acima e mande um pedido.",
     "You have no friends yet. Type someone's nickname above and send a request.",
     "Todavía no tienes amigos. Escribe arriba el apodo de alguien y envía una solicitud."},  // 75
    {"Online", "Online", "En línea"},
    {"Offline", "Offline", "Desconectado"},
    {"Na sua sala", "In your room", "En tu sala"},
    {"cheia", "full", "llena"},
    {"Não achamos ninguém com esse apelido", "We could not find anyone with that nickname",
     "No encontramos a nadie con ese apodo"},  // 80
    {"Convidar amigos", "Invite friends", "Invitar amigos"},
    {"Adicionar aos amigos", "Add to friends", "Añadir a amigos"},
    {"Vocês são amigos", "You are friends", "Ya son amigos"},
    {"Pedido de amizade enviado", "Friend request sent", "Solicitud de amistad enviada"},
    {"termine a partida para entrar", "finish the match to join",
     "termina la partida para entrar"},  // 85
    {"saia da fila para entrar", "leave the queue to join", "sal de la cola para entrar"},
});

}  // namespace dunavrel_client::texts
