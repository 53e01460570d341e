// What the online screens read of other modules, in one place: the atlas pictures by name, the
// texts and the league rule, the menu's rows, hints and row commands, the link's queue and found
// match, the league emblem of the leaderboard, the kit's twinkles, the pulse of the focused
// pictures and the drag scroll's marker.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/account/account.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/online/board_screen/board_screen.hpp"
#include "client/src/online/online_screen/online_screen.hpp"
#include "client/src/online/season_pass/season_pass.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::online_screen::inputs {

namespace ui = dunavrel_engine::ui;

// ---- The account's ratings and the pass's levels.

using account::find_mode_rating;
using season_pass::TOP_PASS_LEVEL;
using season_pass::XP_PER_LEVEL;

// ---- Pictures of the atlas.

inline constexpr uint64_t SWITCH_FRAME = assets::UI_FRAMES[2];            // 138
inline constexpr uint64_t SWITCH_FRAME_FOCUS = assets::UI_FRAMES[3];      // 139
inline constexpr uint64_t TICK = assets::UI_ICONS[26];                    // 175, the check
inline constexpr uint64_t QUEUE_CARD = assets::UI_FRAMES[1];              // 137
inline constexpr uint64_t FIND_FRAME = assets::UI_FRAMES_2[0];            // 2465
inline constexpr uint64_t FIND_FRAME_FOCUS = assets::UI_FRAMES_2[1];      // 2466
inline constexpr uint64_t FIND_FRAME_OFF = assets::UI_FRAMES_2[2];        // 2467
inline constexpr uint64_t CARD_FRAME = assets::UI_FRAMES_2[3];            // 2468
inline constexpr uint64_t CARD_FRAME_FOCUS = assets::UI_FRAMES_2[4];      // 2469
inline constexpr uint64_t CHECK_BOX = assets::UI_FRAMES_2[5];             // 2470
inline constexpr uint64_t SWITCH_OFF = assets::FLASH_ICONS[0];            // 2471
inline constexpr uint64_t SWITCH_ON = assets::FLASH_ICONS[1];             // 2472
inline constexpr uint64_t OVERALL_MEDAL = assets::CROWN[0];               // 2474
inline constexpr uint64_t MODE_ICONS = assets::MODE_ICONS[0];             // 2483 + mode
inline constexpr uint64_t CAMPAIGN_ICON = assets::CAMPAIGN_MODE_ICON[0];  // 2731
inline constexpr uint64_t LEAGUE_BADGES = assets::LEAGUES[0];             // 2395 + league
inline constexpr uint64_t LEAGUE_GATE = assets::LEAGUE_GATE[0];           // 2403
inline constexpr uint64_t PASS_ICON = assets::STAR[0];                    // 124
inline constexpr uint64_t LEAGUE_SHIELD = assets::LEAGUE_SHIELD[0];       // 2404

using assets::atlas_icon_node;
using assets::atlas_image;
using Pulse = menu_ui::Pulse;
using DragScroll = touch::DragScroll;

// The leaderboard's league emblem: the crest with its division pips.
inline void spawn_league_emblem(ui_kit::ChildCommands& parent, const assets::GameAssets* game,
                                uint8_t league, uint8_t division, bool dim, float scale) {
    board_screen::spawn_league_emblem(parent, game, league, division, dim, scale);
}

// ---- Texts.

using texts::OnlineText;
inline std::string_view online_text(Lang lang, OnlineText key) {
    return texts::online_text(lang, key);
}
inline std::string_view results_mode_name(Lang lang, uint8_t mode) {
    return texts::results_text(
        lang, static_cast<texts::ResultsText>(std::to_underlying(texts::ResultsText::ModeClassic) +
                                              std::min<uint8_t>(mode, 5)));
}
using texts::league_name;
using texts::league_rank;

// ---- The menu's rows and commands; each applies the commands it queued.

inline std::optional<std::string> row_hint(const menu::MenuRow& row, Lang lang) {
    const std::string_view hint = menu::menu_row_hint(row, lang);
    if (hint.empty()) return std::nullopt;
    return std::string(hint);
}
inline menu::MenuRow entry_row(uint8_t kind, uint64_t value) {
    return menu::row_of(menu::MenuRowKind::OnlineOption, 0, kind, value);
}
inline bool is_entry_row(const menu::MenuRow& row) {
    return row.kind == menu::MenuRowKind::OnlineOption;
}

// ---- The link: the queue's last status and the found match.

inline std::optional<dunavrel_protocol::QueueStatus> queue_status(const net::Net* link) {
    if (link == nullptr) return std::nullopt;
    return net::queue(*link);
}
inline std::optional<Found> found_match(const net::Net* link) {
    if (link == nullptr || link->matched_mode == 255) return std::nullopt;
    return Found{link->matched_mode, link->matched_at};
}

}  // namespace dunavrel_client::online_screen::inputs
