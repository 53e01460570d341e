// The menu lists' texts in three languages: the rows' own words, the item help lines by item
// kind, the worded key names, the online session's failures and the sound test's names.
#pragma once

#include <array>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Holds the menu lists' words as compile-time tables, with Portuguese, English and Spanish in that
// column order in every row. Where an enum names the texts, a keyed table comes first, a
// static_assert checks it against the key count, and texts_of derives the plain rows from it.
// Close reasons, server errors and sound test names are known by bare numbers, so their arrays
// carry no keys: a row's position is its number, and the compiler checks their length alone. The
// strings are literals with static storage, so views of them stay valid for the whole run.
inline constexpr auto LIST_TABLE = std::to_array<KeyedRow<ListText>>({
    {ListText::TrophyRoad, {"Trilha de Troféus", "Trophy Road", "Senda de Trofeos"}},
    {ListText::PhonePads, {"Controles de celular", "Phone controllers", "Mandos móviles"}},
    {ListText::UseAsPad, {"Usar como controle", "Use as controller", "Usar como mando"}},
    {ListText::HintBots,
     {"Zovuruzs controlados pelo computador", "Miners controlled by the computer",
      "Mineros controlados por el ordenador"}},
    {ListText::HintSlots,
     {"Zovuruzs na partida; as vagas que sobram são de bots",
      "Miners in the match; free slots are filled with bots",
      "Mineros en la partida; las plazas libres son bots"}},
    {ListText::HintPhonePads,
     {"Parear celulares por QR Code ou código", "Pair phones via QR code or room code",
      "Emparejar móviles por QR o código"}},
    {ListText::HintUseAsPad,
     {"Usar este aparelho como controle de outra tela",
      "Use this device as a controller for another screen",
      "Usar este dispositivo como mando de otra pantalla"}},
    {ListText::ItemsAll, {"todos", "all", "todos"}},
    {ListText::ItemsClassic, {"clássicos", "classic", "clásicos"}},
    {ListText::ItemsCustom, {"personalizado", "custom", "personalizado"}},
    {ListText::LanguageName, {"Português", "English", "Español"}},
    {ListText::RankedSignedOut,
     {"Entre para jogar a Ranqueada", "Sign in to play Ranked",
      "Inicia sesión para jugar la Clasificatoria"}},
    {ListText::Coins, {"moedas", "coins", "monedas"}},
    {ListText::Diamonds, {"diamantes", "diamonds", "diamantes"}},
    {ListText::LevelRoomFirst,
     {"todos juntos contra a fase:", "everyone together against the level:",
      "todos juntos contra el nivel:"}},
    {ListText::LevelRoomSecond,
     {"até 4 pessoas, sem bots", "up to 4 people, no bots", "hasta 4 personas, sin bots"}},
});
// std::to_array takes its length from the rows written above, so a forgotten row would by itself
// just compile into a shorter table. The check runs against LIST_TEXT_COUNT, which is the last key
// plus one: LevelRoomSecond is 15, so 16 rows are expected. A new text needs its key and its row
// at the same place in both lists, and a new last key also has to be the one named in the count.
// The order starts with TrophyRoad at 0 and reaches LanguageName at 10.
static_assert(rows_in_key_order(LIST_TABLE, LIST_TEXT_COUNT));
// With the order checked, a key's underlying value can serve as the row index: Coins is 12 and its
// words are in row 12, where the language picks the column. Some rows can't be edited alone. Row
// 14 ends in a colon and row 15 completes its sentence, so the two are worded as a pair. The
// columns of LanguageName are not translations of one word but three different names. The 4 in the
// level room's note is plain text and follows no constant.
inline constexpr auto LIST_ROWS = texts_of(LIST_TABLE);

