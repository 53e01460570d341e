// The rank panel's own words, Portuguese, English and Spanish.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "client/src/online/rank_panel/inputs.hpp"

namespace dunavrel_client::rank_panel::words {

using Words = std::array<std::string_view, 3>;

// Holds the panel's phrases as arrays in one fixed order, Portuguese, English, Spanish, which has
// to match the numbering of texts::Language because its value is the index. A value past 2 falls
// back to Spanish instead of reading outside the array. Most phrases are fmt patterns filled at
// run time with the same arguments for each language, so the three versions need matching
// placeholders in the same order.
inline std::string_view say(const Words& w, texts::Language lang) {
    return w[std::min<size_t>(static_cast<size_t>(lang), 2)];
}

inline constexpr Words RISE = {"Subiu para {}!", "Moved up to {}!", "¡Subiste a {}!"};
inline constexpr Words DROP = {"Caiu para {}", "Dropped to {}", "Bajaste a {}"};
inline constexpr Words GATE = {"O portão do {} segurou sua queda", "The {} gate held your fall",
                               "El portón de {} frenó tu caída"};
inline constexpr Words PENALTY_WARNING = {"Outro abandono em 24 h bloqueia a fila por {} min",
                                          "Another abandon within 24 h blocks the queue for {} min",
                                          "Otro abandono en 24 h bloquea la cola por {} min"};
inline constexpr Words PENALTY_BLOCK = {"A fila está bloqueada por {} min",
                                        "The queue is blocked for {} min",
                                        "La cola está bloqueada por {} min"};
// The coins gained come first, then the total after them; swapping the two would still format
// without an error.
inline constexpr Words COINS = {"+{} moedas (total {})", "+{} coins (total {})",
                                "+{} monedas (total {})"};
// Has no parentheses of its own, as pass_source_text adds them.
inline constexpr Words XP_SOURCE = {"partida {} · missões {}", "match {} · missions {}",
                                    "partida {} · misiones {}"};
inline constexpr Words LEVEL_UP = {"Passe no nível {}!", "Pass reached level {}!",
                                   "¡Pase en el nivel {}!"};
inline constexpr Words MISSION_DONE = {"Missão feita: {} (+{} XP)", "Mission done: {} (+{} XP)",
                                       "Misión hecha: {} (+{} XP)"};
inline constexpr Words MORE = {"e mais {}", "and {} more", "y {} más"};

}  // namespace dunavrel_client::rank_panel::words
