// The results texts in three languages, one row per key of ResultsText, in key order.
#pragma once

#include <array>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Names the modes and words the headlines and units shown after a match, through a table checked
// and reduced to rows at compile time. The six mode names come first, in mode byte order, so byte
// 2 is Gold Rush.
inline constexpr auto RESULTS_TABLE = std::to_array<KeyedRow<ResultsText>>({
    {ResultsText::ModeClassic, {"Clássico", "Classic", "Clásico"}},
    {ResultsText::ModeDeathmatch, {"Mata-mata", "Deathmatch", "A muerte"}},
    {ResultsText::ModeGoldRush, {"Garimpo", "Gold Rush", "Fiebre del oro"}},
    {ResultsText::ModePaint, {"Pintura", "Paint", "Pintura"}},
    {ResultsText::ModeBattleRoyale, {"Battle Royale", "Battle Royale", "Battle Royale"}},
    {ResultsText::ModeCampaign, {"Campanha", "Campaign", "Campaña"}},
    {ResultsText::YouWin, {"Você venceu!", "You win!", "¡Ganaste!"}},
    {ResultsText::YourTeamWins, {"Seu time venceu!", "Your team wins!", "¡Tu equipo gana!"}},
    {ResultsText::Win, {"vitória", "win", "victoria"}},
    {ResultsText::Nugget, {"pepita", "nugget", "pepita"}},
    {ResultsText::Point, {"ponto", "point", "punto"}},
});
// A new mode name belongs right after ModeCampaign in both enum and table, or this fails.
static_assert(rows_in_key_order(RESULTS_TABLE, RESULTS_TEXT_COUNT));

// The units are singular, fit for a score of 1.
inline constexpr auto RESULTS_ROWS = texts_of(RESULTS_TABLE);

}  // namespace dunavrel_client::texts
