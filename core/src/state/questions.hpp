// The questions every rule asks of a player or a match. They are defined inline beside the
// records they read (game_types.hpp, game.hpp), so that the per-cell scans stay cheap.
#pragma once

namespace dunavrel_core {

struct GameState;
struct PlayerState;

// Whether blasts, trolleys, landings, stuns and curses reach the player's body: on the floor,
// or in a cage lift that has not left yet. Shields and death are the callers' to test.
[[nodiscard]] inline bool hittable(const PlayerState& p);

// Alive, unshielded and hittable: what a flame, a trolley, a landing, a stun or a passed curse
// takes effect on.
[[nodiscard]] inline bool vulnerable(const PlayerState& p);

// Whether the match plays a campaign level (its mode state is a level's).
[[nodiscard]] inline bool on_campaign_level(const GameState& game);

}  // namespace dunavrel_core