// What each item does, by the core's item kind.
inline constexpr auto ITEM_HINT_TABLE = std::to_array<KeyedRow<dunavrel_core::ItemKind>>({
    {dunavrel_core::ItemKind::BombUp,
     {"uma dinamite a mais ao mesmo tempo", "one more dynamite at a time",
      "una dinamita más a la vez"}},
    {dunavrel_core::ItemKind::FireUp,
     {"a explosão alcança uma célula a mais", "the blast reaches one more tile",
      "la explosión llega una casilla más"}},
    {dunavrel_core::ItemKind::FullFire,
     {"explosão com alcance máximo", "blast at maximum range", "explosión con alcance máximo"}},
    {dunavrel_core::ItemKind::SpeedUp, {"anda mais rápido", "walk faster", "caminas más rápido"}},
    {dunavrel_core::ItemKind::Kick,
     {"andar contra a dinamite a chuta", "walk into dynamite to kick it",
      "camina contra la dinamita para patearla"}},
    {dunavrel_core::ItemKind::Glove,
     {"levanta e arremessa a sua dinamite", "lift and throw your dynamite",
      "levanta y lanza tu dinamita"}},
    {dunavrel_core::ItemKind::Remote,
     {"a dinamite só explode quando você aciona", "dynamite only explodes when you trigger it",
      "la dinamita solo explota cuando la activas"}},
    {dunavrel_core::ItemKind::Pierce,
     {"a explosão atravessa caixotes", "the blast goes through crates",
      "la explosión atraviesa cajas"}},
    {dunavrel_core::ItemKind::Curse,
     {"efeitos ruins que passam por contato", "bad effects that spread on touch",
      "efectos malos que se contagian al tocar"}},
    {dunavrel_core::ItemKind::Roller,
     {"pinta o chão por onde passa por alguns segundos",
      "paint the floor as you walk, for a few seconds",
      "pinta el suelo al caminar durante unos segundos"}},
    {dunavrel_core::ItemKind::Pickaxe,
     {"empurre um caixote por um instante para cavar",
      "push a crate for a moment to dig through it", "empuja una caja un momento para cavarla"}},
    {dunavrel_core::ItemKind::Helmet,
     {"aguenta uma explosão e quebra", "survives one blast, then breaks",
      "aguanta una explosión y se rompe"}},
    {dunavrel_core::ItemKind::Canary,
     {"mostra perto de você onde vai explodir", "shows nearby where blasts will hit",
      "muestra cerca de ti dónde va a explotar"}},
    {dunavrel_core::ItemKind::Boots,
     {"anda por cima de dinamites", "walk over dynamite", "camina sobre la dinamita"}},
    {dunavrel_core::ItemKind::BlackPowder,
     {"o fogo da sua dinamite dura mais", "your dynamite's fire lasts longer",
      "el fuego de tu dinamita dura más"}},
    {dunavrel_core::ItemKind::Life,
     {"uma vida a mais para o grupo", "one more life for the group", "una vida más para el grupo"}},
    {dunavrel_core::ItemKind::Clock,
     {"30 segundos a mais na fase", "30 more seconds on the level", "30 segundos más en la fase"}},
    {dunavrel_core::ItemKind::Sample,
     {"kovarna para o final verdadeiro", "kovarn for the true ending",
      "kovarna para el final verdadero"}},
    {dunavrel_core::ItemKind::Key,
     {"abre a saída da fase", "opens the level exit", "abre la salida de la fase"}},
});
// The keys and the count both belong to the core, which ties this table to an enum kept elsewhere.
// The 19 rows run from BombUp to Key in the order of the core's item kinds. When a kind is added
// there and the count grows, this header needs a hint in three languages at the matching place
// before it fits again. Naming the kind in each row also shows which hint belongs to which item,
// something a bare list of sentences would leave to counting.
static_assert(rows_in_key_order(ITEM_HINT_TABLE, dunavrel_core::ITEM_KIND_COUNT));
// The item kind's value picks the row, as with the other keyed tables. Amounts in the hints are
// part of the sentence and are not read from the core: if Clock stopped giving 30 seconds, or
// FireUp reached further than one more tile, the words in all three columns would have to be
// changed by hand. The hints start in lower case and have no full stop, unlike the HintBots group
// in the first table, and they say dynamite even where the kind is called BombUp.
inline constexpr auto ITEM_HINT_ROWS = texts_of(ITEM_HINT_TABLE);

