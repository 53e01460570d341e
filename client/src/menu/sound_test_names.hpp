// The names of the sound test's 160 entries: the 27 music tracks, then the 133 sounds by
// sound id, each in Portuguese, English and Spanish. Data only.
#pragma once

#include <array>

#include "client/src/menu/text_row.hpp"

namespace dunavrel_client::menu {

// One table indexed by a plain entry number, where position alone ties a name to its music or
// sound. Music track t sits at row t, and sound s at row 27 + s: sound 0 is row 27, sound 34 is
// row 61, and the last, sound 132, is row 159. Inserting or swapping a row therefore renames the
// entries after it, and the trailing numbers must move along. With the size fixed at 160, an extra
// row fails to compile, but a missing one leaves an empty row at the end. Each row keeps the
// language order of `TextRow`, which `pick` relies on.
inline constexpr std::array<TextRow, 160> SOUND_TEST_NAMES = {{
    {"Música: menu", "Music: menu", "Música: menú"},                                        // 0
    {"Música: Galeria", "Music: Gallery", "Música: Galería"},                               // 1
    {"Música: Trilho", "Music: Rails", "Música: Rieles"},                                   // 2
    {"Música: Vesko Curto", "Music: Short Fuse", "Música: Mecha Corta"},                    // 3
    {"Música: Veio de Ouro", "Music: Gold Vein", "Música: Veta de Oro"},                    // 4
    {"Música: Tinta Fresca", "Music: Wet Paint", "Música: Pintura Fresca"},                 // 5
    {"Música: Fundo do Poço", "Music: Rock Bottom", "Música: Fondo del Pozo"},              // 6
    {"Música: Reta Final", "Music: Final Stretch", "Música: Recta Final"},                  // 7
    {"Música: resultados", "Music: results", "Música: resultados"},                         // 8
    {"Música: vitória", "Music: victory", "Música: victoria"},                              // 9
    {"Música: Boca da Mina", "Music: Mine Mouth", "Música: Boca de la Mina"},               // 10
    {"Música: chefe", "Music: boss", "Música: jefe"},                                       // 11
    {"Música: mapa da mina", "Music: mine map", "Música: mapa de la mina"},                 // 12
    {"Música: chefe do fundo", "Music: deep boss", "Música: jefe del fondo"},               // 13
    {"Música: Coração da Mina", "Music: Heart of the Mine", "Música: Corazón de la Mina"},  // 14
    {"Música: Mãe-Kovarna", "Music: Kovarn Mother", "Música: Madre Kovarna"},               // 15
    {"Música: final do ouro", "Music: fool's gold ending",
     "Música: final del oro de tontos"},                                                // 16
    {"Música: final verdadeiro", "Music: true ending", "Música: final verdadero"},      // 17
    {"Música: Paiol", "Music: Powder Magazine", "Música: Polvorín"},                    // 18
    {"Música: Gruta de Cristal", "Music: Crystal Grotto", "Música: Gruta de Cristal"},  // 19
    {"Música: Britagem", "Music: Crushing Plant", "Música: Trituradora"},               // 20
    {"Música: Mina Escorada", "Music: Shored Mine", "Música: Mina Apuntalada"},         // 21
    {"Música: Ramal", "Music: Rail Spur", "Música: Ramal"},                             // 22
    {"Música: Poço das Gaiolas", "Music: Cage Shaft", "Música: Pozo de las Jaulas"},    // 23
    {"Música: Fonte Termal", "Music: Hot Spring", "Música: Fuente Termal"},             // 24
    {"Música: Gruta Alagada", "Music: Flooded Grotto", "Música: Gruta Anegada"},        // 25
    {"Música: fim de fase", "Music: stage clear", "Música: fase completada"},           // 26
    // Sounds, by sound id + 27.
    {"Dinamite", "Dynamite", "Dinamita"},                                                // 27
    {"Explosão", "Explosion", "Explosión"},                                              // 28
    {"Caixote quebrando", "Crate breaking", "Caja rompiéndose"},                         // 29
    {"Item", "Item", "Objeto"},                                                          // 30
    {"Maldição", "Curse", "Maldición"},                                                  // 31
    {"Nocaute", "Knocked out", "Noqueado"},                                              // 32
    {"Tontura", "Dizzy", "Mareo"},                                                       // 33
    {"Chute", "Kick", "Patada"},                                                         // 34
    {"Levantar", "Lift", "Levantar"},                                                    // 35
    {"Arremesso", "Throw", "Lanzamiento"},                                               // 36
    {"Aterrissagem", "Landing", "Aterrizaje"},                                           // 37
    {"Parede caindo", "Falling wall", "Pared cayendo"},                                  // 38
    {"Contagem", "Countdown", "Cuenta atrás"},                                           // 39
    {"Vai!", "Go!", "¡Ya!"},                                                             // 40
    {"Alarme", "Alarm", "Alarma"},                                                       // 41
    {"Vitória na rodada", "Round win", "Victoria de ronda"},                             // 42
    {"Empate", "Draw", "Empate"},                                                        // 43
    {"Menu: mover", "Menu: move", "Menú: mover"},                                        // 44
    {"Menu: confirmar", "Menu: confirm", "Menú: confirmar"},                             // 45
    {"Menu: voltar", "Menu: back", "Menú: volver"},                                      // 46
    {"Renascer", "Respawn", "Reaparecer"},                                               // 47
    {"Ponto", "Point", "Punto"},                                                         // 48
    {"Autoexplosão", "Self-KO", "Autoexplosión"},                                        // 49
    {"Nocaute duplo", "Double KO", "Doble noqueo"},                                      // 50
    {"Respingo de tinta", "Paint splash", "Salpicadura de pintura"},                     // 51
    {"Pepita", "Nugget", "Pepita"},                                                      // 52
    {"Ouro no banco", "Bank gold", "Oro al banco"},                                      // 53
    {"Ouro derramado", "Gold spilled", "Oro perdido"},                                   // 54
    {"Desabamento", "Cave-in", "Derrumbe"},                                              // 55
    {"Saco cheio", "Full bag", "Bolsa llena"},                                           // 56
    {"Tosse", "Cough", "Tos"},                                                           // 57
    {"Radar", "Radar", "Radar"},                                                         // 58
    {"Explosão 2", "Explosion 2", "Explosión 2"},                                        // 59
    {"Explosão 3", "Explosion 3", "Explosión 3"},                                        // 60
    {"Reação em cadeia", "Chain reaction", "Reacción en cadena"},                        // 61
    {"Picareta", "Pickaxe", "Pico"},                                                     // 62
    {"Capacete quebrando", "Helmet breaking", "Casco rompiéndose"},                      // 63
    {"Alavanca", "Lever", "Palanca"},                                                    // 64
    {"Vesko do barril", "Barrel fuse", "Mecha del barril"},                              // 65
    {"Cristal", "Crystal", "Cristal"},                                                   // 66
    {"Escora rangendo", "Creaking prop", "Puntal crujiendo"},                            // 67
    {"Escora refeita", "Prop rebuilt", "Puntal rehecho"},                                // 68
    {"Sino do carrinho", "Cart bell", "Campana de la vagoneta"},                         // 69
    {"Dinamite no carrinho", "Dynamite in the cart", "Dinamita en la vagoneta"},         // 70
    {"Porta da gaiola", "Cage door", "Puerta de la jaula"},                              // 71
    {"Sino da gaiola", "Cage bell", "Campana de la jaula"},                              // 72
    {"Vapor: aviso", "Steam: warning", "Vapor: aviso"},                                  // 73
    {"Jato de vapor", "Steam burst", "Chorro de vapor"},                                 // 74
    {"Vesko molhado", "Wet fuse", "Mecha mojada"},                                       // 75
    {"Andando na água", "Wading", "Vadeando"},                                           // 76
    {"Carrinho rolando", "Rolling cart", "Vagoneta rodando"},                            // 77
    {"Inimigo morrendo", "Enemy dying", "Enemigo muriendo"},                             // 78
    {"Inimigo ferido", "Enemy hurt", "Enemigo herido"},                                  // 79
    {"Saída abrindo", "Exit opening", "Salida abriéndose"},                              // 80
    {"Contagem da saída", "Exit countdown", "Cuenta de la salida"},                      // 81
    {"Interruptor ligado", "Switch on", "Interruptor encendido"},                        // 82
    {"Interruptor desligado", "Switch off", "Interruptor apagado"},                      // 83
    {"Porta abrindo", "Door opening", "Puerta abriéndose"},                              // 84
    {"Reanimar", "Revive", "Reanimar"},                                                  // 85
    {"Chave", "Key", "Llave"},                                                           // 86
    {"Amostra de kovarna", "Kovarn sample", "Muestra de kovarna"},                       // 87
    {"Vida", "Life", "Vida"},                                                            // 88
    {"Fase concluída", "Level cleared", "Fase superada"},                                // 89
    {"Sem vidas", "Out of lives", "Sin vidas"},                                          // 90
    {"Aviso do chefe", "Boss warning", "Aviso del jefe"},                                // 91
    {"Chefe investindo", "Boss charging", "Jefe embistiendo"},                           // 92
    {"Chefe batendo na parede", "Boss hitting the wall", "Jefe chocando con la pared"},  // 93
    {"Escotilha abrindo", "Hatch opening", "Escotilla abriéndose"},                      // 94
    {"Chefe atingido", "Boss hit", "Jefe golpeado"},                                     // 95
    {"Clangor inofensivo", "Harmless clang", "Clang inofensivo"},                        // 96
    {"Chefe derrotado", "Boss down", "Jefe derrotado"},                                  // 97
    {"Pedra caindo", "Falling rock", "Roca cayendo"},                                    // 98
    {"Mineiro encontrado", "Miner found", "Minero encontrado"},                          // 99
    {"Mineiro salvo", "Miner saved", "Minero rescatado"},                                // 100
    {"Onda chegando", "Wave arriving", "Oleada llegando"},                               // 101
    {"Elevador chegando", "Elevator arriving", "Ascensor llegando"},                     // 102
    {"Alvo abatido", "Target down", "Objetivo abatido"},                                 // 103
    {"Pepita (fase)", "Nugget (level)", "Pepita (fase)"},                                // 104
    {"Carrinho (fase)", "Cart (level)", "Vagoneta (fase)"},                              // 105
    {"Gás avançando", "Gas advancing", "Gas avanzando"},                                 // 106
    {"Objetivo perdido", "Objective lost", "Objetivo perdido"},                          // 107
    {"Vaga-lume acende", "Firefly lights", "Luciérnaga se enciende"},                    // 108
    {"Sapador planta", "Sapper plants", "Zapador planta"},                               // 109
    {"Estilhaço se parte", "Shard splits", "Esquirla se parte"},                         // 110
    {"Olho carrega", "Eye charges", "Ojo carga"},                                        // 111
    {"Raio do olho", "Eye ray", "Rayo del ojo"},                                         // 112
    {"Engrenagem gira", "Cogwheel spins", "Engranaje gira"},                             // 113
    {"Gosma da lesma", "Slug goo", "Baba de babosa"},                                    // 114
    {"Cupim rói", "Termite gnaws", "Termita roe"},                                       // 115
    {"Aranha desce", "Spider drops", "Araña baja"},                                      // 116
    {"Guarda-freio apita", "Brakeman whistles", "Guardafrenos silba"},                   // 117
    {"Clandestino pula", "Stowaway jumps", "Polizón salta"},                             // 118
    {"Alma some", "Soul vanishes", "Alma desaparece"},                                   // 119
    {"Cabo estala", "Cable cracks", "Cable cruje"},                                      // 120
    {"Salamandra esquenta", "Salamander heats", "Salamandra se calienta"},               // 121
    {"Nuvem chia", "Cloud hisses", "Nube sisea"},                                        // 122
    {"Enguia morde", "Eel bites", "Anguila muerde"},                                     // 123
    {"Sapo salta", "Toad leaps", "Sapo salta"},                                          // 124
    {"Sapo espirra água", "Toad splashes", "Sapo salpica"},                              // 125
    {"Caixote falso acorda", "Fake crate wakes", "Caja falsa despierta"},                // 126
    {"Passo do eco", "Echo step", "Paso del eco"},                                       // 127
    {"Cão rosna", "Hound growls", "Perro gruñe"},                                        // 128
    {"Ninho choca", "Nest spawns", "Nido eclosiona"},                                    // 129
    {"Ninho racha", "Nest cracks", "Nido se agrieta"},                                   // 130
    {"Água subindo", "Water rising", "Agua subiendo"},                                   // 131
    {"Alavanca sozinha", "Lever on its own", "Palanca sola"},                            // 132
    {"Bagre emerge", "Catfish surfaces", "Bagre emerge"},                                // 133
    {"Bagre mergulha", "Catfish dives", "Bagre se sumerge"},                             // 134
    {"Coração bate", "Heart beats", "Corazón late"},                                     // 135
    {"Coração racha", "Heart cracks", "Corazón se agrieta"},                             // 136
    {"Cupim cava", "Termite digs", "Termita excava"},                                    // 137
    {"Cupim aparece", "Termite surfaces", "Termita asoma"},                              // 138
    {"Desvio do trilho", "Rail switch", "Cambio de vía"},                                // 139
    {"Drusa gira", "Drusa spins", "Drusa gira"},                                         // 140
    {"Drusa racha", "Drusa cracks", "Drusa se agrieta"},                                 // 141
    {"Estopim ri", "Fuse laughs", "Estopim ríe"},                                        // 142
    {"Estopim some", "Fuse vanishes", "Estopim desaparece"},                             // 143
    {"Gaiolas trocam", "Cages swap", "Jaulas se cambian"},                               // 144
    {"Mãe-Kovarna se move", "Kovarn Mother shifts", "Madre Kovarna se mueve"},           // 145
    {"Mãe-Kovarna grita", "Kovarn Mother screams", "Madre Kovarna grita"},               // 146
    {"Mãe-Kovarna morre", "Kovarn Mother dies", "Madre Kovarna muere"},                  // 147
    {"Mandíbula engole", "Jaw swallows", "Mandíbula traga"},                             // 148
    {"Mandíbula morde", "Jaw bites", "Mandíbula muerde"},                                // 149
    {"Mão agarra", "Hand grabs", "Mano agarra"},                                         // 150
    {"Mão sobe", "Hand rises", "Mano se alza"},                                          // 151
    {"Salamandra esfria", "Salamander cools", "Salamandra se enfría"},                   // 152
    {"Salamandra salta", "Salamander leaps", "Salamandra salta"},                        // 153
    {"Teto cai", "Ceiling falls", "Techo cae"},                                          // 154
    {"Apito do trem", "Train whistle", "Silbato del tren"},                              // 155
    {"Engate do trem", "Train coupling", "Enganche del tren"},                           // 156
    {"Vagão explode", "Wagon blows up", "Vagón explota"},                                // 157
    {"História avança", "Story advances", "Historia avanza"},                            // 158
    {"Final: acorde", "Ending: chord", "Final: acorde"},                                 // 159
}};

}  // namespace dunavrel_client::menu
