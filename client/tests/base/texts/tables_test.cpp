// Tests of the text tables: sizes, the key check, rows given in several languages, a lint over
// every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/texts/account_rows.hpp"
#include "client/src/base/texts/base_rows.hpp"
#include "client/src/base/texts/boss_card_rows.hpp"
#include "client/src/base/texts/campaign_rows.hpp"
#include "client/src/base/texts/editor_rows.hpp"
#include "client/src/base/texts/feed_rows.hpp"
#include "client/src/base/texts/home_rows.hpp"
#include "client/src/base/texts/journal_rows.hpp"
#include "client/src/base/texts/list_rows.hpp"
#include "client/src/base/texts/lobby_rows.hpp"
#include "client/src/base/texts/maps_rows.hpp"
#include "client/src/base/texts/match_rows.hpp"
#include "client/src/base/texts/menu_rows.hpp"
#include "client/src/base/texts/online_hud_rows.hpp"
#include "client/src/base/texts/online_rows.hpp"
#include "client/src/base/texts/pad_rows.hpp"
#include "client/src/base/texts/progress_rows.hpp"
#include "client/src/base/texts/results_rows.hpp"
#include "client/src/base/texts/shop_rows.hpp"
#include "client/src/base/texts/small_rows.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/texts/tutorial_rows.hpp"

