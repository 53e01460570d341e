// The basic texts in three languages, one row per key of BaseText, in key order.
#pragma once

#include <array>

#include "client/src/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Holds the wording of the menus, match display, settings and online rooms as a constant table
// fixed at compile time. Each row gives one text in Portuguese, English and Spanish, in that
// column order. A row carries no key, so its position is what ties it to BaseText: 0 is "Players"
// and 119 is "Which items", 120 rows in all. The numbers beside every fifth row are an aid for
// counting by eye and must stay true when rows change.
inline constexpr auto BASE_ROWS = std::to_array<TextRow>({
    {"Jogadores", "Players", "Jugadores"},  // 0
    {"Bots (CPU)", "Bots (CPU)", "Bots (CPU)"},
    {"Jogar", "Play", "Jugar"},
    {"Opções", "Options", "Opciones"},
    {"Sair", "Quit", "Salir"},
    {"Idioma", "Language", "Idioma"},  // 5
    {"Música", "Music", "Música"},
    {"Efeitos", "Sound effects", "Efectos"},
    {"Controles", "Controls", "Controles"},
    {"Teste de som", "Sound test", "Prueba de sonido"},
    {"Voltar", "Back", "Volver"},  // 10
    {"Restaurar padrão", "Restore defaults", "Restaurar valores"},
    {"Controle", "Gamepad", "Mando"},
    {"nenhum", "none", "ninguno"},
    {"Aperte uma tecla…", "Press a key…", "Pulsa una tecla…"},
    {"Aperte um botão no controle…", "Press a gamepad button…", "Pulsa un botón del mando…"},
    {"(clique ou espere 5 s para cancelar)", "(click or wait 5 s to cancel)",
     "(haz clic o espera 5 s para cancelar)"},
    {"Setas: escolher/mudar   Enter: confirmar   Esc: voltar",
     "Arrows: select/change   Enter: confirm   Esc: back",
     "Flechas: elegir/cambiar   Enter: confirmar   Esc: volver"},
    {"Enter: trocar a tecla/botão   Esc: voltar", "Enter: change key/button   Esc: back",
     "Enter: cambiar tecla/botón   Esc: volver"},
    {"PERIGO!", "DANGER!", "¡PELIGRO!"},
    {"VAI!", "GO!", "¡YA!"},  // 20
    {"Empate!", "Draw!", "¡Empate!"},
    {"PAUSADO", "PAUSED", "PAUSA"},
    {"por", "by", "por"},
    {"Continuar", "Resume", "Continuar"},
    {"Como jogar", "How to play", "Cómo jugar"},  // 25
    {"Sair para o menu", "Quit to menu", "Salir al menú"},
    {"CPU", "CPU", "CPU"},
    {"(controle)", "(gamepad)", "(mando)"},
    {"Nova partida", "New match", "Nueva partida"},
    {"Modo", "Mode", "Modo"},  // 30
    {"Mapa", "Map", "Mapa"},
    {"Regras", "Rules", "Reglas"},
    {"Começar", "Start", "Empezar"},
    {"Vitórias para ganhar", "Wins to take the match", "Victorias para ganar"},
    {"Tempo", "Time", "Tiempo"},  // 35
    {"Morte súbita", "Sudden death", "Muerte súbita"},
    {"Renascer em", "Respawn after", "Reaparecer en"},
    {"Itens", "Items", "Objetos"},
    {"Maldições", "Curses", "Maldiciones"},
    {"Arsenal (tudo no máximo)", "Arsenal (start maxed out)", "Arsenal (todo al máximo)"},  // 40
    {"Sim", "Yes", "Sí"},
    {"Não", "No", "No"},
    {"TEMPO!", "TIME!", "¡TIEMPO!"},
    {"PRORROGAÇÃO!", "OVERTIME!", "¡PRÓRROGA!"},
    {"Jogar de novo", "Play again", "Jugar otra vez"},  // 45
    {"pontos", "points", "puntos"},
    {"vitórias", "wins", "victorias"},
    {"abates", "KOs", "bajas"},
    {"mortes", "deaths", "muertes"},
    {"autoexpl.", "self-KOs", "autoexpl."},  // 50
    {"fim", "final", "fin"},
    {"Esconder placar no fim", "Hide score at the end", "Ocultar marcador al final"},
    {"PLACAR ESCONDIDO!", "SCORE HIDDEN!", "¡MARCADOR OCULTO!"},
    {"células", "tiles", "casillas"},
    {"CORRIDA DO OURO!", "GOLD RUSH!", "¡FIEBRE DEL ORO!"},  // 55
    {"pepitas", "nuggets", "pepitas"},
    {"no saco", "in bag", "en la bolsa"},
    {"pegas", "picked", "recogidas"},
    {"derramadas", "spilled", "perdidas"},
    {"Vagas", "Slots", "Plazas"},  // 60
    {"VIVOS", "ALIVE", "VIVOS"},
    {"GÁS EM", "GAS IN", "GAS EN"},
    {"GÁS AVANÇANDO", "GAS CLOSING IN", "GAS AVANZANDO"},
    {"ZONA FINAL", "FINAL ZONE", "ZONA FINAL"},
    {"RADAR", "RADAR", "RADAR"},  // 65
    {"AO VIVO", "LIVE", "EN VIVO"},
    {"FÔLEGO", "BREATH", "ALIENTO"},
    {"TRÉGUA", "TRUCE", "TREGUA"},
    {"NOVA ZONA!", "NEW ZONE!", "¡NUEVA ZONA!"},
    {"O GÁS ESTÁ AVANÇANDO!", "THE GAS IS CLOSING IN!", "¡EL GAS AVANZA!"},  // 70
    {"ASSISTINDO", "WATCHING", "VIENDO"},
    {"bomba / detonar: trocar", "bomb / detonate: switch", "bomba / detonar: cambiar"},
    {"Sair agora conta como derrota", "Leaving now counts as a loss",
     "Salir ahora cuenta como derrota"},
    {"Sair mesmo assim", "Leave anyway", "Salir igual"},
    {"Tab: mapa", "Tab: map", "Tab: mapa"},  // 75
    {"escolher", "select", "elegir"},
    {"mudar", "change", "cambiar"},
    {"confirmar", "confirm", "confirmar"},
    {"voltar", "back", "volver"},
    {"trocar tecla/botão", "change key/button", "cambiar tecla/botón"},  // 80
    {"trocar parte", "switch tab", "cambiar parte"},
    {"trocar ranking", "switch board", "cambiar ranking"},
    {"modo", "mode", "modo"},
    {"seção", "section", "sección"},
    {"tocar", "play", "reproducir"},  // 85
    {"Tremor da tela", "Screen shake", "Temblor de pantalla"},
    {"Clarões", "Flashes", "Destellos"},
    {"Efeitos visuais", "Visual effects", "Efectos visuales"},
    {"Provocações dos outros", "Others' taunts", "Provocaciones de otros"},
    {"todas", "all", "todas"},  // 90
    {"só de amigos", "friends only", "solo de amigos"},
    {"nenhuma", "none", "ninguna"},
    {"mínimos", "minimal", "mínimos"},
    {"leves", "light", "ligeros"},
    {"completos", "full", "completos"},  // 95
    {"Resolução", "Resolution", "Resolución"},
    {"alta", "high", "alta"},
    {"média", "medium", "media"},
    {"baixa", "low", "baja"},
    {"Online", "Online", "En línea"},  // 100
    {"Reconectando…", "Reconnecting…", "Reconectando…"},
    {"Voltar para a sala", "Back to room", "Volver a la sala"},
    {"Voltar para o grupo", "Back to the group", "Volver al grupo"},
    {"Sair da sala", "Leave room", "Salir de la sala"},
    {"Conectando…", "Connecting…", "Conectando…"},  // 105
    {"Seu nome", "Your name", "Tu nombre"},
    {"Criar sala", "Create room", "Crear sala"},
    {"Entrar com código", "Join with code", "Entrar con código"},
    {"Servidor", "Server", "Servidor"},
    {"Código da sala", "Room code", "Código de la sala"},  // 110
    {"Bots nas vagas", "Bots in empty slots", "Bots en las plazas"},
    {"Pronto", "Ready", "Listo"},
    {"anfitrião", "host", "anfitrión"},
    {"pronto", "ready", "listo"},
    {"aguardando", "waiting", "esperando"},  // 115
    {"só leitura", "read only", "solo lectura"},
    {"Partida em andamento…", "Match in progress…", "Partida en curso…"},
    {"Digite o texto   Enter: confirmar   Esc: cancelar",
     "Type the text   Enter: confirm   Esc: cancel",
     "Escribe el texto   Enter: confirmar   Esc: cancelar"},
    {"Quais itens", "Which items", "Qué objetos"},
});

}  // namespace dunavrel_client::texts
