// The online screens' own words, Portuguese, English and Spanish; "{}" stands for a number or a
// name filled in by the caller.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "client/src/online/online_screen/online_screen.hpp"

namespace dunavrel_client::online_screen::words {

// A caller picks a text by Word and language and word() hands back a view into a constant table,
// so nothing is allocated and the view stays valid for the whole run. The enum's values are the
// table's row numbers and Count is its size, so a new Word goes in before Count and its row goes
// in at the same position. The "{}" marks are returned unfilled, and the caller puts the values
// in.
enum class Word : uint8_t {
    OneWinIn = 0,
    WinsIn,
    ShieldOne,
    ShieldMany,
    Gate,
    PointToOne,
    PointsTo,
    SquadsTitle,
    TeamsOf,
    SquadsAbout,
    Overall,
    Pass,
    Level,
    Xp,
    MaxLevel,
    Today,
    OnePerson,
    People,
    Count,
};

// A row's three texts have the same number of "{}" in the same order, so one list of values fits
// whichever language is chosen. WinsIn is 1, so its row is the second, and slot 1 there gives "{}
// wins in {}".
inline constexpr std::array<std::array<std::string_view, 3>, static_cast<size_t>(Word::Count)>
    WORDS{{
        {"1 vitória em {}", "1 win in {}", "1 victoria en {}"},
        {"{} vitórias em {}", "{} wins in {}", "{} victorias en {}"},
        {"Escudo: mais 1 partida sem cair de liga", "Shield: 1 more game without dropping a league",
         "Escudo: 1 partida más sin bajar de liga"},
        {"Escudo: mais {} partidas sem cair de liga",
         "Shield: {} more games without dropping a league",
         "Escudo: {} partidas más sin bajar de liga"},
        {"Portão do {}: você não cai abaixo dele nesta temporada",
         "{} gate: you won't drop below it this season",
         "Portón de {}: no bajas de él en esta temporada"},
        {"Falta 1 ponto para {}", "1 point to {}", "Falta 1 punto para {}"},
        {"Faltam {} pontos para {}", "{} points to {}", "Faltan {} puntos para {}"},
        {"Battle Royale em esquadrão", "Battle Royale squads", "Battle Royale en escuadrón"},
        {"Times de {}", "Teams of {}", "Equipos de {}"},
        {"Sozinho: completa um time com outras pessoas. Com amigos: crie uma sala em esquadrão",
         "Alone: joins a team with others. With friends: create a squads room",
         "Solo: se une a un equipo con otros. Con amigos: crea una sala en escuadrón"},
        {"#{} no ranking total", "#{} overall", "#{} en el ranking total"},
        {"Passe", "Pass", "Pase"},
        {"Nv {}", "Lv {}", "Nv {}"},
        {"{}/{} XP", "{}/{} XP", "{}/{} XP"},
        {"Nível máximo", "Max level", "Nivel máximo"},
        {"Hoje: {}/{} XP de partidas", "Today: {}/{} match XP", "Hoy: {}/{} XP de partidas"},
        {"1 pessoa na fila", "1 person in the queue", "1 persona en la cola"},
        {"{} pessoas na fila", "{} people in the queue", "{} personas en la cola"},
    }};

inline std::string_view word(Lang lang, Word w) {
    // A Lang value of 3 or more falls back to slot 1, English, which keeps the inner index in
    // range. The row has no such fallback: w must be below Count.
    const auto slot = static_cast<size_t>(lang) < 3 ? static_cast<size_t>(lang) : 1;
    return WORDS[static_cast<size_t>(w)][slot];
}

}  // namespace dunavrel_client::online_screen::words