namespace dunavrel_client::texts {
namespace {

// Checks the text tables as data, apart from the screens that use them. TABLES gathers the tables
// under short names, and the row counts, the search for leftover Portuguese and the lint walk that
// list. Rows with known wording take another path: lookup maps a table name and key to the public
// function, so the function is tested together with the row. The three texts of a row stand in the
// order Portuguese, English, Spanish, and the loops rely on that order when they index a row by
// number.
constexpr std::array<Language, 3> LANGUAGES = {Language::Pt, Language::En, Language::Es};

// One entry of the list that the tests walk. The spans only view the rows, so the arrays behind
// them must outlive the entry.
struct Table {
    // The name is also a key: the row counts and the lint's exceptions find their table by it, so
    // renaming an entry here means renaming it there.
    std::string_view name;
    std::span<const TextRow> rows;
    bool formats = false;  // sentences with places ("{}") for fmt
    // The forms spoken to the local player of these rows: a text either has no place of its own
    // or is the other form's text in that language.
    std::span<const TextRow> other_forms = {};
};

// A table is linted only if it stands in this list, so a new table needs a line here. The size is
// part of the type: an extra line does not compile until 38 is raised, but a size set too high
// leaves empty entries at the end without any error.
const std::array<Table, 38> TABLES = {{
    {"base", BASE_ROWS},
    {"online", ONLINE_ROWS, true},
    {"menu", MENU_ROWS},
    {"maps", MAPS_ROWS},
    {"shop", SHOP_ROWS, true},
    {"action", ACTION_ROWS},
    {"hint", HINT_ROWS},
    {"item", ITEM_ROWS},
    {"league", LEAGUE_ROWS},
    {"arena", ARENA_ROWS},
    {"colour", SLOT_COLOUR_ROWS},
    {"results", RESULTS_ROWS},
    {"home", HOME_ROWS},
    {"match", MATCH_ROWS},
    {"format", FORMAT_ROWS, true},
    {"pickup", PICKUP_ROWS},
    {"feed", FEED_ROWS, true},
    {"feed own", FEED_OWN_ROWS, true, FEED_ROWS},
    {"list", LIST_ROWS},
    {"item hint", ITEM_HINT_ROWS},
    {"key name", KEY_NAME_ROWS},
    {"link", LINK_ROWS},
    {"close reason", CLOSE_REASON_ROWS},
    {"server error", SERVER_ERROR_ROWS, true},
    {"sound test", SOUND_TEST_ROWS},
    {"campaign", CAMPAIGN_ROWS},
    {"campaign names", CAMPAIGN_NAME_ROWS},
    {"boss rank", BOSS_RANK_ROWS},
    {"boss tagline", BOSS_TAGLINE_ROWS},
    {"crew race", CREW_RACE_ROWS},
    {"tutorial", TUTORIAL_ROWS, true},
    {"online hud", ONLINE_HUD_ROWS, true},
    {"account", ACCOUNT_ROWS, true},
    {"api error", API_ERROR_ROWS, true},
    {"progress", PROGRESS_ROWS, true},
    {"lobby", LOBBY_ROWS, true},
    {"pad", PAD_ROWS, true},
    {"editor", EDITOR_ROWS, true},
}};

TEST(TextTables, RowCounts) {
    // The counts matter beyond the tables themselves, because a number past the end reads as the
    // last row in several lookups. With 27 server errors that row is 26; adding one moves the
    // fallback to the new row, and the count here has to be raised with it.
    const std::array<std::pair<std::string_view, std::size_t>, 37> expected = {{
        {"base", 120},     {"online", 96},      {"menu", 120},        {"maps", 206},
        {"shop", 163},     {"action", 8},       {"hint", 4},          {"item", 19},
        {"league", 7},     {"arena", 9},        {"colour", 4},        {"bot names", 32},
        {"results", 11},   {"home", 13},        {"match", 14},        {"format", 8},
        {"pickup", 19},    {"list", 16},        {"item hint", 19},    {"key name", 11},
        {"link", 4},       {"close reason", 6}, {"server error", 27}, {"sound test", 160},
        {"campaign", 140}, {"boss rank", 2},    {"boss tagline", 12}, {"feed", 12},
        {"feed own", 6},   {"tutorial", 72},    {"online hud", 5},    {"account", 12},
        {"api error", 43}, {"progress", 32},    {"lobby", 12},        {"pad", 26},
        {"editor", 188},
    }};
    for (const auto& [name, count] : expected) {
        SCOPED_TRACE(name);
        const auto table = std::find_if(TABLES.begin(), TABLES.end(),
                                        [&](const Table& t) { return t.name == name; });
        // The bot names are plain strings without languages, so they are not in TABLES. Their
        // entry finds nothing there and takes its size from BOT_NAMES.
        const std::size_t size = table != TABLES.end() ? table->rows.size() : BOT_NAMES.size();
        EXPECT_EQ(size, count);
    }
}

// The check that every keyed table passes at compile time, on small tables that break it.
TEST(TextTables, KeyCheckCatchesARowOutOfPlace) {
    // Three keys, numbered 0 to 2, are the smallest set in which a gap in the middle and a gap at
    // the end are different cases.
    enum class Key : uint8_t { First, Second, Third };
    // The same words fill each row because the check looks at the keys and the number of rows, not
    // at the text.
    constexpr TextRow ROW = {"um", "one", "uno"};
    using Rows3 = std::array<KeyedRow<Key>, 3>;
    constexpr Rows3 IN_ORDER = {{{Key::First, ROW}, {Key::Second, ROW}, {Key::Third, ROW}}};
    constexpr Rows3 SWAPPED = {{{Key::First, ROW}, {Key::Third, ROW}, {Key::Second, ROW}}};
    // Index 1 holds key 0 again. The number of rows is right, so just the comparison of key and
    // position can notice it.
    constexpr Rows3 REPEATED = {{{Key::First, ROW}, {Key::First, ROW}, {Key::Second, ROW}}};
    // Index 1 holds key 2, so the position is already wrong there, before the row count comes into
    // play.
    constexpr std::array<KeyedRow<Key>, 2> ROW_MISSING = {{{Key::First, ROW}, {Key::Third, ROW}}};
    // Both rows are in their place; the count of 2 against 3 is the one thing that gives the
    // missing row away.
    constexpr std::array<KeyedRow<Key>, 2> LAST_MISSING = {{{Key::First, ROW}, {Key::Second, ROW}}};
    // The static assertions prove that the check can run in a constant expression, as the real
    // tables need. The calls below repeat it at run time, where a failure names the broken case.
    static_assert(rows_in_key_order(IN_ORDER, 3));
    static_assert(!rows_in_key_order(SWAPPED, 3));
    EXPECT_TRUE(rows_in_key_order(IN_ORDER, 3));
    EXPECT_FALSE(rows_in_key_order(SWAPPED, 3)) << "two rows swapped";
    EXPECT_FALSE(rows_in_key_order(REPEATED, 3)) << "a row given twice";
    EXPECT_FALSE(rows_in_key_order(ROW_MISSING, 3)) << "a row missing in the middle";
    EXPECT_FALSE(rows_in_key_order(LAST_MISSING, 3)) << "the last row missing";
    // This is the opposite of a missing row: 3 rows against 2 keys leave a row that no key can
    // reach.
    EXPECT_FALSE(rows_in_key_order(IN_ORDER, 2)) << "a row without a key";
}

// The key is the row's position as a plain number, because the tables have different key types. It
// is narrowed to one byte in lookup, so it has to stay below 256.
struct GivenRow {
    std::string_view table;
    std::size_t key;
    std::string_view pt;
    std::string_view en;
    std::string_view es;
};

// The rows that the tables' own descriptions give in all three languages.
constexpr GivenRow GIVEN_ROWS[] = {
    {"base", 2, "Jogar", "Play", "Jugar"},
    {"campaign", 0, "Campanha", "Campaign", "Campaña"},
    {"campaign", 15, "Apagar mesmo?", "Really delete?", "¿Borrar de verdad?"},
    {"campaign", 59, "Seguir", "Go on", "Seguir"},
    {"boss rank", 1, "CHEFE FINAL", "FINAL BOSS", "JEFE FINAL"},
    {"boss tagline", 6, "Só queria um aperto de mão.", "Just wanted a firm handshake.",
     "Solo quería un apretón de manos."},
    {"boss tagline", 11, "Brilha mais que um milhão de moedas.",
     "Shines brighter than a million coins.", "Brilla más que un millón de monedas."},
    {"campaign", 72, "C++23, SDL2, OpenGL", "C++23, SDL2, OpenGL", "C++23, SDL2, OpenGL"},
    {"campaign", 104, "Próximo chefe", "Next boss", "Siguiente jefe"},
    {"campaign", 112, "Chefe a chefe", "Boss by boss", "Jefe a jefe"},
    {"campaign names", 0, "Coração Dourado", "Golden Heart", "Corazón Dorado"},
    {"base", 85, "tocar", "play", "reproducir"},
    {"base", 10, "Voltar", "Back", "Volver"},
    {"base", 79, "voltar", "back", "volver"},
    {"base", 7, "Efeitos", "Sound effects", "Efectos"},
    {"base", 12, "Controle", "Gamepad", "Mando"},
    {"base", 13, "nenhum", "none", "ninguno"},
    {"base", 92, "nenhuma", "none", "ninguna"},
    {"base", 90, "todas", "all", "todas"},
    {"base", 91, "só de amigos", "friends only", "solo de amigos"},
    {"base", 93, "mínimos", "minimal", "mínimos"},
    {"base", 94, "leves", "light", "ligeros"},
    {"base", 95, "completos", "full", "completos"},
    {"base", 97, "alta", "high", "alta"},
    {"base", 98, "média", "medium", "media"},
    {"base", 99, "baixa", "low", "baja"},
    {"base", 19, "PERIGO!", "DANGER!", "¡PELIGRO!"},
    {"base", 20, "VAI!", "GO!", "¡YA!"},
    {"base", 21, "Empate!", "Draw!", "¡Empate!"},
    {"base", 22, "PAUSADO", "PAUSED", "PAUSA"},
    {"base", 37, "Renascer em", "Respawn after", "Reaparecer en"},
    {"base", 48, "abates", "KOs", "bajas"},
    {"base", 49, "mortes", "deaths", "muertes"},
    {"base", 50, "autoexpl.", "self-KOs", "autoexpl."},
    {"base", 51, "fim", "final", "fin"},
    {"base", 54, "células", "tiles", "casillas"},
    {"base", 56, "pepitas", "nuggets", "pepitas"},
    {"base", 57, "no saco", "in bag", "en la bolsa"},
    {"base", 58, "pegas", "picked", "recogidas"},
    {"base", 59, "derramadas", "spilled", "perdidas"},
    {"base", 81, "trocar parte", "switch tab", "cambiar parte"},
    {"base", 82, "trocar ranking", "switch board", "cambiar ranking"},
    {"base", 100, "Online", "Online", "En línea"},
    {"base", 112, "Pronto", "Ready", "Listo"},
    {"base", 114, "pronto", "ready", "listo"},
    {"base", 113, "anfitrião", "host", "anfitrión"},
    {"online", 0, "Entrar", "Sign in", "Entrar"},
    {"online", 69, "Entrar", "Join", "Unirse"},
    {"online", 1, "Ranqueada", "Ranked", "Clasificatoria"},
    {"online", 3, "Ranking", "Leaderboard", "Ranking"},
    {"online", 10, "Apelido", "Nickname", "Apodo"},
    {"online", 36, "Total", "Total", "Total"},
    {"online", 45, "Total", "Total", "Total"},
    {"online", 37, "você", "you", "tú"},
    {"online", 41, "pico", "peak", "máximo"},
    {"online", 44, "Partidas", "Games", "Partidas"},
    {"online", 60, "Amigos", "Friends", "Amigos"},
    {"online", 64, "Amigos", "Friends", "Amigos"},
    {"online", 71, "Convidado", "Invited", "Invitado"},
    {"online", 72, "Ignorar", "Dismiss", "Ignorar"},
    {"online", 77, "Offline", "Offline", "Desconectado"},
    {"online", 79, "cheia", "full", "llena"},
    {"menu", 32, "Dunavrel", "Dunavrel", "Dunavrel"},
    {"menu", 33, "Vem jogar Dunavrel comigo! O link já entra na sala:",
     "Come play Dunavrel with me! This link takes you to my room:",
     "¡Ven a jugar Dunavrel conmigo! El enlace te lleva a mi sala:"},
    {"menu", 20, "Convidado", "Guest", "Invitado"},
    {"menu", 26, "passe aos amigos", "share it with friends", "pásalo a tus amigos"},
    {"menu", 46, "pessoas", "people", "personas"},
    {"menu", 47, "pessoa", "person", "persona"},
    {"menu", 73, "Esquadrão", "Squad", "Escuadrón"},
    {"menu", 80, "Esquadrão", "Squads", "Escuadrones"},
    {"menu", 78, "Solo", "Solo", "Solo"},
    {"menu", 79, "Duplas", "Duos", "Dúos"},
    {"menu", 83, "CAÍDO", "DOWN", "CAÍDO"},
    {"menu", 84, "FORA", "OUT", "FUERA"},
    {"menu", 9, "ONLINE", "ONLINE", "EN LÍNEA"},
    {"menu", 54, "Controle", "Gamepad", "Mando"},
    {"menu", 105, "Novato", "Rookie", "Novato"},
    {"menu", 106, "Fácil", "Easy", "Fácil"},
    {"menu", 107, "Normal", "Normal", "Normal"},
    {"menu", 108, "Difícil", "Hard", "Difícil"},
    {"maps", 0, "partidas", "matches", "partidas"},
    {"maps", 1, "votos", "votes", "votos"},
    {"maps", 13, "\"Dos amigos\" e \"Ainda não joguei\" pedem conta.",
     "\"Friends'\" and \"Not played yet\" need an account.",
     "\"De amigos\" y \"Aún no he jugado\" piden cuenta."},
    {"maps", 14, "Todos", "Any", "Todos"},
    {"maps", 29, "Vencem", "Win rate", "Vencen"},
    {"maps", 30, "Vencido pelo criador", "Beaten by the creator", "Vencido por el creador"},
    {"maps", 31, "sozinho, no normal", "solo, on normal", "solo, en normal"},
    {"maps", 43,
     "Jogue este mapa no Dunavrel:", "Play this map in Dunavrel:", "Juega este mapa en Dunavrel:"},
    {"maps", 51, "O que achou de", "What did you think of", "Qué te pareció"},
    {"maps", 65, "Publicado! Código", "Published! Code", "¡Publicado! Código"},
    {"maps", 91, "Comunidade...", "Community...", "Comunidad..."},
    {"maps", 92, "Gerado", "Generated", "Generado"},
    {"maps", 101, "Vitória guardada: pode publicar.", "Win saved: you can publish.",
     "Victoria guardada: puedes publicar."},
    {"maps", 103, "Para publicar, vença sozinho, sem bots, na normal.",
     "To publish, win solo, without bots, on normal.",
     "Para publicar, gana solo, sin bots, en normal."},
    {"maps", 114, "Rascunho:", "Draft:", "Borrador:"},
    {"maps", 118, "todos juntos contra a fase:\naté 4 pessoas, sem bots",
     "everyone together against the level:\nup to 4 people, no bots",
     "todos juntos contra el nivel:\nhasta 4 personas, sin bots"},
    {"maps", 119, "do mapa", "set by the map", "del mapa"},
    {"maps", 124, "de", "of", "de"},
    {"maps", 125, "Destaque", "Featured", "Destacado"},
    {"maps", 127, "Pronto", "Done", "Listo"},
    {"shop", 1, "O de sempre", "The usual", "El de siempre"},
    {"shop", 13, "A de sempre", "The usual", "La de siempre"},
    {"shop", 16, "A de sempre", "The usual", "La de siempre"},
    {"shop", 22, "Roda de sempre", "The usual wheel", "La rueda de siempre"},
    {"shop", 3, "Seu", "Yours", "Tuyo"},
    {"shop", 27, "Visuais", "Looks", "Aspectos"},
    {"shop", 40, "Visuais", "Looks", "Aspectos"},
    {"shop", 28, "Dinamites", "Dynamite", "Dinamitas"},
    {"shop", 43, "Diamantes", "Diamonds", "Diamantes"},
    {"shop", 102, "diamantes", "diamonds", "diamantes"},
    {"shop", 61, "Diária", "Daily", "Diaria"},
    {"shop", 62, "Semanal", "Weekly", "Semanal"},
    {"shop", 65, "Feita", "Done", "Hecha"},
    {"shop", 67, "Grátis", "Free", "Gratis"},
    {"shop", 68, "Paga", "Paid", "De pago"},
    {"shop", 80, "Dobro na 1ª compra", "Double on 1st buy", "Doble en la 1.ª compra"},
    {"shop", 113, "Entendi", "Got it", "Entendido"},
    {"shop", 115, "G: dar de presente", "G: give as a gift", "G: regalar"},
    {"shop", 121, "Todos", "All", "Todos"},
    {"shop", 122, "Comum", "Common", "Común"},
    {"shop", 123, "Rara", "Rare", "Rara"},
    {"shop", 124, "Épica", "Epic", "Épica"},
    {"shop", 125, "Lendária", "Legendary", "Legendaria"},
    {"action", 0, "Cima", "Up", "Arriba"},
    {"action", 1, "Baixo", "Down", "Abajo"},
    {"action", 2, "Esquerda", "Left", "Izquierda"},
    {"action", 3, "Direita", "Right", "Derecha"},
    {"action", 4, "Bomba", "Bomb", "Bomba"},
    {"action", 5, "Detonar", "Detonate", "Detonar"},
    {"action", 6, "Pausa", "Pause", "Pausa"},
    {"action", 7, "Provocar", "Taunt", "Provocar"},
    {"item", 0, "Dinamite +1", "Dynamite +1", "Dinamita +1"},
    {"item", 1, "Fogo +1", "Fire +1", "Fuego +1"},
    {"item", 2, "Fogo máximo", "Max fire", "Fuego máximo"},
    {"item", 3, "Velocidade +1", "Speed +1", "Velocidad +1"},
    {"item", 4, "Chute", "Kick", "Patada"},
    {"item", 5, "Luva", "Glove", "Guante"},
    {"item", 6, "Detonador", "Remote", "Detonador"},
    {"item", 7, "Broca", "Drill", "Taladro"},
    {"item", 8, "Maldições", "Curses", "Maldiciones"},
    {"item", 9, "Rolo de tinta", "Paint roller", "Rodillo"},
    {"item", 10, "Picareta", "Pickaxe", "Pico"},
    {"item", 11, "Capacete reforçado", "Hard hat", "Casco reforzado"},
    {"item", 12, "Canário", "Canary", "Canario"},
    {"item", 13, "Bota de borracha", "Rubber boots", "Botas de goma"},
    {"item", 14, "Pólvora negra", "Black powder", "Pólvora negra"},
    {"item", 15, "Vida", "Life", "Vida"},
    {"item", 16, "Relógio", "Clock", "Reloj"},
    {"item", 17, "Amostra de kovarna", "Kovarn sample", "Muestra de kovarna"},
    {"item", 18, "Chave", "Key", "Llave"},
    {"league", 0, "Cascalho", "Gravel", "Grava"},
    {"league", 1, "Cobre", "Copper", "Cobre"},
    {"league", 2, "Ferro", "Iron", "Hierro"},
    {"league", 3, "Prata", "Silver", "Plata"},
    {"league", 4, "Ouro", "Gold", "Oro"},
    {"league", 5, "Diamante", "Diamond", "Diamante"},
    {"league", 6, "Diamante Negro", "Black Diamond", "Diamante Negro"},
    {"arena", 0, "Galeria", "Gallery", "Galería"},
    {"arena", 1, "Paiol", "Powder Store", "Polvorín"},
    {"arena", 2, "Gruta de Cristal", "Crystal Grotto", "Gruta de Cristal"},
    {"arena", 3, "Britagem", "Crusher Plant", "Trituradora"},
    {"arena", 4, "Mina Escorada", "Propped Mine", "Mina Apuntalada"},
    {"arena", 5, "Ramal", "Rail Spur", "Ramal"},
    {"arena", 6, "Poço das Gaiolas", "Cage Shaft", "Pozo de Jaulas"},
    {"arena", 7, "Fonte Termal", "Hot Springs", "Aguas Termales"},
    {"arena", 8, "Gruta Alagada", "Flooded Grotto", "Gruta Inundada"},
    {"colour", 0, "Vermelho", "Red", "Rojo"},
    {"colour", 1, "Azul", "Blue", "Azul"},
    {"colour", 2, "Verde", "Green", "Verde"},
    {"colour", 3, "Roxo", "Purple", "Morado"},
    {"feed own", 0, "{} se explodiu", "You blew yourself up", "Te volaste"},
    {"feed", 11, "{} resgatou você", "{} rescued you", "{} te rescató"},
    {"feed", 4, "{} caiu com a própria dinamite", "{} went down from their own dynamite",
     "{} cayó con su propia dinamita"},
    {"online hud", 0, "{} ms", "{} ms", "{} ms"},
    {"online hud", 1, "Reconectando…", "Reconnecting…", "Reconectando…"},
    {"online hud", 2, "{} caiu (um bot assumiu)", "{} dropped (a bot took over)",
     "{} se cayó (un bot lo controla)"},
    {"online hud", 3, "{} voltou", "{} is back", "{} volvió"},
    {"online hud", 4, "{} saiu da sala", "{} left the room", "{} salió de la sala"},
};

// The text a public lookup gives for a row of a table, in one language.
std::string lookup(std::string_view table, std::size_t key, Language lang) {
    // The public functions take a byte or an enum made from one. A key of 256 would turn into 0
    // here and read the wrong row; the largest table that is counted has 206 rows, so the present
    // keys fit.
    const auto k = static_cast<uint8_t>(key);
    // Each branch returns an owned string because some lookups build their text, such as the
    // league with its division, and a view of such a temporary would dangle.
    if (table == "base") return std::string(base_text(lang, static_cast<BaseText>(k)));
    if (table == "online") return std::string(online_text(lang, static_cast<OnlineText>(k)));
    if (table == "menu") return std::string(menu_text(lang, static_cast<MenuText>(k)));
    if (table == "maps") return std::string(maps_text(lang, static_cast<MapsText>(k)));
    if (table == "shop") return std::string(shop_text(lang, static_cast<ShopText>(k)));
    if (table == "action") return std::string(action_name(lang, k));
    if (table == "item")
        return std::string(item_name(lang, static_cast<dunavrel_core::ItemKind>(k)));
    // Division 0 adds no numeral, so the result is the bare league name that stands in the row.
    if (table == "league") return league_name(lang, k, 0);
    if (table == "arena") {
        dunavrel_core::MapChoice choice;
        // The tag keeps its default, the built-in arena, so the key alone chooses the name.
        choice.builtin = static_cast<dunavrel_core::ArenaIndex>(k);
        return std::string(map_display_name(lang, choice));
    }
    // Default match names carry no own name and no battle royale, so the slot's colour is what
    // comes back.
    if (table == "colour") return player_display_name(MatchNames{}, lang, k);
    if (table == "home") return std::string(home_text(lang, static_cast<HomeText>(k)));
    if (table == "campaign") return std::string(campaign_text(lang, k));
    // The key is not used: the function has a single answer, and it is compared with row 0.
    if (table == "campaign names") return std::string(golden_heart_name(lang));
    if (table == "boss rank") return std::string(boss_rank_label(lang, k != 0));
    // The last tagline, key 11, has its own function; the keys below it go through boss_tagline by
    // number.
    if (table == "boss tagline")
        return std::string(k == 11 ? golden_heart_tagline(lang) : boss_tagline(lang, k));
    if (table == "feed") return std::string(feed_text(lang, static_cast<FeedText>(k)));
    // The same key reaches both feed tables, and the last argument asks for the form spoken to the
    // local player. Key 0 shows the difference: English has "You blew yourself up", while
    // Portuguese keeps "{} se explodiu".
    if (table == "feed own") return std::string(feed_text(lang, static_cast<FeedText>(k), true));
    if (table == "online hud")
        return std::string(online_hud_text(lang, static_cast<OnlineHudText>(k)));
    // A misspelt table name has to fail by itself. The empty string returned next lets the
    // comparison go on and fail too, with the row named in the trace.
    ADD_FAILURE() << "no lookup for table " << table;
    return {};
}

TEST(TextTables, RowsGivenInSeveralLanguages) {
    // Comparing through lookup instead of reading the arrays also catches a public function wired
    // to the wrong table.
    for (const GivenRow& row : GIVEN_ROWS) {
        SCOPED_TRACE(std::string(row.table) + " " + std::to_string(row.key));
        EXPECT_EQ(lookup(row.table, row.key, Language::Pt), row.pt);
        EXPECT_EQ(lookup(row.table, row.key, Language::En), row.en);
        EXPECT_EQ(lookup(row.table, row.key, Language::Es), row.es);
    }
}

std::size_t count_of(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    // The search moves on by one byte, so overlapping matches count: four dots contain "..." twice
    // and fail a row that may have it once. Parts such as the ellipsis take several bytes, but
    // UTF-8 cannot match them in the middle of another character.
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Every "{...}" in the text, in order.
std::vector<std::string> placeholders(std::string_view text) {
    std::vector<std::string> out;
    // The order of the places is kept on purpose. With numbered places, "{0} {1}" and "{1} {0}"
    // count as different, so a translation has to name them in the same order as English.
    for (auto open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        // An opening brace that is not closed is recorded as a lone "{", so it still shows up as a
        // difference between languages. For "{}" at position 4 the closing brace is at 5 and the
        // length is 5 - 4 + 1 = 2.
        out.emplace_back(text.substr(open, close == std::string_view::npos ? 1 : close - open + 1));
    }
    return out;
}

// The runs of decimal digits in the text, sorted.
std::vector<std::string> numbers(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        // The cast is needed because the bytes of accented letters can be negative as char, and
        // isdigit is undefined for such values.
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) ++end;
        // A whole run counts as one number: "C++23, SDL2" gives 23 and 2, not three digits. The
        // ordinals "1ª", "1st" and "1.ª" all give 1, so the three languages agree.
        out.emplace_back(text.substr(i, end - i));
        i = end;
    }
    // Languages may place the same numbers in a different order within the sentence, so the order
    // is removed before the comparison. Sorting is by text, with "10" before "2", which does no
    // harm because both sides are sorted alike.
    std::sort(out.begin(), out.end());
    return out;
}

bool is_blank(char c) {
    // Looking at single bytes is enough: no byte of a multi-byte UTF-8 character equals one of
    // these three.
    return c == ' ' || c == '\n' || c == '\t';
}

// Words that are Portuguese and neither English nor Spanish, as a row left untranslated shows
// them.
TEST(TextTables, NoPortugueseLeftInTheEnglishAndSpanishRows) {
    // A word belongs here only if no good English or Spanish row can contain it, and it must be in
    // lower case because the text is lowered before the comparison. Whole words are compared, so
    // "sim" does not object to "simple".
    constexpr std::array<std::string_view, 32> PORTUGUESE = {
        "você",   "vocês",   "não",      "então",    "também",  "jogador",  "jogadores", "jogar",
        "voltar", "sair",    "obrigado", "obrigada", "caixote", "caixotes", "mineiro",   "mineiros",
        "ficou",  "até",     "agora",    "ainda",    "aqui",    "nós",      "sua",       "muito",
        "ouro",   "conexão", "perdeu",   "ganhou",   "rodada",  "pedra",    "fogo",      "sim"};
    // Lower case, the accented capitals of Latin-1 too (UTF-8 0xC3 0x80-0x9E but 0x97).
    const auto lower_words = [](std::string_view text) {
        std::vector<std::string> words;
        std::string word;
        for (const char c : text) {
            auto u = static_cast<unsigned char>(c);
            // The letter's first byte is already in the word, and the second one moves from
            // capital to small: É is C3 89 and becomes C3 A9, which is é. C3 97 is the
            // multiplication sign, not a letter, so it is left out.
            if (!word.empty() && static_cast<unsigned char>(word.back()) == 0xC3 && u >= 0x80 &&
                u <= 0x9E && u != 0x97)
                u += 0x20;
            // Bytes from 0x80 up count as part of a word. Otherwise "você" would be cut before its
            // last letter and not match the list.
            if (std::isalpha(u) != 0 || u >= 0x80) {
                word.push_back(static_cast<char>(u >= 0x80 ? u : std::tolower(u)));
            } else if (!word.empty()) {
                words.push_back(std::move(word));
                // A string that was moved from is valid but has no promised content, so it is
                // cleared before the next word starts.
                word.clear();
            }
        }
        // Text that ends in a letter has no separator to close its last word, so that word is
        // added here.
        if (!word.empty()) words.push_back(std::move(word));
        return words;
    };
    std::size_t rows_read = 0;
    for (const Table& table : TABLES) {
        for (std::size_t key = 0; key < table.rows.size(); ++key) {
            ++rows_read;
            // Columns 1 and 2 are English and Spanish; column 0 is the Portuguese original and
            // would fail on nearly any sentence.
            for (const std::size_t lang : {std::size_t{1}, std::size_t{2}}) {
                const std::string_view text = table.rows[key][lang];
                for (const std::string& w : lower_words(text))
                    EXPECT_EQ(std::find(PORTUGUESE.begin(), PORTUGUESE.end(), w), PORTUGUESE.end())
                        << table.name << " " << key << " [" << lang << "] \"" << text
                        << "\" has the Portuguese word \"" << w << "\"";
            }
        }
    }
    // Without this check the test would pass if the loops read nothing. The tables counted above
    // hold more than 1,600 rows, so the bound leaves room for edits.
    EXPECT_GT(rows_read, 1000U);
}

TEST(TextTables, EveryRowPassesTheLint) {
    // The only rows that end in three full stops instead of the ellipsis character.
    const std::array<std::pair<std::string_view, std::size_t>, 4> three_dots = {{
        {"maps", static_cast<std::size_t>(MapsText::SendingDots)},
        {"maps", static_cast<std::size_t>(MapsText::HubLoading)},
        {"maps", static_cast<std::size_t>(MapsText::CommunityPick)},
        {"progress", static_cast<std::size_t>(ProgressText::Claiming)},
    }};
    // The suspension's row, which the account screens word with its date.
    const std::pair<std::string_view, std::size_t> empty_row = {"server error", SUSPENSION_ERROR};
    // The glove's note counts its taps as a digit in Portuguese and as a word elsewhere.
    const std::pair<std::string_view, std::size_t> worded_number = {
        "tutorial", static_cast<std::size_t>(TutorialText::Glove)};
    for (const Table& table : TABLES) {
        for (std::size_t key = 0; key < table.rows.size(); ++key) {
            const TextRow& row = table.rows[key];
            // English is the reference for the comparisons below, so an element that is wrong in
            // English shows up as a failure of the other two languages.
            const std::string_view en = row[1];
            const bool dots_row = std::find(three_dots.begin(), three_dots.end(),
                                            std::pair{table.name, key}) != three_dots.end();
            // This row must be empty in each language. Skipping the rest is necessary, since the
            // check for empty text below would end the test here.
            if (std::pair{table.name, key} == empty_row) {
                for (const std::string_view text : row) EXPECT_TRUE(text.empty());
                continue;
            }
            // Tables that are not formatted would show the braces to the player. Checking English
            // is enough, because the other languages are then required to have the same places.
            if (!table.formats) {
                EXPECT_TRUE(placeholders(en).empty()) << table.name << " " << key;
            }
            for (std::size_t lang = 0; lang < row.size(); ++lang) {
                const std::string_view text = row[lang];
                SCOPED_TRACE(std::string(table.name) + " " + std::to_string(key) + " [" +
                             std::to_string(lang) + "] " + std::string(text));
                // This has to end the test rather than go on, because front and back are undefined
                // on an empty view. The tables after a failure here are therefore not read in that
                // run.
                ASSERT_FALSE(text.empty());
                EXPECT_FALSE(is_blank(text.front()) || is_blank(text.back()));
                // The local player's forms cannot be compared with English, which may address the
                // player directly while another language keeps the name. A text that still has a
                // place must equal the general form with the same key and language, so that table
                // needs at least as many rows as this one.
                if (table.other_forms.empty()) {
                    EXPECT_EQ(placeholders(text), placeholders(en));
                } else if (!placeholders(text).empty()) {
                    EXPECT_EQ(text, table.other_forms[key][lang]);
                }
                EXPECT_EQ(count_of(text, "…"), count_of(en, "…"));
                // The count works both ways: a listed row that loses its three dots fails just
                // like another row that gains them.
                EXPECT_EQ(count_of(text, "..."), dots_row ? 1U : 0U);
                // Line breaks are part of the layout, so a translation must keep the same number
                // of lines.
                EXPECT_EQ(count_of(text, "\n"), count_of(en, "\n"));
                EXPECT_EQ(count_of(text, "\""), count_of(en, "\""));
                // Key hints keep their three-blank gaps and the key names Enter and Esc.
                EXPECT_EQ(count_of(text, "   "), count_of(en, "   "));
                EXPECT_EQ(count_of(text, "Enter:"), count_of(en, "Enter:"));
                EXPECT_EQ(count_of(text, "Esc:"), count_of(en, "Esc:"));
                EXPECT_EQ(count_of(text, "Dunavrel"), count_of(en, "Dunavrel"));
                // The one excepted row is still held to the other rules.
                if (std::pair{table.name, key} != worded_number) {
                    EXPECT_EQ(numbers(text), numbers(en));
                }
                if (LANGUAGES[lang] == Language::Es) {
                    // Spanish opens an exclamation or question with its own mark, so the two
                    // counts must be equal. This compares numbers, not positions: "¡Publicado!
                    // Código" passes with one of each.
                    EXPECT_EQ(count_of(text, "¡"), count_of(text, "!"));
                    EXPECT_EQ(count_of(text, "¿"), count_of(text, "?"));
                    // One variety, Spain's, throughout; no abbreviations of another language.
                    std::string lower(text);
                    // Lowering byte by byte changes the ASCII letters, which is enough because the
                    // words searched for below have no accents.
                    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
                        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    });
                    // The search is for parts of words, so a plural such as "boletos" is caught as
                    // well.
                    for (const std::string_view word : {"boleto", "computadora", "celular", "p/"})
                        EXPECT_EQ(count_of(lower, word), 0U) << word;
                } else {
                    // An inverted mark in a Portuguese or English text points to a Spanish
                    // sentence in the wrong column.
                    EXPECT_EQ(count_of(text, "¡") + count_of(text, "¿"), 0U);
                }
            }
        }
    }
}

}  // namespace
}  // namespace dunavrel_client::texts
