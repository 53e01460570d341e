// The battle-royale death feed's sentences in three languages, one row per key in key order, and
// the forms spoken to the local player of the sentences about one player. A language without a
// form of its own names the player as the other form does.
#pragma once

#include <array>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

inline constexpr auto FEED_TABLE = std::to_array<KeyedRow<FeedText>>({
    {FeedText::BlewThemself, {"{} se explodiu", "{} blew themself up", "{} se voló"}},
    {FeedText::Crushed, {"{} foi esmagado", "{} was crushed", "{} fue aplastado"}},
    {FeedText::ChokedOnGas,
     {"{} sufocou no gás", "{} choked on the gas", "{} se asfixió en el gas"}},
    {FeedText::Quit, {"{} abandonou", "{} quit", "{} abandonó"}},
    {FeedText::DownedOwnDynamite,
     {"{} caiu com a própria dinamite", "{} went down from their own dynamite",
      "{} cayó con su propia dinamita"}},
    {FeedText::DownedInGas, {"{} caiu no gás", "{} went down in the gas", "{} cayó en el gas"}},
    {FeedText::BlewUp, {"{} explodiu {}", "{} blew up {}", "{} voló a {}"}},
    {FeedText::BlewUpYou, {"{} explodiu você", "{} blew up you", "{} te voló"}},
    {FeedText::Downed, {"{} derrubou {}", "{} downed {}", "{} derribó a {}"}},
    {FeedText::DownedYou, {"{} derrubou você", "{} downed you", "{} te derribó"}},
    {FeedText::Rescued, {"{} resgatou {}", "{} rescued {}", "{} rescató a {}"}},
    {FeedText::RescuedYou, {"{} resgatou você", "{} rescued you", "{} te rescató"}},
});
static_assert(rows_in_key_order(FEED_TABLE, FEED_TEXT_COUNT));
inline constexpr auto FEED_ROWS = texts_of(FEED_TABLE);

inline constexpr auto FEED_OWN_TABLE = std::to_array<KeyedRow<FeedText>>({
    {FeedText::BlewThemself, {"{} se explodiu", "You blew yourself up", "Te volaste"}},
    {FeedText::Crushed, {"{} foi esmagado", "You were crushed", "Fuiste aplastado"}},
    {FeedText::ChokedOnGas,
     {"{} sufocou no gás", "{} choked on the gas", "Te asfixiaste en el gas"}},
    {FeedText::Quit, {"{} abandonou", "{} quit", "Abandonaste"}},
    {FeedText::DownedOwnDynamite,
     {"{} caiu com a própria dinamite", "You went down from your own dynamite",
      "Caíste con tu propia dinamita"}},
    {FeedText::DownedInGas, {"{} caiu no gás", "You went down in the gas", "Caíste en el gas"}},
});
static_assert(rows_in_key_order(FEED_OWN_TABLE, FEED_OWN_FORM_COUNT));
inline constexpr auto FEED_OWN_ROWS = texts_of(FEED_OWN_TABLE);

}  // namespace dunavrel_client::texts
