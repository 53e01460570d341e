// The campaign's interface texts in three languages, addressed by number 0-123: the saves and
// the new game, the level objectives and HUD words, the results, the story and journal, the
// credits, the co-op and the Boss Rush; then the campaign menu's own:
// the difficulty descriptions, the community row, the broken-save line and the Samples
// milestone lines with their speakers; then the skeleton's name, the crew's joining lines, the
// crew's lines after eight of the bosses, and two lines of the credits.
#pragma once

#include <array>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

// A row is found by its position alone, and the trailing numbers are only a reading aid. Inserting
// or removing a row in the middle shifts every later text, so new ones go at the end. Strings side
// by side without a comma join into one text, as in row 117, so a lost comma between two languages
// merges them and leaves the last column empty. A "\n" inside a text, as in rows 113 and 115, is a
// line break the menu has to show.
inline constexpr auto CAMPAIGN_ROWS = std::to_array<TextRow>({
    {"Campanha", "Campaign", "Campaña"},  // 0
    {"Local e online com amigos", "Local & online with friends",
     "Local y en línea con amigos"},                                  // 1
    {"Jogos salvos", "Saved games", "Partidas guardadas"},            // 2
    {"Espaço", "Slot", "Espacio"},                                    // 3
    {"vazio: novo jogo", "empty: new game", "vacío: partida nueva"},  // 4
    {"Novo jogo", "New game", "Partida nueva"},                       // 5
    {"Dificuldade", "Difficulty", "Dificultad"},                      // 6
    {"Fácil", "Easy", "Fácil"},                                       // 7
    {"Normal", "Normal", "Normal"},                                   // 8
    {"Difícil", "Hard", "Difícil"},                                   // 9
    {"Fogo amigo", "Friendly fire", "Fuego amigo"},                   // 10
    {"o fogo dos aliados também machuca", "allies' fire also hurts",
     "el fuego de los aliados también daña"},                                             // 11
    {"Começar", "Start", "Empezar"},                                                      // 12
    {"Voltar", "Back", "Volver"},                                                         // 13
    {"Apagar", "Delete", "Borrar"},                                                       // 14
    {"Apagar mesmo?", "Really delete?", "¿Borrar de verdad?"},                            // 15
    {"Descer", "Go down", "Bajar"},                                                       // 16
    {"Personagem", "Character", "Personaje"},                                             // 17
    {"Pessoas", "People", "Personas"},                                                    // 18
    {"Bots", "Bots", "Bots"},                                                             // 19
    {"ainda fechada", "still locked", "aún cerrada"},                                     // 20
    {"elimine todos os inimigos", "defeat every enemy", "elimina a todos los enemigos"},  // 21
    {"ache as chaves", "find the keys", "encuentra las llaves"},                          // 22
    {"acerte os interruptores com fogo", "hit the switches with fire",
     "acierta los interruptores con fuego"},         // 23
    {"inimigos", "enemies", "enemigos"},             // 24
    {"chaves", "keys", "llaves"},                    // 25
    {"interruptores", "switches", "interruptores"},  // 26
    {"solte os mineiros e leve-os à saída", "free the miners, take them out",
     "libera a los mineros y sácalos"},  // 27
    {"aguente até o elevador chegar", "hold out until the elevator arrives",
     "aguanta hasta que llegue el ascensor"},  // 28
    {"destrua todos os alvos marcados", "blow up every marked target",
     "destruye todos los blancos marcados"},  // 29
    {"encha o vagonete de pepitas", "fill the cart with nuggets",
     "llena la vagoneta de pepitas"},  // 30
    {"corra para a saída antes do gás", "run for the exit before the gas",
     "corre a la salida antes del gas"},                                                      // 31
    {"mineiros", "miners", "mineros"},                                                        // 32
    {"ondas", "waves", "oleadas"},                                                            // 33
    {"alvos", "targets", "blancos"},                                                          // 34
    {"pepitas", "nuggets", "pepitas"},                                                        // 35
    {"gás em", "gas in", "gas en"},                                                           // 36
    {"fuja!", "run!", "¡corre!"},                                                             // 37
    {"LEVE-OS À SAÍDA!", "TAKE THEM TO THE EXIT!", "¡LLÉVALOS A LA SALIDA!"},                 // 38
    {"ONDA CHEGANDO!", "WAVE INCOMING!", "¡LLEGA UNA OLEADA!"},                               // 39
    {"O ELEVADOR ESTÁ CHEGANDO!", "THE ELEVATOR IS COMING!", "¡EL ASCENSOR ESTÁ LLEGANDO!"},  // 40
    {"O GÁS ESTÁ AVANÇANDO!", "THE GAS IS ADVANCING!", "¡EL GAS AVANZA!"},                    // 41
    {"CORRA PARA A SAÍDA!", "RUN FOR THE EXIT!", "¡CORRE A LA SALIDA!"},                      // 42
    {"derrube o chefe", "bring down the boss", "derriba al jefe"},                            // 43
    {"Vidas", "Lives", "Vidas"},                                                              // 44
    {"Tempo", "Time", "Tiempo"},                                                              // 45
    {"abates", "kills", "bajas"},                                                             // 46
    {"mortes", "deaths", "muertes"},                                                          // 47
    {"FASE CONCLUÍDA!", "LEVEL CLEARED!", "¡FASE COMPLETADA!"},                               // 48
    {"SEM VIDAS", "OUT OF LIVES", "SIN VIDAS"},                                               // 49
    {"Mapa da mina", "Mine map", "Mapa de la mina"},                                          // 50
    {"Continuar", "Continue", "Continuar"},                                                   // 51
    {"concluída", "cleared", "completada"},                                                   // 52
    {"no tempo", "on time", "a tiempo"},                                                      // 53
    {"Amostra", "Sample", "Muestra"},                                                         // 54
    {"SAÍDA ABERTA!", "EXIT OPEN!", "¡SALIDA ABIERTA!"},                                      // 55
    {"A MINA ESTÁ FECHANDO!", "THE MINE IS CLOSING!", "¡LA MINA SE ESTÁ CERRANDO!"},          // 56
    {"sem vidas: levante quem caiu", "no lives left: revive the fallen",
     "sin vidas: levanta a los caídos"},  // 57
    {"sem Continuar: volta ao início da Profundidade",
     "no Continues left: back to the start of the Depth",
     "sin Continuar: vuelves al inicio de la Profundidad"},               // 58
    {"Seguir", "Go on", "Seguir"},                                        // 59
    {"Fechar", "Close", "Cerrar"},                                        // 60
    {"Pular", "Skip", "Saltar"},                                          // 61
    {"Diário", "Journal", "Diario"},                                      // 62
    {"Diário da Mina", "Mine Journal", "Diario de la Mina"},              // 63
    {"Ainda não descoberta", "Not discovered yet", "Aún sin descubrir"},  // 64
    {"Desça pela mina para registrar cenas no diário.",
     "Go down the mine to record scenes in the journal.",
     "Baja por la mina para registrar escenas en el diario."},                       // 65
    {"Rever", "Replay", "Rever"},                                                    // 66
    {"Final do ouro de tolo", "The fool's gold ending", "Final del oro de tontos"},  // 67
    {"Final verdadeiro", "The true ending", "Final verdadero"},                      // 68
    {"Um jogo de", "A game by", "Un juego de"},                                      // 69
    {"Feito com", "Made with", "Hecho con"},                                         // 70
    {"O jogo, as fases e os chefes", "The game, levels and bosses",
     "El juego, las fases y los jefes"},                                    // 71
    {"C++23, SDL2, OpenGL", "C++23, SDL2, OpenGL", "C++23, SDL2, OpenGL"},  // 72
    {"A arte em pixel", "The pixel art", "El arte en píxeles"},             // 73
    {"desenhada por código", "drawn by code", "dibujada por código"},       // 74
    {"A trilha sonora e os efeitos", "The soundtrack and sound effects",
     "La banda sonora y los efectos"},                                              // 75
    {"sintetizados por código", "synthesized by code", "sintetizados por código"},  // 76
    {"Obrigado por descer a mina.", "Thanks for going down the mine.",
     "Gracias por bajar a la mina."},                                               // 77
    {"A mina continua aberta.", "The mine stays open.", "La mina sigue abierta."},  // 78
    {"Escolher", "Choose", "Elegir"},                                               // 79
    {"Mudar", "Change", "Cambiar"},                                                 // 80
    {"Opções", "Options", "Opciones"},                                              // 81
    {"Mapa", "Map", "Mapa"},                                                        // 82
    {"Por enquanto, a mina termina aqui.", "For now, the mine ends here.",
     "Por ahora, la mina termina aquí."},                                    // 83
    {"falta vencer:", "defeat first:", "falta vencer:"},                     // 84
    {"saída verdadeira", "true exit", "salida verdadera"},                   // 85
    {"Com amigos", "With friends", "Con amigos"},                            // 86
    {"Convidar", "Invite", "Invitar"},                                       // 87
    {"Sair da sala", "Leave room", "Salir de la sala"},                      // 88
    {"O anfitrião escolhe", "The host chooses", "El anfitrión elige"},       // 89
    {"Receber o crédito em", "Get the credit in", "Recibir el crédito en"},  // 90
    {"As fases deste grupo contam para o seu jogo, sem mudar a sua rota.",
     "This group's levels count for your game, without changing your route.",
     "Las fases de este grupo cuentan para tu partida, sin cambiar tu ruta."},  // 91
    {"Jogo novo", "New game", "Partida nueva"},                                 // 92
    {"Não deu para conectar.", "Could not connect.", "No se pudo conectar."},   // 93
    {"A campanha online está desligada neste servidor.", "Online campaign is off on this server.",
     "La campaña en línea está apagada en este servidor."},  // 94
    {"O servidor recusou este jogo salvo.", "The server refused this saved game.",
     "El servidor rechazó esta partida guardada."},  // 95
    {"As fases deste jogo não são as do servidor. Atualize o jogo.",
     "This game's levels differ from the server's. Update the game.",
     "Las fases de este juego no son las del servidor. Actualiza el juego."},  // 96
    {"Sala", "Room", "Sala"},                                                  // 97
    {"Corrida de Chefes", "Boss Rush", "Carrera de Jefes"},                    // 98
    {"Chefes", "Bosses", "Jefes"},                                             // 99
    {"Vença um final para destravar a Corrida de Chefes.",
     "Beat an ending to unlock the Boss Rush.",
     "Vence un final para desbloquear la Carrera de Jefes."},  // 100
    {"Os chefes que vocês já venceram, em sequência, com um contador de vidas só.",
     "Every boss you have beaten, back to back, with one shared life counter.",
     "Todos los jefes que ya vencieron, seguidos, con un solo contador de vidas."},  // 101
    {"Chefe", "Boss", "Jefe"},                                                       // 102
    {"vencido", "beaten", "vencido"},                                                // 103
    {"Próximo chefe", "Next boss", "Siguiente jefe"},                                // 104
    {"Sair da corrida", "Leave the rush", "Salir de la carrera"},                    // 105
    {"Corrida completa!", "Rush complete!", "¡Carrera completa!"},                   // 106
    {"Tempo total", "Total time", "Tiempo total"},                                   // 107
    {"Recorde", "Record", "Récord"},                                                 // 108
    {"Novo recorde!", "New record!", "¡Nuevo récord!"},                              // 109
    {"Melhor", "Best", "Mejor"},                                                     // 110
    {"Continuar usados", "Continues used", "Continuar usados"},                      // 111
    {"Chefe a chefe", "Boss by boss", "Jefe a jefe"},                                // 112
    // The campaign menu's own texts.
    {"mais tempo\nchefes com menos vida", "more time\nweaker bosses",
     "más tiempo\njefes con menos vida"},                     // 113
    {"como foi pensado", "as intended", "como fue pensado"},  // 114
    {"mais inimigos\nchefes mais fortes", "more enemies\nstronger bosses",
     "más enemigos\njefes más fuertes"},                                             // 115
    {"Desafios da comunidade", "Community Challenges", "Desafíos de la comunidad"},  // 116
    {"Os jogos salvos não puderam ser lidos; uma cópia ficou em campaign.json.bad.",
     "The saved games could not be read; a copy was kept as campaign.json.bad.",
     "No se pudieron leer las partidas guardadas; se guardó una copia en "
     "campaign.json.bad."},  // 117
    {"30 Amostras completas! A mochila tá vibrando. A comporta verdadeira no Coração vai "
     "abrir!",
     "All 30 Samples collected! The pack is humming. The true hatch in the Heart will "
     "open!",
     "¡Las 30 Muestras completas! La mochila vibra. ¡La compuerta real en el Corazón se "
     "abrirá!"},  // 118
    {"Já passamos de 20 Amostras! Faltam poucas para destravar a comporta selada lá no "
     "fundo.",
     "Past 20 Samples already! Only a few left to unlock the sealed hatch at the "
     "bottom.",
     "¡Ya pasamos de 20 Muestras! Faltan pocas para abrir la compuerta sellada del "
     "fondo."},  // 119
    {"10 Amostras na sacola! Elas tão brilhando forte e zumbindo. Bora continuar fuçando "
     "os caixotes!",
     "10 Samples in the bag! They're glowing bright and humming. Let's keep cracking those "
     "crates!",
     "¡10 Muestras en la bolsa! Brillan fuerte y zumban. ¡Sigamos rompiendo cajas!"},  // 120
    {"Zovuruz", "Miner", "Minero"},                                                    // 121
    {"Anão", "Dwarf", "Enano"},                                                        // 122
    {"Goblin", "Goblin", "Goblin"},                                                    // 123
    {"Esqueleto", "Skeleton", "Esqueleto"},                                            // 124
    {"Goblin entrou na equipe! Agora você já pode escolher jogar com ele na ficha abaixo.",
     "Goblin joined the crew! You can now pick him to play in the card below.",
     "¡El Goblin se unió al equipo! Ya puedes elegir jugar con él en la ficha de abajo."},  // 125
    {"Anão entrou na equipe! Agora você já pode escolher jogar com ele na ficha abaixo.",
     "Dwarf joined the crew! You can now pick him to play in the card below.",
     "¡El Enano se unió al equipo! Ya puedes elegir jugar con él en la ficha de abajo."},  // 126
    {"Esqueleto entrou na equipe! Agora você já pode escolher jogar com ele na ficha abaixo.",
     "Skeleton joined the crew! You can now pick it to play in the card below.",
     "¡El Esqueleto se unió al equipo! Ya puedes elegir jugar con él en la ficha de abajo."},  // 127
    {"A Drusa virou cascalho brilhante! Nunca vi quartzo reagir desse jeito à kovarna.",
     "Druse turned into sparkling gravel! I've never seen quartz react to kovarn like that.",
     "¡Drusa quedó hecha grava brillante! Nunca vi el cuarzo reaccionar así a la kovarna."},  // 128
    {"O Bagre Cego mordeu a isca! Sequem as botas, turma. O Coração da Mina tá logo adiante.",
     "The Blind Catfish took the bait! Dry your boots, crew. The Heart of the Mine is next.",
     "¡El Bagre Ciego picó el anzuelo! Sequen las botas. El Corazón de la Mina sigue."},  // 129
    {"Engasgamos a Mandíbula com dinamite! Agora essa britadeira vai tirar férias longas.",
     "Choked the Maw with dynamite! That crusher's going on a very long vacation.",
     "¡Atragantamos a la Mandíbula con dinamita! Esa trituradora se va de vacaciones "
     "largas."},  // 130
    {"Cupim-Rei fora de combate e o teto ainda tá em cima da cabeça! Melhor que o esperado.",
     "Termite King down and the roof is still over our heads! Better than expected.",
     "¡Rey Termita fuera y el techo sigue arriba! Salió mejor de lo esperado."},  // 131
    {"A Maria-Fumaça saiu dos trilhos de vez! Pena que eu não pude dar uma voltinha antes.",
     "Smoky Mary's off the rails for good! Shame I didn't get to take her for a spin first.",
     "¡María Humo descarriló por completo! Lástima que no pude dar una vuelta antes."},  // 132
    {"Aquele Estopim quase competiu comigo! Mas ninguém vence um vesko curto original.",
     "That Fuse guy almost kept up with me! Still, nobody beats an original short fuse.",
     "¡Ese Mecha casi me empata! Pero nadie le gana a una mecha corta original."},  // 133
    {"A Salamandra esfriou de vez! O calor diminuiu, mas o pulsar lá de baixo tá cada vez mais "
     "forte.",
     "The Salamander cooled off for good! Less steam now, yet that pulse below keeps growing.",
     "¡La Salamandra se enfrió del todo! Bajó el vapor, pero el latido allá abajo crece "
     "más."},  // 134
    {"Demos um belo aperto de mão na Mão do Poço, com pólvora extra! A turma tá afiada.",
     "Gave the Pit Hand a firm handshake, with extra powder! This crew is sharp.",
     "¡Le dimos un buen apretón a la Mano del Pozo, con pólvora extra! Qué equipazo."},  // 135
    {"A equipe Dunavrel", "The Dunavrel team", "El equipo Dunavrel"},                    // 136
    {"escritos em código, provados por fitas", "written in code, proven by tapes",
     "escritos en código, probados con cintas"},  // 137
    {"A conexão com a sala do grupo caiu.", "The connection to the group's room was lost.",
     "Se perdió la conexión con la sala del grupo."},  // 138
    {"Os jogos salvos não puderam ser lidos nem copiados; o arquivo fica como está e nada "
     "será salvo até a cópia dar certo.",
     "The saved games could not be read nor copied aside; the file stays as it is and nothing "
     "is saved until a copy succeeds.",
     "No se pudieron leer ni copiar las partidas guardadas; el archivo queda como está y no se "
     "guardará nada hasta que la copia funcione."},  // 139
});
// Stops the build when rows and the declared count disagree, so both must change together when a
// text is added. It compares sizes only: two rows swapped, or a row inserted while another is
// removed, would pass and show the wrong texts.
static_assert(CAMPAIGN_ROWS.size() == CAMPAIGN_TEXT_COUNT);

// The name the final boss's level goes by until the run has seen through it.
inline constexpr auto CAMPAIGN_NAME_ROWS = std::to_array<TextRow>({
    {"Coração Dourado", "Golden Heart", "Corazón Dorado"},
});

}  // namespace dunavrel_client::texts
