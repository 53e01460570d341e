// What the HUD reads of other modules, in one place: the running match and the setup, the view
// and the rig's canvas, the input mode, the settings' language, the touch layout's large-text
// flag, the miners' moods, the assets and fonts, the real-time clock, the sprite names; and the
// looks worn, and the seams of `hud.hpp` for the modules above (online ranks and names,
// custom map metadata, the campaign's level titles).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::hud::inputs {

using texts::Language;

inline const session::Match* match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

// The mode of the match being entered: the match's own, else the local setup's.
inline dunavrel_core::Mode entered_mode(const dunavrel_engine::World& world) {
    if (const session::Match* m = match(world)) return m->game.mode;
    const auto* setup = world.get_resource<session::MatchSetup>();
    return setup != nullptr ? setup->mode : dunavrel_core::Mode::Classic;
}

// The visible arena in cells and whether the canvas fits exactly those cells (battle royale).
struct ViewCells {
    uint32_t cols = dunavrel_core::ARENA_WIDTH;
    uint32_t rows = dunavrel_core::ARENA_HEIGHT;
    bool royale = false;
};
inline ViewCells view(const dunavrel_engine::World& world) {
    const auto* v = world.get_resource<camera::View>();
    if (v == nullptr) return {};
    return {v->cols, v->rows, v->fit_exact};
}

// The rig's canvas in UI units: the logical canvas the HUD is laid out on.
inline std::array<uint32_t, 2> canvas(const dunavrel_engine::World& world) {
    const auto* targets = world.get_resource<camera::RenderTargets>();
    return targets != nullptr ? targets->canvas : std::array<uint32_t, 2>{480, 270};
}

// On-screen touch controls are in use.
inline bool touch_mode(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr && *mode == input::InputMode::Touch;
}

inline Language language(const dunavrel_engine::World& world) {
    return settings::language(world);
}

// The UI-wide large-text flag of the touch layout.
inline bool large_text(const dunavrel_engine::World& world) {
    return ui_kit::kit_of(world).touch;
}

// The face expression of a player's miner (0 to 5); 0 past the mood table.
inline uint8_t mood(const dunavrel_engine::World& world, std::size_t slot) {
    const auto* moods = world.get_resource<render::PlayerMoods>();
    if (moods == nullptr || slot >= moods->mood.size()) return 0;
    return moods->mood[slot];
}

// The game assets; none in windowless runs that leave them out.
inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

// The display font (Russo One) for the clock and the centre message; the default font before
// the assets exist.
inline dunavrel_engine::text::FontHandle display_font(const dunavrel_engine::World& world) {
    return assets::display_font(game_assets(world));
}

inline float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

// Sprite names.
inline constexpr uint64_t CARD_FRAME = assets::UI_FRAMES[0];    // 136
inline constexpr uint64_t FACE_FRAME = assets::UI_FRAMES[4];    // 140
inline constexpr uint64_t CLOCK_FRAME = assets::UI_FRAMES[5];   // 141
inline constexpr uint64_t STAT_ICONS = assets::UI_FRAMES[6];    // 142, 143, 144
inline constexpr uint64_t EMPTY_POWER = assets::ITEM_ICONS[4];  // 45, the kick
inline constexpr uint64_t LEAGUE_BADGES = assets::LEAGUES[0];   // 2395 to 2401

// The icon of an item kind: kinds 0-9 on the first item run, 10-14 on the mine items'.
inline uint64_t item_icon(dunavrel_core::ItemKind kind) {
    const auto k = static_cast<uint32_t>(kind);
    return k < 10 ? assets::ITEM_ICONS[k] : assets::MINE_ITEM_ICONS[k - 10];
}

// The look of a slot's miner, as every view draws it.
inline looks::DrawnLook drawn_look(const dunavrel_engine::World& world, std::size_t slot) {
    return looks::drawn_look(world, slot);
}
// The card's head of race `race` or skin sheet `skin` with face `mood`.
inline uint64_t portrait(uint32_t race, std::optional<uint32_t> skin, uint8_t mood) {
    return looks::portrait(race, skin, mood);
}

// The per-seat account names of an online match, viewed in place in the match's record; none:
// the shared default names.
inline std::optional<std::span<const std::optional<std::string>>> seat_names(
    const dunavrel_engine::World& world) {
    const auto* match = world.get_resource<session::Match>();
    return match != nullptr ? session::seat_names_of(*match) : std::nullopt;
}
// The rating points of seat `slot` of an online match; empty for a seat without a rank record.
inline std::optional<int32_t> seat_rating(const session::OnlineSeat& seat, std::size_t slot) {
    if (slot >= seat.ranks.size() || !seat.ranks[slot]) return std::nullopt;
    return seat.ranks[slot]->points;
}

// The seams of `hud.hpp`.
inline std::optional<std::string> custom_map_name(const dunavrel_engine::World& world,
                                                  const dunavrel_core::MapId& id) {
    const auto* meta = world.get_resource<custom_meta::CustomMeta>();
    if (meta == nullptr) return std::nullopt;
    const auto name = custom_meta::custom_map_name(*meta, id);
    if (!name || name->empty()) return std::nullopt;
    return std::string(*name);
}
inline std::optional<std::string> campaign_level_title(const dunavrel_engine::World& world) {
    return common::seam_value<CampaignLevelTitle>(world).title;
}

inline std::string_view community_map_word(Language lang) {
    return texts::community_map_name(lang);
}

inline std::string_view arena_name(Language lang, dunavrel_core::ArenaIndex arena) {
    dunavrel_core::MapChoice choice;
    choice.tag = dunavrel_core::MapChoiceTag::Fixed;
    choice.builtin = arena;
    return texts::map_display_name(lang, choice);
}

}  // namespace dunavrel_client::hud::inputs
