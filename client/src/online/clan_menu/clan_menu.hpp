// The clan rows of the menu: their kinds, their words in three languages and what performing one
// does (create, search, join or ask, cancel, accept, refuse, remove, leave, open or close). The
// clan state lives in `online_ui::OnlineUi`; every request goes through the online menu's one
// clan request at a time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "client/src/base/texts/texts.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::clan_menu {

// A clan row's kind, the menu row's first value (its second is the row's index).
using ClanRow = menu::ClanRow;
using menu::CLAN_ROW_COUNT;
using menu::row_has_index;

// The capacity shown after a member count, and the clan's weekly goal in ranked wins.
inline constexpr uint32_t CLAN_MAX_MEMBERS = 30;
inline constexpr uint32_t CLAN_WEEKLY_GOAL = 180;

// A weekly goal tier: the wins it needs, the coins it gives, and whether it also gives the clan
// frame.
struct ClanTier {
    uint32_t wins = 0;
    uint32_t coins = 0;
    bool frame = false;
};
inline constexpr std::array<ClanTier, 3> CLAN_TIERS = {
    {{30, 200, false}, {90, 300, false}, {180, 400, true}}};

// The longest clan or player name a row shows; a longer one is cut with "…".
inline constexpr unsigned SHOWN_NAME_CHARS = 24;

// The clan's own view, when the player is in a clan; none otherwise.
[[nodiscard]] const api::ClanView* clan_view(const online_ui::OnlineUi& online);
// Whether the signed-in account owns the clan shown.
[[nodiscard]] bool owns_clan(const online_ui::OnlineUi& online);
// Whether the row waits for its second press.
[[nodiscard]] bool row_armed(const online_ui::OnlineUi& online, ClanRow row, uint64_t index);

// The label and value of a clan row in the language; an empty label and no value when the data
// the row needs is missing. `edit` is the text field being typed in, if any.
[[nodiscard]] menu::RowTexts clan_row_texts(ClanRow row, uint64_t index, texts::Language lang,
                                            const std::optional<menu::TextEdit>& edit,
                                            const online_ui::OnlineUi& online);

// Performs a clan row: `step` -1 Left, +1 Right or Enter, 0 none; `enter` for Enter or a press.
// True when the row acted (the menu then plays its sound); a press dropped because a clan request
// is in flight acts not.
bool clan_menu_action(dunavrel_engine::World& world, ClanRow row, uint64_t index, int8_t step,
                      bool enter);

// Update: an armed row is disarmed once the menu focus leaves it or the clan screen closes.
void disarm_left_clan_row(dunavrel_engine::SystemCtx& ctx);

// Installs the clan rows' texts and actions in the menu's `Neighbours` and the disarming system.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::clan_menu
