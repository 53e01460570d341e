// The online HUD's texts in three languages, one row per key in key order.
#pragma once

#include <array>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

inline constexpr auto ONLINE_HUD_TABLE = std::to_array<KeyedRow<OnlineHudText>>({
    {OnlineHudText::Ping, {"{} ms", "{} ms", "{} ms"}},
    {OnlineHudText::Reconnecting, {"Reconectando…", "Reconnecting…", "Reconectando…"}},
    {OnlineHudText::Dropped,
     {"{} caiu (um bot assumiu)", "{} dropped (a bot took over)",
      "{} se cayó (un bot lo controla)"}},
    {OnlineHudText::Back, {"{} voltou", "{} is back", "{} volvió"}},
    {OnlineHudText::Left, {"{} saiu da sala", "{} left the room", "{} salió de la sala"}},
});
static_assert(rows_in_key_order(ONLINE_HUD_TABLE, ONLINE_HUD_TEXT_COUNT));
inline constexpr auto ONLINE_HUD_ROWS = texts_of(ONLINE_HUD_TABLE);

}  // namespace dunavrel_client::texts
