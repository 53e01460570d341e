// The home screen's texts in three languages, one row per key of HomeText, in key order.
#pragma once

#include <array>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Holds the home screen's wording as key-and-texts pairs, checked at compile time and reduced to
// plain rows. Each row lists Portuguese, English and Spanish in that order.
inline constexpr auto HOME_TABLE = std::to_array<KeyedRow<HomeText>>({
    {HomeText::Campaign, {"Campanha", "Campaign", "Campaña"}},
    {HomeText::CampaignCardSubtitle,
     {"Local e online com amigos", "Local & online with friends", "Local y en línea con amigos"}},
    {HomeText::EnterArena, {"DISPUTAR ARENA", "ENTER ARENA", "ENTRAR EN ARENA"}},
    {HomeText::SignInToPlayAction,
     {"ENTRAR P/ JOGAR", "SIGN IN TO PLAY", "INICIA SESIÓN PARA JUGAR"}},
    {HomeText::ShortcutRoad, {"Trilha", "Road", "Senda"}},
    {HomeText::ShortcutRanks, {"Ranking", "Ranks", "Ranking"}},
    {HomeText::ShortcutRank, {"Ranking", "Rank", "Ranking"}},
    {HomeText::ShortcutMaps, {"Mapas", "Maps", "Mapas"}},
    {HomeText::RaceSapper, {"Zovuruz", "Sapper", "Minero"}},
    {HomeText::RaceGoblin, {"Goblin", "Goblin", "Goblin"}},
    {HomeText::RaceDwarf, {"Anão", "Dwarf", "Enano"}},
    {HomeText::RaceSkeleton, {"Esqueleto", "Skeleton", "Esqueleto"}},
    {HomeText::PlayCardAction, {"Jogar!", "Play!", "¡Jugar!"}},
});
// `HomeText` runs from 0 to 12, so the count is 13. A key added without its row, or a row out of
// place, stops the build here.
static_assert(rows_in_key_order(HOME_TABLE, HOME_TEXT_COUNT));
// Keys are gone from this array, so a row is found by its position alone.
inline constexpr auto HOME_ROWS = texts_of(HOME_TABLE);

}  // namespace dunavrel_client::texts
