// The match HUD: the frame over the arena with the clock, the paint bar, the centre message and
// the map banner, one card per player slot around the arena, and the touch layout's power row;
// the builder that spawns them on entering a match and the eight systems that keep them in step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The arena picture's place on the canvas, which the overlays over the HUD follow too.
#include "client/src/base/texts/texts.hpp"
#include "client/src/match/hud/layout.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/map_records.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::hud {

// Markers of the HUD's nodes. A slot is the player slot 0-3 whose values the node shows.
struct HudFrame {};
struct ClockBadge {};
struct HudClock {};
struct PaintBar {};
struct PaintSegment {
    std::size_t slot = 0;
};
struct CenterMessage {};
struct MapBannerBox {};
struct MapBanner {};
struct Card {
    std::size_t slot = 0;
};
struct CardFrame {
    std::size_t slot = 0;
};
struct CardBadge {
    std::size_t slot = 0;
};
struct CardFace {
    std::size_t slot = 0;
};
struct CardName {
    std::size_t slot = 0;
};
struct CardScore {
    std::size_t slot = 0;
};
struct CardBag {
    std::size_t slot = 0;
};
// Each of the two power rows of a card.
struct CardPowers {};
// A stat counter: `kind` 0 dynamite capacity, 1 blast range, 2 speed.
struct PowerCount {
    std::size_t player = 0;
    uint8_t kind = 0;
    friend bool operator==(const PowerCount&, const PowerCount&) = default;
};
// One power-up place of a power row, `slot` 0-6.
struct PowerIcon {
    std::size_t player = 0;
    std::size_t slot = 0;
    friend bool operator==(const PowerIcon&, const PowerIcon&) = default;
};
// The power row beside the arena in the touch layout; its counters and places follow the
// player this device steers.
struct TouchPowers {};

// On entering `AppState::InMatch`: spawns the HUD tree for the match's mode (the setup's while
// no match exists yet); battle royale has no clock, cards or touch row.
void build_hud(dunavrel_engine::SystemCtx& ctx);

// The Update group, in no order among themselves, while a match runs.
void layout_hud_cards(dunavrel_engine::SystemCtx& ctx);
void update_touch_powers(dunavrel_engine::SystemCtx& ctx);
void update_player_cards(dunavrel_engine::SystemCtx& ctx);
void update_card_badges(dunavrel_engine::SystemCtx& ctx);
void update_hud_clock(dunavrel_engine::SystemCtx& ctx);
void update_center_message(dunavrel_engine::SystemCtx& ctx);
void update_map_banner(dunavrel_engine::SystemCtx& ctx);
void update_paint_bar(dunavrel_engine::SystemCtx& ctx);

// Seams: facts other modules write, neutral while absent.
// The title of the campaign level played, in the player's language (the campaign).
struct CampaignLevelTitle {
    std::optional<std::string> title;
};

// A player's name as the HUD shows it (the cards, the battle-royale panels and the map): the
// seat's name in an online match, else the slot's default name.
[[nodiscard]] std::string display_name(const dunavrel_engine::World& world,
                                       const dunavrel_core::GameState& game, texts::Language lang,
                                       std::size_t slot);

// Registers `build_hud` and the group and declares the seams; no resources, messages or
// observers of its own.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::hud
