// The menu rows' words: the fixed row texts, the help lines, the item descriptions and the words
// of the computed rows; those the texts module holds by its key, the rest in Portuguese, English
// and Spanish.
#pragma once

#include <array>
#include <string_view>
#include <variant>

#include "client/src/menu/inputs.hpp"
#include "client/src/menu/row.hpp"
#include "client/src/menu/text_row.hpp"

namespace dunavrel_client::menu {

// A text of the rows: one of the menu's own, or one the texts module holds, by its key.
using RowText = std::variant<TextRow, texts::BaseText, texts::MenuText, texts::OnlineText,
                             texts::MapsText, texts::ShopText>;

// Turns a row text into words in the requested language and holds the tables those texts come
// from. A RowText is either three strings written here or a key of the texts module, and said()
// sends each kind to its own lookup, so callers needn't know which one they hold. Two tables pair
// a MenuRowKind with its label or help line and are searched by kind; the others are indexed by a
// small number such as an item kind, a mode byte or a bot level. Entries in those have to keep
// their order, because the position is the value's meaning.
[[nodiscard]] inline std::string_view said(const RowText& text, Lang lang) {
    // std::visit passes only the value held in the variant, so the language has to travel inside
    // the visitor. There is one overload for each alternative of RowText; adding an alternative
    // means adding an overload here, or the visit won't compile.
    struct Lookup {
        // Set once from the argument of said() and read by the overloads, so a single call can't
        // mix two languages.
        Lang lang;
        // The menu's own texts carry their three translations with them, so no key is involved:
        // pick chooses one of the strings in the row. With English, the Maps row gives "Maps".
        std::string_view operator()(const TextRow& row) const { return pick(row, lang); }
        // The key's type decides which table of the texts module is asked. The row for Play holds
        // BaseText::Play and so ends in base_text. Note that the language comes first in these
        // calls, while pick takes it last.
        std::string_view operator()(texts::BaseText k) const { return texts::base_text(lang, k); }
        // Serves most of the help lines as well as some labels: PlayWithFriends holds
        // MenuText::WithFriends and gets its words here.
        std::string_view operator()(texts::MenuText k) const { return texts::menu_text(lang, k); }
        // Reached by rows such as SignIn, Leaderboard, Friends and Clan, whose labels are
        // OnlineText keys.
        std::string_view operator()(texts::OnlineText k) const {
            return texts::online_text(lang, k);
        }
        // MapsText is a type of its own, so a key with the same underlying number in another enum
        // can't be taken for it.
        std::string_view operator()(texts::MapsText k) const { return texts::maps_text(lang, k); }
        // The label of the Shop row comes this way, through ShopText::Shop.
        std::string_view operator()(texts::ShopText k) const { return texts::shop_text(lang, k); }
    };
    // Calls the overload that matches what the variant holds. For the help line of the Bots row in
    // English, the variant holds a TextRow, so pick runs and returns "Miners controlled by the
    // computer". The result is a view, not a copy, so the text behind it has to outlive its use;
    // the tables in this header last for the whole program.
    return std::visit(Lookup{lang}, text);
}

// One entry of FIXED_ROW_TEXTS or ROW_HINTS. The same kind may stand in both, as CreateRoom does
// with a label and a help line, but it appears once within each table. A kind can also be in just
// one of them: Play has a label and no help line, so a search has to allow for finding nothing.
struct KindText {
    // The search key, which makes the order of entries free. Several kinds may share one text:
    // StartRoomMatch and StartMatch both show BaseText::Start, and the two restore rows both show
    // RestoreDefaults.
    MenuRowKind kind;
    // Holds the text's source rather than finished words in one language. The language is chosen
    // at each call of said(), so the tables stay constant when the player switches language.
    RowText text;
};

// Rows that show one fixed text.
inline constexpr auto FIXED_ROW_TEXTS = std::to_array<KindText>({
    {MenuRowKind::Play, texts::BaseText::Play},
    {MenuRowKind::Campaign, TextRow{"Campanha", "Campaign", "Campaña"}},
    {MenuRowKind::PlayWithFriends, texts::MenuText::WithFriends},
    {MenuRowKind::SignIn, texts::OnlineText::SignIn},
    {MenuRowKind::Leaderboard, texts::OnlineText::Leaderboard},
    {MenuRowKind::Friends, texts::OnlineText::Friends},
    {MenuRowKind::CreateRoom, texts::BaseText::CreateRoom},
    {MenuRowKind::StartRoomMatch, texts::BaseText::Start},
    {MenuRowKind::StartMatch, texts::BaseText::Start},
    {MenuRowKind::InviteFriends, texts::OnlineText::InviteFriends},
    {MenuRowKind::Shop, texts::ShopText::Shop},
    {MenuRowKind::TrophyRoad, TextRow{"Trilha de Troféus", "Trophy Road", "Senda de Trofeos"}},
    {MenuRowKind::Clan, texts::OnlineText::Clan},
    {MenuRowKind::Maps, TextRow{"Mapas", "Maps", "Mapas"}},
    {MenuRowKind::Rules, texts::BaseText::Rules},
    {MenuRowKind::RestoreRules, texts::BaseText::RestoreDefaults},
    {MenuRowKind::RestoreControls, texts::BaseText::RestoreDefaults},
    {MenuRowKind::Options, texts::BaseText::Options},
    {MenuRowKind::Quit, texts::BaseText::Quit},
    {MenuRowKind::Controls, texts::BaseText::Controls},
    {MenuRowKind::PhonePads,
     TextRow{"Controles de celular", "Phone controllers", "Mandos móviles"}},
    {MenuRowKind::UseAsPad, TextRow{"Usar como controle", "Use as controller", "Usar como mando"}},
    {MenuRowKind::SoundTest, texts::BaseText::SoundTest},
});

// The help line under a focused row.
inline constexpr auto ROW_HINTS = std::to_array<KindText>({
    {MenuRowKind::NameField, texts::MenuText::HintPlayerName},
    {MenuRowKind::CreateRoom, texts::MenuText::HintCreateRoom},
    {MenuRowKind::RoomCodeField, texts::MenuText::HintRoomCode},
    {MenuRowKind::ServerField, texts::MenuText::HintServer},
    {MenuRowKind::RoomBots, texts::MenuText::HintRoomBots},
    {MenuRowKind::RoomSlots, texts::MenuText::MatchSlotsHint},
    {MenuRowKind::RoomTeams, texts::MenuText::HintTeams},
    {MenuRowKind::RoomTeamChoice, texts::MenuText::TeamChoiceHint},
    {MenuRowKind::ShareInvite, texts::MenuText::LinkJoinsRoom},
    {MenuRowKind::Ready, texts::MenuText::HintReady},
    {MenuRowKind::StartRoomMatch, texts::MenuText::HintStartRoomMatch},
    {MenuRowKind::Players, texts::MenuText::HintPlayers},
    {MenuRowKind::Bots,
     TextRow{"Zovuruzs controlados pelo computador", "Miners controlled by the computer",
             "Mineros controlados por el ordenador"}},
    {MenuRowKind::Slots, TextRow{"Zovuruzs na partida; as vagas que sobram são de bots",
                                 "Miners in the match; free slots are filled with bots",
                                 "Mineros en la partida; las plazas libres son bots"}},
    {MenuRowKind::Teams, texts::MenuText::HintTeams},
    {MenuRowKind::Rules, texts::MenuText::HintRules},
    {MenuRowKind::BotLevel, texts::MenuText::HintBotLevel},
    {MenuRowKind::WinsToMatch, texts::MenuText::HintWinsToMatch},
    {MenuRowKind::RoundTime, texts::MenuText::HintRoundTime},
    {MenuRowKind::SuddenDeath, texts::MenuText::HintSuddenDeath},
    {MenuRowKind::Respawn, texts::MenuText::HintRespawn},
    {MenuRowKind::ItemAmount, texts::MenuText::HintItemAmount},
    {MenuRowKind::ItemPreset, texts::MenuText::HintWhichItems},
    {MenuRowKind::Arsenal, texts::MenuText::HintArsenal},
    {MenuRowKind::HideScore, texts::MenuText::HintHideScore},
    {MenuRowKind::RestoreRules, texts::MenuText::HintRestoreRules},
    {MenuRowKind::Language, texts::MenuText::HintLanguage},
    {MenuRowKind::MusicVolume, texts::MenuText::HintMusicVolume},
    {MenuRowKind::SfxVolume, texts::MenuText::HintSfxVolume},
    {MenuRowKind::ScreenShake, texts::MenuText::HintScreenShake},
    {MenuRowKind::Flashes, texts::MenuText::HintFlashes},
    {MenuRowKind::VisualEffects, texts::MenuText::HintVisualEffects},
    {MenuRowKind::OthersTaunts, texts::MenuText::HintOthersTaunts},
    {MenuRowKind::Resolution, texts::MenuText::HintResolution},
    {MenuRowKind::Controls, texts::MenuText::HintControls},
    {MenuRowKind::SoundTest, texts::MenuText::HintSoundTest},
    {MenuRowKind::PlayerControls, texts::MenuText::HintControls},
    {MenuRowKind::RestoreControls, texts::MenuText::RestoreControlsHint},
    {MenuRowKind::PhonePads,
     TextRow{"Parear celulares por QR Code ou código", "Pair phones via QR code or room code",
             "Emparejar móviles por QR o código"}},
    {MenuRowKind::UseAsPad, TextRow{"Usar este aparelho como controle de outra tela",
                                    "Use this device as a controller for another screen",
                                    "Usar este dispositivo como mando de otra pantalla"}},
});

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

// The English and Spanish match server error 13 in error_texts.hpp, while the Portuguese is
// shorter here. They are separate strings, so a change of wording has to be made in both places to
// keep them alike.
inline constexpr TextRow RANKED_SIGNED_OUT = {"Entre para jogar a Ranqueada",
                                              "Sign in to play Ranked",
                                              "Inicia sesión para jugar la Clasificatoria"};
// Indexed by bot level from weakest to strongest: level 0 is BotRookie and level 2 is BotNormal.
// The index has to stay below 4, as operator[] on std::array doesn't check it. The entries are
// plain MenuText keys, which also convert to a RowText for said().
inline constexpr std::array<texts::MenuText, 4> BOT_LEVELS = {
    texts::MenuText::BotRookie, texts::MenuText::BotEasy, texts::MenuText::BotNormal,
    texts::MenuText::BotHard};
// Team sizes 0-1, 2-3 and 4 or more.
inline constexpr std::array<texts::MenuText, 3> TEAM_WORDS = {
    texts::MenuText::TeamSizeSolo, texts::MenuText::TeamSizeDuos, texts::MenuText::TeamSizeSquads};
// Options page sections 0-6.
inline constexpr std::array<texts::MenuText, 7> SECTIONS = {
    texts::MenuText::SectionGame,   texts::MenuText::SectionAudio, texts::MenuText::SectionVideo,
    texts::MenuText::SectionOnline, texts::MenuText::Preview,      texts::MenuText::Keyboard,
    texts::MenuText::Gamepad};
// Begins with a space so that it can be joined directly to an amount: "250" followed by this gives
// "250 coins". Trimming the space would run the number and the word together.
inline constexpr TextRow COINS = {" moedas", " coins", " monedas"};
// Follows the same rule as COINS, with the space in front. Portuguese and Spanish share a word,
// but both places are filled because the position selects the language.
inline constexpr TextRow DIAMONDS = {" diamantes", " diamonds", " diamantes"};

}  // namespace dunavrel_client::menu
