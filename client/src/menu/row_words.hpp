// The menu rows' own words in Portuguese, English and Spanish: the fixed row texts, the help
// lines, the item descriptions and the words of the computed rows. Data only.
#pragma once

#include <array>

#include "client/src/menu/row.hpp"
#include "client/src/menu/text_row.hpp"

namespace dunavrel_client::menu {

struct KindText {
    MenuRowKind kind;
    TextRow text;
};

// Rows that show one fixed text.
inline constexpr auto FIXED_ROW_TEXTS = std::to_array<KindText>({
    {MenuRowKind::Play, {"Jogar", "Play", "Jugar"}},
    {MenuRowKind::Campaign, {"Campanha", "Campaign", "Campaña"}},
    {MenuRowKind::PlayWithFriends, {"Com amigos", "With friends", "Con amigos"}},
    {MenuRowKind::SignIn, {"Entrar", "Sign in", "Entrar"}},
    {MenuRowKind::Leaderboard, {"Ranking", "Leaderboard", "Ranking"}},
    {MenuRowKind::Friends, {"Amigos", "Friends", "Amigos"}},
    {MenuRowKind::CreateRoom, {"Criar sala", "Create room", "Crear sala"}},
    {MenuRowKind::StartRoomMatch, {"Começar", "Start", "Empezar"}},
    {MenuRowKind::StartMatch, {"Começar", "Start", "Empezar"}},
    {MenuRowKind::InviteFriends, {"Convidar amigos", "Invite friends", "Invitar amigos"}},
    {MenuRowKind::Shop, {"Loja", "Shop", "Tienda"}},
    {MenuRowKind::TrophyRoad, {"Trilha de Troféus", "Trophy Road", "Senda de Trofeos"}},
    {MenuRowKind::Clan, {"Clã", "Clan", "Clan"}},
    {MenuRowKind::Maps, {"Mapas", "Maps", "Mapas"}},
    {MenuRowKind::Rules, {"Regras", "Rules", "Reglas"}},
    {MenuRowKind::RestoreRules, {"Restaurar padrão", "Restore defaults", "Restaurar valores"}},
    {MenuRowKind::RestoreControls, {"Restaurar padrão", "Restore defaults", "Restaurar valores"}},
    {MenuRowKind::Options, {"Opções", "Options", "Opciones"}},
    {MenuRowKind::Quit, {"Sair", "Quit", "Salir"}},
    {MenuRowKind::Controls, {"Controles", "Controls", "Controles"}},
    {MenuRowKind::PhonePads, {"Controles de celular", "Phone controllers", "Mandos móviles"}},
    {MenuRowKind::UseAsPad, {"Usar como controle", "Use as controller", "Usar como mando"}},
    {MenuRowKind::SoundTest, {"Teste de som", "Sound test", "Prueba de sonido"}},
});

// The help line under a focused row.
inline constexpr auto ROW_HINTS = std::to_array<KindText>({
    {MenuRowKind::NameField,
     {"Como os outros veem você (sem conta)", "How others see you (without an account)",
      "Cómo te ven los demás (sin cuenta)"}},
    {MenuRowKind::CreateRoom,
     {"Cria uma sala privada: passe o código aos amigos",
      "Creates a private room: share the code with friends",
      "Crea una sala privada: pasa el código a tus amigos"}},
    {MenuRowKind::RoomCodeField,
     {"Digite o código de 4 letras que um amigo passou", "Type the 4-letter code a friend gave you",
      "Escribe el código de 4 letras que te pasó un amigo"}},
    {MenuRowKind::ServerField,
     {"Endereço do servidor online", "Address of the online server",
      "Dirección del servidor en línea"}},
    {MenuRowKind::RoomBots,
     {"Bots ocupam as vagas vazias", "Bots fill the empty slots",
      "Los bots ocupan las plazas libres"}},
    {MenuRowKind::RoomSlots,
     {"Vagas da partida: as que sobrarem viram bots", "Match slots: empty ones become bots",
      "Plazas de la partida: las que sobren serán bots"}},
    {MenuRowKind::RoomTeams,
     {"Aliados não se machucam, ajudam quem cai e vencem juntos",
      "Allies cannot hurt each other, help whoever falls and win together",
      "Los aliados no se hacen daño, ayudan a quien cae y ganan juntos"}},
    {MenuRowKind::RoomTeamChoice,
     {"Em qual time você joga (os lugares vazios são bots)",
      "Which team you play on (empty places are bots)",
      "En qué equipo juegas (los lugares libres son bots)"}},
    {MenuRowKind::ShareInvite,
     {"Quem abrir o link entra direto nesta sala", "Whoever opens the link joins this room",
      "Quien abra el enlace entra en esta sala"}},
    {MenuRowKind::Ready,
     {"Avise que você está pronto para começar", "Let everyone know you are ready",
      "Avisa que estás listo para empezar"}},
    {MenuRowKind::StartRoomMatch,
     {"Começa quando todos estiverem prontos", "Starts when everyone is ready",
      "Empieza cuando todos estén listos"}},
    {MenuRowKind::Players,
     {"Pessoas jogando neste computador, cada uma com seu controle",
      "People playing on this computer, each with their own controls",
      "Personas jugando en este ordenador, cada una con su control"}},
    {MenuRowKind::Bots,
     {"Zovuruzs controlados pelo computador", "Miners controlled by the computer",
      "Mineros controlados por el ordenador"}},
    {MenuRowKind::Slots,
     {"Zovuruzs na partida; as vagas que sobram são de bots",
      "Miners in the match; free slots are filled with bots",
      "Mineros en la partida; las plazas libres son bots"}},
    {MenuRowKind::Teams,
     {"Aliados não se machucam, ajudam quem cai e vencem juntos",
      "Allies cannot hurt each other, help whoever falls and win together",
      "Los aliados no se hacen daño, ayudan a quien cae y ganan juntos"}},
    {MenuRowKind::Rules,
     {"Tempo, itens, morte súbita e mais", "Time, items, sudden death and more",
      "Tiempo, objetos, muerte súbita y más"}},
    {MenuRowKind::BotLevel,
     {"Quão bem os bots jogam, do Novato ao Difícil", "How well the bots play, from Rookie to Hard",
      "Qué tan bien juegan los bots, del Novato al Difícil"}},
    {MenuRowKind::WinsToMatch,
     {"Rodadas que alguém precisa vencer para levar a partida",
      "Rounds someone must win to take the match",
      "Rondas que alguien debe ganar para llevarse la partida"}},
    {MenuRowKind::RoundTime,
     {"Duração de cada rodada", "Length of each round", "Duración de cada ronda"}},
    {MenuRowKind::SuddenDeath,
     {"Paredes fecham a arena quando o tempo está acabando",
      "Walls close in on the arena as time runs out",
      "Las paredes cierran la arena cuando se acaba el tiempo"}},
    {MenuRowKind::Respawn,
     {"Tempo para voltar depois de cair", "Time to come back after falling",
      "Tiempo para volver después de caer"}},
    {MenuRowKind::ItemAmount,
     {"Quantos itens saem dos caixotes", "How many items come out of the crates",
      "Cuántos objetos salen de las cajas"}},
    {MenuRowKind::ItemPreset,
     {"Quais itens aparecem (abra para ver a lista)",
      "Which items show up (open it to see the list)",
      "Qué objetos aparecen (ábrelo para ver la lista)"}},
    {MenuRowKind::Arsenal,
     {"Todos começam com tudo no máximo", "Everyone starts fully powered up",
      "Todos empiezan con todo al máximo"}},
    {MenuRowKind::HideScore,
     {"Esconde o placar nos últimos 15 segundos", "Hides the score in the last 15 seconds",
      "Oculta el marcador en los últimos 15 segundos"}},
    {MenuRowKind::RestoreRules,
     {"Volta às regras padrão deste modo", "Back to this mode's default rules",
      "Vuelve a las reglas por defecto de este modo"}},
    {MenuRowKind::Language,
     {"Idioma dos textos do jogo", "Language of the game texts", "Idioma de los textos del juego"}},
    {MenuRowKind::MusicVolume, {"Volume da música", "Music volume", "Volumen de la música"}},
    {MenuRowKind::SfxVolume,
     {"Volume dos efeitos sonoros", "Sound effects volume", "Volumen de los efectos de sonido"}},
    {MenuRowKind::ScreenShake,
     {"Quanto a tela treme nas explosões", "How much the screen shakes on explosions",
      "Cuánto tiembla la pantalla en las explosiones"}},
    {MenuRowKind::Flashes,
     {"Clarão na tela quando alguém cai (desligue se a luz incomoda)",
      "Screen flash when someone falls (turn off if it bothers you)",
      "Destello en pantalla cuando alguien cae (apágalo si molesta)"}},
    {MenuRowKind::VisualEffects,
     {"Partículas e luzes: mínimos, leves ou completos",
      "Particles and lights: minimal, light or full",
      "Partículas y luces: mínimos, ligeros o completos"}},
    {MenuRowKind::OthersTaunts,
     {"Na partida online, de quem aparecem os balões de provocação (os seus aparecem sempre)",
      "In online matches, whose taunt balloons show (yours always do)",
      "En la partida online, de quién aparecen los globos de provocación (los tuyos siempre)"}},
    {MenuRowKind::Resolution,
     {"Menos resolução deixa o jogo mais leve no celular",
      "Lower resolution makes the game lighter on the phone",
      "Menos resolución hace el juego más ligero en el móvil"}},
    {MenuRowKind::Controls,
     {"Teclas e controle de cada jogador", "Keys and gamepad of each player",
      "Teclas y mando de cada jugador"}},
    {MenuRowKind::SoundTest,
     {"Ouça as músicas e os sons do jogo", "Listen to the game's music and sounds",
      "Escucha la música y los sonidos del juego"}},
    {MenuRowKind::PlayerControls,
     {"Teclas e controle de cada jogador", "Keys and gamepad of each player",
      "Teclas y mando de cada jugador"}},
    {MenuRowKind::RestoreControls,
     {"Volta as teclas e os controles de todos os jogadores ao padrão",
      "Puts every player's keys and gamepad back to the defaults",
      "Vuelve las teclas y mandos de todos los jugadores a los valores por defecto"}},
    {MenuRowKind::PhonePads,
     {"Parear celulares por QR Code ou código", "Pair phones via QR code or room code",
      "Emparejar móviles por QR o código"}},
    {MenuRowKind::UseAsPad,
     {"Usar este aparelho como controle de outra tela",
      "Use this device as a controller for another screen",
      "Usar este dispositivo como mando de otra pantalla"}},
});

// The help lines of the ranked options 8, 9 and 11.
inline constexpr TextRow HINT_RANKED_MODES = {"Marque os modos que você aceita jogar",
                                              "Tick the modes you are willing to play",
                                              "Marca los modos que aceptas jugar"};
inline constexpr TextRow HINT_ANY_MODE = {"Aceitar qualquer modo acha partida mais rápido",
                                          "Accepting any mode finds a match faster",
                                          "Aceptar cualquier modo encuentra partida más rápido"};
inline constexpr TextRow HINT_SQUADS = {
    "Sozinho: completa um time com outras pessoas. Com amigos: crie uma sala em esquadrão",
    "Alone: joins a team with others. With friends: create a squads room",
    "Solo: se une a un equipo con otros. Con amigos: crea una sala en escuadrón"};

// What each item kind does, by item kind 0-18.
inline constexpr std::array<TextRow, 19> ITEM_HINTS = {{
    {"uma dinamite a mais ao mesmo tempo", "one more dynamite at a time",
     "una dinamita más a la vez"},
    {"a explosão alcança uma célula a mais", "the blast reaches one more tile",
     "la explosión llega una casilla más"},
    {"explosão com alcance máximo", "blast at maximum range", "explosión con alcance máximo"},
    {"anda mais rápido", "walk faster", "caminas más rápido"},
    {"andar contra a dinamite a chuta", "walk into dynamite to kick it",
     "camina contra la dinamita para patearla"},
    {"levanta e arremessa a sua dinamite", "lift and throw your dynamite",
     "levanta y lanza tu dinamita"},
    {"a dinamite só explode quando você aciona", "dynamite only explodes when you trigger it",
     "la dinamita solo explota cuando la activas"},
    {"a explosão atravessa caixotes", "the blast goes through crates",
     "la explosión atraviesa cajas"},
    {"efeitos ruins que passam por contato", "bad effects that spread on touch",
     "efectos malos que se contagian al tocar"},
    {"pinta o chão por onde passa por alguns segundos",
     "paint the floor as you walk, for a few seconds",
     "pinta el suelo al caminar durante unos segundos"},
    {"empurre um caixote por um instante para cavar", "push a crate for a moment to dig through it",
     "empuja una caja un momento para cavarla"},
    {"aguenta uma explosão e quebra", "survives one blast, then breaks",
     "aguanta una explosión y se rompe"},
    {"mostra perto de você onde vai explodir", "shows nearby where blasts will hit",
     "muestra cerca de ti dónde va a explotar"},
    {"anda por cima de dinamites", "walk over dynamite", "camina sobre la dinamita"},
    {"o fogo da sua dinamite dura mais", "your dynamite's fire lasts longer",
     "el fuego de tu dinamita dura más"},
    {"uma vida a mais para o grupo", "one more life for the group", "una vida más para el grupo"},
    {"30 segundos a mais na fase", "30 more seconds on the level", "30 segundos más en la fase"},
    {"kovarna para o final verdadeiro", "kovarn for the true ending",
     "kovarna para el final verdadero"},
    {"abre a saída da fase", "opens the level exit", "abre la salida de la fase"},
}};

// Mode names by mode byte 0-5.
inline constexpr std::array<TextRow, 6> MODE_NAMES = {{
    {"Clássico", "Classic", "Clásico"},
    {"Mata-mata", "Deathmatch", "A muerte"},
    {"Garimpo", "Gold Rush", "Fiebre del oro"},
    {"Pintura", "Paint", "Pintura"},
    {"Battle Royale", "Battle Royale", "Battle Royale"},
    {"Campanha", "Campaign", "Campaña"},
}};

// The colours of local players 0-3.
inline constexpr std::array<TextRow, 4> PLAYER_COLOURS = {{
    {"Vermelho", "Red", "Rojo"},
    {"Azul", "Blue", "Azul"},
    {"Verde", "Green", "Verde"},
    {"Roxo", "Purple", "Morado"},
}};

// Race names by race byte 0-3.
inline constexpr std::array<TextRow, 4> RACE_NAMES = {{
    {"Zovuruz", "Sapper", "Minero"},
    {"Goblin", "Goblin", "Goblin"},
    {"Anão", "Dwarf", "Enano"},
    {"Esqueleto", "Skeleton", "Esqueleto"},
}};

// How many items crates drop, by `items` 0-3.
inline constexpr std::array<TextRow, 4> ITEM_AMOUNTS = {{
    {"nenhum", "none", "ninguno"},
    {"poucos", "few", "pocos"},
    {"normal", "normal", "normal"},
    {"muitos", "many", "muchos"},
}};

// The item preset, by the mode's item state 0-2.
inline constexpr std::array<TextRow, 3> ITEM_PRESETS = {{
    {"todos", "all", "todos"},
    {"clássicos", "classic", "clásicos"},
    {"personalizado", "custom", "personalizado"},
}};

// Each language's name in itself.
inline constexpr TextRow LANGUAGE_NAMES = {"Português", "English", "Español"};

inline constexpr TextRow RANKED = {"Ranqueada", "Ranked", "Clasificatoria"};
inline constexpr TextRow RANKED_SIGNED_OUT = {"Entre para jogar a Ranqueada",
                                              "Sign in to play Ranked",
                                              "Inicia sesión para jugar la Clasificatoria"};
inline constexpr TextRow LEAVE_RANKED_ROOM = {
    "Sair (conta como abandono)", "Leave (counts as abandoning)", "Salir (cuenta como abandono)"};
inline constexpr TextRow LEAVE_ROOM = {"Sair da sala", "Leave room", "Salir de la sala"};
inline constexpr TextRow ACCOUNT = {"Conta", "Account", "Cuenta"};
inline constexpr TextRow TEAMS = {"Times", "Teams", "Equipos"};
inline constexpr TextRow YOUR_TEAM = {"Seu time", "Your team", "Tu equipo"};
inline constexpr TextRow BOT_LEVEL = {"Nível dos bots", "Bot level", "Nivel de los bots"};
inline constexpr std::array<TextRow, 4> BOT_LEVELS = {{
    {"Novato", "Rookie", "Novato"},
    {"Fácil", "Easy", "Fácil"},
    {"Normal", "Normal", "Normal"},
    {"Difícil", "Hard", "Difícil"},
}};
// Team sizes 0-1, 2-3 and 4 or more.
inline constexpr std::array<TextRow, 3> TEAM_WORDS = {{
    {"Solo", "Solo", "Solo"},
    {"Duplas", "Duos", "Dúos"},
    {"Esquadrão", "Squads", "Escuadrones"},
}};
inline constexpr TextRow SET_BY_MAP = {"do mapa", "set by the map", "del mapa"};
inline constexpr TextRow COMMUNITY_CHALLENGE = {"Desafio da comunidade", "Community Challenge",
                                                "Desafío de la comunidad"};
inline constexpr TextRow SHARE_INVITATION = {"Compartilhar convite", "Share invitation",
                                             "Compartir invitación"};
inline constexpr TextRow FIND_RANKED = {"Buscar Ranqueada", "Find ranked match",
                                        "Buscar clasificatoria"};
inline constexpr TextRow CANCEL_SEARCH = {"Cancelar a busca", "Cancel search",
                                          "Cancelar la búsqueda"};
// Options page sections 0-6.
inline constexpr std::array<TextRow, 7> SECTIONS = {{
    {"Jogo", "Game", "Juego"},
    {"Áudio", "Audio", "Audio"},
    {"Vídeo", "Video", "Vídeo"},
    {"Online", "Online", "En línea"},
    {"Prévia", "Preview", "Vista previa"},
    {"Teclado", "Keyboard", "Teclado"},
    {"Controle", "Gamepad", "Mando"},
}};
inline constexpr TextRow MAP_WORD = {"Mapa", "Map", "Mapa"};
inline constexpr TextRow COMMUNITY_ENTRY = {"Comunidade...", "Community...", "Comunidad..."};
inline constexpr TextRow GENERATED = {"Gerado", "Generated", "Generado"};
inline constexpr TextRow DRAFT = {"Rascunho:", "Draft:", "Borrador:"};
inline constexpr TextRow BR_DRAFT_WARNING = {"BR não vai para sala", "BR can't go to a room",
                                             "BR no va a una sala"};
inline constexpr TextRow NO_GAMEPAD = {"nenhum", "none", "ninguno"};
inline constexpr TextRow COINS = {" moedas", " coins", " monedas"};
inline constexpr TextRow DIAMONDS = {" diamantes", " diamonds", " diamantes"};
inline constexpr TextRow BLACK_DIAMOND = {"Diamante Negro", "Black Diamond", "Diamante Negro"};

}  // namespace dunavrel_client::menu
