// The social screens' own words, Portuguese, English and Spanish; the words other screens share
// come from the texts tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/src/screens/social_screen/social_screen.hpp"

namespace dunavrel_client::social_screen::words {

// Each value is the index of its entry in WORDS, so a new word goes at the same position in both.
// Count must stay last: it sizes the table and is not a word itself.
enum class Word : uint8_t {
    InvitesAndRequests,
    NoInvitesNow,
    NoFriendsYet,
    NoFriendsHelp,
    AddFriendHint,
    CreateRoomAbout,
    JoinWithCodeAbout,
    TypeCode,
    JoinRoom,
    OfflineCount,
    AllFriends,
    FriendsNow,
    AccountAbout,
    NobodyOnline,
    OnlineCount,
    InvitedYou,
    MoreOnline,
    Count,
};

// One entry per Word, in enum order, with the columns in the numeric order of Lang: Portuguese,
// English, Spanish. An extra entry fails to compile, but a forgotten one compiles and leaves an
// empty text at the end, with the later words shifted if the gap is in the middle. Entries with
// "{}" are meant for say_number; say returns the braces as they are. The last entry ends in a
// separator so that more text can follow it.
inline constexpr std::array<std::array<std::string_view, 3>, static_cast<std::size_t>(Word::Count)>
    WORDS{{
        {"Convites e pedidos", "Invites and requests", "Invitaciones y solicitudes"},
        {"Nenhum convite ou pedido agora", "No invites or requests right now",
         "Ninguna invitación ni solicitud ahora"},
        {"Nenhum amigo ainda", "No friends yet", "Ningún amigo todavía"},
        {"Digite o apelido de alguém em Adicionar amigo e mande um pedido. Quando a pessoa "
         "aceitar, ela aparece aqui.",
         "Type someone's nickname in Add friend and send a request. Once they accept, they show up "
         "here.",
         "Escribe el apodo de alguien en Añadir amigo y envía una solicitud. Cuando acepte, "
         "aparecerá aquí."},
        {"Digite o apelido e mande o pedido", "Type the nickname and send a request",
         "Escribe el apodo y envía la solicitud"},
        {"Você escolhe o modo, o mapa e as regras e chama os amigos",
         "You pick the mode, the map and the rules, then call your friends",
         "Eliges el modo, el mapa y las reglas, y llamas a tus amigos"},
        {"Peça o código de 4 letras a quem criou a sala",
         "Ask whoever created the room for the 4-letter code",
         "Pide el código de 4 letras a quien creó la sala"},
        {"Digitar código", "Type code", "Escribir código"},
        {"Entrar na sala", "Join room", "Entrar en la sala"},
        {"{} offline", "{} offline", "{} desconectados"},
        {"Todos os amigos", "All friends", "Todos los amigos"},
        {"Amigos agora", "Friends now", "Amigos ahora"},
        {"Com uma conta, seus amigos aparecem aqui: quem está online, em que sala e os convites "
         "que chegam.",
         "With an account your friends show up here: who is online, in which room, and the invites "
         "you get.",
         "Con una cuenta tus amigos aparecen aquí: quién está en línea, en qué sala y las "
         "invitaciones que llegan."},
        {"Nenhum amigo online agora. Crie uma sala e mande o convite.",
         "No friends online right now. Create a room and send the invite.",
         "Ningún amigo en línea ahora. Crea una sala y manda la invitación."},
        {"{} Online", "{} Online", "{} En línea"},
        {"te chamou", "invited you", "te invitó"},
        {"+{} online · ", "+{} online · ", "+{} en línea · "},
    }};

// A language value past the third column reads the English one, so Lang can grow before the table
// does. The word has no such fallback: passing Count would read past the end of WORDS. The result
// is a new string, which the caller may change or append to without touching the table.
inline std::string say(Lang lang, Word w) {
    const auto slot = static_cast<std::size_t>(lang) < 3 ? static_cast<std::size_t>(lang) : 1;
    return std::string(WORDS[static_cast<std::size_t>(w)][slot]);
}

// The word with its "{}" filled by the number.
inline std::string say_number(Lang lang, Word w, uint64_t n) {
    return texts::fill_text(say(lang, w), std::to_string(n));
}

}  // namespace dunavrel_client::social_screen::words
