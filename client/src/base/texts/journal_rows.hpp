// The Mine Journal's story titles by story id, the crew races' names and the journal's own
// lower-case choice word, in three languages. Data only.
#pragma once

#include <array>
#include <string_view>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

struct StoryTitleRow {
    std::string_view id;
    TextRow text;
};

// The gold ending has two titles: this row while the run has not seen through the Golden Heart,
// and GOLD_ENDING_EARNED_TITLE once it has.
inline constexpr auto STORY_TITLE_ROWS = std::to_array<StoryTitleRow>({
    {"prologo",
     {"Prólogo · Queda no Poço", "Prologue · Down the Shaft", "Prólogo · Caída al Pozo"}},
    {"boca-fim",
     {"Boca da Mina · A Trégua", "Mine Mouth · The Truce", "Boca de la Mina · La Tregua"}},
    {"paiol", {"2A · O Paiol", "2A · Powder Magazine", "2A · El Polvorín"}},
    {"cristal", {"2B · Gruta de Cristal", "2B · Crystal Grotto", "2B · Gruta de Cristal"}},
    {"recruta-anao",
     {"Prof. 2 · O Velho Engenheiro", "Depth 2 · The Old Engineer",
      "Prof. 2 · El Viejo Ingeniero"}},
    {"britagem", {"3A · A Britagem", "3A · Crushing Plant", "3A · La Trituradora"}},
    {"escorada", {"3B · Mina Escorada", "3B · Shored Mine", "3B · Mina Apuntalada"}},
    {"recruta-esqueleto",
     {"Prof. 3 · Turno de 30 Anos", "Depth 3 · 30-Year Shift", "Prof. 3 · Turno de 30 Años"}},
    {"ramal", {"4A · O Ramal", "4A · Rail Spur", "4A · El Ramal"}},
    {"gaiolas", {"4B · Poço das Gaiolas", "4B · Cage Shaft", "4B · Pozo de las Jaulas"}},
    {"termal", {"5A · Fonte Termal", "5A · Hot Spring", "5A · Fuente Termal"}},
    {"alagada", {"5B · Gruta Alagada", "5B · Flooded Grotto", "5B · Gruta Anegada"}},
    {"coracao", {"6 · Coração da Mina", "6 · Heart of the Mine", "6 · Corazón de la Mina"}},
    {"final-ouro", {"Final · Coração Dourado", "Ending · Golden Heart", "Final · Corazón Dorado"}},
    {"final-verdadeiro",
     {"Final Verdadeiro · Amanhecer", "True Ending · Daybreak", "Final Verdadero · Amanecer"}},
});
inline constexpr std::string_view GOLD_ENDING_ID = "final-ouro";
inline constexpr TextRow GOLD_ENDING_EARNED_TITLE = {"Final · Ouro de Tolo", "Ending · Fool's Gold",
                                                     "Final · Oro de Tontos"};
inline constexpr TextRow UNKNOWN_STORY_TITLE = {"???", "???", "???"};

// Races 0-3: the miner, the goblin, the dwarf, the skeleton.
inline constexpr auto CREW_RACE_ROWS = std::to_array<TextRow>({
    {"Zovuruz", "Sapper", "Minero"},
    {"Goblin", "Goblin", "Goblin"},
    {"Anão", "Dwarf", "Enano"},
    {"Esqueleto", "Skeleton", "Esqueleto"},
});

inline constexpr TextRow JOURNAL_CHOOSE = {"escolher", "select", "elegir"};

}  // namespace dunavrel_client::texts
