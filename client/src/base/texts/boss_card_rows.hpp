// The boss intro card's words in three languages: the two rank labels, and one tagline per boss
// (boss 0-10) followed by the Golden Heart's, the final boss in its disguise.
#pragma once

#include <array>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Each row holds the Portuguese, English and Spanish text in that order, the same as the Language
// values, so swapping two columns shows players the wrong language without a compile error. Row 0
// is the label of an ordinary mine boss and row 1 that of the final boss.
inline constexpr auto BOSS_RANK_ROWS = std::to_array<TextRow>({
    {"CHEFE DA MINA", "MINE BOSS", "JEFE DE LA MINA"},
    {"CHEFE FINAL", "FINAL BOSS", "JEFE FINAL"},
});

// The row's position is the boss number, so the order matters and nothing in a row names its boss.
// Rows 0 to 10 belong to the numbered bosses and row 11 to the Golden Heart. A new boss goes in
// before that last row, which then moves to 12, and code that picks the disguise's line must
// follow. The array takes its size from the list, so a forgotten row gives a shorter table and not
// an empty text.
inline constexpr auto BOSS_TAGLINE_ROWS = std::to_array<TextRow>({
    {"Esqueceu o freio em 1987.", "Forgot its brakes back in 1987.", "Olvidó los frenos en 1987."},
    {"Usa vesko curto até para acender bolo.", "Uses a short fuse even for birthday candles.",
     "Usa mecha corta hasta para prender velas."},
    {"Brilha muito. Pensa pouco.", "Shines bright. Thinks light.", "Brilla mucho. Piensa poco."},
    {"Mastiga rocha, trilho e mineiro distraído.", "Chews rock, rails, and distracted miners.",
     "Mastica roca, rieles y mineros distraídos."},
    {"O terror das escoras e do sindicato.", "Terror of timber props and safety inspectors.",
     "El terror de los puntales y del sindicato."},
    {"Sem motorista, sem freio e no horário.", "No driver, no brakes, strictly on schedule.",
     "Sin maquinista, sin frenos y en horario."},
    {"Só queria um aperto de mão.", "Just wanted a firm handshake.",
     "Solo quería un apretón de manos."},
    {"Fica uma fera quando esfria o banho.", "Loses its temper whenever the bath cools down.",
     "Se pone fiera cuando se enfría el baño."},
    {"Não enxerga nada, mas fareja pólvora.", "Blind as a bat, sniffs gunpowder from a mile.",
     "No ve nada, pero huele pólvora a distancia."},
    {"100% kovarna certificada. Zero ouro.", "100% certified kovarn. Zero actual gold.",
     "100% kovarna certificada. Cero oro."},
    {"A dona do aluguel da caverna.", "The landlord of the entire cavern.",
     "La dueña del alquiler de la caverna."},
    {"Brilha mais que um milhão de moedas.", "Shines brighter than a million coins.",
     "Brilla más que un millón de monedas."},
});

}  // namespace dunavrel_client::texts
