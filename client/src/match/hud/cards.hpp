// What a player card shows: the portrait, the name, the score and the bag, the counters, the
// power-up of each icon place and the league badge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/state/game.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::hud {

// Who the portrait shows.
struct FaceLook {
    std::optional<uint32_t> skin;  // the worn skin's number 0-67, when the player wears one
    uint32_t race = 0;             // 0-3 otherwise
    uint8_t mood = 0;              // 0-5, the miner's face expression
    bool alive = true;
};
[[nodiscard]] uint64_t portrait_sprite(const FaceLook& look);

// The tints of a dead player's portrait and of the frame of a dead or missing player.
[[nodiscard]] dunavrel_engine::render::LinearColor face_tint(bool alive);
[[nodiscard]] dunavrel_engine::render::LinearColor frame_tint(bool alive);

// The name as the card writes it: a bot's with " · CPU" after it.
[[nodiscard]] std::string card_name(std::string_view name, bool human);

// The score text of the slot: the mode's counter, or the paint share in percent ("??" while
// hidden).
[[nodiscard]] std::string card_score(const dunavrel_core::GameState& game, std::size_t slot);
// The integer percentage of `count` painted cells out of `total` (taken as at least 1).
[[nodiscard]] uint32_t paint_percent(uint32_t count, uint32_t total);

// Gold in gold rush, white elsewhere.
[[nodiscard]] dunavrel_engine::render::LinearColor score_colour(
    const dunavrel_core::GameState& game);

// The gold in the slot's bag when the bag shows (gold rush, a living player, not empty).
[[nodiscard]] std::optional<uint8_t> shown_bag(const dunavrel_core::GameState& game,
                                               std::size_t slot);

// The counter byte of a counter slot: 0 dynamite capacity, 1 blast range, 2 speed.
[[nodiscard]] uint8_t power_counter(const dunavrel_core::PlayerState& p, uint8_t kind);

// The item an icon place 0-6 shows for the player; none when the player lacks it.
[[nodiscard]] std::optional<dunavrel_core::ItemKind> icon_item(const dunavrel_core::PlayerState& p,
                                                               std::size_t icon_slot);

// The league 0-6 of a rating: 300 points a league.
[[nodiscard]] uint32_t league_of(int32_t points);

}  // namespace dunavrel_client::hud