// Short names for keys whose label depends on the language. Left and right are told apart by a
// shortened word in Portuguese and Spanish, such as "Ctrl esq." and "Ctrl izq.", and by a leading
// word in English. The two Alt keys need no side, since the right one has its own name, AltGr, and
// both read the same in the three columns. Spanish also renames Shift to "Mayús", so that row is
// more than a copy with another ending.
inline constexpr auto KEY_NAME_TABLE = std::to_array<KeyedRow<KeyNameText>>({
    {KeyNameText::AltLeft, {"Alt", "Alt", "Alt"}},
    {KeyNameText::AltRight, {"AltGr", "AltGr", "AltGr"}},
    {KeyNameText::ControlLeft, {"Ctrl esq.", "Left Ctrl", "Ctrl izq."}},
    {KeyNameText::ControlRight, {"Ctrl dir.", "Right Ctrl", "Ctrl der."}},
    {KeyNameText::ShiftLeft, {"Shift esq.", "Left Shift", "Mayús izq."}},
    {KeyNameText::ShiftRight, {"Shift dir.", "Right Shift", "Mayús der."}},
    {KeyNameText::Space, {"Espaço", "Space", "Espacio"}},
    {KeyNameText::ArrowDown, {"Seta baixo", "Down arrow", "Flecha abajo"}},
    {KeyNameText::ArrowLeft, {"Seta esq.", "Left arrow", "Flecha izq."}},
    {KeyNameText::ArrowRight, {"Seta dir.", "Right arrow", "Flecha der."}},
    {KeyNameText::ArrowUp, {"Seta cima", "Up arrow", "Flecha arriba"}},
});
// Eleven rows are expected, as ArrowUp is 10 and the count is one more. The order deserves care in
// the arrows, which go down, left, right, up and not around the compass: with left at 8 and right
// at 9, two exchanged rows would still give the right number of rows, and only a comparison of
// each row with its key can tell them apart. Wrong names here would show a player a different key
// from the one that is bound.
static_assert(rows_in_key_order(KEY_NAME_TABLE, KEY_NAME_TEXT_COUNT));
// These rows are indexed by KeyNameText and not by a keyboard code, so a physical key has to be
// mapped to one of the eleven values first. A key without such a value has no row here and keeps
// the label from the key table. To word one more key, add it to the enum and give it a row at the
// same place; if it goes after ArrowUp, the count must name it instead, which takes the number of
// rows from 11 to 12.
inline constexpr auto KEY_NAME_ROWS = texts_of(KEY_NAME_TABLE);

// Failures that the client words itself, for a link that went down without a further message from
// the server. They are kept apart from the two numbered lists below, whose positions are the close
// reasons and the server's error numbers. The rows tell different moments apart: Unreachable is a
// connection that was never made, Lost one that was made and then dropped, SeatLost a server that
// no longer knows the room, and MapRejected a room whose map could not be loaded.
inline constexpr auto LINK_TABLE = std::to_array<KeyedRow<LinkText>>({
    {LinkText::Unreachable,
     {"Não foi possível conectar ao servidor", "Could not connect to the server",
      "No se pudo conectar al servidor"}},
    {LinkText::Lost, {"A conexão caiu", "Connection lost", "Se perdió la conexión"}},
    {LinkText::SeatLost,
     {"O servidor não conhece mais a sua sala (pode ter reiniciado)",
      "The server no longer knows your room (it may have restarted)",
      "El servidor ya no conoce tu sala (puede haberse reiniciado)"}},
    {LinkText::MapRejected,
     {"Não foi possível carregar o mapa da sala", "The room's map could not be loaded",
      "No se pudo cargar el mapa de la sala"}},
});
// Four rows, since MapRejected is 3 and LINK_TEXT_COUNT is 3 + 1. The failure of this check is a
// build error and costs nothing at run time, so a key without words is found before the game
// starts and not when a player loses the connection. A new cause placed between two old ones moves
// the values after it: put after Lost, it would take 2 and push SeatLost to 3, and its row has to
// go in at that same place.
static_assert(rows_in_key_order(LINK_TABLE, LINK_TEXT_COUNT));
// Only the texts remain here, and the enum value gives the position: SeatLost is 2, so its
// sentence is the third row. The sentences take no arguments and have no placeholders, which sets
// them apart from the server errors further down, where some rows are completed with fmt. SeatLost
// names a restart as a possibility only, because the link's loss of the room does not prove it;
// keep that "may" in each translation when the text is reworded.
inline constexpr auto LINK_ROWS = texts_of(LINK_TABLE);

