// The campaign HUD over a campaign level: lives and the level's sample at the top left, the
// objective or the Boss Rush's progress at the top right, the boss's name and health blocks
// along the bottom of the arena and, in boss fights, a small boss card near the top that shows
// during the intro and at each new stage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/src/state/game.hpp"
#include "core/src/state/kinds.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::campaign {
struct Campaign;
}

namespace dunavrel_client::campaign_hud {

using dunavrel_engine::render::LinearColor;

// A resource: whether the widgets stand, and the level and boss they were built for. A Boss
// Rush goes on to its next boss without leaving the match state, so a build for another level
// or boss replaces the widgets.
struct Built {
    bool built = false;
    std::optional<uint16_t> level;  // the catalogue index of the level built for
    std::optional<uint8_t> boss;    // the boss index of the match at the build
    friend bool operator==(const Built&, const Built&) = default;
};

// Markers of the widget tree.
struct LeftBox {};
struct RightBox {};
struct BottomBox {};
struct BossCardBox {};
struct LivesText {};
struct SampleIcon {};
struct ObjectiveIcon {};
struct ObjectiveText {};
struct BossName {};
// One boss health block, 0 to 19.
struct BossBlock {
    std::size_t index = 0;
};
struct BossCardPanel {};
struct BossPortrait {};
struct BossCardName {};

inline constexpr std::size_t BOSS_BLOCKS = 20;

// ---- what the widgets show, as functions of the match ----------------------------------------

// The Boss Rush as the HUD shows it: its levels, how many are finished, the ticks banked.
struct RushProgress {
    std::size_t levels = 0;
    std::size_t finished = 0;
    uint64_t ticks = 0;
};
[[nodiscard]] std::optional<RushProgress> rush_progress(const campaign::Campaign* campaign);

// The objective text of the top-right box (language 0 Portuguese, 1 English, 2 Spanish); the
// rush's progress and time while a rush runs.
[[nodiscard]] std::string objective_text(const dunavrel_core::GameState& game, uint8_t lang,
                                         bool touch, const std::optional<RushProgress>& rush);
// The objective icon: its sprite, and whether it shows (only with touch controls, standing in
// for the label words).
struct ObjectiveIconLook {
    uint64_t sprite = 0;
    bool shown = false;
    friend bool operator==(const ObjectiveIconLook&, const ObjectiveIconLook&) = default;
};
[[nodiscard]] ObjectiveIconLook objective_icon(const dunavrel_core::GameState& game, bool touch,
                                               const std::optional<RushProgress>& rush);

// One health block of the bottom bar.
struct BlockLook {
    bool shown = false;
    bool full = false;
    LinearColor colour = LinearColor::white();
    float margin_left = 0.0f;
    friend bool operator==(const BlockLook&, const BlockLook&) = default;
};
[[nodiscard]] BlockLook boss_block(uint8_t boss_index, uint8_t max_health, uint8_t health,
                                   std::size_t index);

// The boss's name in the HUD: the level's own, but the final boss as the Golden Heart until the
// gold ending is earned (and without the campaign); empty on a level without a boss part.
[[nodiscard]] std::string hud_boss_name(const dunavrel_core::GameState& game, uint8_t lang,
                                        const campaign::Campaign* campaign);

// The small boss card: its opacity, its vertical offset (virtual pixels, negative up) and the
// portrait shown, 0 the first, 1 the stage announcement's.
struct CardLook {
    float alpha = 0.0f;
    float offset = 0.0f;
    uint8_t frame = 0;
    friend bool operator==(const CardLook&, const CardLook&) = default;
};
[[nodiscard]] CardLook hud_card_look(const dunavrel_core::BossState& boss);

// The four root boxes placed around the arena band, in virtual pixels.
struct LayoutInputs {
    float width = 480.0f;  // the virtual screen
    float height = 270.0f;
    uint32_t cols = dunavrel_core::ARENA_WIDTH;  // the visible cells
    uint32_t rows = dunavrel_core::ARENA_HEIGHT;
    bool touch = false;
    bool exact_fit = false;  // the view's flag that keeps only 8 pixels above in portrait touch
    bool large = false;
};
struct HudLayout {
    float left_x = 0.0f, left_y = 0.0f;    // the left box's left and top
    float right_x = 0.0f, right_y = 0.0f;  // the right box's right inset and top
    float band_x = 0.0f, band_w = 0.0f;    // the bottom and card boxes' left and width
    float bottom_y = 0.0f, card_y = 0.0f;  // their tops
    float objective_size = 8.0f;
    friend bool operator==(const HudLayout&, const HudLayout&) = default;
};
[[nodiscard]] HudLayout campaign_hud_layout(const LayoutInputs& in);

// ---- systems ---------------------------------------------------------------------------------

// Update: spawns the widget tree once per visit and level; rebuilds it for another level or boss.
void build_campaign_hud(dunavrel_engine::SystemCtx& ctx);
// Update: places the four boxes around the arena and sizes the objective text.
void layout_campaign_hud(dunavrel_engine::SystemCtx& ctx);
// Update: lives, objective, icons and the boss health blocks.
void update_campaign_hud_texts(dunavrel_engine::SystemCtx& ctx);
// Update: the small boss card's fade, slide and portrait.
void update_hud_boss_card(dunavrel_engine::SystemCtx& ctx);
// On leaving the match state.
void reset_campaign_hud(dunavrel_engine::SystemCtx& ctx);

// Inserts `Built` and registers the chain of four in the match state while a match exists,
// and the reset on leaving it.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::campaign_hud
