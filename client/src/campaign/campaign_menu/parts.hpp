// The pieces the campaign menu's pages share: the page styles, the top bar, the key-hint row,
// the phone-pad button, backgrounds, pictures, texts and pressable nodes that queue an action.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/campaign/campaign_menu/inputs.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::campaign_menu {

using ChildCommands = dunavrel_engine::ChildCommands;
using LinearColor = dunavrel_engine::render::LinearColor;

// The pages' colours.
LinearColor gold();
LinearColor muted();

// A one-line (or "\n"-broken) text in the pages' style: default font, the standard shadow.
dunavrel_engine::EntityCommands spawn_label(ChildCommands& parent, const ScreenContext& ctx,
                                            std::string text, const LinearColor& colour, float size,
                                            bool centred = false);
// A background filling its parent: the sprite nine-sliced at `border`, tinted.
void spawn_background(ChildCommands& parent, const ScreenContext& ctx, uint64_t sprite,
                      float border, const LinearColor& tint);
// A picture `width` x `height`, ignoring the pointer.
dunavrel_engine::EntityCommands spawn_picture(ChildCommands& parent, const ScreenContext& ctx,
                                              uint64_t sprite, float width, float height,
                                              const LinearColor& tint);
// A button node that queues `action` when pressed.
using Action = std::function<void(dunavrel_engine::World&)>;
dunavrel_engine::EntityCommands spawn_button(ChildCommands& parent, dunavrel_engine::ui::Node node,
                                             Action action);

// One key hint: a named key, or arrow caps turned by their angles; then its label.
struct KeyHintEntry {
    std::string key;
    std::vector<float> arrows;
    std::string label;
};
KeyHintEntry key_hint(std::string_view key, std::string_view label);
KeyHintEntry arrow_hint(float a, float b, std::string_view label);

void spawn_campaign_top_bar(ChildCommands& parent, const ScreenContext& ctx, std::string_view title,
                            Action back_action);
// Nothing under the touch layout. A `backed` row stands on an opaque strip of the top bar's
// colour, for the pages over the mine map, whose labels would otherwise show through the hints.
void spawn_key_hints(ChildCommands& parent, const ScreenContext& ctx,
                     const std::vector<KeyHintEntry>& hints, bool backed = false);
void spawn_phone_pad_button(ChildCommands& parent, const ScreenContext& ctx, uint32_t count);

// The pages.
void build_saved_games_page(ChildCommands& root, const ScreenContext& ctx);
void build_new_game_page(ChildCommands& root, const ScreenContext& ctx);
void build_credit_choice_page(ChildCommands& root, const ScreenContext& ctx);
// The credit page's column: the layout width less 12, at most 300.
[[nodiscard]] float credit_column_width(float layout_width);

// The sprites the pages show.
namespace sprites {
inline constexpr uint64_t BUTTON = assets::UI_FRAMES[2];                     // 138
inline constexpr uint64_t BUTTON_LIT = assets::UI_FRAMES[3];                 // 139
inline constexpr uint64_t START = assets::UI_FRAMES_2[0];                    // 2465
inline constexpr uint64_t START_LIT = assets::UI_FRAMES_2[1];                // 2466
inline constexpr uint64_t CARD = assets::UI_FRAMES_2[3];                     // 2468
inline constexpr uint64_t CARD_LIT = assets::UI_FRAMES_2[4];                 // 2469
inline constexpr uint64_t SWITCH_OFF = assets::FLASH_ICONS[0];               // 2471
inline constexpr uint64_t SWITCH_ON = assets::FLASH_ICONS[1];                // 2472
inline constexpr uint64_t PHONE = assets::PHONE_PAD_ICON[0];                 // 2479
inline constexpr uint64_t LIVES = assets::CAMPAIGN_ITEM_ICONS[0];            // 2660
inline constexpr uint64_t ARROW = assets::ARROW[0];                          // 147
inline constexpr uint64_t START_ICON = assets::CAMPAIGN_UI_ICONS[8];         // 2730
inline constexpr uint64_t SAMPLE = assets::CAMPAIGN_UI_ICONS[16];            // 2738
inline constexpr uint64_t SLOT_PICTURE = assets::CAMPAIGN_SLOT_PICTURES[0];  // 4959
}  // namespace sprites

}  // namespace dunavrel_client::campaign_menu