// The link's close reasons 0-5.
inline constexpr auto CLOSE_REASON_ROWS = std::to_array<TextRow>({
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
});
// This compares lengths and nothing else. The rows above have no keys, so exchanging two of them
// would compile and show the wrong reason; after an edit, count from 0: version 0, inactivity 1,
// too many messages 2, session opened elsewhere 3, too slow 4, shutdown 5. A reason is a small
// number that may come from a newer server, and 6 or more has no row. Indexing a std::array with
// [] does not check the range, so the number has to be tested before it is used.
static_assert(CLOSE_REASON_ROWS.size() == CLOSE_REASON_COUNT);

// The server's errors 0-26, formatted with fmt: 0 takes the server's and this client's
// versions, 16 the wait. 17, the suspension, is worded by the account screens and left empty.
inline constexpr auto SERVER_ERROR_ROWS = std::to_array<TextRow>({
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
    {"O bilhete da partida venceu", "The match ticket expired",
     "La entrada de la partida ha caducado"},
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
});
// A row's place is the error number, so new errors go at the end with the count raised, and a
// retired one keeps its row so that the later numbers stay put. The length check can't see a
// changed order or a lost placeholder. In row 0 the two {} are filled from left to right, server
// first: with 7 and 6 the English reads "server 7, game 6". A translation that needs the game
// first must number them {1} and {0}. A literal brace has to be doubled.
static_assert(SERVER_ERROR_ROWS.size() == SERVER_ERROR_COUNT);
// Marks the row that holds the place of error 17 without words of its own. Code that shows a
// server error has to compare with this number first and go to the account screens' wording, or
// the player would be shown a blank message. The row can't be dropped from the list: 18, the name
// that belongs to an account, would slide to 17, and every error up to 26 would then read the
// sentence of its neighbour. If the numbering changes, this constant and the blank row move
// together.
inline constexpr std::size_t SUSPENSION_ERROR = 17;

// One list serves two numberings. Entries 0 to 26 are the music tracks by their own number, and a
// sound sits at 27 plus its sound id: id 0 is entry 27, "Dynamite", id 12 is entry 39,
// "Countdown", and id 132 is entry 159, the last. The numbers at the line ends are entries and not
// sound ids. Several tracks are named after places in the story titles, such as "Crystal Grotto",
// so a renamed place has to be changed in both tables.
inline constexpr auto SOUND_TEST_ROWS = std::to_array<TextRow>({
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
     "Música: final del oro de tontos"},                                                 // 16
    {"Música: final verdadeiro", "Music: true ending", "Música: final verdadero"},       // 17
    {"Música: Paiol", "Music: Powder Magazine", "Música: Polvorín"},                     // 18
    {"Música: Gruta de Cristal", "Music: Crystal Grotto", "Música: Gruta de Cristal"},   // 19
    {"Música: Britagem", "Music: Crushing Plant", "Música: Trituradora"},                // 20
    {"Música: Mina Escorada", "Music: Shored Mine", "Música: Mina Apuntalada"},          // 21
    {"Música: Ramal", "Music: Rail Spur", "Música: Ramal"},                              // 22
    {"Música: Poço das Gaiolas", "Music: Cage Shaft", "Música: Pozo de las Jaulas"},     // 23
    {"Música: Fonte Termal", "Music: Hot Spring", "Música: Fuente Termal"},              // 24
    {"Música: Gruta Alagada", "Music: Flooded Grotto", "Música: Gruta Anegada"},         // 25
    {"Música: fim de fase", "Music: stage clear", "Música: fase completada"},            // 26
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
});
// The expected 160 is 27 tracks plus 133 sounds, and the check proves the total only: one track
// too many and one sound too few would pass, with every sound in between showing the wrong name. A
// new sound with the next id goes at the end and raises the count to 161. A new track goes in as
// entry 27 instead, which moves all the sounds by one, so the offset used to reach them has to
// become 28 in the same change, and the numbers at the line ends must be renewed.
static_assert(SOUND_TEST_ROWS.size() == SOUND_TEST_NAME_COUNT);

}  // namespace dunavrel_client::texts
