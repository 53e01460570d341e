// What the leaderboard reads of other modules, in one place: the atlas pictures by name, the
// texts, the league of a point total, the menu's rows and row commands, the online menu's board
// step, the drag scroll's marker, the pulse of the focused pictures and the sounds.
#pragma once

#include <cstdint>
#include <string_view>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/online/board_screen/board_screen.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::board_screen::inputs {

// ---- Pictures of the atlas.

inline constexpr uint64_t ROW_FRAME = assets::UI_FRAMES[2];            // 138
inline constexpr uint64_t ROW_FRAME_FOCUS = assets::UI_FRAMES[3];      // 139
inline constexpr uint64_t ME_FRAME = assets::UI_FRAMES[4];             // 140
inline constexpr uint64_t PEDESTAL = assets::UI_FRAMES_2[3];           // 2468
inline constexpr uint64_t PEDESTAL_LIT = assets::UI_FRAMES_2[4];       // 2469
inline constexpr uint64_t PODIUM_BACKDROP = assets::UI_FRAMES_3[0];    // 10603
inline constexpr uint64_t OVERALL_MEDAL = assets::CROWN[0];            // 2474
inline constexpr uint64_t DIVISION_PIP = assets::DIVISION_PIP[0];      // 2402
inline constexpr uint64_t MODE_ICONS = assets::MODE_ICONS[0];          // 2483 + mode
inline constexpr uint64_t LEAGUE_EMBLEMS = assets::LEAGUE_EMBLEMS[0];  // 2388 + league
inline constexpr uint64_t ROW_BADGES = assets::LEAGUES[0];             // 2395 + tier

using assets::atlas_icon_node;
using assets::atlas_image;
using Pulse = menu_ui::Pulse;
using DragScroll = touch::DragScroll;

// ---- Texts.

using texts::OnlineText;
inline std::string_view online_text(Lang lang, OnlineText key) {
    return texts::online_text(lang, key);
}
// A mode's name (0 classic … 4 battle royale).
inline std::string_view mode_name(Lang lang, uint8_t mode) {
    return texts::results_text(
        lang, static_cast<texts::ResultsText>(std::to_underlying(texts::ResultsText::ModeClassic) +
                                              mode));
}

// The name the link presents, empty before it has one.
inline const std::string& link_name(const net::Net& net) {
    return net.rules.config.name;
}

// ---- The menu's rows and commands; each applies the commands it queued.

inline menu::MenuRow entry_row(uint8_t kind, uint64_t payload) {
    return menu::row_of(menu::MenuRowKind::OnlineOption, 0, kind, payload);
}
inline void press_row_arrow(dunavrel_engine::World& world, const menu::MenuRow& row, uint64_t index,
                            int8_t step) {
    menu::press_row_arrow(world, row, index, step);
    world.flush();
}
template <class F>
void queue(dunavrel_engine::Commands commands, F command) {
    menu::queue_menu_command(commands, std::move(command));
}

// The menu's focus and the online menu's board step.
inline void set_menu_focus(dunavrel_engine::World& world, uint64_t focus) {
    if (auto state = world.get_resource_mut<menu::MenuState>()) state->focus = focus;
}
inline const online_ui::BoardUi* board_of(const dunavrel_engine::World& world) {
    const auto* online = world.get_resource<online_ui::OnlineUi>();
    return online != nullptr ? &online->board : nullptr;
}
inline void cycle_leaderboard(dunavrel_engine::World& world, int8_t step) {
    online_menu::cycle_leaderboard(world, step);
}
inline void play_tab_sound(dunavrel_engine::World& world) {
    world.send(audio::PlaySfx{audio::Sfx::MenuMove});
}

}  // namespace dunavrel_client::board_screen::inputs
