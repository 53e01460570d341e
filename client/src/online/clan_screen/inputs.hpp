// What the clan screen reads of other modules: the atlas pictures by name, the clan texts, the
// clan rows' kinds and tables, the catalogue's skins, the menu's row commands and the drag
// scroll's marker.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/online/clan_menu/clan_menu.hpp"
#include "client/src/online/clan_screen/clan_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/text/case_mapping.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::clan_screen::inputs {

using clan_menu::ClanRow;

// ---- Pictures of the atlas.

inline constexpr uint64_t CARD_FRAME = assets::HOME_CARD_FRAMES[0];   // 10607
inline constexpr uint64_t CRATE_FRAME = assets::HOME_CARD_FRAMES[1];  // 10608
inline constexpr uint64_t LEAVE_FRAME = assets::UI_FRAMES_3[13];      // 10616
inline constexpr uint64_t LIST_FRAME = assets::UI_FRAMES[0];          // 136
inline constexpr uint64_t BUTTON_FRAME = assets::UI_FRAMES[2];        // 138
inline constexpr uint64_t BUTTON_FRAME_FOCUS = assets::UI_FRAMES[3];  // 139
inline constexpr uint64_t TIER_CRATE = assets::MINE_CRATES[3];        // 10474
inline constexpr uint64_t TIER_GOLD_CRATE = assets::MINE_CRATES[0];   // 10471
inline constexpr uint64_t SKIN_FACES = assets::SKIN_PORTRAITS[0];     // 9587
inline constexpr uint32_t LAST_SKIN_FACE = 67;
inline constexpr uint64_t STAR = assets::STAR[0];  // 124

inline uint64_t race_face(uint8_t race) {
    return assets::RACE_EXTRAS[race % assets::MINER_RACES][0];  // 9958 + 161 x race
}
// The catalogue slot of a skin key; none for a key the catalogue lacks or that names no skin.
using looks::slot_of_kind;
inline constexpr uint8_t SKIN_KIND = dunavrel_protocol::SKIN;

using assets::atlas_icon_node;
using assets::atlas_image;

// ---- Texts and the clan's tables.

using texts::ClanText;
inline std::string clan_text(texts::Language lang, ClanText key) {
    return std::string(texts::clan_text(lang, key));
}
inline std::string filled(std::string_view pattern, std::string_view value) {
    return texts::fill_text(pattern, value);
}
inline std::string ellipsize(std::string_view text, unsigned max_chars) {
    return ui_kit::ellipsize(text, max_chars, false);
}
inline const api::ClanView* clan_view(const online_ui::OnlineUi& online) {
    return clan_menu::clan_view(online);
}
inline uint32_t crate_count(const online_ui::OnlineUi& online) {
    return menu::crate_count(online);
}
inline constexpr auto& CLAN_TIERS = clan_menu::CLAN_TIERS;
inline constexpr uint32_t CLAN_MAX_MEMBERS = clan_menu::CLAN_MAX_MEMBERS;
inline constexpr uint32_t CLAN_WEEKLY_GOAL = clan_menu::CLAN_WEEKLY_GOAL;
inline constexpr unsigned SHOWN_NAME_CHARS = clan_menu::SHOWN_NAME_CHARS;

// The clan row's kind, or none for a row of another kind.
inline std::optional<ClanRow> clan_row(const menu::MenuRow& row) {
    if (row.kind != menu::MenuRowKind::ClanOption || row.value >= clan_menu::CLAN_ROW_COUNT)
        return std::nullopt;
    return static_cast<ClanRow>(row.value);
}
inline bool crate_row(const menu::MenuRow& row) {
    return row.kind == menu::MenuRowKind::Crates;
}

using DragScroll = touch::DragScroll;

// The text in capitals, as the clan's name and the accept button show it.
inline std::string capitals(std::string_view text) {
    return dunavrel_engine::text::to_upper(text);
}

}  // namespace dunavrel_client::clan_screen::inputs
