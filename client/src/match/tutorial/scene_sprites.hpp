// The atlas pictures the demo scenes draw, by what they show in the scenes. Data only.
#pragma once

#include <cstdint>

#include "client/src/match/tutorial/inputs.hpp"

namespace dunavrel_client::tutorial::pictures {

// The arena and what stands on it.
inline constexpr uint64_t WALKER_SHADOW = assets::BLOB_SHADOWS[0];
inline constexpr uint64_t DYNAMITE_SHADOW = assets::BLOB_SHADOWS[1];
inline constexpr uint64_t SCORCH = assets::SCORCHES[0];
inline constexpr uint64_t PILLAR = assets::PILLARS[0];
inline constexpr uint64_t WALL_STRIP = assets::BORDER_WALLS[0];  // three tiles
inline constexpr uint64_t CRATE = assets::CRATES[0];
inline constexpr uint64_t BLOCK = assets::CRATES[1];
inline constexpr uint64_t BREAKING = assets::CRACKED_CRATES[0];  // a crate's or a rock's stages
inline constexpr uint64_t VEIN_ROCK = assets::VEIN_CRATES[0];    // two blink frames
inline constexpr uint64_t CART = assets::DEPOSITS[0];
inline constexpr uint64_t CART_FILLING = assets::DEPOSITS[1];  // three frames

// Dynamite, flames and what a blast leaves.
inline constexpr uint64_t LIT_DYNAMITE = assets::DYNAMITE_FRAMES[0];  // three fuse frames
inline constexpr uint64_t REMOTE_DYNAMITE = assets::DYNAMITE_FRAMES[3];
inline constexpr uint64_t FLAME_SETS = assets::FLAMES[0];  // four sets of seven pieces
inline constexpr uint64_t FLAME_SET_SIZE = 7;
inline constexpr uint64_t SMOKE = assets::PUFFS[0];  // four frames
inline constexpr uint64_t DUST = assets::DUST[0];    // three frames
inline constexpr uint64_t STAR = assets::STAR[0];
inline constexpr uint64_t GLINT = assets::GLINT[0];

// Pick-ups and what is shown over heads.
inline constexpr uint64_t FIRST_PICKUP = assets::ITEM_ICONS[1];
inline constexpr uint64_t DETONATOR = assets::ITEM_ICONS[6];
inline constexpr uint64_t ROLLER = assets::ITEM_ICONS[9];
inline constexpr uint64_t TEAM_PICKUPS[2] = {assets::ITEM_ICONS[0], assets::ITEM_ICONS[3]};
inline constexpr uint64_t NUGGET = assets::GOLD_PILES[2];
inline constexpr uint64_t NUGGET_OVER_HEAD = assets::BAGS[2];
inline constexpr uint64_t ROLLER_OVER_HEAD = assets::ROLLER_ICON[0];
inline constexpr uint64_t STAT_ICON_1 = assets::UI_FRAMES[6];
inline constexpr uint64_t STAT_ICON_2 = assets::UI_FRAMES[8];
inline constexpr uint64_t CROWN = assets::CROWN[0];
inline constexpr uint64_t LIVES = assets::CAMPAIGN_ITEM_ICONS[0];
inline constexpr uint64_t KEY = assets::CAMPAIGN_ITEM_ICONS[3];

// Marks on the floor.
inline constexpr uint64_t RESPAWN_MARK = assets::MARKER[0];  // two blink frames
inline constexpr uint64_t PAINT = assets::PAINT_SPLATS[0];   // three splats
inline constexpr uint64_t PAINT_SHINE = assets::PAINT_OVERLAYS[0];
inline constexpr uint64_t GAS = assets::DEEP_GAS[0];          // four frames
inline constexpr uint64_t GAS_FRONT = assets::GAS_FRONTS[0];  // four frames

// The touch controls, each idle then held.
inline constexpr uint64_t STICK_BASE = assets::TOUCH_CONTROLS[0];
inline constexpr uint64_t STICK_KNOB = assets::TOUCH_CONTROLS[1];
inline constexpr uint64_t DYNAMITE_BUTTON = assets::TOUCH_CONTROLS[2];
inline constexpr uint64_t DETONATE_BUTTON = assets::TOUCH_CONTROLS[4];

// The campaign's creatures, exits and marks.
inline constexpr uint64_t RAT_DOWN = assets::RAT_WALK[0];  // eight frames a facing
inline constexpr uint64_t RAT_UP = assets::RAT_WALK[8];
inline constexpr uint64_t RAT_SIDEWAYS = assets::RAT_WALK[16];
inline constexpr uint64_t DEFEAT_PUFF = assets::CAMPAIGN_DUST[0];  // three frames
inline constexpr uint64_t EXIT_CLOSED = assets::EXIT_HATCHES[0];
inline constexpr uint64_t EXIT_OPEN = assets::EXIT_HATCHES[1];  // three frames
inline constexpr uint64_t LIFT = assets::ELEVATOR[0];        // closed, opening (six), open (three)
inline constexpr uint64_t SWITCH = assets::SWITCH_CELLS[0];  // dark to lit
inline constexpr uint64_t TARGET = assets::TARGET_CELLS[0];  // two blink frames
inline constexpr uint64_t TARGET_BREAKING = assets::TARGET_CELLS[2];
inline constexpr uint64_t CAGED = assets::CAPTIVE_WAIT[0];
inline constexpr uint64_t CAGE_OPENING = assets::CAPTIVE_FREE[0];
inline constexpr uint64_t CALL_FOR_HELP = assets::CAPTIVE_BUBBLE[0];
inline constexpr uint64_t FREED_DOWN = assets::CAPTIVE_WALK[0];  // six frames a facing
inline constexpr uint64_t FREED_UP = assets::CAPTIVE_WALK[6];
inline constexpr uint64_t FREED_SIDEWAYS = assets::CAPTIVE_WALK[12];
inline constexpr uint64_t FREED_SINKING = assets::CAPTIVE_BLINK[0];
inline constexpr uint64_t WARNING_MARK = assets::WARNING_MARK[0];
inline constexpr uint64_t ROCK_SHADOW = assets::BOSS_WARNINGS[0];  // growing, three stages
inline constexpr uint64_t ROCK = assets::FALLING_ROCK[0];
inline constexpr uint64_t PIP_FULL = assets::BOSS_BLOCKS[0];
inline constexpr uint64_t PIP_EMPTY = assets::BOSS_BLOCKS[1];
// The driller's body (two frames) and its drill on top (three).
inline constexpr uint64_t BOSS_BODY = 2716;
inline constexpr uint64_t BOSS_TOP = 2719;

}  // namespace dunavrel_client::tutorial::pictures
